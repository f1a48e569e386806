#include "recognition/RealPageWorkers.h"

#include <scankit/KitImagePtr.h>
#include "recognition/LayoutBlocks.h"
#include "recognition/PageImages.h"
#include "recognition/RegionExtractor.h"
#include "recognition/ZoneTones.h"

#include <glyphkit/RecognizeBlock.h>
#include <scankit/Files.h>
#include <scankit/Images.h>
#include <scankit/Operations.h>
#include <scankit/PageContent.h>

#include "layout/segment_page.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QRect>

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

// Below this mean confidence the engine's reading of what may be a picture is taken for noise.
constexpr int kPictureConfidence = 60;
// A band laid out again by the engine has the lines it missed read apart
// when they are this many; a single one may be a line of specks. What is
// read of them is kept from this mean confidence.
constexpr int kLinesMissedToReadAgain = 2, kMissedLinesConfidence = 60;

// Runs of lines one under the other, each a line's height from the next at
// most and sharing some of its width, from the top.
std::vector<glyphkit::LineBox> RunsOfLines(std::vector<glyphkit::LineBox> lines)
{
    std::ranges::sort(lines, {}, &glyphkit::LineBox::top);
    std::vector<glyphkit::LineBox> runs;
    int lineHeight = 0;
    for (const glyphkit::LineBox& l : lines) {
        glyphkit::LineBox* run = runs.empty() ? nullptr : &runs.back();
        const int height = l.bottom - l.top;
        if (run && l.top - run->bottom <= std::max(height, lineHeight) && l.left < run->right && run->left < l.right) {
            *run = {std::min(run->left, l.left), run->top, std::max(run->right, l.right), std::max(run->bottom, l.bottom)};
        } else {
            runs.push_back(l);
        }
        lineHeight = height;
    }
    return runs;
}

// Reading a band, the engine may drop some of its lines: laying it out again,
// a paragraph of a turned scan; reading it as one block, grey lines among
// black ones, which its threshold for the whole block takes for paper. When
// it missed kLinesMissedToReadAgain of the lines layout analysis found, each
// run of them is read as one block into its place in `read`. `image` is the
// block's part of the page, at `origin`.
void ReadMissedLines(const PageJob& job, const glyphkit::GreyImage& image, const BlockInk& ink, QPoint origin,
                     glyphkit::ReadText& read)
{
    std::vector<glyphkit::LineBox> lines;
    for (const BlockRect& l : ink.textLines)
        lines.push_back({l.left - origin.x(), l.top - origin.y(), l.right - origin.x(), l.bottom - origin.y()});
    const std::vector<glyphkit::LineBox> missed = glyphkit::LinesMissed(read, lines);
    if (missed.size() < size_t(kLinesMissedToReadAgain))
        return;
    for (const glyphkit::LineBox& run : RunsOfLines(missed)) {
        const int left = std::max(run.left, 0), top = std::max(run.top, 0);
        const int right = std::min(run.right, image.width), bottom = std::min(run.bottom, image.height);
        if (right <= left || bottom <= top)
            continue;
        glyphkit::GreyImage part = image;
        part.pixels = image.pixels + std::ptrdiff_t(top) * image.bytesPerLine + left;
        part.width = right - left;
        part.height = bottom - top;
        part.oneBlock = true;
        glyphkit::ReadText again;
        if (glyphkit::RecognizeGrey(FileName(job.modelFolder), job.language.toStdString(), part, again) ==
                glyphkit::BlockRecognized &&
            again.confidence >= kMissedLinesConfidence)
            glyphkit::InsertLines(read, run, again.text);
    }
}

