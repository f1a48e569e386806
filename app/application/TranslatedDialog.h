#pragma once
// Base of the program's dialogs: re-applies the texts whenever the interface
// language changes.
#include <QDialog>

class TranslatedDialog : public QDialog {
    Q_OBJECT
public:
    explicit TranslatedDialog(QWidget* parent = nullptr) : QDialog(parent) {}

protected:
    virtual void RetranslateUi() = 0;
    void changeEvent(QEvent* event) override;
};

// Fixes a dialog at its designed size, or larger where the texts of the
// current language need more room.
void FixSizeForTexts(QDialog* dialog, QSize designed);
