/*
 * Declares a translated dialog that supplies its title through RetranslateUi.
 */
#pragma once
#include "TranslatedDialog.h"

class Tfrm_Presets : public TranslatedDialog {
    Q_OBJECT
public:
    explicit Tfrm_Presets(QWidget* parent = nullptr);

protected:
    void RetranslateUi() override;
};
