#pragma once
// Reads Qt Linguist translation files and finds what keeps one from being
// complete: missing or unfinished entries, and translations whose %1 place
// holders or & accelerator markers differ from their source.
#include <QString>
#include <QStringList>

#include <vector>

struct TsMessage {
    QString context;
    QString source;
    QString comment;
    QString type;              // "unfinished", "vanished", "obsolete" or empty
    QStringList translations;  // one per plural form, or the one translation
    bool numerus = false;
};

struct TsFile {
    QString language;
    std::vector<TsMessage> messages;
};

// Throws std::runtime_error naming the file when it cannot be read or parsed.
TsFile ReadTsFile(const QString& path);

// One line per fault, naming the entry; empty when the file is complete.
QStringList UnfinishedEntries(const TsFile& file);
QStringList MismatchedMarkers(const TsFile& file);
// Entries of `sources` (as lupdate found them) that `file` lacks.
QStringList MissingEntries(const TsFile& sources, const TsFile& file);

// The %1..%99 and %n place holders of a text, sorted.
QStringList PlaceHolders(const QString& text);
// How many & accelerator markers a text has ("&&" is a literal ampersand,
// "& " a plain one).
int AcceleratorMarkers(const QString& text);
