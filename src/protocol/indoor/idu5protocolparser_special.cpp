// Special indoor-unit kinds of the generation-5 records (AWHP, DXC, FAU, GHU, WHU, cascade, showcase) and the
// two-set block that follows a record when the plant supports two-set control.

#include "protocol/indoor/idu5protocolparser.h"

#include <QDebug>

#include <iterator>
#include <vector>

#include "model/monitoringitemnames.h"
#include "model/settings.h"
#include "model/valuekind.h"
#include "protocol/framereader.h"

// A kind's field layouts at the outdoor unit and at an indoor unit (a field a layout does not name reads 0, as
// does every field at any other connection place) and its stored items in write order.
struct IDU5ProtocolParser::KindBlock
{
    // Offsets into an outdoor-side record, used when the connection place is 0. The highest, byte
    // 38 of the cascade block, needs a record of at least 39 bytes, and every read goes through
    // readFields' bounds-checked reader.
    std::vector<FieldSource> outdoor;
    // Offsets into an indoor-bus frame, used when the connection place is 1. Every indoor offset
    // in this file is below kIndoorFrameLength (20), so a whole indoor layout fits one indoor
    // frame.
    std::vector<FieldSource> indoor;
    // The header registration and the decoder both walk this same vector, so the row order sets
    // both the column order of table 5008 + K and the order of written items; changing it changes
    // both together.
    std::vector<ItemRow> rows;
};

