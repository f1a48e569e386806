// Pages typeset by a word processor from documents the test writes (a photo
// in a column, large lettering, a pull quote between rules, a title over an
// indented list, a ruled table), read through ocrpages with the real
// engine: every word of the document once, nothing else, in its order. And
// how the blocks layout analysis made are read, next to ones the user drew.
#include "OutsideTool.h"
#include "WordRecall.h"

#include <recognition/RealPageWorkers.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <optional>
#include <map>
#include <random>

namespace {

using quillow::test::RunTool;

// What a page says, paragraph by paragraph (table rows are paragraphs of their cells).
using Paragraphs = QStringList;

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

QString Paragraph(const QString& text, const char* style = nullptr)
{
    return (style ? QStringLiteral("<text:p text:style-name=\"%1\">").arg(QLatin1String(style))
                  : QStringLiteral("<text:p>")) +
           Escaped(text) + QStringLiteral("</text:p>\n");
}

// A smooth grey pattern with grain, as a photograph binarises: large dark blobs and specks.
QByteArray PhotoPng()
{
    QImage photo(420, 300, QImage::Format_Grayscale8);
    std::mt19937 random(3);
    std::uniform_int_distribution<int> grain(-30, 30);
    for (int y = 0; y < photo.height(); y++)
        for (int x = 0; x < photo.width(); x++)
            photo.scanLine(y)[x] =
                uchar(std::clamp(int(128 + 60 * std::sin(x / 23.0) + 50 * std::cos(y / 17.0)) + grain(random), 0, 255));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "PNG");
    return png;
}

const char* const kHead = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.text">
<office:styles><style:default-style style:family="paragraph"><style:paragraph-properties fo:margin-bottom="0.2cm"/><style:text-properties fo:font-family="Liberation Serif" fo:font-size="12pt" fo:language="en" fo:country="US"/></style:default-style></office:styles>
<office:automatic-styles>
<style:style style:name="Big" style:family="paragraph"><style:text-properties fo:font-size="40pt" fo:font-weight="bold"/></style:style>
<style:style style:name="Poster" style:family="paragraph"><style:text-properties fo:font-family="Liberation Sans" fo:font-size="130pt" fo:font-weight="bold"/></style:style>
<style:style style:name="Tight" style:family="paragraph"><style:text-properties fo:font-family="Liberation Sans" fo:font-size="60pt" fo:font-weight="bold" fo:letter-spacing="-0.12cm"/></style:style>
<style:style style:name="Title" style:family="paragraph"><style:text-properties fo:font-size="20pt" fo:font-weight="bold"/></style:style>
<style:style style:name="Item" style:family="paragraph"><style:paragraph-properties fo:margin-left="2cm"/></style:style>
<style:style style:name="Quote" style:family="paragraph"><style:paragraph-properties fo:border-top="1.5pt solid #000000" fo:border-bottom="1.5pt solid #000000" fo:border-left="none" fo:border-right="none" fo:padding="0.25cm" fo:margin-top="0.4cm" fo:margin-bottom="0.4cm"/><style:text-properties fo:font-size="15pt" fo:font-style="italic"/></style:style>
<style:style style:name="Pic" style:family="graphic"><style:graphic-properties style:wrap="none"/></style:style>
<style:style style:name="Tab" style:family="table"><style:table-properties style:width="15cm" table:align="center"/></style:style>
<style:style style:name="Cell" style:family="table-cell"><style:table-cell-properties fo:padding="0.12cm" fo:border="0.8pt solid #000000"/></style:style>
<style:page-layout style:name="A4"><style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm" fo:margin-top="2cm" fo:margin-bottom="2cm" fo:margin-left="2cm" fo:margin-right="2cm"/></style:page-layout>
</office:automatic-styles>
<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="A4"/></office:master-styles>
<office:body><office:text>
)";
const char* const kTail = "</office:text></office:body></office:document>\n";

struct Document {
    QString name;
    QString body;  // between kHead and kTail
    Paragraphs paragraphs;  // in reading order
};

