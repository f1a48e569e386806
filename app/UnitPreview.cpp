/*
 * Gives the preview window its object name, starting size and translatable title.
 */
#include "UnitPreview.h"

Tfrm_Preview::Tfrm_Preview(QWidget* parent) : TranslatedDialog(parent)
{
    setObjectName(QStringLiteral("frm_Preview"));
    resize(800, 600);
    RetranslateUi();
}

void Tfrm_Preview::RetranslateUi()
{
    setWindowTitle(tr("Preview"));
}
