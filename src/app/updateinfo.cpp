/*
 * Reads the server's version file. The first line yields the version text after its last "=". The
 * first later line whose key is "sha256", in any case, with exactly 64 hex digits yields the
 * 32-byte digest.
 */
#include "app/updateinfo.h"

#include <QRegularExpression>
#include <QStringList>

QVersionNumber UpdateInfo::parseVersion(const QString &text)
{
    static const QRegularExpression digitsAndDots(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9})*$"));
    const QString trimmed = text.trimmed();
    // Nine digits per part keep each part within int range. "1.1.4" passes, while "1.1.4-beta" or
    // any text over 32 characters gives a null version.
    if (trimmed.size() > 32 || !digitsAndDots.match(trimmed).hasMatch())
        return QVersionNumber();
    return QVersionNumber::fromString(trimmed);
}

UpdateInfo UpdateInfo::parse(const QByteArray &content)
{
    UpdateInfo info;
    QByteArray bytes = content.left(MaxFileSize);
    // Everything from the first NUL byte on is dropped before UTF-8 decoding.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));

    const QStringList pieces = lines.value(0).split(QLatin1Char('='));
    // A first line without "=" splits into one piece, so the whole trimmed line is taken as the
    // version text.
    info.m_latestText = pieces.last().trimmed();
    info.m_latest = parseVersion(info.m_latestText);

    static const QRegularExpression hex64(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    for (int i = 1; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0 || line.left(eq).trimmed().compare(QLatin1String("sha256"), Qt::CaseInsensitive) != 0)
            continue;
        const QString value = line.mid(eq + 1).trimmed();
        if (hex64.match(value).hasMatch()) {
            info.m_sha256 = QByteArray::fromHex(value.toLatin1());
            // Only the first well-formed digest line counts; malformed sha256 lines are skipped.
            break;
        }
    }
    return info;
}
