/*
 * Tests the shared protocol-parser base through TestParser, a small subclass that splits STX
 * frames and records every hook the base calls into plain lists. A fresh TestParser is built in
 * init() after the Settings singleton, the property and header stores and the IDU and ODU control
 * instances are reset. The parser and the tests therefore share that global state, and init() must
 * finish before a test touches any of it. Each test drives one public entry point, such as
 * received bytes, a control tick, a configuration answer, a serial-number reply or a recorded row.
 * It then checks the emitted signals through QSignalSpy, plus what landed in Settings or the
 * stores.
 */
#include "control/doascontrol.h"
#include "control/iducontrolabstract.h"
#include "control/oducontrolabstract.h"
#include "fixtures/testenv.h"
#include "model/headerdbhelper.h"
#include "model/headerdbitem.h"
#include "model/propertydbhelper.h"
#include "model/propertydbitem.h"
#include "model/settings.h"
#include "protocol/abstractprotocolparser.h"
#include "protocol/graphitemregistry.h"
#include "protocol/packetcheck.h"
#include "protocol/vrf/aicontrollerprotocolparser.h"
#include "sysconfig/configrequest.h"
#include "sysconfig/systemconfigdbhelper.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {
using TxType = settings::requestTx::ENUM_REQUEST_TX_TYPE;

// Shorthand for the Settings singleton. The parser reads and writes the same object, so a value
// set here is what the code under test sees.
Settings *S()
{
    return Settings::instance();
}

// QByteArray::fromHex skips characters that are not hex digits, so the literals below may hold
// spaces between fields.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// STX frame with the given payload between the length byte and the CRC (high byte first).
QByteArray stxFrame(const QByteArray &payload)
{
    // The length byte counts STX, itself, the payload and the two CRC bytes. For example, payload
    // "first" (5 bytes) gives length 9 and a 9-byte frame.
    QByteArray frame;
    frame.append(char(0x02));
    frame.append(char(payload.size() + 4));
    frame.append(payload);
    frame.append(2, '\0');
    // The two zero bytes are appended before the CRC is computed, so the CRC runs over a frame of
    // its final length with zeros in the CRC slot. It is then written high byte first.
    const int crc = PacketCheck::calcCrc16(frame);
    frame[frame.size() - 2] = char(crc >> 8);
    frame[frame.size() - 1] = char(crc & 0xFF);
    return frame;
}

// Configuration answer: entry number, unit index, message type, group, then entries; each entry is
// TLV id, one value byte and an option byte carrying the write result in bits 2-1.
QByteArray makeConfigAnswer(int entry, int unit, int group, const QList<QPair<int, int>> &idAndResult,
                            int msgType = 220)
{
    // Unit numbers go on the wire offset by 100, so unit 1 is byte 101.
    QByteArray body;
    body.append(char(entry));
    body.append(char(unit + 100));
    body.append(char(msgType));
    body.append(char(group));
    for (const auto &e : idAndResult) {
        // The TLV id is split across two bytes: id >> 2 goes in the first, and id & 3 goes in bits
        // 7-6 of the second, with 2 placed in bits 5-4. For id 10 this gives 0x02 then 0x80 | 0x20
        // = 0xA0.
        body.append(char((e.first >> 2) & 0xFF));
        body.append(char(((e.first & 0x03) << 6) | (2 << 4)));
        body.append(char(7));
        // The write result sits in bits 2-1 of the option byte. For example, result 2 becomes
        // 0x04, and result 0 leaves the byte at zero.
        body.append(char((e.second & 0x03) << 1));
    }
    return stxFrame(body);
}

// The family parser of the tests: takes STX frames out of its buffer and lets a test hook in on
// each frame.
class TestParser : public AbstractProtocolParser
{
    Q_OBJECT
public:
    // Passing -1 skips setProtocolType, so lifecycleDefaults can see the unset type of a new
    // parser. The pause between control messages is zeroed, and controlMessagesOnIndoorBus expects
    // every packet once sendCtrlTxData returns.
    explicit TestParser(QObject *parent = nullptr, int type = 130) : AbstractProtocolParser(parent)
    {
        if (type != -1)
            setProtocolType(type);
        mControlMessagePauseMs = 0;
    }

    using AbstractProtocolParser::findSpeedTimer;
    using AbstractProtocolParser::mBasicItemCount;
    using AbstractProtocolParser::mControlTimer;
    using AbstractProtocolParser::mCycleItemCount;
    using AbstractProtocolParser::mElectricItemCount;
    using AbstractProtocolParser::mIduSerialCursor;
    using AbstractProtocolParser::mValveItemCount;
    using AbstractProtocolParser::retryCount;

    // These hooks do nothing, so only the base-class logic runs in the tests.
    void enableMenu() override {}
    void initialize() override {}
    void initODUControlItemList() override {}
    // Serial-number tests use this count to see how many follow-up requests a reply caused. For
    // example, each ODU miss adds exactly one.
    void sendTxData() override { ++sendTxCount; }
    void onRequestTxData(int) override {}

    // Records the whole type string, so savedataDispatch can check that "IDU3" reached the indoor
    // hook unchanged.
    void updateIduInfoFromSavedata(const QString &type, const QByteArray &) override { calls << "IDU:" + type; }
    // Keeps each (start column, HRU index) pair, so hruRowSlots can trace how a recorded HRU row
    // is cut into slots.
    void updateHruInfoFromSavedata(const QStringList &, int start, int hruIndex) override
    {
        hruCalls << qMakePair(start, hruIndex);
    }
    // The returned basicReturn lets a test steer where the base starts the next section of the
    // row. The expected start columns in savedataDispatch depend on it and on the item counts set
    // there.
    int updateBasicInfoFromSavedata(const QStringList &row, int start) override
    {
        calls << QStringLiteral("basic:%1").arg(start);
        lastRow = row;
        return basicReturn;
    }
    int updateCycleInfoFromSavedata(const QStringList &, int start) override
    {
        calls << QStringLiteral("cycle:%1").arg(start);
        return 0;
    }
    int updateElectricInfoFromSavedata(const QStringList &, int start) override
    {
        calls << QStringLiteral("electric:%1").arg(start);
        return 0;
    }
    int updateControlInfoFromSavedata(const QStringList &, int start) override
    {
        calls << QStringLiteral("control:%1").arg(start);
        return 0;
    }
    int updateFddInfoFromSavedata(const QStringList &, int start) override
    {
        calls << QStringLiteral("fdd:%1").arg(start);
        return 0;
    }
    int updateMiscInfoFromSavedata(const QStringList &, int start) override
    {
        calls << QStringLiteral("misc:%1").arg(start);
        return 0;
    }
    int updateEmergencyInfoFromSavedata(const QStringList &, int start) override
    {
        calls << QStringLiteral("emctl:%1").arg(start);
        return 0;
    }
    int updateEcuInfoFromSavedata(const QStringList &, int start) override
    {
        calls << QStringLiteral("ecu:%1").arg(start);
        return 0;
    }
    // Records byte 3 of the reply. In a frame from oduSerialReply that byte is the address (STX,
    // length, entry, address), so the list holds the accepted addresses.
    void setOduSerialNumber(const QByteArray &frame) override { serials << "ODU" + QByteArray::number(frame.at(3)); }
    // Byte 4 of an iduSerialReply frame is the address (STX, length, entry, 0, address). An
    // accepted reply for address 2 records "IDU2".
    void setIduSerialNumber(const QByteArray &frame) override { serials << "IDU" + QByteArray::number(frame.at(4)); }
    void setHruSerialNumber(const QByteArray &frame) override { serials << "HRU" + QByteArray::number(frame.at(4)); }

    // The data goes to ParsingScope as well. When the scope is not entered, because the parser is
    // already inside this method, the call returns before touching the buffer or emitting.
    // reentrantParsingKeepsEveryByte checks that such bytes are still parsed after the current
    // frame, in order.
    void onParsing(QByteArray data) override
    {
        ParsingScope scope(this, data);
        if (!scope.isEntered())
            return;
        // The buffer persists across calls, so a frame split over two chunks waits here until its
        // tail arrives.
        buffer.append(data);
        for (;;) {
            // Frames are taken until extraction returns empty. The 1 and 0x02 fit the layout
            // stxFrame writes: the STX byte 0x02 and the length byte at index 1. Consumed bytes
            // leave the buffer, which the tests check is empty afterwards.
            const QByteArray frame = extractFrame(buffer, 1, 0x02);
            if (frame.isEmpty())
                break;
            frames << frame;
            // The hook runs inside the parse, so a test can spin a nested event loop while the
            // scope is still held.
            if (onFrame)
                onFrame(frame);
        }
        // Emitted once per call that got past the scope, after every whole frame in the buffer was
        // handled.
        emit parsingComplete();
    }

