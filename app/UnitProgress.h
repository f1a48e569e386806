/*
 * Declares a translated dialog that sets its title in RetranslateUi.
 */
#pragma once
#include "TranslatedDialog.h"

class Tfrm_Progress : public TranslatedDialog {
    Q_OBJECT
public:
    explicit Tfrm_Progress(QWidget* parent = nullptr);

protected:
    void RetranslateUi() override;
};
