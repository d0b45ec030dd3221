#pragma once

#include "protocol/graphitem.h"
#include "protocol/graphitemgroup.h"

#include <QList>
#include <QObject>
#include <QString>

// The trend-chart series of the current product, grouped per chart. The parser refills it
// (clear, then add its groups); the graph viewers walk the groups in order. Viewers must not keep
// a group pointer across a refill.
class GraphItemRegistry : public QObject
{
    Q_OBJECT
public:
    static GraphItemRegistry *instance();
    ~GraphItemRegistry() override;

    // Deletes every group and empties the list.
    void clear();

    const QList<GraphItemGroup *> &groups() const { return m_groups; }
    // Appends a new group and returns it; the registry owns it.
    GraphItemGroup *addGroup(const QString &name, const QList<GraphItem> &items = {});
    // Appends a group made elsewhere and takes ownership; a null group is ignored.
    void appendGroup(GraphItemGroup *group);

    // The last group with exactly this name, or null.
    GraphItemGroup *group(const QString &groupName) const;
    // Appends a copy of item to the named group; false, and nothing changes, without such a group.
    bool setItem(const QString &groupName, const GraphItem &item);
    // Removes the last item with the key from the named group; false when group or item is missing.
    bool removeItem(const QString &groupName, const QString &key);

protected:
    explicit GraphItemRegistry(QObject *parent = nullptr);

private:
    QList<GraphItemGroup *> m_groups;
};
