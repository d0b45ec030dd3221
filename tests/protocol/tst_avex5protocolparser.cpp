/*
 * Runs Avex5ProtocolParser against raw frames built by the Avex5Plant fixture and checks what it
 * leaves behind: request frames on txData, status text and counters in the Settings singleton,
 * stored values in PropertyDbHelper, header rows in HeaderDbHelper, menu marks and control rows.
 * The singletons outlive each test, so init() resets Settings and clears both stores before every
 * slot, and cleanup() uninstalls any menu hook. Most tests build their parser through
 * makeParser(), which sets the protocol type, enables the menu and initializes the parser in that
 * order. The file-local helpers turn the entry numbers of emitted requests, stored values and
 * table rows into plain lists that can be compared directly.
 */
#include "fixtures/avex5plant.h"
#include "fixtures/testenv.h"

#include "control/oducontrolabstract.h"
#include "control/oducontrolgen5.h"
#include "control/oducontrolitem.h"
#include "model/headerdbhelper.h"
#include "model/headerdbitem.h"
#include "model/monitoringitemnames.h"
#include "model/propertydbhelper.h"
#include "model/propertydbitem.h"
#include "model/settings.h"
#include "protocol/menusupporthook.h"
#include "protocol/packetcheck.h"
#include "protocol/vrf/avex5protocolparser.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using ostrel::test::Avex5Plant;
using settings::requestTx::ENUM_REQUEST_TX_TYPE;

namespace {

// Opens the control timer to the test, as a running control dialog would hold it.
class ProbeParser : public Avex5ProtocolParser
{
public:
    using Avex5ProtocolParser::Avex5ProtocolParser;
    // Tests check that this is non-null before starting the timer, because a null timer would
    // crash the later start() and stop() calls.
    QTimer *controlTimer() const { return mControlTimer; }
};

// Keeps every setSupported call in order, so a test can compare the exact sequence of commands and
// flags the parser marked. Instances live on a test's stack and are handed to
// MenuSupportHook::install, which is why cleanup() installs nullptr afterwards.
class RecordingMenuHook : public MenuSupportHook
{
public:
    void setSupported(Command command, bool supported) override { marks.append({command, supported}); }
    // Pairs in call order; a command marked twice appears twice.
    QList<QPair<Command, bool>> marks;
};

// Lets data rows use plain numbers for request types. As requestForType shows, 1 sends entry 11, 2
// sends entry 12 and 23 sends entry 10.
void setRequestType(int type)
{
    Settings::instance()->setRequestTxType(static_cast<ENUM_REQUEST_TX_TYPE>(type));
}

int requestType()
{
    // Read back as an int so reportRequests can compare it against the same plain numbers.
    return static_cast<int>(Settings::instance()->requestTxType());
}

QString key(int item)
{
    // The item id becomes the string key that both the property store and the header tables use,
    // so every comparison in this file goes through it.
    return MonitoringItemNames::instance()->key(item);
}

QStringList tableKeys(int table)
{
    // Row names of one header table in their stored order. The list is empty when the table has no
    // rows, so a size check fails cleanly instead of reading past the end.
    QStringList keys;
    for (const HeaderDbItem *item : HeaderDbHelper::instance()->headers(table))
        keys << item->name();
    return keys;
}

QString shown(int item, int unit)
{
    // A missing record yields an empty string, which never equals the non-empty texts the tests
    // expect, so "not stored" shows up as a comparison failure rather than a crash.
    const PropertyDbItem *stored = PropertyDbHelper::instance()->item(key(item), unit);
    return stored ? stored->data() : QString();
}

// Entry numbers of the requests a parser emitted.
QList<int> requestedEntries(const QSignalSpy &spy)
{
    QList<int> entries;
    for (const QList<QVariant> &args : spy)
        entries << quint8(args.at(0).toByteArray().at(2));
    return entries;
}

// A frame whose CRC is stored low byte first: the splitter accepts it, the dispatcher does not.
QByteArray lowFirst(QByteArray frame)
{
    // Swaps the last two bytes, turning high,low into low,high. The splitter still takes the frame
    // whole, and dispatchErrors expects the dispatcher to report "CRC ERR".
    const char high = frame.at(frame.size() - 2);
    frame[frame.size() - 2] = frame.at(frame.size() - 1);
    frame[frame.size() - 1] = high;
    return frame;
}

// A frame cut to `length` bytes, with the length byte and CRC fixed so it passes both CRC checks.
QByteArray shortened(const QByteArray &full, int length)
{
    // Keeps length-2 leading bytes and leaves the last two as CRC slots. With length 5 this keeps
    // bytes 0 to 2, so byte 3 is taken over by the CRC, which is the "too short for a unit byte"
    // case. All callers pass a length of at least 5.
    QByteArray frame = full.left(length - 2);
    // The length byte must match the new size, or the splitter would wait for bytes that never
    // come.
    frame[1] = char(length);
    frame.append(2, '\0');
    // The two zero bytes are part of what calcCrc16 sees. The result is stored high byte first,
    // and shortFrames confirms it with checkCrc16.
    const int crc = PacketCheck::calcCrc16(frame);
    frame[length - 2] = char(crc >> 8);
    frame[length - 1] = char(crc & 0xFF);
    return frame;
}

// Everything except the ODU count and the three version parts keeps the fixture's defaults, so
// only the version record differs between rows.
QByteArray versionFrame(int major, int minor, int patch, int odus = 1)
{
    Avex5Plant::Config config;
    config.oduCount = odus;
    config.version[0] = major;
    config.version[1] = minor;
    config.version[2] = patch;
    return Avex5Plant(config).versionPage();
}

} // namespace

