/*
 * Opens Qt's folder dialog unless a replacement function is set; both functions share the one
 * static holder in CurrentBrowser.
 */
#include "FolderBrowser.h"

#include <QFileDialog>

#include <utility>

namespace {

FolderBrowser& CurrentBrowser()
{
    static FolderBrowser browser;
    return browser;
}

}  // namespace

QString BrowseForFolder(QWidget* parent, const QString& caption, const QString& start)
{
    if (const FolderBrowser& browser = CurrentBrowser())
        return browser(parent, caption, start);
    return QFileDialog::getExistingDirectory(parent, caption, start, QFileDialog::ShowDirsOnly);
}

FolderBrowser SetFolderBrowser(FolderBrowser browser)
{
    // Passing the returned function back in later restores the earlier browser.
    return std::exchange(CurrentBrowser(), std::move(browser));
}
