/*
 * Exercises the process-wide ReportDataDbHelper store and the BlackBoxDbItem values it holds,
 * together with the Settings singleton whose odu count and units decide layout and number format.
 * Items are added under integer keys, filled by unit and row, and read back as column titles and
 * flattened rows in key order. The report map, warning list and report parameter are checked as
 * state separate from the items. Both singletons outlive each test function, so cleanup clears
 * them and restores the odu count and units.
 */
#include "fixtures/testenv.h"
#include "model/blackboxdbitem.h"
#include "model/reportdatadbhelper.h"
#include "model/settings.h"

#include <QPointer>

class TestReportDataDbHelper : public QObject
{
    Q_OBJECT

private:
    ReportDataDbHelper *store() { return ReportDataDbHelper::instance(); }
    Settings *settings() { return Settings::instance(); }

private slots:
    // Qt runs this after every test function; without it, items, report data, the report parameter
    // (reset to 17) and the odu and unit settings left by one test would change what the next one
    // sees.
    void cleanup()
    {
        store()->clearBBItems();
        store()->clearReportData();
        store()->setReportParameter(17);
        settings()->setOdu(0);
        settings()->setTemperatureUnit(settings::unit::Celsius);
        settings()->setPressureUnit(settings::unit::kPa);
    }

    // A second addBBItem under key 3 is ignored rather than replacing the first: the same pointer
    // comes back, still with the first name and kind 0, and the count stays 1.
    void duplicateKeyKeepsTheFirstItem()
    {
        store()->addBBItem(3, "High pressure(Ref)", 0);
        BlackBoxDbItem *first = store()->bbItem(3);
        store()->addBBItem(3, "Low pressure", -1);
        QCOMPARE(store()->bbItem(3), first);
        QCOMPARE(first->name(), QString("High pressure(Ref)"));
        QCOMPARE(first->kind(), 0);
        QCOMPARE(store()->bbItemCount(), 1);

        // With an offset the second group lands behind the first.
        store()->addBBItem(0, "Fan step", 0, 5);
        // Added with key 0 and offset 5, the item is found under 5, and insertBBValue needs the
        // same offset to reach it.
        QVERIFY(store()->bbItem(5));
        store()->insertBBValue(0, 0, 0, "7", 5);
        QCOMPARE(store()->bbItem(5)->value(0, 0), QString("7"));
        store()->insertBBValue(42, 0, 0, "lost"); // no such item: nothing happens
        QVERIFY(!store()->bbItem(42));
    }

    // insertValue(unit, row, text) inserts and never overwrites: row 5 on an empty list lands at
    // index 0, row 0 pushes "first" to index 1, and a negative row goes to the front, leaving
    // front, second, first.
    void insertValueShiftsLaterRows()
    {
        BlackBoxDbItem item("Inv1 Target", -1);
        item.insertValue(0, 5, "first");
        QCOMPARE(item.value(0, 0), QString("first"));
        item.insertValue(0, 0, "second");
        QCOMPARE(item.value(0, 0), QString("second"));
        QCOMPARE(item.value(0, 1), QString("first"));
        item.insertValue(0, -4, "front");
        QCOMPARE(item.value(0, 0), QString("front"));

        // Units 4 and -1 are rejected, so unit 0 keeps three values (index 3 reads empty); reads
        // at a bad unit or row return an empty QString.
        item.insertValue(4, 0, "ignored");
        item.insertValue(-1, 0, "ignored");
        QCOMPARE(item.value(4, 0), QString());
        QCOMPARE(item.value(0, 3), QString());
        QCOMPARE(item.value(0, -1), QString());
        QCOMPARE(item.value(1, 0), QString());
    }

