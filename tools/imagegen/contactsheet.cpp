/*
 * Renders a grid of images into one sheet with six columns of 220-pixel cells. Each cell holds a
 * 200 × 200 checkerboard with the image centred on it, and below it a caption with the image's
 * path and pixel size. The caption font comes only from the family the caller passes.
 */
#include "contactsheet.h"

#include <QPainter>

QImage ContactSheet::render(const QVector<Entry> &entries, const QString &fontFamily)
{
    const int cell = 220;
    const int caption = 34;
    const int columns = 6;
    // The row count rounds up: 13 entries give 3 rows and a 1320 × 762 sheet, and no entries give
    // a sheet of zero height.
    const int rows = (entries.size() + columns - 1) / columns;
    QImage sheet(columns * cell, rows * (cell + caption), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(250, 250, 250));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font(fontFamily);
    font.setPixelSize(11);
    p.setFont(font);

    for (int i = 0; i < entries.size(); ++i) {
        const QRect area((i % columns) * cell + 10, (i / columns) * (cell + caption) + 10, cell - 20, cell - 20);
        // Checkerboard so transparent parts show as such.
        for (int y = area.top(); y < area.bottom(); y += 10) {
            for (int x = area.left(); x < area.right(); x += 10) {
                const bool dark = ((x - area.left()) / 10 + (y - area.top()) / 10) % 2;
                // The intersection clips the squares at the right and bottom edges of the area.
                p.fillRect(QRect(x, y, 10, 10).intersected(area), dark ? QColor(214, 214, 218) : QColor(238, 238, 240));
            }
        }
        const QImage &image = entries[i].image;
        // Small images are enlarged (up to 4x) so their details can be judged; large ones shrink.
        const QSize shown = image.size().scaled(area.size(), Qt::KeepAspectRatio).boundedTo(image.size() * 4);
        const QRect target(area.center().x() - shown.width() / 2, area.center().y() - shown.height() / 2, shown.width(),
                           shown.height());
        p.drawImage(target, image);
        p.setPen(QColor(88, 88, 90));
        // The caption box reaches 6 pixels into the margin on each side and starts 2 pixels under
        // the area.
        const QRect text(area.left() - 6, area.bottom() + 2, area.width() + 12, caption + 6);
        p.drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                   QStringLiteral("%1\n%2 x %3").arg(entries[i].path).arg(image.width()).arg(image.height()));
    }
    return sheet;
}
