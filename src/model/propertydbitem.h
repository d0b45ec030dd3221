/*
 * Declares a QObject whose nine Q_PROPERTY entries expose each field through a getter, a setter
 * slot and a change signal, so property-based views can bind to a cell and refresh when the parser
 * rewrites it. The getters return copies of the stored values, and every write goes through the
 * slots.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

// One decoded value of the plant: the shown text (converted in place into the user's units), the raw text it was
// decoded from, its value kind and data type, and the colours of its table cell. Owned by PropertyDbHelper.
class PropertyDbItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(QString raw_data READ raw_data WRITE setRaw_data NOTIFY raw_dataChanged)
    Q_PROPERTY(QString data READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(int unit READ unit WRITE setUnit NOTIFY unitChanged)
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor background_color READ background_color WRITE setBackground_color NOTIFY background_colorChanged)
    Q_PROPERTY(bool customBgColor READ customBgColor WRITE setCustomBgColor NOTIFY customBgColorChanged)

public:
    // The custom-background flag is not a parameter: it is derived from background_color, and any
    // colour other than transparent sets it.
    PropertyDbItem(const QString &name, int count, const QString &raw_data, const QString &data, int unit, int type,
                   const QColor &color, const QColor &background_color);

    QString name() const { return m_name; }
    int count() const { return m_count; }
    QString raw_data() const { return m_raw_data; }
    QString data() const { return m_data; }
    int unit() const { return m_unit; }
    int type() const { return m_type; }
    QColor color() const { return m_color; }
    QColor background_color() const { return m_background_color; }
    bool customBgColor() const { return m_customBgColor; }

public slots:
    // The setters are virtual slots, so they can be overridden in a subclass and can also be
    // called through signal connections or the property system.
    virtual void setName(const QString &name);
    virtual void setCount(int count);
    virtual void setRaw_data(const QString &raw_data);
    virtual void setData(const QString &data);
    virtual void setUnit(int unit);
    virtual void setType(int type);
    virtual void setColor(const QColor &color);
    virtual void setBackground_color(const QColor &background_color);
    virtual void setCustomBgColor(bool customBgColor);

signals:
    void nameChanged(QString name);
    void countChanged(int count);
    void raw_dataChanged(QString raw_data);
    void dataChanged(QString data);
    void unitChanged(int unit);
    void typeChanged(int type);
    void colorChanged(QColor color);
    void background_colorChanged(QColor background_color);
    void customBgColorChanged(bool customBgColor);

private:
    QString m_name;
    // The unit index that the owning store files this item under.
    int m_count;
    QString m_raw_data;
    QString m_data;
    // Value kind passed through from the parser, and unit conversion may use it to choose a
    // conversion.
    int m_unit;
    int m_type;
    QColor m_color;
    QColor m_background_color;
    // Tells views whether background_color should be drawn or left to the default cell style.
    bool m_customBgColor;
};
