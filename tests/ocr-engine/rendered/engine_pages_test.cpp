// Generated pages with known columns and lines through the whole segmenter.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>
#include <map>
#include <set>

#include "imgbase/arrays/autodel.h"
#include "layout/segment_page.h"
#include "page_generator.h"

namespace {

// Draws pages whose lines, columns, gutters and pictures are known, labels each with the segmenter
// and compares the label image with that truth. A label holds a column code above bit 16 and a
// line number in the low 16 bits; text has column 1 to 31 and a low half under 0xfa00, so the
// separator label 0xffff80, with column 255, is not text. expect_layout drives each recipe:
// generate, segment, measure, then the checks that read measure's PageResult. The last test
// instead runs two command line tools and is built only when both their paths are defined.
bool is_text_code(int v)
{
    const int column = v >> 16;
    return column >= 1 && column <= 31 && (v & 0xff00) < 0xfa00;
}

class EnginePages : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // QGuiApplication keeps references to argc and argv for its whole life, so they are static
        // and outlast this function. The instance check allows for an application that exists
        // already, as Qt permits one at a time.
        static int argc = 1;
        static char name[] = "engine_pages_test";
        static char *argv[] = {name, nullptr};
        if (!QGuiApplication::instance())
            new QGuiApplication(argc, argv);
    }
};

bool inside(const QRect &r, int x, int y)
{
    return r.contains(x, y);
}

// What the segmenter made of one generated page, measured against its truth.
struct PageResult {
    // Runs parallel to page.lines, with -1 for a line that no text code covers.
    std::vector<int> code_of_line; // the text code that carries a truth line's ink
    // Taken over the whole label image, not just the truth boxes, so a line that strays outside
    // its box shows here.
    std::map<int, QRect> extent_of_code;
    int separator_pixels = 0;
    int text_pixels_in_pictures = 0;
};

arrays::intarray segment(const pagegen::GeneratedPage &page)
{
    arrays::bytearray grey = page.to_bytearray();
    arrays::autodel<layout::ISegmentPage> segmenter(layout::create_rast_segmenter());
    arrays::intarray labels;
    segmenter->label_page(labels, grey);
    return labels;
}

// Checks that every truth line is one text line of its own, whole to the
// last comma, and returns what the further checks need.
PageResult measure(const pagegen::GeneratedPage &page, const arrays::intarray &labels)
{
    // Two passes: the first goes over every label for extents, separators and text in pictures;
    // the second goes over the ink of each truth line. Labels and image must have the same size,
    // since both are indexed with the same x and y.
    PageResult result;
    const QImage &image = page.image;
    for (int x = 0; x < labels.dim(0); x++)
        for (int y = 0; y < labels.dim(1); y++) {
            const int v = labels(x, y);
            if (v == 0xffff80)
                result.separator_pixels++;
            if (!is_text_code(v))
                continue;
            // A new map entry is a null QRect, and uniting with a null rectangle gives the other
            // one, so the first pixel needs no special case. Pixels (10, 5) and (14, 8) give left
            // 10 and right 14, edges included.
            result.extent_of_code[v] |= QRect(x, y, 1, 1);
            for (const QRect &picture : page.pictures)
                result.text_pixels_in_pictures += inside(picture, x, y);
        }
    std::map<int, size_t> line_of_code;
    for (size_t i = 0; i < page.lines.size(); i++) {
        const QRect &box = page.lines[i].box;
        std::map<int, int> counts;
        int ink = 0;
        // QRect's bottom() and right() are the last row and column inside the box, hence <= in
        // both loops.
        for (int y = box.top(); y <= box.bottom(); y++) {
            // Indexing the row by x takes one byte per pixel, so the page image has to be 8-bit.
            // Pixels of 128 and lighter, such as the pale rims of letters, are not held against
            // the segmenter.
            const uchar *row = image.constScanLine(y);
            for (int x = box.left(); x <= box.right(); x++)
                if (row[x] < 128) {
                    ink++;
                    const int v = labels(x, y);
                    if (is_text_code(v))
                        counts[v]++;
                }
        }
        // The most frequent code wins; on a tie the smaller one does, as the map runs upwards and
        // the comparison is strict.
        int best = -1, most = 0;
        for (const auto &[code, n] : counts)
            if (n > most)
                best = code, most = n;
        // Pushed before the skip below, so that indices stay in step with page.lines even for a
        // line not found.
        result.code_of_line.push_back(best);
        EXPECT_NE(best, -1) << "line " << i << " not found: " << page.lines[i].text.toStdString();
        if (best == -1)
            continue;
        // Every dark pixel must carry the winning code: with 500 dark pixels, 490 in one code and
        // 10 in another or in none fails.
        EXPECT_EQ(most, ink) << "line " << i << " split or partly lost: " << page.lines[i].text.toStdString();
        // Looked up before this line is entered, so a hit means that an earlier truth line has the
        // same code.
        EXPECT_EQ(line_of_code.count(best), 0u)
            << "lines " << line_of_code[best] << " and " << i << " merged: " << page.lines[i].text.toStdString();
        line_of_code[best] = i;
    }
    return result;
}

