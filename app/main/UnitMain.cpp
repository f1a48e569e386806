// The main window's life cycle, status bar and simple command handlers.
#include "UnitMain.h"

#include "application/Forms.h"
#include "ImageItem.h"
#include "widgets/ThemeIcons.h"
#include "about/UnitAbout.h"
#include "recognition/window/UnitRecognize.h"
#include "settings/UnitSettings.h"
#include "core/settings/MainSettings.h"
#include "application/DesktopOpen.h"
#include "cloud/ui/ShareCommands.h"
#include "core/settings/StartupSwitches.h"
#include "core/desktop/WebAddresses.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QMessageBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

// Controls must exist before handlers are connected and texts set, so CreateControls runs ahead of
// both. Work on the scanner list and the stored settings waits for FormShow.
Tfrm_Main::Tfrm_Main(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frm_Main"));
    UseProgramIcons();
    CreateControls();
    ConnectHandlers();
    RetranslateUi();
    edt_FNTemplate->setText(FileNameTemplate);
    // Stands in for a fixed design-time folder that has no meaning here.
    edt_Destination->setText(DefaultDestination());
    SetUpKitLog();
    ListenToScannerKit();
    DemoFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/demo");
    // The menu bar and status bar heights are added on top of 608, so the area between them keeps
    // its height whatever the style or font.
    resize(970, 608 + menuBar()->sizeHint().height() + sb_Main->sizeHint().height());
    setMinimumSize(956, 646);
    setAcceptDrops(true);
}

Tfrm_Main::~Tfrm_Main()
{
    ForgetKitNotices();
}

// Several controls share one slot, such as the button, the action and the menu entry that all
// start Scan1Click, so a change to a slot affects each way of calling it. The Connect calls at the
// end wire the separate feature groups.
void Tfrm_Main::ConnectHandlers()
{
    connect(BitBtn1, &QPushButton::clicked, this, &Tfrm_Main::Scan1Click);
    connect(Action_Scan, &QAction::triggered, this, &Tfrm_Main::Scan1Click);
    connect(Scan1, &QAction::triggered, this, &Tfrm_Main::Scan1Click);
    connect(ToolButtonScan, &QToolButton::clicked, this, &Tfrm_Main::ToolButtonScanClick);
    connect(ToolButtonPreview, &QToolButton::clicked, this, &Tfrm_Main::ToolButtonPreviewClick);
    connect(Action_ScanPreview, &QAction::triggered, this, &Tfrm_Main::ToolButtonPreviewClick);
    connect(Copy1, &QAction::triggered, this, &Tfrm_Main::Copy1Click);
    connect(Action_ScanPrint, &QAction::triggered, this, &Tfrm_Main::Copy1Click);
    connect(Action_PrintSetup, &QAction::triggered, this, &Tfrm_Main::Action_PrintSetupExecute);
    connect(Action_FileExit, &QAction::triggered, this, &QWidget::close);
    connect(Action_FolderSelect, &QAction::triggered, this, &Tfrm_Main::Action_FolderSelectAccept);
    connect(Action_Preferences, &QAction::triggered, this, &Tfrm_Main::Action_PreferencesExecute);
    connect(Action_About, &QAction::triggered, this, &Tfrm_Main::Action_AboutExecute);
    connect(ActionOCR, &QAction::triggered, this, &Tfrm_Main::ActionOCRExecute);
    connect(Action_WWW, &QAction::triggered, this, &Tfrm_Main::Action_WWWExecute);
    connect(Action_Help, &QAction::triggered, this, &Tfrm_Main::Action_HelpExecute);
    connect(Action_DropDown, &QAction::triggered, this, &Tfrm_Main::Action_DropDownExecute);
    connect(edt_DestinationButton, &QAction::triggered, this, &Tfrm_Main::edt_DestinationRightButtonClick);
    connect(JvPopupMenu1, &QMenu::triggered, this, &Tfrm_Main::RecentFolderChosen);
    edt_Destination->installEventFilter(this);
    ConnectSourceHandlers();
    ConnectPreviewHandlers();
    ConnectPresetHandlers();
    ConnectFormatHandlers();
    ConnectPageList();
    ConnectMultipage();
    ConnectPageEdits();
    ConnectImport();
    ConnectSharing();
}

// Reacts to events of child controls and then passes them on to the base class, so the controls
// still handle them themselves.
bool Tfrm_Main::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edt_Destination && event->type() == QEvent::MouseButtonRelease)
        edt_DestinationClick();
    if (watched == edt_FNTemplate && event->type() == QEvent::Enter)
        edt_FNTemplateMouseEnter();
    if (watched == edt_FNTemplate && event->type() == QEvent::Leave)
        edt_FNTemplateMouseLeave();
    if (watched == cmb_Format && event->type() == QEvent::FocusIn)
        cmb_FormatEnter();
    return QMainWindow::eventFilter(watched, event);
}

// Keeps the text and error flag in members as well as on the label: red for an error, green
// otherwise.
void Tfrm_Main::SetStatusText(const QString& text, bool isError)
{
    StatusText = text;
    StatusIsError = isError;
    QPalette palette = sb_Panel0->palette();
    palette.setColor(QPalette::WindowText, isError ? QColor(255, 0, 0) : QColor(0, 128, 0));
    sb_Panel0->setPalette(palette);
    sb_Panel0->setText(text);
    // Painted at once instead of through a queued update, so the message appears even if the
    // caller goes on to block the event loop.
    sb_Main->repaint();
}

