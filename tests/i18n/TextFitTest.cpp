// No text is cut off in any language: every label, button, check box, group
// title, tab and tool-bar caption of the main window at its default size and
// of every dialog at its size gets the room its text asks for, and Armenian
// and Cyrillic texts have glyphs in the font they are drawn with.
#include "AppTestSupport.h"
#include "application/Forms.h"
#include "LanguageWindows.h"
#include "ReferenceImage.h"
#include "main/UnitMain.h"
#include "recognition/window/UnitRecognize.h"
#include "settings/UnitSettings.h"
#include "core/settings/Languages.h"
#include "core/pages/Thumbnail.h"

#include <recognition/LanguageModels.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << list.join(QLatin1Char('\n')).toStdString();
}

namespace {

QString Name(const QWidget* widget, const QString& text)
{
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text);
}

// The text a widget shows and whether its size hint fits its geometry.
struct Shown {
    QString text;
    bool fits = true;
};

Shown Inspect(const QWidget* widget)
{
    const QSize room = widget->size();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->wordWrap())
            return {label->text(), label->heightForWidth(room.width()) <= room.height()};
        const QSize hint = label->sizeHint();
        return {label->text(), hint.width() <= room.width() && hint.height() <= room.height()};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        if (button->objectName() == QLatin1String("qt_toolbar_ext_button")) {
            // Captions pushed out of their bar into its overflow menu.
            const auto* bar = qobject_cast<const QToolBar*>(button->parentWidget());
            const bool captions = bar && bar->toolButtonStyle() != Qt::ToolButtonIconOnly;
            return {QStringLiteral("(%1 overflows)").arg(bar ? bar->objectName() : QString()), !captions};
        }
        return {button->text(), button->text().isEmpty() || button->sizeHint().width() <= room.width()};
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        // The title, with room for the frame's corner before it.
        const int title = group->fontMetrics().horizontalAdvance(group->title()) + 2 * group->fontMetrics().height();
        return {group->title(), title <= room.width()};
    }
    if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        return {texts.join(QLatin1Char('|')), tabs->sizeHint().width() <= room.width()};
    }
    if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
        QStringList texts;
        for (const QAction* action : bar->actions())
            texts << action->text();
        return {texts.join(QLatin1Char('|')), bar->sizeHint().width() <= room.width()};
    }
    return {};
}

QStringList CutOffTexts(QWidget* window)
{
    QStringList faults;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || widget->window() != window || widget->objectName() == QLatin1String("BitBtn1"))
            continue;  // the hand-over button is out of sight on purpose
        const Shown shown = Inspect(widget);
        if (!shown.fits)
            faults << Name(widget, shown.text) + QStringLiteral(" size %1x%2").arg(widget->width()).arg(widget->height());
    }
    return faults;
}

// Characters of the shown texts that the widget's own font has no glyph for.
QStringList MissingGlyphs(QWidget* window)
{
    QStringList faults;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != window)
            continue;
        const QFontMetrics metrics(widget->font());
        for (const char32_t c : Inspect(widget).text.toUcs4())
            if (c > 0x7f && !metrics.inFontUcs4(c))
                faults << Name(widget, QString::fromUcs4(&c, 1));
    }
    return faults;
}

class TextFitTest : public ::testing::Test {
protected:
    OpenWindows windows;
};

TEST_F(TextFitTest, EveryTextFitsItsControlInEveryLanguage)
{
    for (const QString& language : LanguageNames()) {
        SCOPED_TRACE(language.toStdString());
        SwitchLanguage(language);
        QTest::qWait(10);  // layouts settle on the new texts
        for (QWidget* window : windows.All()) {
            SCOPED_TRACE(window->objectName().toStdString());
            ASSERT_TRUE(window->isVisible());
            EXPECT_EQ(CutOffTexts(window), QStringList());
            if (language == QLatin1String("Armenian") || language == QLatin1String("Russian"))
                EXPECT_EQ(MissingGlyphs(window), QStringList());
        }
        // The main window keeps its default size whatever the language.
        EXPECT_LE(frm_Main->minimumSizeHint().width(), frm_Main->width());
    }
}

// Whether a message box is wide enough for its title as the window manager
// draws it (with the program's name after it) in a bold title-bar font, with
// room for the frame, the window's icon and its three buttons.
bool TitleFits(const QMessageBox& box)
{
    QFont font = box.font();
    font.setBold(true);
    const QString drawn = box.windowTitle() + QString::fromUtf8(" — Quillow Pro");
    return QFontMetrics(font).horizontalAdvance(drawn) + 100 <= box.width();
}

// Shows the recognition window on one readable page and waits until the
// page is prepared.
void OpenRecognitionWindow()
{
    const QDir models(recognition::DefaultModelFolder());
    models.mkpath(QStringLiteral("."));
    QFile::copy(QStringLiteral("/usr/share/tesseract-ocr/5/tessdata/eng.traineddata"), models.filePath("eng.tdat"));
    const QString page = TestHome() + QStringLiteral("/fit.bmp");
    QImage white(850, 1100, QImage::Format_RGB32);
    white.fill(Qt::white);
    ASSERT_TRUE(white.save(page));
    frm_Main->lv_Images->clear();
    frm_Main->NewImageItem(page, QStringLiteral("fit.jpg"), TestHome() + QStringLiteral("/fit.jpg"), 1.0,
                           quillow::MakeThumbnail(page));
    frm_Recognize->show();
    const auto& session = frm_Recognize->Session();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 60000 && (session.BatchRunning() || session.PreparedCount() < 1))
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(session.PreparedCount(), 1);
}

