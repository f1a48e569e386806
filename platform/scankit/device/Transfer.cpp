#include "Transfer.h"

#include "PageAssembler.h"
#include "SourceOptions.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace scankit {
namespace {

// A megabyte a read: each read of the scanner helper is a round trip.
constexpr SANE_Int kReadChunk = 1024 * 1024;
// The most one frame may hold: a 1200 dpi A4 colour page at 16 bits is
// under a gigabyte; a frame past this is a broken scanner.
constexpr long long kMaxFrameBytes = 2LL << 30;

struct FrameRead {
  SANE_Status status = SANE_STATUS_GOOD;
  FrameBytes data;
};

// Reads a started frame to its end, straight into the frame's buffer.
FrameRead ReadFrame(SaneDevice& device, const SANE_Parameters& p, PageJob& job) {
  FrameRead frame;
  const long long expected = p.lines > 0 ? static_cast<long long>(p.lines) * p.bytes_per_line : -1;
  if (expected > kMaxFrameBytes) {
    frame.status = SANE_STATUS_NO_MEM;
    return frame;
  }
  // Room for the end of the frame to be read without growing the buffer.
  frame.data.resize(size_t(std::max(expected, 0LL)) + kReadChunk);
  size_t used = 0;
  for (;;) {
    if (job.CancelRequested()) {
      frame.status = SANE_STATUS_CANCELLED;
      return frame;
    }
    if (frame.data.size() - used < size_t(kReadChunk)) {
      if (frame.data.size() >= size_t(kMaxFrameBytes)) {
        frame.status = SANE_STATUS_NO_MEM;
        return frame;
      }
      // Doubling: a frame of unknown length is not copied again for every chunk.
      frame.data.resize(std::min<size_t>(kMaxFrameBytes, std::max(2 * frame.data.size(), used + kReadChunk)));
    }
    const auto room = SANE_Int(std::min<size_t>(kReadChunk, frame.data.size() - used));
    SANE_Int length = 0;
    SANE_Status status = device.Sane().Read(device.Handle(), frame.data.data() + used, room, &length);
    const SANE_Int got = std::clamp<SANE_Int>(length, 0, room);
    used += size_t(got);
    job.AddReceived(got);
    if (status == SANE_STATUS_EOF) {
      frame.data.resize(used);
      return frame;
    }
    if (status != SANE_STATUS_GOOD) {
      frame.status = status;
      return frame;
    }
    if (expected > 0) job.SetPercent(int(std::min<long long>(99, 100LL * used / expected)));
  }
}

struct PageRead {
  DibHandle image = nullptr;
  SANE_Status status = SANE_STATUS_GOOD;
  std::string error;
};

// Reads every frame of a page whose first frame has been started.
PageRead ReadPage(SaneDevice& device, PageJob& job) {
  PageAssembler page;
  for (;;) {
    SANE_Parameters p{};
    SANE_Status status = device.Sane().GetParameters(device.Handle(), &p);
    if (status != SANE_STATUS_GOOD) return {nullptr, status, StatusText(status)};
    FrameRead frame = ReadFrame(device, p, job);
    if (frame.status != SANE_STATUS_GOOD) return {nullptr, frame.status, StatusText(frame.status)};
    if (!page.AddFrame(p, std::move(frame.data))) return {nullptr, SANE_STATUS_IO_ERROR, page.Error()};
    if (p.last_frame) break;
    status = device.Sane().Start(device.Handle());
    if (status != SANE_STATUS_GOOD) return {nullptr, status, StatusText(status)};
  }
  DibHandle image = page.Finish(int(std::lround(CurrentResolution(device))));
  if (!image) return {nullptr, SANE_STATUS_IO_ERROR, page.Error()};
  return {image, SANE_STATUS_GOOD, {}};
}

SANE_Status StartPage(SaneDevice& device, TransferState& transfer) {
  if (transfer.nextPageStarted) {
    transfer.nextPageStarted = false;
    return SANE_STATUS_GOOD;
  }
  if (transfer.startAheadFailure != SANE_STATUS_GOOD) {
    SANE_Status failure = transfer.startAheadFailure;
    transfer.startAheadFailure = SANE_STATUS_GOOD;
    return failure;
  }
  return device.Sane().Start(device.Handle());
}

void StartAhead(SaneDevice& device, TransferState& transfer, int transferCount) {
  const bool wantMore = transferCount < 0 || transfer.pagesDelivered < transferCount;
  if (!wantMore || !IsOnFeeder(device)) {
    transfer.noMore = true;
    device.Sane().Cancel(device.Handle());
    return;
  }
  SANE_Status status = device.Sane().Start(device.Handle());
  if (status == SANE_STATUS_GOOD) {
    transfer.nextPageStarted = true;
  } else if (status == SANE_STATUS_NO_DOCS) {
    transfer.noMore = true;
    device.Sane().Cancel(device.Handle());
  } else {
    // A jam or the like on the next sheet: the caller asks for it and hears of it.
    transfer.startAheadFailure = status;
    device.Sane().Cancel(device.Handle());
  }
}

}  // namespace

void AcquirePage(SaneDevice& device, TransferState& transfer, int transferCount, PageJob& job) {
  SANE_Status status = StartPage(device, transfer);
  if (status != SANE_STATUS_GOOD) {
    transfer.noMore = true;
    device.Sane().Cancel(device.Handle());
    job.Finish(nullptr, status, StatusText(status));
    return;
  }
  PageRead page = ReadPage(device, job);
  if (!page.image) {
    transfer.noMore = true;
    device.Sane().Cancel(device.Handle());
    job.Finish(nullptr, page.status, page.error);
    return;
  }
  ++transfer.pagesDelivered;
  job.SetPercent(100);
  job.Finish(page.image, SANE_STATUS_GOOD);
  // The caller has its page; the next one starts while it is being saved.
  StartAhead(device, transfer, transferCount);
}

void EndTransfer(SaneDevice& device, TransferState& transfer) {
  if (transfer.nextPageStarted) device.Sane().Cancel(device.Handle());
  transfer = {};
}

}  // namespace scankit