// Columns come right to left and each column from its last line up (the
// engine's geometry counts y upwards; the recognition worker reverses the
// order): line numbers follow that order, and so do the column codes.
void expect_reading_order(const pagegen::GeneratedPage &page, const PageResult &result)
{
    const std::vector<int> &code = result.code_of_line;
    std::map<int, std::set<int>> codes_of_column;
    for (size_t i = 0; i < page.lines.size(); i++)
        if (code[i] != -1)
            codes_of_column[page.lines[i].column].insert(code[i] >> 16);
    // Returns from this function alone when a column has no line found or the truth lists more
    // columns than its lines use. Past it, the lookup of column - 1 below finds a filled set,
    // given columns numbered from 0 without holes.
    ASSERT_EQ(codes_of_column.size(), page.columns.size());
    for (const auto &[column, codes] : codes_of_column) {
        EXPECT_EQ(codes.size(), 1u) << "column " << column << " split";
        if (column > 0) {
            // The codes fall from left to right: for three columns, something like 3, 2, 1.
            EXPECT_GT(*codes_of_column[column - 1].begin(), *codes.begin()) << "column codes of " << column - 1
                                                                            << " and " << column;
        }
    }
    std::vector<size_t> expected(page.lines.size());
    for (size_t i = 0; i < expected.size(); i++)
        expected[i] = i;
    // Sorts indices rather than lines, so code can still be looked up by them. Two columns of
    // three lines, stored top down and column by column, give 5, 4, 3, 2, 1, 0.
    std::sort(expected.begin(), expected.end(), [&](size_t a, size_t b) {
        const auto &la = page.lines[a], &lb = page.lines[b];
        if (la.column != lb.column)
            return la.column > lb.column;
        return la.box.top() > lb.box.top();
    });
    int out_of_order = 0;
    for (size_t k = 1; k < expected.size(); k++) {
        const int before = code[expected[k - 1]], after = code[expected[k]];
        // The line number must go on rising across the change of column, so only the low 16 bits
        // are compared. Equal numbers count as out of order too, and a pair with a line not found
        // is skipped, since measure has reported it.
        if (before != -1 && after != -1 && (before & 0xffff) >= (after & 0xffff))
            out_of_order++;
    }
    EXPECT_EQ(out_of_order, 0) << "lines out of reading order";
}

void expect_no_line_across_a_gutter(const pagegen::GeneratedPage &page, const PageResult &result)
{
    // Fails only when a line reaches past both edges: an extent from 100 to 900 crosses a gutter
    // from 480 to 560, while one that ends at 500 passes.
    for (const auto &[code, extent] : result.extent_of_code)
        for (const QRect &gutter : page.gutters)
            EXPECT_FALSE(extent.left() < gutter.left() && extent.right() > gutter.right())
                << "line " << (code & 0xffff) << " crosses the gutter at x " << gutter.left();
}

pagegen::PageRecipe small_page(int columns, bool rulings)
{
    pagegen::PageRecipe recipe;
    recipe.columns = columns;
    recipe.rulings = rulings;
    recipe.width_inches = 2.0 + 1.6 * columns;
    recipe.height_inches = 4.5;
    // The seed depends on the column count alone, so a page with rulings and its twin without
    // differ in nothing else in the recipe.
    recipe.seed = unsigned(7 + columns);
    return recipe;
}

