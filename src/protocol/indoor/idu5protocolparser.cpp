/*
 * Decodes one indoor-unit record per call into the decoded-value store. parsingIduData reads the
 * record's input fields through a field table chosen by the link's place: an outdoor-unit reply or
 * a 20-byte indoor-bus frame. It then completes those fields by hand, writes the common rows,
 * passes the frame to the decoder for the unit's kind, and writes the type rows.
 * updateUnitProperties rebuilds the mode, fan, SC/SH and target items from stored raw values when
 * a message carries only part of a unit's state. Codes become shown text through curve tables that
 * stay empty until initialize has run initTableInfo; until then curveValue gives 0.0 for every
 * code.
 */
#include "protocol/indoor/idu5protocolparser.h"

#include <QDebug>

#include <cmath>
#include <iterator>

#include "model/headerdbhelper.h"
#include "model/modelutil.h"
#include "model/monitoringitemnames.h"
#include "model/propertydbhelper.h"
#include "model/propertydbitem.h"
#include "model/settings.h"
#include "model/valuekind.h"
#include "protocol/framereader.h"
#include "protocol/indoor/iduconversioncurves.h"

namespace {

using Names = MonitoringItemNames;
using P = IDU5ProtocolParser;
using Shown = IDU5ProtocolParser::Shown;

// Input fields of an ordinary record, filled from either link's layout and then completed by hand.
enum RecordField : int
{
    // Each name indexes the value array of F_Count entries. The High, Low, Bit4 and DxcRunFlag
    // entries are parts that parsingIduData combines. F_IndoorLink is set by the code, not read
    // from the frame.
    F_Unit,
    F_Kind,
    F_KindHigh,
    F_Reserved,
    F_FanStep,
    F_RunFlag,
    F_DxcRunFlag,
    F_Mode,
    F_CapacityFactor,
    F_Capacity,
    F_Eev,
    F_EevHigh,
    F_Air,
    F_PipeIn,
    F_PipeOut,
    F_Humidity,
    F_Error,
    F_ErrorBit4,
    F_DischargeTarget,
    F_Address,
    F_AddressHigh,
    F_AddressLow,
    F_Sign,
    F_Magnitude,
    F_Lock,
    F_TypeNumber,
    F_Export,
    F_IndoorLink,
    F_Count
};

// The record inside an entry-41 reply frame (link at the outdoor unit); byte 0 is the STX byte.
const P::FieldSource kOutdoorRecord[] = {
    {F_Unit, 4, FieldWidth::U8},
    {F_Lock, 5, FieldWidth::Bit, 0xFF, 7},
    {F_DxcRunFlag, 5, FieldWidth::Bit, 0xFF, 5},
    {F_Export, 5, FieldWidth::Bit, 0xFF, 0},
    {F_Kind, 6, FieldWidth::U8},
    {F_FanStep, 7, FieldWidth::U8, 0x70, 4},
    {F_RunFlag, 7, FieldWidth::Bit, 0xFF, 3},
    {F_Mode, 7, FieldWidth::U8, 0x07, 0},
    {F_CapacityFactor, 8, FieldWidth::U8},
    {F_Capacity, 9, FieldWidth::U8},
    {F_Eev, 10, FieldWidth::U16LE},
    {F_Air, 12, FieldWidth::U8},
    {F_PipeIn, 13, FieldWidth::U8},
    {F_PipeOut, 14, FieldWidth::U8},
    {F_Humidity, 15, FieldWidth::U8},
    {F_Error, 16, FieldWidth::U8},
    {F_DischargeTarget, 17, FieldWidth::U8},
    {F_Address, 18, FieldWidth::U8},
    {F_Sign, 19, FieldWidth::Bit, 0xFF, 7},
    {F_Magnitude, 19, FieldWidth::U8, 0x7F, 0},
    {F_TypeNumber, 21, FieldWidth::U8},
};

// The 20-byte indoor-bus frame (link at an indoor unit).
const P::FieldSource kIndoorRecord[] = {
    {F_Unit, 0, FieldWidth::U8, 0x7F, 0},
    {F_Kind, 1, FieldWidth::U8, 0xC0, 6},
    {F_FanStep, 1, FieldWidth::U8, 0x30, 4},
    {F_RunFlag, 1, FieldWidth::Bit, 0xFF, 3},
    {F_Mode, 1, FieldWidth::U8, 0x07, 0},
    {F_Capacity, 2, FieldWidth::U8},
    {F_Air, 3, FieldWidth::U8},
    {F_PipeIn, 4, FieldWidth::U8},
    {F_PipeOut, 5, FieldWidth::U8},
    {F_Error, 6, FieldWidth::U8, 0xF0, 4},
    {F_ErrorBit4, 6, FieldWidth::Bit, 0xFF, 3},
    {F_Eev, 7, FieldWidth::U8},
    {F_KindHigh, 8, FieldWidth::U8, 0xC0, 6},
    {F_Reserved, 8, FieldWidth::U8, 0x30, 4},
    {F_EevHigh, 8, FieldWidth::U8, 0x0F, 0},
    {F_AddressHigh, 9, FieldWidth::U8, 0xF0, 4},
    {F_AddressLow, 9, FieldWidth::U8, 0x0F, 0},
    {F_Lock, 10, FieldWidth::Bit, 0xFF, 7},
    {F_Magnitude, 15, FieldWidth::U8, 0x3F, 0},
    {F_DischargeTarget, 15, FieldWidth::U8, 0x1F, 0},
};

// Raw store text: lower-case hex without prefix, e.g. 26 gives "1a".
QString hex(int value)
{
    return FrameReader::hexText(value);
}

// Raw keeps the mode code as read; shown goes through adjustMode, so a stopped unit shows 0
// whatever its code.
P::ItemText modeText(const P &parser, const int *v)
{
    return {hex(v[F_Mode]), QString::number(parser.adjustMode(v[F_Kind], v[F_RunFlag], v[F_Mode]))};
}

// Shown fan step is 0 while the run flag is clear, e.g. step 3 with flag 0 gives raw "3" and shown
// "0".
P::ItemText windText(const P &, const int *v)
{
    return {hex(v[F_FanStep]), QString::number(v[F_RunFlag] ? v[F_FanStep] : 0)};
}

// SC/SH has no single raw byte, so raw is "-"; shown is scshValue of the pipe codes with two
// decimals.
P::ItemText scshText(const P &parser, const int *v)
{
    return {QStringLiteral("-"), QString::number(parser.scshValue(v[F_Mode], v[F_PipeIn], v[F_PipeOut]), 'f', 2)};
}

// Indoor link: the two address nibbles are shown side by side, so high 0 and low 5 give raw "5"
// and shown "05". Outdoor link: the address byte is shown as at least two hex digits.
P::ItemText addressText(const P &, const int *v)
{
    if (v[F_IndoorLink]) {
        return {hex(v[F_AddressHigh] * 16 + v[F_AddressLow]),
                QStringLiteral("%1%2").arg(hex(v[F_AddressHigh]), hex(v[F_AddressLow]))};
    }
    return {hex(v[F_Address]), QStringLiteral("%1").arg(v[F_Address], 2, 16, QLatin1Char('0'))};
}

// Sign and seven-bit magnitude, e.g. sign 1 and magnitude 12 give raw "c" and shown "-12". F_Sign
// is never read on the indoor link, stays 0 there, and the value shows unsigned.
P::ItemText targetInUseText(const P &, const int *v)
{
    return {hex(v[F_Magnitude]), QString::number(v[F_Sign] ? -v[F_Magnitude] : v[F_Magnitude])};
}

// The values every record writes before its kind block.
const P::ItemRow kCommonRows[] = {
    {Names::idu_remocon_flag, F_RunFlag, Shown::Decimal, ValueKind::UNKNOWN, DataType::UNKNOWN},
    {Names::idu_capacity, F_Capacity, Shown::Decimal, ValueKind::CALORY, DataType::INT},
    {Names::idu_mode, F_Mode, Shown::Computed, ValueKind::UNKNOWN, DataType::MODE, -1, 1.0, 0, modeText},
    {Names::idu_wind, F_FanStep, Shown::Computed, ValueKind::UNKNOWN, DataType::WIND, -1, 1.0, 0, windText},
    {Names::idu_eev, F_Eev, Shown::Decimal, ValueKind::EEV, DataType::INT},
    {Names::idu_air_temp, F_Air, Shown::Curve, ValueKind::TEMP, DataType::FLOAT, P::AirCurve, 1.0, 2},
    {Names::idu_pipe_in_temp, F_PipeIn, Shown::Curve, ValueKind::TEMP, DataType::FLOAT, P::PipeCurve, 1.0, 2},
    {Names::idu_pipe_out_temp, F_PipeOut, Shown::Curve, ValueKind::TEMP, DataType::FLOAT, P::PipeCurve, 1.0, 2},
    {Names::idu_scsh, F_Mode, Shown::Computed, ValueKind::TEMP_DIFF, DataType::FLOAT, -1, 1.0, 0, scshText},
    {Names::idu_central_control_address, F_Address, Shown::Computed, ValueKind::UNKNOWN, DataType::INT, -1, 1.0, 0,
     addressText},
    {Names::idu_error_number, F_Error, Shown::Decimal, ValueKind::UNKNOWN, DataType::INT},
    {Names::idu_out_humidity, F_Humidity, Shown::Decimal, ValueKind::UNKNOWN, DataType::INT},
    {Names::idu_lock, F_Lock, Shown::Decimal, ValueKind::UNKNOWN, DataType::INT},
};

// The values every record writes after its kind block.
const P::ItemRow kTypeRows[] = {
    {Names::idu_type, F_TypeNumber, Shown::Decimal, ValueKind::UNKNOWN, DataType::STRING},
    {Names::idu_de_temp_scsh_tgt, F_DischargeTarget, Shown::DashRaw, ValueKind::TEMP_DIFF, DataType::INT},
    {Names::idu_de_temp_scsh_tgt_real, F_Magnitude, Shown::Computed, ValueKind::TEMP_DIFF, DataType::INT, -1, 1.0, 0,
     targetInUseText},
};

// Rows of table 5008 before the rows that depend on the link.
const int kIduHeaderKeys[] = {
    Names::idu_capacity,
    Names::idu_mode,
    Names::idu_wind,
    Names::idu_eev,
    Names::idu_air_temp,
    Names::idu_pipe_in_temp,
    Names::idu_pipe_out_temp,
    Names::idu_scsh,
    Names::idu_type,
    Names::idu_comm_count,
    Names::idu_central_control_address,
    Names::idu_error_number,
};

// Models whose discharge SC/SH target byte carries an offset of 31 in its low seven bits.
const char *const kOffsetTargetModels[] = {"GHP Avex III", "GHP Avex III Beta", "GHP Avex III HW", "DOV Ovidav Uvedar"};
// Subtracted from the low seven bits of the target byte for the listed models, e.g. 0x8A masks to
// 10 and gives -21.
constexpr int kDischargeTargetOffset = 31;

// Models whose water units report cooling-and-heating (3) or thermo cooling-and-heating (7) as heating.
const char *const kWaterHeatingModels[] = {"Kestra 5", "Kestra 5 HR", "Kestra 5 Tolbin", "Kestra 5 HR Tolbin",
                                           "Fenta IV A"};

// Protocol types whose capacity is byte 8 x byte 9.
bool hasCapacityFactor(int protocolType)
{
    // Example: factor 4 and byte 9 of 25 give a capacity of 100; other types keep byte 9 alone.
    return protocolType == 1004 || protocolType == 1005;
}
// Protocol type whose records carry only fan step, EEV, error, address and kind.
constexpr int kReducedRecordType = 86;

// Sensor type byte of a showcase whose pipe sensors may read exactly 0.
constexpr int kShowcasePipeSensorType = 11;
// Showcase temperatures: sensor type at byte 23, then air, pipe-in and pipe-out in signed tenths, high byte first.
constexpr int kShowcaseSensorType = 23;
// Each temperature takes two bytes, so the three end at byte 29, inside the 36 bytes
// requiredRecordLength asks of a showcase record.
constexpr int kShowcaseAir = 24;
constexpr int kShowcasePipeIn = 26;
constexpr int kShowcasePipeOut = 28;

// Exact, case-sensitive match of the model text against the first count entries.
bool inList(const QString &text, const char *const *list, int count)
{
    for (int i = 0; i < count; ++i) {
        if (text == QLatin1String(list[i]))
            return true;
    }
    return false;
}

// Communication-counter page: STX, length byte, entry, one byte, then one counter per unit and the CRC.
constexpr int kCommCountHeader = 6;
// The counter of unit n sits at byte 3 + n, e.g. unit 1 at byte 4.
constexpr int kFirstCounter = 4;

} // namespace

