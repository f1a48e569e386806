#pragma once
// Page numbers as a question to the user names them.
#include <QString>

#include <vector>

namespace recognition {

// The pages' numbers (indices + 1) in ascending order, runs of three or more
// shortened to their ends: {0, 1, 2, 4, 6, 7} gives "1–3, 5, 7, 8".
QString PageNumberList(std::vector<int> indices);

}  // namespace recognition
