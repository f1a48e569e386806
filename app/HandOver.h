#pragma once
// The running program's side of a later start: bring the main window to the
// front, and click its hidden scan button for a scanner-button start.
#include "instance/HandOverHandler.h"

class MainWindowHandOver : public instance::HandOverHandler {
public:
    bool hasWindow() const override;
    void activate() override;
    void clickScanButton() override;
};
