// The background update check: started at the first show, it downloads the
// feed on its own thread and tells the user here when a newer version is out.
#include "UnitMain.h"

#include "about/NewVersionPrompt.h"
#include "core/update/Updater.h"

void Tfrm_Main::StartUpdater()
{
    // Owned by the window, so that closing the program stops a running download.
    auto* updater = new Updater(StoredUpdateFeedSource(), this);
    connect(updater, &Updater::FeedDownloaded, this, &Tfrm_Main::UpdateCheckDone);
    connect(updater, &QThread::finished, updater, &QObject::deleteLater);
    updater->start();
}

void Tfrm_Main::UpdateCheckDone(const QByteArray& feed)
{
    bool newer = false;
    try {
        newer = FeedNamesNewerVersion(feed, ReadProgramVersion());
    } catch (const std::exception&) {
        return;  // the background check never bothers the user with its failures
    }
    if (!newer)
        return;
    SetStatusText(tr("New version of Quillow Pro available on our site!"), false);
    PromptNewVersion();
}

void Tfrm_Main::PromptNewVersion()
{
    PromptNewVersionDownload(this);
}
