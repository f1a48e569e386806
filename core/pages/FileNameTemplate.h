#pragma once
// The user's file-name template: "<#...>" numbers the page, "<D>" and "<T>"
// stamp the date and the time; everything else is copied unchanged.
#include <QDateTime>
#include <QString>

namespace quillow {

inline constexpr char kDefaultFileNameTemplate[] = "Quillow_<D>_<###>";

// True when the template holds a sequence tag ("<" one or more "#" ">").
bool HasSequenceTag(const QString& fileNameTemplate);

// Expands every tag. Sequence tags are padded with zeros to the width of the
// first one; a longer number is written in full. Date and time come from one
// reading of the clock, so a page named at midnight cannot mix two days.
QString ExpandFileNameTemplate(const QString& fileNameTemplate, qint64 sequence, const QDateTime& when);

// The syntax check run before scanning: tags balanced and well formed, and
// none of / \ * ? : | " in the template.
bool IsFileNameTemplateValid(const QString& fileNameTemplate);

// An expanded name is used as one path component: a separator or NUL in it
// would move the file elsewhere.
bool IsSafeExpandedName(const QString& name);

}  // namespace quillow
