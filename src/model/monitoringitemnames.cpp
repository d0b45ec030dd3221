/*
 * Builds the item dictionary from the key list in monitoringitemkeys.inc, which is expanded once
 * here into a key table and once in the header into the position enumeration, so a key's table
 * index equals its enumerator. The constructor copies the table into an ordered vector for lookup
 * by position and a hash for lookup by key text. instance() builds it once, and every lookup after
 * that only reads it.
 */
#include "model/monitoringitemnames.h"

#include <QCoreApplication>

namespace {

struct ItemDefinition
{
    const char *key;
    const char *source;
};

// A MONITORING_ITEM line uses its key as the caption source as well. A MONITORING_ITEM_SOURCE line
// gives a separate source text to translate.
constexpr ItemDefinition kItems[] = {
#define MONITORING_ITEM(key) {#key, #key},
#define MONITORING_ITEM_SOURCE(key, source) {#key, #source},
#include "model/monitoringitemkeys.inc"
#undef MONITORING_ITEM
#undef MONITORING_ITEM_SOURCE
};

static_assert(sizeof(kItems) / sizeof(kItems[0]) == MonitoringItemNames::ItemCount,
              "the key table and the position enumeration must come from the same list");

} // namespace

MonitoringItemNames::MonitoringItemNames()
{
    m_entries.reserve(ItemCount);
    m_positions.reserve(ItemCount);
    for (const ItemDefinition &item : kItems) {
        // Captions live in the plain QObject context so that views translating a key directly
        // show the same text as the dictionary.
        Entry entry{QString::fromLatin1(item.key), QCoreApplication::translate("QObject", item.source)};
        // The position is recorded before the append, so it equals the entry's vector index. If a
        // key is listed twice, the hash keeps the later position.
        m_positions.insert(entry.key, m_entries.size());
        m_entries.append(std::move(entry));
    }
}

MonitoringItemNames *MonitoringItemNames::instance()
{
    // Deliberately leaked: users hold the pointer until the process ends.
    static MonitoringItemNames *const names = new MonitoringItemNames;
    return names;
}

const MonitoringItemNames::Entry &MonitoringItemNames::entry(int position) const
{
    static const Entry empty;
    if (position < 0 || position >= m_entries.size())
        return empty;
    return m_entries.at(position);
}

int MonitoringItemNames::indexOf(const QString &key) const
{
    return m_positions.value(key, -1);
}

const char *MonitoringItemNames::captionSource(int position)
{
    // Out-of-range positions give an empty source text, in the same way that entry() gives an
    // empty entry.
    if (position < 0 || position >= ItemCount)
        return "";
    return kItems[position].source;
}