// Every write in this parser goes to the shared store taken here.
IDU5ProtocolParser::IDU5ProtocolParser() : IDUAbstractProtocolParser(nullptr), propertyDb(PropertyDbHelper::instance())
{
}

IDU5ProtocolParser::~IDU5ProtocolParser() = default;

// Tables are loaded before any header is registered. initIduHeader reads the connection place and
// baud rate, so the rows it adds follow the settings in force when this runs.
void IDU5ProtocolParser::initialize()
{
    initTableInfo();
    initIduHeader();
    initAwhpHeader();
    initDxcHeader();
    initFauHeader();
    initGhuHeader();
    initWhuHeader();
    initCascadeHeader();
    initShowcaseHeader();
}

void IDU5ProtocolParser::initTableInfo()
{
    qDebug() << "IDU5ProtocolParser::initTableInfo()...";
    // Showcase temperatures arrive in degrees; both searches look them up on the air curve.
    airSearchTable.clear();
    pipeSearchTable.clear();
    // Both lists are cleared first, so a second call does not double them. Both get the same
    // values in code order, and nearestCode returns indexes into them.
    for (int i = 0; i < IduConversionCurves::kCodes; ++i) {
        airSearchTable.append(IduConversionCurves::kAirTemp[i]);
        pipeSearchTable.append(IduConversionCurves::kAirTemp[i]);
    }
    loadConversionTables();
}

