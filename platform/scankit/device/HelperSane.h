#pragma once
// How long the scanner helper may take to answer once the user has asked
// the scanner to stop or the scanner has failed; it is ended after that.
#include <chrono>

namespace scankit {

std::chrono::milliseconds HelperTimeLimit();
void SetHelperTimeLimit(std::chrono::milliseconds limit);

}  // namespace scankit