// QtTest runs each private slot with init() before it and cleanup() after it. Each *_data slot
// supplies the rows for the slot of the same name.
class TestAvex5ProtocolParser : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void requestBytes_data();
    void requestBytes();
    void requestForType_data();
    void requestForType();
    void noRequestWhileControlTimerRuns();
    void reportRequests();

    void versionPhase_data();
    void versionPhase();
    void emergencyClosesCycle();
    void dispatchErrors_data();
    void dispatchErrors();
    void framesInOneChunk();
    void damagedFrames_data();
    void damagedFrames();

    void productPage_data();
    void productPage();
    void secondProductPageIgnored();
    void versionTexts();
    void iduProtocolSupport_data();
    void iduProtocolSupport();

    void headerTables();
    void emergencyTableByPlace();
    void subModelHeaders_data();
    void subModelHeaders();
    void headersNotDuplicated();
    void menuMarks();
    void controlRows();

    void unitOutOfRange_data();
    void unitOutOfRange();
    void shortFrames_data();
    void shortFrames();
    void versionPageAnyLength();
    void junkBeforeFrame_data();
    void junkBeforeFrame();

private:
    // Defaults to 130, the protocol type init() also writes into Settings.
    std::unique_ptr<ProbeParser> makeParser(int protocolType = 130);
};

void TestAvex5ProtocolParser::init()
{
    // Parsers write into these singletons, so every test starts from the same state. Odu 1 means
    // units 0 and 1 exist, and request type 1 makes trySendTxData ask for versions (entry 11).
    Settings *settings = Settings::instance();
    settings->setConnectPlace(0);
    settings->setOdu(1);
    settings->setIdu(12);
    settings->setProtocolType(130);
    settings->setRefrigerantType(0);
    settings->setValidateCount(0);
    settings->setStatus(QStringLiteral("OFF"));
    settings->setIsNewIDUProtocol(false);
    settings->setIsSupport2SetIduProtocol(false);
    setRequestType(1);
    PropertyDbHelper::instance()->clear();
    HeaderDbHelper::instance()->clear();
}

void TestAvex5ProtocolParser::cleanup()
{
    // The recorded hook is a local of the finished test, so leaving it installed would point at a
    // destroyed object.
    MenuSupportHook::install(nullptr);
}

std::unique_ptr<ProbeParser> TestAvex5ProtocolParser::makeParser(int protocolType)
{
    // Settings gets the same type the constructor receives, so code that reads either one during
    // initialize() sees a consistent value.
    Settings::instance()->setProtocolType(protocolType);
    auto parser = std::make_unique<ProbeParser>(protocolType);
    parser->enableMenu();
    parser->initialize();
    return parser;
}

// --- Requests ------------------------------------------------------------------------------------------------

void TestAvex5ProtocolParser::requestBytes_data()
{
    // Each expected frame is 02, length 08, the entry, 00 55 00, and then the CRC high byte first.
    QTest::addColumn<int>("entry");
    QTest::addColumn<QByteArray>("bytes");
    // CRC-16/XMODEM worked out by hand over the first six bytes.
    QTest::newRow("product") << 10 << QByteArray::fromHex("02080a005500108c");
    QTest::newRow("versions") << 11 << QByteArray::fromHex("02080b0055006638");
    QTest::newRow("monitoring") << 12 << QByteArray::fromHex("02080c0055003715");
}

void TestAvex5ProtocolParser::requestBytes()
{
    QFETCH(int, entry);
    QFETCH(QByteArray, bytes);
    // Static, so no parser or settings are involved, and the whole frame is compared byte for
    // byte.
    QCOMPARE(Avex5ProtocolParser::makeTxNormalPacket(entry), bytes);
}

void TestAvex5ProtocolParser::requestForType_data()
{
    // Maps a request type to the entry it should send. Types 3 and 33 send nothing and make
    // trySendTxData return false.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("entry"); // -1: nothing is sent
    QTest::newRow("version") << 1 << 11;
    QTest::newRow("normal") << 2 << 12;
    QTest::newRow("product") << 23 << 10;
    QTest::newRow("idu control has no frame here") << 3 << -1;
    QTest::newRow("ai event without an AI packet") << 33 << -1;
}

void TestAvex5ProtocolParser::requestForType()
{
    QFETCH(int, type);
    QFETCH(int, entry);
    auto parser = makeParser();
    QSignalSpy tx(parser.get(), &AbstractProtocolParser::txData);
    setRequestType(type);
    // The return value reports whether a frame went out, so it must agree with the spy.
    QCOMPARE(parser->trySendTxData(), entry != -1);
    QCOMPARE(requestedEntries(tx), entry == -1 ? QList<int>{} : QList<int>{entry});
}

void TestAvex5ProtocolParser::noRequestWhileControlTimerRuns()
{
    // Three version replies end the version phase, as versionPhase shows, so afterwards type 2
    // would normally send entry 12.
    auto parser = makeParser();
    QVERIFY(parser->controlTimer());
    Avex5Plant plant;
    for (int i = 0; i < 3; ++i)
        parser->onParsing(plant.versionPage());
    setRequestType(2);
    // A minute is far longer than the test runs, so the timer stays active through every check
    // below.
    parser->controlTimer()->start(60000);
    QSignalSpy tx(parser.get(), &AbstractProtocolParser::txData);
    QVERIFY(!parser->trySendTxData());
    // Replies keep being decoded, but the cycle does not write over the control dialog's packets.
    parser->onParsing(plant.emergencyPage(0));
    QCOMPARE(tx.count(), 0);
    // The emergency page still counts as a finished cycle even though no request follows it.
    QCOMPARE(Settings::instance()->validateCount(), 1);
    parser->controlTimer()->stop();
}

