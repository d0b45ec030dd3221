/*
 * Tests the Wi-Fi controller, which stands in for a serial port by opening a TCP connection to an
 * adapter whose address and port come from stored connection settings. A loopback adapter fixture
 * records what arrives, decodes speed commands and can answer through a plant that replies only at
 * its configured baud rate. The tests cover endpoint defaults, synchronous open and close, speed
 * commands sent on every setBaudRate, buffered incoming data, refused and silent adapters, peer
 * disconnects, and the manager routing open, speed, write and read through the Wi-Fi link. init
 * resets stored settings and the link status before each test.
 */
#include "fixtures/loopbackadapter.h"
#include "fixtures/testenv.h"
#include "link/iodevicemanager.h"
#include "link/wifidevicecontroller.h"
#include "model/settings.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>

using ostrel::test::LoopbackAdapter;
using ostrel::test::StalledListener;
using Baud = Trivak::device::SerialPort::BaudRate;

class TestWiFiDeviceController : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void adapterEndpointDefaultsAndSetting();
    void unopenedControllerRefusesWrites();
    void openConnectsToAdapter();
    void speedCommandReachesAdapter_data();
    void speedCommandReachesAdapter();
    void repeatedSpeedSendsAgainWithoutSignal();
    void dataFlowsBothWays();
    void unreadBytesAreDroppedByIsOpenAndClose();
    void refusedConnectionFailsAtOnce();
    void silentAdapterTimesOut();
    void peerClosingReportsOffAndReopens();
    void managerDrivesTheWifiLink();
};

void TestWiFiDeviceController::init()
{
    // Clearing the stored connection settings returns the endpoint to its defaults; status ON lets
    // tests see a single switch to OFF.
    QSettings(QStringLiteral("Ostrel"), QStringLiteral("Connection")).clear();
    Settings::instance()->setStatus(QStringLiteral("ON"));
}

void TestWiFiDeviceController::adapterEndpointDefaultsAndSetting()
{
    WiFiDeviceController wifi;
    // The controller lists one fixed entry, so every test opens index 0.
    QCOMPARE(wifi.portList(), QStringList{QStringLiteral("WiFi Socket")});
    QCOMPARE(int(wifi.adapterPort()), 9999);
    QCOMPARE(wifi.adapterAddress(), QStringLiteral("192.168.4.1"));
    // These defaults hold while nothing is stored: port 9999 and a 10000 ms connect wait.
    QCOMPARE(wifi.connectWaitInterval(), 10000);

    LoopbackAdapter adapter;
    // The controller was built before this call yet reports the new endpoint, so address and port
    // are read from the settings on each call.
    adapter.useAsWifiAdapter();
    QCOMPARE(wifi.adapterAddress(), QStringLiteral("127.0.0.1"));
    QCOMPARE(wifi.adapterPort(), adapter.port());

    // A stored port that is no port falls back to the adapter's own.
    QSettings(QStringLiteral("Ostrel"), QStringLiteral("Connection")).setValue("wifiAdapterPort", 70000);
    // 70000 is above 65535, the largest TCP port, so the stored value is ignored and 9999 comes
    // back.
    QCOMPARE(int(wifi.adapterPort()), 9999);
}

void TestWiFiDeviceController::unopenedControllerRefusesWrites()
{
    WiFiDeviceController wifi;
    QVERIFY(!wifi.isOpen());
    // With no socket open, write fails and there is nothing to take.
    QVERIFY(!wifi.write("abc"));
    QVERIFY(wifi.takeData().isEmpty());
    // The speed is stored even though the command cannot go out.
    QSignalSpy speed(&wifi, &Trivak::device::SerialPort::baudRateChanged);
    wifi.setBaudRate(Trivak::device::SerialPort::Baud9600);
    QCOMPARE(wifi.baudRate(), Trivak::device::SerialPort::Baud9600);
    // One emission means the stored rate changed; repeatedSpeedSendsAgainWithoutSignal shows that
    // setting an unchanged rate emits nothing.
    QCOMPARE(speed.count(), 1);
}

