/*
 * Ties the wait cursor to the object's lifetime and drives a cancellable progress dialog through
 * Next.
 */
#include "PageProgress.h"

#include <QApplication>

namespace {

// Runs shorter than this show only the hourglass.
constexpr int kShowAfterMilliseconds = 500;

}  // namespace

PageProgress::PageProgress(QWidget* window, const QString& label, int pages)
    : dialog_(label, QCoreApplication::translate("PageProgress", "Cancel"), 0, pages, window)
{
    dialog_.setObjectName(QStringLiteral("PageProgress"));
    dialog_.setWindowTitle(window->windowTitle());
    dialog_.setWindowModality(Qt::WindowModal);
    dialog_.setMinimumDuration(kShowAfterMilliseconds);
    // Without this, reaching the maximum would reset and hide the dialog.
    dialog_.setAutoReset(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

PageProgress::~PageProgress()
{
    // Override cursors form a stack, so this must match the constructor's single push.
    QApplication::restoreOverrideCursor();
}

bool PageProgress::Next(int done, int pages)
{
    dialog_.setMaximum(pages);
    // For a window-modal dialog setValue also processes events, which is how a click on Cancel
    // gets noticed.
    dialog_.setValue(done);
    return !dialog_.wasCanceled();
}
