/*
 * Keeps in the settings the folders that the kit reports as having unfinished writes.
 * RecordUnfinishedWrites installs a record object in the kit, whose Add and Remove store and drop
 * entries under RecordKey. UnfinishedWriteFolders lists the entries still there, and
 * ForgetUnfinishedWriteFolders deletes the whole key. Add and Remove both skip folders inside
 * `removedWhole`, which spares a rewrite of the settings for each.
 */
#include "core/pages/UnfinishedWrites.h"

#include "core/settings/SettingsKey.h"
#include "registry/Registry.h"

#include <QFile>

#include <algorithm>
#include <filesystem>

#include <scankit/SiblingFile.h>

namespace quillow {
namespace {

QString RecordKey()
{
    return SettingsKey::Path() + QStringLiteral("\\UnfinishedWrites");
}

// One string value a folder, named by a number. Each change rewrites the
// settings file, so folders that need no record are left out.
class SettingsFolderRecord final : public scankit::UnfinishedFolderRecord {
public:
    // Folders are compared as the writer names them: absolute, normalised.
    explicit SettingsFolderRecord(const QString& removedWhole)
    {
        if (removedWhole.isEmpty())
            return;
        removedWhole_ = std::filesystem::absolute(QFile::encodeName(removedWhole).toStdString()).lexically_normal();
        // A path ending in a slash has an empty last element, which would keep "/tmp/a/" from
        // matching "/tmp/a/b"; it becomes "/tmp/a".
        if (!removedWhole_.has_filename())
            removedWhole_ = removedWhole_.parent_path();
    }

    void Add(const std::string& folder) override
    {
        if (RemovedWhole(folder))
            return;
        registry::Registry key;
        if (!key.OpenKey(RecordKey(), true))
            return;
        int free = 0;
        // The lowest unused number is taken: with 0 and 2 present, the new entry becomes 1.
        while (key.ValueExists(QString::number(free)))
            ++free;
        key.WriteString(QString::number(free), QFile::decodeName(folder.c_str()));
        key.CloseKey();
    }
    void Remove(const std::string& folder) override
    {
        if (RemovedWhole(folder))
            return;
        registry::Registry key;
        if (!key.OpenKey(RecordKey(), false))
            return;
        const QString name = QFile::decodeName(folder.c_str());
        // Each value holding this folder is deleted, since Add does not look for an existing entry
        // and may have stored it twice.
        for (const QString& value : key.GetValueNames())
            if (key.ReadString(value) == name)
                key.DeleteValue(value);
        // No empty key stays behind in the user's settings.
        if (key.GetValueNames().isEmpty())
            key.DeleteKey(RecordKey());
        key.CloseKey();
    }

private:
    bool RemovedWhole(const std::string& folder) const
    {
        // An empty path would count as a prefix of every folder, and nothing would be recorded.
        if (removedWhole_.empty())
            return false;
        const std::filesystem::path path(folder);
        // Whole path elements are compared, so "/tmp/a" covers itself and "/tmp/a/b" but not
        // "/tmp/ab".
        return std::mismatch(removedWhole_.begin(), removedWhole_.end(), path.begin(), path.end()).first
               == removedWhole_.end();
    }

    std::filesystem::path removedWhole_;
};

}  // namespace

void RecordUnfinishedWrites(const QString& removedWhole)
{
    scankit::SetUnfinishedFolderRecord(std::make_shared<SettingsFolderRecord>(removedWhole));
}

QStringList UnfinishedWriteFolders()
{
    QStringList folders;
    registry::Registry key;
    if (!key.OpenKey(RecordKey(), false))
        return folders;
    // Values that give no string are passed over.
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
