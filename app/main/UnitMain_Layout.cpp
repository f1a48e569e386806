// The main window's controls, commands, menus and tool bars, and their texts.
#include "UnitMain.h"

#include "widgets/ElidedLabel.h"
#include "widgets/SpinEdit64.h"
#include "widgets/TVXGraphicRuler.h"
#include "widgets/ThemeIcons.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds the main window's widgets once and gives them their language-dependent texts in a
// separate step that can be repeated. CreateControls makes the actions first, then the menus,
// panels and status bar that use them, and stores the widgets in the window's fields.
// RetranslateUi then fills in the captions, so it needs every control to exist already. Several
// boxes are filled by position, so the item tables, the start indexes and the translated texts
// must keep the same order. Named hands back the pointer it was given, which lets one expression
// create, name and store an object.
template <typename T>
T* Named(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// The range has to be set before the value: a new slider runs from 0 to 99, so a start position of
// 128 would be cut to 99 if it were set first. The slider has no parent yet; the layout it is
// added to gives it one.
QSlider* NewTrackBar(const char* name, int min, int max, int position)
{
    auto* bar = Named(new QSlider(Qt::Horizontal), name);
    bar->setRange(min, max);
    bar->setValue(position);
    bar->setTickInterval(10);
    bar->setTickPosition(QSlider::TicksBelow);
    return bar;
}

QLineEdit* NewNumberEdit(const char* name, const QString& text)
{
    auto* edit = Named(new QLineEdit(text), name);
    edit->setFixedWidth(40);
    return edit;
}

// The items of the size box after "Custom": paper names, the same in every language.
const char* const kSizeItems[] = {
    "A4 ", "B5 Letter, JIS B5 ", "US Letter ", "US Legal ", "A5 ", "B4, ISO B4 ",
    "B6, ISO B6 ", "US Ledger ", "US Executive ", "A3 ", "B3, ISO B3 ", "A6 ", "C4 ", "C5",
    "C6", "A2", "A1", "A0"};

// Shown translated; the English text stays the item's data, which names the format.
const char* const kFormatItems[] = {
    QT_TRANSLATE_NOOP("Tfrm_Main", "BMP (Windows Bitmap)"), QT_TRANSLATE_NOOP("Tfrm_Main", "JPG (JPEG)"),
    QT_TRANSLATE_NOOP("Tfrm_Main", "TIFF (Tag Image File Format)"),
    QT_TRANSLATE_NOOP("Tfrm_Main", "JP2 (JPEG-2000 File Format)"),
    QT_TRANSLATE_NOOP("Tfrm_Main", "PNG (Portable Network Graphics)"),
    QT_TRANSLATE_NOOP("Tfrm_Main", "PDF (Portable Document Format)"),
    QT_TRANSLATE_NOOP("Tfrm_Main", "TEXT (Recognize Text From Images)")};

// Positions matter here, not only the texts: the start value is chosen by index, and the OCR
// advice also selects its resolution by index. An entry put in front of "300" would silently move
// both to another resolution.
const char* const kResolutionItems[] = {"75", "100", "150", "200", "300", "400", "600", "800", "1200", "2400"};

}  // namespace

// The order is fixed by use. The menus and tool bars take the actions as they are, and the left
// panel copies icons out of two of them, so CreateActions has to run first. Controls whose caption
// depends on the language stay blank until RetranslateUi runs.
void Tfrm_Main::CreateControls()
{
    CreateActions();
    CreateMenus();

    auto* central = new QWidget(this);
    auto* centralLayout = new QHBoxLayout(central);
    centralLayout->setContentsMargins(2, 2, 2, 2);

    pnl_Left = CreateLeftPanel();
    centralLayout->addWidget(pnl_Left);

    JvSplitter1 = Named(new QSplitter(Qt::Horizontal), "JvSplitter1");
    // Without this a drag could shrink either side to nothing. Now the handle stops at the panels'
    // minimum widths, 344 for the preview and 213 for the page list.
    JvSplitter1->setChildrenCollapsible(false);
    pnl_Preview = CreatePreviewPanel();
    pnl_Right = CreateRightPanel();
    JvSplitter1->addWidget(pnl_Preview);
    JvSplitter1->addWidget(pnl_Right);
    JvSplitter1->setStretchFactor(0, 0);
    // With factors 0 and 1, the width gained when the window grows goes to the page list, and the
    // preview keeps its size until the user drags the handle.
    JvSplitter1->setStretchFactor(1, 1);
    JvSplitter1->setSizes({344, 300});
    centralLayout->addWidget(JvSplitter1, 1);

    // Target of the single-instance hand-over; kept out of sight and out of the tab order.
    BitBtn1 = Named(new QPushButton(QStringLiteral("wiascan"), central), "BitBtn1");
    // The button covers -30 to -26 in both directions, wholly outside its parent, which clips its
    // children. It belongs to no layout, so nothing moves it back into view, yet it remains a real
    // child widget that can be found and clicked by code.
    BitBtn1->setGeometry(-30, -30, 5, 5);
    BitBtn1->setFocusPolicy(Qt::NoFocus);

    setCentralWidget(central);
    CreateStatusBar();
}

