#pragma once
// The searchable PDF merge: the pages are gathered in a temporary TIFF, which
// the text-recognition engine turns into a PDF with a text layer.
#include <QString>

#include <glyphkit/RecognizeToPDF.h>

namespace quillow {

// The engine's code for a language of the PDF dialog's list ("Russian" gives
// "rus"); "eng" for any other name.
QString OcrLanguageCode(const QString& languageName);

// The temporary TIFF the pages are gathered in.
QString SearchableTiffPath();

// glyphkit's RecognizeToPDF on these paths with the program's models; its result.
int RecognizeToPdf(const QString& languageCode, const QString& tiff, const QString& output,
                   const glyphkit::PdfRunObserver& observer = {});

// The report of a result other than PdfWritten; empty for the results that
// end the merge silently (a cancel).
QString RecognizeToPdfMessage(int result, const QString& languageCode, const QString& output);

}  // namespace quillow
