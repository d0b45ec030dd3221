/*
 * Property setters for one layout row: each stores the new value and emits its change signal only
 * when the value actually differs, so assigning the same value again emits nothing.
 */
#include "model/headerdbitem.h"

HeaderDbItem::HeaderDbItem(const QString &name, int model, const QColor &color, const QColor &background_color)
    : QObject(nullptr), m_name(name), m_model(model), m_color(color), m_background_color(background_color)
{
}

void HeaderDbItem::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged(m_name);
}

void HeaderDbItem::setModel(int model)
{
    if (m_model == model)
        return;
    m_model = model;
    emit modelChanged(m_model);
}

void HeaderDbItem::setType(int type)
{
    if (m_type == type)
        return;
    m_type = type;
    emit typeChanged(m_type);
}

void HeaderDbItem::setColor(const QColor &color)
{
    // Returns when the two colours compare equal, the same rule the other setters follow.
    if (!(m_color != color))
        return;
    m_color = color;
    emit colorChanged(m_color);
}

void HeaderDbItem::setBackground_color(const QColor &background_color)
{
    if (!(m_background_color != background_color))
        return;
    m_background_color = background_color;
    emit background_colorChanged(m_background_color);
}