// Every action is owned by the window and starts without a caption. Shortcuts given here reach the
// whole window unless CreateRightPanel narrows them to the page list. The icons come last because
// SetCommandIcons touches nearly every action and would otherwise use pointers not yet set.
void Tfrm_Main::CreateActions()
{
    auto make = [this](const char* name, QKeySequence shortcut = {}) {
        auto* action = Named(new QAction(this), name);
        // Commands without a key pass an empty sequence, and setShortcut is then not called at
        // all.
        if (!shortcut.isEmpty())
            action->setShortcut(shortcut);
        return action;
    };
    Action_ScanPreview = make("Action_ScanPreview");
    Action_FolderSelect = make("Action_FolderSelect");
    Action_Scan = make("Action_Scan", QKeySequence(Qt::CTRL | Qt::Key_Space));
    Scan1 = make("Scan1");
    Copy1 = make("Copy1");
    Action_ScanPrint = make("Action_ScanPrint");
    Action_PrintSetup = make("Action_PrintSetup");
    Action_FileExit = make("Action_FileExit");
    Action_SaveAsPreset = make("Action_SaveAsPreset");
    Action_ManagePresets = make("Action_ManagePresets");
    Action_Preferences = make("Action_Preferences", QKeySequence(Qt::CTRL | Qt::Key_O));
    Action_Help = make("Action_Help");
    Action_WWW = make("Action_WWW");
    Action_About = make("Action_About");

    Action_AddFile = make("Action_AddFile");
    Action_Preview = make("Action_Preview", QKeySequence(Qt::Key_Return));
    Action_Rename = make("Action_Rename", QKeySequence(Qt::Key_F2));
    Action_Delete = make("Action_Delete", QKeySequence(Qt::Key_Delete));
    Action_SelectAll = make("Action_SelectAll", QKeySequence(Qt::CTRL | Qt::Key_A));
    Action_RotateLeft = make("Action_RotateLeft", QKeySequence(Qt::ALT | Qt::Key_Left));
    Action_RotateRight = make("Action_RotateRight", QKeySequence(Qt::ALT | Qt::Key_Right));
    Action_Deskew = make("Action_Deskew");
    Action_GD = make("Action_GD");
    Action_DB = make("Action_DB");
    Action_TW = make("Action_TW");
    Action_FB = make("Action_FB");
    // These commands start disabled because the page list starts empty. Action_AddFile is left
    // out, since it is a way to get the first page in, and so is Action_SelectAll, which does
    // nothing harmful to an empty list.
    for (QAction* a : {Action_Preview, Action_Rename, Action_Delete, Action_RotateLeft,
                       Action_RotateRight, Action_Deskew, Action_GD, Action_DB, Action_TW, Action_FB})
        a->setEnabled(false);

    Action_ZoomIn = make("Action_ZoomIn");
    // The keypad modifier is part of the key, so this sequence means Ctrl with the plus of the
    // number pad, which Qt tells apart from the plus of the main keyboard.
    Action_ZoomIn->setShortcuts({QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus))});
    Action_ZoomOut = make("Action_ZoomOut");
    Action_ZoomOut->setShortcuts({QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus))});

    ActionOCR = make("ActionOCR");
    Action_DropDown = make("Action_DropDown");
    Action_PDF = make("Action_PDF");
    Action_Tiff = make("Action_Tiff");
    SetCommandIcons();
}

