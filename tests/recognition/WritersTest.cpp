// The document writers' bytes: plain text, RTF, and the .docx package's parts.
#include <recognition/DocumentWriteError.h>
#include <recognition/DocumentWriters.h>
#include <recognition/RtfWriter.h>
#include <recognition/Unitooxml.h>
#include <recognition/XmlText.h>

#include "OutsideTool.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>

using namespace recognition;
using quillow::test::RunTool;

namespace {

// A file that cannot be opened reads as empty bytes, so a missing file shows up as a mismatch
// against any non-empty expectation.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// With -p, unzip writes only the part's contents to its output, without headers or file names.
QByteArray ZipPart(const QString& zip, const QString& part)
{
    return RunTool(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, part}).output.toUtf8();
}

}  // namespace

TEST(XmlText, DropsWhatXmlForbidsKeepsTheRest)
{
    // The first input is split into adjacent literals because b, c and d are hex digits: "\x01b"
    // would be read as one escape. Tab, line feed and carriage return are the control characters
    // XML 1.0 allows. A surrogate pair survives, while a lone half of one is dropped.
    const struct {
        QString in, out;
    } cases[] = {
        {QStringLiteral("a\x01" "b\x0c" "c\x1f" "d"), QStringLiteral("abcd")},
        {QStringLiteral("tab\tlf\ncr\r"), QStringLiteral("tab\tlf\ncr\r")},
        {QString(QChar(0xFFFE)) + QChar(0xFFFF) + "x", QStringLiteral("x")},
        {QString(QChar(0xD800)) + "lone" + QChar(0xDC00), QStringLiteral("lone")},
        {QString::fromUtf8("\xF0\x9F\x98\x80 Ж"), QString::fromUtf8("\xF0\x9F\x98\x80 Ж")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XmlSafeText(c.in), c.out) << c.in.toStdString();
}

TEST(PlainText, Utf8WithCrLfAndNoByteOrderMark)
{
    // Every page ends in CR LF, so the empty second page becomes a bare "\r\n". In the third page,
    // "\r\n" stays one break and the lone "\r" becomes one too.
    EXPECT_EQ(PlainTextDocument({QString::fromUtf8("Привет\nline 2"), QString(), QStringLiteral("a\r\nb\rc")}),
              QByteArray("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\r\nline 2\r\n\r\na\r\nb\r\nc\r\n"));
    QTemporaryDir dir;
    // The upper-case extension checks that the format is chosen without regard to case.
    const QString path = dir.filePath(QStringLiteral("notes.TXT"));
    ASSERT_EQ(SavePageText(path, QStringLiteral("one\ntwo")), SaveResult::Written);
    EXPECT_EQ(Read(path), QByteArray("one\r\ntwo\r\n"));
}

TEST(RtfText, EscapesAndUnicode)
{
    const QByteArray rtf = RtfDocument(QString::fromUtf8("{a}\\b\tЖ\x01\n\xF0\x9F\x98\x80"));
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("\\{a\\}\\\\b\\tab \\u1046?\\par\n\\u-10179?\\u-8704?\\par\n}")) << rtf.constData();
    EXPECT_FALSE(rtf.contains('\x01'));
}

TEST(Docx, PackagePartsInOrderWithLinesAndBreaks)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pages.docx"));
    TOfficeOpenXMLDocument document;
    // The leading spaces need xml:space="preserve" to survive, the newline must become a w:br
    // within the same run, and the markup characters must be escaped.
    document.AddParagraph(QStringLiteral("  first line\nsecond <&> line"));
    document.AddPageBreak();
    document.AddParagraph(QStringLiteral("page\x0c two"));
    document.SaveDocument(path);

    // -Z1 prints bare entry names in archive order, so this pins the order of the parts as well as
    // their names.
    EXPECT_EQ(RunTool(QStringLiteral("unzip"), {QStringLiteral("-Z1"), path}).output,
              QStringLiteral("[Content_Types].xml\nword/document.xml\n_rels/.rels\n"));
    const QByteArray body = ZipPart(path, QStringLiteral("word/document.xml"));
    EXPECT_TRUE(body.contains(
        "<w:body><w:p><w:r><w:t xml:space=\"preserve\">  first line</w:t><w:br/>"
        "<w:t xml:space=\"preserve\">second &lt;&amp;&gt; line</w:t></w:r></w:p>"
        "<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>"
        "<w:p><w:r><w:t xml:space=\"preserve\">page two</w:t></w:r></w:p></w:body>"))
        << body.constData();
    EXPECT_TRUE(ZipPart(path, QStringLiteral("_rels/.rels")).contains("Target=\"word/document.xml\""));
    // unzip reads [..] in a name as a pattern
    EXPECT_TRUE(ZipPart(path, QStringLiteral("[[]Content_Types].xml")).contains("PartName=\"/word/document.xml\""));
    EXPECT_TRUE(RunTool(QStringLiteral("unzip"), {QStringLiteral("-v"), path}).output.contains("Defl"));
}

