/*
 * Sets up the process once for tests: folders and environment variables first, then the one
 * application object, which later calls find and leave alone.
 */
#include "PreviewTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "application/QuillowApplication.h"

QString TestHome()
{
    static QTemporaryDir home;
    return home.path();
}

void EnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    const QString home = TestHome();
    for (const char* sub : {"config", "data", "runtime", "temp"})
        QDir(home).mkpath(QString::fromLatin1(sub));
    // XDG_RUNTIME_DIR is expected to be open to its owner alone.
    QFile::setPermissions(home + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", (home + QStringLiteral("/runtime")).toUtf8());
    qputenv("TEMP", (home + QStringLiteral("/temp")).toUtf8());
    // Static because Qt keeps referring to argc and argv for as long as the application lives.
    static int argc = 1;
    static char name[] = "quillowpro-preview-test";
    static char* argv[] = {name, nullptr};
    new QuillowApplication(argc, argv);
}
