/*
 * Qt Test cases for DefaultProtocolParser's line detection. Receptions are fed to onParsing, and
 * the tests check the parsingError report code, the failure counters, the bytes left buffered, and
 * what is written to the shared Settings singleton (product string, indoor and heat-recovery
 * counts). init() resets Settings before every case, and the kUnchanged expectations compare
 * against those reset values. The helpers build each reply kind with its own check: an 8-bit CRC,
 * CRC-16 in either byte order, an XOR sum, the indoor frame sum, Modbus CRC and an
 * AppPacketBuilder packet. The link-closing cases open a pseudo-terminal through IODeviceManager
 * and withdraw it afterwards.
 */
#include "fixtures/ptypair.h"
#include "fixtures/testenv.h"

#include "link/iodevicemanager.h"
#include "model/modeltreenode.h"
#include "model/modelutil.h"
#include "model/settings.h"
#include "protocol/apppacketbuilder.h"
#include "protocol/defaultprotocolparser.h"
#include "protocol/packetcheck.h"

#include <QEventLoop>
#include <QRandomGenerator>
#include <QTimer>

using Frames = QList<QByteArray>;
// Registers the list type so it can be a QTest data column.
Q_DECLARE_METATYPE(Frames)

namespace {

// init() writes this product string, so rows that expect no product decision compare against it.
const QString kWizardProduct = QStringLiteral("wizard product");
// In the report column, kNoReport means no parsingError may be emitted. kUnchanged means a count
// or the product is left at its init() value.
const int kNoReport = -1;
const int kUnchanged = -1;

// Product reply with the 8-bit CRC: 0x02, length, 0x64, product code, ... counts at 28 and 29.
QByteArray crc8Reply(int length, int code, int idu = 0, int hru = 0)
{
    // The length byte equals the full frame size, CRC included.
    QByteArray frame(length, '\0');
    frame[0] = 0x02;
    frame[1] = char(length);
    frame[2] = 0x64;
    frame[3] = char(code);
    for (int i = 4; i < length - 1; ++i)
        frame[i] = char(0x30 + i % 7);
    // Counts are written only if the frame reaches their index. A 31-byte frame has them at 28 and
    // 29 with the CRC at 30; a 20-byte frame holds neither, so readProductCode leaves Settings
    // alone.
    if (length > 28)
        frame[28] = char(idu);
    if (length > 29)
        frame[29] = char(hru);
    // The filler loop stops before the last byte, so it is still zero when the checksum is
    // computed and then stored there.
    frame[length - 1] = char(PacketCheck::calcCrc8(frame));
    return frame;
}

void putCrc16(QByteArray &frame, bool lowFirst)
{
    const int crc = PacketCheck::calcCrc16(frame);
    const char high = char(crc >> 8);
    const char low = char(crc & 0xFF);
    // lowFirst decides the byte order; the readProductCode rows show that the order changes which
    // byte the indoor count is read from.
    frame[frame.size() - 2] = lowFirst ? low : high;
    frame[frame.size() - 1] = lowFirst ? high : low;
}

// Product reply with CRC-16: 0x02, length, 0x0B, -, product code, ... counts at 53/67 and 54.
QByteArray crc16Reply(int length, int code, bool lowFirst, int idu53 = 0, int hru54 = 0, int idu67 = 0)
{
    QByteArray frame(length, '\0');
    frame[0] = 0x02;
    frame[1] = char(length);
    frame[2] = 0x0B;
    // Index 3 stays zero; the product code sits at index 4 here, unlike index 3 in the 8-bit
    // reply.
    frame[4] = char(code);
    for (int i = 5; i < length - 2; ++i)
        frame[i] = char(0x40 + i % 5);
    // A 57-byte frame holds the counts at 53 and 54, while a 53-byte frame ends before index 53
    // and holds none.
    if (length > 53)
        frame[53] = char(idu53);
    if (length > 54)
        frame[54] = char(hru54);
    if (length > 67)
        frame[67] = char(idu67);
    putCrc16(frame, lowFirst);
    return frame;
}

// A checked reply that is not a product-information reply.
QByteArray otherReply()
{
    // This frame has a valid CRC-16 but kind byte 0x20 instead of 0x0B, so detection counts it as
    // a product failure rather than reading it.
    QByteArray frame(24, '\x11');
    frame[0] = 0x02;
    frame[1] = char(frame.size());
    frame[2] = 0x20;
    putCrc16(frame, false);
    return frame;
}

QByteArray fixedFrame()
{
    QByteArray frame = QByteArray::fromHex("a1b2c3d4e5f60718293a4b5c6d7e8f90ff");
    // The last of the 17 bytes is replaced by the calcSumXor55 result over the frame.
    frame[16] = char(PacketCheck::calcSumXor55(frame));
    return frame;
}

QByteArray iduFrame()
{
    QByteArray frame = QByteArray::fromHex("10203040506070809010a0b0c0d0e0f0aabb");
    PacketCheck::setIduFrameSum(frame);
    return frame;
}

QByteArray modbusReply(int address)
{
    QByteArray frame = QByteArray::fromHex("0003020010");
    // The address goes first, then the CRC is appended low byte first; the 19200 rows accept
    // address 1 and ignore address 2.
    frame[0] = char(address);
    frame.append(2, '\0');
    const int crc = PacketCheck::calcCrc16Modbus(frame);
    frame[frame.size() - 2] = char(crc & 0xFF);
    frame[frame.size() - 1] = char(crc >> 8);
    return frame;
}

QByteArray vPacket()
{
    // The indoor 9600 rows expect this packet to be detected, whether it arrives whole, after two
    // other bytes, or in pieces.
    AppPacketBuilder builder(QByteArray::fromHex("445580ff"), QByteArray::fromHex("44550000"), 2, 0x12);
    return builder.build();
}

Frames chunked(const QByteArray &data, int size)
{
    Frames chunks;
    // size must be positive or the loop never advances; noisyStreamInChunks maps its 0 row to the
    // whole stream for that reason. The last piece may be shorter, and empty data gives no pieces.
    for (int i = 0; i < data.size(); i += size)
        chunks << data.mid(i, size);
    return chunks;
}

QString familyOf(int code)
{
    // The family is the name of the leaf's grandparent in the current model tree. An unknown code
    // gives an empty string, which never equals the wizard product.
    const ModelTreeNode *leaf = ModelUtil::instance()->currentModelTree()->findLeafById(code);
    return leaf ? leaf->parent()->parent()->name() : QString();
}

// Reaches the speed-find state of the base for the indoor-side cases.
class ProbedParser : public DefaultProtocolParser
{
public:
    using DefaultProtocolParser::DefaultProtocolParser;
    // These members let tests preset the base's retry counter and see whether its speed-find timer
    // runs.
    void setRetryCount(int count) { retryCount = count; }
    int retries() const { return retryCount; }
    bool isSpeedFindRunning() const { return findSpeedTimer->isActive(); }
};

} // namespace