    // Unparsed bytes carried between calls; the splitter removes each frame it returns.
    QByteArray buffer;
    QList<QByteArray> frames;
    // Called for each frame. It is empty unless a test sets it.
    std::function<void(const QByteArray &)> onFrame;
    QStringList calls;
    QStringList lastRow;
    QList<QPair<int, int>> hruCalls;
    QList<QByteArray> serials;
    // The value the basic-section hook hands back to the base as its result.
    int basicReturn = 0;
    int sendTxCount = 0;
};

// Each make method returns a fixed ASCII name, so spiedPackets can compare the emitted txData
// packets as plain text.
class FakeIduModel : public IDUControlAbstract
{
public:
    QByteArray makeIduCtrlPacket() override { return "idu"; }
    QByteArray makeEevCtrlPacket() override { return "eev"; }
    QByteArray makeScShCtrlPacket() override { return "scsh"; }
    QByteArray makeEspCtrlPacket() override { return "esp"; }
    QByteArray makeTwoSetCtrlPacket() override { return "twoset"; }
    QByteArray makeSmartCareCtrlPacket() override { return "smartcare"; }
    QByteArray makeIduCtrlMessage(int kind) override
    {
        // Kinds 0, 1 and 2 map to "init", "broadcast" and "individual", the names
        // controlMessagesOnIndoorBus expects in order.
        static const char *const names[] = {"init", "broadcast", "individual"};
        return names[kind];
    }
    // The test sets page and broadcastable to choose which messages the indoor-bus step asks for:
    // the start message only on page 0, and broadcast or individual messages by the flag.
    int currentPage() const override { return page; }
    bool isBroadcastable() const override { return broadcastable; }
    int page = 0;
    bool broadcastable = true;
};

class FakeOduModel : public ODUControlAbstract
{
public:
    QByteArray makeCtrlPacket() override { return "odu"; }
};

class FakeDoas : public DoasControl
{
public:
    // The two return values are distinct, so controlStep's expected "doas" for type 26 shows that
    // the step asks with emitStatus true.
    QByteArray makeCtrlPacket(bool emitStatus) override { return emitStatus ? "doas" : "doas-silent"; }
};

class FakeAi : public AIControllerProtocolParser
{
public:
    QByteArray makeTxPacket() override { return "ai"; }
};

// Collects the first argument of each txData emission as Latin-1 text, in the order of emission.
QStringList spiedPackets(const QSignalSpy &spy)
{
    QStringList packets;
    for (const auto &args : spy)
        packets << QString::fromLatin1(args.at(0).toByteArray());
    return packets;
}
} // namespace

// Test cases are grouped by area: lifecycle, received bytes, control sending, the configuration
// exchange, the serial-number run, recorded rows and texts.
class TestAbstractProtocolParser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void lifecycleDefaults();
    void isBitSet_data();
    void isBitSet();

    void reentrantParsingKeepsEveryByte();
    void splitterStatus_data();
    void splitterStatus();

    void controlTimerState_data();
    void controlTimerState();
    void controlStep_data();
    void controlStep();
    void controlMessagesOnIndoorBus_data();
    void controlMessagesOnIndoorBus();
    void moduleCommand_data();
    void moduleCommand();
    void speedFindSendsTwentyProbes();
    void autoSearchBaudRates_data();
    void autoSearchBaudRates();

    void configSend();
    void configAnswer_data();
    void configAnswer();
    void configErrorCount();

    void oduSerialRun();
    void oduSerialMisses_data();
    void oduSerialMisses();
    void iduSerialRun_data();
    void iduSerialRun();
    void serialRunEnding_data();
    void serialRunEnding();
    void serialCountsAreClamped();

    void savedataDispatch_data();
    void savedataDispatch();
    void hruRowSlots();
    void oduByteValues();
    void saveStatusSettles();
    void noisePage();
    void defaultGraphSeries();

    void operationError_data();
    void operationError();
    void versionTexts();
    void limitReasonText_data();
    void limitReasonText();
    void diagnosticTexts();
    void cycleGuides();

private:
    // Replaced in init() before every test function, so no buffer, timer or recorded call carries
    // over from one test to the next.
    std::unique_ptr<TestParser> p;
};

// Creates the singletons before any parser exists, so the first parser built in init() finds them.
void TestAbstractProtocolParser::initTestCase()
{
    Settings::instance();
    PropertyDbHelper::instance();
    HeaderDbHelper::instance();
}

void TestAbstractProtocolParser::init()
{
    // The old parser goes first. Its control timer follows Settings, as controlTimerState shows,
    // and it must not react to the resets below.
    p.reset();
    // Type 2 is a request type that stops the control timer and sends nothing in controlStep.
    S()->setRequestTxType(TxType(2));
    S()->setProtocolType(130);
    S()->setOdu(0);
    S()->setIdu(0);
    S()->setHru(0);
    S()->setConnectPlace(0);
    S()->setIsExistNewHRU(false);
    S()->setIsInitBreltSerialData(false);
    S()->setStatus(QString());
    S()->setSaveDataStatus(settings::savedata::E_SAVEDATA_IDLE);
    PropertyDbHelper::instance()->clear();
    HeaderDbHelper::instance()->clear();
    // Fake control models from the previous test are dropped. controlStep's row for type 9 without
    // an ODU model relies on a null instance.
    IDUControlAbstract::setInstance(nullptr);
    ODUControlAbstract::setInstance(nullptr);
    // An empty probe clears the dialog check that serialRunEnding installs.
    AbstractProtocolParser::setSystemConfigDialogProbe({});
    // Built last, so the new parser starts from the values just reset.
    p = std::make_unique<TestParser>();
}

// --- Interface and lifecycle ------------------------------------------------------------------------

void TestAbstractProtocolParser::lifecycleDefaults()
{
    // With type -1 the constructor never sets a protocol type, so the defaults of a new parser
    // show unchanged.
    TestParser fresh(nullptr, -1);
    QCOMPARE(fresh.protocolType(), -1);
    QCOMPARE(fresh.parsingErrorString(), QStringLiteral("UNKNOWN ERROR"));
    QVERIFY(fresh.oduControlItem());
    QVERIFY(fresh.doasControlItem());
    QVERIFY(fresh.tlvMessagePacket());
    QVERIFY(!fresh.mControlTimer->isActive());
    QVERIFY(!fresh.findSpeedTimer->isActive());
    // The speed-find retry budget starts at 20; speedFindSendsTwentyProbes counts it down to 0.
    QCOMPARE(fresh.retryCount, 20);

    QSignalSpy errors(p.get(), &AbstractProtocolParser::parsingError);
    // Code 0 is stored and named "NO ERROR" but emits nothing. Code 3 emits parsingError once,
    // carrying E_CHECKSUM_ERROR.
    p->setParsingError(0);
    QCOMPARE(p->parsingErrorCode(), 0);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(p->parsingErrorString(), QStringLiteral("NO ERROR"));
    p->setParsingError(3);
    QCOMPARE(p->parsingErrorCode(), 3);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<AbstractProtocolParser::ParsingError>(),
             AbstractProtocolParser::E_CHECKSUM_ERROR);
    QCOMPARE(p->parsingErrorString(), QStringLiteral("CHECKSUM ERROR"));
}

void TestAbstractProtocolParser::isBitSet_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("bit");
    QTest::addColumn<bool>("expected");
    // Only bits 0 to 7 of the value count. A negative bit number gives false, and a set bit above
    // 7, as in 0x100, does not make bit 0 true.
    QTest::newRow("0x80 bit 7") << 0x80 << 7 << true;
    QTest::newRow("0x80 bit 8") << 0x80 << 8 << false;
    QTest::newRow("0xFF bit -1") << 0xFF << -1 << false;
    QTest::newRow("0x01 bit 0") << 0x01 << 0 << true;
    QTest::newRow("0x100 bit 0") << 0x100 << 0 << false;
}

void TestAbstractProtocolParser::isBitSet()
{
    QFETCH(int, value);
    QFETCH(int, bit);
    QFETCH(bool, expected);
    QCOMPARE(AbstractProtocolParser::isBitSet(value, bit), expected);
}

// --- Received bytes -------------------------------------------------------------------------------------

