#pragma once

#include <QHash>
#include <QString>
#include <QVector>

// The dictionary of every item key the program decodes, stores, shows, records or reports, each
// paired with its caption in the user's language. Entries are addressed by their fixed position:
// `MonitoringItemNames::oper_mode` is the position of "oper_mode", and runs of consecutive
// positions may be stepped through. Built once on first use and immutable afterwards.
class MonitoringItemNames
{
public:
    // One enumerator per entry, named after its key, valued by its position.
    enum Item : int
    {
#define MONITORING_ITEM(key) key,
#define MONITORING_ITEM_SOURCE(key, source) key,
#include "model/monitoringitemkeys.inc"
#undef MONITORING_ITEM
#undef MONITORING_ITEM_SOURCE
        ItemCount
    };

    struct Entry
    {
        QString key;
        QString caption;
    };

    // Builds the dictionary on the first call, translating the captions with whatever
    // translators are installed at that moment. Never returns null; never deleted.
    static MonitoringItemNames *instance();

    static constexpr int count()
    {
        return ItemCount;
    }

    // Positions outside 0..count()-1 give an entry with an empty key and caption, which no
    // store holds, so a run that overshoots reads nothing instead of crashing.
    const Entry &entry(int position) const;
    const QString &key(int position) const
    {
        return entry(position).key;
    }
    const QString &caption(int position) const
    {
        return entry(position).caption;
    }

    // Position of an exact, case-sensitive key, or -1 when the text is not a key.
    // For recordings and external requests that name items by text; decoders use positions.
    int indexOf(const QString &key) const;
    bool contains(const QString &key) const
    {
        return indexOf(key) >= 0;
    }

    // The untranslated text a caption is translated from (the key, except for a few entries).
    static const char *captionSource(int position);

    MonitoringItemNames(const MonitoringItemNames &) = delete;
    MonitoringItemNames &operator=(const MonitoringItemNames &) = delete;

private:
    MonitoringItemNames();
    ~MonitoringItemNames() = default;

    QVector<Entry> m_entries;
    QHash<QString, int> m_positions;
};
