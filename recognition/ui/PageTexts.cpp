/*
 * Keeps a QTextDocument per page id beside the record lines it last matched, which Synced compares
 * with the current record to replace the text only when the two differ.
 */
#include "PageTexts.h"

#include <QPlainTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>

namespace recognition {

struct PageTexts::PageText {
    std::unique_ptr<QTextDocument> document = NewPlainTextDocument();
    QStringList record;  // the record's text the document last matched
};

// Defined here because destroying the map needs the complete PageText.
PageTexts::PageTexts() = default;
PageTexts::~PageTexts() = default;

std::unique_ptr<QTextDocument> NewPlainTextDocument()
{
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentLayout(new QPlainTextDocumentLayout(document.get()));
    return document;
}

QTextDocument* PageTexts::Synced(int pageId, const QStringList& text)
{
    auto& page = pages_[pageId];
    if (!page) {
        page = std::make_unique<PageText>();
        page->document->setPlainText(text.join(QLatin1Char('\n')));
        page->record = text;
    } else if (page->record != text) {
        // setPlainText would drop the undo history, so the text is replaced through a cursor, and
        // the edit block makes it a single undo step.
        QTextCursor cursor(page->document.get());
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.insertText(text.join(QLatin1Char('\n')));
        cursor.endEditBlock();
        page->record = text;
    }
    return page->document.get();
}

// Notes the typed lines as matched, so the next Synced leaves the document alone.
void PageTexts::Edited(int pageId, const QStringList& text)
{
    if (const auto found = pages_.find(pageId); found != pages_.end())
        found->second->record = text;
}

void PageTexts::Remove(int pageId) { pages_.erase(pageId); }

void PageTexts::Clear() { pages_.clear(); }

}  // namespace recognition
