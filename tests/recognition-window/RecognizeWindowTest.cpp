// The recognition window offscreen over the main window's list, with the real
// preparation, layout and recognition workers and the engine's English model.
#include "RecognizeWindowFixture.h"

namespace {

TEST_F(RecognizeWindowTest, OpensOnTheListedPagesWithPreparedCopiesOfItsOwn)
{
    QStringList working;
    for (int i = 1; i <= 5; ++i)
        working.append(AddPage({QStringLiteral("Page %1").arg(i)}));
    // The bytes are read before Open(), because preparation runs inside it. Comparing them
    // afterwards shows whether preparation wrote into a file that belongs to the main window and
    // not to this one.
    QList<QByteArray> before;
    for (const QString& path : working) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        before.append(file.readAll());
    }
    Open();
    EXPECT_EQ(Captions(), (QStringList{"1", "2", "3", "4", "5"}));
    for (int i = 0; i < 5; ++i) {
        // Sub-item 0 of a list item carries the path of that page's prepared image. The checks
        // below use it to find the copy on disk, which must lie in the session's own prepared
        // folder.
        const QString prepared = SubItem(window->lv_ImagesOCR->item(i), 0);
        EXPECT_TRUE(QFileInfo(prepared).absolutePath() == QFileInfo(window->Session().PreparedFolder()).absoluteFilePath())
            << prepared.toStdString();
        EXPECT_TRUE(QFileInfo::exists(prepared));
        EXPECT_TRUE(QImage(prepared).isGrayscale()) << "prepared copies are grey";
        QFile file(working[i]);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before[i]) << "the main window's working copy is left alone";
    }
    // No page holds text straight after opening, so there is nothing to save yet.
    EXPECT_FALSE(window->ActionSaveAll->isEnabled());
    EXPECT_EQ(window->SelectedPage(), 0) << "the first page is shown once prepared";
    EXPECT_TRUE(window->ActionImgdel->isEnabled());
    Select(2);
    EXPECT_TRUE(window->ActionImgdel->isEnabled());
    EXPECT_FALSE(window->iv32_Blocks->scene()->sceneRect().isEmpty()) << "the page's image is shown";
}