Document PhotoInAColumn()
{
    // As wide as the column's text, so that the column runs on round it.
    const Paragraphs text = {
        "Harbour News",
        "The harbour master opened the gates before sunrise and the first boats carried fresh fish to the market "
        "near the old stone bridge.",
        "Traders arrived from the northern villages with baskets of apples, warm bread and jars of honey for the "
        "weekend fair.",
        "Children watched the cranes lift wooden crates onto the quay while gulls circled above the busy water.",
        "In the afternoon a gentle wind turned the sails and the ferry left for the island with every seat taken.",
        "The council promised new lamps along the promenade so that evening walkers can enjoy the view in safety.",
        "Local painters set up their easels by the lighthouse and sold small pictures of the coast to visitors."};
    QString body = Paragraph(text[0], "Big") + Paragraph(text[1]) +
                   "<text:p><draw:frame draw:style-name=\"Pic\" text:anchor-type=\"as-char\" svg:width=\"16.5cm\" "
                   "svg:height=\"6cm\"><draw:image><office:binary-data>" +
                   QString::fromLatin1(PhotoPng().toBase64()) + "</office:binary-data></draw:image></draw:frame></text:p>";
    for (const QString& p : text.mid(2))
        body += Paragraph(p);
    return {"photo", body, text};
}

Document LargeLettering()
{
    // Letters too large for any text line (the engine takes them for pictures), then a line of large
    // lettering over the text in one column.
    const Paragraphs text = {
        "SALE",
        "SUMMER",
        "Tickets for the open air concerts go on sale at the town hall on Monday morning at nine o'clock.",
        "Bring a blanket, a warm jacket and something to drink, because the evenings by the lake grow cool."};
    return {"lettering", Paragraph(text[0], "Poster") + Paragraph(text[1], "Tight") + Paragraph(text[2]) + Paragraph(text[3]),
            text};
}

Document ListBetweenRules()
{
    const Paragraphs text = {
        "Garden Club Spring Programme",
        "Members meet every Tuesday evening in the library hall to share seeds, plans and good advice about "
        "growing vegetables in small spaces.",
        "1. Prepare the soil with compost before the last frost.",
        "2. Sow beans and peas in rows along a sunny fence.",
        "3. Water young plants early in the morning.",
        "4. Protect lettuce from snails with copper tape.",
        "5. Harvest herbs often so that they keep growing.",
        "6. Record every planting date in a small notebook.",
        "A garden teaches patience more kindly than any book.",
        "Our autumn exhibition will show the largest pumpkins grown by members and the prize winning roses from "
        "the river allotments."};
    QString body = Paragraph(text[0], "Title") + Paragraph(text[1]);
    for (int i = 2; i < 8; i++)
        body += Paragraph(text[i], "Item");
    body += Paragraph(text[8], "Quote") + Paragraph(text[9]);
    return {"list", body, text};
}

Document RuledTable()
{
    const QList<QStringList> rows = {{"Town", "Population", "Market day"},
                                     {"Ashford", "12400", "Monday"},
                                     {"Brookfield", "8150", "Wednesday"},
                                     {"Castleton", "21900", "Friday"},
                                     {"Dunmore", "5300", "Saturday"}};
    const QString before = "The survey counted every stall in four towns during the summer and asked traders which "
                           "day brings the most customers.";
    const QString after = "Friday remains the busiest day in the largest town while smaller places prefer the quiet "
                          "start of the week.";
    QString table = "<table:table table:name=\"T\" table:style-name=\"Tab\"><table:table-column "
                    "table:number-columns-repeated=\"3\"/>";
    Paragraphs text = {"Regional Market Survey", before};
    for (const QStringList& row : rows) {
        table += "<table:table-row>";
        for (const QString& cell : row)
            table += "<table:table-cell table:style-name=\"Cell\" office:value-type=\"string\">" + Paragraph(cell) +
                     "</table:table-cell>";
        table += "</table:table-row>";
        text.append(row.join(' '));
    }
    table += "</table:table>";
    text.append(after);
    return {"table", Paragraph(text[0], "Title") + Paragraph(before) + table + Paragraph(after), text};
}

QString Normalised(const QString& text) { return Words(text).join(' '); }

// The share of the words read that the page holds, counting repeats.
double WordPrecision(const QStringList& truth, const QStringList& found) { return WordRecall(found, truth); }

