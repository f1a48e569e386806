#include "Transfer.h"

#include "PageAssembler.h"
#include "SourceOptions.h"

#include <cmath>
#include <optional>
#include <utility>

namespace scankit {

struct PageRead {
  DibHandle image = nullptr;
  SANE_Status status = SANE_STATUS_GOOD;
  std::string error;
};

// Reads a started page one piece at a time, frame after frame.
class PageReader {
 public:
  // The page once it has ended, with or without an image; nothing while
  // more is to come.
  std::optional<PageRead> Step(SaneDevice& device, PageJob& job);

 private:
  static constexpr SANE_Int kReadChunk = 256 * 1024;
  static PageRead Failed(SANE_Status status, std::string error = {}) {
    return {nullptr, status, error.empty() ? StatusText(status) : std::move(error)};
  }
  std::optional<PageRead> EndFrame(SaneDevice& device);

  PageAssembler page_;
  bool frameOpen_ = false;
  SANE_Parameters parameters_{};
  long long expected_ = -1;
  FrameBytes data_;
  size_t used_ = 0;
};

std::optional<PageRead> PageReader::Step(SaneDevice& device, PageJob& job) {
  if (job.CancelRequested()) return PageRead{nullptr, SANE_STATUS_CANCELLED, {}};
  if (!frameOpen_) {
    const SANE_Status status = device.Sane().GetParameters(device.Handle(), &parameters_);
    if (status != SANE_STATUS_GOOD) return Failed(status);
    expected_ = parameters_.lines > 0 ? static_cast<long long>(parameters_.lines) * parameters_.bytes_per_line : -1;
    // A frame of known size is read straight into a buffer of that size
    // (and a byte for the read that meets its end); only frames of unknown
    // or wrongly given size grow.
    data_.resize(expected_ > 0 ? size_t(expected_) + 1 : size_t(kReadChunk));
    used_ = 0;
    frameOpen_ = true;
  }
  if (used_ == data_.size()) data_.resize(data_.size() + kReadChunk);
  const auto room = SANE_Int(std::min(data_.size() - used_, size_t(kReadChunk)));
  SANE_Int length = 0;
  const SANE_Status status = device.Sane().Read(device.Handle(), data_.data() + used_, room, &length);
  used_ += size_t(std::max<SANE_Int>(length, 0));
  if (status == SANE_STATUS_EOF) return EndFrame(device);
  if (status != SANE_STATUS_GOOD) return Failed(status);
  if (expected_ > 0) job.SetPercent(int(std::min<long long>(99, 100LL * used_ / expected_)));
  return std::nullopt;
}

std::optional<PageRead> PageReader::EndFrame(SaneDevice& device) {
  data_.resize(used_);
  frameOpen_ = false;
  if (!page_.AddFrame(parameters_, std::exchange(data_, {}))) return Failed(SANE_STATUS_IO_ERROR, page_.Error());
  if (!parameters_.last_frame) {
    const SANE_Status status = device.Sane().Start(device.Handle());
    if (status != SANE_STATUS_GOOD) return Failed(status);
    return std::nullopt;
  }
  DibHandle image = page_.Finish(int(std::lround(CurrentResolution(device))));
  if (!image) return Failed(SANE_STATUS_IO_ERROR, page_.Error());
  return PageRead{image, SANE_STATUS_GOOD, {}};
}

TransferState::TransferState() = default;
TransferState::~TransferState() = default;
TransferState::TransferState(TransferState&&) noexcept = default;
TransferState& TransferState::operator=(TransferState&&) noexcept = default;

namespace {

void BeginReading(TransferState& transfer, const std::shared_ptr<PageJob>& job) {
  transfer.reading = job;
  transfer.reader = std::make_unique<PageReader>();
  transfer.post(job);
}

// The transfer cannot go on; a page already read ahead is still handed out.
void StopFeeding(SaneDevice& device, TransferState& transfer) {
  transfer.noMore = true;
  device.Sane().Cancel(device.Handle());
}

void ReadAhead(SaneDevice& device, TransferState& transfer) {
  const bool wantMore = transfer.transferCount < 0 || transfer.pagesDelivered < transfer.transferCount;
  if (!wantMore || !IsOnFeeder(device)) {
    StopFeeding(device, transfer);
    return;
  }
  const SANE_Status status = device.Sane().Start(device.Handle());
  if (status == SANE_STATUS_NO_DOCS) {
    StopFeeding(device, transfer);
    return;
  }
  transfer.ahead = std::make_shared<PageJob>();
  if (status != SANE_STATUS_GOOD) {
    // A jam or the like on the next sheet: the caller asks for it and hears of it.
    StopFeeding(device, transfer);
    transfer.ahead->Finish(nullptr, status, StatusText(status));
    return;
  }
  BeginReading(transfer, transfer.ahead);
}

}  // namespace

std::shared_ptr<PageJob> NextPage(SaneDevice& device, TransferState& transfer, int transferCount, ReadingPoster post) {
  transfer.transferCount = transferCount;
  transfer.post = std::move(post);
  if (std::shared_ptr<PageJob> job = std::exchange(transfer.ahead, nullptr)) {
    // Only one page is read ahead: the next starts once this one is asked for.
    if (job->Finished() && job->status == SANE_STATUS_GOOD) ReadAhead(device, transfer);
    return job;
  }
  auto job = std::make_shared<PageJob>();
  const SANE_Status status = device.Sane().Start(device.Handle());
  if (status != SANE_STATUS_GOOD) {
    StopFeeding(device, transfer);
    job->Finish(nullptr, status, StatusText(status));
    return job;
  }
  BeginReading(transfer, job);
  return job;
}

void ContinueReading(SaneDevice& device, TransferState& transfer, const std::shared_ptr<PageJob>& job) {
  if (!job || transfer.reading != job) return;  // the transfer ended meanwhile
  std::optional<PageRead> page = transfer.reader->Step(device, *job);
  if (!page) {
    transfer.post(job);
    return;
  }
  transfer.reading.reset();
  transfer.reader.reset();
  if (!page->image) {
    StopFeeding(device, transfer);
    job->Finish(nullptr, page->status, page->error);
    return;
  }
  ++transfer.pagesDelivered;
  job->SetPercent(100);
  job->Finish(page->image, SANE_STATUS_GOOD);
  if (transfer.ahead != job) ReadAhead(device, transfer);
}

bool MorePagesComing(const TransferState& transfer) {
  return transfer.started && (!transfer.noMore || transfer.ahead);
}

void EndTransfer(SaneDevice& device, TransferState& transfer) {
  if (transfer.reading || transfer.ahead) device.Sane().Cancel(device.Handle());
  // Whoever waits for the page being read hears it was cancelled.
  if (transfer.reading) transfer.reading->Finish(nullptr, SANE_STATUS_CANCELLED);
  transfer = {};
}

}  // namespace scankit