void TestWiFiDeviceController::openConnectsToAdapter()
{
    LoopbackAdapter adapter;
    adapter.useAsWifiAdapter();
    WiFiDeviceController wifi;

    // open() returns only once connected, so the state is checked at once with no waiting.
    QVERIFY(wifi.open(0));
    QVERIFY(wifi.isOpen());
    QCOMPARE(wifi.socketState(), QAbstractSocket::ConnectedState);
    QTRY_COMPARE(adapter.clientCount(), 1);
    // No child QTimer stays active after the connect succeeds, so nothing scheduled during the
    // connect can still fire on the live link.
    const auto timers = wifi.findChildren<QTimer *>();
    for (QTimer *timer : timers)
        QVERIFY(!timer->isActive());
    // A successful open leaves the link status as init set it.
    QCOMPARE(Settings::instance()->status(), QStringLiteral("ON"));

    wifi.close();
    QTRY_COMPARE(adapter.clientCount(), 0);
    QVERIFY(!wifi.isOpen());
}

void TestWiFiDeviceController::speedCommandReachesAdapter_data()
{
    QTest::addColumn<int>("baudRate");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<int>("speedCode");

    // Rows give the expected command bytes and the speed code the adapter decodes from them; 19200
    // gets the same command as 2400, code 1.
    QTest::newRow("9600") << 9600 << QByteArray::fromHex("D2010F01030400000000000000B628") << 3;
    QTest::newRow("2400") << 2400 << QByteArray::fromHex("D2010F01010400000000000000704F") << 1;
    QTest::newRow("any other rate") << 19200 << QByteArray::fromHex("D2010F01010400000000000000704F") << 1;
}

void TestWiFiDeviceController::speedCommandReachesAdapter()
{
    QFETCH(int, baudRate);
    QFETCH(QByteArray, command);
    QFETCH(int, speedCode);

    // The command is checked on its own first, then as it arrives over the socket.
    QCOMPARE(WiFiDeviceController::makeSpeedCommand(baudRate), command);

    LoopbackAdapter adapter;
    adapter.useAsWifiAdapter();
    WiFiDeviceController wifi;
    QVERIFY(wifi.open(0));
    QSignalSpy speed(&wifi, &Trivak::device::SerialPort::baudRateChanged);

    wifi.setBaudRate(Baud(baudRate));
    // The whole command arrives as built and yields exactly one decoded speed code.
    QTRY_COMPARE(adapter.received(), command);
    QCOMPARE(adapter.speedCodes(), QList<int>{speedCode});
    QCOMPARE(speed.count(), 1);
    QCOMPARE(int(wifi.baudRate()), baudRate);
}

void TestWiFiDeviceController::repeatedSpeedSendsAgainWithoutSignal()
{
    LoopbackAdapter adapter;
    adapter.useAsWifiAdapter();
    WiFiDeviceController wifi;
    QVERIFY(wifi.open(0));

    wifi.setBaudRate(Trivak::device::SerialPort::Baud2400);
    // The spy starts after the first call, so only the repeat is counted.
    QSignalSpy speed(&wifi, &Trivak::device::SerialPort::baudRateChanged);
    wifi.setBaudRate(Trivak::device::SerialPort::Baud2400);
    // Two codes show the repeat still reaches the adapter although the rate did not change.
    QTRY_COMPARE(adapter.speedCodes().size(), 2);
    QCOMPARE(speed.count(), 0);
}