class TestDefaultProtocolParser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void constructionState();
    void autoSearchSequences_data();
    void autoSearchSequences();

    void readProductCode_data();
    void readProductCode();

    void detection_data();
    void detection();
    void noisyStreamInChunks_data();
    void noisyStreamInChunks();
    void failuresCounted_data();
    void failuresCounted();

    void givesUpAtFailLimits_data();
    void givesUpAtFailLimits();
    void givesUpSilentRateAndClosesLink();
    void connectErrorClosesLink();
    void ignoresBytesAfterReportUntilNextTrial();
    void speedFindStartsOnFirstIndoorReception();
    void nestedLoopInReceiverDoesNotDeadlock();

private:
    void setLine(int place, int rate);
};

void TestDefaultProtocolParser::initTestCase()
{
    // QSignalSpy can only record a parsingError argument whose type is registered.
    qRegisterMetaType<AbstractProtocolParser::ParsingError>("AbstractProtocolParser::ParsingError");
    // Selecting the serial-port device lets the pseudo-terminal cases open their port with
    // openSerialport.
    IODeviceManager::instance()->setIoDeviceType(IODeviceManager::SERIAL_PORT_IO_DEVICE);
}

void TestDefaultProtocolParser::init()
{
    // Every case starts from status OFF, the wizard product, 5 indoor units and 2 heat-recovery
    // units.
    Settings *settings = Settings::instance();
    settings->setStatus(QStringLiteral("OFF"));
    settings->setProductStr(kWizardProduct);
    settings->setIdu(5);
    settings->setHru(2);
}