namespace {

using KindBlock = IDU5ProtocolParser::KindBlock;
using Names = MonitoringItemNames;
using P = IDU5ProtocolParser;
using Shown = IDU5ProtocolParser::Shown;
using W = FieldWidth;
namespace VK = ValueKind;
namespace DT = DataType;

// Field 0 of every kind block is the unit number, filled by the decoder rather than read.
constexpr int kUnitField = 0;

// Pairs the code as hexadecimal text from FrameReader::hexText with a shown text made by the
// caller, for computed rows whose raw text is the code itself.
P::ItemText hex(int value, const QString &shown)
{
    return {FrameReader::hexText(value), shown};
}

// --- AWHP, GHU: only the unit number comes from the record ---------------------------------------------------

const KindBlock kAwhp{{}, {}, {{Names::sidu_awhp_number, kUnitField, Shown::Decimal, VK::UNKNOWN, DT::INT}}};
// With both layouts empty the frame is never read; decodeKindBlock still fills field 0, so the
// single row of AWHP or GHU stores only the unit number.
const KindBlock kGhu{{}, {}, {{Names::sidu_ghu_number, kUnitField, Shown::Decimal, VK::UNKNOWN, DT::INT}}};

// --- DXC --------------------------------------------------------------------------------------------------

enum DxcField : int
{
    // Numbering starts at 1 because field 0 is the unit number. D_Count sizes no array here; it is
    // only checked against kMaxFields.
    D_OutsideAir = 1,
    D_ReturnAir,
    D_Aircon,
    D_Vent,
    D_Count
};

// At the outdoor unit the two air temperatures are bytes 20 and 21 and the flags are bit 5 of byte
// 5 and bit 3 of byte 7. An indoor-bus frame has them at bytes 16 and 17 and at bit 3 of bytes 1
// and 10. Both temperatures go through the air table with two decimals.
const KindBlock kDxc{
    {{D_OutsideAir, 20, W::U8}, {D_ReturnAir, 21, W::U8}, {D_Aircon, 5, W::Bit, 0xFF, 5}, {D_Vent, 7, W::Bit, 0xFF, 3}},
    {{D_OutsideAir, 16, W::U8},
     {D_ReturnAir, 17, W::U8},
     {D_Aircon, 1, W::Bit, 0xFF, 3},
     {D_Vent, 10, W::Bit, 0xFF, 3}},
    {
        {Names::sidu_dxc_number, kUnitField, Shown::Decimal, VK::UNKNOWN, DT::INT},
        {Names::sidu_dxc_oa_temp, D_OutsideAir, Shown::Curve, VK::TEMP, DT::FLOAT, P::AirCurve, 1.0, 2},
        {Names::sidu_dxc_ra_temp, D_ReturnAir, Shown::Curve, VK::TEMP, DT::FLOAT, P::AirCurve, 1.0, 2},
        {Names::sidu_dxc_aircon, D_Aircon, Shown::Decimal, VK::UNKNOWN, DT::INT},
        {Names::sidu_dxc_vent, D_Vent, Shown::Decimal, VK::UNKNOWN, DT::INT},
    }};

// --- FAU --------------------------------------------------------------------------------------------------

enum FauField : int
{
    // A_Count bounds the FAU fields for the kMaxFields check.
    A_Suction = 1,
    A_Count
};

// The suction temperature is byte 20 at the outdoor unit and byte 16 on the indoor bus, converted
// through the air table.
const KindBlock kFau{
    {{A_Suction, 20, W::U8}},
    {{A_Suction, 16, W::U8}},
    {
        {Names::sidu_fau_number, kUnitField, Shown::Decimal, VK::UNKNOWN, DT::INT},
        {Names::sidu_fau_suction_temp, A_Suction, Shown::Curve, VK::TEMP, DT::FLOAT, P::AirCurve, 1.0, 2},
    }};

// --- WHU and cascade share their water-side fields ----------------------------------------------------------

enum WaterField : int
{
    // WHU and cascade use one numbering, so a field has the same index in either block and
    // waterGapText can read H_WaterIn and H_WaterOut from both. Each layout names only the fields
    // its kind has; the rest stay 0.
    H_GapTarget = 1,
    H_Pump,
    H_FlowSwitch,
    H_Relay1,
    H_Relay2,
    H_ThreeWay,
    H_TwoWay,
    H_FourWay,
    H_SumpHeater,
    H_HeatsinkFan,
    H_HotGas,
    H_Fcu,
    H_Heater,
    H_HeatWaterMode,
    H_TempChoice,
    H_AirOutTarget,
    H_HeatWaterActive,
    H_WaterTarget,
    H_WaterIn,
    H_WaterOut,
    H_HeatWaterTemp,
    H_HeaterOut,
    H_Error,
    H_HighPressure,
    H_LowPressure,
    H_Suction,
    H_Discharge,
    H_InputCurrent,
    H_UpCurrent,
    H_UpVoltage,
    H_CompTarget,
    H_CompTrace,
    H_Eev,
    H_Heatsink,
    H_Count
};

// Computes water out minus water in, each looked up in the pipe table, and reads both fields from
// the values array whatever field the row names. Example: entries of 45.0 and 40.0 give shown
// "5.00" with raw "-". With an empty pipe table both lookups are 0 and the text is "0.00".
P::ItemText waterGapText(const P &parser, const int *v)
{
    const double gap = parser.curveValue(P::PipeCurve, v[H_WaterOut]) - parser.curveValue(P::PipeCurve, v[H_WaterIn]);
    return {QStringLiteral("-"), QString::number(gap, 'f', 2)};
}

// Example: code 12 gives shown "CH12", code 3 gives "bc3" and code 0 gives "bc0". In every case
// the raw text is the code in hexadecimal.
P::ItemText cascadeErrorText(const P &, const int *v)
{
    const int code = v[H_Error];
    // Code 12 is the unit's own "CH" error; the others are reported as board codes.
    return hex(code, code == 12 ? QStringLiteral("CH%1").arg(12) : QStringLiteral("bc%1").arg(code));
}

// Set targets at an indoor unit: byte 13 and 14 as at the outdoor unit's bytes 22 and 23.
const std::vector<P::FieldSource> kWaterTargetsIndoor{
    {H_TempChoice, 13, W::Bit, 0xFF, 7},
    {H_AirOutTarget, 13, W::U8, 0x7F, 0},
    {H_HeatWaterActive, 14, W::Bit, 0xFF, 7},
    {H_WaterTarget, 14, W::U8, 0x7F, 0},
};

// The outdoor layout spans bytes 19 to 27. At an indoor unit only the four set-target fields of
// bytes 13 and 14 are read, so temperatures, switches and the gap target are written from 0 there.
// For the gap target, a byte of 0x83 shows as -3 with raw "83" (sign-magnitude).
const KindBlock kWhu{
    {
        {H_GapTarget, 19, W::U8},
        {H_Pump, 20, W::Bit, 0xFF, 7},
        {H_FlowSwitch, 20, W::Bit, 0xFF, 6},
        {H_Relay1, 20, W::Bit, 0xFF, 5},
        {H_Relay2, 20, W::Bit, 0xFF, 4},
        {H_ThreeWay, 20, W::Bit, 0xFF, 3},
        {H_TwoWay, 20, W::Bit, 0xFF, 2},
        {H_Fcu, 21, W::Bit, 0xFF, 6},
        {H_Heater, 21, W::Bit, 0xFF, 5},
        {H_HeatWaterMode, 21, W::Bit, 0xFF, 4},
        {H_TempChoice, 22, W::Bit, 0xFF, 7},
        {H_AirOutTarget, 22, W::U8, 0x7F, 0},
        {H_HeatWaterActive, 23, W::Bit, 0xFF, 7},
        {H_WaterTarget, 23, W::U8, 0x7F, 0},
        {H_WaterIn, 24, W::U8},
        {H_WaterOut, 25, W::U8},
        {H_HeatWaterTemp, 26, W::U8},
        {H_HeaterOut, 27, W::U8},
    },
    kWaterTargetsIndoor,
    {
        {Names::sidu_whu_number, kUnitField, Shown::Decimal, VK::UNKNOWN, DT::INT},
        {Names::sidu_whu_temp_choice, H_TempChoice, Shown::Decimal, VK::UNKNOWN, DT::SWITCH},
        {Names::sidu_whu_air_out_temp_target, H_AirOutTarget, Shown::Decimal, VK::TEMP, DT::INT},
        {Names::sidu_whu_heat_water_active, H_HeatWaterActive, Shown::Decimal, VK::UNKNOWN, DT::SWITCH},
        {Names::sidu_whu_heat_wtaer_temp_target, H_WaterTarget, Shown::Decimal, VK::TEMP, DT::INT},
        {Names::sidu_whu_water_pump, H_Pump, Shown::Decimal, VK::UNKNOWN, DT::SWITCH},
        {Names::sidu_whu_heat_water_mode, H_HeatWaterMode, Shown::Decimal, VK::UNKNOWN, DT::SWITCH},
        {Names::sidu_whu_heat_water_temp, H_HeatWaterTemp, Shown::Curve, VK::TEMP, DT::FLOAT, P::PipeCurve, 1.0, 2},
        {Names::sidu_whu_water_in_temp, H_WaterIn, Shown::Curve, VK::TEMP, DT::FLOAT, P::PipeCurve, 1.0, 2},
        {Names::sidu_whu_water_out_temp, H_WaterOut, Shown::Curve, VK::TEMP, DT::FLOAT, P::PipeCurve, 1.0, 2},
        {Names::sidu_whu_temp_gap_target, H_GapTarget, Shown::SignMagnitude, VK::TEMP_DIFF, DT::INT},
        {Names::sidu_whu_temp_gap, H_WaterIn, Shown::Computed, VK::TEMP_DIFF, DT::FLOAT, -1, 1.0, 0, waterGapText},
        {Names::sidu_whu_heater, H_Heater, Shown::Decimal, VK::UNKNOWN, DT::INT},
        {Names::sidu_whu_heater_out_temp, H_HeaterOut, Shown::Curve, VK::TEMP, DT::FLOAT, P::PipeCurve, 1.0, 2},
        {Names::sidu_whu_fcu, H_Fcu, Shown::Decimal, VK::UNKNOWN, DT::SWITCH},
        {Names::sidu_whu_flow_sw, H_FlowSwitch, Shown::Decimal, VK::UNKNOWN, DT::SWITCH},
        {Names::sidu_whu_relay1, H_Relay1, Shown::Decimal, VK::UNKNOWN, DT::SWITCH},
        {Names::sidu_whu_relay2, H_Relay2, Shown::Decimal, VK::UNKNOWN, DT::SWITCH},
        {Names::sidu_whu_2way, H_TwoWay, Shown::Decimal, VK::UNKNOWN, DT::SWITCH},
        {Names::sidu_whu_3way, H_ThreeWay, Shown::Decimal, VK::UNKNOWN, DT::SWITCH},
    }};

// The outdoor layout runs to byte 38 and takes the error, pressure, current, compressor and
// heatsink bytes from 27 to 38. The indoor layout reads only bytes 6, 13, 14, 16 and 17. Scaled
// rows multiply the code: input current 25 x 0.2 shows "5.00", voltage 44 x 5 shows "220" and EEV
// 30 x 10 shows "300".
const KindBlock kCascade{
    {
        {H_Pump, 20, W::Bit, 0xFF, 7},
        {H_FlowSwitch, 20, W::Bit, 0xFF, 6},
        {H_FourWay, 20, W::Bit, 0xFF, 0},
        {H_SumpHeater, 21, W::Bit, 0xFF, 0},
        {H_HeatsinkFan, 21, W::Bit, 0xFF, 1},
        {H_HotGas, 21, W::Bit, 0xFF, 2},
        {H_Fcu, 21, W::Bit, 0xFF, 6},
        {H_Heater, 21, W::Bit, 0xFF, 5},
        {H_HeatWaterMode, 21, W::Bit, 0xFF, 4},
        {H_TempChoice, 22, W::Bit, 0xFF, 7},
        {H_AirOutTarget, 22, W::U8, 0x7F, 0},
        {H_HeatWaterActive, 23, W::Bit, 0xFF, 7},
        {H_WaterTarget, 23, W::U8, 0x7F, 0},
        {H_WaterIn, 24, W::U8},
        {H_WaterOut, 25, W::U8},
        {H_HeatWaterTemp, 26, W::U8},
        {H_Error, 27, W::U8},
        {H_HighPressure, 28, W::U8},
        {H_LowPressure, 29, W::U8},
        {H_Suction, 30, W::U8},
        {H_Discharge, 31, W::U8},
        {H_InputCurrent, 32, W::U8},
        {H_UpCurrent, 33, W::U8},
        {H_UpVoltage, 34, W::U8},
        {H_CompTarget, 35, W::U8},
        {H_CompTrace, 36, W::U8},
        {H_Eev, 37, W::U8},
        {H_Heatsink, 38, W::U8},
    },
    // An indoor-bus frame carries page 0 of the cascade block only.
    {
        {H_SumpHeater, 6, W::Bit, 0xFF, 0},
        {H_HeatsinkFan, 6, W::Bit, 0xFF, 1},
        {H_HotGas, 6, W::Bit, 0xFF, 2},
        {H_TempChoice, 13, W::Bit, 0xFF, 7},
        {H_AirOutTarget, 13, W::U8, 0x7F, 0},
        {H_HeatWaterActive, 14, W::Bit, 0xFF, 7},
        {H_WaterTarget, 14, W::U8, 0x7F, 0},
        {H_CompTarget, 16, W::U8},
        {H_CompTrace, 17, W::U8},
    },
    {
        {Names::sidu_cascade_number, kUnitField, Shown::Decimal, VK::UNKNOWN, DT::INT},
        {Names::sidu_cascade_temp_choice, H_TempChoice, Shown::Decimal, VK::ONOFF, DT::SWITCH},
        {Names::sidu_cascade_air_out_temp_target, H_AirOutTarget, Shown::Decimal, VK::TEMP, DT::INT},
        {Names::sidu_cascade_heat_water_active, H_HeatWaterActive, Shown::Decimal, VK::ONOFF, DT::SWITCH},
        {Names::sidu_cascade_water_temp_target, H_WaterTarget, Shown::Decimal, VK::TEMP, DT::INT},
        {Names::sidu_cascade_water_pump, H_Pump, Shown::Decimal, VK::ONOFF, DT::SWITCH},
        {Names::sidu_cascade_heat_water_mode, H_HeatWaterMode, Shown::Decimal, VK::ONOFF, DT::SWITCH},
        {Names::sidu_cascade_heat_water_temp, H_HeatWaterTemp, Shown::Curve, VK::TEMP, DT::FLOAT, P::PipeCurve, 1.0, 2},
        {Names::sidu_cascade_water_in_temp, H_WaterIn, Shown::Curve, VK::TEMP, DT::FLOAT, P::PipeCurve, 1.0, 2},
        {Names::sidu_cascade_water_out_temp, H_WaterOut, Shown::Curve, VK::TEMP, DT::FLOAT, P::PipeCurve, 1.0, 2},
        {Names::sidu_cascade_temp_gap, H_WaterIn, Shown::Computed, VK::TEMP_DIFF, DT::FLOAT, -1, 1.0, 0, waterGapText},
        {Names::sidu_cascade_error, H_Error, Shown::Computed, VK::UNKNOWN, DT::STRING, -1, 1.0, 0, cascadeErrorText},
        {Names::sidu_cascade_heater, H_Heater, Shown::Decimal, VK::ONOFF, DT::SWITCH},
        {Names::sidu_cascade_heatsink_temp, H_Heatsink, Shown::Curve, VK::TEMP, DT::FLOAT, P::HeatsinkCurve, 1.0, 2},
        // Pressures of an unknown refrigerant have no table and show "-".
        {Names::sidu_cascade_high_pressure, H_HighPressure, Shown::Curve, VK::PRESS, DT::INT, P::HighPressureCurve},
        {Names::sidu_cascade_low_pressure, H_LowPressure, Shown::Curve, VK::PRESS, DT::INT, P::LowPressureCurve},
        {Names::sidu_cascade_discharge_temp, H_Discharge, Shown::Curve, VK::TEMP, DT::INT, P::DischargeCurve, 1.0, 2},
        {Names::sidu_cascade_input_current, H_InputCurrent, Shown::Scaled, VK::CURRENT, DT::FLOAT, -1, 0.2, 2},
        {Names::sidu_cascade_comp1_up_voltage, H_UpVoltage, Shown::Scaled, VK::VOLTAGE, DT::INT, -1, 5.0, 0},
        {Names::sidu_cascade_comp1_up_current, H_UpCurrent, Shown::Scaled, VK::CURRENT, DT::FLOAT, -1, 0.2, 2},
        {Names::sidu_cascade_comp1_targetting, H_CompTarget, Shown::Decimal, VK::RPM, DT::INT},
        {Names::sidu_cascade_comp1_trace, H_CompTrace, Shown::Decimal, VK::RPM, DT::INT},
        {Names::sidu_cascade_eev, H_Eev, Shown::Scaled, VK::EEV, DT::INT, -1, 10.0, 0},
        {Names::sidu_cascade_4way, H_FourWay, Shown::Decimal, VK::ONOFF, DT::SWITCH},
        {Names::sidu_cascade_hotgas, H_HotGas, Shown::Decimal, VK::ONOFF, DT::SWITCH},
        {Names::sidu_cascade_fan_heatsink, H_HeatsinkFan, Shown::Decimal, VK::ONOFF, DT::SWITCH},
        {Names::sidu_cascade_sump_heater, H_SumpHeater, Shown::Decimal, VK::ONOFF, DT::SWITCH},
        {Names::sidu_cascade_fcu, H_Fcu, Shown::Decimal, VK::ONOFF, DT::SWITCH},
        {Names::sidu_cascade_flow_sw, H_FlowSwitch, Shown::Decimal, VK::ONOFF, DT::SWITCH},
        {Names::sidu_cascade_suction_temp, H_Suction, Shown::Curve, VK::TEMP, DT::FLOAT, P::SuctionCurve, 1.0, 2},
    }};

// --- Showcase -----------------------------------------------------------------------------------------------

enum ShowcaseField : int
{
    // At an indoor unit the showcase layout is empty, so every one of these fields reads 0 there
    // and only the unit number comes from the caller.
    S_Eev = 1,
    S_Address,
    S_ShTarget,
    S_OperState,
    S_Refrigeration,
    S_Defrost,
    S_DefrostTrouble,
    S_TroubleBits,
    S_ErrorByte,
    S_CompressorType,
    S_Air,
    S_PipeIn,
    S_PipeOut,
    S_Target,
    S_ThermoCapacity,
    S_DefrostTemp,
    S_Count
};

// Codes 0, 1, 2 and 11 have their own names; any other code shows "Unknown". The raw text is the
// code in hexadecimal.
P::ItemText showcaseTypeText(const P &, const int *v)
{
    const int type = v[S_CompressorType];
    QString name;
    switch (type) {
    case 0:
        name = QStringLiteral("Denvia Oil");
        break;
    case 1:
        name = QStringLiteral("Denvia BLDC");
        break;
    case 2:
        name = QStringLiteral("Denvia GenII");
        break;
    case 11:
        name = QStringLiteral("Wooree");
        break;
    default:
        name = QStringLiteral("Unknown");
        break;
    }
    return hex(type, name);
}

// Worked cases: trouble bits 0x05 set both 0x01 and 0x04, and 0x01 is tested first, so the error
// is 1. Bits 0x18 give 5 because 0x10 comes first. Bits 0x02 match no test, so the error byte from
// offset 16 stays. The shown text is the error in decimal and the raw text is the error in
// hexadecimal.
P::ItemText showcaseErrorText(const P &, const int *v)
{
    // The trouble bits of byte 22 take precedence over the error byte, in this order.
    const int bits = v[S_TroubleBits];
    int error = v[S_ErrorByte];
    if (bits & 0x10)
        error = 5;
    else if (bits & 0x01)
        error = 1;
    else if (bits & 0x04)
        error = 2;
    else if (bits & 0x08)
        error = 6;
    return hex(error, QString::number(error));
}

// The temperatures are signed big-endian 16-bit tenths at bytes 24 to 35, so a reading of -250
// shows "-25.0". The EEV is little-endian 16-bit at bytes 10 and 11. Byte 22 is read twice: whole
// as the trouble bits and bit 1 alone as the defrost trouble.
const KindBlock kShowcase{
    {
        {S_Eev, 10, W::U16LE},
        {S_ErrorByte, 16, W::U8},
        {S_Address, 18, W::U8},
        {S_ShTarget, 19, W::U8},
        {S_OperState, 21, W::Bit, 0xFF, 0},
        {S_Refrigeration, 21, W::Bit, 0xFF, 1},
        {S_Defrost, 21, W::Bit, 0xFF, 2},
        {S_DefrostTrouble, 22, W::Bit, 0xFF, 1},
        {S_TroubleBits, 22, W::U8},
        {S_CompressorType, 23, W::U8},
        {S_Air, 24, W::S16BE},
        {S_PipeIn, 26, W::S16BE},
        {S_PipeOut, 28, W::S16BE},
        {S_Target, 30, W::S16BE},
        {S_ThermoCapacity, 32, W::S16BE},
        {S_DefrostTemp, 34, W::S16BE},
    },
    {},
    {
        {Names::sidu_showcase_number, kUnitField, Shown::Decimal, VK::UNKNOWN, DT::INT},
        {Names::sidu_showcase_type, S_CompressorType, Shown::Computed, VK::UNKNOWN, DT::STRING, -1, 1.0, 0,
         showcaseTypeText},
        {Names::sidu_showcase_oper_state, S_OperState, Shown::Decimal, VK::ONOFF, DT::INT},
        {Names::sidu_showcase_oper_defrost, S_Defrost, Shown::Decimal, VK::ONOFF, DT::INT},
        {Names::sidu_showcase_oper_refrigeration, S_Refrigeration, Shown::Decimal, VK::ONOFF, DT::INT},
        {Names::sidu_showcase_trouble_defrostiong, S_DefrostTrouble, Shown::Decimal, VK::ONOFF, DT::INT},
        {Names::sidu_showcase_central_control_address, S_Address, Shown::Decimal, VK::UNKNOWN, DT::INT},
        {Names::sidu_showcase_air_temp, S_Air, Shown::Tenths, VK::TEMP, DT::INT},
        {Names::sidu_showcase_defrost_temp, S_DefrostTemp, Shown::Tenths, VK::TEMP, DT::FLOAT},
        {Names::sidu_showcase_pipe_in_temp, S_PipeIn, Shown::Tenths, VK::TEMP, DT::FLOAT},
        {Names::sidu_showcase_pipe_out_temp, S_PipeOut, Shown::Tenths, VK::TEMP, DT::FLOAT},
        {Names::sidu_showcase_eev, S_Eev, Shown::Decimal, VK::EEV, DT::INT},
        {Names::sidu_showcase_error, S_ErrorByte, Shown::Computed, VK::UNKNOWN, DT::INT, -1, 1.0, 0, showcaseErrorText},
        {Names::sidu_showcase_target_temp, S_Target, Shown::Tenths, VK::TEMP, DT::FLOAT},
        {Names::sidu_showcase_thermo_cap_temp, S_ThermoCapacity, Shown::Tenths, VK::TEMP_DIFF, DT::FLOAT},
        {Names::sidu_showcase_sh_targetting, S_ShTarget, Shown::SignMagnitude, VK::TEMP_DIFF, DT::INT},
    }};

// --- Two-set block ------------------------------------------------------------------------------------------

enum TwoSetField : int
{
    // Unlike the kind blocks, field 0 here is read from the frame (byte 4) and then used as the
    // unit number.
    T_Unit,
    T_FanStep,
    T_Mode,
    T_SetTemp,
    T_Auto,
    T_CoolingMax,
    T_CoolingMin,
    T_HeatingMax,
    T_HeatingMin,
    T_CoolingSet,
    T_HeatingSet,
    T_SetTenths,
    T_FanStepTrace,
    T_Occupancy,
    T_OccupancySensor,
    T_Exist,
    T_Thermo,
    T_Deadband,
    T_Count
};

// A masked field keeps the bits in its mask and shifts them down. Byte 22 = 0x35 gives fan step
// (0x35 & 0x70) >> 4 = 3 and mode 0x35 & 0x0F = 5. Byte 32 holds the traced fan step in bits 7-5
// and three flags in bits 2-0. The highest offset, 33, lies within the 36-byte minimum.
const P::FieldSource kTwoSetFields[] = {
    {T_Unit, 4, W::U8},
    {T_FanStep, 22, W::U8, 0x70, 4},
    {T_Mode, 22, W::U8, 0x0F, 0},
    {T_SetTemp, 23, W::U8},
    {T_Auto, 24, W::Bit, 0xFF, 0},
    {T_CoolingMax, 25, W::U8},
    {T_CoolingMin, 26, W::U8},
    {T_HeatingMax, 27, W::U8},
    {T_HeatingMin, 28, W::U8},
    {T_CoolingSet, 29, W::U8, 0x7F, 0},
    {T_HeatingSet, 30, W::U8, 0x7F, 0},
    {T_SetTenths, 31, W::U8},
    {T_FanStepTrace, 32, W::U8, 0xE0, 5},
    {T_Occupancy, 30, W::Bit, 0xFF, 7},
    {T_OccupancySensor, 32, W::Bit, 0xFF, 2},
    {T_Exist, 32, W::Bit, 0xFF, 1},
    {T_Thermo, 32, W::Bit, 0xFF, 0},
    {T_Deadband, 33, W::U8},
};

// Whole degrees plus a tenths digit held in another nibble.
P::ItemText degreesAndTenths(int degrees, int tenths)
{
    // Example: 24 degrees and tenths 5 give "24.5". The raw text is "-" because the value comes
    // from parts of several bytes.
    return {QStringLiteral("-"), QString::number(degrees + 0.1 * tenths, 'f', 1)};
}

P::ItemText coolingSetText(const P &, const int *v)
{
    // The degrees are the low 7 bits of byte 29 and the tenths are the high nibble of byte 31, so
    // 24 and 0x53 give "24.5".
    return degreesAndTenths(v[T_CoolingSet], v[T_SetTenths] >> 4);
}

P::ItemText heatingSetText(const P &, const int *v)
{
    // The degrees are the low 7 bits of byte 30, whose bit 7 is the occupancy flag, and the tenths
    // are the low nibble of byte 31, so 20 and 0x53 give "20.3".
    return degreesAndTenths(v[T_HeatingSet], v[T_SetTenths] & 0x0F);
}

P::ItemText deadbandText(const P &, const int *v)
{
    // Both parts come from byte 33: the high nibble is whole degrees and the low nibble is tenths,
    // so 0x25 gives "2.5".
    return degreesAndTenths(v[T_Deadband] >> 4, v[T_Deadband] & 0x0F);
}

// The rows are written for the unit read from byte 4. The setting temperature and the four limits
// use HalfDegree, so a byte of 0x98 becomes 24 + 0.5 = "24.5" with raw "-".
const P::ItemRow kTwoSetRows[] = {
    {Names::idu_2set_setting_fan_step, T_FanStep, Shown::Decimal, VK::UNKNOWN, DT::WIND},
    {Names::idu_2set_oper_mode, T_Mode, Shown::Decimal, VK::UNKNOWN, DT::MODE},
    {Names::idu_2set_setting_temp, T_SetTemp, Shown::HalfDegree, VK::TEMP, DT::FLOAT},
    {Names::idu_2set_auto, T_Auto, Shown::Decimal, VK::ONOFF, DT::SWITCH},
    {Names::idu_2set_cooling_max, T_CoolingMax, Shown::HalfDegree, VK::TEMP, DT::FLOAT},
    {Names::idu_2set_cooling_min, T_CoolingMin, Shown::HalfDegree, VK::TEMP, DT::FLOAT},
    {Names::idu_2set_heating_max, T_HeatingMax, Shown::HalfDegree, VK::TEMP, DT::FLOAT},
    {Names::idu_2set_heatng_min, T_HeatingMin, Shown::HalfDegree, VK::TEMP, DT::FLOAT},
    {Names::idu_2set_cooling_set_temp, T_CoolingSet, Shown::Computed, VK::TEMP, DT::FLOAT, -1, 1.0, 0, coolingSetText},
    {Names::idu_2set_heating_set_temp, T_HeatingSet, Shown::Computed, VK::TEMP, DT::FLOAT, -1, 1.0, 0, heatingSetText},
    {Names::idu_2set_fan_step_trc, T_FanStepTrace, Shown::Decimal, VK::UNKNOWN, DT::WIND},
    {Names::idu_2set_occupancy, T_Occupancy, Shown::Decimal, VK::UNKNOWN, DT::INT},
    {Names::idu_2set_occupancy_sensor_exist, T_OccupancySensor, Shown::Decimal, VK::UNKNOWN, DT::INT},
    {Names::idu_2set_exist, T_Exist, Shown::Decimal, VK::UNKNOWN, DT::INT},
    {Names::idu_2set_thermo, T_Thermo, Shown::Decimal, VK::UNKNOWN, DT::INT},
    {Names::idu_2set_deadband, T_Deadband, Shown::Computed, VK::UNKNOWN, DT::FLOAT, -1, 1.0, 0, deadbandText},
};

// decodeKindBlock indexes one zero-filled array of this size by field number, so every kind's
// highest field must stay below 64. The static_assert stops the build if an enum grows past that.
constexpr int kMaxFields = 64;
static_assert(H_Count <= kMaxFields && S_Count <= kMaxFields && D_Count <= kMaxFields && A_Count <= kMaxFields &&
                  T_Count <= kMaxFields,
              "field array too small");

} // namespace

