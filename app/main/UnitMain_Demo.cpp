// The "demo" start switch: shows the sample pages that come with the program.
#include "UnitMain.h"

#include <QImageReader>
#include <QLineEdit>

#include <stdexcept>

// Fills the window with sample content, throwing before anything is changed if the preview picture
// cannot be read; the pages then take the same import path as the user's own files.
void Tfrm_Main::RunDemo()
{
    const QString preview = DemoFolder + QStringLiteral("/Preview.bmp");
    if (!QImageReader(preview).canRead())
        throw std::runtime_error(tr("Cannot load the sample page %1").arg(preview).toStdString());
    LoadPreviewBitmap(preview);
    // With no rectangle given, the scan area becomes the whole bitmap.
    FitPreview(true);
    QStringList pages;
    for (const char* name : {"Image1.jpg", "Image2.jpg", "Scanned Text1.jpg", "Scanned Text2.jpg"})
        pages << DemoFolder + QLatin1Char('/') + QString::fromLatin1(name);
    ImportImageFiles(pages);
    edt_FNTemplate->setText(QStringLiteral("Quillow_<D>_<###>"));
}
