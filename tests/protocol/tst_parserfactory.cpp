/*
 * Tests the protocol parser factory. A hand-written table of protocol type numbers and class names
 * is checked against the factory's name lookup, the class it actually creates and the full set of
 * types it serves. Creating a parser is then checked for its side effects: the Settings protocol
 * type, the product texts, the cycle view hook and the source-unit reset, which playback skips.
 * The last slots check the single current parser kept by instance() and getInstance(), including
 * replacement by deferred delete and deletion through its parent. init installs a recording hook
 * and a known save-data state before each slot, and cleanup removes the hook.
 */
#include "fixtures/testenv.h"

#include "model/modeltreenode.h"
#include "model/modelutil.h"
#include "model/settings.h"
#include "model/unitconversioncontroller.h"
#include "protocol/abstractprotocolparser.h"
#include "protocol/protocolparserfactory.h"

#include <QPointer>
#include <QSet>

namespace {

// The type table written out again by hand, so a slip in the factory's table shows up here.
struct ExpectedRow
{
    // Class name the factory should create; types lists every protocol type number that class
    // serves, and some classes serve several.
    const char *className;
    QList<int> types;
};

const QList<ExpectedRow> &expectedTable()
{
    // Built once on first use and shared by the data function and tableHoldsNoOtherTypes.
    static const QList<ExpectedRow> rows = {
        {"Avex4ProtocolParser", {1}},
        {"GHP2ProtocolParser", {7}},
        {"Fenta4ProtocolParser", {20}},
        {"Fenta4AProtocolParser", {21}},
        {"Fenta4NorlaProtocolParser", {25}},
        {"Fenta5NorlaProtocolParser", {28}},
        {"Fenta5ProtocolParser", {29}},
        {"Norla4ProtocolParser", {30}},
        {"GHP3ProtocolParser", {41, 1006, 1007}},
        {"GHPHybridProtocolParser", {46}},
        {"KestraSProtocolParser", {50}},
        {"KestraSHRProtocolParser", {51, 55, 56, 57}},
        {"KestraSHSProtocolParser", {59}},
        {"ChillerDOVFentaProtocolParser", {60}},
        {"SlimCombiProtocolParser", {80, 85}},
        {"AvexCDUProtocolParser", {86}},
        {"AvexCombiProtocolParser", {100, 1011}},
        {"KestraMProtocolParser", {110}},
        {"Avex4PlusProtocolParser", {129}},
        {"Avex5ProtocolParser", {130, 1001, 1002, 1003}},
        {"Avex5TBProtocolParser", {135}},
        {"SystemBoiler2ndProtocolParser", {140}},
        {"SPK2ProtocolParser", {144, 145, 1004, 1005}},
        {"Norla5ProtocolParser", {150}},
        {"Norla5TBProtocolParser", {155}},
        {"GHPMProtocolParser", {1010}},
        {"FentaPemoProtocolParser", {1012}},
        {"Fenta2ProtocolParser", {1013}},
        {"Fenta2NorlaProtocolParser", {1014}},
        {"Avex3ProtocolParser", {1015}},
        {"Norla3ProtocolParser", {1016}},
        {"SinglePressureProtocolParser", {1017}},
        {"CondensingProtocolParser", {1018, 1019, 1023}},
        {"SplitMonoblocProtocolParser", {1020}},
        {"PemoProtocolParser", {1021}},
        {"PemoAWHPProtocolParser", {1022}},
        {"SingleTempProtocolParser", {1024, 1028}},
        {"ResidenceProtocolParser", {1025}},
        {"CombiProtocolParser", {1027}},
        {"HybridMultiProtocolParser", {1029}},
        {"ChillerTurboGen2ProtocolParser", {1030}},
        {"ChillerTurbo2CompProtocolParser", {1031}},
        {"ChillerDOVAvex2ProtocolParser", {1032}},
        {"Avex2ProtocolParser", {1033}},
        {"Avex2MSProtocolParser", {1034}},
    };
    return rows;
}

// Expected class both for numbers in no row and for listed types whose class isn't built.
const char kDefaultClass[] = "DefaultProtocolParser";

void setSourceUnits(int value)
{
    // Sets all four quantities to one value, so sourceUnitsAre can test the whole set against one
    // number.
    UnitConversionController::instance()->setSourceUnits(value, value, value, value);
}

bool sourceUnitsAre(int value)
{
    const auto units = UnitConversionController::instance()->sourceUnits();
    // True only when every quantity holds value, so a reset of any one of them shows as a
    // mismatch.
    return units.temperature == value && units.pressure == value && units.flux == value && units.calory == value;
}

} // namespace

