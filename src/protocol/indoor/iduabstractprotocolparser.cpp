/*
 * Decodes one indoor unit's TLV message into a shared IduUnitRecord and writes the fields that
 * message carried to PropertyDbHelper. It also supplies the conversion-table and unit-list helpers
 * that the generation-specific sub-parsers build on. parsingTlvMessage must run first: it resets
 * the record, stamps the unit number and the message counter, then maps each TLV entry into record
 * fields through kTlvRows. updateCommonUnitProperties then walks kCommonRows and stores every
 * field the message set, but only for the unit the record was filled for. loadConversionTables
 * fills the tables that tableText reads; until it runs they are empty, and every lookup shows "-".
 */
#include "protocol/indoor/iduabstractprotocolparser.h"

#include <QDebug>

#include <cmath>

#include "model/monitoringitemnames.h"
#include "model/propertydbhelper.h"
#include "model/propertydbitem.h"
#include "model/settings.h"
#include "model/valuekind.h"
#include "protocol/framereader.h"
#include "protocol/indoor/iduconversioncurves.h"
#include "protocol/packetheader.h"
#include "protocol/tlvmessagepacket.h"

namespace {

using Names = MonitoringItemNames;
using Field = int IduUnitRecord::*;

// One TLV entry's effect on the unit record: field = (value & mask) >> shift. Ids that fill several fields have
// several rows.
struct TlvRow
{
    int id;
    Field field;
    int mask;
    int shift;
};

// An id can fill several fields from one value. For example, id 394 with value 0x03 gives cooling
// = 0x03 & 0x01 = 1 and heating = (0x03 & 0x02) >> 1 = 1. Id 705 with value 0x3A gives
// centralAddressLow 0x0A, centralAddressHigh 3 and centralAddressByte 0x3A. Ids not listed here
// are ignored.
const TlvRow kTlvRows[] = {
    {385, &IduUnitRecord::runFlag, 0x01, 0},
    {386, &IduUnitRecord::fanStep, 0x03, 0},
    {387, &IduUnitRecord::remoconFlag, 0x01, 0},
    {388, &IduUnitRecord::errorNumber, 0xFF, 0},
    {388, &IduUnitRecord::errorByte, 0xFF, 0},
    {389, &IduUnitRecord::capacity, 0xFF, 0},
    {390, &IduUnitRecord::airTempCode, 0xFF, 0},
    {391, &IduUnitRecord::pipeInTempCode, 0xFF, 0},
    {392, &IduUnitRecord::pipeOutTempCode, 0xFF, 0},
    {393, &IduUnitRecord::thermo, 0x01, 0},
    {394, &IduUnitRecord::cooling, 0x01, 0},
    {394, &IduUnitRecord::heating, 0x02, 1},
    {395, &IduUnitRecord::eev, 0xFF, 0},
    {396, &IduUnitRecord::iduType, 0x00, 0}, // the type is always reported as 0
    {397, &IduUnitRecord::scshTarget, 0x7F, 0},
    {705, &IduUnitRecord::centralAddressLow, 0x0F, 0},
    {705, &IduUnitRecord::centralAddressHigh, 0xF0, 4},
    {705, &IduUnitRecord::centralAddressByte, 0xFF, 0},
};

// How a field's code becomes its shown text: the plain decimal number, or the entry at that code
// in airTempTable or pipeTempTable.
enum class Shown
{
    Decimal,
    AirCurve,
    PipeCurve,
};

// The shared fields of a unit record, in the order they are written.
struct CommonRow
{
    Field field;
    int key;
    Shown shown;
    // kind and type are passed unchanged to PropertyDbHelper::setItem along with the row's values.
    int kind;
    int type;
};

// A field still at -1 is skipped when writing, so a message updates only the items it carried.
// commCount is always set by parsingTlvMessage, so its row is written for every accepted message.
const CommonRow kCommonRows[] = {
    {&IduUnitRecord::fanStep, Names::idu_fan_step, Shown::Decimal, ValueKind::UNKNOWN, DataType::WIND},
    {&IduUnitRecord::remoconFlag, Names::idu_remocon_flag, Shown::Decimal, ValueKind::UNKNOWN, DataType::UNKNOWN},
    {&IduUnitRecord::thermo, Names::idu_mode_thermo, Shown::Decimal, ValueKind::UNKNOWN, DataType::UNKNOWN},
    {&IduUnitRecord::cooling, Names::idu_mode_cool, Shown::Decimal, ValueKind::UNKNOWN, DataType::UNKNOWN},
    {&IduUnitRecord::heating, Names::idu_mode_heat, Shown::Decimal, ValueKind::UNKNOWN, DataType::UNKNOWN},
    {&IduUnitRecord::capacity, Names::idu_capacity, Shown::Decimal, ValueKind::CALORY, DataType::INT},
    {&IduUnitRecord::eev, Names::idu_eev, Shown::Decimal, ValueKind::EEV, DataType::INT},
    {&IduUnitRecord::airTempCode, Names::idu_air_temp, Shown::AirCurve, ValueKind::TEMP, DataType::FLOAT},
    {&IduUnitRecord::pipeInTempCode, Names::idu_pipe_in_temp, Shown::PipeCurve, ValueKind::TEMP, DataType::FLOAT},
    {&IduUnitRecord::pipeOutTempCode, Names::idu_pipe_out_temp, Shown::PipeCurve, ValueKind::TEMP, DataType::FLOAT},
    {&IduUnitRecord::iduType, Names::idu_type, Shown::Decimal, ValueKind::UNKNOWN, DataType::STRING},
    {&IduUnitRecord::commCount, Names::idu_comm_count, Shown::Decimal, ValueKind::UNKNOWN, DataType::INT},
};

// The message counter wraps after this value.
constexpr int kMaxCommCount = 256;

// Widens a curve of kCodes entries into a double table. This accepts both the int curves
// (discharge, heatsink) and the double curves.
template <typename T> QVector<double> curveCopy(const T *curve)
{
    QVector<double> table(IduConversionCurves::kCodes);
    for (int i = 0; i < IduConversionCurves::kCodes; ++i)
        table[i] = curve[i];
    return table;
}

// Codes 0..kPressureZeroCode stay 0; each code above that is scaled linearly and rounded. With the
// 7500 kPa full scale, code 26 gives lround(7500 * 0.5 / 229.5) = 16 and code 255 gives 7500.
QVector<int> pressureTable(double fullScaleKpa)
{
    using namespace IduConversionCurves;
    QVector<int> table(kCodes, 0);
    for (int i = kPressureZeroCode + 1; i < kCodes; ++i)
        table[i] = static_cast<int>(std::lround(fullScaleKpa * (i - kPressureOffset) / kPressureSpan));
    return table;
}

} // namespace

