// Saved documents as other programs read them: LibreOffice (one start for
// every document) and python-docx.
#include <recognition/DocumentWriters.h>

#include "OutsideTool.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace recognition;
using quillow::test::RunTool;

namespace {

const QString kRussian = QString::fromUtf8("Съешь же ещё этих мягких французских булок");
// Outside the Basic Multilingual Plane, so the QString holds it as a surrogate pair, and a writer
// must keep both halves together.
const QString kBeyondBmp = QString::fromUtf8("\xF0\x9D\x84\x9E");  // musical G clef

// The pages every format is saved with.
std::vector<QString> Pages()
{
    // Each page carries something a format can trip over: line breaks, Cyrillic, a control
    // character that XML 1.0 forbids, and the braces and backslashes that are RTF's own syntax.
    return {QStringLiteral("Page one line 1\nPage one line 2"), kRussian + QStringLiteral("\nbell\x07 here"),
            QStringLiteral("Page three {braces} \\backslash\\ ") + kBeyondBmp};
}

// A file that cannot be opened reads as empty, so a conversion that wrote nothing fails at the
// text checks.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes the number after the "Pages:" label, six characters long, up to the end of that line.
// Returns -1 when pdfinfo printed no such line, which matches no expected count.
int PdfPages(const QString& pdf)
{
    const QString info = RunTool("pdfinfo", {pdf}).output;
    const qsizetype at = info.indexOf(QStringLiteral("Pages:"));
    return at < 0 ? -1 : info.mid(at + 6).section('\n', 0, 0).trimmed().toInt();
}

}  // namespace

// Every document in one test: LibreOffice starts once per target format.
TEST(DocumentsInOtherPrograms, LibreOfficeReadsDocxAndRtf)
{
    QTemporaryDir folder;
    const QString dir = folder.path();
    ASSERT_EQ(SaveAllPages(dir + "/all.docx", Pages()), SaveResult::Written);
    ASSERT_EQ(SaveAllPages(dir + "/rtfpages.rtf", Pages()), SaveResult::Written);
    ASSERT_EQ(SavePageText(dir + "/one.docx", Pages()[0]), SaveResult::Written);
    // Converted files take the base name of their source and share one folder, so the RTF must not
    // be called "all" too, or its output and that of all.docx would overwrite each other.
    for (const char* target : {"pdf", "txt:Text (encoded):UTF8"}) {
        // A profile inside the temporary folder keeps the run apart from the user's own
        // LibreOffice settings and any instance already open.
        const auto result = RunTool(QStringLiteral("soffice"),
                                    {"-env:UserInstallation=file://" + dir + "/profile", "--headless", "--convert-to",
                                     QLatin1String(target), "--outdir", dir + "/out", dir + "/all.docx",
                                     dir + "/rtfpages.rtf", dir + "/one.docx"});
        ASSERT_EQ(result.exitCode, 0) << result.output.toStdString();
    }

    // Exactly three pages also shows that no break follows the last page, as that would add an
    // empty one.
    EXPECT_EQ(PdfPages(dir + "/out/all.pdf"), 3);
    EXPECT_EQ(PdfPages(dir + "/out/one.pdf"), 1);
    const QString docx = QString::fromUtf8(Read(dir + "/out/all.txt"));
    EXPECT_TRUE(docx.contains("Page one line 1\nPage one line 2")) << docx.toStdString();
    EXPECT_TRUE(docx.contains(kRussian)) << docx.toStdString();
    EXPECT_TRUE(docx.contains("bell here")) << "the control character is dropped, the rest opens";
    EXPECT_TRUE(docx.contains("{braces} \\backslash\\ " + kBeyondBmp)) << docx.toStdString();

    const QString rtf = QString::fromUtf8(Read(dir + "/out/rtfpages.txt"));
    // Matching across the end of page one shows that the page break reads back as a single
    // newline, with no blank line between the pages.
    EXPECT_TRUE(rtf.contains("Page one line 1\nPage one line 2\n" + kRussian + "\nbell here\n")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("Page three {braces} \\backslash\\ " + kBeyondBmp)) << rtf.toStdString();
}

// The count tells lines from paragraphs: the three pages hold five lines, so a writer that made
// each line a paragraph would give seven with the two breaks, not five.
TEST(DocumentsInOtherPrograms, PythonDocxCountsTheParagraphs)
{
    QTemporaryDir folder;
    ASSERT_EQ(SaveAllPages(folder.filePath("all.docx"), Pages()), SaveResult::Written);
    const QString script = QStringLiteral(
        "import docx, sys\n"
        "d = docx.Document(sys.argv[1])\n"
        "print(len(d.paragraphs))\n"
        "print(d.paragraphs[0].text)\n");
    const auto result = RunTool("/usr/bin/python3", {"-c", script, folder.filePath("all.docx")});
    ASSERT_EQ(result.exitCode, 0) << result.output.toStdString();
    // page, break, page, break, page; the lines of a page read back as lines
    EXPECT_EQ(result.output, QStringLiteral("5\nPage one line 1\nPage one line 2\n"));
}
