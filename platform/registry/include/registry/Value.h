#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <variant>

namespace registry {

enum class ValueType { String, DWord, Binary };

// "REG_SZ", "REG_DWORD", "REG_BINARY": how log lines name a type.
const char* typeName(ValueType type);

// One named value of a key.
struct Value {
    QString name;
    std::variant<QString, quint32, QByteArray> data;

    ValueType type() const { return static_cast<ValueType>(data.index()); }
    bool operator==(const Value&) const = default;
};

} // namespace registry
