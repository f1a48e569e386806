#pragma once
// A minimal word-processing document (.docx): paragraphs and page breaks.
#include <QByteArray>
#include <QString>

namespace recognition {

class TOfficeOpenXMLDocument {
public:
    // One paragraph holding the text; its lines stay lines, and characters
    // XML cannot carry are dropped.
    void AddParagraph(const QString& text);
    // A paragraph holding only a page break.
    void AddPageBreak();
    // Writes the package ([Content_Types].xml, word/document.xml,
    // _rels/.rels, in that order). An existing file is replaced only by a
    // complete one. Throws DocumentWriteError.
    void SaveDocument(const QString& path) const;

private:
    // The package's bytes; `path` names the file in errors.
    QByteArray Package(const QString& path) const;

    QByteArray body_;  // the paragraphs so far, as XML
};

}  // namespace recognition
