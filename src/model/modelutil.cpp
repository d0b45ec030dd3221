/*
 * Builds two fixed product model trees, one for an interface module at an outdoor unit and one for
 * an indoor unit, and answers questions about them through a single ModelUtil instance.
 * currentModelTree picks the tree from the connect place stored in Settings. The family, group and
 * protocol-type lookups all go through that tree, as does setProductAndPet, which writes the
 * family and group names back to Settings. The error-guide helpers read and parse JSON map files
 * from disk on every call, so a changed file is seen at once but each call pays for the reads.
 */
#include "model/modelutil.h"

#include "model/catalogue.h"
#include "model/modeltreenode.h"
#include "model/settings.h"
#include "model/settingskeys.h"
#include "protocol/packetcheck.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLocale>
#include <QSettings>

namespace {

using namespace catalogue;

// One model slot of a group: the protocol type that becomes the leaf id, and its display name.
struct ModelRow
{
    int protocolType = 0; // 0: no model in this slot
    QLatin1String name;
};

// One product group with its models. An empty family continues the family of the row above.
struct TreeRow
{
    QLatin1String family;
    QLatin1String group;
    // When oduLimit, iduLimit and baud are all zero, the group is recorded without limits or link
    // speed.
    int oduLimit;
    int iduLimit;
    int baud;
    // Brace lists with fewer than four models leave the later slots at protocol type 0, and
    // buildTree skips those.
    ModelRow models[4];
};

// Products that can be served with the interface module at an outdoor unit.
// clang-format off
const TreeRow kOutdoorTree[] = {
    {family::KestraTolbin,  model::Kestra5,          4, 64, 9600, {{135, model::Kestra5Tolbin}}},
    {{},                    model::Kestra5HR,        4, 64, 9600, {{155, model::Kestra5HRTolbin}}},
    {family::KestraHP,      model::Kestra5,          4, 64, 9600, {{130, model::Kestra5}, {1001, model::Kestra5A},
                                                                   {1002, model::Kestra5H}, {1003, model::Kestra5Zolt}}},
    {{},                    model::KestraIV,         4, 64, 2400, {{1, model::KestraIV}}},
    {{},                    model::KestraIVPlus,     4, 64, 2400, {{129, model::KestraIVPlus}}},
    {{},                    model::KestraIII,        4, 64, 2400, {{1015, model::KestraIII}}},
    {{},                    model::KestraIIMM,       3, 50, 2400, {{1033, model::KestraIIMM}}},
    {{},                    model::KestraIIMS,       3, 50, 2400, {{1034, model::KestraIIMS}}},
    {family::KestraHR,      model::Kestra5HR,        0,  0,    0, {{150, model::Kestra5HR}}},
    {{},                    model::KestraIVHR,       4, 64, 2400, {{30, model::KestraIVHR}}},
    {{},                    model::KestraIIIHR,      4, 64, 2400, {{1016, model::KestraIIIHR}}},
    {family::KestraS,       model::KestraS,          1, 12, 2400, {{50, model::KestraS}}},
    {{},                    model::KestraSHPHR,      1, 64, 2400, {{55, model::KestraSHR}, {51, model::KestraSHP},
                                                                   {56, model::KestraSTolbin}, {57, model::KestraSHRTolbin}}},
    {{},                    model::Residence,        1, 12, 2400, {{1025, model::Residence}}},
    {{},                    model::KestraSHS,        1, 12, 2400, {{59, model::KestraSHS}}},
    {{},                    model::Pemo,             1, 50, 2400, {{1021, model::Pemo}}},
    {family::KestraM,       model::KestraM,          1, 12, 2400, {{110, model::KestraM}}},
    {family::KestraFenta,   model::FentaV,           4, 64, 9600, {{29, model::FentaV}}},
    {{},                    model::FentaVHR,         4, 64, 9600, {{28, model::FentaVHR}}},
    {{},                    model::FentaIVA,         4, 64, 9600, {{21, model::FentaIVA}}},
    {{},                    model::FentaIV,          4, 64, 2400, {{20, model::FentaIV}}},
    {{},                    model::FentaIVHR,        4, 64, 2400, {{25, model::FentaIVHR}}},
    {{},                    model::FentaSPemo,       1, 50, 2400, {{1012, model::FentaSPemo}}},
    {{},                    model::FentaII,          3, 50, 2400, {{1013, model::FentaII}}},
    {{},                    model::FentaIIHR,        3, 50, 2400, {{1014, model::FentaIIHR}}},
    {family::GHP,           model::GHPAvexIII,       3, 64, 9600, {{41, model::GHPAvexIII}, {1006, model::GHPAvexIIIBeta},
                                                                   {1007, model::GHPAvexIIIHW}}},
    {{},                    model::GHPAvexII,        3, 64, 2400, {{7, model::GHPAvexII}}},
    {family::SinglePackage, model::SinglePackageII,  1,  1, 9600, {{144, model::SinglePackageII}, {145, model::SinglePackageIIB},
                                                                   {1004, model::SinglePackageIIH1}, {1005, model::SinglePackageIIH2}}},
    {family::SingleMulti,   model::Pressure,         1, 12, 2400, {{1017, model::Pressure}}},
    {{},                    model::Temp,             1, 12, 2400, {{1024, model::Temp}}},
    {{},                    model::RAC,              1, 12, 2400, {{1028, model::RAC}}},
    {family::Calvor,        model::SplitMonobloc,    1,  1, 2400, {{1020, model::SplitMonobloc}}},
    {{},                    model::SystemBoiler2nd,  1,  1, 9600, {{140, model::SystemBoiler2nd}}},
    {{},                    model::HighTemp,         1,  1, 2400, {{1022, model::HighTemp}}},
    {family::Refrigeration, model::CondensingUnit,   1,  3, 2400, {{1023, model::CondensingUnit}, {1018, model::CDU2},
                                                                   {1019, model::CDUR}}},
    {{},                    model::AvexCombi,        2, 12, 9600, {{100, model::AvexCombi}, {1011, model::AvexCombiR}}},
    {{},                    model::SlimCombi,        2, 64, 2400, {{80, model::SlimCombi}, {85, model::SlimCombi}}},
    {{},                    model::Combi,            2, 64, 2400, {{1027, model::Combi}}},
    {{},                    model::AvexCDU,          2, 64, 2400, {{86, model::AvexCDU}}},
    {family::Hybrid,        model::DOVOvidavUvedar,  1, 64, 9600, {{46, model::DOVOvidavUvedar}}},
    {family::Chiller,       model::DOVAvexII,        3,  1, 9600, {{1032, model::DOVAvexII}}},
    {{},                    model::DOVFenta,         4,  1, 2400, {{60, model::DOVFenta}}},
};

// Products that can be served with the interface module at an indoor unit.
const TreeRow kIndoorTree[] = {
    {family::KestraTolbin,  model::Kestra5,          4, 64, 9600, {{135, model::Kestra5Tolbin}}},
    {{},                    model::Kestra5HR,        4, 64, 9600, {{155, model::Kestra5HRTolbin}}},
    {family::KestraHP,      model::Kestra5,          4, 64, 9600, {{130, model::Kestra5}, {1001, model::Kestra5A},
                                                                   {1002, model::Kestra5H}, {1003, model::Kestra5Zolt}}},
    {family::KestraHR,      model::Kestra5HR,        0,  0,    0, {{150, model::Kestra5HR}}},
    {family::Hybrid,        model::DOVOvidavUvedar,  1, 64, 1200, {{46, model::DOVOvidavUvedar}}},
};
// clang-format on

const int kHeatRecoveryProtocolTypes[] = {25, 28, 30, 55, 57, 150, 155, 1014, 1016};

// Turns a table into root, family, group and leaf nodes, in table order. A row with an empty
// family adds its group to the last family created, so a row naming a family followed by a row
// leaving it empty gives one family with two groups. An empty name creates a family only when no
// family exists yet.
template <size_t N> std::unique_ptr<ModelTreeNode> buildTree(const TreeRow (&rows)[N])
{
    auto root = std::make_unique<ModelTreeNode>();
    ModelTreeNode *family = nullptr;
    for (const TreeRow &row : rows) {
        if (!row.family.isEmpty() || !family)
            family = root->addChild(row.family);
        ModelTreeNode *group = nullptr;
        // The 4 and 64 case goes through the two-argument overload, whose common limits are the
        // same 4 and 64, so the result equals passing them explicitly.
        if (row.oduLimit == 0 && row.iduLimit == 0 && row.baud == 0)
            group = family->addChild(row.group); // recorded without limits or link speed
        else if (row.oduLimit == 4 && row.iduLimit == 64)
            group = family->addChild(row.group, row.baud);
        else
            group = family->addChild(row.group, row.oduLimit, row.iduLimit, row.baud);
        // Leaves take the group's unit limits through addLeaf, so every model in a group shares
        // them.
        for (const ModelRow &m : row.models) {
            if (m.protocolType != 0)
                group->addLeaf(m.protocolType, m.name);
        }
    }
    return root;
}

bool uiIsKorean()
{
    return PacketCheck::language() == QLocale::Korean;
}

// Maps the code from errorMapLanguage to a file: 1 is Korean, 2 is English, and 3 (present in
// both) is chosen by the interface language. Any other code gives an empty path, which
// loadMapDocument treats as no map.
QString mapPathForLanguage(int language)
{
    switch (language) {
    case 1:
        return ModelUtil::koreanErrorMapPath;
    case 2:
        return ModelUtil::englishErrorMapPath;
    case 3:
        return uiIsKorean() ? QString(ModelUtil::koreanErrorMapPath) : QString(ModelUtil::englishErrorMapPath);
    default:
        return QString();
    }
}

// The whole map document as an object; empty when it cannot be read or is not a JSON object.
QJsonObject loadMapDocument(const QString &path)
{
    // An empty path returns an empty object without touching the file system or logging.
    if (path.isEmpty())
        return QJsonObject();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "error page map not readable:" << path;
        return QJsonObject();
    }
    // A file that parses but holds an array rather than an object also counts as invalid.
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qWarning() << "error page map not valid:" << path << error.errorString();
        return QJsonObject();
    }
    return doc.object();
}

} // namespace