    // The unit count is the odu setting plus one (1 gives M and S1, 3 gives M to S3, -1 none).
    // Kind -1 makes one suffixed column per unit, kind 0 a master-only column, kind -2 one plain
    // column whose row holds every unit's value, other kinds nothing; with no units kind -2 keeps
    // its title but its row is empty.
    void layoutFollowsConfiguredUnits_data()
    {
        QTest::addColumn<int>("odu");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("row0");

        // Every unit holds one value per row: "m0", "s1-0", ...
        QTest::newRow("per unit, two units")
            << 1 << -1 << QStringList({"Inv1 Target(M)", "Inv1 Target(S1)"}) << QStringList({"m0", "s1-0"});
        QTest::newRow("per unit, four units")
            << 3 << -1 << QStringList({"Inv1 Target(M)", "Inv1 Target(S1)", "Inv1 Target(S2)", "Inv1 Target(S3)"})
            << QStringList({"m0", "s1-0", "s2-0", "s3-0"});
        QTest::newRow("master only, two units") << 1 << 0 << QStringList({"Inv1 Target"}) << QStringList({"m0"});
        QTest::newRow("all in one, two units")
            << 1 << -2 << QStringList({"Inv1 Target"}) << QStringList({"m0", "s1-0"});
        QTest::newRow("master only, no unit") << -1 << 0 << QStringList() << QStringList();
        QTest::newRow("per unit, no unit") << -1 << -1 << QStringList() << QStringList();
        QTest::newRow("all in one, no unit") << -1 << -2 << QStringList({"Inv1 Target"}) << QStringList();
        QTest::newRow("unknown kind") << 1 << 5 << QStringList() << QStringList();
    }

    // All four units get a row-0 value, so only the odu setting and kind decide which of them
    // appear; rows 1 and -1 stay empty.
    void layoutFollowsConfiguredUnits()
    {
        QFETCH(int, odu);
        QFETCH(int, kind);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, row0);