class TypesetPages : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir_ = new QTemporaryDir;
        documents_ = new std::map<QString, Document>;
        QStringList sources;
        for (const Document& d : {PhotoInAColumn(), LargeLettering(), ListBetweenRules(), RuledTable()}) {
            (*documents_)[d.name] = d;
            QFile file(dir_->filePath(d.name + ".fodt"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write((QString::fromLatin1(kHead) + d.body + QString::fromLatin1(kTail)).toUtf8());
            sources.append(file.fileName());
        }
        const QString folder = dir_->path();
        const auto typeset = RunTool(QStringLiteral("soffice"),
                                     QStringList{"-env:UserInstallation=file://" + folder + "/profile", "--headless",
                                                 "--convert-to", "pdf", "--outdir", folder} +
                                         sources);
        ASSERT_EQ(typeset.exitCode, 0) << typeset.output.toStdString();
        QStringList pages;
        for (const auto& [name, document] : *documents_) {
            const QString page = folder + "/" + name;
            ASSERT_EQ(RunTool("pdftoppm", {"-r", "300", "-gray", "-png", "-singlefile", page + ".pdf", page}).exitCode, 0);
            pages.append(page + ".png");
        }
        // The program's model folder under a data home of the test's own.
        const QString models = dir_->filePath(QStringLiteral("data/Fennick/Quillow Pro/tdata"));
        ASSERT_TRUE(QDir().mkpath(models));
        ASSERT_TRUE(QFile::link(QStringLiteral("/usr/share/tesseract-ocr/5/tessdata/eng.traineddata"),
                                models + QStringLiteral("/eng.tdat")));
        QProcess ocrpages;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dir_->filePath(QStringLiteral("data")));
        ocrpages.setProcessEnvironment(environment);
        ocrpages.setProcessChannelMode(QProcess::MergedChannels);
        ocrpages.start(QStringLiteral(OCRPAGES_TOOL), QStringList{"--out", folder + "/out"} + pages);
        ASSERT_TRUE(ocrpages.waitForFinished(480000));
        ASSERT_EQ(ocrpages.exitCode(), 0) << ocrpages.readAll().toStdString();
    }
    static void TearDownTestSuite()
    {
        delete documents_;
        delete dir_;
    }

    // Every word of the page read once and nothing else (allowing the engine a few
    // misreadings), each paragraph once and in the document's order.
    static void ExpectReadInOrder(const QString& name)
    {
        ASSERT_TRUE(documents_ && documents_->count(name));
        const Document& document = documents_->at(name);
        QFile file(dir_->filePath("out/" + name + ".txt"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString read = Normalised(QString::fromUtf8(file.readAll()));
        const QStringList truth = Words(document.paragraphs.join(' '));
        EXPECT_GE(WordRecall(truth, Words(read)), 0.95) << read.toStdString();
        EXPECT_GE(WordPrecision(truth, Words(read)), 0.95) << read.toStdString();
        qsizetype at = -1;
        for (const QString& paragraph : document.paragraphs) {
            // The opening words: a whole paragraph may hold a misread letter.
            const QString opening = Words(paragraph).mid(0, 3).join(' ');
            const qsizetype where = read.indexOf(opening);
            EXPECT_GE(where, 0) << "\"" << opening.toStdString() << "\" not read:\n" << read.toStdString();
            EXPECT_EQ(read.indexOf(opening, where + 1), -1) << "\"" << opening.toStdString() << "\" read twice";
            EXPECT_GT(where, at) << "\"" << opening.toStdString() << "\" out of order:\n" << read.toStdString();
            at = std::max(at, where);
        }
    }

    static QTemporaryDir* dir_;
    static std::map<QString, Document>* documents_;
};

QTemporaryDir* TypesetPages::dir_ = nullptr;
std::map<QString, Document>* TypesetPages::documents_ = nullptr;

}  // namespace

// One test, so that the pages are typeset and read once a run.
TEST_F(TypesetPages, EveryWordReadOnceInOrder)
{
    const std::pair<const char*, const char*> pages[] = {
        {"photo", "a photo in a column is no text; a large heading over it is read"},
        {"lettering", "lettering too large for a text line, and large lettering in a column, are read at the top"},
        {"list", "a title over an indented list, and a pull quote between rules, are read once"},
        {"table", "a ruled table is read row by row in its place"},
    };
    for (const auto& [name, what] : pages) {
        SCOPED_TRACE(what);
        ExpectReadInOrder(QString::fromLatin1(name));
    }
}

