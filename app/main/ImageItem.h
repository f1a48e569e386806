#pragma once
// A page of the page list lv_Images. Its four texts live in item data roles:
// SubItem(0) the working copy's path, (1) "Image size: ...", (2) "File size: ...",
// (3) the final file's path.
#include <QListWidgetItem>

constexpr int kSubItemRole = Qt::UserRole + 1;

inline QString SubItem(const QListWidgetItem* item, int index)
{
    return item->data(kSubItemRole + index).toString();
}

inline void SetSubItem(QListWidgetItem* item, int index, const QString& text)
{
    item->setData(kSubItemRole + index, text);
}

inline QString WorkingCopyOf(const QListWidgetItem* item)
{
    return SubItem(item, 0);
}

// The item's thumbnail in Tfrm_Main::il_Files (not its position in the list).
constexpr int kImageIndexRole = kSubItemRole + 4;

inline int ImageIndexOf(const QListWidgetItem* item)
{
    return item->data(kImageIndexRole).toInt();
}

// The page's size in pixels and its final file's size in kilobytes, from
// which its hint is written in the interface language.
constexpr int kPageSizeRole = kImageIndexRole + 1;
constexpr int kKilobytesRole = kImageIndexRole + 2;

inline QString FinalPathOf(const QListWidgetItem* item)
{
    return SubItem(item, 3);
}
