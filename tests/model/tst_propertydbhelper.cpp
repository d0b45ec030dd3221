/*
 * Tests the PropertyDbHelper singleton, which stores PropertyDbItem readings keyed by name and
 * unit index, together with HeaderDbHelper indoor-key detection and the ValueKind/DataType name
 * tables. cleanup empties both singletons after every test function, so each case starts from an
 * empty store. The cases cover reads of absent values, ordering by unit index, which signals an
 * update emits, background colour rules, setValue on existing items only, and the different
 * ownership effects of removeAll and clear.
 */
#include "fixtures/testenv.h"
#include "model/headerdbhelper.h"
#include "model/propertydbhelper.h"
#include "model/propertydbitem.h"
#include "model/valuekind.h"

#include <QPointer>
#include <QSignalSpy>

class TestPropertyDbHelper : public QObject
{
    Q_OBJECT

private:
    // Every call returns the same instance, so state carries across test functions unless cleanup
    // clears it.
    PropertyDbHelper *store() { return PropertyDbHelper::instance(); }

private slots:
    // QtTest runs this after each test function; headers are cleared too, because
    // indoorKeysComeFromTheIndoorTables registers some.
    void cleanup()
    {
        store()->clear();
        HeaderDbHelper::instance()->clear();
    }

    void readsOfAbsentValuesAreEmpty()
    {
        // Arguments are name, unit index, raw text, display text, kind and type; the raw and
        // display texts are the ones later read by raw_data() and data().
        store()->setItem("air_temp", 0, "c8", "20.0", ValueKind::TEMP, DataType::FLOAT);

        QCOMPARE(store()->value("never_stored", 0), QString());
        QVERIFY(!store()->item("never_stored", 0));
        QVERIFY(store()->items("never_stored").isEmpty());
        QVERIFY(store()->values("never_stored").isEmpty());
        // A known key at an unknown unit, and a key differing only in case, are absent too.
        QVERIFY(!store()->item("air_temp", 1));
        QCOMPARE(store()->value("air_temp", 1), QString());
        QVERIFY(!store()->item("Air_Temp", 0));
        QCOMPARE(store()->value("air_temp", 0), QString("20.0"));
    }

    void readsComeInUnitOrder()
    {
        // Stored in the order 2, 0, 1 but read back as 0, 1, 2, because IndexMap keys items by
        // unit index.
        for (int index : {2, 0, 1})
            store()->setItem("inv1_target", index, "-", QString::number(index * 10), ValueKind::HZ, DataType::INT);

        QCOMPARE(store()->values("inv1_target"), QStringList({"0", "10", "20"}));
        const PropertyDbHelper::IndexMap items = store()->items("inv1_target");
        QCOMPARE(items.keys(), QList<int>({0, 1, 2}));
        for (auto it = items.cbegin(); it != items.cend(); ++it) {
            QCOMPARE(it.value()->name(), QString("inv1_target"));
            // Each item reports its own unit index through count().
            QCOMPARE(it.value()->count(), it.key());
        }
        // getMap holds one entry per name, each mapping unit index to item.
        QCOMPARE(store()->getMap().value("inv1_target").size(), 3);
    }

    void updateSignalsOnlyWhatChanged()
    {
        // doUnitConversion carries the item pointer and fires on every setItem, so the count goes
        // 1, 2, 3 even when the values repeat.
        QSignalSpy conversion(store(), &PropertyDbHelper::doUnitConversion);
        store()->setItem("suction_temp", 0, "fa", "25.0", ValueKind::TEMP, DataType::FLOAT);
        // Every stored reading is offered to unit conversion, the first one included.
        QCOMPARE(conversion.count(), 1);

        PropertyDbItem *item = store()->item("suction_temp", 0);
        QVERIFY(item);
        QCOMPARE(conversion.at(0).at(0).value<PropertyDbItem *>(), item);

        QSignalSpy data(item, &PropertyDbItem::dataChanged);
        QSignalSpy raw(item, &PropertyDbItem::raw_dataChanged);
        QSignalSpy kind(item, &PropertyDbItem::unitChanged);
        QSignalSpy colour(item, &PropertyDbItem::colorChanged);

        // Identical values update nothing, so no item signal fires.
        store()->setItem("suction_temp", 0, "fa", "25.0", ValueKind::TEMP, DataType::FLOAT);
        QCOMPARE(conversion.count(), 2);
        QCOMPARE(data.count() + raw.count() + kind.count() + colour.count(), 0);

        // Raw and display texts both change: one dataChanged with the new text and one
        // raw_dataChanged; the kind is unchanged, so unitChanged stays silent.
        store()->setItem("suction_temp", 0, "fb", "25.1", ValueKind::TEMP, DataType::FLOAT);
        QCOMPARE(conversion.count(), 3);
        QCOMPARE(data.count(), 1);
        QCOMPARE(data.at(0).at(0).toString(), QString("25.1"));
        QCOMPARE(raw.count(), 1);
        QCOMPARE(kind.count(), 0);
        QCOMPARE(store()->item("suction_temp", 0), item); // updated in place, not replaced
    }

