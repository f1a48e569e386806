#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <leptonica/allheaders.h>

#include "TestImages.h"
#include "scankit/ImageError.h"
#include "scankit/Images.h"
#include "scankit/Operations.h"

using namespace scankit;

TEST(KitOperations, QuarterTurnsMoveAMarkedCornerAndKeepTheDepth) {
  // A 5 x 3 page with its top-left pixel black; where that pixel goes tells
  // the direction of the turn.
  struct Turn {
    int turns, width, height, x, y;
  };
  const Turn turns[] = {
      {1, 3, 5, 2, 0}, {-1, 3, 5, 0, 4}, {2, 5, 3, 4, 2}, {3, 3, 5, 0, 4}, {5, 3, 5, 2, 0}, {0, 5, 3, 0, 0}, {-4, 5, 3, 0, 0},
  };
  for (int bits : {1, 8, 24}) {
    DibHandle page = WhitePage(5, 3, bits);
    SetImageResolution(page, 300, 150);
    PaintRect(page, 0, 0, 1, 1);
    for (const auto& t : turns) {
      SCOPED_TRACE(std::to_string(bits) + " bit, turns " + std::to_string(t.turns));
      DibHandle turned = RotateQuarterTurns(page, t.turns);
      ASSERT_NE(turned, nullptr);
      EXPECT_EQ(ImageBitsPerPixel(turned), bits);
      ASSERT_EQ(ImageWidth(turned), t.width);
      ASSERT_EQ(ImageHeight(turned), t.height);
      EXPECT_EQ(PixelGrey(turned, t.x, t.y), 0);
      EXPECT_EQ(ImageResolutionX(turned), t.width == 5 ? 300 : 150);
      FreeImage(turned);
    }
    EXPECT_EQ(PixelGrey(page, 0, 0), 0);  // the input is untouched
    FreeImage(page);
  }
}

TEST(KitOperations, CropOrPadCutsAndPadsWithTheFill) {
  struct Crop {
    int bits, x, y, w, h, fill;
    int insideGrey, padGrey;
  };
  // The page is 20 x 10 with a black 4 x 4 box at (8, 3).
  const Crop crops[] = {
      {1, 8, 3, 4, 4, -1, 0, -1},        // exactly the box
      {1, -5, -5, 40, 30, -1, 0, 255},   // padded white on every side, still 1 bit
      {8, -5, 0, 15, 10, 0x808080, 0, 128},
      {24, 6, 1, 20, 20, 0x000000, 0, 0},
      {8, -50, -50, 10, 10, -1, -1, 255},  // nothing of the page
  };
  for (const auto& c : crops) {
    SCOPED_TRACE(std::to_string(c.bits) + " bit crop at " + std::to_string(c.x) + "," + std::to_string(c.y));
    DibHandle page = WhitePage(20, 10, c.bits);
    PaintRect(page, 8, 3, 4, 4);
    DibHandle cut = CropOrPad(page, c.x, c.y, c.w, c.h, c.fill);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(ImageBitsPerPixel(cut), c.bits);
    EXPECT_EQ(ImageWidth(cut), c.w);
    EXPECT_EQ(ImageHeight(cut), c.h);
    if (c.insideGrey >= 0) {
      EXPECT_EQ(PixelGrey(cut, 8 - c.x, 3 - c.y), c.insideGrey);
    }
    if (c.padGrey >= 0) {
      // A corner that lies off the page.
      const bool before = c.x < 0;
      EXPECT_EQ(PixelGrey(cut, before ? 0 : c.w - 1, before ? 0 : c.h - 1), c.padGrey);
    }
    FreeImage(cut);
    FreeImage(page);
  }
  DibHandle page = WhitePage(4, 4, 8);
  EXPECT_EQ(CropOrPad(page, 0, 0, 0, 4), nullptr);
  EXPECT_EQ(CropOrPad(page, 0, 0, 4, -1), nullptr);
  FreeImage(page);
}

