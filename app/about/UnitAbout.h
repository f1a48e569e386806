#pragma once
// The About window: the program's name and version, the maker's web pages and
// the on-demand update check.
#include "application/TranslatedDialog.h"
#include "core/update/ProgramVersion.h"

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

class Tfrm_About : public TranslatedDialog {
    Q_OBJECT
public:
    explicit Tfrm_About(QWidget* parent = nullptr);

    void FormShow();
    void btn_OKClick();
    // Downloads the feed while the window waits; a failure reaches the
    // application's error display.
    void btn_UpdateClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void LinkLabel1LinkClick();

    // Read at every showing.
    ProgramVersion Version;

    QLabel* Image = nullptr;
    QLabel* lbl_Name = nullptr;
    QLabel* lbl_Version = nullptr;
    QLabel* LinkLabel1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QPushButton* btn_Update = nullptr;
    QPushButton* btn_OK = nullptr;
    QFrame* Bevel = nullptr;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    void CheckForUpdates();
};