void TestAvex5ProtocolParser::reportRequests()
{
    // Observed mapping of onRequestTxData arguments to request types: 2 keeps type 2, 0 switches
    // to 4 and 1 switches to 7.
    auto parser = makeParser();
    setRequestType(2);
    parser->onRequestTxData(2);
    QCOMPARE(requestType(), 2);
    parser->onRequestTxData(0);
    QCOMPARE(requestType(), 4);
    parser->onRequestTxData(1);
    QCOMPARE(requestType(), 7);
}

// --- Request cycle -------------------------------------------------------------------------------------------

void TestAvex5ProtocolParser::versionPhase_data()
{
    // Every version reply triggers one request. For type 130 without a product page, the third
    // reply asks for the product (10) instead of monitoring (12). With a product page first, that
    // page gets a 12, and the version phase then ends on 12. Type 150 never asks for the product.
    // versionReplyCount reaches 3 in every row.
    QTest::addColumn<int>("protocolType");
    QTest::addColumn<bool>("productFirst");
    QTest::addColumn<QList<int>>("requests");
    QTest::newRow("130 asks for the product") << 130 << false << QList<int>{11, 11, 10};
    QTest::newRow("130 with a product page already") << 130 << true << QList<int>{12, 11, 11, 12};
    QTest::newRow("other types go straight on") << 150 << false << QList<int>{11, 11, 12};
}

void TestAvex5ProtocolParser::versionPhase()
{
    QFETCH(int, protocolType);
    QFETCH(bool, productFirst);
    QFETCH(QList<int>, requests);
    auto parser = makeParser(protocolType);
    QSignalSpy tx(parser.get(), &AbstractProtocolParser::txData);
    Avex5Plant plant;
    if (productFirst)
        parser->onParsing(plant.productPage());
    for (int i = 0; i < 3; ++i)
        parser->onParsing(plant.versionPage());
    QCOMPARE(requestedEntries(tx), requests);
    QCOMPARE(parser->versionReplyCount(), 3);
}

void TestAvex5ProtocolParser::emergencyClosesCycle()
{
    auto parser = makeParser();
    QSignalSpy tx(parser.get(), &AbstractProtocolParser::txData);
    QSignalSpy valid(Settings::instance(), &Settings::validateCountChanged);
    Avex5Plant plant;

    // Before the version phase is over an emergency page sends the parser back to it.
    setRequestType(2);
    // Request type 2 would ask for entry 12, but the parser asks for versions again because the
    // phase is not finished.
    parser->onParsing(plant.emergencyPage(0));
    QCOMPARE(requestedEntries(tx), QList<int>{11});

    for (int i = 0; i < 3; ++i)
        parser->onParsing(plant.versionPage());
    parser->onParsing(plant.productPage());
    tx.clear();
    // Each of the four emergency pages draws one entry 12 request.
    for (int i = 0; i < 4; ++i)
        parser->onParsing(plant.emergencyPage(0));
    QCOMPARE(requestedEntries(tx), (QList<int>{12, 12, 12, 12}));
    // The five emergency pages in this test move validateCount from 0 to 2, and the signal fires
    // once per change, not once per page.
    QCOMPARE(Settings::instance()->validateCount(), 2);
    QCOMPARE(valid.count(), 2);
}

void TestAvex5ProtocolParser::dispatchErrors_data()
{
    // Frames use unit byte 100. unitOutOfRange shows that 99 is rejected.
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("requests");
    // Entry 23 is dropped quietly: status stays "OK" and no request is sent. Entry 16 and the
    // low-first CRC both set an error and send one request. parsingComplete fires once in all
    // three rows.
    QTest::newRow("ignored entry 23") << Avex5Plant::frame(23, 100, QByteArray(4, '\0')) << "OK" << 0;
    QTest::newRow("unknown entry 16") << Avex5Plant::frame(16, 100, QByteArray(4, '\0')) << "PAGE ERR" << 1;
    QTest::newRow("crc stored low byte first") << lowFirst(Avex5Plant().statusPage(0)) << "CRC ERR" << 1;
}

void TestAvex5ProtocolParser::dispatchErrors()
{
    QFETCH(QByteArray, frame);
    QFETCH(QString, status);
    QFETCH(int, requests);
    auto parser = makeParser();
    setRequestType(2);
    QSignalSpy tx(parser.get(), &AbstractProtocolParser::txData);
    QSignalSpy complete(parser.get(), &AbstractProtocolParser::parsingComplete);
    parser->onParsing(frame);
    QCOMPARE(Settings::instance()->status(), status);
    QCOMPARE(tx.count(), requests);
    QCOMPARE(complete.count(), 1);
}

