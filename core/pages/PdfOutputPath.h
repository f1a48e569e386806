#pragma once
// The merged PDF's path: how the dialog proposes it and how a typed path is
// checked before it is accepted.
#include <QString>

namespace quillow {

// The name the dialog proposes when none is stored.
inline constexpr char kDefaultPdfName[] = "quillow-pro.pdf";

// `path` with ".pdf" appended unless it already ends with ".pdf" (exact case).
QString WithPdfExtension(const QString& path);

// The proposed path: `folder` without a trailing separator, then `name`
// with its ".pdf".
QString ProposedPdfPath(const QString& folder, const QString& name);

// 0 when `text` is an acceptable file path. Otherwise: the index of the first
// invalid character (a control character, or one of " * : < > ? | with a
// drive colon at index 1 allowed), -1 for an empty text, an invalid first
// character or a name or path too long for the file system, 46 for dots
// only, and for a text that starts with a device name: -2 CLOCK$, -3 AUX,
// -4 CON, -5 NUL, -6 PRN, -7..-15 COM1..COM9, -16..-24 LPT1..LPT9.
// "/" separates folders.
int CheckPathName(const QString& text);

// CheckPathName, and -1 for a relative path, which would land wherever the
// program happens to run.
int PdfPathRefusal(const QString& text);

// The character a refusal names: the one at position refusal + 1 counted
// from 1 (positions below 1 count as 1); empty when the text is shorter.
QString RefusedCharacter(const QString& text, int refusal);

}  // namespace quillow
