/*
 * Edits the program's options on four tabs. At each showing by the program, FormShow takes the
 * controls' values, lets the stored ones be read over them and puts the result back into the
 * controls. OK collects the controls into one SettingsOptions, stores it and, if that succeeds,
 * copies it to the main window. The language is the exception: picking one switches the program at
 * once. Options and ShowOptions are mirror images, so a new option needs a line in both, besides
 * its control and its text.
 */
#include "UnitSettings.h"

#include "application/Forms.h"
#include "main/UnitMain.h"
#include "core/settings/Languages.h"
#include "core/settings/SettingsKey.h"
#include "core/settings/SettingsOptions.h"
#include "application/DesktopOpen.h"
#include "paths/SpecialFolders.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Returns the object it was given with its type kept, so a control can be created, named and
// assigned in one expression.
template <typename T>
T* Named(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// Number of TIFF radio buttons; their ids run from 0 to 4, and RetranslateUi needs one text for
// each.
constexpr int kTiffChoices = 5;

}  // namespace

Tfrm_Settings::Tfrm_Settings(QWidget* parent) : TranslatedDialog(parent)
{
    setObjectName(QStringLiteral("frm_Settings"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    PageControl1 = Named(new QTabWidget(this), "PageControl1");
    // The order of these calls fixes the tab indexes 0 to 3 that RetranslateUi and ShowOnPage use.
    // Each page is created without a parent and belongs to the tab widget once added.
    PageControl1->addTab(CreateGeneralPage(), QString());
    PageControl1->addTab(CreateCompressionPage(), QString());
    PageControl1->addTab(CreateTiffPage(), QString());
    PageControl1->addTab(CreateAdvancedPage(), QString());

    // Created after the pages, so nothing that runs while they are built may touch btn_OK;
    // EnableOkForResolution does.
    btn_OK = Named(new QPushButton(this), "btn_OK");
    btn_OK->setDefault(true);
    btn_Cancel = Named(new QPushButton(this), "btn_Cancel");
    // Without auto-default, Cancel does not take the Enter key away from OK when it has the focus.
    btn_Cancel->setAutoDefault(false);
    connect(btn_OK, &QPushButton::clicked, this, &Tfrm_Settings::btn_OKClick);
    connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btn_OK);
    buttons->addWidget(btn_Cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(buttons);
    // Only now do all the controls exist that RetranslateUi writes to.
    RetranslateUi();
    setFixedSize(502, 249);
}

QWidget* Tfrm_Settings::CreateGeneralPage()
{
    auto* page = new QWidget;
    lbl_Lang_ = new QLabel(page);
    cmb_Lang = Named(new QComboBox(page), "cmb_Lang");
    // Each language in its own name, the same in every language; the English
    // name is what is stored.
    for (const QString& language : LanguageNames())
        cmb_Lang->addItem(LanguageOwnName(language), language);
    // `activated` fires only for a choice made by the user, so ShowOptions can set the index
    // without switching the program's language.
    connect(cmb_Lang, &QComboBox::activated, this, &Tfrm_Settings::cmb_LangChange);
    lbl_Units_ = new QLabel(page);
    cmb_Units = Named(new QComboBox(page), "cmb_Units");
    // Two empty entries fix the indexes, 0 for inch and 1 for millimeter; RetranslateUi changes
    // only their texts, so the choice survives a language switch.
    cmb_Units->addItems({QString(), QString()});
    lbl_PreviewResolution_ = new QLabel(page);
    // The initial text is set before the signal is connected, so EnableOkForResolution does not
    // run while the range label and btn_OK are still missing.
    edt_PreviewResolution = Named(new QLineEdit(QStringLiteral("100"), page), "edt_PreviewResolution");
    // Lets the user type digits only, but also leave the field empty; whether the number is
    // acceptable is decided in EnableOkForResolution.
    edt_PreviewResolution->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edt_PreviewResolution));
    connect(edt_PreviewResolution, &QLineEdit::textChanged, this, &Tfrm_Settings::EnableOkForResolution);
    cb_AutoCrop = Named(new QCheckBox(page), "cb_AutoCrop");
    cb_AutoCrop->setChecked(true);
    cb_Update = Named(new QCheckBox(page), "cb_Update");
    cb_Save = Named(new QCheckBox(page), "cb_Save");
    cb_Save->setChecked(true);
    cb_SkipBlank = Named(new QCheckBox(page), "cb_SkipBlank");

    auto* layout = new QGridLayout(page);
    layout->addWidget(lbl_Lang_, 0, 0);
    layout->addWidget(cmb_Lang, 0, 1);
    layout->addWidget(lbl_Units_, 0, 2);
    layout->addWidget(cmb_Units, 0, 3);
    // One option a row: their texts run long in some languages.
    int row = 1;
    for (QCheckBox* option : {cb_AutoCrop, cb_Update, cb_Save, cb_SkipBlank})
        layout->addWidget(option, row++, 0, 1, 4);
    // A row of its own: its long label would widen the language's column and
    // leave the units too little room.
    auto* resolutionRow = new QHBoxLayout;
    lbl_PreviewResolutionRange_ = Named(new QLabel(page), "lbl_PreviewResolutionRange");
    resolutionRow->addWidget(lbl_PreviewResolution_);
    resolutionRow->addWidget(edt_PreviewResolution);
    resolutionRow->addWidget(lbl_PreviewResolutionRange_);
    resolutionRow->addStretch();
    // The four options took rows 1 to 4, so `row` is 5 here and the stretch below goes to row 6.
    layout->addLayout(resolutionRow, row, 0, 1, 4);
    edt_PreviewResolution->setFixedWidth(60);
    layout->setRowStretch(row + 1, 1);
    layout->setColumnStretch(3, 1);
    return page;
}

