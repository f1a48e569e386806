/*
 * Puts real page files on disk for tests that load, save, rename or delete them. MakePage derives
 * both paths from the final name, has RewriteWorkingCopy fill the working copy with one colour,
 * and saves the final file from it. ReadAll returns an empty array for a file it can't open, the
 * same as for an empty file.
 */
#include "PageFixtures.h"

#include "core/pages/PageSaving.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <scankit/Files.h>
#include <scankit/Images.h>

#include <vector>

void RewriteWorkingCopy(const QString& working, int width, int height, QColor colour)
{
    scankit::DibHandle image = scankit::NewImage(width, height, 24);
    std::vector<std::uint8_t> row;
    for (int x = 0; x < width; ++x)
        row.insert(row.end(), {std::uint8_t(colour.red()), std::uint8_t(colour.green()), std::uint8_t(colour.blue())});
    for (int y = 0; y < height; ++y)
        scankit::SetImageRow(image, y, row.data());
    scankit::WriteWorkingCopy(image, QFile::encodeName(working).toStdString());
    scankit::FreeImage(image);
}

PageFiles MakePage(const QTemporaryDir& dir, const QString& finalName, int width, int height, QColor colour)
{
    // Only the last extension is dropped, so page.jpg and page.jp2 in one folder share
    // page-working.tif.
    const PageFiles page{dir.filePath(QFileInfo(finalName).completeBaseName() + QStringLiteral("-working.tif")),
                         dir.filePath(finalName)};
    RewriteWorkingCopy(page.working, width, height, colour);
    quillow::SaveScannedPage(page.final, page.working, {});
    return page;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
