/*
 * Runs the widget's protocol check end to end against simulated plants: a pty-backed ScriptedPlant
 * for serial links and a LoopbackAdapter for Wi-Fi, each sending a CRC-8 product reply only at its
 * own rate. onCheckedProtocol starts a check that ends in one protocolCheckFinished result, which
 * the rows give as 0 for found, 1 for timed out and 2 for not found; each result is recorded with
 * whether it arrived while link bytes were being delivered. The check's single-shot timer, found
 * by object name, is shortened per test, and cleanup ends any running check by firing it at 1 ms
 * and restores 20 s. Rate changes seen on Settings give the rates tried.
 */
#include "fixtures/loopbackadapter.h"
#include "fixtures/ptypair.h"
#include "fixtures/testenv.h"
#include "modalboxanswerer.h"

#include "app/mainwindow.h"
#include "app/ostrel.h"
#include "link/iodevicemanager.h"
#include "model/settings.h"
#include "protocol/packetcheck.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

using ostrel::test::LoopbackAdapter;
using ostrel::test::PtyPair;
using ostrel::test::ScriptedPlant;

namespace {

// The plants repeat their reply every 250 ms, giving each rate several chances within the 3 s the
// parser waits.
constexpr int kPlantPeriodMs = 250;
// Long enough for the auto-detecting parser to give a silent rate up (3 s) before the check times out.
constexpr int kSearchCheckMs = 12000;
// Short enough that a check with no usable link times out quickly.
constexpr int kShortCheckMs = 300;

// A product-information reply with a CRC-8, as an outdoor unit sends it unasked.
QByteArray productReply()
{
    // Starts as 40 bytes of 0x33 that the header and fields below overwrite; the CRC-8 is written
    // last because a byte changed after it would no longer match.
    QByteArray frame(40, '\x33');
    frame[0] = 0x02;
    frame[1] = char(frame.size());
    frame[2] = 0x64;
    frame[3] = char(130);
    frame[28] = char(12);
    frame[29] = char(3);
    frame[39] = char(PacketCheck::calcCrc8(frame));
    return frame;
}

} // namespace

class TestProtocolCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void serialCheck_data();
    void serialCheck();
    void wifiCheck_data();
    void wifiCheck();
    void timeout_data();
    void timeout();
    void resultsAfterTheEndAreIgnored_data();
    void resultsAfterTheEndAreIgnored();
    void lateDetectionAfterTimeoutIsIgnored();
    void noTimeoutBehindNotFoundBox();
    void verdictsThatDoNotEndTheCheck();

private:
    void startCheck(int checkMs);
    QList<int> ratesTried() const;

    MainWindow *mWindow = nullptr;
    Ostrel *mOstrel = nullptr;
    QTimer *mCheckTimer = nullptr;
    // Every result in arrival order; cleared in init.
    QList<int> mResults;
    // For each result: whether it was reported while the link's bytes were being handed to the parser.
    QList<bool> mInsideDelivery;
    // True only between the two readyRead handlers connected around MainWindow's construction.
    bool mDelivering = false;
    QSignalSpy *mRateSpy = nullptr;
    // What the test's own handler does with a result (e.g. stand in for a modal box).
    std::function<void(int)> mOnResult;
};