// The instance is never deleted and lasts until the process ends.
ModelUtil *ModelUtil::instance()
{
    // A function-local static is built once even if a worker thread asks first.
    static ModelUtil *const s_instance = new ModelUtil;
    return s_instance;
}

// Both trees are built once here and never changed, so node pointers handed out stay valid for the
// program's lifetime.
ModelUtil::ModelUtil() : m_outdoorTree(buildTree(kOutdoorTree)), m_indoorTree(buildTree(kIndoorTree)) {}

ModelUtil::~ModelUtil() = default;

// Always the outdoor tree, whatever the connect place.
ModelTreeNode *ModelUtil::defaultModelTree() const
{
    return m_outdoorTree.get();
}

ModelTreeNode *ModelUtil::currentModelTree() const
{
    // Any non-zero connect place selects the indoor tree; 0 selects the outdoor tree.
    return Settings::instance()->connectPlace() != 0 ? m_indoorTree.get() : m_outdoorTree.get();
}

QStringList ModelUtil::familyNames() const
{
    return currentModelTree()->childNames();
}

QStringList ModelUtil::productGroupNames(const QString &family) const
{
    const ModelTreeNode *node = currentModelTree()->child(family);
    // An unknown family gives an empty list.
    return node ? node->childNames() : QStringList();
}