TEST(KitOperations, FitIntoKeepsTheAspectRatio) {
  struct Fit {
    int bits, w, h, boxW, boxH, outW, outH, outBits;
  };
  const Fit fits[] = {
      {24, 200, 100, 100, 100, 100, 50, 24},
      {8, 10, 20, 100, 100, 50, 100, 8},
      {1, 300, 300, 100, 100, 100, 100, 8},  // shrunk black and white turns grey
      {1, 30, 30, 60, 90, 60, 60, 1},
      {8, 1000, 1, 100, 100, 100, 1, 8},
  };
  for (const auto& f : fits) {
    SCOPED_TRACE(std::to_string(f.w) + "x" + std::to_string(f.h));
    DibHandle page = WhitePage(f.w, f.h, f.bits);
    DibHandle fitted = FitInto(page, f.boxW, f.boxH);
    ASSERT_NE(fitted, nullptr);
    EXPECT_EQ(ImageWidth(fitted), f.outW);
    EXPECT_EQ(ImageHeight(fitted), f.outH);
    EXPECT_EQ(ImageBitsPerPixel(fitted), f.outBits);
    FreeImage(fitted);
    FreeImage(page);
  }
}

TEST(KitOperations, FitIntoShrinksAWholePageWithoutLosingThinStrokes) {
  // A 150 dpi A4 page: one-pixel rules must stay visible in the thumbnail,
  // and an area of black and white columns must come out mid-grey, at
  // every depth.
  const auto darkestRow = [](DibHandle image, int x, int fromY, int toY) {
    int darkest = 255;
    for (int y = fromY; y <= toY; ++y) darkest = std::min(darkest, PixelGrey(image, x, y));
    return darkest;
  };
  for (const int bits : {1, 8, 24}) {
    SCOPED_TRACE(bits);
    DibHandle page = WhitePage(1240, 1754, bits);
    PaintRect(page, 620, 0, 1, 1754);  // a vertical hairline
    PaintRect(page, 0, 877, 1240, 1);  // a horizontal hairline
    for (int x = 0; x < 310; x += 2) PaintRect(page, x, 0, 1, 350);
    DibHandle fitted = FitInto(page, 100, 100);
    ASSERT_NE(fitted, nullptr);
    EXPECT_EQ(ImageWidth(fitted), 71);
    EXPECT_EQ(ImageHeight(fitted), 100);
    EXPECT_EQ(ImageBitsPerPixel(fitted), bits == 1 ? 8 : bits);
    EXPECT_LT(std::min(PixelGrey(fitted, 35, 80), PixelGrey(fitted, 36, 80)), 252);
    EXPECT_LT(darkestRow(fitted, 10, 49, 51), 252);
    EXPECT_NEAR(PixelGrey(fitted, 8, 10), 128, 8);
    EXPECT_EQ(PixelGrey(fitted, 60, 90), 255);
    FreeImage(fitted);
    FreeImage(page);
  }
}

TEST(KitOperations, TheThumbnailRecipeCentresThePicture) {
  // Fit into 100 x 100, then crop at ((w - 100) / 2, (h - 100) / 2) to centre.
  DibHandle page = WhitePage(400, 200, 8);
  PaintRect(page, 0, 0, 400, 200, 0);
  DibHandle fitted = FitInto(page, 100, 100);
  const int w = ImageWidth(fitted), h = ImageHeight(fitted);
  DibHandle thumb = CropOrPad(fitted, (w - 100) / 2, (h - 100) / 2, 100, 100, -1);
  EXPECT_EQ(PixelGrey(thumb, 50, 50), 0);
  EXPECT_EQ(PixelGrey(thumb, 50, 10), 255);
  EXPECT_EQ(PixelGrey(thumb, 50, 90), 255);
  FreeImage(thumb);
  FreeImage(fitted);
  FreeImage(page);
}

TEST(KitOperations, ResampleInPlaceScalesTheImageAndItsResolution) {
  DibHandle page = WhitePage(600, 300, 8, 600);
  ASSERT_TRUE(ResampleInPlace(page, 300, 150));
  EXPECT_EQ(ImageWidth(page), 300);
  EXPECT_EQ(ImageHeight(page), 150);
  EXPECT_EQ(ImageResolutionX(page), 300);
  EXPECT_FALSE(ResampleInPlace(page, 0, 10));
  EXPECT_FALSE(LastImageError().empty());
  EXPECT_EQ(ImageWidth(page), 300);
  FreeImage(page);
}

