#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class PropertyDbItem;

// The one in-memory store of decoded plant values, by item key and unit index (0-based). Parsers write it with
// setItem; views, recordings, reports and the external link read it.
class PropertyDbHelper : public QObject
{
    Q_OBJECT

public:
    using IndexMap = QMap<int, PropertyDbItem *>;
    using ItemMap = QMap<QString, IndexMap>;

    static PropertyDbHelper *instance(QObject *parent = nullptr);
    ~PropertyDbHelper() override;

    void setItem(const QString &key, int index, const QString &raw_data, const QString &data, int unit, int type);
    void setItem(const QString &key, int index, const QString &raw_data, const QString &data, int unit, int type,
                 const QColor &background);
    void setItem(const QString &key, int index, const QString &raw_data, const QString &data, int unit, int type,
                 bool alarm);
    void setItem(const QString &key, int index, const QString &raw_data, const QString &data, int unit, int type,
                 const QColor &color, const QColor &background);

    bool setValue(const QString &key, int index, const QString &text);

    PropertyDbItem *item(const QString &key, int index) const;
    QString value(const QString &key, int index) const;
    IndexMap items(const QString &key) const;
    QStringList values(const QString &key) const;
    ItemMap getMap() const;

    // Destroys every item, also those emptied out by removeAll, and empties the map.
    void clear();
    // Empties the map; the items stay valid for holders of their pointers until the next clear.
    void removeAll();

    static bool isIduItem(const QString &key);

signals:
    // Emitted after every stored value, new or updated; unit conversion rewrites pItem's data in place.
    void doUnitConversion(PropertyDbItem *pItem);

private:
    explicit PropertyDbHelper(QObject *parent);

    ItemMap m_map;
    QList<PropertyDbItem *> m_retired;
};
