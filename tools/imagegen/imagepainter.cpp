/*
 * Paints interface images from table rows. paint() looks up the row's kind in kKinds, creates a
 * transparent image of row.size, and calls that kind's draw function with a Context wrapping the
 * row, this painter and the error string. Draw functions read their parameters through Context,
 * which checks required words, glyph names and colours. On a bad value, Context writes "path:
 * message" to *error and returns false, and paint() then returns a null image. The shapes share
 * the accent gradient, the Glyphs icon set and the colours declared at the top.
 */
#include "imagepainter.h"

#include "glyphs.h"

#include <QJsonArray>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace {

// The shell's colours.
const QColor kAccent(196, 4, 82);
const QColor kAccentLight(226, 38, 118);
// kAccent, kCaption, kRowCaption, kLine and kInactive can also be chosen by name through
// ImagePainter::colour(), while kAccentLight and kBorder are used only in this file.
const QColor kCaption(88, 88, 90);
const QColor kRowCaption(0x64, 0x64, 0x64);
const QColor kLine(0xdf, 0xdf, 0xdf);
const QColor kInactive(150, 150, 153);
const QColor kBorder(146, 146, 146);

struct Context
{
    // Context holds references, so it is valid only while its row and painter exist; paint() keeps
    // it on the stack for a single draw call.
    const ImageTable::Row &row;
    const ImagePainter &painter;
    QString *error;

    // Every parameter is read as text, and the helpers below validate it.
    QString text(const char *key) const { return row.params.value(QLatin1String(key)).toString(); }

    // fail() always returns false, so callers can write return c.fail(...) or chain it after || as
    // the helpers do.
    bool fail(const QString &message) const
    {
        *error = QStringLiteral("%1: %2").arg(row.path, message);
        return false;
    }

    // A required parameter that must be one of the given words.
    bool choice(const char *key, const QStringList &allowed, QString *value) const
    {
        *value = text(key);
        // Matching is exact and case-sensitive, so a draw function that used choice() can compare
        // the result against the listed words alone.
        if (!allowed.contains(*value))
            return fail(QStringLiteral("\"%1\" must be one of %2").arg(QLatin1String(key), allowed.join(", ")));
        return true;
    }

    bool glyph(QString *name) const
    {
        *name = text("glyph");
        // Because of short-circuiting, fail() runs only when the glyph name is unknown.
        return Glyphs::has(*name) || fail(QStringLiteral("unknown glyph \"%1\"").arg(*name));
    }

    bool colour(QColor *c, const QColor &fallback) const
    {
        const QString name = text("colour");
        *c = name.isEmpty() ? fallback : ImagePainter::colour(name);
        return c->isValid() || fail(QStringLiteral("unknown colour \"%1\"").arg(name));
    }
};

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

QLinearGradient accentGradient(const QRectF &r)
{
    // The gradient runs top to bottom over the given rect, so every shape shows the whole gradient
    // whatever its height.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, kAccentLight);
    g.setColorAt(1, kAccent);
    return g;
}

// Separable box blur over a premultiplied image, run three times for a near-Gaussian soft edge.
void blur(QImage &image, int radius)
{
    // A radius below 1 leaves the image untouched.
    if (radius < 1)
        return;
    const int w = image.width();
    const int h = image.height();
    QVector<int> sum(4);
    auto pass = [&](bool horizontal) {
        // Each pass reads from a copy, so pixels already written in the same pass do not feed into
        // their neighbours.
        const QImage source = image.copy();
        const int lines = horizontal ? h : w;
        const int length = horizontal ? w : h;
        for (int line = 0; line < lines; ++line) {
            for (int i = 0; i < length; ++i) {
                int acc[4] = {0, 0, 0, 0};
                int count = 0;
                // The window is 2 × radius + 1 pixels wide. Near the edges only in-range pixels
                // are counted: with radius 2 the first pixel averages 3 values instead of 5, and
                // nothing outside the image is mixed in.
                for (int k = i - radius; k <= i + radius; ++k) {
                    if (k < 0 || k >= length)
                        continue;
                    const QRgb p = horizontal ? source.pixel(k, line) : source.pixel(line, k);
                    acc[0] += qAlpha(p);
                    acc[1] += qRed(p);
                    acc[2] += qGreen(p);
                    acc[3] += qBlue(p);
                    ++count;
                }
                // Channels are averaged as stored, still premultiplied, so colour and alpha blur
                // together. acc keeps alpha first, while qRgba() takes it last.
                const QRgb out = qRgba(acc[1] / count, acc[2] / count, acc[3] / count, acc[0] / count);
                if (horizontal)
                    image.setPixel(i, line, out);
                else
                    image.setPixel(line, i, out);
            }
        }
    };
    // Three rounds of a horizontal and a vertical pass; each pass reads width × height × window
    // pixels.
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
}

