// The recognition window's tool bars, page list, viewer and editor, and their texts.
#include <recognition/LanguageModels.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "BlockEditorView.h"
#include "BlockPictures.h"
#include "MnemonicAction.h"
#include "ThumbnailFrame.h"
#include "UnitRecognize.h"

namespace {

// The caller still has to place the bar in a layout, since a QDialog has no tool-bar area of its
// own. The fixed icon size keeps the window's bars alike whatever size the style would choose.
QToolBar* NewToolBar(QWidget* parent, const char* name, Qt::ToolButtonStyle style)
{
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setToolButtonStyle(style);
    bar->setIconSize(QSize(24, 24));
    return bar;
}

// Takes a layout that has no parent yet. setLayout hands it to the panel, so the caller must not
// delete it but may go on adding widgets, which then become the panel's children. Zero margins and
// spacing let bars and views touch the panel's edges.
QWidget* NewPanel(QWidget* parent, const char* name, QBoxLayout* layout)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    panel->setLayout(layout);
    return panel;
}

}  // namespace

// Has to run before CreateControls, because the tool bars, the editor and the popup menu there
// take the action pointers set here. Captions and hints are left to RetranslateUi, so that they
// can be set again for another language.
void Tfrm_Recognize::CreateActions()
{
    const QStyle* s = style();
    // Configures the action it is given, or a new one owned by the window. A null handler leaves
    // triggered unconnected: the edit commands need that, as their slots belong to the editor,
    // which does not exist until CreateTextPanel runs.
    const auto make = [this](const char* name, const QIcon& icon, void (Tfrm_Recognize::*handler)(),
                             QAction* action = nullptr) {
        if (!action)
            action = new QAction(this);
        action->setIcon(icon);
        action->setObjectName(QString::fromLatin1(name));
        if (handler)
            connect(action, &QAction::triggered, this, handler);
        return action;
    };
    // The main commands' buttons show their accelerator letters.
    const auto command = [&](const char* name, void (Tfrm_Recognize::*handler)()) {
        return make(name, {}, handler, new recognition::MnemonicAction(this));
    };
    ActionDespeckle = command("ActionDespeckle", &Tfrm_Recognize::ActionDespeckleExecute);
    ActionLayout = command("ActionLayout", &Tfrm_Recognize::ActionLayoutExecute);
    ActionRecognize = command("ActionRecognize", &Tfrm_Recognize::ActionRecognizeExecute);
    ActionSaveAll = command("ActionSaveAll", &Tfrm_Recognize::ActionSaveAllExecute);
    ActionImgdel = make("ActionImgdel", s->standardIcon(QStyle::SP_TrashIcon), &Tfrm_Recognize::ActionImgdelExecute);
    ActionImgLeft = make("ActionImgLeft", recognition::TurnPageIcon(false), &Tfrm_Recognize::ActionImgLeftExecute);
    ActionImgRight = make("ActionImgRight", recognition::TurnPageIcon(true), &Tfrm_Recognize::ActionImgRightExecute);
    ActionEdtSave = make("ActionEdtSave", s->standardIcon(QStyle::SP_DialogSaveButton), &Tfrm_Recognize::ActionEdtSaveExecute);
    ActionAdd = make("ActionAdd", recognition::AddBlockIcon(), &Tfrm_Recognize::ActionAddExecute);
    ActionDel = make("ActionDel", recognition::RemoveBlockIcon(), &Tfrm_Recognize::ActionDelExecute);
    ActionZoomIn = make("ActionZoomIn", recognition::ZoomInIcon(), &Tfrm_Recognize::ActionZoomInExecute);
    ActionZoomOut = make("ActionZoomOut", recognition::ZoomOutIcon(), &Tfrm_Recognize::ActionZoomOutExecute);
    // A click on either of these flips a state that stays visible on the button, unlike the
    // one-shot commands around them. No action group ties the two, so Qt does not clear one when
    // the other is checked.
    ActionAdd->setCheckable(true);
    ActionDel->setCheckable(true);
    // Both save commands start disabled, as a new window has no text to write yet.
    ActionSaveAll->setEnabled(false);
    ActionEdtSave->setEnabled(false);

    // A platform's icon theme may lack these names, and fromTheme then gives an empty icon. The
    // text panel's bar shows captions only, so its buttons stay readable either way.
    EditCut1 = make("EditCut1", QIcon::fromTheme(QStringLiteral("edit-cut")), nullptr);
    EditCopy1 = make("EditCopy1", QIcon::fromTheme(QStringLiteral("edit-copy")), nullptr);
    EditPaste1 = make("EditPaste1", QIcon::fromTheme(QStringLiteral("edit-paste")), nullptr);
    EditSelectAll1 = make("EditSelectAll1", QIcon::fromTheme(QStringLiteral("edit-select-all")), nullptr);
    EditUndo1 = make("EditUndo1", QIcon::fromTheme(QStringLiteral("edit-undo")), nullptr);
    EditDelete1 = make("EditDelete1", QIcon::fromTheme(QStringLiteral("edit-delete")), nullptr);
    EditCut1->setShortcut(QKeySequence::Cut);
    EditCopy1->setShortcut(QKeySequence::Copy);
    EditPaste1->setShortcut(QKeySequence::Paste);
    EditSelectAll1->setShortcut(QKeySequence::SelectAll);
    EditUndo1->setShortcut(QKeySequence::Undo);
    EditDelete1->setShortcut(QKeySequence::Delete);
    // The default context is the whole window, which would let Delete or Ctrl+A pressed in the
    // page list act on the text. With this one a key works only while a widget that carries the
    // action has the focus, and so CreateTextPanel adds the actions to the editor itself.
    for (QAction* edit : {EditCut1, EditCopy1, EditPaste1, EditSelectAll1, EditUndo1, EditDelete1})
        edit->setShortcutContext(Qt::WidgetShortcut);
}

