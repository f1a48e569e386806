// The sharing commands (cloud/ui) on this window's commands, and what they
// take from it: the selected pages, the status bar and the browser.
#include "main/UnitMain.h"
#include "main/ImageItem.h"
#include "main/PageListRows.h"
#include "application/DesktopOpen.h"
#include "cloud/ui/ShareCommands.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

void Tfrm_Main::ConnectSharing()
{
    shareCommands = new ShareCommands(*this, this);
    connect(Action_DB, &QAction::triggered, shareCommands, &ShareCommands::SaveToDropbox);
    connect(Action_GD, &QAction::triggered, shareCommands, &ShareCommands::SaveToGoogleDrive);
    connect(Action_TW, &QAction::triggered, shareCommands, &ShareCommands::PostToTwitter);
    connect(Action_FB, &QAction::triggered, shareCommands, &ShareCommands::PostToFacebook);
    connect(btn_ShareCancel, &QPushButton::clicked, shareCommands, &ShareCommands::Cancel);
}

std::vector<std::string> Tfrm_Main::PagesToShare() const
{
    std::vector<std::string> files;
    // While a caption is being edited the answer is an empty list, just as with no page selected.
    if (editingCaption_)
        return files;
    // The paths leave as UTF-8, which is what toStdString produces.
    for (int row : SelectedRows(lv_Images))
        files.push_back(FinalPathOf(lv_Images->item(row)).toStdString());
    return files;
}

void Tfrm_Main::ShowShareState(const QString& state, bool cancellable, bool progressShown)
{
    lb_ShareState->setText(state);
    lb_ShareState->setToolTip(state);
    // An empty state hides the label altogether; the tool tip holds the whole text even where the
    // label has no room for it.
    lb_ShareState->setVisible(!state.isEmpty());
    pb_ScanProgress->setVisible(progressShown);
    btn_ShareCancel->setVisible(cancellable);
    lv_ImagesChange();
}

void Tfrm_Main::ShowShareProgress(int permille)
{
    // A negative value means the amount is unknown: a range of 0 to 0 turns QProgressBar into a
    // busy indicator. Otherwise the scale is thousandths, so 250 fills a quarter of the bar. The
    // range is set first, because setValue ignores values outside it.
    pb_ScanProgress->setRange(0, permille < 0 ? 0 : 1000);
    pb_ScanProgress->setValue(std::max(permille, 0));
}

void Tfrm_Main::OpenInBrowser(const QUrl& address)
{
    OpenOnDesktop(address, this);
}

QWidget& Tfrm_Main::SharingOwner()
{
    return *this;
}