TEST(Docx, EmptyDocumentHasAnEmptyBody)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.docx"));
    TOfficeOpenXMLDocument().SaveDocument(path);
    EXPECT_TRUE(ZipPart(path, QStringLiteral("word/document.xml")).contains("<w:body></w:body>"));
}

TEST(Writers, FailuresLeaveTheOldFileAndNameTheNewOne)
{
    QTemporaryDir dir;
    for (const char* name : {"kept.txt", "kept.rtf", "kept.docx"}) {
        const QString path = dir.filePath(QLatin1String(name));
        ASSERT_EQ(SavePageText(path, QStringLiteral("old")), SaveResult::Written);
        const QByteArray old = Read(path);
        // The folder does not exist, so the write cannot even begin. The file of the same name one
        // level up must stay untouched.
        const QString missing = dir.filePath(QStringLiteral("no/such/folder/") + QLatin1String(name));
        try {
            SaveAllPages(missing, {QStringLiteral("new")});
            ADD_FAILURE() << name << ": no error";
        } catch (const DocumentWriteError& e) {
            EXPECT_TRUE(QString::fromStdString(e.what()).contains(missing)) << e.what();
        }
        EXPECT_EQ(Read(path), old) << name;
    }
    // An unknown extension is reported by return value, not by exception, and creates no file.
    EXPECT_EQ(SavePageText(dir.filePath(QStringLiteral("page.odt")), QStringLiteral("x")), SaveResult::UnknownExtension);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("page.odt"))));
    // The three files are those the loop saved. Hidden entries are counted so that a dot-named
    // temporary file would show up.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3) << "no leftovers";
}

namespace {

// Text that no compression shrinks much, so every format's file is large.
QString Incompressible(int length)
{
    QString text;
    // The fixed seed gives the same text on every run, with the unsigned arithmetic wrapping at 32
    // bits. Letters come from the top byte because the low bits of such a generator repeat after
    // short cycles.
    std::uint32_t state = 12345;
    for (int i = 0; i < length; i++) {
        state = state * 1664525u + 1013904223u;
        text.append(QChar(u'a' + int(state >> 24) % 26));
        // Line breaks come on top of `length`: 60000 letters make 1000 lines of 60, or 61000
        // characters.
        if (i % 60 == 59)
            text.append(u'\n');
    }
    return text;
}

// Writes fail once a file would grow past `bytes`, as on a full disk.
class FileSizeLimit {
public:
    // The limit covers the whole process, so it holds for every file written while the object
    // lives.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        // By default SIGXFSZ ends the process. Once it is ignored, the oversized write returns an
        // error that the writers can report.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        // Only the soft limit is lowered; an unprivileged process could not raise a lowered hard
        // limit again.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the handler, so the signal is never deadly while the low
        // limit still holds.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

}  // namespace

// An existing file is replaced only by a complete document: a write that
// fails half-way leaves the old file as it was and nothing beside it.
TEST(Writers, AnExistingFileIsReplacedOnlyByACompleteOne)
{
    QTemporaryDir dir;
    const QString big = Incompressible(60000);
    for (const char* name : {"existing.txt", "existing.rtf", "existing.docx"}) {
        const QString path = dir.filePath(QLatin1String(name));
        ASSERT_EQ(SavePageText(path, QStringLiteral("old")), SaveResult::Written);
        const QByteArray old = Read(path);
        // The old file must fit under the limit that the new one exceeds, so that the size check
        // below can tell them apart.
        ASSERT_LT(old.size(), 8192) << name;
        {
            // The inner block ends the limit before the full save that follows, which has to
            // succeed.
            const FileSizeLimit limit(8192);
            for (const bool allPages : {false, true}) {
                try {
                    if (allPages)
                        SaveAllPages(path, {big, big});
                    else
                        SavePageText(path, big);
                    ADD_FAILURE() << name << ": no error";
                } catch (const DocumentWriteError& e) {
                    // The message must name the file the caller asked for.
                    EXPECT_TRUE(QString::fromStdString(e.what()).contains(path)) << e.what();
                }
            }
        }
        EXPECT_EQ(Read(path), old) << name;
        EXPECT_EQ(SaveAllPages(path, {big, QStringLiteral("second page")}), SaveResult::Written);
        const QByteArray replaced = Read(path);
        EXPECT_GT(replaced.size(), 8192) << name;
        EXPECT_NE(replaced, old) << name;
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3) << "no leftovers";
    const QByteArray text = Read(dir.filePath(QStringLiteral("existing.txt")));
    // The first line has 60 letters, so 59 of them compare without touching a line break, which
    // the writer turns into CR LF.
    EXPECT_TRUE(text.startsWith(big.left(59).toUtf8())) << "the new text, from its start";
    EXPECT_TRUE(text.endsWith("second page\r\n"));
}
