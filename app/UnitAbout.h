/*
 * Dialog that supplies its own title through the RetranslateUi() hook.
 */
#pragma once
#include "TranslatedDialog.h"

class Tfrm_About : public TranslatedDialog {
    Q_OBJECT
public:
    explicit Tfrm_About(QWidget* parent = nullptr);

protected:
    void RetranslateUi() override;
};