void IDU5ProtocolParser::decodeKindBlock(const QByteArray &frame, int unitNumber, const KindBlock &block)
{
    // Zero-filled, so any field the chosen layout does not name is written as 0.
    int values[kMaxFields] = {};
    // Place 0 reads the outdoor layout and place 1 the indoor layout. Any other place reads
    // nothing, so every field except the unit number stays 0.
    switch (Settings::instance()->connectPlace()) {
    case 0:
        readFields(frame, block.outdoor.data(), int(block.outdoor.size()), values);
        break;
    case 1:
        readFields(frame, block.indoor.data(), int(block.indoor.size()), values);
        break;
    default:
        break;
    }
    // Set after the reads, so field 0 always holds the caller's unit number.
    values[kUnitField] = unitNumber;
    // writeItems then stores every row of the kind for this unit, in vector order.
    writeItems(block.rows.data(), int(block.rows.size()), values, unitNumber);
}

// Logs the unit, passes it to keepUnit with the AWHP list and decodes. The frame itself goes
// unread because the AWHP layouts are empty.
void IDU5ProtocolParser::parsingAwhpData(const QByteArray &frame, int unitNumber)
{
    qDebug() << "siduAWHPNumber = " << unitNumber;
    keepUnit(awhpUnits, unitNumber);
    decodeKindBlock(frame, unitNumber, kAwhp);
}

