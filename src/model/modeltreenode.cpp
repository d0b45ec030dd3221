/*
 * Builds and searches a tree of product-model nodes; each node owns its children through
 * unique_ptr and points back to its parent. The addChild and addLeaf overloads create a child with
 * this node as its parent and return a raw pointer, which stays valid as long as the parent lives.
 * Depth is not stored but recounted by walking up the parents, so both searches re-walk the
 * ancestors of every node they visit.
 */
#include "model/modeltreenode.h"

#include <QDebug>

namespace {
// Root is depth 0, family 1 and group 2, so model leaves sit at depth 3.
constexpr int kLeafDepth = 3;
constexpr int kCommonOduLimit = 4;
constexpr int kCommonIduLimit = 64;
} // namespace

ModelTreeNode::ModelTreeNode() = default;

ModelTreeNode::ModelTreeNode(int id, const QString &name, int oduCountLimit, int iduCountLimit, int baudRate,
                             ModelTreeNode *parent)
    : m_id(id), m_name(name), m_oduCountLimit(oduCountLimit), m_iduCountLimit(iduCountLimit), m_baudRate(baudRate),
      m_parent(parent)
{
}

ModelTreeNode::~ModelTreeNode() = default;

ModelTreeNode *ModelTreeNode::append(std::unique_ptr<ModelTreeNode> node)
{
    m_children.push_back(std::move(node));
    return m_children.back().get();
}

ModelTreeNode *ModelTreeNode::addChild(const QString &name)
{
    // Creates the child with id 0, zero unit limits and link speed 0.
    return append(std::unique_ptr<ModelTreeNode>(new ModelTreeNode(0, name, 0, 0, 0, this)));
}

ModelTreeNode *ModelTreeNode::addChild(const QString &name, int baudRate)
{
    return addChild(name, kCommonOduLimit, kCommonIduLimit, baudRate);
}

ModelTreeNode *ModelTreeNode::addChild(const QString &name, int oduCountLimit, int iduCountLimit, int baudRate)
{
    return append(
        std::unique_ptr<ModelTreeNode>(new ModelTreeNode(0, name, oduCountLimit, iduCountLimit, baudRate, this)));
}

ModelTreeNode *ModelTreeNode::addLeaf(int id, const QString &name)
{
    // A leaf copies this node's unit limits but always has link speed 0.
    return append(
        std::unique_ptr<ModelTreeNode>(new ModelTreeNode(id, name, m_oduCountLimit, m_iduCountLimit, 0, this)));
}

ModelTreeNode *ModelTreeNode::child(const QString &name) const
{
    for (const auto &c : m_children) {
        if (c->m_name == name)
            return c.get();
    }
    return nullptr;
}

ModelTreeNode *ModelTreeNode::child(int index) const
{
    // Out-of-range indices, including any index on a node without children, give nullptr.
    if (index < 0 || index >= childCount())
        return nullptr;
    return m_children[static_cast<size_t>(index)].get();
}

int ModelTreeNode::childCount() const
{
    return static_cast<int>(m_children.size());
}

QStringList ModelTreeNode::childNames() const
{
    QStringList names;
    names.reserve(childCount());
    for (const auto &c : m_children) {
        // Each name is also logged as it is collected.
        qDebug().noquote() << "item" << c->m_name;
        names << c->m_name;
    }
    return names;
}

int ModelTreeNode::depth() const
{
    int d = 0;
    for (const ModelTreeNode *p = m_parent; p; p = p->m_parent)
        ++d;
    return d;
}

// Names match without regard to case. The first hit in pre-order wins, so of two same-named groups
// under different families, the one under the earlier family is returned.
ModelTreeNode *ModelTreeNode::findByNameAtDepth(const QString &name, int depth)
{
    // Pre-order: a node that matches by name at another depth does not stop the search below it.
    if (this->depth() == depth && m_name.compare(name, Qt::CaseInsensitive) == 0)
        return this;
    for (const auto &c : m_children) {
        if (ModelTreeNode *found = c->findByNameAtDepth(name, depth))
            return found;
    }
    return nullptr;
}

ModelTreeNode *ModelTreeNode::findLeafById(int id)
{
    // Families and groups carry id 0 and the root -1; only a node at leaf depth can match.
    if (m_id == id && depth() == kLeafDepth)
        return this;
    for (const auto &c : m_children) {
        if (ModelTreeNode *found = c->findLeafById(id))
            return found;
    }
    return nullptr;
}

QString ModelTreeNode::dump(const ModelTreeNode *node, int index)
{
    if (!node)
        return QString();
    QString text;
    if (node->m_parent) {
        // The first child continues its parent's line, so only later siblings are indented.
        if (index != 0)
            text += QStringLiteral("\t\t").repeated(node->depth() - 1);
        // For a group "G" with limits 4 and 64, this part reads "\t --[G/4/64]"; a later sibling
        // at depth 2 is first indented by two tabs.
        text += QStringLiteral("\t --") +
                QStringLiteral("[%1/%2/%3]").arg(node->m_name).arg(node->m_oduCountLimit).arg(node->m_iduCountLimit);
    }
    for (int i = 0; i < node->childCount(); ++i)
        text += dump(node->m_children[static_cast<size_t>(i)].get(), i);
    // Every node ends with a newline after its children's text.
    text += QLatin1Char('\n');
    // Only a call on a root logs the finished text.
    if (!node->m_parent)
        qDebug().noquote() << text;
    return text;
}
