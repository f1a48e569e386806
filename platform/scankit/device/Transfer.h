#pragma once
// A run of pages from the open device, on the scanner thread. SANE knows a
// feeder is empty only when the next page fails to start, so after each
// feeder page the next one is started at once: NoMoreImages is then known
// before the caller asks for a page that will not come. A source that is not
// on its feeder never runs out in SANE, so its transfer ends after one page.
#include "PageJob.h"
#include "SaneDevice.h"

namespace scankit {

struct TransferState {
  bool started = false;
  bool noMore = false;
  int pagesDelivered = 0;
  bool nextPageStarted = false;
  SANE_Status startAheadFailure = SANE_STATUS_GOOD;  // met while starting ahead
};

// Acquires the next page of the transfer into job; transferCount -1 = all.
void AcquirePage(SaneDevice& device, TransferState& transfer, int transferCount, PageJob& job);
// Stops a page started ahead and forgets the transfer.
void EndTransfer(SaneDevice& device, TransferState& transfer);

}  // namespace scankit
