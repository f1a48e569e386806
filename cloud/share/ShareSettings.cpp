/*
 * Reads the sharing settings into a plain structure, keeping the built-in value for whatever is
 * absent, and builds the local callback addresses from the port. Each Read looks at the stored
 * settings afresh, so a caller gets later changes only by reading again.
 */
#include "ShareSettings.h"

#include "core/settings/SettingsKey.h"

#include <paths/SpecialFolders.h>

#include <QStandardPaths>

namespace {

// A value stored as empty counts as absent, so clearing a setting brings its fallback back.
std::string Text(const SettingsKey& key, const char* name, const std::string& fallback)
{
    const QString stored = key.String(QString::fromLatin1(name)).value_or(QString());
    return stored.isEmpty() ? fallback : stored.toStdString();
}

}  // namespace

ShareSettings ShareSettings::Read()
{
    const SettingsKey key;
    ShareSettings settings;
    // Only 1 to 65535 is taken: a missing value, 0 or 70000 leaves the default 31240.
    const int port = key.Int(QStringLiteral("SharingPort")).value_or(0);
    if (port > 0 && port < 65536)
        settings.port = port;
    settings.http.caBundle = Text(key, "CABundle", {});
    // The member still holds its default here and is passed as its own fallback, so the default is
    // written in one place only.
    settings.dropbox.api = Text(key, "DropboxApiURL", settings.dropbox.api);
    settings.dropbox.content = Text(key, "DropboxContentURL", settings.dropbox.content);
    settings.dropbox.web = Text(key, "DropboxWebURL", settings.dropbox.web);
    settings.dropboxAppKey = Text(key, "DropboxAppKey", {});
    settings.dropboxAppSecret = Text(key, "DropboxAppSecret", {});
    settings.google.accounts = Text(key, "GoogleAccountsURL", settings.google.accounts);
    settings.google.api = Text(key, "GoogleApiURL", settings.google.api);
    settings.googleClientId = Text(key, "GoogleClientID", {});
    settings.googleClientSecret = Text(key, "GoogleClientSecret", {});
    settings.twitter.api = Text(key, "TwitterApiURL", settings.twitter.api);
    settings.twitterConsumerKey = Text(key, "TwitterConsumerKey", {});
    settings.twitterConsumerSecret = Text(key, "TwitterConsumerSecret", {});
    settings.facebook.graph = Text(key, "FacebookGraphURL", settings.facebook.graph);
    settings.facebook.dialog = Text(key, "FacebookDialogURL", settings.facebook.dialog);
    settings.facebookAppId = Text(key, "FacebookAppID", {});
    settings.facebookAppSecret = Text(key, "FacebookAppSecret", {});
    return settings;
}

std::string ShareSettings::RedirectAddress(const char* path) const
{
    return "http://localhost:" + std::to_string(port) + path;
}

std::string ShareSettings::TwitterCallbackAddress() const
{
    return "http://127.0.0.1:" + std::to_string(port) + "/twitter_callback";
}

QString SharingIniPath() { return paths::ProgramDataFolder() + QStringLiteral("/Settings.ini"); }

// The key lies in the user's configuration folder, apart from the ini file in the program data
// folder.
QString SharingKeyPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Fennick/Quillow Pro/sharing.key");
}
