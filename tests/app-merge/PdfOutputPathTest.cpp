/*
 * Checks by tables, without a window or any file, how a PDF path is proposed, judged and explained
 * to the user. CheckPathName turns a text into a code, PdfPathRefusal adds the demand for an
 * absolute path, and RefusedCharacter turns such a code back into the character that the message
 * shows.
 */
#include "core/pages/PdfOutputPath.h"

#include <gtest/gtest.h>

namespace {

// Closing slashes of the folder shrink to one, also for the root folder, where "/" and "a.pdf"
// give "/a.pdf". Only a lower-case ".pdf" counts as present.
TEST(PdfOutputPath, ProposalKeepsAnExactPdfExtensionAndOneSeparator)
{
    struct Case {
        const char* folder;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"/scans", "report", "/scans/report.pdf"},
        {"/scans/", "report.pdf", "/scans/report.pdf"},
        {"/scans//", "report.PDF", "/scans/report.PDF.pdf"},
        {"/scans", "abc", "/scans/abc.pdf"},
        {"/scans", quillow::kDefaultPdfName, "/scans/quillow-pro.pdf"},
        {"/", "a.pdf", "/a.pdf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quillow::ProposedPdfPath(c.folder, c.name), QString(c.expected)) << c.folder << " " << c.name;
}

// Zero accepts the text. For a forbidden character the code is its index counted from 0, so the
// star in "/scans/a*b.pdf" gives 8. At index 0 that would read as accepted, hence -1. Reserved
// names ignore case and any extension; COM1 to COM9 run from -7 to -15, LPT1 to LPT9 from -16 to
// -24.
TEST(PdfOutputPath, CheckPathNameGivesTheRefusalCodes)
{
    struct Case {
        QString text;
        int expected;
    };
    const Case cases[] = {
        {"/scans/a.pdf", 0},
        {"/scans/a*b.pdf", 8},
        {"/scans/a?b", 8},
        {"/a|b", 2},
        {"/a<b", 2},
        {"/a\"b", 2},
        {"/a:b", 2},
        {"c:/a.pdf", 0},  // a drive colon, harmless here
        {QString("/a") + QChar(7) + "b", 2},
        {QString(QChar(9)) + "a.pdf", -1},  // first character invalid
        {"", -1},
        {"...", 46},
        {".hidden.pdf", 0},
        {"con.pdf", -4},
        {"AUX", -3},
        {"nul.txt", -5},
        {"Prn", -6},
        {"COM1.pdf", -7},
        {"com9", -15},
        {"LPT1", -16},
        {"lpt9.pdf", -24},
        {"COMX.pdf", 0},
        {"LPT0.pdf", 0},
        {"CLOCK$.pdf", -2},
        {"/scans/con.pdf", 0},  // only at the start of the text
        {"/" + QString(255, 'a'), 0},
        {"/" + QString(256, 'a'), -1},     // one name longer than the file system allows
        {QString(300, 'x'), -1},
        {"/scans/" + QString(250, 'a') + "/" + QString(250, 'b') + ".pdf", 0},  // long paths are fine
    };
    for (const Case& c : cases)
        EXPECT_EQ(quillow::CheckPathName(c.text), c.expected) << c.text.left(40).toStdString();
}

// A relative path gives -1, but a code from the text check wins: "con.pdf" is relative too and
// still gives -4.
TEST(PdfOutputPath, RelativePathsAreRefused)
{
    EXPECT_EQ(quillow::PdfPathRefusal("/scans/a.pdf"), 0);
    EXPECT_EQ(quillow::PdfPathRefusal("a.pdf"), -1);
    EXPECT_EQ(quillow::PdfPathRefusal("scans/a.pdf"), -1);
    EXPECT_EQ(quillow::PdfPathRefusal("/scans/a*b.pdf"), 8);
    EXPECT_EQ(quillow::PdfPathRefusal("con.pdf"), -4);
}

// A negative code points to the first character. An index past the end, such as 5 in "ab", and an
// empty text both give an empty string.
TEST(PdfOutputPath, RefusedCharacterIsTheOneAtTheRefusedIndex)
{
    EXPECT_EQ(quillow::RefusedCharacter("/scans/a*b.pdf", 8), "*");
    EXPECT_EQ(quillow::RefusedCharacter("con.pdf", -4), "c");
    EXPECT_EQ(quillow::RefusedCharacter(QString(300, 'x'), -1), "x");
    EXPECT_EQ(quillow::RefusedCharacter("ab", 5), "");
    EXPECT_EQ(quillow::RefusedCharacter("", -1), "");
}

}  // namespace