void IDU5ProtocolParser::initIduHeader()
{
    HeaderDbHelper *headers = HeaderDbHelper::instance();
    // Shared rows go in array order. The humidity row is added only for a link at the outdoor unit
    // (place 0), because only that layout reads humidity.
    for (int key : kIduHeaderKeys)
        headers->addHeader(itemNames->key(key), kIduTable);
    const Settings *settings = Settings::instance();
    if (settings->connectPlace() == 0)
        headers->addHeader(itemNames->key(Names::idu_out_humidity), kIduTable);
    // The TLV messages of the 9600-baud indoor bus carry no lock flag.
    if (!(settings->connectPlace() == 1 && settings->currentBaudRate() == 9600))
        headers->addHeader(itemNames->key(Names::idu_lock), kIduTable);
}

// Smallest frame holding everything the kind's decoder reads. It is checked only on the outdoor
// link: once before the kind is read and once after.
int IDU5ProtocolParser::requiredRecordLength(int kind)
{
    switch (kind) {
    case Whu:
        return 28;
    case Cascade:
        return 39;
    case Showcase:
        return 36;
    default:
        return 22; // up to the type number at byte 21, which also covers the DXC and FAU codes
    }
}

void IDU5ProtocolParser::parsingIduData(const QByteArray &frame)
{
    Settings *settings = Settings::instance();
    // Any place other than 0 counts as the indoor link.
    const bool indoorLink = settings->connectPlace() != 0;
    // Zero-initialised, so fields a layout never reads stay 0, such as humidity, sign and export
    // on the indoor link.
    int v[F_Count] = {};

    if (indoorLink) {
        // A short frame is reported and a longer one is dropped silently; only exactly
        // kIndoorFrameLength bytes are decoded.
        if (frame.size() < kIndoorFrameLength) {
            reportShortFrame();
            return;
        }
        if (frame.size() != kIndoorFrameLength)
            return;
        readFields(frame, kIndoorRecord, int(std::size(kIndoorRecord)), v);
        // A nonzero reserved nibble or a unit number isAcceptedUnit rejects drops the frame
        // without a report.
        if (v[F_Reserved] != 0 || !isAcceptedUnit(v[F_Unit]))
            return;
        v[F_IndoorLink] = 1;
        // Kind has two bits in byte 1 plus two in byte 8, e.g. low 2 and high 1 give kind 6.
        v[F_Kind] += 4 * v[F_KindHigh];
        // Only these two kinds use a fifth error bit, byte 6 bit 3, e.g. nibble 5 with that bit
        // set gives 21.
        if (v[F_Kind] == Whu || v[F_Kind] == Cascade)
            v[F_Error] += 16 * v[F_ErrorBit4];
        // EEV has 12 bits: byte 7 is the low byte and the low nibble of byte 8 the high part, e.g.
        // 0x34 and 2 give 0x234 = 564.
        v[F_Eev] |= v[F_EevHigh] << 8;
        v[F_Address] = v[F_AddressHigh] * 16 + v[F_AddressLow];
        v[F_TypeNumber] = 0;
        // The indoor frame has no counter field, so every accepted record stores a count of 0 for
        // its unit.
        propertyDb->setItem(itemNames->key(Names::idu_comm_count), v[F_Unit], QStringLiteral("-"), QStringLiteral("0"),
                            ValueKind::UNKNOWN, DataType::INT);
    } else {
        // Check the length before the unit number, so a cut-off record is reported whatever unit it names.
        if (frame.size() < requiredRecordLength(Ordinary)) {
            reportShortFrame();
            return;
        }
        readFields(frame, kOutdoorRecord, int(std::size(kOutdoorRecord)), v);
        // A rejected unit is dropped without a report, but only after the length check above.
        if (!isAcceptedUnit(v[F_Unit]))
            return;
        // Second check once the kind is known, because water, cascade and showcase records need
        // more than 22 bytes.
        if (frame.size() < requiredRecordLength(v[F_Kind])) {
            reportShortFrame();
            return;
        }
        // The export flag only ever sets the setting; a record without it leaves the setting as it
        // was.
        if (v[F_Export])
            settings->setIsExportIDU(true);
        // On the older protocol only the two low bits of the three-bit fan field count.
        if (!settings->isNewIDUProtocol())
            v[F_FanStep] &= 0x03;
        // A DXC unit's run state comes from byte 5 bit 5 instead of byte 7 bit 3.
        if (v[F_Kind] == Dxc)
            v[F_RunFlag] = v[F_DxcRunFlag];
        if (hasCapacityFactor(settings->protocolType()))
            v[F_Capacity] *= v[F_CapacityFactor];
        // Other models read the byte as signed, e.g. 0xF6 gives -10.
        const int target = v[F_DischargeTarget];
        v[F_DischargeTarget] = inList(settings->modelType(), kOffsetTargetModels, int(std::size(kOffsetTargetModels)))
                                   ? (target & 0x7F) - kDischargeTargetOffset
                                   : int(qint8(quint8(target)));

        // This protocol type does not carry these fields, so whatever the layout read at their
        // positions is cleared before any row is written.
        if (settings->protocolType() == kReducedRecordType) {
            for (int field : {F_RunFlag, F_Capacity, F_Mode, F_Air, F_PipeIn, F_PipeOut, F_Humidity, F_Lock,
                              F_Magnitude, F_DischargeTarget})
                v[field] = 0;
        }

        // Showcase records carry temperatures in signed tenths of a degree. Each is turned into
        // the nearest code, so the common rows show it through the curves like any other record.
        if (v[F_Kind] == Showcase) {
            const FrameReader reader(frame);
            const int sensorType = reader.u8(kShowcaseSensorType);
            const int air = reader.s16be(kShowcaseAir);
            const int pipeIn = reader.s16be(kShowcasePipeIn);
            const int pipeOut = reader.s16be(kShowcasePipeOut);
            // Air of 0 with sensor type 0 stays code 0; otherwise e.g. 235 tenths looks up 23.5
            // degrees.
            v[F_Air] = (sensorType != 0 || air != 0) ? nearestCode(airSearchTable, air / 10.0) : 0;
            // A pipe reading of exactly 0 is converted only when the sensor type is nonzero and
            // not the showcase pipe type; otherwise it stays code 0.
            const bool pipeSensor = sensorType != 0 && sensorType != kShowcasePipeSensorType;
            v[F_PipeIn] = (pipeIn != 0 || pipeSensor) ? nearestCode(pipeSearchTable, pipeIn / 10.0) : 0;
            v[F_PipeOut] = (pipeOut != 0 || pipeSensor) ? nearestCode(pipeSearchTable, pipeOut / 10.0) : 0;
        }
    }

    const int unit = v[F_Unit];
    const int kind = v[F_Kind];
    // Order: common rows, then the kind decoder, then the type rows, so the type rows see the type
    // number set just below.
    writeItems(kCommonRows, int(std::size(kCommonRows)), v, unit);

    switch (kind) {
    case Awhp:
        parsingAwhpData(frame, unit);
        break;
    case Dxc:
        parsingDxcData(frame, unit);
        break;
    case Fau:
        parsingFauData(frame, unit);
        break;
    case Ghu:
        parsingGhuData(frame, unit);
        break;
    case Whu:
        parsingWhuData(frame, unit);
        break;
    case Cascade:
        parsingCascadeData(frame, unit);
        break;
    case Showcase:
        parsingShowcaseData(frame, unit);
        break;
    default:
        break;
    }
    // For any kind other than ordinary, the kind replaces the type number read from byte 21.
    if (kind != Ordinary)
        v[F_TypeNumber] = kind;
    writeItems(kTypeRows, int(std::size(kTypeRows)), v, unit);

    // The two-set decoder runs last, and only when the setting enables it.
    if (settings->isSupport2SetIduProtocol())
        parsingTwoSetData(frame);
}

