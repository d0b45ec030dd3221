#include "monitoring/debuggingviewer.h"

#include <QPointer>

namespace {
QPointer<DebuggingViewer> gViewer;
constexpr int kRateCount = 9; // "other" plus the eight rates of the list
} // namespace

// A window of its own even though the main widget is its parent.
DebuggingViewer::DebuggingViewer(QWidget *parent) : QWidget(parent, Qt::Window) {}

DebuggingViewer *DebuggingViewer::instance(QWidget *parent)
{
    if (!gViewer)
        gViewer = new DebuggingViewer(parent);
    return gViewer;
}

void DebuggingViewer::onResponseAvailableIoDevices(QStringList ports)
{
    m_portNames = ports;
}

void DebuggingViewer::onRxData(QByteArray) {}

void DebuggingViewer::onTxData(QByteArray data)
{
    m_lastTxData = data;
}

void DebuggingViewer::onChangedPort(int index)
{
    m_portIndex = index;
}

void DebuggingViewer::onChangedBaudRate(int index)
{
    m_baudRateIndex = (index >= 0 && index < kRateCount) ? index : 0;
}