// A soft shadow of a rounded rectangle, painted under the shape.
void dropShadow(QPainter &p, const QSize &size, const QRectF &shape, qreal radius, QPointF offset, int alpha,
                int blurRadius)
{
    // The shadow gets its own full-size layer so the blur can spread it past the shape before it
    // is composited at (0, 0). Callers draw the shape after this call so that the shadow lies
    // underneath.
    QImage shadow(size, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        QPainter sp(&shadow);
        sp.setRenderHint(QPainter::Antialiasing);
        sp.setPen(Qt::NoPen);
        sp.setBrush(QColor(40, 20, 30, alpha));
        sp.drawRoundedRect(shape.translated(offset), radius, radius);
    }
    blur(shadow, blurRadius);
    p.drawImage(0, 0, shadow);
}

QRectF centredSquare(const QSizeF &size, qreal side)
{
    // For a 40 × 30 size and side 24, this gives the square (8, 3, 24, 24).
    return QRectF((size.width() - side) / 2.0, (size.height() - side) / 2.0, side, side);
}

// The program's mark: the cycle glyph in white on an accent disc.
void drawMark(QPainter &p, const QRectF &disc)
{
    p.setPen(Qt::NoPen);
    p.setBrush(accentGradient(disc));
    p.drawEllipse(disc);
    // The shine's centre sits up and to the left of the disc's centre, and the shine fades to
    // clear at 70% of the disc width.
    QRadialGradient shine(disc.center() - QPointF(disc.width() * 0.2, disc.height() * 0.3), disc.width() * 0.7);
    shine.setColorAt(0, QColor(255, 255, 255, 60));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawEllipse(disc);
    // A 17% inset on each side leaves the glyph 66% of the disc, for example 66 units in a
    // 100-unit disc.
    const qreal inset = disc.width() * 0.17;
    Glyphs::draw(p, QStringLiteral("cycle"), disc.adjusted(inset, inset, -inset, -inset), Qt::white, 2.4);
}

bool drawBackground(QPainter &p, const Context &c)
{
    QString style;
    // style must be "landscape" or "portrait"; it changes only the ring size and the wave heights.
    if (!c.choice("style", {"landscape", "portrait"}, &style))
        return false;
    const qreal w = c.row.size.width();
    const qreal h = c.row.size.height();

    QLinearGradient base(0, 0, 0, h);
    base.setColorAt(0, QColor(255, 255, 255));
    base.setColorAt(0.55, QColor(247, 247, 249));
    base.setColorAt(1, QColor(234, 235, 239));
    p.fillRect(QRectF(0, 0, w, h), base);

    // A faint ring behind the logo area, upper right, and a thin rule under the title region.
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // For an 800 × 480 landscape image, the outer ring has diameter 432 and is centred at (736,
    // 24), so it runs off the top and right edges. The inner ring's radius is 78% of 216, about
    // 168.5.
    const qreal ring = style == QLatin1String("landscape") ? h * 0.9 : w * 1.1;
    p.setPen(QPen(withAlpha(kLine, 160), 1.2));
    p.drawEllipse(QPointF(w * 0.92, h * 0.05), ring / 2, ring / 2);
    p.setPen(QPen(withAlpha(kLine, 110), 1.0));
    p.drawEllipse(QPointF(w * 0.92, h * 0.05), ring / 2 * 0.78, ring / 2 * 0.78);

    // Waves at the foot: two translucent accent bands and a light line riding on them.
    auto wave = [&](qreal left, qreal right, qreal lift) {
        QPainterPath path;
        path.moveTo(0, h * left);
        // Each wave runs from the left edge at height h × left to the right edge at h × right,
        // with its control points pulled up and down by lift.
        path.cubicTo(w * 0.3, h * (left - lift), w * 0.62, h * (right + lift), w, h * right);
        return path;
    };
    const bool wide = style == QLatin1String("landscape");
    const QPainterPath back = wave(wide ? 0.80 : 0.84, wide ? 0.70 : 0.78, 0.10);
    const QPainterPath front = wave(wide ? 0.86 : 0.89, wide ? 0.82 : 0.86, 0.07);
    // The bands are filled before the two lines are stroked, so the lines stay on top. The front
    // band is denser (alpha 26 against 16), and both fade to a third of their alpha at the foot.
    for (const auto &[path, alpha] : {std::pair<QPainterPath, int>{back, 16}, {front, 26}}) {
        QPainterPath band = path;
        // These lines close the wave down to the bottom corners to form a fillable band.
        band.lineTo(w, h);
        band.lineTo(0, h);
        band.closeSubpath();
        QLinearGradient fade(0, h * 0.65, 0, h);
        fade.setColorAt(0, withAlpha(kAccent, alpha));
        fade.setColorAt(1, withAlpha(kAccent, alpha / 3));
        p.setPen(Qt::NoPen);
        p.setBrush(fade);
        p.drawPath(band);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 200), 2.0));
    p.drawPath(back);
    p.setPen(QPen(withAlpha(kAccent, 60), 1.2));
    p.drawPath(front);
    return true;
}

