#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

#include "link/serialport.h"

class IODeviceController;
class WiFiDeviceController;
class QTimer;

// The one link object through which the system talks to a plant. Owns the serial and the Wi-Fi
// controller, opens and closes the link of the current kind, sends every outgoing frame, gathers received
// chunks into bursts (released after a quiet interval, or at the latest that interval after the tenth chunk)
// and runs a 5 s watchdog that sets the link status to "No data".
class IODeviceManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(IODeviceType ioDeviceType READ ioDeviceType WRITE setIoDeviceType NOTIFY ioDeviceTypeChanged)

public:
    enum IODeviceType
    {
        UNKNOWN_IO_DEVICE = 0,
        SERIAL_PORT_IO_DEVICE = 1,
        BT_SERIAL_PORT_IO_DEVICE = 2,
        WIFI_SOCKET_IO_DEVICE = 3
    };
    Q_ENUM(IODeviceType)

    static constexpr int kSerialReleaseMs = 100;
    static constexpr int kWiFiReleaseMs = 200;
    static constexpr int kNoDataMs = 5000;
    // Chunks after which the release timer is no longer restarted, so a steady stream still gets out.
    static constexpr int kMaxDeferringChunks = 10;

    // Timer object names, so a view or a test can find them among the children.
    static const char kSerialReleaseTimerName[];
    static const char kWiFiReleaseTimerName[];
    static const char kNoDataWatchdogName[];

    static IODeviceManager *instance(QObject *parent = nullptr);

    // Normally reached through instance(); public so tests can run separate managers.
    explicit IODeviceManager(QObject *parent = nullptr);
    ~IODeviceManager() override;

    IODeviceType ioDeviceType() const { return m_ioDeviceType; }
    virtual void setIoDeviceType(IODeviceManager::IODeviceType ioDeviceType);

    void writeData(const QByteArray &data);
    // Returns and empties the burst of the current link kind; restarts the no-data watchdog.
    QByteArray takeReadData();
    void setBaudRate(int baudRate);
    QStringList portNameList();
    QList<int> ioDeviceTypeList() const;
    void setSocketError(int error);
    int socketError() const { return m_socketError; }
    IODeviceController *serialPort() const { return m_serial; }
    WiFiDeviceController *wifiPort() const { return m_wifi; }

public slots:
    void openIODevice();
    void openSerialport(int index);
    void openWiFi();
    void openBt();
    void closeIODevice();
    void closeSerialport();
    void closeWiFi();
    void closeBt();

signals:
    void readyRead();
    void connectedToIOPort();
    void disconnectedToIOPort();
    void ioDeviceTypeChanged(IODeviceManager::IODeviceType ioDeviceType);
    // A copy of every frame handed to the link. The debugging viewer listens when it is enabled;
    // the core knows no widget.
    void txDataWritten(const QByteArray &data);

private:
    struct Burst
    {
        QTimer *timer = nullptr;
        int chunks = 0;
        QByteArray data;
    };
    void takeChunk(Burst &burst, Trivak::device::SerialPort *port);
    void releaseBurst(Burst &burst);
    void onSerialError(Trivak::device::SerialPort::PortError error);
    void onNoData();
    void reportConnected();
    void reportDisconnected();

    IODeviceType m_ioDeviceType = SERIAL_PORT_IO_DEVICE;
    IODeviceController *m_serial = nullptr;
    Burst m_serialBurst;
    WiFiDeviceController *m_wifi = nullptr;
    Burst m_wifiBurst;
    QTimer *m_noDataWatchdog = nullptr;
    int m_socketError = 0;
    bool m_inSerialErrorReaction = false;
};
