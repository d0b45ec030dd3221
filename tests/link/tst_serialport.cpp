/*
 * Tests the serial-port controller against pseudo-terminal pairs and a scripted plant that answers
 * only at its own line speed. Each test offers a pty as a serial port, finds it in the
 * controller's port list by path, opens it and checks what reaches the far side: the wake-up frame
 * written at open, the line speed and 8N1 format, and bytes collected until takeData. Other tests
 * cover failing indexes and paths, extra port paths taken from an environment variable or a
 * persisted list, and how reported port errors map to errorChanged signals. cleanup withdraws the
 * offered ports after every test so none leaks into the next.
 */
#include "fixtures/ptypair.h"
#include "fixtures/testenv.h"
#include "link/iodevicecontroller.h"

#include <QSettings>
#include <QSignalSpy>

using ostrel::test::PtyPair;
using ostrel::test::ScriptedPlant;
using Port = Trivak::device::SerialPort;

class TestSerialPort : public QObject
{
    Q_OBJECT

private:
    // Index of the pseudo-terminal in the controller's port list.
    static int indexOf(IODeviceController &controller, const QString &path)
    {
        // indexOf yields -1 for an unlisted path, so tests that must find their pty verify index
        // >= 0 before opening.
        return controller.portList().indexOf(path);
    }

private slots:
    // Runs after every test function and every data row, so each row starts with no pty still
    // offered as a serial port.
    void cleanup() { PtyPair::withdrawSerialPorts(); }

    // Rows pair a baud rate with the exact bytes expected first on the line; 9600 and 2400 share
    // one frame while 19200 expects a different one.
    void openSetsLineAndWritesWakeUpFirst_data()
    {
        QTest::addColumn<int>("baud");
        QTest::addColumn<QByteArray>("wakeUp");
        QTest::newRow("9600") << 9600 << QByteArray::fromHex("512900000000002f");
        QTest::newRow("2400") << 2400 << QByteArray::fromHex("512900000000002f");
        QTest::newRow("19200 modbus") << 19200 << QByteArray::fromHex("01010001007f2c2a");
    }
    void openSetsLineAndWritesWakeUpFirst()
    {
        QFETCH(int, baud);
        QFETCH(QByteArray, wakeUp);
        PtyPair pty;
        QVERIFY(pty.isValid());
        pty.offerAsSerialPort();

        IODeviceController controller;
        controller.setBaudRate(Port::BaudRate(baud));
        const int index = indexOf(controller, pty.slavePath());
        QVERIFY(index >= 0);

        // The wake-up frame must already be on the line when portChanged goes out.
        QByteArray seenAtPortChanged;
        // -2 is neither a valid index nor the -1 of a failed lookup, so a portChanged that never
        // fires cannot pass the compare below.
        int reportedIndex = -2;
        // The slot runs inside open() on the same thread, so reading the pty here captures only
        // what open() wrote before emitting portChanged.
        connect(&controller, &Port::portChanged, this, [&](int i) {
            reportedIndex = i;
            seenAtPortChanged = pty.readFromPort();
        });
        QVERIFY(controller.open(index));
        QCOMPARE(reportedIndex, index);
        QCOMPARE(seenAtPortChanged, wakeUp);
        // The pty reports the line settings the controller applied: the row's baud with 8 data
        // bits, no parity and 1 stop bit.
        QCOMPARE(pty.lineSpeed(), baud);
        QCOMPARE(pty.characterFormat(), QStringLiteral("8N1"));
        QVERIFY(controller.isOpen());
        controller.close();
        QVERIFY(!controller.isOpen());
    }

    // The plant answers only at its own speed; a speed change on an open port takes effect at once.
    void plantAnswersOnlyAtItsSpeed()
    {
        ScriptedPlant plant(9600, [](const QByteArray &request) {
            return request.endsWith("PING") ? QByteArray("PONG") : QByteArray();
        });
        plant.pty().offerAsSerialPort();

        IODeviceController controller;
        // Opened at 2400 while the plant listens at 9600, so everything sent first reaches the
        // plant but goes unanswered.
        controller.setBaudRate(Port::Baud2400);
        QVERIFY(controller.open(indexOf(controller, plant.portPath())));
        QSignalSpy ready(&controller, &Port::readyRead);

        QVERIFY(controller.write("PING"));
        // The 8 is the 16-hex-digit wake-up frame written at open, the 4 is PING; all 12 bytes
        // count as dropped because the speeds differ.
        QTRY_COMPARE(plant.received().size(), 8 + 4); // wake-up frame and request, both unheard
        QCOMPARE(plant.droppedBytes(), 12);
        QCOMPARE(plant.lastLineSpeed(), 2400);

        // The speed change reaches the pty without reopening, so the next PING is heard and
        // answered.
        controller.setBaudRate(Port::Baud9600);
        QCOMPARE(plant.pty().lineSpeed(), 9600);
        QVERIFY(controller.write("PING"));
        QTRY_COMPARE(ready.count(), 1);
        QCOMPARE(controller.takeData(), QByteArray("PONG"));
        // takeData hands over the buffer and empties it, so a second call returns nothing.
        QVERIFY(controller.takeData().isEmpty());
    }

