// The main window's controls, commands, start switches, status bar and the
// handlers that only open something.
#include "AppTestSupport.h"
#include "application/DesktopOpen.h"
#include "application/Forms.h"
#include "main/ImageItem.h"
#include "application/QuillowApplication.h"
#include "widgets/SpinEdit64.h"
#include "main/UnitMain.h"
#include "core/desktop/ShellOpen.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QCheckBox>
#include <QComboBox>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// Checks the main window mostly as a bare object: each fixture test gets its own Tfrm_Main, built
// directly after EnsureApplication, and reads its actions, widgets and fields. The two
// MainWindowShown tests instead run the whole start through StartProgram, reach the window as
// frm_Main and end with StopProgram. Handlers that would open something outside the program are
// observed through the SetUrlOpener hook, and escaping exceptions through SetExceptionDisplay;
// each test puts the previous hook back, because its own hook refers to its locals or would change
// later tests. The last test covers the SpinEdit64 widget alone.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt does not allow a widget before the application object exists, so this has to come
        // before the window is made.
        EnsureApplication();
        window = std::make_unique<Tfrm_Main>();
    }
    // Owned by the fixture, and GoogleTest builds a new fixture object for each test, so a changed
    // caption, colour or check mark does not carry over.
    std::unique_ptr<Tfrm_Main> window;
};

// One expected action. The name is its Qt object name, an empty shortcut means the action must
// have none, and enabled is the state right after construction.
struct CommandRow {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    bool enabled;
};

TEST_F(MainWindowTest, EveryCommandExistsWithItsCaptionShortcutAndStartState)
{
    // QKeySequence compares modifiers as well as keys, so the zoom rows need KeypadModifier: Ctrl
    // with the plus of the main key block would not be equal.
    const CommandRow rows[] = {
        {"Action_ScanPreview", "&Preview", {}, true},
        {"Action_FolderSelect", "Select destination folder...", {}, true},
        {"Action_Scan", "S&can", QKeySequence(Qt::CTRL | Qt::Key_Space), true},
        {"Scan1", "Scan", {}, true},
        {"Copy1", "Copy", {}, true},
        {"Action_ScanPrint", "Copy to printer", {}, true},
        {"Action_PrintSetup", "Print Set&up...", {}, true},
        {"Action_FileExit", "E&xit", {}, true},
        {"Action_SaveAsPreset", "Save settings as preset...", {}, true},
        {"Action_ManagePresets", "Manage presets...", {}, true},
        {"Action_Preferences", "Preferences...", QKeySequence(Qt::CTRL | Qt::Key_O), true},
        {"Action_Help", "On-line help", {}, true},
        {"Action_WWW", "Quillow Pro homepage", {}, true},
        {"Action_About", "About...", {}, true},
        {"Action_AddFile", "Add File", {}, true},
        {"Action_Preview", "Preview", QKeySequence(Qt::Key_Return), false},
        {"Action_Rename", "Rename", QKeySequence(Qt::Key_F2), false},
        {"Action_Delete", "Delete", QKeySequence(Qt::Key_Delete), false},
        {"Action_SelectAll", "Select all", QKeySequence(Qt::CTRL | Qt::Key_A), true},
        {"Action_RotateLeft", "Rotate -90°", QKeySequence(Qt::ALT | Qt::Key_Left), false},
        {"Action_RotateRight", "Rotate +90°", QKeySequence(Qt::ALT | Qt::Key_Right), false},
        {"Action_Deskew", "Deskew", {}, false},
        {"Action_GD", "Save to Google Drive", {}, false},
        {"Action_DB", "Save to Dropbox", {}, false},
        {"Action_TW", "Post to Twitter", {}, false},
        {"Action_FB", "Post to Facebook", {}, false},
        {"Action_ZoomIn", "Zoom in", QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)), true},
        {"Action_ZoomOut", "Zoom out", QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus)), true},
        {"ActionOCR", "Recognize", {}, true},
        {"Action_DropDown", "Save to multipage", {}, true},
        {"Action_PDF", "Save to multipage PDF", {}, true},
        {"Action_Tiff", "Save to multipage TIFF", {}, true},
    };
    for (const CommandRow& row : rows) {
        SCOPED_TRACE(row.name);
        auto* action = window->findChild<QAction*>(QString::fromLatin1(row.name));
        // A missing action ends the test here, since the checks below go through the pointer.
        ASSERT_NE(action, nullptr);
        // The rotate captions hold a degree sign, which is two bytes in UTF-8; fromLatin1 would
        // turn it into two characters and the comparison would fail.
        EXPECT_EQ(action->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(action->shortcut(), row.shortcut);
        EXPECT_EQ(action->isEnabled(), row.enabled);
    }
}

