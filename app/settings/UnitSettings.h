#pragma once
// The settings window: the application-wide options, read from the settings
// key at every showing and stored and applied to the main window on OK.
#include "application/TranslatedDialog.h"

struct SettingsOptions;

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;

class Tfrm_Settings : public TranslatedDialog {
    Q_OBJECT
public:
    explicit Tfrm_Settings(QWidget* parent = nullptr);

    // Shows the window modally on the given page (0 "General", 1 JPEG and PDF,
    // 2 TIFF, 3 "Advanced"); any other page leaves the one shown last.
    int ShowOnPage(int page);

    // Handlers.
    void FormShow();
    void cmb_LangChange();
    void TrackBar1Change();
    void btn_OKClick();
    void Button1Click();

    // What the controls show now, and showing options in them.
    SettingsOptions Options() const;
    void ShowOptions(const SettingsOptions& options);

    QTabWidget* PageControl1 = nullptr;
    QComboBox* cmb_Lang = nullptr;
    QComboBox* cmb_Units = nullptr;
    QCheckBox* cb_AutoCrop = nullptr;
    QCheckBox* cb_Update = nullptr;
    QCheckBox* cb_Save = nullptr;
    QCheckBox* cb_SkipBlank = nullptr;
    QLineEdit* edt_PreviewResolution = nullptr;
    QSlider* TrackBar1 = nullptr;
    QLabel* Label11 = nullptr;
    QGroupBox* RadioGroup11 = nullptr;
    QButtonGroup* RadioGroup11Items = nullptr;
    QCheckBox* cb_ShowUI = nullptr;
    QCheckBox* cb_ShowIndicators = nullptr;
    QCheckBox* cb_SuppressErrors = nullptr;
    QCheckBox* cb_FeederLoaded = nullptr;
    QCheckBox* cb_OverrideResetPaper = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* btn_OK = nullptr;
    QPushButton* btn_Cancel = nullptr;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* CreateGeneralPage();
    QWidget* CreateCompressionPage();
    QWidget* CreateTiffPage();
    QWidget* CreateAdvancedPage();
    void ApplyToMainWindow(const SettingsOptions& options);
    void EnableOkForResolution();

    QLabel* lbl_Lang_ = nullptr;
    QLabel* lbl_Units_ = nullptr;
    QLabel* lbl_PreviewResolution_ = nullptr;
    QLabel* lbl_PreviewResolutionRange_ = nullptr;  // the accepted range, red while the entry is outside
    QGroupBox* gb_Compression_ = nullptr;
    QLabel* lbl_BestCompression_ = nullptr;
    QLabel* lbl_BestQuality_ = nullptr;
};