        settings()->setOdu(odu);
        BlackBoxDbItem item("Inv1 Target", kind);
        item.insertValue(0, 0, "m0");
        for (int u = 1; u < 4; ++u)
            item.insertValue(u, 0, QString("s%1-0").arg(u));
        QCOMPARE(item.columnNames(), titles);
        QCOMPARE(item.valuesAt(0), row0);
        QVERIFY(item.valuesAt(1).isEmpty());
        QVERIFY(item.valuesAt(-1).isEmpty());
    }

    // valuesAt takes the value at that row from each unit whose list reaches it and skips the
    // rest: row 2 gives only m2, since unit 1 holds two values.
    void shortListsLeaveGaps()
    {
        settings()->setOdu(1);
        BlackBoxDbItem item("Inv1 Target", -1);
        for (int row = 0; row < 3; ++row)
            item.insertValue(0, row, QString("m%1").arg(row));
        for (int row = 0; row < 2; ++row)
            item.insertValue(1, row, QString("s%1").arg(row));
        QCOMPARE(item.valuesAt(1), QStringList({"m1", "s1"}));
        QCOMPARE(item.valuesAt(2), QStringList({"m2"}));
    }

    // Keys are added as 2, 0, 1 but read as 0, 1, 2: High (kind -1) gives two columns, Mode (kind
    // -2) one title yet two values, Low (kind 0) one, so row 0 has five values for four titles.
    void blackboxFileInKeyOrder()
    {
        settings()->setOdu(1);
        store()->addBBItem(2, "Low", 0);
        store()->addBBItem(0, "High", -1);
        store()->addBBItem(1, "Mode", -2);
        store()->insertBBValue(0, 0, 0, "h-m");
        store()->insertBBValue(0, 1, 0, "h-s");
        store()->insertBBValue(1, 0, 0, "cool");
        store()->insertBBValue(1, 1, 0, "heat");
        store()->insertBBValue(2, 0, 0, "l-m");

        QCOMPARE(store()->bbColumnNames(), QStringList({"High(M)", "High(S1)", "Mode", "Low"}));
        QCOMPARE(store()->bbRowValues(0), QStringList({"h-m", "h-s", "cool", "heat", "l-m"}));
        QVERIFY(store()->bbRowValues(1).isEmpty());
    }

    // QPointer turns null when its object is deleted, so these checks show removal and clearing
    // delete the items; removing absent key 7 leaves the count at 2.
    void removedItemsAreFreed()
    {
        store()->addBBItem(0, "a", 0);
        store()->addBBItem(1, "b", 0);
        store()->addBBItem(2, "c", 0);
        QPointer<BlackBoxDbItem> a = store()->bbItem(0);
        QPointer<BlackBoxDbItem> b = store()->bbItem(1);

        store()->removeBBItems(1);
        QVERIFY(!b);
        QVERIFY(!store()->bbItem(1));
        QCOMPARE(store()->bbItemCount(), 2);
        store()->removeBBItems(7); // absent: nothing changes
        QCOMPARE(store()->bbItemCount(), 2);

        store()->clearBBItems();
        QVERIFY(!a);
        QCOMPARE(store()->bbItemCount(), 0);
    }

    // Values are kept as text: a later call on a key replaces the value, a double gets two
    // decimals (3.14159 gives 3.14), an int plain digits.
    void reportValues()
    {
        store()->setReportData("TEXT_MODEL_NAME", QString("Kestra 5"));
        store()->setReportData("ID_ITR_ODU_TEMP", 3.14159);
        store()->setReportData("ID_ITR_COUNT", 12);
        store()->setReportData("TEXT_MODEL_NAME", QString("Kestra 5 HR"));
        const QMap<QString, QString> map = store()->reportDataMap();
        QCOMPARE(map.value("TEXT_MODEL_NAME"), QString("Kestra 5 HR"));
        QCOMPARE(map.value("ID_ITR_ODU_TEMP"), QString("3.14"));
        QCOMPARE(map.value("ID_ITR_COUNT"), QString("12"));
    }

    // clearReportData empties the map and the warnings but keeps black-box items and the report
    // parameter; clearBBItems in turn keeps the map.
    void clearsAreIndependent()
    {
        store()->setReportData("TEXT_SITE_NAME", QString("Site"));
        store()->addItrWarning("first");
        store()->addItrWarning("second");
        QCOMPARE(store()->itrWarnings(), QStringList({"first", "second"}));
        store()->addBBItem(0, "a", 0);
        store()->setReportParameter(16);

        store()->clearReportData();
        QVERIFY(store()->reportDataMap().isEmpty());
        QVERIFY(store()->itrWarnings().isEmpty());
        QCOMPARE(store()->bbItemCount(), 1);
        QCOMPARE(store()->reportParameter(), 16);

        store()->setReportData("TEXT_SITE_NAME", QString("Site"));
        store()->clearBBItems();
        QCOMPARE(store()->reportDataMap().size(), 1);
    }

    // Kind 0 converts temperatures (25 C gives 25*9/5+32 = 77.00), kind 2 differences without the
    // offset (5 gives 9.00), kind 1 pressures, with kPa cut toward zero (-3.7 gives -3) and psi to
    // two decimals (101.9 / 6.89473 = 14.78). Other kinds ignore units and keep six significant
    // digits.
    void formatValue_data()
    {
        QTest::addColumn<int>("temperatureUnit");
        QTest::addColumn<int>("pressureUnit");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");

        QTest::newRow("temp C") << 0 << 0 << 25.0 << 0 << "25.00";
        QTest::newRow("temp F") << 1 << 0 << 25.0 << 0 << "77.00";
        QTest::newRow("diff F") << 1 << 0 << 5.0 << 2 << "9.00";
        QTest::newRow("diff C") << 0 << 0 << -1.5 << 2 << "-1.50";
        QTest::newRow("kPa truncates") << 0 << 0 << 101.9 << 1 << "101";
        QTest::newRow("kPa negative truncates") << 0 << 0 << -3.7 << 1 << "-3";
        QTest::newRow("psi") << 0 << 1 << 101.9 << 1 << "14.78";
        // kgf/cm2 is a unit of its own: 2450 kPa are 24.98 kgf/cm2, not "2450".
        QTest::newRow("kgcm") << 0 << 2 << 2450.0 << 1 << "24.98";
        QTest::newRow("other kind") << 1 << 1 << 0.1234567 << 5 << "0.123457";
        QTest::newRow("other kind integer") << 0 << 0 << 60.0 << 3 << "60";
    }

    void formatValue()
    {
        QFETCH(int, temperatureUnit);
        QFETCH(int, pressureUnit);
        QFETCH(double, value);
        QFETCH(int, kind);
        QFETCH(QString, expected);
        settings()->setTemperatureUnit(settings::unit::Temperature(temperatureUnit));
        settings()->setPressureUnit(settings::unit::Pressure(pressureUnit));
        QCOMPARE(ReportDataDbHelper::formatValue(value, kind), expected);
    }
};

OSTREL_TEST_MAIN(TestReportDataDbHelper)
#include "tst_reportdatadbhelper.moc"