TEST_F(MainWindowTest, ControlsCarryTheirNamesAndCaptions)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quillow Pro"));
    EXPECT_EQ(window->minimumSize(), QSize(956, 646));
    // Looked up by object name, so renaming an object in the window fails here even when the
    // member keeps its name. EXPECT lets one run report every missing control.
    for (const char* name : {"ActionMainMenuBar1", "pnl_Left", "cmb_Sources", "cb_ADF", "cb_Duplex", "gb_Params",
                             "cmb_Mode", "cmb_Resolution", "cb_Size", "cmb_Size", "sbtn_Orientation", "TrackBar1",
                             "TrackBar2", "TrackBar3", "edt_BrightnessValue", "edt_ContrastValue",
                             "edt_ThresholdValue", "Label11", "Label12", "Label13", "edt_FNTemplate", "JvSpinEdit1",
                             "cmb_Format", "SpeedButton1", "edt_Destination", "Panello", "ToolBar_Main",
                             "ToolButtonPreview", "ToolButtonScan", "pnl_Preview", "pnl_PreviewContainer",
                             "VXGraphicRuler1", "VXGraphicRuler2", "I32_Preview", "JvSplitter1", "pnl_Right",
                             "ActionToolBar1", "ActionToolBar2", "lv_Images", "sb_Main", "pb_ScanProgress",
                             "BitBtn1"})
        EXPECT_NE(window->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(window->cb_ADF->text(), QStringLiteral("Autofeeder"));
    EXPECT_EQ(window->cb_Duplex->text(), QStringLiteral("Duplex"));
    EXPECT_EQ(window->gb_Params->title(), QStringLiteral("Image settings"));
    // The normal height of the box; the "lowyres" start switch brings it down to 110.
    EXPECT_EQ(window->gb_Params->height(), 174);
    EXPECT_EQ(window->BitBtn1->text(), QStringLiteral("wiascan"));
    // Starting at -30 and 5 pixels wide, the button ends at -26, outside the window's visible
    // area. Without a focus policy the Tab key cannot land on it either.
    EXPECT_EQ(window->BitBtn1->geometry(), QRect(-30, -30, 5, 5));
    EXPECT_EQ(window->BitBtn1->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(window->cmb_Mode->currentText(), QStringLiteral("Color"));
    EXPECT_EQ(window->cmb_Resolution->currentText(), QStringLiteral("300"));
    EXPECT_EQ(window->cmb_Format->currentText(), QStringLiteral("JPG (JPEG)"));
}

// The box around a picture's opaque pixels.
QRect InkBox(const QImage& picture)
{
    // Starts null, and uniting a null rectangle with another gives the other, so a fully
    // transparent picture returns a null box. Opaque pixels at (3,5) and (7,6) give x 3, y 5,
    // width 5, height 2.
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 0)
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST_F(MainWindowTest, TheOrientationButtonShowsTheOrientationThatIsSet)
{
    QToolButton* button = window->sbtn_Orientation;
    // Reads the button's icon anew at each call, so the same lambda shows the state before and
    // after a change.
    const auto shown = [button] { return button->icon().pixmap(24, 24).toImage(); };
    const QImage portrait = shown();
    ASSERT_FALSE(portrait.isNull());
    EXPECT_GT(InkBox(portrait).height(), InkBox(portrait).width());
    EXPECT_EQ(button->toolTip(), "Orientation: portrait");

    button->click();
    ASSERT_TRUE(button->isChecked());
    const QImage landscape = shown();
    EXPECT_GT(InkBox(landscape).width(), InkBox(landscape).height());
    EXPECT_EQ(button->toolTip(), "Orientation: landscape");

    // setChecked emits toggled but not clicked. The icon and tool tip therefore have to follow the
    // check state; updating them only on a click would fail here.
    button->setChecked(false);  // as stored settings set it
    EXPECT_EQ(shown(), portrait);
    EXPECT_EQ(button->toolTip(), "Orientation: portrait");
}

TEST_F(MainWindowTest, HelpMenuHoldsItsCommandsInOrder)
{
    QStringList entries;
    // A separator is written as "-", so its place between the entries is checked along with their
    // order.
    for (QAction* action : window->mnu_Help->actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(entries, (QStringList{"On-line help", "Quillow Pro homepage", "-", "About..."}));
}

// The start arguments and what they must do to the preview panel, the height of the settings box
// and the window's minimum size.
struct SwitchRow {
    QStringList arguments;
    bool previewHidden;
    int paramsHeight;
    QSize minimum;
};

// "lowres" hides the preview and "lowyres" lowers the settings box to 110; either one shrinks the
// minimum size to 600 x 540. They work independently, so "lowreslowyres", which contains both,
// gives both effects, while "low res" contains neither and changes nothing.
TEST_F(MainWindowTest, CreationSwitchesAreLowerCasedContainmentTests)
{
    const SwitchRow rows[] = {
        {{}, false, 174, {956, 646}},
        {{"-scan"}, false, 174, {956, 646}},
        {{"LOWRES"}, true, 174, {600, 540}},
        {{"xlowyresx"}, false, 110, {600, 540}},  // "lowyres" does not contain "lowres"
        {{"lowreslowyres"}, true, 110, {600, 540}},
        {{"demo", "LowYRes"}, false, 110, {600, 540}},
        {{"low res"}, false, 174, {956, 646}},
    };
    for (const SwitchRow& row : rows) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        // A new window for each row, because a panel hidden or a box lowered by one row would
        // still be so in the next.
        Tfrm_Main fresh;
        fresh.FormCreate(row.arguments);
        // isHidden tells whether the panel itself was hidden. isVisible would be false for every
        // child of a window that is not on screen, whatever the switches did.
        EXPECT_EQ(fresh.pnl_Preview->isHidden(), row.previewHidden);
        EXPECT_EQ(fresh.gb_Params->height(), row.paramsHeight);
        EXPECT_EQ(fresh.minimumSize(), row.minimum);
    }
}

TEST_F(MainWindowTest, StatusTextIsGreenAndRedUntilTheNextCall)
{
    // Half-bright green, not Qt::green, which is (0, 255, 0) and would not compare equal.
    const QColor green(0, 128, 0);
    const QColor red(255, 0, 0);
    window->SetStatusText(QStringLiteral("Scanning ..."), true);
    EXPECT_EQ(window->sb_Panel0->text(), QStringLiteral("Scanning ..."));
    EXPECT_EQ(window->sb_Panel0->palette().color(QPalette::WindowText), red);
    EXPECT_TRUE(window->StatusIsError);
    // Follows an error on purpose: a call without one has to reset both the colour and the flag.
    window->SetStatusText(QStringLiteral("Ready"), false);
    EXPECT_EQ(window->StatusText, QStringLiteral("Ready"));
    EXPECT_EQ(window->sb_Panel0->palette().color(QPalette::WindowText), green);
    EXPECT_FALSE(window->StatusIsError);
}

TEST_F(MainWindowTest, WebCommandsOpenSecureAddressesWithTheirFixedPaths)
{
    QList<QUrl> opened;
    // Returning true reports the address as opened, so no message box appears to block the test.
    const UrlOpener previous = SetUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    window->Action_Help->trigger();
    window->Action_WWW->trigger();
    // Put back before the ASSERT, which returns from the test when it fails and would leave an
    // opener that refers to the dead list.
    SetUrlOpener(previous);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].scheme(), QStringLiteral("https"));
    EXPECT_EQ(opened[0].path(), QStringLiteral("/quillow-pro-user-guide.pdf"));
    EXPECT_EQ(opened[1].scheme(), QStringLiteral("https"));
}

