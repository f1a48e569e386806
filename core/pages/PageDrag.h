#pragma once
// What pages dragged out of the page list carry, and which dropped files the
// program takes in.
#include <QStringList>

class QMimeData;

namespace quillow {

// The files as a uri-list, in the given order; nothing for an empty list.
// The caller owns the result (a drag takes it over).
QMimeData* BuildDragMimeData(const QStringList& paths);

// The local files named by dropped data, in drop order. Addresses of other
// kinds (http:, ftp:, ...) are left out: a drop never fetches anything.
QStringList DroppedLocalFiles(const QMimeData* data);

}  // namespace quillow