// Stacks the main bar over a horizontal splitter, with the page list on its left and, on its
// right, a vertical splitter holding the block viewer above the text. Needs the actions from
// CreateActions.
void Tfrm_Recognize::CreateControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    ActionToolBar1 = NewToolBar(this, "ActionToolBar1", Qt::ToolButtonTextOnly);
    ActionToolBar1->addActions({ActionDespeckle, ActionLayout, ActionRecognize, ActionSaveAll});
    ActionToolBar1->addSeparator();
    lbl_Language = new QLabel(ActionToolBar1);
    lbl_Language->setObjectName(QStringLiteral("lbl_Language"));
    lbl_Language->setContentsMargins(6, 0, 6, 0);
    ActionToolBar1->addWidget(lbl_Language);
    LanguageListAction = new QComboBox(ActionToolBar1);
    LanguageListAction->setObjectName(QStringLiteral("LanguageListAction"));
    // A row keeps only the language's name and no code as item data, so the way back from a row to
    // its code is its position in LanguageCodes(). Sorting or filtering the rows here would break
    // that match.
    for (const QString& code : recognition::LanguageCodes())
        LanguageListAction->addItem(recognition::LanguageName(code));
    lbl_Language->setBuddy(LanguageListAction);
    // activated is sent only when the user picks an entry, not when code sets the current index,
    // so restoring a stored language does not run the handler. It is also sent when the user picks
    // the entry already shown.
    connect(LanguageListAction, &QComboBox::activated, this, &Tfrm_Recognize::LanguageListActionItemSelected);
    ActionToolBar1->addWidget(LanguageListAction);
    layout->addWidget(ActionToolBar1);

    auto* left = new QVBoxLayout;
    Panel1 = NewPanel(this, "Panel1", left);
    ActionToolBar2 = NewToolBar(Panel1, "ActionToolBar2", Qt::ToolButtonIconOnly);
    ActionToolBar2->addActions({ActionImgdel, ActionImgLeft, ActionImgRight});
    left->addWidget(ActionToolBar2);
    lv_ImagesOCR = new QListWidget(Panel1);
    lv_ImagesOCR->setObjectName(QStringLiteral("lv_ImagesOCR"));
    // Icon mode by default lets the user drag items about, so Static is set after it: the pages
    // keep their order. Adjust lays the thumbnails out again when the panel's width changes.
    lv_ImagesOCR->setViewMode(QListView::IconMode);
    lv_ImagesOCR->setIconSize(QSize(100, 100));
    lv_ImagesOCR->setResizeMode(QListView::Adjust);
    lv_ImagesOCR->setMovement(QListView::Static);
    lv_ImagesOCR->setSelectionMode(QAbstractItemView::SingleSelection);
    // The view may then measure one item and use its size for the rest, so items of differing
    // sizes would be laid out wrongly.
    lv_ImagesOCR->setUniformItemSizes(true);
    // The view does not take ownership of a delegate; giving it the list as parent is what deletes
    // it.
    lv_ImagesOCR->setItemDelegate(new recognition::ThumbnailFrameDelegate(lv_ImagesOCR));
    // This signal also comes when code changes the selection, so selecting a row from the program
    // shows its page just as a click does.
    connect(lv_ImagesOCR, &QListWidget::itemSelectionChanged, this, &Tfrm_Recognize::ShowSelectedPage);
    left->addWidget(lv_ImagesOCR, 1);

    Splitter2 = new QSplitter(Qt::Vertical, this);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    // The order of these two calls is the order from top to bottom. Each creates its panel under
    // the window, and the splitter then becomes the panel's parent.
    Splitter2->addWidget(CreateBlockPanel());
    Splitter2->addWidget(CreateTextPanel());
    Splitter2->setChildrenCollapsible(false);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->addWidget(Panel1);
    Splitter1->addWidget(Splitter2);
    // Extra width goes to the viewer and text side when the window grows, while the page list,
    // with its stretch of 0, keeps its own.
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setChildrenCollapsible(false);
    layout->addWidget(Splitter1, 1);

    // Starting shares rather than fixed pixels: the splitter spreads its real size in these
    // proportions, so the page list gets about 26% (195 of 754) and the viewer about 59% of the
    // height (289 of 489). They are set after the panels are added, because an empty splitter has
    // nothing to size.
    Splitter1->setSizes({195, 559});
    Splitter2->setSizes({289, 200});
    // Comes last, since two of the four bars are created inside CreateBlockPanel and
    // CreateTextPanel.
    MakeToolBarsReachable();
}

