/*
 * Checks the catalogue of display texts: list sizes and uniqueness, texts that differ only in
 * spacing, unit labels indexed by the settings enums, how a single model text is built from a base
 * and a kind, and which product and group pairs count as having heat-recovery units. The texts
 * serve as exact lookup keys, so every check compares them literally, blanks and case included.
 */
#include "fixtures/testenv.h"
#include "model/catalogue.h"
#include "model/settings.h"

#include <QSet>

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void textListsAreCompleteAndDistinct_data();
    void textListsAreCompleteAndDistinct();
    void textsLookAlikeButDiffer();
    void unitLabelsFollowTheEnumerations();
    void singleModelText_data();
    void singleModelText();
    void heatRecoveryProducts_data();
    void heatRecoveryProducts();
};

void TestCatalogue::textListsAreCompleteAndDistinct_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("count");

    // Counts pin each list's size, so adding or removing a text must update its row.
    QTest::newRow("families") << catalogue::familyTexts() << 13;
    QTest::newRow("groups and models") << catalogue::groupAndModelTexts() << 57;
    QTest::newRow("indoor kinds") << catalogue::indoorKindTexts() << 15;
    QTest::newRow("guide titles") << catalogue::guideTitles() << 3;
}

void TestCatalogue::textListsAreCompleteAndDistinct()
{
    QFETCH(QStringList, texts);
    QFETCH(int, count);

    QCOMPARE(texts.size(), count);
    // Building a set removes duplicates; equal sizes mean every text is distinct.
    QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), count);
    for (const QString &text : texts) {
        // Keys are compared exactly: no stray or doubled blanks.
        QVERIFY2(!text.isEmpty() && text == text.simplified(), qPrintable(text));
    }
}

void TestCatalogue::textsLookAlikeButDiffer()
{
    using namespace catalogue;
    // These texts differ only by the blank after '&', and the one with the blank must stay out of
    // the group and model list.
    QCOMPARE(QString(model::SplitMonobloc), QStringLiteral("Split&Monobloc"));
    QVERIFY(model::SplitMonobloc != QLatin1String("Split& Monobloc")); // the guide name is no model text
    QVERIFY(!groupAndModelTexts().contains(QStringLiteral("Split& Monobloc")));
    QCOMPARE(QString(model::GHPAvexII), QStringLiteral("GHP Avex& II"));
    // One text serves both as a model and as an indoor kind.
    QCOMPARE(QString(model::RAC), QString(kind::RAC));
    QVERIFY(indoorKindTexts().contains(model::RAC));
    // The None model is the empty text, which the non-empty check keeps out of every checked list.
    QVERIFY(model::None.isEmpty());
    // Models outside the trees and guide titles never collide with tree texts.
    const QStringList treeTexts = groupAndModelTexts() + familyTexts();
    for (QLatin1String text : {model::ZezeraVuzez, model::VarevAvuvuraZOV2, model::GHPAvexM, guide::IndoorPcb,
                               guide::OutdoorPcb, guide::WifiConnection})
        QVERIFY2(!treeTexts.contains(text), text.data());
}

void TestCatalogue::unitLabelsFollowTheEnumerations()
{
    using namespace settings::unit;
    // Each label list is indexed by enum value, so label order must follow the enum; value() gives
    // an empty string for an index out of range, failing the compare instead of crashing.
    QCOMPARE(catalogue::unit::temperatureLabels().value(Celsius), QStringLiteral("C"));
    QCOMPARE(catalogue::unit::temperatureLabels().value(Fahrenheit), QStringLiteral("F"));
    QCOMPARE(catalogue::unit::pressureLabels().value(kPa), QStringLiteral("kPa"));
    QCOMPARE(catalogue::unit::pressureLabels().value(psi), QStringLiteral("psi"));
    QCOMPARE(catalogue::unit::pressureLabels().value(kgcm), QStringLiteral("kgcm"));
    // Capacity runs the other way round: value 0 is the code shown as kBtu/h.
    QCOMPARE(catalogue::unit::caloryLabels().value(kBtuh), QStringLiteral("kBtu/h"));
    QCOMPARE(catalogue::unit::caloryLabels().value(kW), QStringLiteral("kW"));
    QCOMPARE(catalogue::unit::fluxLabels().value(m3h), QStringLiteral("m3/h"));
    QCOMPARE(catalogue::unit::fluxLabels().value(galm), QStringLiteral("gal/m"));
    // Three pressure units, matching the three checked above.
    QCOMPARE(catalogue::unit::pressureLabels().size(), 3);
}

void TestCatalogue::singleModelText_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");

    QTest::newRow("pressure") << "Pressure"
                              << "CST"
                              << "Pressure (CST)";
    QTest::newRow("temp") << "Temp"
                          << "Multi"
                          << "Temp (Multi)";
    QTest::newRow("monobloc") << "Split&Monobloc"
                              << "AWHP"
                              << "Split&Monobloc (AWHP)";
    // A kind holding a placeholder must not be substituted a second time.
    QTest::newRow("placeholder in base") << "%2"
                                         << "RAC"
                                         << "%2 (RAC)";
}

void TestCatalogue::singleModelText()
{
    QFETCH(QString, base);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QCOMPARE(catalogue::singleModelText(base, kind), text);
}

void TestCatalogue::heatRecoveryProducts_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("pet");
    QTest::addColumn<bool>("heatRecovery");

    // A recovery family counts for any group text, even an empty one.
    QTest::newRow("recovery family, any group") << "Kestra H/R"
                                                << "Kestra IV HR" << true;
    QTest::newRow("recovery family, empty group") << "Kestra H/R"
                                                  << "" << true;
    for (const char *group :
         {"Fenta II HR", "Fenta IV HR", "Kestra IV HR", "Kestra S HP/HR", "Fenta V HR", "Kestra 5 HR"})
        QTest::addRow("group %s", group) << "Kestra Fenta" << group << true;
    QTest::newRow("heat pump") << "Kestra H/P"
                               << "Kestra 5" << false;
    // Here the product is neither recovery family, so a second text ending in HR alone gives
    // false.
    QTest::newRow("recovery model text is no group") << "Kestra S"
                                                     << "Kestra S HR" << false;
    // Lowercased versions of a counted family and group give false, so matching is case-sensitive.
    QTest::newRow("case counts") << "kestra h/r"
                                 << "kestra 5 hr" << false;
}

void TestCatalogue::heatRecoveryProducts()
{
    QFETCH(QString, product);
    QFETCH(QString, pet);
    QFETCH(bool, heatRecovery);
    QCOMPARE(catalogue::hasHeatRecoveryUnits(product, pet), heatRecovery);
}

// The moc include below is needed because this Q_OBJECT class is declared in the source file
// itself.
OSTREL_TEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
