#include "recognition/Unitooxml.h"

#include "recognition/DocumentWriteError.h"
#include "recognition/XmlText.h"

#include <QFile>
#include <QXmlStreamWriter>

#include <zip.h>

#include <ctime>
#include <memory>

namespace recognition {
namespace {

constexpr char kMainNamespace[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

constexpr char kContentTypes[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "</Types>";

constexpr char kRelationships[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/>"
    "</Relationships>";

QByteArray DocumentPart(const QByteArray& body)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:document xmlns:w=\"") +
           kMainNamespace + "\"><w:body>" + body + "</w:body></w:document>";
}

// Appends elements with the w prefix to `out`; the document part declares it.
class BodyWriter {
public:
    explicit BodyWriter(QByteArray* out) : out_(out), xml_(&part_) {}
    ~BodyWriter() { out_->append(part_); }
    void Start(const char* name) { xml_.writeStartElement(QStringLiteral("w:") + QLatin1String(name)); }
    void End() { xml_.writeEndElement(); }
    void Empty(const char* name) { xml_.writeEmptyElement(QStringLiteral("w:") + QLatin1String(name)); }
    void Attribute(const char* name, const QString& value)
    {
        xml_.writeAttribute(QLatin1String(name), value);
    }
    void Text(const QString& text) { xml_.writeCharacters(text); }

private:
    QByteArray* out_;
    QByteArray part_;
    QXmlStreamWriter xml_;
};

struct ZipDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

void AddEntry(zip_t* archive, const QString& path, const char* name, const QByteArray& data)
{
    zip_source_t* source = zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
    const zip_int64_t index = source ? zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        zip_source_free(source);
        ThrowCannotSave(path, QString::fromUtf8(zip_strerror(archive)));
    }
    zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
    zip_file_set_mtime(archive, zip_uint64_t(index), std::time(nullptr), 0);
}

}  // namespace

void TOfficeOpenXMLDocument::AddParagraph(const QString& text)
{
    BodyWriter w(&body_);
    w.Start("p");
    w.Start("r");
    const QStringList lines = SplitLines(XmlSafeText(text));
    for (qsizetype i = 0; i < lines.size(); i++) {
        if (i > 0)
            w.Empty("br");
        w.Start("t");
        w.Attribute("xml:space", QStringLiteral("preserve"));
        w.Text(lines[i]);
        w.End();
    }
    w.End();
    w.End();
}

void TOfficeOpenXMLDocument::AddPageBreak()
{
    BodyWriter w(&body_);
    w.Start("p");
    w.Start("r");
    w.Empty("br");
    w.Attribute("w:type", QStringLiteral("page"));
    w.End();
    w.End();
}

void TOfficeOpenXMLDocument::SaveDocument(const QString& path) const
{
    const QByteArray contentTypes(kContentTypes);
    const QByteArray document = DocumentPart(body_);
    const QByteArray relationships(kRelationships);
    // libzip writes a temporary file beside the path and renames it on close.
    int error = 0;
    std::unique_ptr<zip_t, ZipDiscard> archive(
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error));
    if (!archive) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, error);
        const QString message = QString::fromUtf8(zip_error_strerror(&reason));
        zip_error_fini(&reason);
        ThrowCannotSave(path, message);
    }
    AddEntry(archive.get(), path, "[Content_Types].xml", contentTypes);
    AddEntry(archive.get(), path, "word/document.xml", document);
    AddEntry(archive.get(), path, "_rels/.rels", relationships);
    if (zip_close(archive.get()) != 0)
        ThrowCannotSave(path, QString::fromUtf8(zip_strerror(archive.get())));
    archive.release();
}

}  // namespace recognition
