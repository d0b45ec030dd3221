#pragma once

#include "link/serialport.h"

#include <QPointer>

class QSerialPort;

// The serial link controller: a COM port (or a device path the technician named) at the stored line settings.
// Received bytes are read in chunks of at most 100 bytes into the read buffer; the IO device manager takes them.
class IODeviceController : public Trivak::device::SerialPort
{
    Q_OBJECT

public:
    // Largest single read from the port.
    static constexpr int kReadChunkSize = 100;

    explicit IODeviceController(QObject *parent = nullptr);
    ~IODeviceController() override;

    bool initialize() override;
    // The platform's serial ports, then the extra device paths (see extraPortPaths).
    QStringList portList() override;
    bool open(int index) override;
    void close() override;
    void clear() override;
    QByteArray takeData() override;
    bool write(const QByteArray &data) override;
    bool isOpen() override;

    // Device paths offered besides the platform's ports. The OS list does not show pseudo-terminals or
    // symlinks (a udev rule's stable name for an interface module), so the technician can name them.
    // The environment variable OSTREL_EXTRA_SERIAL_PORTS (paths separated by ':' or ';') replaces the
    // persisted list when it is set.
    static QStringList extraPortPaths();
    static void setPersistedExtraPortPaths(const QStringList &paths);

    // The wake-up frame written right after the port opens at the given speed.
    static QByteArray wakeUpFrame(BaudRate baudRate);

private slots:
    void onPortReadyRead();
    void onPortError(int error);

private:
    struct PortEntry
    {
        QString name;       // as listed
        QString location;   // what QSerialPort opens
        bool extra = false; // named by the technician, not listed by the platform
        bool busy = false;
        bool null = false;
    };
    static QList<PortEntry> portEntries();
    void discardPort();
    void applyLineSettings();
    bool lineHungUp() const;

    QPointer<QSerialPort> m_port;
    QByteArray m_readBuffer;
};
