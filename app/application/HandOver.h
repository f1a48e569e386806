#pragma once
// The running program's side of a later start: bring the main window to the
// front, and click its hidden scan button for a scanner-button start.
#include "instance/HandOverHandler.h"

#include <QStringList>

namespace instance {
class SingleInstance;
}

class MainWindowHandOver : public instance::HandOverHandler {
public:
    bool hasWindow() const override;
    void activate() override;
    void clickScanButton() override;
};

// A later start: hands `arguments` to the running instance. Returns the exit
// code: 0 when it took them, else 1 after telling the user in a message box.
int HandOverToRunningInstance(instance::SingleInstance& single, const QStringList& arguments);