// Qt's file dialog, a message box with details and a long title, and the
// recognition window at its default size.
TEST_F(TextFitTest, QtsDialogsMessageBoxesAndTheRecognitionWindowFitInEveryLanguage)
{
    OpenRecognitionWindow();
    for (const QString& language : LanguageNames()) {
        SCOPED_TRACE(language.toStdString());
        SwitchLanguage(language);
        QFileDialog files(frm_Main, QString(), QString(), QStringLiteral("Images (*.png)"));
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.setAcceptMode(QFileDialog::AcceptSave);
        files.show();
        QMessageBox details(QMessageBox::Question, QStringLiteral("Quillow Pro"), QStringLiteral("?"),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, frm_Main);
        details.setDetailedText(QStringLiteral("details"));
        details.show();
        // Short messages under long titles.
        QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("Tfrm_Main", "Save to multipage PDF"),
                        QStringLiteral("?"), QMessageBox::Ok, frm_Main);
        box.show();
        QMessageBox upload(QMessageBox::Information,
                           QCoreApplication::translate("Tfrm_Main", "Uploading to %1").arg(QStringLiteral("Dropbox")),
                           QStringLiteral("?"), QMessageBox::Ok, frm_Main);
        upload.show();
        QTest::qWait(10);
        for (QWidget* window : {static_cast<QWidget*>(&files), static_cast<QWidget*>(&details),
                                static_cast<QWidget*>(frm_Recognize)}) {
            SCOPED_TRACE(window->metaObject()->className());
            EXPECT_EQ(CutOffTexts(window), QStringList());
        }
        for (const QMessageBox* titled : {&box, &upload})
            EXPECT_TRUE(TitleFits(*titled)) << titled->windowTitle().toStdString() << " in " << titled->width();
    }
}

// Qt's print dialog with its options, and the printer properties it opens,
// at the size each opens with.
TEST_F(TextFitTest, ThePrintDialogAndItsPrinterPropertiesFitInEveryLanguage)
{
    for (const QString& language : LanguageNames()) {
        SCOPED_TRACE(language.toStdString());
        SwitchLanguage(language);
        LookAtPrintDialog([&](QWidget* window) {
            SCOPED_TRACE(window->metaObject()->className());
            EXPECT_EQ(CutOffTexts(window), QStringList());
            if (language == QLatin1String("Armenian") || language == QLatin1String("Russian")) {
                EXPECT_EQ(MissingGlyphs(window), QStringList());
            }
        });
    }
}

// At the main window's default size every command of its tool bars shows as
// a button with its picture, in every language: none hides behind an overflow arrow.
TEST_F(TextFitTest, EveryToolBarCommandShowsWithItsPictureInEveryLanguage)
{
    // The merge button shows the merge chosen last, or the menu's own caption.
    for (QAction* merge : {frm_Main->Action_DropDown, frm_Main->Action_PDF, frm_Main->Action_Tiff})
    for (const QString& language : LanguageNames()) {
        SCOPED_TRACE(language.toStdString() + " " + merge->objectName().toStdString());
        frm_Main->SetDropDownAction(merge);
        SwitchLanguage(language);
        QTest::qWait(10);
        for (const char* name : {"ToolBar_Main", "tb_Preview", "ActionToolBar1", "ActionToolBar2"}) {
            const auto* bar = frm_Main->findChild<QToolBar*>(QLatin1String(name));
            ASSERT_NE(bar, nullptr) << name;
            int commands = 0;
            for (QAction* action : bar->actions()) {
                if (action->isSeparator())
                    continue;
                ++commands;
                const auto* button = qobject_cast<const QToolButton*>(bar->widgetForAction(action));
                const std::string name = (bar->objectName() + QLatin1Char(' ') + action->text()).toStdString();
                ASSERT_NE(button, nullptr) << name;
                EXPECT_TRUE(button->isVisible() && bar->rect().contains(button->geometry())) << name;
                EXPECT_FALSE(button->icon().isNull()) << name;
            }
            EXPECT_GE(commands, 2) << bar->objectName().toStdString();
            const auto* overflow = bar->findChild<const QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
            EXPECT_TRUE(!overflow || !overflow->isVisible()) << bar->objectName().toStdString();
        }
    }
}

// Set QUILLOW_UPDATE_REFERENCE=1 to write the references anew from this run.
TEST_F(TextFitTest, MainAndSettingsWindowsLookLikeTheirReferences)
{
    const QString folder = qEnvironmentVariable("QUILLOW_SOURCE_DIR") + QStringLiteral("/tests/i18n/reference/");
    bool compared = true;
    for (const QString& language : {QStringLiteral("German"), QStringLiteral("Armenian")}) {
        SwitchLanguage(language);
        QTest::qWait(10);
        for (QWidget* window : {static_cast<QWidget*>(frm_Main), static_cast<QWidget*>(frm_Settings)}) {
            const QString name = window->objectName() + QLatin1Char('-') + LanguageCode(language) + QStringLiteral(".png");
            compared &= ExpectLikeReference(window->grab().toImage(), folder + name, TestHome() + QLatin1Char('/') + name);
        }
    }
    if (!compared)
        GTEST_SKIP() << "references written to " << folder.toStdString();
}

}  // namespace
