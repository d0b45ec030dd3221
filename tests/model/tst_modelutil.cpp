/*
 * Tests ModelTreeNode and the ModelUtil singleton. A tree runs from a nameless root at depth 0
 * through families and groups, which carry unit limits and a baud rate, to model leaves at depth 3
 * whose ids are protocol types. ModelUtil picks the tree from Settings' connect place: 0 for the
 * full outdoor tree, 1 for a smaller indoor one. Tests cover lookups, the mapping between protocol
 * types and the family and group texts stored in Settings, heat-recovery classification, and the
 * JSON error maps that route a model to a guide, a file and a page by UI language. init and
 * cleanup reset connect place, default locale and the stored profile, because all tests share
 * these singletons.
 */
#include "fixtures/testenv.h"
#include "model/catalogue.h"
#include "model/modeltreenode.h"
#include "model/modelutil.h"
#include "model/settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Walks the tree depth-first, parent before children, collecting every node at the given depth. It
// keeps descending below a match, so the result is in tree order and covers every branch.
QList<const ModelTreeNode *> nodesAtDepth(const ModelTreeNode *node, int depth)
{
    QList<const ModelTreeNode *> found;
    if (node->depth() == depth)
        found << node;
    for (int i = 0; i < node->childCount(); ++i)
        found << nodesAtDepth(node->child(i), depth);
    return found;
}

// Returns an empty object when the file can't be opened or doesn't hold a JSON object, and
// errorMapsAreWellFormed treats that as failure.
QJsonObject readMap(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Empties the stored connection profile that setProductAndPet reads as a fallback; sync() writes
// the change out before any test reads it.
void clearConnectionProfile()
{
    QSettings profile(QStringLiteral("Ostrel"), QStringLiteral("Connection"));
    profile.clear();
    profile.sync();
}

} // namespace

class TestModelUtil : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nodeChildLookups();
    void dumpIndentsSiblingsOnly();
    void depthLookupIgnoresCaseAndOtherDepths_data();
    void depthLookupIgnoresCaseAndOtherDepths();
    void leafLookupMatchesOnlyModels();

    void familyListsFollowConnectPlace();
    void groupLimitsAndLinkSpeed_data();
    void groupLimitsAndLinkSpeed();
    void modelsInheritGroupLimits();
    void everyTreeTextIsACatalogueText();
    void protocolTypesAreUniqueInEachTree();

    void protocolTypeOf_data();
    void protocolTypeOf();
    void setProductAndPet_data();
    void setProductAndPet();
    void setProductAndPetFallsBackToStoredProfile();
    void setProductAndPetAgreesWithEveryLeaf();
    void heatRecoveryModel_data();
    void heatRecoveryModel();

    void errorMapsAreWellFormed_data();
    void errorMapsAreWellFormed();
    void loadErrorMapRejectsBadDocuments_data();
    void loadErrorMapRejectsBadDocuments();
    void errorMapLanguage_data();
    void errorMapLanguage();
    void errorPageAndMapPath_data();
    void errorPageAndMapPath();
    void guideFileName_data();
    void guideFileName();
    void errorCodePage_data();
    void errorCodePage();

private:
    // Scratch directory for the bad-document files, shared by all rows of
    // loadErrorMapRejectsBadDocuments; each row overwrites map.json.
    QTemporaryDir m_dir;
};

// Resets the shared singletons before each test: place 0, US English locale and an empty profile,
// so an earlier row can't leak a place, a locale or stored texts.
void TestModelUtil::init()
{
    Settings::instance()->setConnectPlace(0);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    clearConnectionProfile();
}

// Restores place 0 and the C locale; the profile is left for init to clear.
void TestModelUtil::cleanup()
{
    Settings::instance()->setConnectPlace(0);
    QLocale::setDefault(QLocale::c());
}

void TestModelUtil::nodeChildLookups()
{
    ModelTreeNode root;
    // A default-constructed node is a root: id -1, no name and no parent.
    QCOMPARE(root.id(), -1);
    QVERIFY(root.name().isEmpty());
    QCOMPARE(root.parent(), nullptr);

    ModelTreeNode *family = root.addChild(QStringLiteral("Fam"));
    // A name alone gives id 0 and 0/0 unit limits; name and baud rate give the default limits of 4
    // outdoor and 64 indoor units; the four-argument form here sets an outdoor limit of 1 and a
    // rate of 2400.
    ModelTreeNode *common = family->addChild(QStringLiteral("Common"), 9600);
    ModelTreeNode *small = family->addChild(QStringLiteral("Small"), 1, 12, 2400);
    QCOMPARE(family->id(), 0);
    QCOMPARE(family->oduCountLimit(), 0);
    QCOMPARE(family->iduCountLimit(), 0);
    QCOMPARE(common->oduCountLimit(), 4);
    QCOMPARE(common->iduCountLimit(), 64);
    QCOMPARE(common->baudRate(), 9600);
    QCOMPARE(small->oduCountLimit(), 1);
    QCOMPARE(small->parent(), family);

    QCOMPARE(family->childNames(), QStringList({"Common", "Small"}));
    QCOMPARE(family->child(QStringLiteral("Small")), small);
    QCOMPARE(family->child(QStringLiteral("small")), nullptr); // by-name child lookup is exact
    QCOMPARE(family->child(0), common);
    QCOMPARE(family->child(1), small);
    // Index lookups outside 0..childCount()-1 return nullptr instead of failing.
    QCOMPARE(family->child(-1), nullptr);
    QCOMPARE(family->child(family->childCount()), nullptr);
}

