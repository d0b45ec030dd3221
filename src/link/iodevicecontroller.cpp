#include "link/iodevicecontroller.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QSettings>

#ifdef Q_OS_UNIX
#include <poll.h>
#endif

namespace {

const char kExtraPortsEnv[] = "OSTREL_EXTRA_SERIAL_PORTS";
const char kExtraPortsKey[] = "extraSerialPorts";
// Set to 1, the platform's own ports are left out: a test can then see an empty port list on a
// machine that has serial ports of its own.
const char kHideSystemPortsEnv[] = "OSTREL_HIDE_SYSTEM_SERIAL_PORTS";

QStringList cleanPaths(const QStringList &raw)
{
    QStringList paths;
    for (const QString &entry : raw) {
        const QString path = entry.trimmed();
        // Only absolute device paths: a relative name would depend on the working directory.
        if (path.isEmpty() || paths.contains(path))
            continue;
#ifndef Q_OS_WIN
        if (!QDir::isAbsolutePath(path))
            continue;
#endif
        paths << path;
    }
    return paths;
}

} // namespace

IODeviceController::IODeviceController(QObject *parent) : Trivak::device::SerialPort(parent)
{
    setBaudRate(Baud9600);
    setDataBits(Data8);
    setStopBits(OneStop);
    setParity(NoParity);
    setFlowControl(NoFlowControl);

    // An open port follows a line-setting change at once; a closed one picks it up at the next open.
    connect(this, &SerialPort::baudRateChanged, this, [this](BaudRate rate) {
        if (m_port && m_port->isOpen())
            m_port->setBaudRate(rate, QSerialPort::AllDirections);
    });
    connect(this, &SerialPort::dataBitsChanged, this, [this](DataBits bits) {
        if (m_port && m_port->isOpen())
            m_port->setDataBits(static_cast<QSerialPort::DataBits>(bits));
    });
    connect(this, &SerialPort::stopBitsChanged, this, [this](StopBits bits) {
        if (m_port && m_port->isOpen())
            m_port->setStopBits(static_cast<QSerialPort::StopBits>(bits));
    });
    connect(this, &SerialPort::parityChanged, this, [this](Parity parity) {
        if (m_port && m_port->isOpen())
            m_port->setParity(static_cast<QSerialPort::Parity>(parity));
    });
    connect(this, &SerialPort::flowControlChanged, this, [this](FlowControl flow) {
        if (m_port && m_port->isOpen())
            m_port->setFlowControl(static_cast<QSerialPort::FlowControl>(flow));
    });
}

IODeviceController::~IODeviceController() = default;

bool IODeviceController::initialize()
{
    return true;
}

QStringList IODeviceController::extraPortPaths()
{
    if (qEnvironmentVariableIsSet(kExtraPortsEnv)) {
        const QString value = qEnvironmentVariable(kExtraPortsEnv);
#ifdef Q_OS_WIN
        return cleanPaths(value.split(QLatin1Char(';')));
#else
        return cleanPaths(value.split(QRegularExpression(QStringLiteral("[:;]"))));
#endif
    }
    QSettings settings(QStringLiteral("Ostrel"), QStringLiteral("Connection"));
    return cleanPaths(settings.value(QLatin1String(kExtraPortsKey)).toStringList());
}

void IODeviceController::setPersistedExtraPortPaths(const QStringList &paths)
{
    QSettings settings(QStringLiteral("Ostrel"), QStringLiteral("Connection"));
    settings.setValue(QLatin1String(kExtraPortsKey), cleanPaths(paths));
}

QList<IODeviceController::PortEntry> IODeviceController::portEntries()
{
    QList<PortEntry> entries;
    QStringList known;
    const bool hideSystemPorts = qEnvironmentVariableIntValue(kHideSystemPortsEnv) == 1;
    const auto infos = hideSystemPorts ? QList<QSerialPortInfo>() : QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos) {
        PortEntry entry;
        entry.name = info.portName().isEmpty() ? QStringLiteral("N/A") : info.portName();
        entry.location = info.systemLocation();
        entry.busy = info.isBusy();
        entry.null = info.isNull();
        entries << entry;
        known << info.portName() << info.systemLocation();
    }
    for (const QString &path : extraPortPaths()) {
        if (known.contains(path))
            continue;
        PortEntry entry;
        entry.name = path;
        entry.location = path;
        entry.extra = true;
        // A named path that does not exist now (module unplugged) is listed but not available.
        entry.null = !QFileInfo::exists(path);
        entries << entry;
    }
    return entries;
}

QStringList IODeviceController::portList()
{
    QStringList names;
    const auto entries = portEntries();
    for (const PortEntry &entry : entries)
        names << entry.name;
    return names;
}

QByteArray IODeviceController::wakeUpFrame(BaudRate baudRate)
{
    // 19200 is the speed of the Modbus-RTU products: read coils 1..127 of slave 1, CRC low byte first.
    if (baudRate == Baud19200)
        return QByteArray::fromHex("01010001007f2c2a");
    // Otherwise 0x51 0x29, five zero bytes and the sum-XOR-0x55 check byte.
    return QByteArray::fromHex("512900000000002f");
}

