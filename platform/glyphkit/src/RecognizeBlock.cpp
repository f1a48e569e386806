#include "glyphkit/RecognizeBlock.h"

#include "glyphkit/EngineThreads.h"
#include "glyphkit/LanguageModel.h"

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace glyphkit {
namespace {

struct EngineEnd {
    void operator()(tesseract::TessBaseAPI* api) const
    {
        api->End();
        delete api;
    }
};
using Engine = std::unique_ptr<tesseract::TessBaseAPI, EngineEnd>;

struct PixFree {
    void operator()(PIX* pix) const { pixDestroy(&pix); }
};
using PixPtr = std::unique_ptr<PIX, PixFree>;

struct BoxFree {
    void operator()(BOX* box) const { boxDestroy(&box); }
};

// The engine for a model on the calling thread, loaded on first use; null
// when the model cannot be loaded.
tesseract::TessBaseAPI* ThreadEngine(const std::string& modelFolder, const std::string& language)
{
    thread_local std::map<std::pair<std::string, std::string>, Engine> engines;
    const auto key = std::make_pair(modelFolder, language);
    if (const auto found = engines.find(key); found != engines.end())
        return found->second.get();
    const std::vector<char> model = ReadModel(modelFolder, language);
    if (model.empty())
        return nullptr;
    UseOneEngineThread();
    Engine engine(new tesseract::TessBaseAPI);
    if (engine->Init(model.data(), int(model.size()), language.c_str(), tesseract::OEM_DEFAULT, nullptr, 0, nullptr,
                     nullptr, false, nullptr) != 0)
        return nullptr;
    return engines.emplace(key, std::move(engine)).first->second.get();
}

// Copies the text whole or cut at a character boundary so it fits with its NUL.
void CopyBounded(const char* text, char* buffer)
{
    size_t length = std::strlen(text);
    if (length >= size_t(kRecognizeBufferSize)) {
        length = kRecognizeBufferSize - 1;
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            length--;  // text[length] would continue a character cut in two
    }
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
}

// A margin round every image the engine reads: it reads letters at the very edge poorly.
constexpr int kMargin = 12;

// The grey round the edge of an 8-bit image (its middle value), or white.
// A white margin round a dark band makes the engine take its grey letters
// for background.
l_uint32 EdgeGrey(PIX* image)
{
    const int w = pixGetWidth(image), h = pixGetHeight(image);
    if (pixGetDepth(image) != 8 || pixGetColormap(image) || w == 0 || h == 0)
        return 255;
    std::vector<l_uint32> edge;
    edge.reserve(size_t(2 * (w + h)));
    const auto take = [&](int x, int y) {
        l_uint32 v = 255;
        pixGetPixel(image, x, y, &v);
        edge.push_back(v);
    };
    for (int x = 0; x < w; x++) {
        take(x, 0);
        take(x, h - 1);
    }
    for (int y = 0; y < h; y++) {
        take(0, y);
        take(w - 1, y);
    }
    std::nth_element(edge.begin(), edge.begin() + std::ptrdiff_t(edge.size() / 2), edge.end());
    return edge[edge.size() / 2];
}

// Whether the page the engine last read holds a picture block and no text.
bool PictureOnly(tesseract::TessBaseAPI& engine)
{
    const std::unique_ptr<tesseract::ResultIterator> block(engine.GetIterator());
    if (!block)
        return false;
    bool picture = false;
    do {
        if (!PTIsImageType(block->BlockType()))
            return false;
        picture = true;
    } while (block->Next(tesseract::RIL_BLOCK));
    return picture;
}

struct LineRead {
    std::string text;  // ending in a newline
    float confidence;
    std::string sureWords;  // of a doubtful line: the words the engine is sure of, as a line; empty when none
    std::vector<LineBox> words;  // in the pixels of the framed image
};

// The boxes of the words of the iterator's line and, for a doubtful one,
// those read with at least kSureWordConfidence, as a line; the iterator is
// left at the line's last word.
void WordsOfLine(tesseract::ResultIterator& line, LineRead& read)
{
    const bool doubtful = read.confidence < kDoubtfulLineConfidence;
    do {
        LineBox& box = read.words.emplace_back();
        line.BoundingBox(tesseract::RIL_WORD, &box.left, &box.top, &box.right, &box.bottom);
        if (!doubtful || line.Confidence(tesseract::RIL_WORD) < kSureWordConfidence)
            continue;
        if (const std::unique_ptr<char[]> word(line.GetUTF8Text(tesseract::RIL_WORD)); word)
            read.sureWords += (read.sureWords.empty() ? "" : " ") + std::string(word.get());
    } while (!line.IsAtFinalElement(tesseract::RIL_TEXTLINE, tesseract::RIL_WORD) && line.Next(tesseract::RIL_WORD));
    if (!read.sureWords.empty())
        read.sureWords += "\n";
}

// The lines of what the engine last read.
std::vector<LineRead> LinesRead(tesseract::TessBaseAPI& engine)
{
    std::vector<LineRead> lines;
    const std::unique_ptr<tesseract::ResultIterator> line(engine.GetIterator());
    if (!line || line->Empty(tesseract::RIL_TEXTLINE))
        return lines;
    do {
        const std::unique_ptr<char[]> text(line->GetUTF8Text(tesseract::RIL_TEXTLINE));
        if (!text)
            continue;
        LineRead read{text.get(), line->Confidence(tesseract::RIL_TEXTLINE), {}, {}};
        WordsOfLine(*line, read);
        lines.push_back(std::move(read));
    } while (line->Next(tesseract::RIL_TEXTLINE));
    return lines;
}

// The lines the engine is sure of.
std::string SureLines(const std::vector<LineRead>& lines)
{
    std::string sure;
    for (const LineRead& line : lines)
        if (line.confidence >= kSureLineConfidence && line.text.find_first_not_of(" \t\n") != std::string::npos)
            sure += line.text;
    return sure;
}

bool AnySureLine(const std::vector<LineRead>& lines)
{
    return std::ranges::any_of(lines, [](const LineRead& line) { return line.confidence >= kSureLineConfidence; });
}

// `text`, all the engine read, less the lines it doubts when it is sure of
// another, each but for the words in it the engine is sure of; the rest as
// it stands.
std::string WithoutDoubtfulLines(const std::vector<LineRead>& lines, std::string text)
{
    if (!AnySureLine(lines))
        return text;
    size_t at = 0;
    for (const LineRead& line : lines) {
        const size_t found = text.find(line.text, at);
        if (found == std::string::npos)
            continue;
        const bool doubtful = line.confidence < kDoubtfulLineConfidence;
        if (doubtful)
            text.replace(found, line.text.size(), line.sureWords);
        at = found + (doubtful ? line.sureWords.size() : line.text.size());
    }
    return text;
}

// keepDoubtful: all the engine read is the text, also the lines it doubts.
int Recognize(tesseract::TessBaseAPI& engine, PIX* image, int dpi, ReadText& read, tesseract::PageSegMode mode,
              bool keepDoubtful)
{
    const PixPtr framed(pixAddBorderGeneral(image, kMargin, kMargin, kMargin, kMargin, EdgeGrey(image)));
    if (!framed)
        return BlockRecognitionFailed;
    engine.SetPageSegMode(mode);
    engine.SetImage(framed.get());
    engine.SetSourceResolution(dpi);
    const std::unique_ptr<char[]> text(engine.GetUTF8Text());
    read.confidence = text && text[0] ? engine.MeanTextConf() : 0;
    read.pictureOnly = text && !text[0] && mode == tesseract::PSM_AUTO && PictureOnly(engine);
    const bool unsure = read.confidence < kSureLineConfidence;
    const std::vector<LineRead> lines = unsure || !keepDoubtful ? LinesRead(engine) : std::vector<LineRead>();
    if (unsure)
        read.sureLines = SureLines(lines);
    if (text)
        read.text = keepDoubtful ? std::string(text.get()) : WithoutDoubtfulLines(lines, text.get());
    // As WithoutDoubtfulLines keeps them, out of the frame.
    const bool anySure = AnySureLine(lines);
    for (const LineRead& line : lines) {
        const bool doubtful = !keepDoubtful && anySure && line.confidence < kDoubtfulLineConfidence;
        if (doubtful && line.sureWords.empty())
            continue;
        ReadLine& kept = read.lines.emplace_back(ReadLine{doubtful ? line.sureWords : line.text, {}});
        for (const LineBox& w : line.words)
            kept.words.push_back({w.left - kMargin, w.top - kMargin, w.right - kMargin, w.bottom - kMargin});
    }
    engine.Clear();
    return text ? BlockRecognized : BlockRecognitionFailed;
}

}  // namespace

int RecognizeBlock(const std::string& modelFolder, const std::string& language, const std::string& imagePath,
                   int left, int top, int width, int height, char* buffer)
{
    buffer[0] = '\0';
    tesseract::TessBaseAPI* engine = ThreadEngine(modelFolder, language);
    if (!engine)
        return BlockModelMissing;
    const PixPtr page(pixRead(imagePath.c_str()));
    if (!page)
        return BlockImageUnreadable;
    // Our own crop: the engine's rectangle misreads regions as wide as the page.
    const long x0 = std::max<long>(left, 0), y0 = std::max<long>(top, 0);
    const long x1 = std::min<long>(long(left) + width, pixGetWidth(page.get()));
    const long y1 = std::min<long>(long(top) + height, pixGetHeight(page.get()));
    if (x1 <= x0 || y1 <= y0)
        return BlockRecognized;
    const std::unique_ptr<BOX, BoxFree> box(boxCreate(int(x0), int(y0), int(x1 - x0), int(y1 - y0)));
    const PixPtr block(pixClipRectangle(page.get(), box.get(), nullptr));
    if (!block)
        return BlockRecognitionFailed;
    const int dpi = pixGetXRes(page.get());
    ReadText read;
    // Prepared pages are about 300 dpi. A block the user drew is read whole.
    const int result = Recognize(*engine, block.get(), dpi > 0 ? dpi : 300, read, tesseract::PSM_SINGLE_BLOCK, true);
    CopyBounded(read.text.c_str(), buffer);
    return result;
}

int RecognizeGrey(const std::string& modelFolder, const std::string& language, const GreyImage& image, ReadText& read,
                  const std::function<bool(const ReadText&)>& readAgainAsOneBlock)
{
    read = {};
    tesseract::TessBaseAPI* engine = ThreadEngine(modelFolder, language);
    if (!engine)
        return BlockModelMissing;
    if (image.width <= 0 || image.height <= 0)
        return BlockRecognized;
    PixPtr reading(pixCreate(image.width, image.height, 8));
    if (!reading)
        return BlockRecognitionFailed;
    for (int y = 0; y < image.height; y++) {
        l_uint32* line = pixGetData(reading.get()) + std::ptrdiff_t(y) * pixGetWpl(reading.get());
        const std::uint8_t* row = image.pixels + std::ptrdiff_t(y) * image.bytesPerLine;
        for (int x = 0; x < image.width; x++)
            SET_DATA_BYTE(line, x, row[x]);
    }
    const int ownDpi = image.dpi > 0 ? image.dpi : 300;
    int dpi = ownDpi;
    if (image.readDpi > 0 && image.readDpi < ownDpi) {
        const float scale = float(image.readDpi) / float(dpi);
        reading.reset(pixScale(reading.get(), scale, scale));
        if (!reading)
            return BlockRecognitionFailed;
        dpi = image.readDpi;
    }
    // The lines in the image's own pixels.
    const auto linesInImagePixels = [&] {
        for (ReadLine& line : read.lines)
            for (LineBox& word : line.words)
                for (int* edge : {&word.left, &word.top, &word.right, &word.bottom})
                    *edge = int(std::lround(double(*edge) * ownDpi / dpi));
    };
    int result = Recognize(*engine, reading.get(), dpi, read,
                           image.oneBlock ? tesseract::PSM_SINGLE_BLOCK : tesseract::PSM_AUTO, false);
    linesInImagePixels();
    if (image.oneBlock || result != BlockRecognized || !readAgainAsOneBlock || !readAgainAsOneBlock(read))
        return result;
    read = {};
    result = Recognize(*engine, reading.get(), dpi, read, tesseract::PSM_SINGLE_BLOCK, false);
    linesInImagePixels();
    return result;
}

// The box round boxes; empty for none.
LineBox Round(const std::vector<LineBox>& boxes)
{
    if (boxes.empty())
        return {};
    LineBox round = boxes.front();
    for (const LineBox& b : boxes)
        round = {std::min(round.left, b.left), std::min(round.top, b.top), std::max(round.right, b.right),
                 std::max(round.bottom, b.bottom)};
    return round;
}

std::vector<LineBox> LinesMissed(const ReadText& read, const std::vector<LineBox>& lines)
{
    const auto liesOn = [](const LineBox& word, const LineBox& l) {
        const int middle = (word.top + word.bottom) / 2;
        return l.top <= middle && middle < l.bottom && word.left < l.right && l.left < word.right;
    };
    std::vector<LineBox> missed;
    for (const LineBox& line : lines)
        if (std::ranges::none_of(read.lines, [&](const ReadLine& r) {
                return std::ranges::any_of(r.words, [&](const LineBox& w) { return liesOn(w, line); });
            }))
            missed.push_back(line);
    return missed;
}

void InsertLines(ReadText& read, const LineBox& box, const std::string& text)
{
    size_t at = 0;
    for (auto line = read.lines.begin(); line != read.lines.end(); ++line) {
        const size_t found = read.text.find(line->text, at);
        if (found == std::string::npos)
            continue;
        const LineBox round = Round(line->words);
        if (2 * round.top >= box.top + box.bottom && round.left < box.right && box.left < round.right) {
            read.text.insert(found, text + '\n');  // a paragraph of its own
            read.lines.insert(line, {text, {box}});
            return;
        }
        at = found + line->text.size();
    }
    if (!read.text.empty() && read.text.back() != '\n')
        read.text += '\n';
    read.text += text;
    read.lines.push_back({text, {box}});
}

}  // namespace glyphkit
