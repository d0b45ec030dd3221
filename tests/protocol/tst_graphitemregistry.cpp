/*
 * Tests the process-wide graph item registry through its single instance. Before every test,
 * init() fills it with two separate groups both named "SC" and a "tvi" key that appears twice in
 * the later one. After each call, the whole registry is compared as text through snapshot(), so a
 * change to any other group also fails the test. The rows check that group names match exactly,
 * with case and trailing blanks counting, and that only the later of two groups with the same name
 * is used.
 */
#include "fixtures/testenv.h"
#include "protocol/graphitemregistry.h"

namespace {

// Leaving the caption empty makes it equal to the key. Every item gets valueKind 8 and the same
// colour; snapshots show only the key and unitIndex.
GraphItem item(const QString &key, const QString &caption = QString(), int unitIndex = 0)
{
    return GraphItem{key, caption.isEmpty() ? key : caption, 8, QStringLiteral("#00ffff"), unitIndex};
}

// Each item is written as key/unitIndex, so the two "tvi" entries of the later "SC" group read
// tvi/0 and tvi/1 and can be told apart in the expected lists.
QStringList keysOf(const GraphItemGroup *group)
{
    QStringList keys;
    for (const GraphItem &i : group->items())
        keys << i.key + QLatin1Char('/') + QString::number(i.unitIndex);
    return keys;
}

// Every group as "name: key/unit key/unit", to compare the whole registry at once.
QStringList snapshot()
{
    QStringList lines;
    // Groups come out in registry order, so the expected lists also check where an item landed. A
    // group with no items shows as "name: " with a trailing space, because joining an empty list
    // gives an empty string.
    for (const GraphItemGroup *group : GraphItemRegistry::instance()->groups())
        lines << group->name() + QStringLiteral(": ") + keysOf(group).join(QLatin1Char(' '));
    return lines;
}

} // namespace

class TestGraphItemRegistry : public QObject
{
    Q_OBJECT

private slots:
    // A parser's typical fill: the duplicate "SC" group and the repeated "tvi" key are what the
    // last-match rules are about.
    void init()
    {
        // init runs before every test function, so each test starts from these four groups no
        // matter what the previous test changed.
        GraphItemRegistry *r = GraphItemRegistry::instance();
        r->clear();
        r->addGroup(QStringLiteral("Hz"), {item(QStringLiteral("inv1_hz")), item(QStringLiteral("fan_hz"))});
        // Calling addGroup twice with "SC" makes two separate groups rather than merging them, as
        // the untouched snapshot's two "SC" lines show.
        r->addGroup(QStringLiteral("SC"), {item(QStringLiteral("sc_a"))});
        r->addGroup(QStringLiteral("SC"), {item(QStringLiteral("tvi"), {}, 0), item(QStringLiteral("sc_b")),
                                           item(QStringLiteral("tvi"), {}, 1)});
        // appendGroup takes a group built on the heap; the test keeps no pointer to it.
        r->appendGroup(new GraphItemGroup(QStringLiteral("IDU"), {item(QStringLiteral("idu_pipe_in"))}));
    }

    // The registry is a singleton, so without this the last test's state would still be there
    // after the run.
    void cleanupTestCase() { GraphItemRegistry::instance()->clear(); }

    void instanceIsOneObject()
    {
        // Two calls return the same pointer, and the instance has no QObject parent.
        QCOMPARE(GraphItemRegistry::instance(), GraphItemRegistry::instance());
        QCOMPARE(GraphItemRegistry::instance()->parent(), nullptr);
    }

