#pragma once

#include "registry/Value.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

namespace registry {

// A key: values in the order they were first written, subkeys by case-folded name.
class KeyTree {
public:
    explicit KeyTree(QString name = {}) : name_(std::move(name)) {}

    const QString& name() const { return name_; }
    void rename(QString name) { name_ = std::move(name); }

    const std::vector<Value>& values() const { return values_; }
    const Value* value(const QString& name) const;
    void setValue(Value value);
    bool removeValue(const QString& name);

    // Subkeys sorted by case-folded name.
    std::vector<const KeyTree*> children() const;
    const KeyTree* find(const QStringList& path) const;
    KeyTree* find(const QStringList& path);
    // Finds the key, making every missing key on the way.
    KeyTree& ensure(const QStringList& path);
    // Detaches the key at `path` (not the root) from its parent.
    std::unique_ptr<KeyTree> take(const QStringList& path);
    // Attaches `key` as the child of the key at `parent`, which must exist.
    void attach(const QStringList& parent, std::unique_ptr<KeyTree> key);

private:
    QString name_;
    std::vector<Value> values_;
    // Case-folded value name -> position in values_, so a key of many values loads in linear time.
    QHash<QString, std::size_t> valueIndex_;
    std::map<QString, std::unique_ptr<KeyTree>> children_;
};

// Deeper keys are refused: no settings need them, and their paths make the file grow with
// the square of the depth.
constexpr int maxKeyDepth = 512;

// "A\\B\\\\C\\" -> {"A", "B", "C"}.
QStringList splitKeyPath(const QString& path);
// Key and value names may hold any character but control characters; key names no backslash.
bool isUsableName(const QString& name);
// A path below the hive of usable names, at most maxKeyDepth long.
bool isUsableKeyPath(const QStringList& path);

} // namespace registry
