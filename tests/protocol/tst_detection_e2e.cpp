/*
 * End-to-end tests of protocol detection: a scripted plant on a pseudo-terminal, or a loopback
 * Wi-Fi adapter, sends its reply every 250 ms, but only while the line runs at the plant's own
 * rate. ProtocolCheck drives a DefaultProtocolParser through the auto rate search. It opens the
 * link for each rate through a callback, feeds every incoming burst to the parser and moves on
 * when the parser reports an error. Each test then checks the outcome, the rates tried in order,
 * and the settings detection wrote. init puts the wizard's values back before each row, so a row
 * can check that detection left them unchanged.
 */
#include "fixtures/loopbackadapter.h"
#include "fixtures/ptypair.h"
#include "fixtures/testenv.h"

#include "link/iodevicemanager.h"
#include "model/modeltreenode.h"
#include "model/modelutil.h"
#include "model/settings.h"
#include "protocol/defaultprotocolparser.h"
#include "protocol/packetcheck.h"

#include <QTimer>

#include <functional>

using ostrel::test::LoopbackAdapter;
using ostrel::test::ScriptedPlant;

namespace {

// The main widget's protocol check gives up after this long in all.
constexpr int kProtocolCheckMs = 20000;
// How often the plant puts its reply on the line.
constexpr int kPlantPeriodMs = 250;

// init writes this as both product and pet, so a row with productCode -1 can check that detection
// changed neither.
const QString kWizardProduct = QStringLiteral("wizard product");
// Kept apart from 0 (found) and -1 (still searching), which ProtocolCheck also uses as results.
const int kNotFound = 2;

// Builds a 40-byte frame of 0x33 filler: start 0x02, total length (40) at byte 1, product code at
// byte 3, idu and hru at bytes 28 and 29. The last byte takes PacketCheck::calcCrc8 of the frame.
QByteArray crc8Reply(int code, int idu, int hru)
{
    QByteArray frame(40, '\x33');
    frame[0] = 0x02;
    frame[1] = char(frame.size());
    frame[2] = 0x64;
    frame[3] = char(code);
    frame[28] = char(idu);
    frame[29] = char(hru);
    frame[39] = char(PacketCheck::calcCrc8(frame));
    return frame;
}

// Builds a 60-byte frame of 0x44 filler, with the product code at byte 4 and idu/hru at bytes
// 53/54. The CRC-16 goes into the last two bytes, high byte first.
QByteArray crc16Reply(int code, int idu, int hru)
{
    QByteArray frame(60, '\x44');
    frame[0] = 0x02;
    frame[1] = char(frame.size());
    frame[2] = 0x0B;
    frame[4] = char(code);
    frame[53] = char(idu);
    frame[54] = char(hru);
    const int crc = PacketCheck::calcCrc16(frame);
    frame[58] = char(crc >> 8);
    frame[59] = char(crc & 0xFF);
    return frame;
}

// An 18-byte fixed frame; setIduFrameSum writes its check bytes, so the frame passes the parser's
// check.
QByteArray iduFrame()
{
    QByteArray frame = QByteArray::fromHex("10203040506070809010a0b0c0d0e0f0aabb");
    PacketCheck::setIduFrameSum(frame);
    return frame;
}

// Tests compare the settings with the names of this leaf's parent (pet) and grandparent (product).
const ModelTreeNode *leafOf(int code)
{
    return ModelUtil::instance()->currentModelTree()->findLeafById(code);
}

// Plays the main widget's protocol check: opens the link at the next rate of the auto search, hands every
// burst to the parser, moves on when the parser gives the rate up and stops at a result.
class ProtocolCheck : public QObject
{
public:
    // The connections close the loop: link bytes go to the parser, and the parser's txData goes
    // back out on the link. A parsingError either ends the search with 0 (E_NO_ERROR) or tries the
    // next rate.
    ProtocolCheck(DefaultProtocolParser *parser, std::function<void(int rate)> open)
        : mParser(parser), mOpen(std::move(open))
    {
        IODeviceManager *link = IODeviceManager::instance();
        connect(link, &IODeviceManager::readyRead, this, [this, link] { mParser->onParsing(link->takeReadData()); });
        connect(mParser, &AbstractProtocolParser::txData, link, &IODeviceManager::writeData);
        connect(mParser, &AbstractProtocolParser::parsingError, this, [this](AbstractProtocolParser::ParsingError e) {
            if (e == AbstractProtocolParser::E_NO_ERROR)
                mResult = 0;
            else
                tryNextRate();
        });
    }