// Reads a block as layout analysis made it: the part of the page inside it,
// as RecognizeBlock would take it, with other regions' ink blanked.
int ReadLayoutBlock(const PageJob& job, const QImage& page, const BlockInk& ink, QString* text)
{
    const BlockRect& b = ink.block;
    QRect area = QRect(QPoint(b.left + 1, b.top + 1), QPoint(b.right - 1, b.bottom - 1)).intersected(page.rect());
    // Such a band is one piece of ink with its letters to the layout. Read
    // from inside its edges, the engine's own threshold, which no paper pulls
    // up, tells the letters from the band.
    constexpr int kInsideEdge = 4;
    if (const QRect inside = area.adjusted(kInsideEdge, kInsideEdge, -kInsideEdge, -kInsideEdge);
        ink.filled && !inside.isEmpty() && DarkLettersOnBand(page, inside))
        area = inside;
    QImage part = page.copy(area);
    if (!ink.blank.isNull())
        for (int y = 0; y < part.height(); y++) {
            const uchar* blank = ink.blank.constScanLine(area.y() + y - b.top);
            uchar* row = part.scanLine(y);
            for (int x = 0; x < part.width(); x++) {
                const int bx = area.x() + x - b.left;
                if (blank[bx >> 3] & (0x80 >> (bx & 7)))
                    row[x] = 255;
            }
        }
    const int dpi = qRound(page.dotsPerMeterX() * 0.0254);
    const bool oneBlock = ink.tableRow || ink.evenLines;
    const glyphkit::GreyImage image{part.constBits(), part.width(), part.height(), int(part.bytesPerLine()),
                                    dpi > 0 ? dpi : 300, oneBlock, job.readingDpi};
    // Laid out, large lettering alone can pass for a picture: read as one block it may not.
    // A zone of one piece that the engine too takes for a picture, or one of a photograph's
    // tones, would only cost a second reading, the longer the larger the zone.
    const auto readAgainAsOneBlock = [&](const glyphkit::ReadText& first) {
        return ink.maybePicture && first.confidence < kPictureConfidence && (ink.letters || !first.pictureOnly) &&
               !ContinuousTone(part, part.rect());
    };
    glyphkit::ReadText read;
    const int result =
        glyphkit::RecognizeGrey(FileName(job.modelFolder), job.language.toStdString(), image, read, readAgainAsOneBlock);
    if (!ink.maybePicture && result == glyphkit::BlockRecognized)
        ReadMissedLines(job, image, ink, area.topLeft(), read);
    if (!ink.maybePicture || read.confidence >= kPictureConfidence)
        *text = QString::fromStdString(read.text);
    else  // in doubt as a whole, what may be a picture still holds the lines the engine is sure of
        *text = QString::fromStdString(read.sureLines);
    return result;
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
    const scankit::KitImagePtr image = OpenOrThrow(job.imagePath);
    int dpi = ReadBmpResolution(job.imagePath);
    if (dpi == 0) {  // not a BMP: PNG, TIFF and JPEG files carry theirs too, or a screen's
        dpi = scankit::ImageResolutionX(image.get());
        if (dpi == 96)
            dpi = 0;  // what word processors and screens write: unknown, as 0 and 72 are
    }
    const scankit::KitImagePtr grey = GreyOrThrow(image);
    const QSize size(scankit::ImageWidth(grey.get()), scankit::ImageHeight(grey.get()));
    const QSize prepared = PreparedSize(size, dpi);
    if (prepared != size && !scankit::ResampleInPlace(grey.get(), prepared.width(), prepared.height()))
        throw PageError(CantReadImageMessage());
    WriteOrThrow(grey, job.preparedPath, true);
    if (stop.stop_requested())
        return std::nullopt;
    PageOutcome outcome = Refreshed(job.preparedPath);
    if (prepared.width() > size.width())
        outcome.readingDpi = dpi;  // the engine reads no more than the page holds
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

std::optional<PageOutcome> Layout(const PageJob& job, std::stop_token stop)
{
    LayoutBlocks found;
    {
        arrays::bytearray page;
        LoadPageArray(page, job.imagePath);
        arrays::intarray labels;
        const std::unique_ptr<layout::ISegmentPage> segmenter(layout::create_rast_segmenter());
        segmenter->label_page(labels, page);  // its errors are std::exceptions the batch reports
        RegionExtractor extractor;
        decode_layout_regions(extractor, labels);
        found = BlocksOfLayout(extractor, labels);
    }
    if (stop.stop_requested())
        return std::nullopt;
    PageOutcome outcome;
    outcome.blocks = std::move(found.blocks);
    outcome.layoutInk = std::move(found.ink);
    return outcome;
}

std::optional<PageOutcome> Recognize(const PageJob& job, std::stop_token stop)
{
    PageOutcome outcome;
    outcome.blocks = job.blocks;
    if (outcome.blocks.empty()) {
        const QSize size = ReadPageImage(job.imagePath).size();
        if (!size.isValid())
            throw PageError(CantReadImageMessage());
        outcome.blocks.push_back({0, 0, size.width(), size.height()});
    }
    std::vector<char> buffer(glyphkit::kRecognizeBufferSize);
    QImage page;  // loaded for the first block layout analysis made
    for (const BlockRect& b : outcome.blocks) {
        if (stop.stop_requested())
            return std::nullopt;
        QString text;
        int result;
        if (const BlockInk* ink = InkOf(job.layoutInk, b)) {
            if (page.isNull() && (page = ReadPageImage(job.imagePath).convertToFormat(QImage::Format_Grayscale8)).isNull())
                throw PageError(CantReadImageMessage());
            result = ReadLayoutBlock(job, page, *ink, &text);
        } else {
            std::fill(buffer.begin(), buffer.end(), '\0');
            result = glyphkit::RecognizeBlock(FileName(job.modelFolder), job.language.toStdString(),
                                              FileName(job.imagePath), b.left + 1, b.top + 1, b.right - b.left - 1,
                                              b.bottom - b.top - 1, buffer.data());
            text = QString::fromUtf8(buffer.data());
        }
        if (result != glyphkit::BlockRecognized)
            throw PageError(QCoreApplication::translate("RecognitionBatch", "The text could not be recognised (%1)")
                                .arg(result));
        outcome.text.append(text);
    }
    if (stop.stop_requested())
        return std::nullopt;
    return outcome;
}

}  // namespace recognition
