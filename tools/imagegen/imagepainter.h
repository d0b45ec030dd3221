#pragma once

#include "imagetable.h"

#include <QColor>
#include <QImage>
#include <QString>

// Draws one row of the image table. Each kind is one function in a table in imagepainter.cpp.
class ImagePainter
{
public:
    // fontFamily is the bold family used for word marks; empty means the default font.
    explicit ImagePainter(const QString &fontFamily = QString());

    // Returns the drawn image (premultiplied ARGB, transparent where nothing is drawn), or a null
    // image with *error set when the row names an unknown kind, glyph, state or colour.
    QImage paint(const ImageTable::Row &row, QString *error) const;

    // Palette names of the table ("accent", "caption", ...) or "#rrggbb"; invalid QColor otherwise.
    static QColor colour(const QString &name);

    const QString &fontFamily() const { return m_fontFamily; }

private:
    QString m_fontFamily;
};
