#pragma once
// Why the calling thread's last image or file call failed.
#include <string>

namespace scankit {

// The text of the last failure of an image, file, multi-page or print call
// made on this thread; each thread has its own. Empty before any failure.
std::string LastImageError();

}  // namespace scankit
