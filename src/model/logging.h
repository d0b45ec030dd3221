#pragma once

#include <QDateTime>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

// One log line: "dd-MM-yy HH:mm:ss:zzz - [   Level] [file:line(function)]message", without a line end.
QString formatLogLine(QtMsgType type, const QMessageLogContext &context, const QString &msg);
// The same line stamped with the given time instead of now.
QString formatLogLine(QtMsgType type, const QMessageLogContext &context, const QString &msg, const QDateTime &when);

// The process's message handler (install with qInstallMessageHandler before the application
// object exists): writes information and fatal messages to standard error, drops the others, and
// aborts the process after a fatal message.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg);