bool drawLogo(QPainter &p, const Context &c)
{
    const QString text = c.text("text");
    if (text.isEmpty())
        return c.fail(QStringLiteral("a logo needs \"text\""));
    const qreal w = c.row.size.width();
    const qreal h = c.row.size.height();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const qreal d = h * 0.8;
    QFont font(c.painter.fontFamily());
    font.setBold(true);
    font.setPixelSize(qRound(h * 0.56));
    font.setLetterSpacing(QFont::PercentageSpacing, 102);
    QPainterPath word;
    // addText() puts the baseline at y 0, so the path's bounds start above the origin. The
    // translate below subtracts bounds.left() and bounds.top() to place the real box.
    word.addText(0, 0, font, text);
    const qreal gap = h * 0.16;
    // Shrink the word when a long text would not fit beside the mark.
    QRectF bounds = word.boundingRect();
    // With h 100 and w 400, the mark is 80, the font 56 px, the gap 16 and the room 300. A
    // 360-wide word is scaled by 300 / 360 ≈ 0.83, the total becomes 396, and x0 is 2.
    const qreal room = w - d - gap - 4;
    if (bounds.width() > room) {
        QTransform t;
        // The scale is uniform, so the text keeps its proportions; only the width can trigger it.
        t.scale(room / bounds.width(), room / bounds.width());
        word = t.map(word);
        bounds = word.boundingRect();
    }
    const qreal total = d + gap + bounds.width();
    const qreal x0 = (w - total) / 2.0;
    drawMark(p, QRectF(x0, (h - d) / 2.0, d, d));
    word.translate(x0 + d + gap - bounds.left(), (h - bounds.height()) / 2.0 - bounds.top());
    p.setPen(Qt::NoPen);
    p.setBrush(kCaption);
    p.drawPath(word);
    // The accent rule under the word ties it to the shell's title line.
    const QRectF wb = word.boundingRect();
    p.setBrush(kAccent);
    // The rule is 36% of the word's width, sits 6% of h below the word, and is at least 2 units
    // thick.
    p.drawRoundedRect(QRectF(wb.left(), wb.bottom() + h * 0.06, wb.width() * 0.36, qMax(2.0, h * 0.04)), 1, 1);
    return true;
}

void drawAppIconImage(QPainter &p, qreal side)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The body is inset 4% on each side, with a corner radius of 20% of the side.
    const QRectF body(side * 0.04, side * 0.04, side * 0.92, side * 0.92);
    const qreal r = side * 0.2;
    p.setPen(Qt::NoPen);
    p.setBrush(accentGradient(body));
    p.drawRoundedRect(body, r, r);
    // The gloss fades from white at the top to clear at the vertical middle of the body.
    QLinearGradient gloss(body.topLeft(), QPointF(body.left(), body.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, 70));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawRoundedRect(body, r, r);
    const QRectF inner = centredSquare(QSizeF(side, side), side * 0.62);
    // Below 40 px the stroke is 3.0 grid units instead of 2.4. At 32 px the glyph box is 19.84 px,
    // so 3.0 units draw about 2.5 px.
    Glyphs::draw(p, QStringLiteral("cycle"), inner, Qt::white, side < 40 ? 3.0 : 2.4);
}

bool drawAppIcon(QPainter &p, const Context &c)
{
    // Only the width is passed on below, which is why the row must be square.
    if (c.row.size.width() != c.row.size.height())
        return c.fail(QStringLiteral("an application icon is square"));
    drawAppIconImage(p, c.row.size.width());
    return true;
}