// Freedesktop names first; the sharing sites have no standard name, so the
// program's own pictures stand in where the theme lacks them.
void Tfrm_Main::SetCommandIcons()
{
    Action_AddFile->setIcon(ThemeIcon({"list-add"}));
    Action_Preview->setIcon(ThemeIcon({"image-x-generic"}));
    Action_Rename->setIcon(ThemeIcon({"edit-rename", "insert-text"}));
    Action_Delete->setIcon(ThemeIcon({"edit-delete"}));
    Action_RotateLeft->setIcon(ThemeIcon({"object-rotate-left"}));
    Action_RotateRight->setIcon(ThemeIcon({"object-rotate-right"}));
    Action_Deskew->setIcon(ThemeIcon({"object-straighten", "format-justify-left"}));
    Action_GD->setIcon(ThemeIcon({"google-drive"}, QStringLiteral(":/icons/share-drive.svg")));
    Action_DB->setIcon(ThemeIcon({"dropbox"}, QStringLiteral(":/icons/share-box.svg")));
    Action_TW->setIcon(ThemeIcon({"twitter"}, QStringLiteral(":/icons/site-twitter.svg")));
    Action_FB->setIcon(ThemeIcon({"facebook"}, QStringLiteral(":/icons/site-facebook.svg")));
    Action_ZoomIn->setIcon(ThemeIcon({"zoom-in"}));
    Action_ZoomOut->setIcon(ThemeIcon({"zoom-out"}));
    ActionOCR->setIcon(ThemeIcon({"tools-check-spelling"}));
    // All three share one picture because the merge button shows whichever of them is its default
    // action. Its icon therefore stays the same when the choice changes, and only the caption
    // tells which merge it will do.
    for (QAction* save : {Action_DropDown, Action_PDF, Action_Tiff})
        save->setIcon(ThemeIcon({"document-save-as"}));
    Action_ScanPreview->setIcon(ThemeIcon({"document-print-preview"}));
    Action_Scan->setIcon(ThemeIcon({"scanner"}));
    Action_ScanPrint->setIcon(ThemeIcon({"document-print"}));
}

// The menus are created with empty titles, and RetranslateUi names them. They hold the same action
// objects as other parts of the window, so enabling an action or changing its text shows in each
// place that uses it.
void Tfrm_Main::CreateMenus()
{
    ActionMainMenuBar1 = Named(new QMenuBar(this), "ActionMainMenuBar1");
    setMenuBar(ActionMainMenuBar1);

    mnu_File = Named(ActionMainMenuBar1->addMenu(QString()), "mnu_File");
    mnu_File->addAction(Action_ScanPreview);
    mnu_File->addAction(Action_FolderSelect);
    mnu_File->addAction(Action_Scan);
    mnu_File->addAction(Action_ScanPrint);
    mnu_File->addSeparator();
    mnu_File->addAction(Action_PrintSetup);
    mnu_File->addSeparator();
    mnu_File->addAction(Action_FileExit);

    mnu_Presets = Named(ActionMainMenuBar1->addMenu(QString()), "mnu_Presets");
    mnu_Presets->addAction(Action_SaveAsPreset);
    mnu_Presets->addAction(Action_ManagePresets);

    mnu_Settings = Named(ActionMainMenuBar1->addMenu(QString()), "mnu_Settings");
    mnu_Settings->addAction(Action_Preferences);

    mnu_Help = Named(ActionMainMenuBar1->addMenu(QString()), "mnu_Help");
    mnu_Help->addAction(Action_Help);
    mnu_Help->addAction(Action_WWW);
    mnu_Help->addSeparator();
    mnu_Help->addAction(Action_About);
}