QWidget* Tfrm_Settings::CreateCompressionPage()
{
    auto* page = new QWidget;
    gb_Compression_ = new QGroupBox(page);
    TrackBar1 = Named(new QSlider(Qt::Horizontal, gb_Compression_), "TrackBar1");
    TrackBar1->setRange(1, 100);
    TrackBar1->setValue(75);
    TrackBar1->setTickInterval(10);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    // Connected after the range and value are set, because those changes would call
    // TrackBar1Change before Label11 exists.
    connect(TrackBar1, &QSlider::valueChanged, this, &Tfrm_Settings::TrackBar1Change);
    lbl_BestCompression_ = new QLabel(gb_Compression_);
    lbl_BestQuality_ = new QLabel(gb_Compression_);
    Label11 = Named(new QLabel(gb_Compression_), "Label11");
    Label11->setAlignment(Qt::AlignCenter);
    auto* ends = new QHBoxLayout;
    ends->addWidget(lbl_BestCompression_);
    ends->addStretch();
    ends->addWidget(Label11);
    ends->addStretch();
    ends->addWidget(lbl_BestQuality_);
    auto* group = new QVBoxLayout(gb_Compression_);
    group->addWidget(TrackBar1);
    group->addLayout(ends);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(gb_Compression_);
    layout->addStretch();
    // Writes the starting value into the label, as no signal has done so yet.
    TrackBar1Change();
    return page;
}

QWidget* Tfrm_Settings::CreateTiffPage()
{
    auto* page = new QWidget;
    RadioGroup11 = Named(new QGroupBox(page), "RadioGroup11");
    RadioGroup11Items = new QButtonGroup(RadioGroup11);
    auto* items = new QVBoxLayout(RadioGroup11);
    items->setSpacing(0);
    for (int i = 0; i < kTiffChoices; ++i) {
        auto* radio = new QRadioButton(RadioGroup11);
        radio->setObjectName(QStringLiteral("RadioGroup11_%1").arg(i));
        // The button's id is its position, and this id is the value held in tiffCompression.
        // Reordering the buttons would change the meaning of stored settings.
        RadioGroup11Items->addButton(radio, i);
        items->addWidget(radio);
    }
    // Makes sure one button is checked from the start; otherwise checkedId would give -1.
    RadioGroup11Items->button(2)->setChecked(true);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(RadioGroup11);
    return page;
}

QWidget* Tfrm_Settings::CreateAdvancedPage()
{
    auto* page = new QWidget;
    cb_ShowUI = Named(new QCheckBox(page), "cb_ShowUI");
    cb_ShowIndicators = Named(new QCheckBox(page), "cb_ShowIndicators");
    cb_SuppressErrors = Named(new QCheckBox(page), "cb_SuppressErrors");
    cb_SuppressErrors->setChecked(true);
    cb_FeederLoaded = Named(new QCheckBox(page), "cb_FeederLoaded");
    cb_OverrideResetPaper = Named(new QCheckBox(page), "cb_OverrideResetPaper");
    auto* line = new QFrame(page);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    Button1 = Named(new QPushButton(page), "Button1");
    // Keeps Enter on OK even when this button has the focus.
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &Tfrm_Settings::Button1Click);
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(2);
    for (QCheckBox* box : {cb_ShowUI, cb_ShowIndicators, cb_SuppressErrors, cb_FeederLoaded, cb_OverrideResetPaper})
        layout->addWidget(box);
    layout->addWidget(line);
    layout->addWidget(Button1, 0, Qt::AlignLeft);
    layout->addStretch();
    return page;
}

