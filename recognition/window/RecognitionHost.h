#pragma once
// What the recognition window takes from the window that opens it: the pages
// (copies of the opener's rows, which keep their texts as the opener's do), the
// folder saving starts in, and the progress window its batches run under.
#include <QString>

#include <memory>
#include <vector>

class QListWidgetItem;
class Tfrm_Progress;

struct RecognitionPage {
    QString workingCopy;                  // the image the window works on
    std::unique_ptr<QListWidgetItem> row;  // a copy of the page's row: its thumbnail
};

class RecognitionHost {
public:
    // The listed pages in list order.
    virtual std::vector<RecognitionPage> RecognitionPages() const = 0;
    // Writes a prepared page into one of those rows: the image the window
    // works on and its size hint ("Image size: ...").
    virtual void SetPreparedPage(QListWidgetItem& row, const QString& image, const QString& sizeHint) const = 0;
    // The folder new files go to.
    virtual QString DestinationFolder() const = 0;
    virtual Tfrm_Progress& BatchProgress() const = 0;

protected:
    ~RecognitionHost() = default;
};
