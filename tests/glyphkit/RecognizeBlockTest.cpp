#include "TextPage.h"
#include "glyphkit/RecognizeBlock.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

std::string Native(const QString& path) { return QFile::encodeName(path).toStdString(); }

class RecognizeBlockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "glyphkit-test";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance())
            new QGuiApplication(argc, argv);  // for the fonts
        ASSERT_TRUE(QFile::link("/usr/share/tesseract-ocr/5/tessdata/eng.traineddata", dir.filePath("eng.tdat")));
        const QImage hello = TextPage("HELLO WORLD 123"), second = TextPage("SECOND PAGE");
        size = hello.size();
        ASSERT_TRUE(hello.save(dir.filePath("hello.png")));
        ASSERT_TRUE(second.save(dir.filePath("second.png")));
    }
    int Recognize(const QString& image, int left, int top, int width, int height, std::string language = "eng")
    {
        buffer.assign(glyphkit::kRecognizeBufferSize, 'x');
        return glyphkit::RecognizeBlock(Native(dir.path()), language, Native(dir.filePath(image)), left, top, width,
                                        height, buffer.data());
    }
    std::string Text() const { return buffer.data(); }
    glyphkit::ReadText ReadGrey(const QImage& image, bool oneBlock, int readDpi = 0)
    {
        glyphkit::ReadText text;
        EXPECT_EQ(glyphkit::RecognizeGrey(Native(dir.path()), "eng",
                                          {image.constBits(), image.width(), image.height(),
                                           int(image.bytesPerLine()), 300, oneBlock, readDpi},
                                          text),
                  glyphkit::BlockRecognized);
        return text;
    }

    QTemporaryDir dir;
    QSize size;
    std::vector<char> buffer;
};

// A grey page 1400 x 500 with `under` at its top left and lines of 48 pixel
// letters over it, each from its baseline's start.
QImage GreyPage(const char* family, const std::vector<std::pair<QPoint, QString>>& lines, const QImage& under = QImage())
{
    QImage page = BlankPage(1400, 500);
    {
        QPainter painter(&page);
        painter.drawImage(0, 0, under);
        QFont font(QString::fromLatin1(family));
        font.setPixelSize(48);
        painter.setFont(font);
        for (const auto& [at, text] : lines)
            painter.drawText(at, text);
    }
    return page.convertToFormat(QImage::Format_Grayscale8);
}

}  // namespace

TEST_F(RecognizeBlockTest, RegionsReachingBeyondTheEdgesAreClamped)
{
    // Layout blocks are grown by 2 pixels, so the engine is asked for (-1, -1, w + 3, h + 3).
    ASSERT_EQ(Recognize("hello.png", -1, -1, size.width() + 3, size.height() + 3), glyphkit::BlockRecognized);
    EXPECT_EQ(Text(), "HELLO WORLD 123\n");
    ASSERT_EQ(Recognize("hello.png", 1, 1, size.width() - 1, size.height() - 1), glyphkit::BlockRecognized);
    EXPECT_EQ(Text(), "HELLO WORLD 123\n");
}

TEST_F(RecognizeBlockTest, EmptyRegionsAndFailuresLeaveAnEmptyText)
{
    const struct {
        const char* what;
        QString image;
        int left, top, width, height;
        std::string language;
        int result;
    } cases[] = {
        {"no width", "hello.png", 10, 10, 0, 50, "eng", glyphkit::BlockRecognized},
        {"negative height", "hello.png", 10, 10, 50, -3, "eng", glyphkit::BlockRecognized},
        {"wholly outside", "hello.png", 100000, 10, 50, 50, "eng", glyphkit::BlockRecognized},
        {"missing model", "hello.png", 0, 0, 100, 100, "deu", glyphkit::BlockModelMissing},
        {"a code that is a path", "hello.png", 0, 0, 100, 100, "../eng", glyphkit::BlockModelMissing},
        {"missing image", "gone.png", 0, 0, 100, 100, "eng", glyphkit::BlockImageUnreadable},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Recognize(c.image, c.left, c.top, c.width, c.height, c.language), c.result) << c.what;
        EXPECT_EQ(Text(), "") << c.what;
    }
}

