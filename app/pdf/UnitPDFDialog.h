#pragma once
// The options of the multi-page PDF merge: output path, pages, what happens
// to the merged pages, and the JPEG quality of the pages.
#include "application/TranslatedDialog.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

class Tfrm_PDFDialog : public TranslatedDialog {
    Q_OBJECT
public:
    explicit Tfrm_PDFDialog(QWidget* parent = nullptr);

    enum Pages { AllPages = 0, SelectedPagesOnly = 1 };
    int PagesChoice() const;
    void SetPagesChoice(int choice);

    // Applies the stored choices and proposes the output path: the stored
    // name and folder, else "quillow-pro.pdf" in `destination`.
    void Prepare(const QString& destination);

    void Button1Click();
    void cb_SearchablePDFClick();
    void edt_PDFRightButtonClick();
    void TrackBar1Change();

    // The path the user accepted, as typed.
    QString SelectedPDFPath;

    QLineEdit* edt_PDF = nullptr;
    QAction* edt_PDFButton = nullptr;
    QGroupBox* rg_Pages = nullptr;
    QButtonGroup* rg_PagesButtons = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* cb_Delete = nullptr;
    QCheckBox* cb_Open = nullptr;
    QCheckBox* cb_SearchablePDF = nullptr;
    QComboBox* cmb_Lang = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label31 = nullptr;
    QLabel* Label41 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

protected:
    void RetranslateUi() override;

private:
    void CreateControls();
};
