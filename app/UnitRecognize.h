#pragma once
#include "TranslatedDialog.h"

class Tfrm_Recognize : public TranslatedDialog {
    Q_OBJECT
public:
    explicit Tfrm_Recognize(QWidget* parent = nullptr);

protected:
    void RetranslateUi() override;
};
