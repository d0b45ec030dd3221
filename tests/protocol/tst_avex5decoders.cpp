/*
 * Unit tests for the generation-5 parser's page decoders. Each case builds an outdoor-link frame
 * with page() and hands it straight to one decoder of a DecoderProbe. It then reads the item that
 * decoder stored in the PropertyDbHelper singleton and compares its shown text, raw hex text,
 * value kind and data type. init() resets the shared Settings singleton and makes a fresh parser,
 * whose tables prepare() rebuilds for a refrigerant and unit choice. Unit conversion is connected
 * once, so stored values arrive already converted. The rejection cases check that a refused frame
 * leaves the store, the master mode and every flag block untouched.
 */
#include "fixtures/testenv.h"
#include "model/monitoringitemnames.h"
#include "model/propertydbhelper.h"
#include "model/propertydbitem.h"
#include "model/settings.h"
#include "model/unitconversioncontroller.h"
#include "model/valuekind.h"
#include "protocol/packetcheck.h"
#include "protocol/vrf/avex5protocolparser.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using TxType = settings::requestTx::ENUM_REQUEST_TX_TYPE;

// Accessor for the Settings singleton. Values set here survive from one test to the next unless
// init() or cleanup() sets them again.
Settings *S()
{
    return Settings::instance();
}

// Accessor for the item store singleton. init() and cleanup() both clear it, so each case sees
// only what its own frame wrote.
PropertyDbHelper *store()
{
    return PropertyDbHelper::instance();
}

// Pairs of (position, value) to write into a page.
QByteArray patch(std::initializer_list<int> bytes)
{
    // Each int is narrowed to a char, so positions and values above 255 lose their high bits;
    // callers keep both within a byte.
    QByteArray p;
    for (int b : bytes)
        p.append(char(b));
    return p;
}

// An outdoor-link frame of `length` bytes: STX, length, entry, unit byte, zeros with the patch applied, and the
// CRC-16 high byte first.
QByteArray page(int entry, int unitByte, int length, const QByteArray &bytes = QByteArray())
{
    // The frame starts zero-filled, so every position the patch leaves alone decodes as a zero
    // reading.
    QByteArray frame(length, '\0');
    frame[0] = 0x02;
    frame[1] = char(length);
    frame[2] = char(entry);
    frame[3] = char(unitByte);
    // Pairs are read two at a time and an odd trailing byte is dropped. The position is taken as
    // unsigned so positions from 128 up still index forward, and it must lie inside the frame.
    for (int i = 0; i + 1 < bytes.size(); i += 2)
        frame[quint8(bytes.at(i))] = bytes.at(i + 1);
    // The CRC is computed after the patch, over the frame as it stands with its last two bytes
    // still zero, so every built frame carries a matching CRC unless a test overwrites it later.
    const int crc = PacketCheck::calcCrc16(frame);
    frame[length - 2] = char(crc >> 8);
    frame[length - 1] = char(crc & 0xFF);
    return frame;
}

// Expected shown text of an item the page must not write.
const QString kAbsent = QStringLiteral("<absent>");

// Full lengths of each page kind. rejectedPages uses shorter lengths to show where each decoder
// stops accepting, for example a 72-byte cycle page that ends inside byte 70.
constexpr int kCycleLength = 80;
// The extended cycle page adds bytes 72 to 77 for the second heat-exchanger temperatures and byte
// 78 as the sub-model marker.
constexpr int kExtendedLength = 90;
constexpr int kInverterFanLength = 30;
constexpr int kEmergencyLength = 16;
constexpr int kStatusLength = 20;

// Opens the parser's tables and flag blocks to the test.
class DecoderProbe : public Avex5ProtocolParser
{
public:
    using Avex5ProtocolParser::Avex5ProtocolParser;
    using Avex5ProtocolParser::mFanLimitFlags;
    using Avex5ProtocolParser::mInvLimitFlags;
    using Avex5ProtocolParser::mStatusFlags;

    // Reads one entry from the parser's own tables. QVector::value returns -9999 for a raw value
    // outside the table, so an out-of-range lookup shows as that number and not as a crash.
    double table(const QString &name, int raw) const
    {
        const QMap<QString, const QVector<double> *> temps{
            {"air", &mAirTempTable},   {"suction", &mSuctionTempTable},     {"pipe", &mPipeTempTable},
            {"cond", &mCondTempTable}, {"discharge", &mDischargeTempTable}, {"evap", &mEvapTempTable},
        };
        // The pressure tables hold ints, so these two lookups return whole numbers widened to
        // double.
        if (name == "high")
            return mHighPressTable.value(raw, -9999);
        if (name == "low")
            return mLowPressTable.value(raw, -9999);
        return temps.value(name)->value(raw, -9999);
    }
    // Returns a reference into the parser, which stays valid only while mParser lives. Any name
    // other than "high" gives the low-pressure table.
    const QVector<int> &pressure(const QString &name) const
    {
        return name == "high" ? mHighPressTable : mLowPressTable;
    }
};

// Turns a MonitoringItemNames position into the string key under which the store files the item.
QString key(int position)
{
    return MonitoringItemNames::instance()->key(position);
}

} // namespace

// mParser is rebuilt for every test. The parser keeps per-instance state, such as its flag blocks
// and the once-only sub-model switch, and a fresh one keeps that state from leaking between cases.
class TestAvex5Decoders : public QObject
{
    Q_OBJECT

    std::unique_ptr<DecoderProbe> mParser;

    // Builds the parser's tables for a refrigerant and sets the user's units.
    void prepare(int refrigerant, bool imperial)
    {
        // The refrigerant goes into Settings before initTableInfo() so that the tables are built
        // for it; conversionTables shows different values per refrigerant after this call.
        S()->setRefrigerantType(refrigerant);
        mParser->initTableInfo();
        // Temperature(1) and Pressure(1) are the imperial choices. The rows marked imperial expect
        // °F and psi text, such as 1258 kPa shown as 182.46.
        S()->setTemperatureUnit(imperial ? settings::unit::Temperature(1) : settings::unit::Temperature(0));
        S()->setPressureUnit(imperial ? settings::unit::Pressure(1) : settings::unit::Pressure(0));
    }

    // A shown value of kAbsent means the item must not exist at all. Otherwise the raw text is the
    // hex the decoder stored, e.g. "3ff" for 1023. A failing check returns from this helper only,
    // and the running test still records the failure.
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

    // Columns shared by the item tables.
    static void itemColumns()
    {
        QTest::addColumn<int>("refrigerant");
        QTest::addColumn<bool>("imperial");
        QTest::addColumn<int>("unitByte");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
    }

private slots:
    // The converter is told that decoded values arrive in the 0 units, the metric choice prepare()
    // uses, so imperial rows get converted text.
    void initTestCase()
    {
        // Wired as the main widget wires them: each stored value is converted to the user's units at once.
        UnitConversionController::instance()->setSourceUnits(0, 0, 0, 0);
        // This is connected once for the whole run because the store and the controller are
        // singletons; connecting in init() would stack a duplicate connection per test and convert
        // each item more than once.
        connect(store(), &PropertyDbHelper::doUnitConversion, UnitConversionController::instance(),
                &UnitConversionController::onUnitConversion);
    }

