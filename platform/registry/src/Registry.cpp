/*
 * Gives programs a current key and typed reads and writes on top of a shared Store. Each call
 * resolves its path, then works on the tree inside a function handed to the store: read for
 * lookups, change for edits. The store keeps edit functions and runs them again over a newer file,
 * so they capture their paths and values by copy and repeat their checks on each run. Edits reach
 * the disk when CloseKey flushes the store. The Store must outlive this object, whose destructor
 * closes the key.
 */
#include "registry/Registry.h"

#include "KeyTree.h"

#include <algorithm>
#include <cstring>

namespace registry {

Registry::Registry(Store& store) : store_(store) {}

Registry::~Registry()
{
    CloseKey();
}

QStringList Registry::resolve(const QString& key) const
{
    // With A open, "B\C" means A\B\C, while "\B" means B directly below the hive. With no key
    // open, paths start at the hive either way.
    if (key.startsWith(QLatin1Char('\\')) || !open_)
        return splitKeyPath(key);
    return current_ + splitKeyPath(key);
}

bool Registry::OpenKey(const QString& key, bool canCreate)
{
    const QStringList path = resolve(key);
    if (!isUsableKeyPath(path))
        return false;
    // Picks up a file replaced by another process, so its keys are seen before the test for
    // existence.
    store_.refresh();
    // The path is already resolved. The leading backslash stops KeyExists from resolving it
    // against the current key again, which with A open would turn "B" into A\A\B.
    bool exists = KeyExists(QLatin1Char('\\') + path.join(QLatin1Char('\\')));
    if (!exists && canCreate)
        exists = store_.change([path](KeyTree& tree) {
            tree.ensure(path);
            return true;
        });
    // A failed open leaves the earlier key open and current.
    if (!exists)
        return false;
    current_ = path;
    open_ = true;
    return true;
}

bool Registry::CloseKey()
{
    const bool wasOpen = open_;
    open_ = false;
    current_.clear();
    // The flush saves all pending changes of the store, also those made through other objects. The
    // key is closed even when saving fails. With no key open nothing is flushed, and changes made
    // that way stay pending in the store.
    return !wasOpen || store_.flush();
}

QString Registry::CurrentPath() const
{
    return current_.join(QLatin1Char('\\'));
}

bool Registry::KeyExists(const QString& key) const
{
    const QStringList path = resolve(key);
    bool exists = false;
    store_.read([&](const KeyTree& tree) { exists = tree.find(path) != nullptr; });
    return exists;
}

bool Registry::CreateKey(const QString& key)
{
    const QStringList path = resolve(key);
    if (path.isEmpty() || !isUsableKeyPath(path))
        return false;
    return store_.change([path](KeyTree& tree) {
        tree.ensure(path);
        return true;
    });
}

bool Registry::DeleteKey(const QString& key)
{
    const QStringList path = resolve(key);
    // The root cannot be taken, so an empty path returns false and nothing is queued. Deleting the
    // open key leaves current_ as it was; later writes there fail until the key exists again.
    return store_.change([path](KeyTree& tree) { return tree.take(path) != nullptr; });
}

bool Registry::MoveKey(const QString& from, const QString& to)
{
    const QStringList source = resolve(from);
    const QStringList target = resolve(to);
    if (target.isEmpty() || !isUsableKeyPath(target))
        return false;
    return store_.change([source, target](KeyTree& tree) {
        // Both checks come before anything is detached, so a refused move leaves the tree as it
        // was. Names compare case-folded, so a target differing from the source only in case
        // counts as taken.
        if (tree.find(target) || !tree.find(source))
            return false;
        auto key = tree.take(source);
        // attach files the key under its name, so the new name has to be set first.
        key->rename(target.last());
        tree.attach(target.mid(0, target.size() - 1), std::move(key));
        return true;
    });
}

QStringList Registry::GetKeyNames() const
{
    QStringList names;
    store_.read([&](const KeyTree& tree) {
        // With no key open the path is empty, and the keys directly below the hive are listed.
        if (const KeyTree* key = tree.find(current_))
            for (const KeyTree* child : key->children())
                names << child->name();
    });
    return names;
}

QStringList Registry::GetValueNames() const
{
    QStringList names;
    store_.read([&](const KeyTree& tree) {
        if (const KeyTree* key = tree.find(current_))
            for (const Value& value : key->values())
                names << value.name;
    });
    return names;
}

bool Registry::ValueExists(const QString& name) const
{
    return GetDataType(name).has_value();
}

std::optional<ValueType> Registry::GetDataType(const QString& name) const
{
    std::optional<ValueType> type;
    store_.read([&](const KeyTree& tree) {
        const KeyTree* key = open_ ? tree.find(current_) : nullptr;
        if (const Value* value = key ? key->value(name) : nullptr)
            type = value->type();
    });
    return type;
}

bool Registry::DeleteValue(const QString& name)
{
    if (!open_)
        return false;
    return store_.change([path = current_, name](KeyTree& tree) {
        KeyTree* key = tree.find(path);
        return key && key->removeValue(name);
    });
}

std::optional<Value> Registry::find(const QString& name, ValueType wanted) const
{
    std::optional<Value> found;
    store_.read([&](const KeyTree& tree) {
        const KeyTree* key = open_ ? tree.find(current_) : nullptr;
        // The value is copied because the pointer into the tree is good only while the store holds
        // its lock.
        if (const Value* value = key ? key->value(name) : nullptr)
            found = *value;
    });
    // Logging waits until read has returned: log takes the same mutex, which read holds while its
    // function runs.
    if (found && found->type() != wanted) {
        store_.log(QStringLiteral("value \"%1\" of key \"%2\" is %3, not %4; read as absent")
                       .arg(name, CurrentPath(), QLatin1String(typeName(found->type())),
                            QLatin1String(typeName(wanted))));
        return std::nullopt;
    }
    return found;
}

std::optional<QString> Registry::ReadString(const QString& name) const
{
    if (auto value = find(name, ValueType::String))
        return std::get<QString>(value->data);
    return std::nullopt;
}

std::optional<int> Registry::ReadInteger(const QString& name) const
{
    // Negative numbers survive the round trip through the unsigned type: -1 is stored as ffffffff
    // and comes back as -1.
    if (auto value = find(name, ValueType::DWord))
        return static_cast<int>(std::get<quint32>(value->data));
    return std::nullopt;
}

std::optional<bool> Registry::ReadBool(const QString& name) const
{
    if (auto value = find(name, ValueType::DWord))
        return std::get<quint32>(value->data) != 0;
    return std::nullopt;
}

std::optional<double> Registry::ReadFloat(const QString& name) const
{
    auto bytes = ReadBinary(name);
    if (!bytes)
        return std::nullopt;
    // The size must match before the copy below, which reads exactly that many bytes.
    if (bytes->size() != qsizetype(sizeof(double))) {
        store_.log(QStringLiteral("value \"%1\" of key \"%2\" holds %3 bytes, not a number of 8; read as absent")
                       .arg(name, CurrentPath())
                       .arg(bytes->size()));
        return std::nullopt;
    }
    double number;
    std::memcpy(&number, bytes->constData(), sizeof number);
    return number;
}

std::optional<QByteArray> Registry::ReadBinary(const QString& name) const
{
    if (auto value = find(name, ValueType::Binary))
        return std::get<QByteArray>(value->data);
    return std::nullopt;
}

bool Registry::write(Value value)
{
    if (!open_ || !isUsableName(value.name)) {
        store_.log(QStringLiteral("value \"%1\" not written: %2")
                       .arg(value.name, open_ ? QStringLiteral("unusable name") : QStringLiteral("no key open")));
        return false;
    }
    // The value is copied into the tree, not moved, because the function may run again. It uses
    // find rather than ensure, so a key that another process has deleted is not brought back by a
    // replayed write.
    return store_.change([path = current_, value = std::move(value)](KeyTree& tree) {
        KeyTree* key = tree.find(path);
        if (key)
            key->setValue(value);
        return key != nullptr;
    });
}

bool Registry::WriteString(const QString& name, const QString& value)
{
    return write({name, value});
}

bool Registry::WriteInteger(const QString& name, int value)
{
    return write({name, static_cast<quint32>(value)});
}

bool Registry::WriteBool(const QString& name, bool value)
{
    return write({name, quint32(value ? 1 : 0)});
}

bool Registry::WriteFloat(const QString& name, double value)
{
    // The bytes keep the machine's own order: 1.0 on a little-endian machine is stored as
    // 00,00,00,00,00,00,f0,3f.
    QByteArray bytes(sizeof value, '\0');
    std::memcpy(bytes.data(), &value, sizeof value);
    return WriteBinary(name, bytes);
}

bool Registry::WriteBinary(const QString& name, const QByteArray& value)
{
    return write({name, value});
}

} // namespace registry
