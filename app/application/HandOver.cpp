/*
 * Lets a later start pass its arguments to the running program, whose main window then answers
 * through MainWindowHandOver, and reports a failed hand-over to the user.
 */
#include "HandOver.h"

#include "Forms.h"
#include "main/UnitMain.h"

#include "core/settings/Languages.h"
#include "core/settings/SettingsKey.h"
#include "instance/SingleInstance.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

bool MainWindowHandOver::hasWindow() const
{
    // A hidden window, or one with another title, counts as none.
    return frm_Main && frm_Main->isVisible() && frm_Main->windowTitle() == QStringLiteral("Quillow Pro");
}

void MainWindowHandOver::activate()
{
    // Raising alone would leave a minimised window minimised.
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

int HandOverToRunningInstance(instance::SingleInstance& single, const QStringList& arguments)
{
    if (single.handOver(arguments) == instance::SingleInstance::HandOver::Done)
        return 0;
    // Read before the message is translated; without a stored language the current one stays.
    if (auto language = SettingsKey().String(QStringLiteral("Lang")))
        TranslationDispatcher::Instance().SetLanguage(*language);
    const QString message = QCoreApplication::translate(
        "HandOver", "Quillow Pro is already running but does not respond.\n"
                    "Wait until it responds, or close it and start Quillow Pro again.");
    // Printed before the box opens, as exec() blocks until the user closes it.
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quillow Pro"), message, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("HandOverFailedBox"));
    box.exec();
    return 1;
}
