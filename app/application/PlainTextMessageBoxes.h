#pragma once
// Every message box of the program shows its texts as plain text: they quote
// provider replies, library errors and file names, which must never render
// as markup, load pictures or carry links. Installed on the application, so a
// box made anywhere (static helpers included) is covered.
#include <QObject>

class PlainTextMessageBoxes : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
