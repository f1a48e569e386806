#pragma once
// The "File exists" dialog: asks what to do with a new page whose final file
// name is already taken.
#include "core/pages/OutputFileName.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;

class Tfrm_FileName : public QDialog {
    Q_OBJECT

public:
    explicit Tfrm_FileName(QWidget* parent = nullptr);

    // Shows the dialog modally with `choice` preselected. OK stores the
    // selected choice into `choice` and returns true; Cancel returns false.
    bool Ask(quillow::FileExistsChoice& choice);

    quillow::FileExistsChoice SelectedChoice() const;
    void SelectChoice(quillow::FileExistsChoice choice);

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();

    QLabel* lbl_Text;
    QGroupBox* RadioGroup1;
    QButtonGroup* choices;
    QPushButton* btn_OK;
    QPushButton* btn_Cancel;
};

extern Tfrm_FileName* frm_FileName;
