#pragma once
// Pages on disk for the page-list tests: a working copy and its final file.
#include <QColor>
#include <QImage>
#include <QString>

class QTemporaryDir;

struct PageFiles {
    QString working;
    QString final;
};

// Writes a width x height colour page as a BMP working copy in `dir` and its
// final file `finalName` (format by extension) beside it.
PageFiles MakePage(const QTemporaryDir& dir, const QString& finalName, int width, int height,
                   QColor colour = QColor(40, 80, 160));

// Rewrites the working copy in place with another size and colour.
void RewriteWorkingCopy(const QString& working, int width, int height, QColor colour);

QByteArray ReadAll(const QString& path);