class TestParserFactory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Runs first, before anything made a parser current.
    void noCurrentParserBeforeFirstInstance();

    void typeMapsToItsClass_data();
    void typeMapsToItsClass();
    void tableHoldsNoOtherTypes();

    void createAlignsProductState_data();
    void createAlignsProductState();
    void sourceUnitsResetUnlessPlayback_data();
    void sourceUnitsResetUnlessPlayback();

    void instanceKeepsParserOfSameType();
    void instanceReplacesParserWithDeferredDelete();
    void currentParserDeletedWithParentIsNotHandedOut();

private:
    // Types handed to the cycle view hook during parser creation, in call order; init clears it.
    QList<int> mCycleViewCalls;
};

void TestParserFactory::init()
{
    mCycleViewCalls.clear();
    // Records each cycle view call instead of running it, so the tests can count the calls.
    ProtocolParserFactory::setCycleViewHook([this](int type) { mCycleViewCalls << type; });
    // Idle status is the state each test starts in, under which creation resets the source units.
    Settings::instance()->setSaveDataStatus(settings::savedata::E_SAVEDATA_IDLE);
    Settings::instance()->setConnectPlace(0);
}

void TestParserFactory::cleanup()
{
    // Removes the hook, whose capture of this must not outlive the test object.
    ProtocolParserFactory::setCycleViewHook({});
}

void TestParserFactory::noCurrentParserBeforeFirstInstance()
{
    // Declared first so QtTest runs it before any other slot calls instance(); until then the
    // current parser is null.
    QVERIFY(AbstractProtocolParser::getInstance() == nullptr);
}

void TestParserFactory::typeMapsToItsClass_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("className");
    for (const ExpectedRow &row : expectedTable()) {
        // Rows are named by type number, so a failure points straight at the type.
        for (int type : row.types)
            QTest::addRow("%d", type) << type << QString::fromLatin1(row.className);
    }
    // Types that name no product family.
    for (int type : {0, -1, 1026, 2, 131, 1035, 99999})
        QTest::addRow("unlisted %d", type) << type << QString::fromLatin1(kDefaultClass);
}

void TestParserFactory::typeMapsToItsClass()
{
    QFETCH(int, type);
    QFETCH(QString, className);

    // The name comes from the table even when the class isn't built, so this holds for every
    // listed type.
    QCOMPARE(ProtocolParserFactory::parserClassName(type), className);

    QObject parent;
    AbstractProtocolParser *parser = AbstractProtocolParser::createProtocolParser(type, &parent);
    QVERIFY(parser);
    QCOMPARE(parser->parent(), &parent);
    // A built class must match by concrete class name and also report the requested type back.
    if (ProtocolParserFactory::isParserClassBuilt(type)) {
        QCOMPARE(QString::fromLatin1(parser->metaObject()->className()), className);
        QCOMPARE(parser->protocolType(), type);
    } else {
        // A family not built yet, or no family at all: the auto-detecting parser takes the type.
        QCOMPARE(parser->metaObject()->className(), kDefaultClass);
        QCOMPARE(parser->protocolType(), 0);
    }
    // Settings follows the requested type even when it names no family.
    QCOMPARE(Settings::instance()->protocolType(), type);
}

void TestParserFactory::tableHoldsNoOtherTypes()
{
    QSet<int> expected;
    for (const ExpectedRow &row : expectedTable()) {
        for (int type : row.types)
            expected.insert(type);
    }
    const QList<int> types = ProtocolParserFactory::protocolTypes();
    // A list that served one type twice would still give the same set, so the sizes are compared
    // first.
    QCOMPARE(types.size(), expected.size()); // no type served twice
    // Equal sets then rule out both missing and extra types.
    QCOMPARE(QSet<int>(types.begin(), types.end()), expected);
}

void TestParserFactory::createAlignsProductState_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("reachesCycleView");
    QTest::newRow("generation 5") << 130 << true;
    QTest::newRow("gas heat pump beta") << 1006 << true;
    QTest::newRow("no family: 0") << 0 << false;
    QTest::newRow("no family: -1") << -1 << false;
}

void TestParserFactory::createAlignsProductState()
{
    QFETCH(int, type);
    QFETCH(bool, reachesCycleView);

    Settings *settings = Settings::instance();
    // Stale strings show that creation overwrites both texts for every type, including 0 and -1.
    settings->setProductStr(QStringLiteral("stale product"));
    settings->setPetStr(QStringLiteral("stale group"));

    QObject parent;
    AbstractProtocolParser::createProtocolParser(type, &parent);

    // Known families call the hook exactly once with the requested type; types that name no family
    // never call it.
    QCOMPARE(mCycleViewCalls, reachesCycleView ? QList<int>{type} : QList<int>{});
    QCOMPARE(settings->protocolType(), type);
    // The product texts never keep the previous product: catalogue texts for a known model, the stored
    // profile's otherwise.
    QVERIFY(settings->productStr() != QLatin1String("stale product"));
    QVERIFY(settings->petStr() != QLatin1String("stale group"));
    // The model tree is consulted only when it holds a leaf for type: the leaf's parent names the
    // group (petStr) and its grandparent the product (productStr).
    if (const ModelTreeNode *leaf = ModelUtil::instance()->currentModelTree()->findLeafById(type)) {
        QCOMPARE(settings->productStr(), leaf->parent()->parent()->name());
        QCOMPARE(settings->petStr(), leaf->parent()->name());
    }
}

