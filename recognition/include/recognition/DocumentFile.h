#pragma once
// Writing a whole document file beside its target under the program's
// hidden temporary name, which the next start removes should the program be
// killed meanwhile; an existing file is replaced only by a complete one.
#include <QByteArray>
#include <QString>

namespace recognition {

// Throws DocumentWriteError.
void WriteDocumentFile(const QString& path, const QByteArray& content);

}  // namespace recognition