TEST_F(RecognizeWindowTest, TheMainWindowsRecognizeCommandOpensTheWindowOnItsPages)
{
    AddPage({QStringLiteral("One")});
    AddPage({QStringLiteral("Two")});
    // The start value -1 can't be mistaken for a count: if the handler never meets the window, the
    // comparison with 2 fails instead of passing on a stale number.
    int listed = -1;
    // The preparation's progress opens over the window first.
    std::function<void(QWidget*)> answer = [&](QWidget* modal) {
        // One call of AnswerNextModal serves one modal widget. When the progress dialog comes
        // first, the handler arms itself again and leaves that dialog alone. It captures itself by
        // reference, so the std::function has to live until trigger() returns.
        if (modal != window) {
            AnswerNextModal(answer);
            return;
        }
        listed = window->lv_ImagesOCR->count();
        window->reject();
    };
    // The handler must be armed before the command, because trigger() comes back only after the
    // window has been closed, and it is the handler's reject() that closes it.
    AnswerNextModal(answer);
    frm_Main->ActionOCR->trigger();
    EXPECT_EQ(listed, 2);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(RecognizeWindowTest, LanguageFromRLangOrFromTheInterfaceLanguage)
{
    // A case without a stored value leaves RLang unset, and the interface language then decides.
    // Russian and German select their own language, while French ends at English. A stored value
    // goes first: 4 gives Russian under an English interface, and 9 gives English even under a
    // German one.
    struct Case {
        std::optional<int> stored;
        const char* interface;
        const char* item;
        const char* code;
    } cases[] = {
        {4, "English", "Русский", "rus"},
        {std::nullopt, "Russian", "Русский", "rus"},
        {std::nullopt, "German", "Deutsch", "deu"},
        {std::nullopt, "French", "English", "eng"},
        {9, "German", "English", "eng"},
    };
    for (const Case& c : cases) {
        // Closing the window writes RLang, so each round has to start from fresh settings.
        // Otherwise a case that wants no stored value would find the one left by the round before.
        ResetSettings();
        if (c.stored)
            SettingsKey().SetInt(QStringLiteral("RLang"), *c.stored);
        TranslationDispatcher::Instance().SetLanguage(QString::fromLatin1(c.interface));
        // The first two cases both expect Russian. Putting the list back to its first entry makes
        // sure that the second result comes from this Open() and is not left over from the first.
        window->LanguageListAction->setCurrentIndex(0);
        Open();
        EXPECT_EQ(window->LanguageListAction->currentText(), QString::fromUtf8(c.item)) << c.interface;
        EXPECT_EQ(window->LanguageCode(), QString::fromLatin1(c.code)) << c.interface;
        window->reject();
    }
}

TEST_F(RecognizeWindowTest, ClosingStoresTheLanguageAndRemovesThePreparedCopiesOnly)
{
    const QString working = AddPage({QStringLiteral("Closing")});
    Open();
    // The path has to be read while the page is still listed, since closing empties the session.
    const QString prepared = SubItem(window->lv_ImagesOCR->item(0), 0);
    ASSERT_TRUE(QFileInfo::exists(prepared));
    window->LanguageListAction->setCurrentIndex(4);
    // Qt emits activated only when the user picks an entry, not when code calls setCurrentIndex.
    // The signal is therefore sent by hand to make this count as a user's choice.
    emit window->LanguageListAction->activated(4);
    EXPECT_EQ(window->LanguageCode(), QStringLiteral("rus"));
    window->reject();
    EXPECT_EQ(SettingsKey().Int(QStringLiteral("RLang")), 4);
    EXPECT_FALSE(QFileInfo::exists(prepared));
    EXPECT_TRUE(QFileInfo::exists(working));
    EXPECT_EQ(window->Session().PageCount(), 0);
}

TEST_F(RecognizeWindowTest, DeletingPageTwoKeepsTheLaterPagesWithTheirOwnTextAndBlocks)
{
    QStringList working;
    for (int i = 1; i <= 5; ++i)
        working.append(AddPage({QStringLiteral("Page %1").arg(i)}));
    Open();
    auto& session = window->Session();
    // Each page gets a text and a block that belong to no other page, so a mix-up after the delete
    // is visible. Page 3, at index 2, gets "text of page 3" and the block 2, 2, 102, 102.
    for (int i = 0; i < 5; ++i) {
        session.SetText(i, {QStringLiteral("text of page %1").arg(i + 1)});
        session.SetBlocks(i, {BlockRect{i, i, 100 + i, 100 + i}});
    }
    // Both paths are taken before the delete, because the later pages move down by one index:
    // afterwards Page(1) is the former page 3.
    const QString preparedTwo = session.Page(1).imagePath;
    const QString preparedThree = session.Page(2).imagePath;
    Select(1);
    AnswerNextMessageBox(QMessageBox::Yes);  // page 2's text has not been saved
    window->ActionImgdel->trigger();

    EXPECT_EQ(Captions(), (QStringList{"1", "2", "3", "4"}));
    ASSERT_EQ(session.PageCount(), 4);
    // Here page is the number before the delete. Former page 3 now sits at index 3 - 2 = 1, and
    // its block is still 2, 2, 102, 102, which is page - 1 twice and 99 + page twice. Captions are
    // renumbered, but the contents must not be.
    for (int page : {3, 4, 5}) {
        const auto& record = session.Page(page - 2).record;
        EXPECT_EQ(record.text, QStringList{QStringLiteral("text of page %1").arg(page)});
        EXPECT_EQ(record.blocks, (std::vector<BlockRect>{{page - 1, page - 1, 99 + page, 99 + page}}));
    }
    EXPECT_EQ(session.Page(1).imagePath, preparedThree);
    EXPECT_FALSE(QFileInfo::exists(preparedTwo));
    EXPECT_TRUE(QFileInfo::exists(working[1])) << "the main window's working copy stays";
    // After a delete no page is selected, not even the one that moved into the gap, so the delete
    // command stays off until the user picks another page.
    EXPECT_EQ(window->SelectedPage(), -1);
    EXPECT_FALSE(window->ActionImgdel->isEnabled());
}

TEST_F(RecognizeWindowTest, TurningAPageTurnsItsBlocksSoTheyFrameTheSameText)
{
    AddPage({QStringLiteral("Top line"), QStringLiteral("Lower line")});
    Open();
    auto& session = window->Session();
    session.SetBlocks(0, {RowBlock(1)});
    Select(0);
    // The number of dark pixels inside the block serves as its fingerprint. A quarter turn moves
    // pixels without changing them, so the count stays exactly the same as long as the block turns
    // together with the picture.
    const int ink = DarkPixelsIn(QImage(session.Page(0).imagePath), RowBlock(1));
    // Without this lower bound an empty frame would pass every later comparison with 0 equal to 0.
    ASSERT_GT(ink, 1000);
    // Right, right, left passes through a quarter turn, a half turn and back to a quarter turn, so
    // both directions are checked and the net result is one turn clockwise.
    for (QAction* turn : {window->ActionImgRight, window->ActionImgRight, window->ActionImgLeft}) {
        turn->trigger();
        // The image is loaded from disk again after each turn, through the path the session holds
        // at that moment. The check thus covers the stored picture that recognition works from,
        // not just what the viewer shows.
        const QImage turned(session.Page(0).imagePath);
        ASSERT_EQ(session.Page(0).record.blocks.size(), 1u);
        EXPECT_EQ(DarkPixelsIn(turned, session.Page(0).record.blocks[0]), ink) << turn->objectName().toStdString();
        EXPECT_EQ(window->iv32_Blocks->Blocks(), session.Page(0).record.blocks) << "the viewer shows the turned blocks";
    }
    // Two text lines make a page 1400 wide and 400 high; an odd number of quarter turns swaps the
    // two sides.
    EXPECT_EQ(session.Page(0).imageSize, QSize(200 * 2, 1400)) << "one quarter turn clockwise in all";
}

TEST_F(RecognizeWindowTest, RemovedBlocksRenumberAndRecognitionReadsTheRestInTheirNewOrder)
{
    AddPage({QStringLiteral("Alpha"), QStringLiteral("Bravo"), QStringLiteral("Charlie")});
    Open();
    auto& session = window->Session();
    // The blocks are deliberately out of page order: Charlie first, then Alpha and Bravo. Removing
    // the first one forces both others to move up a place.
    session.SetBlocks(0, {RowBlock(2), RowBlock(0), RowBlock(1)});
    Select(0);
    window->ActionDel->trigger();
    auto* view = window->iv32_Blocks;
    // The point is given in scene coordinates, in the middle of the third text line, and mapped to
    // the view because the viewer may show the page scaled or scrolled. After ActionDel, a click
    // on a block is what removes it.
    const QPoint onCharlie = view->mapFromScene(QPointF(700, 2 * kLineHeight + 100));
    // The events go to the viewport, since a graphics view receives its mouse input there and not
    // on its outer frame.
    QMouseEvent press(QEvent::MouseButtonPress, onCharlie, view->viewport()->mapToGlobal(onCharlie), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press);
    // A release event lists the buttons still held down afterwards, hence NoButton here, where the
    // press names the left button.
    QMouseEvent release(QEvent::MouseButtonRelease, onCharlie, view->viewport()->mapToGlobal(onCharlie), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &release);
    EXPECT_EQ(session.Page(0).record.blocks, (std::vector<BlockRect>{RowBlock(0), RowBlock(1)}));

    window->ActionRecognizeExecute();
    // Recognition yields one text entry per block, in block order. The size is asserted before the
    // entries are read, so a missing block ends the test instead of causing an access past the
    // end.
    const QStringList text = session.Page(0).record.text;
    ASSERT_EQ(text.size(), 2) << Words(text).toStdString();
    EXPECT_EQ(text[0].simplified(), QStringLiteral("Alpha"));
    EXPECT_EQ(text[1].simplified(), QStringLiteral("Bravo"));
    EXPECT_EQ(Words(window->RichEdit1->toPlainText().split('\n')), QStringLiteral("Alpha Bravo")) << "the editor shows it";
    EXPECT_TRUE(window->ActionSaveAll->isEnabled());
}

TEST_F(RecognizeWindowTest, EditedTextGoesIntoThePageAndBothSavesWriteEveryFormatInPageOrder)
{
    for (int i = 0; i < 3; ++i)
        AddPage({QStringLiteral("page")});
    Open();
    const QStringList texts{QStringLiteral("Alpha first page"), QStringLiteral("Bravo second page"),
                            QStringLiteral("Charlie third page")};
    for (int i = 0; i < 3; ++i) {
        Select(i);
        // Inserting over a full selection replaces whatever the editor held. The page's record
        // must follow at once, without a change of page or a save in between.
        window->RichEdit1->selectAll();
        window->RichEdit1->insertPlainText(texts[i]);  // as typed
        EXPECT_EQ(window->Session().Page(i).record.text, QStringList{texts[i]});
    }
    EXPECT_TRUE(window->ActionSaveAll->isEnabled());
    EXPECT_TRUE(window->ActionEdtSave->isEnabled());

    const QString all = texts.join(QLatin1Char(' '));
    // The map goes from file path to the text expected in it. It is filled while the files are
    // written and compared as a whole at the end.
    QMap<QString, QString> expected;
    // The position in this list is also the index of the filter in the save dialog: 0 is RTF, 1 is
    // TXT and 2 is DOCX.
    const QStringList extensions{QStringLiteral("rtf"), QStringLiteral("txt"), QStringLiteral("docx")};
    for (int filter = 0; filter < 3; ++filter) {
        // Both %1 markers are replaced by the same argument, giving for example all-rtf.rtf, so
        // that no two files share a base name.
        const QString allPages = output.filePath(QStringLiteral("all-%1.%1").arg(extensions[filter]));
        // The answer has to be waiting before the save starts, because the dialog holds up the
        // call until it is closed.
        AnswerSaveDialog(allPages, filter);
        window->ActionSaveAllExecute();
        expected[allPages] = all;

        Select(1);  // the editor's page: Bravo
        const QString onePage = output.filePath(QStringLiteral("one-%1.%1").arg(extensions[filter]));
        AnswerSaveDialog(onePage, filter);
        window->ActionEdtSaveExecute();
        expected[onePage] = texts[1];
    }
    // Another extension gets the chosen filter's, instead of writing nothing.
    AnswerSaveDialog(output.filePath(QStringLiteral("notes.md")), 2);
    window->ActionSaveAllExecute();
    EXPECT_FALSE(QFileInfo::exists(output.filePath(QStringLiteral("notes.md"))));
    expected[output.filePath(QStringLiteral("notes.md.docx"))] = all;

    // Seven files are read back in one go: two for each of the three formats, plus the renamed
    // one. Comparing whole maps also catches a file that is missing or that holds the pages in the
    // wrong order.
    EXPECT_EQ(ReadByLibreOffice(expected.keys()), expected);
}

TEST_F(RecognizeWindowTest, EditCommandsAreAvailableOnlyWhenTheyWouldDoSomething)
{
    AddPage({QStringLiteral("page")});
    Open();
    Select(0);
    // The clipboard is shared by the whole application, so text copied earlier would make Paste
    // available and spoil the first expectation.
    QApplication::clipboard()->clear();
    // The names come back in the order of the list below, not in the order in which the commands
    // became available, so the expected lists have to keep that order too.
    const auto available = [this] {
        QStringList names;
        for (QAction* edit : {window->EditCut1, window->EditCopy1, window->EditPaste1, window->EditSelectAll1,
                              window->EditUndo1, window->EditDelete1})
            if (edit->isEnabled())
                names.append(edit->objectName());
        return names;
    };
    EXPECT_EQ(available(), QStringList{}) << "an empty editor, nothing copied";
    window->RichEdit1->insertPlainText(QStringLiteral("Typed words"));
    // Typing gives something to select and something to undo. Cut, Copy and Delete need a
    // selection, and Paste still has an empty clipboard.
    EXPECT_EQ(available(), (QStringList{"EditSelectAll1", "EditUndo1"}));
    window->RichEdit1->selectAll();
    EXPECT_EQ(available(), (QStringList{"EditCut1", "EditCopy1", "EditSelectAll1", "EditUndo1", "EditDelete1"}));
    window->EditCopy1->trigger();
    EXPECT_TRUE(window->EditPaste1->isEnabled()) << "text on the clipboard";
    window->EditDelete1->trigger();
    EXPECT_EQ(window->RichEdit1->toPlainText(), QString());
    // The deletion empties the editor but can itself be undone, so Undo stays available while
    // Select All goes off.
    EXPECT_EQ(available(), (QStringList{"EditPaste1", "EditUndo1"}));
}

TEST_F(RecognizeWindowTest, WithoutPagesOrTextTheSavesSayWhy)
{
    Open();
    EXPECT_EQ(window->lv_ImagesOCR->count(), 0);
    QString said;
    // The handler copies the text of the box into said before it closes the box, so the message
    // can be checked once the call has returned.
    AnswerNextMessageBox(QMessageBox::Ok, &said);
    window->ActionSaveAllExecute();
    EXPECT_EQ(said, QStringLiteral("There is no recognized text"));
    AnswerNextMessageBox(QMessageBox::Ok, &said);
    window->ActionEdtSaveExecute();
    EXPECT_EQ(said, QStringLiteral("There is no text in the editor"));
}

}  // namespace