void TestDefaultProtocolParser::setLine(int place, int rate)
{
    Settings::instance()->setConnectPlace(place);
    Settings::instance()->setCurrentBaudRate(rate);
}

void TestDefaultProtocolParser::constructionState()
{
    // The constructor replaces a model type set beforehand with the string compared below, and
    // starts with protocol 0 and zero failure counts.
    Settings::instance()->setModelType(QStringLiteral("Avex"));
    DefaultProtocolParser parser;
    QCOMPARE(parser.protocolType(), 0);
    QCOMPARE(Settings::instance()->modelType(), QStringLiteral("Defalut"));
    QCOMPARE(parser.parsingFailCount(), 0);
    QCOMPARE(parser.productFailCount(), 0);
}

void TestDefaultProtocolParser::autoSearchSequences_data()
{
    QTest::addColumn<bool>("wifi");
    QTest::addColumn<int>("place");
    QTest::addColumn<QList<int>>("rates");
    QTest::newRow("serial, outdoor side") << false << 0 << QList<int>{9600, 2400, -1, -1};
    QTest::newRow("serial, indoor side") << false << 1 << QList<int>{9600, 1200, -1, -1};
    QTest::newRow("wifi") << true << 0 << QList<int>{2400, 9600, -1, -1};
}

void TestDefaultProtocolParser::autoSearchSequences()
{
    QFETCH(bool, wifi);
    QFETCH(int, place);
    QFETCH(QList<int>, rates);

    Settings::instance()->setConnectPlace(place);
    DefaultProtocolParser parser;
    // Once a sequence is used up, each further call returns -1; indoor serial, for example, gives
    // 9600, 1200, -1, -1. The second round shows that resetBaudRateSearch restarts the same
    // sequence.
    for (int round = 0; round < 2; ++round) {
        QList<int> got;
        for (int i = 0; i < rates.size(); ++i)
            got << (wifi ? parser.nextWiFiAutoBaudRate() : parser.nextSerialAutoBaudRate());
        QCOMPARE(got, rates);
        // For wifi rows the serial check is skipped through || wifi.
        QVERIFY(!parser.hasNextSerialAutoBaudRate() || wifi);
        parser.resetBaudRateSearch();
        QVERIFY(parser.hasNextSerialAutoBaudRate());
    }
}