bool drawTile(QPainter &p, const Context &c)
{
    QString glyph, state;
    if (!c.glyph(&glyph) || !c.choice("state", {"nor", "pre"}, &state))
        return false;
    const QSizeF size = c.row.size;
    // For width 120, m is 6, the card is 108 wide with corner radius 18. At rest the shadow is
    // offset 2.4 with blur 3 and alpha 60; pressed, the card moves down 1.8 and the shadow is
    // offset 0.9 with blur 2 and alpha 50.
    const qreal m = size.width() * 0.05;
    const bool pressed = state == QLatin1String("pre");
    // Pressed cards sit lower and closer to the page: smaller shadow, shifted down.
    const QRectF card =
        QRectF(m, m * 0.8, size.width() - 2 * m, size.height() - 2 * m).translated(0, pressed ? m * 0.3 : 0);
    const qreal r = size.width() * 0.15;
    // The shadow is painted before the card so that it lies underneath.
    dropShadow(p, c.row.size, card, r, QPointF(0, pressed ? m * 0.15 : m * 0.4), pressed ? 50 : 60,
               qMax(1, qRound(m * (pressed ? 0.3 : 0.5))));
    p.setRenderHint(QPainter::Antialiasing);
    if (pressed) {
        p.setPen(Qt::NoPen);
        p.setBrush(accentGradient(card));
    } else {
        // The outline is at least 1 unit wide and grows as width / 130.
        p.setPen(QPen(kLine, qMax(1.0, size.width() / 130.0)));
        QLinearGradient face(card.topLeft(), card.bottomLeft());
        face.setColorAt(0, Qt::white);
        face.setColorAt(1, QColor(249, 249, 251));
        p.setBrush(face);
    }
    p.drawRoundedRect(card, r, r);

    // The disc is 58% of the card's width and the glyph 60% of the disc: a 108-wide card gives a
    // 62.6 disc and a 37.6 glyph box.
    const qreal disc = card.width() * 0.58;
    const QRectF discRect(card.center().x() - disc / 2, card.center().y() - disc / 2, disc, disc);
    p.setPen(Qt::NoPen);
    p.setBrush(pressed ? QColor(255, 255, 255, 46) : withAlpha(kAccent, 22));
    p.drawEllipse(discRect);
    const qreal side = disc * 0.6;
    Glyphs::draw(p, glyph, QRectF(card.center().x() - side / 2, card.center().y() - side / 2, side, side),
                 pressed ? Qt::white : kAccent, 1.7);
    return true;
}

bool drawIconButton(QPainter &p, const Context &c)
{
    QString glyph, state, shape;
    if (!c.glyph(&glyph) || !c.choice("state", {"nor", "pre", "foc"}, &state) ||
        !c.choice("shape", {"plain", "ring", "tab"}, &shape))
        return false;
    const QSizeF size = c.row.size;
    // Rows that are not square use the shorter side, and every shape is centred.
    const qreal side = qMin(size.width(), size.height());
    // "pre" and "foc" both count as active. Only the plain shape tells them apart: pressed adds a
    // halo.
    const bool active = state != QLatin1String("nor");
    p.setRenderHint(QPainter::Antialiasing);

    if (shape == QLatin1String("plain")) {
        // On a white bar: grey at rest; pressed adds an accent halo, focused only turns accent.
        if (state == QLatin1String("pre")) {
            p.setPen(Qt::NoPen);
            p.setBrush(withAlpha(kAccent, 34));
            p.drawEllipse(centredSquare(size, side * 0.94));
        }
        Glyphs::draw(p, glyph, centredSquare(size, side * 0.66), active ? kAccent : kCaption, 2.0);
    } else if (shape == QLatin1String("ring")) {
        // The ring disc is 3 units smaller than the side; at rest it is white with an accent
        // outline side / 20 wide.
        const QRectF disc = centredSquare(size, side - 3);
        if (active) {
            p.setPen(Qt::NoPen);
            p.setBrush(accentGradient(disc));
        } else {
            p.setPen(QPen(kAccent, side / 20.0));
            p.setBrush(Qt::white);
        }
        p.drawEllipse(disc);
        Glyphs::draw(p, glyph, centredSquare(size, side * 0.58), active ? Qt::white : kAccent, 2.8);
    } else {
        // Tabs of the bottom bar: the current one is a filled accent tile.
        if (active) {
            // The active tab tile has corners of 22% of the side. Its glyph shrinks from 68% to
            // 60% of the side and is white; inactive tabs draw the glyph in kInactive.
            const QRectF tile = centredSquare(size, side - 2);
            p.setPen(Qt::NoPen);
            p.setBrush(accentGradient(tile));
            p.drawRoundedRect(tile, side * 0.22, side * 0.22);
        }
        Glyphs::draw(p, glyph, centredSquare(size, side * (active ? 0.6 : 0.68)), active ? Qt::white : kInactive, 2.0);
    }
    return true;
}