void TestWiFiDeviceController::dataFlowsBothWays()
{
    // A plant at 9600 behind the adapter: it answers only once the adapter runs at its speed.
    LoopbackAdapter adapter([](const QByteArray &request) { return QByteArray("reply:") + request; });
    adapter.setPlantBaudRate(9600);
    adapter.useAsWifiAdapter();
    WiFiDeviceController wifi;
    QVERIFY(wifi.open(0));
    QSignalSpy ready(&wifi, &Trivak::device::SerialPort::readyRead);

    wifi.setBaudRate(Trivak::device::SerialPort::Baud2400);
    // Sent while the adapter runs at 2400, so the 9600 plant leaves "noise" unanswered and only
    // the frame below gets a reply.
    QVERIFY(wifi.write("noise"));
    wifi.setBaudRate(Trivak::device::SerialPort::Baud9600);
    // The length is given because the frame holds a NUL byte, which would end a plain C-string
    // constructor early.
    const QByteArray frame("\x02\x10\x00\xff\x03", 5);
    QVERIFY(wifi.write(frame));

    QByteArray got;
    // The expression is evaluated again on each retry, so got collects the reply across as many
    // readyRead chunks as it takes.
    QTRY_COMPARE(got += wifi.takeData(), QByteArray("reply:") + frame);
    // At least one, since the reply may come in several chunks.
    QVERIFY(ready.count() >= 1);

    // Bytes the plant pushes unasked collect until taken.
    adapter.sendToClients("abc");
    QTRY_VERIFY(ready.count() >= 2);
    adapter.sendToClients("def");
    QTRY_VERIFY(ready.count() >= 3);
    // readyRead fired for each push, yet both wait in one buffer and come back joined in order.
    QCOMPARE(wifi.takeData(), QByteArray("abcdef"));
    QVERIFY(wifi.takeData().isEmpty());
}

void TestWiFiDeviceController::unreadBytesAreDroppedByIsOpenAndClose()
{
    LoopbackAdapter adapter;
    adapter.useAsWifiAdapter();
    WiFiDeviceController wifi;
    QSignalSpy ready(&wifi, &Trivak::device::SerialPort::readyRead);
    QVERIFY(wifi.open(0));
    QTRY_COMPARE(adapter.clientCount(), 1);

    adapter.sendToClients("stale");
    QTRY_COMPARE(ready.count(), 1);
    // isOpen() drops bytes waiting in the buffer, as do clear() and close() below.
    QVERIFY(wifi.isOpen());
    QVERIFY(wifi.takeData().isEmpty());

    adapter.sendToClients("stale");
    QTRY_COMPARE(ready.count(), 2);
    wifi.clear();
    QVERIFY(wifi.takeData().isEmpty());

    adapter.sendToClients("stale");
    QTRY_COMPARE(ready.count(), 3);
    wifi.close();
    QVERIFY(wifi.takeData().isEmpty());
}

void TestWiFiDeviceController::refusedConnectionFailsAtOnce()
{
    // Listening on port 0 lets the system pick a free port; the server is destroyed at the closing
    // brace, so nothing listens there and a connect is refused.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    QSettings connection(QStringLiteral("Ostrel"), QStringLiteral("Connection"));
    connection.setValue("wifiAdapterAddress", "127.0.0.1");
    connection.setValue("wifiAdapterPort", closedPort);
    // sync writes the values out before the manager and its controller read them.
    connection.sync();

    // The manager's link-error flag is set by its own Wi-Fi controller.
    IODeviceManager manager;
    WiFiDeviceController *wifi = manager.wifiPort();
    // A refusal ends the wait long before the interval: a failure here means it waited it out.
    wifi->setConnectWaitInterval(60 * 60 * 1000);
    QSignalSpy status(Settings::instance(), &Settings::statusChanged);

    QVERIFY(!wifi->open(0));
    QCOMPARE(Settings::instance()->status(), QStringLiteral("OFF"));
    // Exactly one statusChanged: the move from ON, set in init, to OFF.
    QCOMPARE(status.count(), 1);
    // The manager's flag reads 1 after the refusal; peerClosingReportsOffAndReopens expects the
    // same value after a disconnect.
    QCOMPARE(manager.socketError(), 1);
    QVERIFY(!wifi->write("x"));
}