TEST_F(RecognizeBlockTest, ThreadsKeepTheirOwnEngines)
{
    std::string results[2];
    std::vector<std::thread> threads;
    const char* images[2] = {"hello.png", "second.png"};
    for (int t = 0; t < 2; t++)
        threads.emplace_back([&, t] {
            std::vector<char> own(glyphkit::kRecognizeBufferSize);
            for (int round = 0; round < 2; round++)
                glyphkit::RecognizeBlock(Native(dir.path()), "eng", Native(dir.filePath(images[t])), 0, 0,
                                         size.width(), size.height(), own.data());
            results[t] = own.data();
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(results[0], "HELLO WORLD 123\n");
    EXPECT_EQ(results[1], "SECOND PAGE\n");
}

TEST_F(RecognizeBlockTest, TheEngineStartsNoThreadsOfItsOwn)
{
    // Threads the engine parallelises with stay alive as long as the thread
    // that started them: counted on a thread of its own, before it ends.
    const auto threadCount = [] {
        return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    };
    qsizetype before = 0, after = 0;
    int result = 0;
    std::thread reader([&] {
        before = threadCount();
        result = Recognize("hello.png", 0, 0, size.width(), size.height());
        after = threadCount();
    });
    reader.join();
    ASSERT_EQ(result, glyphkit::BlockRecognized);
    EXPECT_EQ(Text(), "HELLO WORLD 123\n");
    EXPECT_EQ(after, before);
}

TEST_F(RecognizeBlockTest, GreyImagesInMemoryAreReadWithHowSureTheEngineIs)
{
    const QImage hello = TextPage("HELLO WORLD 123").convertToFormat(QImage::Format_Grayscale8);
    QImage noise(hello.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < noise.height(); y++)
        for (int x = 0; x < noise.width(); x++)
            noise.scanLine(y)[x] = uchar((x * 7919 + y * 104729) % 251 > 125 ? 0 : 255);
    for (bool oneBlock : {false, true}) {
        const glyphkit::ReadText text = ReadGrey(hello, oneBlock);
        EXPECT_EQ(text.text, "HELLO WORLD 123\n");
        EXPECT_GE(text.confidence, 80);
        EXPECT_LT(ReadGrey(noise, oneBlock).confidence, 60) << ReadGrey(noise, oneBlock).text;
    }
    // A page scaled up from 150 dpi, read at that resolution, and one that asks for more than it has.
    const QImage scaledUp = TextPage("HELLO WORLD 123")
                                .scaled(hello.width() / 2, hello.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .scaled(hello.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_Grayscale8);
    for (const int readDpi : {150, 600}) {
        const glyphkit::ReadText text = ReadGrey(scaledUp, false, readDpi);
        EXPECT_EQ(text.text, "HELLO WORLD 123\n") << readDpi;
        EXPECT_GE(text.confidence, 80) << readDpi;
    }
    const glyphkit::ReadText nothing = ReadGrey(QImage(), false);
    EXPECT_EQ(nothing.text, "");
    EXPECT_EQ(nothing.confidence, 0);
    glyphkit::ReadText missing;
    EXPECT_EQ(glyphkit::RecognizeGrey(Native(dir.path()), "xyz", {hello.constBits(), 10, 10, 10, 300, false}, missing),
              glyphkit::BlockModelMissing);
}

// A laid-out reading the caller doubts is read again as one block, the
// second reading the one kept; one read as one block from the start is not.
TEST_F(RecognizeBlockTest, AReadingLaidOutIsReadAgainAsOneBlockWhenAsked)
{
    const QImage hello = TextPage("HELLO WORLD 123").convertToFormat(QImage::Format_Grayscale8);
    for (const bool oneBlock : {false, true}) {
        int asked = 0;
        glyphkit::ReadText read;
        ASSERT_EQ(glyphkit::RecognizeGrey(Native(dir.path()), "eng",
                                          {hello.constBits(), hello.width(), hello.height(),
                                           int(hello.bytesPerLine()), 300, oneBlock, 150},
                                          read,
                                          [&](const glyphkit::ReadText& first) {
                                              EXPECT_EQ(first.text, "HELLO WORLD 123\n");
                                              read.text = "the first reading, which the second replaces";
                                              return ++asked == 1;
                                          }),
                  glyphkit::BlockRecognized);
        EXPECT_EQ(asked, oneBlock ? 0 : 1);
        EXPECT_EQ(read.text, "HELLO WORLD 123\n") << oneBlock;
    }
}

// Laid out, a block leaves out the lines the engine doubts (specks under the
// text, read as letters) beside a line it is sure of; a block the user drew
// keeps all that is read in it.
TEST_F(RecognizeBlockTest, LinesTheEngineDoubtsAreLeftOutOfLaidOutBlocks)
{
    QImage page = BlankPage(1400, 450);
    {
        QPainter painter(&page);
        painter.drawImage(0, 0, TextPage("HELLO WORLD 123"));
        std::mt19937 random(3);
        for (int i = 0; i < 60; i++)
            painter.fillRect(40 + int(random() % 1300), 330 + int(random() % 60), 4 + int(random() % 12),
                             4 + int(random() % 30), Qt::black);
    }
    page = page.convertToFormat(QImage::Format_Grayscale8);
    for (bool oneBlock : {false, true})
        EXPECT_EQ(QString::fromStdString(ReadGrey(page, oneBlock).text).trimmed().toStdString(), "HELLO WORLD 123")
            << oneBlock;
    ASSERT_TRUE(page.save(dir.filePath("text-and-specks.png")));
    ASSERT_EQ(Recognize("text-and-specks.png", 0, 0, page.width(), page.height()), glyphkit::BlockRecognized);
    EXPECT_NE(Text(), "HELLO WORLD 123\n");
    EXPECT_EQ(Text().rfind("HELLO WORLD 123\n", 0), 0u) << Text();

    // Alone, with no line the engine is sure of, the specks are kept as read:
    // nothing tells them from a faded page's text.
    const QImage specks = page.copy(0, 300, page.width(), 150);
    ASSERT_TRUE(specks.save(dir.filePath("specks.png")));
    ASSERT_EQ(Recognize("specks.png", 0, 0, specks.width(), specks.height()), glyphkit::BlockRecognized);
    EXPECT_NE(Text(), "");
    EXPECT_EQ(ReadGrey(specks, true).text, Text());
}

// Of a line the engine doubts, the words it is sure of stay: an index entry
// whose dot leaders read as junk keeps its name, not the junk.
TEST_F(RecognizeBlockTest, TheSureWordsOfADoubtfulLineStay)
{
    const QImage page = GreyPage("DejaVu Sans Mono", {{QPoint(40, 340), "decodearray . . . . . . . . . . . . 1"},
                                                      {QPoint(40, 420), "draft . . . . . . . . . . . . . . . 3"}},
                                 TextPage("HELLO WORLD 123"));
    const QString text = QString::fromStdString(ReadGrey(page, false).text);
    EXPECT_TRUE(text.startsWith("HELLO WORLD 123\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\ndraft")) << text.toStdString();
    EXPECT_FALSE(text.contains(" ee")) << text.toStdString();
}

TEST_F(RecognizeBlockTest, APhotographLaidOutIsAPictureOnly)
{
    // Rolling shades with a fine grain, as a photograph of a crowd.
    QImage photo(900, 500, QImage::Format_Grayscale8);
    for (int y = 0; y < photo.height(); y++)
        for (int x = 0; x < photo.width(); x++) {
            const double shade = 128 + 90 * std::sin(x / 37.0) * std::cos(y / 23.0);
            const int grain = (x * 7919 + y * 104729) % 61 - 30;
            photo.scanLine(y)[x] = uchar(std::clamp(int(shade) + grain, 0, 255));
        }
    const QImage hello = TextPage("HELLO WORLD 123").convertToFormat(QImage::Format_Grayscale8);
    EXPECT_TRUE(ReadGrey(photo, false).pictureOnly) << ReadGrey(photo, false).text;
    EXPECT_FALSE(ReadGrey(photo, true).pictureOnly);  // read as one block, nothing is laid out
    EXPECT_FALSE(ReadGrey(hello, false).pictureOnly);
    EXPECT_FALSE(ReadGrey(QImage(), false).pictureOnly);
}

TEST_F(RecognizeBlockTest, GreyLettersOnADarkBandAreRead)
{
    // As a slide's title bar: the margin the engine needs round the band must not be white.
    const QImage band = TextPage("HELLO WORLD 123", 30, 110).convertToFormat(QImage::Format_Grayscale8);
    for (bool oneBlock : {false, true}) {
        glyphkit::ReadText read;
        ASSERT_EQ(glyphkit::RecognizeGrey(Native(dir.path()), "eng",
                                          {band.constBits(), band.width(), band.height(), int(band.bytesPerLine()),
                                           300, oneBlock},
                                          read),
                  glyphkit::BlockRecognized);
        EXPECT_EQ(read.text, "HELLO WORLD 123\n") << oneBlock;
    }
}

// A reading tells which lines another layout found it missed, by where its
// words lie in the image's own pixels, also when read at a lower
// resolution: a line of text is read, a box on blank paper is missed.
TEST_F(RecognizeBlockTest, ALineNoWordOfAReadingLiesOnIsMissed)
{
    const QImage page = GreyPage("DejaVu Sans", {{QPoint(60, 120), "Harbour cranes lift the crates"},
                                                 {QPoint(60, 220), "while the gulls circle above"}});
    const std::vector<glyphkit::LineBox> lines = {
        {60, 80, 900, 135}, {60, 180, 900, 235}, {60, 330, 900, 385}, {1000, 80, 1390, 135}};
    for (const int readDpi : {0, 200}) {
        const glyphkit::ReadText read = ReadGrey(page, false, readDpi);
        const std::vector<glyphkit::LineBox> missed = glyphkit::LinesMissed(read, lines);
        ASSERT_EQ(missed.size(), 2u) << readDpi << ": " << read.text;
        EXPECT_EQ(missed[0].top, 330) << "blank paper under the text";
        EXPECT_EQ(missed[1].left, 1000) << "blank paper beside the text";
    }
}

// Lines read apart go before the first line of the reading below their
// middle that shares some of their width (not one beside them in another
// column), as a paragraph of their own; after all of it when none does.
TEST(InsertLines, LinesReadApartGoInTheirPlace)
{
    const auto reading = [] {
        glyphkit::ReadText read;
        read.text = "Left one\nLeft two\n\nRight one\n";
        read.lines = {{"Left one\n", {{0, 0, 400, 40}}},
                      {"Left two\n", {{0, 50, 400, 90}}},
                      {"Right one\n", {{500, 200, 900, 240}}}};
        return read;
    };
    struct Case {
        const char* what;
        glyphkit::LineBox box;
        std::string text;
    } cases[] = {
        {"above the first line", {0, -60, 400, -10}, "Missed\n\nLeft one\nLeft two\n\nRight one\n"},
        {"between two lines", {0, 20, 400, 45}, "Left one\nMissed\n\nLeft two\n\nRight one\n"},
        {"under its column, above a line beside it", {0, 150, 400, 190}, "Left one\nLeft two\n\nRight one\nMissed\n"},
        {"above the other column", {500, 100, 900, 150}, "Left one\nLeft two\n\nMissed\n\nRight one\n"},
    };
    for (const Case& c : cases) {
        glyphkit::ReadText read = reading();
        glyphkit::InsertLines(read, c.box, "Missed\n");
        EXPECT_EQ(read.text, c.text) << c.what;
        EXPECT_EQ(read.lines.size(), 4u) << c.what;
    }
}