void IDU5ProtocolParser::parsingIduCommCount(const QByteArray &frame)
{
    // A frame of six bytes or fewer holds no counter and is reported short. A length byte of six
    // or less is dropped silently.
    if (frame.size() <= kCommCountHeader) {
        reportShortFrame();
        return;
    }
    const FrameReader reader(frame);
    const int length = reader.u8(1);
    if (length <= kCommCountHeader)
        return;
    // A unit number beyond what a plant can address would only litter the store.
    const int units = std::min(length - kCommCountHeader, int(kMaxUnitNumber));
    // E.g. a length byte of 9 gives three units at bytes 4 to 6. If the frame ends early, the
    // counters already read stay stored and the rest is reported short.
    for (int n = 1; n <= units; ++n) {
        const int position = kFirstCounter + n - 1;
        if (!reader.covers(position)) {
            reportShortFrame();
            return;
        }
        const int count = reader.u8(position);
        propertyDb->setItem(itemNames->key(Names::idu_comm_count), n, hex(count), QString::number(count),
                            ValueKind::UNKNOWN, DataType::INT);
    }
}

void IDU5ProtocolParser::onParsingFromSavedata(const QString &type, const QByteArray &row)
{
    // Recordings of the current layout are restored by key without the sub-parser; the older column layout has
    // no reader yet, so its rows are left out rather than guessed at.
    Q_UNUSED(type)
    Q_UNUSED(row)
}