    void init()
    {
        // 130 is the base model type that extendedCyclePage needs before a marked page can switch
        // it to a sub model.
        S()->setProtocolType(130);
        // With an outdoor count of 1, unit bytes 100 and 101 (master and one slave) are accepted;
        // the rejection rows show 102 refused at this count.
        S()->setOdu(1);
        // Under request type 2 the control item reads "N"; statusItems sets other types per row.
        S()->setRequestTxType(TxType(2));
        // Starts from "OK" so that a decoder's "PAGE ERR" shows as a change.
        S()->setStatus(QStringLiteral("OK"));
        // Zero here means the 55.3 decoded in cycleSettingsSideEffects is a real change and fires
        // the change signal.
        S()->setMasterODUCondensationTemp(0);
        mParser.reset(new DecoderProbe(130));
        // Tables for refrigerant 0 in metric units are the default for every test that does not
        // call prepare() itself.
        prepare(0, false);
        store()->clear();
    }

    void cleanup()
    {
        mParser.reset();
        store()->clear();
        // Units go back to metric so nothing run after the last test inherits imperial settings.
        S()->setTemperatureUnit(settings::unit::Temperature(0));
        S()->setPressureUnit(settings::unit::Pressure(0));
    }

    // --- Conversion tables ---------------------------------------------------------------------------------

    void conversionTables_data()
    {
        // Raw values are 10-bit readings and each table row spans four raw steps, so raw 256 is
        // row 64 and raw 768 is row 192, as the row names say.
        QTest::addColumn<int>("refrigerant");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("raw");
        QTest::addColumn<double>("expected");

        // Row 0 holds the highest air temperature, 220.0, and the last row holds -100.0.
        QTest::newRow("air row 0") << 0 << "air" << 0 << 220.0;
        QTest::newRow("air row 64") << 0 << "air" << 256 << 45.9;
        // 4 × 255 = 1020 is the last row, and readings past it (1021, 1023) return that row's
        // value instead of interpolating toward a row that does not exist.
        QTest::newRow("air 1021 is the last row") << 0 << "air" << 1021 << -100.0;
        QTest::newRow("air 1023 is the last row") << 0 << "air" << 1023 << -100.0;
        QTest::newRow("suction row 192") << 0 << "suction" << 768 << -14.1;
        // The pipe table keeps row 64's value for raw 257 and 259, while the air table reads 45.9
        // at raw 256.
        QTest::newRow("pipe quarter 1 keeps the row") << 0 << "pipe" << 257 << 46.1;
        QTest::newRow("pipe quarter 3 keeps the row") << 0 << "pipe" << 259 << 46.1;
        QTest::newRow("discharge in whole degrees") << 0 << "discharge" << 768 << 62.0;
        QTest::newRow("discharge last row") << 0 << "discharge" << 1022 << -18.0;
        QTest::newRow("high R410A full scale") << 0 << "high" << 1020 << 7500.0;
        // The refrigerant indices pair with names as the rows show: 0 R410A, 1 R22, 2 R32, 3
        // R134a. Only R22 has its own pressure tables.
        QTest::newRow("high R32 shares R410A") << 2 << "high" << 512 << 3350.0;
        QTest::newRow("low R134a shares R410A") << 3 << "low" << 768 << 2176.0;
        QTest::newRow("high R22") << 1 << "high" << 768 << 3265.0;
        QTest::newRow("low R22 full scale") << 1 << "low" << 1023 << 1500.0;
        QTest::newRow("cond R410A row 128") << 0 << "cond" << 512 << 55.3;
        QTest::newRow("evap R22 row 64") << 1 << "evap" << 256 << -10.1;
        QTest::newRow("cond R32 row 64") << 2 << "cond" << 256 << 17.1;
        QTest::newRow("evap R32 row 192") << 2 << "evap" << 768 << 36.6;
        QTest::newRow("cond R134a flat at the top") << 3 << "cond" << 1023 << 100.8;
        QTest::newRow("evap R134a row 0") << 3 << "evap" << 0 << -24.6;
        // Any refrigerant index outside 0 to 3 falls back to the R410A tables.
        QTest::newRow("unknown refrigerant reads as R410A") << 7 << "cond" << 512 << 55.3;
    }

    void conversionTables()
    {
        QFETCH(int, refrigerant);
        QFETCH(QString, table);
        QFETCH(int, raw);
        QFETCH(double, expected);
        prepare(refrigerant, false);
        // QCOMPARE on doubles uses Qt's fuzzy comparison, so the table values only need to match
        // the one-decimal literals to within that tolerance.
        QCOMPARE(mParser->table(table, raw), expected);
    }

    // Quarter steps between rows: interpolated for the sensors, whole rows for the pipe sensor, truncated whole
    // kPa for the pressures. Checked over every row so a slip anywhere in a table shows.
    void quarterSteps_data()
    {
        // One row per known refrigerant; each row walks every table built for it.
        QTest::addColumn<int>("refrigerant");
        for (int r = 0; r < 4; ++r)
            QTest::addRow("refrigerant %d", r) << r;
    }

    // Between rows 4i and 4i+4, raw 4i+j must equal a + j·(b−a)/4; with a = 10 and b = 12, raw
    // 4i+2 must read 11.
    void quarterSteps()
    {
        QFETCH(int, refrigerant);
        prepare(refrigerant, false);
        // The loop variable is a QString built from each literal, because table() takes a QString
        // name.
        for (const QString name : {"air", "suction", "cond", "evap", "discharge"}) {
            for (int i = 0; i < 255; ++i) {
                const double a = mParser->table(name, 4 * i);
                const double b = mParser->table(name, 4 * i + 4);
                for (int j = 1; j < 4; ++j) {
                    const double t = mParser->table(name, 4 * i + j);
                    // The 1e-9 tolerance absorbs the last-bit differences that a different order
                    // of floating-point operations can produce.
                    if (qAbs(t - (a + j * (b - a) / 4)) > 1e-9)
                        QFAIL(qPrintable(QStringLiteral("%1[%2] = %3").arg(name).arg(4 * i + j).arg(t)));
                }
            }
        }
        // Clearing the two low bits maps 257, 258 and 259 onto 256, so each pipe reading must
        // equal its row's value.
        for (int r = 0; r < 1024; ++r)
            QCOMPARE(mParser->table("pipe", r), mParser->table("pipe", r & ~3));
        // Pressure steps use int arithmetic that truncates toward zero: with t[4i] = 100, t[4i+4]
        // = 107 and j = 3, the entry must be 100 + 21/4 = 105.
        for (const QString name : {"high", "low"}) {
            const QVector<int> &t = mParser->pressure(name);
            // 1024 entries cover every 10-bit raw value.
            QCOMPARE(t.size(), 1024);
            for (int i = 0; i < 255; ++i) {
                for (int j = 1; j < 4; ++j)
                    QCOMPARE(t[4 * i + j], t[4 * i] + ((t[4 * i + 4] - t[4 * i]) * j) / 4);
            }
            // Raw 1021 lies past the last row and copies it unchanged.
            QCOMPARE(t[1021], t[1020]);
        }
    }

    // --- Cycle page ----------------------------------------------------------------------------------------