// Stacks the source, image and file groups above the row of scan buttons and returns the panel
// without a parent. CreateControls adds it to the central layout, which takes it over. Widgets
// made here without a parent get one in the same way, when their layout is attached to a group box
// or the panel.
QWidget* Tfrm_Main::CreateLeftPanel()
{
    auto* panel = Named(new QWidget, "pnl_Left");
    panel->setFixedWidth(302);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    gb_Source = Named(new QGroupBox, "gb_Source");
    auto* sourceLayout = new QVBoxLayout(gb_Source);
    cmb_Sources = Named(new QComboBox, "cmb_Sources");
    sourceLayout->addWidget(cmb_Sources);
    auto* feederRow = new QHBoxLayout;
    cb_ADF = Named(new QCheckBox, "cb_ADF");
    cb_Duplex = Named(new QCheckBox, "cb_Duplex");
    feederRow->addWidget(cb_ADF);
    feederRow->addWidget(cb_Duplex);
    feederRow->addStretch();
    sourceLayout->addLayout(feederRow);
    layout->addWidget(gb_Source);

    gb_Params = Named(new QGroupBox, "gb_Params");
    // The fixed height keeps the groups below in place when rows in this box are shown or hidden,
    // as the threshold row can be.
    gb_Params->setFixedHeight(174);
    auto* params = new QGridLayout(gb_Params);
    params->setVerticalSpacing(2);
    lbl_Mode = Named(new QLabel, "lbl_Mode");
    cmb_Mode = Named(new QComboBox, "cmb_Mode");
    // Three blank items must exist now: setCurrentIndex(2) below needs a third one to select, and
    // setItemText in RetranslateUi can change only items that are already there. Index 2 later
    // reads "Color".
    cmb_Mode->addItems({QString(), QString(), QString()});  // texts set with the language
    cmb_Mode->setCurrentIndex(2);
    params->addWidget(lbl_Mode, 0, 0);
    params->addWidget(cmb_Mode, 0, 1, 1, 2);
    lbl_Resolution = Named(new QLabel, "lbl_Resolution");
    cmb_Resolution = Named(new QComboBox, "cmb_Resolution");
    for (const char* item : kResolutionItems)
        cmb_Resolution->addItem(QString::fromLatin1(item));
    // Index 4 counts from zero: 75, 100, 150, 200, then 300, so the box starts at "300".
    cmb_Resolution->setCurrentIndex(4);
    params->addWidget(lbl_Resolution, 1, 0);
    params->addWidget(cmb_Resolution, 1, 1, 1, 2);
    cb_Size = Named(new QCheckBox, "cb_Size");
    cmb_Size = Named(new QComboBox, "cmb_Size");
    // This item takes index 0, so each paper name sits one place further on than in kSizeItems:
    // "A4 " is entry 0 of the table but item 1 of the box.
    cmb_Size->addItem(QString());  // "Custom", in the interface language
    for (const char* item : kSizeItems)
        cmb_Size->addItem(QString::fromLatin1(item));
    // Adding the first item to an empty box selects it, so the selection is cleared afterwards.
    // The box starts blank and disabled, in line with cb_Size, which starts unchecked.
    cmb_Size->setCurrentIndex(-1);
    cmb_Size->setEnabled(false);
    sbtn_Orientation = Named(new QToolButton, "sbtn_Orientation");
    // A toggle signal comes only when the state changes, so the connection below gives the button
    // no picture at the start. The first one comes from the ShowOrientation call in RetranslateUi.
    sbtn_Orientation->setCheckable(true);
    // The picture and hint follow the state, whoever sets it.
    connect(sbtn_Orientation, &QToolButton::toggled, this, &Tfrm_Main::ShowOrientation);
    params->addWidget(cb_Size, 2, 0);
    params->addWidget(cmb_Size, 2, 1);
    params->addWidget(sbtn_Orientation, 2, 2);

    Label11 = Named(new QLabel, "Label11");
    TrackBar1 = NewTrackBar("TrackBar1", -100, 100, 0);
    edt_BrightnessValue = NewNumberEdit("edt_BrightnessValue", QStringLiteral("0"));
    Label12 = Named(new QLabel, "Label12");
    TrackBar2 = NewTrackBar("TrackBar2", -100, 100, 0);
    edt_ContrastValue = NewNumberEdit("edt_ContrastValue", QStringLiteral("0"));
    Label13 = Named(new QLabel, "Label13");
    TrackBar3 = NewTrackBar("TrackBar3", 0, 255, 128);
    edt_ThresholdValue = NewNumberEdit("edt_ThresholdValue", QStringLiteral("0"));
    // Rows 0 to 2 hold mode, resolution and size, so the three sliders go to rows 3, 4 and 5. The
    // tuples copy only pointers and share one type, which the braced list needs.
    int row = 3;
    for (auto [label, bar, edit] : {std::tuple{Label11, TrackBar1, edt_BrightnessValue},
                                    std::tuple{Label12, TrackBar2, edt_ContrastValue},
                                    std::tuple{Label13, TrackBar3, edt_ThresholdValue}}) {
        params->addWidget(label, row, 0);
        params->addWidget(bar, row, 1);
        params->addWidget(edit, row, 2);
        ++row;
    }
    // The casts give the list a single element type; a label, a slider and an edit would not be
    // accepted together. A grid gives no room to hidden widgets, so the row leaves no gap while it
    // is out of sight.
    for (QWidget* w : {static_cast<QWidget*>(Label13), static_cast<QWidget*>(TrackBar3),
                       static_cast<QWidget*>(edt_ThresholdValue)})
        w->setVisible(false);
    layout->addWidget(gb_Params);

    gb_File = Named(new QGroupBox, "gb_File");
    auto* file = new QGridLayout(gb_File);
    lbl_Template = Named(new QLabel, "lbl_Template");
    edt_FNTemplate = Named(new QLineEdit, "edt_FNTemplate");
    file->addWidget(lbl_Template, 0, 0);
    file->addWidget(edt_FNTemplate, 0, 1, 1, 2);
    lbl_Sequence = Named(new QLabel, "lbl_Sequence");
    lbl_Sequence->setWordWrap(true);
    JvSpinEdit1 = Named(new SpinEdit64, "JvSpinEdit1");
    // The upper limit of eleven nines is far above 2147483647, the largest 32-bit value, so an
    // ordinary QSpinBox could not hold it. The range comes first so that the value is set within
    // its final limits.
    JvSpinEdit1->setRange(1, 99999999999);
    JvSpinEdit1->setValue(1);
    // The label takes the room the number does not need: its text is long in most languages.
    auto* sequence = new QHBoxLayout;
    sequence->addWidget(lbl_Sequence, 1);
    sequence->addWidget(JvSpinEdit1);
    // Room for its eleven digits and the arrows.
    JvSpinEdit1->setFixedWidth(JvSpinEdit1->fontMetrics().horizontalAdvance(QStringLiteral("99999999999")) + 40);
    file->addLayout(sequence, 1, 0, 1, 3);
    lbl_Format = Named(new QLabel, "lbl_Format");
    cmb_Format = Named(new QComboBox, "cmb_Format");
    // The visible text is left empty and the English name is stored as item data, which the import
    // reads through currentData. Changing the language therefore cannot change which format is
    // meant.
    for (const char* item : kFormatItems)
        cmb_Format->addItem(QString(), QString::fromLatin1(item));
    // Item 1 is the JPEG entry, the second in kFormatItems.
    cmb_Format->setCurrentIndex(1);
    SpeedButton1 = Named(new QToolButton, "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("..."));
    file->addWidget(lbl_Format, 2, 0);
    file->addWidget(cmb_Format, 2, 1);
    file->addWidget(SpeedButton1, 2, 2);
    lbl_Destination = Named(new QLabel, "lbl_Destination");
    edt_Destination = Named(new QLineEdit, "edt_Destination");
    // The folder button is an action inside the edit, not a widget beside it, so it needs no grid
    // cell and the edit can span both remaining columns.
    edt_DestinationButton = edt_Destination->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon),
                                                       QLineEdit::TrailingPosition);
    edt_DestinationButton->setObjectName(QStringLiteral("edt_DestinationButton"));
    JvPopupMenu1 = Named(new QMenu(this), "JvPopupMenu1");
    file->addWidget(lbl_Destination, 3, 0);
    file->addWidget(edt_Destination, 3, 1, 1, 2);
    layout->addWidget(gb_File);

    Panello = Named(new QWidget, "Panello");
    auto* toolLayout = new QHBoxLayout(Panello);
    toolLayout->setContentsMargins(0, 0, 0, 0);
    ToolBar_Main = Named(new QToolBar, "ToolBar_Main");
    ToolBar_Main->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolButtonPreview = Named(new QToolButton, "ToolButtonPreview");
    ToolButtonPreview->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The button takes a copy of the action's icon as it is now, which is why the icons must be
    // set before this panel is built. It is not tied to the action: a later change to the action's
    // icon, text or enabled state does not reach it.
    ToolButtonPreview->setIcon(Action_ScanPreview->icon());
    ToolButtonScan = Named(new QToolButton, "ToolButtonScan");
    ToolButtonScan->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolButtonScan->setIcon(Action_Scan->icon());
    pm_Scan = Named(new QMenu(this), "pm_Scan");
    pm_Scan->addAction(Scan1);
    pm_Scan->addAction(Copy1);
    ToolButtonScan->setMenu(pm_Scan);
    // This mode splits the button: its main part sends the click, and only the arrow opens the
    // menu with Scan1 and Copy1.
    ToolButtonScan->setPopupMode(QToolButton::MenuButtonPopup);
    ToolBar_Main->addWidget(ToolButtonPreview);
    ToolBar_Main->addWidget(ToolButtonScan);
    toolLayout->addWidget(ToolBar_Main);
    layout->addWidget(Panello);
    // The stretch takes up spare height, so the groups stay together at the top when the window is
    // tall.
    layout->addStretch();
    return panel;
}

