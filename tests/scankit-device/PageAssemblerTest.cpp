/*
 * Feeds hand-made SANE frames to PageAssembler and checks the image that comes out, or that none
 * does. A page takes one or more AddFrame calls and then Finish, which returns an image the caller
 * must free, or null. No scanner is opened, so sizes and bytes can be chosen freely.
 */
#include "PageAssembler.h"
#include "scankit/Images.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace scankit {
namespace {

SANE_Parameters Frame(SANE_Frame format, int depth, int width, int bytesPerLine, int lines,
                      bool last = true) {
  SANE_Parameters p{};
  p.format = format;
  p.depth = depth;
  p.pixels_per_line = width;
  p.bytes_per_line = bytesPerLine;
  p.lines = lines;
  p.last_frame = last ? SANE_TRUE : SANE_FALSE;
  return p;
}

// Finishes the page and returns its top row, freeing the image on the way. If Finish fails, the
// page's error is reported, the row is empty and height stays as it was.
std::vector<std::uint8_t> FirstRow(PageAssembler& page, int* height = nullptr) {
  DibHandle image = page.Finish(300);
  EXPECT_TRUE(image) << page.Error();
  if (!image) return {};
  if (height) *height = ImageHeight(image);
  auto row = GetImageRow(image, 0);
  FreeImage(image);
  return row;
}

TEST(KitPageAssembler, ThreeChannelFramesInAnyOrderMakeOneColourImage) {
  PageAssembler page;
  // Blue first, then red, then green, as a three-pass scanner may send them.
  ASSERT_TRUE(page.AddFrame(Frame(SANE_FRAME_BLUE, 8, 2, 2, 1, false), {30, 31}));
  ASSERT_TRUE(page.AddFrame(Frame(SANE_FRAME_RED, 8, 2, 2, 1, false), {10, 11}));
  ASSERT_TRUE(page.AddFrame(Frame(SANE_FRAME_GREEN, 8, 2, 2, 1), {20, 21}));
  // Pixels are interleaved as red, green, blue whatever the order of arrival: 10, 20, 30 is the
  // first and 11, 21, 31 the second.
  EXPECT_EQ(FirstRow(page), (std::vector<std::uint8_t>{10, 20, 30, 11, 21, 31}));
}

TEST(KitPageAssembler, SixteenBitSamplesKeepTheirHighByte) {
  std::uint16_t samples[] = {0x1234, 0xfe01};
  FrameBytes data(4);
  // The copy keeps the machine's own byte order, so the high byte of 0x1234 is 0x12 on any
  // machine.
  std::memcpy(data.data(), samples, 4);
  PageAssembler page;
  ASSERT_TRUE(page.AddFrame(Frame(SANE_FRAME_GRAY, 16, 2, 4, 1), data));
  EXPECT_EQ(FirstRow(page), (std::vector<std::uint8_t>{0x12, 0xfe}));
}

TEST(KitPageAssembler, UnknownHeightComesFromTheDataAndLinePaddingIsDropped) {
  PageAssembler page;
  // 10 one-bit pixels in lines padded to 3 bytes, height -1, three lines sent.
  ASSERT_TRUE(page.AddFrame(Frame(SANE_FRAME_GRAY, 1, 10, 3, -1),
                            {0x80, 0x40, 0xaa, 0, 0, 0, 0, 0, 0}));
  int height = 0;
  auto row = FirstRow(page, &height);
  // Nine bytes at three a line make three lines.
  EXPECT_EQ(height, 3);
  // Ten one-bit pixels fill two bytes, so the third byte of the line, 0xaa, is padding.
  ASSERT_EQ(row.size(), 2u);
  EXPECT_EQ(row[0], 0x80);
  // Only the top two bits hold pixels nine and ten; the mask leaves the other six out.
  EXPECT_EQ(row[1] & 0xc0, 0x40);
}

TEST(KitPageAssembler, FramesThatCannotMakeAPageAreRefused) {
  struct Case {
    const char* what;
    std::vector<SANE_Parameters> frames;
  };
  // Four RGB pixels need 12 bytes, so a line of 11 is one short.
  const Case cases[] = {
      {"two-bit samples", {Frame(SANE_FRAME_GRAY, 2, 4, 1, 1)}},
      {"one-bit colour", {Frame(SANE_FRAME_RGB, 1, 8, 3, 1)}},
      {"line too short", {Frame(SANE_FRAME_RGB, 8, 4, 11, 1)}},
      {"no pixels", {Frame(SANE_FRAME_GRAY, 8, 0, 0, 1)}},
      {"grey after grey", {Frame(SANE_FRAME_GRAY, 8, 2, 2, 1, false), Frame(SANE_FRAME_GRAY, 8, 2, 2, 1)}},
      {"channels of two widths", {Frame(SANE_FRAME_RED, 8, 2, 2, 1, false), Frame(SANE_FRAME_GREEN, 8, 3, 3, 1)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PageAssembler page;
    bool accepted = true;
    // After a refusal the && skips the remaining frames, so Error() still tells of the first one.
    // The 64 bytes exceed what these frames need, so missing data is not the cause.
    for (const auto& p : c.frames) accepted = accepted && page.AddFrame(p, FrameBytes(64));
    EXPECT_FALSE(accepted);
    EXPECT_FALSE(page.Error().empty());
  }
  PageAssembler partial;
  ASSERT_TRUE(partial.AddFrame(Frame(SANE_FRAME_RED, 8, 2, 2, 1, false), {1, 2}));
  EXPECT_EQ(partial.Finish(300), nullptr);  // green and blue never came
  PageAssembler empty;
  ASSERT_TRUE(empty.AddFrame(Frame(SANE_FRAME_GRAY, 8, 2, 2, -1), {}));
  // With the height unknown and no data there are zero lines: the frame is accepted, but there is
  // no page to make.
  EXPECT_EQ(empty.Finish(300), nullptr);
}

}  // namespace
}  // namespace scankit
