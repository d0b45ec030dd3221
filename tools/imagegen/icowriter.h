#pragma once

#include <QImage>
#include <QString>
#include <QVector>

// Writes a Windows icon file holding several sizes, each entry stored as PNG.
class IcoWriter
{
public:
    static bool write(const QString &fileName, const QVector<QImage> &images, QString *error);
};
