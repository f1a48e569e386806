#include "recognition/RealPageWorkers.h"

#include <scankit/KitImagePtr.h>
#include "recognition/PageImages.h"
#include "recognition/RegionExtractor.h"

#include <glyphkit/RecognizeBlock.h>
#include <scankit/Files.h>
#include <scankit/Images.h>
#include <scankit/Operations.h>
#include <scankit/PageContent.h>

#include "layout/segment_page.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace recognition {
namespace {

std::string FileName(const QString& path) { return QFile::encodeName(path).toStdString(); }

scankit::KitImagePtr OpenOrThrow(const QString& path)
{
    scankit::KitImagePtr image(scankit::OpenImageFile(FileName(path)));
    if (!image)
        throw PageError(CantReadImageMessage());
    return image;
}

scankit::KitImagePtr GreyOrThrow(const scankit::KitImagePtr& image)
{
    scankit::KitImagePtr grey(scankit::ConvertToGray(image.get()));
    if (!grey)
        throw PageError(CantReadImageMessage());
    return grey;
}

void WriteOrThrow(const scankit::KitImagePtr& image, const QString& path, bool bmp)
{
    const bool written = bmp ? scankit::WriteBmpFile(image.get(), FileName(path))
                             : scankit::WriteImageFile(image.get(), FileName(path));
    if (!written)
        throw PageError(QCoreApplication::translate("RecognitionBatch", "Can't write %1").arg(path));
}

// Waits `pause` unless asked to stop first; false when stopped.
bool PauseUnlessStopped(std::chrono::milliseconds pause, const std::stop_token& stop)
{
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    return !wake.wait_for(lock, stop, pause, [] { return false; }) && !stop.stop_requested();
}

PageOutcome Refreshed(const QString& path)
{
    const PageThumbnail thumbnail = MakePageThumbnail(path);
    PageOutcome outcome;
    outcome.thumbnail = thumbnail.image;
    outcome.imageSize = thumbnail.pageSize;
    return outcome;
}

}  // namespace

std::optional<PageOutcome> RealPageWorkers::Run(BatchKind kind, const PageJob& job, std::stop_token stop)
{
    if (stop.stop_requested())
        return std::nullopt;
    switch (kind) {
    case BatchKind::Prepare:
        return Prepare(job, stop, preparePause_);
    case BatchKind::Despeckle:
        return Despeckle(job, stop);
    case BatchKind::Layout:
        return Layout(job, stop);
    case BatchKind::Recognize:
        break;
    }
    return Recognize(job, stop);
}

std::optional<PageOutcome> Prepare(const PageJob& job, std::stop_token stop, std::chrono::milliseconds pause)
{
    int dpi = ReadBmpResolution(job.imagePath);
    if (dpi == 0 || dpi == 72)
        dpi = 300;
    const scankit::KitImagePtr grey = GreyOrThrow(OpenOrThrow(job.imagePath));
    const QSize size(scankit::ImageWidth(grey.get()), scankit::ImageHeight(grey.get()));
    const QSize prepared = PreparedSize(size, dpi);
    if (prepared != size && !scankit::ResampleInPlace(grey.get(), prepared.width(), prepared.height()))
        throw PageError(CantReadImageMessage());
    WriteOrThrow(grey, job.preparedPath, true);
    if (stop.stop_requested())
        return std::nullopt;
    PageOutcome outcome = Refreshed(job.preparedPath);
    if (stop.stop_requested() || !PauseUnlessStopped(pause, stop))
        return std::nullopt;
    return outcome;
}

std::optional<PageOutcome> Despeckle(const PageJob& job, std::stop_token stop)
{
    const scankit::KitImagePtr page = OpenOrThrow(job.imagePath);
    const scankit::KitImagePtr straight(scankit::DeskewImage(page.get()));
    if (!straight)
        throw PageError(CantReadImageMessage());
    const scankit::KitImagePtr grey = GreyOrThrow(straight);
    scankit::RemoveSpecks(grey.get(), 1, 1);
    WriteOrThrow(grey, job.preparedPath, true);  // prepared copies are 8-bit BMP whatever the save settings
    if (stop.stop_requested())
        return std::nullopt;
    return Refreshed(job.preparedPath);
}

std::vector<BlockRect> BlocksFromRegions(const arrays::rectarray& boxes)
{
    std::vector<BlockRect> blocks;
    for (int64_t k = boxes.length() - 1; k >= 1; k--) {
        const arrays::rectangle& r = boxes.data[k];
        blocks.push_back({r.x0 - 2, r.y0 - 2, r.x1 + 2, r.y1 + 2});
    }
    return blocks;
}

std::optional<PageOutcome> Layout(const PageJob& job, std::stop_token stop)
{
    RegionExtractor extractor;
    {
        arrays::bytearray page;
        LoadPageArray(page, job.imagePath);
        arrays::intarray labels;
        const std::unique_ptr<layout::ISegmentPage> segmenter(layout::create_rast_segmenter());
        segmenter->label_page(labels, page);  // its errors are std::exceptions the batch reports
        decode_layout_regions(extractor, labels);
    }
    if (stop.stop_requested())
        return std::nullopt;
    PageOutcome outcome;
    outcome.blocks = BlocksFromRegions(extractor.boxes);
    return outcome;
}

std::optional<PageOutcome> Recognize(const PageJob& job, std::stop_token stop)
{
    PageOutcome outcome;
    outcome.blocks = job.blocks;
    if (outcome.blocks.empty()) {
        const QSize size = QImageReader(job.imagePath).size();
        if (!size.isValid())
            throw PageError(CantReadImageMessage());
        outcome.blocks.push_back({0, 0, size.width(), size.height()});
    }
    std::vector<char> buffer(glyphkit::kRecognizeBufferSize);
    for (const BlockRect& b : outcome.blocks) {
        if (stop.stop_requested())
            return std::nullopt;
        std::fill(buffer.begin(), buffer.end(), '\0');
        const int result = glyphkit::RecognizeBlock(FileName(job.modelFolder), job.language.toStdString(),
                                                    FileName(job.imagePath), b.left + 1, b.top + 1,
                                                    b.right - b.left - 1, b.bottom - b.top - 1, buffer.data());
        if (result != glyphkit::BlockRecognized)
            throw PageError(QCoreApplication::translate("RecognitionBatch", "The text could not be recognised (%1)")
                                .arg(result));
        outcome.text.append(QString::fromUtf8(buffer.data()));
    }
    if (stop.stop_requested())
        return std::nullopt;
    return outcome;
}

}  // namespace recognition
