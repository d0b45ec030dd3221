#pragma once

#include <QJsonObject>
#include <QSize>
#include <QString>
#include <QVector>

// The image table: one row per image the generator draws (format documented at the top of images.json).
class ImageTable
{
public:
    struct Row
    {
        QString path; // below resource/image/, e.g. "home/main_logo.png"
        QSize size;
        QString kind;
        QJsonObject params; // the whole row; kinds read their own keys from it
    };

    // Reads and checks the table; on failure returns false and says which row is wrong.
    bool load(const QString &fileName, QString *error);

    const QVector<Row> &rows() const { return m_rows; }

private:
    QVector<Row> m_rows;
};
