/*
 * Keeps one failure text per thread, so threads never read each other's errors, and switches
 * Leptonica's own messages off once per process.
 */
#include <mutex>

#include <leptonica/allheaders.h>

#include "ImageErrorState.h"
#include "scankit/ImageError.h"

namespace scankit {
namespace {
thread_local std::string lastError;
}

void SetImageError(std::string text) { lastError = std::move(text); }

std::string LastImageError() { return lastError; }

void QuietLeptonica() {
  static std::once_flag once;
  std::call_once(once, [] { setMsgSeverity(L_SEVERITY_NONE); });
}

}  // namespace scankit
