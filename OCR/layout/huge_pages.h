// Page-sized buffers are touched once from end to end; on Linux, asking for
// huge pages before the first touch saves most of the page faults.
#pragma once

#include <cstddef>

namespace layout {

void prefer_huge_pages(void *data, std::size_t bytes);

} // namespace layout
