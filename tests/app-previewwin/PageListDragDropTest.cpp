/*
 * Tests the main window's page list: reordering by drag, dragging pages out, dropping files in,
 * and the page menu. Each test builds the forms anew, adds real page files from a temporary
 * folder, and calls the window's handlers or sends events to its widgets. Files dropped in end up
 * in a recording list in place of the real import, so the tests see exactly which paths got
 * through.
 */
#include "AppTestSupport.h"
#include "application/Forms.h"
#include "main/ImageItem.h"
#include "PageImages.h"
#include "main/UnitMain.h"
#include "core/pages/PageDrag.h"
#include "core/desktop/ShellOpen.h"
#include "core/pages/Thumbnail.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class PageListDragDropTest : public ::testing::Test {
protected:
    // Settings are reset before the forms are created, so that the forms do not start from what an
    // earlier test stored. The importer hook captures this and belongs to the window.
    void SetUp() override
    {
        ResetSettings();
        CreateForms({});
        window = frm_Main;
        list = window->lv_Images;
        window->DroppedFilesImporter = [this](const QStringList& files) { imported.append(files); };
    }
    void TearDown() override { DestroyForms(); }

    // Page i is called p<i>.png and gets its own shade, 0x100000 times i + 1, so p0 has red 0x10
    // and p1 red 0x20. The captions later tell which page ended up where.
    void AddPages(int count)
    {
        for (int i = 0; i < count; ++i) {
            const QString name = QString("p%1.png").arg(i);
            const PagePaths page = MakePageFiles(dir.path(), name, 40, 30, 24, 0x100000u * (i + 1));
            window->NewImageItem(page.working, name, page.final, 1.0, quillow::MakeThumbnail(page.working));
        }
        // The positions of the items are needed even when the window is not shown, so the list
        // gets a fixed size and is laid out at once.
        list->resize(600, 400);
        list->doItemsLayout();
    }

    QStringList Captions() const
    {
        QStringList captions;
        for (int i = 0; i < list->count(); ++i)
            captions.append(list->item(i)->text());
        return captions;
    }

    // The point is in viewport coordinates and is only meaningful after the layout done in
    // AddPages.
    QPoint CentreOf(int row) const { return list->visualItemRect(list->item(row)).center(); }

    // Sends the enter and drop events straight to the target. The drop follows even when the enter
    // event was refused, so a test can check that a refused drop imports nothing either.
    void Drop(QWidget* target, const QList<QUrl>& urls)
    {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        entered = enter.isAccepted();
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        // Lets work that a handler has queued run before the test looks at the result.
        QCoreApplication::processEvents();
    }

    QTemporaryDir dir;
    Tfrm_Main* window = nullptr;
    QListWidget* list = nullptr;
    QStringList imported;
    bool entered = false;
};

// The cases share one list, so each order follows from the one before. The first moves p4 to row
// 1, the second moves that same page from row 1 back to row 4, and the last two must change
// nothing.
TEST_F(PageListDragDropTest, TheFocusedPageMovesToTheDropPlace)
{
    AddPages(5);
    struct Case {
        int focused;
        int target;  // -1: empty space
        QStringList order;
    };
    const Case cases[] = {
        {4, 1, {"p0.png", "p4.png", "p1.png", "p2.png", "p3.png"}},
        {1, 4, {"p0.png", "p1.png", "p2.png", "p3.png", "p4.png"}},
        {0, 0, {"p0.png", "p1.png", "p2.png", "p3.png", "p4.png"}},
        {2, -1, {"p0.png", "p1.png", "p2.png", "p3.png", "p4.png"}},
    };
    for (const Case& c : cases) {
        list->setCurrentRow(c.focused, QItemSelectionModel::ClearAndSelect);
        // A second selected page shows that the focused page is the one that moves, and that the
        // drop leaves only the moved page selected.
        list->item(0)->setSelected(true);
        // The fallback point lies near the bottom right corner of the 600 x 400 list, clear of the
        // five pages.
        const QPoint point = c.target >= 0 ? CentreOf(c.target) : QPoint(590, 390);
        window->lv_ImagesDragDrop(point);
        EXPECT_EQ(Captions(), c.order) << c.focused << "->" << c.target;
        if (c.target >= 0) {
            EXPECT_EQ(list->selectedItems(), QList<QListWidgetItem*>{list->item(c.target)});
            EXPECT_EQ(list->currentRow(), c.target);
        } else {
            EXPECT_TRUE(list->selectedItems().isEmpty());
        }
    }
    // Every page keeps its texts and its own thumbnail.
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        // Takes the single digit after the "p", so this works for up to ten pages.
        const int page = item->text().mid(1, 1).toInt();
        EXPECT_EQ(ImageIndexOf(item), page);
        EXPECT_TRUE(FinalPathOf(item).endsWith(item->text()));
        EXPECT_TRUE(WorkingCopyOf(item).endsWith(QString("p%1-working.tif").arg(page)));
    }
}

