// What the user typed or drew in the recognition window is never dropped or
// replaced unless the user was asked and said yes.
#include "RecognizeWindowFixture.h"

#include <algorithm>

namespace {

// With page 3 of three deleted no page is selected: the editor takes no
// typing and no paste, so nothing can land where no page would keep it.
TEST_F(RecognizeWindowTest, WithNoPageSelectedTheEditorTakesNoInput)
{
    for (int i = 1; i <= 3; ++i)
        AddPage({QStringLiteral("Page %1").arg(i)});
    Open();
    for (int row = 0; row < 3; ++row) {
        Click(row);
        Type(QStringLiteral("text of page %1").arg(row + 1));
    }
    AnswerNextMessageBox(QMessageBox::Yes);  // page 3's text has not been saved
    window->ActionImgdel->trigger();
    ASSERT_EQ(window->SelectedPage(), -1);

    Type(QStringLiteral("a note"));
    QApplication::clipboard()->setText(QStringLiteral("pasted words"));
    EXPECT_FALSE(window->EditPaste1->isEnabled());
    QTest::keyClick(window->RichEdit1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(window->RichEdit1->isReadOnly());
    EXPECT_EQ(window->RichEdit1->toPlainText(), QString()) << "what was typed shows nowhere";
    EXPECT_EQ(window->RichEdit1->placeholderText(), QStringLiteral("Select a page to see and edit its text."));

    const QString saved = output.filePath(QStringLiteral("two-pages.txt"));
    AnswerSaveDialog(saved, 1);
    window->ActionSaveAllExecute();
    EXPECT_EQ(ReadFile(saved), QStringLiteral("text of page 1\r\ntext of page 2\r\n"));

    Click(1);
    EXPECT_FALSE(window->RichEdit1->isReadOnly()) << "a selected page's text can be edited";
    EXPECT_EQ(window->RichEdit1->toPlainText(), QStringLiteral("text of page 2"));
}

// Analyze Layout replaces blocks drawn or moved by hand only after a Yes;
// the question names the pages.
TEST_F(RecognizeWindowTest, AnalyzeLayoutAsksBeforeReplacingBlocksDrawnByHand)
{
    for (int i = 1; i <= 3; ++i)
        AddPage({QStringLiteral("Alpha line %1").arg(i), QStringLiteral("Bravo line %1").arg(i)});
    Open();
    auto& session = window->Session();
    EXPECT_EQ(QuestionWhile([this] { window->ActionLayout->trigger(); }), QString()) << "no blocks of the user's yet";
    std::vector<std::vector<BlockRect>> analysed;
    for (int i = 0; i < 3; ++i) {
        analysed.push_back(session.Page(i).record.blocks);
        ASSERT_FALSE(analysed.back().empty()) << "page " << i + 1;
    }

    Click(0);
    window->ActionAdd->trigger();
    Drag(QPointF(1000, 20), QPointF(1300, 380));  // a new block
    window->ActionAdd->trigger();
    ASSERT_EQ(session.Page(0).record.blocks.size(), analysed[0].size() + 1);
    Click(2);
    const BlockRect first = analysed[2].front();
    const QPointF middle((first.left + first.right) / 2.0, (first.top + first.bottom) / 2.0);
    Drag(middle, middle + QPointF(0, 100));  // a block moved
    ASSERT_NE(session.Page(2).record.blocks, analysed[2]);
    const std::vector<BlockRect> drawn = session.Page(0).record.blocks;
    const std::vector<BlockRect> moved = session.Page(2).record.blocks;

    // Answered No.
    ASSERT_EQ(QuestionWhile([this] { window->ActionLayout->trigger(); }),
              QStringLiteral("Layout analysis replaces the blocks drawn or changed by hand on 2 pages: 1, 3.\n"
                             "Do you want to analyze the layout anyway?"));
    EXPECT_EQ(session.Page(0).record.blocks, drawn);
    EXPECT_EQ(session.Page(1).record.blocks, analysed[1]);
    EXPECT_EQ(session.Page(2).record.blocks, moved);
    EXPECT_EQ(window->iv32_Blocks->Blocks(), moved) << "page 3 shows its blocks as moved";

    AnswerNextMessageBox(QMessageBox::Yes);
    window->ActionLayout->trigger();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(session.Page(i).record.blocks, analysed[i]) << "page " << i + 1;
    EXPECT_EQ(window->iv32_Blocks->Blocks(), analysed[2]);
    EXPECT_EQ(QuestionWhile([this] { window->ActionLayout->trigger(); }), QString()) << "nothing of the user's left";
}

// Text typed on page 2 while page 1 is shown: the question names page 2, and
// after a Yes, Undo on page 2 brings its text back, into the saved document too.
TEST_F(RecognizeWindowTest, RecognizingOverTypedTextOnAnotherPageKeepsThatPagesUndo)
{
    AddPage({QStringLiteral("Alpha")});
    AddPage({QStringLiteral("Bravo")});
    Open();
    auto& session = window->Session();
    Click(1);
    Type(QStringLiteral("my words for page two"));
    Click(0);
    QString said;
    AnswerNextMessageBox(QMessageBox::Yes, &said);
    window->ActionRecognize->trigger();
    EXPECT_EQ(said, QStringLiteral("Recognition replaces the text typed or changed by hand on 1 page: 2.\n"
                                   "Do you want to recognize the pages anyway?"));
    EXPECT_EQ(Words(session.Page(1).record.text), QStringLiteral("Bravo"));

    Click(1);
    EXPECT_EQ(window->RichEdit1->toPlainText().simplified(), QStringLiteral("Bravo"));
    ASSERT_TRUE(window->EditUndo1->isEnabled());
    QTest::keyClick(window->RichEdit1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->RichEdit1->toPlainText(), QStringLiteral("my words for page two"));
    EXPECT_EQ(session.Page(1).record.text, QStringList{"my words for page two"});

    const QString saved = output.filePath(QStringLiteral("undone.txt"));
    AnswerSaveDialog(saved, 1);
    window->ActionSaveAllExecute();
    EXPECT_EQ(ReadFile(saved).simplified(), QStringLiteral("Alpha my words for page two"));
}

// Delete image asks while the page's text is unsaved; a saved page goes at once.
TEST_F(RecognizeWindowTest, DeletingAPageWithUnsavedTextAsksFirst)
{
    AddPage({QStringLiteral("One")});
    AddPage({QStringLiteral("Two")});
    Open();
    auto& session = window->Session();
    Click(1);
    Type(QStringLiteral("unsaved words"));
    QString said;
    AnswerNextMessageBox(QMessageBox::No, &said);
    window->ActionImgdel->trigger();
    EXPECT_EQ(said, QStringLiteral("Page 2 holds text that has not been saved.\n"
                                   "Do you want to delete the page with its text?"));
    ASSERT_EQ(session.PageCount(), 2);
    EXPECT_EQ(session.Page(1).record.text, QStringList{"unsaved words"});
    EXPECT_EQ(window->RichEdit1->toPlainText(), QStringLiteral("unsaved words"));

    AnswerSaveDialog(output.filePath(QStringLiteral("kept.txt")), 1);
    window->ActionSaveAllExecute();
    EXPECT_EQ(QuestionWhile([this] { window->ActionImgdel->trigger(); }), QString()) << "its text is saved";
    EXPECT_EQ(session.PageCount(), 1);

    Click(0);
    Type(QStringLiteral("more words"));
    AnswerNextMessageBox(QMessageBox::Yes);
    window->ActionImgdel->trigger();
    EXPECT_EQ(session.PageCount(), 0);
}

// The longest horizontal stroke a button shows where the same button with a
// plain caption is clearly lighter: an underline is one, a glyph drawn a
// little aside is not.
int LongestStrokeOnlyIn(const QImage& shown, const QImage& plain)
{
    int longest = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0, run = 0; x < shown.width(); ++x) {
            run = qGray(plain.pixel(x, y)) - qGray(shown.pixel(x, y)) >= 40 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    return longest;
}

// The main commands' buttons underline their Alt letters; the languages read
// in their own names; the program's own "replace?" answers No on Enter.
TEST_F(RecognizeWindowTest, ButtonsLanguagesAndTheReplaceQuestionAsTheUserExpects)
{
    AddPage({QStringLiteral("Words")});
    Open();
    window->lv_ImagesOCR->setFocus();
    for (QAction* command : {window->ActionDespeckle, window->ActionLayout, window->ActionRecognize, window->ActionSaveAll}) {
        auto* button = qobject_cast<QToolButton*>(window->ActionToolBar1->widgetForAction(command));
        ASSERT_NE(button, nullptr);
        QToolButton plain;
        plain.setAutoRaise(true);
        plain.setToolButtonStyle(Qt::ToolButtonTextOnly);
        plain.setFont(button->font());
        plain.setText(command->iconText());
        plain.setEnabled(button->isEnabled());
        plain.resize(button->size());
        EXPECT_GE(LongestStrokeOnlyIn(button->grab().toImage(), plain.grab().toImage()), 4)
            << command->objectName().toStdString() << ": no underlined letter";
    }

    QStringList languages;
    for (int i = 0; i < window->LanguageListAction->count(); ++i)
        languages.append(window->LanguageListAction->itemText(i));
    EXPECT_EQ(languages, (QStringList{"English", "Deutsch", "Español", "Italiano", "Русский", "Français"}));

    const QString existing = output.filePath(QStringLiteral("notes.md.txt"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old words");
    }
    Select(0);
    Type(QStringLiteral("new words"));
    QString said;
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->selectNameFilter(dialog->nameFilters().at(1));
        TypeFileName(dialog, output.filePath(QStringLiteral("notes.md")));
        AnswerNextModal([&](QWidget* question) {
            if (auto* box = qobject_cast<QMessageBox*>(question))
                said = box->text();
            QTest::keyClick(question, Qt::Key_Return);
        });
        static_cast<QDialog*>(dialog)->accept();
    });
    window->ActionSaveAllExecute();
    EXPECT_EQ(said, existing + QStringLiteral(" already exists.\nDo you want to replace it?"));
    EXPECT_EQ(ReadFile(existing), QStringLiteral("old words"));
}

}  // namespace
