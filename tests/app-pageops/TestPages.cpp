/*
 * Writes small test pages with the scan kit and reads files back as pixels, bit depth, raw bytes
 * or folder listings. Single pages and multipage files get their picture from the same row-by-row
 * painter. Reading goes through the kit as well, so formats can be compared that Qt itself might
 * not open.
 */
#include "TestPages.h"

#include <scankit/KitImagePtr.h>

#include <QDir>
#include <QFile>

#include <scankit/Bitmap.h>
#include <scankit/Files.h>
#include <scankit/Images.h>
#include <scankit/Multipage.h>

#include <vector>

namespace pageops_test {

namespace {

// Turns the path into the byte encoding Qt uses for file names on this system, as the kit
// functions here are given a std::string.
std::string Name(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

scankit::KitImagePtr MakePage(int width, int height, int bitsPerPixel, int dpi = 100)
{
    scankit::KitImagePtr image(scankit::NewImage(width, height, bitsPerPixel));
    // Rounded up to whole bytes: a 1-bit page 60 pixels wide needs (60 + 7) / 8 = 8 bytes per row.
    const int rowBytes = (width * bitsPerPixel + 7) / 8;
    for (int y = 0; y < height; ++y) {
        // In 1-bit rows a set bit is dark, so white starts as 0x00, while in the other depths
        // white is 0xff.
        std::vector<std::uint8_t> row(std::size_t(rowBytes), bitsPerPixel == 1 ? 0x00 : 0xff);
        for (int x = 0; x < width; ++x) {
            // A 40 x 30 page gets a dark block of 10 x 10 pixels on the left and a red one of 10 x
            // 7 on the right.
            const bool dark = x < width / 4 && y < height / 3;
            const bool red = x >= width * 3 / 4 && y < height / 4;
            if (bitsPerPixel == 1 && dark)
                row[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
            else if (bitsPerPixel == 8 && dark)
                row[std::size_t(x)] = 0x20;
            else if (bitsPerPixel == 24 && (dark || red)) {
                // Three bytes per pixel with red first, so only this byte differs between the dark
                // and the red block.
                row[std::size_t(3 * x)] = dark ? 0x20 : 0xe0;
                row[std::size_t(3 * x + 1)] = 0x20;
                row[std::size_t(3 * x + 2)] = 0x20;
            }
        }
        scankit::SetImageRow(image.get(), y, row.data());
    }
    scankit::SetImageResolution(image.get(), dpi, dpi);
    return image;
}

}  // namespace

void WritePage(const QString& path, int width, int height, int bitsPerPixel, int dpi)
{
    const scankit::KitImagePtr image = MakePage(width, height, bitsPerPixel, dpi);
    scankit::WriteImageFile(image.get(), Name(path));
}

void WriteMultipage(const QString& path, int pages, int width)
{
    // The kit itself keeps track of the open file, as no handle is passed, so the pages must be
    // added between Begin and End.
    scankit::BeginMultipageFile(Name(path));
    for (int page = 0; page < pages; ++page)
        scankit::AddMultipagePage(MakePage(width, 40 + 10 * page, 8).get());
    scankit::EndMultipageFile();
}

QImage ReadPixels(const QString& path)
{
    const scankit::KitImagePtr image(scankit::OpenImageFile(Name(path)));
    // One common pixel format lets pages of different depth be compared with ==, which also
    // compares the formats.
    return scankit::ImageToBitmap(image.get()).convertToFormat(QImage::Format_RGB888);
}

int BitsPerPixel(const QString& path)
{
    const scankit::KitImagePtr image(scankit::OpenImageFile(Name(path)));
    return scankit::ImageBitsPerPixel(image.get());
}

QByteArray ReadAll(const QString& path)
{
    // A file that cannot be opened gives the same empty array as an empty file.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList FilesIn(const QString& folder)
{
    // QDir leaves out hidden files unless asked, and a leftover hidden file should show up in a
    // test's listing.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

}  // namespace pageops_test
