// Header tables of the generation-5 outdoor unit: for each table the rows in the order the views, the
// charts and the recordings walk them.
#include "protocol/vrf/avex5protocolparser.h"

#include "model/headerdbhelper.h"
#include "model/monitoringitemnames.h"
#include "model/settings.h"
#include "protocol/vrf/aicontrollerprotocolparser.h"

namespace {

using N = MonitoringItemNames;

// Pairs a table id of Avex5ProtocolParser with the MonitoringItemNames ids of its rows. addRows
// turns each id into its string key and registers it under that table, walking the ids in the
// listed order.
struct HeaderRows
{
    int table;
    // The backing array of an initializer_list member lives as long as the HeaderRows that holds
    // it. So the namespace-scope tables below can be walked at any later time, and the temporary
    // built in addSecondHeatExchangerHeaders lasts to the end of its addRows call.
    std::initializer_list<int> keys;
};

// The listed order is the order of the addHeader calls for the basic table, so moving an entry
// moves the row it registers.
const HeaderRows kBasicRows{Avex5ProtocolParser::TableBasic,
                            {N::highpress_target, N::highpress_trace, N::lowpress_target, N::lowpress_trace,
                             N::sh_target, N::sh_trace, N::scsh_target, N::scsh_trace, N::sc_trace,
                             N::idu_temp_weighted_average, N::comp_ratio, N::idu_odu_comm_type}};

const HeaderRows kControlRows{Avex5ProtocolParser::TableControl,
                              {N::comp_overload, N::comp_limit_ct, N::comp_limit_temp, N::comp_limit_vt}};

// hex_valve, port_hex_high_valve, port_hex_low_valve, port_oil_control1 and port_oil_control2 are
// replaced or removed again for protocol types 1001 and 1002. Renaming one here must be matched in
// the adjust methods, or the adjustment no longer names a row that was added.
const HeaderRows kCycleRows{Avex5ProtocolParser::TableCycle,
                            {N::port_accum_valve, N::port_4way, N::hex_valve, N::port_oil_balance, N::port_receiver_in,
                             N::port_receiver_out, N::suction_valve, N::comp1_oil_level, N::comp2_oil_level,
                             N::port_hex_high_valve, N::port_hex_low_valve, N::port_inv_preheat, N::port_inv2_preheat,
                             N::port_oil_control1, N::port_oil_control2, N::port_dry_contact, N::snow_deep,
                             N::port_inv1_backup, N::port_inv2_backup}};

// tvi_eev is swapped for lb_eev when the protocol type is 1002, so its key must stay in this list
// for that replacement to find it.
const HeaderRows kActuatorRows{Avex5ProtocolParser::TableActuator,
                               {N::inv1_target, N::inv1_trace, N::inv2_target, N::inv2_trace, N::fan1_target,
                                N::fan1_trace, N::fan2_target, N::fan2_trace, N::main_eev, N::sub_eev, N::sc_eev,
                                N::tvi_eev, N::vi_eev1, N::vi_eev2}};

// For protocol type 1001, heat_exchanger_down_temp is removed. For 1002, tvi_in_temp is removed
// and tvi_out_temp is swapped for lb_out_temp. For 1003, three second heat exchanger rows are
// registered after this whole list.
const HeaderRows kSensorRows{Avex5ProtocolParser::TableSensor,
                             {N::air_temp,
                              N::suction_temp,
                              N::condensing_temp,
                              N::evaporating_temp,
                              N::inv1_discharge_temp,
                              N::inv2_discharge_temp,
                              N::heat_exchanger_temp,
                              N::heat_exchanger_up_temp,
                              N::heat_exchanger_down_temp,
                              N::sc_pipe_in_temp,
                              N::sc_pipe_out_temp,
                              N::sc_pipe_liquid_pipe_temp,
                              N::tvi_in_temp,
                              N::tvi_out_temp,
                              N::inv1_ipm_temp,
                              N::inv2_ipm_temp,
                              N::fan_heatsink_temp,
                              N::fan2_heatsink_temp,
                              N::out_humidity,
                              N::noise_level}};

// No adjustment touches the electric table, so these rows are registered the same way for every
// protocol type.
const HeaderRows kElectricRows{
    Avex5ProtocolParser::TableElectric,
    {N::inv1_input_current, N::inv2_input_current, N::inv1_input_voltage, N::inv2_input_voltage,
     N::inv1_frequency_input_voltage, N::inv2_frequency_input_voltage, N::inv1_up_current, N::inv2_up_current,
     N::fan1_up_current, N::fan2_up_current, N::fan_dc_link_voltage, N::inv1_dc_link_voltage, N::inv2_dc_link_voltage,
     N::inv_limited_reason, N::fan_limited_reason, N::instant_power_consumption, N::accrue_power_consumption}};

// Rows every connection shows.
const HeaderRows kEmergencyRows{Avex5ProtocolParser::TableEmergency,
                                {N::emer_pc_ctrl, N::emer_inv1_discharge, N::emer_inv2_discharge, N::emer_power_relay1,
                                 N::emer_power_relay2, N::emer_pfc1, N::emer_pfc2, N::emer_comp1_overload,
                                 N::emer_comp2_overload, N::emer_ipm_limit1, N::emer_ipm_limit2,
                                 N::emer_input_current_limit1, N::emer_input_current_limit2,
                                 N::emer_input_voltage_limit1, N::emer_input_voltage_limit2}};

// Rows only the outdoor side carries.
const HeaderRows kEmergencyOutdoorRows{Avex5ProtocolParser::TableEmergency,
                                       {N::emer_comp_step,
                                        N::emer_fan_step,
                                        N::emer_eev_step,
                                        N::emer_sceev_step,
                                        N::emer_4way,
                                        N::emer_discharge_temp_tgt,
                                        N::emer_lowpress_slope,
                                        N::emer_comp1_stop_cond,
                                        N::emer_comp2_stop_cond,
                                        N::emer_defrost_step,
                                        N::emer_defrost_flag,
                                        N::emer_hotgas_defrost_flag,
                                        N::emer_menuset_status,
                                        N::emer_menu_category,
                                        N::emer_highpress_shoot_limit,
                                        N::emer_inv_up_limit,
                                        N::emer_lowtemp_oper_cool,
                                        N::emer_ipm_limit,
                                        N::emer_dome_limit,
                                        N::emer_press_limit,
                                        N::emer_press_latio_limit,
                                        N::emer_liquid_heat,
                                        N::emer_liquid_back_oper,
                                        N::emer_liquid_cool,
                                        N::emer_liquid_none_oper,
                                        N::emer_defrost_cond,
                                        N::emer_fdd_itr_flag,
                                        N::emer_total_ref,
                                        N::emer_fdd_standard_ref}};

// initTurnOnTimeHeader registers this list and then kIduTurnOnTimeRows. The two go to separate
// tables, so their relative order only fixes the order of the addHeader calls.
const HeaderRows kOduTurnOnTimeRows{Avex5ProtocolParser::TableOduTurnOnTime,
                                    {N::odu_turn_on_time_comp1, N::odu_turn_on_time_comp2, N::odu_turn_on_time_fan1,
                                     N::odu_turn_on_time_fan2, N::odu_turn_on_time_power}};

const HeaderRows kIduTurnOnTimeRows{Avex5ProtocolParser::TableIduTurnOnTime,
                                    {N::idu_turn_on_time_power, N::idu_turn_on_time_fan_motor, N::idu_turn_on_time_comp,
                                     N::idu_turn_on_time_fan1_tgt, N::idu_turn_on_time_fan1_trc,
                                     N::idu_turn_on_time_fan2_tgt, N::idu_turn_on_time_fan2_trc}};

const HeaderRows kFddRows{Avex5ProtocolParser::TableFdd,
                          {N::testrun_type, N::testrun_step, N::testrun_step_info, N::testrun_total_ref,
                           N::testrun_completed, N::testrun_remain_time, N::testrun_error, N::testrun_odu_eev_judge,
                           N::testrun_idu_eev_judge, N::testrun_ref_judge, N::testrun_required_ref,
                           N::testrun_basic_ref, N::testrun_ref_unit}};

// Every one of these rows goes to the DOAS table whatever the protocol type, because none of the
// adjust methods names TableDoas.
const HeaderRows kDoasRows{Avex5ProtocolParser::TableDoas,
                           {N::doas_number,
                            N::doas_model_info,
                            N::doas_defrost_type,
                            N::doas_during_full_defrost,
                            N::doas_during_forced_ref_cooling,
                            N::doas_forced_ref_cooling,
                            N::doas_control_lowpress,
                            N::doas_control_highpress,
                            N::doas_highpress_target,
                            N::doas_lowpress_target,
                            N::doas_controller_error,
                            N::doas_outside_temp,
                            N::doas_outside_humidity,
                            N::doas_vent_temp,
                            N::doas_vent_humidity,
                            N::doas_indoor_temp,
                            N::doas_indoor_humidity,
                            N::doas_air_supply_temp,
                            N::doas_air_supply_humidity,
                            N::doas_main_coil_lat,
                            N::doas_mixing_temp,
                            N::doas_exhaust_temp,
                            N::doas_co2_concentration,
                            N::doas_air_supply_diff_pressure_sensor,
                            N::doas_exhaust_diff_pressure_sensor,
                            N::doas_supply_fan_heatsink_temp,
                            N::doas_vent_fan_heatsink_temp,
                            N::doas_energy_wheel_heatsink_temp,
                            N::doas_controlbox_temp,
                            N::doas_main_coil_oper_rate,
                            N::doas_reheat_coil_oper_rate,
                            N::doas_control_steps,
                            N::doas_oper_mode,
                            N::doas_sol_valve1,
                            N::doas_sol_valve2,
                            N::doas_outside_damper_oper_rate,
                            N::doas_exhaust_damper_oper_rate,
                            N::doas_mixed_damper_oper_rate,
                            N::doas_supply_fan_oper_rate,
                            N::doas_vent_fan_oper_rate,
                            N::doas_energy_wheel_oper_rate,
                            N::doas_injection_temp_target,
                            N::doas_coil_temp_target,
                            N::doas_di_1,
                            N::doas_di_2,
                            N::doas_di_3,
                            N::doas_di_4,
                            N::doas_di_5,
                            N::doas_di_6,
                            N::doas_recovery_coil,
                            N::doas_remove_latent_heat,
                            N::doas_auto_dry,
                            N::doas_oper_on_off,
                            N::doas_odu_defrost,
                            N::doas_economizer,
                            N::doas_low_exhaust_temp,
                            N::doas_low_temp_oper_status,
                            N::doas_stable_reheat_coil,
                            N::doas_stable_main_coil,
                            N::doas_stable_comp,
                            N::doas_stable_odu,
                            N::doas_heater_1,
                            N::doas_heater_2,
                            N::doas_do_1,
                            N::doas_do_2,
                            N::doas_do_3,
                            N::doas_do_4,
                            N::doas_do_5,
                            N::doas_do_6}};

// Fetches both singletons once, then, for each id in order, looks up its string key and adds it to
// rows.table. An empty key list adds nothing.
void addRows(const HeaderRows &rows)
{
    HeaderDbHelper *headers = HeaderDbHelper::instance();
    MonitoringItemNames *names = MonitoringItemNames::instance();
    for (int key : rows.keys)
        headers->addHeader(names->key(key), rows.table);
}

// Shortcut for the adjust methods, which name single rows by id and need the same string key that
// addRows registered.
const QString &keyOf(int item)
{
    return MonitoringItemNames::instance()->key(item);
}

} // namespace

