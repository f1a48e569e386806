/*
 * Checks the bridge to Qt: turning an image into a QImage, and printing an image file through a
 * QPrinter. Printing goes to a PDF, so the result can be examined without a printer: pdfinfo
 * counts the pages and pdftoppm renders the last one to grey pixels. Those pixels show whether the
 * page came out at its real size.
 */
#include <gtest/gtest.h>

#include <QPrinter>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "TestImages.h"
#include "scankit/Bitmap.h"
#include "scankit/ImageError.h"
#include "scankit/Images.h"
#include "scankit/Multipage.h"
#include "scankit/Printing.h"

using namespace scankit;

TEST(KitQtAdapter, ImageToBitmapKeepsPixelsDepthAndResolution) {
  struct Case {
    int bits;
    QImage::Format format;
  };
  for (const Case c : {Case{1, QImage::Format_Mono}, Case{8, QImage::Format_Grayscale8}, Case{24, QImage::Format_RGB888}}) {
    SCOPED_TRACE(c.bits);
    // A width of 13 fills no whole number of bytes at 1 bit, and none of the three depths gives
    // rows of a multiple of 4 bytes, to which QImage aligns its own rows.
    DibHandle page = WhitePage(13, 7, c.bits, 200);
    PaintRect(page, 2, 3, 1, 1);
    const QImage bitmap = ImageToBitmap(page);
    EXPECT_EQ(bitmap.format(), c.format);
    EXPECT_EQ(bitmap.size(), QSize(13, 7));
    EXPECT_EQ(bitmap.pixel(2, 3), qRgb(0, 0, 0));
    EXPECT_EQ(bitmap.pixel(3, 3), qRgb(255, 255, 255));
    // QImage stores whole dots per metre, so 200 dpi becomes about 7874 and is compared with a
    // tolerance.
    EXPECT_NEAR(bitmap.dotsPerMeterX() / 39.37, 200, 0.5);
    FreeImage(page);
  }
  EXPECT_TRUE(ImageToBitmap(nullptr).isNull());
}

TEST(KitQtAdapter, PrintsEveryPageOfAFileToAPdf) {
  TempDir dir;
  const std::string tiff = dir.File("pages.tif");
  ASSERT_EQ(BeginMultipageFile(tiff), MultipageOk);
  // One page of each depth goes in, so the file mixes depths and its third page is the 24-bit one.
  for (int bits : {1, 8, 24}) {
    DibHandle page = WhitePage(300, 400, bits, 100);
    PaintRect(page, 0, 0, 150, 200);
    AddMultipagePage(page);
    FreeImage(page);
  }
  ASSERT_TRUE(EndMultipageFile());

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const std::string pdf = dir.File("printed.pdf");
  printer.setOutputFileName(QString::fromStdString(pdf));
  ASSERT_TRUE(PrintImageFile(tiff, printer)) << LastImageError();
  const ToolResult info = RunTool("pdfinfo " + pdf);
  EXPECT_NE(info.output.find("Pages:           3"), std::string::npos) << info.output;
  // The black quarter of the last page is printed at its own size (1.5 in
  // at 100 dpi) from the printable area's corner: dark at 1 inch, light at 3.
  const ToolResult grey = RunTool("pdftoppm -f 3 -l 3 -r 10 -gray -x 0 -y 0 -W 40 -H 40 " + pdf + " | tail -c 1600 | od -An -tu1 -v");
  // This is the exit status of od, the last command in the pipe; a failed rendering shows up in
  // the pixel count below.
  ASSERT_EQ(grey.status, 0);
  std::vector<int> pixels;
  std::istringstream in(grey.output);
  for (int v; in >> v;) pixels.push_back(v);
  // 40 x 40 pixels at one byte each. Keeping the last 1600 bytes cuts off the image header.
  ASSERT_EQ(pixels.size(), 1600u);
  // The printable area starts within half an inch of the sheet's corner.
  EXPECT_LT(pixels[15 * 40 + 15], 64);
  // At 10 dpi, pixel 35 lies 3.5 inches from the sheet's corner. The black part is 1.5 x 2 inches
  // and starts at most 0.5 inch in, so it ends by 2 and 2.5 inches.
  EXPECT_GT(pixels[35 * 40 + 35], 192);
}

TEST(KitQtAdapter, PrintingAnUnreadableFileFails) {
  TempDir dir;
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(dir.File("never.pdf")));
  EXPECT_FALSE(PrintImageFile(dir.File("missing.png"), printer));
  EXPECT_FALSE(LastImageError().empty());
}