// Puts the zoom bar above a two by two grid. The top ruler fills the first row, the side ruler and
// the view share the second, and zero spacing and margins keep the rulers touching the picture.
QWidget* Tfrm_Main::CreatePreviewPanel()
{
    auto* panel = Named(new QWidget, "pnl_Preview");
    panel->setMinimumWidth(344);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    tb_Preview = Named(new QToolBar, "tb_Preview");
    tb_Preview->addAction(Action_ZoomIn);
    tb_Preview->addAction(Action_ZoomOut);
    layout->addWidget(tb_Preview);

    pnl_PreviewContainer = Named(new QWidget, "pnl_PreviewContainer");
    auto* grid = new QGridLayout(pnl_PreviewContainer);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    VXGraphicRuler1 = Named(new TVXGraphicRuler, "VXGraphicRuler1");
    VXGraphicRuler1->setFixedHeight(21);
    VXGraphicRuler2 = Named(new TVXGraphicRuler, "VXGraphicRuler2");
    // Only the side ruler is given a kind; the top one keeps the kind it was created with.
    VXGraphicRuler2->SetKind(rkLeft);
    VXGraphicRuler2->setFixedWidth(21);
    I32_Preview = Named(new QGraphicsView, "I32_Preview");
    // The top ruler spans both columns and so covers the corner above the side ruler. It begins 21
    // pixels to the left of the view, the width of the side ruler, which matters when its scale is
    // lined up with the picture.
    grid->addWidget(VXGraphicRuler1, 0, 0, 1, 2);
    grid->addWidget(VXGraphicRuler2, 1, 0);
    grid->addWidget(I32_Preview, 1, 1);
    layout->addWidget(pnl_PreviewContainer, 1);
    return panel;
}

