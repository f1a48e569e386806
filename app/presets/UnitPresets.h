#pragma once
// "Manage Presets": renaming and deleting presets. Changes are stored at once;
// the dialog has no cancel.
#include "application/TranslatedDialog.h"

class QListWidget;
class QPushButton;

class Tfrm_Presets : public TranslatedDialog {
    Q_OBJECT
public:
    explicit Tfrm_Presets(QWidget* parent = nullptr);

    // Fills the list: each entry's text is a preset's name, its data the number.
    void FormShow();
    // Deletes the selected preset after asking, then closes the gaps in the
    // numbering whether or not anything was deleted.
    void btn_DeleteClick();
    void btn_RenameClick();
    void btn_OKClick();

    QListWidget* lb_Presets = nullptr;
    QPushButton* btn_OK = nullptr;
    QPushButton* btn_Delete = nullptr;
    QPushButton* btn_Rename = nullptr;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    // The number of the selected preset, 0 when none is selected.
    int SelectedPreset() const;
};
