#pragma once
// Names of a page's two files: the final file in the destination folder and
// its working copy (an uncompressed BMP) in the private temporary folder.
#include <QDateTime>
#include <QString>

#include <functional>

namespace quillow {

// The file-exists dialog's choices, in the order of its radio items.
enum class FileExistsChoice { Rename = 0, Replace = 1, Skip = 2 };

// What naming keeps between pages: the next sequence number (the spin edit)
// and the last choice made in the file-exists dialog.
struct NamingState {
    qint64 sequence = 1;
    FileExistsChoice fileExistsChoice = FileExistsChoice::Rename;
};

// Shows the file-exists question with `choice` preselected. Returns false on
// Cancel; on OK stores the selected choice into `choice`.
using FileExistsPrompt = std::function<bool(FileExistsChoice& choice)>;

struct FinalNameRequest {
    QString fileNameTemplate;
    QString destination;  // as typed; blanks around it are ignored
    QString formatText;   // the chosen item of the format list
    QDateTime when;
};

struct FinalFileName {
    enum class Outcome {
        Path,     // write the page to `path`
        Skip,     // the user chose to skip this page
        Cancel,   // the user cancelled the dialog
        Refused,  // the expanded name is not a plain file name
    };
    Outcome outcome = Outcome::Path;
    QString path;
};

// "bmp", "jpg", "tiff", "jp2", "png", "pdf" from the format item's text; the
// recognition choice saves its pages as "jpg".
QString OutputExtension(const QString& formatText);

// The destination trimmed, with exactly one trailing separator added.
QString DestinationPrefix(const QString& destination);

// The final file of the next page. A template with a sequence tag advances
// state.sequence before the existence test, so the number kept is always the
// next one to use (also on Cancel and Refused, which the caller takes back).
// `ask` is called only when the file exists.
FinalFileName MakeFinalFileName(const FinalNameRequest& request, NamingState& state, const FileExistsPrompt& ask);

// A free path for a page's working copy in `tempFolder`, named from the
// template with `sequence` as it stands; "_1", "_2", ... on collision. Empty
// when the expanded name is not a plain file name.
QString MakeWorkingCopyName(const QString& fileNameTemplate, qint64 sequence, const QDateTime& when,
                            const QString& tempFolder);

// base + "_" + n + "." + extension for the first n from 1 with no file there.
QString FirstFreeNumberedPath(const QString& base, const QString& extension);

}  // namespace quillow
