#pragma once
// A run of pages from the open device, on the scanner thread. SANE knows a
// feeder is empty only when the next page fails to start, so after each
// feeder page the next one is started at once: NoMoreImages is then known
// before the caller asks for a page that will not come. That next page is
// also read at once, a piece at a time between the kit's other calls, so the
// scanner keeps feeding while the caller saves the page before. A source
// that is not on its feeder never runs out in SANE, so its transfer ends
// after one page.
#include "PageJob.h"
#include "SaneDevice.h"

#include <functional>
#include <memory>

namespace scankit {

class PageReader;
// Queues the next piece of a page's reading on the scanner thread.
using ReadingPoster = std::function<void(std::shared_ptr<PageJob>)>;

struct TransferState {
  TransferState();
  ~TransferState();
  TransferState(TransferState&&) noexcept;
  TransferState& operator=(TransferState&&) noexcept;

  bool started = false;
  bool noMore = false;  // nothing follows the pages read or being read
  int pagesDelivered = 0;
  int transferCount = -1;  // -1 = all
  ReadingPoster post;
  std::shared_ptr<PageJob> ahead;    // the next page, not yet asked for
  std::shared_ptr<PageJob> reading;  // the page whose frames are being read
  std::unique_ptr<PageReader> reader;
};

// The next page of the transfer: the one read ahead, or one started now
// and read through `post`. transferCount -1 = all.
std::shared_ptr<PageJob> NextPage(SaneDevice& device, TransferState& transfer, int transferCount, ReadingPoster post);
// Reads the next piece of job's page, when it is still the one being read.
void ContinueReading(SaneDevice& device, TransferState& transfer, const std::shared_ptr<PageJob>& job);
// Whether another page will come without starting a new transfer.
bool MorePagesComing(const TransferState& transfer);
// Stops a page being read, drops one read ahead and forgets the transfer.
void EndTransfer(SaneDevice& device, TransferState& transfer);

}  // namespace scankit
