#pragma once
// Recognising the text of one rectangle of a page image.
#include <string>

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

}  // namespace glyphkit