void TestAbstractProtocolParser::reentrantParsingKeepsEveryByte()
{
    // While the first frame is handled a message box spins an event loop, and the link delivers the
    // next frame (split in two chunks) into the same parser. Locking the parser mutex again would hang
    // the GUI thread; the bytes must instead follow the first frame, in order.
    const QByteArray first = stxFrame("first");
    const QByteArray second = stxFrame("second");
    const QByteArray third = stxFrame("third");
    // Guards the hook so the nested loop runs only once, on the first frame. Frames parsed inside
    // that loop must not start another.
    bool nested = false;
    p->onFrame = [&](const QByteArray &frame) {
        if (frame != first || nested)
            return;
        nested = true;
        QEventLoop loop;
        // The first chunk is only 4 bytes of the second frame (STX, length and two payload bytes),
        // so it cannot be split out alone. The second chunk completes it and carries the whole
        // third frame.
        QTimer::singleShot(0, p.get(), [&] { p->onParsing(second.left(4)); });
        QTimer::singleShot(0, p.get(), [&] { p->onParsing(second.mid(4) + third); });
        // Queued after the two deliveries, so the loop ends only after both chunks were handed to
        // the parser.
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    };
    QSignalSpy complete(p.get(), &AbstractProtocolParser::parsingComplete);
    p->onParsing(first);
    // Order matters: the bytes that arrived during the nested loop are parsed after the first
    // frame, and the split second frame is joined back together.
    QCOMPARE(p->frames, (QList<QByteArray>{first, second, third}));
    QVERIFY(p->buffer.isEmpty());
    // Three onParsing calls, two completions. The two nested calls return before their own emit,
    // and the test expects two signals in total.
    QCOMPARE(complete.count(), 2);
    // "OK" shows each of the three frames passed the CRC check after being joined across calls.
    QCOMPARE(S()->status(), QStringLiteral("OK"));

    // The parser is usable afterwards.
    p->onParsing(stxFrame("fourth"));
    // The scope was released on exit, so a plain call is entered and parsed again.
    QCOMPARE(p->frames.size(), 4);
}

void TestAbstractProtocolParser::splitterStatus_data()
{
    QTest::addColumn<int>("splitter");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("found");
    // Flipping bit 0 of byte 3 changes the payload's second byte after the CRC was computed, so
    // the check must fail with "CRC ERR".
    QByteArray bad = stxFrame("payload");
    bad[3] = char(bad[3] ^ 0x01);
    QByteArray fixed(17, '\x01');
    // The sixteen 0x01 bytes sum to 16, and this row expects a closing byte of 16 ^ 0x55 = 0x45 to
    // pass. Zeroing that byte in badFixed makes it "CHECK ERR".
    fixed[16] = char((16 ^ 0x55) & 0xFF);
    QByteArray badFixed = fixed;
    badFixed[16] = 0;
    QTest::newRow("stx ok") << 0 << stxFrame("payload") << "OK" << true;
    QTest::newRow("stx crc err") << 0 << bad << "CRC ERR" << false;
    QTest::newRow("fixed ok") << 1 << fixed << "OK" << true;
    QTest::newRow("fixed check err") << 1 << badFixed << "CHECK ERR" << false;
    // Two bytes declaring a length of 5 are too short: no frame, and the status stays empty rather
    // than showing an error.
    QTest::newRow("stx short") << 0 << hex("0205") << "" << false;
}

void TestAbstractProtocolParser::splitterStatus()
{
    QFETCH(int, splitter);
    QFETCH(QByteArray, input);
    QFETCH(QString, status);
    QFETCH(bool, found);
    QByteArray buffer = input;
    // Splitter 0 takes STX frames as TestParser does. Splitter 1 takes 17-byte frames with a
    // closing check byte.
    const QByteArray frame = splitter == 0 ? p->extractFrame(buffer, 1, 0x02) : p->extractFixedFrame(buffer, 17);
    QCOMPARE(!frame.isEmpty(), found);
    QCOMPARE(S()->status(), status);
}

// --- Control transmit step ------------------------------------------------------------------------------

void TestAbstractProtocolParser::controlTimerState_data()
{
    QTest::addColumn<int>("protocolType");
    QTest::addColumn<int>("txType");
    // Interval 1000 ms for types 3, 26 and 35, and 800 ms for type 25. Type 15 stops the timer,
    // and protocol types 1017 and 1025 never start it.
    QTest::addColumn<int>("interval"); // 0: stopped
    QTest::newRow("idu control") << 130 << 3 << 1000;
    QTest::newRow("doas") << 130 << 26 << 1000;
    QTest::newRow("ai memory reset") << 130 << 35 << 1000;
    QTest::newRow("indoor bus") << 130 << 25 << 800;
    QTest::newRow("configuration") << 130 << 15 << 0;
    QTest::newRow("single split never") << 1017 << 3 << 0;
    QTest::newRow("residence never") << 1025 << 25 << 0;
}

void TestAbstractProtocolParser::controlTimerState()
{
    QFETCH(int, protocolType);
    QFETCH(int, txType);
    QFETCH(int, interval);
    S()->setProtocolType(protocolType);
    S()->setRequestTxType(TxType(txType));
    // The timer starts and stops as the request type changes in Settings; no explicit start call
    // is made.
    QCOMPARE(p->mControlTimer->isActive(), interval != 0);
    if (interval)
        QCOMPARE(p->mControlTimer->interval(), interval);
    // Returning to type 2 stops the timer in every row.
    S()->setRequestTxType(TxType(2));
    QVERIFY(!p->mControlTimer->isActive());
}

void TestAbstractProtocolParser::controlStep_data()
{
    QTest::addColumn<int>("txType");
    QTest::addColumn<bool>("withOduModel");
    // Types 10 and 11 both send "eev", and 13 and 14 both send "esp". Type 9 sends nothing when no
    // ODU model is installed. Types 2 and 15 send nothing.
    QTest::addColumn<QString>("packet"); // empty: nothing sent
    QTest::newRow("3") << 3 << true << "idu";
    QTest::newRow("9 odu") << 9 << true << "odu";
    QTest::newRow("9 without odu model") << 9 << false << "";
    QTest::newRow("10") << 10 << true << "eev";
    QTest::newRow("11") << 11 << true << "eev";
    QTest::newRow("12") << 12 << true << "scsh";
    QTest::newRow("13") << 13 << true << "esp";
    QTest::newRow("14") << 14 << true << "esp";
    QTest::newRow("26") << 26 << true << "doas";
    QTest::newRow("27") << 27 << true << "twoset";
    QTest::newRow("32") << 32 << true << "ai";
    QTest::newRow("35") << 35 << true << "ai";
    QTest::newRow("36") << 36 << true << "smartcare";
    QTest::newRow("2") << 2 << true << "";
    QTest::newRow("15") << 15 << true << "";
}

void TestAbstractProtocolParser::controlStep()
{
    QFETCH(int, txType);
    QFETCH(bool, withOduModel);
    QFETCH(QString, packet);
    IDUControlAbstract::setInstance(new FakeIduModel);
    ODUControlAbstract::setInstance(withOduModel ? new FakeOduModel : nullptr);
    DoasControl::setInstance(new FakeDoas);
    AIControllerProtocolParser::setInstance(new FakeAi);
    S()->setRequestTxType(TxType(txType));
    // Stopped so only the one explicit sendCtrlTxData call can emit; a timer tick could add
    // packets.
    p->mControlTimer->stop();

    QSignalSpy tx(p.get(), &AbstractProtocolParser::txData);
    p->sendCtrlTxData();
    QCOMPARE(spiedPackets(tx), packet.isEmpty() ? QStringList() : QStringList{packet});
    // A single step leaves the request type as it was.
    QCOMPARE(int(S()->requestTxType()), txType);
}

void TestAbstractProtocolParser::controlMessagesOnIndoorBus_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("broadcastable");
    QTest::addColumn<QStringList>("packets");
    // On page 0 an "init" message comes first. Then two messages follow, broadcast or individual
    // according to the model's broadcastable flag. Later pages skip "init".
    QTest::newRow("first tick, all alike") << 0 << true << QStringList{"init", "broadcast", "broadcast"};
    QTest::newRow("first tick, individual") << 0 << false << QStringList{"init", "individual", "individual"};
    QTest::newRow("later tick") << 2 << true << QStringList{"broadcast", "broadcast"};
}

