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

bool is_text_code(int v)
{
    const int column = v >> 16;
    return column >= 1 && column <= 31 && (v & 0xff00) < 0xfa00;
}

class EnginePages : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "engine_pages_test";
        static char *argv[] = {name, nullptr};
        if (!QGuiApplication::instance())
            new QGuiApplication(argc, argv);
    }
};

struct Case {
    int columns;
    bool rulings;
};

} // namespace

// Every column is found, every line carries one line number of its own, and
// the line numbers run through the columns from the right, each column from
// its last line up (the engine's geometry counts y upwards; the recognition
// worker reverses the order).
TEST_F(EnginePages, ColumnsLinesAndReadingOrder)
{
    const Case cases[] = {{1, false}, {2, false}, {3, false}, {1, true}, {2, true}, {3, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " columns" << (c.rulings ? " with rulings" : ""));
        pagegen::PageRecipe recipe;
        recipe.columns = c.columns;
        recipe.rulings = c.rulings;
        recipe.width_inches = 2.0 + 1.6 * c.columns;
        recipe.height_inches = 4.5;
        recipe.seed = unsigned(7 + c.columns);
        const pagegen::GeneratedPage page = pagegen::generate_page(recipe);
        arrays::bytearray grey = page.to_bytearray();
        arrays::autodel<layout::ISegmentPage> segmenter(layout::create_rast_segmenter());
        arrays::intarray labels;
        segmenter->label_page(labels, grey);
        ASSERT_EQ(labels.dim(0), grey.dim(0));
        ASSERT_EQ(labels.dim(1), grey.dim(1));
        ASSERT_GE(page.lines.size(), size_t(4 * c.columns));

        // The text code of each truth line: the one code all its ink carries.
        std::vector<int> code_of_line;
        std::map<int, int> line_of_code;
        for (size_t i = 0; i < page.lines.size(); i++) {
            const QRect &box = page.lines[i].box;
            std::map<int, int> counts;
            int ink = 0;
            for (int x = box.left(); x <= box.right(); x++)
                for (int y = box.top(); y <= box.bottom(); y++)
                    if (grey(x, y) < 128) {
                        ink++;
                        const int v = labels(x, y);
                        if (is_text_code(v))
                            counts[v]++;
                    }
            ASSERT_FALSE(counts.empty()) << "line " << i << " not found";
            auto best = std::max_element(counts.begin(), counts.end(),
                                         [](auto &a, auto &b) { return a.second < b.second; });
            EXPECT_GE(best->second, ink * 95 / 100) << "line " << i << " split or partly lost";
            EXPECT_EQ(line_of_code.count(best->first), 0u) << "lines " << line_of_code[best->first] << " and "
                                                           << i << " merged";
            line_of_code[best->first] = int(i);
            code_of_line.push_back(best->first);
        }

        // One column code per truth column, all different.
        std::map<int, std::set<int>> codes_of_column;
        for (size_t i = 0; i < page.lines.size(); i++)
            codes_of_column[page.lines[i].column].insert(code_of_line[i] >> 16);
        std::set<int> column_codes;
        for (auto &[column, codes] : codes_of_column) {
            EXPECT_EQ(codes.size(), 1u) << "column " << column << " split";
            column_codes.insert(*codes.begin());
        }
        EXPECT_EQ(column_codes.size(), size_t(c.columns));

        // Reading order: rightmost column first, within a column bottom line first.
        std::vector<size_t> expected(page.lines.size());
        for (size_t i = 0; i < expected.size(); i++)
            expected[i] = i;
        std::sort(expected.begin(), expected.end(), [&](size_t a, size_t b) {
            const auto &la = page.lines[a], &lb = page.lines[b];
            if (la.column != lb.column)
                return la.column > lb.column;
            return la.box.top() > lb.box.top();
        });
        for (size_t k = 1; k < expected.size(); k++)
            EXPECT_LT(code_of_line[expected[k - 1]] & 0xffff, code_of_line[expected[k]] & 0xffff)
                << "lines " << expected[k - 1] << " and " << expected[k];
    }
}

#if defined(OCR_PAGEGEN_TOOL) && defined(OCR_LAYOUT_TOOL)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string output_of(const std::string &command)
{
    std::string text;
    if (std::FILE *pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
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
    char dir_template[] = "/tmp/ocr-engine-driver-XXXXXX";
    ASSERT_NE(::mkdtemp(dir_template), nullptr);
    const std::string dir = dir_template;
    ASSERT_EQ(std::system((std::string(OCR_PAGEGEN_TOOL) + " --columns 2 " + dir + "/page.png " + dir +
                           "/truth.json 2>/dev/null").c_str()),
              0);
    const std::string summary =
        output_of(std::string(OCR_LAYOUT_TOOL) + " --segment " + dir + "/labels.png " + dir + "/page.png");
    EXPECT_EQ(summary.rfind("columns 2\ncolumn 1 ", 0), 0u) << summary.substr(0, 200);
    EXPECT_NE(summary.find("\ncolumn 2 "), std::string::npos);
    EXPECT_NE(summary.find("\nline 2 "), std::string::npos);
    // With debug_layout the line boxes and fits, then the column boxes, come first.
    const std::string debug = output_of("debug_layout=1 " + std::string(OCR_LAYOUT_TOOL) + " --segment " + dir +
                                        "/labels.png " + dir + "/page.png");
    int x0, y0, x1, y1, xheight;
    float offset, slope, depth;
    EXPECT_EQ(std::sscanf(debug.c_str(), "%d %d %d %d %f %f %f %d\n", &x0, &y0, &x1, &y1, &offset, &slope, &depth,
                          &xheight),
              8)
        << debug.substr(0, 200);
    EXPECT_NE(debug.find("columns 2\n"), std::string::npos);
    const std::string identify = output_of("identify -format '%m %w %h' " + dir + "/labels.png");
    const std::string page = output_of("identify -format '%w %h' " + dir + "/page.png");
    EXPECT_EQ(identify, "PNG " + page);
    std::filesystem::remove_all(dir);
}
#endif
