#pragma once
// What the sharing commands take from the window that gives them: the pages to
// share, the status line and progress bar, the browser, and the owner of
// their messages.
#include <QString>

#include <string>
#include <vector>

class QUrl;
class QWidget;

class SharingHost {
public:
    // The selected pages' final files in list order; none while a page caption is being edited.
    virtual std::vector<std::string> PagesToShare() const = 0;
    // The status line's words about the running share ("" hides them), whether
    // it offers Cancel and whether the progress bar shows.
    virtual void ShowShareState(const QString& state, bool cancellable, bool progressShown) = 0;
    // The progress bar at `permille` of the page being sent; -1 while only an answer is awaited.
    virtual void ShowShareProgress(int permille) = 0;
    // Opens a provider's page, telling the user when no browser is set up.
    virtual void OpenInBrowser(const QUrl& address) = 0;
    // The window the sharing messages belong to.
    virtual QWidget& SharingOwner() = 0;

protected:
    ~SharingHost() = default;
};