// Before any merge was chosen, a click anywhere on "Save to multipage" opens its menu;
// afterwards the main part repeats the chosen merge.
TEST(MainWindowShown, TheFirstClickOnSaveToMultipageOpensItsMenu)
{
    // A stored DefaultAction would start the program with a merge already chosen, and the first
    // click would then not open the menu.
    ResetSettings();
    StartProgram();
    // A failed ASSERT returns early; the guard still closes the program for the next test.
    const auto stop = qScopeGuard([] { StopProgram(); });
    Tfrm_Main* window = frm_Main;
    QToolButton* button = window->DropDownButton;
    // Clicks 5 pixels from the left edge, away from the menu arrow, and returns the popup that
    // opened or null. The timer is set before the click because an open menu can hold up
    // mouseClick until it is closed. The wait of 200 ms outlasts the timer's 100 ms, so the timer
    // has run, and written to the local it refers to, before the lambda returns, even when no menu
    // appeared.
    const auto clickMainPart = [&] {
        QWidget* opened = nullptr;
        QTimer::singleShot(100, [&] {
            opened = QApplication::activePopupWidget();
            if (opened)
                opened->close();
        });
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
        QTest::qWait(200);
        return opened;
    };
    QWidget* menu = clickMainPart();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("pm_Multipage"));
    window->SetDropDownAction(window->Action_PDF);
    int merges = 0;
    QObject::connect(window->Action_PDF, &QAction::triggered, [&] { ++merges; });
    // A disabled action ignores the click, and the count would stay 0.
    window->Action_PDF->setEnabled(true);
    EXPECT_EQ(clickMainPart(), nullptr);
    EXPECT_EQ(merges, 1);
}