    void lineSettingsWhileClosedApplyAtNextOpen()
    {
        PtyPair pty;
        pty.offerAsSerialPort();
        IODeviceController controller;
        QSignalSpy changed(&controller, &Port::baudRateChanged);
        controller.setBaudRate(Port::Baud9600); // already 9600 after construction
        QCOMPARE(changed.count(), 0);
        controller.setBaudRate(Port::Baud4800);
        QCOMPARE(changed.count(), 1);
        // Nothing reaches the line while the port is closed; the stored 4800 is applied by open().
        QVERIFY(pty.lineSpeed() != 4800);
        QVERIFY(controller.open(indexOf(controller, pty.slavePath())));
        QCOMPARE(pty.lineSpeed(), 4800);
    }

    // 250 bytes waiting at the port are read in chunks but announced once, all of them.
    void waitingBytesGiveOneReadyRead()
    {
        ScriptedPlant plant(9600);
        plant.pty().offerAsSerialPort();
        IODeviceController controller;
        QVERIFY(controller.open(indexOf(controller, plant.portPath())));
        QSignalSpy ready(&controller, &Port::readyRead);

        QByteArray block;
        // Bytes 0 to 249, including NUL, so truncation at a zero byte or reordering across read
        // chunks would fail the comparison.
        for (int i = 0; i < 250; ++i)
            block.append(char(i));
        QVERIFY(plant.send(block));
        // Passes once the count reaches 1; by then takeData must already hold all 250 bytes, not
        // just the first chunk.
        QTRY_COMPARE(ready.count(), 1);
        QCOMPARE(controller.takeData(), block);
    }

    void isOpenDropsUnreadBytes()
    {
        ScriptedPlant plant(9600);
        plant.pty().offerAsSerialPort();
        IODeviceController controller;
        QVERIFY(controller.open(indexOf(controller, plant.portPath())));
        QSignalSpy ready(&controller, &Port::readyRead);
        QVERIFY(plant.send("stale"));
        QTRY_COMPARE(ready.count(), 1);
        // isOpen() is called for its side effect: it discards the waiting bytes, so takeData
        // afterwards is empty.
        QVERIFY(controller.isOpen());
        QVERIFY(controller.takeData().isEmpty());
    }

    void unavailableIndexesFail_data()
    {
        QTest::addColumn<int>("offset"); // from the end of the list
        QTest::newRow("negative") << -1000;
        QTest::newRow("one past the end") << 0;
        QTest::newRow("far past the end") << 7;
    }
    void unavailableIndexesFail()
    {
        QFETCH(int, offset);
        IODeviceController controller;
        // Negative offsets become -1; otherwise the index counts from the list end, e.g. with 3
        // listed ports offset 0 gives 3 and offset 7 gives 10, both outside 0..2.
        const int index = offset < 0 ? -1 : controller.portList().size() + offset;
        QSignalSpy opened(&controller, &Port::portChanged);
        QVERIFY(!controller.open(index));
        QVERIFY(!controller.isOpen());
        QCOMPARE(opened.count(), 0);
        // With no port open, write() has nowhere to go and must fail.
        QVERIFY(!controller.write("x"));
    }

    // A failed open replaces nothing of value: a previously open port is left alone only by a
    // successful open elsewhere; opening again on the same pair reopens cleanly.
    void reopenReplacesThePort()
    {
        ScriptedPlant plant(9600);
        plant.pty().offerAsSerialPort();
        IODeviceController controller;
        const int index = indexOf(controller, plant.portPath());
        QVERIFY(controller.open(index));
        // Opening the same index again succeeds and writes the wake-up frame again, so the plant
        // receives the 9600 frame twice, 16 bytes in a row.
        QVERIFY(controller.open(index));
        QVERIFY(controller.isOpen());
        QTRY_COMPARE(plant.received(), IODeviceController::wakeUpFrame(Port::Baud9600).repeated(2));
    }

    void extraPortPaths_data()
    {
        QTest::addColumn<QString>("env");
        QTest::addColumn<QStringList>("persisted");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("env separated by colon")
            << "/dev/ttyA:/dev/ttyB" << QStringList() << QStringList{"/dev/ttyA", "/dev/ttyB"};
        // Both ':' and ';' split the list and surrounding blanks are trimmed; the relative ttyA,
        // the empty field and the second /dev/ttyB are dropped, leaving two paths in first-seen
        // order.
        QTest::newRow("env drops relative, empty, duplicate")
            << "ttyA: /dev/ttyB ::/dev/ttyB;/dev/ttyC" << QStringList() << QStringList{"/dev/ttyB", "/dev/ttyC"};
        QTest::newRow("env replaces the persisted list")
            << "/dev/ttyA" << QStringList{"/dev/ttyZ"} << QStringList{"/dev/ttyA"};
        // A set but empty variable still overrides the persisted list and yields no paths; the
        // next row's QString() is null instead and selects the unset branch.
        QTest::newRow("empty env means none") << "" << QStringList{"/dev/ttyZ"} << QStringList();
        // Without the variable the persisted list is used, still filtered: the relative "rel" is
        // dropped.
        QTest::newRow("persisted when env unset")
            << QString() << QStringList{"/dev/ttyZ", "rel"} << QStringList{"/dev/ttyZ"};
    }
    void extraPortPaths()
    {
        QFETCH(QString, env);
        QFETCH(QStringList, persisted);
        QFETCH(QStringList, expected);
        // The persisted list is set before every row, so each row's expectation shows whether the
        // environment replaced it.
        IODeviceController::setPersistedExtraPortPaths(persisted);
        // Only a null env, not an empty one, takes this branch; the empty-string row sets the
        // variable to nothing.
        if (env.isNull())
            PtyPair::withdrawSerialPorts();
        else
            qputenv("OSTREL_EXTRA_SERIAL_PORTS", env.toLocal8Bit());
        QCOMPARE(IODeviceController::extraPortPaths(), expected);
    }

