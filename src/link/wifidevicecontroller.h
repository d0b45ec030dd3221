#pragma once

#include "link/serialport.h"

#include <QAbstractSocket>
#include <QByteArray>

class QEventLoop;
class QTcpSocket;
class QTimer;

// Link to the plant's Wi-Fi adapter: a TCP client of the adapter's server, carrying the same byte
// stream as the serial link. A speed change is a command to the adapter, not a local setting.
class WiFiDeviceController : public Trivak::device::SerialPort
{
    Q_OBJECT

public:
    static constexpr quint16 kAdapterPort = 9999;
    static constexpr int kConnectWaitMs = 10000;
    static constexpr int kSpeedCommandSize = 15;

    // Where the adapter is reached: organisation "Ostrel", group "Connection". The port key exists
    // so a service bench (or a test) can put an adapter stand-in behind another port.
    static const char kSettingsGroup[];
    static const char kAdapterAddressKey[];
    static const char kAdapterPortKey[];
    static const char kDefaultAdapterAddress[];

    explicit WiFiDeviceController(QObject *parent = nullptr);
    ~WiFiDeviceController() override;

    bool initialize() override;
    QStringList portList() override;
    bool open(int index) override;
    void close() override;
    void clear() override;
    QByteArray takeData() override;
    bool write(const QByteArray &data) override;
    bool isOpen() override;

    void stopConnectTimer();

    QString adapterAddress() const;
    quint16 adapterPort() const;
    // The connect wait is 10 s; tests shorten it.
    void setConnectWaitInterval(int ms);
    int connectWaitInterval() const;
    QAbstractSocket::SocketState socketState() const;

    // The 15-byte 0xD2 command that sets the adapter's plant-side speed.
    static QByteArray makeSpeedCommand(int baudRate);

public slots:
    void setBaudRate(Trivak::device::SerialPort::BaudRate baudRate) override;

private slots:
    void onSocketConnected();
    void onSocketError(QAbstractSocket::SocketError error);
    void onConnectTimeout();
    void onSocketReadyRead();

private:
    QByteArray m_readBuffer;
    QTcpSocket *m_socket = nullptr;
    QEventLoop *m_connectLoop = nullptr;
    QTimer *m_connectTimer = nullptr;
    int m_connectWaitMs = kConnectWaitMs;
};