void TestAbstractProtocolParser::controlMessagesOnIndoorBus()
{
    QFETCH(int, page);
    QFETCH(bool, broadcastable);
    QFETCH(QStringList, packets);
    auto *model = new FakeIduModel;
    model->page = page;
    model->broadcastable = broadcastable;
    IDUControlAbstract::setInstance(model);
    S()->setRequestTxType(TxType(25));
    QSignalSpy tx(p.get(), &AbstractProtocolParser::txData);
    p->sendCtrlTxData();
    QCOMPARE(spiedPackets(tx), packets);
}

void TestAbstractProtocolParser::moduleCommand_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QByteArray>("command");
    // The 9600 rows differ only in byte 8 (01 with the flag, 00 without) and in the trailing two
    // CRC bytes. 19200 and 115200 change byte 4 to 06 and 09.
    QTest::newRow("9600 speed find") << 9600 << true << hex("D3010F01050100000100000000 4B2C");
    QTest::newRow("9600 no flag") << 9600 << false << hex("D3010F01050100000000000000 E17D");
    QTest::newRow("19200") << 19200 << false << hex("D3010F01060000000000000000 8BEA");
    QTest::newRow("115200") << 115200 << false << hex("D3010F01090000000000000000 13BE");
    // A rate with no code in the table emits nothing at all.
    QTest::newRow("14400 has no code") << 14400 << false << QByteArray();
}

void TestAbstractProtocolParser::moduleCommand()
{
    QFETCH(int, rate);
    QFETCH(bool, flag);
    QFETCH(QByteArray, command);
    QSignalSpy tx(p.get(), &AbstractProtocolParser::txData);
    p->sendModuleBaudRate(rate, flag);
    if (command.isEmpty()) {
        QCOMPARE(tx.count(), 0);
    } else {
        QCOMPARE(tx.count(), 1);
        // Compared as spaced hex so a failure prints readable byte lists.
        QCOMPARE(tx.at(0).at(0).toByteArray().toHex(' '), command.toHex(' '));
    }
}

void TestAbstractProtocolParser::speedFindSendsTwentyProbes()
{
    // 25 ticks are more than the budget, to show that the extra ticks send nothing.
    QSignalSpy tx(p.get(), &AbstractProtocolParser::txData);
    // Drive the ticks by hand; each one re-arms the timer until the tries are used up.
    for (int tick = 0; tick < 25; ++tick)
        p->onTimerSpeedFind();
    // 21 packets: 20 probes, one per retry as retryCount falls from 20 to 0, plus one module
    // baud-rate command. The remaining four ticks find the timer stopped and emit nothing.
    QCOMPARE(tx.count(), 21);
    QVERIFY(!p->findSpeedTimer->isActive());
    QCOMPARE(p->retryCount, 0);
    for (int i = 0; i < tx.count(); ++i) {
        const QByteArray packet = tx.at(i).at(0).toByteArray();
        // The eleventh packet is the module command for 9600 with the speed-find flag, the same
        // bytes as the first moduleCommand row.
        if (i == 10) {
            QCOMPARE(packet.toHex(), hex("D3010F010501000001000000004B2C").toHex());
        } else {
            // Each probe is 21 bytes starting with 'V'. Bytes 2 to 11 are the same fixed run in
            // every probe.
            QCOMPARE(packet.size(), 21);
            QCOMPARE(packet.at(0), 'V');
            QCOMPARE(packet.mid(2, 10).toHex(), QByteArray("044455000004445580ff"));
        }
    }
}

void TestAbstractProtocolParser::autoSearchBaudRates_data()
{
    QTest::addColumn<int>("connectPlace");
    QTest::addColumn<QList<int>>("serial");
    // Both sides try 9600 first. The outdoor side falls back to 2400 and the indoor side to 1200,
    // and -1 marks the end of the list.
    QTest::newRow("outdoor side") << 0 << QList<int>{9600, 2400, -1};
    QTest::newRow("indoor side") << 1 << QList<int>{9600, 1200, -1};
}

void TestAbstractProtocolParser::autoSearchBaudRates()
{
    QFETCH(int, connectPlace);
    QFETCH(QList<int>, serial);
    S()->setConnectPlace(connectPlace);
    QList<int> rates;
    QList<bool> hasNext;
    for (int i = 0; i < serial.size(); ++i) {
        hasNext << p->hasNextSerialAutoBaudRate();
        rates << p->nextSerialAutoBaudRate();
    }
    QCOMPARE(rates, serial);
    // hasNext is false before the third call, the one that returns -1.
    QCOMPARE(hasNext, (QList<bool>{true, true, false}));
    // The WiFi list is separate from the serial one: 2400, then 9600, then -1.
    QCOMPARE(p->nextWiFiAutoBaudRate(), 2400);
    QCOMPARE(p->nextWiFiAutoBaudRate(), 9600);
    QCOMPARE(p->nextWiFiAutoBaudRate(), -1);
    // A reset restarts both lists at their first rates.
    p->resetBaudRateSearch();
    QCOMPARE(p->nextSerialAutoBaudRate(), 9600);
    QCOMPARE(p->nextWiFiAutoBaudRate(), 2400);
}

// --- Configuration exchange -----------------------------------------------------------------------------

void TestAbstractProtocolParser::configSend()
{
    // Type 3 runs the control timer, so the test can see sendConfigPacket stop it.
    S()->setRequestTxType(TxType(3));
    QVERIFY(p->mControlTimer->isActive());
    ConfigRequest request;
    request.values = {{5, 0}, {6, 200}, {7, 1000}};
    request.entryOption = 151;
    request.unitNumber = 103;
    request.msgType = 221;
    request.groupIndex = 2;
    QSignalSpy tx(p.get(), &AbstractProtocolParser::txData);
    p->sendConfigPacket(request);
    // Sending a configuration packet switches the request type to 15, which stops the control
    // timer as controlTimerState shows.
    QCOMPARE(int(S()->requestTxType()), 15);
    QVERIFY(!p->mControlTimer->isActive());
    QCOMPARE(tx.count(), 1);
    const QByteArray packet = tx.at(0).at(0).toByteArray();
    // header, then id 5 with no value, id 6 with one value byte, id 7 with two, each with option 0
    QCOMPARE(packet.size(), 19);
    // Header: STX, length 0x13 = 19, entry option 0x97 = 151, unit 0x67 = 103, message type 0xDD =
    // 221, group 0x02.
    QCOMPARE(packet.mid(0, 6).toHex(' '), hex("02 13 97 67 DD 02").toHex(' '));
    // Each entry begins with id >> 2 = 01, and the next byte holds id & 3 in bits 7-6 (0x40, 0x80,
    // 0xC0 for ids 5, 6, 7). Then come the values: 0xC8 = 200 as one byte and 0x03E8 = 1000 as
    // two. A 00 option follows each value.
    QCOMPARE(packet.mid(6, 11).toHex(' '), hex("0140 01A0C800 01F003E800").toHex(' '));
    QVERIFY(PacketCheck::checkCrc16(packet));
}

void TestAbstractProtocolParser::configAnswer_data()
{
    QTest::addColumn<int>("requestMsgType");
    QTest::addColumn<QList<int>>("pending");
    QTest::addColumn<int>("storeGroup");
    QTest::addColumn<QByteArray>("answer");
    // Result 2 means the last pending unit finished, 3 means it finished with a refused write, and
    // 1 means more work remains. -1 means no signal is expected.
    QTest::addColumn<int>("result"); // -1: no signal
    QTest::addColumn<int>("groupAfter");
    QTest::addColumn<QList<int>>("pendingAfter");
    const QList<QPair<int, int>> ok{{10, 0}};
    QTest::newRow("last unit done") << 220 << QList<int>{1} << 0 << makeConfigAnswer(150, 1, 0, ok) << 2 << 0
                                    << QList<int>{};
    // Entry id 11 carries write result 2, which is enough to turn the final result from 2 into 3.
    QTest::newRow("last unit with refused write")
        << 221 << QList<int>{1} << 0 << makeConfigAnswer(150, 1, 0, {{10, 0}, {11, 2}}) << 3 << 0 << QList<int>{};
    QTest::newRow("more units") << 220 << QList<int>{1, 2} << 0 << makeConfigAnswer(150, 1, 0, ok) << 1 << 0
                                << QList<int>{2};
    // An answer for the next group (2 + 1 = 3) advances the stored group and keeps unit 1 pending.
    // A jump to group 5 in the next row leaves the group at 2.
    QTest::newRow("next group") << 220 << QList<int>{1} << 2 << makeConfigAnswer(150, 1, 3, ok) << 1 << 3
                                << QList<int>{1};
    QTest::newRow("group jump kept") << 220 << QList<int>{1} << 2 << makeConfigAnswer(150, 1, 5, ok) << 1 << 2
                                     << QList<int>{1};
    // Answers that do not match the request (wrong unit, wrong entry, no request, no pending unit,
    // or no entries) change nothing and emit nothing.
    QTest::newRow("wrong unit") << 220 << QList<int>{1} << 0 << makeConfigAnswer(150, 2, 0, ok) << -1 << 0
                                << QList<int>{1};
    QTest::newRow("wrong entry") << 220 << QList<int>{1} << 0 << makeConfigAnswer(151, 1, 0, ok) << -1 << 0
                                 << QList<int>{1};
    QTest::newRow("no request") << 0 << QList<int>{1} << 0 << makeConfigAnswer(150, 1, 0, ok) << -1 << 0
                                << QList<int>{1};
    QTest::newRow("nothing pending") << 220 << QList<int>{} << 0 << makeConfigAnswer(150, 1, 0, ok) << -1 << 0
                                     << QList<int>{};
    QTest::newRow("no entries") << 220 << QList<int>{1} << 0 << makeConfigAnswer(150, 1, 0, {}) << -1 << 0
                                << QList<int>{1};
}