// Tool-bar buttons take no focus of their own; here every one is reached with Tab.
void Tfrm_Recognize::MakeToolBarsReachable()
{
    // TabFocus rather than StrongFocus means that clicking a button leaves the focus where it was,
    // for instance in the editor. A separator has a widget on the bar too and is left out by the
    // test. An action added to a bar after this call would not be covered.
    for (QToolBar* bar : {ActionToolBar1, ActionToolBar2, ActionToolBar3, ActionToolBar4})
        for (QAction* action : bar->actions())
            if (QWidget* button = bar->widgetForAction(action); button && !action->isSeparator())
                button->setFocusPolicy(Qt::TabFocus);
}

QWidget* Tfrm_Recognize::CreateBlockPanel()
{
    auto* row = new QHBoxLayout;
    Panel3 = NewPanel(this, "Panel3", row);
    ActionToolBar3 = NewToolBar(Panel3, "ActionToolBar3", Qt::ToolButtonIconOnly);
    // An upright bar's width does not grow with the number of its buttons, so RetranslateUi leaves
    // this one out when it sets minimum widths.
    ActionToolBar3->setOrientation(Qt::Vertical);
    ActionToolBar3->addActions({ActionAdd, ActionDel});
    ActionToolBar3->addSeparator();
    ActionToolBar3->addActions({ActionZoomIn, ActionZoomOut});
    row->addWidget(ActionToolBar3);
    iv32_Blocks = new recognition::BlockEditorView(Panel3);
    // Edits made in the viewer come back through this signal, and StoreBlocks handles each of
    // them.
    connect(iv32_Blocks, &recognition::BlockEditorView::BlocksEdited, this, &Tfrm_Recognize::StoreBlocks);
    row->addWidget(iv32_Blocks, 1);
    return Panel3;
}

// The bar, the editor and the popup menu share the same QAction objects, so enabling or disabling
// a command once shows in all three places. Needs the actions from CreateActions.
QWidget* Tfrm_Recognize::CreateTextPanel()
{
    auto* column = new QVBoxLayout;
    Panel4 = NewPanel(this, "Panel4", column);
    ActionToolBar4 = NewToolBar(Panel4, "ActionToolBar4", Qt::ToolButtonTextOnly);
    ActionToolBar4->addAction(ActionEdtSave);
    ActionToolBar4->addSeparator();
    ActionToolBar4->addActions({EditCut1, EditCopy1, EditPaste1});
    ActionToolBar4->addSeparator();
    ActionToolBar4->addAction(EditUndo1);
    ActionToolBar4->addSeparator();
    ActionToolBar4->addAction(EditDelete1);
    column->addWidget(ActionToolBar4);

    RichEdit1 = new QPlainTextEdit(Panel4);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Makes the edit keys work while the editor has the focus; with their widget-only context,
    // being on the bar and in the menu is not enough.
    RichEdit1->addActions({EditCut1, EditCopy1, EditPaste1, EditSelectAll1, EditUndo1, EditDelete1});
    // textChanged is sent for text set by code as well as for typing, and the signal itself does
    // not tell the two apart.
    connect(RichEdit1, &QPlainTextEdit::textChanged, this, &Tfrm_Recognize::RichEdit1Change);
    connect(EditCut1, &QAction::triggered, RichEdit1, &QPlainTextEdit::cut);
    connect(EditCopy1, &QAction::triggered, RichEdit1, &QPlainTextEdit::copy);
    connect(EditPaste1, &QAction::triggered, RichEdit1, &QPlainTextEdit::paste);
    connect(EditSelectAll1, &QAction::triggered, RichEdit1, &QPlainTextEdit::selectAll);
    connect(EditUndo1, &QAction::triggered, RichEdit1, &QPlainTextEdit::undo);
    // The editor has no slot that deletes the selection. textCursor() returns a copy, but removing
    // text through it changes the document itself and can be undone; without a selection nothing
    // happens.
    connect(EditDelete1, &QAction::triggered, RichEdit1, [this] { RichEdit1->textCursor().removeSelectedText(); });
    // These four signals cover what decides which edit commands apply: the selection, the undo
    // history, the text and the clipboard. The clipboard outlives the window, but its connection
    // ends with the window because the window is the receiver.
    connect(RichEdit1, &QPlainTextEdit::copyAvailable, this, &Tfrm_Recognize::UpdateEditCommands);
    connect(RichEdit1, &QPlainTextEdit::undoAvailable, this, &Tfrm_Recognize::UpdateEditCommands);
    connect(RichEdit1, &QPlainTextEdit::textChanged, this, &Tfrm_Recognize::UpdateEditCommands);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &Tfrm_Recognize::UpdateEditCommands);

    PopupMenuTextBox = new QMenu(RichEdit1);
    PopupMenuTextBox->setObjectName(QStringLiteral("PopupMenuTextBox"));
    PopupMenuTextBox->addAction(EditUndo1);
    PopupMenuTextBox->addSeparator();
    PopupMenuTextBox->addActions({EditCopy1, EditCut1, EditPaste1, EditDelete1});
    PopupMenuTextBox->addSeparator();
    PopupMenuTextBox->addAction(EditSelectAll1);
    // With this policy the editor sends a signal instead of opening Qt's built-in menu.
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the point in its viewport's coordinates, so it is mapped from the
    // viewport; mapping from the editor would shift the menu by the frame. popup returns at once,
    // without waiting for a choice.
    connect(RichEdit1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenuTextBox->popup(RichEdit1->viewport()->mapToGlobal(at)); });
    column->addWidget(RichEdit1, 1);
    return Panel4;
}

