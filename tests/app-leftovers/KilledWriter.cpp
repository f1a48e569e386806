// quillow_killed_writer <txt|rtf|docx|pdf> <target> <folder removed whole> [<page image>]
// Writes the target as the program does ("Save all pages" for the texts, a
// multi-page merge for pdf), with the program's record of unfinished writes
// (which leaves out the folder the start removes whole, when one is named),
// and is killed at the moment the finished temporary file would replace the
// target: the point where a killed save has left the most behind.
#include "core/pages/MultipageMerge.h"
#include "core/pages/UnfinishedWrites.h"
#include "recognition/DocumentWriters.h"

#include <QCoreApplication>
#include <QFile>

#include <scankit/Multipage.h>

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

#include <cstring>

namespace {

const char* killAt = nullptr;

}  // namespace

// Every library's rename comes here.
extern "C" int rename(const char* from, const char* to)
{
    if (killAt && std::strcmp(to, killAt) == 0)
        ::kill(::getpid(), SIGKILL);
    return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString kind = QString::fromLocal8Bit(argv[1]);
    const QString target = QFile::decodeName(argv[2]);
    killAt = argv[2];
    quillow::RecordUnfinishedWrites(QFile::decodeName(argv[3]));
    if (kind == QLatin1String("pdf")) {
        if (argc < 5)
            return 2;
        quillow::WriteMultipageFile(target, scankit::MultipagePdf, {QFile::decodeName(argv[4])});
    } else {
        recognition::SaveAllPages(target, {QStringLiteral("First page"), QStringLiteral("Second page")});
    }
    return 1;  // not killed: the write never came to replace the target
}
