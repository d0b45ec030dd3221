/*
 * Drives the indoor-unit protocol parser through Probe, a subclass that exposes its protected
 * conversion tables, unit lists and TLV record, feeding it hand-built frames and checking what
 * lands in the shared property store. Before every test, init() resets the settings singleton to a
 * metric 16-unit setup, clears the property and header stores, and builds a fresh parser whose
 * initialize() fills its tables and headers. makeRecord builds entry-41 records read at the
 * outdoor unit, makeIndoorFrame builds 20-byte indoor-bus frames, and tlvMessage builds TLV
 * messages, which take effect only when updateUnitProperties follows parsingTlvMessage. The
 * store's doUnitConversion signal goes to the conversion controller, so every value checked is
 * already in the user's units.
 */
#include "fixtures/testenv.h"
#include "model/headerdbhelper.h"
#include "model/headerdbitem.h"
#include "model/monitoringitemnames.h"
#include "model/propertydbhelper.h"
#include "model/propertydbitem.h"
#include "model/settings.h"
#include "model/unitconversioncontroller.h"
#include "model/valuekind.h"
#include "protocol/apppacketbuilder.h"
#include "protocol/indoor/idu5protocolparser.h"
#include "protocol/packetheader.h"
#include "protocol/tlvmessagepacket.h"

#include <QtTest>

#include <memory>

namespace {

using Names = MonitoringItemNames;
namespace VK = ValueKind;
namespace DT = DataType;

Settings *S()
{
    return Settings::instance();
}

PropertyDbHelper *store()
{
    return PropertyDbHelper::instance();
}

QString key(int position)
{
    return MonitoringItemNames::instance()->key(position);
}

// Pairs of (position, value) to write into a frame.
using Patch = QList<QPair<int, int>>;

// A position at or past the end of the frame is skipped, so one patch can be used with frames of
// any length. The shortFrames rows rely on this when they cut a record to 5 bytes.
QByteArray withPatch(QByteArray frame, const Patch &patch)
{
    for (const auto &p : patch) {
        if (p.first < frame.size())
            frame[p.first] = char(p.second);
    }
    return frame;
}

// An entry-41 reply frame as the outdoor parser hands it over: STX, length, entry 41, a spare byte, the unit
// number at byte 4, the kind at byte 6, zeros elsewhere, then the patch. Long enough for every kind by default.
QByteArray makeRecord(int unit, int kind, const Patch &patch = {}, int length = 42)
{
    // The frame starts zeroed, so every byte not set here or in the patch reads as code 0. Code 0
    // is why several rows expect the top table entries, such as 300.00.
    QByteArray frame(length, '\0');
    frame[0] = 0x02;
    // char(length) keeps only the low 8 bits; every length used here is below 256.
    frame[1] = char(length);
    frame[2] = 41;
    // These guards let a record be cut to its header or shorter without writing past the end.
    if (length > 4)
        frame[4] = char(unit);
    if (length > 6)
        frame[6] = char(kind);
    return withPatch(frame, patch);
}

// A 20-byte indoor-bus frame with the unit number in byte 0.
QByteArray makeIndoorFrame(int unit, const Patch &patch = {}, int length = 20)
{
    QByteArray frame(length, '\0');
    // Byte 0 carries the unit number. indoorFrame sends 0x85 and expects unit 5, because bit 7 is
    // not part of the number.
    frame[0] = char(unit);
    return withPatch(frame, patch);
}

// A 'V' message of an indoor unit carrying the given TLV entries (id, value).
TlvMessagePacket tlvMessage(const Patch &entries)
{
    // list holds raw pointers for the builder, while owned keeps the entries alive until build()
    // has run and frees them when the function returns.
    QList<PacketHeader *> list;
    std::vector<std::unique_ptr<PacketHeader>> owned;
    for (const auto &e : entries) {
        // The entry size is 1, 2 or 3 bytes, whichever holds the value: for example 40 takes 1
        // byte, 0x164 takes 2, and 0x10000 would take 3.
        const int size = e.second > 0xFFFF ? 3 : e.second > 0xFF ? 2 : 1;
        owned.push_back(std::make_unique<PacketHeader>(e.first, size, e.second));
        list.append(owned.back().get());
    }
    const QByteArray dest = QByteArray::fromHex("44550000");
    const QByteArray source = QByteArray::fromHex("44558065");
    TlvMessagePacket packet;
    // The message is built to bytes and then analysed back into a TlvMessagePacket, so the parser
    // receives the same kind of object it gets from the wire.
    packet.analyse(AppPacketBuilder(dest, source, 2, 1, list).build());
    return packet;
}

// kAbsent is a marker placed in the "shown" column to mean that the item must not exist in the
// store at all.
const QString kAbsent = QStringLiteral("<absent>");

// Exposes the lists and tables the decoders keep.
class Probe : public IDU5ProtocolParser
{
public:
    using IDU5ProtocolParser::airTempTable;
    using IDU5ProtocolParser::awhpUnits;
    using IDU5ProtocolParser::cascadeUnits;
    using IDU5ProtocolParser::coarseAirTempTable;
    using IDU5ProtocolParser::dischargeTempTable;
    using IDU5ProtocolParser::dxcUnits;
    using IDU5ProtocolParser::fauUnits;
    using IDU5ProtocolParser::ghuUnits;
    using IDU5ProtocolParser::heatsinkTempTable;
    using IDU5ProtocolParser::highPressureTable;
    using IDU5ProtocolParser::lowPressureTable;
    using IDU5ProtocolParser::pipeTempTable;
    using IDU5ProtocolParser::showcaseUnits;
    using IDU5ProtocolParser::suctionTempTable;
    using IDU5ProtocolParser::unitRecord;
    using IDU5ProtocolParser::whuUnits;

    // table maps a test's table name to the matching member. Any other name returns a static empty
    // vector, so a misspelt name fails the size check of 256 instead of reading out of bounds.
    const QVector<double> &table(const QString &name) const
    {
        static const QVector<double> none;
        if (name == QLatin1String("air"))
            return airTempTable;
        if (name == QLatin1String("pipe"))
            return pipeTempTable;
        if (name == QLatin1String("discharge"))
            return dischargeTempTable;
        if (name == QLatin1String("suction"))
            return suctionTempTable;
        if (name == QLatin1String("heatsink"))
            return heatsinkTempTable;
        if (name == QLatin1String("coarse"))
            return coarseAirTempTable;
        return none;
    }
};

// Returns the row names of a header table in stored order, so callers can compare both which rows
// exist and their order.
QStringList tableKeys(int table)
{
    QStringList keys;
    for (const HeaderDbItem *item : HeaderDbHelper::instance()->headers(table))
        keys << item->name();
    return keys;
}

} // namespace

// Q_DECLARE_METATYPE lets Patch be used as a QTest data column.
Q_DECLARE_METATYPE(Patch)

class TestIdu5ProtocolParser : public QObject
{
    Q_OBJECT

    std::unique_ptr<Probe> mParser;

    // When shown is kAbsent, the test checks only that the item is missing. Otherwise it compares
    // all four stored fields; raw_data holds the undecoded value, usually as hex, and data holds
    // the converted value.
    static void checkItem(const QString &name, int unit, const QString &raw, const QString &shown, int kind, int type)
    {
        const PropertyDbItem *item = store()->item(name, unit);
        if (shown == kAbsent) {
            QVERIFY2(!item, qPrintable(name + " should not be written"));
            return;
        }
        QVERIFY2(item, qPrintable(name + " was not written"));
        QCOMPARE(item->data(), shown);
        QCOMPARE(item->raw_data(), raw);
        QCOMPARE(item->unit(), kind);
        QCOMPARE(item->type(), type);
    }

    // These five columns are shared by every data-driven item check, so the item rows of each test
    // end with the same name, raw, shown, kind and type values.
    static void itemColumns()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
    }

    // Number of items the store holds for one unit.
    static int itemsOf(int unit)
    {
        // The store's map is keyed by item name and then by unit. This counts how many item names
        // hold an entry for the given unit.
        int count = 0;
        const auto map = store()->getMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            count += it.value().contains(unit) ? 1 : 0;
        return count;
    }

    static void setImperial(bool imperial)
    {
        // Imperial picks value 1 for both the temperature and the pressure enum, and metric picks
        // 0; the F and psi rows check the result.
        S()->setTemperatureUnit(imperial ? settings::unit::Temperature(1) : settings::unit::Temperature(0));
        S()->setPressureUnit(imperial ? settings::unit::Pressure(1) : settings::unit::Pressure(0));
    }

