#pragma once
// The two files behind a page of the list, and the texts the list shows for it.
#include <QLocale>
#include <QPoint>
#include <QString>

namespace quillow {

// "Image size: 1000 x 2000"
QString ImageSizeText(int width, int height);

// "File size: 1,234.50 kb", grouped and with decimals as `locale` writes them.
QString FileSizeText(double kilobytes, const QLocale& locale = QLocale());

// The file a preview opens: the final file, but the working copy for a
// JPEG-2000 final file.
QString PreviewSourcePath(const QString& finalPath, const QString& workingPath);

// Where a picture fitted into the thumbnail square is cut from: left and top
// of a side x side window centred on it (zero or negative, so it pads).
QPoint ThumbnailWindowOrigin(int fittedWidth, int fittedHeight, int side = 100);

// A new caption must name a file in the same folder: not empty, not "." or
// "..", and without a separator or NUL.
bool IsPlainFileName(const QString& name);

// Renames the final file to `newName` in its own folder, never replacing a
// file that is already there. Returns the new path, or an empty text when
// the name is refused or the file system refuses the rename.
QString RenameFinalFile(const QString& finalPath, const QString& newName);

// Deletes the final file and, only when that worked, the working copy.
// True when the final file was deleted.
bool DeletePageFiles(const QString& finalPath, const QString& workingPath);

}  // namespace quillow
