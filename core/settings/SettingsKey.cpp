/*
 * Wraps one registry object whose key is opened, and created if need be, in the constructor and
 * closed in the destructor. The typed getters and setters work on that open key, so an instance
 * should live only as long as its operation.
 */
#include "SettingsKey.h"

#include "registry/Registry.h"

SettingsKey::SettingsKey() : registry_(std::make_unique<registry::Registry>())
{
    registry_->OpenKey(Path(), true);
}

// Defined here because the unique_ptr needs the complete Registry type, which the header only
// declares.
SettingsKey::~SettingsKey()
{
    registry_->CloseKey();
}

QString SettingsKey::Path()
{
    return QStringLiteral("\\SOFTWARE\\Fennick\\Quillow Pro");
}

bool SettingsKey::Has(const QString& name) const
{
    return registry_->ValueExists(name);
}

std::optional<QString> SettingsKey::String(const QString& name) const
{
    return registry_->ReadString(name);
}

std::optional<int> SettingsKey::Int(const QString& name) const
{
    return registry_->ReadInteger(name);
}

std::optional<bool> SettingsKey::Bool(const QString& name) const
{
    return registry_->ReadBool(name);
}

void SettingsKey::SetString(const QString& name, const QString& value)
{
    registry_->WriteString(name, value);
}

void SettingsKey::SetInt(const QString& name, int value)
{
    registry_->WriteInteger(name, value);
}

void SettingsKey::SetBool(const QString& name, bool value)
{
    registry_->WriteBool(name, value);
}
