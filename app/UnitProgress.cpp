/*
 * Gives the small progress window its object name, starting size and translatable title.
 */
#include "UnitProgress.h"

Tfrm_Progress::Tfrm_Progress(QWidget* parent) : TranslatedDialog(parent)
{
    setObjectName(QStringLiteral("frm_Progress"));
    resize(307, 105);
    RetranslateUi();
}

void Tfrm_Progress::RetranslateUi()
{
    setWindowTitle(tr("Processing..."));
}