pagegen::PageRecipe a4(int columns, const char *font, double points, double gutter, bool justified,
                       unsigned seed = 0)
{
    pagegen::PageRecipe recipe;
    recipe.columns = columns;
    recipe.font_family = font;
    recipe.font_points = points;
    recipe.gutter_inches = gutter;
    recipe.justified = justified;
    recipe.paragraphs = true;
    // A seed of 0 stands for one derived from columns and size: 2 columns at 10 pt give 2 * 31 +
    // 10 = 72. The font does not enter into it.
    recipe.seed = seed != 0 ? seed : unsigned(columns * 31 + int(points));
    return recipe;
}

struct Case {
    const char *name;
    pagegen::PageRecipe recipe;
};

void expect_layout(const std::vector<Case> &cases)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const pagegen::GeneratedPage page = pagegen::generate_page(c.recipe);
        // Keeps a nearly empty page from passing because there was little to check. A failed
        // ASSERT here returns from the function, so the cases after it do not run; the EXPECT
        // checks let them go on.
        ASSERT_GE(page.lines.size(), size_t(4 * c.recipe.columns));
        const arrays::intarray labels = segment(page);
        // Must come before measure, which reads labels at image coordinates.
        ASSERT_EQ(labels.dim(0), page.image.width());
        ASSERT_EQ(labels.dim(1), page.image.height());
        const PageResult result = measure(page, labels);
        expect_reading_order(page, result);
        expect_no_line_across_a_gutter(page, result);
        EXPECT_EQ(result.text_pixels_in_pictures, 0) << "text lines inside the picture";
        // Pages with several columns may have separators between them, so only single columns are
        // held to none.
        if (c.recipe.columns == 1) {
            EXPECT_EQ(result.separator_pixels, 0) << "a separator inside the one column";
        }
    }
}

} // namespace

// Small pages in the generator's plain style, with and without rulings.
TEST_F(EnginePages, SmallPagesWithAndWithoutRulings)
{
    std::vector<Case> cases;
    for (bool rulings : {false, true})
        for (int columns = 1; columns <= 3; columns++)
            cases.push_back({rulings ? "small page with rulings" : "small page", small_page(columns, rulings)});
    expect_layout(cases);
}

// A4 at 300 dpi: left-aligned columns with ragged right edges and justified
// ones, in several fonts and sizes, beside narrow and wide gutters.
TEST_F(EnginePages, ColumnsBesideRaggedAndJustifiedEdges)
{
    // The two cases ending in a 3 use that as their seed in place of the derived 103 and 74.
    expect_layout({
        {"1 column ragged, DejaVu Sans 10 pt", a4(1, "DejaVu Sans", 10, 0.35, false)},
        {"2 columns ragged, Liberation Serif 11 pt, narrow gutter", a4(2, "Liberation Serif", 11, 0.3, false)},
        {"2 columns ragged, DejaVu Sans 10 pt, wide gutter", a4(2, "DejaVu Sans", 10, 0.5, false)},
        {"2 columns justified, Nimbus Roman 12 pt", a4(2, "Nimbus Roman", 12, 0.35, true)},
        {"3 columns ragged, DejaVu Serif 10 pt, narrow gutter", a4(3, "DejaVu Serif", 10, 0.3, false)},
        {"3 columns ragged, URW Bookman 10 pt, narrow gutter", a4(3, "URW Bookman", 10, 0.3, false, 3)},
        {"2 columns ragged, Liberation Sans 12 pt, wide gutter", a4(2, "Liberation Sans", 12, 0.5, false, 3)},
        {"3 columns ragged, Liberation Sans 12 pt, wide gutter", a4(3, "Liberation Sans", 12, 0.5, false)},
        {"3 columns justified, URW Bookman 10 pt", a4(3, "URW Bookman", 10, 0.4, true)},
    });
}

// A photograph-like block of noise stays out of the text lines, and the
// columns around it keep their order.
TEST_F(EnginePages, PicturesStayOutOfTheText)
{
    pagegen::PageRecipe one = a4(1, "DejaVu Serif", 11, 0.35, false);
    one.picture = true;
    pagegen::PageRecipe two = a4(2, "Liberation Sans", 10, 0.4, true);
    two.picture = true;
    // At 600 dpi the picture's specks outnumber any one letter width.
    pagegen::PageRecipe one_600 = a4(1, "Liberation Sans", 11, 0.35, false, 15);
    one_600.picture = true;
    one_600.dpi = 600;
    expect_layout({{"1 column with a picture", one},
                   {"2 columns with a picture", two},
                   {"1 column with a picture at 600 dpi", one_600}});
}

