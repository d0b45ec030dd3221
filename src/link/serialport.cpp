/*
 * Holds the line settings and last error shared by both link controllers. Each setter stores a
 * value and emits its change signal only when the value differs, so listeners see one signal per
 * real change.
 */
#include "link/serialport.h"

namespace Trivak {
namespace device {

SerialPort::SerialPort(QObject *parent) : QObject(parent)
{
    // Queued and string-based connections, and signal spies, need the argument types by name.
    static const bool registered = [] {
        // The function-local static runs this lambda once per process, on the first construction,
        // so later ports skip the registration.
        qRegisterMetaType<BaudRate>("Trivak::device::SerialPort::BaudRate");
        qRegisterMetaType<DataBits>("Trivak::device::SerialPort::DataBits");
        qRegisterMetaType<FlowControl>("Trivak::device::SerialPort::FlowControl");
        qRegisterMetaType<Parity>("Trivak::device::SerialPort::Parity");
        qRegisterMetaType<StopBits>("Trivak::device::SerialPort::StopBits");
        qRegisterMetaType<PortError>("Trivak::device::SerialPort::PortError");
        return true;
    }();
    Q_UNUSED(registered)
}

SerialPort::~SerialPort() = default;

// The base needs no set-up and reports success; WiFiDeviceController overrides it to create its
// socket and timers.
bool SerialPort::initialize()
{
    return true;
}

void SerialPort::setBaudRate(BaudRate baudRate)
{
    if (m_baudRate == baudRate)
        return;
    m_baudRate = baudRate;
    emit baudRateChanged(m_baudRate);
}

void SerialPort::setDataBits(DataBits dataBits)
{
    if (m_dataBits == dataBits)
        return;
    m_dataBits = dataBits;
    emit dataBitsChanged(m_dataBits);
}

void SerialPort::setFlowControl(FlowControl flowControl)
{
    if (m_flowControl == flowControl)
        return;
    m_flowControl = flowControl;
    emit flowControlChanged(m_flowControl);
}

void SerialPort::setParity(Parity parity)
{
    if (m_parity == parity)
        return;
    m_parity = parity;
    emit parityChanged(m_parity);
}

void SerialPort::setStopBits(StopBits stopBits)
{
    if (m_stopBits == stopBits)
        return;
    m_stopBits = stopBits;
    emit stopBitsChanged(m_stopBits);
}

// Error uses the same change check, so reporting the same failure repeatedly emits errorChanged
// once.
void SerialPort::setError(PortError error)
{
    if (m_error == error)
        return;
    m_error = error;
    emit errorChanged(m_error);
}

} // namespace device
} // namespace Trivak
