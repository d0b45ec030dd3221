/*
 * Reads the JSON image table into m_rows and checks each row before keeping it: the path must be
 * plain lower-case folders ending in .png or .ico, must not repeat, the size must be two numbers
 * from 1 to 4096, and the kind must not be empty. The first bad row stops loading with a message
 * naming the file, row index and path. Rows accepted before that row stay in m_rows, so callers
 * should go by the return value.
 */
#include "imagetable.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

bool ImageTable::load(const QString &fileName, QString *error)
{
    // Clearing first keeps a second load from mixing its rows with an earlier table's.
    m_rows.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open %1: %2").arg(fileName, file.errorString());
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (doc.isNull()) {
        *error = QStringLiteral("%1: %2 at offset %3").arg(fileName, parseError.errorString()).arg(parseError.offset);
        return false;
    }
    const QJsonValue images = doc.object().value(QStringLiteral("images"));
    if (!images.isArray()) {
        *error = QStringLiteral("%1: no \"images\" array").arg(fileName);
        return false;
    }

    // Paths become resource paths and file names in the build tree: keep them plain and relative so a
    // row can never write outside the output folder.
    static const QRegularExpression pathPattern(QStringLiteral("^[a-z0-9_]+(/[a-z0-9_]+)*\\.(png|ico)$"));
    QSet<QString> seen;
    int index = 0;
    for (const QJsonValue &value : images.toArray()) {
        const QJsonObject object = value.toObject();
        Row row;
        row.path = object.value(QStringLiteral("path")).toString();
        const QJsonArray size = object.value(QStringLiteral("size")).toArray();
        // A missing or short size array reads as 0 here, so it is rejected by the size check
        // below.
        row.size = QSize(size.at(0).toInt(), size.at(1).toInt());
        row.kind = object.value(QStringLiteral("kind")).toString();
        // The whole object is stored, path, size and kind included, so each kind can read its own
        // keys.
        row.params = object;
        // Gives messages such as "images.json: row 3 (home/logo.png): path listed twice".
        const QString where = QStringLiteral("%1: row %2 (%3)").arg(fileName).arg(index).arg(row.path);
        if (!pathPattern.match(row.path).hasMatch()) {
            *error = where + QStringLiteral(": path must be lower-case folders and a .png or .ico name");
            return false;
        }
        if (seen.contains(row.path)) {
            *error = where + QStringLiteral(": path listed twice");
            return false;
        }
        if (size.size() != 2 || row.size.width() < 1 || row.size.height() < 1 || row.size.width() > 4096 ||
            row.size.height() > 4096) {
            *error = where + QStringLiteral(": size must be [width, height] between 1 and 4096");
            return false;
        }
        if (row.kind.isEmpty()) {
            *error = where + QStringLiteral(": no kind");
            return false;
        }
        seen.insert(row.path);
        m_rows.append(row);
        ++index;
    }
    // An empty "images" array passes the loop and is rejected only here.
    if (m_rows.isEmpty()) {
        *error = QStringLiteral("%1: the table has no rows").arg(fileName);
        return false;
    }
    return true;
}