void TestProtocolCheck::initTestCase()
{
    qRegisterMetaType<AbstractProtocolParser::ParsingError>("AbstractProtocolParser::ParsingError");
    // The terms were shown on an earlier run: no first-run dialog.
    QSettings(QStringLiteral("Ostrel"), QStringLiteral("FristRun")).setValue(QStringLiteral("firstRun"), false);

    // Brackets the main widget's read path, so a result can tell whether it came from inside onParsing.
    IODeviceManager *link = IODeviceManager::instance();
    // Qt calls slots in connection order, so this one runs before the widget's own readyRead
    // handler and the one after MainWindow runs behind it.
    connect(link, &IODeviceManager::readyRead, this, [this] { mDelivering = true; });
    mWindow = new MainWindow;
    connect(link, &IODeviceManager::readyRead, this, [this] { mDelivering = false; });

    mOstrel = qobject_cast<Ostrel *>(mWindow->centralWidget());
    QVERIFY(mOstrel);
    mCheckTimer = mOstrel->findChild<QTimer *>(QStringLiteral("check_timer_"));
    QVERIFY(mCheckTimer);
    // The application's check lasts 20 s and fires once; tests shorten it and cleanup puts 20000
    // back.
    QCOMPARE(mCheckTimer->interval(), 20000);
    QVERIFY(mCheckTimer->isSingleShot());
    connect(mOstrel, &Ostrel::protocolCheckFinished, this, [this](int result) {
        mResults << result;
        mInsideDelivery << mDelivering;
        if (mOnResult)
            mOnResult(result);
    });
    // The wizard answers a failed check with a modal box.
    new ostrel::test::ModalBoxAnswerer(this);
    // Heap-allocated so it lasts for the whole run; deleted in cleanupTestCase before the window.
    mRateSpy = new QSignalSpy(Settings::instance(), &Settings::currentBaudRateChanged);
}

void TestProtocolCheck::init()
{
    Settings *settings = Settings::instance();
    // Each test starts on serial with a searching rate of -1, connect place 0, offline and no
    // current rate, so the rates tried are counted from scratch.
    settings->setCommunicationIODeviceType(IODeviceManager::SERIAL_PORT_IO_DEVICE);
    settings->setCommunicationBaudRate(-1);
    settings->setConnectPlace(0);
    settings->setCommunicationOnline(false);
    settings->setCurrentBaudRate(0);
    mResults.clear();
    mInsideDelivery.clear();
    mOnResult = nullptr;
    mRateSpy->clear();
}

void TestProtocolCheck::cleanup()
{
    if (mOstrel->isProtocolCheckRunning()) {
        // As the wizard does when the technician closes it.
        mCheckTimer->stop();
        // Firing the timer at 1 ms ends the check the same way a time-out does.
        mCheckTimer->setInterval(1);
        mCheckTimer->start();
        QTRY_VERIFY(!mOstrel->isProtocolCheckRunning());
    }
    IODeviceManager *link = IODeviceManager::instance();
    link->closeSerialport();
    link->closeWiFi();
    link->setIoDeviceType(IODeviceManager::SERIAL_PORT_IO_DEVICE);
    // Removes every pty offered as a port so the next test does not find it.
    PtyPair::withdrawSerialPorts();
    mCheckTimer->setInterval(20000);
    // Lets queued results of the ended check land now, before init clears mResults for the next
    // test.
    QCoreApplication::processEvents();
}

void TestProtocolCheck::cleanupTestCase()
{
    delete mRateSpy;
    delete mWindow;
}

void TestProtocolCheck::startCheck(int checkMs)
{
    // Set first, so the check starts its timer with this interval.
    mCheckTimer->setInterval(checkMs);
    mOstrel->onCheckedProtocol();
    QVERIFY(mOstrel->isProtocolCheckRunning());
}

QList<int> TestProtocolCheck::ratesTried() const
{
    QList<int> rates;
    // One entry per currentBaudRateChanged since init, in the order the rates were tried.
    for (const QList<QVariant> &args : *mRateSpy)
        rates << args.value(0).toInt();
    return rates;
}

void TestProtocolCheck::serialCheck_data()
{
    QTest::addColumn<int>("storedRate");
    QTest::addColumn<int>("plantRate");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<int>>("rates");

    // A stored rate of -1 searches 9600 then 2400; a stored rate is tried alone, and if it is
    // silent the result is 2 without a search.
    QTest::newRow("search finds the plant at 9600") << -1 << 9600 << 0 << QList<int>{9600};
    QTest::newRow("search moves on to 2400") << -1 << 2400 << 0 << QList<int>{9600, 2400};
    QTest::newRow("search has no rate left") << -1 << 4800 << 2 << QList<int>{9600, 2400};
    QTest::newRow("stored rate answers, no search") << 2400 << 2400 << 0 << QList<int>{2400};
    QTest::newRow("stored rate silent: not found at once") << 4800 << 9600 << 2 << QList<int>{4800};
}

