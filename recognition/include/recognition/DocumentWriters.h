#pragma once
// Saving recognised text as plain text, RTF or .docx, chosen by the file's extension.
#include <QString>
#include <QStringList>

#include <vector>

namespace recognition {

enum class SaveResult { Written, UnknownExtension };

// The editor's text of one page. .docx: one paragraph.
// Throws DocumentWriteError; an existing file is replaced only by a complete one.
SaveResult SavePageText(const QString& path, const QString& text);
// Every page's text in page order. .txt: one entry per page; .docx: one
// paragraph per page, a page break before every page but the first.
SaveResult SaveAllPages(const QString& path, const std::vector<QString>& pageTexts);

// Plain text: UTF-8 without a byte-order mark, every line ending in CR LF.
QByteArray PlainTextDocument(const QStringList& entries);

}  // namespace recognition
