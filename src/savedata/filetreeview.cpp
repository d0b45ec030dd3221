/*
 * Shows the given FileTreeWidgetItem entries as top-level rows of a headerless tree inside a
 * dialog. items() hands them back by reading the tree's top-level rows in their current order.
 */
#include "savedata/filetreeview.h"

#include "savedata/filetreewidgetitem.h"

#include <QTreeWidget>
#include <QVBoxLayout>

FileTreeView::FileTreeView(const QList<FileTreeWidgetItem *> &items, QWidget *parent) : QDialog(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_tree = new QTreeWidget(this);
    m_tree->setHeaderHidden(true);
    // addTopLevelItem makes the tree the owner of each item, so the items are deleted with the
    // dialog.
    for (FileTreeWidgetItem *item : items)
        m_tree->addTopLevelItem(item);
    layout->addWidget(m_tree);
}

QList<FileTreeWidgetItem *> FileTreeView::items() const
{
    QList<FileTreeWidgetItem *> result;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        result.append(static_cast<FileTreeWidgetItem *>(m_tree->topLevelItem(i)));
    return result;
}
