// Copy mode: scanner and printer as a copier. Every page is printed at once,
// fitted to the printable area, as a print job of its own; nothing is saved
// to the destination and nothing enters the page list.
#include "UnitMain.h"

#include "core/preview/PrintFit.h"
#include "core/scanning/ScanSetup.h"
#include "scankit/Acquisition.h"
#include "scankit/Bitmap.h"
#include "scankit/Files.h"
#include "scankit/Images.h"
#include "scankit/KitImagePtr.h"
#include "scankit/Sources.h"

#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>
#include <QToolButton>

#include <stdexcept>

// Runs a copy from the menu command to the printed page. The command makes itself the scan
// button's default and, once the file-name template passes, starts the page loop. That loop first
// stores the printable size in PrinterWidth and PrinterHeight, which the printing step relies on,
// then sets up the source. Each page acquired goes to a working file and is printed from that file
// before the next one is acquired.
void Tfrm_Main::Copy1Click()
{
    if (ScannerBusy)
        return;
    pm_Scan->setDefaultAction(Copy1);
    if (CheckFileNameTemplate())
        CopyToPrinter();
}

namespace {

std::unique_ptr<QPrinter> ChosenPrinter(int printerIndex)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    // An index outside the list leaves Qt's default printer in place: with three printers, -1 and
    // 3 both do so, while 2 picks the last.
    if (printerIndex >= 0 && printerIndex < printers.size())
        printer->setPrinterName(printers[printerIndex]);
    return printer;
}

}  // namespace

void Tfrm_Main::ReadPrinterMetrics()
{
    const std::unique_ptr<QPrinter> printer = MakeCopyPrinter ? MakeCopyPrinter() : ChosenPrinter(PrinterIndex);
    if (!printer->isValid())
        throw std::runtime_error(tr("Printer selected is not valid").toStdString());
    // Taken at the printer's own resolution, so the size is in the device pixels the painter draws
    // in.
    const QRect printable = printer->pageLayout().paintRectPixels(printer->resolution());
    PrinterWidth = printable.width();
    PrinterHeight = printable.height();
}

void Tfrm_Main::PrintBitmapFile(const QString& path, int width, int height)
{
    const QImage bitmap = scankit::ImageToBitmap(scankit::KitImagePtr(scankit::OpenImageFile(path.toStdString())).get());
    // Built the same way as in ReadPrinterMetrics, so that the stored printable size fits this
    // printer too.
    const std::unique_ptr<QPrinter> printer = MakeCopyPrinter ? MakeCopyPrinter() : ChosenPrinter(PrinterIndex);
    printer->setDocName(tr("Quillow Pro document"));
    QPainter painter;
    if (!painter.begin(printer.get()))
        throw std::runtime_error(tr("Printer selected is not valid").toStdString());
    const QSize target = quillow::FitToPrintable(PrinterWidth, PrinterHeight, width, height);
    painter.drawImage(QRect(QPoint(0, 0), target), bitmap, QRect(0, 0, width, height));
    painter.end();
}

void Tfrm_Main::CopyToPrinter()
{
    if (ScannerBusy)
        return;
    ScannerBusy = true;
    SetStatusText(tr("Copying ..."), false);
    ToolButtonScan->setEnabled(false);
    ToolButtonPreview->setEnabled(false);
    bool loaded = true;
    // Runs on every way out, exceptions included, so the buttons come back and the run is ended.
    // EndScannerRun stays last because it may carry out a close of the window asked for meanwhile.
    const auto finish = qScopeGuard([&] {
        scankit::CloseSource();
        if (loaded)
            SetStatusText(tr("Ready"), false);
        ToolButtonPreview->setEnabled(true);
        ToolButtonScan->setEnabled(true);
        EndScannerRun();
    });
    // Done before the source is set up, so an invalid printer ends the copy before a page is
    // acquired.
    ReadPrinterMetrics();

    quillow::KitScanDevice kit(nullptr);
    quillow::ScanDevice& device = ScanDeviceOverride ? *ScanDeviceOverride : kit;
    const quillow::ScanSetupResult setup = quillow::SetUpCopySource(device, CurrentScanChoices());
    FeederScan = setup.feederScan;
    if (setup.outcome == quillow::ScanSetupResult::Outcome::FeederEmpty) {
        // Keeps the guard from replacing the red message with "Ready".
        loaded = false;
        SetStatusText(tr("There are no documents loaded in the feeder"), true);
        return;
    }
    if (setup.outcome == quillow::ScanSetupResult::Outcome::Ready) {
        do {
            const QString workingPath = MakeOutputFileName(true);
            scankit::DibHandle image = scankit::AcquireImage(this);
            if (!image)
                break;
            // Frees the page at the end of each turn, also when writing or printing it throws.
            const auto release = qScopeGuard([image] { scankit::FreeImage(image); });
            scankit::WriteWorkingCopy(image, workingPath.toStdString());
            PrintBitmapFile(workingPath, scankit::ImageWidth(image), scankit::ImageHeight(image));
        } while (!scankit::NoMoreImages());
        scankit::CloseSource();
    }
    if (scankit::LastErrorCode() != 0)
        scankit::ReportLastError(tr("Unable to scan.").toStdString());
}