void TestProtocolCheck::serialCheck()
{
    QFETCH(int, storedRate);
    QFETCH(int, plantRate);
    QFETCH(int, result);
    QFETCH(QList<int>, rates);

    ScriptedPlant plant(plantRate);
    QVERIFY(plant.pty().isValid());
    plant.pty().offerAsSerialPort();
    QTimer talk;
    // The plant answers only while the pty's line speed equals its own rate, so at any other rate
    // the check hears nothing.
    connect(&talk, &QTimer::timeout, &plant, [&] {
        if (plant.pty().lineSpeed() == plantRate)
            plant.send(productReply());
    });
    talk.start(kPlantPeriodMs);

    Settings *settings = Settings::instance();
    settings->setCommunicationComport(plant.portPath());
    settings->setCommunicationBaudRate(storedRate);
    startCheck(kSearchCheckMs);

    // Waits up to three check lengths (36 s) so a search through both rates still ends within the
    // wait.
    QTRY_VERIFY_WITH_TIMEOUT(!mResults.isEmpty(), 3 * kSearchCheckMs);
    QCOMPARE(mResults, QList<int>{result});
    QCOMPARE(ratesTried(), rates);
    // Online only when the check found the plant.
    QCOMPARE(settings->communicationOnline(), result == 0);
    QVERIFY(!mOstrel->isProtocolCheckRunning());
    QVERIFY(!mCheckTimer->isActive());
    // The verdict is handled once the parser has returned from the bytes that produced it.
    QCOMPARE(mInsideDelivery, QList<bool>{false});
}

void TestProtocolCheck::wifiCheck_data()
{
    QTest::addColumn<int>("plantRate"); // 0: nothing answers behind the adapter
    QTest::addColumn<int>("storedRate");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<int>>("rates");

    // Over Wi-Fi the search goes 2400 then 9600, the reverse of the serial order.
    QTest::newRow("plant at 9600 behind the adapter") << 9600 << -1 << 0 << QList<int>{2400, 9600};
    // A DIP-switch rate belongs to the serial module; the adapter always searches.
    QTest::newRow("stored rate is not used") << 2400 << 9600 << 0 << QList<int>{2400};
    QTest::newRow("silent plant") << 0 << -1 << 2 << QList<int>{2400, 9600};
}

void TestProtocolCheck::wifiCheck()
{
    QFETCH(int, plantRate);
    QFETCH(int, storedRate);
    QFETCH(int, result);
    QFETCH(QList<int>, rates);

    LoopbackAdapter adapter;
    QVERIFY(adapter.isListening());
    adapter.useAsWifiAdapter();
    QTimer talk;
    connect(&talk, &QTimer::timeout, &adapter, [&] {
        // A plant rate of 0 never answers; otherwise the adapter sends only at the matching rate.
        if (plantRate != 0 && adapter.adapterBaudRate() == plantRate)
            adapter.sendToClients(productReply());
    });
    talk.start(kPlantPeriodMs);

    Settings *settings = Settings::instance();
    settings->setCommunicationIODeviceType(IODeviceManager::WIFI_SOCKET_IO_DEVICE);
    settings->setCommunicationBaudRate(storedRate);
    startCheck(kSearchCheckMs);

    QTRY_VERIFY_WITH_TIMEOUT(!mResults.isEmpty(), 3 * kSearchCheckMs);
    QCOMPARE(mResults, QList<int>{result});
    QCOMPARE(ratesTried(), rates);
    QCOMPARE(settings->communicationOnline(), result == 0);
    // The widget must have connected to the adapter at least once.
    QVERIFY(adapter.connectionCount() >= 1);
}

