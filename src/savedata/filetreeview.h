#pragma once

#include <QDialog>
#include <QList>

class FileTreeWidgetItem;
class QTreeWidget;

// Stand-in for the saved-file manager until it lands: a dialog that lists the folder entries it is given
// (it owns them) without share, delete or upload.
class FileTreeView : public QDialog
{
    Q_OBJECT

public:
    FileTreeView(const QList<FileTreeWidgetItem *> &items, QWidget *parent = nullptr);

    QList<FileTreeWidgetItem *> items() const;

private:
    QTreeWidget *m_tree = nullptr;
};