void TestAvex5ProtocolParser::framesInOneChunk()
{
    // Units 0 and 1 must exist for the unit 1 inverter page to be accepted.
    Settings::instance()->setOdu(1);
    auto parser = makeParser();
    setRequestType(2);
    QSignalSpy complete(parser.get(), &AbstractProtocolParser::parsingComplete);
    Avex5Plant plant;
    const QByteArray tail = plant.inverterPage(1, 0);
    // Two whole frames for unit 0 (inverters 0 and 1) plus the first 10 bytes of unit 1's inverter
    // 0 page.
    const QByteArray chunk = plant.inverterPage(0, 0) + plant.inverterPage(0, 1) + tail.left(10);

    // One call decodes both whole frames, emits parsingComplete once and keeps the 10-byte
    // remainder for the next call.
    parser->onParsing(chunk);
    QCOMPARE(complete.count(), 1);
    QCOMPARE(shown(MonitoringItemNames::inv2_sw_version, 0), QString::number(Avex5Plant::inverterSwVersion(0)));
    QCOMPARE(parser->pendingBytes(), tail.left(10));

    // The rest completes the held frame. It decodes into unit 1's inverter 1 version, and nothing
    // is left pending.
    parser->onParsing(tail.mid(10));
    QCOMPARE(complete.count(), 2);
    QCOMPARE(shown(MonitoringItemNames::inv1_sw_version, 1), QString::number(Avex5Plant::inverterSwVersion(1)));
    QVERIFY(parser->pendingBytes().isEmpty());
}

void TestAvex5ProtocolParser::damagedFrames_data()
{
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QList<int>>("requests");
    Avex5Plant plant;
    // A good status page followed by a damaged emergency page ends in "CRC ERR" with one new entry
    // 12 request.
    const QByteArray badEmergency = Avex5Plant::withBrokenCrc(plant.emergencyPage(0));
    const QByteArray badCycle = Avex5Plant::withBrokenCrc(plant.cyclePage(1));
    // The closing page is lost: without a repeat the exchange would wait for ever.
    QTest::newRow("burst ends in a damaged closing page")
        << plant.statusPage(0) + badEmergency << "CRC ERR" << QList<int>{12};
    // A later good frame returns the status to "OK", and only one request follows.
    QTest::newRow("damaged page inside the burst") << badCycle + plant.emergencyPage(0) << "OK" << QList<int>{12};
    // More of the burst is on its way: no second request to overlap it.
    QTest::newRow("damaged page, then a frame still arriving")
        << badCycle + plant.statusPage(1).left(7) << "CRC ERR" << QList<int>{};
}

void TestAvex5ProtocolParser::damagedFrames()
{
    QFETCH(QByteArray, chunk);
    QFETCH(QString, status);
    QFETCH(QList<int>, requests);
    auto parser = makeParser();
    Avex5Plant plant;
    // Version phase and product page first, so any request these chunks trigger is entry 12.
    for (int i = 0; i < 3; ++i)
        parser->onParsing(plant.versionPage());
    parser->onParsing(plant.productPage());
    QSignalSpy tx(parser.get(), &AbstractProtocolParser::txData);
    parser->onParsing(chunk);
    QCOMPARE(Settings::instance()->status(), status);
    QCOMPARE(requestedEntries(tx), requests);
}

// --- Product and version entries -----------------------------------------------------------------------------

void TestAvex5ProtocolParser::productPage_data()
{
    // position counts from the frame start, while data holds the bytes after the four header
    // bytes. Position 4 is data[0] and position 12 is data[8].
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("protocolType");
    QTest::addColumn<QString>("modelType");
    QTest::addColumn<int>("subModel"); // -1: no signal

    // Outdoors (place 0) byte 4 is read: 0x0C gives type 1001 and 0x0F gives type 1002, and
    // subModelChanged carries the code (12 or 15). Indoors (place 1) byte 12 is read instead. Any
    // other code keeps type 130 without a signal, yet productInfoCount still reaches 1.
    QTest::newRow("A at the outdoor unit") << 0 << 4 << 0x0C << 1001 << "Kestra 5 A" << 12;
    QTest::newRow("H at the outdoor unit") << 0 << 4 << 0x0F << 1002 << "Kestra 5 H" << 15;
    QTest::newRow("other code") << 0 << 4 << 0x01 << 130 << "Kestra 5" << -1;
    QTest::newRow("H at byte 12 on the indoor side") << 1 << 12 << 0x0F << 1002 << "Kestra 5 H" << 15;
    QTest::newRow("byte 12 means nothing outdoors") << 0 << 12 << 0x0F << 130 << "Kestra 5" << -1;
}

void TestAvex5ProtocolParser::productPage()
{
    QFETCH(int, place);
    QFETCH(int, position);
    QFETCH(int, code);
    QFETCH(int, protocolType);
    QFETCH(QString, modelType);
    QFETCH(int, subModel);

    auto parser = makeParser();
    // Set after makeParser because the place is read when the page is parsed, not when the parser
    // is built.
    Settings::instance()->setConnectPlace(place);
    QSignalSpy changed(parser.get(), &AbstractProtocolParser::subModelChanged);
    QByteArray data(12, '\0');
    data[position - 4] = char(code);
    // Called directly, so the splitter and the dispatcher play no part.
    parser->parsingProductInfo(Avex5Plant::frame(10, 100, data));

    QCOMPARE(Settings::instance()->protocolType(), protocolType);
    QCOMPARE(Settings::instance()->modelType(), modelType);
    QCOMPARE(changed.count(), subModel == -1 ? 0 : 1);
    if (subModel != -1)
        QCOMPARE(changed.at(0).at(0).toInt(), subModel);
    QCOMPARE(parser->productInfoCount(), 1);
}

