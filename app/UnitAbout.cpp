/*
 * A bare dialog whose title is set at construction and after language changes.
 */
#include "UnitAbout.h"

Tfrm_About::Tfrm_About(QWidget* parent) : TranslatedDialog(parent)
{
    setObjectName(QStringLiteral("frm_About"));
    resize(400, 300);
    RetranslateUi();
}

void Tfrm_About::RetranslateUi()
{
    setWindowTitle(tr("About Quillow Pro"));
}
