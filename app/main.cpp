// Entry of Quillow Pro: one instance per user session; a second start hands its
// request to the running one and ends.
#include "application/Forms.h"
#include "application/HandOver.h"
#include "application/QuillowApplication.h"
#include "main/UnitMain.h"
#include "core/pages/Leftovers.h"
#include "core/pages/UnfinishedWrites.h"
#include "core/pages/PageBuffers.h"

#include "instance/SingleInstance.h"
#include "paths/TemporaryFolder.h"
#include "scankit/QtFrontEnd.h"

#include <QByteArray>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Qt aborts with a long plugin report when no window system can be reached;
// say it plainly and end with an error code instead.
void PlainFatalMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "Quillow Pro cannot open its window: the desktop's display could not be reached.\n");
        std::_Exit(1);
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!HasDisplay()) {
        std::fprintf(stderr, "Quillow Pro needs a graphical desktop: no DISPLAY or WAYLAND_DISPLAY is set.\n");
        return 1;
    }
    quillow::KeepPageBuffersForReuse();
    QtMessageHandler previous = qInstallMessageHandler(PlainFatalMessages);
    QuillowApplication app(argc, argv);
    qInstallMessageHandler(previous);

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    instance::SingleInstance single;
    if (single.claim() == instance::SingleInstance::Role::Second)
        return HandOverToRunningInstance(single, arguments);
    if (single.holdsMarker())
        quillow::RemoveDeadInstanceLeftovers(QDir::tempPath());
    quillow::RecordUnfinishedWrites(paths::PrivateTempFolder());
    scankit::InstallQtFrontEnd();
    MainWindowHandOver handOver;
    try {
        CreateForms(arguments);
        // Later starts are taken once the window is shown and its first-show work done.
        QObject::connect(frm_Main, &Tfrm_Main::Ready, frm_Main, [&] { single.listen(handOver); },
                         Qt::SingleShotConnection);
        frm_Main->show();
        QuillowApplication::exec();
    } catch (const std::exception& error) {
        QuillowApplication::ShowException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        QuillowApplication::ShowException(QString());
    }
    DestroyForms();
    return 0;
}
