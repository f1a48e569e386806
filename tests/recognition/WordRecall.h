#pragma once
// How much of a page's known text recognition found again.
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <map>

inline QStringList Words(const QString& text)
{
    static const QRegularExpression separators(QStringLiteral("\\s+"));
    return text.split(separators, Qt::SkipEmptyParts);
}

// The share of the known words found again, counting repeats.
inline double WordRecall(const QStringList& truth, const QStringList& found)
{
    std::map<QString, int> left;
    for (const QString& w : found)
        left[w]++;
    int hits = 0;
    for (const QString& w : truth)
        if (left[w]-- > 0)
            hits++;
    return truth.isEmpty() ? 0 : double(hits) / double(truth.size());
}
