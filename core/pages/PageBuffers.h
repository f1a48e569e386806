#pragma once
// Every scanned page passes through several buffers of its own size (about
// 9 MB for A4 at 300 dpi grey), made and freed page after page. glibc hands
// blocks that large back to the system on every free, and the next page then
// faults each of its memory pages in anew, which costs more than compressing
// the page. Blocks up to 32 MB are kept for reuse instead.
namespace quillow {

void KeepPageBuffersForReuse();

}  // namespace quillow