void TestDefaultProtocolParser::readProductCode_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("idu");
    QTest::addColumn<int>("hru");

    // A 31-byte reply still holds both counts, and a 20-byte one holds neither but still yields
    // the code. Flipping one bit of the 8-bit CRC gives -1 and no Settings change.
    QTest::newRow("crc-8, 40 bytes: both counts") << crc8Reply(40, 130, 12, 3) << 130 << 12 << 3;
    QTest::newRow("crc-8, 31 bytes: both counts") << crc8Reply(31, 130, 9, 1) << 130 << 9 << 1;
    QTest::newRow("crc-8, cut to 20 bytes: no counts") << crc8Reply(20, 130, 12, 3) << 130 << kUnchanged << kUnchanged;
    QByteArray badCrc8 = crc8Reply(40, 130, 12, 3);
    badCrc8[39] = char(badCrc8.at(39) ^ 0x01);
    QTest::newRow("crc-8 wrong") << badCrc8 << -1 << kUnchanged << kUnchanged;

    // By these rows, a low-first reply whose length byte is 0x47 takes the indoor count from index
    // 67 (33). A high-first reply, or any other length byte, takes it from index 53 (7).
    QTest::newRow("0x0B low first, 71 bytes, length 0x47: count at 67")
        << crc16Reply(71, 29, true, 7, 2, 33) << 29 << 33 << 2;
    QTest::newRow("0x0B high first, 71 bytes: count at 53") << crc16Reply(71, 29, false, 7, 2, 33) << 29 << 7 << 2;
    QByteArray otherLength = crc16Reply(71, 29, true, 7, 2, 33);
    otherLength[1] = 0x48;
    // The CRC is recomputed after the length byte changes, so only the count position differs from
    // the first 0x0B row.
    putCrc16(otherLength, true);
    QTest::newRow("0x0B low first, length byte not 0x47: count at 53") << otherLength << 29 << 7 << 2;
    QTest::newRow("0x0B, 57 bytes: both counts") << crc16Reply(57, 29, false, 7, 2) << 29 << 7 << 2;
    QTest::newRow("0x0B, 53 bytes: no counts") << crc16Reply(53, 29, false) << 29 << kUnchanged << kUnchanged;
    QTest::newRow("0x0B, 20 bytes: no counts") << crc16Reply(20, 21, true) << 21 << kUnchanged << kUnchanged;
    QByteArray badCrc16 = crc16Reply(60, 29, false, 7, 2);
    badCrc16[10] = char(badCrc16.at(10) ^ 0x40);
    QTest::newRow("0x0B, wrong crc") << badCrc16 << -1 << kUnchanged << kUnchanged;

    // Another kind byte, a two-byte frame and an empty array all give -1 without touching
    // Settings.
    QTest::newRow("other kind byte") << otherReply() << -1 << kUnchanged << kUnchanged;
    QTest::newRow("two bytes") << QByteArray::fromHex("0264") << -1 << kUnchanged << kUnchanged;
    QTest::newRow("empty") << QByteArray() << -1 << kUnchanged << kUnchanged;

    // Counts off the wire are held to the product's limits before anything sizes a table with them.
    QTest::newRow("indoor count above 64") << crc8Reply(40, 130, 200, 3) << 130 << 64 << 3;
    // Product 50's group caps the indoor count at 12. Product 150's group has no cap of its own,
    // so the overall 64 applies.
    QTest::newRow("indoor count above the group's 12") << crc8Reply(40, 50, 40, 0) << 50 << 12 << 0;
    QTest::newRow("group without limits: 64") << crc8Reply(40, 150, 99, 0) << 150 << 64 << 0;
    QTest::newRow("heat-recovery count above 16") << crc16Reply(60, 29, false, 10, 255) << 29 << 10 << 16;
}

void TestDefaultProtocolParser::readProductCode()
{
    QFETCH(QByteArray, frame);
    QFETCH(int, code);
    QFETCH(int, idu);
    QFETCH(int, hru);

    Settings::instance()->setConnectPlace(0);
    DefaultProtocolParser parser;
    // Each count that is set emits its change signal once, even when the value does not change, as
    // in rows expecting hru 2 over init's 2.
    QSignalSpy iduSpy(Settings::instance(), &Settings::iduChanged);
    QSignalSpy hruSpy(Settings::instance(), &Settings::hruChanged);
    // The return value is the product code, or -1; the counts reach Settings as a side effect.
    QCOMPARE(parser.readProductCode(frame), code);
    QCOMPARE(Settings::instance()->idu(), idu == kUnchanged ? 5 : idu);
    QCOMPARE(Settings::instance()->hru(), hru == kUnchanged ? 2 : hru);
    QCOMPARE(iduSpy.count(), idu == kUnchanged ? 0 : 1);
    QCOMPARE(hruSpy.count(), hru == kUnchanged ? 0 : 1);
}