void TestAbstractProtocolParser::configAnswer()
{
    QFETCH(int, requestMsgType);
    QFETCH(QList<int>, pending);
    QFETCH(int, storeGroup);
    QFETCH(QByteArray, answer);
    QFETCH(int, result);
    QFETCH(int, groupAfter);
    QFETCH(QList<int>, pendingAfter);
    SystemConfigDbHelper *store = SystemConfigDbHelper::instance();
    // Arguments: the request's message type (0 meaning none), entry 150 to match the answers, and
    // the list of units still to answer.
    store->setRequest(requestMsgType, 150, pending);
    store->setRequestGroupIndex(storeGroup);
    QSignalSpy done(p.get(), &AbstractProtocolParser::parsingConfigDataComplete);
    p->parsingConfigPacket(answer);
    QCOMPARE(done.count(), result < 0 ? 0 : 1);
    if (result >= 0)
        QCOMPARE(done.at(0).at(0).toInt(), result);
    QCOMPARE(store->getRequestGroupIndex(), groupAfter);
    QCOMPARE(store->getRequestDeviceList(), pendingAfter);
}

void TestAbstractProtocolParser::configErrorCount()
{
    SystemConfigDbHelper::instance()->setRequest(220, 150, {1});
    QSignalSpy done(p.get(), &AbstractProtocolParser::parsingConfigDataComplete);
    // An empty packet, a 2-byte stub, an 8-byte frame whose CRC bytes are zero, and a frame
    // declaring 4 bytes but holding 3. Each one is rejected and counted.
    for (const QByteArray &damaged : {QByteArray(), hex("0203"), hex("0208FA6400000000"), hex("020496")}) {
        p->parsingConfigPacket(damaged);
    }
    QCOMPARE(p->configErrorCount(), 4);
    // Accepted by the packet check but for another unit: the count still starts again.
    p->parsingConfigPacket(makeConfigAnswer(150, 7, 0, {{10, 0}}));
    QCOMPARE(p->configErrorCount(), 0);
    QCOMPARE(done.count(), 0);
}

// --- Serial-number run ----------------------------------------------------------------------------------

namespace {
// The default entry 64 matches the entry the tests pass to recvOduSerialNumberData.
// oduSerialMisses builds replies with 65 so every one is a miss.
QByteArray oduSerialReply(int address, int entry = 64)
{
    return stxFrame(QByteArray().append(char(entry)).append(char(address)));
}
// Default entry 73 matches the tests' entry argument; the zero byte sits before the address.
QByteArray iduSerialReply(int address, int entry = 73)
{
    return stxFrame(QByteArray().append(char(entry)).append(char(0)).append(char(address)));
}
} // namespace

void TestAbstractProtocolParser::oduSerialRun()
{
    // With setOdu(1) the run accepts addresses 100 and 101, and 102 is already past the plant.
    S()->setOdu(1);
    S()->setRequestTxType(TxType(7));
    QSignalSpy progress(p.get(), &AbstractProtocolParser::progressDlgNextStep);
    QSignalSpy closed(p.get(), &AbstractProtocolParser::closeSerialProgressDlg);

    // The first accepted reply records ODU address 100, announces the next unit as "ODU 101" and
    // asks once more through sendTxData.
    p->recvOduSerialNumberData(oduSerialReply(100), 64, 2, 3, 100);
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.at(0).at(0).toString(), QStringLiteral("Receiving serial number data ... (ODU 101)"));
    QCOMPARE(p->sendTxCount, 1);
    QCOMPARE(closed.count(), 0);

    // A reply for a unit beyond the plant is a miss, an empty frame too.
    p->recvOduSerialNumberData(oduSerialReply(102), 64, 2, 3, 100);
    // Neither the out-of-range reply nor the empty frame records a serial or ends the run.
    p->recvOduSerialNumberData(QByteArray(), 64, 2, 3, 100);
    QCOMPARE(p->serials, (QList<QByteArray>{"ODU100"}));
    QCOMPARE(closed.count(), 0);

    p->recvOduSerialNumberData(oduSerialReply(101), 64, 2, 3, 100);
    QCOMPARE(p->serials, (QList<QByteArray>{"ODU100", "ODU101"}));
    // The last unit closes the dialog with success, no message and the failure flag false. The
    // request type then returns to 2.
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).toBool(), true);
    QCOMPARE(closed.at(0).at(1).toString(), QString());
    QCOMPARE(closed.at(0).at(2).toBool(), false);
    QCOMPARE(int(S()->requestTxType()), 2);
}

void TestAbstractProtocolParser::oduSerialMisses_data()
{
    QTest::addColumn<int>("misses");
    QTest::addColumn<bool>("ended");
    QTest::newRow("30 misses keep asking") << 30 << false;
    // Thirty misses in a row still ask again each time; the thirty-first ends the run.
    QTest::newRow("31 misses give up") << 31 << true;
}

void TestAbstractProtocolParser::oduSerialMisses()
{
    QFETCH(int, misses);
    QFETCH(bool, ended);
    S()->setRequestTxType(TxType(7));
    QSignalSpy closed(p.get(), &AbstractProtocolParser::closeSerialProgressDlg);
    for (int i = 0; i < misses; ++i)
        p->recvOduSerialNumberData(oduSerialReply(100, 65), 64, 2, 3, 100);
    QCOMPARE(closed.count(), ended ? 1 : 0);
    QCOMPARE(int(S()->requestTxType()), ended ? 2 : 7);
    // Every miss sends one new request, including the one that gives up.
    QCOMPARE(p->sendTxCount, misses);
    if (ended) {
        // Giving up is a failure the technician must see, not a finished read.
        QCOMPARE(closed.at(0).at(0).toBool(), false);
        QVERIFY(!closed.at(0).at(1).toString().isEmpty());
        QCOMPARE(closed.at(0).at(2).toBool(), true);
    }
}

void TestAbstractProtocolParser::iduSerialRun_data()
{
    QTest::addColumn<int>("idu");
    QTest::addColumn<int>("hru");
    QTest::addColumn<bool>("hasHru");
    QTest::addColumn<QList<int>>("replies");
    QTest::addColumn<QStringList>("progress");
    QTest::addColumn<QList<QByteArray>>("serials");
    // Indoor addresses start at 1 and heat-recovery addresses at 65. Each accepted reply announces
    // the next unit. A reply for an address other than the one expected is a miss and adds no
    // progress step.
    QTest::newRow("one idu") << 1 << 0 << false << QList<int>{1} << QStringList{"(IDU 2)"} << QList<QByteArray>{"IDU1"};
    // After the second indoor reply both "(IDU 3)" and "(HRU 1)" are announced, before HRU 65's
    // reply announces "(HRU 2)".
    QTest::newRow("idu and hru") << 2 << 1 << true << QList<int>{1, 2, 65}
                                 << QStringList{"(IDU 2)", "(IDU 3)", "(HRU 1)", "(HRU 2)"}
                                 << QList<QByteArray>{"IDU1", "IDU2", "HRU65"};
    QTest::newRow("hru only starts at 65") << 0 << 2 << true << QList<int>{65, 66} << QStringList{"(HRU 2)", "(HRU 3)"}
                                           << QList<QByteArray>{"HRU65", "HRU66"};
    // Reply 2 arrives while address 1 is expected and is dropped. Then 1 and 2 are accepted in
    // order.
    QTest::newRow("out of order is a miss") << 2 << 0 << false << QList<int>{2, 1, 2}
                                            << QStringList{"(IDU 2)", "(IDU 3)"} << QList<QByteArray>{"IDU1", "IDU2"};
}