// Reads stored raw text back as hexadecimal, the form hex() writes. A missing item, or text that
// is not hex such as "-", gives 0.
int IDU5ProtocolParser::storedRaw(int key, int unitNumber) const
{
    const PropertyDbItem *item = propertyDb->item(itemNames->key(key), unitNumber);
    return item ? item->raw_data().toInt(nullptr, 16) : 0;
}

void IDU5ProtocolParser::updateUnitProperties(int unitNumber)
{
    updateCommonUnitProperties(unitNumber);
    // Only the unit of the current unit record gets derived items; any other unit gets only the
    // common update.
    if (unitNumber != unitRecord->unitNumber)
        return;

    // A message may carry only part of the state; the rest comes from what the unit last reported.
    const IduUnitRecord &r = *unitRecord;
    // A record field counts as carried when it is not -1.
    const auto carried = [](int field) { return field != -1; };
    const int runFlag = storedRaw(Names::idu_remocon_flag, unitNumber) > 0 ? 1 : 0;
    // Mode is rebuilt from three stored flags as bits, e.g. cool 1 and thermo 1 give 1 + 4 = 5.
    const int mode = storedRaw(Names::idu_mode_cool, unitNumber) + 2 * storedRaw(Names::idu_mode_heat, unitNumber) +
                     4 * storedRaw(Names::idu_mode_thermo, unitNumber);

    // Each derived item is rewritten only when one of its inputs arrived in this message;
    // otherwise it keeps its stored value.
    if (carried(r.remoconFlag) || carried(r.cooling) || carried(r.heating) || carried(r.thermo)) {
        // Passed as an ordinary unit, so the water-unit heating rule in adjustMode never applies
        // here.
        propertyDb->setItem(itemNames->key(Names::idu_mode), unitNumber, hex(mode),
                            QString::number(adjustMode(Ordinary, runFlag, mode)), ValueKind::UNKNOWN, DataType::MODE);
    }
    if (carried(r.remoconFlag) || carried(r.fanStep)) {
        const int fanStep = storedRaw(Names::idu_fan_step, unitNumber);
        propertyDb->setItem(itemNames->key(Names::idu_wind), unitNumber, hex(fanStep),
                            QString::number(runFlag ? fanStep : 0), ValueKind::UNKNOWN, DataType::WIND);
    }
    if (carried(r.cooling) || carried(r.heating) || carried(r.thermo) || carried(r.pipeInTempCode) ||
        carried(r.pipeOutTempCode)) {
        // Pipe codes come from the store, so one pipe code carried on its own still pairs with the
        // other one last reported.
        const double scsh = scshValue(mode, storedRaw(Names::idu_pipe_in_temp, unitNumber),
                                      storedRaw(Names::idu_pipe_out_temp, unitNumber));
        propertyDb->setItem(itemNames->key(Names::idu_scsh), unitNumber, QStringLiteral("-"),
                            QString::number(scsh, 'f', 2), ValueKind::TEMP_DIFF, DataType::FLOAT);
    }
    if (carried(r.scshTarget)) {
        propertyDb->setItem(itemNames->key(Names::idu_de_temp_scsh_tgt_real), unitNumber, hex(r.scshTarget),
                            QString::number(r.scshTarget), ValueKind::TEMP_DIFF, DataType::INT);
    }
}

