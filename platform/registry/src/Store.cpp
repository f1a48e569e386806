/*
 * Holds the settings tree in memory and keeps it in step with a file that other processes may
 * replace. Each successful change is applied at once and also queued; flush locks the file, reads
 * it again if it was replaced, replays the queue over it and writes the result. One mutex guards
 * the tree, queue and logger. Messages are therefore collected under the mutex and logged after
 * its release, since log takes it too.
 */
#include "registry/Store.h"

#include "AtomicFile.h"
#include "KeyTree.h"
#include "RegFile.h"

#include <QDateTime>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace registry {

namespace {
// A settings file is a few kilobytes; a huge one is not ours and is not read whole.
constexpr qint64 maxFileSize = 16 * 1024 * 1024;
constexpr qsizetype maxProblemsLogged = 20;
} // namespace

// Its methods take no lock themselves: callers hold the mutex, except the constructor of Store,
// when no one else can reach the object yet.
struct Store::State {
    QString path;
    mutable std::mutex mutex;
    KeyTree tree;
    // Changes not yet on disk, replayed over a newer file before it is replaced.
    std::vector<std::function<bool(KeyTree&)>> pending;
    FileIdentity onDisk; // the file as we last read or wrote it
    Logger logger;

    QStringList damagedCopies; // not yet taken by the program

    // Reads the file anew and replays the pending changes; returns the problems found.
    QStringList reload()
    {
        // The identity is taken before the file is opened. If the file is replaced in between, the
        // older identity no longer matches and the next check reads again; the other order could
        // miss the new file.
        onDisk = identify(path);
        QFile file(path);
        QByteArray text;
        QStringList problems;
        if (!file.open(QIODevice::ReadOnly)) {
            if (file.exists())
                problems << QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        } else if (file.size() > maxFileSize) {
            problems << QStringLiteral("%1 is larger than %2 bytes; its contents are ignored").arg(path).arg(maxFileSize);
            // A block buffer avoids holding the large file in memory. A read error ends the loop
            // as the end of the file does, so atEnd tells whether the copy is complete.
            problems << keepDamagedCopy([&file](QFile& copy) {
                char buffer[65536];
                for (qint64 got; (got = file.read(buffer, sizeof buffer)) > 0;)
                    if (copy.write(buffer, got) != got)
                        return false;
                return file.atEnd();
            });
        } else {
            text = file.readAll();
        }
        // A missing or oversized file leaves the text empty, which parses to an empty tree without
        // problems, so no second copy is made below.
        ParsedRegFile parsed = readRegFile(text);
        // Of 25 problems, 20 are listed and one more line reports the other 5.
        const qsizetype shown = std::min<qsizetype>(parsed.problems.size(), maxProblemsLogged);
        for (const QString& problem : parsed.problems.mid(0, shown))
            problems << path + QLatin1String(", ") + problem;
        if (parsed.problems.size() > shown)
            problems << QStringLiteral("%1, %2 more problems").arg(path).arg(parsed.problems.size() - shown);
        if (!parsed.problems.isEmpty())
            problems << keepDamagedCopy([&text](QFile& copy) { return copy.write(text) == text.size(); });
        tree = std::move(parsed.root);
        // Results are ignored: a change that no longer applies, such as deleting a value the newer
        // file lacks, does nothing.
        for (const auto& change : pending)
            change(tree);
        return problems;
    }