private slots:
    void initTestCase()
    {
        // Wired as the main widget wires them: each stored value is converted to the user's units at once.
        UnitConversionController::instance()->setSourceUnits(0, 0, 0, 0);
        // Without this connection the store would keep unconverted values, and every row ending in
        // "in F" or "in psi" would fail.
        connect(store(), &PropertyDbHelper::doUnitConversion, UnitConversionController::instance(),
                &UnitConversionController::onUnitConversion);
    }

    void init()
    {
        // Connect place 0 means reading at the outdoor unit, as the outdoorRecord rows use; the
        // indoor tests switch to 1.
        S()->setConnectPlace(0);
        S()->setCurrentBaudRate(9600);
        // setIdu sets the configured unit count. With 16, unit 16 is accepted and unit 17 is
        // refused, as the unitRange rows show.
        S()->setIdu(16);
        // Protocol type 130 follows the outdoor unit's mode for SC/SH (see the scsh rows); 150
        // uses the unit's own mode.
        S()->setProtocolType(130);
        S()->setModelType(QStringLiteral("Kestra 5"));
        // Refrigerant 0 selects the pressure tables that pressureTables checks under the R410A
        // rows.
        S()->setRefrigerantType(0);
        S()->setIsNewIDUProtocol(false);
        S()->setIsSupport2SetIduProtocol(false);
        S()->setIsExportIDU(false);
        S()->setMasterOduOperMode(0);
        S()->setMasterODUCondensationTemp(0);
        // Status starts at "OK" so a test can tell whether a call set "PAGE ERR".
        S()->setStatus(QStringLiteral("OK"));
        setImperial(false);
        store()->clear();
        HeaderDbHelper::instance()->clear();
        // A new parser for each test starts its unit lists and TLV record empty. initialize() then
        // builds the tables and header rows that the tests read.
        mParser = std::make_unique<Probe>();
        mParser->initialize();
    }

    void cleanup()
    {
        // The parser is released before the store is cleared.
        mParser.reset();
        store()->clear();
        setImperial(false);
    }

    // --- Conversion tables -----------------------------------------------------------------------------------

    void conversionTables_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("expected");

        const char *names[] = {"air", "pipe", "discharge", "suction", "heatsink", "coarse"};
        // These codes cover both ends of the 0 to 255 range and a few points in between; the rows
        // added below pin the points where a curve crosses 0 or leaves its top value.
        const int codes[] = {0, 1, 50, 100, 150, 200, 254, 255};
        const double expected[][8] = {
            {300.00, 214.42, 54.01, 30.46, 13.60, -3.97, -62.60, -100.00},
            {300.00, 224.93, 54.55, 30.10, 12.68, -5.41, -65.19, -100.00},
            {300, 300, 163, 119, 88, 57, -16, -18},
            {200.0, 186.4, 37.4, 15.3, -0.5, -17.5, -73.2, -100.0},
            {400, 360, 124, 88, 64, 39, -30, -35},
            {1200.0, 223.0, 54.4, 30.1, 12.7, -5.3, -64.9, -195.0},
        };
        for (int t = 0; t < 6; ++t) {
            for (int c = 0; c < 8; ++c)
                QTest::addRow("%s %d", names[t], codes[c]) << names[t] << codes[c] << expected[t][c];
        }
        // For the air curve, 189 is the last code above 0 (0.31) and 190 the first below it
        // (-0.06).
        QTest::newRow("air passes 0 at 189") << "air" << 189 << 0.31;
        QTest::newRow("air below 0 at 190") << "air" << 190 << -0.06;
        // The discharge curve holds 300 for codes 0 to 7 and drops to 292 at code 8, so each table
        // keeps its own top value.
        QTest::newRow("discharge holds 300 to code 7") << "discharge" << 7 << 300.0;
        QTest::newRow("discharge leaves 300 at 8") << "discharge" << 8 << 292.0;
    }

    void conversionTables()
    {
        QFETCH(QString, table);
        QFETCH(int, code);
        QFETCH(double, expected);
        const QVector<double> &values = mParser->table(table);
        // Every table has one entry for each byte value, so any received code indexes it directly.
        QCOMPARE(values.size(), 256);
        QCOMPARE(values.at(code), expected);
        // Every curve falls, never rises, from code 0 to 255.
        for (int i = 1; i < values.size(); ++i)
            QVERIFY2(values.at(i) <= values.at(i - 1), qPrintable(QStringLiteral("%1 rises at %2").arg(table).arg(i)));
    }

    // The pressure tables depend on the refrigerant, so each row sets a refrigerant and runs
    // initialize() again before reading.
    void pressureTables_data()
    {
        QTest::addColumn<int>("refrigerant");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("low");

        // For R410A, codes up to 25 read 0, and code 26 is the first nonzero entry (16 high, 7
        // low).
        QTest::newRow("R410A code 25 is still 0") << 0 << 25 << 0 << 0;
        QTest::newRow("R410A code 26") << 0 << 26 << 16 << 7;
        QTest::newRow("R22 code 140") << 1 << 140 << 3742 << 1497;
        QTest::newRow("R134a code 255 is full scale") << 3 << 255 << 7500 << 3000;
        // Refrigerant 4 has no table, so both vectors stay empty. A code of -1 marks this row, and
        // decoders then show "-", as in the specialKinds rows.
        QTest::newRow("unknown refrigerant has no table") << 4 << -1 << 0 << 0;
    }

    void pressureTables()
    {
        QFETCH(int, refrigerant);
        QFETCH(int, code);
        QFETCH(int, high);
        QFETCH(int, low);
        S()->setRefrigerantType(refrigerant);
        mParser->initialize();
        if (code < 0) {
            QVERIFY(mParser->highPressureTable.isEmpty());
            QVERIFY(mParser->lowPressureTable.isEmpty());
            return;
        }
        QCOMPARE(mParser->highPressureTable.size(), 256);
        QCOMPARE(mParser->highPressureTable.at(code), high);
        QCOMPARE(mParser->lowPressureTable.at(code), low);
    }

    // --- Ordinary record at the outdoor unit -------------------------------------------------------------------

    void outdoorRecord_data()
    {
        QTest::addColumn<int>("protocolType");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("newProtocol");
        QTest::addColumn<bool>("imperial");
        QTest::addColumn<int>("kindByte");
        QTest::addColumn<Patch>("patch");
        itemColumns();

        const QString kestra = QStringLiteral("Kestra 5");
        // U marks items that carry no unit to convert.
        const int U = VK::UNKNOWN;

        // Byte 7 = 0x2B = 0010 1011: bits 0 to 2 give mode 3, bit 3 is the run flag, and bits 4
        // and 5 give fan step 2.
        QTest::newRow("run flag, mode 3, fan 2: mode")
            << 130 << kestra << false << false << 0 << Patch{{7, 0x2B}} << key(Names::idu_mode) << "3"
            << "3" << U << int(DT::MODE);
        QTest::newRow("run flag, mode 3, fan 2: wind")
            << 130 << kestra << false << false << 0 << Patch{{7, 0x2B}} << key(Names::idu_wind) << "2"
            << "2" << U << int(DT::WIND);
        // With 0x23 the run flag (bit 3) is clear, so mode and wind show 0 while raw still holds 3
        // and 2.
        QTest::newRow("stopped unit shows mode 0, keeps raw")
            << 130 << kestra << false << false << 0 << Patch{{7, 0x23}} << key(Names::idu_mode) << "3"
            << "0" << U << int(DT::MODE);
        QTest::newRow("stopped unit shows wind 0, keeps raw")
            << 130 << kestra << false << false << 0 << Patch{{7, 0x23}} << key(Names::idu_wind) << "2"
            << "0" << U << int(DT::WIND);
        // For 0x7B the new protocol reads bits 4 to 6 as fan step 7, while the old one reads only
        // bits 4 and 5, giving 3.
        QTest::newRow("new protocol reads three fan bits")
            << 130 << kestra << true << false << 0 << Patch{{7, 0x7B}} << key(Names::idu_wind) << "7"
            << "7" << U << int(DT::WIND);
        QTest::newRow("old protocol reads two fan bits")
            << 130 << kestra << false << false << 0 << Patch{{7, 0x7B}} << key(Names::idu_wind) << "3"
            << "3" << U << int(DT::WIND);
        // For a DXC unit (kind byte 2), byte 7 bit 3 is not the run flag; byte 5 bit 5 is, as the
        // next row shows.
        QTest::newRow("DXC run flag is byte 5 bit 5, not byte 7 bit 3")
            << 130 << kestra << false << false << 2 << Patch{{7, 0x2B}} << key(Names::idu_remocon_flag) << "0"
            << "0" << U << int(DT::UNKNOWN);
        QTest::newRow("DXC running from byte 5")
            << 130 << kestra << false << false << 2 << Patch{{5, 0x20}, {7, 0x03}} << key(Names::idu_mode) << "3"
            << "3" << U << int(DT::MODE);
        // Raw is byte 9 in hex (40 = 0x28). Type 130 shows 40, while type 1004 shows 120, three
        // times as much.
        QTest::newRow("capacity") << 130 << kestra << false << false << 0 << Patch{{8, 3}, {9, 40}}
                                  << key(Names::idu_capacity) << "28"
                                  << "40" << int(VK::CALORY) << int(DT::INT);
        QTest::newRow("capacity factor of type 1004")
            << 1004 << kestra << false << false << 0 << Patch{{8, 3}, {9, 40}} << key(Names::idu_capacity) << "78"
            << "120" << int(VK::CALORY) << int(DT::INT);
        // Bytes 10 and 11 form 0x1234 = 4660, low byte first; raw keeps the hex digits.
        QTest::newRow("EEV is 16 bits, low byte first")
            << 130 << kestra << false << false << 0 << Patch{{10, 0x34}, {11, 0x12}} << key(Names::idu_eev) << "1234"
            << "4660" << int(VK::EEV) << int(DT::INT);
        // Code 100 reads 30.46 °C from the air table; in F, 30.46 × 1.8 + 32 = 86.83.
        QTest::newRow("air code 100") << 130 << kestra << false << false << 0 << Patch{{12, 100}}
                                      << key(Names::idu_air_temp) << "64"
                                      << "30.46" << int(VK::TEMP) << int(DT::FLOAT);
        QTest::newRow("air code 100 in F")
            << 130 << kestra << false << true << 0 << Patch{{12, 100}} << key(Names::idu_air_temp) << "64"
            << "86.83" << int(VK::TEMP) << int(DT::FLOAT);
        QTest::newRow("pipe-in code 100")
            << 130 << kestra << false << false << 0 << Patch{{13, 100}} << key(Names::idu_pipe_in_temp) << "64"
            << "30.10" << int(VK::TEMP) << int(DT::FLOAT);
        // An empty patch leaves byte 14 at code 0, which is 300.00 on the pipe curve. Code 255 is
        // -100.00, or -148.00 in F.
        QTest::newRow("pipe-out code 0") << 130 << kestra << false << false << 0 << Patch{}
                                         << key(Names::idu_pipe_out_temp) << "0"
                                         << "300.00" << int(VK::TEMP) << int(DT::FLOAT);
        QTest::newRow("pipe-out code 255")
            << 130 << kestra << false << false << 0 << Patch{{14, 255}} << key(Names::idu_pipe_out_temp) << "ff"
            << "-100.00" << int(VK::TEMP) << int(DT::FLOAT);
        QTest::newRow("pipe-out code 255 in F")
            << 130 << kestra << false << true << 0 << Patch{{14, 255}} << key(Names::idu_pipe_out_temp) << "ff"
            << "-148.00" << int(VK::TEMP) << int(DT::FLOAT);
        QTest::newRow("humidity") << 130 << kestra << false << false << 0 << Patch{{15, 55}}
                                  << key(Names::idu_out_humidity) << "37"
                                  << "55" << U << int(DT::INT);
        QTest::newRow("error") << 130 << kestra << false << false << 0 << Patch{{16, 0xC8}}
                               << key(Names::idu_error_number) << "c8"
                               << "200" << U << int(DT::INT);
        // The lock is byte 5 bit 7, the byte that also carries the DXC run flag.
        QTest::newRow("lock") << 130 << kestra << false << false << 0 << Patch{{5, 0x80}} << key(Names::idu_lock) << "1"
                              << "1" << U << int(DT::INT);
        // Raw is "a" but the shown value is two hex digits, "0a".
        QTest::newRow("central address keeps its leading zero")
            << 130 << kestra << false << false << 0 << Patch{{18, 0x0A}} << key(Names::idu_central_control_address)
            << "a"
            << "0a" << U << int(DT::INT);
        // Byte 19 = 0x85: bit 7 marks a negative value and the low bits give 5, so the shown value
        // is -5 while raw shows 5.
        QTest::newRow("negative target in use")
            << 130 << kestra << false << false << 0 << Patch{{19, 0x85}} << key(Names::idu_de_temp_scsh_tgt_real) << "5"
            << "-5" << int(VK::TEMP_DIFF) << int(DT::INT);
        // Byte 17 is read as a signed byte, so 0xFB shows -5. The raw column is "-".
        QTest::newRow("discharge target is a signed byte")
            << 130 << kestra << false << false << 0 << Patch{{17, 0xFB}} << key(Names::idu_de_temp_scsh_tgt) << "-"
            << "-5" << int(VK::TEMP_DIFF) << int(DT::INT);
        // The same byte 0xFB shows 92 for this GHP model instead of -5.
        QTest::newRow("discharge target of a GHP model is offset by 31")
            << 130 << "GHP Avex III" << false << false << 0 << Patch{{17, 0xFB}} << key(Names::idu_de_temp_scsh_tgt)
            << "-"
            << "92" << int(VK::TEMP_DIFF) << int(DT::INT);
        QTest::newRow("ordinary type number is byte 21")
            << 130 << kestra << false << false << 0 << Patch{{21, 0x1A}} << key(Names::idu_type) << "1a"
            << "26" << U << int(DT::STRING);
        // For a nonzero kind byte, the kind itself is stored as the type (4) and byte 21 is
        // ignored. Kind 9 is stored as type 9 even though no special decoder runs for it.
        QTest::newRow("special kind is its own type number")
            << 130 << kestra << false << false << 4 << Patch{{21, 0x1A}} << key(Names::idu_type) << "4"
            << "4" << U << int(DT::STRING);
        QTest::newRow("kind above 7 is a type without decoder")
            << 130 << kestra << false << false << 9 << Patch{{21, 0x1A}} << key(Names::idu_type) << "9"
            << "9" << U << int(DT::STRING);
        // With kind 5, mode code 3 shows as 2 for the listed model but stays 3 for another model;
        // raw keeps 3 in both cases.
        QTest::newRow("water unit of a listed model heats in mode 3")
            << 130 << kestra << false << false << 5 << Patch{{7, 0x0B}} << key(Names::idu_mode) << "3"
            << "2" << U << int(DT::MODE);
        QTest::newRow("water unit of another model keeps mode 3")
            << 130 << "Fenta 5" << false << false << 5 << Patch{{7, 0x0B}} << key(Names::idu_mode) << "3"
            << "3" << U << int(DT::MODE);
        // Type 86 reads the air byte as 0 (300.00) and clears the run flag (wind 0), but still
        // decodes the EEV: 0x190 = 400.
        QTest::newRow("type 86 zeroes the air code")
            << 86 << kestra << false << false << 0 << Patch{{12, 100}} << key(Names::idu_air_temp) << "0"
            << "300.00" << int(VK::TEMP) << int(DT::FLOAT);
        QTest::newRow("type 86 zeroes the run flag")
            << 86 << kestra << false << false << 0 << Patch{{7, 0x2B}} << key(Names::idu_wind) << "2"
            << "0" << U << int(DT::WIND);
        QTest::newRow("type 86 keeps the EEV")
            << 86 << kestra << false << false << 0 << Patch{{10, 0x90}, {11, 0x01}} << key(Names::idu_eev) << "190"
            << "400" << int(VK::EEV) << int(DT::INT);
    }

    void outdoorRecord()
    {
        QFETCH(int, protocolType);
        QFETCH(QString, model);
        QFETCH(bool, newProtocol);
        QFETCH(bool, imperial);
        QFETCH(int, kindByte);
        QFETCH(Patch, patch);
        QFETCH(QString, name);
        QFETCH(QString, raw);
        QFETCH(QString, shown);
        QFETCH(int, kind);
        QFETCH(int, type);

        S()->setProtocolType(protocolType);
        S()->setModelType(model);
        S()->setIsNewIDUProtocol(newProtocol);
        setImperial(imperial);
        // All outdoor rows use unit 3, which lies inside the configured count of 16.
        mParser->parsingIduData(makeRecord(3, kindByte, patch));
        checkItem(name, 3, raw, shown, kind, type);
        // A decoded record must not change the status.
        QCOMPARE(S()->status(), QStringLiteral("OK"));
    }

    void outdoorRecordWritesEveryRowOfItsTable()
    {
        // An all-zero kind-0 record must write every row of header table kIduTable.
        mParser->parsingIduData(makeRecord(3, 0));
        // Every key of table 5008 but the counter, which only the counter page and the indoor bus write.
        for (const QString &name : tableKeys(IDU5ProtocolParser::kIduTable)) {
            if (name != key(Names::idu_comm_count))
                QVERIFY2(store()->item(name, 3), qPrintable(name));
        }
        // The counter row exists in the header, but records read at the outdoor unit never write
        // it.
        QVERIFY(!store()->item(key(Names::idu_comm_count), 3));
    }

    void exportFlagIsOnlyEverSet()
    {
        // Byte 5 bit 0 sets the export flag in settings. A later record without the bit does not
        // clear it.
        mParser->parsingIduData(makeRecord(3, 0, {{5, 0x01}}));
        QVERIFY(S()->isExportIDU());
        mParser->parsingIduData(makeRecord(3, 0));
        QVERIFY(S()->isExportIDU());
    }

    void scsh_data()
    {
        QTest::addColumn<int>("protocolType");
        QTest::addColumn<int>("oduMode");
        QTest::addColumn<int>("modeByte");
        QTest::addColumn<bool>("imperial");
        QTest::addColumn<QString>("shown");

        // Pipe-in code 100 is 30.10, pipe-out code 150 is 12.68, condensation 45.0.
        QTest::newRow("heat recovery, unit heating: subcooling") << 150 << 0 << 0x0A << false << "14.90";
        // Under heat recovery (type 150), the unit's own mode code decides: 2 gives subcooling, 1
        // superheat, and 4 gives 0.00.
        QTest::newRow("heat recovery, unit cooling: superheat") << 150 << 2 << 0x09 << false << "-17.42";
        QTest::newRow("heat recovery, unit fan only") << 150 << 1 << 0x0C << false << "0.00";
        // Under heat pump (type 130), the outdoor unit's mode decides and the unit's own mode is
        // ignored: 1 gives superheat, 2 subcooling, 0 gives 0.00.
        QTest::newRow("heat pump follows the outdoor unit: cooling") << 130 << 1 << 0x0A << false << "-17.42";
        QTest::newRow("heat pump follows the outdoor unit: heating") << 130 << 2 << 0x09 << false << "14.90";
        QTest::newRow("heat pump, outdoor unit idle") << 130 << 0 << 0x09 << false << "0.00";
        // A difference converts to F by × 1.8 without the +32 offset: 14.90 × 1.8 = 26.82.
        QTest::newRow("difference in F") << 130 << 2 << 0x09 << true << "26.82";
    }

    void scsh()
    {
        QFETCH(int, protocolType);
        QFETCH(int, oduMode);
        QFETCH(int, modeByte);
        QFETCH(bool, imperial);
        QFETCH(QString, shown);
        S()->setProtocolType(protocolType);
        S()->setMasterOduOperMode(oduMode);
        S()->setMasterODUCondensationTemp(45.0);
        setImperial(imperial);
        mParser->parsingIduData(makeRecord(3, 0, {{7, modeByte}, {13, 100}, {14, 150}}));
        // raw is "-" because SC/SH is a derived value with no single source byte.
        checkItem(key(Names::idu_scsh), 3, QStringLiteral("-"), shown, VK::TEMP_DIFF, DT::FLOAT);
    }

    // --- 20-byte frame at an indoor unit ----------------------------------------------------------------------

    void indoorFrame_data()
    {
        QTest::addColumn<Patch>("patch");
        itemColumns();
        const int U = VK::UNKNOWN;

        // A frame from the indoor bus sets the counter item to 0.
        QTest::newRow("counter is reset to 0") << Patch{} << key(Names::idu_comm_count) << "-"
                                               << "0" << U << int(DT::INT);
        QTest::newRow("mode") << Patch{{1, 0x2B}} << key(Names::idu_mode) << "3"
                              << "3" << U << int(DT::MODE);
        QTest::newRow("fan step, two bits") << Patch{{1, 0x2B}} << key(Names::idu_wind) << "2"
                                            << "2" << U << int(DT::WIND);
        // On this frame the fields are packed closer together: mode is in byte 1, capacity byte 2,
        // air byte 3, pipe-out byte 5, error byte 6.
        QTest::newRow("capacity") << Patch{{2, 40}} << key(Names::idu_capacity) << "28"
                                  << "40" << int(VK::CALORY) << int(DT::INT);
        QTest::newRow("air code") << Patch{{3, 150}} << key(Names::idu_air_temp) << "96"
                                  << "13.60" << int(VK::TEMP) << int(DT::FLOAT);
        QTest::newRow("pipe-out code") << Patch{{5, 200}} << key(Names::idu_pipe_out_temp) << "c8"
                                       << "-5.41" << int(VK::TEMP) << int(DT::FLOAT);
        // The EEV is byte 7 as the low 8 bits plus the low nibble of byte 8: 0x234 = 564.
        QTest::newRow("EEV is 12 bits") << Patch{{7, 0x34}, {8, 0x02}} << key(Names::idu_eev) << "234"
                                        << "564" << int(VK::EEV) << int(DT::INT);
        // Byte 6 = 0x38 = 0011 1000. An ordinary unit ignores bit 3 and reads bits 4 and 5 as 3; a
        // WHU adds bit 3 as 16, giving 19 (hex 13).
        QTest::newRow("error of an ordinary unit ignores bit 3")
            << Patch{{6, 0x38}} << key(Names::idu_error_number) << "3"
            << "3" << U << int(DT::INT);
        QTest::newRow("error of a WHU adds bit 3 as 16")
            << Patch{{1, 0x40}, {8, 0x40}, {6, 0x38}} << key(Names::idu_error_number) << "13"
            << "19" << U << int(DT::INT);
        // Byte 1 bits 6 and 7 give 1 or 2, and byte 8 bit 6 adds 4. In these rows, 0x40 with 0x40
        // gives kind 5 (WHU), 0x80 alone gives 2 (DXC), and 0x80 with 0x40 gives 6 (cascade).
        QTest::newRow("kind from both bytes") << Patch{{1, 0x40}, {8, 0x40}} << key(Names::idu_type) << "5"
                                              << "5" << U << int(DT::STRING);
        QTest::newRow("central address") << Patch{{9, 0x1F}} << key(Names::idu_central_control_address) << "1f"
                                         << "1f" << U << int(DT::INT);
        QTest::newRow("lock") << Patch{{10, 0x80}} << key(Names::idu_lock) << "1"
                              << "1" << U << int(DT::INT);
        // Byte 15 = 0xE5: the low six bits give 37 (hex 25), with no sign; the low five bits give
        // the discharge target, 5.
        QTest::newRow("target in use is six bits, always positive")
            << Patch{{15, 0xE5}} << key(Names::idu_de_temp_scsh_tgt_real) << "25"
            << "37" << int(VK::TEMP_DIFF) << int(DT::INT);
        QTest::newRow("discharge target is five bits") << Patch{{15, 0xE5}} << key(Names::idu_de_temp_scsh_tgt) << "-"
                                                       << "5" << int(VK::TEMP_DIFF) << int(DT::INT);
        // The indoor frame carries no humidity, so the item is always 0, even when byte 15 is all
        // ones.
        QTest::newRow("no humidity at an indoor unit") << Patch{{15, 0xFF}} << key(Names::idu_out_humidity) << "0"
                                                       << "0" << U << int(DT::INT);
    }

    void indoorFrame()
    {
        QFETCH(Patch, patch);
        QFETCH(QString, name);
        QFETCH(QString, raw);
        QFETCH(QString, shown);
        QFETCH(int, kind);
        QFETCH(int, type);
        S()->setConnectPlace(1);
        // Bit 7 of the unit byte is not part of the number.
        mParser->parsingIduData(makeIndoorFrame(0x85, patch));
        checkItem(name, 5, raw, shown, kind, type);
    }

    void indoorFrameIgnored_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("status");

        // Bits 4 and 5 of byte 8 are reserved. A frame with either bit set is dropped without an
        // error status.
        QTest::newRow("reserved bit 5 of byte 8") << makeIndoorFrame(5, {{8, 0x20}}) << "OK";
        QTest::newRow("reserved bit 4 of byte 8") << makeIndoorFrame(5, {{8, 0x10}}) << "OK";
        // A 21-byte frame is dropped with status "OK", while a frame shorter than 20 bytes is
        // dropped with "PAGE ERR".
        QTest::newRow("21 bytes") << makeIndoorFrame(5, {}, 21) << "OK";
        QTest::newRow("19 bytes is cut off") << makeIndoorFrame(5, {}, 19) << "PAGE ERR";
        QTest::newRow("empty") << QByteArray() << "PAGE ERR";
    }

    void indoorFrameIgnored()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QString, status);
        S()->setConnectPlace(1);
        mParser->parsingIduData(frame);
        QCOMPARE(itemsOf(5), 0);
        QCOMPARE(S()->status(), status);
    }

    // --- Unit numbers from the wire ----------------------------------------------------------------------------

    void unitRange_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("accepted");

        // Unit 0 is refused at both connection places, and so is any unit above the configured
        // count of 16.
        QTest::newRow("outdoor: unit 0") << 0 << 0 << false;
        QTest::newRow("outdoor: first unit") << 0 << 1 << true;
        QTest::newRow("outdoor: last configured unit") << 0 << 16 << true;
        QTest::newRow("outdoor: above the configured count") << 0 << 17 << false;
        QTest::newRow("outdoor: unit 65") << 0 << 65 << false;
        QTest::newRow("outdoor: unit 200") << 0 << 200 << false;
        QTest::newRow("indoor: unit 0") << 1 << 0 << false;
        // At the indoor bus, an out-of-range unit gets no items at all, not even the counter that
        // every accepted frame writes.
        QTest::newRow("indoor: above the configured count, even the counter") << 1 << 17 << false;
        QTest::newRow("indoor: last configured unit") << 1 << 16 << true;
    }

    void unitRange()
    {
        QFETCH(int, place);
        QFETCH(int, unit);
        QFETCH(bool, accepted);
        S()->setConnectPlace(place);
        mParser->parsingIduData(place == 0 ? makeRecord(unit, 0) : makeIndoorFrame(unit));
        QCOMPARE(itemsOf(unit) > 0, accepted);
        // An accepted frame writes only to its own unit, and a refused one writes nothing; neither
        // changes the status.
        QCOMPARE(store()->getMap().isEmpty(), !accepted);
        QCOMPARE(S()->status(), QStringLiteral("OK"));
    }

    void unitAboveSixtyFourWithLargeCount()
    {
        // A count configured above what a plant can address does not open the door to unit numbers above 64.
        S()->setIdu(100);
        // With a configured count of 100, unit 64 is still accepted and unit 65 is still refused,
        // so 64 stays the upper limit.
        mParser->parsingIduData(makeRecord(64, 0));
        mParser->parsingIduData(makeRecord(65, 0));
        QVERIFY(itemsOf(64) > 0);
        QCOMPARE(itemsOf(65), 0);
    }

    // --- Short frames -------------------------------------------------------------------------------------------

    void shortFrames_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("decoded");

        // Each kind needs its frame to reach its last field. An ordinary record needs 22 bytes
        // (type byte 21), WHU needs 28, cascade 39 and showcase 36. A shorter frame sets "PAGE
        // ERR" and writes nothing.
        QTest::newRow("ordinary without its type byte") << 0 << 21 << false;
        QTest::newRow("ordinary up to its type byte") << 0 << 22 << true;
        QTest::newRow("record header only") << 0 << 5 << false;
        QTest::newRow("DXC without its return-air code") << 2 << 21 << false;
        QTest::newRow("FAU with its suction code") << 3 << 22 << true;
        QTest::newRow("WHU without its heater-out code") << 5 << 27 << false;
        QTest::newRow("WHU up to its heater-out code") << 5 << 28 << true;
        QTest::newRow("cascade without its heat-sink code") << 6 << 38 << false;
        QTest::newRow("cascade up to its heat-sink code") << 6 << 39 << true;
        // A frame cut inside the cascade pressures or the showcase temperatures is refused whole,
        // rather than keeping the fields read before the cut.
        QTest::newRow("cascade cut in its pressures") << 6 << 29 << false;
        QTest::newRow("showcase cut in its temperatures") << 7 << 26 << false;
        QTest::newRow("showcase without its defrost temperature") << 7 << 35 << false;
        QTest::newRow("showcase up to its defrost temperature") << 7 << 36 << true;
    }

    void shortFrames()
    {
        QFETCH(int, kind);
        QFETCH(int, length);
        QFETCH(bool, decoded);
        // The patch is written only where the frame is long enough; the decoded rows store the
        // kind as the type.
        mParser->parsingIduData(makeRecord(3, kind, {{7, 0x2B}, {12, 100}}, length));
        if (decoded) {
            QCOMPARE(S()->status(), QStringLiteral("OK"));
            QCOMPARE(store()->value(key(Names::idu_type), 3), QString::number(kind));
        } else {
            QCOMPARE(S()->status(), QStringLiteral("PAGE ERR"));
            QVERIFY(store()->getMap().isEmpty());
        }
    }

    void randomFramesNeverCrash()
    {
        // Frames of any length and content, at both connection places, with every option on.
        S()->setIsSupport2SetIduProtocol(true);
        // Turning every option on makes the random frames reach the two-set and new-protocol paths
        // as well.
        S()->setIsNewIDUProtocol(true);
        S()->setIdu(64);
        quint32 seed = 0x1234567;
        // A fixed-seed linear congruential generator gives the same byte sequence on every run, so
        // a failure can be reproduced.
        auto next = [&seed] {
            seed = seed * 1103515245u + 12345u;
            return int((seed >> 16) & 0xFF);
        };
        for (int place = 0; place < 2; ++place) {
            S()->setConnectPlace(place);
            for (int round = 0; round < 2000; ++round) {
                // Lengths run from 0 to 47, covering empty frames, truncated frames and frames
                // longer than any decoder reads.
                QByteArray frame(next() % 48, '\0');
                for (char &b : frame)
                    b = char(next());
                mParser->parsingIduData(frame);
                mParser->parsingIduCommCount(frame);
                mParser->parsingTwoSetData(frame);
            }
        }
        // Whatever the random bytes, a type item may only be written for units 1 to 64.
        for (int unit : store()->items(key(Names::idu_type)).keys())
            QVERIFY(unit >= 1 && unit <= 64);
    }

    // --- Communication counters ---------------------------------------------------------------------------------

    void commCount_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QList<int>>("counts"); // expected shown count of units 1, 2, ...; -1 for none
        QTest::addColumn<QString>("status");

        // Byte 1 is the length byte and the counters start at byte 4, one per unit. With length 10
        // there are four counters: 0x05, 0x11, 0xff and 0x00, giving 5, 17, 255 and 0 for units 1
        // to 4.
        QByteArray page = QByteArray::fromHex("020a2b00") + QByteArray::fromHex("0511ff00") + QByteArray(2, '\0');
        QTest::newRow("length byte 10: units 1 to 4") << page << QList<int>{5, 17, 255, 0, -1} << "OK";
        QTest::newRow("length byte 6: no unit")
            << QByteArray::fromHex("02062b000000") + QByteArray(4, '\0') << QList<int>{-1} << "OK";
        // The first 7 bytes hold three counters, which are still stored, and the missing fourth
        // sets "PAGE ERR". Fewer than 7 bytes stores nothing.
        QTest::newRow("cut off after three counters") << page.left(7) << QList<int>{5, 17, 255, -1} << "PAGE ERR";
        QTest::newRow("shorter than 7 bytes") << page.left(6) << QList<int>{-1} << "PAGE ERR";

        // A length byte of 250 would cover more than 64 counters, but only units 1 to 64 get one.
        QByteArray many(250, char(7));
        many[1] = char(250);
        QList<int> first64;
        for (int i = 0; i < 64; ++i)
            first64 << 7;
        first64 << -1;
        QTest::newRow("no unit above 64") << many << first64 << "OK";
    }

    void commCount()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QList<int>, counts);
        QFETCH(QString, status);
        mParser->parsingIduCommCount(frame);
        for (int i = 0; i < counts.size(); ++i) {
            const int unit = i + 1;
            if (counts.at(i) < 0) {
                QVERIFY2(!store()->item(key(Names::idu_comm_count), unit), qPrintable(QString::number(unit)));
                continue;
            }
            // The counter's raw text is hex and its shown text is decimal, for example "ff" and
            // "255".
            checkItem(key(Names::idu_comm_count), unit, QString::number(counts.at(i), 16),
                      QString::number(counts.at(i)), VK::UNKNOWN, DT::INT);
        }
        QCOMPARE(S()->status(), status);
    }

    // --- Special kinds ------------------------------------------------------------------------------------------

    void specialKinds_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("refrigerant");
        QTest::addColumn<bool>("imperial");
        QTest::addColumn<QByteArray>("frame");
        itemColumns();
        const int U = VK::UNKNOWN;
        const int OO = VK::ONOFF;

        // AWHP and GHU units store their own unit number as their single special item.
        QTest::newRow("AWHP number") << 0 << 0 << false << makeRecord(3, 1) << key(Names::sidu_awhp_number) << "3"
                                     << "3" << U << int(DT::INT);
        QTest::newRow("GHU number") << 0 << 0 << false << makeRecord(3, 4) << key(Names::sidu_ghu_number) << "3"
                                    << "3" << U << int(DT::INT);
        // DXC reads outside air from byte 20 and return air from byte 21, both on the air curve:
        // 100 gives 30.46, 150 gives 13.60, or 56.48 in F.
        QTest::newRow("DXC outside air") << 0 << 0 << false << makeRecord(3, 2, {{20, 100}, {21, 150}})
                                         << key(Names::sidu_dxc_oa_temp) << "64"
                                         << "30.46" << int(VK::TEMP) << int(DT::FLOAT);
        QTest::newRow("DXC return air") << 0 << 0 << false << makeRecord(3, 2, {{20, 100}, {21, 150}})
                                        << key(Names::sidu_dxc_ra_temp) << "96"
                                        << "13.60" << int(VK::TEMP) << int(DT::FLOAT);
        QTest::newRow("DXC return air in F")
            << 0 << 0 << true << makeRecord(3, 2, {{21, 150}}) << key(Names::sidu_dxc_ra_temp) << "96"
            << "56.48" << int(VK::TEMP) << int(DT::FLOAT);
        // At the outdoor unit, DXC ventilation is byte 7 bit 3. At an indoor unit, byte 1 bit 3
        // gives the air-conditioning flag and byte 16 the outside-air code.
        QTest::newRow("DXC ventilation at the outdoor unit")
            << 0 << 0 << false << makeRecord(3, 2, {{7, 0x08}}) << key(Names::sidu_dxc_vent) << "1"
            << "1" << U << int(DT::INT);
        QTest::newRow("DXC outside air at an indoor unit")
            << 1 << 0 << false << makeIndoorFrame(3, {{1, 0x80}, {16, 100}}) << key(Names::sidu_dxc_oa_temp) << "64"
            << "30.46" << int(VK::TEMP) << int(DT::FLOAT);
        QTest::newRow("DXC air-conditioning at an indoor unit")
            << 1 << 0 << false << makeIndoorFrame(3, {{1, 0x88}}) << key(Names::sidu_dxc_aircon) << "1"
            << "1" << U << int(DT::INT);
        QTest::newRow("FAU suction") << 0 << 0 << false << makeRecord(3, 3, {{20, 50}})
                                     << key(Names::sidu_fau_suction_temp) << "32"
                                     << "54.01" << int(VK::TEMP) << int(DT::FLOAT);

        // For the WHU gap target in byte 19, bit 7 is the sign: 0x83 shows -3.
        QTest::newRow("WHU negative gap target")
            << 0 << 0 << false << makeRecord(3, 5, {{19, 0x83}}) << key(Names::sidu_whu_temp_gap_target) << "83"
            << "-3" << int(VK::TEMP_DIFF) << int(DT::INT);
        // The gap is the difference of two pipe-curve codes: 12.68 − 30.10 = −17.42, or −31.36 in
        // F, as a difference.
        QTest::newRow("WHU gap") << 0 << 0 << false << makeRecord(3, 5, {{24, 100}, {25, 150}})
                                 << key(Names::sidu_whu_temp_gap) << "-"
                                 << "-17.42" << int(VK::TEMP_DIFF) << int(DT::FLOAT);
        QTest::newRow("WHU gap in F") << 0 << 0 << true << makeRecord(3, 5, {{24, 100}, {25, 150}})
                                      << key(Names::sidu_whu_temp_gap) << "-"
                                      << "-31.36" << int(VK::TEMP_DIFF) << int(DT::FLOAT);
        // Byte 20 = 0x08 sets only bit 3, so the 3-way valve shows 1 and the 2-way valve, bit 2,
        // shows 0.
        QTest::newRow("WHU 3-way valve is bit 3")
            << 0 << 0 << false << makeRecord(3, 5, {{20, 0x08}}) << key(Names::sidu_whu_3way) << "1"
            << "1" << U << int(DT::SWITCH);
        QTest::newRow("WHU 2-way valve is bit 2")
            << 0 << 0 << false << makeRecord(3, 5, {{20, 0x08}}) << key(Names::sidu_whu_2way) << "0"
            << "0" << U << int(DT::SWITCH);
        // Byte 14 = 0xB7 shows 55, the low seven bits (hex 37).
        QTest::newRow("WHU target at an indoor unit")
            << 1 << 0 << false << makeIndoorFrame(3, {{1, 0x40}, {8, 0x40}, {14, 0xB7}})
            << key(Names::sidu_whu_heat_wtaer_temp_target) << "37"
            << "55" << int(VK::TEMP) << int(DT::INT);
        // The indoor frame does not carry water-in, so the item reads code 0, which is 300.00.
        QTest::newRow("WHU water-in at an indoor unit reads code 0")
            << 1 << 0 << false << makeIndoorFrame(3, {{1, 0x40}, {8, 0x40}}) << key(Names::sidu_whu_water_in_temp)
            << "0"
            << "300.00" << int(VK::TEMP) << int(DT::FLOAT);

        // Byte 27 is shown as text: 12 appears as "CH12" and 3 as "bc3".
        QTest::newRow("cascade error 12")
            << 0 << 0 << false << makeRecord(3, 6, {{27, 12}}) << key(Names::sidu_cascade_error) << "c"
            << "CH12" << U << int(DT::STRING);
        QTest::newRow("cascade error 3") << 0 << 0 << false << makeRecord(3, 6, {{27, 3}})
                                         << key(Names::sidu_cascade_error) << "3"
                                         << "bc3" << U << int(DT::STRING);
        // One frame feeds four rows: 10 shows 2.00 A, 15 shows 3.00 A, 44 shows 220 V and 48 shows
        // an EEV of 480.
        const QByteArray electric = makeRecord(3, 6, {{32, 10}, {33, 15}, {34, 44}, {37, 48}});
        QTest::newRow("cascade input current")
            << 0 << 0 << false << electric << key(Names::sidu_cascade_input_current) << "a"
            << "2.00" << int(VK::CURRENT) << int(DT::FLOAT);
        QTest::newRow("cascade up-current")
            << 0 << 0 << false << electric << key(Names::sidu_cascade_comp1_up_current) << "f"
            << "3.00" << int(VK::CURRENT) << int(DT::FLOAT);
        QTest::newRow("cascade up-voltage")
            << 0 << 0 << false << electric << key(Names::sidu_cascade_comp1_up_voltage) << "2c"
            << "220" << int(VK::VOLTAGE) << int(DT::INT);
        QTest::newRow("cascade EEV") << 0 << 0 << false << electric << key(Names::sidu_cascade_eev) << "30"
                                     << "480" << int(VK::EEV) << int(DT::INT);
        // The pressure codes go through the refrigerant's tables: code 255 is 7500, or 1087.79 in
        // psi. For refrigerant 4 the item shows "-".
        QTest::newRow("cascade high pressure")
            << 0 << 0 << false << makeRecord(3, 6, {{28, 255}}) << key(Names::sidu_cascade_high_pressure) << "ff"
            << "7500" << int(VK::PRESS) << int(DT::INT);
        QTest::newRow("cascade high pressure in psi")
            << 0 << 0 << true << makeRecord(3, 6, {{28, 255}}) << key(Names::sidu_cascade_high_pressure) << "ff"
            << "1087.79" << int(VK::PRESS) << int(DT::INT);
        QTest::newRow("cascade low pressure")
            << 0 << 0 << false << makeRecord(3, 6, {{29, 26}}) << key(Names::sidu_cascade_low_pressure) << "1a"
            << "7" << int(VK::PRESS) << int(DT::INT);
        QTest::newRow("cascade pressure of an unknown refrigerant")
            << 0 << 4 << false << makeRecord(3, 6, {{28, 255}}) << key(Names::sidu_cascade_high_pressure) << "ff"
            << "-" << int(VK::PRESS) << int(DT::INT);
        // Code 50 reads 163.00 on the discharge curve and 124.00 on the heat-sink curve, and code
        // 100 reads 15.30 on the suction curve.
        QTest::newRow("cascade discharge")
            << 0 << 0 << false << makeRecord(3, 6, {{31, 50}}) << key(Names::sidu_cascade_discharge_temp) << "32"
            << "163.00" << int(VK::TEMP) << int(DT::INT);
        QTest::newRow("cascade heat sink")
            << 0 << 0 << false << makeRecord(3, 6, {{38, 50}}) << key(Names::sidu_cascade_heatsink_temp) << "32"
            << "124.00" << int(VK::TEMP) << int(DT::FLOAT);
        QTest::newRow("cascade suction") << 0 << 0 << false << makeRecord(3, 6, {{30, 100}})
                                         << key(Names::sidu_cascade_suction_temp) << "64"
                                         << "15.30" << int(VK::TEMP) << int(DT::FLOAT);
        QTest::newRow("cascade 4-way valve")
            << 0 << 0 << false << makeRecord(3, 6, {{20, 0x01}}) << key(Names::sidu_cascade_4way) << "1"
            << "1" << OO << int(DT::SWITCH);
        // The cascade compressor target is byte 16 taken as it is (90), and hot gas is byte 6 bit
        // 2.
        QTest::newRow("cascade compressor target at an indoor unit")
            << 1 << 0 << false << makeIndoorFrame(3, {{1, 0x80}, {8, 0x40}, {16, 90}})
            << key(Names::sidu_cascade_comp1_targetting) << "5a"
            << "90" << int(VK::RPM) << int(DT::INT);
        QTest::newRow("cascade hot gas at an indoor unit")
            << 1 << 0 << false << makeIndoorFrame(3, {{1, 0x80}, {8, 0x40}, {6, 0x04}})
            << key(Names::sidu_cascade_hotgas) << "1"
            << "1" << OO << int(DT::SWITCH);

        // Byte 23 picks the showcase compressor name. Code 11 is a known name, and 5 shows
        // "Unknown".
        QTest::newRow("showcase compressor 11")
            << 0 << 0 << false << makeRecord(3, 7, {{23, 11}}) << key(Names::sidu_showcase_type) << "b"
            << "Wooree" << U << int(DT::STRING);
        QTest::newRow("showcase compressor 5")
            << 0 << 0 << false << makeRecord(3, 7, {{23, 5}}) << key(Names::sidu_showcase_type) << "5"
            << "Unknown" << U << int(DT::STRING);
        // Bytes 24 and 25 form a signed 16-bit value in tenths: 0xFFCE = −50, shown as −5.0. Raw
        // shows the sign-extended 64-bit hex.
        QTest::newRow("showcase negative air") << 0 << 0 << false << makeRecord(3, 7, {{24, 0xFF}, {25, 0xCE}})
                                               << key(Names::sidu_showcase_air_temp) << "ffffffffffffffce"
                                               << "-5.0" << int(VK::TEMP) << int(DT::INT);
        // Bytes 32 and 33 form 0x002D = 45 tenths, shown as 4.5.
        QTest::newRow("showcase thermo capacity") << 0 << 0 << false << makeRecord(3, 7, {{32, 0x00}, {33, 0x2D}})
                                                  << key(Names::sidu_showcase_thermo_cap_temp) << "2d"
                                                  << "4.5" << int(VK::TEMP_DIFF) << int(DT::FLOAT);
        // When byte 22 has trouble bits set, they decide the error: 0x11 shows 5 and 0x0C shows 2.
        // With none set, byte 16 (9) is shown.
        QTest::newRow("showcase bit 4 wins over bit 0")
            << 0 << 0 << false << makeRecord(3, 7, {{22, 0x11}, {16, 9}}) << key(Names::sidu_showcase_error) << "5"
            << "5" << U << int(DT::INT);
        QTest::newRow("showcase bit 2 before bit 3")
            << 0 << 0 << false << makeRecord(3, 7, {{22, 0x0C}}) << key(Names::sidu_showcase_error) << "2"
            << "2" << U << int(DT::INT);
        QTest::newRow("showcase error byte without trouble bits")
            << 0 << 0 << false << makeRecord(3, 7, {{16, 9}}) << key(Names::sidu_showcase_error) << "9"
            << "9" << U << int(DT::INT);
        QTest::newRow("showcase SH target")
            << 0 << 0 << false << makeRecord(3, 7, {{19, 0x82}}) << key(Names::sidu_showcase_sh_targetting) << "82"
            << "-2" << int(VK::TEMP_DIFF) << int(DT::INT);
        // Without a sensor type in byte 23, a zero air field shows as code 0 (300.00). With sensor
        // type 1, the zero temperature maps to the nearest air entry, code 190 (−0.06).
        QTest::newRow("showcase without sensor type and air 0 shows code 0")
            << 0 << 0 << false << makeRecord(3, 7) << key(Names::idu_air_temp) << "0"
            << "300.00" << int(VK::TEMP) << int(DT::FLOAT);
        QTest::newRow("showcase with a sensor type and air 0 shows the nearest entry")
            << 0 << 0 << false << makeRecord(3, 7, {{23, 1}}) << key(Names::idu_air_temp) << "be"
            << "-0.06" << int(VK::TEMP) << int(DT::FLOAT);
        QTest::newRow("showcase sensor type 11 leaves a pipe at 0 on code 0")
            << 0 << 0 << false << makeRecord(3, 7, {{23, 11}}) << key(Names::idu_pipe_in_temp) << "0"
            << "300.00" << int(VK::TEMP) << int(DT::FLOAT);
        // 30.4 lies between air entries 100 (30.46) and 101 (30.09); the pipe items show the code on the pipe curve.
        QTest::newRow("showcase pipe-in through the air curve")
            << 0 << 0 << false << makeRecord(3, 7, {{26, 0x01}, {27, 0x30}}) << key(Names::idu_pipe_in_temp) << "64"
            << "30.10" << int(VK::TEMP) << int(DT::FLOAT);
    }

    // The table's refrigerant is set before initialize() rebuilds the tables, so the pressure rows
    // use the right curves.
    void specialKinds()
    {
        QFETCH(int, place);
        QFETCH(int, refrigerant);
        QFETCH(bool, imperial);
        QFETCH(QByteArray, frame);
        QFETCH(QString, name);
        QFETCH(QString, raw);
        QFETCH(QString, shown);
        QFETCH(int, kind);
        QFETCH(int, type);
        S()->setConnectPlace(place);
        S()->setRefrigerantType(refrigerant);
        mParser->initialize();
        setImperial(imperial);
        mParser->parsingIduData(frame);
        checkItem(name, 3, raw, shown, kind, type);
        QCOMPARE(S()->status(), QStringLiteral("OK"));
    }

    void specialHeadersMatchTheDecoders_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("rows");

        // The rows count the header rows of each special kind's table, at kIduTable plus the kind
        // number.
        QTest::newRow("AWHP") << 1 << 1;
        QTest::newRow("DXC") << 2 << 5;
        QTest::newRow("FAU") << 3 << 2;
        QTest::newRow("GHU") << 4 << 1;
        QTest::newRow("WHU") << 5 << 20;
        QTest::newRow("cascade") << 6 << 30;
        QTest::newRow("showcase") << 7 << 16;
    }

    void specialHeadersMatchTheDecoders()
    {
        QFETCH(int, kind);
        QFETCH(int, rows);
        const QStringList keys = tableKeys(IDU5ProtocolParser::kIduTable + kind);
        QCOMPARE(keys.size(), rows);

        // A record of the kind writes exactly the table's keys among the special items, and no other kind's.
        mParser->parsingIduData(makeRecord(3, kind));
        QStringList written;
        const auto map = store()->getMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            // Special items are told apart by the "sidu_" prefix. Only those stored for unit 3 are
            // collected.
            if (it.key().startsWith(QLatin1String("sidu_")) && it.value().contains(3))
                written << it.key();
        }
        QStringList expected = keys;
        expected.sort();
        written.sort();
        QCOMPARE(written, expected);
    }

    void unitLists()
    {
        // Units are listed in the order they are first seen, and a repeat (unit 3 again) is not
        // added twice.
        mParser->parsingIduData(makeRecord(3, 5));
        mParser->parsingIduData(makeRecord(2, 5));
        mParser->parsingIduData(makeRecord(3, 5));
        QCOMPARE(mParser->whuUnits, (QList<int>{3, 2}));

        mParser->parsingIduData(makeRecord(4, 1));
        mParser->parsingIduData(makeRecord(5, 2));
        mParser->parsingIduData(makeRecord(6, 3));
        mParser->parsingIduData(makeRecord(7, 4));
        QCOMPARE(mParser->awhpUnits, QList<int>{4});
        QCOMPARE(mParser->dxcUnits, QList<int>{5});
        QCOMPARE(mParser->fauUnits, QList<int>{6});
        QCOMPARE(mParser->ghuUnits, QList<int>{7});

        // Cascade and showcase units are not listed.
        mParser->parsingIduData(makeRecord(8, 6));
        mParser->parsingIduData(makeRecord(9, 7));
        QVERIFY(mParser->cascadeUnits.isEmpty());
        QVERIFY(mParser->showcaseUnits.isEmpty());

        // A unit that changes its kind keeps the items and list places of both.
        mParser->parsingIduData(makeRecord(3, 3));
        QCOMPARE(mParser->whuUnits, (QList<int>{3, 2}));
        QCOMPARE(mParser->fauUnits, (QList<int>{6, 3}));
        QVERIFY(store()->item(key(Names::sidu_whu_number), 3));
        QVERIFY(store()->item(key(Names::sidu_fau_number), 3));

        // The header builders start the lists afresh.
        mParser->initialize();
        QVERIFY(mParser->whuUnits.isEmpty());
        QVERIFY(mParser->fauUnits.isEmpty());
    }

    // --- Two-set block ------------------------------------------------------------------------------------------

    void twoSet_data()
    {
        QTest::addColumn<Patch>("patch");
        itemColumns();
        const int U = VK::UNKNOWN;

        // Byte 23 = 0x98: bit 7 adds a half degree to the low seven bits, 24, giving 24.5.
        QTest::newRow("set temperature with a half degree")
            << Patch{{23, 0x98}} << key(Names::idu_2set_setting_temp) << "-"
            << "24.5" << int(VK::TEMP) << int(DT::FLOAT);
        // Bytes 29 and 30 hold the whole degrees of cooling (26) and heating (20). Byte 31 = 0x53
        // holds their tenths: 5 for cooling, 3 for heating.
        QTest::newRow("cooling set temperature with tenths")
            << Patch{{29, 26}, {30, 20}, {31, 0x53}} << key(Names::idu_2set_cooling_set_temp) << "-"
            << "26.5" << int(VK::TEMP) << int(DT::FLOAT);
        QTest::newRow("heating set temperature with tenths")
            << Patch{{29, 26}, {30, 20}, {31, 0x53}} << key(Names::idu_2set_heating_set_temp) << "-"
            << "20.3" << int(VK::TEMP) << int(DT::FLOAT);
        // Bit 7 of byte 30 is occupancy. Masking it off leaves 0x14 = 20 for heating.
        QTest::newRow("heating set temperature ignores the occupancy bit")
            << Patch{{30, 0x94}, {31, 0x53}} << key(Names::idu_2set_heating_set_temp) << "-"
            << "20.3" << int(VK::TEMP) << int(DT::FLOAT);
        QTest::newRow("occupancy is bit 7 of byte 30") << Patch{{30, 0x94}} << key(Names::idu_2set_occupancy) << "1"
                                                       << "1" << U << int(DT::INT);
        QTest::newRow("deadband") << Patch{{33, 0x25}} << key(Names::idu_2set_deadband) << "-"
                                  << "2.5" << U << int(DT::FLOAT);
        // Byte 25 = 0x9E is 30 plus a half degree, 30.5 °C, which is 86.90 in F.
        QTest::newRow("cooling maximum in F") << Patch{{25, 0x9E}} << key(Names::idu_2set_cooling_max) << "-"
                                              << "86.90" << int(VK::TEMP) << int(DT::FLOAT);
        // Byte 22 = 0x53 gives fan step 5 and mode 3.
        QTest::newRow("fan step") << Patch{{22, 0x53}} << key(Names::idu_2set_setting_fan_step) << "5"
                                  << "5" << U << int(DT::WIND);
        QTest::newRow("mode") << Patch{{22, 0x53}} << key(Names::idu_2set_oper_mode) << "3"
                              << "3" << U << int(DT::MODE);
        // Byte 32 = 0xC7 gives both the fan step trace (6) and the thermo flag (1).
        QTest::newRow("fan step trace") << Patch{{32, 0xC7}} << key(Names::idu_2set_fan_step_trc) << "6"
                                        << "6" << U << int(DT::WIND);
        QTest::newRow("thermo") << Patch{{32, 0xC7}} << key(Names::idu_2set_thermo) << "1"
                                << "1" << U << int(DT::INT);
        QTest::newRow("auto") << Patch{{24, 0x01}} << key(Names::idu_2set_auto) << "1"
                              << "1" << int(VK::ONOFF) << int(DT::SWITCH);
    }

    void twoSet()
    {
        QFETCH(Patch, patch);
        QFETCH(QString, name);
        QFETCH(QString, raw);
        QFETCH(QString, shown);
        QFETCH(int, kind);
        QFETCH(int, type);
        S()->setIsSupport2SetIduProtocol(true);
        // A row whose tag ends in " in F" switches to imperial units, so one data table can hold
        // both unit systems.
        setImperial(QByteArray(QTest::currentDataTag()).endsWith(" in F"));
        // 36 bytes is the shortest record that carries the two-set block.
        mParser->parsingIduData(makeRecord(3, 0, patch, 36));
        checkItem(name, 3, raw, shown, kind, type);
    }

    void twoSetWrittenOnlyWhenCarried_data()
    {
        QTest::addColumn<bool>("supported");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("written");

        // The block is written only when the option is on and the record has at least 36 bytes.
        // The record itself is decoded in every case.
        QTest::newRow("supported, 36 bytes") << true << 36 << true;
        QTest::newRow("supported, 35 bytes") << true << 35 << false;
        QTest::newRow("not supported") << false << 40 << false;
    }

    void twoSetWrittenOnlyWhenCarried()
    {
        QFETCH(bool, supported);
        QFETCH(int, length);
        QFETCH(bool, written);
        S()->setIsSupport2SetIduProtocol(supported);
        mParser->parsingIduData(makeRecord(3, 0, {{23, 0x98}}, length));
        QCOMPARE(store()->item(key(Names::idu_2set_setting_temp), 3) != nullptr, written);
        // The record itself is decoded either way.
        QVERIFY(store()->item(key(Names::idu_type), 3));
        QCOMPARE(S()->status(), QStringLiteral("OK"));
    }

    void twoSetUnitRange()
    {
        // Called on its own, the block checks its unit number like a record.
        mParser->parsingTwoSetData(makeRecord(65, 0, {{23, 0x98}}, 36));
        mParser->parsingTwoSetData(makeRecord(17, 0, {{23, 0x98}}, 36));
        mParser->parsingTwoSetData(makeRecord(0, 0, {{23, 0x98}}, 36));
        QVERIFY(store()->getMap().isEmpty());
    }

    // --- Header table 5008 --------------------------------------------------------------------------------------

    void iduHeader_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("baud");
        QTest::addColumn<QStringList>("tail");

        const QString humidity = key(Names::idu_out_humidity);
        const QString lock = key(Names::idu_lock);
        // Twelve rows always come first, in this order. Humidity and lock are added only at the
        // outdoor unit, and lock alone at an indoor unit at 1200 baud.
        QTest::newRow("outdoor unit") << 0 << 9600 << QStringList{humidity, lock};
        QTest::newRow("indoor unit at 1200 baud") << 1 << 1200 << QStringList{lock};
        QTest::newRow("indoor unit at 9600 baud has no lock") << 1 << 9600 << QStringList{};
    }

    void iduHeader()
    {
        QFETCH(int, place);
        QFETCH(int, baud);
        QFETCH(QStringList, tail);
        HeaderDbHelper::instance()->clear();
        S()->setConnectPlace(place);
        S()->setCurrentBaudRate(baud);
        mParser->initialize();
        // initialize() can run again without duplicating any header row.
        mParser->initialize(); // a second run adds no row twice

        QStringList expected;
        for (int k : {Names::idu_capacity, Names::idu_mode, Names::idu_wind, Names::idu_eev, Names::idu_air_temp,
                      Names::idu_pipe_in_temp, Names::idu_pipe_out_temp, Names::idu_scsh, Names::idu_type,
                      Names::idu_comm_count, Names::idu_central_control_address, Names::idu_error_number})
            expected << key(k);
        expected << tail;
        QCOMPARE(tableKeys(IDU5ProtocolParser::kIduTable), expected);
        // The cascade table keeps its 30 rows at any connection place and baud rate.
        QCOMPARE(tableKeys(IDU5ProtocolParser::kIduTable + IDU5ProtocolParser::Cascade).size(), 30);
    }

    // --- TLV messages -------------------------------------------------------------------------------------------

    void tlvCommCount_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("next");

        // Each message increments the stored counter. With no stored value it starts at 0, and 256
        // wraps back to 0.
        QTest::newRow("first message") << QString() << "0";
        QTest::newRow("second message") << "0"
                                        << "1";
        QTest::newRow("255 is followed by 256") << "255"
                                                << "256";
        QTest::newRow("256 wraps to 0") << "256"
                                        << "0";
    }

    void tlvCommCount()
    {
        QFETCH(QString, stored);
        QFETCH(QString, next);
        // A null stored value leaves the store without a counter, as for the first message of a
        // unit.
        if (!stored.isNull())
            store()->setItem(key(Names::idu_comm_count), 5, "-", stored, VK::UNKNOWN, DT::INT);
        // Entry 389 sets the capacity. Any entry makes the message count for the counter.
        mParser->parsingTlvMessage(tlvMessage({{389, 40}}), 5);
        // parsingTlvMessage only fills the parser's record; nothing reaches the store until
        // updateUnitProperties runs for the same unit.
        mParser->updateUnitProperties(5);
        checkItem(key(Names::idu_comm_count), 5, QString::number(next.toInt(), 16), next, VK::UNKNOWN, DT::INT);
    }

    void tlvItems_data()
    {
        QTest::addColumn<Patch>("entries");
        itemColumns();
        using E = Patch;
        const int U = VK::UNKNOWN;

        // Entry 705 = 0x3A is shown as its two nibbles, "3/a".
        QTest::newRow("central address as two nibbles")
            << E{{705, 0x3A}} << key(Names::idu_central_control_address) << "-"
            << "3/a" << U << int(DT::INT);
        // A TLV message always stores type 0, whatever entry 396 carries.
        QTest::newRow("type is always 0") << E{{396, 0x17}} << key(Names::idu_type) << "0"
                                          << "0" << U << int(DT::STRING);
        QTest::newRow("fan step is two bits") << E{{386, 7}} << key(Names::idu_fan_step) << "3"
                                              << "3" << U << int(DT::WIND);
        // Entry 397 = 0xC5 keeps its low seven bits, 0x45 = 69, with no sign.
        QTest::newRow("SC/SH target is seven bits") << E{{397, 0xC5}} << key(Names::idu_de_temp_scsh_tgt_real) << "45"
                                                    << "69" << int(VK::TEMP_DIFF) << int(DT::INT);
        // Entries 390 and 388 use only their low byte: 0x164 gives air code 100 (30.46), and 0x1C8
        // gives error 200.
        QTest::newRow("air code") << E{{390, 0x164}} << key(Names::idu_air_temp) << "64"
                                  << "30.46" << int(VK::TEMP) << int(DT::FLOAT);
        // Pipe-in code 100 is 30.10 °C, and 30.10 × 1.8 + 32 = 86.18 F.
        QTest::newRow("pipe-in code in F") << E{{391, 100}} << key(Names::idu_pipe_in_temp) << "64"
                                           << "86.18" << int(VK::TEMP) << int(DT::FLOAT);
        QTest::newRow("error") << E{{388, 0x1C8}} << key(Names::idu_error_number) << "c8"
                               << "200" << U << int(DT::INT);
        // The mode is built from entries 387, 394 and 393 together, and here comes out as 7.
        QTest::newRow("mode from cooling, heating and thermo")
            << E{{387, 1}, {394, 3}, {393, 1}} << key(Names::idu_mode) << "7"
            << "7" << U << int(DT::MODE);
        // When one id appears twice, the later value (20) wins, with hex raw 14.
        QTest::newRow("a later entry overwrites an earlier one")
            << E{{389, 10}, {389, 20}} << key(Names::idu_capacity) << "14"
            << "20" << int(VK::CALORY) << int(DT::INT);
    }

    void tlvItems()
    {
        QFETCH(Patch, entries);
        QFETCH(QString, name);
        QFETCH(QString, raw);
        QFETCH(QString, shown);
        QFETCH(int, kind);
        QFETCH(int, type);
        setImperial(QByteArray(QTest::currentDataTag()).endsWith(" in F"));
        mParser->parsingTlvMessage(tlvMessage(entries), 5);
        mParser->updateUnitProperties(5);
        checkItem(name, 5, raw, shown, kind, type);
    }

    void tlvAddressOnlyWritesAddressAndCounter()
    {
        // A message with only the address writes the address and the counter, and no other item.
        mParser->parsingTlvMessage(tlvMessage({{705, 0x3A}}), 5);
        mParser->updateUnitProperties(5);
        QStringList written;
        const auto map = store()->getMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (it.value().contains(5))
                written << it.key();
        }
        written.sort();
        QCOMPARE(written, (QStringList{key(Names::idu_central_control_address), key(Names::idu_comm_count)}));
    }

    void tlvPartialMessageUsesTheLastKnownState()
    {
        // The outdoor mode is 1, so SC/SH is the superheat 12.68 − 30.10 = −17.42.
        S()->setMasterOduOperMode(1);
        mParser->parsingTlvMessage(tlvMessage({{387, 1}, {394, 1}, {386, 2}, {391, 100}, {392, 150}}), 5);
        mParser->updateUnitProperties(5);
        QCOMPARE(store()->value(key(Names::idu_wind), 5), QStringLiteral("2"));
        QCOMPARE(store()->value(key(Names::idu_scsh), 5), QStringLiteral("-17.42"));

        // A message with the fan step only: the wind follows the stored run flag; mode and SC/SH stay.
        store()->setItem(key(Names::idu_mode), 5, "1", "sentinel", VK::UNKNOWN, DT::MODE);
        store()->setItem(key(Names::idu_scsh), 5, "-", "sentinel", VK::TEMP_DIFF, DT::FLOAT);
        mParser->parsingTlvMessage(tlvMessage({{386, 3}}), 5);
        mParser->updateUnitProperties(5);
        checkItem(key(Names::idu_wind), 5, "3", "3", VK::UNKNOWN, DT::WIND);
        QCOMPARE(store()->value(key(Names::idu_mode), 5), QStringLiteral("sentinel"));
        QCOMPARE(store()->value(key(Names::idu_scsh), 5), QStringLiteral("sentinel"));

        // The unit stops: the stored fan step is kept as raw but shown as 0.
        mParser->parsingTlvMessage(tlvMessage({{387, 0}}), 5);
        mParser->updateUnitProperties(5);
        checkItem(key(Names::idu_wind), 5, "3", "0", VK::UNKNOWN, DT::WIND);
        checkItem(key(Names::idu_mode), 5, "1", "0", VK::UNKNOWN, DT::MODE);
    }

    void tlvUnitRange_data()
    {
        QTest::addColumn<int>("unit");
        // Unit numbers −1, 0, 17 and 65 are all refused, and nothing reaches the store.
        QTest::newRow("-1") << -1;
        QTest::newRow("0") << 0;
        QTest::newRow("above the configured count") << 17;
        QTest::newRow("65") << 65;
    }

    void tlvUnitRange()
    {
        QFETCH(int, unit);
        mParser->parsingTlvMessage(tlvMessage({{389, 40}}), unit);
        mParser->updateUnitProperties(unit);
        QVERIFY(store()->getMap().isEmpty());
    }

    void tlvWriterChecksTheRecordsUnit()
    {
        // The record belongs to unit 5, so updating units 6 or 4 writes nothing.
        mParser->parsingTlvMessage(tlvMessage({{389, 40}}), 5);
        mParser->updateUnitProperties(6);
        mParser->updateCommonUnitProperties(4);
        QVERIFY(store()->getMap().isEmpty());
        // The record is reset by the next message: nothing of the earlier one survives.
        mParser->parsingTlvMessage(tlvMessage({{705, 0x12}}), 6);
        QCOMPARE(mParser->unitRecord->capacity, -1);
        QCOMPARE(mParser->unitRecord->unitNumber, 6);
    }
};

OSTREL_TEST_MAIN(TestIdu5ProtocolParser)
#include "tst_idu5protocolparser.moc"