int IDU5ProtocolParser::adjustMode(int kind, int runFlag, int modeCode) const
{
    // A stopped unit has mode 0. Water and cascade units of the listed models show codes 3 and 7
    // as heating (2); every other code passes through.
    if (runFlag == 0)
        return 0;
    if ((kind == Whu || kind == Cascade) && (modeCode == 3 || modeCode == 7) &&
        inList(Settings::instance()->modelType(), kWaterHeatingModels, int(std::size(kWaterHeatingModels))))
        return 2;
    return modeCode;
}

double IDU5ProtocolParser::scshValue(int modeCode, int pipeInCode, int pipeOutCode) const
{
    const Settings *settings = Settings::instance();
    const double pipeIn = curveValue(PipeCurve, pipeInCode);
    const double pipeOut = curveValue(PipeCurve, pipeOutCode);
    const double condensation = settings->masterODUCondensationTemp();
    // Example: heating with a condensation temperature of 45.0 and a pipe-in value of 38.5 gives
    // 6.5; a mode that is neither cooling nor heating gives 0.0.
    bool cooling = false;
    bool heating = false;
    if (ModelUtil::instance()->isHeatRecoveryModel()) {
        // Each unit of a heat-recovery plant runs its own mode.
        cooling = modeCode == 1 || modeCode == 5;
        heating = modeCode == 2 || modeCode == 6;
    } else {
        // Without heat recovery every unit follows the master outdoor unit's operating mode, 1 for
        // cooling and 2 for heating.
        cooling = settings->masterOduOperMode() == 1;
        heating = settings->masterOduOperMode() == 2;
    }
    if (cooling)
        return pipeOut - pipeIn; // superheat
    if (heating)
        return condensation - pipeIn; // subcooling
    return 0.0;
}

