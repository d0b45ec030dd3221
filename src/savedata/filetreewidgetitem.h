#pragma once

#include <QString>
#include <QTreeWidgetItem>

// Stand-in for a folder entry of the saved-file manager until the file manager lands: it keeps the
// folder path and shows the display text; the kind is the item's type.
class FileTreeWidgetItem : public QTreeWidgetItem
{
public:
    FileTreeWidgetItem(QTreeWidgetItem *parent, const QString &folderPath, const QString &displayText, int kind);

    QString folderPath() const { return m_folderPath; }
    QString displayText() const { return text(0); }
    int kind() const { return type(); }

private:
    QString m_folderPath;
};
