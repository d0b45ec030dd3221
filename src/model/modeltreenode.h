#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// One node of a product model tree: root (depth 0), family (1), product group (2) or model leaf (3).
// A leaf's id is the protocol type that selects the product's parser. A node owns its children.
class ModelTreeNode
{
public:
    ModelTreeNode(); // a root
    ~ModelTreeNode();

    ModelTreeNode(const ModelTreeNode &) = delete;
    ModelTreeNode &operator=(const ModelTreeNode &) = delete;

    // Families and groups without limits or link speed.
    ModelTreeNode *addChild(const QString &name);
    // Groups of the common size: 4 outdoor and 64 indoor units.
    ModelTreeNode *addChild(const QString &name, int baudRate);
    ModelTreeNode *addChild(const QString &name, int oduCountLimit, int iduCountLimit, int baudRate);
    // A model leaf inherits this node's unit limits.
    ModelTreeNode *addLeaf(int id, const QString &name);

    ModelTreeNode *child(const QString &name) const;
    ModelTreeNode *child(int index) const;
    int childCount() const;
    QStringList childNames() const;

    ModelTreeNode *findByNameAtDepth(const QString &name, int depth);
    ModelTreeNode *findLeafById(int id);

    int id() const { return m_id; }
    QString name() const { return m_name; }
    ModelTreeNode *parent() const { return m_parent; }
    int oduCountLimit() const { return m_oduCountLimit; }
    int iduCountLimit() const { return m_iduCountLimit; }
    int baudRate() const { return m_baudRate; }
    // Number of ancestors.
    int depth() const;

    static QString dump(const ModelTreeNode *node, int index);

private:
    ModelTreeNode(int id, const QString &name, int oduCountLimit, int iduCountLimit, int baudRate,
                  ModelTreeNode *parent);
    ModelTreeNode *append(std::unique_ptr<ModelTreeNode> node);

    std::vector<std::unique_ptr<ModelTreeNode>> m_children;
    int m_id = -1;
    QString m_name;
    int m_oduCountLimit = 0;
    int m_iduCountLimit = 0;
    int m_baudRate = 0;
    ModelTreeNode *m_parent = nullptr;
};
