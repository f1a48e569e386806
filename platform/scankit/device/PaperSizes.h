#pragma once
// The paper sizes the kit knows by TWAIN code.
#include "SourceOptions.h"

#include <optional>

namespace scankit {

// The area of a paper-size code on this bed (code 0: the whole bed); nullopt
// for an unknown code.
std::optional<Area> PaperArea(int paperCode, const Area& bed);

}  // namespace scankit