namespace {

// Pages drawn here and read block by block with the real engine, whose model lies in dir.
class LayoutBlockReading : public ::testing::Test {
protected:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "recognition_typeset_tests";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance())
            new QGuiApplication(argc, argv);  // for the fonts
        ASSERT_TRUE(QFile::link(QStringLiteral("/usr/share/tesseract-ocr/5/tessdata/eng.traineddata"),
                                dir.filePath(QStringLiteral("eng.tdat"))));
    }

    // The page read as layout analysis lays it out, block by block.
    std::optional<recognition::PageOutcome> ReadLaidOut(const QImage& page, recognition::PageJob& job)
    {
        job.imagePath = dir.filePath(QStringLiteral("page.png"));
        if (!page.save(job.imagePath))
            return std::nullopt;
        job.preparedPath = dir.filePath(QStringLiteral("prepared.bmp"));
        if (!recognition::Prepare(job, {}, std::chrono::milliseconds(0)))
            return std::nullopt;
        job.imagePath = job.preparedPath;
        const std::optional<recognition::PageOutcome> layout = recognition::Layout(job, {});
        if (!layout)
            return std::nullopt;
        job.blocks = layout->blocks;
        job.layoutInk = layout->layoutInk;
        job.modelFolder = dir.path();
        job.language = QStringLiteral("eng");
        return recognition::Recognize(job, {});
    }

    QTemporaryDir dir;
};

QImage BlankPage(int width, int height)
{
    QImage page(width, height, QImage::Format_Grayscale8);
    page.fill(255);
    page.setDotsPerMeterX(11811);  // 300 dpi
    page.setDotsPerMeterY(11811);
    return page;
}

void UseFont(QPainter& painter, const char* family, int pixelSize)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    painter.setFont(font);
}

// Each line read whole, after the one before it.
void ExpectReadInOrder(const QStringList& read, const QStringList& lines)
{
    const QString text = Normalised(read.join(' '));
    qsizetype at = -1;
    for (const QString& line : lines) {
        const qsizetype where = text.indexOf(Normalised(line));
        EXPECT_GT(where, at) << "\"" << line.toStdString() << "\" not read whole, or out of order:\n"
                             << text.toStdString();
        at = std::max(at, where);
    }
}

}  // namespace