void TestAbstractProtocolParser::iduSerialRun()
{
    QFETCH(int, idu);
    QFETCH(int, hru);
    QFETCH(bool, hasHru);
    QFETCH(QList<int>, replies);
    QFETCH(QStringList, progress);
    QFETCH(QList<QByteArray>, serials);
    S()->setIdu(idu);
    S()->setHru(hru);
    p->setHasIduSerialNumber(true);
    p->setHasHruSerialNumber(hasHru);
    // Starts the run at indoor address 1, which the parser leaves set when the outdoor run hands
    // over.
    p->mIduSerialCursor = 1;
    S()->setRequestTxType(TxType(8));
    QSignalSpy steps(p.get(), &AbstractProtocolParser::progressDlgNextStep);
    QSignalSpy closed(p.get(), &AbstractProtocolParser::closeSerialProgressDlg);
    for (int address : replies)
        p->recvIduSerialNumberData(iduSerialReply(address), 73, 2, 4);
    QStringList texts;
    // The fixed prefix is stripped so the rows can list just the unit part.
    for (const auto &args : steps)
        texts << args.at(0).toString().remove(QStringLiteral("Receiving serial number data ... "));
    QCOMPARE(texts, progress);
    QCOMPARE(p->serials, serials);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).toBool(), true);
    QCOMPARE(int(S()->requestTxType()), 2);
}

void TestAbstractProtocolParser::serialRunEnding_data()
{
    QTest::addColumn<bool>("hasIdu");
    QTest::addColumn<bool>("itr");
    QTest::addColumn<bool>("saveMode");
    QTest::addColumn<bool>("breltInit");
    QTest::addColumn<bool>("dialogExists");
    QTest::addColumn<int>("txAfter");
    QTest::addColumn<int>("saved");
    QTest::addColumn<int>("configDialog");
    // With no ODU count set, reply 100 ends the outdoor run. The next step is the indoor run (type
    // 8) when IDU serials are wanted, else the test-run read (type 5). Otherwise it is type 2 plus
    // either a save or the configuration dialog.
    QTest::newRow("to indoor phase") << true << false << false << false << false << 8 << 0 << 0;
    QTest::newRow("test-run read follows") << false << true << false << false << false << 5 << 0 << 0;
    QTest::newRow("for a recording") << false << false << true << true << false << 2 << 1 << 0;
    QTest::newRow("for the config dialog") << false << false << false << true << false << 2 << 0 << 1;
    // The probe reports the configuration dialog as open, so it is not requested again.
    QTest::newRow("config dialog already open") << false << false << false << true << true << 2 << 0 << 0;
}

void TestAbstractProtocolParser::serialRunEnding()
{
    QFETCH(bool, hasIdu);
    QFETCH(bool, itr);
    QFETCH(bool, saveMode);
    QFETCH(bool, breltInit);
    QFETCH(bool, dialogExists);
    QFETCH(int, txAfter);
    QFETCH(int, saved);
    QFETCH(int, configDialog);
    p->setHasIduSerialNumber(hasIdu);
    p->setItrRequested(itr);
    p->setSaveSerialNumberMode(saveMode);
    S()->setIsInitBreltSerialData(breltInit);
    // The probe captures the row's flag by value. init() replaces it with an empty probe.
    AbstractProtocolParser::setSystemConfigDialogProbe([dialogExists] { return dialogExists; });
    S()->setRequestTxType(TxType(7));
    QSignalSpy savedSpy(p.get(), &AbstractProtocolParser::saveSerialNumberData);
    QSignalSpy dialogSpy(p.get(), &AbstractProtocolParser::showSystemConfigDlg);
    p->recvOduSerialNumberData(oduSerialReply(100), 64, 2, 3, 100);
    QCOMPARE(int(S()->requestTxType()), txAfter);
    QCOMPARE(savedSpy.count(), saved);
    QCOMPARE(dialogSpy.count(), configDialog);
    // In every row the ending reply still causes exactly one request.
    QCOMPARE(p->sendTxCount, 1);
}

void TestAbstractProtocolParser::serialCountsAreClamped()
{
    // Counts beyond what a plant can have (a corrupted product reply) must not size loops or let
    // addresses past the unit ranges through.
    S()->setOdu(9);
    S()->setIdu(200);
    S()->setHru(100);
    // Counts are clamped to 4 outdoor, 64 indoor and 16 heat-recovery units, however large the
    // stored value.
    QCOMPARE(AbstractProtocolParser::oduCount(), 4);
    QCOMPARE(AbstractProtocolParser::iduCount(), 64);
    QCOMPARE(AbstractProtocolParser::hruCount(), 16);

    p->setHasOduSerialNumber(true);
    p->setHasIduSerialNumber(true);
    p->setHasHruSerialNumber(true);
    p->initSerialNumberHeader();
    // The serial-number header table gets one row per clamped unit: 4 + 64 + 16 = 84.
    QCOMPARE(HeaderDbHelper::instance()->headers(5022).size(), 4 + 64 + 16);

    QStringList lines;
    p->makeOduSerialText(lines);
    QCOMPARE(lines.size(), 4);
    // One text line per clamped outdoor unit, numbered from 1, with two empty fields after the
    // name.
    QCOMPARE(lines.last(), QStringLiteral("ODU 4,,"));

    // Indoor address 150 is beyond the 64 indoor units and not a heat-recovery address: a miss.
    p->mIduSerialCursor = 150;
    p->recvIduSerialNumberData(iduSerialReply(150), 73, 2, 4);
    // Heat-recovery address 81 is past the 16 heat-recovery units.
    p->mIduSerialCursor = 81;
    p->recvIduSerialNumberData(iduSerialReply(81), 73, 2, 4);
    QVERIFY(p->serials.isEmpty());
}

// --- Recorded rows ----------------------------------------------------------------------------------------

void TestAbstractProtocolParser::savedataDispatch_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("calls");
    // Type names match regardless of case, so "odu1" and "misc" dispatch. "xFDD" still reaches the
    // FDD hook. ODU names must match exactly, so "ODU10" reaches no hook.
    QTest::newRow("odu1 lower case") << "odu1" << QStringList{"basic:5", "cycle:23"};
    QTest::newRow("ODU2") << "ODU2" << QStringList{"electric:5", "control:35"};
    QTest::newRow("IDU3") << "IDU3" << QStringList{"IDU:IDU3"};
    QTest::newRow("FDD") << "xFDD" << QStringList{"fdd:5"};
    QTest::newRow("EMCTL") << "EMCTL" << QStringList{"emctl:5"};
    QTest::newRow("MISC") << "misc" << QStringList{"misc:5"};
    QTest::newRow("ECU") << "ECU" << QStringList{"ecu:5"};
    QTest::newRow("unknown") << "XYZ" << QStringList{};
    QTest::newRow("ODU10 is not ODU1") << "ODU10" << QStringList{};
}

void TestAbstractProtocolParser::savedataDispatch()
{
    QFETCH(QString, type);
    QFETCH(QStringList, calls);
    S()->setOdu(1);
    p->mBasicItemCount = 10;
    p->mElectricItemCount = 15;
    p->basicReturn = 2;
    QSignalSpy complete(p.get(), &AbstractProtocolParser::parsingComplete);
    // Every row, even an unknown type, ends with one parsingComplete.
    p->onParsingFromSavedata(type, QByteArray("a,b,,c"));
    QCOMPARE(p->calls, calls);
    QCOMPARE(complete.count(), 1);
}

void TestAbstractProtocolParser::hruRowSlots()
{
    // "HR2" is cut into 8 slots for HRU indices 9 to 16. The starts move 31 columns per slot: 5,
    // 36, …, 5 + 7 × 31 = 222.
    p->parsingHRUData(QStringLiteral("HR2"), QByteArray("x"));
    QCOMPARE(p->hruCalls.size(), 8);
    QCOMPARE(p->hruCalls.first(), qMakePair(5, 9));
    QCOMPARE(p->hruCalls.at(1), qMakePair(36, 10));
    QCOMPARE(p->hruCalls.last(), qMakePair(222, 16));

    p->hruCalls.clear();
    S()->setIsExistNewHRU(true);
    // With the new-HRU flag the slot width is 63 columns, so the second slot of "HR" starts at 5 +
    // 63 = 68 and belongs to HRU index 2.
    p->onParsingFromSavedata(QStringLiteral("HR"), QByteArray("x"));
    QCOMPARE(p->hruCalls.at(1), qMakePair(68, 2));
}