void TestModelUtil::dumpIndentsSiblingsOnly()
{
    ModelTreeNode root;
    ModelTreeNode *group = root.addChild(QStringLiteral("F"))->addChild(QStringLiteral("G"), 9600);
    // Leaves take their group's limits, so each one prints as name/odu/idu, for example a/4/64.
    group->addLeaf(1, QStringLiteral("a"));
    group->addLeaf(2, QStringLiteral("b"));
    root.addChild(QStringLiteral("H"));

    // The first child continues its parent's line; later siblings are indented by depth.
    const QString expected = QStringLiteral("\t --[F/0/0]\t --[G/4/64]\t --[a/4/64]\n"
                                            "\t\t\t\t\t --[b/4/64]\n"
                                            "\n"
                                            "\n"
                                            "\t --[H/0/0]\n"
                                            "\n");
    // A null root dumps as an empty string.
    QCOMPARE(ModelTreeNode::dump(&root, 0), expected);
    QCOMPARE(ModelTreeNode::dump(nullptr, 0), QString());
}

void TestModelUtil::depthLookupIgnoresCaseAndOtherDepths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<int>("oduLimit");
    QTest::addColumn<int>("iduLimit");

    // The group under "Kestra Tolbin" comes first in tree order and carries the limits.
    QTest::newRow("hr group, exact") << "Kestra 5 HR" << 2 << "Kestra Tolbin" << 4 << 64;
    QTest::newRow("hr group, lower case") << "kestra 5 hr" << 2 << "Kestra Tolbin" << 4 << 64;
    QTest::newRow("hr group, upper case") << "KESTRA 5 HR" << 2 << "Kestra Tolbin" << 4 << 64;
    // The family of the same name sits at depth 1 and must not end the search.
    QTest::newRow("group below family of same name") << "Kestra S" << 2 << "Kestra S" << 1 << 12;
    // At depth 1 the same text finds the family, which sits under the nameless root and has 0/0
    // limits.
    QTest::newRow("family") << "kestra s" << 1 << "" << 0 << 0;
    QTest::newRow("model") << "slim combi" << 3 << "Slim Combi" << 2 << 64;
    QTest::newRow("chiller group") << "DOV Avex II" << 2 << "Chiller" << 3 << 1;
}

void TestModelUtil::depthLookupIgnoresCaseAndOtherDepths()
{
    QFETCH(QString, name);
    QFETCH(int, depth);
    QFETCH(QString, parentName);
    QFETCH(int, oduLimit);
    QFETCH(int, iduLimit);

    // A match ignores case but needs the exact depth, and the first match in tree order wins.
    ModelTreeNode *node = ModelUtil::instance()->defaultModelTree()->findByNameAtDepth(name, depth);
    QVERIFY(node);
    QCOMPARE(node->depth(), depth);
    QCOMPARE(node->name().compare(name, Qt::CaseInsensitive), 0);
    QCOMPARE(node->parent()->name(), parentName);
    QCOMPARE(node->oduCountLimit(), oduLimit);
    QCOMPARE(node->iduCountLimit(), iduLimit);
}

void TestModelUtil::leafLookupMatchesOnlyModels()
{
    ModelTreeNode *tree = ModelUtil::instance()->defaultModelTree();
    // At depth 3 only models are searched, so a group's name gives nullptr, and an empty name at
    // depth 0 returns the root itself.
    QCOMPARE(tree->findByNameAtDepth(QStringLiteral("Kestra 5"), 3)->id(), 130);
    QCOMPARE(tree->findByNameAtDepth(QStringLiteral("Kestra S HP/HR"), 3), nullptr); // a group only
    QCOMPARE(tree->findByNameAtDepth(QStringLiteral("Zezera Vuzez"), 3), nullptr);
    QCOMPARE(tree->findByNameAtDepth(QString(), 0), tree);

    // Families and groups carry id 0 and the root -1: none of them is a model.
    QCOMPARE(tree->findLeafById(0), nullptr);
    QCOMPARE(tree->findLeafById(-1), nullptr);
    // An id that belongs to no leaf gives nullptr.
    QCOMPARE(tree->findLeafById(1010), nullptr);
    ModelTreeNode *leaf = tree->findLeafById(1034);
    QVERIFY(leaf);
    QCOMPARE(leaf->name(), QStringLiteral("Kestra II m+s"));
    // A leaf's grandparent is its family.
    QCOMPARE(leaf->parent()->parent()->name(), QStringLiteral("Kestra H/P"));
}

