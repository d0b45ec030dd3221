/*
 * Builds named line icons as pairs of QPainterPaths on a 24-unit grid and draws them. kGlyphs maps
 * each lowercase name to a factory function. has() and glyph() find names with a linear,
 * case-sensitive search, and glyph() builds a fresh Glyph on every call. draw() scales the grid to
 * the given box, strokes the stroke path with round caps and joins, then fills the fill path in
 * the same colour on top. An unknown name gives an empty Glyph, so draw() paints nothing for it.
 */
#include "glyphs.h"

#include <QPainter>
#include <QtMath>

namespace {

// Each call starts a new subpath, so successive calls give separate strokes. The list must not be
// empty, because its first element is read unchecked.
void polyline(QPainterPath &path, std::initializer_list<QPointF> points)
{
    auto it = points.begin();
    path.moveTo(*it);
    for (++it; it != points.end(); ++it)
        path.lineTo(*it);
}

// Two strokes meeting at tip, pointing along dir.
void arrowHead(QPainterPath &path, QPointF tip, QPointF dir, qreal length)
{
    // dir is normalised, so length alone sets how long each stroke is.
    const qreal norm = std::hypot(dir.x(), dir.y());
    const QPointF d(dir.x() / norm, dir.y() / norm);
    const qreal a = qDegreesToRadians(38.0);
    // left and right are dir rotated by +38° and -38°, then reversed so both strokes run back from
    // the tip. For dir (1, 0), length 3.6 and a tip at (10, 10), the ends land near (7.16, 7.78)
    // and (7.16, 12.22).
    const QPointF left(-(d.x() * qCos(a) - d.y() * qSin(a)), -(d.x() * qSin(a) + d.y() * qCos(a)));
    const QPointF right(-(d.x() * qCos(-a) - d.y() * qSin(-a)), -(d.x() * qSin(-a) + d.y() * qCos(-a)));
    path.moveTo(tip + left * length);
    path.lineTo(tip);
    path.lineTo(tip + right * length);
}

Glyphs::Glyph home()
{
    Glyphs::Glyph g;
    // Coordinates are grid units from 0 to 24 on each axis, with y growing downwards.
    polyline(g.stroke, {{3, 11.5}, {12, 3.5}, {21, 11.5}});
    polyline(g.stroke, {{5.5, 9.5}, {5.5, 20}, {18.5, 20}, {18.5, 9.5}});
    polyline(g.stroke, {{10, 20}, {10, 14.5}, {14, 14.5}, {14, 20}});
    return g;
}

Glyphs::Glyph back()
{
    Glyphs::Glyph g;
    polyline(g.stroke, {{15, 5}, {8, 12}, {15, 19}});
    return g;
}

Glyphs::Glyph next()
{
    Glyphs::Glyph g;
    polyline(g.stroke, {{9, 5}, {16, 12}, {9, 19}});
    return g;
}

Glyphs::Glyph arrowBack()
{
    Glyphs::Glyph g;
    polyline(g.stroke, {{20, 12}, {4.5, 12}});
    polyline(g.stroke, {{11, 5.5}, {4.5, 12}, {11, 18.5}});
    return g;
}

Glyphs::Glyph gear()
{
    // A disc with eight rounded teeth, outlined as one shape, and the hub hole.
    QPainterPath body;
    // Each tooth is a 3.8 × 5 rectangle reaching from radius 4.6 to 9.6. It overlaps the 6.6 disc,
    // so the union joins it to the body.
    body.addEllipse(QPointF(12, 12), 6.6, 6.6);
    for (int i = 0; i < 8; ++i) {
        QPainterPath tooth;
        tooth.addRoundedRect(QRectF(-1.9, -9.6, 3.8, 5.0), 0.9, 0.9);
        QTransform t;
        t.translate(12, 12);
        // The transform turns each tooth about the centre (12, 12) in 45° steps.
        t.rotate(i * 45.0);
        body = body.united(t.map(tooth));
    }
    Glyphs::Glyph g;
    // simplified() drops the inner edges the unions leave behind, so only the outer outline is
    // stroked. The hub circle is added afterwards and is untouched by it.
    g.stroke = body.simplified();
    g.stroke.addEllipse(QPointF(12, 12), 2.8, 2.8);
    return g;
}

Glyphs::Glyph chart()
{
    Glyphs::Glyph g;
    polyline(g.stroke, {{3.5, 3.5}, {3.5, 20.5}, {20.5, 20.5}});
    polyline(g.stroke, {{7, 16}, {11, 10.5}, {14.5, 13.5}, {20, 6.5}});
    // A filled dot marks the line's last point, (20, 6.5).
    g.fill.addEllipse(QPointF(20, 6.5), 1.6, 1.6);
    return g;
}

Glyphs::Glyph monitor()
{
    Glyphs::Glyph g;
    g.stroke.addRoundedRect(QRectF(2.5, 3.5, 19, 13), 2, 2);
    polyline(g.stroke, {{12, 16.5}, {12, 20.5}});
    polyline(g.stroke, {{8, 20.5}, {16, 20.5}});
    polyline(g.stroke, {{6, 13}, {9.5, 9.5}, {12.5, 11.5}, {17.5, 7}});
    return g;
}

Glyphs::Glyph table()
{
    Glyphs::Glyph g;
    g.stroke.addRoundedRect(QRectF(3.5, 4, 17, 16), 2.2, 2.2);
    polyline(g.stroke, {{3.5, 9.3}, {20.5, 9.3}});
    polyline(g.stroke, {{3.5, 14.6}, {20.5, 14.6}});
    polyline(g.stroke, {{9.5, 9.3}, {9.5, 20}});
    return g;
}

Glyphs::Glyph folderPlay()
{
    Glyphs::Glyph g;
    polyline(g.stroke, {{2.5, 18.5}, {2.5, 5.5}, {9, 5.5}, {11, 8}, {21.5, 8}, {21.5, 18.5}, {2.5, 18.5}});
    // The last point repeats the first, and closeSubpath() makes that corner a join instead of two
    // capped ends.
    g.stroke.closeSubpath();
    QPainterPath play;
    polyline(play, {{10, 10.5}, {15.5, 13.5}, {10, 16.5}});
    play.closeSubpath();
    // The play triangle goes into fill, so it is painted solid rather than outlined.
    g.fill = play;
    return g;
}

Glyphs::Glyph book()
{
    Glyphs::Glyph g;
    // Both pages start and end on the spine at x 12, and the final lineTo draws the spine itself.
    g.stroke.moveTo(12, 6.5);
    g.stroke.cubicTo(9.5, 4.8, 5.5, 4.6, 2.5, 5.5);
    g.stroke.lineTo(2.5, 19);
    g.stroke.cubicTo(5.5, 18.1, 9.5, 18.3, 12, 20);
    g.stroke.cubicTo(14.5, 18.3, 18.5, 18.1, 21.5, 19);
    g.stroke.lineTo(21.5, 5.5);
    g.stroke.cubicTo(18.5, 4.6, 14.5, 4.8, 12, 6.5);
    g.stroke.lineTo(12, 20);
    polyline(g.stroke, {{5.5, 9.5}, {9, 9.8}});
    polyline(g.stroke, {{15, 9.8}, {18.5, 9.5}});
    polyline(g.stroke, {{15, 13.3}, {18.5, 13}});
    return g;
}

Glyphs::Glyph download()
{
    Glyphs::Glyph g;
    polyline(g.stroke, {{12, 3.5}, {12, 15}});
    polyline(g.stroke, {{7, 10}, {12, 15}, {17, 10}});
    polyline(g.stroke, {{3.5, 15}, {3.5, 20.5}, {20.5, 20.5}, {20.5, 15}});
    return g;
}

Glyphs::Glyph info()
{
    Glyphs::Glyph g;
    g.stroke.addEllipse(QPointF(12, 12), 9, 9);
    polyline(g.stroke, {{12, 11}, {12, 17}});
    g.fill.addEllipse(QPointF(12, 7.6), 1.45, 1.45);
    return g;
}

Glyphs::Glyph cycle()
{
    // Two arcs chasing each other round a circle: the refrigerant cycle.
    Glyphs::Glyph g;
    const QPointF c(12, 12);
    const qreal r = 7.8;
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // The arcs start at 25° and 205° and each spans 130°, leaving two 50° gaps. Qt counts these
    // angles anticlockwise from three o'clock.
    for (qreal start : {25.0, 205.0}) {
        const qreal end = start + 130.0;
        const qreal a = qDegreesToRadians(end);
        // arcMoveTo() starts each arc as a new subpath, so no line joins the first arc's end to
        // the second arc's start.
        g.stroke.arcMoveTo(box, start);
        g.stroke.arcTo(box, start, 130.0);
        // y is subtracted because screen y grows downwards. For the first arc the end is 155°,
        // which puts the tip near (4.93, 8.70).
        const QPointF tip(c.x() + r * qCos(a), c.y() - r * qSin(a));
        // In screen coordinates, (-sin a, -cos a) is the arc's direction of travel at its end, so
        // each head points the way its arc turns.
        arrowHead(g.stroke, tip, QPointF(-qSin(a), -qCos(a)), 3.6);
    }
    return g;
}

Glyphs::Glyph idu()
{
    // Ceiling indoor unit with its louvre and the air it blows.
    Glyphs::Glyph g;
    g.stroke.addRoundedRect(QRectF(2.5, 4, 19, 8.5), 2.2, 2.2);
    polyline(g.stroke, {{6, 9.5}, {18, 9.5}});
    polyline(g.stroke, {{8, 15.5}, {6.5, 20}});
    polyline(g.stroke, {{12, 15.5}, {12, 20}});
    polyline(g.stroke, {{16, 15.5}, {17.5, 20}});
    return g;
}

Glyphs::Glyph plug()
{
    Glyphs::Glyph g;
    polyline(g.stroke, {{9.5, 3}, {9.5, 7.5}});
    polyline(g.stroke, {{14.5, 3}, {14.5, 7.5}});
    g.stroke.moveTo(6.5, 7.5);
    g.stroke.lineTo(17.5, 7.5);
    g.stroke.lineTo(17.5, 11);
    g.stroke.cubicTo(17.5, 14.5, 15, 16, 12, 16);
    g.stroke.cubicTo(9, 16, 6.5, 14.5, 6.5, 11);
    g.stroke.closeSubpath();
    g.stroke.moveTo(12, 16);
    g.stroke.cubicTo(12, 19, 13, 21, 16, 21);
    return g;
}

Glyphs::Glyph close()
{
    Glyphs::Glyph g;
    polyline(g.stroke, {{6, 6}, {18, 18}});
    polyline(g.stroke, {{18, 6}, {6, 18}});
    return g;
}

Glyphs::Glyph check()
{
    Glyphs::Glyph g;
    polyline(g.stroke, {{4.5, 12.5}, {9.8, 17.5}, {19.5, 6.5}});
    return g;
}

struct GlyphEntry
{
    const char *name;
    Glyphs::Glyph (*make)();
};

// A name must appear here to be accepted by has(), glyph() and draw(); the matching is exact.
const GlyphEntry kGlyphs[] = {
    {"home", home},           {"back", back},         {"next", next},
    {"arrowback", arrowBack}, {"gear", gear},         {"chart", chart},
    {"monitor", monitor},     {"table", table},       {"folderplay", folderPlay},
    {"book", book},           {"download", download}, {"info", info},
    {"cycle", cycle},         {"idu", idu},           {"plug", plug},
    {"close", close},         {"check", check},
};

const GlyphEntry *find(const QString &name)
{
    for (const GlyphEntry &entry : kGlyphs) {
        if (name == QLatin1String(entry.name))
            return &entry;
    }
    return nullptr;
}

} // namespace

bool Glyphs::has(const QString &name)
{
    return find(name) != nullptr;
}

Glyphs::Glyph Glyphs::glyph(const QString &name)
{
    const GlyphEntry *entry = find(name);
    // An unknown name yields a Glyph with two empty paths.
    return entry ? entry->make() : Glyph();
}

void Glyphs::draw(QPainter &painter, const QString &name, const QRectF &box, const QColor &colour, qreal strokeWidth)
{
    const Glyph g = glyph(name);
    // save() and restore() leave the caller's transform, pen, brush and render hints as they were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // After this, one grid unit is box.width() / 24 pixels. strokeWidth is scaled too, so 2.0 in a
    // 48-pixel box draws 4 pixels. A box that is not square stretches the glyph.
    painter.translate(box.topLeft());
    painter.scale(box.width() / 24.0, box.height() / 24.0);
    QPen pen(colour, strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(g.stroke);
    if (!g.fill.isEmpty()) {
        // Filled details are painted after the stroke with no pen, so they sit on top at their
        // exact size.
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPath(g.fill);
    }
    painter.restore();
}