// The Russian words for an awaited answer are wider than the status bar's
// room beside its fixed panels at the window's default size: they give up
// their width (ending in "…", whole in the tool tip), and the file count stays
// whole inside the window instead of being pushed past its right edge.
TEST(MainWindowShown, ALongShareStateLeavesTheFileCountInView)
{
    ResetSettings();
    StartProgram();
    const auto stop = qScopeGuard([] { StopProgram(); });
    Tfrm_Main* window = frm_Main;
    // Taken before the long text is set, to notice a label that widens the whole window.
    const int defaultWidth = window->width();
    const QString state = QStringLiteral("Отправлено в Google Drive, ожидается ответ…");
    window->ShowShareState(state, true, true);
    // Lets the event loop lay out the status bar again; the widths below would otherwise be the
    // old ones.
    QTest::qWait(50);

    EXPECT_EQ(window->width(), defaultWidth);
    const QLabel* count = window->sb_Panel3;
    // The count's right edge in window coordinates, which must not lie beyond the window's width.
    EXPECT_LE(count->mapTo(window, QPoint(count->width(), 0)).x(), window->width());
    // Being inside the window is not enough: a label narrower than its size hint would cut its
    // text.
    EXPECT_GE(count->width(), count->sizeHint().width());
    EXPECT_EQ(window->lb_ShareState->text(), state);
    EXPECT_EQ(window->lb_ShareState->toolTip(), state);
    window->ShowShareState({}, false, true);
}

