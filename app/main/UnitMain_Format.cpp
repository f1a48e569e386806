// The output format box, its settings button, the OCR advice and the file-name
// template edit.
#include "UnitMain.h"

#include "application/Forms.h"
#include "message/UnitMessage.h"
#include "settings/UnitSettings.h"
#include "core/pages/OutputFormat.h"
#include "core/settings/SettingsKey.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

void Tfrm_Main::ConnectFormatHandlers()
{
    connect(cmb_Format, &QComboBox::activated, this, [this] { cmb_FormatChange(cmb_Format); });
    connect(SpeedButton1, &QToolButton::clicked, this, &Tfrm_Main::SpeedButton1Click);
    // Every change, also one made by the program, so that the field never
    // lags behind what the edit shows.
    connect(edt_FNTemplate, &QLineEdit::textChanged, this, &Tfrm_Main::edt_FNTemplateChange);
    cmb_Format->installEventFilter(this);
}

void Tfrm_Main::cmb_FormatEnter()
{
    FormatIndexOnEnter = cmb_Format->currentIndex();
}

void Tfrm_Main::cmb_FormatChange(QObject* sender)
{
    if (cmb_Format->currentIndex() == quillow::FormatText) {
        const bool ask = quillow::ShouldAskOcrAdvice(sender != nullptr,
                                                     SettingsKey().Bool(QStringLiteral("DoNotAskOCR")));
        int answer = Tfrm_AskOCR::Yes;
        if (ask) {
            Tfrm_AskOCR advice(this);
            answer = advice.exec();
        }
        if (answer == Tfrm_AskOCR::Yes) {
            cmb_Resolution->setCurrentIndex(quillow::kOcrResolutionIndex);
            cmb_Mode->setCurrentIndex(quillow::kOcrModeIndex);
        } else if (answer == Tfrm_AskOCR::Cancel) {
            cmb_Format->setCurrentIndex(FormatIndexOnEnter);
        }
    }
    SpeedButton1->setEnabled(quillow::FormatSettingsPage(cmb_Format->currentIndex()).has_value());
}

void Tfrm_Main::SpeedButton1Click()
{
    // Other formats have no page of their own: the window opens where it was left.
    const auto page = quillow::FormatSettingsPage(cmb_Format->currentIndex());
    frm_Settings->ShowOnPage(page.value_or(-1));
}

void Tfrm_Main::edt_FNTemplateChange()
{
    FileNameTemplate = edt_FNTemplate->text();
}
