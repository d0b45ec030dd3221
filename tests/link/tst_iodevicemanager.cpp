#include "fixtures/ptypair.h"
#include "fixtures/testenv.h"
#include "link/iodevicecontroller.h"
#include "link/iodevicemanager.h"
#include "model/settings.h"

#include <QSignalSpy>
#include <QTimer>

using ostrel::test::PtyPair;
using ostrel::test::ScriptedPlant;
using Port = Trivak::device::SerialPort;

namespace {

QTimer *timer(IODeviceManager &manager, const char *name)
{
    return manager.findChild<QTimer *>(QLatin1String(name));
}

QByteArray chunkText(int i)
{
    return QByteArray("<") + QByteArray::number(i) + QByteArray(">");
}

// Offers the plant's pseudo-terminal as the stored COM port and opens it through the manager.
bool openOn(IODeviceManager &manager, ScriptedPlant &plant)
{
    plant.pty().offerAsSerialPort();
    Settings::instance()->setCommunicationComport(plant.portPath());
    QSignalSpy connected(&manager, &IODeviceManager::connectedToIOPort);
    manager.setIoDeviceType(IODeviceManager::SERIAL_PORT_IO_DEVICE);
    manager.openIODevice();
    return connected.count() == 1;
}

} // namespace

class TestIODeviceManager : public QObject
{
    Q_OBJECT

private slots:
    void init() { Settings::instance()->setStatus(QString()); }
    void cleanup() { PtyPair::withdrawSerialPorts(); }

    // Chunks that follow each other closely leave as one burst, in order, once the line falls quiet.
    void quietReleaseGathersChunks()
    {
        IODeviceManager manager;
        ScriptedPlant plant(9600);
        QVERIFY(openOn(manager, plant));
        // A generous interval: the chunks below follow each other at once, the test only needs them to
        // fall inside one quiet interval.
        timer(manager, IODeviceManager::kSerialReleaseTimerName)->setInterval(1000);

        QSignalSpy bursts(&manager, &IODeviceManager::readyRead);
        QByteArray taken;
        connect(&manager, &IODeviceManager::readyRead, this, [&] { taken += manager.takeReadData(); });
        int sent = 0;
        connect(manager.serialPort(), &Port::readyRead, this, [&] {
            if (++sent < 3)
                plant.send(chunkText(sent));
        });
        plant.send(chunkText(0));
        QTRY_COMPARE(bursts.count(), 1);
        QCOMPARE(taken, chunkText(0) + chunkText(1) + chunkText(2));
    }

    // A plant that never falls quiet is still heard: the tenth chunk starts the release timer for the last
    // time; later chunks join the same burst without deferring it.
    void tenthChunkBoundsAContinuousStream()
    {
        IODeviceManager manager;
        ScriptedPlant plant(9600);
        QVERIFY(openOn(manager, plant));
        timer(manager, IODeviceManager::kSerialReleaseTimerName)->setInterval(300);

        QByteArray sentAll;
        QList<QByteArray> bursts;
        bool streaming = true;
        connect(&manager, &IODeviceManager::readyRead, this, [&] {
            streaming = false;
            bursts << manager.takeReadData();
        });
        int sent = 0;
        auto sendNext = [&] {
            const QByteArray chunk = chunkText(sent++);
            sentAll += chunk;
            plant.send(chunk);
        };
        // Each chunk goes out as soon as the previous one was read, so the line never rests.
        connect(manager.serialPort(), &Port::readyRead, this, [&] {
            if (streaming)
                sendNext();
        });
        sendNext();
        QTRY_VERIFY(!bursts.isEmpty());
        QVERIFY2(sent > 10, "released before the stream paused, so only the tenth-chunk rule can have done it");
        // Whatever was still on its way leaves as a later burst; nothing is lost or reordered.
        QTRY_COMPARE(bursts.join(), sentAll);
        QVERIFY(bursts.first().startsWith(chunkText(0) + chunkText(1)));
    }