void TestParserFactory::sourceUnitsResetUnlessPlayback_data()
{
    QTest::addColumn<int>("saveDataStatus");
    QTest::addColumn<int>("unitsAfter");
    QTest::newRow("idle") << int(settings::savedata::E_SAVEDATA_IDLE) << 0;
    QTest::newRow("recording") << int(settings::savedata::E_SAVEDATA_RECORDING) << 0;
    QTest::newRow("playback ended") << int(settings::savedata::E_SAVEDATA_PLAYBACK_END) << 0;
    // Only during playback do the units set before creation survive; in each other status creation
    // resets them to 0.
    QTest::newRow("playback keeps the recording's units") << int(settings::savedata::E_SAVEDATA_PLAYBACK) << 1;
}

void TestParserFactory::sourceUnitsResetUnlessPlayback()
{
    QFETCH(int, saveDataStatus);
    QFETCH(int, unitsAfter);

    Settings::instance()->setSaveDataStatus(static_cast<settings::savedata::ENUMS_SAVEDATA_STATUS>(saveDataStatus));
    setSourceUnits(1);
    QObject parent;
    // The units start at 1, so creating a parser for listed type 150 makes any reset to 0 visible.
    AbstractProtocolParser::createProtocolParser(150, &parent);
    QVERIFY(sourceUnitsAre(unitsAfter));
}

void TestParserFactory::instanceKeepsParserOfSameType()
{
    QObject parent;
    AbstractProtocolParser *first = AbstractProtocolParser::instance(130, &parent);
    QVERIFY(first);
    QCOMPARE(AbstractProtocolParser::getInstance(), first);

    // Whatever changed since, a second call for the same type must leave it alone.
    mCycleViewCalls.clear();
    // Units and the Settings type change after the first call, so a second call that rebuilt or
    // realigned anything would show here.
    setSourceUnits(1);
    Settings::instance()->setProtocolType(7);

    // The same type returns the same object without calling the hook, resetting units or writing
    // the Settings type, which stays 7.
    QCOMPARE(AbstractProtocolParser::instance(130, &parent), first);
    QVERIFY(mCycleViewCalls.isEmpty());
    QVERIFY(sourceUnitsAre(1));
    QCOMPARE(Settings::instance()->protocolType(), 7);

    // A later type replaces it, so the next test starts from a different current parser.
    AbstractProtocolParser::instance(0, &parent);
    // Runs the pending deferred delete of the replaced 130 parser now; destroying parent then
    // deletes the type-0 parser.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestParserFactory::instanceReplacesParserWithDeferredDelete()
{
    QObject parent;
    QPointer<AbstractProtocolParser> first = AbstractProtocolParser::instance(130, &parent);
    QPointer<AbstractProtocolParser> second = AbstractProtocolParser::instance(150, &parent);
    QVERIFY(second);
    // A different type builds a new parser, makes it current and writes the new type to Settings.
    QVERIFY(second != first);
    QCOMPARE(AbstractProtocolParser::getInstance(), second.data());
    QCOMPARE(Settings::instance()->protocolType(), 150);

    // Callers may still be inside the old parser: it lives until the event loop takes over.
    QVERIFY(first);
    // Processes only the posted deferred deletes, which destroys the old parser; its QPointer then
    // reads null while the new one stays current.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(second);
    QCOMPARE(AbstractProtocolParser::getInstance(), second.data());
}

void TestParserFactory::currentParserDeletedWithParentIsNotHandedOut()
{
    {
        // The parser is a child of this parent, so leaving the scope deletes it.
        QObject parent;
        AbstractProtocolParser::instance(1031, &parent);
        QVERIFY(AbstractProtocolParser::getInstance());
    }
    // getInstance must return null rather than the deleted object.
    QVERIFY(AbstractProtocolParser::getInstance() == nullptr);
    QObject parent;
    // The same type must build a new parser instead of treating the deleted one as current.
    QVERIFY(AbstractProtocolParser::instance(1031, &parent));
}

OSTREL_TEST_MAIN(TestParserFactory)
#include "tst_parserfactory.moc"