// Places two tool bars above the page list, and the list takes all the height that is left. The
// order inside matters for the merge button: it needs its menu before SetDropDownAction chooses
// how a click opens it.
QWidget* Tfrm_Main::CreateRightPanel()
{
    auto* panel = Named(new QWidget, "pnl_Right");
    panel->setMinimumWidth(213);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* bars = new QVBoxLayout;
    bars->setSpacing(0);
    ActionToolBar1 = Named(new QToolBar, "ActionToolBar1");
    // Captions are not drawn in this bar, so the user reads them as tool tips. An action without a
    // tip of its own, such as the sharing ones, shows its text there.
    ActionToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Small pictures, so that all eleven commands fit the panel's default width.
    ActionToolBar1->setIconSize(QSize(16, 16));
    ActionToolBar1->addAction(Action_AddFile);
    ActionToolBar1->addAction(Action_Preview);
    ActionToolBar1->addAction(Action_Rename);
    ActionToolBar1->addAction(Action_Delete);
    ActionToolBar1->addSeparator();
    ActionToolBar1->addAction(Action_RotateLeft);
    ActionToolBar1->addAction(Action_RotateRight);
    ActionToolBar1->addAction(Action_Deskew);
    ActionToolBar1->addSeparator();
    ActionToolBar1->addAction(Action_GD);
    ActionToolBar1->addAction(Action_DB);
    ActionToolBar1->addAction(Action_TW);
    ActionToolBar1->addAction(Action_FB);
    bars->addWidget(ActionToolBar1);

    ActionToolBar2 = Named(new QToolBar, "ActionToolBar2");
    ActionToolBar2->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ActionToolBar2->setIconSize(QSize(16, 16));
    ActionToolBar2->addAction(ActionOCR);
    DropDownButton = Named(new QToolButton, "DropDownButton");
    // setMenu does not take ownership of a menu, so the button is made its parent and deletes it
    // along with itself.
    auto* multipage = Named(new QMenu(DropDownButton), "pm_Multipage");
    multipage->addAction(Action_PDF);
    multipage->addAction(Action_Tiff);
    DropDownButton->setMenu(multipage);
    DropDownButton->setPopupMode(QToolButton::MenuButtonPopup);
    DropDownButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ActionToolBar2->addWidget(DropDownButton);
    // This gives the button its first caption and icon and replaces the popup mode set above with
    // InstantPopup, because no merge has been chosen yet. It must come after DropDownButton and
    // Action_DropDown have been created.
    SetDropDownAction(Action_DropDown);
    bars->addWidget(ActionToolBar2);
    layout->addLayout(bars);

    lv_Images = Named(new QListWidget, "lv_Images");
    lv_Images->setViewMode(QListView::IconMode);
    lv_Images->setIconSize(QSize(100, 100));
    // The icons are laid out again whenever the list changes width, for example while the splitter
    // is dragged. Static movement, set next, keeps the user from dragging pages out of their
    // places.
    lv_Images->setResizeMode(QListView::Adjust);
    lv_Images->setMovement(QListView::Static);
    lv_Images->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Only the edit key may open the name editor from the view itself. A double click or a second
    // click on a name does not start a rename.
    lv_Images->setEditTriggers(QAbstractItemView::EditKeyPressed);
    layout->addWidget(lv_Images, 1);

    // Page commands act by key only while the page list has the focus, so that
    // Del or Enter in an edit box never reach the pages.
    for (QAction* a : {Action_Preview, Action_Rename, Action_Delete, Action_SelectAll,
                       Action_RotateLeft, Action_RotateRight}) {
        // With this context a key works only while the focus is in a widget the action was added
        // to, or in a child of it, so setting the context and adding the action to the list belong
        // together. Action_SelectAll is in none of the menus or tool bars built here, so the list
        // is what makes its key work.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        lv_Images->addAction(a);
    }
    return panel;
}

