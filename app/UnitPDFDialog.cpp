/*
 * Gives the multipage PDF window its object name, starting size and translatable title.
 */
#include "UnitPDFDialog.h"

Tfrm_PDFDialog::Tfrm_PDFDialog(QWidget* parent) : TranslatedDialog(parent)
{
    setObjectName(QStringLiteral("frm_PDFDialog"));
    resize(400, 300);
    RetranslateUi();
}

void Tfrm_PDFDialog::RetranslateUi()
{
    setWindowTitle(tr("Multipage PDF"));
}