TEST_F(LayoutBlockReading, OtherRegionsInkIsBlankedAndPicturesKeepOnlySureText)
{
    // Two words on a line, and specks below them.
    QImage page(1400, 600, QImage::Format_Grayscale8);
    page.fill(255);
    page.setDotsPerMeterX(11811);
    page.setDotsPerMeterY(11811);
    {
        QPainter painter(&page);
        UseFont(painter, "DejaVu Sans", 60);
        painter.drawText(60, 150, QStringLiteral("HARBOUR"));
        painter.drawText(700, 150, QStringLiteral("MARKET"));
        std::mt19937 random(5);
        for (int i = 0; i < 3000; i++)
            painter.fillRect(int(random() % 1300) + 50, int(random() % 150) + 350, 3 + int(random() % 9), 3, Qt::black);
        // A scrawl under the second word, which the engine reads as words it doubts.
        painter.setPen(QPen(Qt::black, 4));
        for (int i = 0; i < 150; i++) {
            const QPoint from(int(random() % 640) + 680, int(random() % 70) + 230);
            painter.drawLine(from, from + QPoint(int(random() % 41) - 20, int(random() % 41) - 20));
        }
    }
    recognition::PageJob job;
    job.imagePath = dir.filePath(QStringLiteral("page.png"));
    ASSERT_TRUE(page.save(job.imagePath));
    job.modelFolder = dir.path();
    job.language = QStringLiteral("eng");

    // Block 0 covers the line, block 1 the second word, which layout analysis gave another region.
    const recognition::BlockRect line{20, 60, 1380, 200}, word{660, 60, 1380, 200}, specks{20, 330, 1380, 520};
    QImage blank(line.right - line.left, line.bottom - line.top, QImage::Format_Mono);
    blank.fill(0);
    for (int y = 0; y < blank.height(); y++)
        for (int x = 0; x < blank.width(); x++)
            if (line.left + x >= word.left && page.pixelColor(line.left + x, line.top + y).value() < 128)
                blank.scanLine(y)[x >> 3] |= uchar(0x80 >> (x & 7));
    // Block 3, a zone that may be a picture, holds the second word and the scrawl.
    const recognition::BlockRect wordAndScrawl{660, 60, 1380, 320};
    job.blocks = {line, word, specks, wordAndScrawl};
    job.layoutInk = {
        {line, blank, false}, {word, QImage(), true}, {specks, QImage(), true}, {wordAndScrawl, QImage(), true}};
    std::optional<recognition::PageOutcome> read = recognition::Recognize(job, {});
    ASSERT_TRUE(read);
    ASSERT_EQ(read->text.size(), 4);
    EXPECT_EQ(Words(read->text[0]), QStringList{"HARBOUR"});
    EXPECT_EQ(Words(read->text[1]), QStringList{"MARKET"}) << "the engine is sure of it";
    EXPECT_EQ(read->text[2], "") << "what the engine made of the specks is not kept";
    EXPECT_EQ(Words(read->text[3]), QStringList{"MARKET"}) << "the sure line is kept, the scrawl is not";

    // Blocks the user drew or changed: all they cover.
    job.layoutInk.clear();
    read = recognition::Recognize(job, {});
    ASSERT_TRUE(read);
    EXPECT_EQ(Words(read->text[0]), (QStringList{"HARBOUR", "MARKET"}));
}

// A scanned page turned by 1.8 degrees: a ruled table as wide as most of the
// text, with a line just above and just below it whose ends lie inside the
// table's upright box. Each line is a text block of its own, read whole, and
// the page reads in its order.
TEST_F(LayoutBlockReading, LinesBesideATurnedTableAreReadWhole)
{
    const QString above = "Children watched the cranes lift wooden crates onto the quay while gulls circled above the "
                          "busy water.";
    const QString below = "In the afternoon a gentle wind turned the sails and the ferry left for the island with "
                          "every seat taken.";
    const QList<QStringList> rows = {{"Town", "Population", "Market"}, {"Ashford", "12400", "Monday"},
                                     {"Brookfield", "8150", "Wednesday"}, {"Castleton", "21900", "Friday"}};
    // A4 width at 300 dpi, 11 points; the table 15 cm wide, 0.2 cm from the lines.
    QImage page = BlankPage(2480, 1000);
    {
        QPainter painter(&page);
        painter.translate(page.width() / 2, page.height() / 2);
        painter.rotate(1.8);
        painter.translate(-page.width() / 2, -page.height() / 2);
        UseFont(painter, "Liberation Serif", 46);
        painter.drawText(240, 200, above);
        const int left = 355, top = 236, width = 1770, rowHeight = 80;
        painter.setPen(QPen(Qt::black, 3));
        for (int r = 0; r <= rows.size(); r++)
            painter.drawLine(left, top + r * rowHeight, left + width, top + r * rowHeight);
        for (int c = 0; c <= 3; c++)
            painter.drawLine(left + c * width / 3, top, left + c * width / 3, top + int(rows.size()) * rowHeight);
        for (int r = 0; r < rows.size(); r++)
            for (int c = 0; c < 3; c++)
                painter.drawText(left + c * width / 3 + 20, top + r * rowHeight + 58, rows[r][c]);
        painter.drawText(240, top + int(rows.size()) * rowHeight + 24 + 36, below);
    }
    recognition::PageJob job;
    const std::optional<recognition::PageOutcome> read = ReadLaidOut(page, job);
    ASSERT_TRUE(read);
    for (const QString& line : {above, below}) {
        const QString opening = Words(line).mid(0, 3).join(' ');
        const auto block = std::ranges::find_if(read->text, [&](const QString& t) { return t.contains(opening); });
        ASSERT_NE(block, read->text.end()) << "\"" << opening.toStdString() << "\" not read";
        EXPECT_EQ(Normalised(*block).toStdString(), Normalised(line).toStdString());
        EXPECT_FALSE(job.layoutInk[size_t(block - read->text.begin())].maybePicture) << line.toStdString();
    }
    ExpectReadInOrder(read->text, {above, "Town Population Market", "Castleton 21900 Friday", below});
}

