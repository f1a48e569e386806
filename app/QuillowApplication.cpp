/*
 * Sets up the application's names, message box filter and first language, and catches exceptions
 * that escape event handlers. notify() passes their text to ShowException(), which calls the
 * display set through SetExceptionDisplay() or, with none set, opens a message box.
 */
#include "QuillowApplication.h"

#include "PlainTextMessageBoxes.h"
#include "core/Languages.h"

#include <QMessageBox>

#include <exception>
#include <utility>

namespace {

QuillowApplication::ExceptionDisplay& CurrentDisplay()
{
    // Built on first use, so a display can be set before the application object exists.
    static QuillowApplication::ExceptionDisplay display;
    return display;
}

}  // namespace

QuillowApplication::QuillowApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Quillow Pro"));
    setApplicationDisplayName(QStringLiteral("Quillow Pro"));
    setOrganizationName(QStringLiteral("Fennick"));
    setQuitOnLastWindowClosed(true);
    installEventFilter(new PlainTextMessageBoxes(this));
    // English has a translation file too: it holds the plural forms of counted
    // texts. Installed before any window exists, so none sees a language change.
    TranslationDispatcher::Instance().SetLanguage(QStringLiteral("English"));
}

bool QuillowApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        // An exception of unknown type carries no text to show.
        ShowException(QString());
    }
    return false;
}

void QuillowApplication::ShowException(const QString& message)
{
    if (const ExceptionDisplay& display = CurrentDisplay()) {
        display(message);
        return;
    }
    QMessageBox::critical(activeWindow(), applicationDisplayName(), message);
}

// Returns the display it replaces, so a caller can put that one back later.
QuillowApplication::ExceptionDisplay QuillowApplication::SetExceptionDisplay(ExceptionDisplay display)
{
    return std::exchange(CurrentDisplay(), std::move(display));
}