int IDU5ProtocolParser::nearestCode(const QVector<double> &table, double value)
{
    // Linear scan for the index of the closest value; ties keep the lower index and an empty table
    // gives 0. E.g. {20.0, 21.0, 22.0} with 21.4 gives 1.
    int best = 0;
    for (int i = 1; i < table.size(); ++i) {
        if (std::fabs(table.at(i) - value) < std::fabs(table.at(best) - value))
            best = i;
    }
    return best;
}

const QVector<double> *IDU5ProtocolParser::temperatureCurve(int curve) const
{
    // Pressure curves and unknown numbers give null; curveValue and curveText handle pressure
    // themselves.
    switch (curve) {
    case AirCurve:
        return &airTempTable;
    case PipeCurve:
        return &pipeTempTable;
    case DischargeCurve:
        return &dischargeTempTable;
    case SuctionCurve:
        return &suctionTempTable;
    case HeatsinkCurve:
        return &heatsinkTempTable;
    case CoarseAirCurve:
        return &coarseAirTempTable;
    default:
        return nullptr;
    }
}

double IDU5ProtocolParser::curveValue(int curve, int code) const
{
    // Pressure tables hold integers. A code outside the table gives 0.0, and so does an unknown
    // curve.
    if (curve == HighPressureCurve || curve == LowPressureCurve) {
        const QVector<int> &table = curve == HighPressureCurve ? highPressureTable : lowPressureTable;
        return code >= 0 && code < table.size() ? table.at(code) : 0.0;
    }
    const QVector<double> *table = temperatureCurve(curve);
    return table && code >= 0 && code < table->size() ? table->at(code) : 0.0;
}

