#pragma once
// Recognising the text of one rectangle of a page image.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace glyphkit {

// The buffer RecognizeBlock fills; the text is cut to fit, with its NUL.
inline constexpr int kRecognizeBufferSize = 999999;

enum RecognizeBlockResult : int {
    BlockRecognized = 0,       // also for a rectangle with nothing of the image in it
    BlockModelMissing = -1,    // no usable model <modelFolder>/<language>.tdat
    BlockImageUnreadable = -2,
    BlockRecognitionFailed = -3,
};

// Recognises the width x height rectangle at (left, top) of the image file
// with the model for `language` (three lower-case letters) and leaves the
// text in `buffer` (kRecognizeBufferSize bytes) as UTF-8 ending in NUL; the
// buffer holds "" on failure. The rectangle may reach beyond the image:
// only the part inside it is read. Safe from several threads at once: each
// thread keeps its own engine per model folder and language.
int RecognizeBlock(const std::string& modelFolder, const std::string& language, const std::string& imagePath,
                   int left, int top, int width, int height, char* buffer);

// A page part already in memory: 8-bit grey pixels, row after row.
struct GreyImage {
    const std::uint8_t* pixels = nullptr;
    int width = 0, height = 0, bytesPerLine = 0;
    int dpi = 300;
    // Read as one block of text of one size. Otherwise the engine finds the
    // lines and their sizes first, as on a whole page: lettering far larger
    // than the text round it is lost in one block, but a part holding
    // nothing else can pass for a picture when laid out.
    bool oneBlock = false;
    // Read scaled down to this resolution when it is below dpi (0: as it is):
    // a page scaled up from a lower resolution holds no more than that.
    int readDpi = 0;
};

// A box in a GreyImage's pixels, right and bottom outside it.
struct LineBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// A line of a reading: what of it the reading's text holds, ending in a
// newline, and where its words lie.
struct ReadLine {
    std::string text;
    std::vector<LineBox> words;
};

// What the engine read in a GreyImage, and how sure it is of it (0-100; 0
// when it read nothing).
struct ReadText {
    // Less the lines read with a confidence below kDoubtfulLineConfidence
    // when another is read with at least kSureLineConfidence; of such a line
    // the words read with at least kSureWordConfidence stay, as its line.
    std::string text;
    int confidence = 0;
    // Laid out, the engine found a picture and no text in it.
    bool pictureOnly = false;
    // When the confidence is below kSureLineConfidence: the lines read with
    // at least that confidence, each ending in a newline.
    std::string sureLines;
    // The lines `text` holds something of, in its order.
    std::vector<ReadLine> lines;
};

// A line's confidence from which it is text, whatever the rest of its block.
constexpr int kSureLineConfidence = 85;
// A line's confidence below which it is taken for specks, rules or a drawing
// read as letters (on real pages, seven in eight of such lines' words are
// none of the page's), in a block with a line of at least kSureLineConfidence.
// A block with no such line, as a faded page, keeps every line for the user
// to judge.
constexpr int kDoubtfulLineConfidence = 30;
// A word's confidence from which it stays in a doubtful line: an index
// line's page numbers after its dot leaders, which read as junk.
constexpr int kSureWordConfidence = 70;

// Recognises a GreyImage, a part of a page that layout analysis made, like
// RecognizeBlock does a rectangle of a file, but leaves out the lines the
// engine doubts beside one it is sure of, all but their sure words; returns
// a RecognizeBlockResult.
// A part not read as one block is read again as one when readAgainAsOneBlock,
// given the first reading, asks for it; `read` is then the second reading.
int RecognizeGrey(const std::string& modelFolder, const std::string& language, const GreyImage& image, ReadText& read,
                  const std::function<bool(const ReadText&)>& readAgainAsOneBlock = nullptr);

// Those of `lines` (in the same pixels) none of a reading's words lies on,
// by its middle. The engine laying a part out again may drop lines another
// layout found there.
std::vector<LineBox> LinesMissed(const ReadText& read, const std::vector<LineBox>& lines);

// Puts `text`, read apart from `read` at `box` (lines it missed), into it:
// before the first of its lines whose words start below the middle of `box`
// and share some of its width, else at its end.
void InsertLines(ReadText& read, const LineBox& box, const std::string& text);

}  // namespace glyphkit