    void cycleItems_data()
    {
        // Each row patches one page and checks one item. Raw is the hex text of the reading, and
        // derived items carry "-" as their raw text.
        itemColumns();
        using N = MonitoringItemNames;
        // Short aliases keep each row on a few lines; the kinds say how the converter treats the
        // value.
        const int P = ValueKind::PRESS, T = ValueKind::TEMP, D = ValueKind::TEMP_DIFF, O = ValueKind::ONOFF;
        const int I = DataType::INT, F = DataType::FLOAT, SW = DataType::SWITCH;

        // refrigerant, imperial, unit byte, bytes, key, unit, raw, shown, kind, type
        QTest::newRow("high press trace")
            << 0 << false << 100 << patch({34, 0x00, 35, 0x01}) << key(N::highpress_trace) << 0 << "100"
            << "1258" << P << I;
        // The 0x0100 = 256 reading gives 1258 kPa, and 1258 × 0.1450377 shows as 182.46 psi.
        QTest::newRow("high press trace psi")
            << 0 << true << 100 << patch({34, 0x00, 35, 0x01}) << key(N::highpress_trace) << 0 << "100"
            << "182.46" << P << I;
        // Bytes 32–33 hold the reading low byte first; 0xFD & 0x03 = 1 leaves 0x100 = 256, so the
        // target shows the same 1258 as the trace.
        QTest::newRow("10-bit field ignores bits 2-7 of its high byte")
            << 0 << false << 100 << patch({32, 0x00, 33, 0xFD}) << key(N::highpress_target) << 0 << "100"
            << "1258" << P << I;
        // Unit byte 101 is the slave, stored as unit 1. Its target keeps the raw text but shows
        // "-", because only the master's page fills it.
        QTest::newRow("high press target is master only")
            << 0 << false << 101 << patch({32, 0x00, 33, 0x01}) << key(N::highpress_target) << 1 << "100"
            << "-" << P << I;
        QTest::newRow("slave still writes the trace")
            << 0 << false << 101 << patch({34, 0x00, 35, 0x01}) << key(N::highpress_trace) << 1 << "100"
            << "1258" << P << I;
        // 0x300 = 768 in the R22 table gives 3265 kPa, and 3265 × 0.1450377 shows as 473.55 psi.
        QTest::newRow("high press R22 psi")
            << 1 << true << 100 << patch({34, 0x00, 35, 0x03}) << key(N::highpress_trace) << 0 << "300"
            << "473.55" << P << I;
        QTest::newRow("low press trace") << 0 << false << 100 << patch({38, 0x00, 39, 0x01}) << key(N::lowpress_trace)
                                         << 0 << "100"
                                         << "503" << P << I;
        QTest::newRow("low press target of a slave")
            << 0 << false << 101 << patch({36, 0x00, 37, 0x01}) << key(N::lowpress_target) << 1 << "100"
            << "-" << P << I;
        // The condensing temperature is read from the high-pressure field: 0x200 = 512 is row 128,
        // 55.3 °C, which is 55.3 × 1.8 + 32 = 131.54 °F.
        QTest::newRow("condensing R410A")
            << 0 << false << 100 << patch({34, 0x00, 35, 0x02}) << key(N::condensing_temp) << 0 << "200"
            << "55.3" << T << F;
        QTest::newRow("condensing R410A in F")
            << 0 << true << 100 << patch({34, 0x00, 35, 0x02}) << key(N::condensing_temp) << 0 << "200"
            << "131.54" << T << F;
        // The evaporating temperature uses the low-pressure field: raw 256 in the R22 table is
        // -10.1 °C, which shows as 13.82 °F.
        QTest::newRow("evaporating R22 in F")
            << 1 << true << 100 << patch({38, 0x00, 39, 0x01}) << key(N::evaporating_temp) << 0 << "100"
            << "13.82" << T << F;
        QTest::newRow("condensing R134a top")
            << 3 << false << 100 << patch({34, 0xFF, 35, 0x03}) << key(N::condensing_temp) << 0 << "3ff"
            << "100.8" << T << F;
        // Metric text keeps one decimal, while converted imperial text keeps two: -100.0 °C
        // becomes -148.00 °F.
        QTest::newRow("air 1021") << 0 << false << 100 << patch({40, 0xFD, 41, 0x03}) << key(N::air_temp) << 0 << "3fd"
                                  << "-100.0" << T << F;
        QTest::newRow("air 1023 in F") << 0 << true << 100 << patch({40, 0xFF, 41, 0x03}) << key(N::air_temp) << 0
                                       << "3ff"
                                       << "-148.00" << T << F;
        QTest::newRow("suction") << 0 << false << 100 << patch({42, 0x00, 43, 0x02}) << key(N::suction_temp) << 0
                                 << "200"
                                 << "6.2" << T << F;
        // Bytes 48–49 give 0x102 = 258, which the pipe table rounds down to row 64, 46.1.
        QTest::newRow("pipe sensor takes the whole row")
            << 0 << false << 100 << patch({48, 0x02, 49, 0x01}) << key(N::heat_exchanger_temp) << 0 << "102"
            << "46.1" << T << F;
        // Raw 768 gives 62.0 °C, which is 62 × 1.8 + 32 = 143.60 °F.
        QTest::newRow("discharge in F") << 0 << true << 100 << patch({44, 0x00, 45, 0x03})
                                        << key(N::inv1_discharge_temp) << 0 << "300"
                                        << "143.60" << T << F;
        // lb_out_temp is read from the same bytes 60–61 as the TVI outlet temperature.
        QTest::newRow("liquid bypass out shares the TVI out field")
            << 0 << false << 100 << patch({60, 0x00, 61, 0x02}) << key(N::lb_out_temp) << 0 << "200"
            << "20.1" << T << F;
        // The superheat trace is suction minus evaporating: 6.2 − 20.1 = −13.9. Being a
        // difference, its °F form only scales by 1.8, giving −25.02, with no +32.
        QTest::newRow("superheat trace") << 0 << false << 100 << patch({42, 0x00, 43, 0x02, 38, 0x00, 39, 0x02})
                                         << key(N::sh_trace) << 0 << "-"
                                         << "-13.9" << D << F;
        QTest::newRow("superheat trace in F")
            << 0 << true << 100 << patch({42, 0x00, 43, 0x02, 38, 0x00, 39, 0x02}) << key(N::sh_trace) << 0 << "-"
            << "-25.02" << D << F;
        // The subcooling trace is the condensing temperature at raw 768 less the temperature read
        // from bytes 62–63.
        QTest::newRow("subcooling trace")
            << 0 << false << 100 << patch({34, 0x00, 35, 0x03, 62, 0x00, 63, 0x02}) << key(N::sc_trace) << 0 << "-"
            << "56.5" << D << F;
        QTest::newRow("subcooler superheat trace")
            << 0 << false << 100 << patch({56, 0x00, 57, 0x03, 38, 0x00, 39, 0x01}) << key(N::scsh_trace) << 0 << "-"
            << "6.2" << D << F;
        // A difference kind again: 82.26 °F of margin is 45.7 °C, the discharge temperature less
        // the condensing one.
        QTest::newRow("discharge margin in F") << 0 << true << 100 << patch({44, 0x00, 45, 0x02, 34, 0x00, 35, 0x02})
                                               << key(N::emer_inv1_discharge) << 0 << "-"
                                               << "82.26" << D << F;
        // The ratio is unchanged by imperial units. Its value fits absolute pressures, i.e. gauge
        // plus about 101 kPa: (3350 + 101) / (503 + 101) ≈ 5.71.
        QTest::newRow("compression ratio is absolute")
            << 0 << true << 100 << patch({34, 0x00, 35, 0x02, 38, 0x00, 39, 0x01}) << key(N::comp_ratio) << 0 << "-"
            << "5.71" << int(ValueKind::RATIO) << F;
        // Byte 70 is a single-byte reading, 64 = 0x40, and its shown text keeps two decimals even
        // in metric.
        QTest::newRow("indoor weighted average")
            << 0 << false << 100 << patch({70, 64}) << key(N::idu_temp_weighted_average) << 0 << "40"
            << "46.10" << T << F;
        QTest::newRow("indoor weighted average of a slave")
            << 0 << false << 101 << patch({70, 64}) << key(N::idu_temp_weighted_average) << 1 << "40"
            << "-" << T << F;
        // The target byte counts tenths: 23 is 2.3 K, and 2.3 × 1.8 = 4.14 as a °F difference.
        QTest::newRow("superheat target in F") << 0 << true << 100 << patch({14, 23}) << key(N::sh_target) << 0 << "17"
                                               << "4.14" << D << F;
        QTest::newRow("subcooler target of a slave")
            << 0 << false << 101 << patch({15, 23}) << key(N::scsh_target) << 1 << "17"
            << "-" << D << F;
        // Byte 6 gives whole Hz, and byte 65 carries the tenths of both inverters: the low nibble
        // 3 of 0x73 gives 45.3, the high nibble 7 gives inverter 2's 50.7.
        QTest::newRow("inverter 1 trace with its tenth")
            << 0 << false << 100 << patch({6, 45, 65, 0x73}) << key(N::inv1_trace) << 0 << "2d"
            << "45.3" << int(ValueKind::HZ) << F;
        QTest::newRow("inverter 2 trace with its tenth")
            << 0 << false << 100 << patch({8, 50, 65, 0x73}) << key(N::inv2_trace) << 0 << "32"
            << "50.7" << int(ValueKind::HZ) << F;
        // The byte counts tens of rpm: 85 becomes 850.
        QTest::newRow("fan trace in tens of rpm")
            << 0 << false << 100 << patch({12, 85}) << key(N::fan2_trace) << 0 << "55"
            << "850" << int(ValueKind::RPM) << I;
        // Low byte first: 0x07D0 = 2000 steps.
        QTest::newRow("main EEV low byte first")
            << 0 << false << 100 << patch({20, 0xD0, 21, 0x07}) << key(N::main_eev) << 0 << "7d0"
            << "2000" << int(ValueKind::EEV) << I;
        QTest::newRow("liquid bypass EEV shares the TVI field")
            << 0 << false << 100 << patch({26, 0x10, 27, 0x01}) << key(N::lb_eev) << 0 << "110"
            << "272" << int(ValueKind::EEV) << I;
        // Bit 0x20 of byte 17 is inverted for the receiver outlet: clear shows 1, set shows 0.
        QTest::newRow("receiver out is inverted, clear")
            << 0 << false << 100 << QByteArray() << key(N::port_receiver_out) << 0 << "0"
            << "1" << O << SW;
        QTest::newRow("receiver out is inverted, set")
            << 0 << false << 100 << patch({17, 0x20}) << key(N::port_receiver_out) << 0 << "1"
            << "0" << O << SW;
        QTest::newRow("accumulator valve is inverted")
            << 0 << false << 100 << patch({17, 0x08}) << key(N::port_accum_valve) << 0 << "1"
            << "0" << O << SW;
        // The four-way valve bit 0x80 is not inverted.
        QTest::newRow("four-way valve") << 0 << false << 100 << patch({17, 0x80}) << key(N::port_4way) << 0 << "1"
                                        << "1" << O << SW;
        // The dry contact combines bits 0x80 and 0x40 of byte 19: with both set it shows 0, with
        // only 0x80 it shows 1.
        QTest::newRow("dry contact with both bits")
            << 0 << false << 100 << patch({19, 0xC0}) << key(N::port_dry_contact) << 0 << "-"
            << "0" << O << SW;
        QTest::newRow("dry contact with one bit")
            << 0 << false << 100 << patch({19, 0x80}) << key(N::port_dry_contact) << 0 << "-"
            << "1" << O << SW;
        // 0xA5 keeps the high nibble 0xA, which shows as 10.
        QTest::newRow("comm type is the high nibble")
            << 0 << false << 100 << patch({16, 0xA5}) << key(N::idu_odu_comm_type) << 0 << "a"
            << "10" << int(ValueKind::UNKNOWN) << I;
        // Only the low two bits of the high byte count: 0xFE & 3 = 2, giving 0x2FF = 767.
        QTest::newRow("noise level is 10-bit")
            << 0 << false << 100 << patch({66, 0xFF, 67, 0xFE}) << key(N::noise_level) << 0 << "2ff"
            << "767" << int(ValueKind::UNKNOWN) << I;
        // These rows pin each edge of the snow-depth mapping: up to 247 shows 0, 248 to 976 shows
        // 1, 977 and 979 show 0, and 980 shows 2.
        const struct
        {
            int raw;
            const char *shown;
        } snow[] = {{247, "0"}, {248, "1"}, {976, "1"}, {977, "0"}, {979, "0"}, {980, "2"}};
        for (const auto &s : snow) {
            QTest::addRow("snow depth %d", s.raw)
                << 0 << false << 100 << patch({68, s.raw & 0xFF, 69, s.raw >> 8}) << key(N::snow_deep) << 0
                << QString::number(s.raw, 16) << s.shown << O << SW;
        }
    }

