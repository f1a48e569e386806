/*
 * Points the user's folders at a temporary home, creates the one application object there, and
 * builds, shows and tears down the program's windows for the tests. ResetSettings, StartProgram
 * and CreateWindowsUnshown first go through EnsureApplication, so settings and windows are not
 * touched before the folders are redirected. A modal dialog blocks its opener, so the answering
 * helpers must be armed before the step that opens it; their timer then fires inside the dialog's
 * own event loop.
 */
#include "AppTestSupport.h"

#include "application/Forms.h"
#include "application/QuillowApplication.h"
#include "main/UnitMain.h"
#include "core/settings/SettingsKey.h"
#include "registry/Registry.h"

#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QTemporaryDir& Home()
{
    static QTemporaryDir home;
    return home;
}

}  // namespace

QString TestHome()
{
    return Home().path();
}

void EnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    const QString home = Home().path();
    for (const char* sub : {"config", "data", "runtime"})
        QDir(home).mkpath(QString::fromLatin1(sub));
    QFile::setPermissions(home + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", (home + QStringLiteral("/runtime")).toUtf8());
    // QCoreApplication keeps references to argc and argv, so all three must outlive this call.
    static int argc = 1;
    static char name[] = "quillowpro-test";
    static char* argv[] = {name, nullptr};
    new QuillowApplication(argc, argv);
}

void ResetSettings(bool firstRun)
{
    EnsureApplication();
    {
        registry::Registry reg;
        reg.DeleteKey(SettingsKey::Path());
    }
    registry::Store::user().flush();
    if (!firstRun)
        SettingsKey().SetString(QStringLiteral("Lang"), QStringLiteral("English"));
}

void StartProgram(const QStringList& arguments)
{
    EnsureApplication();
    CreateForms(arguments);
    frm_Main->DemoFolder = QString::fromUtf8(QUILLOW_DEMO_DIR);
    frm_Main->show();
    QElapsedTimer timer;
    timer.start();
    // Ends on the first status text or after ten seconds; a timeout is not reported here, so
    // StatusText is then still empty for the test to find.
    while (frm_Main->StatusText.isEmpty() && timer.elapsed() < 10000)
        QTest::qWait(5);
}

void TypeFileName(QFileDialog* dialog, const QString& name)
{
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
}

void StopProgram()
{
    if (frm_Main && frm_Main->isVisible())
        frm_Main->close();
    DestroyForms();
}

void AnswerNextModal(std::function<void(QWidget*)> answer)
{
    auto* timer = new QTimer;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(timer, &QTimer::timeout, [timer, started, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        // Polls every 10 ms; after five seconds without a dialog the timer goes away and the
        // answer is not run.
        if (!modal && started->elapsed() < 5000)
            return;
        // Stopped before answering, because the answer may run an event loop in which another tick
        // would answer again.
        timer->stop();
        timer->deleteLater();
        if (modal)
            answer(modal);
    });
    timer->start(10);
}

void AnswerNextMessageBox(int button, QString* text, int* icon)
{
    AnswerNextModal([button, text, icon](QWidget* modal) {
        // Anything else is closed unanswered: the test then fails on the text.
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            modal->close();
            return;
        }
        if (text)
            *text = box->text() + (box->detailedText().isEmpty() ? QString() : u'\n' + box->detailedText());
        if (icon)
            *icon = box->icon();
        // Clicked last: the click closes the box, so its text and icon must be read by then.
        box->button(QMessageBox::StandardButton(button))->click();
    });
}

void CreateWindowsUnshown()
{
    EnsureApplication();
    CreateForms({});
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}
