/*
 * Checks generated pages against their own ground truth, then uses that truth to judge the layout
 * statistics. A page is turned into grey levels, thresholded, labelled and boxed, and the boxes
 * feed the character statistics. When the layout tool is configured, the same comparison also runs
 * through the command-line programs, with a PNG and a JSON file between them.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "imgbase/components.h"
#include "layout/char_stats.h"
#include "page_generator.h"

namespace {

void ensure_application()
{
    // Qt keeps references to argc and argv for the life of the application, so they are static.
    // The application is made once, shared by the tests and left alive until the process ends.
    static int argc = 1;
    static char name[] = "ocr_rendered_page_tests";
    static char *argv[] = {name, nullptr};
    if (!QGuiApplication::instance())
        new QGuiApplication(argc, argv);
}

layout::CharStats statistics_of(const pagegen::GeneratedPage &page)
{
    arrays::bytearray grey = page.to_bytearray();
    arrays::intarray labels;
    arrays::resize_like(labels, grey);
    // Levels below 128 count as ink. Labelling then overwrites these 0 and 1 values in place, and
    // the boxes are read from the result.
    for (int64_t i = 0; i < grey.length(); i++)
        labels.data[i] = grey.data[i] < 128;
    imgbase::label_components(labels);
    arrays::rectarray boxes;
    imgbase::label_bounding_boxes(boxes, labels);
    layout::CharStats stats;
    // Classification takes the boxes; the spacing step has no input of its own and works from what
    // stats already holds.
    stats.classify_components(boxes);
    stats.compute_spacing();
    return stats;
}

} // namespace

TEST(RenderedPage, GroundTruthIsConsistent)
{
    ensure_application();
    for (int columns = 1; columns <= 3; columns++) {
        pagegen::PageRecipe recipe;
        recipe.columns = columns;
        recipe.seed = unsigned(columns);
        recipe.rulings = columns > 1;
        const pagegen::GeneratedPage page = pagegen::generate_page(recipe);
        EXPECT_EQ(page.image.width(), 2481);
        EXPECT_EQ(page.image.height(), 3507);
        // Fatal on failure, because the loops below index page.columns up to this count.
        ASSERT_EQ(int(page.columns.size()), columns);
        EXPECT_GT(page.lines.size(), size_t(45 * columns)); // about 52 lines a column at 10 pt
        for (int c = 1; c < columns; c++)
            EXPECT_LT(page.columns[c - 1].right(), page.columns[c].left()) << "columns left to right";
        for (const pagegen::LineTruth &line : page.lines) {
            EXPECT_TRUE(page.columns[line.column].contains(line.box));
            EXPECT_FALSE(line.text.isEmpty());
        }
        // one rule per column and one per gutter
        EXPECT_EQ(int(page.rulings.size()), recipe.rulings ? 2 * columns - 1 : 0);
        const arrays::bytearray grey = page.to_bytearray();
        const pagegen::LineTruth &first = page.lines.front();
        // The pixel just left of the box must be white and the box's first column must hold some
        // black, so the left edge is tight. QRect's bottom() is inclusive, hence the <= in the
        // loop.
        EXPECT_EQ(grey(first.box.left() - 1, first.box.top()), 255);
        int ink = 0;
        for (int y = first.box.top(); y <= first.box.bottom(); y++)
            ink += grey(first.box.left(), y) == 0;
        EXPECT_GT(ink, 0) << "the line box touches its ink";
    }
}

TEST(RenderedPage, XHeightMatchesTheFont)
{
    ensure_application();
    for (double points : {9.0, 10.0, 12.0}) {
        pagegen::PageRecipe recipe;
        recipe.columns = 2;
        recipe.font_points = points;
        const pagegen::GeneratedPage page = pagegen::generate_page(recipe);
        const layout::CharStats stats = statistics_of(page);
        // The measured height is compared with the pixel height of the lower-case letters, with
        // one pixel of tolerance, rather than with the font's metric.
        EXPECT_NEAR(stats.xheight, page.lowercase_height_pixels, 1) << points << " pt";
        // The lower-case letters overshoot the metric x-height by about a pixel.
        EXPECT_NEAR(page.lowercase_height_pixels, page.xheight_pixels, 1.5) << points << " pt";
        EXPECT_GT(stats.word_spacing, stats.char_spacing);
        EXPECT_GT(stats.line_spacing, 0);
    }
}

#ifdef OCR_LAYOUT_TOOL
namespace {
QString run_tool(const QString &program, const QStringList &arguments, int expected_exit = 0)
{
    QProcess process;
    process.start(program, arguments);
    // Waits up to 60 seconds. A program that does not start or finish in time fails here, and a
    // wrong exit code shows what the tool wrote to stderr.
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), expected_exit) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

TEST(RenderedPage, CommandLineToolsWriteAndReadAPage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString png = folder.filePath("page.png"), json = folder.filePath("truth.json");
    run_tool(OCR_PAGEGEN_TOOL, {"--columns", "3", "--seed", "5", "--rulings", png, json});
    QFile truth_file(json);
    ASSERT_TRUE(truth_file.open(QIODevice::ReadOnly));
    const QJsonObject truth = QJsonDocument::fromJson(truth_file.readAll()).object();
    EXPECT_EQ(truth["columns"].toArray().size(), 3);
    // Three columns give three column rules and two gutter rules.
    EXPECT_EQ(truth["rulings"].toArray().size(), 5);

    // Split into lines, so contains() compares whole lines and "xheight 4" cannot match "xheight
    // 41".
    const QStringList report = run_tool(OCR_LAYOUT_TOOL, {png}).split('\n');
    EXPECT_TRUE(report.contains("page 2481 3507"));
    const int lowercase = truth["lowercase_height"].toInt();
    bool near = false;
    // Accepts the true height or one pixel either side, as in XHeightMatchesTheFont.
    for (int delta = -1; delta <= 1; delta++)
        near |= report.contains(QString("xheight %1").arg(lowercase + delta));
    EXPECT_TRUE(near) << report.join(" | ").toStdString();

    // Exit code 1 means the image could not be read, 2 that no arguments were given.
    run_tool(OCR_LAYOUT_TOOL, {folder.filePath("missing.png")}, 1);
    run_tool(OCR_LAYOUT_TOOL, {}, 2);
}
#endif
