#pragma once
// Plain text as a Rich Text Format document.
#include <QByteArray>
#include <QString>

namespace recognition {

// One paragraph per line; braces and backslashes escaped; every character
// beyond ASCII as a Unicode escape (pairs for characters beyond the BMP);
// other control characters dropped.
QByteArray RtfDocument(const QString& text);

}  // namespace recognition