    void watchdog_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("on becomes no data") << "ON"
                                            << "No data";
        QTest::newRow("frame status becomes no data") << "OK"
                                                      << "No data";
        QTest::newRow("off stays off") << "OFF"
                                       << "OFF";
        QTest::newRow("off compares case-sensitively") << "Off"
                                                       << "No data";
    }
    void watchdog()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        IODeviceManager manager;
        QTimer *watchdog = timer(manager, IODeviceManager::kNoDataWatchdogName);
        QCOMPARE(watchdog->interval(), 5000);
        QVERIFY(!watchdog->isActive()); // only a taken burst starts it
        watchdog->setInterval(20);
        Settings::instance()->setStatus(before);
        manager.takeReadData();
        QVERIFY(watchdog->isActive());
        QTRY_VERIFY(!watchdog->isActive());
        QCOMPARE(Settings::instance()->status(), after);
    }

    void takeReadDataWithoutLinkKindStillArmsWatchdog()
    {
        IODeviceManager manager;
        ScriptedPlant plant(9600);
        QVERIFY(openOn(manager, plant));
        QSignalSpy bursts(&manager, &IODeviceManager::readyRead);
        plant.send("kept");
        QTRY_COMPARE(bursts.count(), 1);
        manager.setIoDeviceType(IODeviceManager::UNKNOWN_IO_DEVICE);
        QVERIFY(manager.takeReadData().isEmpty());
        QVERIFY(timer(manager, IODeviceManager::kNoDataWatchdogName)->isActive());
        manager.setIoDeviceType(IODeviceManager::SERIAL_PORT_IO_DEVICE);
        QCOMPARE(manager.takeReadData(), QByteArray("kept"));
    }

    // Open and close through the stored port name, with the status texts and connection signals.
    void openAndCloseSerial()
    {
        IODeviceManager manager;
        ScriptedPlant plant(9600);
        QSignalSpy connected(&manager, &IODeviceManager::connectedToIOPort);
        QSignalSpy disconnected(&manager, &IODeviceManager::disconnectedToIOPort);

        QVERIFY(openOn(manager, plant));
        QCOMPARE(Settings::instance()->status(), QStringLiteral("ON"));
        QTRY_COMPARE(plant.received(), IODeviceController::wakeUpFrame(Port::Baud9600));

        manager.closeIODevice();
        QCOMPARE(disconnected.count(), 1);
        QCOMPARE(Settings::instance()->status(), QStringLiteral("OFF"));
        manager.closeSerialport(); // already closed: nothing to report
        QCOMPARE(disconnected.count(), 1);
        QCOMPARE(connected.count(), 1);
    }

    void openFailures_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("storedPortPresent");
        QTest::newRow("stored port not in the list") << int(IODeviceManager::SERIAL_PORT_IO_DEVICE) << false;
        QTest::newRow("bluetooth kind is never opened") << int(IODeviceManager::BT_SERIAL_PORT_IO_DEVICE) << true;
        QTest::newRow("unknown kind") << int(IODeviceManager::UNKNOWN_IO_DEVICE) << true;
    }
    void openFailures()
    {
        QFETCH(int, kind);
        QFETCH(bool, storedPortPresent);
        IODeviceManager manager;
        ScriptedPlant plant(9600);
        plant.pty().offerAsSerialPort();
        Settings::instance()->setCommunicationComport(storedPortPresent ? plant.portPath()
                                                                        : QStringLiteral("/dev/ostrel-gone"));
        Settings::instance()->setStatus(QStringLiteral("OFF"));
        manager.setIoDeviceType(IODeviceManager::IODeviceType(kind));
        QSignalSpy connected(&manager, &IODeviceManager::connectedToIOPort);
        manager.openIODevice();
        QCOMPARE(connected.count(), 0);
        QVERIFY(!manager.serialPort()->isOpen());
        QCOMPARE(Settings::instance()->status(), QStringLiteral("OFF"));
    }

    void closeWithBluetoothKindClosesSerial()
    {
        IODeviceManager manager;
        ScriptedPlant plant(9600);
        QVERIFY(openOn(manager, plant));
        QSignalSpy disconnected(&manager, &IODeviceManager::disconnectedToIOPort);
        manager.setIoDeviceType(IODeviceManager::BT_SERIAL_PORT_IO_DEVICE);
        manager.closeIODevice();
        QCOMPARE(disconnected.count(), 1);
        QVERIFY(!manager.serialPort()->isOpen());
    }

    // Write, read and time-out errors flush the port and keep it; a resource error closes it once.
    void serialErrorReaction_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("write") << 7 << true;
        QTest::newRow("read") << 8 << true;
        QTest::newRow("time-out") << 12 << true;
        QTest::newRow("framing is ignored") << 5 << true;
        QTest::newRow("resource") << 9 << false;
    }
    void serialErrorReaction()
    {
        QFETCH(int, error);
        QFETCH(bool, staysOpen);
        IODeviceManager manager;
        ScriptedPlant plant(9600);
        QVERIFY(openOn(manager, plant));
        QSignalSpy disconnected(&manager, &IODeviceManager::disconnectedToIOPort);
        QSignalSpy portBytes(manager.serialPort(), &Port::readyRead);
        plant.send("unread");
        QTRY_COMPARE(portBytes.count(), 1);

        QVERIFY(QMetaObject::invokeMethod(manager.serialPort(), "onPortError", Q_ARG(int, error)));
        QCOMPARE(disconnected.count(), staysOpen ? 0 : 1);
        QCOMPARE(Settings::instance()->status(), staysOpen ? QStringLiteral("ON") : QStringLiteral("OFF"));
        QCOMPARE(manager.serialPort()->isOpen(), staysOpen);
    }

    // After the device is lost mid-burst, the next session starts clean: its first burst holds only its own
    // bytes and the receive path still works, even when the lost burst had reached the tenth chunk (the
    // release timer stopped with the count at ten would otherwise never start again).
    void resourceErrorResetsTheBurst_data()
    {
        QTest::addColumn<int>("chunksBeforeLoss");
        QTest::newRow("one chunk") << 1;
        QTest::newRow("ten chunks") << 10;
        QTest::newRow("twelve chunks") << 12;
    }
    void resourceErrorResetsTheBurst()
    {
        QFETCH(int, chunksBeforeLoss);
        IODeviceManager manager;
        QSignalSpy disconnected(&manager, &IODeviceManager::disconnectedToIOPort);
        QSignalSpy bursts(&manager, &IODeviceManager::readyRead);
        {
            ScriptedPlant lost(9600);
            QVERIFY(openOn(manager, lost));
            int seen = 0;
            // Runs after the manager took the chunk: the loss comes before any release.
            auto chain = connect(manager.serialPort(), &Port::readyRead, this, [&] {
                if (++seen < chunksBeforeLoss)
                    lost.send("STALE");
                else
                    lost.unplug();
            });
            lost.send("STALE");
            QTRY_COMPARE(disconnected.count(), 1);
            disconnect(chain);
            QCOMPARE(bursts.count(), 0);
            QCOMPARE(Settings::instance()->status(), QStringLiteral("OFF"));
        }

        ScriptedPlant plant(9600, [](const QByteArray &request) {
            return request.endsWith("REQ") ? QByteArray("FRESH") : QByteArray();
        });
        QVERIFY(openOn(manager, plant));
        manager.writeData("REQ");
        QTRY_COMPARE(bursts.count(), 1);
        QCOMPARE(manager.takeReadData(), QByteArray("FRESH"));

        // The error state was cleared in between, so a second loss is heard as well.
        plant.unplug();
        QTRY_COMPARE(disconnected.count(), 2);
    }

    void writeDataCopiesEveryFrame_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("reachesPlant");
        QTest::newRow("serial") << int(IODeviceManager::SERIAL_PORT_IO_DEVICE) << true;
        QTest::newRow("bluetooth uses the serial port") << int(IODeviceManager::BT_SERIAL_PORT_IO_DEVICE) << true;
        QTest::newRow("unknown sends nothing") << int(IODeviceManager::UNKNOWN_IO_DEVICE) << false;
    }
    void writeDataCopiesEveryFrame()
    {
        QFETCH(int, kind);
        QFETCH(bool, reachesPlant);
        IODeviceManager manager;
        ScriptedPlant plant(9600);
        QVERIFY(openOn(manager, plant));
        QTRY_COMPARE(plant.received(), IODeviceController::wakeUpFrame(Port::Baud9600));
        manager.setIoDeviceType(IODeviceManager::IODeviceType(kind));
        QSignalSpy copies(&manager, &IODeviceManager::txDataWritten);
        manager.writeData("FRAME");
        QCOMPARE(copies.count(), 1);
        QCOMPARE(copies.at(0).at(0).toByteArray(), QByteArray("FRAME"));
        // A marker written directly shows that everything before it has arrived.
        manager.serialPort()->write("|");
        QTRY_VERIFY(plant.received().endsWith("|"));
        QCOMPARE(plant.received().contains("FRAME"), reachesPlant);
    }

    void setBaudRateOnSerial()
    {
        IODeviceManager manager;
        ScriptedPlant plant(2400, [](const QByteArray &) { return QByteArray("ANSWER"); });
        QVERIFY(openOn(manager, plant));
        QSignalSpy bursts(&manager, &IODeviceManager::readyRead);
        manager.setBaudRate(2400);
        QCOMPARE(Settings::instance()->currentBaudRate(), 2400);
        QCOMPARE(plant.pty().lineSpeed(), 2400); // the open port follows at once
        manager.writeData("Q");
        QTRY_COMPARE(bursts.count(), 1);
        QCOMPARE(manager.takeReadData(), QByteArray("ANSWER"));

        // The Bluetooth kind records the rate but leaves the port alone.
        manager.setIoDeviceType(IODeviceManager::BT_SERIAL_PORT_IO_DEVICE);
        manager.setBaudRate(19200);
        QCOMPARE(Settings::instance()->currentBaudRate(), 19200);
        QCOMPARE(plant.pty().lineSpeed(), 2400);
    }

    void portNamesAndKinds()
    {
        IODeviceManager manager;
        PtyPair pty;
        pty.offerAsSerialPort();
        QSignalSpy kindChanged(&manager, &IODeviceManager::ioDeviceTypeChanged);
        manager.setIoDeviceType(IODeviceManager::SERIAL_PORT_IO_DEVICE); // the starting kind
        QCOMPARE(kindChanged.count(), 0);
        QVERIFY(manager.portNameList().contains(pty.slavePath()));

        manager.setIoDeviceType(IODeviceManager::UNKNOWN_IO_DEVICE);
        QCOMPARE(kindChanged.count(), 1);
        QCOMPARE(manager.portNameList(), QStringList{QStringLiteral("UNKNOWN_IO_DEVICE")});
        manager.setIoDeviceType(IODeviceManager::WIFI_SOCKET_IO_DEVICE);
        QCOMPARE(manager.portNameList(), QStringList{QStringLiteral("WiFi Socket")});
        QCOMPARE(manager.ioDeviceTypeList(), (QList<int>{1, 3}));
    }
};

OSTREL_TEST_MAIN(TestIODeviceManager)
#include "tst_iodevicemanager.moc"