    // Resets the parser's rate search so the first tryNextRate starts from the head of the rate
    // list.
    void start(bool wifi)
    {
        mWifi = wifi;
        mParser->resetBaudRateSearch();
        tryNextRate();
    }

    int result() const { return mResult; }
    QList<int> rates() const { return mRates; }

private:
    // Once the list is exhausted the parser returns -1, and the result becomes kNotFound.
    // Otherwise the rate is recorded before mOpen, so rates() lists every rate tried, in the order
    // the tests compare.
    void tryNextRate()
    {
        const int rate = mWifi ? mParser->nextWiFiAutoBaudRate() : mParser->nextSerialAutoBaudRate();
        if (rate == -1) {
            mResult = kNotFound;
            return;
        }
        mRates << rate;
        mOpen(rate);
    }

    DefaultProtocolParser *mParser;
    std::function<void(int)> mOpen;
    bool mWifi = false;
    // -1 means the search is still running; the tests' QTRY loops wait for it to change.
    int mResult = -1;
    QList<int> mRates;
};

} // namespace

class TestDetectionEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void serialSearch_data();
    void serialSearch();
    void wifiSearch();
};

void TestDetectionEndToEnd::initTestCase()
{
    // Registers the error enum with Qt's meta-type system, which any queued delivery of
    // parsingError needs.
    qRegisterMetaType<AbstractProtocolParser::ParsingError>("AbstractProtocolParser::ParsingError");
}

void TestDetectionEndToEnd::init()
{
    // Runs before every row, so each row starts with status OFF, the wizard product and pet, and
    // idu/hru 1.
    Settings *settings = Settings::instance();
    settings->setStatus(QStringLiteral("OFF"));
    settings->setProductStr(kWizardProduct);
    settings->setPetStr(kWizardProduct);
    settings->setIdu(1);
    settings->setHru(1);
}

void TestDetectionEndToEnd::cleanup()
{
    // Closes the shared link and withdraws the offered pseudo-terminals, so the next row's port
    // list holds only its own plant.
    IODeviceManager::instance()->closeIODevice();
    ostrel::test::PtyPair::withdrawSerialPorts();
}

void TestDetectionEndToEnd::serialSearch_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("plantRate");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("noiseAtOtherRates");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<int>>("rates");
    QTest::addColumn<int>("productCode"); // -1: the product stays as chosen in the wizard
    QTest::addColumn<int>("idu");
    QTest::addColumn<int>("hru");

    // In each row, rates lists the rates tried. In the last row the plant sits at 4800, but the
    // serial search offers 9600, then 2400, then -1. The result is kNotFound, and idu/hru keep
    // init's 1.
    QTest::newRow("outdoor plant at 2400, silent at 9600")
        << 0 << 2400 << crc16Reply(20, 8, 0) << false << 0 << QList<int>{9600, 2400} << 20 << 8 << 0;
    QTest::newRow("outdoor plant at 2400, noise at 9600")
        << 0 << 2400 << crc16Reply(30, 24, 6) << true << 0 << QList<int>{9600, 2400} << 30 << 24 << 6;
    QTest::newRow("outdoor crc-8 reply at 9600")
        << 0 << 9600 << crc8Reply(130, 12, 3) << true << 0 << QList<int>{9600} << 130 << 12 << 3;
    // The indoor frame carries no product code: the row expects the wizard product and init's
    // idu/hru of 1.
    QTest::newRow("indoor plant at 1200")
        << 1 << 1200 << iduFrame() << false << 0 << QList<int>{9600, 1200} << -1 << 1 << 1;
    QTest::newRow("no plant at any rate")
        << 0 << 4800 << crc8Reply(130, 12, 3) << true << kNotFound << QList<int>{9600, 2400} << -1 << 1 << 1;
}

