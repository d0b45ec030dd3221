/*
 * Routes open, close, write, read and baud-rate calls to the serial or the Wi-Fi controller
 * according to m_ioDeviceType. Bytes from each link gather in that link's Burst until its timer
 * runs out after a quiet interval; readyRead then tells the consumer to fetch them with
 * takeReadData. Each fetch rearms a watchdog that sets the status to "No data" when fetches stop,
 * and opening or closing a link writes "ON" or "OFF" into the shared Settings. Serial errors are
 * handled here: transient ones flush the port, a lost device closes it and resets its burst.
 */
#include "link/iodevicemanager.h"

#include "link/iodevicecontroller.h"
#include "link/wifidevicecontroller.h"
#include "model/settings.h"

#include <QDebug>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>

const char IODeviceManager::kSerialReleaseTimerName[] = "serialReleaseTimer";
const char IODeviceManager::kWiFiReleaseTimerName[] = "wifiReleaseTimer";
const char IODeviceManager::kNoDataWatchdogName[] = "noDataWatchdog";

namespace {
const QString kStatusOn = QStringLiteral("ON");
const QString kStatusOff = QStringLiteral("OFF");
const QString kStatusNoData = QStringLiteral("No data");
} // namespace

IODeviceManager *IODeviceManager::instance(QObject *parent)
{
    // QPointer returns to null if the manager is destroyed with its parent, so the next call
    // builds a new one; the parent argument matters only on that creating call.
    static QPointer<IODeviceManager> manager;
    if (!manager)
        manager = new IODeviceManager(parent);
    return manager;
}

IODeviceManager::IODeviceManager(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<IODeviceManager::IODeviceType>("IODeviceManager::IODeviceType");

    m_serial = new IODeviceController(this);
    m_serialBurst.timer = new QTimer(this);
    m_serialBurst.timer->setObjectName(QLatin1String(kSerialReleaseTimerName));
    m_serialBurst.timer->setSingleShot(true);
    m_serialBurst.timer->setInterval(kSerialReleaseMs);
    // Only serial errors are handled in this class; the Wi-Fi controller gets no error connection
    // here.
    connect(m_serial, &Trivak::device::SerialPort::errorChanged, this, &IODeviceManager::onSerialError);
    // Each timeout releases only its own burst, so serial and Wi-Fi bytes never mix.
    connect(m_serialBurst.timer, &QTimer::timeout, this, [this] { releaseBurst(m_serialBurst); });
    connect(m_serial, &Trivak::device::SerialPort::readyRead, this, [this] { takeChunk(m_serialBurst, m_serial); });
    m_serial->initialize();

    m_wifi = new WiFiDeviceController(this);
    m_wifiBurst.timer = new QTimer(this);
    m_wifiBurst.timer->setObjectName(QLatin1String(kWiFiReleaseTimerName));
    m_wifiBurst.timer->setSingleShot(true);
    m_wifiBurst.timer->setInterval(kWiFiReleaseMs);
    connect(m_wifiBurst.timer, &QTimer::timeout, this, [this] { releaseBurst(m_wifiBurst); });

    m_noDataWatchdog = new QTimer(this);
    m_noDataWatchdog->setObjectName(QLatin1String(kNoDataWatchdogName));
    // Single-shot and first started by takeReadData, so it fires once kNoDataMs after the last
    // fetch and never before the first one.
    m_noDataWatchdog->setSingleShot(true);
    m_noDataWatchdog->setInterval(kNoDataMs);
    connect(m_noDataWatchdog, &QTimer::timeout, this, &IODeviceManager::onNoData);

    connect(m_wifi, &Trivak::device::SerialPort::readyRead, this, [this] { takeChunk(m_wifiBurst, m_wifi); });
    m_wifi->initialize();
}

IODeviceManager::~IODeviceManager()
{
    // Close the links before the children go, so no port signal reaches a half-destroyed manager.
    m_serial->disconnect(this);
    m_wifi->disconnect(this);
    m_serial->clear();
    m_serial->close();
    m_wifi->clear();
    m_wifi->close();
    m_serialBurst.timer->stop();
    m_wifiBurst.timer->stop();
    m_noDataWatchdog->stop();
    m_serialBurst.data.clear();
}

