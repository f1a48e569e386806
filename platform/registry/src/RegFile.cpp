/*
 * Turns a KeyTree into REGEDIT4 text and back. Writing walks the tree from the hive down and gives
 * each key below the root a bracketed line followed by its values. Reading first joins physical
 * lines into logical ones, checks the header, then lets each bracketed line choose the key that
 * takes the values after it. Parts that cannot be read become problems with a line number, and
 * reading goes on. The two directions must agree on escapes, digits and prefixes, so a change in
 * one needs its match in the other.
 */
#include "RegFile.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace registry {

namespace {

const QString hive = QStringLiteral("HKEY_CURRENT_USER");
const QByteArray header = "REGEDIT4";

QByteArray quoted(const QString& text)
{
    QByteArray out = "\"";
    // Escaping byte by byte is sound in UTF-8, where the bytes of a multi-byte character are all
    // 0x80 or above and cannot equal a quote or backslash. The text C:\a becomes "C:\\a".
    for (char c : text.toUtf8()) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

QByteArray hexBytes(const QByteArray& bytes)
{
    return bytes.toHex(',');
}

QByteArray valueLine(const Value& value)
{
    QByteArray line = value.name.isEmpty() ? QByteArray("@") : quoted(value.name);
    line += '=';
    switch (value.type()) {
    case ValueType::String: {
        const QString& text = std::get<QString>(value.data);
        // A line break inside quotes would split the line when read back, so text with control
        // characters goes out as hex. The letters a and b with a newline between them become
        // hex(1):61,0a,62,00.
        if (isUsableName(text))
            line += quoted(text);
        else
            line += "hex(1):" + hexBytes(text.toUtf8() + '\0');
        break;
    }
    case ValueType::DWord:
        // The reader insists on eight digits, hence the padding: 255 is written as 000000ff.
        line += "dword:" + QByteArray::number(std::get<quint32>(value.data), 16).rightJustified(8, '0');
        break;
    case ValueType::Binary:
        line += "hex:" + hexBytes(std::get<QByteArray>(value.data));
        break;
    }
    return line + '\n';
}

// Depth first with a stack of our own: the depth of the tree never reaches the call stack.
void writeKeys(const KeyTree& root, QByteArray& out)
{
    struct Pending {
        const KeyTree* key;
        QString path;
    };
    std::vector<Pending> stack;
    const auto pushChildren = [&stack](const KeyTree& key, const QString& path) {
        // Pushing in reverse makes the first child the next one popped, so keys come out in sorted
        // order, each followed by its own subkeys before its next sibling.
        const std::vector<const KeyTree*> children = key.children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back({*it, path + QLatin1Char('\\') + (*it)->name()});
    };
    pushChildren(root, hive);
    while (!stack.empty()) {
        // The entry is moved out before pushChildren grows the stack, which could leave a
        // reference into it dangling.
        const Pending next = std::move(stack.back());
        stack.pop_back();
        out += '\n';
        out += '[' + next.path.toUtf8() + "]\n";
        for (const Value& value : next.key->values())
            out += valueLine(value);
        pushChildren(*next.key, next.path);
    }
}

// Reads a quoted text at `pos`, leaving `pos` after the closing quote.
std::optional<QString> readQuoted(const QByteArray& line, qsizetype& pos)
{
    if (pos >= line.size() || line[pos] != '"')
        return std::nullopt;
    QByteArray text;
    for (++pos; pos < line.size(); ++pos) {
        char c = line[pos];
        if (c == '"') {
            ++pos;
            return QString::fromUtf8(text);
        }
        if (c == '\\') {
            // A backslash takes the next byte literally, whichever it is. One at the very end has
            // nothing to escape, so the text counts as unterminated.
            if (++pos == line.size())
                return std::nullopt;
            c = line[pos];
        }
        text += c;
    }
    return std::nullopt;
}

std::optional<QByteArray> readHex(const QByteArray& text)
{
    QByteArray bytes;
    const QList<QByteArray> parts = text.split(',');
    // Splitting an empty text still yields one empty part, which would fail as a number below.
    // This return is what lets an empty binary value, written as "hex:", be read back.
    if (text.trimmed().isEmpty())
        return bytes;
    for (const QByteArray& part : parts) {
        bool ok = false;
        const QByteArray digits = part.trimmed();
        const uint byte = digits.toUInt(&ok, 16);
        // One or two digits make a byte. An empty part fails too, so "00,,01" and a trailing comma
        // reject the whole value.
        if (!ok || digits.size() > 2 || byte > 0xff)
            return std::nullopt;
        bytes += char(byte);
    }
    return bytes;
}

std::optional<Value> readValueLine(const QByteArray& line)
{
    Value value;
    qsizetype pos = 0;
    // For @ the name stays empty, which is how valueLine marks the unnamed value.
    if (line.startsWith('@')) {
        pos = 1;
    } else {
        auto name = readQuoted(line, pos);
        if (!name || !isUsableName(*name))
            return std::nullopt;
        value.name = *name;
    }
    if (pos >= line.size() || line[pos] != '=')
        return std::nullopt;
    const QByteArray data = line.mid(pos + 1);
    if (data.startsWith('"')) {
        qsizetype at = 0;
        auto text = readQuoted(data, at);
        // The closing quote must end the line; anything after it makes the value unreadable
        // instead of being dropped silently.
        if (!text || at != data.size())
            return std::nullopt;
        value.data = *text;
    } else if (data.startsWith("dword:")) {
        const QByteArray digits = data.mid(6);
        bool ok = false;
        const quint32 number = digits.toUInt(&ok, 16);
        if (!ok || digits.size() != 8)
            return std::nullopt;
        value.data = number;
    } else if (data.startsWith("hex:")) {
        auto bytes = readHex(data.mid(4));
        if (!bytes)
            return std::nullopt;
        value.data = *bytes;
    } else if (data.startsWith("hex(1):")) {
        auto bytes = readHex(data.mid(7));
        // The final zero byte is required and then cut off, so hex(1):61,00 reads as the one
        // letter a.
        if (!bytes || !bytes->endsWith('\0'))
            return std::nullopt;
        bytes->chop(1);
        value.data = QString::fromUtf8(*bytes);
    } else {
        return std::nullopt;
    }
    return value;
}

struct Line {
    int number; // of the first physical line
    QByteArray text;
};

// Lines of the file, trimmed, with hex continuations ("...,\" followed by more bytes) joined.
QList<Line> logicalLines(const QByteArray& text)
{
    QList<Line> lines;
    const QList<QByteArray> physical = text.split('\n');
    for (int i = 0; i < physical.size(); ++i) {
        Line line{i + 1, physical[i].trimmed()};
        while (line.text.endsWith('\\') && !line.text.startsWith('[') && i + 1 < physical.size()) {
            line.text.chop(1);
            line.text += physical[++i].trimmed();
        }
        lines.append(line);
    }
    return lines;
}

} // namespace

QByteArray writeRegFile(const KeyTree& root)
{
    QByteArray out = header + '\n';
    writeKeys(root, out);
    return out;
}

ParsedRegFile readRegFile(const QByteArray& text)
{
    ParsedRegFile parsed;
    // A byte order mark would become part of the first line and make the header comparison fail.
    QByteArray body = text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text;
    QList<Line> lines = logicalLines(body);
    while (!lines.isEmpty() && lines.first().text.isEmpty())
        lines.removeFirst();
    if (lines.isEmpty())
        return parsed;
    if (lines.first().text != header) {
        parsed.problems << QStringLiteral("not a REGEDIT4 file; its contents are ignored");
        return parsed;
    }
    KeyTree* key = nullptr;
    bool foreignKey = false;
    for (const Line& line : lines.mid(1)) {
        if (line.text.isEmpty() || line.text.startsWith(';'))
            continue;
        const QString where = QStringLiteral("line %1: ").arg(line.number);
        if (line.text.startsWith('[') && line.text.endsWith(']')) {
            QStringList path = splitKeyPath(QString::fromUtf8(line.text.mid(1, line.text.size() - 2)));
            // The emptiness test must come first, because "[]" gives a path without a first part.
            foreignKey = path.isEmpty() || path.first().compare(hive, Qt::CaseInsensitive) != 0
                         || !std::all_of(path.begin(), path.end(), isUsableName);
            // The hive name is not counted: 512 levels below it are accepted, 513 are not.
            const bool tooDeep = !foreignKey && path.size() - 1 > maxKeyDepth;
            if (foreignKey)
                parsed.problems << where + QStringLiteral("key outside %1 skipped with its values").arg(hive);
            else if (tooDeep)
                parsed.problems << where + QStringLiteral("key deeper than %1 levels skipped with its values").arg(maxKeyDepth);
            foreignKey = foreignKey || tooDeep;
            // A repeated section finds the same key again, so its values merge and later data
            // wins. The pointer stays valid while other keys are added, because each child is held
            // by its own unique_ptr.
            key = foreignKey ? nullptr : &parsed.root.ensure(path.mid(1));
            continue;
        }
        if (foreignKey)
            continue;
        auto value = readValueLine(line.text);
        // The key is null here when a value stands before the first section.
        if (!value || !key) {
            parsed.problems << where + QStringLiteral("unreadable value skipped");
            continue;
        }
        key->setValue(std::move(*value));
    }
    return parsed;
}

} // namespace registry