// Registers every header this parser shows: the AI controller parser's headers first, then each of
// this parser's tables, and last the changes for the configured protocol type. The adjustments
// must come after the init calls because they replace or remove rows those calls added; run
// earlier, they would find none of them.
void Avex5ProtocolParser::initHeaderInfo()
{
    AIControllerProtocolParser::instance()->initHeaderInfo();
    initBasicInfoHeader();
    initCycleInfoHeader();
    initActuatorInfoHeader();
    initSensorInfoHeader();
    initElectricInfoHeader();
    initControlInfoHeader();
    initFddInfoHeader();
    initEmergencyInfoHeader();
    initSerialNumberHeader();
    initNoiseInfoHeader();
    initTurnOnTimeHeader();
    initDoasInfoHeader();

    // The protocol type is read once per initHeaderInfo run. 1001, 1002 and 1003 each select one
    // adjustment, and any other value keeps the base tables as registered above. Example: with
    // type 1002, the sensor table ends up without tvi_in_temp and with lb_out_temp replacing
    // tvi_out_temp.
    switch (Settings::instance()->protocolType()) {
    case 1001:
        adjustHeadersForSubModelA();
        break;
    case 1002:
        adjustHeadersForSubModelH();
        break;
    case 1003:
        addSecondHeatExchangerHeaders();
        break;
    default:
        break;
    }
}

