#pragma once
// Qt's file dialog writes file sizes and dates in the machine's locale: they
// are shown in the interface language instead, as the rest of the dialog.
class QFileDialog;

// Gives a dialog of Qt's own (a desktop's dialog is left as it is) a view of its files whose
// size and date columns read as the interface language writes them.
void ShowSizesAndDatesInTheInterfaceLanguage(QFileDialog* dialog);
