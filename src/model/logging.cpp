/*
 * Formats Qt log messages into one line of time, level tag, source location and text, and
 * messageHandler writes some of those lines to standard error. formatLogLine builds the line from
 * levelTag and baseName. writeLine converts the line to local 8-bit bytes and appends a newline.
 */
#include "model/logging.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Indexed by QtMsgType; each tag is ten characters wide.
const char *const kLevelTags[] = {
    "[   Debug]", // QtDebugMsg
    "[ Warning]", // QtWarningMsg
    "[Critical]", // QtCriticalMsg
    "[   Fatal]", // QtFatalMsg
    "[    Info]", // QtInfoMsg
};

QString levelTag(QtMsgType type)
{
    const int index = int(type);
    // A message type outside the table gives an empty tag instead of reading past the array.
    if (index < 0 || index >= int(sizeof(kLevelTags) / sizeof(kLevelTags[0])))
        return QString();
    return QString::fromLatin1(kLevelTags[index]);
}

// Sources are built on either platform, so the file name may use either separator; "/" wins.
QString baseName(const char *file)
{
    if (!file)
        return QString();
    const QString name = QString::fromUtf8(file);
    // For "src/model/logging.cpp" the cut falls at index 9, which gives "logging.cpp"; with no
    // separator the whole name is kept.
    int cut = name.lastIndexOf(QLatin1Char('/'));
    if (cut < 0)
        cut = name.lastIndexOf(QLatin1Char('\\'));
    return cut < 0 ? name : name.mid(cut + 1);
}

void writeLine(const QString &line)
{
    const QByteArray bytes = line.toLocal8Bit();
    // Errors of the stream (no console attached) are ignored on purpose.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fputc('\n', stderr);
}

} // namespace

QString formatLogLine(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    return formatLogLine(type, context, msg, QDateTime::currentDateTime());
}

QString formatLogLine(QtMsgType type, const QMessageLogContext &context, const QString &msg, const QDateTime &when)
{
    const QString contextBlock = QStringLiteral("[%1:%2(%3)]")
                                     .arg(baseName(context.file))
                                     .arg(context.line)
                                     .arg(context.function ? QString::fromUtf8(context.function) : QString());
    return when.toString(QStringLiteral("dd-MM-yy HH:mm:ss:zzz")) + QStringLiteral(" - ") + levelTag(type) +
           QLatin1Char(' ') + contextBlock + msg;
}

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    switch (type) {
    case QtInfoMsg:
        writeLine(formatLogLine(type, context, msg));
        break;
    case QtFatalMsg:
        writeLine(formatLogLine(type, context, msg));
        std::fflush(stderr);
        std::abort();
    // Debug, warning and critical messages end up here and print nothing.
    default:
        break;
    }
    std::fflush(stderr);
}