// Small grey lines alone over and under a column (a slide's header and
// footer, a page number): their letters are too small to count as letters
// of the page, yet they are read, each in its place.
TEST_F(LayoutBlockReading, SmallLinesAloneAreRead)
{
    const QString header = "Harbour report | Ferries";
    const QStringList body = {"Children watched the cranes lift wooden crates onto the quay while",
                              "gulls circled above the busy water and the ferry waited for the tide.",
                              "In the afternoon a gentle wind turned the sails of the boats."};
    const QString footer = "Port Authority 2026";
    const QString page_number = "17";
    QImage page = BlankPage(2480, 1100);
    {
        QPainter painter(&page);
        UseFont(painter, "Liberation Sans", 50);
        for (int i = 0; i < body.size(); i++)
            painter.drawText(240, 300 + i * 70, body[i]);
        UseFont(painter, "Liberation Sans", 19);
        painter.setPen(QColor(110, 110, 110));
        painter.drawText(240, 150, header);
        painter.drawText(240, 800, footer);
        painter.drawText(2200, 800, page_number);
    }
    recognition::PageJob job;
    const std::optional<recognition::PageOutcome> read = ReadLaidOut(page, job);
    ASSERT_TRUE(read);
    ExpectReadInOrder(read->text, {header, body[0], body[2], footer, page_number});
}

// Lines lighter than the page's middle grey, which its threshold takes for
// paper: two grey lines among black ones, read with them as one block, and a
// grey footer on its own. Each is laid out and read whole, in its place.
TEST_F(LayoutBlockReading, GreyLinesAreRead)
{
    const QStringList lines = {"Children watched the cranes lift wooden crates onto the quay while",
                               "Lighthouse keepers left the island for the winter months",
                               "and nobody took their place until the spring storms ended",
                               "In the afternoon a gentle wind turned the sails of the boats.",
                               "Harbour gazette number twenty"};
    QImage page = BlankPage(2480, 1000);
    {
        QPainter painter(&page);
        UseFont(painter, "Liberation Sans", 50);
        for (int i = 0; i < 4; i++) {
            painter.setPen(i == 1 || i == 2 ? QColor(160, 160, 160) : QColor(Qt::black));
            painter.drawText(240, 150 + i * 70, lines[i]);
        }
        UseFont(painter, "Liberation Sans", 40);
        painter.setPen(QColor(160, 160, 160));
        painter.drawText(240, 880, lines[4]);
    }
    recognition::PageJob job;
    const std::optional<recognition::PageOutcome> read = ReadLaidOut(page, job);
    ASSERT_TRUE(read);
    ExpectReadInOrder(read->text, lines);
}

