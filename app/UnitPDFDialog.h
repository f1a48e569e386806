/*
 * Declares a translated dialog whose title is set through RetranslateUi.
 */
#pragma once
#include "TranslatedDialog.h"

class Tfrm_PDFDialog : public TranslatedDialog {
    Q_OBJECT
public:
    explicit Tfrm_PDFDialog(QWidget* parent = nullptr);

protected:
    void RetranslateUi() override;
};
