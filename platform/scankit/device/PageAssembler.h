#pragma once
// Turns the frames SANE delivers for one page into a kit image: one-bit and
// grey frames, 16-bit samples (cut to 8), colour in one frame or in three
// (one per channel), and pages whose height was unknown until they ended.
#include "scankit/DibHandle.h"

#include <sane/sane.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace scankit {

class PageAssembler {
 public:
  // Takes one whole frame; false (with Error()) for a frame the kit cannot
  // use or one that does not match the frames before it.
  bool AddFrame(const SANE_Parameters& parameters, std::vector<std::uint8_t> data);
  // The image of the frames added; null (with Error()) when they do not make one.
  DibHandle Finish(int dpi);
  const std::string& Error() const { return error_; }

 private:
  struct Frame {
    SANE_Parameters parameters;
    std::vector<std::uint8_t> data;
    int lines;
  };
  DibHandle Fail(const std::string& text);
  bool Reject(const std::string& text);
  DibHandle BuildOneFrame(const Frame& frame);
  DibHandle BuildThreeFrames();

  std::vector<Frame> frames_;
  std::string error_;
};

}  // namespace scankit