// Applies the start switches before the window is shown. The arguments are kept because FormShow
// looks at them again for the demo.
void Tfrm_Main::FormCreate(const QStringList& arguments)
{
    arguments_ = arguments;
    const StartupLayout layout = StartupLayoutFor(arguments);
    if (layout.hidePreview)
        pnl_Preview->hide();
    if (layout.shrinkImageSettings)
        gb_Params->setFixedHeight(110);
    // Lowers the constructor's minimum of 956 by 646, and does so before the stored placement is
    // restored, which could otherwise not go below it.
    if (layout.smallScreen)
        setMinimumSize(600, 540);
    RestoreWindowPlacement();
}

void Tfrm_Main::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A window can be shown more than once, for example after being hidden; the start-up work must
    // run only the first time.
    if (shown_)
        return;
    shown_ = true;
    // After the first paint, so that a slow scanner list or the no-scanner box
    // never stands in front of an unpainted window.
    QTimer::singleShot(0, this, &Tfrm_Main::FormShow);
}

// Does the start-up work that needs a visible window, in a fixed order: scanner list, settings,
// first-run and update checks, then the scanner's capabilities and the controls that depend on
// them. The source opened on the way is closed again before the presets menu is built. Ready comes
// last, since main starts listening for later program starts on that signal.
void Tfrm_Main::FormShow()
{
    FillSourceList();
    if (cmb_Sources->count() == 0)
        AskForDriver();
    LoadSettings();
    TellAboutDamagedSettings();
    SetStatusText(tr("Ready"), false);
    // Remembered for FormActivate, which opens the settings window when no language has been
    // stored yet.
    FirstRun = !StoredLanguageExists();
    if (ShouldStartUpdater(StoredUpdateFlag(), QDate::currentDate()))
        StartUpdater();
    OpenSourceAndReadCapabilities();
    cmb_SizeSelect();
    ApplyStoredTrackBarPositions();
    try {
        // The argument is false only when the size box is checked and an entry after the first is
        // chosen: checked with index 2 gives false, checked with index 0 gives true.
        FitPreview(!(cb_Size->isChecked() && cmb_Size->currentIndex() > 0));
        UpdateRulers(PreviewDpi);
        CloseScannerSource();
        BuildPresetsMenu();
        cmb_ModeChange();
    } catch (...) {
        // The rest of this step is left undone, but the scanner is never left open.
        CloseScannerSource();
    }
    // The first show is the window's first activation; later activations (a
    // return from another program) must not bring the settings window again.
    QTimer::singleShot(0, this, &Tfrm_Main::FormActivate);
    if (DemoRequested(arguments_))
        RunDemo();
    emit Ready();
}

// Shown when the source list is empty. The language is applied here because FormShow has not
// reached LoadSettings yet.
void Tfrm_Main::AskForDriver()
{
    ApplyStoredLanguage();
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    tr("No scanner has been found!\nFind below possible reasons for this error:\n"
                       "- scanner is turned off\n- scanner is not connected to the computer\n"
                       "- SANE driver is not installed (click button below to find one)"),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("NoScannerBox"));
    QPushButton* find = box.addButton(tr("Find a driver"), QMessageBox::YesRole);
    find->setObjectName(QStringLiteral("btn_FindDriver"));
    find->setMinimumWidth(100);
    QPushButton* cancel = box.addButton(tr("Cancel"), QMessageBox::NoRole);
    cancel->setObjectName(QStringLiteral("btn_Cancel"));
    // Makes Escape and closing the box count as Cancel.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == find)
        OpenOnDesktop(QUrl(WebAddress(WebPage::ScannerDriver)), this);
    // Both buttons are disabled whichever way the box ended, even after the driver page was
    // opened.
    ToolButtonPreview->setEnabled(false);
    ToolButtonScan->setEnabled(false);
}

void Tfrm_Main::FormActivate()
{
    if (!FirstRun || firstRunSettingsShown_)
        return;
    // Set before the settings window opens, so a call that arrives while it is up returns at once.
    firstRunSettingsShown_ = true;
    frm_Settings->ShowOnPage(0);
}

// Refuses to close during a scan and otherwise does the final clean-up. FormClose runs only on the
// accepted path, so settings and working copies are untouched while the scan unwinds.
void Tfrm_Main::closeEvent(QCloseEvent* event)
{
    if (ScannerBusy) {
        // The scan is unwound first; EndScannerRun closes the window then.
        event->ignore();
        StopScannerRunForClose();
        return;
    }
    FormClose();
    event->accept();
}

// Sharing is stopped before the working copies are deleted. The scanner kit is shut down last.
void Tfrm_Main::FormClose()
{
    shareCommands->Stop();
    SaveSettings();
    for (int i = 0; i < lv_Images->count(); ++i)
        QFile::remove(WorkingCopyOf(lv_Images->item(i)));
    ShutdownScannerKit();
}

void Tfrm_Main::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        // The old message is in the previous language, so it is replaced by Ready, even if it was
        // an error.
        SetStatusText(tr("Ready"), false);
    }
    QMainWindow::changeEvent(event);
}

void Tfrm_Main::Action_PreferencesExecute()
{
    frm_Settings->ShowOnPage(0);
}

void Tfrm_Main::Action_AboutExecute()
{
    frm_About->exec();
}

void Tfrm_Main::ActionOCRExecute()
{
    // exec runs its own event loop, so this handler returns only after the recognition window is
    // closed.
    frm_Recognize->exec();
}

void Tfrm_Main::Action_WWWExecute()
{
    // The address is looked up at each click and not kept in the window.
    OpenOnDesktop(QUrl(WebAddress(WebPage::HomePage)), this);
}

void Tfrm_Main::Action_HelpExecute()
{
    OpenOnDesktop(QUrl(WebAddress(WebPage::UserGuide)), this);
}

void Tfrm_Main::Action_DropDownExecute()
{
}