void TestAvex5ProtocolParser::secondProductPageIgnored()
{
    // The first product page wins. The later H page neither changes the type nor emits a second
    // signal, and the header tables stay the A model's.
    auto parser = makeParser();
    QSignalSpy changed(parser.get(), &AbstractProtocolParser::subModelChanged);
    Avex5Plant::Config config;
    config.productCode = 0x0C;
    parser->onParsing(Avex5Plant(config).productPage());
    config.productCode = 0x0F;
    parser->onParsing(Avex5Plant(config).productPage());
    QCOMPARE(Settings::instance()->protocolType(), 1001);
    QCOMPARE(changed.count(), 1);

    // The A model's cycle table: the second four-way valve in place of the heat-exchanger valve.
    const QStringList cycle = tableKeys(Avex5ProtocolParser::TableCycle);
    QCOMPARE(cycle.size(), 15);
    QCOMPARE(cycle.at(2), key(MonitoringItemNames::port_4way2));
}

// Units 0 and 1 each get a 12-byte version record starting at frame offset 6, so offset 6 + 12 + 1
// is the second part of unit 1's record.
void TestAvex5ProtocolParser::versionTexts()
{
    Settings::instance()->setOdu(1);
    auto parser = makeParser();
    QByteArray page = versionFrame(1, 100, 0, 2);
    // Re-seal after putting a part above 99 into the slave's record: it shows in hexadecimal.
    page[6 + 12 + 1] = char(120);
    // Full length: only the length byte and the CRC are rewritten after the edit.
    page = shortened(page, page.size());
    parser->parsingVersionInfo(page);

    // 100 = 0x64 and 120 = 0x78, so parts above 99 print in hexadecimal while smaller parts print
    // as they are.
    QCOMPARE(shown(MonitoringItemNames::odu_micom_ver, 0), QStringLiteral("1.64.0"));
    QCOMPARE(shown(MonitoringItemNames::odu_micom_ver, 1), QStringLiteral("1.78.1"));
    QCOMPARE(shown(MonitoringItemNames::odu_eep_ver, 1), QStringLiteral("2.3.5"));
    QCOMPARE(shown(MonitoringItemNames::odu_external_ver, 1), QStringLiteral("8"));

    // The 11-byte layout of a 53-byte page.
    QByteArray old(47, '\0');
    // Frame offsets 6 and 7 give the two-part micom text "3.2", offsets 8 to 10 give the eep text
    // "9.8.7", and offset 15 gives the external text "44". All three overwrite unit 0's earlier
    // values.
    old[6 - 4] = 3;
    old[7 - 4] = 2;
    old[8 - 4] = 9;
    old[9 - 4] = 8;
    old[10 - 4] = 7;
    old[15 - 4] = 44;
    parser->parsingVersionInfo(Avex5Plant::frame(11, 100, old));
    QCOMPARE(shown(MonitoringItemNames::odu_micom_ver, 0), QStringLiteral("3.2"));
    QCOMPARE(shown(MonitoringItemNames::odu_eep_ver, 0), QStringLiteral("9.8.7"));
    QCOMPARE(shown(MonitoringItemNames::odu_external_ver, 0), QStringLiteral("44"));
}

void TestAvex5ProtocolParser::iduProtocolSupport_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    // Versions from 1.46.0 upward turn both flags on, and lower versions turn them off. 0.99.99 is
    // still lower because the major part 0 decides first. The 53-byte page leaves both flags as
    // they were.
    QTest::newRow("1.46.0") << versionFrame(1, 46, 0) << false << true;
    QTest::newRow("1.45.255") << versionFrame(1, 45, 255) << true << false;
    QTest::newRow("0.99.99") << versionFrame(0, 99, 99) << true << false;
    // 100 shows as 64 but compares as 100.
    QTest::newRow("raw 1.100.0") << versionFrame(1, 100, 0) << false << true;
    QByteArray old(47, '\0');
    old[2] = 1;
    old[3] = 99;
    QTest::newRow("53-byte page leaves it") << Avex5Plant::frame(11, 100, old) << false << false;
}

void TestAvex5ProtocolParser::iduProtocolSupport()
{
    QFETCH(QByteArray, page);
    QFETCH(bool, before);
    QFETCH(bool, after);
    // A single unit, matching the one record versionFrame builds by default.
    Settings::instance()->setOdu(0);
    auto parser = makeParser();
    // Seeded with before, so each row shows whether the page overwrote the flags.
    Settings::instance()->setIsNewIDUProtocol(before);
    Settings::instance()->setIsSupport2SetIduProtocol(before);
    RecordingMenuHook hook;
    MenuSupportHook::install(&hook);
    parser->parsingVersionInfo(page);
    QCOMPARE(Settings::instance()->isNewIDUProtocol(), after);
    QCOMPARE(Settings::instance()->isSupport2SetIduProtocol(), after);
    // Non-53-byte pages mark SystemConfiguration exactly once with the new flag value. 53-byte
    // pages mark nothing.
    if (page.size() != 53) {
        QCOMPARE(hook.marks.size(), 1);
        QCOMPARE(hook.marks.at(0).first, MenuSupportHook::Command::SystemConfiguration);
        QCOMPARE(hook.marks.at(0).second, after);
    } else {
        QVERIFY(hook.marks.isEmpty());
    }
}

// --- Header tables, menus, control rows ----------------------------------------------------------------------

