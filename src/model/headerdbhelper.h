#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class HeaderDbItem;

// The ordered item keys of every table id (5001-5040). Parsers register their rows; views, recordings and graphs
// walk a table's list and read the values from PropertyDbHelper.
class HeaderDbHelper : public QObject
{
    Q_OBJECT

public:
    static HeaderDbHelper *instance(QObject *parent = nullptr);
    ~HeaderDbHelper() override;

    void addHeader(const QString &key, int table);
    void addHeader(const QString &key, int table, const QColor &color, const QColor &background);
    void insertHeader(const QString &key, int table, int position);
    void insertHeader(const QString &key, int table, const QColor &color, const QColor &background, int position);
    void insertHeaderAfter(const QString &key, const QString &anchor, int table);
    void removeHeader(const QString &key, int table);
    void replaceHeader(const QString &oldKey, const QString &newKey, int table);

    QList<HeaderDbItem *> headers(int table) const;
    bool contains(int table, const QString &key) const;

    // Destroys every item, also those taken out by removeHeader/replaceHeader, and forgets all tables.
    void clear();

private:
    explicit HeaderDbHelper(QObject *parent);
    static int indexOf(const QList<HeaderDbItem *> &list, const QString &key);

    QMap<int, QList<HeaderDbItem *>> m_tables;
    // Rows taken out of a table. Views may still hold their pointers until the next rebuild, so they live on
    // until the store is cleared instead of leaking.
    QList<HeaderDbItem *> m_retired;
};
