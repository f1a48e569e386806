/*
 * Asks where and how to write a multi-page PDF and keeps the answers in its controls for the
 * caller to read. The constructor creates the controls with their defaults and then fills in the
 * texts. Prepare lays the stored settings and a proposed path over those defaults, so it belongs
 * before the dialog is shown. OK leads to a check of the path and of an existing file; when both
 * pass, the path is kept in SelectedPDFPath, the settings are stored and the dialog is accepted.
 * Cancel rejects it and stores nothing.
 */
#include "UnitPDFDialog.h"

#include "core/settings/PdfDialogSettings.h"
#include "core/pages/PdfOutputPath.h"
#include "core/settings/SettingsKey.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Hands back the same pointer with its own type, so a control can be created, named and assigned
// in one expression.
template <typename T>
T* Named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace

Tfrm_PDFDialog::Tfrm_PDFDialog(QWidget* parent) : TranslatedDialog(parent)
{
    setObjectName(QStringLiteral("frm_PDFDialog"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Has to precede the two calls below: RetranslateUi writes to the controls, and layout() is
    // null until CreateControls has installed one.
    CreateControls();
    RetranslateUi();
    // The dialog then keeps to the size its layout asks for, so it grows or shrinks with the
    // length of the translated texts and cannot be resized by hand.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Tfrm_PDFDialog::CreateControls()
{
    auto* layout = new QVBoxLayout(this);

    edt_PDF = Named(new QLineEdit, "edt_PDF");
    edt_PDFButton = edt_PDF->addAction(style()->standardIcon(QStyle::SP_DialogOpenButton), QLineEdit::TrailingPosition);
    edt_PDFButton->setObjectName(QStringLiteral("edt_PDFButton"));
    connect(edt_PDFButton, &QAction::triggered, this, &Tfrm_PDFDialog::edt_PDFRightButtonClick);
    edt_PDF->setMinimumWidth(380);
    layout->addWidget(edt_PDF);

    rg_Pages = Named(new QGroupBox, "rg_Pages");
    rg_PagesButtons = new QButtonGroup(this);
    auto* pages = new QVBoxLayout(rg_Pages);
    // Each choice doubles as the button's id in the group, which is how PagesChoice,
    // SetPagesChoice and RetranslateUi find it again.
    for (int choice : {AllPages, SelectedPagesOnly}) {
        auto* button = new QRadioButton;
        button->setObjectName(QStringLiteral("rg_Pages%1").arg(choice));
        rg_PagesButtons->addButton(button, choice);
        pages->addWidget(button);
    }
    // One button is checked from the start, so checkedId() does not return the -1 of an empty
    // choice.
    SetPagesChoice(AllPages);
    layout->addWidget(rg_Pages);

    GroupBox1 = Named(new QGroupBox, "GroupBox1");
    auto* options = new QGridLayout(GroupBox1);
    cb_Delete = Named(new QCheckBox, "cb_Delete");
    cb_Delete->setChecked(true);
    cb_Open = Named(new QCheckBox, "cb_Open");
    cb_Open->setChecked(true);
    cb_SearchablePDF = Named(new QCheckBox, "cb_SearchablePDF");
    // clicked reports the user's clicks but not setChecked, which is why Prepare updates cmb_Lang
    // itself.
    connect(cb_SearchablePDF, &QCheckBox::clicked, this, &Tfrm_PDFDialog::cb_SearchablePDFClick);
    cmb_Lang = Named(new QComboBox, "cmb_Lang");
    // Fixed texts outside tr(), so the entries read the same in every interface language.
    cmb_Lang->addItems({QStringLiteral("English"), QStringLiteral("Russian"), QStringLiteral("French"),
                        QStringLiteral("Italian"), QStringLiteral("Spanish"), QStringLiteral("German")});
    // Matches the searchable box, which starts unchecked.
    cmb_Lang->setEnabled(false);
    options->addWidget(cb_Delete, 0, 0, 1, 2);
    options->addWidget(cb_Open, 1, 0, 1, 2);
    options->addWidget(cb_SearchablePDF, 2, 0);
    options->addWidget(cmb_Lang, 2, 1);
    layout->addWidget(GroupBox1);

    GroupBox2 = Named(new QGroupBox, "GroupBox2");
    auto* compression = new QHBoxLayout(GroupBox2);
    Label31 = Named(new QLabel, "Label31");
    TrackBar1 = Named(new QSlider(Qt::Horizontal), "TrackBar1");
    // The slider clamps to this range, so a stored compression of 0 or 250 would come out as 1 or
    // 100.
    TrackBar1->setRange(1, 100);
    TrackBar1->setValue(75);
    TrackBar1->setTickInterval(10);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    connect(TrackBar1, &QSlider::valueChanged, this, &Tfrm_PDFDialog::TrackBar1Change);
    Label41 = Named(new QLabel, "Label41");
    Label11 = Named(new QLabel, "Label11");
    compression->addWidget(Label31);
    compression->addWidget(TrackBar1, 1);
    compression->addWidget(Label41);
    compression->addWidget(Label11);
    // The 75 was set before the signal was connected and before Label11 existed, so the number is
    // shown by hand once both are there.
    TrackBar1Change();
    layout->addWidget(GroupBox2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Button1 = Named(new QPushButton, "Button1");
    // Enter thus goes through Button1Click and its checks instead of closing the dialog directly.
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &Tfrm_PDFDialog::Button1Click);
    Button2 = Named(new QPushButton, "Button2");
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
}

void Tfrm_PDFDialog::RetranslateUi()
{
    setWindowTitle(tr("Multi-page PDF"));
    rg_Pages->setTitle(tr("Pages"));
    rg_PagesButtons->button(AllPages)->setText(tr("All pages"));
    rg_PagesButtons->button(SelectedPagesOnly)->setText(tr("Selected pages only"));
    GroupBox1->setTitle(tr("Options"));
    cb_Delete->setText(tr("Delete original files after merging"));
    cb_Open->setText(tr("Open the resulting file"));
    cb_SearchablePDF->setText(tr("Make PDF searchable"));
    GroupBox2->setTitle(tr("Compression"));
    Label31->setText(tr("Best compression <"));
    Label41->setText(tr("> Best quality"));
    Button1->setText(tr("OK"));
    Button2->setText(tr("Cancel"));
}

int Tfrm_PDFDialog::PagesChoice() const
{
    return rg_PagesButtons->checkedId();
}

void Tfrm_PDFDialog::SetPagesChoice(int choice)
{
    // The choice must be one of the ids added in CreateControls; for any other, button() returns
    // null and is dereferenced here.
    rg_PagesButtons->button(choice)->setChecked(true);
}

void Tfrm_PDFDialog::Prepare(const QString& destination)
{
    // Absent values leave the controls as they are. On a fresh dialog that means delete and open
    // ticked, searchable unticked and a compression of 75.
    const PdfDialogSettings stored = ReadPdfDialogSettings(SettingsKey());
    if (stored.deleteOriginals)
        cb_Delete->setChecked(*stored.deleteOriginals);
    if (stored.openResult)
        cb_Open->setChecked(*stored.openResult);
    if (stored.searchable)
        cb_SearchablePDF->setChecked(*stored.searchable);
    if (stored.compression)
        TrackBar1->setValue(*stored.compression);
    // A stored folder wins over the destination passed in, which serves just while no folder has
    // been stored. The file name falls back on the default in the same way.
    edt_PDF->setText(quillow::ProposedPdfPath(stored.folder.value_or(destination),
                                              stored.fileName.value_or(QString::fromLatin1(quillow::kDefaultPdfName))));
    // Done after the box has its final state, since setChecked above does not trigger the click
    // handler.
    cmb_Lang->setEnabled(cb_SearchablePDF->isChecked());
}

void Tfrm_PDFDialog::cb_SearchablePDFClick()
{
    cmb_Lang->setEnabled(cb_SearchablePDF->isChecked());
}

void Tfrm_PDFDialog::TrackBar1Change()
{
    Label11->setText(QString::number(TrackBar1->value()));
}

void Tfrm_PDFDialog::edt_PDFRightButtonClick()
{
    QFileDialog dialog(this, tr("Multipage PDF"), edt_PDF->text(), QStringLiteral("PDF (*.pdf)"));
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Completes a name typed without an extension: "scan" comes back as "scan.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // The chosen name just fills the edit; the path is checked when OK is pressed, the same as for
    // a typed one.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        edt_PDF->setText(dialog.selectedFiles().constFirst());
}

// The dialog stays open on a refused path or a file the user will not replace.
void Tfrm_PDFDialog::Button1Click()
{
    const QString text = edt_PDF->text();
    // 0 means the path is accepted. Any other value is passed on to RefusedCharacter to name the
    // offending character in the message.
    const int refusal = quillow::PdfPathRefusal(text);
    if (refusal != 0) {
        QMessageBox::warning(this, tr("PDF Error"),
                             tr("Invalid file name.\nIllegal character: ") + quillow::RefusedCharacter(text, refusal));
        return;
    }
    // Asked by the name the merge will write; the file is replaced only once
    // the new one is complete.
    if (QFileInfo::exists(quillow::WithPdfExtension(text)) &&
        QMessageBox::question(this, tr("Multipage PDF"), tr("File already exists.\nOverwrite?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // Kept as typed, whereas the question above looked for the name with its extension: for "scan"
    // that was WithPdfExtension("scan"). Whoever uses this path has to extend it the same way.
    SelectedPDFPath = text;
    // Reached when the path has passed and any overwriting was agreed to, so a cancelled dialog
    // leaves the stored settings alone. The choice of pages is not among the values written.
    SettingsKey key;
    WritePdfDialogSettings(key, text, cb_Delete->isChecked(), cb_Open->isChecked(), cb_SearchablePDF->isChecked(),
                           TrackBar1->value());
    accept();
}
