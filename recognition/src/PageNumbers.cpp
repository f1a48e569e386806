/*
 * Turns zero-based page indices, in any order and with repeats, into a text list of one-based page
 * numbers.
 */
#include "recognition/PageNumbers.h"

#include <QStringList>

#include <algorithm>

namespace recognition {

QString PageNumberList(std::vector<int> indices)
{
    // Sorting must come first, because unique drops only neighbouring duplicates.
    std::ranges::sort(indices);
    const auto [last, end] = std::ranges::unique(indices);
    indices.erase(last, end);
    QStringList parts;
    for (size_t first = 0; first < indices.size();) {
        size_t after = first + 1;
        while (after < indices.size() && indices[after] == indices[after - 1] + 1)
            ++after;
        const int from = indices[first] + 1;
        const int to = indices[after - 1] + 1;
        // Indices 0, 1, 2, 4, 5 give "1–3, 5, 6": a run of two stays as separate numbers.
        if (after - first >= 3)
            parts.append(QStringLiteral("%1\u2013%2").arg(from).arg(to));
        else
            for (size_t i = first; i < after; ++i)
                parts.append(QString::number(indices[i] + 1));
        first = after;
    }
    return parts.join(QStringLiteral(", "));
}

}  // namespace recognition
