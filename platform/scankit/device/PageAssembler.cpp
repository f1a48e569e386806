/*
 * Gathers the frames of one page and builds an image from them. AddFrame checks each frame for
 * what the later steps rely on and stores it. Finish then takes one of two paths: a single grey or
 * RGB frame is copied row by row, while separate red, green and blue frames are woven into one
 * 24-bit image. A refusal leaves its text in error_ and gives false for a frame or null for an
 * image.
 */
#include "PageAssembler.h"

#include "scankit/KitText.h"

#include <algorithm>
#include <array>

namespace scankit {
namespace {

// One sample of a line as 8 bits; 16-bit samples are in the machine's order.
std::uint8_t Sample(const std::uint8_t* line, int depth, int index) {
  if (depth == 16) {
    std::uint16_t value;
    std::copy_n(line + 2 * index, 2, reinterpret_cast<std::uint8_t*>(&value));
    // The high byte is kept and the low one dropped: 0xABCD becomes 0xAB.
    return std::uint8_t(value >> 8);
  }
  return line[index];
}

int ChannelIndex(SANE_Frame format) {
  switch (format) {
    case SANE_FRAME_RED: return 0;
    case SANE_FRAME_GREEN: return 1;
    case SANE_FRAME_BLUE: return 2;
    default: return -1;
  }
}

}  // namespace

DibHandle PageAssembler::Fail(const std::string& text) {
  error_ = text;
  return nullptr;
}

bool PageAssembler::Reject(const std::string& text) {
  error_ = text;
  return false;
}

bool PageAssembler::AddFrame(const SANE_Parameters& p, FrameBytes data) {
  const bool channel = ChannelIndex(p.format) >= 0;
  if (p.format != SANE_FRAME_GRAY && p.format != SANE_FRAME_RGB && !channel)
    return Reject(QT_TRANSLATE_NOOP("ScanKit", "The scanner sent a kind of frame the kit cannot read."));
  if (p.depth != 8 && p.depth != 16 && !(p.depth == 1 && p.format == SANE_FRAME_GRAY))
    return Reject(QT_TRANSLATE_NOOP("ScanKit", "The scanner sent samples of a bit depth the kit cannot read."));
  const int samples = p.format == SANE_FRAME_RGB ? 3 : 1;
  // Rounded up to whole bytes, and computed in 64 bits so that a wide line cannot overflow: 2550
  // one-bit pixels need (2550 + 7) / 8 = 319 bytes. Longer lines are accepted, the rest being
  // padding.
  const long long needed = (static_cast<long long>(p.pixels_per_line) * samples * p.depth + 7) / 8;
  if (p.pixels_per_line <= 0 || p.bytes_per_line < needed)
    return Reject(QT_TRANSLATE_NOOP("ScanKit", "The scanner sent a frame with an impossible line length."));
  // The height comes from the bytes received, as SANE gives -1 lines when it is not known
  // beforehand. An incomplete last line is dropped: 1050 bytes at 100 a line make 10 lines.
  const int lines = int(data.size() / size_t(p.bytes_per_line));
  // A further frame must be a single channel of the same width. A whole frame stored first is
  // noticed only in Finish.
  if (!frames_.empty() && (!channel || frames_.front().parameters.pixels_per_line != p.pixels_per_line))
    return Reject(QT_TRANSLATE_NOOP("ScanKit", "The scanner sent frames that do not belong to one page."));
  frames_.push_back({p, std::move(data), lines});
  return true;
}

DibHandle PageAssembler::Finish(int dpi) {
  if (frames_.empty()) return Fail(QT_TRANSLATE_NOOP("ScanKit", "The scanner sent no image."));
  // A lone channel frame takes the three-frame path too, which refuses it for the missing colours.
  DibHandle image = frames_.size() == 1 && ChannelIndex(frames_[0].parameters.format) < 0
                        ? BuildOneFrame(frames_[0])
                        : BuildThreeFrames();
  if (image) SetImageResolution(image, dpi, dpi);
  return image;
}

DibHandle PageAssembler::BuildOneFrame(const Frame& frame) {
  const SANE_Parameters& p = frame.parameters;
  const int width = p.pixels_per_line;
  const int bits = p.depth == 1 ? 1 : (p.format == SANE_FRAME_RGB ? 24 : 8);
  DibHandle image = frame.lines > 0 ? NewImage(width, frame.lines, bits) : nullptr;
  if (!image) return Fail(QT_TRANSLATE_NOOP("ScanKit", "The scanner's page could not be held as an image."));
  const int samples = bits == 24 ? 3 * width : width;
  // One- and eight-bit lines are already in the kit's layout (SANE's one-bit
  // lines have 1 = black, first pixel in the top bit); 16-bit ones are cut.
  std::vector<std::uint8_t> row(p.depth == 16 ? size_t(samples) : 0);
  for (int y = 0; y < frame.lines; ++y) {
    const std::uint8_t* line = frame.data.data() + size_t(y) * p.bytes_per_line;
    if (p.depth == 16) {
      for (int i = 0; i < samples; ++i) row[i] = Sample(line, p.depth, i);
      line = row.data();
    }
    SetImageRow(image, y, line);
  }
  return image;
}

DibHandle PageAssembler::BuildThreeFrames() {
  std::array<const Frame*, 3> channels = {};
  for (const Frame& frame : frames_) {
    int index = ChannelIndex(frame.parameters.format);
    if (index < 0) return Fail(QT_TRANSLATE_NOOP("ScanKit", "The scanner mixed whole and per-channel frames."));
    // A repeated channel replaces the earlier one: red, red, green, blue uses the second red.
    channels[index] = &frame;
  }
  if (!channels[0] || !channels[1] || !channels[2])
    return Fail(QT_TRANSLATE_NOOP("ScanKit", "The scanner sent too few colour frames."));
  const int width = frames_.front().parameters.pixels_per_line;
  int lines = frames_.front().lines;
  // The shortest channel sets the height, so that no row reads past the end of a frame.
  for (const Frame* frame : channels) lines = std::min(lines, frame->lines);
  DibHandle image = lines > 0 ? NewImage(width, lines, 24) : nullptr;
  if (!image) return Fail(QT_TRANSLATE_NOOP("ScanKit", "The scanner's page could not be held as an image."));
  std::vector<std::uint8_t> row(size_t(width) * 3);
  for (int y = 0; y < lines; ++y) {
    for (int c = 0; c < 3; ++c) {
      const SANE_Parameters& p = channels[c]->parameters;
      const std::uint8_t* line = channels[c]->data.data() + size_t(y) * p.bytes_per_line;
      // Each channel fills every third byte: green (c = 1) of pixel 2 lands in row[7].
      for (int x = 0; x < width; ++x) row[3 * x + c] = Sample(line, p.depth, x);
    }
    SetImageRow(image, y, row.data());
  }
  return image;
}

}  // namespace scankit
