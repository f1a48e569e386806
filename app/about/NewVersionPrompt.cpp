/*
 * Asks whether to visit the download page and opens it after Yes; any other answer just closes the
 * box. The call blocks until the user has answered.
 */
#include "NewVersionPrompt.h"

#include "application/DesktopOpen.h"
#include "core/desktop/WebAddresses.h"

#include <QCoreApplication>
#include <QMessageBox>

void PromptNewVersionDownload(QWidget* owner)
{
    // A free function has no tr(), so the texts are looked up under an explicit context name.
    QMessageBox box(QMessageBox::Information,
                    QCoreApplication::translate("NewVersionPrompt", "Checking Quillow Pro updates"),
                    QCoreApplication::translate("NewVersionPrompt",
                                                "There is new version available on our site!\n"
                                                "Do you want to visit site to download new version?"),
                    QMessageBox::Yes | QMessageBox::No, owner);
    box.setObjectName(QStringLiteral("NewVersionBox"));
    // The address is the program's own setting, never one named by the feed.
    if (box.exec() == QMessageBox::Yes)
        OpenOnDesktop(QUrl(WebAddress(WebPage::DownloadPage)));
}
