/*
 * Keeps, for each table id, an ordered list of heap-allocated HeaderDbItem rows keyed by name,
 * reached through one shared instance. Every edit reads a table's list out of m_tables by value,
 * changes that copy and writes it back with insert, so an unknown table id starts as an empty
 * list. Rows taken out are parked in m_retired, and rows are deleted only by clear(), which the
 * destructor also runs.
 */
#include "model/headerdbhelper.h"

#include "model/headerdbitem.h"

#include <QDebug>
#include <QPointer>

namespace {
QPointer<HeaderDbHelper> s_instance;
}

// The parent only counts on the call that creates the object. QPointer turns null if the object is
// destroyed, and the next call then builds a new one.
HeaderDbHelper *HeaderDbHelper::instance(QObject *parent)
{
    if (!s_instance)
        s_instance = new HeaderDbHelper(parent);
    return s_instance;
}

HeaderDbHelper::HeaderDbHelper(QObject *parent) : QObject(parent) {}

HeaderDbHelper::~HeaderDbHelper()
{
    clear();
}

// Linear scan with an exact, case-sensitive name comparison; returns the first match, or -1 when
// there is none.
int HeaderDbHelper::indexOf(const QList<HeaderDbItem *> &list, const QString &key)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i)->name() == key)
            return i;
    }
    return -1;
}

void HeaderDbHelper::addHeader(const QString &key, int table)
{
    addHeader(key, table, Qt::black, Qt::white);
}

void HeaderDbHelper::addHeader(const QString &key, int table, const QColor &color, const QColor &background)
{
    QList<HeaderDbItem *> list = m_tables.value(table);
    const int found = indexOf(list, key);
    if (found >= 0) {
        // A second registration recolours the row but keeps its place.
        HeaderDbItem *item = list.at(found);
        item->setModel(table);
        item->setColor(color);
        item->setBackground_color(background);
        return;
    }
    list.append(new HeaderDbItem(key, table, color, background));
    m_tables.insert(table, list);
}

void HeaderDbHelper::insertHeader(const QString &key, int table, int position)
{
    insertHeader(key, table, Qt::black, Qt::white, position);
}

void HeaderDbHelper::insertHeader(const QString &key, int table, const QColor &color, const QColor &background,
                                  int position)
{
    QList<HeaderDbItem *> list = m_tables.value(table);
    // Unlike addHeader, an existing key is left untouched, colours included.
    if (indexOf(list, key) >= 0)
        return;
    // Out-of-range positions are clamped: in a list of three rows, position 10 appends at index 3
    // and -2 inserts at index 0.
    list.insert(qBound(0, position, list.size()), new HeaderDbItem(key, table, color, background));
    m_tables.insert(table, list);
}

void HeaderDbHelper::insertHeaderAfter(const QString &key, const QString &anchor, int table)
{
    const int found = indexOf(m_tables.value(table), anchor);
    // An anchor at index 2 gives position 3, just below it; a missing anchor puts the new row at
    // the top. The new row gets the default black-on-white colours.
    int position = found + 1;
    if (found < 0) {
        qDebug().noquote() << anchor + QStringLiteral(" not found");
        position = 0;
    }
    insertHeader(key, table, position);
}

void HeaderDbHelper::removeHeader(const QString &key, int table)
{
    QList<HeaderDbItem *> list = m_tables.value(table);
    const int found = indexOf(list, key);
    if (found < 0)
        return;
    m_retired.append(list.takeAt(found));
    m_tables.insert(table, list);
}

void HeaderDbHelper::replaceHeader(const QString &oldKey, const QString &newKey, int table)
{
    // The index is taken before removal, so inserting at it puts the new key in the old slot: [A,
    // B, C] with B replaced by X becomes [A, C], then [A, X, C]. The new row has default colours,
    // and if newKey is already present only the removal happens.
    const int found = indexOf(m_tables.value(table), oldKey);
    if (found < 0) {
        qDebug().noquote() << oldKey + QStringLiteral(" not found");
        return;
    }
    removeHeader(oldKey, table);
    insertHeader(newKey, table, found);
}

QList<HeaderDbItem *> HeaderDbHelper::headers(int table) const
{
    // Returns a copy of the pointer list; an unknown table gives an empty list and is not added to
    // the map.
    return m_tables.value(table);
}

bool HeaderDbHelper::contains(int table, const QString &key) const
{
    // constFind keeps the lookup from inserting an entry for an unknown table.
    const auto it = m_tables.constFind(table);
    return it != m_tables.constEnd() && indexOf(*it, key) >= 0;
}

void HeaderDbHelper::clear()
{
    for (auto it = m_tables.begin(); it != m_tables.end(); ++it) {
        QList<HeaderDbItem *> &list = *it;
        while (!list.isEmpty())
            delete list.takeFirst();
    }
    m_tables.clear();
    qDeleteAll(m_retired);
    m_retired.clear();
}