void TestModelUtil::familyListsFollowConnectPlace()
{
    ModelUtil *util = ModelUtil::instance();
    // At place 0 the family list is the catalogue's family list, in the same order.
    QCOMPARE(util->familyNames(), catalogue::familyTexts());
    QCOMPARE(util->productGroupNames(QStringLiteral("Kestra H/P")),
             QStringList({"Kestra 5", "Kestra IV", "Kestra IV Plus", "Kestra III", "Kestra II m+m", "Kestra II m+s"}));
    QCOMPARE(util->productGroupNames(QStringLiteral("Chiller")), QStringList({"DOV Avex II", "DOV Fenta"}));
    // Family names are matched exactly, so wrong case or an unknown family gives an empty list.
    QVERIFY(util->productGroupNames(QStringLiteral("kestra h/p")).isEmpty());
    QVERIFY(util->productGroupNames(QStringLiteral("Nothing")).isEmpty());

    // Place 1 switches currentModelTree to a four-family tree with fewer groups; families missing
    // there give empty lists.
    Settings::instance()->setConnectPlace(1);
    QCOMPARE(util->currentModelTree()->childCount(), 4);
    QCOMPARE(util->familyNames(), QStringList({"Kestra Tolbin", "Kestra H/P", "Kestra H/R", "Hybrid"}));
    QCOMPARE(util->productGroupNames(QStringLiteral("Kestra H/P")), QStringList({"Kestra 5"}));
    QVERIFY(util->productGroupNames(QStringLiteral("Chiller")).isEmpty());
    // The guide list is always built from the outdoor tree.
    QCOMPARE(util->defaultModelTree()->childCount(), 13);

    Settings::instance()->setConnectPlace(0);
    // Back at place 0 both accessors return the same tree object.
    QCOMPARE(util->currentModelTree(), util->defaultModelTree());
}

void TestModelUtil::groupLimitsAndLinkSpeed_data()
{
    QTest::addColumn<int>("connectPlace");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("oduLimit");
    QTest::addColumn<int>("iduLimit");
    QTest::addColumn<int>("baudRate");
    QTest::addColumn<QList<int>>("models");

    // Each row gives a group's limits and baud rate at one connect place, and its model ids in
    // child order; 0/0/0 marks a group recorded without limits.
    QTest::newRow("common size, fast") << 0 << "Kestra Tolbin"
                                       << "Kestra 5" << 4 << 64 << 9600 << QList<int>{135};
    QTest::newRow("four models") << 0 << "Kestra H/P"
                                 << "Kestra 5" << 4 << 64 << 9600 << QList<int>{130, 1001, 1002, 1003};
    QTest::newRow("three outdoor units") << 0 << "Kestra H/P"
                                         << "Kestra II m+m" << 3 << 50 << 2400 << QList<int>{1033};
    QTest::newRow("recorded without limits") << 0 << "Kestra H/R"
                                             << "Kestra 5 HR" << 0 << 0 << 0 << QList<int>{150};
    QTest::newRow("mixed heat pump and recovery") << 0 << "Kestra S"
                                                  << "Kestra S HP/HR" << 1 << 64 << 2400 << QList<int>{55, 51, 56, 57};
    QTest::newRow("single package") << 0 << "Single Package"
                                    << "Single Package II" << 1 << 1 << 9600 << QList<int>{144, 145, 1004, 1005};
    QTest::newRow("condensing") << 0 << "Refrigeration"
                                << "Condensing Unit" << 1 << 3 << 2400 << QList<int>{1023, 1018, 1019};
    QTest::newRow("two models one name") << 0 << "Refrigeration"
                                         << "Slim Combi" << 2 << 64 << 2400 << QList<int>{80, 85};
    QTest::newRow("chiller") << 0 << "Chiller"
                             << "DOV Fenta" << 4 << 1 << 2400 << QList<int>{60};
    QTest::newRow("outdoor hybrid") << 0 << "Hybrid"
                                    << "DOV Ovidav Uvedar" << 1 << 64 << 9600 << QList<int>{46};
    // The same group can carry a different baud rate in the place-1 tree, so the place is part of
    // each row.
    QTest::newRow("indoor hybrid") << 1 << "Hybrid"
                                   << "DOV Ovidav Uvedar" << 1 << 64 << 1200 << QList<int>{46};
    QTest::newRow("indoor recovery") << 1 << "Kestra H/R"
                                     << "Kestra 5 HR" << 0 << 0 << 0 << QList<int>{150};
}