// Each init method registers one row table, so the call sequence in initHeaderInfo fixes the order
// in which the tables are filled.
void Avex5ProtocolParser::initBasicInfoHeader()
{
    addRows(kBasicRows);
}

void Avex5ProtocolParser::initCycleInfoHeader()
{
    addRows(kCycleRows);
}

void Avex5ProtocolParser::initActuatorInfoHeader()
{
    addRows(kActuatorRows);
}

void Avex5ProtocolParser::initSensorInfoHeader()
{
    addRows(kSensorRows);
}

void Avex5ProtocolParser::initElectricInfoHeader()
{
    addRows(kElectricRows);
}

void Avex5ProtocolParser::initControlInfoHeader()
{
    addRows(kControlRows);
}

// Common emergency rows are added first, then the outdoor-only rows after them in the same table.
// The second list is added only when connectPlace() returns 0 at the time of the call, so a later
// change of that setting takes effect only when headers are initialised again.
void Avex5ProtocolParser::initEmergencyInfoHeader()
{
    addRows(kEmergencyRows);
    if (Settings::instance()->connectPlace() == 0)
        addRows(kEmergencyOutdoorRows);
}

void Avex5ProtocolParser::initTurnOnTimeHeader()
{
    addRows(kOduTurnOnTimeRows);
    addRows(kIduTurnOnTimeRows);
}

