#pragma once
// The four kinds of recognition batch and what sets them apart.
#include <QString>

namespace recognition {

enum class BatchKind { Prepare, Despeckle, Layout, Recognize };

// How many pages of the batch are worked on at once: 4, 2, 3 and 2.
int BatchLimit(BatchKind kind);
// The worker threads' name (at most 15 bytes, as Linux keeps them).
const char* BatchThreadName(BatchKind kind);
// The progress dialog's caption, translated.
QString BatchCaption(BatchKind kind);

}  // namespace recognition