void TestModelUtil::groupLimitsAndLinkSpeed()
{
    QFETCH(int, connectPlace);
    QFETCH(QString, family);
    QFETCH(QString, group);
    QFETCH(int, oduLimit);
    QFETCH(int, iduLimit);
    QFETCH(int, baudRate);
    QFETCH(QList<int>, models);

    Settings::instance()->setConnectPlace(connectPlace);
    // Family and group are found by exact name in the tree for the row's place.
    const ModelTreeNode *familyNode = ModelUtil::instance()->currentModelTree()->child(family);
    QVERIFY(familyNode);
    const ModelTreeNode *groupNode = familyNode->child(group);
    QVERIFY(groupNode);
    QCOMPARE(groupNode->oduCountLimit(), oduLimit);
    QCOMPARE(groupNode->iduCountLimit(), iduLimit);
    QCOMPARE(groupNode->baudRate(), baudRate);
    QList<int> ids;
    for (int i = 0; i < groupNode->childCount(); ++i)
        ids << groupNode->child(i)->id();
    QCOMPARE(ids, models);
}

void TestModelUtil::modelsInheritGroupLimits()
{
    // Both trees are checked: every model has a positive id, no children, no baud rate of its own,
    // and its group's unit limits.
    for (int place : {0, 1}) {
        Settings::instance()->setConnectPlace(place);
        const auto leaves = nodesAtDepth(ModelUtil::instance()->currentModelTree(), 3);
        QVERIFY(!leaves.isEmpty());
        for (const ModelTreeNode *leaf : leaves) {
            QVERIFY2(leaf->id() > 0, qPrintable(leaf->name()));
            QCOMPARE(leaf->childCount(), 0);
            QCOMPARE(leaf->baudRate(), 0);
            QCOMPARE(leaf->oduCountLimit(), leaf->parent()->oduCountLimit());
            QCOMPARE(leaf->iduCountLimit(), leaf->parent()->iduCountLimit());
        }
    }
}

void TestModelUtil::everyTreeTextIsACatalogueText()
{
    const QStringList familyTexts = catalogue::familyTexts();
    const QSet<QString> families(familyTexts.begin(), familyTexts.end());
    const QStringList groupTexts = catalogue::groupAndModelTexts();
    // Starts with every catalogue group and model text and drops each one seen at depth 2 or 3, in
    // either tree.
    QSet<QString> unused(groupTexts.begin(), groupTexts.end());
    for (int place : {0, 1}) {
        Settings::instance()->setConnectPlace(place);
        const ModelTreeNode *tree = ModelUtil::instance()->currentModelTree();
        for (const ModelTreeNode *node : nodesAtDepth(tree, 1))
            QVERIFY2(families.contains(node->name()), qPrintable(node->name()));
        for (int depth : {2, 3}) {
            for (const ModelTreeNode *node : nodesAtDepth(tree, depth)) {
                // Groups and models share one catalogue list, so both depths are checked against
                // it.
                QVERIFY2(groupTexts.contains(node->name()), qPrintable(node->name()));
                unused.remove(node->name());
            }
        }
    }
    // The outdoor tree uses every group and model text of the catalogue.
    QVERIFY2(unused.isEmpty(), qPrintable(QStringList(unused.values()).join(", ")));
}

void TestModelUtil::protocolTypesAreUniqueInEachTree()
{
    for (int place : {0, 1}) {
        Settings::instance()->setConnectPlace(place);
        QSet<int> seen;
        for (const ModelTreeNode *leaf : nodesAtDepth(ModelUtil::instance()->currentModelTree(), 3)) {
            QVERIFY2(!seen.contains(leaf->id()), qPrintable(QString::number(leaf->id())));
            seen.insert(leaf->id());
        }
        // The outdoor tree holds 57 models and the indoor tree 8, each with a distinct protocol
        // type.
        QCOMPARE(seen.size(), place == 0 ? 57 : 8);
    }
}

void TestModelUtil::protocolTypeOf_data()
{
    QTest::addColumn<int>("connectPlace");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("protocolType");

    QTest::newRow("heat pump gen 5") << 0 << "Kestra H/P"
                                     << "Kestra 5" << 130;
    QTest::newRow("tolbin gen 5") << 0 << "Kestra Tolbin"
                                  << "Kestra 5" << 135;
    // A group's protocol type is that of its first model: this group's children are 55, 51, 56 and
    // 57 in that order, so the answer is 55.
    QTest::newRow("first model of group") << 0 << "Kestra S"
                                          << "Kestra S HP/HR" << 55;
    QTest::newRow("group without limits") << 0 << "Kestra H/R"
                                          << "Kestra 5 HR" << 150;
    QTest::newRow("kestra iv") << 0 << "Kestra H/P"
                               << "Kestra IV" << 1;
    QTest::newRow("chiller") << 0 << "Chiller"
                             << "DOV Avex II" << 1032;
    // Unknown or mismatched family and group texts, wrong case, empty texts and groups missing
    // from the place-1 tree all give 130.
    QTest::newRow("unknown family") << 0 << "Nothing"
                                    << "Kestra 5" << 130;
    QTest::newRow("unknown group") << 0 << "Kestra H/P"
                                   << "Kestra 9" << 130;
    QTest::newRow("group of another family") << 0 << "Kestra H/P"
                                             << "Kestra S" << 130;
    QTest::newRow("names are exact") << 0 << "kestra tolbin"
                                     << "Kestra 5" << 130;
    QTest::newRow("empty") << 0 << ""
                           << "" << 130;
    QTest::newRow("indoor tolbin") << 1 << "Kestra Tolbin"
                                   << "Kestra 5 HR" << 155;
    QTest::newRow("indoor hybrid") << 1 << "Hybrid"
                                   << "DOV Ovidav Uvedar" << 46;
    QTest::newRow("not served indoors") << 1 << "Kestra S"
                                        << "Kestra S" << 130;
}

