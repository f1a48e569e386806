/*
 * Drives the merge commands through the application's main window and records what they show and
 * open. SetUp builds the forms, points the destination at a temporary folder and replaces the
 * desktop's opener with a recorder; Add then lists pages whose files really exist. A test calls
 * one of the Answer methods before the command that opens a modal window, because they only
 * prepare the reply. PagesIn afterwards counts the result's pages with outside tools.
 */
#include "MergeFixture.h"

#include "AppTestSupport.h"
#include "application/Forms.h"
#include "OutsideTool.h"
#include "main/UnitMain.h"
#include "pdf/UnitPDFDialog.h"
#include "core/desktop/ShellOpen.h"
#include "core/pages/Thumbnail.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

void MergeFixture::SetUp()
{
    // The windows without the first show, which would look for scanners.
    EnsureApplication();
    ResetSettings();
    CreateForms({});
    window = frm_Main;
    list = window->lv_Images;
    window->edt_Destination->setText(output.path());
    SetUrlOpener([this](const QUrl& url) {
        opened.append(url);
        return true;
    });
}

void MergeFixture::TearDown()
{
    // The opener holds a pointer to this fixture, which ends with the test, so it is taken out
    // first.
    SetUrlOpener({});
    DestroyForms();
}

PageFiles MergeFixture::Add(const QString& finalName, int width, int height)
{
    const PageFiles page = MakePage(pages, finalName, width, height);
    window->NewImageItem(page.working, finalName, page.final, 1.0, quillow::MakeThumbnail(page.working));
    return page;
}

QList<PageFiles> MergeFixture::AddPagesWithOneUnreadable()
{
    const QList<PageFiles> added{Add("a.jpg"), Add("b.jpg")};
    // The working copy goes only after Add, which makes the thumbnail from it.
    QFile::remove(added[1].working);
    return added;
}

void MergeFixture::ExpectPagesKept(const QList<PageFiles>& kept) const
{
    EXPECT_EQ(list->count(), kept.size());
    // The second page's working copy is not checked, since AddPagesWithOneUnreadable removed it.
    // The list passed in must hold at least two pages.
    EXPECT_TRUE(QFileInfo::exists(kept[0].final) && QFileInfo::exists(kept[0].working));
    EXPECT_TRUE(QFileInfo::exists(kept[1].final));
}

QStringList MergeFixture::Captions() const
{
    QStringList captions;
    for (int row = 0; row < list->count(); ++row)
        captions.append(list->item(row)->text());
    return captions;
}

void MergeFixture::AnswerBox(QMessageBox::StandardButton button)
{
    AnswerNextModal([this, button](QWidget* modal) {
        // The progress window uses up the prepared answer, so the method prepares itself again for
        // the window that follows.
        if (modal->objectName() == "frm_Progress") {  // recognition runs first: wait for the box after it
            AnswerBox(button);
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << modal->metaObject()->className();
        boxCaption = box->windowTitle();
        boxText = box->text();
        box->button(button)->click();
    });
}

void MergeFixture::AnswerPdfDialog(std::function<void(Tfrm_PDFDialog*)> fill)
{
    AnswerNextModal([this, fill](QWidget* modal) {
        auto* dialog = qobject_cast<Tfrm_PDFDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
        // Read before `fill` runs, while the field still holds the program's own proposal.
        proposed = dialog->edt_PDF->text();
        fill(dialog);
        if (dialog->isVisible())
            dialog->Button1->click();
    });
}

void MergeFixture::AnswerPdfDialog(const QString& path)
{
    AnswerPdfDialog([path](Tfrm_PDFDialog* dialog) { dialog->edt_PDF->setText(path); });
}

int MergeFixture::PagesIn(const QString& path)
{
    if (path.endsWith(".pdf")) {
        const auto info = quillow::test::RunTool("pdfinfo", {path});
        const QRegularExpressionMatch pages = QRegularExpression("Pages:\\s+(\\d+)").match(info.output);
        // For a line "Pages:   3" the group captures 3. A failed tool run gives -1, which cannot
        // be mistaken for a count.
        return info.exitCode == 0 && pages.hasMatch() ? pages.captured(1).toInt() : -1;
    }
    const auto info = quillow::test::RunTool("tiffinfo", {"-D", path});
    return info.exitCode == 0 ? int(info.output.count("TIFF Directory")) : -1;
}
