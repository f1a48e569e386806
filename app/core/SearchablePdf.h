#pragma once
// The searchable PDF merge: the pages are gathered in a temporary TIFF, which
// the text-recognition engine turns into a PDF with a text layer.
#include <QString>

namespace quillow {

// The engine's code for a language of the PDF dialog's list ("Russian" gives
// "rus"); "eng" for any other name.
QString OcrLanguageCode(const QString& languageName);

// The folder of the engine's language models, with a trailing separator.
QString OcrModelFolder();

// The temporary TIFF the pages are gathered in.
QString SearchableTiffPath();

// glyphkit's RecognizeToPDF on these paths; its result.
int RecognizeToPdf(const QString& modelFolder, const QString& languageCode, const QString& tiff,
                   const QString& output);

}  // namespace quillow
