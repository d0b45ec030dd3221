#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

namespace Trivak {
namespace device {

// The link port both link controllers implement (the COM-port controller and the Wi-Fi adapter controller).
// The IO device manager talks to a link only through this interface. The enumerations carry the numeric
// values of the matching QSerialPort enumerations, so values pass to a QSerialPort unchanged.
class SerialPort : public QObject
{
    Q_OBJECT
    Q_PROPERTY(BaudRate baudRate READ baudRate WRITE setBaudRate NOTIFY baudRateChanged)
    Q_PROPERTY(DataBits dataBits READ dataBits WRITE setDataBits NOTIFY dataBitsChanged)
    Q_PROPERTY(FlowControl flowControl READ flowControl WRITE setFlowControl NOTIFY flowControlChanged)
    Q_PROPERTY(Parity parity READ parity WRITE setParity NOTIFY parityChanged)
    Q_PROPERTY(StopBits stopBits READ stopBits WRITE setStopBits NOTIFY stopBitsChanged)
    Q_PROPERTY(PortError error READ error WRITE setError NOTIFY errorChanged)

public:
    enum BaudRate : qint32
    {
        Baud1200 = 1200,
        Baud2400 = 2400,
        Baud4800 = 4800,
        Baud9600 = 9600,
        Baud19200 = 19200,
        Baud38400 = 38400,
        Baud57600 = 57600,
        Baud115200 = 115200,
        UnknownBaud = -1
    };
    Q_ENUM(BaudRate)

    enum DataBits
    {
        Data5 = 5,
        Data6 = 6,
        Data7 = 7,
        Data8 = 8,
        UnknownDataBits = -1
    };
    Q_ENUM(DataBits)

    enum FlowControl
    {
        NoFlowControl = 0,
        HardwareControl = 1,
        SoftwareControl = 2,
        UnknownFlowControl = -1
    };
    Q_ENUM(FlowControl)

    enum Parity
    {
        NoParity = 0,
        EvenParity = 2,
        OddParity = 3,
        SpaceParity = 4,
        MarkParity = 5,
        UnknownParity = -1
    };
    Q_ENUM(Parity)

    enum StopBits
    {
        OneStop = 1,
        OneAndHalfStop = 3,
        TwoStop = 2,
        UnknownStopBits = -1
    };
    Q_ENUM(StopBits)

    // Qt's codes, except that Qt's unknown error (11) is carried as -1.
    enum PortError
    {
        UnknownError = -1,
        NoError = 0,
        DeviceNotFoundError = 1,
        PermissionError = 2,
        OpenError = 3,
        ParityError = 4,
        FramingError = 5,
        BreakConditionError = 6,
        WriteError = 7,
        ReadError = 8,
        ResourceError = 9,
        UnsupportedOperationError = 10,
        TimeoutError = 12,
        NotOpenError = 13
    };
    Q_ENUM(PortError)

    explicit SerialPort(QObject *parent = nullptr);
    ~SerialPort() override;

    BaudRate baudRate() const { return m_baudRate; }
    DataBits dataBits() const { return m_dataBits; }
    FlowControl flowControl() const { return m_flowControl; }
    Parity parity() const { return m_parity; }
    StopBits stopBits() const { return m_stopBits; }
    PortError error() const { return m_error; }

    virtual bool initialize();
    virtual QStringList portList() = 0;
    virtual bool open(int index) = 0;
    virtual void close() = 0;
    virtual void clear() = 0;
    // Returns the received bytes and empties the read buffer.
    virtual QByteArray takeData() = 0;
    virtual bool write(const QByteArray &data) = 0;
    // Implementations drop unread bytes here: callers use it as "flush and ask".
    virtual bool isOpen() = 0;

public slots:
    // Each setter stores and signals only on a change.
    virtual void setBaudRate(Trivak::device::SerialPort::BaudRate baudRate);
    virtual void setDataBits(Trivak::device::SerialPort::DataBits dataBits);
    virtual void setFlowControl(Trivak::device::SerialPort::FlowControl flowControl);
    virtual void setParity(Trivak::device::SerialPort::Parity parity);
    virtual void setStopBits(Trivak::device::SerialPort::StopBits stopBits);
    virtual void setError(Trivak::device::SerialPort::PortError error);

signals:
    void portChanged(int index);
    void readyRead();
    void disconnected();
    void baudRateChanged(Trivak::device::SerialPort::BaudRate baudRate);
    void dataBitsChanged(Trivak::device::SerialPort::DataBits dataBits);
    void flowControlChanged(Trivak::device::SerialPort::FlowControl flowControl);
    void parityChanged(Trivak::device::SerialPort::Parity parity);
    void stopBitsChanged(Trivak::device::SerialPort::StopBits stopBits);
    void errorChanged(Trivak::device::SerialPort::PortError error);

private:
    // No line-setting defaults of its own: each implementation sets what it uses.
    BaudRate m_baudRate = UnknownBaud;
    DataBits m_dataBits = UnknownDataBits;
    FlowControl m_flowControl = UnknownFlowControl;
    Parity m_parity = UnknownParity;
    StopBits m_stopBits = UnknownStopBits;
    PortError m_error = NoError;
};

} // namespace device
} // namespace Trivak