// Sets only texts and what follows from them (shortcuts, minimum widths, list items), so it can
// run again whenever the language changes, provided that the actions and controls exist.
void Tfrm_Recognize::RetranslateUi()
{
    setWindowTitle(tr("Recognize"));
    const auto texts = [](QAction* action, const QString& caption, const QString& hint) {
        action->setText(caption);
        action->setToolTip(hint);
    };
    // The letter after the & becomes an Alt shortcut further down: Alt+D, A, R and S for these
    // four. A translation must give each its own letter, and one that differs from the language
    // label's, since Qt runs neither of two commands with the same key.
    texts(ActionDespeckle, tr("&Despeckle"), tr("Fix skew and remove noise from all images"));
    texts(ActionLayout, tr("&Analyze Layout"), tr("Analyze layout of all documents"));
    texts(ActionRecognize, tr("&Recognize"), tr("Run recognition process"));
    // The empty hint clears any earlier tool tip, so UpdateSaveAllHint has to come after this
    // line.
    texts(ActionSaveAll, tr("&Save all pages"), QString());
    UpdateSaveAllHint();
    texts(ActionImgdel, tr("Delete image"), tr("Delete selected image from workspace"));
    texts(ActionImgLeft, tr("Rotate left"), tr("Rotate counterclockwise selected image"));
    texts(ActionImgRight, tr("Rotate right"), tr("Rotate clockwise selected image"));
    texts(ActionEdtSave, tr("Save to File"), tr("Save page of text to file"));
    texts(ActionAdd, tr("Add block"), tr("Add block"));
    texts(ActionDel, tr("Remove block"), tr("Remove block"));
    texts(ActionZoomIn, tr("Zoom In"), tr("Zoom In"));
    texts(ActionZoomOut, tr("Zoom Out"), tr("Zoom Out"));
    texts(EditCut1, tr("Cu&t"), tr("Cut the selection to the clipboard"));
    texts(EditCopy1, tr("&Copy"), tr("Copy the selection to the clipboard"));
    texts(EditPaste1, tr("&Paste"), tr("Insert the clipboard's text"));
    texts(EditSelectAll1, tr("Select &All"), tr("Select the whole text"));
    texts(EditUndo1, tr("&Undo"), tr("Undo the last change"));
    texts(EditDelete1, tr("&Delete"), tr("Delete the selection"));
    // The key is the action's own, so it runs the command at once.
    for (QAction* command : {ActionDespeckle, ActionLayout, ActionRecognize, ActionSaveAll})
        command->setShortcut(QKeySequence::mnemonic(command->text()));
    // The label passes its letter on to its buddy, so Alt+L moves the focus to the language list.
    lbl_Language->setText(tr("&Language"));
    UpdateEditorHint();
    // However long the captions in the chosen language, the panels make room
    // for every button rather than push some behind the overflow button.
    for (QToolBar* bar : {ActionToolBar1, ActionToolBar2, ActionToolBar4})
        bar->setMinimumWidth(bar->sizeHint().width());
    // Row and page index are the same number. An empty list makes this do nothing.
    for (int row = 0; row < lv_ImagesOCR->count(); ++row)
        RefreshOCRItem(row);
}