namespace {

// Set QUILLOW_UPDATE_REFERENCE=1 to write the reference anew from this run.
TEST_F(RecognizeWindowTest, WindowWithBlocksLooksLikeTheReference)
{
    AddPage({QStringLiteral("Alpha line"), QStringLiteral("Bravo line"), QStringLiteral("Charlie line")});
    AddPage({QStringLiteral("Second page")});
    Open();
    // The blocks are put into the session first; selecting the page then brings them into the
    // viewer.
    window->Session().SetBlocks(0, {RowBlock(0), RowBlock(1), RowBlock(2)});
    Select(0);
    // A fixed scale keeps the picture comparable from run to run. The pending events are then
    // processed so that the window is laid out before it is grabbed.
    window->iv32_Blocks->SetScale(0.3f);
    QApplication::processEvents();
    const QImage shot = window->grab().toImage();
    const QString reference = qEnvironmentVariable("QUILLOW_SOURCE_DIR") +
                              QStringLiteral("/tests/recognition-window/reference/recognition-window-with-blocks.png");
    // A false result means that the reference was written and nothing was compared, so the test is
    // reported as skipped and not as passed.
    if (!ExpectLikeReference(shot, reference, TestHome() + QStringLiteral("/recognition-window-with-blocks.png")))
        GTEST_SKIP() << "reference written to " << reference.toStdString();
}

}  // namespace

