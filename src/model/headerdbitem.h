/*
 * A QObject holding five notifying properties that describe one layout row; they are changed
 * through the virtual slots defined in headerdbitem.cpp.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

// One row of a table layout: the item key, the table id it belongs to and the colours of its title cell.
class HeaderDbItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor background_color READ background_color WRITE setBackground_color NOTIFY background_colorChanged)

public:
    // The object gets no QObject parent, so its creator must delete it; HeaderDbHelper does this
    // in clear().
    HeaderDbItem(const QString &name, int model, const QColor &color = Qt::black,
                 const QColor &background_color = Qt::white);

    QString name() const { return m_name; }
    int model() const { return m_model; }
    int type() const { return m_type; }
    QColor color() const { return m_color; }
    QColor background_color() const { return m_background_color; }

public slots:
    virtual void setName(const QString &name);
    virtual void setModel(int model);
    virtual void setType(int type);
    virtual void setColor(const QColor &color);
    virtual void setBackground_color(const QColor &background_color);

signals:
    void nameChanged(QString name);
    void modelChanged(int model);
    void typeChanged(int type);
    void colorChanged(QColor color);
    void background_colorChanged(QColor background_color);

private:
    QString m_name;
    // Table id the row belongs to, as passed to the constructor.
    int m_model;
    // Not set by the constructor; stays 0 until setType is called.
    int m_type = 0;
    QColor m_color;
    QColor m_background_color;
};
