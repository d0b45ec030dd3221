#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

// Line icons drawn on a 24 x 24 grid: a stroked outline plus optional filled details, so every
// button of the program shares one stroke weight and one corner style.
class Glyphs
{
public:
    struct Glyph
    {
        QPainterPath stroke;
        QPainterPath fill;
    };

    static bool has(const QString &name);

    // Draws the glyph scaled into the square box; strokeWidth is in grid units.
    static void draw(QPainter &painter, const QString &name, const QRectF &box, const QColor &colour,
                     qreal strokeWidth = 2.0);

    static Glyph glyph(const QString &name);
};
