/*
 * Saves recognized text in the format that the path's extension names. Text and RTF are built in
 * memory and handed to WriteDocumentFile, while DOCX is filled and saved by its own document
 * object. An unknown extension comes back as a result, but a failed write in WriteDocumentFile
 * comes as an exception, so callers have both to handle.
 */
#include "recognition/DocumentWriters.h"

#include "recognition/DocumentFile.h"
#include "recognition/RtfWriter.h"
#include "recognition/Unitooxml.h"
#include "recognition/XmlText.h"

#include <QFileInfo>

namespace recognition {
namespace {

enum class Format { Txt, Rtf, Docx, Unknown };

Format FormatOf(const QString& path)
{
    // Only the part after the last dot counts, in any case: "page.rtf.TXT" is Txt.
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("txt"))
        return Format::Txt;
    if (extension == QLatin1String("rtf"))
        return Format::Rtf;
    if (extension == QLatin1String("docx"))
        return Format::Docx;
    return Format::Unknown;
}

}  // namespace

QByteArray PlainTextDocument(const QStringList& entries)
{
    QByteArray text;
    // Every entry ends in a line break, the last one too; no entries give an empty array.
    for (const QString& entry : entries)
        text.append(SplitLines(entry).join(QStringLiteral("\r\n")).toUtf8()).append("\r\n");
    return text;
}

SaveResult SavePageText(const QString& path, const QString& text)
{
    switch (FormatOf(path)) {
    case Format::Txt:
        // An empty page gives a file of no bytes; PlainTextDocument would still add a line break
        // for its one entry.
        WriteDocumentFile(path, text.isEmpty() ? QByteArray() : PlainTextDocument({text}));
        return SaveResult::Written;
    case Format::Rtf:
        WriteDocumentFile(path, RtfDocument(text));
        return SaveResult::Written;
    case Format::Docx: {
        TOfficeOpenXMLDocument document;
        document.AddParagraph(text);
        document.SaveDocument(path);
        return SaveResult::Written;
    }
    // Nothing has been written at this point, so a file already at the path keeps its content.
    case Format::Unknown:
        break;
    }
    return SaveResult::UnknownExtension;
}

SaveResult SaveAllPages(const QString& path, const std::vector<QString>& pageTexts)
{
    switch (FormatOf(path)) {
    case Format::Txt:
        WriteDocumentFile(path, PlainTextDocument(QStringList(pageTexts.begin(), pageTexts.end())));
        return SaveResult::Written;
    case Format::Rtf: {
        QStringList pages(pageTexts.begin(), pageTexts.end());
        WriteDocumentFile(path, RtfDocument(pages.join(QLatin1Char('\n'))));
        return SaveResult::Written;
    }
    case Format::Docx: {
        TOfficeOpenXMLDocument document;
        for (size_t i = 0; i < pageTexts.size(); i++) {
            // Breaks go between pages only: three pages get two, and a single page gets none.
            if (i > 0)
                document.AddPageBreak();
            document.AddParagraph(pageTexts[i]);
        }
        document.SaveDocument(path);
        return SaveResult::Written;
    }
    case Format::Unknown:
        break;
    }
    return SaveResult::UnknownExtension;
}

}  // namespace recognition
