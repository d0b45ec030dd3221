#include "link/controller.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>

namespace Trivak {
namespace device {

namespace {

// Runs a fixed program with an argument list (never through a shell) and returns its standard output.
// An empty result when the program is missing, does not start or does not finish before the deadline; a late
// process is killed so nothing is left behind.
QByteArray runQuery(const QString &program, const QStringList &arguments, const QDeadlineTimer &deadline)
{
    if (program.isEmpty() || deadline.hasExpired())
        return QByteArray();
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The tools' field names and yes/no values are read as text: keep them untranslated.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(int(qMax<qint64>(0, deadline.remainingTime()))) ||
        !process.waitForFinished(int(qMax<qint64>(0, deadline.remainingTime())))) {
        process.kill();
        process.waitForFinished(500);
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

QString decodeUntilNul(const QByteArray &output)
{
    const int nul = output.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? output : output.left(nul));
}

} // namespace

Controller::Controller(QObject *parent) : QObject(parent) {}

Controller *Controller::instance()
{
    static Controller *controller = new Controller();
    return controller;
}

bool Controller::isDesktop()
{
    return true;
}

double Controller::scaleFactor(int width, int height)
{
    Q_UNUSED(width)
    Q_UNUSED(height)
    return 1.0;
}

void Controller::onMainWindowShown() {}

void Controller::notifyFilesCreated() {}

void Controller::notifyFileSaved(QString url)
{
    Q_UNUSED(url)
}

int Controller::platformSdkVersion()
{
    return 0;
}

void Controller::onRequest(QString command)
{
    Q_UNUSED(command)
}

double Controller::applyScreenScale(int width, int height)
{
    const double scale = scaleFactor(width, height);
    qputenv("QT_SCALE_FACTOR", QString::number(scale, 'g', 6).toLocal8Bit());
    return scale;
}

QString Controller::ssidFromNetshOutput(const QByteArray &output)
{
    QString result;
    const QStringList lines = decodeUntilNul(output).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (!line.contains(QLatin1String("SSID")))
            continue;
        const int colon = line.indexOf(QLatin1Char(':'));
        // The name is everything after the first colon: a network name may contain colons itself.
        // A label longer than "SSID" is the BSSID line with the access point's hardware address.
        if (colon < 0 || line.left(colon).trimmed().size() > 4)
            continue;
        result = line.mid(colon + 1).trimmed();
    }
    return result;
}

QString Controller::ssidFromNmcliOutput(const QByteArray &output)
{
    QString result;
    const QStringList lines = decodeUntilNul(output).split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Terse output: fields separated by ':', a ':' or '\' inside a value escaped with '\'.
        QStringList fields{QString()};
        for (int i = 0; i < line.size(); ++i) {
            const QChar c = line.at(i);
            if (c == QLatin1Char('\\') && i + 1 < line.size()) {
                fields.last() += line.at(++i);
            } else if (c == QLatin1Char(':')) {
                fields << QString();
            } else {
                fields.last() += c;
            }
        }
        if (fields.size() == 2 && fields.first() == QLatin1String("yes"))
            result = fields.at(1);
    }
    return result;
}

QString Controller::ssidFromIwgetidOutput(const QByteArray &output)
{
    return decodeUntilNul(output).section(QLatin1Char('\n'), 0, 0).trimmed();
}

QString Controller::currentWiFiSsid()
{
    const QDeadlineTimer deadline(kSsidQueryTimeoutMs);
#ifdef Q_OS_WIN
    // By absolute path: a netsh.exe in the working directory or on a user-writable PATH entry is not run.
    const QString systemRoot = qEnvironmentVariable("SystemRoot", QStringLiteral("C:\\Windows"));
    const QString netsh = QDir(systemRoot).filePath(QStringLiteral("System32/netsh.exe"));
    return ssidFromNetshOutput(
        runQuery(netsh, {QStringLiteral("wlan"), QStringLiteral("show"), QStringLiteral("interfaces")}, deadline));
#else
    const QString nmcli = QStandardPaths::findExecutable(QStringLiteral("nmcli"));
    QString ssid =
        ssidFromNmcliOutput(runQuery(nmcli,
                                     {QStringLiteral("-t"), QStringLiteral("-f"), QStringLiteral("active,ssid"),
                                      QStringLiteral("dev"), QStringLiteral("wifi")},
                                     deadline));
    if (!ssid.isEmpty())
        return ssid;
    // Hosts without NetworkManager: the wireless tools, within what is left of the same budget.
    const QString iwgetid = QStandardPaths::findExecutable(QStringLiteral("iwgetid"));
    return ssidFromIwgetidOutput(runQuery(iwgetid, {QStringLiteral("-r")}, deadline));
#endif
}

} // namespace device
} // namespace Trivak