void TestModelUtil::protocolTypeOf()
{
    QFETCH(int, connectPlace);
    QFETCH(QString, family);
    QFETCH(QString, group);
    QFETCH(int, protocolType);

    Settings::instance()->setConnectPlace(connectPlace);
    QCOMPARE(ModelUtil::instance()->protocolTypeOf(family, group), protocolType);
}

void TestModelUtil::setProductAndPet_data()
{
    QTest::addColumn<int>("connectPlace");
    QTest::addColumn<int>("protocolType");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("productStr");
    QTest::addColumn<QString>("petStr");

    QTest::newRow("sub-model") << 0 << 1001 << true << "Kestra H/P"
                               << "Kestra 5";
    QTest::newRow("tolbin") << 0 << 135 << true << "Kestra Tolbin"
                            << "Kestra 5";
    QTest::newRow("tolbin hr") << 0 << 155 << true << "Kestra Tolbin"
                               << "Kestra 5 HR";
    QTest::newRow("heat recovery gen 5") << 0 << 150 << true << "Kestra H/R"
                                         << "Kestra 5 HR";
    QTest::newRow("slim combi 80") << 0 << 80 << true << "Refrigeration"
                                   << "Slim Combi";
    QTest::newRow("slim combi 85") << 0 << 85 << true << "Refrigeration"
                                   << "Slim Combi";
    // A type with no model returns false; with the profile cleared by init, the texts fall back to
    // one default pair rather than keeping the stale ones.
    QTest::newRow("not a model") << 0 << 1010 << false << "Kestra Tolbin"
                                 << "Kestra 5";
    QTest::newRow("family id is no model") << 0 << 0 << false << "Kestra Tolbin"
                                           << "Kestra 5";
    QTest::newRow("indoor hybrid") << 1 << 46 << true << "Hybrid"
                                   << "DOV Ovidav Uvedar";
    // A model present only in the outdoor tree isn't found at place 1.
    QTest::newRow("outdoor-only model indoors") << 1 << 1 << false << "Kestra Tolbin"
                                                << "Kestra 5";
}

void TestModelUtil::setProductAndPet()
{
    QFETCH(int, connectPlace);
    QFETCH(int, protocolType);
    QFETCH(bool, found);
    QFETCH(QString, productStr);
    QFETCH(QString, petStr);

    Settings *settings = Settings::instance();
    settings->setConnectPlace(connectPlace);
    // Stale texts from an earlier product must never survive the call.
    settings->setProductStr(QStringLiteral("Stale family"));
    settings->setPetStr(QStringLiteral("Stale group"));
    // The return value tells whether the type names a model in the tree for the current place.
    QCOMPARE(ModelUtil::instance()->setProductAndPet(protocolType), found);
    QCOMPARE(settings->productStr(), productStr);
    QCOMPARE(settings->petStr(), petStr);
}

void TestModelUtil::setProductAndPetFallsBackToStoredProfile()
{
    Settings *settings = Settings::instance();
    {
        // Values in this profile are used when the type is missed; the scope ends before the call,
        // so this QSettings object is destroyed and its values written first.
        QSettings profile(QStringLiteral("Ostrel"), QStringLiteral("Connection"));
        profile.setValue(QStringLiteral("oduProductGroup"), QStringLiteral("Kestra Fenta"));
        profile.setValue(QStringLiteral("oduModelName"), QStringLiteral("Fenta V"));
    }
    QVERIFY(!ModelUtil::instance()->setProductAndPet(1010));
    QCOMPARE(settings->productStr(), QStringLiteral("Kestra Fenta"));
    QCOMPARE(settings->petStr(), QStringLiteral("Fenta V"));

    // A stored value of the wrong type is treated as absent.
    {
        QSettings profile(QStringLiteral("Ostrel"), QStringLiteral("Connection"));
        profile.setValue(QStringLiteral("oduProductGroup"), QStringList({"a", "b"}));
    }
    QVERIFY(!ModelUtil::instance()->setProductAndPet(1010));
    // Only the bad entry falls back to the default; the valid pet text from the profile still
    // comes through, so each key is checked on its own.
    QCOMPARE(settings->productStr(), QStringLiteral("Kestra Tolbin"));
    QCOMPARE(settings->petStr(), QStringLiteral("Fenta V"));

    // Only a change is signalled.
    QSignalSpy productSpy(settings, &Settings::productStrChanged);
    // A third miss leaves the product text unchanged, so no productStrChanged is emitted.
    QVERIFY(!ModelUtil::instance()->setProductAndPet(1010));
    QCOMPARE(productSpy.count(), 0);
    // A found type changes the product text and emits exactly once.
    QVERIFY(ModelUtil::instance()->setProductAndPet(20));
    QCOMPARE(productSpy.count(), 1);
    QCOMPARE(settings->productStr(), QStringLiteral("Kestra Fenta"));
    QCOMPARE(settings->petStr(), QStringLiteral("Fenta IV"));
}