void IODeviceController::discardPort()
{
    if (!m_port)
        return;
    m_port->disconnect(this);
    m_port->deleteLater();
    m_port = nullptr;
}

void IODeviceController::applyLineSettings()
{
    m_port->setBaudRate(baudRate(), QSerialPort::AllDirections);
    m_port->setDataBits(static_cast<QSerialPort::DataBits>(dataBits()));
    m_port->setFlowControl(static_cast<QSerialPort::FlowControl>(flowControl()));
    m_port->setParity(static_cast<QSerialPort::Parity>(parity()));
    m_port->setStopBits(static_cast<QSerialPort::StopBits>(stopBits()));
}

bool IODeviceController::open(int index)
{
    if (index < 0)
        return false;

    const auto entries = portEntries();
    if (index >= entries.size() || entries.at(index).busy || entries.at(index).null) {
        qDebug() << "NOT AVAILABLE PORT";
        discardPort();
        return false;
    }

    if (m_port) {
        m_port->clear(QSerialPort::AllDirections);
        m_port->close();
        discardPort();
    }

    qDebug() << "BAUD RATE:" << baudRate();
    m_port = new QSerialPort(this);
    m_port->setPortName(entries.at(index).location);
    applyLineSettings();
    connect(m_port, &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError e) { onPortError(static_cast<int>(e)); });
    connect(m_port, &QSerialPort::readyRead, this, &IODeviceController::onPortReadyRead);

    if (!m_port->open(QIODevice::ReadWrite)) {
        qDebug() << "[ERROR]:> Serial Port Open Fail!";
        return false;
    }
    qDebug() << "[INFO]:> Serial Port Open Complete!";
    write(wakeUpFrame(baudRate()));
    emit portChanged(index);
    return true;
}

void IODeviceController::close()
{
    qDebug() << "[INFO]:> Serial Port Close!";
    if (!m_port)
        return;
    m_port->close();
    discardPort();
    m_readBuffer.clear();
}

void IODeviceController::clear()
{
    if (m_port) {
        m_port->clearError();
        m_port->clear(QSerialPort::AllDirections);
    }
    m_readBuffer.clear();
}

QByteArray IODeviceController::takeData()
{
    QByteArray data;
    data.swap(m_readBuffer);
    return data;
}

bool IODeviceController::write(const QByteArray &data)
{
    if (!m_port || !m_port->isOpen())
        return false;
    m_port->clearError();
    m_port->write(data);
    return m_port->flush();
}

bool IODeviceController::isOpen()
{
    m_readBuffer.clear();
    return m_port && m_port->isOpen();
}

void IODeviceController::onPortReadyRead()
{
    if (!m_port || !m_port->isOpen())
        return;
    while (m_port->bytesAvailable() > 0) {
        const QByteArray chunk = m_port->read(kReadChunkSize);
        if (chunk.isEmpty())
            break;
        m_readBuffer.append(chunk);
    }
    if (!m_readBuffer.isEmpty())
        emit readyRead();
}

bool IODeviceController::lineHungUp() const
{
#ifdef Q_OS_UNIX
    if (!m_port || !m_port->isOpen())
        return false;
    pollfd pfd{};
    pfd.fd = int(m_port->handle());
    pfd.events = POLLIN;
    return ::poll(&pfd, 1, 0) > 0 && (pfd.revents & (POLLHUP | POLLERR | POLLNVAL));
#else
    return false;
#endif
}

void IODeviceController::onPortError(int e)
{
    if (e == QSerialPort::NoError) {
        setError(NoError);
        return;
    }
    qDebug().noquote() << QStringLiteral("\n\n\n\n\n\n\n") + (m_port ? m_port->errorString() : QString()) +
                              QStringLiteral("\n\n\n\n\n\n\n");
#ifdef Q_OS_UNIX
    // When the device goes away (module unplugged) Linux hangs the line up: every read then returns end
    // of file and Qt reports a read error on each notification, for ever. Seen as what it is, a lost
    // device, the manager closes the port instead of flushing a dead line in a busy loop.
    if (e == QSerialPort::ReadError && lineHungUp())
        e = QSerialPort::ResourceError;
#endif
    switch (e) {
    case QSerialPort::DeviceNotFoundError:
    case QSerialPort::PermissionError:
    case QSerialPort::OpenError:
    case QSerialPort::WriteError:
    case QSerialPort::ReadError:
    case QSerialPort::ResourceError:
    case QSerialPort::UnsupportedOperationError:
    case QSerialPort::TimeoutError:
    case QSerialPort::NotOpenError:
        setError(static_cast<PortError>(e));
        break;
    case QSerialPort::UnknownError:
        setError(UnknownError);
        break;
    default:
        // Parity, framing and break conditions are line noise, not a link fault.
        break;
    }
}
