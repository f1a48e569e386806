#pragma once
#include <QString>
#include <QStringList>

namespace recognition {

// The text without the characters XML 1.0 forbids (controls other than tab,
// line feed and carriage return, lone surrogates, U+FFFE and U+FFFF).
QString XmlSafeText(const QString& text);

// The text split at CR LF, LF or CR.
QStringList SplitLines(const QString& text);

}  // namespace recognition