void TestModelUtil::setProductAndPetAgreesWithEveryLeaf()
{
    // Every protocol type leads back to its own model's family and group, and to a group
    // whose first model gives a protocol type in the same group.
    ModelUtil *util = ModelUtil::instance();
    Settings *settings = Settings::instance();
    for (const ModelTreeNode *leaf : nodesAtDepth(util->defaultModelTree(), 3)) {
        QVERIFY(util->setProductAndPet(leaf->id()));
        QCOMPARE(settings->productStr(), leaf->parent()->parent()->name());
        QCOMPARE(settings->petStr(), leaf->parent()->name());
        // Maps the found texts back through protocolTypeOf. That gives the group's first model,
        // whose parent must be the leaf's own group.
        const int first = util->protocolTypeOf(settings->productStr(), settings->petStr());
        QCOMPARE(util->defaultModelTree()->findLeafById(first)->parent(), leaf->parent());
    }
}

void TestModelUtil::heatRecoveryModel_data()
{
    QTest::addColumn<int>("protocolType");
    QTest::addColumn<bool>("heatRecovery");

    // Rows check both the instance method, which reads the protocol type stored in Settings, and
    // the static one, which takes the type directly; the two must agree for every value, including
    // 0 and -1.
    for (int type : {25, 28, 30, 55, 57, 150, 155, 1014, 1016})
        QTest::addRow("recovery %d", type) << type << true;
    for (int type : {0, -1, 1, 20, 29, 51, 56, 130, 135, 1015})
        QTest::addRow("heat pump %d", type) << type << false;
}

void TestModelUtil::heatRecoveryModel()
{
    QFETCH(int, protocolType);
    QFETCH(bool, heatRecovery);

    Settings::instance()->setProtocolType(protocolType);
    QCOMPARE(ModelUtil::instance()->isHeatRecoveryModel(), heatRecovery);
    QCOMPARE(ModelUtil::isHeatRecoveryProtocolType(protocolType), heatRecovery);
}

void TestModelUtil::errorMapsAreWellFormed_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("guideCount");
    QTest::newRow("korean") << QString(ModelUtil::koreanErrorMapPath) << 32;
    QTest::newRow("english") << QString(ModelUtil::englishErrorMapPath) << 27;
}

void TestModelUtil::errorMapsAreWellFormed()
{
    QFETCH(QString, path);
    QFETCH(int, guideCount);

    const QJsonObject map = readMap(path);
    QVERIFY2(!map.isEmpty(), qPrintable(path));
    // Error Map links names to guide entries; every value must be a string naming a guide.
    const QJsonObject errorMap = map.value(QStringLiteral("Error Map")).toObject();
    QVERIFY(!errorMap.isEmpty());
    // Each map holds its guide entries plus the one Error Map entry, hence the count of top-level
    // keys minus one.
    QCOMPARE(map.size() - 1, guideCount);

    // Guides that are read from the start, not opened at an error code.
    const QStringList noPages = {"Ostrel User Guide", "Wi-Fi Connection Guide (Android)", "Indoor PCB for Kestra",
                                 "Outdoor PCB for Kestra"};
    for (auto it = errorMap.begin(); it != errorMap.end(); ++it) {
        QVERIFY2(it.value().isString(), qPrintable(it.key()));
        const QString guide = it.value().toString();
        // Except for the guides listed above, each referenced guide must have its own object of
        // pages.
        if (!noPages.contains(guide))
            QVERIFY2(map.value(guide).isObject(), qPrintable(guide + " has no pages"));
    }

    // Error codes are decimal keys with no leading zero: 0, 7 or 92 pass, while 07 and -1 don't.
    const QRegularExpression code(QStringLiteral("^(0|[1-9][0-9]*)$"));
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (it.key() == QLatin1String("Error Map"))
            continue;
        QVERIFY2(it.value().isObject(), qPrintable(it.key()));
        const QJsonObject pages = it.value().toObject();
        for (auto page = pages.begin(); page != pages.end(); ++page) {
            QVERIFY2(code.match(page.key()).hasMatch(), qPrintable(it.key() + ": " + page.key()));
            QVERIFY(page.value().isDouble());
            QVERIFY(page.value().toInt() >= 1);
            QCOMPARE(page.value().toDouble(), double(page.value().toInt()));
        }
    }
    // This guide entry exists but holds no pages, and the errorCodePage rows expect page 1 for
    // models routed to it.
    QVERIFY(map.value(QStringLiteral("RAC")).toObject().isEmpty());
}