// Headings on grey bands over paragraphs: white ones on a band darker than
// the middle grey and on one lighter, which the layout's threshold takes for
// paper along with the letters on it; black ones on bands darker than the
// threshold, which takes a band and its letters for one piece of ink.
TEST_F(LayoutBlockReading, HeadingsOnGreyBandsAreRead)
{
    const QStringList lines = {"Remark on the ferries", "Children watched the cranes lift wooden crates onto the quay",
                               "Warning about the tides",
                               "In the afternoon a gentle wind turned the sails of the boats"};
    const struct {
        const char* what;
        QColor letters;
        QRgb bands[2];
    } cases[] = {
        {"white letters", Qt::white, {0x868686, 0x797979}},
        {"black letters", Qt::black, {0x707070, 0x5a5a5a}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QImage page = BlankPage(2480, 900);
        {
            QPainter painter(&page);
            UseFont(painter, "Liberation Sans", 50);
            for (int i = 0; i < 2; i++) {
                const int top = 100 + i * 360;
                painter.fillRect(200, top, 2000, 80, QColor::fromRgb(c.bands[i]));
                painter.setPen(c.letters);
                painter.drawText(240, top + 58, lines[2 * i]);
                painter.setPen(Qt::black);
                painter.drawText(240, top + 170, lines[2 * i + 1]);
            }
        }
        recognition::PageJob job;
        const std::optional<recognition::PageOutcome> read = ReadLaidOut(page, job);
        ASSERT_TRUE(read);
        ExpectReadInOrder(read->text, lines);
    }
}

// Two framed boxes side by side at the head of a form: each is read whole,
// the left one first, not line by line across both.
TEST_F(LayoutBlockReading, FramedBoxesSideBySideAreReadOneAfterTheOther)
{
    const QStringList left = {"HARBOUR TEST", "Northport School", "Autumn term"};
    const QStringList right = {"Surname and name", "Class four"};
    QImage page = BlankPage(2480, 800);
    {
        QPainter painter(&page);
        UseFont(painter, "Liberation Serif", 46);
        painter.setPen(QPen(Qt::black, 3));
        painter.drawRect(200, 100, 900, 300);
        painter.drawRect(1130, 100, 1150, 300);
        for (int i = 0; i < left.size(); i++)
            painter.drawText(260, 180 + i * 90, left[i]);
        painter.drawText(1170, 180, right[0]);
        painter.drawText(1170, 360, right[1]);
    }
    recognition::PageJob job;
    const std::optional<recognition::PageOutcome> read = ReadLaidOut(page, job);
    ASSERT_TRUE(read);
    ExpectReadInOrder(read->text, left + right);
}

// A paper's authors side by side under its title, each with an address of
// a different number of lines: each author is read whole, from the left,
// not a line of each at a time.
TEST_F(LayoutBlockReading, AuthorsSideBySideAreReadOneByOne)
{
    const QString title = "Cranes and Gulls of the Northern Harbours";
    const std::vector<QStringList> authors = {
        {"Ben Harbour", "Northport Institute", "Quay Street 4", "Northport, Iceland", "ben@northport.org"},
        {"Lena Crane", "Eastbay College", "lena@eastbay.org"},
        {"Tom Gull", "Southwick Laboratories", "Harbour Road", "tom@southwick.org"}};
    QImage page = BlankPage(2480, 1000);
    {
        QPainter painter(&page);
        UseFont(painter, "Liberation Sans", 70);
        painter.drawText(QRect(0, 150, 2480, 100), Qt::AlignHCenter, title);
        UseFont(painter, "Liberation Serif", 42);
        for (size_t a = 0; a < authors.size(); a++)
            for (int i = 0; i < authors[a].size(); i++)
                painter.drawText(QRect(200 + int(a) * 700, 320 + i * 58, 660, 58), Qt::AlignHCenter, authors[a][i]);
    }
    recognition::PageJob job;
    const std::optional<recognition::PageOutcome> read = ReadLaidOut(page, job);
    ASSERT_TRUE(read);
    ExpectReadInOrder(read->text, QStringList{title} + authors[0] + authors[1] + authors[2]);
}

// A test form in one column: each question has its points at the right end
// of its row and its answers on the row below. The points are read with
// their question, not all together after the last one.
TEST_F(LayoutBlockReading, FormRowsAreReadRowByRow)
{
    const QStringList questions = {"1. Which harbour opens first in spring?", "2. When does the ferry leave?",
                                   "3. Who counts the crates on the quay?"};
    const QStringList points = {"[Points 5]", "[Points 8]", "[Points 12]"};
    const QStringList answers = {"a) Northport b) Eastbay c) Southwick", "a) At noon b) At dawn c) At dusk",
                                 "a) The captain b) The clerk c) The mayor"};
    QImage page = BlankPage(2480, 1100);
    {
        QPainter painter(&page);
        UseFont(painter, "Liberation Serif", 46);
        for (int i = 0; i < questions.size(); i++) {
            const int baseline = 200 + i * 280;
            painter.drawText(200, baseline, questions[i]);
            painter.drawText(2000, baseline, points[i]);
            painter.drawText(260, baseline + 100, answers[i]);
        }
    }
    recognition::PageJob job;
    const std::optional<recognition::PageOutcome> read = ReadLaidOut(page, job);
    ASSERT_TRUE(read);
    QStringList lines;
    for (int i = 0; i < questions.size(); i++)
        lines << questions[i] << points[i] << answers[i];
    ExpectReadInOrder(read->text, lines);
}

// A form's table of points under a head of its own, framed apart, with a
// cell over three others and a rule under it across those three only: both
// rows of the head are read.
TEST_F(LayoutBlockReading, TableHeadsOverSeveralCellsAreRead)
{
    // Columns: a wide first one, two of one cell, three under one head, a last one.
    const int left = 200, top = 200, rowHeight = 80, gap = 12;
    const std::vector<int> columns = {left, 700, 900, 1100, 1300, 1500, 1700, 1900};
    const QStringList heads = {"Exercise", "1", "2", "3", "4"};
    const std::vector<int> headColumns = {0, 1, 2, 3, 6};
    const QStringList subheads = {"a", "b", "c"};
    const QStringList points = {"Points", "9", "9", "6", "6", "6", "10"};
    QImage page = BlankPage(2480, 700);
    {
        QPainter painter(&page);
        UseFont(painter, "Liberation Sans", 46);
        painter.setPen(QPen(Qt::black, 3));
        const int right = columns.back(), headBottom = top + 2 * rowHeight, bodyTop = headBottom + gap;
        for (const int y : {top, headBottom, bodyTop, bodyTop + rowHeight, bodyTop + 2 * rowHeight})
            painter.drawLine(left, y, right, y);
        painter.drawLine(columns[3], top + rowHeight, columns[6], top + rowHeight);
        for (size_t c = 0; c < columns.size(); c++) {
            const bool underHead = c == 4 || c == 5;
            painter.drawLine(columns[c], underHead ? top + rowHeight : top, columns[c], headBottom);
            painter.drawLine(columns[c], bodyTop, columns[c], bodyTop + 2 * rowHeight);
        }
        for (int i = 0; i < heads.size(); i++)
            painter.drawText(columns[size_t(headColumns[size_t(i)])] + 20, top + 58, heads[i]);
        for (int i = 0; i < subheads.size(); i++)
            painter.drawText(columns[size_t(3 + i)] + 20, top + rowHeight + 58, subheads[i]);
        for (int i = 0; i < points.size(); i++)
            painter.drawText(columns[size_t(i)] + 20, bodyTop + 58, points[i]);
        painter.drawText(columns[0] + 20, bodyTop + rowHeight + 58, QStringLiteral("Total"));
    }
    recognition::PageJob job;
    const std::optional<recognition::PageOutcome> read = ReadLaidOut(page, job);
    ASSERT_TRUE(read);
    ExpectReadInOrder(read->text, {heads.join(' '), subheads.join(' '), points.join(' '), "Total"});
}

// A slide's text beside a side bar printed in a light grey, which the
// layout's threshold takes for paper: the text and the bar's entries are
// apart as columns are, the text read through before the bar.
TEST_F(LayoutBlockReading, TextBesideAShadedSideBarIsReadApartFromIt)
{
    const QStringList text = {"Children watched the cranes lift wooden crates",
                              "onto the quay while gulls circled above the water.",
                              "In the afternoon a gentle wind turned the sails",
                              "and the ferry left for the island with every seat.",
                              "The harbour master counted the boats at dusk."};
    const QStringList bar = {"Harbour", "Ferries", "Tides", "Weather", "Markets"};
    QImage page = BlankPage(2480, 1300);
    {
        QPainter painter(&page);
        painter.fillRect(1290, 0, 1190, page.height(), QColor::fromRgb(0xd8d8d8));
        UseFont(painter, "Liberation Sans", 50);
        // The entry of the present section stands out on a darker band.
        painter.fillRect(1290, 250 + 2 * 180 - 60, 1190, 80, QColor::fromRgb(0x606060));
        for (int i = 0; i < text.size(); i++) {
            painter.drawText(150, 250 + i * 180, text[i]);
            painter.setPen(i == 2 ? Qt::white : Qt::black);
            painter.drawText(1330, 250 + i * 180, bar[i]);
            painter.setPen(Qt::black);
        }
    }
    recognition::PageJob job;
    const std::optional<recognition::PageOutcome> read = ReadLaidOut(page, job);
    ASSERT_TRUE(read);
    ExpectReadInOrder(read->text, {text.join(' '), bar.join(' ')});
}