void IODeviceManager::setIoDeviceType(IODeviceManager::IODeviceType ioDeviceType)
{
    if (m_ioDeviceType == ioDeviceType)
        return;
    m_ioDeviceType = ioDeviceType;
    emit ioDeviceTypeChanged(m_ioDeviceType);
}

void IODeviceManager::takeChunk(Burst &burst, Trivak::device::SerialPort *port)
{
    // Restart the quiet interval on each chunk, but only for the first ten since the last release: a link
    // that never falls quiet still delivers a burst at most one interval after the tenth chunk.
    const bool deferring = burst.chunks < kMaxDeferringChunks;
    if (burst.timer->isActive() && deferring)
        burst.timer->stop();
    // takeData empties the controller's buffer, so each received byte lands in exactly one burst.
    burst.data.append(port->takeData());
    // Starts a timer that was stopped above or was not running; when not deferring, a running
    // timer keeps its original deadline.
    if (!burst.timer->isActive() && deferring)
        burst.timer->start();
    ++burst.chunks;
}

void IODeviceManager::releaseBurst(Burst &burst)
{
    // With nothing gathered there is no signal and the chunk count is not reset.
    if (burst.data.isEmpty())
        return;
    // The bytes stay in the burst until the consumer calls takeReadData; chunks arriving meanwhile
    // add to them.
    emit readyRead();
    burst.chunks = 0;
}

QByteArray IODeviceManager::takeReadData()
{
    // Every fetch restarts the watchdog, even one that returns nothing.
    m_noDataWatchdog->start();
    QByteArray data;
    switch (m_ioDeviceType) {
    case SERIAL_PORT_IO_DEVICE:
    case BT_SERIAL_PORT_IO_DEVICE:
        // The swap hands over the bytes and empties the burst without a copy; BT reads the serial
        // burst.
        data.swap(m_serialBurst.data);
        break;
    case WIFI_SOCKET_IO_DEVICE:
        data.swap(m_wifiBurst.data);
        break;
    default:
        break;
    }
    return data;
}

void IODeviceManager::onNoData()
{
    Settings *settings = Settings::instance();
    // Keeps "OFF" after a disconnect instead of replacing it with "No data".
    if (settings->status() != kStatusOff)
        settings->setStatus(kStatusNoData);
}

void IODeviceManager::writeData(const QByteArray &data)
{
    // Emitted before the switch, so listeners see the frame even when the type is unknown and
    // nothing is sent.
    emit txDataWritten(data);
    switch (m_ioDeviceType) {
    case SERIAL_PORT_IO_DEVICE:
    case BT_SERIAL_PORT_IO_DEVICE:
        m_serial->write(data);
        break;
    case WIFI_SOCKET_IO_DEVICE:
        m_wifi->write(data);
        break;
    default:
        break;
    }
}

void IODeviceManager::reportConnected()
{
    Settings::instance()->setStatus(kStatusOn);
    emit connectedToIOPort();
}

void IODeviceManager::reportDisconnected()
{
    Settings::instance()->setStatus(kStatusOff);
    emit disconnectedToIOPort();
}

void IODeviceManager::openIODevice()
{
    switch (m_ioDeviceType) {
    case SERIAL_PORT_IO_DEVICE:
        // The saved name is looked up in the current list; a name no longer listed gives -1, which
        // the controller's open refuses. BT is not opened here.
        openSerialport(portNameList().indexOf(Settings::instance()->communicationComport()));
        break;
    case WIFI_SOCKET_IO_DEVICE:
        openWiFi();
        break;
    default:
        break;
    }
}

void IODeviceManager::openSerialport(int index)
{
    if (m_serial->open(index)) {
        qDebug() << "SERIAL PORT OPEN OK";
        reportConnected();
    } else {
        qDebug() << "SERIAL PORT OPEN FAIL";
    }
}

void IODeviceManager::openWiFi()
{
    // Closing first discards a previous Wi-Fi session and its burst before reopening.
    closeWiFi();
    if (m_wifi->open(0)) {
        qDebug() << "WiFi OPEN OK";
        reportConnected();
    } else {
        qDebug() << "WiFi OPEN FAIL";
    }
}