// Returns the id of the group's first leaf: a group whose leaves are 130, 1001, 1002 and 1003
// gives 130. An unknown family or group, or a group without leaves, gives kDefaultProtocolType.
int ModelUtil::protocolTypeOf(const QString &family, const QString &productGroup) const
{
    const ModelTreeNode *familyNode = currentModelTree()->child(family);
    const ModelTreeNode *groupNode = familyNode ? familyNode->child(productGroup) : nullptr;
    const ModelTreeNode *firstModel = groupNode ? groupNode->child(0) : nullptr;
    return firstModel ? firstModel->id() : kDefaultProtocolType;
}

bool ModelUtil::setProductAndPet(int protocolType) const
{
    Settings *state = Settings::instance();
    // Searches only the current tree. findLeafById matches only at leaf depth, so the leaf always
    // has a group parent and a family grandparent.
    const ModelTreeNode *leaf = currentModelTree()->findLeafById(protocolType);
    if (leaf) {
        qDebug().noquote().nospace() << "setProductAndPet! / type = " << protocolType;
        // The product text becomes the family name and the model text the group name.
        state->setProductStr(leaf->parent()->parent()->name());
        state->setPetStr(leaf->parent()->name());
        return true;
    }
    qWarning().noquote().nospace() << "wrong parser type! / type = " << protocolType;
    // Fall back to the profile the wizard last stored, so the texts never keep a stale product.
    namespace store = settings::store;
    // The stored connection profile supplies the fallback family and model texts; a missing value
    // falls back to the built-in defaults.
    QSettings profile(QLatin1String(store::Organization), QLatin1String(store::group::Connection));
    // A value of another type (hand-edited store) counts as absent.
    auto text = [&profile](const char *key, QLatin1String fallback) {
        const QVariant value = profile.value(QLatin1String(key));
        return value.type() == QVariant::String ? value.toString() : QString(fallback);
    };
    state->setProductStr(text(store::key::OduProductGroup, family::KestraTolbin));
    state->setPetStr(text(store::key::OduModelName, model::Kestra5));
    // Returning false tells the caller the type was unknown, even though both texts were still
    // set.
    return false;
}