void TestDefaultProtocolParser::detection_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("rate");
    QTest::addColumn<Frames>("receptions");
    QTest::addColumn<int>("report");
    QTest::addColumn<int>("productCode");

    const QByteArray reply = crc8Reply(40, 130, 12, 3);
    QTest::newRow("outdoor 9600: crc-8 reply") << 0 << 9600 << Frames{reply} << 0 << 130;
    // At 9600, leading noise is skipped and a reply split into pieces of any size is still found.
    QTest::newRow("outdoor 9600: noise, then the reply")
        << 0 << 9600 << Frames{QByteArray::fromHex("ff0002") + reply} << 0 << 130;
    QTest::newRow("outdoor 9600: reply a byte at a time") << 0 << 9600 << chunked(reply, 1) << 0 << 130;
    QTest::newRow("outdoor 9600: reply in 7-byte pieces") << 0 << 9600 << chunked(reply, 7) << 0 << 130;
    QTest::newRow("outdoor 9600: 0x0B reply, crc low first")
        << 0 << 9600 << Frames{crc16Reply(71, 29, true, 7, 2, 33)} << 0 << 29;
    QTest::newRow("outdoor 9600: 0x0B reply, crc high first")
        << 0 << 9600 << Frames{crc16Reply(60, 21, false, 7, 2)} << 0 << 21;
    QTest::newRow("outdoor 9600: other reply joined before the product reply")
        << 0 << 9600 << Frames{otherReply() + reply} << 0 << 130;
    QTest::newRow("outdoor 9600: other replies only")
        << 0 << 9600 << Frames{otherReply(), otherReply() + otherReply()} << kNoReport << kUnchanged;
    // At 9600 the fixed frame is not read. At 2400 it reports 0 but leaves the product as chosen
    // in the wizard.
    QTest::newRow("outdoor 9600: fixed frame is not read")
        << 0 << 9600 << Frames{fixedFrame()} << kNoReport << kUnchanged;

    QTest::newRow("outdoor 2400: fixed frame, product as chosen")
        << 0 << 2400 << Frames{fixedFrame()} << 0 << kUnchanged;
    QTest::newRow("outdoor 2400: fixed frame split 10 + 7")
        << 0 << 2400 << Frames{fixedFrame().left(10), fixedFrame().mid(10)} << 0 << kUnchanged;
    QTest::newRow("outdoor 2400: 0x0B reply, crc high first")
        << 0 << 2400 << Frames{crc16Reply(60, 20, false, 4, 0)} << 0 << 20;
    QTest::newRow("outdoor 2400: crc-8 reply") << 0 << 2400 << chunked(reply, 7) << 0 << 130;

    // At 19200 only a Modbus reply from address 1 counts, and at 4800 on the outdoor side nothing
    // is read.
    QTest::newRow("outdoor 19200: modbus reply") << 0 << 19200 << Frames{modbusReply(1)} << 0 << kUnchanged;
    QTest::newRow("outdoor 19200: modbus reply from address 2")
        << 0 << 19200 << Frames{modbusReply(2)} << kNoReport << kUnchanged;
    QTest::newRow("outdoor 4800: nothing is read") << 0 << 4800 << Frames{reply} << kNoReport << kUnchanged;

    QTest::newRow("indoor 1200: noise, then a frame")
        << 1 << 1200 << Frames{QByteArray::fromHex("0102030405") + iduFrame()} << 0 << kUnchanged;
    QTest::newRow("indoor 1200: frame in pieces") << 1 << 1200 << chunked(iduFrame(), 7) << 0 << kUnchanged;
    QTest::newRow("indoor 1200: 19 bytes") << 1 << 1200 << Frames{iduFrame().left(19)} << kNoReport << kUnchanged;
    QTest::newRow("indoor 9600: 'V' packet")
        << 1 << 9600 << Frames{QByteArray("\x00\x07", 2) + vPacket()} << 0 << kUnchanged;
    QTest::newRow("indoor 9600: 'V' packet in pieces") << 1 << 9600 << chunked(vPacket(), 7) << 0 << kUnchanged;
    // On the indoor side at 4800 or 2400, the first reception reports 4 whatever it contains.
    QTest::newRow("indoor 4800: connect error") << 1 << 4800 << Frames{iduFrame()} << 4 << kUnchanged;
    QTest::newRow("indoor 2400: connect error") << 1 << 2400 << Frames{reply} << 4 << kUnchanged;
}