// Opens the dialog modally on the given tab and returns its result. An index that does not exist,
// such as -1 or 4, keeps the current tab.
int Tfrm_Settings::ShowOnPage(int page)
{
    if (page >= 0 && page < PageControl1->count())
        PageControl1->setCurrentIndex(page);
    return exec();
}

void Tfrm_Settings::showEvent(QShowEvent* event)
{
    // Only the program's own showing: a window brought back from the task bar
    // keeps what the user changed.
    if (!event->spontaneous())
        FormShow();
    TranslatedDialog::showEvent(event);
}

void Tfrm_Settings::FormShow()
{
    SettingsKey key;
    // The controls' present values are the starting point that the stored ones are read over.
    SettingsOptions options = Options();
    ReadStoredOptions(key, options);
    ShowOptions(options);
    // The slider signals only real changes, so the label is also refreshed explicitly.
    TrackBar1Change();
    // Stored at every showing, so that the first run ends whatever button
    // closes the window.
    key.SetString(QStringLiteral("Lang"), cmb_Lang->currentData().toString());
}

// A snapshot of the controls without any checking; the resolution stays text because the field can
// hold something that is no acceptable number.
SettingsOptions Tfrm_Settings::Options() const
{
    SettingsOptions o;
    // The item's data, the English name, and not the text displayed in the list.
    o.language = cmb_Lang->currentData().toString();
    o.units = cmb_Units->currentIndex();
    o.autoCrop = cb_AutoCrop->isChecked();
    o.update = cb_Update->isChecked();
    o.save = cb_Save->isChecked();
    o.skipBlank = cb_SkipBlank->isChecked();
    o.previewResolution = edt_PreviewResolution->text();
    o.jpegCompression = TrackBar1->value();
    o.tiffCompression = RadioGroup11Items->checkedId();
    o.showUI = cb_ShowUI->isChecked();
    o.showIndicators = cb_ShowIndicators->isChecked();
    o.suppressErrors = cb_SuppressErrors->isChecked();
    o.feederLoaded = cb_FeederLoaded->isChecked();
    o.overrideResetPaper = cb_OverrideResetPaper->isChecked();
    return o;
}