// A desktop without a browser or file manager: the user gets the address to copy.
TEST_F(MainWindowTest, AnAddressNoProgramOpensIsShownToCopy)
{
    // False means that nothing took the address, which leads each case below to a message box.
    const UrlOpener previous = SetUrlOpener([](const QUrl&) { return false; });
    const QString folder = QDir::tempPath();
    // One way to open an address, with the start of the message it must show.
    struct Case {
        const char* name;
        std::function<void()> open;
        QString says;
        QString copies;  // the start of what Copy puts on the clipboard
    };
    const Case cases[] = {
        {"help", [&] { window->Action_Help->trigger(); }, QStringLiteral("No web browser is set up"),
         QStringLiteral("https://")},
        {"home page", [&] { window->Action_WWW->trigger(); }, QStringLiteral("No web browser is set up"),
         QStringLiteral("https://")},
        {"folder", [&] { OpenOnDesktop(QUrl::fromLocalFile(folder), window.get()); },
         QStringLiteral("No program is set up on this computer to open this file or folder"), folder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString text;
        QString copied;
        // Set up before open() runs, because the modal box holds that call until it is answered.
        // The ASSERT inside leaves only this lambda, so the checks after open() still run.
        AnswerNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            text = box->text();
            // Cleared so that the text copied in the previous case cannot pass for this one.
            QGuiApplication::clipboard()->clear();
            box->findChild<QPushButton*>(QStringLiteral("btn_Copy"))->click();
            copied = QGuiApplication::clipboard()->text();
            EXPECT_TRUE(box->isVisible()) << "Copy leaves the address in view";
            box->button(QMessageBox::Ok)->click();
        });
        c.open();
        EXPECT_TRUE(text.startsWith(c.says)) << text.toStdString();
        EXPECT_TRUE(copied.startsWith(c.copies)) << copied.toStdString();
        // The last line of the message must be exactly what Copy gave, so the user sees the same
        // address as the one copied.
        EXPECT_TRUE(text.endsWith(u'\n' + copied)) << text.toStdString();
    }
    SetUrlOpener(previous);
}

TEST(ExceptionDisplay, AnExceptionInAHandlerIsShownAndTheProgramGoesOn)
{
    EnsureApplication();
    QStringList shown;
    const auto previous = QuillowApplication::SetExceptionDisplay([&](const QString& m) { shown << m; });
    QObject thrower;
    // The name change only serves as a signal whose handler throws, once a std::exception and once
    // a plain int.
    QObject::connect(&thrower, &QObject::objectNameChanged, [](const QString& name) {
        if (name == QStringLiteral("text"))
            throw std::runtime_error("Scanner went away");
        throw 42;
    });
    // Two separate timer events: the second can be recorded only if the event loop went on after
    // the first exception.
    QTimer::singleShot(0, &thrower, [&] { thrower.setObjectName(QStringLiteral("text")); });
    QTimer::singleShot(0, &thrower, [&] { thrower.setObjectName(QStringLiteral("other")); });
    QTest::qWait(20);
    QuillowApplication::SetExceptionDisplay(previous);
    // A std::exception is shown with its what() text; a thrown value of another type, here 42,
    // gives an empty message.
    EXPECT_EQ(shown, (QStringList{"Scanner went away", QString()}));
}

}  // namespace

namespace {

TEST(SpinEdit64, HoldsElevenDigitNumbersAndStopsAtItsEnds)
{
    EnsureApplication();
    SpinEdit64 spin;
    // The upper end is far above 2147483647, the most a 32-bit int holds and so the most a
    // QSpinBox could take. The range is set before the signal is connected, so it adds nothing to
    // the list.
    spin.setRange(1, 99999999999);
    QList<qint64> changes;
    QObject::connect(&spin, &SpinEdit64::valueChanged, [&](qint64 v) { changes << v; });
    spin.setValue(99999999998);
    spin.stepBy(5);
    EXPECT_EQ(spin.value(), 99999999999);
    EXPECT_EQ(spin.text(), QStringLiteral("99999999999"));
    // Already at the upper end, so this step changes nothing and emits nothing. The 0 after it is
    // raised to the minimum 1, which makes three recorded changes: 99999999998, 99999999999 and 1.
    spin.stepBy(1);
    spin.setValue(0);
    EXPECT_EQ(spin.value(), 1);
    EXPECT_EQ(changes, (QList<qint64>{99999999998, 99999999999, 1}));

    // One above the maximum, and more digits could only make it larger, so it is refused at once.
    QString text = QStringLiteral("100000000000");
    int pos = 0;
    EXPECT_EQ(spin.validate(text, pos), QValidator::Invalid);
    text = QStringLiteral("12a");
    EXPECT_EQ(spin.validate(text, pos), QValidator::Invalid);
    // Below the minimum 1, yet only Intermediate, so that the editor does not block it while the
    // user is still typing.
    text = QStringLiteral("0");
    EXPECT_EQ(spin.validate(text, pos), QValidator::Intermediate);
    QTest::keyClicks(&spin, QStringLiteral("4"));  // appended to "1"
    EXPECT_EQ(spin.value(), 14);
}

}  // namespace