void IDU5ProtocolParser::parsingDxcData(const QByteArray &frame, int unitNumber)
{
    keepUnit(dxcUnits, unitNumber);
    decodeKindBlock(frame, unitNumber, kDxc);
}

void IDU5ProtocolParser::parsingFauData(const QByteArray &frame, int unitNumber)
{
    keepUnit(fauUnits, unitNumber);
    decodeKindBlock(frame, unitNumber, kFau);
}

void IDU5ProtocolParser::parsingGhuData(const QByteArray &frame, int unitNumber)
{
    keepUnit(ghuUnits, unitNumber);
    decodeKindBlock(frame, unitNumber, kGhu);
}

void IDU5ProtocolParser::parsingWhuData(const QByteArray &frame, int unitNumber)
{
    keepUnit(whuUnits, unitNumber);
    decodeKindBlock(frame, unitNumber, kWhu);
}

void IDU5ProtocolParser::parsingCascadeData(const QByteArray &frame, int unitNumber)
{
    decodeKindBlock(frame, unitNumber, kCascade);
}

void IDU5ProtocolParser::parsingShowcaseData(const QByteArray &frame, int unitNumber)
{
    decodeKindBlock(frame, unitNumber, kShowcase);
}

// Reads byte 4 and bytes 22 to 33 of a frame of at least kTwoSetFrameLength (36) bytes; a shorter
// frame is ignored without writing anything.
void IDU5ProtocolParser::parsingTwoSetData(const QByteArray &frame)
{
    if (frame.size() < kTwoSetFrameLength)
        return;
    // Sized by T_Count instead of kMaxFields because every field in kTwoSetFields is below
    // T_Count.
    int values[T_Count] = {};
    readFields(frame, kTwoSetFields, int(std::size(kTwoSetFields)), values);
    // A unit number that isAcceptedUnit rejects ends the block before any item is written.
    if (!isAcceptedUnit(values[T_Unit]))
        return;
    writeItems(kTwoSetRows, int(std::size(kTwoSetRows)), values, values[T_Unit]);
}

