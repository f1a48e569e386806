#include "registry/Store.h"

#include "AtomicFile.h"
#include "KeyTree.h"
#include "RegFile.h"

#include <QFile>
#include <QStandardPaths>

#include <cstdio>
#include <mutex>
#include <vector>

namespace registry {

struct Store::State {
    QString path;
    mutable std::mutex mutex;
    KeyTree tree;
    // Changes not yet on disk, replayed over a newer file before it is replaced.
    std::vector<std::function<bool(KeyTree&)>> pending;
    FileIdentity onDisk; // the file as we last read or wrote it
    Logger logger;

    // Reads the file anew and replays the pending changes; returns the problems found.
    QStringList reload()
    {
        onDisk = identify(path);
        QFile file(path);
        QByteArray text;
        QStringList problems;
        if (file.open(QIODevice::ReadOnly))
            text = file.readAll();
        else if (file.exists())
            problems << QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        ParsedRegFile parsed = readRegFile(text);
        for (const QString& problem : parsed.problems)
            problems << path + QLatin1String(", ") + problem;
        tree = std::move(parsed.root);
        for (const auto& change : pending)
            change(tree);
        return problems;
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
        problems << state_->reloadIfReplaced();
        if (replaceFileAtomically(state_->path, writeRegFile(state_->tree), failure)) {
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

void Store::read(const std::function<void(const KeyTree&)>& read) const
{
    std::lock_guard lock(state_->mutex);
    read(state_->tree);
}

bool Store::change(const std::function<bool(KeyTree&)>& change)
{
    std::lock_guard lock(state_->mutex);
    if (!change(state_->tree))
        return false;
    state_->pending.push_back(change);
    return true;
}

} // namespace registry
