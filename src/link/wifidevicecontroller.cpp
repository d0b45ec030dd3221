/*
 * Connects to the plant's Wi-Fi adapter as a TCP client and presents it through the SerialPort
 * interface. open() starts a connect to the address and port read from settings. Unless the
 * outcome is already known, it then waits in a nested event loop, which the connected, error or
 * timeout handler ends with a result code. Only ConnectOk together with a connected socket counts
 * as success. Received bytes collect in m_readBuffer on each socket readyRead until takeData()
 * swaps them out, and a speed change is sent to the adapter as a command frame.
 */
#include "link/wifidevicecontroller.h"

#include "link/iodevicemanager.h"
#include "model/settings.h"
#include "protocol/packetcheck.h"

#include <QDebug>
#include <QEventLoop>
#include <QSettings>
#include <QTcpSocket>
#include <QTimer>

const char WiFiDeviceController::kSettingsGroup[] = "Connection";
const char WiFiDeviceController::kAdapterAddressKey[] = "wifiAdapterAddress";
const char WiFiDeviceController::kAdapterPortKey[] = "wifiAdapterPort";
// The adapter's own access point hands out this network; its server sits at the first address.
const char WiFiDeviceController::kDefaultAdapterAddress[] = "192.168.4.1";

namespace {

// Exit codes of m_connectLoop: each handler passes one to exit(), and open() gets it back from
// exec().
enum ConnectWaitResult
{
    ConnectOk = 0,
    ConnectSocketError = 1,
    ConnectTimedOut = 2,
};

} // namespace

WiFiDeviceController::WiFiDeviceController(QObject *parent) : Trivak::device::SerialPort(parent)
{
    if (!initialize())
        qDebug() << "TCP Device initialize Fail !!!";
}

WiFiDeviceController::~WiFiDeviceController() = default;

// Creates the socket, the connect loop and the single-shot connect timer only where they are still
// null, so the constructor and every open() can both call it without making second copies; the
// result says whether a socket exists.
bool WiFiDeviceController::initialize()
{
    if (!m_socket) {
        m_socket = new QTcpSocket(this);
        connect(m_socket, &QTcpSocket::disconnected, this, &WiFiDeviceController::disconnected);
        connect(m_socket, &QTcpSocket::readyRead, this, &WiFiDeviceController::onSocketReadyRead);
        connect(m_socket, &QTcpSocket::connected, this, &WiFiDeviceController::onSocketConnected);
        connect(m_socket, &QAbstractSocket::errorOccurred, this, &WiFiDeviceController::onSocketError);
    }
    // The loop is parented to the socket, so it is destroyed with it.
    if (!m_connectLoop)
        m_connectLoop = new QEventLoop(m_socket);
    if (!m_connectTimer) {
        m_connectTimer = new QTimer(this);
        m_connectTimer->setSingleShot(true);
        // The interval comes from m_connectWaitMs, so a wait set by setConnectWaitInterval before
        // this point still applies.
        m_connectTimer->setInterval(m_connectWaitMs);
        connect(m_connectTimer, &QTimer::timeout, this, &WiFiDeviceController::onConnectTimeout);
    }
    return m_socket != nullptr;
}

QStringList WiFiDeviceController::portList()
{
    // One fixed entry: open() ignores its index, so the list only gives the user something to
    // pick.
    return {QStringLiteral("WiFi Socket")};
}

QString WiFiDeviceController::adapterAddress() const
{
    // Settings are read afresh on each call, so a changed address takes effect at the next open();
    // with no stored value the access-point default is used.
    QSettings settings(QStringLiteral("Ostrel"), QLatin1String(kSettingsGroup));
    return settings.value(QLatin1String(kAdapterAddressKey), QLatin1String(kDefaultAdapterAddress)).toString();
}

quint16 WiFiDeviceController::adapterPort() const
{
    QSettings settings(QStringLiteral("Ostrel"), QLatin1String(kSettingsGroup));
    bool ok = false;
    const int port = settings.value(QLatin1String(kAdapterPortKey), kAdapterPort).toInt(&ok);
    // Example: a stored "8080" gives 8080, while "0", "70000" or "abc" fall back to kAdapterPort,
    // 9999.
    return (ok && port >= 1 && port <= 65535) ? static_cast<quint16>(port) : kAdapterPort;
}

void WiFiDeviceController::setConnectWaitInterval(int ms)
{
    m_connectWaitMs = ms;
    // Only an existing timer's interval is updated; open() also passes m_connectWaitMs to start(),
    // so the new value governs the next wait.
    if (m_connectTimer)
        m_connectTimer->setInterval(ms);
}

int WiFiDeviceController::connectWaitInterval() const
{
    return m_connectWaitMs;
}

QAbstractSocket::SocketState WiFiDeviceController::socketState() const
{
    return m_socket ? m_socket->state() : QAbstractSocket::UnconnectedState;
}