void TestAbstractProtocolParser::oduByteValues()
{
    PropertyDbHelper *store = PropertyDbHelper::instance();
    const QStringList row = QString("0,1,2,3,4,5,6,7,8,9").split(',');
    S()->setOdu(1);
    // Start column 12 is past the ten-entry row, so the call returns -1 and stores nothing.
    QCOMPARE(p->setOduByteValuesAt(row, "air_temp", 1, 3, 12, 1), -1);
    QVERIFY(!store->item("air_temp", 0));
    // Start 9 returns 11. Unit 0 takes row[9] = "9", and unit 1's column lies past the row, so its
    // raw value stays empty.
    QCOMPARE(p->setOduByteValuesAt(row, "air_temp", 1, 3, 9, 1), 11);
    QCOMPARE(store->item("air_temp", 0)->raw_data(), QStringLiteral("9"));
    QCOMPARE(store->item("air_temp", 1)->raw_data(), QString());
    // A negative step also returns -1.
    QCOMPARE(p->setOduByteValues(row, "suction_temp", 1, 3, -4), -1);

    // The row is cut at the first zero byte, so nothing after it reaches a section.
    p->onParsingFromSavedata(QStringLiteral("ODU1"), QByteArray("a,b\0,c,d", 8));
    QCOMPARE(p->lastRow, (QStringList{"a", "b"}));
}

void TestAbstractProtocolParser::saveStatusSettles()
{
    // From IDLE a call leaves the status unchanged.
    p->updateSaveDataStatus();
    QCOMPARE(S()->saveDataStatus(), settings::savedata::E_SAVEDATA_IDLE);
    S()->setSaveDataStatus(settings::savedata::E_SAVEDATA_UNIT_CHANGED);
    QSignalSpy changed(S(), &Settings::saveDataStatusChanged);
    // UNIT_CHANGED survives the first call and becomes IDLE on the second, with exactly one change
    // signal.
    p->updateSaveDataStatus();
    QCOMPARE(S()->saveDataStatus(), settings::savedata::E_SAVEDATA_UNIT_CHANGED);
    p->updateSaveDataStatus();
    QCOMPARE(S()->saveDataStatus(), settings::savedata::E_SAVEDATA_IDLE);
    QCOMPARE(changed.count(), 1);
}

void TestAbstractProtocolParser::noisePage()
{
    PropertyDbHelper *store = PropertyDbHelper::instance();
    p->initNoiseInfoHeader();
    const QList<HeaderDbItem *> rows = HeaderDbHelper::instance()->headers(5021);
    // The noise page has 26 header rows in table 5021, from noise_25F to noise_overall.
    QCOMPARE(rows.size(), 26);
    QCOMPARE(rows.first()->name(), QStringLiteral("noise_25F"));
    QCOMPARE(rows.last()->name(), QStringLiteral("noise_overall"));

    QByteArray frame(4, '\0');
    // After 4 leading bytes the values run from 225 (i = 0) to 250 (i = 25).
    for (int i = 0; i < 26; ++i)
        frame.append(char(i + 250 - 26 + 1));
    p->parsingNoiseData(frame);
    QCOMPARE(store->item("noise_25F", 0)->data(), QStringLiteral("225"));
    // The raw value is the byte in hex: 225 = 0xE1.
    QCOMPARE(store->item("noise_25F", 0)->raw_data().toLower(), QStringLiteral("e1"));
    QCOMPARE(store->item("noise_overall", 0)->data(), QStringLiteral("250"));

    // A cut-off page changes nothing and says so.
    store->clear();
    // 29 bytes hold only 25 of the 26 values. Nothing is stored, and the status becomes "PAGE
    // ERR".
    p->parsingNoiseData(frame.left(29));
    QVERIFY(!store->item("noise_25F", 0));
    QCOMPARE(S()->status(), QStringLiteral("PAGE ERR"));
}

void TestAbstractProtocolParser::defaultGraphSeries()
{
    GraphItemRegistry *registry = GraphItemRegistry::instance();
    // A stale group is added first to show that getGraphItemList replaces the registry's groups
    // rather than appending.
    registry->addGroup(QStringLiteral("stale"));
    p->getGraphItemList();
    QStringList names;
    QList<int> counts;
    for (GraphItemGroup *group : registry->groups()) {
        names << group->name();
        counts << group->count();
    }
    QCOMPARE(names, (QStringList{"Hz", "SH", "SC", "IDU"}));
    // Four groups, with 6, 6, 6 and 5 series.
    QCOMPARE(counts, (QList<int>{6, 6, 6, 5}));
    const GraphItem first = registry->groups().first()->items().first();
    QCOMPARE(first.key, QStringLiteral("highpress_trace"));
    QCOMPARE(first.caption, QStringLiteral("High Pressure"));
    QCOMPARE(first.valueKind, 3);
    QCOMPARE(first.color, QStringLiteral("#ff0000"));
    const GraphItem valve = registry->groups().at(2)->items().last();
    QCOMPARE(valve.key, QStringLiteral("suction_valve"));
    QCOMPARE(valve.valueKind, 15);
}

// --- Texts ------------------------------------------------------------------------------------------------

void TestAbstractProtocolParser::operationError_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("errorUnit");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("settingsText");
    // Only unit 0 writes "error-unit" into Settings, and code 0 clears it. Another unit stores its
    // items but leaves Settings alone. A negative code stores nothing.
    QTest::newRow("master error") << 0 << 21 << 3 << true << "21-3";
    QTest::newRow("master clear") << 0 << 0 << 0 << true << "";
    QTest::newRow("slave error") << 1 << 21 << 3 << true << "keep";
    QTest::newRow("negative") << 0 << -1 << 3 << false << "keep";
}

void TestAbstractProtocolParser::operationError()
{
    QFETCH(int, unit);
    QFETCH(int, error);
    QFETCH(int, errorUnit);
    QFETCH(bool, stored);
    QFETCH(QString, settingsText);
    S()->setOperationError(QStringLiteral("keep"));
    p->updateOperationError(unit, error, errorUnit);
    const PropertyDbItem *item = PropertyDbHelper::instance()->item("error_number", unit);
    QCOMPARE(item != nullptr, stored);
    if (item) {
        QCOMPARE(item->data(), QString::number(error));
        // The raw value is the code in upper-case hex: 21 gives "15".
        QCOMPARE(item->raw_data(), QString::number(error, 16).toUpper());
        QCOMPARE(PropertyDbHelper::instance()->item("error_unit_number", unit)->data(), QString::number(errorUnit));
    }
    QCOMPARE(S()->operationError(), settingsText);
}

void TestAbstractProtocolParser::versionTexts()
{
    PropertyDbHelper *store = PropertyDbHelper::instance();
    S()->setOdu(1);
    store->setItem("inv1_sw_version", 0, "-", "1", 0, 0);
    store->setItem("inv2_sw_version", 0, "-", "2", 0, 0);
    store->setItem("inv1_sw_version", 1, "-", "3", 0, 0);
    store->setItem("inv2_sw_version", 1, "-", "4", 0, 0);
    store->setItem("fan1_sw_version", 1, "-", "3", 0, 0);
    store->setItem("fan2_sw_version", 1, "-", "4", 0, 0);
    p->updateInvVersionInfo();
    p->updateFanVersionInfo();
    // Versions are joined per unit as major.minor, and units are separated by " / ". Unit 0 has no
    // fan entries, so its part is empty.
    QCOMPARE(S()->inv(), QStringLiteral("1.2 / 3.4"));
    QCOMPARE(S()->fan(), QStringLiteral(" / 3.4"));

    // Arguments: unit, main, EEP and external version. Missing texts leave an empty side around
    // the " / ".
    p->setVersionItems(0, "M1", "E1", QString());
    p->setVersionItems(1, "M2", QString(), "X2");
    p->updateVersionSettings();
    QCOMPARE(S()->mainVersion(), QStringLiteral("M1 / M2"));
    QCOMPARE(S()->eepVersion(), QStringLiteral("E1 / "));
    QCOMPARE(S()->external(), QStringLiteral(" / X2"));

    // Mode 7 is stored as "OFF" with raw value 0, and the master mode in Settings becomes 0. Mode
    // 2 reads "HEAT".
    QVERIFY(p->updateOperMode(0, 7));
    QCOMPARE(store->item("oper_mode", 0)->data(), QStringLiteral("OFF"));
    QCOMPARE(store->item("oper_mode", 0)->raw_data(), QStringLiteral("0"));
    QCOMPARE(S()->masterOduOperMode(), 0);
    p->updateOperMode(0, 2);
    QCOMPARE(store->item("oper_mode", 0)->data(), QStringLiteral("HEAT"));
    QCOMPARE(S()->masterOduOperMode(), 2);
}