void TestDefaultProtocolParser::detection()
{
    QFETCH(int, place);
    QFETCH(int, rate);
    QFETCH(Frames, receptions);
    QFETCH(int, report);
    QFETCH(int, productCode);

    setLine(place, rate);
    DefaultProtocolParser parser;
    QSignalSpy spy(&parser, &AbstractProtocolParser::parsingError);
    // Each list element is one reception, handed to onParsing in order as the link would deliver
    // it.
    for (const QByteArray &data : receptions)
        parser.onParsing(data);

    if (report == kNoReport) {
        QCOMPARE(spy.count(), 0);
        QVERIFY(!parser.isDetectionFinished());
    } else {
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), report);
        QCOMPARE(parser.parsingErrorCode(), report);
        // After a report, detection is finished, the buffer is empty and both failure counts are
        // back at zero.
        QVERIFY(parser.isDetectionFinished());
        QCOMPARE(parser.bufferedByteCount(), 0);
        QCOMPARE(parser.parsingFailCount(), 0);
        QCOMPARE(parser.productFailCount(), 0);
    }
    QCOMPARE(Settings::instance()->productStr(), productCode == kUnchanged ? kWizardProduct : familyOf(productCode));
}

void TestDefaultProtocolParser::noisyStreamInChunks_data()
{
    QTest::addColumn<int>("chunkSize");
    QTest::newRow("1 byte") << 1;
    QTest::newRow("7 bytes") << 7;
    QTest::newRow("whole") << 0;
}

void TestDefaultProtocolParser::noisyStreamInChunks()
{
    QFETCH(int, chunkSize);

    // The fixed seed 4711 gives the same 300 noise bytes on every run, so a failure can be
    // reproduced.
    QRandomGenerator random(4711);
    QByteArray stream;
    for (int i = 0; i < 300; ++i)
        stream.append(char(random.bounded(256)));
    // The plant repeats its reply, as it does on the line, so a start byte in the noise whose length
    // reaches past the first copy is settled by the later ones.
    for (int i = 0; i < 8; ++i)
        stream += otherReply() + crc8Reply(40, 29, 6, 1);

    setLine(0, 9600);
    DefaultProtocolParser parser;
    QSignalSpy spy(&parser, &AbstractProtocolParser::parsingError);
    const Frames receptions = chunked(stream, chunkSize > 0 ? chunkSize : stream.size());
    for (const QByteArray &data : receptions)
        parser.onParsing(data);
    // Eight copies of the reply still give exactly one report, because bytes after the first
    // result are ignored; the 6 indoor units come from that first product reply.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(Settings::instance()->productStr(), familyOf(29));
    QCOMPARE(Settings::instance()->idu(), 6);
}

void TestDefaultProtocolParser::failuresCounted_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("rate");
    QTest::addColumn<Frames>("receptions");
    QTest::addColumn<int>("parsingFails");
    QTest::addColumn<int>("productFails");
    QTest::addColumn<int>("buffered");

    // By these rows, an indoor frame that is cut short counts one parsing failure and stays
    // buffered, and 25 noise bytes also leave 19 bytes buffered.
    QTest::newRow("indoor 1200: 19 bytes") << 1 << 1200 << Frames{iduFrame().left(19)} << 1 << 0 << 19;
    QTest::newRow("indoor 1200: 25 bytes of noise") << 1 << 1200 << Frames{QByteArray(25, '\x7f')} << 1 << 0 << 19;
    // Three other replies count three product failures and no parsing failure, whether they arrive
    // joined or apart.
    QTest::newRow("outdoor 9600: other replies")
        << 0 << 9600 << Frames{otherReply() + otherReply(), otherReply()} << 0 << 3 << 0;
    // Each noise reception at 9600 counts one parsing failure; a reply cut to 30 bytes stays
    // buffered whole.
    QTest::newRow("outdoor 9600: noise") << 0 << 9600 << Frames{"abc", "def", "ghi"} << 3 << 0 << 0;
    QTest::newRow("outdoor 9600: reply cut short") << 0 << 9600 << Frames{crc8Reply(40, 130).left(30)} << 1 << 0 << 30;
    // At 2400, 40 noise bytes leave 16 buffered. At 4800 nothing is kept, and each of the two
    // receptions counts a failure.
    QTest::newRow("outdoor 2400: noise") << 0 << 2400 << Frames{QByteArray(40, '\x7f')} << 1 << 0 << 16;
    QTest::newRow("outdoor 4800: buffer not kept") << 0 << 4800 << Frames{QByteArray(40, '\x02'), "x"} << 2 << 0 << 0;
}