namespace {

// German and Russian have long words: at the default size, after a
// recognition, every tool bar still shows all its buttons, none pushed
// behind the tool bar's overflow button.
TEST_F(RecognizeWindowTest, LongTextsFitTheToolBarsAtTheDefaultSize)
{
    AddPage({QStringLiteral("First line"), QStringLiteral("Second line")});
    struct Case {
        const char* language;
        const char* saveAll;
        const char* shot;
    } cases[] = {
        {"English", "&Save all pages", "recognition-window-en.png"},
        {"German", "Alle Seiten &speichern", "recognition-window-de.png"},
        {"Russian", "&Сохранить все страницы", "recognition-window-ru.png"},
    };
    for (const Case& c : cases) {
        TranslationDispatcher::Instance().SetLanguage(QString::fromLatin1(c.language));
        // With no stored value a German or Russian interface would also choose that language for
        // recognition, but the pages here are English. The value is set before Open(), which is
        // when it is read.
        SettingsKey().SetInt(QStringLiteral("RLang"), 0);  // English pages
        Open();
        window->ActionRecognizeExecute();
        QApplication::processEvents();
        EXPECT_EQ(window->ActionSaveAll->text(), QString::fromUtf8(c.saveAll));
        EXPECT_FALSE(window->RichEdit1->toPlainText().isEmpty()) << c.language;
        for (QToolBar* bar : {window->ActionToolBar1, window->ActionToolBar2, window->ActionToolBar4}) {
            // A tool bar narrower than its size hint moves buttons behind the overflow button. The
            // width is checked first, then each button on its own; separators are left out because
            // they have no button to show.
            EXPECT_LE(bar->sizeHint().width(), bar->width()) << c.language << " " << bar->objectName().toStdString();
            for (QAction* action : bar->actions())
                if (!action->isSeparator() && bar->widgetForAction(action))
                    EXPECT_TRUE(bar->widgetForAction(action)->isVisible())
                        << c.language << " " << action->objectName().toStdString();
        }
        // The size is checked as well, because a window that had grown to make room for the long
        // words would pass the width checks without showing that the default size is enough.
        EXPECT_EQ(window->size(), QSize(754, 540)) << c.language;
        const QString shots = qEnvironmentVariable("QUILLOW_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            window->grab().save(shots + QLatin1Char('/') + QLatin1String(c.shot));
        // The recognized text is unsaved, and Esc or the close box would stop to ask about it.
        // Ending the dialog through done() closes it without that question, so no answer needs to
        // be armed.
        static_cast<QDialog*>(window)->done(QDialog::Rejected);
    }
}

}  // namespace

namespace {

// Page 1, 2 or 3 of three is deleted after a click on its thumbnail: the
// others keep their number order, pictures, texts and blocks, and "Save all
// pages" writes exactly them.
TEST_F(RecognizeWindowTest, DeletingAnyOfThreePagesKeepsTheOthersWhole)
{
    for (int i = 1; i <= 3; ++i)
        AddPage({QStringLiteral("Page %1").arg(i)});
    // Deleting works on this window's session and not on the main window's list, so each round
    // opens on the same three pages again.
    for (int deleted = 0; deleted < 3; ++deleted) {
        Open();
        auto& session = window->Session();
        QList<QImage> thumbnails;
        for (int i = 0; i < 3; ++i) {
            session.SetText(i, {QStringLiteral("text of page %1").arg(i + 1)});
            session.SetBlocks(i, {BlockRect{i, i, 100 + i, 100 + i}});
            // The picture is kept now, under the page's old index, because after the delete the
            // session can no longer supply it that way.
            thumbnails.append(session.Page(i).thumbnail);
        }
        QList<QRect> places;
        for (int row = 0; row < 3; ++row)
            places.append(window->lv_ImagesOCR->visualItemRect(window->lv_ImagesOCR->item(row)));
        Click(deleted);
        ASSERT_EQ(window->SelectedPage(), deleted);
        AnswerNextMessageBox(QMessageBox::Yes);  // its text has not been saved
        window->ActionImgdel->trigger();
        QApplication::processEvents();
        // The two pages left must occupy the first two places measured before the delete, with no
        // gap where the deleted page was.
        for (int row = 0; row < 2; ++row)
            EXPECT_EQ(window->lv_ImagesOCR->visualItemRect(window->lv_ImagesOCR->item(row)), places[row])
                << "thumbnails stay in their grid";

        EXPECT_EQ(Captions(), (QStringList{"1", "2"})) << "deleted page " << deleted + 1;
        ASSERT_EQ(session.PageCount(), 2);
        EXPECT_EQ(window->SelectedPage(), -1);
        EXPECT_TRUE(window->RichEdit1->toPlainText().isEmpty()) << "the viewer and editor are blank";
        QStringList kept;
        for (int row = 0; row < 2; ++row) {
            // With deleted = 1, row 0 is still page index 0, while row 1 is page index 2. Row 1
            // must then show "text of page 3", the source page3.bmp and the block 2, 2, 102, 102.
            const int page = row < deleted ? row : row + 1;  // its number before the delete
            kept.append(QStringLiteral("text of page %1").arg(page + 1));
            EXPECT_TRUE(session.Page(row).sourcePath.endsWith(QStringLiteral("page%1.bmp").arg(page + 1)));
            EXPECT_EQ(SubItem(window->lv_ImagesOCR->item(row), 0), session.Page(row).imagePath);
            // Both pictures are converted to one format first, because images of different formats
            // do not compare equal even when they look the same.
            EXPECT_EQ(window->lv_ImagesOCR->item(row)->icon().pixmap(100, 100).toImage().convertToFormat(QImage::Format_RGB32),
                      thumbnails[page].convertToFormat(QImage::Format_RGB32))
                << "row " << row << " shows page " << page + 1 << "'s picture";
            Click(row);
            EXPECT_EQ(window->RichEdit1->toPlainText(), kept.last());
            EXPECT_EQ(window->iv32_Blocks->Blocks(), (std::vector<BlockRect>{{page, page, 100 + page, 100 + page}}));
        }
        const QString saved = output.filePath(QStringLiteral("after-delete-%1.txt").arg(deleted + 1));
        AnswerSaveDialog(saved, 1);
        window->ActionSaveAllExecute();
        // Each page's text ends with CR LF, the last one included. After deleting page 2 the file
        // reads "text of page 1", CR LF, "text of page 3", CR LF.
        EXPECT_EQ(ReadFile(saved), kept.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        static_cast<QDialog*>(window)->done(QDialog::Rejected);
    }
}

// Esc and the close box ask while text is unsaved: Cancel keeps everything,
// Discard drops it, Save all pages writes it and then closes.
TEST_F(RecognizeWindowTest, ClosingWithUnsavedTextAsksFirst)
{
    AddPage({QStringLiteral("page")});
    const QString question =
        QStringLiteral("Some pages hold text that has not been saved.\nDo you want to save all pages before closing?");
    const std::function<void()> ways[] = {
        [this] { QTest::keyClick(window->RichEdit1, Qt::Key_Escape); },
        [this] { window->close(); },
    };
    int way = 0;
    for (const auto& closeWindow : ways) {
        Open();
        Select(0);
        Type(QStringLiteral("words typed by hand"));
        QString said;
        AnswerNextMessageBox(QMessageBox::Cancel, &said);
        closeWindow();
        EXPECT_EQ(said, question) << way;
        EXPECT_TRUE(window->isVisible()) << way;
        EXPECT_EQ(window->Session().Page(0).record.text, QStringList{"words typed by hand"});
        EXPECT_EQ(window->RichEdit1->toPlainText(), QStringLiteral("words typed by hand"));

        // Each way of closing saves to a file of its own, so the second round can't pass on what
        // the first one wrote.
        const QString saved = output.filePath(QStringLiteral("on-close-%1.txt").arg(way));
        said.clear();
        // Two dialogs follow each other here. The answer to the save dialog is armed while the
        // question is still open, because clicking Save leads straight on to that dialog. An
        // assertion that fails in here leaves only the handler, not the test.
        AnswerNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            said = box->text();
            EXPECT_EQ(box->button(QMessageBox::Save)->text(), QStringLiteral("&Save all pages"));
            AnswerSaveDialog(saved, 1);
            box->button(QMessageBox::Save)->click();
        });
        closeWindow();
        EXPECT_EQ(said, question) << way;
        EXPECT_FALSE(window->isVisible()) << way;
        EXPECT_EQ(ReadFile(saved), QStringLiteral("words typed by hand\r\n"));

        Open();
        Select(0);
        Type(QStringLiteral("dropped"));
        AnswerNextMessageBox(QMessageBox::Discard);
        closeWindow();
        EXPECT_FALSE(window->isVisible()) << way;
        // Discard drops the pages from the session together with their text.
        EXPECT_EQ(window->Session().PageCount(), 0);
        ++way;
    }
    // Saved text and no text close without a question.
    Open();
    Select(0);
    Type(QStringLiteral("saved first"));
    AnswerSaveDialog(output.filePath(QStringLiteral("first.txt")), 1);
    window->ActionSaveAllExecute();
    // No answer is armed for this key press: a question at this point would be left waiting.
    // Saving all pages has to clear the unsaved state.
    QTest::keyClick(window->RichEdit1, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    Open();
    Select(0);
    window->RichEdit1->selectAll();
    // A control character and a space do not count as text worth saving, although the editor is
    // not empty.
    window->RichEdit1->insertPlainText(QStringLiteral("\x01 "));
    QTest::keyClick(window->RichEdit1, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

// Typed text is replaced only after a Yes, and Undo brings it back.
TEST_F(RecognizeWindowTest, RecognizingOverTypedTextAsksAndUndoRestoresIt)
{
    AddPage({QStringLiteral("Alpha")});
    Open();
    Select(0);
    EXPECT_FALSE(window->EditUndo1->isEnabled()) << "nothing to undo in a freshly opened editor";
    Type(QStringLiteral("my own words"));
    QString said;
    AnswerNextMessageBox(QMessageBox::No, &said);
    window->ActionRecognize->trigger();
    // The question gives the number of pages concerned and then their page numbers, so here the
    // first 1 is a count and the second is page 1.
    EXPECT_EQ(said, QStringLiteral("Recognition replaces the text typed or changed by hand on 1 page: 1.\n"
                                   "Do you want to recognize the pages anyway?"));
    EXPECT_EQ(window->Session().Page(0).record.text, QStringList{"my own words"});

    AnswerNextMessageBox(QMessageBox::Yes);
    window->ActionRecognize->trigger();
    EXPECT_EQ(window->RichEdit1->toPlainText().simplified(), QStringLiteral("Alpha"));
    ASSERT_TRUE(window->EditUndo1->isEnabled());
    // Undo has to reach the page's record as well as the editor. If it changed the editor alone, a
    // later save would write the recognized text while the user sees his own.
    window->EditUndo1->trigger();
    EXPECT_EQ(window->RichEdit1->toPlainText(), QStringLiteral("my own words"));
    EXPECT_EQ(window->Session().Page(0).record.text, QStringList{"my own words"});

    // Recognised text, not typed since, is replaced without a question.
    AnswerNextMessageBox(QMessageBox::Yes);
    // Undo has made the text handwritten again, so this run still asks and needs the Yes armed
    // above. It leaves recognized text behind, which is the starting point for the run that must
    // not ask.
    window->ActionRecognize->trigger();
    QString firstModal;
    // The handler notes the class of whichever modal comes first. It closes a message box, so that
    // an unwanted question shows up as a failed comparison and not as a test that hangs.
    AnswerNextModal([&](QWidget* modal) {
        firstModal = QString::fromLatin1(modal->metaObject()->className());
        if (qobject_cast<QMessageBox*>(modal))
            modal->close();
    });
    window->ActionRecognize->trigger();
    EXPECT_EQ(firstModal, QStringLiteral("Tfrm_Progress")) << "the batch starts without a question";
    static_cast<QDialog*>(window)->done(QDialog::Rejected);
    Open();
    Select(0);
    EXPECT_FALSE(window->EditUndo1->isEnabled()) << "nothing to undo after reopening";
}

// Alt with the underlined letter runs each main command; Tab reaches every
// tool-bar button, and Ctrl+Tab leaves the editor.
TEST_F(RecognizeWindowTest, EveryCommandIsReachedFromTheKeyboard)
{
    AddPage({QStringLiteral("Keys")});
    Open();
    ASSERT_TRUE(Activate());
    Select(0);
    // The typed text makes Save all pages available, and it is also why Recognize asks a question
    // further down.
    Type(QStringLiteral("text"));

    struct Key {
        Qt::Key key;
        QAction* action;
    } keys[] = {{Qt::Key_D, window->ActionDespeckle},
                {Qt::Key_A, window->ActionLayout},
                {Qt::Key_R, window->ActionRecognize},
                {Qt::Key_S, window->ActionSaveAll}};
    for (const Key& k : keys) {
        // Shortcuts work only in the active window, and a progress dialog may have taken that role
        // in the previous round.
        ASSERT_TRUE(Activate());  // back from the last batch's progress
        QSignalSpy triggered(k.action, &QAction::triggered);
        if (k.action == window->ActionRecognize)
            AnswerNextMessageBox(QMessageBox::No);  // over the typed text
        if (k.action == window->ActionSaveAll)
            AnswerNextModal([](QWidget* modal) { modal->close(); });  // the save dialog
        // The key goes to the page list, so that the editor's own handling of keys plays no part.
        // Recognize and Save all pages open a dialog, for which an answer has been armed before
        // the key is pressed.
        QTest::keyClick(window->lv_ImagesOCR, k.key, Qt::AltModifier);
        EXPECT_EQ(triggered.count(), 1) << k.action->objectName().toStdString();
    }

    Select(0);
    ASSERT_TRUE(Activate());
    window->lv_ImagesOCR->setFocus();
    QSet<QWidget*> reached;
    // Sixty steps are meant to be more than one full round of the focus chain; going round twice
    // does no harm, since the widgets are collected in a set.
    for (int step = 0; step < 60; ++step) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        reached.insert(focus);
        // The editor would take a plain Tab as a character to type, so Ctrl+Tab is used to leave
        // it. The check after each step shows that no tab character got into the text.
        const bool inEditor = focus == window->RichEdit1;
        QTest::keyClick(focus, Qt::Key_Tab, inEditor ? Qt::ControlModifier : Qt::NoModifier);
        EXPECT_EQ(window->RichEdit1->toPlainText().count(QLatin1Char('\t')), 0) << "Tab typed into the editor";
    }
    // Only buttons that are enabled and visible are expected in the set, because keyboard focus
    // passes over the others.
    for (QToolBar* bar : {window->ActionToolBar1, window->ActionToolBar2, window->ActionToolBar3, window->ActionToolBar4})
        for (QAction* action : bar->actions())
            if (!action->isSeparator() && action->isEnabled() && bar->widgetForAction(action)->isVisible())
                EXPECT_TRUE(reached.contains(bar->widgetForAction(action))) << action->objectName().toStdString();
    for (QWidget* control : std::initializer_list<QWidget*>{window->LanguageListAction, window->lv_ImagesOCR,
                                                            window->iv32_Blocks, window->RichEdit1})
        EXPECT_TRUE(reached.contains(control)) << control->objectName().toStdString();
}

// After a cancelled batch the window says how far it got and shows a page.
TEST_F(RecognizeWindowTest, ACancelledPreparationSaysHowFarItGot)
{
    for (int i = 1; i <= 3; ++i)
        AddPage({QStringLiteral("Page %1").arg(i)});
    QString said;
    AnswerNextModal([&](QWidget* modal) {
        ASSERT_EQ(modal, static_cast<QWidget*>(frm_Progress));
        // The box that reports the cancellation follows the reject(), so its answer must be armed
        // first.
        AnswerNextMessageBox(QMessageBox::Ok, &said);
        static_cast<QDialog*>(frm_Progress)->reject();  // before any page can report (each pauses first)
    });
    window->show();
    QElapsedTimer waited;
    waited.start();
    // The test runs the event loop itself until the box has been answered. The limit of 20 seconds
    // turns a box that never appears into a failed comparison instead of an endless wait.
    while (said.isEmpty() && waited.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(said, QStringLiteral("Preparing images\nCancelled after 0 of 3 pages."));
    EXPECT_EQ(Captions(), (QStringList{"1", "2", "3"})) << "numbers, as prepared pages have, not file names";
    EXPECT_EQ(window->SelectedPage(), 0);
    EXPECT_FALSE(window->iv32_Blocks->scene()->sceneRect().isEmpty()) << "page 1 is shown, from its working copy";
}

}  // namespace

namespace {

// The smaller things a user meets in an hour's work with the window.
TEST_F(RecognizeWindowTest, SmallerThingsTheUserMeets)
{
    AddPage({QStringLiteral(" ")});  // a blank page
    Open();

    // A blank page's thumbnail shows where it is.
    QListWidget* list = window->lv_ImagesOCR;
    // A selected item is drawn with a highlight, whose darker pixels would be counted as part of
    // the frame.
    list->clearSelection();
    QApplication::processEvents();
    const QImage shown = list->viewport()->grab().toImage();
    const QRect item = list->visualItemRect(list->item(0));
    // Each pixel darker than 230 in the item's top 100 rows adds one. A one-pixel frame around a
    // 100 by 100 thumbnail comes to about 400, and the limit of 250 leaves room for differences in
    // drawing.
    int framed = 0;
    for (int y = item.top(); y < item.top() + 100; ++y)
        for (int x = item.left(); x <= item.right(); ++x)
            framed += qGray(shown.pixel(x, y)) < 230;
    EXPECT_GT(framed, 250) << "a frame of about 400 pixels";

    // Greyed, "Save all pages" says why.
    EXPECT_FALSE(window->ActionSaveAll->isEnabled());
    EXPECT_EQ(window->ActionSaveAll->toolTip(),
              QStringLiteral("No page holds text yet: recognize the pages or type their text first"));

    // Long lines wrap at the editor's width.
    Select(0);
    // The 300 letters have no space between them, so wrapping at word ends alone would not be
    // enough. A horizontal scroll bar with maximum 0 shows that nothing reaches past the edge.
    Type(QString(300, QLatin1Char('w')) + QStringLiteral(" end"));
    EXPECT_EQ(window->RichEdit1->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(window->ActionSaveAll->isEnabled());
    EXPECT_EQ(window->ActionSaveAll->toolTip(), QStringLiteral("Save all recognized text to editable file"));

    // Size and place are kept between showings.
    window->move(37, 41);
    window->resize(800, 600);
    // The geometry is read back after the move and the resize, so the comparison uses what the
    // window really got and not the numbers asked for.
    const QRect where = window->geometry();
    static_cast<QDialog*>(window)->done(QDialog::Rejected);
    Open();
    EXPECT_EQ(window->geometry(), where);
    static_cast<QDialog*>(window)->done(QDialog::Rejected);

    // With no model anywhere, the first box names the folders searched.
    QFile::remove(QDir(recognition::DefaultModelFolder()).filePath("eng.tdat"));
    const QByteArray systemModels = qgetenv("TESSDATA_PREFIX");
    // Both places that are searched must be without a model: the file in the default folder is
    // removed, and the variable points to a folder that does not exist. The message lists the two
    // in that order.
    qputenv("TESSDATA_PREFIX", "/nonexistent/system-models");
    QString said;
    AnswerNextMessageBox(QMessageBox::Ok, &said);
    Open();
    // The environment belongs to the whole process, so the former value is put back as soon as
    // Open() has returned.
    qputenv("TESSDATA_PREFIX", systemModels);
    EXPECT_EQ(said, QStringLiteral("Unable to load language model files\nSearched in:\n") +
                        QDir::toNativeSeparators(recognition::DefaultModelFolder()) +
                        QStringLiteral("\n/nonexistent/system-models"));
}

}  // namespace
