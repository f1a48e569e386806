#pragma once
// The busy state of a command that works through pages on the GUI thread:
// the hourglass for the whole run and, once the run takes a while, a
// progress window with Cancel that keeps the main window painted and
// blocks its input until the run ends.
#include <QProgressDialog>
#include <QString>

class PageProgress {
public:
    PageProgress(QWidget* window, const QString& label, int pages);
    ~PageProgress();
    PageProgress(const PageProgress&) = delete;
    PageProgress& operator=(const PageProgress&) = delete;

    // Page `done` (from 0) of `pages` begins; false once the user cancelled.
    bool Next(int done, int pages);

private:
    QProgressDialog dialog_;
};