void TestProtocolCheck::timeout_data()
{
    QTest::addColumn<int>("linkKind");
    QTest::addColumn<QString>("port");

    // No row can open a link, so the only ending is the time-out with result 1.
    QTest::newRow("serial port not in the list")
        << int(IODeviceManager::SERIAL_PORT_IO_DEVICE) << QStringLiteral("/dev/ostrel-no-such-port");
    QTest::newRow("Bluetooth serial has no link here") << int(IODeviceManager::BT_SERIAL_PORT_IO_DEVICE) << QString();
    QTest::newRow("no link kind chosen") << int(IODeviceManager::UNKNOWN_IO_DEVICE) << QString();
}

void TestProtocolCheck::timeout()
{
    QFETCH(int, linkKind);
    QFETCH(QString, port);

    Settings *settings = Settings::instance();
    settings->setCommunicationIODeviceType(linkKind);
    settings->setCommunicationComport(port);
    startCheck(kShortCheckMs);

    QTRY_VERIFY(!mResults.isEmpty());
    QCOMPARE(mResults, QList<int>{1});
    QVERIFY(!settings->communicationOnline());
    QVERIFY(!mOstrel->isProtocolCheckRunning());
}

void TestProtocolCheck::resultsAfterTheEndAreIgnored_data()
{
    QTest::addColumn<int>("firstVerdict"); // -1: let the check time out
    QTest::addColumn<int>("firstResult");
    QTest::addColumn<int>("lateVerdict");

    QTest::newRow("found after a time-out") << -1 << 1 << int(AbstractProtocolParser::E_NO_ERROR);
    QTest::newRow("found after not found")
        << int(AbstractProtocolParser::E_CRC_ERROR) << 2 << int(AbstractProtocolParser::E_NO_ERROR);
    QTest::newRow("failure after found") << int(AbstractProtocolParser::E_NO_ERROR) << 0
                                         << int(AbstractProtocolParser::E_CHECKSUM_ERROR);
}

void TestProtocolCheck::resultsAfterTheEndAreIgnored()
{
    QFETCH(int, firstVerdict);
    QFETCH(int, firstResult);
    QFETCH(int, lateVerdict);

    Settings *settings = Settings::instance();
    settings->setCommunicationComport(QStringLiteral("/dev/ostrel-no-such-port"));
    // A stored 4800 means no search, so one failure verdict ends the check at once with 2.
    settings->setCommunicationBaudRate(4800);
    // The time-out row uses 300 ms; the others use 12 s so that only the first verdict can end the
    // check.
    startCheck(firstVerdict == -1 ? kShortCheckMs : kSearchCheckMs);
    if (firstVerdict != -1)
        mOstrel->onParsingError(AbstractProtocolParser::ParsingError(firstVerdict));
    QTRY_COMPARE(mResults, QList<int>{firstResult});
    // Recorded after the first result; the late verdict must leave it unchanged.
    const bool online = settings->communicationOnline();

    // A verdict after the end adds no second result and does not restart the timer.
    mOstrel->onParsingError(AbstractProtocolParser::ParsingError(lateVerdict));
    QCoreApplication::processEvents();
    QCOMPARE(mResults, QList<int>{firstResult});
    QCOMPARE(settings->communicationOnline(), online);
    QVERIFY(!mCheckTimer->isActive());
}

