#pragma once

#include <QImage>
#include <QString>
#include <QVector>

// One picture of every generated image on a checkerboard with its path and size, to look them over.
class ContactSheet
{
public:
    struct Entry
    {
        QString path;
        QImage image;
    };

    static QImage render(const QVector<Entry> &entries, const QString &fontFamily);
};
