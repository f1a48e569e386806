/*
 * Passes the address to ShellOpen and returns if that succeeds. Otherwise a modal box shows the
 * address, which can be selected with mouse or keyboard or copied with a button.
 */
#include "DesktopOpen.h"

#include "core/desktop/ShellOpen.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

void OpenOnDesktop(const QUrl& url, QWidget* owner)
{
    if (ShellOpen(url))
        return;
    const bool local = url.isLocalFile();
    // A local file is shown as a plain path, other addresses as a URL.
    const QString address = local ? url.toLocalFile() : url.toString();
    const QString text =
        local ? QCoreApplication::translate("DesktopOpen",
                                            "No program is set up on this computer to open this file or folder. "
                                            "Its location:")
              : QCoreApplication::translate("DesktopOpen",
                                            "No web browser is set up on this computer. "
                                            "Copy this address into a browser:");
    // Without an owner the box belongs to the active window, so it still opens over the program.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Quillow Pro"), text + QStringLiteral("\n\n") + address,
                    QMessageBox::Ok, owner ? owner : QApplication::activeWindow());
    box.setObjectName(QStringLiteral("OpenOnDesktopBox"));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPushButton* copy = box.addButton(QCoreApplication::translate("DesktopOpen", "&Copy"), QMessageBox::ActionRole);
    copy->setObjectName(QStringLiteral("btn_Copy"));
    // The box stays open after Copy, so that the user sees the address while pasting it.
    copy->disconnect();
    // Connected after disconnect(), which would otherwise remove this handler as well. The lambda
    // holds its own copy of the address.
    QObject::connect(copy, &QPushButton::clicked, &box, [address] { QGuiApplication::clipboard()->setText(address); });
    box.exec();
}
