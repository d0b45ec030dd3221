#pragma once

#include <QJsonObject>
#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <memory>

class ModelTreeNode;

// The product catalogue as two fixed trees, one per connection place (0 outdoor unit, 1 indoor
// unit), with the lookups the wizard, the parser factory and auto-detection need, and the
// trouble-shooting guide lookups (error-page maps, guide names, guide file names).
// Built once on the first instance() call and never changed, so lookups are read-only.
class ModelUtil
{
public:
    static ModelUtil *instance();

    ModelUtil(const ModelUtil &) = delete;
    ModelUtil &operator=(const ModelUtil &) = delete;

    // The outdoor tree, whatever the connection place.
    ModelTreeNode *defaultModelTree() const;
    // Follows Settings::connectPlace at each call: indoor tree when it is not 0.
    ModelTreeNode *currentModelTree() const;

    QStringList familyNames() const;
    QStringList productGroupNames(const QString &family) const;
    int protocolTypeOf(const QString &family, const QString &productGroup) const;
    bool setProductAndPet(int protocolType) const;
    bool isHeatRecoveryModel() const;
    static bool isHeatRecoveryProtocolType(int protocolType);

    QJsonObject loadErrorMap(const QString &path) const;
    int errorMapLanguage(const QString &modelText) const;
    QString errorPageMapPath(const QString &modelText) const;
    QString errorPage(const QString &modelText) const;
    QString tsgPdfFileName(const QString &modelText) const;
    // Page of an error code in the model's guide; 1 when the map has no page for it.
    int errorCodePage(const QString &modelText, int errorCode) const;

    static constexpr QLatin1String koreanErrorMapPath{":resource/errorPageMap/error_page_map.json"};
    static constexpr QLatin1String englishErrorMapPath{":resource/errorPageMap/error_page_map_eng.json"};
    // Protocol type answered when a family or group lookup finds nothing.
    static constexpr int kDefaultProtocolType = 130;

private:
    ModelUtil();
    ~ModelUtil();

    std::unique_ptr<ModelTreeNode> m_outdoorTree;
    std::unique_ptr<ModelTreeNode> m_indoorTree;
};
