/*
 * Writes an icon file. Each image is first encoded to PNG in memory. Then a 6-byte header, one
 * 16-byte directory entry per image and the PNG data, in the same order, are assembled
 * little-endian and written through QSaveFile. On any failure it writes the file name and a reason
 * to *error and returns false, so error must point to a string.
 */
#include "icowriter.h"

#include <QBuffer>
#include <QDataStream>
#include <QSaveFile>

bool IcoWriter::write(const QString &fileName, const QVector<QImage> &images, QString *error)
{
    if (images.isEmpty() || images.size() > 255) {
        *error = QStringLiteral("%1: an icon holds 1 to 255 images").arg(fileName);
        return false;
    }
    QVector<QByteArray> payloads;
    for (const QImage &image : images) {
        if (image.width() > 256 || image.height() > 256 || image.isNull()) {
            *error = QStringLiteral("%1: icon images are 1 to 256 pixels wide and high").arg(fileName);
            return false;
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG")) {
            *error = QStringLiteral("%1: PNG encoding failed").arg(fileName);
            return false;
        }
        payloads.append(png);
    }

    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size()); // reserved, type icon, count
    // Payloads start after the header and directory. With 3 images the first begins at 6 + 48 =
    // 54, and each following offset adds the size of the payload before it.
    quint32 offset = 6 + 16 * images.size();
    for (int i = 0; i < images.size(); ++i) {
        // A width or height of 256 is written as 0.
        out << quint8(images[i].width() & 0xFF) << quint8(images[i].height() & 0xFF) << quint8(0) << quint8(0)
            << quint16(1) << quint16(32) << quint32(payloads[i].size()) << offset;
        offset += payloads[i].size();
    }
    for (const QByteArray &png : payloads)
        out.writeRawData(png.constData(), png.size());

    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // write leaves any existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        *error = QStringLiteral("%1: %2").arg(fileName, file.errorString());
        return false;
    }
    return true;
}