    void colours_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("custom");
        // Only transparent counts as no custom background; any other colour, white included, sets
        // customBgColor.
        QTest::newRow("transparent") << QColor(Qt::transparent) << false;
        QTest::newRow("yellow") << QColor(Qt::yellow) << true;
        QTest::newRow("white") << QColor(Qt::white) << true;
    }

    void colours()
    {
        QFETCH(QColor, background);
        QFETCH(bool, custom);

        store()->setItem("fresh", 0, "1", "1", ValueKind::UNKNOWN, DataType::INT, background);
        PropertyDbItem *created = store()->item("fresh", 0);
        QCOMPARE(created->customBgColor(), custom);
        // The foreground colour stays 85,85,85 whatever background is passed.
        QCOMPARE(created->color(), QColor(85, 85, 85));

        // The same rule on an update, starting from the opposite state.
        store()->setItem("updated", 0, "1", "1", ValueKind::UNKNOWN, DataType::INT,
                         custom ? QColor(Qt::transparent) : QColor(Qt::red));
        store()->setItem("updated", 0, "1", "1", ValueKind::UNKNOWN, DataType::INT, background);
        QCOMPARE(store()->item("updated", 0)->customBgColor(), custom);
        // The passed background is stored as given, even when it is transparent.
        QCOMPARE(store()->item("updated", 0)->background_color(), background);
    }

    void alarmFormWithoutHighlightIsThePlainForm()
    {
        store()->setItem("plain", 0, "3c", "60", ValueKind::HZ, DataType::INT);
        // The trailing true is the alarm flag; without a highlight, the resulting item matches the
        // plain one in every checked field.
        store()->setItem("alarm", 0, "3c", "60", ValueKind::HZ, DataType::INT, true);
        const PropertyDbItem *plain = store()->item("plain", 0);
        const PropertyDbItem *alarm = store()->item("alarm", 0);
        QCOMPARE(alarm->color(), plain->color());
        QCOMPARE(alarm->background_color(), plain->background_color());
        QCOMPARE(alarm->customBgColor(), false);
        QCOMPARE(alarm->data(), plain->data());
    }

    void setValueOnlyTouchesExistingItems()
    {
        QSignalSpy conversion(store(), &PropertyDbHelper::doUnitConversion);
        // setValue returns false for a missing item and does not create one.
        QVERIFY(!store()->setValue("missing", 0, "x"));
        QVERIFY(!store()->item("missing", 0));

        store()->setItem("mode", 0, "1", "COOL", ValueKind::UNKNOWN, DataType::STRING);
        // Cleared so that only calls made by setValue are counted.
        conversion.clear();
        // setValue writes both the display and raw texts and does not emit doUnitConversion.
        QVERIFY(store()->setValue("mode", 0, "HEAT"));
        QCOMPARE(store()->item("mode", 0)->data(), QString("HEAT"));
        QCOMPARE(store()->item("mode", 0)->raw_data(), QString("HEAT"));
        QCOMPARE(conversion.count(), 0);
    }

    void clearDestroysAndRemoveAllDefers()
    {
        store()->setItem("a", 0, "1", "1", ValueKind::UNKNOWN, DataType::INT);
        store()->setItem("a", 1, "2", "2", ValueKind::UNKNOWN, DataType::INT);
        QPointer<PropertyDbItem> first = store()->item("a", 0);
        QPointer<PropertyDbItem> second = store()->item("a", 1);

        // removeAll empties the map, but the QPointers stay non-null, so the items are not deleted
        // yet.
        store()->removeAll();
        QVERIFY(store()->getMap().isEmpty());
        QVERIFY(store()->values("a").isEmpty());
        // Holders of earlier pointers may still read them ...
        QVERIFY(first && second);
        QCOMPARE(first->data(), QString("1"));

        // ... and a value stored again is a new item.
        store()->setItem("a", 0, "9", "9", ValueKind::UNKNOWN, DataType::INT);
        // A new setItem after removeAll creates a fresh object instead of reviving the old one.
        QVERIFY(store()->item("a", 0) != first.data());
        QPointer<PropertyDbItem> third = store()->item("a", 0);

        // clear frees everything, including what removeAll took out.
        store()->clear();
        // QPointer turns null on deletion, so clear deleted the two removed items as well as the
        // current one.
        QVERIFY(!first && !second && !third);
        QVERIFY(store()->getMap().isEmpty());
        QCOMPARE(store()->value("a", 0), QString());
    }

    void indoorKeysComeFromTheIndoorTables()
    {
        HeaderDbHelper *headers = HeaderDbHelper::instance();
        // Registers four keys with their header codes; cleanup removes them afterwards.
        headers->addHeader("idu_air_temp", 5008);
        headers->addHeader("sidu_showcase_number", 5015);
        headers->addHeader("air_temp", 5006);
        headers->addHeader("hru_gen5_number", 5018);

        QVERIFY(PropertyDbHelper::isIduItem("idu_air_temp"));
        QVERIFY(PropertyDbHelper::isIduItem("sidu_showcase_number"));
        QVERIFY(!PropertyDbHelper::isIduItem("air_temp"));
        QVERIFY(!PropertyDbHelper::isIduItem("hru_gen5_number"));
        // A key with no registered header is not an indoor item.
        QVERIFY(!PropertyDbHelper::isIduItem("unknown"));
    }

    void kindNamesMatchTheRecordings()
    {
        QCOMPARE(ValueKind::name(ValueKind::TEMP_DIFF), QString("TEMP_DIFF"));
        QCOMPARE(ValueKind::name(ValueKind::ONOFF), QString("ONOFF"));
        // WEIGHT has no recorded name and maps to an empty string.
        QCOMPARE(ValueKind::name(ValueKind::WEIGHT), QString());
        QCOMPARE(ValueKind::fromName("CALORY_EX"), int(ValueKind::CALORY_EX));
        // fromName is case-sensitive, and any unknown name maps to UNKNOWN.
        QCOMPARE(ValueKind::fromName("temp"), int(ValueKind::UNKNOWN));
        QCOMPARE(DataType::name(DataType::WIND), QString("WIND"));
        QCOMPARE(DataType::fromName("LANG"), int(DataType::LANG));
        QCOMPARE(DataType::fromName("nonsense"), int(DataType::UNKNOWN));
    }
};

OSTREL_TEST_MAIN(TestPropertyDbHelper)
#include "tst_propertydbhelper.moc"
