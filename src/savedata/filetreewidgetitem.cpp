/*
 * Builds a tree entry that stores its folder path and shows the display text in column 0.
 */
#include "savedata/filetreewidgetitem.h"

FileTreeWidgetItem::FileTreeWidgetItem(QTreeWidgetItem *parent, const QString &folderPath, const QString &displayText,
                                       int kind)
    : QTreeWidgetItem(parent, kind), m_folderPath(folderPath)
{
    setText(0, displayText);
}
