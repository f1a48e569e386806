/*
 * Builds a minimal Word document: a zip archive of three XML parts, the least that names a main
 * document and holds its text. Paragraphs and page breaks are serialised into body_ as they are
 * added, so their order in the file is the order of the calls. Saving wraps that body in the
 * document element, packs the parts into an archive in memory and hands the finished bytes to
 * WriteDocumentFile. Saving leaves body_ unchanged, so more can be added and the document saved
 * again.
 */
#include "recognition/Unitooxml.h"

#include "recognition/DocumentFile.h"
#include "recognition/DocumentWriteError.h"
#include "recognition/XmlText.h"

#include <QXmlStreamWriter>

#include <zip.h>

#include <ctime>
#include <memory>

namespace recognition {
namespace {

constexpr char kMainNamespace[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// The part name here and the target in kRelationships must both match the entry name Package gives
// the body, or readers will not find it.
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

// The body goes in as it stands, so it must already be escaped, well-formed XML.
QByteArray DocumentPart(const QByteArray& body)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:document xmlns:w=\"") +
           kMainNamespace + "\"><w:body>" + body + "</w:body></w:document>";
}

// Appends elements with the w prefix to `out`; the document part declares it.
class BodyWriter {
public:
    // xml_ writes into part_, so part_ has to stay declared before it. The caller's array gets
    // nothing until the destructor appends the whole piece.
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

struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

// The whole content of a finished in-memory archive.
QByteArray SourceBytes(zip_source_t* source, const QString& path)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    // Opening comes last in the chain, so a failure here leaves no open source to close.
    if (zip_source_stat(source, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) || zip_source_open(source) != 0)
        ThrowCannotSave(path, QString::fromUtf8(zip_error_strerror(zip_source_error(source))));
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(source, bytes.data(), stat.size);
    zip_source_close(source);
    // A read error gives -1 and so fails this test too, as would a short read.
    if (read != zip_int64_t(stat.size))
        ThrowCannotSave(path, QString::fromUtf8(zip_error_strerror(zip_source_error(source))));
    return bytes;
}

void AddEntry(zip_t* archive, const QString& path, const char* name, const QByteArray& data)
{
    // The last argument 0 leaves the bytes with the caller. libzip does not copy them and reads
    // them only in zip_close, so `data` must live until then.
    zip_source_t* source = zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
    const zip_int64_t index = source ? zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        // The archive owns the source only once zip_file_add succeeds; until then it is freed
        // here. A null source is allowed.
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
    // Characters XML forbids are dropped first; the writer escapes the rest. "a\nb" becomes a text
    // element, a break and a second text element within one run, and empty text still gives one
    // empty text element.
    const QStringList lines = SplitLines(XmlSafeText(text));
    for (qsizetype i = 0; i < lines.size(); i++) {
        if (i > 0)
            w.Empty("br");
        w.Start("t");
        // Without this, Word drops spaces at the ends of a line.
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
    // An attribute written right after an empty element belongs to it, so this turns the line
    // break into a page break. The two End calls close the run and the paragraph.
    w.Attribute("w:type", QStringLiteral("page"));
    w.End();
    w.End();
}

void TOfficeOpenXMLDocument::SaveDocument(const QString& path) const
{
    WriteDocumentFile(path, Package(path));
}

QByteArray TOfficeOpenXMLDocument::Package(const QString& path) const
{
    // These three arrays must outlive zip_close, which is when the entries' bytes are read.
    const QByteArray contentTypes(kContentTypes);
    const QByteArray document = DocumentPart(body_);
    const QByteArray relationships(kRelationships);
    // Built in memory: the file is then written like every other document,
    // under the program's own temporary name.
    zip_error_t error;
    zip_error_init(&error);
    std::unique_ptr<zip_source_t, SourceFree> buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    // Declared after `buffer`, so on an exception the archive is discarded before the last
    // reference to its source is freed.
    std::unique_ptr<zip_t, ZipDiscard> archive(buffer ? zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error)
                                                       : nullptr);
    if (!archive) {
        const QString message = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        ThrowCannotSave(path, message);
    }
    zip_error_fini(&error);
    // The extra reference keeps the finished bytes readable after the close.
    zip_source_keep(buffer.get());  // the archive's close frees its source
    AddEntry(archive.get(), path, "[Content_Types].xml", contentTypes);
    AddEntry(archive.get(), path, "word/document.xml", document);
    AddEntry(archive.get(), path, "_rels/.rels", relationships);
    if (zip_close(archive.get()) != 0)
        ThrowCannotSave(path, QString::fromUtf8(zip_strerror(archive.get())));
    // A successful zip_close has already freed the archive, so it must not be discarded as well.
    // After a failed one it is still open, and the unique_ptr discards it.
    archive.release();
    return SourceBytes(buffer.get(), path);
}

}  // namespace recognition