// An unknown curve shows "-"; known curves are formatted by tableText with the row's decimals.
QString IDU5ProtocolParser::curveText(int curve, int code, int decimals) const
{
    if (curve == HighPressureCurve)
        return tableText(highPressureTable, code, decimals);
    if (curve == LowPressureCurve)
        return tableText(lowPressureTable, code, decimals);
    const QVector<double> *table = temperatureCurve(curve);
    return table ? tableText(*table, code, decimals) : QStringLiteral("-");
}

// Reads every source through one FrameReader into values at its field index. When two sources name
// the same field, the later one wins.
void IDU5ProtocolParser::readFields(const QByteArray &frame, const FieldSource *sources, int count, int *values)
{
    const FrameReader reader(frame);
    for (int i = 0; i < count; ++i) {
        const FieldSource &s = sources[i];
        values[s.field] = readField(reader, PageField{s.offset, s.width, s.mask, s.shift, {}, -1, 0, 0});
    }
}

void IDU5ProtocolParser::writeItems(const ItemRow *rows, int count, const int *values, int unitNumber) const
{
    for (int i = 0; i < count; ++i) {
        const ItemRow &row = rows[i];
        const int value = values[row.field];
        // Raw defaults to the value in hex; only HalfDegree, DashRaw and Computed replace it.
        ItemText text{hex(value), QString()};
        switch (row.shown) {
        case Shown::Decimal:
            text.shown = QString::number(value);
            break;
        case Shown::Curve:
            text.shown = curveText(row.curve, value, row.decimals);
            break;
        case Shown::Scaled:
            text.shown = FrameReader::fixedText(value * row.factor, row.decimals);
            break;
        case Shown::SignMagnitude:
            // Bit 7 is the sign, e.g. 0x85 shows -5.
            text.shown = QString::number((value & 0x80) ? -(value & 0x7F) : (value & 0x7F));
            break;
        case Shown::Tenths:
            // E.g. 235 shows 23.5.
            text.shown = QString::number(value / 10.0, 'f', 1);
            break;
        case Shown::HalfDegree:
            // Bit 7 adds half a degree, e.g. 0x95 shows 21.5, and raw becomes "-".
            text = {QStringLiteral("-"), QString::number((value & 0x7F) + ((value & 0x80) ? 0.5 : 0.0), 'f', 1)};
            break;
        case Shown::DashRaw:
            text = {QStringLiteral("-"), QString::number(value)};
            break;
        case Shown::Computed:
            text = row.compute(*this, values);
            break;
        }
        // One store write per row, keyed by the row's name and the unit number.
        propertyDb->setItem(itemNames->key(row.key), unitNumber, text.raw, text.shown, row.kind, row.type);
    }
}

// Adds each row's key to the given table's header, in row order.
void IDU5ProtocolParser::registerHeader(const ItemRow *rows, int count, int table) const
{
    HeaderDbHelper *headers = HeaderDbHelper::instance();
    for (int i = 0; i < count; ++i)
        headers->addHeader(itemNames->key(rows[i].key), table);
}