// The record starts with every field at -1, so nothing is written until a message fills it.
IDUAbstractProtocolParser::IDUAbstractProtocolParser(QObject *parent)
    : QObject(parent), unitRecord(std::make_unique<IduUnitRecord>()), itemNames(MonitoringItemNames::instance())
{
}

IDUAbstractProtocolParser::~IDUAbstractProtocolParser() = default;

bool IDUAbstractProtocolParser::isAcceptedUnit(int unitNumber)
{
    // For example, with 10 units configured, unit 12 is rejected even though it is within 1-64,
    // and unit 0 is always rejected.
    return unitNumber >= 1 && unitNumber <= kMaxUnitNumber && unitNumber <= Settings::instance()->idu();
}

void IDUAbstractProtocolParser::resetUnitRecord()
{
    unitRecord->reset();
}

void IDUAbstractProtocolParser::parsingTlvMessage(const TlvMessagePacket &packet, int unitNumber)
{
    // The owner derives the number from the source address; anything the plant cannot have is dropped.
    if (!isAcceptedUnit(unitNumber))
        return;

    // The reset must come first so that fields from the previous unit's message read as -1 and are
    // not written under this unit.
    resetUnitRecord();
    unitRecord->unitNumber = unitNumber;

    // The counter continues from the stored item: stored 5 gives 6, stored 256 gives 257, which
    // wraps to 0. With no stored item the count starts at 0, so the value stays in 0-256.
    int count = 0;
    if (const PropertyDbItem *stored =
            PropertyDbHelper::instance()->item(itemNames->key(Names::idu_comm_count), unitNumber)) {
        count = stored->data().toInt();
        qDebug() << "commCount: " << count;
        ++count;
        if (count > kMaxCommCount)
            count = 0;
    }
    unitRecord->commCount = count;

    const QByteArray bytes = packet.getPacket();
    // Every matching row is applied, so one entry can set several fields. A later entry with the
    // same id overwrites the fields of an earlier one.
    for (int position : packet.getTlvPositionList()) {
        PacketHeader header;
        if (!header.parse(bytes, position))
            continue; // an entry cut off by the end of the packet carries nothing usable
        for (const TlvRow &row : kTlvRows) {
            if (row.id == header.id())
                (*unitRecord).*row.field = (header.value() & row.mask) >> row.shift;
        }
    }
}