void Tfrm_Settings::ShowOptions(const SettingsOptions& o)
{
    // A language that is not in the list gives -1 and leaves the current choice alone.
    if (const int language = cmb_Lang->findData(o.language, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        language >= 0)
        cmb_Lang->setCurrentIndex(language);
    cmb_Units->setCurrentIndex(o.units);
    cb_AutoCrop->setChecked(o.autoCrop);
    cb_Update->setChecked(o.update);
    cb_Save->setChecked(o.save);
    cb_SkipBlank->setChecked(o.skipBlank);
    // A changed text emits textChanged, so the state of OK and the range's color follow the loaded
    // value too.
    edt_PreviewResolution->setText(o.previewResolution);
    // The slider limits itself to 1 to 100; a value of 150 would show as 100.
    TrackBar1->setValue(o.jpegCompression);
    // A number without a button, such as 7, gives null, and the checked button stays.
    if (QAbstractButton* tiff = RadioGroup11Items->button(o.tiffCompression))
        tiff->setChecked(true);
    cb_ShowUI->setChecked(o.showUI);
    cb_ShowIndicators->setChecked(o.showIndicators);
    cb_SuppressErrors->setChecked(o.suppressErrors);
    cb_FeederLoaded->setChecked(o.feederLoaded);
    cb_OverrideResetPaper->setChecked(o.overrideResetPaper);
}

void Tfrm_Settings::cmb_LangChange()
{
    // Every window switches at once, whatever button closes this one later.
    TranslationDispatcher::Instance().SetLanguage(cmb_Lang->currentData().toString());
}

void Tfrm_Settings::TrackBar1Change()
{
    Label11->setText(QString::number(TrackBar1->value()));
}

void Tfrm_Settings::EnableOkForResolution()
{
    // The conversion gives no value for a text that is not acceptable; the same function turns the
    // text into the number in ApplyToMainWindow.
    const bool acceptable = PreviewResolutionFromText(edt_PreviewResolution->text()).has_value();
    btn_OK->setEnabled(acceptable);
    // Says why OK is off: the range turns red.
    QPalette palette = lbl_PreviewResolutionRange_->palette();
    // The normal color is taken from the application, since the label's own palette may still hold
    // the red of an earlier check.
    palette.setColor(QPalette::WindowText, acceptable ? QApplication::palette().color(QPalette::WindowText)
                                                      : QColor(255, 0, 0));
    lbl_PreviewResolutionRange_->setPalette(palette);
}

void Tfrm_Settings::btn_OKClick()
{
    // Read once, so that what is stored and what is applied are the same values.
    const SettingsOptions options = Options();
    {
        // The inner block ends the key's life before the main window is updated and the dialog
        // closes.
        SettingsKey key;
        // A preview resolution that is no acceptable number stores and applies
        // nothing and keeps the window open (OK is disabled for it anyway).
        if (!StoreOptions(key, options))
            return;
    }
    ApplyToMainWindow(options);
    accept();
}

// Call only with options that StoreOptions has accepted: the resolution is converted and
// dereferenced without a further check.
void Tfrm_Settings::ApplyToMainWindow(const SettingsOptions& o)
{
    // Without a main window, the stored values are all there is to change.
    if (!frm_Main)
        return;
    // "Save" and "Update" act at the next start; the language is switched already.
    frm_Main->SetUnits(o.units + 1);
    frm_Main->SkipBlank = o.skipBlank;
    frm_Main->JPEGCompression = o.jpegCompression;
    frm_Main->TIFFCompression = o.tiffCompression;
    frm_Main->AutoCrop = o.autoCrop;
    frm_Main->OverrideResetPaper = o.overrideResetPaper;
    frm_Main->ShowUI = o.showUI;
    frm_Main->ShowIndicators = o.showIndicators;
    frm_Main->SuppressErrors = o.suppressErrors;
    frm_Main->FeederLoaded = o.feederLoaded;
    frm_Main->PreviewResolution = *PreviewResolutionFromText(o.previewResolution);
}

void Tfrm_Settings::Button1Click()
{
    // The path becomes a local file URL, which keeps special characters in folder names intact.
    OpenOnDesktop(QUrl::fromLocalFile(paths::ProgramDataFolder() + QStringLiteral("/scan.log")), this);
}

void Tfrm_Settings::RetranslateUi()
{
    setWindowTitle(tr("Settings"));
    PageControl1->setTabText(0, tr("General"));
    // A single & would mark a shortcut letter in a tab's text; doubled, it shows as one.
    PageControl1->setTabText(1, tr("JPEG && PDF Settings"));
    PageControl1->setTabText(2, tr("TIFF Settings"));
    PageControl1->setTabText(3, tr("Advanced"));

    lbl_Lang_->setText(tr("Language:"));
    lbl_Units_->setText(tr("Units:"));
    // Only the texts of the existing entries change; clearing and refilling the box would lose the
    // selected unit.
    cmb_Units->setItemText(0, tr("(in) inch"));
    cmb_Units->setItemText(1, tr("(mm) millimeter"));
    cb_AutoCrop->setText(tr("Auto detect borders"));
    cb_Update->setText(tr("Check for updates at startup"));
    cb_Save->setText(tr("Save scanner and image preferences"));
    cb_SkipBlank->setText(tr("Skip blank pages (ADF)"));
    lbl_PreviewResolution_->setText(tr("Preview resolution:"));
    // The limits come from the constants, so the hint follows them when they change.
    lbl_PreviewResolutionRange_->setText(tr("dpi (%1 to %2)").arg(kMinPreviewResolution).arg(kMaxPreviewResolution));

    gb_Compression_->setTitle(tr("Compression"));
    lbl_BestCompression_->setText(tr("Best compression <"));
    lbl_BestQuality_->setText(tr("> Best quality"));

    RadioGroup11->setTitle(tr("Compression"));
    // The order has to match the button ids: index 0 is no compression, and index 2, checked at
    // the start, is CCITT Group 4.
    const QString tiffChoices[kTiffChoices] = {tr("No compression"), tr("CCITT Group 3 fax encoding"),
                                               tr("CCITT Group 4 fax encoding"), tr("LZW"), tr("JPEG-in-TIFF")};
    for (int i = 0; i < kTiffChoices; ++i)
        RadioGroup11Items->button(i)->setText(tiffChoices[i]);

    cb_ShowUI->setText(tr("Show scanner UI"));
    cb_ShowIndicators->setText(tr("Show indicators"));
    cb_SuppressErrors->setText(tr("Suppress error messages"));
    cb_FeederLoaded->setText(tr("Do not check ADF status"));
    cb_OverrideResetPaper->setText(tr("Forcing a scan area size"));
    Button1->setText(tr("Show log"));

    btn_OK->setText(tr("OK"));
    btn_Cancel->setText(tr("Cancel"));
}