void TestAvex5ProtocolParser::headerTables()
{
    auto parser = makeParser();
    struct Expect
    {
        int table;
        int rows;
        int first;
        int last;
    };
    // Row count, first key and last key for each table. Tables 5034 and 5038 are named by number.
    const Expect expected[] = {
        {Avex5ProtocolParser::TableBasic, 12, MonitoringItemNames::highpress_target,
         MonitoringItemNames::idu_odu_comm_type},
        {Avex5ProtocolParser::TableControl, 4, MonitoringItemNames::comp_overload, MonitoringItemNames::comp_limit_vt},
        {Avex5ProtocolParser::TableCycle, 19, MonitoringItemNames::port_accum_valve,
         MonitoringItemNames::port_inv2_backup},
        {Avex5ProtocolParser::TableActuator, 14, MonitoringItemNames::inv1_target, MonitoringItemNames::vi_eev2},
        {Avex5ProtocolParser::TableSensor, 20, MonitoringItemNames::air_temp, MonitoringItemNames::noise_level},
        {Avex5ProtocolParser::TableElectric, 17, MonitoringItemNames::inv1_input_current,
         MonitoringItemNames::accrue_power_consumption},
        {Avex5ProtocolParser::TableFdd, 13, MonitoringItemNames::testrun_type, MonitoringItemNames::testrun_ref_unit},
        {Avex5ProtocolParser::TableEmergency, 44, MonitoringItemNames::emer_pc_ctrl,
         MonitoringItemNames::emer_fdd_standard_ref},
        {Avex5ProtocolParser::TableOduTurnOnTime, 5, MonitoringItemNames::odu_turn_on_time_comp1,
         MonitoringItemNames::odu_turn_on_time_power},
        {Avex5ProtocolParser::TableIduTurnOnTime, 7, MonitoringItemNames::idu_turn_on_time_power,
         MonitoringItemNames::idu_turn_on_time_fan2_trc},
        {Avex5ProtocolParser::TableDoas, 69, MonitoringItemNames::doas_number, MonitoringItemNames::doas_do_6},
        {5034, 7, MonitoringItemNames::ai_odu_comm, MonitoringItemNames::ai_odu_date_info},
        {5038, 1, MonitoringItemNames::ai_idu_instant_power_consumption,
         MonitoringItemNames::ai_idu_instant_power_consumption},
    };
    for (const Expect &e : expected) {
        const QStringList keys = tableKeys(e.table);
        // On failure the message names the table and its actual row count, because a plain
        // comparison would not say which table failed.
        QVERIFY2(keys.size() == e.rows, qPrintable(QStringLiteral("table %1: %2 rows").arg(e.table).arg(keys.size())));
        QCOMPARE(keys.first(), key(e.first));
        QCOMPARE(keys.last(), key(e.last));
    }
    // The sensor table keeps the Part order where similar keys sit side by side.
    QCOMPARE(tableKeys(Avex5ProtocolParser::TableSensor).mid(12, 2),
             (QStringList{key(MonitoringItemNames::tvi_in_temp), key(MonitoringItemNames::tvi_out_temp)}));
}

void TestAvex5ProtocolParser::emergencyTableByPlace()
{
    Settings::instance()->setConnectPlace(1);
    // Built without makeParser, so only initHeaderInfo runs, with protocol type 130 from init()
    // and place 1.
    Avex5ProtocolParser parser(130);
    parser.initHeaderInfo();
    const QStringList rows = tableKeys(Avex5ProtocolParser::TableEmergency);
    // The indoor side gets a 15-row emergency table instead of the 44 rows headerTables finds at
    // place 0.
    QCOMPARE(rows.size(), 15);
    QCOMPARE(rows.last(), key(MonitoringItemNames::emer_input_voltage_limit2));
}

void TestAvex5ProtocolParser::subModelHeaders_data()
{
    QTest::addColumn<int>("protocolType");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("item");   // expected at position
    QTest::addColumn<int>("absent"); // no longer in the table, -1 for none

    using N = MonitoringItemNames;
    // Position is a zero-based index into the table. absent is a base-table row that the
    // sub-model's table no longer holds.
    QTest::newRow("A cycle") << 1001 << 5003 << 15 << 2 << int(N::port_4way2) << int(N::port_oil_control1);
    QTest::newRow("A sensor") << 1001 << 5006 << 19 << 8 << int(N::sc_pipe_in_temp) << int(N::heat_exchanger_down_temp);
    QTest::newRow("H cycle") << 1002 << 5003 << 17 << 13 << int(N::port_dry_contact) << int(N::port_oil_control2);
    QTest::newRow("H sensor") << 1002 << 5006 << 19 << 12 << int(N::lb_out_temp) << int(N::tvi_in_temp);
    QTest::newRow("H actuator") << 1002 << 5005 << 14 << 11 << int(N::lb_eev) << int(N::tvi_eev);
    QTest::newRow("1003 sensor") << 1003 << 5006 << 23 << 22 << int(N::heat_exchanger_down_temp2) << -1;
}

void TestAvex5ProtocolParser::subModelHeaders()
{
    QFETCH(int, protocolType);
    QFETCH(int, table);
    QFETCH(int, rows);
    QFETCH(int, position);
    QFETCH(int, item);
    QFETCH(int, absent);
    // The sub-model's protocol type goes through makeParser, so its tables are built during
    // initialize().
    auto parser = makeParser(protocolType);
    const QStringList keys = tableKeys(table);
    QCOMPARE(keys.size(), rows);
    QCOMPARE(keys.at(position), key(item));
    if (absent != -1)
        QVERIFY(!keys.contains(key(absent)));
}