// Scaling up is done by the kit's own code for grey pages; what a page is
// read as must not move by a pixel, so Leptonica's own scaling is the truth.
TEST(KitOperations, GreyPagesScaledUpAreLeptonicasPixelForPixel) {
  struct Scaling {
    int width, height, toWidth, toHeight;
  };
  const Scaling scalings[] = {
      {331, 467, 496, 700},  // a 200 dpi page to 300
      {33, 17, 50, 26},      // a little more across than down, odd sizes
      {99, 77, 141, 110},    // just past where Leptonica stops sharpening
      {10, 10, 15, 40},      // four times down, one and a half across
      {1, 9, 2, 20},         // one pixel wide: only the edges
      {7, 5, 14, 10},        // twice the size and four times, which Leptonica
      {7, 5, 28, 20},        // does its own way
  };
  std::uint32_t noise = 1;
  for (const Scaling& s : scalings) {
    SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height) + " to " + std::to_string(s.toWidth));
    DibHandle page = WhitePage(s.width, s.height, 8, 200);
    PIX* truth = pixCreate(s.width, s.height, 8);
    for (int y = 0; y < s.height; y++) {
      std::vector<std::uint8_t> row(static_cast<size_t>(s.width));
      for (int x = 0; x < s.width; x++) {
        noise = noise * 1103515245 + 12345;
        row[static_cast<size_t>(x)] = static_cast<std::uint8_t>(noise >> 16);
        pixSetPixel(truth, x, y, row[static_cast<size_t>(x)]);
      }
      ASSERT_TRUE(SetImageRow(page, y, row.data()));
    }
    PIX* scaled = pixScaleToSize(truth, s.toWidth, s.toHeight);
    ASSERT_TRUE(ResampleInPlace(page, s.toWidth, s.toHeight));
    ASSERT_EQ(ImageWidth(page), pixGetWidth(scaled));
    ASSERT_EQ(ImageHeight(page), pixGetHeight(scaled));
    for (int y = 0; y < s.toHeight; y++) {
      const std::vector<std::uint8_t> row = GetImageRow(page, y);
      for (int x = 0; x < s.toWidth; x++) {
        l_uint32 value = 0;
        pixGetPixel(scaled, x, y, &value);
        ASSERT_EQ(row[static_cast<size_t>(x)], value) << "at " << x << ", " << y;
      }
    }
    pixDestroy(&scaled);
    pixDestroy(&truth);
    FreeImage(page);
  }
}

TEST(KitOperations, GreyConversionsMapBlackAndWhiteAndKeepTheInput) {
  DibHandle bw = WhitePage(16, 4, 1);
  PaintRect(bw, 0, 0, 8, 4);
  DibHandle grey = BwToGray(bw);
  EXPECT_EQ(ImageBitsPerPixel(grey), 8);
  EXPECT_EQ(PixelGrey(grey, 0, 0), 0);
  EXPECT_EQ(PixelGrey(grey, 15, 0), 255);
  EXPECT_EQ(ImageBitsPerPixel(bw), 1);

  DibHandle colour = WhitePage(4, 4, 24);
  DibHandle stillColour = BwToGray(colour);
  EXPECT_EQ(ImageBitsPerPixel(stillColour), 24);
  DibHandle greyColour = ConvertToGray(colour);
  EXPECT_EQ(ImageBitsPerPixel(greyColour), 8);
  EXPECT_EQ(PixelGrey(greyColour, 1, 1), 255);
  for (DibHandle image : {bw, grey, colour, stillColour, greyColour}) FreeImage(image);
  EXPECT_EQ(ConvertToGray(nullptr), nullptr);
}

TEST(KitOperations, DeskewStraightensSlantedLinesAndKeepsOneBitPages) {
  // Text-like bars falling 1 pixel in 20 (about 2.9 degrees).
  DibHandle page = WhitePage(600, 400, 1, 150);
  for (int bar = 0; bar < 6; ++bar)
    for (int x = 40; x < 560; x += 4) PaintRect(page, x, 60 + bar * 50 + x / 20, 4, 8);
  DibHandle straight = DeskewImage(page);
  ASSERT_NE(straight, nullptr);
  EXPECT_EQ(ImageBitsPerPixel(straight), 1);
  // The top edge of the first bar, near its two ends.
  auto topOfInk = [&](int x) {
    for (int y = 0; y < ImageHeight(straight); ++y)
      if (PixelGrey(straight, x, y) == 0) return y;
    return -1;
  };
  EXPECT_LE(std::abs(topOfInk(100) - topOfInk(500)), 3) << topOfInk(100) << " " << topOfInk(500);

  // A straight page comes back the same, as its own image.
  DibHandle flat = WhitePage(50, 50, 8);
  DibHandle again = DeskewImage(flat);
  EXPECT_NE(again, flat);
  EXPECT_EQ(ImageWidth(again), 50);
  FreeImage(again);
  FreeImage(flat);
  FreeImage(straight);
  FreeImage(page);
}
