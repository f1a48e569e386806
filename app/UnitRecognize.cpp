#include "UnitRecognize.h"

Tfrm_Recognize::Tfrm_Recognize(QWidget* parent) : TranslatedDialog(parent)
{
    setObjectName(QStringLiteral("frm_Recognize"));
    resize(900, 600);
    RetranslateUi();
}

void Tfrm_Recognize::RetranslateUi()
{
    setWindowTitle(tr("Recognize"));
}