void TestAvex5ProtocolParser::headersNotDuplicated()
{
    auto parser = makeParser();
    const QStringList before = tableKeys(Avex5ProtocolParser::TableEmergency);
    // A second build replaces rows instead of appending them, so the emergency table and the
    // 69-row DOAS table keep their sizes.
    parser->initHeaderInfo();
    QCOMPARE(tableKeys(Avex5ProtocolParser::TableEmergency), before);
    QCOMPARE(tableKeys(Avex5ProtocolParser::TableDoas).size(), 69);
}

void TestAvex5ProtocolParser::menuMarks()
{
    using C = MenuSupportHook::Command;
    RecordingMenuHook hook;
    // Installed before the parser exists and with no makeParser call, so only the two enableMenu
    // calls below can produce marks.
    MenuSupportHook::install(&hook);
    Avex5ProtocolParser parser(130);
    QSignalSpy option(&parser, &AbstractProtocolParser::serialSaveOptionStatusChanged);
    Settings::instance()->setConnectPlace(1);
    // At place 1 nothing is marked and the serial save option is not signalled.
    parser.enableMenu();
    QVERIFY(hook.marks.isEmpty());
    QCOMPARE(option.count(), 0);

    Settings::instance()->setConnectPlace(0);
    parser.enableMenu();
    QList<C> commands;
    for (const auto &mark : hook.marks) {
        QVERIFY(mark.second);
        commands << mark.first;
    }
    // Place 0 marks these eleven commands as supported, in this order, and emits the option signal
    // once.
    QCOMPARE(commands, (QList<C>{C::SaveBlackBox, C::ReleaseItrReport, C::TurnOnTimeInfo, C::NoiseInfo, C::AutoTestRun,
                                 C::TestRunInfo, C::EmergencyInfo, C::SerialNumberInfo, C::SystemConfiguration,
                                 C::OduControl, C::IduEevControl}));
    QVERIFY(parser.hasOduSerialNumber());
    QVERIFY(parser.hasIduSerialNumber());
    QVERIFY(!parser.hasHruSerialNumber());
    QCOMPARE(option.count(), 1);
}

void TestAvex5ProtocolParser::controlRows()
{
    auto parser = makeParser();
    ODUControlItem *rows = parser->oduControlItem();
    // The control model singleton must be the Gen5 kind once the parser is initialized, otherwise
    // the pointer comparisons below have nothing to compare with.
    auto *model = dynamic_cast<ODUControlGen5 *>(ODUControlAbstract::instance());
    QVERIFY(model);

    QStringList names;
    for (const ControlItem &row : rows->controlItems())
        names << row.name;
    QCOMPARE(names,
             (QStringList{"INV1", "INV2", "FAN1", "FAN2", "EEV1", "EEV2", "SC EEV", "TVI EEV", "VI EEV1", "VI EEV2"}));
    QCOMPARE(rows->valveItems().size(), 15);
    QCOMPARE(rows->valveItems().last().name, QStringLiteral("4Way2"));
    QCOMPARE(rows->autoItems().size(), 2);
    // Compares pointers, so the auto row must drive these exact fields of the model, not merely
    // fields holding equal values.
    QVERIFY(rows->autoItems().at(0).autoTargets == (QVector<quint16 *>{model->comp1Freq, model->comp2Freq}));
    QVERIFY(rows->controlItems().at(0).split);
    QCOMPARE(rows->controlItems().at(0).secondTargets, model->comp1Freq2);

    // Checking FAN1 also checks FAN2. Checking SC EEV leaves TVI EEV and EEV1 unchecked.
    rows->setChecked(QStringLiteral("FAN1"), true);
    QVERIFY(rows->isChecked(QStringLiteral("FAN2")));
    rows->setChecked(QStringLiteral("SC EEV"), true);
    QVERIFY(!rows->isChecked(QStringLiteral("TVI EEV")));
    QVERIFY(!rows->isChecked(QStringLiteral("EEV1")));

    // The H model drives its liquid-bypass EEV through the TVI EEV row.
    Avex5Plant::Config config;
    config.productCode = 0x0F;
    // On the H product page, row 7, which is "TVI EEV" in the list above, is renamed "LB EEV" and
    // takes a 1950 maximum and a step of 8, while still targeting tviEev.
    parser->onParsing(Avex5Plant(config).productPage());
    const ControlItem &row = rows->controlItems().at(7);
    QCOMPARE(row.name, QStringLiteral("LB EEV"));
    QCOMPARE(row.max, 1950);
    QCOMPARE(row.step, 8);
    QCOMPARE(row.targets, model->tviEev);
}

// --- Bad input from the plant --------------------------------------------------------------------------------

void TestAvex5ProtocolParser::unitOutOfRange_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("probe"); // an item the page would have written for unit 2
    // The probe is -1 for rows whose unit byte cannot name a unit at all.
    Avex5Plant plant;
    using N = MonitoringItemNames;
    // Settings odu is 1: units 0 and 1 exist.
    QTest::newRow("emergency unit 2") << plant.emergencyPage(2) << int(N::emer_comp_step);
    QTest::newRow("emergency below 100") << Avex5Plant::frame(14, 99, QByteArray(8, '\0')) << -1;
    QTest::newRow("status unit 2") << plant.statusPage(2) << int(N::emer_defrost_step);
    QTest::newRow("inverter unit 2") << plant.inverterPage(2, 1) << int(N::inv2_sw_version);
    QTest::newRow("fan unit 3") << plant.fanPage(3, 0) << int(N::fan1_sw_version);
    QTest::newRow("inverter byte 255") << Avex5Plant::frame(13, 255, QByteArray(21, '\0')) << -1;
}

