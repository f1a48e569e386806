#pragma once
// Records the failure text the calling thread reads with LastImageError.
#include <string>

namespace scankit {

void SetImageError(std::string text);

// Leptonica prints its own complaints to stderr; the kit reports through
// LastImageError instead. Called before the first use of Leptonica.
void QuietLeptonica();

}  // namespace scankit
