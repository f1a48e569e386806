#include "QuillowApplication.h"

#include "FileDialogLocale.h"
#include "core/settings/Languages.h"

#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

#include <exception>
#include <utility>

namespace {

QuillowApplication::ExceptionDisplay& CurrentDisplay()
{
    static QuillowApplication::ExceptionDisplay display;
    return display;
}

// Every message box shows its texts as plain text: they quote provider
// replies, library errors and file names, which must never render as markup,
// load pictures or carry links. Done here, before the box's own show handler
// sizes it to the text as shown, so a box made anywhere (static helpers
// included) is covered.
void ShowPlainText(QMessageBox* box)
{
    box->setTextFormat(Qt::PlainText);
    for (auto* label : box->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->pixmap().isNull())
            label->setTextFormat(Qt::PlainText);
        label->setOpenExternalLinks(false);
    }
}

// The title the window manager draws: Qt adds the program's name unless the
// title already ends with it.
QString TitleAsDrawn(const QString& title)
{
    const QString program = QGuiApplication::applicationDisplayName();
    if (title.endsWith(program))
        return title;
    return title.isEmpty() ? program : title + QStringLiteral(" \u2014 ") + program;
}

// A message box is as wide as its text, and the window manager cuts a longer
// title: the box is widened to its title as drawn, set in a bold title-bar
// font, with room for the frame and the window manager's icon and buttons.
void WidenToTitle(QMessageBox* box)
{
    QFont font = box->font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    int width = metrics.horizontalAdvance(TitleAsDrawn(box->windowTitle())) + 8 * metrics.height();
    if (const QScreen* screen = box->screen())
        width = std::min(width, screen->availableGeometry().width());
    if (box->width() >= width)
        return;
    // The box sets its own size again from its layout: the text makes the room.
    if (auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        text->setMinimumWidth(text->width() + width - box->width());
    box->setFixedWidth(width);
}

}  // namespace

QuillowApplication::QuillowApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Quillow Pro"));
    setApplicationDisplayName(QStringLiteral("Quillow Pro"));
    setOrganizationName(QStringLiteral("Fennick"));
    setQuitOnLastWindowClosed(true);
    // English has a translation file too: it holds the plural forms of counted
    // texts. Installed before any window exists, so none sees a language change.
    TranslationDispatcher::Instance().SetLanguage(QStringLiteral("English"));
}

bool QuillowApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(receiver) : nullptr;
        if (box)
            ShowPlainText(box);
        if (auto* files = event->type() == QEvent::Show ? qobject_cast<QFileDialog*>(receiver) : nullptr)
            ShowSizesAndDatesInTheInterfaceLanguage(files);
        const bool handled = QApplication::notify(receiver, event);
        // After the box has set its own size on showing.
        if (box)
            WidenToTitle(box);
        return handled;
    } catch (const std::exception& error) {
        ShowException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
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

QuillowApplication::ExceptionDisplay QuillowApplication::SetExceptionDisplay(ExceptionDisplay display)
{
    return std::exchange(CurrentDisplay(), std::move(display));
}