void TestAvex5ProtocolParser::unitOutOfRange()
{
    QFETCH(QByteArray, frame);
    QFETCH(int, probe);
    Settings::instance()->setOdu(1);
    auto parser = makeParser();
    // The version phase runs first, so the single request after the error is entry 12.
    for (int i = 0; i < 3; ++i)
        parser->onParsing(Avex5Plant().versionPage());
    setRequestType(2);
    QSignalSpy tx(parser.get(), &AbstractProtocolParser::txData);

    parser->onParsing(frame);
    QCOMPARE(Settings::instance()->status(), QStringLiteral("PAGE ERR"));
    QCOMPARE(requestedEntries(tx), QList<int>{12});
    QCOMPARE(Settings::instance()->validateCount(), 0);
    if (probe != -1) {
        // Units 0 to 3 are all checked, so a page written under a wrong or clamped unit would also
        // fail.
        for (int unit = 0; unit < 4; ++unit)
            QVERIFY(!PropertyDbHelper::instance()->item(key(probe), unit));
    }
}

void TestAvex5ProtocolParser::shortFrames_data()
{
    QTest::addColumn<QByteArray>("full");
    QTest::addColumn<int>("length");
    Avex5Plant plant;
    // Each row cuts a valid page below what its decoder reads and reseals it. 72 is one byte under
    // what the cycle decoder needs, and the basic ref frame loses one of its eight bytes.
    QTest::newRow("too short for a unit byte") << plant.cyclePage(0) << 5;
    QTest::newRow("cycle") << plant.cyclePage(0) << 40;
    QTest::newRow("cycle one byte short") << plant.cyclePage(0) << 72;
    QTest::newRow("inverter") << plant.inverterPage(0, 0) << 20;
    QTest::newRow("fan") << plant.fanPage(0, 1) << 12;
    QTest::newRow("emergency") << plant.emergencyPage(0) << 9;
    QTest::newRow("status") << plant.statusPage(0) << 8;
    QTest::newRow("basic ref") << Avex5Plant::frame(38, 100, QByteArray(2, '\x10')) << 7;
    QTest::newRow("version") << plant.versionPage() << 12;
}

void TestAvex5ProtocolParser::shortFrames()
{
    QFETCH(QByteArray, full);
    QFETCH(int, length);
    auto parser = makeParser();
    setRequestType(2);
    const QByteArray frame = shortened(full, length);
    // The resealed frame passes the CRC check, so "PAGE ERR" can only come from the length.
    QVERIFY(PacketCheck::checkCrc16(frame));
    parser->onParsing(frame);
    QCOMPARE(Settings::instance()->status(), QStringLiteral("PAGE ERR"));
    // Nothing of the page reached the store.
    for (const auto item :
         {MonitoringItemNames::inv1_target, MonitoringItemNames::inv1_sw_version, MonitoringItemNames::fan2_sw_version,
          MonitoringItemNames::emer_comp_step, MonitoringItemNames::emer_defrost_step,
          MonitoringItemNames::testrun_basic_ref, MonitoringItemNames::odu_micom_ver})
        QVERIFY(!PropertyDbHelper::instance()->item(key(item), 0));
}

void TestAvex5ProtocolParser::versionPageAnyLength()
{
    // Odu 3 means four units, matching the four records in the page.
    Settings::instance()->setOdu(3);
    auto parser = makeParser();
    const QByteArray full = versionFrame(1, 46, 0, 4);
    // Called directly, so even frames the splitter would never hand over are tried.
    for (int length = 0; length <= 80; ++length) {
        QByteArray frame = full.left(length);
        frame.append(qMax(0, length - frame.size()), '\x11');
        // Byte 1 exists only from two bytes up, so it is rewritten only then.
        if (length > 1)
            frame[1] = char(length);
        parser->parsingVersionInfo(frame);
    }
    // Records that fit were shown; the parser is still well.
    QCOMPARE(shown(MonitoringItemNames::odu_micom_ver, 0), QStringLiteral("1.46.0"));
}

void TestAvex5ProtocolParser::junkBeforeFrame_data()
{
    QTest::addColumn<QByteArray>("junk");
    // 0x02 followed by 0xc8 looks like a frame start with a 200-byte length, yet the real frame
    // behind it must still be found.
    QTest::newRow("one byte") << QByteArray::fromHex("c8");
    QTest::newRow("stray start byte with a large length") << QByteArray::fromHex("02c8");
    QTest::newRow("stray start byte") << QByteArray::fromHex("02");
    QTest::newRow("two bytes") << QByteArray::fromHex("00ff");
}

void TestAvex5ProtocolParser::junkBeforeFrame()
{
    QFETCH(QByteArray, junk);
    auto parser = makeParser();
    QSignalSpy tx(parser.get(), &AbstractProtocolParser::txData);
    // In a single call the splitter must step past the junk, count one version reply, send one
    // entry 11 request and keep no bytes back.
    parser->onParsing(junk + Avex5Plant().versionPage());
    QCOMPARE(parser->versionReplyCount(), 1);
    QCOMPARE(requestedEntries(tx), QList<int>{11});
    QVERIFY(parser->pendingBytes().isEmpty());
}

OSTREL_TEST_MAIN(TestAvex5ProtocolParser)
#include "tst_avex5protocolparser.moc"
