#pragma once
// Rows of the page list that a command works on, in list order.
#include <QList>
#include <QListWidget>

#include <algorithm>

inline QList<int> SelectedRows(const QListWidget* list)
{
    QList<int> rows;
    for (const QListWidgetItem* item : list->selectedItems())
        rows.append(list->row(item));
    std::sort(rows.begin(), rows.end());
    return rows;
}

inline QList<int> AllRows(const QListWidget* list)
{
    QList<int> rows;
    for (int row = 0; row < list->count(); ++row)
        rows.append(row);
    return rows;
}