// Widgets appear from left to right in the order they are added: status text, progress, sharing
// state with its cancel button, then two more labels. The sharing pair is always in the bar and
// takes no room while hidden, so showing it needs no rebuilding.
void Tfrm_Main::CreateStatusBar()
{
    sb_Main = Named(new QStatusBar(this), "sb_Main");
    sb_Main->setSizeGripEnabled(true);
    sb_Panel0 = Named(new QLabel, "sb_Panel0");
    sb_Panel0->setFixedWidth(301);
    sb_Panel0->setAutoFillBackground(false);
    pb_ScanProgress = Named(new QProgressBar, "pb_ScanProgress");
    pb_ScanProgress->setFixedWidth(156);
    pb_ScanProgress->setTextVisible(false);
    pb_ScanProgress->setValue(0);
    sb_Panel2 = Named(new QLabel, "sb_Panel2");
    sb_Panel2->setFixedWidth(191);
    sb_Panel3 = Named(new QLabel, "sb_Panel3");
    sb_Panel3->setMinimumWidth(50);
    sb_Main->addWidget(sb_Panel0);
    sb_Main->addWidget(pb_ScanProgress);
    btn_ShareCancel = Named(new QPushButton, "btn_ShareCancel");
    // Hiding it explicitly before it is added matters: a widget hidden this way stays hidden when
    // the bar and the window are shown. The sharing label is treated the same way.
    btn_ShareCancel->hide();
    lb_ShareState = Named(new ElidedLabel, "lb_ShareState");
    lb_ShareState->hide();
    sb_Main->addWidget(lb_ShareState);
    sb_Main->addWidget(btn_ShareCancel);
    sb_Main->addWidget(sb_Panel2);
    sb_Main->addWidget(sb_Panel3);
    setStatusBar(sb_Main);
}

// Sets picture and hint from the value passed in, not from the button. It runs on each toggle and
// again from RetranslateUi, since a tool tip already set does not translate itself.
void Tfrm_Main::ShowOrientation(bool landscape)
{
    sbtn_Orientation->setIcon(landscape ? ThemeIcon({"orientation-landscape"}, QStringLiteral(":/icons/orientation-landscape.svg"))
                                        : ThemeIcon({"orientation-portrait"}, QStringLiteral(":/icons/orientation-portrait.svg")));
    sbtn_Orientation->setToolTip(landscape ? tr("Orientation: landscape") : tr("Orientation: portrait"));
}

// Gives the action last passed to SetDropDownAction, which is Action_DropDown itself as long as no
// merge has been chosen.
QAction* Tfrm_Main::DropDownAction() const
{
    return dropDownAction_;
}

// Keeps the remembered action and the button in step, so a change of merge should go through here
// and not through the button directly. As the default action it supplies the button's caption,
// icon, tip and enabled state, and a click on the main part triggers it.
void Tfrm_Main::SetDropDownAction(QAction* action)
{
    dropDownAction_ = action;
    DropDownButton->setDefaultAction(action);
    // Until a merge was chosen the whole button opens the menu, so the first click is never lost;
    // then its main part repeats that merge and the arrow offers both.
    DropDownButton->setPopupMode(action == Action_DropDown ? QToolButton::InstantPopup
                                                           : QToolButton::MenuButtonPopup);
}

