#pragma once

#include <QByteArray>
#include <QStringList>
#include <QWidget>

// Stand-in for the raw-traffic window until the debugging viewer lands: an empty window that keeps the
// port list and the selected rate index the shell hands it. One object per process, parented by its first
// caller.
class DebuggingViewer : public QWidget
{
    Q_OBJECT

public:
    static DebuggingViewer *instance(QWidget *parent = nullptr);

    QStringList portNames() const { return m_portNames; }
    int portIndex() const { return m_portIndex; }
    // Index into the rate list: 1 1200, 2 2400, 3 4800, 4 9600, 5 19200, 6 38400, 7 57600, 8 115200, 0 other.
    int baudRateIndex() const { return m_baudRateIndex; }
    // The last frame the link manager wrote, as handed to onTxData.
    QByteArray lastTxData() const { return m_lastTxData; }

public slots:
    void onResponseAvailableIoDevices(QStringList ports);
    void onRxData(QByteArray data);
    void onTxData(QByteArray data);
    void onChangedPort(int index);
    void onChangedBaudRate(int index);

signals:
    void requestAvailableIoDevices();
    void txData(QByteArray data);

protected:
    explicit DebuggingViewer(QWidget *parent = nullptr);

private:
    QStringList m_portNames;
    int m_portIndex = -1;
    int m_baudRateIndex = 0;
    QByteArray m_lastTxData;
};