bool drawCheck(QPainter &p, const Context &c)
{
    QColor colour;
    if (!c.colour(&colour, kAccent))
        return false;
    const qreal side = qMin(c.row.size.width(), c.row.size.height());
    Glyphs::draw(p, QStringLiteral("check"), centredSquare(c.row.size, side * 0.66), colour, 2.6);
    return true;
}

bool drawCheckBox(QPainter &p, const Context &c)
{
    QString state;
    if (!c.choice("state", {"off", "on"}, &state))
        return false;
    const qreal side = qMin(c.row.size.width(), c.row.size.height());
    // The box is 2.4 units smaller than the side, with corners of 18% of it.
    const QRectF box = centredSquare(c.row.size, side - 2.4);
    const qreal r = side * 0.18;
    p.setRenderHint(QPainter::Antialiasing);
    if (state == QLatin1String("on")) {
        p.setPen(Qt::NoPen);
        p.setBrush(accentGradient(box));
        p.drawRoundedRect(box, r, r);
        // The white check covers 80% of the side, larger than the 66% used by drawCheck.
        Glyphs::draw(p, QStringLiteral("check"), centredSquare(c.row.size, side * 0.8), Qt::white, 3.0);
    } else {
        p.setPen(QPen(kBorder, qMax(1.0, side / 16.0)));
        QLinearGradient face(box.topLeft(), box.bottomLeft());
        face.setColorAt(0, QColor(242, 242, 244));
        face.setColorAt(1, Qt::white);
        p.setBrush(face);
        p.drawRoundedRect(box, r, r);
    }
    return true;
}

