#pragma once
// Small pages with a pattern, and outside tools to check written files.
#include <cstdint>
#include <string>

#include "scankit/DibHandle.h"

// A page with a gradient, a black box and a white margin; 1-bit pages get a
// checkerboard in place of the gradient.
scankit::DibHandle MakePage(int width, int height, int bitsPerPixel, int dpi = 150);
// A white page, and black rectangles painted on it.
scankit::DibHandle WhitePage(int width, int height, int bitsPerPixel, int dpi = 300);
void PaintRect(scankit::DibHandle image, int x, int y, int width, int height, std::uint8_t grey = 0);
// The grey level (0 black .. 255 white) of one pixel of any depth; -1 off
// the image.
int PixelGrey(scankit::DibHandle image, int x, int y);

// Mean absolute difference of two images' packed rows (of equal size and
// depth); a large number when they differ in size or depth.
double MeanDifference(scankit::DibHandle a, scankit::DibHandle b);

struct ToolResult {
  int status = -1;
  std::string output;  // standard output and error
};
// Runs a shell command (paths from TempDir need no quoting).
ToolResult RunTool(const std::string& command);