    // A named path is listed even while absent (module unplugged) but cannot be opened.
    void absentExtraPathIsListedButNotOpened()
    {
        const QString path = QStringLiteral("/dev/ostrel-no-such-port");
        qputenv("OSTREL_EXTRA_SERIAL_PORTS", path.toLocal8Bit());
        IODeviceController controller;
        const int index = controller.portList().indexOf(path);
        QVERIFY(index >= 0);
        // Listing does not check that the path exists; absence shows up only when open() is tried.
        QVERIFY(!controller.open(index));
        QVERIFY(!controller.isOpen());
    }

    // A path that exists but is no serial device (e.g. a typo pointing at a file) fails to open.
    void nonSerialPathFailsToOpen()
    {
        // QTemporaryFile gives an existing file, which the controller lists from the variable but
        // cannot open as a port.
        QTemporaryFile file;
        QVERIFY(file.open());
        qputenv("OSTREL_EXTRA_SERIAL_PORTS", file.fileName().toLocal8Bit());
        IODeviceController controller;
        QSignalSpy opened(&controller, &Port::portChanged);
        QVERIFY(!controller.open(controller.portList().indexOf(file.fileName())));
        QCOMPARE(opened.count(), 0);
        QVERIFY(!controller.write("x"));
    }

    // Rows give the raw codes fed to onPortError, the errorChanged values expected from them in
    // order, and error() at the end.
    void portErrorMapping_data()
    {
        QTest::addColumn<QList<int>>("reported");
        QTest::addColumn<QList<int>>("signalled");
        QTest::addColumn<int>("finalError");
        // A code outside the known set comes out as -1 in both the signal and error().
        QTest::newRow("unknown is -1") << QList<int>{11} << QList<int>{-1} << -1;
        QTest::newRow("framing changes nothing") << QList<int>{5} << QList<int>{} << 0;
        QTest::newRow("parity and break change nothing") << QList<int>{4, 6} << QList<int>{} << 0;
        QTest::newRow("read then cleared") << QList<int>{8, 0} << QList<int>{8, 0} << 0;
        // The second 7 repeats the current error and emits nothing; 0 clears it and is signalled;
        // the last 7 is then new again, is signalled and stays as the final error.
        QTest::newRow("repeat is silent until cleared") << QList<int>{7, 7, 0, 7} << QList<int>{7, 0, 7} << 7;
        QTest::newRow("resource") << QList<int>{9} << QList<int>{9} << 9;
        // A later 5 neither emits nor overwrites the earlier 12.
        QTest::newRow("framing keeps an earlier error") << QList<int>{12, 5} << QList<int>{12} << 12;
    }
    void portErrorMapping()
    {
        QFETCH(QList<int>, reported);
        QFETCH(QList<int>, signalled);
        QFETCH(int, finalError);
        IODeviceController controller;
        QSignalSpy spy(&controller, &Port::errorChanged);
        for (int e : reported)
            QVERIFY(QMetaObject::invokeMethod(&controller, "onPortError", Q_ARG(int, e)));
        QList<int> seen;
        // Each spy entry is one emission's argument list; its PortError is turned back into int to
        // compare with the row.
        for (const auto &args : spy)
            seen << int(args.at(0).value<Port::PortError>());
        QCOMPARE(seen, signalled);
        QCOMPARE(int(controller.error()), finalError);
    }

    // Pulling the module out (the device goes away) is a resource error on the port.
    void unplugReportsResourceError()
    {
        ScriptedPlant plant(9600);
        plant.pty().offerAsSerialPort();
        IODeviceController controller;
        QVERIFY(controller.open(indexOf(controller, plant.portPath())));
        QSignalSpy errors(&controller, &Port::errorChanged);
        // The error reaches the controller through the event loop after unplug returns, hence the
        // polling check.
        plant.unplug();
        QTRY_VERIFY(controller.error() == Port::ResourceError);
    }
};

// The moc include below is needed because this Q_OBJECT class is declared in the source file
// itself.
OSTREL_TEST_MAIN(TestSerialPort)
#include "tst_serialport.moc"