    void setItem_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QStringList>("after");
        // Every row whose setItem returns false must leave this exact init() fill in place.
        const QStringList untouched{"Hz: inv1_hz/0 fan_hz/0", "SC: sc_a/0", "SC: tvi/0 sc_b/0 tvi/1",
                                    "IDU: idu_pipe_in/0"};
        // The new item goes to the end of the second "SC" group, while the first "SC" group keeps
        // only sc_a.
        QTest::newRow("duplicate name: the later group")
            << "SC" << true
            << QStringList{"Hz: inv1_hz/0 fan_hz/0", "SC: sc_a/0", "SC: tvi/0 sc_b/0 tvi/1 tvi_eev/0",
                           "IDU: idu_pipe_in/0"};
        QTest::newRow("appended at the end") << "Hz" << true
                                             << QStringList{"Hz: inv1_hz/0 fan_hz/0 tvi_eev/0", "SC: sc_a/0",
                                                            "SC: tvi/0 sc_b/0 tvi/1", "IDU: idu_pipe_in/0"};
        QTest::newRow("unknown group") << "SH" << false << untouched;
        // Names are compared exactly: "hz", "Hz " and the empty name all miss "Hz".
        QTest::newRow("case differs") << "hz" << false << untouched;
        QTest::newRow("trailing blank") << "Hz " << false << untouched;
        QTest::newRow("empty name") << "" << false << untouched;
    }

    void setItem()
    {
        QFETCH(QString, group);
        QFETCH(bool, added);
        QFETCH(QStringList, after);
        // The caption differs from the key, so the check below shows that the stored caption is
        // the one passed in and not one derived from the key.
        const GraphItem tvi{QStringLiteral("tvi_eev"), QStringLiteral("TVI EEV"), 8, QStringLiteral("#00ffff"), 0};
        QCOMPARE(GraphItemRegistry::instance()->setItem(group, tvi), added);
        QCOMPARE(snapshot(), after);
        if (added) {
            // group("SC") returns the later group, the one that setItem appended to.
            const GraphItem &stored = GraphItemRegistry::instance()->group(group)->items().last();
            QCOMPARE(stored.caption, QStringLiteral("TVI EEV"));
            QCOMPARE(stored.valueKind, 8);
            QCOMPARE(stored.color, QStringLiteral("#00ffff"));
        }
    }

    void removeItem_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QStringList>("after");
        // This is the init() fill, which every failed removal must leave unchanged.
        const QStringList untouched{"Hz: inv1_hz/0 fan_hz/0", "SC: sc_a/0", "SC: tvi/0 sc_b/0 tvi/1",
                                    "IDU: idu_pipe_in/0"};
        QTest::newRow("plain removal") << "Hz"
                                       << "inv1_hz" << true
                                       << QStringList{"Hz: fan_hz/0", "SC: sc_a/0", "SC: tvi/0 sc_b/0 tvi/1",
                                                      "IDU: idu_pipe_in/0"};
        // Only tvi/1, the later of the two "tvi" entries in the group, is removed; tvi/0 stays.
        QTest::newRow("repeated key: only the later one")
            << "SC"
            << "tvi" << true
            << QStringList{"Hz: inv1_hz/0 fan_hz/0", "SC: sc_a/0", "SC: tvi/0 sc_b/0", "IDU: idu_pipe_in/0"};
        // The earlier "SC" group is never searched once a later one has the name.
        QTest::newRow("key only in the earlier duplicate") << "SC"
                                                           << "sc_a" << false << untouched;
        // A key is looked for only in the named group, even when another group holds it.
        QTest::newRow("key of another group") << "Hz"
                                              << "sc_b" << false << untouched;
        // Keys, like group names, are compared with case.
        QTest::newRow("key case differs") << "Hz"
                                          << "INV1_HZ" << false << untouched;
        QTest::newRow("unknown group") << "SH"
                                       << "inv1_hz" << false << untouched;
        QTest::newRow("group case differs") << "hz"
                                            << "inv1_hz" << false << untouched;
    }

    void removeItem()
    {
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(bool, removed);
        QFETCH(QStringList, after);
        QCOMPARE(GraphItemRegistry::instance()->removeItem(group, key), removed);
        QCOMPARE(snapshot(), after);
    }

    // Emptying a group does not delete it. A second removal finds nothing and returns false, and
    // setItem can still fill the group again.
    void removingTheLastItemKeepsTheGroup()
    {
        GraphItemRegistry *r = GraphItemRegistry::instance();
        QVERIFY(r->removeItem(QStringLiteral("IDU"), QStringLiteral("idu_pipe_in")));
        QVERIFY(!r->removeItem(QStringLiteral("IDU"), QStringLiteral("idu_pipe_in")));
        // The IDU group was appended last, so it is the last line, now empty.
        QCOMPARE(snapshot().last(), QStringLiteral("IDU: "));
        QVERIFY(r->setItem(QStringLiteral("IDU"), item(QStringLiteral("idu_pipe_out"))));
        QCOMPARE(snapshot().last(), QStringLiteral("IDU: idu_pipe_out/0"));
    }

    void clearEmptiesEverything()
    {
        // After clear, no group is left for setItem or removeItem to match, whatever the name.
        GraphItemRegistry *r = GraphItemRegistry::instance();
        r->clear();
        QVERIFY(r->groups().isEmpty());
        // QString() adds a null name to the names tried.
        for (const QString &name : {QStringLiteral("Hz"), QStringLiteral("SC"), QStringLiteral("IDU"), QString()})
            QVERIFY(!r->setItem(name, item(QStringLiteral("x"))));
        QVERIFY(!r->removeItem(QStringLiteral("Hz"), QStringLiteral("inv1_hz")));
        r->clear(); // clearing an empty registry is harmless
        // With only a name, addGroup makes an empty group that setItem can then fill.
        r->addGroup(QStringLiteral("Hz"));
        QVERIFY(r->setItem(QStringLiteral("Hz"), item(QStringLiteral("inv1_hz"))));
        QCOMPARE(snapshot(), QStringList{"Hz: inv1_hz/0"});
    }
};

OSTREL_TEST_MAIN(TestGraphItemRegistry)
#include "tst_graphitemregistry.moc"
