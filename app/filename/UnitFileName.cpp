/*
 * Builds and runs the modal question about a file name that is already taken. The three radio
 * buttons carry the ids 0 to 2 in a button group, and these ids are cast to and from
 * FileExistsChoice, so the enum's values, the ids and the texts must stay in step. Ask ties it
 * together: it preselects a choice, shows the dialog and reads the answer back.
 */
#include "UnitFileName.h"

#include "application/TranslatedDialog.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using quillow::FileExistsChoice;

Tfrm_FileName* frm_FileName = nullptr;

Tfrm_FileName::Tfrm_FileName(QWidget* parent)
    : QDialog(parent),
      lbl_Text(new QLabel(this)),
      RadioGroup1(new QGroupBox(this)),
      choices(new QButtonGroup(this)),
      btn_OK(new QPushButton(this)),
      btn_Cancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("frm_FileName"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    lbl_Text->setObjectName(QStringLiteral("lbl_Text"));
    lbl_Text->setWordWrap(true);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    btn_OK->setObjectName(QStringLiteral("btn_OK"));
    btn_Cancel->setObjectName(QStringLiteral("btn_Cancel"));

    auto* radios = new QVBoxLayout(RadioGroup1);
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(RadioGroup1);
        radio->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        // The explicit id is what SelectedChoice casts to the enum and RetranslateUi uses to find
        // the button.
        choices->addButton(radio, i);
        radios->addWidget(radio);
    }

    btn_OK->setDefault(true);
    connect(btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btn_OK);
    buttons->addWidget(btn_Cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbl_Text);
    layout->addWidget(RadioGroup1);
    layout->addLayout(buttons);

    // Comes last, since it sets texts on the widgets made above and then fits the dialog's size to
    // them.
    RetranslateUi();
}

bool Tfrm_FileName::Ask(FileExistsChoice& choice)
{
    SelectChoice(choice);
    // Centres the dialog on the parent's top-level window. With that centre at (500, 400) and a
    // dialog of 338 by 236, whose own centre is (168, 117), it moves to (332, 283).
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    // Escape and the title bar's close button also reject, and `choice` then keeps the caller's
    // value.
    if (exec() != QDialog::Accepted)
        return false;
    choice = SelectedChoice();
    return true;
}

FileExistsChoice Tfrm_FileName::SelectedChoice() const
{
    const int id = choices->checkedId();
    // checkedId is -1 while no button is checked; Rename is then the answer, which overwrites
    // nothing.
    return id < 0 ? FileExistsChoice::Rename : FileExistsChoice(id);
}

void Tfrm_FileName::SelectChoice(FileExistsChoice choice)
{
    // A value without a button leaves the current selection as it was.
    if (QAbstractButton* button = choices->button(int(choice)))
        button->setChecked(true);
}

void Tfrm_FileName::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void Tfrm_FileName::RetranslateUi()
{
    setWindowTitle(tr("File exists"));
    lbl_Text->setText(tr("The scanned image has a name which coincides with one of files in the destination folder"));
    RadioGroup1->setTitle(tr("What action should be executed with new file?"));
    choices->button(0)->setText(tr("Automatically rename new file"));
    choices->button(1)->setText(tr("Replace existing file"));
    choices->button(2)->setText(tr("Skip this image"));
    btn_OK->setText(tr("OK"));
    btn_Cancel->setText(tr("Cancel"));
    // Runs after the texts are set, because their length changes with the language.
    FixSizeForTexts(this, QSize(338, 236));
}
