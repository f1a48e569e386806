#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace registry {

class KeyTree;
class Registry;

// The settings of one user: a tree of keys kept in one text file.
// Changes collect in memory and reach the file, atomically, when a key is closed.
// Other processes may write the same file: a change made there is read back the next
// time a key is opened; when two processes write, the last writer's file wins, merged
// with what it read just before writing.
// All members may be called from several threads at once.
class Store {
public:
    using Logger = std::function<void(const QString& line)>;

    // `logger` receives every complaint (unreadable lines, wrong-typed values, failed
    // writes); without one they go to stderr.
    explicit Store(QString filePath, Logger logger = {});
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // $XDG_CONFIG_HOME/Fennick/Quillow Pro/settings.reg (~/.config when unset).
    static QString defaultFilePath();
    // The process's store at defaultFilePath(), made on first use.
    static Store& user();

    QString filePath() const;

    // Points the complaints elsewhere, e.g. at the application's log.
    void setLogger(Logger logger);

    // Writes pending changes to the file; false (and logged) when the file could not be written.
    bool flush();

    // A file that could not be read completely is kept beside it under a dated name before
    // it is ever replaced. Returns the names of those copies made since the last call.
    QStringList takeDamagedCopies();

private:
    friend class Registry;
    struct State;

    // Re-reads the file when another writer replaced it since we last read or wrote it.
    void refresh();
    // Runs `read` on the tree under the store's lock.
    void read(const std::function<void(const KeyTree&)>& read) const;
    // Applies `change` to the tree and remembers it to replay over a newer file before writing.
    bool change(const std::function<bool(KeyTree&)>& change);
    void log(const QString& line) const;

    std::unique_ptr<State> state_;
};

} // namespace registry
