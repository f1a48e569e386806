#pragma once
// Every window of the program open at once, for checks that switch the
// interface language under them.
#include "TsFile.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

class QDialog;
class QMessageBox;
class QWidget;

// A language's finished translations by (context, source), read from the
// shipped .ts file.
class Translations {
public:
    explicit Translations(const QString& languageCode);
    QString operator()(const char* context, const char* source) const;

private:
    QHash<QPair<QString, QString>, QString> texts_;
};

// Starts the program with every dialog shown beside the main window, and a
// message box with standard buttons.
class OpenWindows {
public:
    OpenWindows();
    ~OpenWindows();

    // The main window and each dialog, at the size each opens with.
    QList<QWidget*> All() const;
    QMessageBox* MessageBox() const { return messageBox_.get(); }
    QDialog* AskOcr() const { return askOcr_.get(); }

private:
    std::unique_ptr<QMessageBox> messageBox_;
    std::unique_ptr<QDialog> askOcr_;
};

// Qt's print dialog as the program opens it, with its options shown, and the
// printer properties it opens from there: `look` sees each tab of each on
// screen. The dialog is made anew each time, as the program makes it.
void LookAtPrintDialog(const std::function<void(QWidget* window)>& look);

// Switches the whole program and lets every window re-translate.
void SwitchLanguage(const QString& name);