void IDUAbstractProtocolParser::updateCommonUnitProperties(int unitNumber)
{
    // The record holds only the unit last decoded. Asking for any other unit, or asking before any
    // message was decoded (unitNumber -1), writes nothing.
    if (unitNumber != unitRecord->unitNumber)
        return;

    PropertyDbHelper *store = PropertyDbHelper::instance();
    for (const CommonRow &row : kCommonRows) {
        const int value = (*unitRecord).*row.field;
        if (value == -1)
            continue;
        QString shown;
        switch (row.shown) {
        case Shown::Decimal:
            shown = QString::number(value);
            break;
        case Shown::AirCurve:
            // Codes come from TLV values masked to a byte, so after loadConversionTables they fall
            // within the 256-entry curves.
            shown = tableText(airTempTable, value, 2);
            break;
        case Shown::PipeCurve:
            shown = tableText(pipeTempTable, value, 2);
            break;
        }
        // Each item gets the raw code as text from FrameReader::hexText and the shown text built
        // above.
        store->setItem(itemNames->key(row.key), unitNumber, FrameReader::hexText(value), shown, row.kind, row.type);
    }

    // The two nibbles are shown in hex as high/low, so a byte of 0x3A appears as "3/a". The item
    // is written only when both halves were carried.
    if (unitRecord->centralAddressHigh != -1 && unitRecord->centralAddressLow != -1) {
        store->setItem(itemNames->key(Names::idu_central_control_address), unitNumber, QStringLiteral("-"),
                       QStringLiteral("%1/%2").arg(QString::number(unitRecord->centralAddressHigh, 16),
                                                   QString::number(unitRecord->centralAddressLow, 16)),
                       ValueKind::UNKNOWN, DataType::INT);
    }
    // The error number is stored separately from kCommonRows, with hex text as the raw value and
    // decimal text as the shown value.
    if (unitRecord->errorNumber != -1) {
        store->setItem(itemNames->key(Names::idu_error_number), unitNumber,
                       FrameReader::hexText(unitRecord->errorNumber), QString::number(unitRecord->errorNumber),
                       ValueKind::UNKNOWN, DataType::INT);
    }
}

void IDUAbstractProtocolParser::loadConversionTables()
{
    using namespace IduConversionCurves;
    airTempTable = curveCopy(kAirTemp);
    pipeTempTable = curveCopy(kPipeTemp);
    suctionTempTable = curveCopy(kSuctionTemp);
    coarseAirTempTable = curveCopy(kCoarseAirTemp);
    dischargeTempTable = curveCopy(kDischargeTemp);
    heatsinkTempTable = curveCopy(kHeatsinkTemp);

    // The pressure tables are cleared first so that switching to an unlisted refrigerant leaves
    // them empty rather than keeping the old scale.
    highPressureTable.clear();
    lowPressureTable.clear();
    const int refrigerant = Settings::instance()->refrigerantType();
    if (refrigerant >= 0 && refrigerant <= 3) {
        highPressureTable = pressureTable(kHighPressureFullScaleKpa);
        lowPressureTable = pressureTable(kLowPressureFullScaleKpa);
    }
}

QString IDUAbstractProtocolParser::tableText(const QVector<double> &table, int code, int decimals)
{
    // An out-of-range code or an empty table gives "-" instead of indexing past the end.
    if (code < 0 || code >= table.size())
        return QStringLiteral("-");
    return QString::number(table.at(code), 'f', decimals);
}

QString IDUAbstractProtocolParser::tableText(const QVector<int> &table, int code, int decimals)
{
    if (code < 0 || code >= table.size())
        return QStringLiteral("-");
    // An int entry is shown as a plain integer unless decimals are asked for. For example, 16 with
    // 2 decimals shows as "16.00".
    return decimals > 0 ? QString::number(double(table.at(code)), 'f', decimals) : QString::number(table.at(code));
}

void IDUAbstractProtocolParser::keepUnit(QList<int> &units, int unitNumber)
{
    // The list keeps units in the order they were first seen, with no duplicates.
    if (!units.contains(unitNumber))
        units.append(unitNumber);
}

void IDUAbstractProtocolParser::reportShortFrame()
{
    // The status text is shared through Settings; it is set here and not cleared.
    Settings::instance()->setStatus(QStringLiteral("PAGE ERR"));
}