void Avex5ProtocolParser::initFddInfoHeader()
{
    addRows(kFddRows);
}

void Avex5ProtocolParser::initDoasInfoHeader()
{
    addRows(kDoasRows);
}

// Adjustment for protocol type 1001: in the cycle table, hex_valve gives way to port_4way2 and
// four more cycle rows go, and the sensor table loses heat_exchanger_down_temp. Every key named
// here comes from kCycleRows or kSensorRows, so initCycleInfoHeader and initSensorInfoHeader must
// have run first.
void Avex5ProtocolParser::adjustHeadersForSubModelA()
{
    HeaderDbHelper *headers = HeaderDbHelper::instance();
    headers->replaceHeader(keyOf(N::hex_valve), keyOf(N::port_4way2), TableCycle);
    for (int key : {N::port_hex_high_valve, N::port_hex_low_valve, N::port_oil_control1, N::port_oil_control2})
        headers->removeHeader(keyOf(key), TableCycle);
    headers->removeHeader(keyOf(N::heat_exchanger_down_temp), TableSensor);
}

// Adjustment for protocol type 1002: removes both oil-control rows and tvi_in_temp, and puts the
// lb items in place of tvi_out_temp and tvi_eev. This needs the cycle, sensor and actuator tables
// to be registered beforehand.
void Avex5ProtocolParser::adjustHeadersForSubModelH()
{
    HeaderDbHelper *headers = HeaderDbHelper::instance();
    headers->removeHeader(keyOf(N::port_oil_control1), TableCycle);
    headers->removeHeader(keyOf(N::port_oil_control2), TableCycle);
    headers->removeHeader(keyOf(N::tvi_in_temp), TableSensor);
    headers->replaceHeader(keyOf(N::tvi_out_temp), keyOf(N::lb_out_temp), TableSensor);
    headers->replaceHeader(keyOf(N::tvi_eev), keyOf(N::lb_eev), TableActuator);
}

// For protocol type 1003: adds three second heat exchanger rows to the sensor table through the
// same addRows path, after all of kSensorRows was registered.
void Avex5ProtocolParser::addSecondHeatExchangerHeaders()
{
    addRows({TableSensor, {N::heat_exchanger_temp2, N::heat_exchanger_up_temp2, N::heat_exchanger_down_temp2}});
}
