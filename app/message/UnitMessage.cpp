/*
 * Builds a small fixed-size question box with a white advice panel above a check box and three
 * buttons. Each button ends the dialog with its own result code, which is how the answer reaches
 * whoever ran it. The check box works apart from that: a click on it writes the setting straight
 * away. Texts are set in one place, which the constructor calls after creating the controls and
 * which can run again for another language.
 */
#include "UnitMessage.h"

#include "core/settings/SettingsKey.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

Tfrm_AskOCR::Tfrm_AskOCR(QWidget* parent) : TranslatedDialog(parent)
{
    setObjectName(QStringLiteral("frm_AskOCR"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    auto* top = new QWidget(this);
    // A plain child widget does not paint its own background unless told to, so without this the
    // white palette would not show.
    top->setAutoFillBackground(true);
    QPalette white = top->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    top->setPalette(white);
    top->setFixedHeight(81);
    picture_ = new QLabel(top);
    picture_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(48, 48));
    picture_->setFixedSize(48, 48);
    advice_ = new QLabel(top);
    advice_->setObjectName(QStringLiteral("AdviceText"));
    advice_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Five lines in the 81 pixels of the panel.
    QFont small = advice_->font();
    // Shrinks but does not enlarge: a 9 point font becomes 8, a 7 point one stays 7.
    small.setPointSizeF(std::min(small.pointSizeF(), 8.0));
    advice_->setFont(small);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(8, 4, 8, 2);
    topLayout->addWidget(picture_, 0, Qt::AlignTop);
    topLayout->addWidget(advice_);

    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    btn_Yes = new QPushButton(this);
    btn_Yes->setObjectName(QStringLiteral("btn_Yes"));
    btn_Yes->setDefault(true);
    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // An auto-default button takes over Enter while it has the focus; switched off here and on
    // Button3, Enter keeps meaning Yes.
    Button2->setAutoDefault(false);
    Button3 = new QPushButton(this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setAutoDefault(false);
    connect(CheckBox1, &QCheckBox::clicked, this, &Tfrm_AskOCR::CheckBox1Click);
    connect(btn_Yes, &QPushButton::clicked, this, [this] { done(Yes); });
    connect(Button2, &QPushButton::clicked, this, [this] { done(No); });
    connect(Button3, &QPushButton::clicked, this, [this] { done(Cancel); });

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(8, 0, 8, 8);
    bottom->addWidget(CheckBox1);
    bottom->addStretch();
    bottom->addWidget(btn_Yes);
    bottom->addWidget(Button2);
    bottom->addWidget(Button3);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(top);
    layout->addLayout(bottom);

    // Needs all the labels and buttons to exist, as it writes to each of them without a check.
    RetranslateUi();
    setFixedSize(439, 121);
}

void Tfrm_AskOCR::CheckBox1Click()
{
    // Unticking stores false again, so the choice can be taken back while the dialog is open.
    SettingsKey().SetBool(QStringLiteral("DoNotAskOCR"), CheckBox1->isChecked());
}

void Tfrm_AskOCR::RetranslateUi()
{
    setWindowTitle(tr("OCR"));
    // The empty fourth string makes the blank line before the question, five lines in all.
    advice_->setText(QStringList{tr("You have chosen OCR. For the best results OCR feature "),
                                      tr("requires scanning images with a resolution of 300 dots per inch "),
                                      tr("in a grayscale."), QString(),
                                      tr("Would like to change these settings right now?")}
                              .join(QLatin1Char('\n')));
    CheckBox1->setText(tr("Do not show again"));
    btn_Yes->setText(tr("Yes"));
    Button2->setText(tr("No"));
    Button3->setText(tr("Cancel"));
}
