/*
 * Keeps a two-level map from item key to unit index to item pointer, and the helper owns every
 * item in it. All the setItem overloads pass through the one that takes a text colour and a
 * background colour. That overload updates an existing item in place, so pointers held by views
 * stay valid, and it creates an item only for a new key and index. After every write it emits
 * doUnitConversion so a receiver can rewrite the shown text. removeAll only detaches the items,
 * which stay alive in m_retired, while clear and the destructor delete both the live items and the
 * retired ones.
 */
#include "model/propertydbhelper.h"

#include "model/headerdbhelper.h"
#include "model/propertydbitem.h"
#include "protocol/packetcheck.h"

#include <QPointer>

namespace {
// A QPointer resets itself when a parent deletes the helper, so the next instance() builds a new
// one instead of returning a freed object. The parent argument counts only on the call that
// creates it.
QPointer<PropertyDbHelper> s_instance;

// Text colour for every cell that is not shown as an alarm.
const QColor kTextColor(85, 85, 85);
} // namespace

PropertyDbHelper *PropertyDbHelper::instance(QObject *parent)
{
    if (!s_instance)
        s_instance = new PropertyDbHelper(parent);
    return s_instance;
}

PropertyDbHelper::PropertyDbHelper(QObject *parent) : QObject(parent)
{
    // Lets doUnitConversion cross queued connections and be recorded by signal spies.
    qRegisterMetaType<PropertyDbItem *>();
}

PropertyDbHelper::~PropertyDbHelper()
{
    clear();
}

void PropertyDbHelper::setItem(const QString &key, int index, const QString &raw_data, const QString &data, int unit,
                               int type)
{
    setItem(key, index, raw_data, data, unit, type, kTextColor, QColor(Qt::transparent));
}

void PropertyDbHelper::setItem(const QString &key, int index, const QString &raw_data, const QString &data, int unit,
                               int type, const QColor &background)
{
    setItem(key, index, raw_data, data, unit, type, kTextColor, background);
}

void PropertyDbHelper::setItem(const QString &key, int index, const QString &raw_data, const QString &data, int unit,
                               int type, bool alarm)
{
    // The alarm flag only takes effect while property highlighting is on; otherwise the cell gets
    // the normal colours.
    if (PacketCheck::isPropertyHighlight() && alarm)
        setItem(key, index, raw_data, data, unit, type, QColor(Qt::white), QColor(Qt::red));
    else
        setItem(key, index, raw_data, data, unit, type, kTextColor, QColor(Qt::transparent));
}

void PropertyDbHelper::setItem(const QString &key, int index, const QString &raw_data, const QString &data, int unit,
                               int type, const QColor &color, const QColor &background)
{
    // operator[] adds an empty index map for a key that has not been seen before, so the lookup on
    // the next line is always done on a real map.
    IndexMap &inner = m_map[key];
    PropertyDbItem *item = inner.value(index);
    if (item) {
        item->setName(key);
        item->setCount(index);
        item->setRaw_data(raw_data);
        item->setData(data);
        item->setUnit(unit);
        item->setType(type);
        item->setColor(color);
        item->setBackground_color(background);
        // Any background other than transparent counts as a custom one. This matches how the
        // constructor sets the flag for a new item.
        item->setCustomBgColor(background != QColor(Qt::transparent));
    } else {
        item = new PropertyDbItem(key, index, raw_data, data, unit, type, color, background);
        inner.insert(index, item);
    }
    // A new item is converted too, so its very first reading already shows in the user's units.
    emit doUnitConversion(item);
}

// Changes only an item that already exists and returns false otherwise. It sets the shown and raw
// text to the same value and emits no doUnitConversion, so the text is stored exactly as given.
bool PropertyDbHelper::setValue(const QString &key, int index, const QString &text)
{
    PropertyDbItem *found = item(key, index);
    if (!found)
        return false;
    found->setData(text);
    found->setRaw_data(text);
    return true;
}

PropertyDbItem *PropertyDbHelper::item(const QString &key, int index) const
{
    const auto it = m_map.constFind(key);
    if (it == m_map.constEnd())
        return nullptr;
    return it->value(index);
}

QString PropertyDbHelper::value(const QString &key, int index) const
{
    const PropertyDbItem *found = item(key, index);
    return found ? found->data() : QString();
}

// Returns a copy of the inner map. The pointers in it still belong to the helper and are freed by
// the next clear.
PropertyDbHelper::IndexMap PropertyDbHelper::items(const QString &key) const
{
    return m_map.value(key);
}

// The texts come in ascending unit-index order because QMap is sorted, and missing indices are
// skipped. For example, items at indices 0 and 3 give a two-element list.
QStringList PropertyDbHelper::values(const QString &key) const
{
    QStringList result;
    const IndexMap inner = m_map.value(key);
    for (const PropertyDbItem *it : inner)
        result.append(it->data());
    return result;
}

PropertyDbHelper::ItemMap PropertyDbHelper::getMap() const
{
    return m_map;
}

void PropertyDbHelper::clear()
{
    for (const IndexMap &inner : qAsConst(m_map))
        qDeleteAll(inner);
    m_map.clear();
    qDeleteAll(m_retired);
    m_retired.clear();
}

// Each call adds to the retired list, so pointers taken before several removeAll calls all stay
// valid until clear.
void PropertyDbHelper::removeAll()
{
    for (const IndexMap &inner : qAsConst(m_map))
        m_retired.append(inner.values());
    m_map.clear();
}

// A key counts as an indoor-unit item when any of the header tables from 5008 to 5015, inclusive,
// holds it.
bool PropertyDbHelper::isIduItem(const QString &key)
{
    HeaderDbHelper *headers = HeaderDbHelper::instance();
    for (int table = 5008; table <= 5015; ++table) {
        if (headers->contains(table, key))
            return true;
    }
    return false;
}