// May be called again after a change of language: it replaces texts in place and adds no items, so
// selections in the boxes survive. Texts computed from the window's state are made anew at the end
// by the methods that own them.
void Tfrm_Main::RetranslateUi()
{
    setWindowTitle(QStringLiteral("Quillow Pro"));
    mnu_File->setTitle(tr("&File"));
    mnu_Presets->setTitle(tr("&Presets"));
    mnu_Settings->setTitle(tr("&Settings"));
    mnu_Help->setTitle(tr("&Help"));

    Action_ScanPreview->setText(tr("&Preview"));
    Action_FolderSelect->setText(tr("Select destination folder..."));
    Action_Scan->setText(tr("S&can"));
    Scan1->setText(tr("Scan"));
    Copy1->setText(tr("Copy"));
    Action_ScanPrint->setText(tr("Copy to printer"));
    Action_PrintSetup->setText(tr("Print Set&up..."));
    Action_FileExit->setText(tr("E&xit"));
    Action_SaveAsPreset->setText(tr("Save settings as preset..."));
    Action_ManagePresets->setText(tr("Manage presets..."));
    Action_Preferences->setText(tr("Preferences..."));
    Action_Help->setText(tr("On-line help"));
    Action_WWW->setText(tr("Quillow Pro homepage"));
    Action_About->setText(tr("About..."));

    Action_AddFile->setText(tr("Add File"));
    Action_Preview->setText(tr("Preview"));
    // The key named in a hint is plain text, not taken from the action. A shortcut changed in
    // CreateActions has to be changed here too, and likewise for the other hints that name a key.
    Action_Preview->setToolTip(tr("Preview selected image (Enter)"));
    Action_Rename->setText(tr("Rename"));
    Action_Rename->setToolTip(tr("Rename selected file (F2)"));
    Action_Delete->setText(tr("Delete"));
    Action_Delete->setToolTip(tr("Physically delete file (Del)"));
    Action_SelectAll->setText(tr("Select all"));
    Action_RotateLeft->setText(tr("Rotate -90°"));
    Action_RotateLeft->setToolTip(tr("Rotate left (Alt+Left)"));
    Action_RotateRight->setText(tr("Rotate +90°"));
    Action_RotateRight->setToolTip(tr("Rotate right (Alt+Right)"));
    Action_Deskew->setText(tr("Deskew"));
    Action_Deskew->setToolTip(tr("Deskew image"));
    Action_GD->setText(tr("Save to Google Drive"));
    Action_DB->setText(tr("Save to Dropbox"));
    Action_TW->setText(tr("Post to Twitter"));
    Action_FB->setText(tr("Post to Facebook"));
    btn_ShareCancel->setText(tr("Cancel"));
    Action_ZoomIn->setText(tr("Zoom in"));
    Action_ZoomOut->setText(tr("Zoom out"));
    ActionOCR->setText(tr("Recognize"));
    Action_DropDown->setText(tr("Save to multipage"));
    Action_PDF->setText(tr("Save to multipage PDF"));
    Action_Tiff->setText(tr("Save to multipage TIFF"));
    // The merge button repeats the merge chosen last under a caption that fits the panel.
    Action_PDF->setIconText(tr("Multipage PDF"));
    // Tool buttons draw the icon text while menus draw the full text, so one action can have a
    // short and a long caption. Action_DropDown is given none here, and Qt then derives it from
    // its text.
    Action_Tiff->setIconText(tr("Multipage TIFF"));

    gb_Source->setTitle(tr("Source"));
    cb_ADF->setText(tr("Autofeeder"));
    cb_Duplex->setText(tr("Duplex"));
    gb_Params->setTitle(tr("Image settings"));
    lbl_Mode->setText(tr("Mode:"));
    // The index ties each text to a mode: 0 is black and white, 1 gray, 2 color. Code that selects
    // a mode by index depends on this order, whatever the language.
    cmb_Mode->setItemText(0, tr("Black & White"));
    cmb_Mode->setItemText(1, tr("Gray"));
    cmb_Mode->setItemText(2, tr("Color"));
    lbl_Resolution->setText(tr("Resolution:"));
    cb_Size->setText(tr("Size:"));
    cmb_Size->setItemText(0, tr("Custom"));
    // The current state is passed in because no toggle has taken place; the call renews the hint
    // and, on the first run, also supplies the picture.
    ShowOrientation(sbtn_Orientation->isChecked());
    Label11->setText(tr("Brightness:"));
    Label12->setText(tr("Contrast:"));
    Label13->setText(tr("Threshold:"));
    gb_File->setTitle(tr("File settings"));
    lbl_Template->setText(tr("File name:"));
    lbl_Sequence->setText(tr("Next sequence number:"));
    lbl_Format->setText(tr("Format:"));
    // The box must hold exactly the entries of kFormatItems in the same order. The loop runs to
    // the box's own count, so with seven items it reads entries 0 to 6, and an eighth item added
    // elsewhere would make it read past the table.
    for (int i = 0; i < cmb_Format->count(); ++i)
        cmb_Format->setItemText(i, tr(kFormatItems[i]));
    SpeedButton1->setToolTip(tr("File format settings"));
    lbl_Destination->setText(tr("Destination:"));
    edt_DestinationButton->setToolTip(tr("Select destination folder..."));
    // These two buttons are not tied to their actions, so they need captions of their own. They
    // also leave out the ampersand that marks the access key in the menu texts.
    ToolButtonPreview->setText(tr("Preview"));
    ToolButtonScan->setText(tr("Scan"));
    SetUnits(Units);  // the rulers' and the status bar's unit names
    ShowPageCount();
    // Pages already in the list carry hints written in the earlier language, so each one is made
    // again. On an empty list the loop does nothing.
    for (int row = 0; row < lv_Images->count(); ++row)
        ShowPageHint(lv_Images->item(row));
}