    // The next save drops what could not be read: the file as it was is kept beside it first.
    QString keepDamagedCopy(const std::function<bool(QFile&)>& fill)
    {
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        // The stamp is only exact to the second, so further copies within it get the endings -1 to
        // -99.
        for (int attempt = 0; attempt < 100; ++attempt) {
            QFile copy(path + QLatin1String(".damaged-") + stamp
                       + (attempt ? QStringLiteral("-%1").arg(attempt) : QString()));
            // NewOnly never opens a file or link already there.
            if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly) && copy.exists())
                continue;
            if (!copy.isOpen() || !fill(copy) || !copy.flush()) {
                // The reason is read before remove, which can reset the error. Only a copy opened
                // here is removed, since one that failed to open was not created by this call.
                const QString reason = copy.errorString();
                if (copy.isOpen())
                    copy.remove();
                return QStringLiteral("cannot keep a copy of %1: %2").arg(path, reason);
            }
            damagedCopies << copy.fileName();
            return QStringLiteral("the file as it was is kept as %1").arg(copy.fileName());
        }
        return QStringLiteral("cannot keep a copy of %1").arg(path);
    }

    QStringList reloadIfReplaced()
    {
        return identify(path) == onDisk ? QStringList{} : reload();
    }
};

Store::Store(QString filePath, Logger logger) : state_(std::make_unique<State>())
{
    state_->path = std::move(filePath);
    state_->logger = logger ? std::move(logger) : [](const QString& line) {
        std::fprintf(stderr, "settings: %s\n", line.toLocal8Bit().constData());
    };
    for (const QString& problem : state_->reload())
        log(problem);
}

Store::~Store()
{
    flush();
}

QString Store::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QLatin1String("/Fennick/Quillow Pro/settings.reg");
}

Store& Store::user()
{
    // Built at the first call and destroyed at normal program exit, where the destructor makes a
    // last attempt to save.
    static Store store(defaultFilePath());
    return store;
}

QString Store::filePath() const
{
    return state_->path;
}

void Store::setLogger(Logger logger)
{
    std::lock_guard lock(state_->mutex);
    state_->logger = std::move(logger);
}

void Store::log(const QString& line) const
{
    Logger logger;
    {
        std::lock_guard lock(state_->mutex);
        logger = state_->logger;
    }
    // The copy is called without the mutex, so a logger may itself use the store or set another
    // logger.
    if (logger)
        logger(line);
}

bool Store::flush()
{
    QStringList problems;
    QString failure;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->pending.empty())
            return true;
        FileLock fileLock(state_->path);
        if (!fileLock.locked())
            problems << QStringLiteral("cannot lock %1; writing without the lock").arg(state_->path);
        removeLeftoverTemporaries(state_->path);
        // This keeps the work of both writers: if another process saved "Lang" while "Units" is
        // pending here, the new file is read and "Units" set on top. For the same value, the
        // pending change wins.
        problems << state_->reloadIfReplaced();
        if (replaceFileAtomically(state_->path, writeRegFile(state_->tree), failure)) {
            // Noting the new identity keeps the next check from taking our own save for a foreign
            // one. After a failed save the queue stays, so a later flush tries again.
            state_->onDisk = identify(state_->path);
            state_->pending.clear();
        }
    }
    for (const QString& problem : problems)
        log(problem);
    if (!failure.isEmpty())
        log(QStringLiteral("cannot save %1: %2").arg(state_->path, failure));
    return failure.isEmpty();
}

void Store::refresh()
{
    QStringList problems;
    {
        std::lock_guard lock(state_->mutex);
        problems = state_->reloadIfReplaced();
    }
    for (const QString& problem : problems)
        log(problem);
}

QStringList Store::takeDamagedCopies()
{
    std::lock_guard lock(state_->mutex);
    // Each path is handed out once; the list is left empty.
    return std::exchange(state_->damagedCopies, {});
}

void Store::read(const std::function<void(const KeyTree&)>& read) const
{
    std::lock_guard lock(state_->mutex);
    // The function runs under the mutex, so it must not call back into the store or keep pointers
    // into the tree.
    read(state_->tree);
}

bool Store::change(const std::function<bool(KeyTree&)>& change)
{
    std::lock_guard lock(state_->mutex);
    // A change that returns false is not queued, so it should leave the tree untouched. One that
    // succeeds is kept until a save and may run several times, so it must own what it captures.
    if (!change(state_->tree))
        return false;
    state_->pending.push_back(change);
    return true;
}

} // namespace registry
