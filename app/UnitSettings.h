#pragma once
#include "TranslatedDialog.h"

class QTabWidget;

class Tfrm_Settings : public TranslatedDialog {
    Q_OBJECT
public:
    explicit Tfrm_Settings(QWidget* parent = nullptr);

    // Shows the window modally on the given page (0 "General", 1 JPEG and PDF,
    // 2 TIFF, 3 "Advanced").
    int ShowOnPage(int page);

    QTabWidget* PageControl1 = nullptr;

protected:
    void RetranslateUi() override;
};
