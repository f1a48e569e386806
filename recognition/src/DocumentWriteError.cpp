/*
 * Throws a translated save error; both arguments go in at once, so a %2 in the path stays literal.
 */
#include "recognition/DocumentWriteError.h"

#include <QCoreApplication>

namespace recognition {

void ThrowCannotSave(const QString& path, const QString& reason)
{
    throw DocumentWriteError(QCoreApplication::translate("DocumentWriters", "Can't save %1: %2").arg(path, reason));
}

}  // namespace recognition
