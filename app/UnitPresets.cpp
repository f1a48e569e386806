/*
 * Gives the preset window its object name, starting size and translatable title.
 */
#include "UnitPresets.h"

Tfrm_Presets::Tfrm_Presets(QWidget* parent) : TranslatedDialog(parent)
{
    setObjectName(QStringLiteral("frm_Presets"));
    resize(350, 389);
    RetranslateUi();
}

void Tfrm_Presets::RetranslateUi()
{
    setWindowTitle(tr("Manage Presets"));
}