void IODeviceManager::openBt() {}

void IODeviceManager::closeIODevice()
{
    switch (m_ioDeviceType) {
    case SERIAL_PORT_IO_DEVICE:
    case BT_SERIAL_PORT_IO_DEVICE:
        closeSerialport();
        break;
    case WIFI_SOCKET_IO_DEVICE:
        closeWiFi();
        break;
    default:
        break;
    }
}

void IODeviceManager::closeSerialport()
{
    // Only an open port is closed and reported, so a second close does not write "OFF" again;
    // isOpen also empties the controller's read buffer.
    if (m_serial->isOpen()) {
        qDebug() << "Serial port is open!";
        m_serial->close();
        m_serialBurst.data.clear();
        m_serialBurst.chunks = 0;
        reportDisconnected();
    }
    qDebug() << "Open Checked Ok";
}

void IODeviceManager::closeWiFi()
{
    m_wifi->stopConnectTimer();
    if (m_wifi->isOpen()) {
        qDebug() << "WiFi is open!";
        m_wifi->close();
        m_wifiBurst.data.clear();
        m_wifiBurst.chunks = 0;
        reportDisconnected();
    }
}

void IODeviceManager::closeBt() {}

void IODeviceManager::setBaudRate(int baudRate)
{
    Settings::instance()->setCurrentBaudRate(baudRate);
    // The int is cast straight to the enum, so callers pass its values; only the link of the
    // current type gets the new rate, and BT gets none.
    const auto rate = static_cast<Trivak::device::SerialPort::BaudRate>(baudRate);
    switch (m_ioDeviceType) {
    case WIFI_SOCKET_IO_DEVICE:
        m_wifi->setBaudRate(rate);
        break;
    case SERIAL_PORT_IO_DEVICE:
        m_serial->setBaudRate(rate);
        break;
    default:
        break;
    }
}

QStringList IODeviceManager::portNameList()
{
    switch (m_ioDeviceType) {
    case UNKNOWN_IO_DEVICE:
        // A one-item placeholder list, so a view bound to it is not empty for the unknown type.
        return {QStringLiteral("UNKNOWN_IO_DEVICE")};
    case SERIAL_PORT_IO_DEVICE:
    case BT_SERIAL_PORT_IO_DEVICE:
        return m_serial->portList();
    case WIFI_SOCKET_IO_DEVICE:
        return m_wifi->portList();
    }
    return {};
}

QList<int> IODeviceManager::ioDeviceTypeList() const
{
    // BT is left out of the offered types.
    return {SERIAL_PORT_IO_DEVICE, WIFI_SOCKET_IO_DEVICE};
}

void IODeviceManager::setSocketError(int error)
{
    m_socketError = error;
}

void IODeviceManager::onSerialError(Trivak::device::SerialPort::PortError error)
{
    // Flushing or closing a port whose device is gone fails again and reports another error from inside
    // this handler; reacting to that would recurse without end.
    if (m_inSerialErrorReaction)
        return;
    // The guard restores the flag on every return, so only re-entry from inside this handler is
    // ignored.
    QScopedValueRollback<bool> guard(m_inSerialErrorReaction, true);
    switch (error) {
    case Trivak::device::SerialPort::WriteError:
    case Trivak::device::SerialPort::ReadError:
    case Trivak::device::SerialPort::TimeoutError:
        // Recoverable faults: buffers are flushed and the port stays open.
        m_serial->clear();
        break;
    case Trivak::device::SerialPort::ResourceError:
        m_serial->clear();
        m_serial->close();
        // Stopped so a pending release cannot fire for the lost session whose data is cleared
        // below.
        m_serialBurst.timer->stop();
        // The lost session's bytes must not lead the next session's first burst, and a count left at ten
        // or more with the timer stopped would keep every later chunk from starting it: the link would
        // go deaf until the program restarts.
        m_serialBurst.data.clear();
        m_serialBurst.chunks = 0;
        reportDisconnected();
        break;
    default:
        break;
    }
}