bool WiFiDeviceController::open(int index)
{
    Q_UNUSED(index)
    if (!initialize()) {
        qDebug() << "TCP Device initialize Fail !!!";
        return false;
    }
    // open() waits in a nested loop; a second open from inside that wait must not nest another.
    if (m_connectLoop->isRunning()) {
        qDebug() << "TCP open already waiting";
        return false;
    }
    // A connection attempt left over from an earlier open would make connectToHost refuse.
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();

    m_socket->connectToHost(adapterAddress(), adapterPort(), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    // The outcome can be known before any wait (an immediate connect or refusal); the handlers
    // only end a running loop, so waiting then would last the whole interval.
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        return true;
    if (m_socket->state() == QAbstractSocket::UnconnectedState)
        return false;
    m_connectTimer->start(m_connectWaitMs);
    const int result = m_connectLoop->exec();
    // ConnectOk alone is not enough: the state is checked again in case the socket dropped between
    // the handler and this return.
    return result == ConnectOk && m_socket->state() == QAbstractSocket::ConnectedState;
}

void WiFiDeviceController::close()
{
    if (m_socket && m_socket->isOpen())
        m_socket->close();
    m_readBuffer.clear();
}

void WiFiDeviceController::clear()
{
    if (!m_socket)
        return;
    m_socket->flush();
    m_readBuffer.clear();
}

QByteArray WiFiDeviceController::takeData()
{
    QByteArray data;
    // The swap hands the buffer over without copying and leaves m_readBuffer empty, so each byte
    // is returned once.
    data.swap(m_readBuffer);
    return data;
}

bool WiFiDeviceController::write(const QByteArray &data)
{
    // Only a connected socket: a connecting one would queue the bytes and send them later.
    if (m_socket && m_socket->isOpen() && m_socket->isWritable() &&
        m_socket->state() == QAbstractSocket::ConnectedState) {
        m_socket->write(data);
        // The result reports whether flush wrote anything, not whether the adapter received the
        // frame.
        return m_socket->flush();
    }
    qDebug() << "TCP Write Error!!";
    return false;
}

bool WiFiDeviceController::isOpen()
{
    m_readBuffer.clear();
    return m_socket && m_socket->isOpen();
}

void WiFiDeviceController::stopConnectTimer()
{
    if (m_connectTimer && m_connectTimer->isActive())
        m_connectTimer->stop();
}

QByteArray WiFiDeviceController::makeSpeedCommand(int baudRate)
{
    QByteArray command(kSpeedCommandSize, '\0');
    // Example: makeSpeedCommand(9600) puts 0x03 in byte 4 and any other rate puts 0x01; byte 2
    // carries the frame length, 15.
    command[0] = char(0xD2);
    command[1] = char(0x01);
    command[2] = char(kSpeedCommandSize);
    command[3] = char(0x01);
    command[4] = char(baudRate == 9600 ? 0x03 : 0x01);
    command[5] = char(0x04);
    // Bytes 6..12 stay zero; the CRC covers everything but its own two bytes.
    const int crc = PacketCheck::calcCrc16(command, 0);
    // The CRC goes high byte first into the last two bytes.
    command[13] = char((crc >> 8) & 0xFF);
    command[14] = char(crc & 0xFF);
    return command;
}

void WiFiDeviceController::setBaudRate(Trivak::device::SerialPort::BaudRate baudRate)
{
    qDebug() << "setBaudRate WIFI";
    // The base setter emits only on a change, but the command is written on every call, even for
    // an unchanged rate.
    const QByteArray command = makeSpeedCommand(baudRate);
    Trivak::device::SerialPort::setBaudRate(baudRate);
    write(command);
}

void WiFiDeviceController::onSocketConnected()
{
    qDebug() << "Connected Ok";
    stopConnectTimer();
    // Only a running wait is ended; a connect that completes outside open() just stops the timer.
    if (m_connectLoop && m_connectLoop->isRunning())
        m_connectLoop->exit(ConnectOk);
}

void WiFiDeviceController::onSocketError(QAbstractSocket::SocketError error)
{
    Q_UNUSED(error)
    qDebug() << m_socket->errorString();
    // The manager is found through the parent, so the error code reaches it only when this
    // controller was created as its child.
    if (auto *manager = qobject_cast<IODeviceManager *>(parent()))
        manager->setSocketError(1);
    // Any socket error, whether during a connect or on a live link, sets the status to OFF.
    Settings::instance()->setStatus(QStringLiteral("OFF"));
    stopConnectTimer();
    if (m_connectLoop && m_connectLoop->isRunning())
        m_connectLoop->exit(ConnectSocketError);
}

void WiFiDeviceController::onConnectTimeout()
{
    qDebug() << "Time Out";
    // A failed open must not turn into a live link behind the caller's back.
    if (m_socket && m_socket->state() != QAbstractSocket::ConnectedState)
        m_socket->abort();
    if (m_connectLoop && m_connectLoop->isRunning())
        m_connectLoop->exit(ConnectTimedOut);
}

void WiFiDeviceController::onSocketReadyRead()
{
    // All available bytes are appended before readyRead is emitted, so one takeData() may return
    // several socket reads at once.
    m_readBuffer.append(m_socket->readAll());
    emit readyRead();
}
