/*
 * Turns page paths into file URLs for an outgoing drag, and filters an incoming drop down to its
 * non-empty local paths.
 */
#include "core/pages/PageDrag.h"

#include <QList>
#include <QMimeData>
#include <QUrl>

namespace quillow {

QMimeData* BuildDragMimeData(const QStringList& paths)
{
    // A null result, not an empty object, tells the caller there is nothing to drag.
    if (paths.isEmpty())
        return nullptr;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

QStringList DroppedLocalFiles(const QMimeData* data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            files.append(url.toLocalFile());
    return files;
}

}  // namespace quillow