// Each init clears its kind's unit list and registers the kind's rows as the header of table
// kIduTable + K; here that is 5008 + 1 = 5009. The same rows later drive decodeKindBlock, so the
// columns match the written items.
void IDU5ProtocolParser::initAwhpHeader()
{
    awhpUnits.clear();
    registerHeader(kAwhp.rows.data(), int(kAwhp.rows.size()), kIduTable + Awhp);
}

void IDU5ProtocolParser::initDxcHeader()
{
    dxcUnits.clear();
    registerHeader(kDxc.rows.data(), int(kDxc.rows.size()), kIduTable + Dxc);
}

void IDU5ProtocolParser::initFauHeader()
{
    fauUnits.clear();
    registerHeader(kFau.rows.data(), int(kFau.rows.size()), kIduTable + Fau);
}

void IDU5ProtocolParser::initGhuHeader()
{
    ghuUnits.clear();
    registerHeader(kGhu.rows.data(), int(kGhu.rows.size()), kIduTable + Ghu);
}

void IDU5ProtocolParser::initWhuHeader()
{
    whuUnits.clear();
    // WHU registers under table 5008 + 5 = 5013.
    registerHeader(kWhu.rows.data(), int(kWhu.rows.size()), kIduTable + Whu);
}

void IDU5ProtocolParser::initCascadeHeader()
{
    cascadeUnits.clear();
    // Cascade registers under table 5008 + 6 = 5014.
    registerHeader(kCascade.rows.data(), int(kCascade.rows.size()), kIduTable + Cascade);
}

void IDU5ProtocolParser::initShowcaseHeader()
{
    showcaseUnits.clear();
    // Showcase registers under table 5008 + 7 = 5015.
    registerHeader(kShowcase.rows.data(), int(kShowcase.rows.size()), kIduTable + Showcase);
}