void TestWiFiDeviceController::silentAdapterTimesOut()
{
    // A listener with a full backlog never completes a connect, so open has to wait the whole
    // interval.
    StalledListener silent;
    if (!silent.isValid())
        QSKIP("cannot fill a loopback listener's backlog here");
    silent.useAsWifiAdapter();
    WiFiDeviceController wifi;
    // A short wait keeps the test quick; with the 10000 ms default it would take ten seconds.
    wifi.setConnectWaitInterval(300);

    QVERIFY(!wifi.open(0));
    // A time-out is no socket error: the link status is left to others.
    QCOMPARE(Settings::instance()->status(), QStringLiteral("ON"));
    // The abandoned attempt is dropped, so it cannot turn into a live link behind the caller's back.
    QCOMPARE(wifi.socketState(), QAbstractSocket::UnconnectedState);
    QVERIFY(!wifi.isOpen());

    // The same controller still connects once an adapter answers.
    LoopbackAdapter adapter;
    adapter.useAsWifiAdapter();
    // The new adapter's endpoint is read at this call, so the controller that timed out connects
    // without being rebuilt.
    QVERIFY(wifi.open(0));
}

void TestWiFiDeviceController::peerClosingReportsOffAndReopens()
{
    LoopbackAdapter adapter;
    adapter.useAsWifiAdapter();
    IODeviceManager manager;
    WiFiDeviceController *wifi = manager.wifiPort();
    QVERIFY(wifi->open(0));
    QTRY_COMPARE(adapter.clientCount(), 1);
    QSignalSpy gone(wifi, &Trivak::device::SerialPort::disconnected);

    // The close from the adapter side is noticed through the event loop, so the disconnected
    // signal is awaited before status is checked.
    adapter.disconnectClients();
    QTRY_COMPARE(gone.count(), 1);
    // A peer close is handled like a socket error: status OFF and the manager flag set to 1.
    QCOMPARE(Settings::instance()->status(), QStringLiteral("OFF"));
    QCOMPARE(manager.socketError(), 1);
    QVERIFY(!wifi->write("x"));

    QVERIFY(wifi->open(0));
    // A second accepted connection shows that the reopen made a new connection.
    QTRY_COMPARE(adapter.connectionCount(), 2);
    QVERIFY(wifi->write("again"));
    QTRY_COMPARE(adapter.received(), QByteArray("again"));
}

void TestWiFiDeviceController::managerDrivesTheWifiLink()
{
    LoopbackAdapter adapter(
        [](const QByteArray &request) { return request == "ask" ? QByteArray("answer") : QByteArray(); });
    adapter.setPlantBaudRate(9600);
    adapter.useAsWifiAdapter();
    IODeviceManager manager;
    // Selecting the Wi-Fi type sends the manager's open, speed, write and read calls to its Wi-Fi
    // controller.
    manager.setIoDeviceType(IODeviceManager::WIFI_SOCKET_IO_DEVICE);
    QSignalSpy connected(&manager, &IODeviceManager::connectedToIOPort);
    QSignalSpy disconnected(&manager, &IODeviceManager::disconnectedToIOPort);
    QSignalSpy burst(&manager, &IODeviceManager::readyRead);

    manager.openIODevice();
    // openIODevice connects synchronously, so the signal is counted without waiting.
    QCOMPARE(connected.count(), 1);
    manager.setBaudRate(9600);
    // Code 3 is the command for 9600, and the manager also records the rate in Settings.
    QTRY_COMPARE(adapter.speedCodes(), QList<int>{3});
    QCOMPARE(Settings::instance()->currentBaudRate(), 9600);

    // The plant runs at 9600, now matched, so "ask" is answered; a single manager readyRead
    // already carries the whole answer.
    manager.writeData("ask");
    QTRY_COMPARE(burst.count(), 1);
    QCOMPARE(manager.takeReadData(), QByteArray("answer"));

    manager.closeIODevice();
    // closeIODevice signals at once, while the adapter sees the client leave only later.
    QCOMPARE(disconnected.count(), 1);
    QTRY_COMPARE(adapter.clientCount(), 0);
}

OSTREL_TEST_MAIN(TestWiFiDeviceController)
#include "tst_wifidevicecontroller.moc"