void TestModelUtil::loadErrorMapRejectsBadDocuments_data()
{
    QTest::addColumn<QByteArray>("content");
    // Truncated JSON, an array document, a missing or non-object Error Map and an empty file must
    // all load as an empty map.
    QTest::newRow("not json") << QByteArray("{\"Error Map\": {\"Kestra 5\": ");
    QTest::newRow("array document") << QByteArray("[{\"Error Map\": {\"Kestra 5\": \"Kestra 5\"}}]");
    QTest::newRow("no error map") << QByteArray("{\"Kestra 5\": {\"1\": 2}}");
    QTest::newRow("error map not an object") << QByteArray("{\"Error Map\": [\"Kestra 5\"]}");
    QTest::newRow("error map a text") << QByteArray("{\"Error Map\": \"Kestra 5\"}");
    QTest::newRow("empty file") << QByteArray();
}

void TestModelUtil::loadErrorMapRejectsBadDocuments()
{
    QFETCH(QByteArray, content);

    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("map.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();

    // The same empty result is required for a path that doesn't exist and for an empty path.
    QVERIFY(ModelUtil::instance()->loadErrorMap(path).isEmpty());
    QVERIFY(ModelUtil::instance()->loadErrorMap(m_dir.filePath(QStringLiteral("missing.json"))).isEmpty());
    QVERIFY(ModelUtil::instance()->loadErrorMap(QString()).isEmpty());
}

void TestModelUtil::errorMapLanguage_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("language");

    // Results: 1 means the Korean map only, 2 the English map only, 3 both, and 0 neither.
    QTest::newRow("both maps") << "Kestra 5" << 3;
    // Names extended by a suffix or a parenthesised kind still give the result of the model they
    // extend.
    QTest::newRow("both maps, sub-model") << "Kestra 5 Zolt" << 3;
    QTest::newRow("both maps, derived single") << "Pressure (CST)" << 3;
    QTest::newRow("english only") << "Fenta V" << 2;
    QTest::newRow("english only, guide title") << "Indoor PCB for Kestra" << 2;
    QTest::newRow("korean only") << "Fenta IV A" << 1;
    QTest::newRow("korean only, korean text") << QString::fromUtf8("Slim Combi (냉장)") << 1;
    QTest::newRow("neither") << "Zezera Vuzez" << 0;
    // Matching is case-sensitive: the lower-case form of a name found in both maps gives 0.
    QTest::newRow("exact text") << "kestra 5" << 0;
    QTest::newRow("guide name is no model") << "Split& Monobloc" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestModelUtil::errorMapLanguage()
{
    QFETCH(QString, model);
    QFETCH(int, language);
    QCOMPARE(ModelUtil::instance()->errorMapLanguage(model), language);
}

void TestModelUtil::errorPageAndMapPath_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("korean");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("guide");

    const QString ko = ModelUtil::koreanErrorMapPath;
    const QString en = ModelUtil::englishErrorMapPath;
    // When both maps hold the model, the UI language picks the map; otherwise the only map holding
    // it is used whatever the language. An unknown model gives an empty path and an empty guide.
    QTest::newRow("both, english ui") << "Kestra 5 Tolbin" << false << en << "Kestra 5";
    QTest::newRow("both, korean ui") << "Kestra 5 Tolbin" << true << ko << "Kestra 5";
    QTest::newRow("korean only, english ui") << "Fenta IV A" << false << ko << "Fenta IV A";
    QTest::newRow("english only, korean ui") << "Fenta V HR" << true << en << "Fenta V";
    // A slash in the group text becomes an underscore in the guide name.
    QTest::newRow("group text") << "Kestra S HP/HR" << false << en << "Kestra S HP_HR";
    QTest::newRow("single kind") << "Temp (Multi)" << false << en << "Temp";
    // The parenthesised kind can decide the guide: these two rows differ only in it and get
    // different guides.
    QTest::newRow("monobloc universal") << "Split&Monobloc (Universal)" << true << ko << "RAC";
    QTest::newRow("monobloc kind") << "Split&Monobloc (AWHP)" << false << en << "Split& Monobloc";
    QTest::newRow("kestra m") << "Kestra M" << false << en << "Kestra S";
    QTest::newRow("unknown") << "Zezera Vuzez" << true << ""
                             << "";
}

void TestModelUtil::errorPageAndMapPath()
{
    QFETCH(QString, model);
    QFETCH(bool, korean);
    QFETCH(QString, path);
    QFETCH(QString, guide);

    // Sets the default locale that the lookups take the UI language from; init resets it for the
    // next test.
    QLocale::setDefault(korean ? QLocale(QLocale::Korean, QLocale::SouthKorea) : QLocale(QLocale::English));
    QCOMPARE(ModelUtil::instance()->errorPageMapPath(model), path);
    QCOMPARE(ModelUtil::instance()->errorPage(model), guide);
}