bool drawChevron(QPainter &p, const Context &c)
{
    QString direction;
    QColor colour;
    if (!c.choice("direction", {"left", "right", "up", "down"}, &direction) || !c.colour(&colour, kInactive))
        return false;
    const qreal w = c.row.size.width();
    const qreal h = c.row.size.height();
    // The pen is 22% of the shorter side, at least 1.4. m adds half the pen plus 0.3 so the round
    // caps stay inside the image. For 12 × 20 the pen is 2.64 and m is 1.62.
    const qreal pen = qMax(1.4, qMin(w, h) * 0.22);
    const qreal m = pen / 2 + 0.3;
    QPainterPath path;
    if (direction == QLatin1String("right")) {
        path.moveTo(m, m);
        path.lineTo(w - m, h / 2);
        path.lineTo(m, h - m);
    } else if (direction == QLatin1String("left")) {
        path.moveTo(w - m, m);
        path.lineTo(m, h / 2);
        path.lineTo(w - m, h - m);
    } else if (direction == QLatin1String("down")) {
        path.moveTo(m, m);
        path.lineTo(w / 2, h - m);
        path.lineTo(w - m, m);
    } else {
        path.moveTo(m, h - m);
        path.lineTo(w / 2, m);
        path.lineTo(w - m, h - m);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    return true;
}

bool drawSpinner(QPainter &p, const Context &c)
{
    QColor colour;
    if (!c.colour(&colour, kAccent))
        return false;
    const qreal side = qMin(c.row.size.width(), c.row.size.height());
    const QPointF centre(c.row.size.width() / 2.0, c.row.size.height() / 2.0);
    const qreal outer = side * 0.44;
    const qreal inner = side * 0.25;
    const qreal width = side * 0.085;
    p.setRenderHint(QPainter::Antialiasing);
    // Spoke 11 (at twelve o'clock) is the head; the tail fades behind it against the clockwise turn
    // that the overlay gives the image.
    for (int i = 0; i < 12; ++i) {
        // Adding 30° puts spoke 11 at 360°, straight up with dir (0, -1). Spoke 0 sits at 30°, one
        // o'clock, just clockwise of the head.
        const qreal angle = qDegreesToRadians(i * 30.0 + 30.0);
        const QPointF dir(qSin(angle), -qCos(angle));
        // Alpha rises from 40 for spoke 0 to 255 for spoke 11; spoke 5 gets 40 + 1075 / 11 = 137.
        const int alpha = 40 + (215 * i) / 11;
        // A white rim keeps the spokes readable over dark and light pages alike.
        p.setPen(QPen(QColor(255, 255, 255, alpha * 3 / 4), width + 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre + dir * inner, centre + dir * outer);
        p.setPen(QPen(withAlpha(colour, alpha), width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre + dir * inner, centre + dir * outer);
    }
    return true;
}

bool drawLamp(QPainter &p, const Context &c)
{
    QColor colour;
    // The fallback is the same green that the palette names "green".
    if (!c.colour(&colour, QColor(46, 184, 92)))
        return false;
    const qreal side = qMin(c.row.size.width(), c.row.size.height());
    const QPointF centre(c.row.size.width() / 2.0, c.row.size.height() / 2.0);
    const qreal r = side * 0.27;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // The glow holds alpha 110 out to 45% of its radius, then fades to clear at 0.48 of the side.
    QRadialGradient glow(centre, side * 0.48);
    glow.setColorAt(0.45, withAlpha(colour, 110));
    glow.setColorAt(1, withAlpha(colour, 0));
    p.setBrush(glow);
    p.drawEllipse(centre, side * 0.48, side * 0.48);

    // The gradient centre is offset up and left, so the lamp is lightest at the top left and
    // darkest at the rim.
    QRadialGradient body(centre - QPointF(r * 0.35, r * 0.4), r * 1.35);
    body.setColorAt(0, colour.lighter(150));
    body.setColorAt(0.55, colour);
    body.setColorAt(1, colour.darker(140));
    p.setBrush(body);
    p.setPen(QPen(colour.darker(160), qMax(1.0, side / 40.0)));
    p.drawEllipse(centre, r, r);

    p.setPen(Qt::NoPen);
    QLinearGradient shine(centre - QPointF(0, r), centre);
    shine.setColorAt(0, QColor(255, 255, 255, 190));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    // The highlight is an ellipse 1.2r wide and 0.8r high in the upper part of the lamp.
    p.drawEllipse(QRectF(centre.x() - r * 0.6, centre.y() - r * 0.88, r * 1.2, r * 0.8));
    return true;
}

struct KindEntry
{
    const char *kind;
    bool (*draw)(QPainter &, const Context &);
};

// A row's kind must match one of these strings exactly; the search is linear.
const KindEntry kKinds[] = {
    {"background", drawBackground}, {"logo", drawLogo},   {"appicon", drawAppIcon},   {"tile", drawTile},
    {"iconbutton", drawIconButton}, {"check", drawCheck}, {"checkbox", drawCheckBox}, {"chevron", drawChevron},
    {"spinner", drawSpinner},       {"lamp", drawLamp},
};

} // namespace

// The stored font family is used only by drawLogo, through Context::painter.
ImagePainter::ImagePainter(const QString &fontFamily) : m_fontFamily(fontFamily) {}

QColor ImagePainter::colour(const QString &name)
{
    // The palette is built once and searched by exact name before any hex form is tried.
    static const struct
    {
        const char *name;
        QColor colour;
    } palette[] = {
        {"accent", kAccent},     {"caption", kCaption}, {"rowCaption", kRowCaption},    {"line", kLine},
        {"inactive", kInactive}, {"white", Qt::white},  {"green", QColor(46, 184, 92)}, {"red", QColor(222, 45, 54)},
    };
    for (const auto &entry : palette) {
        if (name == QLatin1String(entry.name))
            return entry.colour;
    }
    // Only the 7-character "#rrggbb" form is passed to QColor. Forms such as "#rgb", or colour
    // names QColor would accept, give an invalid colour here.
    if (name.size() == 7 && name.startsWith(QLatin1Char('#')))
        return QColor(name);
    return QColor();
}

QImage ImagePainter::paint(const ImageTable::Row &row, QString *error) const
{
    for (const KindEntry &entry : kKinds) {
        if (row.kind != QLatin1String(entry.kind))
            continue;
        // Every image starts fully transparent in premultiplied ARGB, so a draw function paints
        // only its own shapes.
        QImage image(row.size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        const Context context{row, *this, error};
        // On failure the Context has already written *error, so only the null image is returned.
        if (!entry.draw(painter, context))
            return QImage();
        return image;
    }
    *error = QStringLiteral("%1: unknown kind \"%2\"").arg(row.path, row.kind);
    return QImage();
}