// The plant only starts talking after the check has timed out: the parser still recognises it, but the
// wizard has had its answer and hears nothing more.
void TestProtocolCheck::lateDetectionAfterTimeoutIsIgnored()
{
    ScriptedPlant plant(9600);
    QVERIFY(plant.pty().isValid());
    plant.pty().offerAsSerialPort();
    Settings *settings = Settings::instance();
    settings->setCommunicationComport(plant.portPath());
    startCheck(kShortCheckMs);
    // Nothing is sent before the time-out, so the check ends with result 1.
    QTRY_COMPARE(mResults, QList<int>{1});

    AbstractProtocolParser *parser = mOstrel->protocolParser();
    QVERIFY(parser);
    // Spies on the parser directly, since it still recognises the product after the check is over.
    QSignalSpy verdicts(parser, &AbstractProtocolParser::parsingError);
    QTimer talk;
    connect(&talk, &QTimer::timeout, &plant, [&] { plant.send(productReply()); });
    talk.start(kPlantPeriodMs);

    QTRY_VERIFY_WITH_TIMEOUT(!verdicts.isEmpty(), kSearchCheckMs);
    QCOMPARE(verdicts.first().value(0).value<AbstractProtocolParser::ParsingError>(),
             AbstractProtocolParser::E_NO_ERROR);
    QCoreApplication::processEvents();
    // The widget ignores the late detection: still the single time-out result, and still offline.
    QCOMPARE(mResults, QList<int>{1});
    QVERIFY(!settings->communicationOnline());
}

// The wizard shows "Not found" in a modal box. While it is open the event loop runs: the check's timer must
// not add a time-out behind it.
void TestProtocolCheck::noTimeoutBehindNotFoundBox()
{
    Settings *settings = Settings::instance();
    settings->setCommunicationComport(QStringLiteral("/dev/ostrel-no-such-port"));
    settings->setCommunicationBaudRate(4800);
    // Runs inside the result handler, so this loop spins before protocolCheckFinished returns to
    // the widget.
    mOnResult = [this](int) {
        // Stands in for the box: the loop runs well past the check's interval.
        QEventLoop box;
        // 1200 ms, four times the 300 ms interval, so a timer left running would fire while the
        // loop spins.
        QTimer::singleShot(4 * kShortCheckMs, &box, &QEventLoop::quit);
        box.exec();
    };
    startCheck(kShortCheckMs);
    mOstrel->onParsingError(AbstractProtocolParser::E_CRC_ERROR);
    QTRY_COMPARE(mResults, QList<int>{2});
    mOnResult = nullptr;
    // After the loop ends the timer is stopped and the only result is still 2.
    QVERIFY(!mCheckTimer->isActive());
    QCOMPARE(mResults, QList<int>{2});
}

void TestProtocolCheck::verdictsThatDoNotEndTheCheck()
{
    Settings *settings = Settings::instance();
    settings->setCommunicationComport(QStringLiteral("/dev/ostrel-no-such-port"));
    startCheck(kSearchCheckMs);

    // A full buffer, an unknown code and a product parser's verdict leave the check running.
    mOstrel->onParsingError(AbstractProtocolParser::E_BUFFER_OVERFLOW_ERROR);
    mOstrel->onParsingError(AbstractProtocolParser::ParsingError(7));
    mOstrel->onParsingError(AbstractProtocolParser::ParsingError(-1));
    AbstractProtocolParser *parser = mOstrel->protocolParser();
    QVERIFY(parser);
    // Type 20 makes the parser a product parser, whose E_NO_ERROR must not end the check.
    parser->setProtocolType(20);
    mOstrel->onParsingError(AbstractProtocolParser::E_NO_ERROR);
    // Back to type 0, so the E_NO_ERROR verdicts below come from the auto-detecting parser and can
    // end the check.
    parser->setProtocolType(0);
    QCoreApplication::processEvents();
    QVERIFY(mResults.isEmpty());
    QVERIFY(mOstrel->isProtocolCheckRunning());
    QVERIFY(mCheckTimer->isActive());

    // A second "found" in the same check is not reported again.
    mOstrel->onParsingError(AbstractProtocolParser::E_NO_ERROR);
    mOstrel->onParsingError(AbstractProtocolParser::E_NO_ERROR);
    // Checked at once without polling: the first verdict ended the check with 0 and the second
    // added nothing.
    QCOMPARE(mResults, QList<int>{0});
}

OSTREL_GUI_TEST_MAIN(TestProtocolCheck)
#include "tst_protocolcheck.moc"