    // Every accepted page must leave the status at "OK", besides writing its item.
    void cycleItems()
    {
        QFETCH(int, refrigerant);
        QFETCH(bool, imperial);
        QFETCH(int, unitByte);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, key);
        QFETCH(int, unit);
        QFETCH(QString, raw);
        QFETCH(QString, shown);
        QFETCH(int, kind);
        QFETCH(int, type);

        prepare(refrigerant, imperial);
        // Every cycle row uses a full 80-byte page, so the extended-only items never appear here.
        mParser->parsingCycleData(page(Avex5ProtocolParser::EntryCycle, unitByte, kCycleLength, bytes));
        checkItem(key, unit, raw, shown, kind, type);
        QCOMPARE(S()->status(), QStringLiteral("OK"));
    }

    // Mode and error first; the master's condensing temperature reaches Settings after the port states and
    // before any pressure item, so a listener of its change already sees the ports but no pressures yet.
    void cycleSettingsSideEffects()
    {
        // The starting values are the opposite of what is expected, so a signal that never fires
        // fails the checks. comp2_oil_level is the last port item and highpress_target the first
        // pressure item in cycleWriteOrder.
        bool portsBefore = false;
        bool pressureBefore = true;
        int changes = 0;
        // The listener is the connection's context object, so the connection goes away with it at
        // the end of this test, before the captured locals do.
        QObject listener;
        connect(S(), &Settings::masterODUCondensationTempChanged, &listener, [&] {
            ++changes;
            portsBefore = store()->item(key(MonitoringItemNames::comp2_oil_level), 0) != nullptr;
            pressureBefore = store()->item(key(MonitoringItemNames::highpress_target), 0) != nullptr;
        });

        // Byte 4 = 0x0E: 0x0E & 3 = 2 is heat mode and 0x0E >> 2 = 3 is the error unit. Byte 13 =
        // 21 is the error number, giving "21-3".
        mParser->parsingCycleData(
            page(Avex5ProtocolParser::EntryCycle, 100, kCycleLength, patch({4, 0x0E, 13, 21, 34, 0x00, 35, 0x02})));
        QCOMPARE(changes, 1);
        QVERIFY(portsBefore);
        QVERIFY(!pressureBefore);
        // The condensing field reads 0x200 = 512, which is 55.3 °C.
        QCOMPARE(S()->masterODUCondensationTemp(), 55.3);
        QCOMPARE(S()->masterOduOperMode(), 2);
        QCOMPARE(S()->operationError(), QStringLiteral("21-3"));
        QCOMPARE(store()->value(key(MonitoringItemNames::oper_mode), 0), QStringLiteral("HEAT"));
        QCOMPARE(store()->value(key(MonitoringItemNames::error_unit_number), 0), QStringLiteral("3"));

        // A slave's page leaves the master's Settings alone.
        mParser->parsingCycleData(
            page(Avex5ProtocolParser::EntryCycle, 101, kCycleLength, patch({4, 0x01, 34, 0x00, 35, 0x03})));
        // The slave page, with byte 4 = 0x01 for cool mode and condensing raw 768, updates only
        // unit 1's items.
        QCOMPARE(changes, 1);
        QCOMPARE(S()->masterOduOperMode(), 2);
        QCOMPARE(store()->value(key(MonitoringItemNames::oper_mode), 1), QStringLiteral("COOL"));
        QCOMPARE(store()->value(key(MonitoringItemNames::condensing_temp), 1), QStringLiteral("76.6"));
    }

    // Tables, recordings and the external link walk the items in the order they were first stored.
    void cycleWriteOrder()
    {
        // doUnitConversion fires once for each stored item, so the collected names give the order
        // in which items were first written.
        QStringList written;
        QObject listener;
        connect(store(), &PropertyDbHelper::doUnitConversion, &listener,
                [&](PropertyDbItem *item) { written << item->name(); });
        // An all-zero page still writes every base item, including the derived ones; the
        // extended-page items are missing because the page is only 80 bytes.
        mParser->parsingCycleData(page(Avex5ProtocolParser::EntryCycle, 100, kCycleLength));

        const QStringList expected{
            "oper_mode",
            "error_number",
            "error_unit_number",
            "idu_odu_comm_type",
            "port_4way",
            "port_4way2",
            "port_receiver_out",
            "port_receiver_in",
            "port_accum_valve",
            "port_inv_preheat",
            "port_inv2_preheat",
            "suction_valve",
            "port_oil_control2",
            "port_oil_control1",
            "hex_valve",
            "port_hex_low_valve",
            "port_hex_high_valve",
            "port_oil_balance",
            "port_dry_contact",
            "port_inv1_backup",
            "port_inv2_backup",
            "comp1_oil_level",
            "comp2_oil_level",
            "highpress_target",
            "highpress_trace",
            "lowpress_target",
            "lowpress_trace",
            "sh_target",
            "sh_trace",
            "scsh_target",
            "scsh_trace",
            "sc_trace",
            "idu_temp_weighted_average",
            "comp_ratio",
            "inv1_target",
            "inv1_trace",
            "inv2_target",
            "inv2_trace",
            "fan1_target",
            "fan1_trace",
            "fan2_target",
            "fan2_trace",
            "main_eev",
            "sub_eev",
            "sc_eev",
            "tvi_eev",
            "lb_eev",
            "vi_eev1",
            "vi_eev2",
            "air_temp",
            "suction_temp",
            "condensing_temp",
            "evaporating_temp",
            "inv1_discharge_temp",
            "inv2_discharge_temp",
            "heat_exchanger_temp",
            "heat_exchanger_up_temp",
            "heat_exchanger_down_temp",
            "sc_pipe_in_temp",
            "sc_pipe_out_temp",
            "sc_pipe_liquid_pipe_temp",
            "tvi_in_temp",
            "tvi_out_temp",
            "lb_out_temp",
            "out_humidity",
            "noise_level",
            "snow_deep",
            "emer_inv1_discharge",
            "emer_inv2_discharge",
        };
        QCOMPARE(written, expected);
    }

    void extendedCyclePage_data()
    {
        QTest::addColumn<int>("protocolType");
        QTest::addColumn<int>("marker");
        QTest::addColumn<bool>("switches");
        // Only marker 0xC0 on a page received while the type is still the base 130 triggers the
        // switch.
        QTest::newRow("marked page of the base model") << 130 << 0xC0 << true;
        QTest::newRow("other marker") << 130 << 0xC1 << false;
        QTest::newRow("already a sub model") << 1002 << 0xC0 << false;
    }

    void extendedCyclePage()
    {
        QFETCH(int, protocolType);
        QFETCH(int, marker);
        QFETCH(bool, switches);
        S()->setProtocolType(protocolType);
        // The model name is set first, so the suffix the switch appends can be checked exactly.
        S()->setModelType(QStringLiteral("Kestra 5"));
        QSignalSpy subModel(mParser.get(), &AbstractProtocolParser::subModelChanged);

        // Bytes 72–77 hold three readings, 0x100, 0x200 and 0x300, which show as 46.1, 20.1 and
        // -2.2; byte 78 is the marker.
        const QByteArray extended =
            page(Avex5ProtocolParser::EntryCycle, 100, kExtendedLength,
                 patch({72, 0x00, 73, 0x01, 74, 0x00, 75, 0x02, 76, 0x00, 77, 0x03, 78, marker}));
        mParser->parsingCycleData(extended);
        checkItem(key(MonitoringItemNames::heat_exchanger_temp2), 0, "100", "46.1", ValueKind::TEMP, DataType::FLOAT);
        checkItem(key(MonitoringItemNames::heat_exchanger_up_temp2), 0, "200", "20.1", ValueKind::TEMP,
                  DataType::FLOAT);
        checkItem(key(MonitoringItemNames::heat_exchanger_down_temp2), 0, "300", "-2.2", ValueKind::TEMP,
                  DataType::FLOAT);

        // The switch happens once per parser, however many marked pages follow.
        mParser->parsingCycleData(extended);
        if (switches) {
            QCOMPARE(subModel.count(), 1);
            // The signal carries the marker byte itself: 0xC0 = 192.
            QCOMPARE(subModel.at(0).at(0).toInt(), 192);
            QCOMPARE(S()->protocolType(), 1003);
            QCOMPARE(S()->modelType(), QStringLiteral("Kestra 5 Zolt"));
        } else {
            QCOMPARE(subModel.count(), 0);
            QCOMPARE(S()->protocolType(), protocolType);
            QCOMPARE(S()->modelType(), QStringLiteral("Kestra 5"));
        }
    }

    // --- Inverter and fan pages ----------------------------------------------------------------------------

    void inverterAndFanItems_data()
    {
        // The fanPage column comes first, so every row starts with that bool.
        QTest::addColumn<bool>("fanPage");
        itemColumns();
        using N = MonitoringItemNames;
        const int I = DataType::INT, F = DataType::FLOAT;
        const int U = ValueKind::UNKNOWN, C = ValueKind::CURRENT, V = ValueKind::VOLTAGE, T = ValueKind::TEMP;
        const QString absent = kAbsent;

        // fan page, refrigerant, imperial, unit byte, bytes, key, unit, raw, shown, kind, type
        QTest::newRow("inverter 1 input current")
            << false << 0 << false << 100 << patch({11, 23}) << key(N::inv1_input_current) << 0 << "17"
            << "4.6" << C << F;
        // Rows show the unit byte pattern: (b − 100) / 4 is the outdoor unit, and the remainder
        // picks inverter 1, inverter 2, fan 1 or fan 2. So 105 is inverter 2 of unit 1. The
        // voltage byte counts fives: 44 × 5 = 220.
        QTest::newRow("b3 105 is inverter 2 of unit 1")
            << false << 0 << false << 105 << patch({12, 44}) << key(N::inv2_input_voltage) << 1 << "2c"
            << "220" << V << I;
        // An inverter 2 page must not write inverter 1's items; kAbsent makes checkItem require
        // that the item is missing.
        QTest::newRow("inverter 2 page leaves inverter 1 alone")
            << false << 0 << false << 101 << patch({8, 33}) << key(N::inv1_error) << 0 << "" << absent << U << I;
        QTest::newRow("inverter 2 error")
            << false << 0 << false << 101 << patch({8, 33}) << key(N::inv2_error) << 0 << "21"
            << "33" << U << I;
        // Only the low six bits count: 0xC5 & 0x3F = 5.
        QTest::newRow("input frequency keeps six bits")
            << false << 0 << false << 100 << patch({18, 0xC5}) << key(N::inv1_frequency_input_voltage) << 0 << "5"
            << "5" << int(ValueKind::HZ) << I;
        // The phase current counts fifths of an ampere: 12 / 5 = 2.4.
        QTest::newRow("phase current in fifths")
            << false << 0 << false << 100 << patch({13, 12}) << key(N::inv1_up_current) << 0 << "c"
            << "2.4" << C << I;
        // A whole-degree 70 °C shows as 158.00 °F.
        QTest::newRow("IPM temperature in F")
            << false << 0 << true << 100 << patch({10, 70}) << key(N::inv1_ipm_temp) << 0 << "46"
            << "158.00" << T << I;
        QTest::newRow("DC link in fives of volts")
            << false << 0 << false << 100 << patch({9, 60}) << key(N::inv1_dc_link_voltage) << 0 << "3c"
            << "300" << V << I;
        QTest::newRow("inverter software version")
            << false << 0 << false << 100 << patch({22, 17}) << key(N::inv1_sw_version) << 0 << "11"
            << "17" << U << I;
        QTest::newRow("no limit gives a dash")
            << false << 0 << false << 100 << QByteArray() << key(N::inv_limited_reason) << 0 << "-"
            << "-" << U << I;
        // The fan 2 current of unit 1 combines byte 13 (23) with the high nibble of byte 14 (7)
        // into 2.37.
        QTest::newRow("b3 107 is fan 2 of unit 1")
            << true << 0 << false << 107 << patch({13, 23, 14, 0x70}) << key(N::fan2_up_current) << 1 << "17"
            << "2.37" << C << F;
        QTest::newRow("fan 1 heat sink in F")
            << true << 0 << true << 102 << patch({10, 55}) << key(N::fan_heatsink_temp) << 0 << "37"
            << "131.00" << T << I;
        QTest::newRow("fan 2 heat sink") << true << 0 << false << 103 << patch({10, 55}) << key(N::fan2_heatsink_temp)
                                         << 0 << "37"
                                         << "55" << T << I;
        QTest::newRow("fan 1 DC link") << true << 0 << false << 102 << patch({9, 60}) << key(N::fan_dc_link_voltage)
                                       << 0 << "3c"
                                       << "300" << V << I;
        // Only fan 1's page carries the DC-link voltage; the fan 2 page must leave it unwritten.
        QTest::newRow("fan 2 has no DC link") << true << 0 << false << 103 << patch({9, 60})
                                              << key(N::fan_dc_link_voltage) << 0 << "" << absent << V << I;
        // Power consumption is stored as the text "-" of string type, whatever the page holds.
        QTest::newRow("power consumption is not sent")
            << true << 0 << false << 102 << QByteArray() << key(N::accrue_power_consumption) << 0 << "-"
            << "-" << U << int(DataType::STRING);
        QTest::newRow("fan 2 error") << true << 0 << false << 103 << patch({8, 5}) << key(N::fan2_error) << 0 << "5"
                                     << "5" << U << I;
        QTest::newRow("fan software version")
            << true << 0 << false << 103 << patch({22, 9}) << key(N::fan2_sw_version) << 0 << "9"
            << "9" << U << I;
    }

    void inverterAndFanItems()
    {
        QFETCH(bool, fanPage);
        QFETCH(int, refrigerant);
        QFETCH(bool, imperial);
        QFETCH(int, unitByte);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, key);
        QFETCH(int, unit);
        QFETCH(QString, raw);
        QFETCH(QString, shown);
        QFETCH(int, kind);
        QFETCH(int, type);

        prepare(refrigerant, imperial);
        // Both page kinds share one entry code, so fanPage alone decides which decoder receives
        // the frame.
        const QByteArray frame = page(Avex5ProtocolParser::EntryInverterFan, unitByte, kInverterFanLength, bytes);
        if (fanPage)
            mParser->parsingFanData(frame);
        else
            mParser->parsingInverterData(frame);
        checkItem(key, unit, raw, shown, kind, type);
        QCOMPARE(S()->status(), QStringLiteral("OK"));
    }

    // The software version items feed the per-unit version texts in Settings as soon as they are written.
    void versionTexts()
    {
        // The versions of inverters 1 and 2 join into "3.4", and those of fans 1 and 2 into "7.8".
        // startsWith allows more text after them.
        const int inv = Avex5ProtocolParser::EntryInverterFan;
        mParser->parsingInverterData(page(inv, 100, kInverterFanLength, patch({22, 3})));
        mParser->parsingInverterData(page(inv, 101, kInverterFanLength, patch({22, 4})));
        QVERIFY(S()->inv().startsWith(QStringLiteral("3.4")));
        mParser->parsingFanData(page(inv, 102, kInverterFanLength, patch({22, 7})));
        mParser->parsingFanData(page(inv, 103, kInverterFanLength, patch({22, 8})));
        QVERIFY(S()->fan().startsWith(QStringLiteral("7.8")));
    }

    // Limit flags of the inverter and fan pages: the summaries combine both compressors and both fans, the
    // limit reason names the first kind set, and the status page shows what the inverter pages reported.
    void limitFlags()
    {
        using N = MonitoringItemNames;
        // All pages here go to one parser, so the limit flags build up across pages and each
        // summary reflects every page seen so far.
        const int inv = Avex5ProtocolParser::EntryInverterFan;
        auto summary = [](int position) { return store()->value(key(position), 0); };

        // Inverter 1 overloaded.
        mParser->parsingInverterData(page(inv, 100, kInverterFanLength, patch({17, 0x01})));
        // Bit 0x01 of byte 17 on inverter 1's page is the overload flag, and the reason names it.
        QCOMPARE(summary(N::comp_overload), QStringLiteral("2"));
        QCOMPARE(summary(N::comp_limit_ct), QStringLiteral("0"));
        QCOMPARE(summary(N::inv_limited_reason), QStringLiteral("limit_reason_comp_overload"));

        // Fan 2 at its VT limit: the inverter's overload still counts.
        mParser->parsingFanData(page(inv, 103, kInverterFanLength, patch({17, 0x08})));
        QCOMPARE(summary(N::comp_limit_vt), QStringLiteral("2"));
        QCOMPARE(summary(N::comp_overload), QStringLiteral("2"));
        QCOMPARE(summary(N::fan_limited_reason), QStringLiteral("limit_reason_limit_vt"));
        // The reason is stored as LANG type, so the text is a translation key and not display
        // text.
        QCOMPARE(store()->item(key(N::fan_limited_reason), 0)->type(), int(DataType::LANG));

        // Inverter 1 now only preheating: no summary counts preheat.
        mParser->parsingInverterData(page(inv, 100, kInverterFanLength, patch({17, 0x10})));
        QCOMPARE(summary(N::comp_overload), QStringLiteral("0"));
        QCOMPARE(summary(N::comp_limit_temp), QStringLiteral("0"));
        QCOMPARE(summary(N::comp_limit_vt), QStringLiteral("2"));
        QCOMPARE(summary(N::inv_limited_reason), QStringLiteral("limit_reason_limit_preheat"));
        QCOMPARE(store()->item(key(N::comp_limit_vt), 0)->raw_data(), QStringLiteral("2"));

        // Inverter 2: power relay and PFC need both bits of their pair; byte 24 is the stop condition.
        mParser->parsingInverterData(page(inv, 101, kInverterFanLength, patch({6, 0x0F, 17, 0x06, 24, 7})));
        // Inverter 2's byte 6 = 0x0F sets both bits of each pair, while inverter 1's 0x06 sets
        // only one bit of each, so only inverter 2 reports power relay and PFC.
        mParser->parsingInverterData(page(inv, 100, kInverterFanLength, patch({6, 0x06})));
        // The flag block as 16 bytes: the pair flags from both inverter pages, with inverter 2's
        // stop condition 7 from byte 24 in the last byte.
        const QByteArray expectedInv = patch({0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 7});
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(mParser->mInvLimitFlags), 16), expectedInv);

        // The status page copies what the inverter pages left in mInvLimitFlags into the emergency
        // items of unit 0.
        mParser->parsingStatusData(page(Avex5ProtocolParser::EntryStatus, 100, kStatusLength));
        const struct
        {
            int key;
            const char *shown;
        } status[] = {
            {N::emer_power_relay1, "0"},
            {N::emer_power_relay2, "1"},
            {N::emer_pfc1, "0"},
            {N::emer_pfc2, "1"},
            {N::emer_comp1_overload, "0"},
            {N::emer_comp2_overload, "0"},
            {N::emer_input_current_limit2, "1"},
            {N::emer_ipm_limit2, "1"},
            {N::emer_input_voltage_limit2, "0"},
            {N::emer_comp2_stop_cond, "7"},
        };
        for (const auto &s : status)
            QCOMPARE(store()->value(key(s.key), 0), QString::fromLatin1(s.shown));
    }

    void limitReasonText_data()
    {
        QTest::addColumn<QByteArray>("pairs");
        QTest::addColumn<QString>("expected");
        // Ten bytes hold five limit kinds, two slots each. The rows show overload winning over VT,
        // temperature winning over preheat, and all zeros giving "-".
        QTest::newRow("nothing set") << QByteArray(10, '\0') << "-";
        QTest::newRow("overload beats VT") << patch({0, 1, 0, 0, 0, 0, 1, 0, 0, 0}) << "limit_reason_comp_overload";
        QTest::newRow("CT of the second unit") << patch({0, 0, 0, 1, 0, 0, 0, 0, 0, 0}) << "limit_reason_limit_ct";
        QTest::newRow("temperature beats preheat")
            << patch({0, 0, 0, 0, 1, 0, 0, 0, 1, 1}) << "limit_reason_limit_temp";
        QTest::newRow("preheat alone") << patch({0, 0, 0, 0, 0, 0, 0, 0, 0, 1}) << "limit_reason_limit_preheat";
    }

    void limitReasonText()
    {
        QFETCH(QByteArray, pairs);
        QFETCH(QString, expected);
        // This static method reads ten bytes through the pointer, so each row's data must be at
        // least that long.
        QCOMPARE(Avex5ProtocolParser::limitReasonText(reinterpret_cast<const quint8 *>(pairs.constData())), expected);
    }

    // --- Emergency and status pages ------------------------------------------------------------------------

    void emergencyPage()
    {
        using N = MonitoringItemNames;
        // Bytes 4–7 are copied into the flags as they are; byte 8 = 0xE9 is split into its low
        // five bits 1,0,0,1,0; bytes 9–11 follow. That gives the twelve flag bytes.
        mParser->parsingEmergencyData(page(Avex5ProtocolParser::EntryEmergency, 101, kEmergencyLength,
                                           patch({4, 1, 5, 2, 6, 3, 7, 4, 8, 0xE9, 9, 90, 10, 5, 11, 6})));
        const QByteArray flags(reinterpret_cast<const char *>(mParser->mStatusFlags), 12);
        QCOMPARE(flags, patch({1, 2, 3, 4, 1, 0, 0, 1, 0, 90, 5, 6}));

        const int U = ValueKind::UNKNOWN, O = ValueKind::ONOFF, I = DataType::INT, SW = DataType::SWITCH;
        checkItem(key(N::emer_comp_step), 1, "1", "1", U, I);
        checkItem(key(N::emer_sceev_step), 1, "4", "4", U, I);
        checkItem(key(N::emer_4way), 1, "1", "1", O, SW);
        checkItem(key(N::emer_hotgas_defrost_flag), 1, "0", "0", O, SW);
        // The discharge target byte 90 is whole degrees and shows raw "5a".
        checkItem(key(N::emer_discharge_temp_tgt), 1, "5a", "90", ValueKind::TEMP, I);
        checkItem(key(N::emer_defrost_cond), 1, "6", "6", U, I);
        // The page came from unit byte 101, so nothing may land under unit 0.
        QVERIFY(!store()->item(key(N::emer_comp_step), 0));
    }

    void statusItems_data()
    {
        QTest::addColumn<int>("txType");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        using N = MonitoringItemNames;
        const int U = ValueKind::UNKNOWN, O = ValueKind::ONOFF;
        const int I = DataType::INT, SW = DataType::SWITCH, ST = DataType::STRING;

        // The control text depends on the request type: 3 and 24 give "I(…)" and 9 gives "O(…)"
        // with byte 7's bit 0x01 in brackets, while 2 gives "N" whatever the bit.
        QTest::newRow("indoor control running") << 3 << kStatusLength << patch({7, 0x01}) << key(N::emer_pc_ctrl) << "1"
                                                << "I(1)" << U << ST;
        QTest::newRow("indoor control page") << 24 << kStatusLength << QByteArray() << key(N::emer_pc_ctrl) << "0"
                                             << "I(0)" << U << ST;
        QTest::newRow("outdoor control running")
            << 9 << kStatusLength << patch({7, 0x03}) << key(N::emer_pc_ctrl) << "1"
            << "O(1)" << U << ST;
        QTest::newRow("no control") << 2 << kStatusLength << patch({7, 0x01}) << key(N::emer_pc_ctrl) << "1"
                                    << "N" << U << ST;
        // Byte 4 packs the defrost step in its low nibble (0x3A → 10) and the flag in the two bits
        // above it; 0x7A still gives 3, so bit 6 is left out.
        QTest::newRow("defrost step") << 2 << kStatusLength << patch({4, 0x3A}) << key(N::emer_defrost_step) << "a"
                                      << "10" << U << I;
        QTest::newRow("defrost flag") << 2 << kStatusLength << patch({4, 0x7A}) << key(N::emer_defrost_flag) << "3"
                                      << "3" << U << I;
        // Byte 5 = 0xFF gives 31 for the menu status (five bits) and 3 for the category (two
        // bits).
        QTest::newRow("menu status") << 2 << kStatusLength << patch({5, 0xFF}) << key(N::emer_menuset_status) << "1f"
                                     << "31" << U << I;
        QTest::newRow("menu category") << 2 << kStatusLength << patch({5, 0xFF}) << key(N::emer_menu_category) << "3"
                                       << "3" << U << I;
        QTest::newRow("pressure ratio limit")
            << 2 << kStatusLength << patch({6, 0x40}) << key(N::emer_press_latio_limit) << "1"
            << "1" << O << SW;
        QTest::newRow("liquid cooling is not sent")
            << 2 << kStatusLength << QByteArray() << key(N::emer_liquid_cool) << "-"
            << "-" << U << ST;
        // Bytes 14, 16 and 17 are optional; the standard refrigerant byte counts tens, so 15 reads
        // 150.
        QTest::newRow("FDD test-run flag") << 2 << kStatusLength << patch({14, 1}) << key(N::emer_fdd_itr_flag) << "1"
                                           << "1" << U << I;
        QTest::newRow("total refrigerant") << 2 << kStatusLength << patch({16, 12}) << key(N::emer_total_ref) << "c"
                                           << "12" << U << I;
        QTest::newRow("standard refrigerant in tens")
            << 2 << kStatusLength << patch({17, 15}) << key(N::emer_fdd_standard_ref) << "f"
            << "150" << U << I;
        // Shorter pages end before the optional bytes; their CRC is never read as a value.
        QTest::newRow("15 bytes: no FDD flag") << 2 << 15 << QByteArray() << key(N::emer_fdd_itr_flag) << "0"
                                               << "0" << U << I;
        // In a 15-byte page, bytes 13 and 14 are the CRC, so the FDD flag and the total must both
        // stay 0.
        QTest::newRow("15 bytes: no total") << 2 << 15 << QByteArray() << key(N::emer_total_ref) << "0"
                                            << "0" << U << I;
        // At 17 bytes, byte 14 is data while bytes 15 and 16 are the CRC, so the total still reads
        // 0.
        QTest::newRow("17 bytes: FDD flag sent") << 2 << 17 << patch({14, 1}) << key(N::emer_fdd_itr_flag) << "1"
                                                 << "1" << U << I;
        QTest::newRow("17 bytes: no total") << 2 << 17 << QByteArray() << key(N::emer_total_ref) << "0"
                                            << "0" << U << I;
        // At 18 bytes, byte 16 is data and byte 17 is CRC, so the standard refrigerant stays 0.
        QTest::newRow("18 bytes: no standard") << 2 << 18 << patch({16, 12}) << key(N::emer_fdd_standard_ref) << "0"
                                               << "0" << U << I;
    }

    void statusItems()
    {
        QFETCH(int, txType);
        QFETCH(int, length);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, key);
        QFETCH(QString, raw);
        QFETCH(QString, shown);
        QFETCH(int, kind);
        QFETCH(int, type);

        S()->setRequestTxType(TxType(txType));
        QByteArray frame = page(Avex5ProtocolParser::EntryStatus, 100, length, bytes);
        // The optional-byte cases need CRC bytes that would read as something if they were taken for data.
        frame[length - 1] = frame[length - 2] = char(0x5A);
        // The two 0x5A bytes would show as 90 or 900 if the decoder took them for data. The frame
        // is handed over directly, and status must stay "OK".
        mParser->parsingStatusData(frame);
        checkItem(key, 0, raw, shown, kind, type);
        QCOMPARE(S()->status(), QStringLiteral("OK"));
    }

    // --- Pages that cannot be decoded ----------------------------------------------------------------------

    void rejectedPages_data()
    {
        QTest::addColumn<int>("decoder");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("odu");
        QTest::addColumn<QString>("status");

        // The enumerator order must match the case numbers 0 to 4 in rejectedPages' switch.
        enum
        {
            Cycle,
            Inverter,
            Fan,
            Emergency,
            Status
        };
        const int c = Avex5ProtocolParser::EntryCycle, f = Avex5ProtocolParser::EntryInverterFan;
        const int e = Avex5ProtocolParser::EntryEmergency, s = Avex5ProtocolParser::EntryStatus;
        const QString err = QStringLiteral("PAGE ERR");
        // An 80-byte frame whose length byte claims 90, the extended length, so the decoder would
        // read past the real bytes if it trusted that byte.
        QByteArray lyingLength = page(c, 100, kCycleLength);
        lyingLength[1] = char(kExtendedLength);

        QTest::newRow("empty cycle page") << int(Cycle) << QByteArray() << 1 << err;
        QTest::newRow("cycle page ending inside byte 70") << int(Cycle) << page(c, 100, 72) << 1 << err;
        QTest::newRow("extended length, short frame") << int(Cycle) << lyingLength << 1 << err;
        // The cycle decoder skips pages of units outside the count and leaves the status at "OK",
        // while the other decoders report "PAGE ERR" for the same case.
        QTest::newRow("cycle page of unit 4 is ignored") << int(Cycle) << page(c, 104, kCycleLength) << 3 << "OK";
        QTest::newRow("cycle page of a missing slave is ignored")
            << int(Cycle) << page(c, 102, kCycleLength) << 1 << "OK";
        QTest::newRow("cycle unit byte below 100 is ignored") << int(Cycle) << page(c, 99, kCycleLength) << 1 << "OK";
        QTest::newRow("inverter page ending inside byte 24") << int(Inverter) << page(f, 100, 26) << 1 << err;
        // An outdoor count of 0 admits only unit byte 100, so 104 is refused.
        QTest::newRow("inverter page of a missing unit")
            << int(Inverter) << page(f, 104, kInverterFanLength) << 0 << err;
        QTest::newRow("inverter unit byte below 100") << int(Inverter) << page(f, 99, kInverterFanLength) << 1 << err;
        // Unit byte 102 is fan 1 of unit 0, a page the inverter decoder refuses.
        QTest::newRow("fan page to the inverter decoder")
            << int(Inverter) << page(f, 102, kInverterFanLength) << 1 << err;
        QTest::newRow("fan page ending inside byte 22") << int(Fan) << page(f, 102, 24) << 1 << err;
        QTest::newRow("fan page of a missing unit") << int(Fan) << page(f, 107, kInverterFanLength) << 0 << err;
        QTest::newRow("emergency page ending inside byte 11") << int(Emergency) << page(e, 100, 13) << 1 << err;
        QTest::newRow("emergency page of a missing unit")
            << int(Emergency) << page(e, 101, kEmergencyLength) << 0 << err;
        QTest::newRow("emergency unit byte 0") << int(Emergency) << page(e, 0, kEmergencyLength) << 1 << err;
        QTest::newRow("status page ending inside byte 7") << int(Status) << page(s, 100, 9) << 1 << err;
        QTest::newRow("status page of a missing unit") << int(Status) << page(s, 103, kStatusLength) << 2 << err;
        // Even an outdoor count of 7 admits unit bytes only up to 103, so 104 is refused.
        QTest::newRow("unit count past four still stops at four")
            << int(Status) << page(s, 104, kStatusLength) << 7 << err;
    }

    void rejectedPages()
    {
        QFETCH(int, decoder);
        QFETCH(QByteArray, frame);
        QFETCH(int, odu);
        QFETCH(QString, status);
        // The outdoor count comes from each row, so the same unit byte can be accepted in one row
        // and refused in another.
        S()->setOdu(odu);

        QSignalSpy modeChanges(S(), &Settings::masterOduOperModeChanged);
        switch (decoder) {
        case 0:
            mParser->parsingCycleData(frame);
            break;
        case 1:
            mParser->parsingInverterData(frame);
            break;
        case 2:
            mParser->parsingFanData(frame);
            break;
        case 3:
            mParser->parsingEmergencyData(frame);
            break;
        default:
            mParser->parsingStatusData(frame);
            break;
        }
        QCOMPARE(S()->status(), status);
        // On failure, the message lists whichever keys the refused page stored anyway.
        QVERIFY2(store()->getMap().isEmpty(), qPrintable(store()->getMap().keys().join(", ")));
        QCOMPARE(modeChanges.count(), 0);
        // Refusal must happen before any byte reaches the flag blocks: all 16, 10 and 12 bytes
        // must still be zero.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(mParser->mInvLimitFlags), 16), QByteArray(16, '\0'));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(mParser->mFanLimitFlags), 10), QByteArray(10, '\0'));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(mParser->mStatusFlags), 12), QByteArray(12, '\0'));
    }
};

OSTREL_TEST_MAIN(TestAvex5Decoders)
#include "tst_avex5decoders.moc"
