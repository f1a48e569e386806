#pragma once
#include "TranslatedDialog.h"

class Tfrm_Preview : public TranslatedDialog {
    Q_OBJECT
public:
    explicit Tfrm_Preview(QWidget* parent = nullptr);

protected:
    void RetranslateUi() override;
};
