#pragma once
// The work a batch does on one page, on a worker thread.
#include "recognition/BatchKind.h"
#include "recognition/PageRecord.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>
#include <stdexcept>
#include <stop_token>

namespace recognition {

// What a worker is given: copies, so workers share nothing with the window.
struct PageJob {
    int index = 0;
    QString imagePath;     // the page's current image
    bool ownCopy = false;  // imagePath is the page's prepared copy (only those are rewritten)
    QString preparedPath;  // Prepare, Despeckle: where the new prepared copy goes
    std::vector<BlockRect> blocks;  // Recognize: the page's blocks
    std::vector<BlockInk> layoutInk;  // Recognize: what layout analysis knows of them
    QString modelFolder;   // Recognize
    QString language;      // Recognize
    int readingDpi = 0;    // Recognize: layout blocks are read at this resolution when the copy was scaled up from it
};

// What a finished page brings back; each kind fills its own fields.
struct PageOutcome {
    QImage thumbnail;  // Prepare, Despeckle
    QSize imageSize;   // Prepare, Despeckle
    int readingDpi = 0;  // Prepare: the page's own resolution when the copy was scaled up from it
    std::vector<BlockRect> blocks;  // Layout, Recognize (the page's blocks afterwards)
    std::vector<BlockInk> layoutInk;  // Layout
    QStringList text;  // Recognize: one entry per block
};

// A page the work failed on; the message is shown to the user with the page's number.
class PageError : public std::runtime_error {
public:
    explicit PageError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

class PageWorkers {
public:
    virtual ~PageWorkers() = default;
    // Does the batch's work on one page. nullopt when stopped at one of its
    // stop tests; throws (PageError or any std::exception) on failure.
    virtual std::optional<PageOutcome> Run(BatchKind kind, const PageJob& job, std::stop_token stop) = 0;
};

}  // namespace recognition
