/*
 * Tests the HeaderDbHelper singleton, a store of ordered header rows kept per numeric table, each
 * row a HeaderDbItem with a name, a colour, a background colour and its table id. Each test
 * reaches the one shared instance through store() or the helpers, fills a table, changes it with
 * add, insert, insert-after, replace or remove, and reads back names and rows. cleanup() clears
 * the store after each test. Rows taken out of a table stay alive until clear(), which QPointer
 * checks make visible.
 */
#include "fixtures/testenv.h"
#include "model/headerdbhelper.h"
#include "model/headerdbitem.h"

#include <QPointer>

namespace {
// Returns the names of a table's rows in the store's order, so order checks can compare plain
// string lists.
QStringList keysOf(int table)
{
    QStringList keys;
    for (const HeaderDbItem *item : HeaderDbHelper::instance()->headers(table))
        keys.append(item->name());
    return keys;
}

// Appends each key with addHeader's default colours, so the rows follow the list's order, which
// the position tests rely on.
void fill(int table, const QStringList &keys)
{
    for (const QString &key : keys)
        HeaderDbHelper::instance()->addHeader(key, table);
}
} // namespace

class TestHeaderDbHelper : public QObject
{
    Q_OBJECT

private:
    HeaderDbHelper *store() { return HeaderDbHelper::instance(); }

private slots:
    // Runs after every test slot. The store is a process-wide singleton, so without clear() rows
    // from one test, such as table 5001, would still be there in the next.
    void cleanup() { store()->clear(); }

    void addingAgainRecoloursInPlace()
    {
        fill(5001, {"highpress_target", "lowpress_trace", "sh_target"});
        // Keeps the middle row's pointer so the re-add below can be shown to change this same
        // object rather than create a new one.
        HeaderDbItem *item = store()->headers(5001).at(1);
        QCOMPARE(item->color(), QColor(Qt::black));
        QCOMPARE(item->background_color(), QColor(Qt::white));
        QCOMPARE(item->model(), 5001);

        // Adding a key the table already has recolours that row where it stands; no duplicate is
        // appended and the order does not change.
        store()->addHeader("lowpress_trace", 5001, Qt::red, Qt::yellow);
        QCOMPARE(keysOf(5001), QStringList({"highpress_target", "lowpress_trace", "sh_target"}));
        QCOMPARE(store()->headers(5001).at(1), item);
        QCOMPARE(item->color(), QColor(Qt::red));
        QCOMPARE(item->background_color(), QColor(Qt::yellow));

        // The same key in another table is a row of its own.
        store()->addHeader("lowpress_trace", 5002);
        QVERIFY(store()->headers(5002).at(0) != item);
        QVERIFY(store()->contains(5002, "lowpress_trace"));
        // Key lookup is case-sensitive.
        QVERIFY(!store()->contains(5002, "LOWPRESS_TRACE"));
    }

