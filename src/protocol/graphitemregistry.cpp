/*
 * Keeps the process-wide list of chart groups as owned pointers. addGroup and appendGroup append
 * to it, group looks a name up from the end of the list, setItem and removeItem act on the group
 * that lookup finds, and clear deletes every group.
 */
#include "protocol/graphitemregistry.h"

GraphItemRegistry *GraphItemRegistry::instance()
{
    // Built on the first call; nothing in this file deletes it.
    static GraphItemRegistry *s_instance = nullptr;
    if (!s_instance)
        s_instance = new GraphItemRegistry;
    return s_instance;
}

GraphItemRegistry::GraphItemRegistry(QObject *parent) : QObject(parent) {}

GraphItemRegistry::~GraphItemRegistry()
{
    clear();
}

void GraphItemRegistry::clear()
{
    qDeleteAll(m_groups);
    m_groups.clear();
}

GraphItemGroup *GraphItemRegistry::addGroup(const QString &name, const QList<GraphItem> &items)
{
    auto *group = new GraphItemGroup(name, items);
    m_groups.append(group);
    return group;
}

void GraphItemRegistry::appendGroup(GraphItemGroup *group)
{
    // The contains check keeps a pointer from being listed twice, which would make clear delete it
    // twice.
    if (group && !m_groups.contains(group))
        m_groups.append(group);
}

GraphItemGroup *GraphItemRegistry::group(const QString &groupName) const
{
    for (int i = m_groups.size() - 1; i >= 0; --i) {
        if (m_groups.at(i)->name() == groupName)
            return m_groups.at(i);
    }
    return nullptr;
}

bool GraphItemRegistry::setItem(const QString &groupName, const GraphItem &item)
{
    GraphItemGroup *target = group(groupName);
    if (!target)
        return false;
    target->addItem(item);
    return true;
}

bool GraphItemRegistry::removeItem(const QString &groupName, const QString &key)
{
    GraphItemGroup *target = group(groupName);
    return target && target->removeItem(key);
}
