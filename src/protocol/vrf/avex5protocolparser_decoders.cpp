// Page decoders of the generation-5 outdoor unit: cycle (entry 12), inverter and fan (entry 13), emergency
// (entry 14) and status (entry 15) pages, and the raw-value conversion tables they read.

#include "protocol/vrf/avex5protocolparser.h"

#include <QDebug>

#include <algorithm>
#include <iterator>

#include "model/monitoringitemnames.h"
#include "model/propertydbhelper.h"
#include "model/settings.h"
#include "model/valuekind.h"
#include "protocol/framereader.h"
#include "protocol/pagefield.h"

namespace {

#include "protocol/vrf/avex5protocolparser_curves.inc"

using Names = MonitoringItemNames;

// Every frame ends with its two CRC bytes; a field is only data when it lies before them.
constexpr int kCrcLength = 2;
// The cycle page of the plants with a second heat exchanger is this long and carries three more sensors.
constexpr int kExtendedCycleLength = 90;
constexpr int kExtendedSubModelMarker = 0xC0;
constexpr int kSubModel1003 = 1003;
constexpr int kSubModel1003Signal = 192;
// Offset of the atmosphere in the compression ratio (gauge to absolute kPa).
constexpr double kAtmosphereKpa = 101.325;

// Conversion tables a row can name.
enum Curve : int
{
    HighPress,
    LowPress,
    Cond,
    Evap,
    Air,
    Suction,
    Pipe,
    Discharge,
};

// The source curves of one refrigerant, in the order of Settings refrigerantType.
struct RefrigerantCurves
{
    const int *highPress;
    const int *lowPress;
    const int *cond;
    const int *evap;
};
const RefrigerantCurves kRefrigerantCurves[] = {
    {kHighPressCurve, kLowPressCurve, kCondCurveR410A, kEvapCurveR410A},   // R410A
    {kHighPressCurveR22, kLowPressCurveR22, kCondCurveR22, kEvapCurveR22}, // R22
    {kHighPressCurve, kLowPressCurve, kCondCurveR32, kEvapCurveR32},       // R32
    {kHighPressCurve, kLowPressCurve, kCondCurveR134a, kEvapCurveR134a},   // R134a
};

constexpr int kCurveRows = 256;
constexpr int kRawValues = 4 * kCurveRows;

// 1024 entries for the 10-bit raw value r = 4 i + j: a quarter step between rows i and i + 1. The last row
// has no successor and fills its four entries alone.
QVector<double> interpolatedTable(const int *curve, double divisor)
{
    QVector<double> table(kRawValues);
    for (int r = 0; r < kRawValues; ++r) {
        const int i = r >> 2;
        const int j = r & 3;
        const int next = i + 1 < kCurveRows ? curve[i + 1] : curve[i];
        table[r] = (curve[i] + j * (next - curve[i]) * 0.25) / divisor;
    }
    return table;
}

// The pipe sensor reads in whole rows: all four quarters take the row's value.
QVector<double> steppedTable(const int *curve, double divisor)
{
    QVector<double> table(kRawValues);
    for (int r = 0; r < kRawValues; ++r)
        table[r] = curve[r >> 2] / divisor;
    return table;
}

// Pressures stay whole kPa; the quarter step truncates toward zero.
QVector<int> pressureTable(const int *curve)
{
    QVector<int> table(kRawValues);
    for (int r = 0; r < kRawValues; ++r) {
        const int i = r >> 2;
        const int j = r & 3;
        const int next = i + 1 < kCurveRows ? curve[i + 1] : curve[i];
        table[r] = curve[i] + ((next - curve[i]) * j) / 4;
    }
    return table;
}

QVector<double> rowCopy(const int *curve, double divisor)
{
    QVector<double> rows(kCurveRows);
    for (int i = 0; i < kCurveRows; ++i)
        rows[i] = curve[i] / divisor;
    return rows;
}

// The parser's conversion tables, so a row can name one by number. Tables not built yet read as 0.
struct CurveSet
{
    const QVector<int> *pressure[2];
    const QVector<double> *temperature[6];

    double at(int curve, int raw) const
    {
        if (curve == HighPress || curve == LowPress) {
            const QVector<int> &table = *pressure[curve];
            return raw >= 0 && raw < table.size() ? table.at(raw) : 0.0;
        }
        const QVector<double> &table = *temperature[curve - Cond];
        return raw >= 0 && raw < table.size() ? table.at(raw) : 0.0;
    }
};

// What a computed value may look at. Only the cycle page reads curves.
struct PageContext
{
    const FrameReader &reader;
    const quint8 *invFlags;
    const quint8 *fanFlags;
    const CurveSet *curves = nullptr;

