#pragma once

#include "registry/Store.h"
#include "registry/Value.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace registry {

// One open key of a Store, used like the platform registry class: open a key, test and
// read or write its values, close it. Closing (or destroying) writes the changes to disk.
//
// Key paths use backslashes ("SOFTWARE\\Fennick\\Quillow Pro"). A path is taken from the
// root when it starts with a backslash or no key is open, else relative to the open key.
// Names of keys and values compare without regard to case, like the platform's registry.
//
// A value stored with another type than the one asked for reads as absent, and the
// mismatch is logged through the store's logger.
//
// One object belongs to one thread at a time; use one object per thread.
class Registry {
public:
    explicit Registry(Store& store = Store::user());
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // Opens `key`; with `canCreate` makes it (and its parents) when missing.
    bool OpenKey(const QString& key, bool canCreate);
    // Writes what changed to the file; false when that failed (the failure is logged).
    bool CloseKey();
    bool HasOpenKey() const { return open_; }
    // The open key's full path without leading backslash, "" at the root.
    QString CurrentPath() const;

    bool KeyExists(const QString& key) const;
    bool CreateKey(const QString& key);
    // Deletes the key with its values and subkeys.
    bool DeleteKey(const QString& key);
    // Renames `from` to `to` with everything in it; refused when `to` exists.
    bool MoveKey(const QString& from, const QString& to);
    // Subkeys and values of the open key (of the root when none is open).
    QStringList GetKeyNames() const;
    QStringList GetValueNames() const;

    bool ValueExists(const QString& name) const;
    std::optional<ValueType> GetDataType(const QString& name) const;
    bool DeleteValue(const QString& name);

    std::optional<QString> ReadString(const QString& name) const;
    // A DWORD read as a signed 32-bit number (0xffffffff is -1).
    std::optional<int> ReadInteger(const QString& name) const;
    // A DWORD: nonzero is true.
    std::optional<bool> ReadBool(const QString& name) const;
    // An 8-byte binary value holding an IEEE double.
    std::optional<double> ReadFloat(const QString& name) const;
    std::optional<QByteArray> ReadBinary(const QString& name) const;

    // Writes need an open key; false when none is open or the name is unusable.
    bool WriteString(const QString& name, const QString& value);
    bool WriteInteger(const QString& name, int value);
    // Stored as a DWORD 0 or 1.
    bool WriteBool(const QString& name, bool value);
    bool WriteFloat(const QString& name, double value);
    bool WriteBinary(const QString& name, const QByteArray& value);

private:
    QStringList resolve(const QString& key) const;
    std::optional<Value> find(const QString& name, ValueType wanted) const;
    bool write(Value value);

    Store& store_;
    QStringList current_;
    bool open_ = false;
};

} // namespace registry
