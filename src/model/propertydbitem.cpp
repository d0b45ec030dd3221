/*
 * Each setter compares the new value with the stored one and assigns and emits the matching change
 * signal only when they differ, so repeated writes of the same reading send no notifications.
 * Colours are compared with operator!=, which gives the same test. The item is created without a
 * QObject parent, so its owner must delete it. setBackground_color does not update customBgColor,
 * so a caller that changes the background sets that flag itself, as PropertyDbHelper::setItem
 * does.
 */
#include "model/propertydbitem.h"

PropertyDbItem::PropertyDbItem(const QString &name, int count, const QString &raw_data, const QString &data, int unit,
                               int type, const QColor &color, const QColor &background_color)
    : QObject(nullptr), m_name(name), m_count(count), m_raw_data(raw_data), m_data(data), m_unit(unit), m_type(type),
      m_color(color), m_background_color(background_color), m_customBgColor(background_color != QColor(Qt::transparent))
{
}

void PropertyDbItem::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged(m_name);
}

void PropertyDbItem::setCount(int count)
{
    if (m_count == count)
        return;
    m_count = count;
    emit countChanged(m_count);
}

void PropertyDbItem::setRaw_data(const QString &raw_data)
{
    if (m_raw_data == raw_data)
        return;
    m_raw_data = raw_data;
    emit raw_dataChanged(m_raw_data);
}

void PropertyDbItem::setData(const QString &data)
{
    if (m_data == data)
        return;
    m_data = data;
    emit dataChanged(m_data);
}

void PropertyDbItem::setUnit(int unit)
{
    if (m_unit == unit)
        return;
    m_unit = unit;
    emit unitChanged(m_unit);
}

void PropertyDbItem::setType(int type)
{
    if (m_type == type)
        return;
    m_type = type;
    emit typeChanged(m_type);
}

void PropertyDbItem::setColor(const QColor &color)
{
    if (!(m_color != color))
        return;
    m_color = color;
    emit colorChanged(m_color);
}

void PropertyDbItem::setBackground_color(const QColor &background_color)
{
    if (!(m_background_color != background_color))
        return;
    m_background_color = background_color;
    emit background_colorChanged(m_background_color);
}

void PropertyDbItem::setCustomBgColor(bool customBgColor)
{
    if (m_customBgColor == customBgColor)
        return;
    m_customBgColor = customBgColor;
    emit customBgColorChanged(m_customBgColor);
}