void TestModelUtil::guideFileName_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("korean");
    QTest::addColumn<QString>("fileName");

    // A model in both maps gets the combined file for the UI language; a model in one map gets
    // that map's file even under the other language; an unknown one gets an empty name.
    QTest::newRow("both, korean ui") << "Kestra 5" << true << "Ostrel_Total_KOR.pdf";
    QTest::newRow("both, english ui") << "Kestra 5" << false << "Ostrel_Total_ENG.pdf";
    QTest::newRow("korean only, english ui") << "Fenta IV A" << false << "Ostrel_Total_KOR.pdf";
    QTest::newRow("english only, korean ui") << "Fenta V" << true << "Ostrel_Total_ENG.pdf";
    QTest::newRow("unknown") << "Zezera Vuzez" << false << "";
    // The PCB guides have one file for both languages, with spaces turned into underscores.
    QTest::newRow("indoor pcb") << "Indoor PCB for Kestra" << true << "Indoor_PCB_for_Kestra.pdf";
    QTest::newRow("outdoor pcb") << "Outdoor PCB for Kestra" << false << "Outdoor_PCB_for_Kestra.pdf";
    // Matched ignoring case, but the name keeps the capitals it was given.
    QTest::newRow("pcb, other capitals") << "indoor pcb FOR kestra" << false << "indoor_pcb_FOR_kestra.pdf";
    // This guide takes a _KOR or _ENG suffix from the UI language, and the name keeps its
    // capitals.
    QTest::newRow("wi-fi, korean ui") << "Wi-Fi Connection Guide (Android)" << true
                                      << "Wi-Fi_Connection_Guide_(Android)_KOR.pdf";
    QTest::newRow("wi-fi, english ui") << "wi-fi connection guide (android)" << false
                                       << "wi-fi_connection_guide_(android)_ENG.pdf";
}

void TestModelUtil::guideFileName()
{
    QFETCH(QString, model);
    QFETCH(bool, korean);
    QFETCH(QString, fileName);

    QLocale::setDefault(korean ? QLocale(QLocale::Korean, QLocale::SouthKorea) : QLocale(QLocale::English));
    QCOMPARE(ModelUtil::instance()->tsgPdfFileName(model), fileName);
}

void TestModelUtil::errorCodePage_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("korean");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("page");

    // Each code is added for both UI languages with the same expected page, so the Korean and
    // English maps must agree on it.
    for (bool korean : {false, true}) {
        const char *ui = korean ? "ko" : "en";
        QTest::addRow("%s kestra 5, 92", ui) << "Kestra 5" << korean << 92 << 5;
        // Different model names that share a guide reach the same pages.
        QTest::addRow("%s kestra 5, 1", ui) << "Kestra 5 A" << korean << 1 << 6;
        QTest::addRow("%s kestra 5, 2", ui) << "Kestra 5 Tolbin" << korean << 2 << 6;
        QTest::addRow("%s kestra 5, 6", ui) << "Kestra 5" << korean << 6 << 6;
        QTest::addRow("%s pressure, 1", ui) << "Pressure (CST)" << korean << 1 << 3;
        QTest::addRow("%s pressure, 6", ui) << "Pressure" << korean << 6 << 3;
        QTest::addRow("%s pressure, 3", ui) << "Pressure (Multi)" << korean << 3 << 4;
        QTest::addRow("%s dov, 21", ui) << "DOV Avex II" << korean << 21 << 3;
        QTest::addRow("%s dov, 22", ui) << "DOV Avex II" << korean << 22 << 4;
        QTest::addRow("%s dov, 23", ui) << "DOV Avex II" << korean << 23 << 5;
        QTest::addRow("%s dov, 24", ui) << "DOV Avex II" << korean << 24 << 6;
    }
    // Every miss gives page 1: an unlisted or negative code, a guide with no pages, a model with
    // no guide, or a guide title.
    QTest::newRow("code the guide lacks") << "Kestra 5" << false << 9999 << 1;
    QTest::newRow("negative code") << "Kestra 5" << false << -1 << 1;
    QTest::newRow("guide without pages") << "RAC (CST)" << false << 5 << 1;
    QTest::newRow("model without guide") << "Zezera Vuzez" << false << 1 << 1;
    QTest::newRow("guide title") << "Outdoor PCB for Kestra" << false << 1 << 1;
}

void TestModelUtil::errorCodePage()
{
    QFETCH(QString, model);
    QFETCH(bool, korean);
    QFETCH(int, code);
    QFETCH(int, page);

    QLocale::setDefault(korean ? QLocale(QLocale::Korean, QLocale::SouthKorea) : QLocale(QLocale::English));
    // Reads the guide's page for the code from the map chosen by the locale.
    QCOMPARE(ModelUtil::instance()->errorCodePage(model, code), page);
}

OSTREL_TEST_MAIN(TestModelUtil)
#include "tst_modelutil.moc"
