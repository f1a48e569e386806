/*
 * Sets for each kind of batch how many pages are worked on at once, what its threads are called
 * and which caption the user sees. Recognize breaks out of each switch, so the closing return
 * answers for it.
 */
#include "recognition/BatchKind.h"

#include <QCoreApplication>

namespace recognition {

// An upper bound: BatchRunner starts no more workers than there are pages, so 3 pages to prepare
// get 3 threads and 10 get 4.
int BatchLimit(BatchKind kind)
{
    switch (kind) {
    case BatchKind::Prepare:
        return 4;
    case BatchKind::Layout:
        return 3;
    case BatchKind::Despeckle:
    case BatchKind::Recognize:
        break;
    }
    return 2;
}

const char* BatchThreadName(BatchKind kind)
{
    switch (kind) {
    case BatchKind::Prepare:
        return "OCRPrepare";
    case BatchKind::Despeckle:
        return "OCRDespeckle";
    case BatchKind::Layout:
        return "OCRLayout";
    case BatchKind::Recognize:
        break;
    }
    return "OCR";
}

QString BatchCaption(BatchKind kind)
{
    switch (kind) {
    case BatchKind::Prepare:
        return QCoreApplication::translate("RecognitionBatch", "Preparing images");
    case BatchKind::Despeckle:
        return QCoreApplication::translate("RecognitionBatch", "Despeckling and deskewing images");
    case BatchKind::Layout:
        return QCoreApplication::translate("RecognitionBatch", "Layout analysis");
    case BatchKind::Recognize:
        break;
    }
    return QCoreApplication::translate("RecognitionBatch", "Text recognition");
}

}  // namespace recognition
