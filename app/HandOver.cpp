#include "HandOver.h"

#include "Forms.h"
#include "UnitMain.h"

#include <QPushButton>

bool MainWindowHandOver::hasWindow() const
{
    return frm_Main && frm_Main->isVisible() && frm_Main->windowTitle() == QStringLiteral("Quillow Pro");
}

void MainWindowHandOver::activate()
{
    if (frm_Main->isMinimized())
        frm_Main->showNormal();
    frm_Main->raise();
    frm_Main->activateWindow();
}

void MainWindowHandOver::clickScanButton()
{
    // A click, as the user's: the scan runs to its end before the later start gets its answer.
    frm_Main->BitBtn1->click();
}