void TestDetectionEndToEnd::serialSearch()
{
    QFETCH(int, place);
    QFETCH(int, plantRate);
    QFETCH(QByteArray, reply);
    QFETCH(bool, noiseAtOtherRates);
    QFETCH(int, result);
    QFETCH(QList<int>, rates);
    QFETCH(int, productCode);
    QFETCH(int, idu);
    QFETCH(int, hru);

    Settings::instance()->setConnectPlace(place);
    ScriptedPlant plant(plantRate);
    QVERIFY(plant.pty().isValid());
    plant.pty().offerAsSerialPort();

    // The plant talks at its own rate; at any other the line carries only what a wrong speed makes of it.
    QTimer talk;
    // plantRate, reply and noiseAtOtherRates are captured by reference and are locals of this
    // function. The timer is declared after the plant, so it is destroyed first.
    connect(&talk, &QTimer::timeout, &plant, [&] {
        if (plant.pty().lineSpeed() == plantRate)
            plant.send(reply);
        else if (noiseAtOtherRates)
            plant.send(QByteArray::fromHex("f0e08000f8fe0602"));
    });
    talk.start(kPlantPeriodMs);

    IODeviceManager *link = IODeviceManager::instance();
    link->setIoDeviceType(IODeviceManager::SERIAL_PORT_IO_DEVICE);
    // openSerialport takes a position in portNameList, so the plant's path has to be found there
    // first.
    const int index = link->portNameList().indexOf(plant.portPath());
    QVERIFY(index >= 0);

    DefaultProtocolParser parser;
    // The rate is set before the port opens, so each attempt opens at the rate under test.
    ProtocolCheck check(&parser, [link, index](int rate) {
        link->setBaudRate(rate);
        link->openSerialport(index);
    });
    check.start(false);

    // Spins the event loop until a result arrives, failing after the check's overall limit.
    QTRY_VERIFY_WITH_TIMEOUT(check.result() != -1, kProtocolCheckMs);
    QCOMPARE(check.result(), result);
    QCOMPARE(check.rates(), rates);

    Settings *settings = Settings::instance();
    if (productCode == -1) {
        QCOMPARE(settings->productStr(), kWizardProduct);
        QCOMPARE(settings->petStr(), kWizardProduct);
    } else {
        const ModelTreeNode *leaf = leafOf(productCode);
        QVERIFY(leaf);
        QCOMPARE(settings->productStr(), leaf->parent()->parent()->name());
        QCOMPARE(settings->petStr(), leaf->parent()->name());
    }
    QCOMPARE(settings->idu(), idu);
    QCOMPARE(settings->hru(), hru);
    // Detection hands a closed link back: the main widget reopens it for monitoring.
    QCOMPARE(settings->status(), QStringLiteral("OFF"));
}

void TestDetectionEndToEnd::wifiSearch()
{
    Settings::instance()->setConnectPlace(0);
    const QByteArray reply = crc8Reply(29, 16, 0);
    LoopbackAdapter adapter;
    QVERIFY(adapter.isListening());
    // The adapter forwards the reply only while its own rate is 9600. The search offers 2400
    // first, so the expected rates are {2400, 9600}, with one speed code recorded per rate.
    adapter.setPlantBaudRate(9600);
    adapter.useAsWifiAdapter();

    QTimer talk;
    connect(&talk, &QTimer::timeout, &adapter, [&] {
        if (adapter.adapterBaudRate() == 9600)
            adapter.sendToClients(reply);
    });
    talk.start(kPlantPeriodMs);

    IODeviceManager *link = IODeviceManager::instance();
    link->setIoDeviceType(IODeviceManager::WIFI_SOCKET_IO_DEVICE);
    DefaultProtocolParser parser;
    ProtocolCheck check(&parser, [link](int rate) {
        // Unlike the serial callback, this opens the socket first and sets the rate after it.
        link->openWiFi();
        link->setBaudRate(rate);
    });
    check.start(true);

    QTRY_VERIFY_WITH_TIMEOUT(check.result() != -1, kProtocolCheckMs);
    QCOMPARE(check.result(), 0);
    QCOMPARE(check.rates(), (QList<int>{2400, 9600}));
    QCOMPARE(adapter.speedCodes().size(), 2);
    QCOMPARE(Settings::instance()->productStr(), leafOf(29)->parent()->parent()->name());
    QCOMPARE(Settings::instance()->idu(), 16);
    QCOMPARE(Settings::instance()->status(), QStringLiteral("OFF"));
    // The link is a singleton, so the serial type is put back for the tests that follow.
    link->setIoDeviceType(IODeviceManager::SERIAL_PORT_IO_DEVICE);
}

OSTREL_TEST_MAIN(TestDetectionEndToEnd)
#include "tst_detection_e2e.moc"