    int raw10(int pos) const { return reader.raw10(pos); }
    double at(int c, int raw) const { return curves ? curves->at(c, raw) : 0.0; }
    double curve(int c, int pos) const { return at(c, reader.raw10(pos)); }
};

using Derived = QString (*)(const PageContext &);

constexpr int kSameKey = -1;
constexpr int kFirstOnly = -2;

// One stored value of a page, in write order. The field gives the raw text (unless the row is marked RawDash)
// and, through its transform, the shown text; a derived row computes the shown text from several fields or
// from the flag blocks instead.
struct Row
{
    PageField field;
    Derived derived = nullptr;
    // Pages that name one of two compressors or fans: the key of the second one (kSameKey: the same key for
    // both; kFirstOnly: the second one has no such value).
    int secondKey = kSameKey;
    // The error item whose non-zero value raises this item's alarm flag, or -1.
    int alarmKey = -1;
    // Read the value from the inverter limit flags at this index instead of the frame, or -1.
    int invFlag = -1;
    // The field is not always sent: it reads 0 when the frame's data ends before it.
    bool optional = false;
};

constexpr PageField makeField(int offset, FieldWidth width, quint8 mask, quint8 shift, Transform transform, int key,
                              int kind, int type, quint8 flags)
{
    PageField f{offset, width, mask, shift, transform, key, kind, type, flags};
    return f;
}

// Builders named after the shape of the source, to keep each table close to how the page reads.
Row byteRow(int offset, int key, int kind, int type, Transform t = Transform::decimal(), quint8 flags = NoFlag)
{
    return Row{makeField(offset, FieldWidth::U8, 0xFF, 0, t, key, kind, type, flags)};
}
Row maskRow(int offset, quint8 mask, quint8 shift, int key, int kind, int type)
{
    return Row{makeField(offset, FieldWidth::U8, mask, shift, Transform::decimal(), key, kind, type, NoFlag)};
}
Row bitRow(int offset, int bit, int key, Transform t = Transform::decimal())
{
    return Row{
        makeField(offset, FieldWidth::Bit, 0xFF, quint8(bit), t, key, ValueKind::ONOFF, DataType::SWITCH, NoFlag)};
}
Row wordRow(int offset, int key, int kind, int type)
{
    return Row{makeField(offset, FieldWidth::U16LE, 0xFF, 0, Transform::decimal(), key, kind, type, NoFlag)};
}
Row sensorRow(int offset, int curve, int decimals, int key, int kind, int type, quint8 flags = NoFlag)
{
    return Row{
        makeField(offset, FieldWidth::Raw10, 0xFF, 0, Transform::table(curve, decimals), key, kind, type, flags)};
}
// A computed value whose raw text is the given bit.
Row computedBitRow(int offset, int bit, Derived derived, int key, int kind, int type)
{
    Row row{makeField(offset, FieldWidth::Bit, 0xFF, quint8(bit), Transform::decimal(), key, kind, type, NoFlag)};
    row.derived = derived;
    return row;
}
// A computed value whose raw text is the given 10-bit field.
Row computedSensorRow(int offset, Derived derived, int key, int kind, int type)
{
    Row row{makeField(offset, FieldWidth::Raw10, 0xFF, 0, Transform::decimal(), key, kind, type, NoFlag)};
    row.derived = derived;
    return row;
}
// A byte the decoder reads by hand; listed only so the page's length check covers it.
Row sizeOnlyRow(int offset)
{
    return Row{makeField(offset, FieldWidth::U8, 0xFF, 0, Transform::decimal(), -1, 0, 0, NoFlag)};
}
Row noneRow(int key)
{
    return Row{
        makeField(0, FieldWidth::None, 0xFF, 0, Transform::dash(), key, ValueKind::UNKNOWN, DataType::STRING, RawDash)};
}
// A computed value whose raw text is "-".
Row computedRow(Derived derived, int key, int kind, int type, quint8 flags = NoFlag)
{
    Row row{makeField(0, FieldWidth::None, 0xFF, 0, Transform::dash(), key, kind, type, quint8(flags | RawDash))};
    row.derived = derived;
    return row;
}
// A computed value whose raw text is the given source byte.
Row computedByteRow(int offset, Derived derived, int key, int kind, int type, quint8 flags = NoFlag)
{
    Row row = byteRow(offset, key, kind, type, Transform::decimal(), flags);
    row.derived = derived;
    return row;
}
Row pair(Row row, int secondKey)
{
    row.secondKey = secondKey;
    return row;
}
Row alarmed(Row row, int errorKey)
{
    row.alarmKey = errorKey;
    return row;
}
Row invFlagRow(int index, int key, int kind = ValueKind::ONOFF, int type = DataType::SWITCH)
{
    Row row{makeField(0, FieldWidth::None, 0xFF, 0, Transform::decimal(), key, kind, type, NoFlag)};
    row.invFlag = index;
    return row;
}
Row optionalRow(Row row)
{
    row.optional = true;
    return row;
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

bool inData(const FrameReader &reader, const PageField &field)
{
    return field.endOffset() <= reader.size() - kCrcLength;
}

// Smallest frame, CRC included, that holds every field a table always reads.
template <std::size_t N> int requiredFrameLength(const Row (&rows)[N])
{
    int length = 0;
    for (const Row &row : rows) {
        if (!row.optional && row.invFlag < 0)
            length = std::max(length, row.field.endOffset());
    }
    return length + kCrcLength;
}

QString shownText(const Transform &t, int value, const PageContext &ctx)
{
    switch (t.kind) {
    case TransformKind::Decimal:
        return QString::number(value);
    case TransformKind::InvertedBit:
        return value ? QStringLiteral("0") : QStringLiteral("1");
    case TransformKind::Scaled:
        return FrameReader::fixedText(value * t.factor, t.decimals);
    case TransformKind::Curve:
        return FrameReader::fixedText(ctx.at(t.curve, value), t.decimals);
    case TransformKind::Dash:
        break;
    }
    return QStringLiteral("-");
}

// Applies rows to the store for one unit; `second` picks the second compressor's or fan's keys.
template <std::size_t N>
void writeRows(const Row (&rows)[N], const PageContext &ctx, PropertyDbHelper *db, int unit, bool second = false)
{
    const Names *names = Names::instance();
    const QString dash = QStringLiteral("-");
    for (const Row &row : rows) {
        const PageField &f = row.field;
        int key = f.key;
        if (key < 0 || (second && row.secondKey == kFirstOnly))
            continue;
        if (second && row.secondKey >= 0)
            key = row.secondKey;

        int value = 0;
        if (row.invFlag >= 0)
            value = ctx.invFlags[row.invFlag];
        else if (f.width != FieldWidth::None && (!row.optional || inData(ctx.reader, f)))
            value = readField(ctx.reader, f);

        const bool hasSource = f.width != FieldWidth::None || row.invFlag >= 0;
        const QString raw = (!hasSource || (f.flags & RawDash)) ? dash : FrameReader::hexText(value);
        QString shown = row.derived ? row.derived(ctx) : shownText(f.transform, value, ctx);
        if ((f.flags & MasterOnly) && unit != 0)
            shown = dash;

        if (row.alarmKey >= 0) {
            const bool alarm = db->value(names->key(row.alarmKey), unit).toInt() != 0;
            db->setItem(names->key(key), unit, raw, shown, f.kind, f.type, alarm);
        } else {
            db->setItem(names->key(key), unit, raw, shown, f.kind, f.type);
        }
    }
}

// --- Computed values ---------------------------------------------------------------------------------------

QString dryContact(const PageContext &c)
{
    const int b = c.reader.u8(19);
    return ((b & 0xC0) == 0xC0) ? QStringLiteral("0") : QStringLiteral("1");
}
QString superheatTrace(const PageContext &c)
{
    return fixed(c.curve(Suction, 42) - c.curve(Evap, 38), 1);
}
QString subcoolSuperheatTrace(const PageContext &c)
{
    return fixed(c.curve(Pipe, 56) - c.curve(Evap, 38), 1);
}
QString subcoolTrace(const PageContext &c)
{
    return fixed(c.curve(Cond, 34) - c.curve(Pipe, 62), 1);
}
QString iduWeightedAverage(const PageContext &c)
{
    return fixed(c.at(Pipe, 4 * c.reader.u8(70)), 2);
}
QString compressionRatio(const PageContext &c)
{
    return fixed((c.curve(HighPress, 34) + kAtmosphereKpa) / (c.curve(LowPress, 38) + kAtmosphereKpa), 2);
}
// Whole hertz and a tenth digit sent apart in a shared nibble byte.
QString inv1Trace(const PageContext &c)
{
    return QStringLiteral("%1.%2").arg(c.reader.u8(6)).arg(c.reader.u8(65) & 0x0F);
}
QString inv2Trace(const PageContext &c)
{
    return QStringLiteral("%1.%2").arg(c.reader.u8(8)).arg(c.reader.u8(65) >> 4);
}
QString snowDepth(const PageContext &c)
{
    const int r = c.raw10(68);
    if (r >= 248 && r <= 976)
        return QStringLiteral("1");
    if (r > 979)
        return QStringLiteral("2");
    return QStringLiteral("0");
}
QString inv1DischargeMargin(const PageContext &c)
{
    return fixed(c.curve(Discharge, 44) - c.curve(Cond, 34), 1);
}
QString inv2DischargeMargin(const PageContext &c)
{
    return fixed(c.curve(Discharge, 46) - c.curve(Cond, 34), 1);
}
QString invLimitReason(const PageContext &c)
{
    return Avex5ProtocolParser::limitReasonText(c.invFlags);
}
QString fanLimitReason(const PageContext &c)
{
    return Avex5ProtocolParser::limitReasonText(c.fanFlags);
}
// Tenths in byte 13, hundredths in the high nibble of byte 14.
QString fanUpCurrent(const PageContext &c)
{
    return fixed(c.reader.u8(13) / 10.0, 1) + QString::number(c.reader.u8(14) >> 4);
}
// Who drives the unit right now: an indoor-unit control (I), an outdoor-unit control (O) or nobody (N).
QString pcControl(const PageContext &c)
{
    const int bit = c.reader.bit(7, 0);
    switch (static_cast<int>(Settings::instance()->requestTxType())) {
    case 3:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 24:
    case 25:
        return QStringLiteral("I(%1)").arg(bit);
    case 9:
        return QStringLiteral("O(%1)").arg(bit);
    default:
        return QStringLiteral("N");
    }
}

// --- Page tables -------------------------------------------------------------------------------------------

using VK = ValueKind::Kind;
using DT = DataType::Type;

// Cycle page, switch and port states (written before the master's condensing temperature goes to Settings).
const Row kCyclePortRows[] = {
    maskRow(16, 0xF0, 4, Names::idu_odu_comm_type, VK::UNKNOWN, DT::INT),
    bitRow(17, 7, Names::port_4way),
    bitRow(17, 6, Names::port_4way2),
    bitRow(17, 5, Names::port_receiver_out, Transform::inverted()),
    bitRow(17, 4, Names::port_receiver_in),
    bitRow(17, 3, Names::port_accum_valve, Transform::inverted()),
    bitRow(17, 1, Names::port_inv_preheat),
    bitRow(17, 2, Names::port_inv2_preheat),
    bitRow(17, 0, Names::suction_valve),
    bitRow(18, 7, Names::port_oil_control2),
    bitRow(18, 6, Names::port_oil_control1),
    bitRow(18, 4, Names::hex_valve),
    bitRow(18, 3, Names::port_hex_low_valve),
    bitRow(18, 2, Names::port_hex_high_valve),
    bitRow(18, 0, Names::port_oil_balance),
    computedRow(dryContact, Names::port_dry_contact, VK::ONOFF, DT::SWITCH),
    bitRow(19, 4, Names::port_inv1_backup),
    bitRow(19, 5, Names::port_inv2_backup),
    bitRow(19, 0, Names::comp1_oil_level),
    bitRow(19, 1, Names::comp2_oil_level),
};

// Cycle page, pressures, temperatures and actuators.
const Row kCycleValueRows[] = {
    sensorRow(32, HighPress, 0, Names::highpress_target, VK::PRESS, DT::INT, MasterOnly),
    sensorRow(34, HighPress, 0, Names::highpress_trace, VK::PRESS, DT::INT),
    sensorRow(36, LowPress, 0, Names::lowpress_target, VK::PRESS, DT::INT, MasterOnly),
    sensorRow(38, LowPress, 0, Names::lowpress_trace, VK::PRESS, DT::INT),
    byteRow(14, Names::sh_target, VK::TEMP_DIFF, DT::FLOAT, Transform::scaled(0.1, 1)),
    computedRow(superheatTrace, Names::sh_trace, VK::TEMP_DIFF, DT::FLOAT),
    byteRow(15, Names::scsh_target, VK::TEMP_DIFF, DT::FLOAT, Transform::scaled(0.1, 1), MasterOnly),
    computedRow(subcoolSuperheatTrace, Names::scsh_trace, VK::TEMP_DIFF, DT::FLOAT),
    computedRow(subcoolTrace, Names::sc_trace, VK::TEMP_DIFF, DT::FLOAT),
    computedByteRow(70, iduWeightedAverage, Names::idu_temp_weighted_average, VK::TEMP, DT::FLOAT, MasterOnly),
    computedRow(compressionRatio, Names::comp_ratio, VK::RATIO, DT::FLOAT),
    byteRow(5, Names::inv1_target, VK::HZ, DT::INT),
    alarmed(computedByteRow(6, inv1Trace, Names::inv1_trace, VK::HZ, DT::FLOAT), Names::inv1_error),
    byteRow(7, Names::inv2_target, VK::HZ, DT::INT),
    alarmed(computedByteRow(8, inv2Trace, Names::inv2_trace, VK::HZ, DT::FLOAT), Names::inv2_error),
    byteRow(9, Names::fan1_target, VK::RPM, DT::INT, Transform::scaled(10)),
    alarmed(byteRow(10, Names::fan1_trace, VK::RPM, DT::INT, Transform::scaled(10)), Names::fan1_error),
    byteRow(11, Names::fan2_target, VK::RPM, DT::INT, Transform::scaled(10)),
    alarmed(byteRow(12, Names::fan2_trace, VK::RPM, DT::INT, Transform::scaled(10)), Names::fan2_error),
    wordRow(20, Names::main_eev, VK::EEV, DT::INT),
    wordRow(22, Names::sub_eev, VK::EEV, DT::INT),
    wordRow(24, Names::sc_eev, VK::EEV, DT::INT),
    wordRow(26, Names::tvi_eev, VK::EEV, DT::INT),
    wordRow(26, Names::lb_eev, VK::EEV, DT::INT),
    wordRow(28, Names::vi_eev1, VK::EEV, DT::INT),
    wordRow(30, Names::vi_eev2, VK::EEV, DT::INT),
    sensorRow(40, Air, 1, Names::air_temp, VK::TEMP, DT::FLOAT),
    sensorRow(42, Suction, 1, Names::suction_temp, VK::TEMP, DT::FLOAT),
    sensorRow(34, Cond, 1, Names::condensing_temp, VK::TEMP, DT::FLOAT),
    sensorRow(38, Evap, 1, Names::evaporating_temp, VK::TEMP, DT::FLOAT),
    sensorRow(44, Discharge, 1, Names::inv1_discharge_temp, VK::TEMP, DT::FLOAT),
    sensorRow(46, Discharge, 1, Names::inv2_discharge_temp, VK::TEMP, DT::FLOAT),
    sensorRow(48, Pipe, 1, Names::heat_exchanger_temp, VK::TEMP, DT::FLOAT),
    sensorRow(50, Pipe, 1, Names::heat_exchanger_up_temp, VK::TEMP, DT::FLOAT),
    sensorRow(52, Pipe, 1, Names::heat_exchanger_down_temp, VK::TEMP, DT::FLOAT),
    sensorRow(54, Pipe, 1, Names::sc_pipe_in_temp, VK::TEMP, DT::FLOAT),
    sensorRow(56, Pipe, 1, Names::sc_pipe_out_temp, VK::TEMP, DT::FLOAT),
    sensorRow(62, Pipe, 1, Names::sc_pipe_liquid_pipe_temp, VK::TEMP, DT::FLOAT),
    sensorRow(58, Pipe, 1, Names::tvi_in_temp, VK::TEMP, DT::FLOAT),
    sensorRow(60, Pipe, 1, Names::tvi_out_temp, VK::TEMP, DT::FLOAT),
    sensorRow(60, Pipe, 1, Names::lb_out_temp, VK::TEMP, DT::FLOAT),
    byteRow(64, Names::out_humidity, VK::UNKNOWN, DT::INT),
    Row{makeField(66, FieldWidth::Raw10, 0xFF, 0, Transform::decimal(), Names::noise_level, VK::UNKNOWN, DT::INT,
                  NoFlag)},
    computedSensorRow(68, snowDepth, Names::snow_deep, VK::ONOFF, DT::SWITCH),
    computedRow(inv1DischargeMargin, Names::emer_inv1_discharge, VK::TEMP_DIFF, DT::FLOAT),
    computedRow(inv2DischargeMargin, Names::emer_inv2_discharge, VK::TEMP_DIFF, DT::FLOAT),
};

// Extended cycle page: the second heat exchanger.
const Row kCycleExtendedRows[] = {
    sensorRow(72, Pipe, 1, Names::heat_exchanger_temp2, VK::TEMP, DT::FLOAT),
    sensorRow(74, Pipe, 1, Names::heat_exchanger_up_temp2, VK::TEMP, DT::FLOAT),
    sensorRow(76, Pipe, 1, Names::heat_exchanger_down_temp2, VK::TEMP, DT::FLOAT),
    sizeOnlyRow(78), // the sub-model marker
};

// Inverter page: the software version first (the per-unit version text is rebuilt right after it).
const Row kInverterVersionRows[] = {
    pair(byteRow(22, Names::inv1_sw_version, VK::UNKNOWN, DT::INT), Names::inv2_sw_version),
};
const Row kInverterRows[] = {
    pair(byteRow(8, Names::inv1_error, VK::UNKNOWN, DT::INT), Names::inv2_error),
    pair(byteRow(11, Names::inv1_input_current, VK::CURRENT, DT::FLOAT, Transform::scaled(0.2, 1)),
         Names::inv2_input_current),
    pair(byteRow(12, Names::inv1_input_voltage, VK::VOLTAGE, DT::INT, Transform::scaled(5)), Names::inv2_input_voltage),
    pair(maskRow(18, 0x3F, 0, Names::inv1_frequency_input_voltage, VK::HZ, DT::INT),
         Names::inv2_frequency_input_voltage),
    pair(byteRow(13, Names::inv1_up_current, VK::CURRENT, DT::INT, Transform::scaled(0.2, 1)), Names::inv2_up_current),
    pair(byteRow(10, Names::inv1_ipm_temp, VK::TEMP, DT::INT), Names::inv2_ipm_temp),
    pair(byteRow(9, Names::inv1_dc_link_voltage, VK::VOLTAGE, DT::INT, Transform::scaled(5)),
         Names::inv2_dc_link_voltage),
    computedRow(invLimitReason, Names::inv_limited_reason, VK::UNKNOWN, DT::INT),
    sizeOnlyRow(17), // limit flags
    sizeOnlyRow(24), // stop condition
};

// Fan page.
const Row kFanVersionRows[] = {
    pair(byteRow(22, Names::fan1_sw_version, VK::UNKNOWN, DT::INT), Names::fan2_sw_version),
};
const Row kFanRows[] = {
    pair(computedByteRow(13, fanUpCurrent, Names::fan1_up_current, VK::CURRENT, DT::FLOAT), Names::fan2_up_current),
    pair(byteRow(10, Names::fan_heatsink_temp, VK::TEMP, DT::INT), Names::fan2_heatsink_temp),
    pair(byteRow(9, Names::fan_dc_link_voltage, VK::VOLTAGE, DT::INT, Transform::scaled(5)), kFirstOnly),
    computedRow(fanLimitReason, Names::fan_limited_reason, VK::UNKNOWN, DT::LANG),
    noneRow(Names::instant_power_consumption),
    noneRow(Names::accrue_power_consumption),
    pair(byteRow(8, Names::fan1_error, VK::UNKNOWN, DT::INT), Names::fan2_error),
    sizeOnlyRow(14), // second digit of the fan current
    sizeOnlyRow(17), // limit flags
};

// Emergency page.
const Row kEmergencyRows[] = {
    byteRow(4, Names::emer_comp_step, VK::UNKNOWN, DT::INT),
    byteRow(5, Names::emer_fan_step, VK::UNKNOWN, DT::INT),
    byteRow(6, Names::emer_eev_step, VK::UNKNOWN, DT::INT),
    byteRow(7, Names::emer_sceev_step, VK::UNKNOWN, DT::INT),
    bitRow(8, 3, Names::emer_4way),
    byteRow(9, Names::emer_discharge_temp_tgt, VK::TEMP, DT::INT),
    byteRow(10, Names::emer_lowpress_slope, VK::UNKNOWN, DT::INT),
    byteRow(11, Names::emer_defrost_cond, VK::UNKNOWN, DT::INT),
    bitRow(8, 4, Names::emer_hotgas_defrost_flag),
};

// Status page. The limit rows reflect the inverter pages that arrived before it.
const Row kStatusRows[] = {
    computedBitRow(7, 0, pcControl, Names::emer_pc_ctrl, VK::UNKNOWN, DT::STRING),
    invFlagRow(10, Names::emer_power_relay1),
    invFlagRow(11, Names::emer_power_relay2),
    invFlagRow(12, Names::emer_pfc1),
    invFlagRow(13, Names::emer_pfc2),
    invFlagRow(0, Names::emer_comp1_overload),
    invFlagRow(1, Names::emer_comp2_overload),
    invFlagRow(4, Names::emer_ipm_limit1),
    invFlagRow(5, Names::emer_ipm_limit2),
    invFlagRow(2, Names::emer_input_current_limit1),
    invFlagRow(3, Names::emer_input_current_limit2),
    invFlagRow(6, Names::emer_input_voltage_limit1),
    invFlagRow(7, Names::emer_input_voltage_limit2),
    invFlagRow(14, Names::emer_comp1_stop_cond, VK::UNKNOWN, DT::INT),
    invFlagRow(15, Names::emer_comp2_stop_cond, VK::UNKNOWN, DT::INT),
    maskRow(4, 0x0F, 0, Names::emer_defrost_step, VK::UNKNOWN, DT::INT),
    maskRow(4, 0x30, 4, Names::emer_defrost_flag, VK::UNKNOWN, DT::INT),
    maskRow(5, 0x1F, 0, Names::emer_menuset_status, VK::UNKNOWN, DT::INT),
    maskRow(5, 0x60, 5, Names::emer_menu_category, VK::UNKNOWN, DT::INT),
    bitRow(6, 0, Names::emer_highpress_shoot_limit),
    bitRow(6, 1, Names::emer_inv_up_limit),
    bitRow(6, 2, Names::emer_lowtemp_oper_cool),
    bitRow(6, 3, Names::emer_ipm_limit),
    bitRow(6, 4, Names::emer_dome_limit),
    bitRow(6, 5, Names::emer_press_limit),
    bitRow(6, 6, Names::emer_press_latio_limit),
    bitRow(6, 7, Names::emer_liquid_heat),
    noneRow(Names::emer_liquid_back_oper),
    noneRow(Names::emer_liquid_cool),
    noneRow(Names::emer_liquid_none_oper),
    optionalRow(byteRow(14, Names::emer_fdd_itr_flag, VK::UNKNOWN, DT::INT)),
    optionalRow(byteRow(16, Names::emer_total_ref, VK::UNKNOWN, DT::INT)),
    optionalRow(byteRow(17, Names::emer_fdd_standard_ref, VK::UNKNOWN, DT::INT, Transform::scaled(10))),
};

const int kCycleLength = std::max(requiredFrameLength(kCyclePortRows), requiredFrameLength(kCycleValueRows));
const int kExtendedCycleFrameLength = std::max(kCycleLength, requiredFrameLength(kCycleExtendedRows));
const int kInverterLength = std::max(requiredFrameLength(kInverterVersionRows), requiredFrameLength(kInverterRows));
const int kFanLength = std::max(requiredFrameLength(kFanVersionRows), requiredFrameLength(kFanRows));
const int kEmergencyLength = requiredFrameLength(kEmergencyRows);
const int kStatusLength = requiredFrameLength(kStatusRows);

// The limit summaries: each combines one limit kind of both compressors and both fans.
struct LimitSummary
{
    int key;
    int kind; // limit kind: 0 overload, 1 CT, 2 temperature, 3 VT
};
const LimitSummary kLimitSummaries[] = {
    {Names::comp_overload, 0},
    {Names::comp_limit_ct, 1},
    {Names::comp_limit_temp, 2},
    {Names::comp_limit_vt, 3},
};

// Texts of the five limit kinds, in the order they take precedence.
const char *const kLimitReasonTexts[] = {
    QT_TRANSLATE_NOOP("Avex5ProtocolParser", "limit_reason_comp_overload"),
    QT_TRANSLATE_NOOP("Avex5ProtocolParser", "limit_reason_limit_ct"),
    QT_TRANSLATE_NOOP("Avex5ProtocolParser", "limit_reason_limit_temp"),
    QT_TRANSLATE_NOOP("Avex5ProtocolParser", "limit_reason_limit_vt"),
    QT_TRANSLATE_NOOP("Avex5ProtocolParser", "limit_reason_limit_preheat"),
};

} // namespace

// --- Conversion tables -------------------------------------------------------------------------------------

void Avex5ProtocolParser::initTableInfo()
{
    qDebug() << "Avex5ProtocolParser::initTableInfo()..";

    mAirTempTable = interpolatedTable(kAirCurve, 10.0);
    mSuctionTempTable = interpolatedTable(kSuctionCurve, 10.0);
    mPipeTempTable = steppedTable(kPipeCurve, 10.0);
    mDischargeTempTable = interpolatedTable(kDischargeCurve, 1.0);

    // The wizard offers only the four refrigerants; anything else reads as R410A rather than past the list.
    int refrigerant = Settings::instance()->refrigerantType();
    if (refrigerant < 0 || refrigerant >= int(std::size(kRefrigerantCurves)))
        refrigerant = 0;
    const RefrigerantCurves &set = kRefrigerantCurves[refrigerant];
    mHighPressTable = pressureTable(set.highPress);
    mLowPressTable = pressureTable(set.lowPress);
    mCondTempTable = interpolatedTable(set.cond, 10.0);
    mEvapTempTable = interpolatedTable(set.evap, 10.0);

    // Row-indexed copies for the base's byte-indexed lists.
    mValueLists[0] = rowCopy(kDischargeCurve, 1.0);
    mValueLists[1] = rowCopy(kAirCurve, 10.0);
    mValueLists[2] = rowCopy(kSuctionCurve, 10.0);
    mValueLists[3] = rowCopy(kPipeCurve, 10.0);
    mSmallValueLists[0] = QVector<int>(set.highPress, set.highPress + kCurveRows);
    mSmallValueLists[1] = QVector<int>(set.lowPress, set.lowPress + kCurveRows);
}

// --- Cycle page (entry 12) ---------------------------------------------------------------------------------

void Avex5ProtocolParser::parsingCycleData(const QByteArray &frame)
{
    const FrameReader reader(frame);
    const bool extended = reader.u8(1) == kExtendedCycleLength;
    if (reader.size() < (extended ? kExtendedCycleFrameLength : kCycleLength)) {
        reportPageError(EntryCycle);
        return;
    }
    // Pages of units the plant does not have are not shown anywhere.
    const int unit = unitOfPage(frame);
    if (unit < 0)
        return;

    const int b4 = reader.u8(4);
    updateOperMode(unit, b4 & 3);
    mErrorUnit = (b4 >> 2) & 7;
    mErrorNumber = reader.u8(13);
    updateOperationError(unit, mErrorNumber, mErrorUnit);

    const CurveSet curves{
        {&mHighPressTable, &mLowPressTable},
        {&mCondTempTable, &mEvapTempTable, &mAirTempTable, &mSuctionTempTable, &mPipeTempTable, &mDischargeTempTable}};
    const PageContext ctx{reader, mInvLimitFlags, mFanLimitFlags, &curves};

    writeRows(kCyclePortRows, ctx, mPropertyDb, unit);
    if (unit == 0)
        Settings::instance()->setMasterODUCondensationTemp(ctx.curve(Cond, 34));
    writeRows(kCycleValueRows, ctx, mPropertyDb, unit);

    if (!extended)
        return;
    writeRows(kCycleExtendedRows, ctx, mPropertyDb, unit);

    Settings *settings = Settings::instance();
    if (settings->protocolType() == 130 && reader.u8(78) == kExtendedSubModelMarker && mSubModel1003Count == 0) {
        settings->setModelType(QStringLiteral("Kestra 5 Zolt"));
        settings->setProtocolType(kSubModel1003);
        addSecondHeatExchangerHeaders();
        emit subModelChanged(kSubModel1003Signal);
        mSubModel1003Count = 1;
    }
}

// --- Inverter and fan pages (entry 13) ---------------------------------------------------------------------

void Avex5ProtocolParser::parsingInverterData(const QByteArray &frame)
{
    const FrameReader reader(frame);
    if (reader.size() < kInverterLength) {
        reportPageError(EntryInverterFan);
        return;
    }
    const int unit = unitOfInverterFanPage(frame);
    const int page = reader.u8(3) - 100;
    if (unit < 0 || page % 4 > 1) {
        reportPageError(EntryInverterFan);
        return;
    }
    const int s = page % 4;

    const int limits = reader.u8(17);
    for (int k = 0; k < 5; ++k)
        mInvLimitFlags[2 * k + s] = quint8((limits >> k) & 1);
    const int b6 = reader.u8(6);
    mInvLimitFlags[10 + s] = (b6 & 3) == 3 ? 1 : 0;
    mInvLimitFlags[12 + s] = ((b6 >> 2) & 3) == 3 ? 1 : 0;
    mInvLimitFlags[14 + s] = quint8(reader.u8(24));
    updateCompLimitState(unit);

    const PageContext ctx{reader, mInvLimitFlags, mFanLimitFlags};
    writeRows(kInverterVersionRows, ctx, mPropertyDb, unit, s == 1);
    updateInvVersionInfo();
    writeRows(kInverterRows, ctx, mPropertyDb, unit, s == 1);
}

void Avex5ProtocolParser::parsingFanData(const QByteArray &frame)
{
    const FrameReader reader(frame);
    if (reader.size() < kFanLength) {
        reportPageError(EntryInverterFan);
        return;
    }
    const int unit = unitOfInverterFanPage(frame);
    const int page = reader.u8(3) - 100;
    if (unit < 0 || page % 4 < 2) {
        reportPageError(EntryInverterFan);
        return;
    }
    const int s = page % 4 - 2;

    const int limits = reader.u8(17);
    for (int k = 0; k < 5; ++k)
        mFanLimitFlags[2 * k + s] = quint8((limits >> k) & 1);
    updateCompLimitState(unit);

    const PageContext ctx{reader, mInvLimitFlags, mFanLimitFlags};
    writeRows(kFanVersionRows, ctx, mPropertyDb, unit, s == 1);
    updateFanVersionInfo();
    writeRows(kFanRows, ctx, mPropertyDb, unit, s == 1);
}

void Avex5ProtocolParser::updateCompLimitState(int unit)
{
    if (unit < 0 || unit >= kMaxOduCount)
        return;
    for (const LimitSummary &summary : kLimitSummaries) {
        const int a = 2 * summary.kind;
        const bool set = mInvLimitFlags[a] || mInvLimitFlags[a + 1] || mFanLimitFlags[a] || mFanLimitFlags[a + 1];
        const QString text = set ? QStringLiteral("2") : QStringLiteral("0");
        mPropertyDb->setItem(mItemNames->key(summary.key), unit, text, text, ValueKind::ONOFF, DataType::SWITCH);
    }
}

QString Avex5ProtocolParser::limitReasonText(const quint8 *flagPairs)
{
    if (!flagPairs)
        return QStringLiteral("-");
    for (int k = 0; k < int(std::size(kLimitReasonTexts)); ++k) {
        if (flagPairs[2 * k] || flagPairs[2 * k + 1])
            return tr(kLimitReasonTexts[k]);
    }
    return QStringLiteral("-");
}

// --- Emergency and status pages (entries 14 and 15) --------------------------------------------------------

int Avex5ProtocolParser::readablePageUnit(const QByteArray &frame, int minLength, int entry)
{
    const int unit = frame.size() < minLength ? -1 : unitOfPage(frame);
    if (unit < 0)
        reportPageError(entry);
    return unit;
}

void Avex5ProtocolParser::parsingEmergencyData(const QByteArray &frame)
{
    const int unit = readablePageUnit(frame, kEmergencyLength, EntryEmergency);
    if (unit < 0)
        return;
    const FrameReader reader(frame);

    int n = 0;
    for (int pos = 4; pos <= 7; ++pos)
        mStatusFlags[n++] = quint8(reader.u8(pos));
    for (int bit = 0; bit <= 4; ++bit)
        mStatusFlags[n++] = quint8(reader.bit(8, bit));
    for (int pos = 9; pos <= 11; ++pos)
        mStatusFlags[n++] = quint8(reader.u8(pos));

    writeRows(kEmergencyRows, PageContext{reader, mInvLimitFlags, mFanLimitFlags}, mPropertyDb, unit);
}

void Avex5ProtocolParser::parsingStatusData(const QByteArray &frame)
{
    const int unit = readablePageUnit(frame, kStatusLength, EntryStatus);
    if (unit < 0)
        return;
    const FrameReader reader(frame);
    writeRows(kStatusRows, PageContext{reader, mInvLimitFlags, mFanLimitFlags}, mPropertyDb, unit);
}