// A plain press on a selected page could reduce the selection to that page. Both pages must still
// be selected after the drag, and the list must keep its order.
TEST_F(PageListDragDropTest, PressingOneOfSeveralSelectedPagesDragsThemAll)
{
    window->show();
    // Waits for the shown window to fill its status text before pages are added, and gives up
    // after ten seconds.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->StatusText.isEmpty(); }, 10000));
    AddPages(4);
    list->item(1)->setSelected(true);
    list->item(3)->setSelected(true);
    QWidget* viewport = list->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, CentreOf(3));
    // The offscreen platform ends a drag at once, as if it was dropped nowhere.
    QTest::mouseMove(viewport, CentreOf(3) + QPoint(30, 30));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, CentreOf(3) + QPoint(30, 30));
    EXPECT_EQ(window->DraggedFiles(), (QStringList{FinalPathOf(list->item(1)), FinalPathOf(list->item(3))}));
    EXPECT_EQ(Captions(), (QStringList{"p0.png", "p1.png", "p2.png", "p3.png"}));
    EXPECT_TRUE(imported.isEmpty());
}

// The pages are selected as 3 and then 1, yet they must come out as 1 and then 3.
TEST_F(PageListDragDropTest, DraggedPagesCarryTheirOwnFinalFilesInListOrder)
{
    AddPages(4);
    list->item(3)->setSelected(true);
    list->item(1)->setSelected(true);
    // A later change of the destination does not change what the pages are.
    window->edt_Destination->setText("/elsewhere");
    const QStringList expected{FinalPathOf(list->item(1)), FinalPathOf(list->item(3))};
    EXPECT_EQ(window->DraggedFiles(), expected);

    // The caller owns the returned data, hence the unique_ptr. With no files there is nothing to
    // drag and the result is null.
    std::unique_ptr<QMimeData> data(quillow::BuildDragMimeData(expected));
    ASSERT_TRUE(data);
    EXPECT_EQ(quillow::DroppedLocalFiles(data.get()), expected);
    EXPECT_EQ(data->urls().at(0), QUrl::fromLocalFile(expected.at(0)));
    EXPECT_EQ(quillow::BuildDragMimeData({}), nullptr);

    list->clearSelection();
    EXPECT_TRUE(window->DraggedFiles().isEmpty());
}

// The space and the # in the names have to be encoded in a URL, so the test shows that they come
// back as the same paths. The web address between them is left out, and the order of the rest is
// kept.
TEST_F(PageListDragDropTest, FilesDroppedFromOtherProgramsReachTheImport)
{
    AddPages(1);
    const QString a = dir.filePath("a b.png");
    const QString b = dir.filePath("#b.jpg");
    // The same drop has to work on the window itself and on the list's viewport, which gets its
    // own events.
    for (QWidget* target : {static_cast<QWidget*>(window), list->viewport()}) {
        imported.clear();
        Drop(target, {QUrl::fromLocalFile(a), QUrl("http://example.invalid/c.png"), QUrl::fromLocalFile(b)});
        EXPECT_TRUE(entered);
        EXPECT_EQ(imported, (QStringList{a, b}));
        EXPECT_EQ(list->count(), 1);  // never taken as a reorder

        // Nothing but addresses to fetch: refused, nothing imported.
        imported.clear();
        Drop(target, {QUrl("https://example.invalid/d.png")});
        EXPECT_FALSE(entered);
        EXPECT_TRUE(imported.isEmpty());
    }
}

TEST_F(PageListDragDropTest, PageMenuOpensCopiesAndOffersThePageCommands)
{
    AddPages(2);
    QList<QUrl> opened;
    // The opener is replaced by one that only records the URL, and the previous one is put back
    // once the menus are done.
    const UrlOpener previous = SetUrlOpener([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    const QString final = FinalPathOf(list->item(1));

    // No selected page, no menu.
    window->lv_ImagesContextPopup(QPoint());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    list->item(1)->setSelected(true);
    QStringList offered;
    for (const char* choice : {"pm_Open", "pm_OpenFolder", "pm_CopyPath"}) {
        // The menu runs its own event loop, so the call that opens it does not return until a
        // choice is made. The timer is therefore started first; it fires inside that loop, notes
        // the offered commands and presses Return on the wanted one.
        QTimer::singleShot(50, [&offered, choice] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            // Cleared for each menu, so the list checked at the end is that of the last one alone.
            offered.clear();
            for (QAction* action : menu->actions())
                if (!action->isSeparator())
                    offered.append(action->objectName());
            menu->setActiveAction(menu->findChild<QAction*>(choice));
            QTest::keyClick(menu, Qt::Key_Return);
        });
        window->lv_ImagesContextPopup(QPoint());
    }
    SetUrlOpener(previous);
    // Opening the page passes on the final file, and opening the folder passes on the directory
    // that holds it.
    EXPECT_EQ(opened, (QList<QUrl>{QUrl::fromLocalFile(final), QUrl::fromLocalFile(dir.path())}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), final);
    EXPECT_EQ(offered, (QStringList{"pm_Open", "pm_OpenFolder", "pm_CopyPath", "Action_Preview", "Action_Rename",
                                    "Action_Delete", "Action_RotateLeft", "Action_RotateRight", "Action_Deskew"}));
}

}  // namespace
