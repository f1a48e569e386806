#pragma once
// The program's key "SOFTWARE\Fennick\Quillow Pro" in the user's settings store,
// opened for one operation: what is written reaches the file when the object
// goes away. A value that is absent, or stored with another type than asked
// for, reads as empty.
#include <QString>

#include <memory>
#include <optional>

namespace registry {
class Registry;
}

class SettingsKey {
public:
    SettingsKey();
    ~SettingsKey();
    SettingsKey(const SettingsKey&) = delete;
    SettingsKey& operator=(const SettingsKey&) = delete;

    static QString Path();

    bool Has(const QString& name) const;
    std::optional<QString> String(const QString& name) const;
    std::optional<int> Int(const QString& name) const;
    std::optional<bool> Bool(const QString& name) const;  // nonzero reads true

    void SetString(const QString& name, const QString& value);
    void SetInt(const QString& name, int value);
    void SetBool(const QString& name, bool value);  // stored as 0 or 1

    registry::Registry& Registry() { return *registry_; }

private:
    std::unique_ptr<registry::Registry> registry_;
};
