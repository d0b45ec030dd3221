#pragma once

#include "protocol/graphitem.h"

#include <QList>
#include <QString>

// One chart of the trend view: a name (the tab label, such as "Hz" or "IDU") and its series in
// drawing order.
class GraphItemGroup
{
public:
    explicit GraphItemGroup(const QString &name = QString(), const QList<GraphItem> &items = {});

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    const QList<GraphItem> &items() const { return m_items; }
    int count() const { return m_items.size(); }
    void addItem(const GraphItem &item);
    // Removes the last item with exactly this key; false when there is none.
    bool removeItem(const QString &key);

private:
    QString m_name;
    QList<GraphItem> m_items;
};