void TestDefaultProtocolParser::failuresCounted()
{
    QFETCH(int, place);
    QFETCH(int, rate);
    QFETCH(Frames, receptions);
    QFETCH(int, parsingFails);
    QFETCH(int, productFails);
    QFETCH(int, buffered);

    setLine(place, rate);
    DefaultProtocolParser parser;
    for (const QByteArray &data : receptions)
        parser.onParsing(data);
    QCOMPARE(parser.parsingFailCount(), parsingFails);
    QCOMPARE(parser.productFailCount(), productFails);
    QCOMPARE(parser.bufferedByteCount(), buffered);
}

void TestDefaultProtocolParser::givesUpAtFailLimits_data()
{
    QTest::addColumn<int>("rate");
    QTest::newRow("9600") << 9600;
    QTest::newRow("2400") << 2400;
}

void TestDefaultProtocolParser::givesUpAtFailLimits()
{
    QFETCH(int, rate);

    // The plant talks at this rate but never sends its product reply: move on rather than wait out
    // the whole protocol check.
    setLine(0, rate);
    DefaultProtocolParser parser;
    QSignalSpy spy(&parser, &AbstractProtocolParser::parsingError);
    // kProductFailLimit - 1 other replies give no report; the next one reaches the limit and
    // reports 3.
    for (int i = 0; i < DefaultProtocolParser::kProductFailLimit - 1; ++i)
        parser.onParsing(otherReply());
    QCOMPARE(spy.count(), 0);
    parser.onParsing(otherReply());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 3);
    QCOMPARE(parser.parsingErrorCode(), 3);
}

void TestDefaultProtocolParser::givesUpSilentRateAndClosesLink()
{
    // A plant that answers only at another rate may send nothing at all at this one.
    ostrel::test::PtyPair pty;
    QVERIFY(pty.isValid());
    // The pty's slave side is offered as a serial port, and its index in the port list is what
    // openSerialport takes.
    pty.offerAsSerialPort();
    IODeviceManager *link = IODeviceManager::instance();
    const int index = link->portNameList().indexOf(pty.slavePath());
    QVERIFY(index >= 0);

    setLine(0, 9600);
    DefaultProtocolParser parser;
    QSignalSpy errors(&parser, &AbstractProtocolParser::parsingError);
    QSignalSpy closed(link, &IODeviceManager::disconnectedToIOPort);
    link->setBaudRate(9600);
    // Opening the port sets status ON and starts the give-up timer; the far end of the pty sends
    // nothing.
    link->openSerialport(index);
    QCOMPARE(Settings::instance()->status(), QStringLiteral("ON"));
    QVERIFY(parser.isGiveUpTimerActive());

    // Waits up to four times kGiveUpMs for report 2, which also closes the link once and stops the
    // timer.
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 4 * DefaultProtocolParser::kGiveUpMs);
    QCOMPARE(errors.at(0).at(0).toInt(), 2);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!parser.isGiveUpTimerActive());
    // Withdrawing the pty keeps its port out of the port lists of later cases.
    ostrel::test::PtyPair::withdrawSerialPorts();
}