bool ModelUtil::isHeatRecoveryProtocolType(int protocolType)
{
    // Linear scan over the nine fixed heat-recovery types.
    for (int type : kHeatRecoveryProtocolTypes) {
        if (type == protocolType)
            return true;
    }
    return false;
}

bool ModelUtil::isHeatRecoveryModel() const
{
    // Checks the protocol type currently held in Settings.
    return isHeatRecoveryProtocolType(Settings::instance()->protocolType());
}

QJsonObject ModelUtil::loadErrorMap(const QString &path) const
{
    // A missing or non-object "Error Map" entry gives an empty object.
    return loadMapDocument(path).value(QStringLiteral("Error Map")).toObject();
}

// Reads and parses both map files on every call. The result is 3 when the model text is a key in
// both maps, 1 for Korean only, 2 for English only and 0 for neither.
int ModelUtil::errorMapLanguage(const QString &modelText) const
{
    const bool inEnglish = loadErrorMap(englishErrorMapPath).contains(modelText);
    const bool inKorean = loadErrorMap(koreanErrorMapPath).contains(modelText);
    if (inEnglish && inKorean)
        return 3;
    if (inKorean)
        return 1;
    if (inEnglish)
        return 2;
    return 0;
}

QString ModelUtil::errorPageMapPath(const QString &modelText) const
{
    return mapPathForLanguage(errorMapLanguage(modelText));
}

QString ModelUtil::errorPage(const QString &modelText) const
{
    // Looks the model text up in the chosen file; a value that is not text gives an empty guide
    // name.
    const QJsonValue guide = loadErrorMap(errorPageMapPath(modelText)).value(modelText);
    return guide.isString() ? guide.toString() : QString();
}

QString ModelUtil::tsgPdfFileName(const QString &modelText) const
{
    const int language = errorMapLanguage(modelText);
    qDebug().noquote().nospace() << "tsgPdf / modelType: " << modelText << " / conType: " << language;

    // Comparisons with the special guide titles ignore case.
    auto matches = [&modelText](QLatin1String title) { return modelText.compare(title, Qt::CaseInsensitive) == 0; };
    QString underscored = modelText;
    underscored.replace(QLatin1Char(' '), QLatin1Char('_'));
    // These guides are named from the title alone, ignoring the language code, with spaces turned
    // into underscores: a title "A B" gives "A_B.pdf".
    if (matches(guide::IndoorPcb) || matches(guide::OutdoorPcb))
        return underscored + QStringLiteral(".pdf");
    // The connection guide adds a Korean or English suffix chosen by the interface language.
    if (matches(guide::WifiConnection))
        return underscored + (uiIsKorean() ? QStringLiteral("_KOR") : QStringLiteral("_ENG")) + QStringLiteral(".pdf");

    // Any other model text maps to the complete Korean or English guide by language code, or to an
    // empty name when it is in neither map.
    switch (language) {
    case 1:
        return QStringLiteral("Ostrel_Total_KOR.pdf");
    case 2:
        return QStringLiteral("Ostrel_Total_ENG.pdf");
    case 3:
        return uiIsKorean() ? QStringLiteral("Ostrel_Total_KOR.pdf") : QStringLiteral("Ostrel_Total_ENG.pdf");
    default:
        return QString();
    }
}

// Returns the guide page for an error code, or 1 whenever any step fails. errorPage and
// errorPageMapPath each run errorMapLanguage, so one call reads the map files several times.
int ModelUtil::errorCodePage(const QString &modelText, int errorCode) const
{
    const QString guideName = errorPage(modelText);
    if (guideName.isEmpty())
        return 1;
    const QJsonObject pages = loadMapDocument(errorPageMapPath(modelText)).value(guideName).toObject();
    // Error codes are looked up by their decimal text, so code 101 reads the key "101".
    const QJsonValue page = pages.value(QString::number(errorCode));
    if (!page.isDouble())
        return 1;
    // For a guide whose entry holds "101": 12, code 101 gives page 12; a value of 12.5 or 0, or
    // the text "12", gives page 1. The 1e6 bound keeps the cast within int range.
    const double number = page.toDouble();
    // Pages count from 1; anything else in the map cannot be opened and falls back to the first page.
    if (number < 1 || number > 1e6 || number != static_cast<int>(number))
        return 1;
    return static_cast<int>(number);
}
