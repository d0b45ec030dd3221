/*
 * Holds one chart's name and its series in drawing order; removal searches from the end, so only
 * the last item with a key goes.
 */
#include "protocol/graphitemgroup.h"

GraphItemGroup::GraphItemGroup(const QString &name, const QList<GraphItem> &items) : m_name(name), m_items(items) {}

void GraphItemGroup::addItem(const GraphItem &item)
{
    m_items.append(item);
}

bool GraphItemGroup::removeItem(const QString &key)
{
    for (int i = m_items.size() - 1; i >= 0; --i) {
        if (m_items.at(i).key == key) {
            m_items.removeAt(i);
            return true;
        }
    }
    return false;
}
