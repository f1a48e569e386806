#pragma once
// One text document per page for the window's editor, so that each page keeps
// its own undo history while another page is shown or its text is replaced.
#include <QStringList>

#include <map>
#include <memory>

class QTextDocument;

namespace recognition {

class PageTexts {
public:
    PageTexts();
    ~PageTexts();
    PageTexts(const PageTexts&) = delete;
    PageTexts& operator=(const PageTexts&) = delete;

    // The page's document, showing `text` (the page record's lines). Made
    // with no history on first use; when the record's text has changed since
    // the document last matched it, the new text replaces the document's as
    // one edit the user can undo.
    QTextDocument* Synced(int pageId, const QStringList& text);
    // The user changed the page's text in its document, and the record now holds `text`.
    void Edited(int pageId, const QStringList& text);
    void Remove(int pageId);
    void Clear();

private:
    struct PageText;
    std::map<int, std::unique_ptr<PageText>> pages_;
};

// An empty document the editor can show (it needs the plain-text layout).
std::unique_ptr<QTextDocument> NewPlainTextDocument();

}  // namespace recognition
