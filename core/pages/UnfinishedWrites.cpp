#include "core/pages/UnfinishedWrites.h"

#include "core/settings/SettingsKey.h"
#include "registry/Registry.h"

#include <QFile>

#include <scankit/SiblingFile.h>

namespace quillow {
namespace {

QString RecordKey()
{
    return SettingsKey::Path() + QStringLiteral("\\UnfinishedWrites");
}

// One string value a folder, named by a number.
class SettingsFolderRecord final : public scankit::UnfinishedFolderRecord {
public:
    void Add(const std::string& folder) override
    {
        registry::Registry key;
        if (!key.OpenKey(RecordKey(), true))
            return;
        int free = 0;
        while (key.ValueExists(QString::number(free)))
            ++free;
        key.WriteString(QString::number(free), QFile::decodeName(folder.c_str()));
        key.CloseKey();
    }
    void Remove(const std::string& folder) override
    {
        registry::Registry key;
        if (!key.OpenKey(RecordKey(), false))
            return;
        const QString name = QFile::decodeName(folder.c_str());
        for (const QString& value : key.GetValueNames())
            if (key.ReadString(value) == name)
                key.DeleteValue(value);
        // No empty key stays behind in the user's settings.
        if (key.GetValueNames().isEmpty())
            key.DeleteKey(RecordKey());
        key.CloseKey();
    }
};

}  // namespace

void RecordUnfinishedWrites()
{
    scankit::SetUnfinishedFolderRecord(std::make_shared<SettingsFolderRecord>());
}

QStringList UnfinishedWriteFolders()
{
    QStringList folders;
    registry::Registry key;
    if (!key.OpenKey(RecordKey(), false))
        return folders;
    for (const QString& value : key.GetValueNames())
        if (const auto folder = key.ReadString(value))
            folders << *folder;
    return folders;
}

void ForgetUnfinishedWriteFolders()
{
    registry::Registry key;
    // Closing an open key writes the change.
    if (key.OpenKey(SettingsKey::Path(), false))
        key.DeleteKey(RecordKey());
}

}  // namespace quillow
