#pragma once
// The recognition window offscreen over the main window's list, with the real
// preparation, layout and recognition workers and the engine's English model:
// pages drawn for it, and the user's ways of working it.
#include "AppTestSupport.h"
#include "BlockEditorView.h"
#include "ReferenceImage.h"
#include "application/Forms.h"
#include "main/ImageItem.h"
#include "OutsideTool.h"
#include "main/UnitMain.h"
#include "UnitProgress.h"
#include "recognition/window/UnitRecognize.h"
#include "core/settings/Languages.h"
#include "core/settings/SettingsKey.h"
#include "core/pages/Thumbnail.h"

#include <recognition/LanguageModels.h>
#include <recognition/PageRecord.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QUrl>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include "BlockRectPrinting.h"

using recognition::BlockRect;
using quillow::test::RunTool;

inline constexpr int kLineHeight = 200;

// A 300 dpi page with one line of large text per row, 200 pixels apart.
inline QImage LinesPage(const QStringList& lines)
{
    QImage page(1400, kLineHeight * int(lines.size()), QImage::Format_RGB32);
    page.fill(Qt::white);
    page.setDotsPerMeterX(11811);
    page.setDotsPerMeterY(11811);
    QPainter painter(&page);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(80);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int row = 0; row < lines.size(); ++row)
        painter.drawText(QRect(40, row * kLineHeight, 1320, kLineHeight), Qt::AlignVCenter, lines[row]);
    return page;
}

inline BlockRect RowBlock(int row)
{
    return {20, row * kLineHeight + 20, 1380, row * kLineHeight + kLineHeight - 20};
}

inline int DarkPixelsIn(const QImage& image, const BlockRect& b)
{
    int dark = 0;
    for (int y = std::max(0, b.top); y < std::min(image.height(), b.bottom); ++y)
        for (int x = std::max(0, b.left); x < std::min(image.width(), b.right); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

inline QString Words(const QStringList& text)
{
    return text.join(QLatin1Char(' ')).simplified();
}

class RecognizeWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSettings();
        CreateWindowsUnshown();
        const QDir models(recognition::DefaultModelFolder());
        models.mkpath(".");
        QFile::remove(models.filePath("eng.tdat"));
        ASSERT_TRUE(QFile::copy("/usr/share/tesseract-ocr/5/tessdata/eng.traineddata", models.filePath("eng.tdat")));
        window = frm_Recognize;
        frm_Main->edt_Destination->setText(output.path());
    }

    void TearDown() override
    {
        if (window->isVisible())
            static_cast<QDialog*>(window)->done(QDialog::Rejected);  // without the question about unsaved text
        TranslationDispatcher::Instance().SetLanguage(QStringLiteral("English"));
        DestroyForms();
    }

    // Lists a page whose working copy shows `lines`; returns the working copy.
    QString AddPage(const QStringList& lines)
    {
        const QString name = QStringLiteral("page%1").arg(frm_Main->lv_Images->count() + 1);
        const QString working = pages.filePath(name + QStringLiteral(".bmp"));
        EXPECT_TRUE(LinesPage(lines).save(working));
        frm_Main->NewImageItem(working, name + QStringLiteral(".jpg"), pages.filePath(name + QStringLiteral(".jpg")), 1.0,
                               quillow::MakeThumbnail(working));
        return working;
    }

    // Shows the window and waits until the preparation's progress has closed.
    void Open()
    {
        window->show();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 60000 && !AllPrepared())
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_TRUE(AllPrepared());
    }

    bool AllPrepared()
    {
        const auto& session = window->Session();
        return session.PageCount() == frm_Main->lv_Images->count() && !session.BatchRunning() &&
               session.PreparedCount() == session.PageCount();
    }

    // Shows the page anew also when it is selected already (the tests change records behind the window's back).
    void Select(int row)
    {
        window->lv_ImagesOCR->clearSelection();
        window->lv_ImagesOCR->setCurrentRow(row);
    }

    // As the user does it: a click on the page's thumbnail.
    void Click(int row)
    {
        QListWidget* list = window->lv_ImagesOCR;
        list->setFocus();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    // Types into the editor as the user would, replacing what it holds.
    void Type(const QString& text)
    {
        window->RichEdit1->setFocus();
        window->RichEdit1->selectAll();
        QTest::keyClicks(window->RichEdit1, text);
    }

    // The window takes the keyboard, as it does once a modal dialog over it has closed.
    bool Activate()
    {
        return QTest::qWaitFor(
            [this] {
                window->activateWindow();
                return QApplication::activeWindow() == window && !QApplication::activeModalWidget();
            },
            5000);
    }

    QString ReadFile(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return QString::fromUtf8(file.readAll());
    }

    QStringList Captions() const
    {
        QStringList captions;
        for (int row = 0; row < window->lv_ImagesOCR->count(); ++row)
            captions.append(window->lv_ImagesOCR->item(row)->text());
        return captions;
    }

    // Answers the save dialog with `name` under the filter at `filter` (0 RTF, 1 TXT, 2 DOCX).
    void AnswerSaveDialog(const QString& name, int filter)
    {
        AnswerNextModal([name, filter](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->selectNameFilter(dialog->nameFilters().at(filter));
            TypeFileName(dialog, name);
            static_cast<QDialog*>(dialog)->accept();
        });
    }

    // The documents' text as LibreOffice reads them, by file; one start of
    // LibreOffice for all of them, as its first start is slow.
    QMap<QString, QString> ReadByLibreOffice(const QStringList& paths)
    {
        QTemporaryDir converted;
        const auto result = RunTool(QStringLiteral("soffice"),
                                    QStringList{QStringLiteral("-env:UserInstallation=") +
                                                    QUrl::fromLocalFile(converted.filePath("profile")).toString(QUrl::FullyEncoded),
                                                QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                                QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"),
                                                converted.filePath("out")} +
                                        paths);
        EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
        QMap<QString, QString> texts;
        for (const QString& path : paths) {
            QFile text(converted.filePath("out/" + QFileInfo(path).completeBaseName() + ".txt"));
            EXPECT_TRUE(text.open(QIODevice::ReadOnly)) << path.toStdString();
            texts[path] = QString::fromUtf8(text.readAll()).simplified();
        }
        return texts;
    }

    // Runs `act` and returns the text of the message box it showed, closed
    // unanswered (as with Esc), or nothing when it asked nothing. Other
    // dialogs (a batch's progress) run as they do.
    QString QuestionWhile(const std::function<void()>& act)
    {
        QString asked;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&asked] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked = box->text();
                box->close();
            }
        });
        watch.start(10);
        act();
        return asked;
    }

    // A left-button drag in the viewer between two points of the shown page's image.
    void Drag(QPointF from, QPointF to)
    {
        auto* view = window->iv32_Blocks;
        const auto send = [view](QEvent::Type type, QPointF imagePoint, Qt::MouseButton button, Qt::MouseButtons held) {
            const QPoint at = view->mapFromScene(imagePoint);
            QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
            QApplication::sendEvent(view->viewport(), &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    QTemporaryDir pages;
    QTemporaryDir output;
    Tfrm_Recognize* window = nullptr;
};
