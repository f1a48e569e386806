// From the scanner to a document, as a user goes: three pages scanned through
// the main window at 300 dpi, the main window's Recognize command, Analyze
// Layout, Recognize and Save all pages as DOCX. Pages 1 and 3 carry text (the
// scripted device scans a picture of it); page 2 comes from SANE's test
// device, whose pictures have none.
#include "AppTestSupport.h"
#include "application/Forms.h"
#include "OutsideTool.h"
#include "ScanTestSupport.h"
#include "main/UnitMain.h"
#include "recognition/window/UnitRecognize.h"
#include "WordRecall.h"

#include <recognition/LanguageModels.h>
#include <recognition/PageRecord.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

using quillow::test::RunTool;

namespace {

constexpr char kTestDevice[] = "Noname frontend-tester";
constexpr char kScriptedDevice[] = "Quillow Scripted scanner";
constexpr int kDpi = 300;
constexpr QSize kPage(1800, 750);  // 6 x 2.5 inches

const QStringList kFirstPage = {QStringLiteral("Harbour lights glow over quiet water"),
                                QStringLiteral("while seven fishing boats return home"),
                                QStringLiteral("carrying silver mackerel and old rope")};
const QStringList kThirdPage = {QStringLiteral("Mountain villages prepare for winter"),
                                QStringLiteral("stacking firewood beside every door"),
                                QStringLiteral("and baking bread before the first snow")};

// A page with the lines at 12 points, black on white, as a binary PGM the scripted device scans.
QString WritePicture(const QString& path, const QStringList& lines)
{
    QImage page(kPage, QImage::Format_Grayscale8);
    page.fill(255);
    QPainter painter(&page);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(50);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(150, 200 + i * 100, lines[i]);
    painter.end();
    EXPECT_TRUE(page.save(path, "PGM"));
    return path;
}

void ChooseSource(const char* name)
{
    Tfrm_Main* w = frm_Main;
    const int index = w->cmb_Sources->findText(QString::fromLatin1(name), Qt::MatchStartsWith);
    ASSERT_GE(index, 0) << name;
    w->cmb_Sources->setCurrentIndex(index);
    w->cmb_SourcesChange();
    w->cmb_Resolution->setCurrentIndex(w->cmb_Resolution->findText(QString::number(kDpi)));
    ASSERT_EQ(w->cmb_Resolution->currentText(), QString::number(kDpi)) << name;
    const float inch = float(w->PreviewDpi);
    w->SetScanArea({0, 0, inch * kPage.width() / kDpi, inch * kPage.height() / kDpi});
}

void Scan(const char* source, ScriptedKitDevice& device)
{
    ChooseSource(source);
    frm_Main->ScanDeviceOverride = &device;
    MessageBoxWatcher boxes;
    frm_Main->Action_Scan->trigger();
    EXPECT_TRUE(boxes.seen.isEmpty()) << boxes.seen.join(u';').toStdString();
}

// The text of each page of a PDF, as pdftotext reads it.
QStringList PdfPageTexts(const QString& pdf)
{
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf}).output;
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    QStringList texts;
    for (int page = 1; page <= pages.captured(1).toInt(); ++page)
        texts.append(RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page),
                                                           QStringLiteral("-l"), QString::number(page), pdf,
                                                           QStringLiteral("-")})
                         .output.simplified());
    return texts;
}

TEST(ScannedPagesToDocument, ScanAnalyzeRecognizeAndSaveAllPagesAsDocx)
{
    QTemporaryDir destination, pictures, output;
    StartScanProgram(destination.path(), QString::fromLatin1(kScriptedDevice));
    const QDir models(recognition::DefaultModelFolder());
    models.mkpath(".");
    QFile::remove(models.filePath("eng.tdat"));
    ASSERT_TRUE(QFile::copy("/usr/share/tesseract-ocr/5/tessdata/eng.traineddata", models.filePath("eng.tdat")));

    ScriptedKitDevice first({{"picture-file", WritePicture(pictures.filePath("first.pgm"), kFirstPage).toStdString()}});
    Scan(kScriptedDevice, first);
    ScriptedKitDevice grid({{"test-picture", "Grid"}});
    Scan(kTestDevice, grid);
    ScriptedKitDevice third({{"picture-file", WritePicture(pictures.filePath("third.pgm"), kThirdPage).toStdString()}});
    Scan(kScriptedDevice, third);
    ASSERT_EQ(frm_Main->lv_Images->count(), 3);

    const QString document = output.filePath(QStringLiteral("scanned.docx"));
    Tfrm_Recognize* window = frm_Recognize;
    QStringList recognised;  // each page's text as the window holds it
    std::function<void(QWidget*)> work = [&](QWidget* modal) {
        // The preparation's progress comes first; its loop must have ended
        // (the window's own is the only one left) before the next batch.
        const auto& session = window->Session();
        if (modal != window || session.BatchRunning() || session.PreparedCount() < 3 ||
            QThread::currentThread()->loopLevel() > 1) {
            AnswerNextModal(work);
            return;
        }
        window->ActionLayout->trigger();
        window->ActionRecognize->trigger();
        for (int i = 0; i < window->Session().PageCount(); ++i)
            recognised.append(recognition::JoinedText(window->Session().Page(i).record));
        AnswerNextModal([&](QWidget* dialog) {
            auto* save = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(save, nullptr);
            save->selectNameFilter(save->nameFilters().at(2));  // DOCX
            TypeFileName(save, document);
            static_cast<QDialog*>(save)->accept();
        });
        window->ActionSaveAll->trigger();
        window->reject();
    };
    AnswerNextModal(work);
    frm_Main->ActionOCR->trigger();
    StopScanProgram();

    ASSERT_EQ(recognised.size(), 3);
    EXPECT_GE(WordRecall(Words(kFirstPage.join(' ')), Words(recognised[0])), 0.95) << recognised[0].toStdString();
    EXPECT_GE(WordRecall(Words(kThirdPage.join(' ')), Words(recognised[2])), 0.95) << recognised[2].toStdString();
    ASSERT_TRUE(QFile::exists(document));

    // LibreOffice lays the document out: one page per scanned page, each with its own text.
    QTemporaryDir converted;
    const auto conversion = RunTool(
        QStringLiteral("soffice"),
        {QStringLiteral("-env:UserInstallation=") +
             QUrl::fromLocalFile(converted.filePath("profile")).toString(QUrl::FullyEncoded),
         QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
         converted.path(), document});
    ASSERT_EQ(conversion.exitCode, 0) << conversion.output.toStdString();
    const QStringList pages = PdfPageTexts(converted.filePath(QStringLiteral("scanned.pdf")));
    ASSERT_EQ(pages.size(), 3) << pages.join(u'|').toStdString();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pages[i], recognised[i].simplified()) << "page " << i + 1;
}

}  // namespace
