#pragma once
// The advice shown when the recognition format is chosen: offers to switch
// the scan to 300 dpi grey.
#include "application/TranslatedDialog.h"

class QCheckBox;
class QLabel;
class QPushButton;

class Tfrm_AskOCR : public TranslatedDialog {
    Q_OBJECT
public:
    // The dialog's results; Escape and the close box give Cancel.
    enum Answer { Cancel = QDialog::Rejected, Yes = QDialog::Accepted, No = 2 };

    explicit Tfrm_AskOCR(QWidget* parent = nullptr);

    // Stores at once whether to ask again, whatever button closes the dialog.
    void CheckBox1Click();

    QCheckBox* CheckBox1 = nullptr;
    QPushButton* btn_Yes = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

protected:
    void RetranslateUi() override;

private:
    QLabel* picture_ = nullptr;
    QLabel* advice_ = nullptr;
};