void TestAbstractProtocolParser::limitReasonText_data()
{
    QTest::addColumn<int>("protocolType");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("text");
    // The same code gives different texts per protocol type and table. Code 19 and code 0 fall
    // back to "-".
    QTest::newRow("13 electric other") << 1017 << 13 << 5007 << "SP";
    QTest::newRow("13 electric single") << 1024 << 13 << 5007 << "TS";
    QTest::newRow("16 electric other") << 130 << 16 << 5007 << "SL";
    QTest::newRow("6 korean") << 1020 << 6 << 5001 << QString::fromUtf8("To 실외온도제한");
    QTest::newRow("6 single") << 1028 << 6 << 5001 << "To Limit";
    QTest::newRow("6 other") << 130 << 6 << 5001 << QString::fromUtf8("실외온도제한");
    QTest::newRow("19") << 130 << 19 << 5001 << "-";
    QTest::newRow("0") << 1020 << 0 << 5007 << "-";
}

void TestAbstractProtocolParser::limitReasonText()
{
    QFETCH(int, protocolType);
    QFETCH(int, code);
    QFETCH(int, table);
    QFETCH(QString, text);
    S()->setProtocolType(protocolType);
    QCOMPARE(AbstractProtocolParser::limitReasonText(code, table), text);
}

void TestAbstractProtocolParser::diagnosticTexts()
{
    // Unknown FDD result 11 gives "-".
    QCOMPARE(AbstractProtocolParser::fddResultText(11), QStringLiteral("-"));
    QCOMPARE(AbstractProtocolParser::fddResultText(8), AbstractProtocolParser::tr("TXT_FDD_E08"));
    QCOMPARE(AbstractProtocolParser::fddModeText(9), AbstractProtocolParser::tr("TXT_FDD_DEFAULT"));
    QCOMPARE(AbstractProtocolParser::fddModeText(17), AbstractProtocolParser::tr("TXT_FDD_ITR_AUTO"));
    QCOMPARE(AbstractProtocolParser::refrigerantCheckMessage(true, 1),
             AbstractProtocolParser::tr("TXT_REPORT_MESSAGE3_DISABLE"));
    QCOMPARE(AbstractProtocolParser::refrigerantCheckMessage(true, 4),
             AbstractProtocolParser::tr("TXT_REPORT_MESSAGE4_SIDU"));

    S()->setProtocolType(130);
    // The EEV report text depends on the protocol type: 130 gives a specific message, 50 falls
    // back to the default.
    QCOMPARE(AbstractProtocolParser::eevReportMessage(true, 15, 1),
             AbstractProtocolParser::tr("TXT_REPORT_EEV_MESSAGE3_C1"));
    QCOMPARE(AbstractProtocolParser::eevCheckMessage(true, 15, 1), AbstractProtocolParser::tr("TXT_FDD_DEFAULT"));
    S()->setProtocolType(50);
    QCOMPARE(AbstractProtocolParser::eevReportMessage(true, 15, 1), AbstractProtocolParser::tr("TXT_FDD_DEFAULT"));
    QCOMPARE(AbstractProtocolParser::eevCheckMessage(true, 2, 7),
             AbstractProtocolParser::tr("TXT_REPORT_EEV_MESSAGE1_CF"));
}

void TestAbstractProtocolParser::cycleGuides()
{
    PropertyDbHelper *store = PropertyDbHelper::instance();
    auto verdict = [store](const char *key) {
        const PropertyDbItem *item = store->item(key, 0);
        return item ? item->data() : QStringLiteral("<none>");
    };
    const QString ok = AbstractProtocolParser::tr("lang_cycle_guide_text_ok");

    S()->setIdu(3);
    const double pipeIn[] = {7, 3, 2};
    for (int i = 0; i < 3; ++i)
        store->setItem("idu_pipe_in_temp", i, "-", QString::number(pipeIn[i]), 1, 3);
    // Pipe-in temperatures 7, 3 and 2 over three indoor units give a verdict prefixed with "2".
    p->checkIndoorHeatExchangerGuide("idu_pipe_in_temp");
    QCOMPARE(verdict("cycle_diagnosis_indoor_heat_exchanger"),
             "2" + AbstractProtocolParser::tr("lang_cycle_guide_text_indoor_heat_exchanger"));

    // A missing unit leaves the previous verdict.
    S()->setIdu(4);
    store->setItem("idu_pipe_in_temp", 0, "-", "9", 1, 3);
    p->checkIndoorHeatExchangerGuide("idu_pipe_in_temp");
    QCOMPARE(verdict("cycle_diagnosis_indoor_heat_exchanger"),
             "2" + AbstractProtocolParser::tr("lang_cycle_guide_text_indoor_heat_exchanger"));

    // One indoor unit compares its own difference with 10.
    S()->setIdu(1);
    store->setItem("idu_pipe_out_temp", 0, "-", "20", 1, 3);
    store->setItem("idu_pipe_in_temp", 0, "-", "9", 1, 3);
    // Out 20 minus in 9 is 11, above 10, so the status text is prefixed with "1". With in 10 the
    // difference is exactly 10 and the verdict is the ok text.
    p->checkIndoorStatusGuide("idu_pipe_out_temp", "idu_pipe_in_temp");
    QCOMPARE(verdict("cycle_diagnosis_indoor_status"),
             "1" + AbstractProtocolParser::tr("lang_cycle_guide_text_indoor_status"));
    store->setItem("idu_pipe_in_temp", 0, "-", "10", 1, 3);
    p->checkIndoorStatusGuide("idu_pipe_out_temp", "idu_pipe_in_temp");
    QCOMPARE(verdict("cycle_diagnosis_indoor_status"), ok);

    // No stored outdoor air temperature means no verdict is written. At 49 the environment text
    // appears.
    p->checkOutdoorEnvironmentGuide("air_temp");
    QCOMPARE(verdict("cycle_diagnosis_outdoor_environment"), QStringLiteral("<none>"));
    store->setItem("air_temp", 0, "-", "49", 1, 3);
    p->checkOutdoorEnvironmentGuide("air_temp");
    QCOMPARE(verdict("cycle_diagnosis_outdoor_environment"),
             AbstractProtocolParser::tr("lang_cycle_guide_text_outdoor_environment"));

    store->setItem("idu_air_temp", 0, "-", "18", 1, 3);
    store->setItem("highpress_trace", 0, "-", "4100", 3, 3);
    p->checkHeatExchangerGuide("highpress_trace", "idu_pipe_out_temp", "idu_air_temp");
    QCOMPARE(verdict("cycle_diagnosis_outdoor_heat_exchanger"),
             AbstractProtocolParser::tr("lang_cycle_guide_text_heat_exchanger"));
    // The pipe-out average over the single indoor unit is its own 20, stored under a debug key.
    QCOMPARE(verdict("debug_avgIduPipeOut"), QStringLiteral("20"));
    // A key with no stored values averages to -1.
    QCOMPARE(p->averageIduValue("idu_eev"), -1.0);

    p->checkRefrigerantShortageGuide("idu_air_temp", "idu_pipe_out_temp");
    QCOMPARE(verdict("cycle_diagnosis_shortage_refrigerant"),
             AbstractProtocolParser::tr("lang_cycle_guide_text_shortage_refrigerant"));

    store->setItem("lowpress_trace", 0, "-", "1600", 3, 3);
    store->setItem("emer_ct_limited", 0, "-", "0", 0, 2);
    // Low pressure 1600 with no emergency limit gives the ok text for overcharge.
    p->checkRefrigerantOverchargeGuide("lowpress_trace", "emer_ct_limited");
    QCOMPARE(verdict("cycle_diagnosis_overcharge_refrigerant"), ok);
}

OSTREL_TEST_MAIN(TestAbstractProtocolParser)
#include "tst_abstractprotocolparser.moc"