    void insertAtPosition_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("expected");
        // Positions are clamped: anything below 0 inserts at the front, and anything past the last
        // index appends.
        QTest::newRow("negative") << -3 << QStringList({"x", "a", "b", "c"});
        QTest::newRow("first") << 0 << QStringList({"x", "a", "b", "c"});
        QTest::newRow("middle") << 2 << QStringList({"a", "b", "x", "c"});
        QTest::newRow("end") << 3 << QStringList({"a", "b", "c", "x"});
        QTest::newRow("past end") << 99 << QStringList({"a", "b", "c", "x"});
    }

    void insertAtPosition()
    {
        QFETCH(int, position);
        QFETCH(QStringList, expected);
        fill(5005, {"a", "b", "c"});
        store()->insertHeader("x", 5005, position);
        QCOMPARE(keysOf(5005), expected);
    }

    void insertingAPresentKeyChangesNothing()
    {
        fill(5005, {"a", "b"});
        store()->addHeader("c", 5005, Qt::blue, Qt::green);
        // Unlike addHeader, inserting a key that is already present leaves the row's colours and
        // place alone, even with position 0.
        store()->insertHeader("c", 5005, Qt::red, Qt::red, 0);
        QCOMPARE(keysOf(5005), QStringList({"a", "b", "c"}));
        QCOMPARE(store()->headers(5005).at(2)->color(), QColor(Qt::blue));
        QCOMPARE(store()->headers(5005).at(2)->background_color(), QColor(Qt::green));
    }

    void insertAfter_data()
    {
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("behind anchor") << QStringList({"a", "b", "c"}) << "a" << QStringList({"a", "x", "b", "c"});
        QTest::newRow("anchor last") << QStringList({"a", "b", "c"}) << "c" << QStringList({"a", "b", "c", "x"});
        // If the anchor is absent the new key goes to the front; if the key itself exists the
        // table is left as it was.
        QTest::newRow("anchor missing") << QStringList({"a", "b"}) << "z" << QStringList({"x", "a", "b"});
        QTest::newRow("empty table") << QStringList() << "a" << QStringList({"x"});
        QTest::newRow("key already there") << QStringList({"x", "a"}) << "a" << QStringList({"x", "a"});
    }

    void insertAfter()
    {
        QFETCH(QStringList, table);
        QFETCH(QString, anchor);
        QFETCH(QStringList, expected);
        fill(5006, table);
        store()->insertHeaderAfter("x", anchor, 5006);
        QCOMPARE(keysOf(5006), expected);
        // The inserted row records the table it belongs to.
        QCOMPARE(store()->headers(5006).at(expected.indexOf("x"))->model(), 5006);
    }

    void replaceTakesThePlace()
    {
        fill(5002, {"a", "b", "c", "d"});
        store()->addHeader("c", 5002, Qt::red, Qt::yellow);
        // QPointer turns null once the object is deleted, so it shows whether the replaced row was
        // freed.
        QPointer<HeaderDbItem> old = store()->headers(5002).at(2);

        store()->replaceHeader("c", "n", 5002);
        QCOMPARE(keysOf(5002), QStringList({"a", "b", "n", "d"}));
        const HeaderDbItem *replacement = store()->headers(5002).at(2);
        QCOMPARE(replacement->color(), QColor(Qt::black));
        QCOMPARE(replacement->background_color(), QColor(Qt::white));
        // The old row is out of the table but still readable by whoever held it.
        QVERIFY(old);
        QCOMPARE(old->name(), QString("c"));

        // An old key that isn't in the table changes nothing.
        store()->replaceHeader("zz", "y", 5002);
        QCOMPARE(keysOf(5002), QStringList({"a", "b", "n", "d"}));

        // A new key already elsewhere: the old row goes, nothing is added.
        store()->replaceHeader("b", "d", 5002);
        // b was dropped and the existing d kept its place at the end, which leaves three rows.
        QCOMPARE(keysOf(5002), QStringList({"a", "n", "d"}));
    }

    void removedRowsLiveUntilClear()
    {
        fill(5003, {"a", "b", "c"});
        QPointer<HeaderDbItem> removed = store()->headers(5003).at(1);
        QPointer<HeaderDbItem> kept = store()->headers(5003).at(0);

        store()->removeHeader("missing", 5003);
        QCOMPARE(keysOf(5003), QStringList({"a", "b", "c"}));

        store()->removeHeader("b", 5003);
        QCOMPARE(keysOf(5003), QStringList({"a", "c"}));
        QVERIFY(removed);
        QCOMPARE(removed->name(), QString("b"));

        // clear() deletes both detached and current rows, and both QPointers go null.
        store()->clear();
        QVERIFY(!removed);
        QVERIFY(!kept);
        QVERIFY(store()->headers(5003).isEmpty());
    }

    void emptyTables()
    {
        fill(5001, {"a"});
        // Unknown table ids give an empty list and contains() is false, whatever other tables
        // hold.
        QVERIFY(store()->headers(5023).isEmpty());
        QVERIFY(store()->headers(9999).isEmpty());
        QVERIFY(!store()->contains(5023, "a"));
        QVERIFY(!store()->contains(9999, "a"));
        // Reading does not create a table.
        QVERIFY(store()->headers(5023).isEmpty());
    }
};

OSTREL_TEST_MAIN(TestHeaderDbHelper)
#include "tst_headerdbhelper.moc"
