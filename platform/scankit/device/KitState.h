#pragma once
// The kit's device state. The public calls come from one thread; the SANE work
// they start runs on the session's scanner thread.
#include "DisplayNames.h"
#include "SaneSession.h"
#include "SourceOptions.h"
#include "Transfer.h"
#include "scankit/FrontEnd.h"
#include "scankit/KitText.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace scankit {

struct PendingError {
  int code = 0;
  KitText text;
};

// Settings for the source, kept while it is closed and applied when it opens.
struct SourceSettings {
  std::optional<double> resolution;
  std::optional<int> pixelType;
  std::optional<int> paperCode;  // a paper size or a region, whichever came last
  std::optional<Area> region;
  std::optional<double> brightness, contrast, threshold;
  std::optional<bool> useFeeder, duplex;
  bool hideDeviceUI = false;
  bool indicators = true;
  bool autoFeed = false, autoScan = false;
  int transferCount = -1;
};

// Applies every setting given, in an order where later ones cannot undo
// earlier ones (the mode may change the geometry, the source the area).
void ApplySettings(SaneDevice& device, const SourceSettings& settings);

struct KitState {
  SaneSession session;
  std::vector<SourceEntry> sources;  // the list read by BeginSourceList
  size_t nextSource = 0;
  std::string openSource;            // display name of the open source
  PendingError error;
  std::string appTitle;
  bool suppressDialogs = false;
  std::shared_ptr<FrontEnd> frontEnd;
  SourceSettings settings;
  TransferState transfer;  // touched on the scanner thread only
  bool acquiring = false;
  // The caller's window as last handed to AcquireImage; until the source closes.
  void* window = nullptr;
  // The page the caller is waiting for, while it waits.
  std::shared_ptr<PageJob> waiting;
  // The program is ending: no more messages.
  bool leaving = false;
  // The user (not the program's end) stopped a page of the open source:
  // its transfer has ended.
  bool cancelled = false;
  // The next page of a feeder transfer, read while the caller saves the last.
  std::shared_ptr<PageJob> ahead;

  FrontEnd& Front();
  // Keeps the error for LastErrorCode, logs it and, unless dialogs are
  // suppressed or the program is ending, shows it at once.
  void RaiseError(int code, KitText text);
  // Stops the page being read ahead and lets it go: the caller will not take it.
  void DropAhead();
  // Runs the question on the open device (false when none is open).
  template <class F>
  bool Query(F&& question) {
    return session.WithDevice(std::forward<F>(question), false);
  }
  // Runs the change on the open device; a transfer under way ends first, as
  // a page started ahead was started with the old settings.
  template <class F>
  bool ChangeDevice(F&& change) {
    DropAhead();
    return session.WithDevice([&](SaneDevice& device) {
      EndTransfer(device, transfer);
      return change(device);
    }, false);
  }
};

KitState& Kit();

}  // namespace scankit