void TestDefaultProtocolParser::connectErrorClosesLink()
{
    ostrel::test::PtyPair pty;
    QVERIFY(pty.isValid());
    pty.offerAsSerialPort();
    IODeviceManager *link = IODeviceManager::instance();
    setLine(1, 4800);
    link->setBaudRate(4800);
    link->openSerialport(link->portNameList().indexOf(pty.slavePath()));
    QCOMPARE(Settings::instance()->status(), QStringLiteral("ON"));

    DefaultProtocolParser parser;
    QSignalSpy errors(&parser, &AbstractProtocolParser::parsingError);
    QSignalSpy closed(link, &IODeviceManager::disconnectedToIOPort);
    // The indoor reception at 4800 reports 4 right away, closing the link and setting the status
    // back to OFF.
    parser.onParsing(iduFrame());
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toInt(), 4);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(Settings::instance()->status(), QStringLiteral("OFF"));
    ostrel::test::PtyPair::withdrawSerialPorts();
}

void TestDefaultProtocolParser::ignoresBytesAfterReportUntilNextTrial()
{
    setLine(0, 9600);
    DefaultProtocolParser parser;
    QSignalSpy spy(&parser, &AbstractProtocolParser::parsingError);
    const QByteArray reply = crc8Reply(40, 130, 12, 3);
    parser.onParsing(reply);
    QCOMPARE(spy.count(), 1);

    // Late bytes of the closed link give no second result.
    parser.onParsing(reply);
    QCOMPARE(spy.count(), 1);

    // The protocol check moves to another rate: a new trial starts.
    Settings::instance()->setCurrentBaudRate(2400);
    QVERIFY(!parser.isDetectionFinished());
    parser.onParsing(reply);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toInt(), 0);
}

void TestDefaultProtocolParser::speedFindStartsOnFirstIndoorReception()
{
    setLine(1, 9600);
    ProbedParser parser;
    QSignalSpy sent(&parser, &AbstractProtocolParser::txData);
    QVERIFY(!parser.isSpeedFindRunning());
    // Any reception at indoor 9600 that holds no packet starts the speed-find timer; probes go out
    // through txData and begin with 'V'.
    parser.onParsing(QByteArray("no packet"));
    QVERIFY(parser.isSpeedFindRunning());
    QTRY_VERIFY(sent.count() >= 1);
    QCOMPARE(sent.at(0).at(0).toByteArray().left(1), QByteArray("V"));
    QVERIFY(parser.retries() < 20);

    // Once every probe is out, the next reception without a packet gives the rate up.
    QSignalSpy errors(&parser, &AbstractProtocolParser::parsingError);
    // A retry count of 0 stands for every probe sent; the next reception without a packet then
    // reports 2 and stops the timer.
    parser.setRetryCount(0);
    parser.onParsing(QByteArray("still no packet"));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toInt(), 2);
    QVERIFY(!parser.isSpeedFindRunning());
}

void TestDefaultProtocolParser::nestedLoopInReceiverDoesNotDeadlock()
{
    setLine(0, 9600);
    DefaultProtocolParser parser;
    const QByteArray reply = crc8Reply(40, 130, 12, 3);
    int reports = 0;
    bool nestedCallReturned = false;
    // The receiver opens a modal loop, during which the link hands over the next burst.
    connect(&parser, &AbstractProtocolParser::parsingError, this, [&](AbstractProtocolParser::ParsingError) {
        // Only the first report opens the loop, so a second report cannot nest again.
        if (++reports > 1)
            return;
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            parser.onParsing(reply);
            nestedCallReturned = true;
            loop.quit();
        });
        loop.exec();
    });
    parser.onParsing(reply);
    // The nested call must return, with no deadlock, and must add no second report, since
    // detection had already finished.
    QVERIFY(nestedCallReturned);
    QCOMPARE(reports, 1);
}

OSTREL_TEST_MAIN(TestDefaultProtocolParser)
#include "tst_defaultprotocolparser.moc"
