#pragma once
// Turns the frames SANE delivers for one page into a kit image: one-bit and
// grey frames, 16-bit samples (cut to 8), colour in one frame or in three
// (one per channel), and pages whose height was unknown until they ended.
#include "scankit/DibHandle.h"

#include <sane/sane.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace scankit {

// Bytes that are not zeroed when the vector grows: a frame buffer is sized
// up front and then filled by the scanner.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UninitialisedAllocator<U>;
  };
  template <class U, class... Args>
  void construct(U* place, Args&&... args) {
    if constexpr (sizeof...(Args) == 0)
      ::new (static_cast<void*>(place)) U;
    else
      ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
  }
};
using FrameBytes = std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>>;

class PageAssembler {
 public:
  // Takes one whole frame; false (with Error()) for a frame the kit cannot
  // use or one that does not match the frames before it.
  bool AddFrame(const SANE_Parameters& parameters, FrameBytes data);
  // The image of the frames added; null (with Error()) when they do not make one.
  DibHandle Finish(int dpi);
  const std::string& Error() const { return error_; }

 private:
  struct Frame {
    SANE_Parameters parameters;
    FrameBytes data;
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
