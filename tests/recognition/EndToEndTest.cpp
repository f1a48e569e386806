// Generated 300 dpi pages through ocrpages with the real engine: the words
// come back, and columns read left to right, each from the top.
#include "WordRecall.h"
#include "page_generator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <map>

namespace {

QGuiApplication* Application()
{
    static int argc = 1;
    static char name[] = "recognition_end_to_end_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    return app;
}

const QStringList kRussianLines = {
    QString::fromUtf8("Утром паром отошёл от пристани, и над"),
    QString::fromUtf8("водой ещё висел туман. Старый рыбак"),
    QString::fromUtf8("рассказывал соседям о маяке, который"),
    QString::fromUtf8("не светил уже почти целый год, с тех"),
    QString::fromUtf8("пор как буря унесла смотрителя лодку."),
    QString::fromUtf8("Девушка с кожаной сумкой слушала его"),
    QString::fromUtf8("и смотрела на остров, где её ждали."),
};

// A page of Russian text, 12 points at 300 dpi, black on white.
QImage RussianPage()
{
    QImage page(2480, 3508, QImage::Format_Grayscale8);
    page.fill(255);
    page.setDotsPerMeterX(11811);
    page.setDotsPerMeterY(11811);
    QPainter painter(&page);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(50);
    painter.setFont(font);
    for (int i = 0; i < kRussianLines.size(); i++)
        painter.drawText(300, 400 + i * 80, kRussianLines[i]);
    return page;
}

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

TEST(RecognitionEndToEnd, WordsAndColumnOrderOfGeneratedPages)
{
    ASSERT_TRUE(Application());
    QTemporaryDir dir;
    // The program's model folder under a data home of the test's own.
    const QString models = dir.filePath(QStringLiteral("data/Fennick/Quillow Pro/tdata"));
    ASSERT_TRUE(QDir().mkpath(models));
    for (const char* language : {"eng", "rus"})
        ASSERT_TRUE(QFile::link(QStringLiteral("/usr/share/tesseract-ocr/5/tessdata/%1.traineddata").arg(language),
                                models + QStringLiteral("/%1.tdat").arg(language)));

    std::map<QString, pagegen::GeneratedPage> pages;
    QStringList english;
    for (int columns = 1; columns <= 3; columns++) {
        pagegen::PageRecipe recipe;
        recipe.columns = columns;
        recipe.seed = 4;  // columns start far apart in the sample text, so most lines are unique
        const QString name = QStringLiteral("columns%1").arg(columns);
        pages[name] = pagegen::generate_page(recipe);
        english.append(dir.filePath(name + ".png"));
        ASSERT_TRUE(pages[name].image.save(english.last()));
    }
    const QString russian = dir.filePath(QStringLiteral("russian.png"));
    ASSERT_TRUE(RussianPage().save(russian));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    for (const auto& [language, images] : {std::pair{QStringLiteral("eng"), english},
                                           std::pair{QStringLiteral("rus"), QStringList{russian}}}) {
        QProcess ocrpages;
        ocrpages.setProcessEnvironment(environment);
        ocrpages.setProcessChannelMode(QProcess::MergedChannels);
        ocrpages.start(QStringLiteral(OCRPAGES_TOOL),
                       QStringList{"--lang", language, "--out", dir.filePath(QStringLiteral("out"))} + images);
        ASSERT_TRUE(ocrpages.waitForFinished(480000));
        ASSERT_EQ(ocrpages.exitCode(), 0) << ocrpages.readAll().toStdString();
    }

    for (const auto& [name, page] : pages) {
        const QString text = ReadText(dir.filePath("out/" + name + ".txt"));
        QStringList truth;
        for (const pagegen::LineTruth& line : page.lines)
            truth += Words(line.text);
        EXPECT_GE(WordRecall(truth, Words(text)), 0.95) << name.toStdString() << ":\n" << text.toStdString();
        // The lines that occur once on the page and once in the text appear in reading order:
        // columns left to right, each from the top (the sample text repeats between columns).
        std::map<QString, int> onPage;
        for (const pagegen::LineTruth& line : page.lines)
            onPage[line.text]++;
        qsizetype at = -1;
        std::map<int, int> checked;  // per column
        for (const pagegen::LineTruth& line : page.lines) {  // in reading order
            const qsizetype where = text.indexOf(line.text);
            if (onPage[line.text] > 1 || where < 0 || text.indexOf(line.text, where + 1) >= 0)
                continue;
            checked[line.column]++;
            EXPECT_GT(where, at) << name.toStdString() << ": \"" << line.text.toStdString() << "\" out of order";
            at = where;
        }
        for (size_t column = 0; column < page.columns.size(); column++)
            EXPECT_GE(checked[int(column)], 5) << name.toStdString() << " column " << column;
    }
    const QString text = ReadText(dir.filePath(QStringLiteral("out/russian.txt")));
    EXPECT_GE(WordRecall(Words(kRussianLines.join(' ')), Words(text)), 0.95) << text.toStdString();
}
