/*
 * Checks, recognises and expands the tags of a file-name template. Expansion fills in the sequence
 * number first, then the date and the time, and works on a copy of the template. The syntax check
 * is separate: it rejects forbidden characters, then has the tag scan return a balance that must
 * be exactly zero. Expansion does not run that check itself.
 */
#include "core/pages/FileNameTemplate.h"

#include <QRegularExpression>

namespace quillow {

namespace {

const QRegularExpression& SequenceTag()
{
    // Compiled once and shared by the test and the expansion, so both agree on what counts as a
    // sequence tag.
    static const QRegularExpression tag(QStringLiteral("<#+>"));
    return tag;
}

// Each "<" opens a tag: it must be "<D>", "<T>" or start "<#". The scan for
// ">" runs up to the next "<", so "<#>>" counts one ">" too many.
int TagBalance(const QString& t)
{
    // "<D>" adds one and takes one away, giving 0; an unclosed "<#" ends at 1, and "<X>" at -5000.
    int balance = 0;
    const qsizetype n = t.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (t[i] != u'<')
            continue;
        // A "<" at the very end gets a null character here, which matches no tag and so is
        // ill-formed.
        const QChar next = i + 1 < n ? t[i + 1] : QChar();
        const bool wellFormed = (next == u'D' || next == u'T') ? (i + 2 < n && t[i + 2] == u'>') : next == u'#';
        if (!wellFormed)
            balance -= 5000;
        ++balance;
        for (qsizetype j = i + 1; j < n; ++j) {
            if (t[j] == u'>')
                --balance;
            if (t[j] == u'<')
                break;
        }
    }
    return balance;
}

}  // namespace

bool HasSequenceTag(const QString& fileNameTemplate)
{
    return fileNameTemplate.contains(SequenceTag());
}

QString ExpandFileNameTemplate(const QString& fileNameTemplate, qint64 sequence, const QDateTime& when)
{
    QString name = fileNameTemplate;
    const QRegularExpressionMatch first = SequenceTag().match(name);
    if (first.hasMatch()) {
        // The two angle brackets are not digits: "<###>" has 5 characters and gives width 3, so 7
        // becomes "007" and 1234 stays "1234".
        const int width = int(first.capturedLength() - 2);
        name.replace(SequenceTag(), QString::number(sequence).rightJustified(width, u'0'));
    }
    name.replace(QStringLiteral("<D>"), when.date().toString(QStringLiteral("yyyy-MM-dd")));
    // Dashes stand between the parts because a colon is among the characters the template check
    // forbids.
    name.replace(QStringLiteral("<T>"), when.time().toString(QStringLiteral("HH-mm-ss")));
    return name;
}

bool IsFileNameTemplateValid(const QString& fileNameTemplate)
{
    static const QString forbidden = QStringLiteral("/\\*?:|\"");
    for (const QChar c : fileNameTemplate) {
        if (forbidden.contains(c) || c.isNull())
            return false;
    }
    return TagBalance(fileNameTemplate) == 0;
}

bool IsSafeExpandedName(const QString& name)
{
    return !name.contains(u'/') && !name.contains(QChar(u'\0'));
}

}  // namespace quillow