// One column stays one column: no separator between words that line up, or
// beside short last lines and indented first lines.
TEST_F(EnginePages, OneColumnGetsNoSeparator)
{
    pagegen::PageRecipe aligned = a4(1, "Liberation Serif", 10, 0.35, false);
    aligned.aligned_gaps = true;
    pagegen::PageRecipe aligned_justified = a4(1, "DejaVu Sans", 11, 0.35, true);
    aligned_justified.aligned_gaps = true;
    // Copied after aligned_gaps is set, so this recipe differs from the first in resolution only.
    pagegen::PageRecipe aligned_600 = aligned;
    aligned_600.dpi = 600;
    expect_layout({
        {"ragged with paragraphs, Liberation Sans 12 pt", a4(1, "Liberation Sans", 12, 0.35, false)},
        {"words lining up, ragged", aligned},
        {"words lining up, justified", aligned_justified},
        {"words lining up at 600 dpi", aligned_600},
    });
}

// The same columns at 600 dpi.
TEST_F(EnginePages, ColumnsAt600Dpi)
{
    pagegen::PageRecipe two = a4(2, "DejaVu Sans", 10, 0.35, false);
    two.dpi = 600;
    pagegen::PageRecipe three = a4(3, "Liberation Serif", 11, 0.3, true);
    three.dpi = 600;
    three.picture = true;
    expect_layout({{"2 columns ragged at 600 dpi", two}, {"3 columns justified with a picture at 600 dpi", three}});
}

#if defined(OCR_PAGEGEN_TOOL) && defined(OCR_LAYOUT_TOOL)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string output_of(const std::string &command)
{
    // Holds standard output only. The exit status is dropped and a failed popen gives an empty
    // string, so callers must judge a command by its text.
    std::string text;
    if (std::FILE *pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        // The buffer has no terminating zero, so the count from fread sets how much is appended.
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            text.append(buffer, n);
        ::pclose(pipe);
    }
    return text;
}

} // namespace

// The driver writes the label image as a PNG that outside tools read, and
// summarises columns and lines.
TEST(LayoutDriver, SegmentWritesLabelPngAndSummary)
{
    // mkdtemp writes the final name over the X's, so this has to be a writable array and is copied
    // to dir only afterwards.
    char dir_template[] = "/tmp/ocr-engine-driver-XXXXXX";
    ASSERT_NE(::mkdtemp(dir_template), nullptr);
    const std::string dir = dir_template;
    ASSERT_EQ(std::system((std::string(OCR_PAGEGEN_TOOL) + " --columns 2 " + dir + "/page.png " + dir +
                           "/truth.json 2>/dev/null").c_str()),
              0);
    const std::string summary =
        output_of(std::string(OCR_LAYOUT_TOOL) + " --segment " + dir + "/labels.png " + dir + "/page.png");
    // rfind with position 0 can match only at the very start, so this tests a prefix.
    EXPECT_EQ(summary.rfind("columns 2\ncolumn 1 ", 0), 0u) << summary.substr(0, 200);
    EXPECT_NE(summary.find("\ncolumn 2 "), std::string::npos);
    EXPECT_NE(summary.find("\nline 2 "), std::string::npos);
    // With debug_layout the line boxes and fits, then the column boxes, come first.
    const std::string debug = output_of("debug_layout=1 " + std::string(OCR_LAYOUT_TOOL) + " --segment " + dir +
                                        "/labels.png " + dir + "/page.png");
    int x0, y0, x1, y1, xheight;
    float offset, slope, depth;
    // sscanf returns how many values it converted; all eight show that the first line has the
    // expected shape, and the values themselves are not checked.
    EXPECT_EQ(std::sscanf(debug.c_str(), "%d %d %d %d %f %f %f %d\n", &x0, &y0, &x1, &y1, &offset, &slope, &depth,
                          &xheight),
              8)
        << debug.substr(0, 200);
    EXPECT_NE(debug.find("columns 2\n"), std::string::npos);
    const std::string identify = output_of("identify -format '%m %w %h' " + dir + "/labels.png");
    const std::string page = output_of("identify -format '%w %h' " + dir + "/page.png");
    // Compares the format and size of the label image with the page's size. If identify cannot
    // run, both strings are empty and the comparison with "PNG " fails.
    EXPECT_EQ(identify, "PNG " + page);
    std::filesystem::remove_all(dir);
}
#endif
