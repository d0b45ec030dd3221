<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>oper_mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>error_unit_number</source>
        <translation>Error Unit number</translation>
    </message>
    <message>
        <source>error_number</source>
        <translation>Error number</translation>
    </message>
    <message>
        <source>nominal_capacity</source>
        <translation>nominal_capacity</translation>
    </message>
    <message>
        <source>micom_ver</source>
        <translation>micom_ver</translation>
    </message>
    <message>
        <source>eep_ver</source>
        <translation>eep_ver</translation>
    </message>
    <message>
        <source>external_ver</source>
        <translation>external_ver</translation>
    </message>
    <message>
        <source>inv1_sw_version</source>
        <translation>inv1_sw_version</translation>
    </message>
    <message>
        <source>inv2_sw_version</source>
        <translation>inv2_sw_version</translation>
    </message>
    <message>
        <source>fan1_sw_version</source>
        <translation>fan1_sw_version</translation>
    </message>
    <message>
        <source>fan2_sw_version</source>
        <translation>fan2_sw_version</translation>
    </message>
    <message>
        <source>tx_packet_info</source>
        <translation>tx_packet_info</translation>
    </message>
    <message>
        <source>rx_packet_info</source>
        <translation>rx_packet_info</translation>
    </message>
    <message>
        <source>tx_type</source>
        <translation>tx_type</translation>
    </message>
    <message>
        <source>highpress_target</source>
        <translation>HighPress Target</translation>
    </message>
    <message>
        <source>highpress_trace</source>
        <translation>HighPress Trace</translation>
    </message>
    <message>
        <source>lowpress_target</source>
        <translation>LowPressTarget</translation>
    </message>
    <message>
        <source>lowpress_trace</source>
        <translation>LowPress Trace</translation>
    </message>
    <message>
        <source>sh_target</source>
        <translation>SH Target</translation>
    </message>
    <message>
        <source>sh_trace</source>
        <translation>SH Trace</translation>
    </message>
    <message>
        <source>scsh_target</source>
        <translation>SC/SH Target</translation>
    </message>
    <message>
        <source>scsh_trace</source>
        <translation>SC/SH Trace</translation>
    </message>
    <message>
        <source>sc_trace</source>
        <translation>SC Trace</translation>
    </message>
    <message>
        <source>idu_temp_weighted_average</source>
        <translation>IDU temp. weighted average</translation>
    </message>
    <message>
        <source>comp_ratio</source>
        <translation>Comp. ratio</translation>
    </message>
    <message>
        <source>gas_sh_trace</source>
        <translation>Gas SH Trace</translation>
    </message>
    <message>
        <source>hex_sh_trace</source>
        <translation>Hex SH Trace</translation>
    </message>
    <message>
        <source>highpress_trace_ghp</source>
        <translation>GHP HighPress Trace</translation>
    </message>
    <message>
        <source>lowpress_trace_ghp</source>
        <translation>GHP LowPress Trace</translation>
    </message>
    <message>
        <source>sh_target_ghp</source>
        <translation>GHP SH Target</translation>
    </message>
    <message>
        <source>sh_trace_ghp</source>
        <translation>GHP SH Trace</translation>
    </message>
    <message>
        <source>scsh_target_ghp</source>
        <translation>GHP SC/SH Target</translation>
    </message>
    <message>
        <source>scsh_trace_ghp</source>
        <translation>GHP SC/SH Trace</translation>
    </message>
    <message>
        <source>sc_trace_ghp</source>
        <translation>GHP SC Trace</translation>
    </message>
    <message>
        <source>comp_ratio_ghp</source>
        <translation>GHP Comp. ratio</translation>
    </message>
    <message>
        <source>gas_sh_trace_ghp</source>
        <translation>GHP Gas SH Trace</translation>
    </message>
    <message>
        <source>hex_sh_trace_ghp</source>
        <translation>GHP Hex SH Trace</translation>
    </message>
    <message>
        <source>highpress_trace_kestra</source>
        <translation>Kestra HighPress Trace</translation>
    </message>
    <message>
        <source>lowpress_trace_kestra</source>
        <translation>Kestra LowPress Trace</translation>
    </message>
    <message>
        <source>sh_target_kestra</source>
        <translation>Kestra SH Target</translation>
    </message>
    <message>
        <source>sh_trace_kestra</source>
        <translation>Kestra SH Trace</translation>
    </message>
    <message>
        <source>scsh_target_kestra</source>
        <translation>Kestra SC/SH Target</translation>
    </message>
    <message>
        <source>scsh_trace_kestra</source>
        <translation>Kestra SC/SH Trace</translation>
    </message>
    <message>
        <source>sc_trace_kestra</source>
        <translation>Kestra SC Trace</translation>
    </message>
    <message>
        <source>idu_temp_weighted_average_kestra</source>
        <translation>Kestra IDU temp. weighted average</translation>
    </message>
    <message>
        <source>comp_ratio_kestra</source>
        <translation>Kestra Comp. ratio</translation>
    </message>
    <message>
        <source>comp_maxstep</source>
        <translation>Max. comp.</translation>
    </message>
    <message>
        <source>comp_step</source>
        <translation>Comp. step</translation>
    </message>
    <message>
        <source>comp_step_trace</source>
        <translation>Comp. step Trace</translation>
    </message>
    <message>
        <source>comp_minstep</source>
        <translation>Comp. min. step</translation>
    </message>
    <message>
        <source>inv1_discharge_temp_tgt</source>
        <translation>INV1 discharge temp. target</translation>
    </message>
    <message>
        <source>setting_temp_gap_dhw</source>
        <translation>Setting temp. gap DHW</translation>
    </message>
    <message>
        <source>connected_odu_type</source>
        <translation>Connected ODU type</translation>
    </message>
    <message>
        <source>midpress_target</source>
        <translation>MidPress Target</translation>
    </message>
    <message>
        <source>midpress_trace</source>
        <translation>MidPress Trace</translation>
    </message>
    <message>
        <source>suction_sh_trace</source>
        <translation>Suction SH Trace</translation>
    </message>
    <message>
        <source>suction_sh_target</source>
        <translation>Suction SH Target</translation>
    </message>
    <message>
        <source>discharge_sh_trace</source>
        <translation>Discharge SH Trace</translation>
    </message>
    <message>
        <source>discharge_sh_target</source>
        <translation>Discharge SH Target</translation>
    </message>
    <message>
        <source>idu_odu_comm_type</source>
        <translation>IDU ODU comm. type</translation>
    </message>
    <message>
        <source>chiller_setting_coolingwater_temp_out</source>
        <translation>Setting cooling water temp. out</translation>
    </message>
    <message>
        <source>chiller_setting_temp_run</source>
        <translation>Setting temp. run</translation>
    </message>
    <message>
        <source>chiller_setting_temp_stop</source>
        <translation>Setting temp. stop</translation>
    </message>
    <message>
        <source>chiller_odu_temp</source>
        <translation>ODU temp.</translation>
    </message>
    <message>
        <source>chiller_coolwater_input_temp</source>
        <translation>Cool water input temp.</translation>
    </message>
    <message>
        <source>chiller_coolant_input_temp</source>
        <translation>Coolant input temp.</translation>
    </message>
    <message>
        <source>chiller_low_pressure_trace</source>
        <translation>Low pressure Trace</translation>
    </message>
    <message>
        <source>chiller_coolwater_output_temp</source>
        <translation>Cool water output temp.</translation>
    </message>
    <message>
        <source>chiller_coolant_output_temp</source>
        <translation>Coolant output temp.</translation>
    </message>
    <message>
        <source>chiller_high_pressure_trace</source>
        <translation>High pressure Trace</translation>
    </message>
    <message>
        <source>chiller_eco_level</source>
        <translation>Eco. level</translation>
    </message>
    <message>
        <source>chiller_con_level</source>
        <translation>Con. level</translation>
    </message>
    <message>
        <source>highpressa_target</source>
        <translation>HighPress A Target</translation>
    </message>
    <message>
        <source>highpressa_trace</source>
        <translation>HighPress A Trace</translation>
    </message>
    <message>
        <source>highpressb_target</source>
        <translation>HighPress B Target</translation>
    </message>
    <message>
        <source>highpressb_trace</source>
        <translation>HighPress B Trace</translation>
    </message>
    <message>
        <source>lowpressa_target</source>
        <translation>LowPress A Target</translation>
    </message>
    <message>
        <source>lowpressa_trace</source>
        <translation>LowPress A Trace</translation>
    </message>
    <message>
        <source>lowpressb_target</source>
        <translation>LowPress B Target</translation>
    </message>
    <message>
        <source>lowpressb_trace</source>
        <translation>LowPress B Trace</translation>
    </message>
    <message>
        <source>sha_target</source>
        <translation>SH A Target</translation>
    </message>
    <message>
        <source>sha_trace</source>
        <translation>SH A Trace</translation>
    </message>
    <message>
        <source>shb_target</source>
        <translation>SH B Target</translation>
    </message>
    <message>
        <source>shb_trace</source>
        <translation>SH B Trace</translation>
    </message>
    <message>
        <source>scsha_target</source>
        <translation>SC/SH A Target</translation>
    </message>
    <message>
        <source>scsha_trace</source>
        <translation>SC/SH A Trace</translation>
    </message>
    <message>
        <source>scshb_target</source>
        <translation>SC/SH B Target</translation>
    </message>
    <message>
        <source>scshb_trace</source>
        <translation>SC/SH B Trace</translation>
    </message>
    <message>
        <source>sca_trace</source>
        <translation>SC A Trace</translation>
    </message>
    <message>
        <source>scb_trace</source>
        <translation>SC B Trace</translation>
    </message>
    <message>
        <source>compa_ratio</source>
        <translation>Comp. A ratio</translation>
    </message>
    <message>
        <source>compb_ratio</source>
        <translation>Comp. B ratio</translation>
    </message>
    <message>
        <source>load_water_dt</source>
        <translation>Load water dT</translation>
    </message>
    <message>
        <source>error_number_a</source>
        <translation>Error number A</translation>
    </message>
    <message>
        <source>error_number_b</source>
        <translation>Error number B</translation>
    </message>
    <message>
        <source>port_accum_valve</source>
        <translation>Accum.</translation>
    </message>
    <message>
        <source>port_4way</source>
        <translation>4-way valve</translation>
    </message>
    <message>
        <source>port_hex_high_valve</source>
        <translation>Hex high valve</translation>
    </message>
    <message>
        <source>port_hex_low_valve</source>
        <translation>Hex low valve</translation>
    </message>
    <message>
        <source>port_receiver_in</source>
        <translation>Receiver in</translation>
    </message>
    <message>
        <source>port_receiver_out</source>
        <translation>Receiver out</translation>
    </message>
    <message>
        <source>suction_valve</source>
        <translation>Suction valve</translation>
    </message>
    <message>
        <source>port_inv_preheat</source>
        <translation>INV preheat</translation>
    </message>
    <message>
        <source>port_inv2_preheat</source>
        <translation>INV2 preheat</translation>
    </message>
    <message>
        <source>port_hotgas</source>
        <translation>Hot gas</translation>
    </message>
    <message>
        <source>port_drain_pan_heater</source>
        <translation>Drain pan heater</translation>
    </message>
    <message>
        <source>port_base_pan_heater</source>
        <translation>Base pan heater</translation>
    </message>
    <message>
        <source>port_vapor_injection</source>
        <translation>Vapor injection</translation>
    </message>
    <message>
        <source>port_4way2</source>
        <translation>4-way valve 2</translation>
    </message>
    <message>
        <source>port_oil_balance</source>
        <translation>Oil balance</translation>
    </message>
    <message>
        <source>port_oil_control1</source>
        <translation>Oil control1</translation>
    </message>
    <message>
        <source>port_oil_control2</source>
        <translation>Oil control2</translation>
    </message>
    <message>
        <source>port_dry_contact</source>
        <translation>Dry contact</translation>
    </message>
    <message>
        <source>port_inv1_heater</source>
        <translation>INV1 heater</translation>
    </message>
    <message>
        <source>port_inv2_heater</source>
        <translation>INV2 heater</translation>
    </message>
    <message>
        <source>port_cooling_fan</source>
        <translation>Cooling fan</translation>
    </message>
    <message>
        <source>port_flow_sw</source>
        <translation>Flow switch</translation>
    </message>
    <message>
        <source>port_sol_valve_ddc</source>
        <translation>Sol. valve DDC</translation>
    </message>
    <message>
        <source>port_sol_valve_220v</source>
        <translation>Sol. valve 220V</translation>
    </message>
    <message>
        <source>port_sol_valve_chk</source>
        <translation>Sol. valve check</translation>
    </message>
    <message>
        <source>port_heat_cancel_eev</source>
        <translation>Heat cancel EEV</translation>
    </message>
    <message>
        <source>port_inv1_backup</source>
        <translation>INV1 backup</translation>
    </message>
    <message>
        <source>port_inv2_backup</source>
        <translation>INV2 backup</translation>
    </message>
    <message>
        <source>pc_control</source>
        <translation>PC control</translation>
    </message>
    <message>
        <source>thermo_mode</source>
        <translation>Thermo mode</translation>
    </message>
    <message>
        <source>sump_heater</source>
        <translation>Sump heater</translation>
    </message>
    <message>
        <source>os_valve</source>
        <translation>OS valve</translation>
    </message>
    <message>
        <source>defrosting_mode</source>
        <translation>Defrosting mode</translation>
    </message>
    <message>
        <source>oil_eq</source>
        <translation>Oil equalizing</translation>
    </message>
    <message>
        <source>protect_ssh</source>
        <translation>Protect SSH</translation>
    </message>
    <message>
        <source>port_sol_valve_odu</source>
        <translation>Sol. valve ODU</translation>
    </message>
    <message>
        <source>port_sol_valve_dhw</source>
        <translation>Sol. valve DHW</translation>
    </message>
    <message>
        <source>port_heater1</source>
        <translation>Heater1</translation>
    </message>
    <message>
        <source>port_heater2</source>
        <translation>Heater2</translation>
    </message>
    <message>
        <source>inv_heater</source>
        <translation>INV heater</translation>
    </message>
    <message>
        <source>c1_heater</source>
        <translation>C1 heater</translation>
    </message>
    <message>
        <source>c2_heater</source>
        <translation>C2 heater</translation>
    </message>
    <message>
        <source>comp1_std</source>
        <translation>Comp1 STD</translation>
    </message>
    <message>
        <source>comp2_std</source>
        <translation>Comp2 STD</translation>
    </message>
    <message>
        <source>std_comp1_discharge_temp</source>
        <translation>STD comp1 discharge temp.</translation>
    </message>
    <message>
        <source>std_comp2_discharge_temp</source>
        <translation>STD comp2 discharge temp.</translation>
    </message>
    <message>
        <source>emer_c1_dsh_trace</source>
        <translation>C1 DSH Trace</translation>
    </message>
    <message>
        <source>emer_c2_dsh_trace</source>
        <translation>C2 DSH Trace</translation>
    </message>
    <message>
        <source>std_comp2_ct</source>
        <translation>STD comp2 CT</translation>
    </message>
    <message>
        <source>emer_pfc1_limited</source>
        <translation>PFC1 limited</translation>
    </message>
    <message>
        <source>inv_injection</source>
        <translation>INV injection</translation>
    </message>
    <message>
        <source>suction_injection</source>
        <translation>Suction injection</translation>
    </message>
    <message>
        <source>c1_injection</source>
        <translation>C1 injection</translation>
    </message>
    <message>
        <source>c2_injection</source>
        <translation>C2 injection</translation>
    </message>
    <message>
        <source>c1_cq</source>
        <translation>C1 CQ</translation>
    </message>
    <message>
        <source>c2_cq</source>
        <translation>C2 CQ</translation>
    </message>
    <message>
        <source>inv_cq</source>
        <translation>INV CQ</translation>
    </message>
    <message>
        <source>port_4way_high</source>
        <translation>4-way valve high</translation>
    </message>
    <message>
        <source>port_4way_low</source>
        <translation>4-way valve low</translation>
    </message>
    <message>
        <source>chiller_state_comp_trc</source>
        <translation>Comp. state</translation>
    </message>
    <message>
        <source>chiller_state2_comp_trc</source>
        <translation>Comp. state2</translation>
    </message>
    <message>
        <source>chiller_state_coolingwater_trc</source>
        <translation>Cooling water state</translation>
    </message>
    <message>
        <source>chiller_state_coolant_trc</source>
        <translation>Coolant state</translation>
    </message>
    <message>
        <source>chiller_state_alarm_trc</source>
        <translation>Alarm state</translation>
    </message>
    <message>
        <source>chiller_state_abnormal_trc</source>
        <translation>Abnormal state</translation>
    </message>
    <message>
        <source>chiller_state_oilpump_load</source>
        <translation>Oil pump load state</translation>
    </message>
    <message>
        <source>chiller_state_comp_motor_trc</source>
        <translation>Comp. motor state</translation>
    </message>
    <message>
        <source>chiller_state_comp_start1</source>
        <translation>Comp. start1 state</translation>
    </message>
    <message>
        <source>chiller_error_comp_start1</source>
        <translation>Comp. start1 error</translation>
    </message>
    <message>
        <source>chiller_state_buzzer1</source>
        <translation>Buzzer1 state</translation>
    </message>
    <message>
        <source>chiller_oper_oil_heater1</source>
        <translation>Oper. oil heater1</translation>
    </message>
    <message>
        <source>chiller_oper_oil_pump1</source>
        <translation>Oper. oil pump1</translation>
    </message>
    <message>
        <source>port_igbt_fan1</source>
        <translation>IGBT Fan1</translation>
    </message>
    <message>
        <source>port_igbt_fan2</source>
        <translation>IGBT fan2</translation>
    </message>
    <message>
        <source>port_hotgas2</source>
        <translation>Hot gas2</translation>
    </message>
    <message>
        <source>port_pump</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>port_receiver_in2</source>
        <translation>Receiver in2</translation>
    </message>
    <message>
        <source>port_receiver_out2</source>
        <translation>Receiver out2</translation>
    </message>
    <message>
        <source>sw_load_water</source>
        <translation>Load water switch</translation>
    </message>
    <message>
        <source>port_backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>port_engine_starter</source>
        <translation>Engine starter</translation>
    </message>
    <message>
        <source>port_engine_driven_key</source>
        <translation>Engine driven key</translation>
    </message>
    <message>
        <source>port_fuel_gas1</source>
        <translation>Fuel gas1</translation>
    </message>
    <message>
        <source>port_clutch1</source>
        <translation>Clutch1</translation>
    </message>
    <message>
        <source>port_comp_capa1</source>
        <translation>Comp. capa1</translation>
    </message>
    <message>
        <source>port_comp_oil1</source>
        <translation>Comp. oil1</translation>
    </message>
    <message>
        <source>port_fuel_gas2</source>
        <translation>Fuel gas2</translation>
    </message>
    <message>
        <source>port_clutch2</source>
        <translation>Clutch2</translation>
    </message>
    <message>
        <source>port_comp_capa2</source>
        <translation>Comp. capa2</translation>
    </message>
    <message>
        <source>port_comp_oil2</source>
        <translation>Comp. oil2</translation>
    </message>
    <message>
        <source>pump_cooling_water</source>
        <translation>Cooling water pump</translation>
    </message>
    <message>
        <source>pump_engine_oil</source>
        <translation>Engine oil pump</translation>
    </message>
    <message>
        <source>oil_sensor</source>
        <translation>Oil sensor</translation>
    </message>
    <message>
        <source>port_cold_district</source>
        <translation>Cold region</translation>
    </message>
    <message>
        <source>port_hydrokit_pump_valve</source>
        <translation>Hydro kit pump valve</translation>
    </message>
    <message>
        <source>fan1_high</source>
        <translation>Fan1 high</translation>
    </message>
    <message>
        <source>fan1_low</source>
        <translation>Fan1 low</translation>
    </message>
    <message>
        <source>fan2_high</source>
        <translation>Fan2 high</translation>
    </message>
    <message>
        <source>fan2_low</source>
        <translation>Fan2 low</translation>
    </message>
    <message>
        <source>emer_weak_field_control</source>
        <translation>Weak field control</translation>
    </message>
    <message>
        <source>oil_refurel</source>
        <translation>Oil refuel</translation>
    </message>
    <message>
        <source>oil_return</source>
        <translation>Oil return</translation>
    </message>
    <message>
        <source>cop_mode</source>
        <translation>COP mode</translation>
    </message>
    <message>
        <source>pfc_ctrl</source>
        <translation>PFC ctrl</translation>
    </message>
    <message>
        <source>suction_superheat_target</source>
        <translation>Suction superheat Target</translation>
    </message>
    <message>
        <source>injection_superheat</source>
        <translation>Injection superheat</translation>
    </message>
    <message>
        <source>inner_heat_exchanger_in_temp</source>
        <translation>Inner Hex in temp.</translation>
    </message>
    <message>
        <source>inner_heat_exchanger_out_temp</source>
        <translation>Inner Hex out temp.</translation>
    </message>
    <message>
        <source>inner_suction_superheat_temp</source>
        <translation>Inner suction superheat temp.</translation>
    </message>
    <message>
        <source>fault_diagnosis</source>
        <translation>Fault diagnosis</translation>
    </message>
    <message>
        <source>fault_diagnosis_Warning1</source>
        <translation>Fault diagnosis warning 1</translation>
    </message>
    <message>
        <source>fault_diagnosis_Warning2</source>
        <translation>Fault diagnosis warning 2</translation>
    </message>
    <message>
        <source>new_protocol_0xa1</source>
        <translation>New protocol 0xA1</translation>
    </message>
    <message>
        <source>heat_exchanger_out_temp</source>
        <translation>Hex out temp.</translation>
    </message>
    <message>
        <source>comp_heatsink_temp</source>
        <translation>Comp. heatsink temp.</translation>
    </message>
    <message>
        <source>comp_default_step</source>
        <translation>Comp. default step</translation>
    </message>
    <message>
        <source>comp_timer</source>
        <translation>Comp. timer</translation>
    </message>
    <message>
        <source>pfc</source>
        <translation>PFC</translation>
    </message>
    <message>
        <source>cycle_diagnosis_outdoor_environment</source>
        <translation>Cycle diagnosis outdoor environment</translation>
    </message>
    <message>
        <source>cycle_diagnosis_outdoor_heat_exchanger</source>
        <translation>Cycle diagnosis outdoor Hex</translation>
    </message>
    <message>
        <source>cycle_diagnosis_indoor_heat_exchanger</source>
        <translation>Cycle diagnosis indoor Hex</translation>
    </message>
    <message>
        <source>cycle_diagnosis_indoor_status</source>
        <translation>Cycle diagnosis indoor status</translation>
    </message>
    <message>
        <source>cycle_diagnosis_shortage_refrigerant</source>
        <translation>Cycle diagnosis refrigerant shortage</translation>
    </message>
    <message>
        <source>cycle_diagnosis_overcharge_refrigerant</source>
        <translation>Cycle diagnosis refrigerant overcharge</translation>
    </message>
    <message>
        <source>current_qaxis</source>
        <translation>Q-axis current</translation>
    </message>
    <message>
        <source>current_daxis</source>
        <translation>D-axis current</translation>
    </message>
    <message>
        <source>current_reference</source>
        <translation>Current reference</translation>
    </message>
    <message>
        <source>current_qaxis_reference</source>
        <translation>Q-axis current reference</translation>
    </message>
    <message>
        <source>current_d_axis_reference</source>
        <translation>D-axis current reference</translation>
    </message>
    <message>
        <source>setting_temp_gap</source>
        <translation>Setting temp. gap</translation>
    </message>
    <message>
        <source>inv1_dc_link_voltage_target</source>
        <translation>INV1 DC link Target</translation>
    </message>
    <message>
        <source>vi_eev_input_temp</source>
        <translation>VI EEV input temp.</translation>
    </message>
    <message>
        <source>vi_eev_output_temp</source>
        <translation>VI EEV output temp.</translation>
    </message>
    <message>
        <source>comm_state</source>
        <translation>Comm. state</translation>
    </message>
    <message>
        <source>pemo_model_info</source>
        <translation>Pemo model info</translation>
    </message>
    <message>
        <source>hex_valve</source>
        <translation>Hex valve</translation>
    </message>
    <message>
        <source>comp1_oil_level</source>
        <translation>Comp1 oil level</translation>
    </message>
    <message>
        <source>comp2_oil_level</source>
        <translation>Comp2 oil level</translation>
    </message>
    <message>
        <source>snow_deep</source>
        <translation>Snow depth</translation>
    </message>
    <message>
        <source>stater_power_ghp</source>
        <translation>GHP Starter Power</translation>
    </message>
    <message>
        <source>port_4way_ghp</source>
        <translation>GHP 4-way valve</translation>
    </message>
    <message>
        <source>engine_key_ghp</source>
        <translation>GHP Engine key</translation>
    </message>
    <message>
        <source>port_hotgas_ghp</source>
        <translation>GHP Hot gas</translation>
    </message>
    <message>
        <source>gas_valve_ghp</source>
        <translation>GHP Gas valve</translation>
    </message>
    <message>
        <source>gas_valve2_ghp</source>
        <translation>GHP Gas valve2</translation>
    </message>
    <message>
        <source>clutch1_ghp</source>
        <translation>GHP Clutch1</translation>
    </message>
    <message>
        <source>clutch2_ghp</source>
        <translation>GHP Clutch2</translation>
    </message>
    <message>
        <source>comp1_capa_ghp</source>
        <translation>GHP Comp1 capa.</translation>
    </message>
    <message>
        <source>comp2_capa_ghp</source>
        <translation>GHP Comp2 capa.</translation>
    </message>
    <message>
        <source>comp1_oil_ghp</source>
        <translation>GHP Comp1 oil</translation>
    </message>
    <message>
        <source>comp2_oil_ghp</source>
        <translation>GHP Comp2 oil</translation>
    </message>
    <message>
        <source>port_receiver_in_ghp</source>
        <translation>GHP Receiver in</translation>
    </message>
    <message>
        <source>port_receiver_out_ghp</source>
        <translation>GHP Receiver out</translation>
    </message>
    <message>
        <source>pump_cooling_water_ghp</source>
        <translation>GHP Cooling water pump</translation>
    </message>
    <message>
        <source>pump_engine_oil_ghp</source>
        <translation>GHP Engine oil pump</translation>
    </message>
    <message>
        <source>oil_sensor_ghp</source>
        <translation>GHP Oil sensor</translation>
    </message>
    <message>
        <source>port_accum_valve_ghp</source>
        <translation>GHP Accum. valve</translation>
    </message>
    <message>
        <source>port_accum_valve_kestra</source>
        <translation>Kestra ACCUM</translation>
    </message>
    <message>
        <source>port_4way_kestra</source>
        <translation>Kestra 4-way valve</translation>
    </message>
    <message>
        <source>port_4way2_kestra</source>
        <translation>Kestra 4-way valve 2</translation>
    </message>
    <message>
        <source>hex_valve_kestra</source>
        <translation>Kestra Hex valve</translation>
    </message>
    <message>
        <source>port_oil_balance_kestra</source>
        <translation>Kestra Oil balance</translation>
    </message>
    <message>
        <source>port_receiver_in_kestra</source>
        <translation>Kestra Receiver in</translation>
    </message>
    <message>
        <source>port_receiver_out_kestra</source>
        <translation>Kestra Receiver out</translation>
    </message>
    <message>
        <source>suction_valve_kestra</source>
        <translation>Kestra Suction valve</translation>
    </message>
    <message>
        <source>comp1_oil_level_kestra</source>
        <translation>Kestra Comp1 oil level</translation>
    </message>
    <message>
        <source>comp2_oil_level_kestra</source>
        <translation>Kestra Comp2 oil level</translation>
    </message>
    <message>
        <source>port_hex_high_valve_kestra</source>
        <translation>Kestra Hex high valve</translation>
    </message>
    <message>
        <source>port_hex_low_valve_kestra</source>
        <translation>Kestra Hex low valve</translation>
    </message>
    <message>
        <source>port_inv_preheat_kestra</source>
        <translation>Kestra INV preheat</translation>
    </message>
    <message>
        <source>port_inv2_preheat_kestra</source>
        <translation>Kestra INV2 preheat</translation>
    </message>
    <message>
        <source>port_oil_control1_kestra</source>
        <translation>Kestra Oil control1</translation>
    </message>
    <message>
        <source>port_oil_control2_kestra</source>
        <translation>Kestra Oil control2</translation>
    </message>
    <message>
        <source>port_dry_contact_kestra</source>
        <translation>Kestra Dry contact</translation>
    </message>
    <message>
        <source>snow_deep_kestra</source>
        <translation>Kestra Snow depth</translation>
    </message>
    <message>
        <source>port_check_2stage</source>
        <translation>Check 2stage</translation>
    </message>
    <message>
        <source>port_bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>inv_preheat</source>
        <translation>INV preheat</translation>
    </message>
    <message>
        <source>inv1_target</source>
        <translation>INV1 Target</translation>
    </message>
    <message>
        <source>inv1_trace</source>
        <translation>INV1 Trace</translation>
    </message>
    <message>
        <source>inv2_target</source>
        <translation>INV2 Target</translation>
    </message>
    <message>
        <source>inv2_trace</source>
        <translation>INV2 Trace</translation>
    </message>
    <message>
        <source>fan1_target</source>
        <translation>Fan1 Target</translation>
    </message>
    <message>
        <source>fan1_trace</source>
        <translation>Fan1 Trace</translation>
    </message>
    <message>
        <source>fan2_target</source>
        <translation>Fan2 Target</translation>
    </message>
    <message>
        <source>fan2_trace</source>
        <translation>Fan2 Trace</translation>
    </message>
    <message>
        <source>main_eev</source>
        <translation>Main EEV</translation>
    </message>
    <message>
        <source>sub_eev</source>
        <translation>Sub EEV</translation>
    </message>
    <message>
        <source>sc_eev</source>
        <translation>SC EEV</translation>
    </message>
    <message>
        <source>oil_eq_eev</source>
        <translation>Oil equalizing EEV</translation>
    </message>
    <message>
        <source>vi_eev1</source>
        <translation>VI EEV1</translation>
    </message>
    <message>
        <source>vi_eev2</source>
        <translation>VI EEV2</translation>
    </message>
    <message>
        <source>tvi_eev</source>
        <translation>TVI EEV</translation>
    </message>
    <message>
        <source>tvi_lb_eev</source>
        <translation>TVI LB EEV</translation>
    </message>
    <message>
        <source>lb_eev</source>
        <translation>LB EEV</translation>
    </message>
    <message>
        <source>engine_target</source>
        <translation>Engine Target</translation>
    </message>
    <message>
        <source>engine_trace</source>
        <translation>Engine Trace</translation>
    </message>
    <message>
        <source>phex_eev</source>
        <translation>PHEX EEV</translation>
    </message>
    <message>
        <source>phex_eev2</source>
        <translation>PHEX EEV2</translation>
    </message>
    <message>
        <source>engine_3way</source>
        <translation>Engine 3-way valve</translation>
    </message>
    <message>
        <source>phex_3way</source>
        <translation>PHEX 3-way valve</translation>
    </message>
    <message>
        <source>engine_target_ghp</source>
        <translation>GHP Engine Target</translation>
    </message>
    <message>
        <source>engine_trace_ghp</source>
        <translation>GHP Engine Trace</translation>
    </message>
    <message>
        <source>fan1_target_ghp</source>
        <translation>GHP Fan1 Target</translation>
    </message>
    <message>
        <source>fan1_trace_ghp</source>
        <translation>GHP Fan1 Trace</translation>
    </message>
    <message>
        <source>fan2_trace_ghp</source>
        <translation>GHP Fan2 Trace</translation>
    </message>
    <message>
        <source>main_eev_ghp</source>
        <translation>GHP Main EEV</translation>
    </message>
    <message>
        <source>phex_eev_ghp</source>
        <translation>GHP PHEX EEV</translation>
    </message>
    <message>
        <source>phex_eev2_ghp</source>
        <translation>GHP PHEX EEV2</translation>
    </message>
    <message>
        <source>sc_eev_ghp</source>
        <translation>GHP SC EEV</translation>
    </message>
    <message>
        <source>engine_3way_ghp</source>
        <translation>GHP Engine 3-way valve</translation>
    </message>
    <message>
        <source>phex_3way_ghp</source>
        <translation>GHP PHEX 3-way valve</translation>
    </message>
    <message>
        <source>inv1_target_kestra</source>
        <translation>Kestra INV1 Target</translation>
    </message>
    <message>
        <source>inv1_trace_kestra</source>
        <translation>Kestra INV1 Trace</translation>
    </message>
    <message>
        <source>inv2_target_kestra</source>
        <translation>Kestra INV2 Target</translation>
    </message>
    <message>
        <source>inv2_trace_kestra</source>
        <translation>Kestra INV2 Trace</translation>
    </message>
    <message>
        <source>fan1_target_kestra</source>
        <translation>Kestra Fan1 Target</translation>
    </message>
    <message>
        <source>fan1_trace_kestra</source>
        <translation>Kestra Fan1 Trace</translation>
    </message>
    <message>
        <source>fan2_target_kestra</source>
        <translation>Kestra Fan2 Target</translation>
    </message>
    <message>
        <source>fan2_trace_kestra</source>
        <translation>Kestra Fan2 Trace</translation>
    </message>
    <message>
        <source>main_eev_kestra</source>
        <translation>Kestra Main EEV</translation>
    </message>
    <message>
        <source>sub_eev_kestra</source>
        <translation>Kestra Sub EEV</translation>
    </message>
    <message>
        <source>sc_eev_kestra</source>
        <translation>Kestra SC EEV</translation>
    </message>
    <message>
        <source>tvi_eev_kestra</source>
        <translation>Kestra TVI EEV</translation>
    </message>
    <message>
        <source>lb_eev_kestra</source>
        <translation>Kestra LB EEV</translation>
    </message>
    <message>
        <source>vi_eev1_kestra</source>
        <translation>Kestra VI EEV1</translation>
    </message>
    <message>
        <source>vi_eev2_kestra</source>
        <translation>Kestra VI EEV2</translation>
    </message>
    <message>
        <source>idu_fan_trace</source>
        <translation>IDU Fan</translation>
    </message>
    <message>
        <source>idu_fan_target</source>
        <translation>IDU Fan Target</translation>
    </message>
    <message>
        <source>sc_bypass1</source>
        <translation>SC bypass1</translation>
    </message>
    <message>
        <source>sc_bypass2</source>
        <translation>SC bypass2</translation>
    </message>
    <message>
        <source>hotgas_eev</source>
        <translation>Hot gas EEV</translation>
    </message>
    <message>
        <source>intercooler_eev</source>
        <translation>Intercooler EEV</translation>
    </message>
    <message>
        <source>upper_liquid_injection_eev</source>
        <translation>Upper liquid injection EEV</translation>
    </message>
    <message>
        <source>port_sump_heater</source>
        <translation>Sump heater</translation>
    </message>
    <message>
        <source>chiller_valve_eco</source>
        <translation>Valve eco.</translation>
    </message>
    <message>
        <source>chiller_valve_con</source>
        <translation>Valve con.</translation>
    </message>
    <message>
        <source>chiller_valve_guide_vain</source>
        <translation>Valve guide vane</translation>
    </message>
    <message>
        <source>chiller_valve_defuser_vain</source>
        <translation>Valve diffuser vane</translation>
    </message>
    <message>
        <source>chiller_hotgas</source>
        <translation>Hot gas</translation>
    </message>
    <message>
        <source>chiller_motor_cooling_valve</source>
        <translation>Motor cooling valve</translation>
    </message>
    <message>
        <source>chiller_reservoir_valve</source>
        <translation>Reservoir valve</translation>
    </message>
    <message>
        <source>main_eev2</source>
        <translation>Main EEV2</translation>
    </message>
    <message>
        <source>sc_eev2</source>
        <translation>SC EEV2</translation>
    </message>
    <message>
        <source>fan1_error</source>
        <translation>Fan1 error</translation>
    </message>
    <message>
        <source>inv1_error</source>
        <translation>INV1 error</translation>
    </message>
    <message>
        <source>fan2_error</source>
        <translation>Fan2 error</translation>
    </message>
    <message>
        <source>inv2_error</source>
        <translation>INV2 error</translation>
    </message>
    <message>
        <source>idu_remocon_flag</source>
        <translation>IDU remote control flag</translation>
    </message>
    <message>
        <source>idu_mode_thermo</source>
        <translation>IDU mode thermo</translation>
    </message>
    <message>
        <source>idu_mode_cool</source>
        <translation>IDU mode cool</translation>
    </message>
    <message>
        <source>idu_mode_heat</source>
        <translation>IDU mode heat</translation>
    </message>
    <message>
        <source>idu_fan_step</source>
        <translation>IDU fan step</translation>
    </message>
    <message>
        <source>air_temp</source>
        <translation>Air Temp</translation>
    </message>
    <message>
        <source>suction_temp</source>
        <translation>Suction temp.</translation>
    </message>
    <message>
        <source>condensing_temp</source>
        <translation>Condensing temp.</translation>
    </message>
    <message>
        <source>evaporating_temp</source>
        <translation>Evaporating temp.</translation>
    </message>
    <message>
        <source>inv1_discharge_temp</source>
        <translation>INV1 discharge temp.</translation>
    </message>
    <message>
        <source>inv2_discharge_temp</source>
        <translation>INV2 discharge temp.</translation>
    </message>
    <message>
        <source>heat_exchanger_temp</source>
        <translation>Hex temp.</translation>
    </message>
    <message>
        <source>heat_exchanger_up_temp</source>
        <translation>Hex upper temp.</translation>
    </message>
    <message>
        <source>heat_exchanger_down_temp</source>
        <translation>Hex lower temp.</translation>
    </message>
    <message>
        <source>sc_pipe_in_temp</source>
        <translation>SC pipe in temp.</translation>
    </message>
    <message>
        <source>sc_pipe_out_temp</source>
        <translation>SC pipe out temp.</translation>
    </message>
    <message>
        <source>sc_pipe_liquid_pipe_temp</source>
        <translation>SC pipe liquid pipe temp.</translation>
    </message>
    <message>
        <source>inv1_ipm_temp</source>
        <translation>INV1 IPM temp.</translation>
    </message>
    <message>
        <source>inv2_ipm_temp</source>
        <translation>INV2 IPM temp.</translation>
    </message>
    <message>
        <source>fan_heatsink_temp</source>
        <translation>Fan heatsink temp.</translation>
    </message>
    <message>
        <source>suction_temp_hex</source>
        <translation>Suction temp. Hex</translation>
    </message>
    <message>
        <source>inv1_dsh_trace</source>
        <translation>INV1 DSH Trace</translation>
    </message>
    <message>
        <source>suction_temp_accum</source>
        <translation>Suction temp. accum.</translation>
    </message>
    <message>
        <source>out_humidity</source>
        <translation>Outdoor humidity</translation>
    </message>
    <message>
        <source>tvi_in_temp</source>
        <translation>TVI in temp.</translation>
    </message>
    <message>
        <source>tvi_out_temp</source>
        <translation>TVI out temp.</translation>
    </message>
    <message>
        <source>fan2_heatsink_temp</source>
        <translation>Fan2 heatsink temp.</translation>
    </message>
    <message>
        <source>noise_level</source>
        <translation>Noise level</translation>
    </message>
    <message>
        <source>lb_out_temp</source>
        <translation>LB out temp.</translation>
    </message>
    <message>
        <source>relative_humidity</source>
        <translation>Relative humidity</translation>
    </message>
    <message>
        <source>air_temp_kestra</source>
        <translation>Kestra Air Temp</translation>
    </message>
    <message>
        <source>suction_temp_kestra</source>
        <translation>Kestra Suction temp.</translation>
    </message>
    <message>
        <source>condensing_temp_kestra</source>
        <translation>Kestra Condensing temp.</translation>
    </message>
    <message>
        <source>evaporating_temp_kestra</source>
        <translation>Kestra Evaporating temp.</translation>
    </message>
    <message>
        <source>inv1_discharge_temp_kestra</source>
        <translation>Kestra INV1 discharge temp.</translation>
    </message>
    <message>
        <source>inv2_discharge_temp_kestra</source>
        <translation>Kestra INV2 discharge temp.</translation>
    </message>
    <message>
        <source>heat_exchanger_temp_kestra</source>
        <translation>Kestra Hex temp.</translation>
    </message>
    <message>
        <source>heat_exchanger_up_temp_kestra</source>
        <translation>Kestra Hex upper temp.</translation>
    </message>
    <message>
        <source>heat_exchanger_down_temp_kestra</source>
        <translation>Kestra Hex lower temp.</translation>
    </message>
    <message>
        <source>sc_pipe_in_temp_kestra</source>
        <translation>Kestra SC pipe in temp.</translation>
    </message>
    <message>
        <source>sc_pipe_out_temp_kestra</source>
        <translation>Kestra SC pipe out temp.</translation>
    </message>
    <message>
        <source>sc_pipe_liquid_pipe_temp_kestra</source>
        <translation>Kestra SC pipe liquid pipe temp.</translation>
    </message>
    <message>
        <source>tvi_in_temp_kestra</source>
        <translation>Kestra TVI in temp.</translation>
    </message>
    <message>
        <source>tvi_out_temp_kestra</source>
        <translation>Kestra TVI out temp.</translation>
    </message>
    <message>
        <source>inv1_ipm_temp_kestra</source>
        <translation>Kestra INV1 IPM temp.</translation>
    </message>
    <message>
        <source>inv2_ipm_temp_kestra</source>
        <translation>Kestra INV2 IPM temp.</translation>
    </message>
    <message>
        <source>fan_heatsink_temp_kestra</source>
        <translation>Kestra Fan heatsink temp.</translation>
    </message>
    <message>
        <source>fan2_heatsink_temp_kestra</source>
        <translation>Kestra Fan2 heatsink temp.</translation>
    </message>
    <message>
        <source>out_humidity_kestra</source>
        <translation>Kestra Outdoor humidity</translation>
    </message>
    <message>
        <source>air_temp_ghp</source>
        <translation>GHP Air Temp.</translation>
    </message>
    <message>
        <source>suction_temp_ghp</source>
        <translation>GHP Suction temp.</translation>
    </message>
    <message>
        <source>condensing_temp_ghp</source>
        <translation>GHP Condensing temp.</translation>
    </message>
    <message>
        <source>evaporating_temp_ghp</source>
        <translation>GHP Evaporating temp.</translation>
    </message>
    <message>
        <source>inv1_discharge_temp_ghp</source>
        <translation>GHP INV1 discharge temp.</translation>
    </message>
    <message>
        <source>inv2_discharge_temp_ghp</source>
        <translation>GHP INV2 discharge temp.</translation>
    </message>
    <message>
        <source>os_oil_temp_ghp</source>
        <translation>GHP OS oil temp.</translation>
    </message>
    <message>
        <source>comp1_oil_temp_ghp</source>
        <translation>GHP Comp1 oil temp.</translation>
    </message>
    <message>
        <source>comp2_oil_temp_ghp</source>
        <translation>GHP Comp2 oil temp.</translation>
    </message>
    <message>
        <source>sc_pipe_out_temp_ghp</source>
        <translation>GHP SC pipe out temp.</translation>
    </message>
    <message>
        <source>sc_pipe_liquid_pipe_temp_ghp</source>
        <translation>GHP SC pipe liquid pipe temp.</translation>
    </message>
    <message>
        <source>gas_temp_ghp</source>
        <translation>GHP Gas temp.</translation>
    </message>
    <message>
        <source>engine_room_temp_ghp</source>
        <translation>GHP Engine room temp.</translation>
    </message>
    <message>
        <source>phex_out_temp_ghp</source>
        <translation>GHP PHEX out temp.</translation>
    </message>
    <message>
        <source>gas_pipe_out_temp_ghp</source>
        <translation>GHP Gas pipe out temp.</translation>
    </message>
    <message>
        <source>oil_sensor_ad_ghp</source>
        <translation>GHP Oil sensor AD</translation>
    </message>
    <message>
        <source>heat_resource_out_temp</source>
        <translation>Heatsource out</translation>
    </message>
    <message>
        <source>heat_resource_in_temp</source>
        <translation>Heatsource in temp.</translation>
    </message>
    <message>
        <source>heat_cancel_temp</source>
        <translation>Heat cancel temp.</translation>
    </message>
    <message>
        <source>water_flow_cotrol</source>
        <translation>Water flow control</translation>
    </message>
    <message>
        <source>heat_exchanger_temp2</source>
        <translation>Hex temp2</translation>
    </message>
    <message>
        <source>heat_exchanger_up_temp2</source>
        <translation>Hex upper temp2</translation>
    </message>
    <message>
        <source>heat_exchanger_down_temp2</source>
        <translation>Hex lower temp2</translation>
    </message>
    <message>
        <source>heat_exchanger_front_temp</source>
        <translation>Hex front temp.</translation>
    </message>
    <message>
        <source>heat_exchanger_back_temp</source>
        <translation>Hex back temp.</translation>
    </message>
    <message>
        <source>dhw_upper_temp</source>
        <translation>DHW upper temp.</translation>
    </message>
    <message>
        <source>dhw_lower_temp</source>
        <translation>DHW lower temp.</translation>
    </message>
    <message>
        <source>dhw_weighted_ave_temp</source>
        <translation>DHW weighted avg. temp.</translation>
    </message>
    <message>
        <source>dhw_inlet_temp</source>
        <translation>DHW inlet temp.</translation>
    </message>
    <message>
        <source>idu_in_temp</source>
        <translation>IDU in temp.</translation>
    </message>
    <message>
        <source>idu_out_temp</source>
        <translation>IDU out temp.</translation>
    </message>
    <message>
        <source>idu_fan_ipm_temp</source>
        <translation>IDU fan IPM temp.</translation>
    </message>
    <message>
        <source>evaporator_in_temp</source>
        <translation>Evaporator in temp.</translation>
    </message>
    <message>
        <source>evaporator_out_temp</source>
        <translation>Evaporator out temp.</translation>
    </message>
    <message>
        <source>os_oil_temp</source>
        <translation>OS oil temp.</translation>
    </message>
    <message>
        <source>comp1_oil_temp</source>
        <translation>Comp1 oil temp.</translation>
    </message>
    <message>
        <source>comp2_oil_temp</source>
        <translation>Comp2 oil temp.</translation>
    </message>
    <message>
        <source>gas_temp</source>
        <translation>Gas temp.</translation>
    </message>
    <message>
        <source>engine_room_temp</source>
        <translation>Engine room temp.</translation>
    </message>
    <message>
        <source>phex_out_temp</source>
        <translation>PHEX out temp.</translation>
    </message>
    <message>
        <source>gas_pipe_out_temp</source>
        <translation>Gas pipe out temp.</translation>
    </message>
    <message>
        <source>oil_sensor_ad</source>
        <translation>Oil sensor AD</translation>
    </message>
    <message>
        <source>hydrokit_cooling_water_in</source>
        <translation>Hydro kit cooling water in</translation>
    </message>
    <message>
        <source>hydrokit_cooling_water_out</source>
        <translation>Hydro kit cooling water out</translation>
    </message>
    <message>
        <source>hydrokit_in</source>
        <translation>Hydro kit in</translation>
    </message>
    <message>
        <source>hydrokit_out</source>
        <translation>Hydro kit out</translation>
    </message>
    <message>
        <source>intercooler_in</source>
        <translation>Intercooler in</translation>
    </message>
    <message>
        <source>intercooler_out</source>
        <translation>Intercooler out</translation>
    </message>
    <message>
        <source>chiller_reservoir_level</source>
        <translation>Reservoir level</translation>
    </message>
    <message>
        <source>chiller_comp_discharge_pressure</source>
        <translation>Comp. discharge pressure</translation>
    </message>
    <message>
        <source>chiller_inv_dc_link</source>
        <translation>INV DC link</translation>
    </message>
    <message>
        <source>chiller_output_current_u</source>
        <translation>Output current U</translation>
    </message>
    <message>
        <source>chiller_output_current_v</source>
        <translation>Output current V</translation>
    </message>
    <message>
        <source>chiller_output_current_w</source>
        <translation>Output current W</translation>
    </message>
    <message>
        <source>chiller_output_voltage</source>
        <translation>Output voltage</translation>
    </message>
    <message>
        <source>chiller_input_current_r</source>
        <translation>Input CT R</translation>
    </message>
    <message>
        <source>chiller_input_current_t</source>
        <translation>Input CT T</translation>
    </message>
    <message>
        <source>chiller_input_voltage_rs</source>
        <translation>Input voltage RS</translation>
    </message>
    <message>
        <source>chiller_input_voltage_tr</source>
        <translation>Input voltage TR</translation>
    </message>
    <message>
        <source>chiller_input_voltage_st</source>
        <translation>Input voltage ST</translation>
    </message>
    <message>
        <source>chiller_current_frequency</source>
        <translation>Present frequency</translation>
    </message>
    <message>
        <source>chiller_taget_frequency</source>
        <translation>Target frequency</translation>
    </message>
    <message>
        <source>chiller_igbt_temp_u</source>
        <translation>IGBT temp. U</translation>
    </message>
    <message>
        <source>chiller_igbt_temp_v</source>
        <translation>IGBT temp. V</translation>
    </message>
    <message>
        <source>chiller_igbt_temp_w</source>
        <translation>IGBT temp. W</translation>
    </message>
    <message>
        <source>chiller_scr_temp</source>
        <translation>SCR temp.</translation>
    </message>
    <message>
        <source>chiller_inv_error</source>
        <translation>INV error</translation>
    </message>
    <message>
        <source>chiller_inv_capacity</source>
        <translation>INV capacity</translation>
    </message>
    <message>
        <source>chiller_bearing_setting</source>
        <translation>Bearing setting</translation>
    </message>
    <message>
        <source>chiller_sw_partnumber</source>
        <translation>S/W part number</translation>
    </message>
    <message>
        <source>chiller_mbc_sw_pno</source>
        <translation>MBC S/W P/No</translation>
    </message>
    <message>
        <source>set_temp</source>
        <translation>Set temp.</translation>
    </message>
    <message>
        <source>suction2_temp</source>
        <translation>Suction temp. 2</translation>
    </message>
    <message>
        <source>condensing2_temp</source>
        <translation>Condensing temp. 2</translation>
    </message>
    <message>
        <source>evaporating2_temp</source>
        <translation>Evaporating temp. 2</translation>
    </message>
    <message>
        <source>heat_exchanger_temp_left</source>
        <translation>Hex temp. left</translation>
    </message>
    <message>
        <source>heat_exchanger_temp_right</source>
        <translation>Hex temp. right</translation>
    </message>
    <message>
        <source>sc_pipe2_in_temp</source>
        <translation>SC pipe2 in temp.</translation>
    </message>
    <message>
        <source>sc_pipe2_out_temp</source>
        <translation>SC pipe2 out temp.</translation>
    </message>
    <message>
        <source>sc_pipe_liquid_pipe2_temp</source>
        <translation>SC pipe liquid pipe 2 temp.</translation>
    </message>
    <message>
        <source>individual_water_in</source>
        <translation>Individual water in</translation>
    </message>
    <message>
        <source>individual_water_out</source>
        <translation>Individual water out</translation>
    </message>
    <message>
        <source>loading_water_in</source>
        <translation>Load water in</translation>
    </message>
    <message>
        <source>loading_water_out</source>
        <translation>Load water out</translation>
    </message>
    <message>
        <source>inv1_input_current</source>
        <translation>INV1 input CT</translation>
    </message>
    <message>
        <source>inv2_input_current</source>
        <translation>INV2 input CT</translation>
    </message>
    <message>
        <source>inv1_input_voltage</source>
        <translation>INV1 input voltage</translation>
    </message>
    <message>
        <source>inv2_input_voltage</source>
        <translation>INV2 input voltage</translation>
    </message>
    <message>
        <source>inv1_frequency_input_voltage</source>
        <translation>INV1 frequency input voltage</translation>
    </message>
    <message>
        <source>inv2_frequency_input_voltage</source>
        <translation>INV2 frequency input voltage</translation>
    </message>
    <message>
        <source>inv1_up_current</source>
        <translation>INV1 U-phase CT</translation>
    </message>
    <message>
        <source>inv2_up_current</source>
        <translation>INV2 U-phase CT</translation>
    </message>
    <message>
        <source>fan1_up_current</source>
        <translation>Fan1 U-phase CT</translation>
    </message>
    <message>
        <source>fan2_up_current</source>
        <translation>Fan2 U-phase CT</translation>
    </message>
    <message>
        <source>fan_dc_link_voltage</source>
        <translation>Fan DC link</translation>
    </message>
    <message>
        <source>inv1_dc_link_voltage</source>
        <translation>INV1 DC link</translation>
    </message>
    <message>
        <source>inv2_dc_link_voltage</source>
        <translation>INV2 DC link</translation>
    </message>
    <message>
        <source>inv_limited_reason</source>
        <translation>INV limit reason</translation>
    </message>
    <message>
        <source>fan_limited_reason</source>
        <translation>Fan limit reason</translation>
    </message>
    <message>
        <source>instant_power_consumption</source>
        <translation>Instant power consumption</translation>
    </message>
    <message>
        <source>accrue_power_consumption</source>
        <translation>Accumulated power consumption</translation>
    </message>
    <message>
        <source>fan1_input_current_ghp</source>
        <translation>GHP Fan1 Input CT</translation>
    </message>
    <message>
        <source>fan1_input_voltage_ghp</source>
        <translation>GHP Fan1 input voltage</translation>
    </message>
    <message>
        <source>fan1_up_current_ghp</source>
        <translation>GHP Fan1 U-phase CT</translation>
    </message>
    <message>
        <source>fan2_up_current_ghp</source>
        <translation>GHP Fan2 U-phase CT</translation>
    </message>
    <message>
        <source>fan_dc_link_voltage_ghp</source>
        <translation>GHP Fan DC link</translation>
    </message>
    <message>
        <source>fan_heatsink_temp_ghp</source>
        <translation>GHP Fan heatsink temp.</translation>
    </message>
    <message>
        <source>fuel_type_ghp</source>
        <translation>GHP Fuel type</translation>
    </message>
    <message>
        <source>fuel_confirm_ghp</source>
        <translation>GHP Fuel confirm</translation>
    </message>
    <message>
        <source>ecu_map_ghp</source>
        <translation>GHP ECU MAP</translation>
    </message>
    <message>
        <source>ecu_air_temp_ghp</source>
        <translation>GHP ECU air temp.</translation>
    </message>
    <message>
        <source>cooling_water_temp_ghp</source>
        <translation>GHP Cooling water temp.</translation>
    </message>
    <message>
        <source>ecu_etc_ghp</source>
        <translation>GHP ECU ETC</translation>
    </message>
    <message>
        <source>ecu_step_ghp</source>
        <translation>GHP ECU step</translation>
    </message>
    <message>
        <source>ecu_ignition_ghp</source>
        <translation>GHP ECU ignition</translation>
    </message>
    <message>
        <source>ecu_error_ghp</source>
        <translation>GHP ECU error</translation>
    </message>
    <message>
        <source>cooling_water_ct_ghp</source>
        <translation>GHP Cooling water CT</translation>
    </message>
    <message>
        <source>starter_ct_ghp</source>
        <translation>GHP Starter CT</translation>
    </message>
    <message>
        <source>ref_high_press_sw_ghp</source>
        <translation>GHP Refrigerant high pressure S/W</translation>
    </message>
    <message>
        <source>engine_oil_press_sw_ghp</source>
        <translation>GHP Engine oil pressure switch</translation>
    </message>
    <message>
        <source>coolant_pump_rpm_ghp</source>
        <translation>GHP Coolant pump RPM</translation>
    </message>
    <message>
        <source>inv1_input_current_kestra</source>
        <translation>Kestra INV1 input CT</translation>
    </message>
    <message>
        <source>inv2_input_current_kestra</source>
        <translation>Kestra INV2 input CT</translation>
    </message>
    <message>
        <source>inv1_input_voltage_kestra</source>
        <translation>Kestra INV1 input voltage</translation>
    </message>
    <message>
        <source>inv2_input_voltage_kestra</source>
        <translation>Kestra INV2 input voltage</translation>
    </message>
    <message>
        <source>inv1_frequency_input_voltage_kestra</source>
        <translation>Kestra INV1 frequency input voltage</translation>
    </message>
    <message>
        <source>inv2_frequency_input_voltage_kestra</source>
        <translation>Kestra INV2 frequency input voltage</translation>
    </message>
    <message>
        <source>inv1_up_current_kestra</source>
        <translation>Kestra INV1 U-phase CT</translation>
    </message>
    <message>
        <source>inv2_up_current_kestra</source>
        <translation>Kestra INV2 U-phase CT</translation>
    </message>
    <message>
        <source>fan1_up_current_kestra</source>
        <translation>Kestra Fan1 U-phase CT</translation>
    </message>
    <message>
        <source>fan2_up_current_kestra</source>
        <translation>Kestra Fan2 U-phase CT</translation>
    </message>
    <message>
        <source>fan_dc_link_voltage_kestra</source>
        <translation>Kestra Fan DC link</translation>
    </message>
    <message>
        <source>inv1_dc_link_voltage_kestra</source>
        <translation>Kestra INV1 DC link</translation>
    </message>
    <message>
        <source>inv2_dc_link_voltage_kestra</source>
        <translation>Kestra INV2 DC link</translation>
    </message>
    <message>
        <source>inv_limited_reason_kestra</source>
        <translation>Kestra INV limit reason</translation>
    </message>
    <message>
        <source>fan_limited_reason_kestra</source>
        <translation>Kestra Fan limit reason</translation>
    </message>
    <message>
        <source>instant_power_consumption_kestra</source>
        <translation>Kestra Instant power consumption</translation>
    </message>
    <message>
        <source>accrue_power_consumption_kestra</source>
        <translation>Kestra Accumulated power consumption</translation>
    </message>
    <message>
        <source>fan1_input_current</source>
        <translation>Fan1 Input CT</translation>
    </message>
    <message>
        <source>fan1_input_voltage</source>
        <translation>Fan1 input voltage</translation>
    </message>
    <message>
        <source>fuel_type</source>
        <translation>Fuel type</translation>
    </message>
    <message>
        <source>fuel_confirm</source>
        <translation>Fuel confirm</translation>
    </message>
    <message>
        <source>ecu_air_temp</source>
        <translation>ECU air temp.</translation>
    </message>
    <message>
        <source>cooling_water_temp</source>
        <translation>Cooling water temp.</translation>
    </message>
    <message>
        <source>ecu_etc</source>
        <translation>ECU ETC</translation>
    </message>
    <message>
        <source>ecu_step</source>
        <translation>ECU step</translation>
    </message>
    <message>
        <source>ecu_ignition</source>
        <translation>ECU ignition</translation>
    </message>
    <message>
        <source>ecu_error</source>
        <translation>ECU error</translation>
    </message>
    <message>
        <source>cooling_water_ct</source>
        <translation>Cooling water CT</translation>
    </message>
    <message>
        <source>starter_ct</source>
        <translation>Starter CT</translation>
    </message>
    <message>
        <source>ref_high_press_sw</source>
        <translation>Refrigerant high pressure S/W</translation>
    </message>
    <message>
        <source>engine_oil_press_sw</source>
        <translation>Engine oil pressure switch</translation>
    </message>
    <message>
        <source>coolant_pump_rpm</source>
        <translation>Coolant pump RPM</translation>
    </message>
    <message>
        <source>main_duty1</source>
        <translation>Main duty1</translation>
    </message>
    <message>
        <source>main_duty2</source>
        <translation>Main duty2</translation>
    </message>
    <message>
        <source>power_consumption</source>
        <translation>Power consumption</translation>
    </message>
    <message>
        <source>std_comp1_ct</source>
        <translation>STD comp1 CT</translation>
    </message>
    <message>
        <source>chiller_mbc_dclink</source>
        <translation>MBC DC link</translation>
    </message>
    <message>
        <source>chiller_mbc_hs_temp</source>
        <translation>MBC HS temp.</translation>
    </message>
    <message>
        <source>chiller_current_ma</source>
        <translation>Current MA</translation>
    </message>
    <message>
        <source>chiller_current_mb</source>
        <translation>Current MB</translation>
    </message>
    <message>
        <source>chiller_current_mc</source>
        <translation>Current MC</translation>
    </message>
    <message>
        <source>chiller_current_md</source>
        <translation>Current MD</translation>
    </message>
    <message>
        <source>chiller_current_ia</source>
        <translation>Current IA</translation>
    </message>
    <message>
        <source>chiller_current_ib</source>
        <translation>Current IB</translation>
    </message>
    <message>
        <source>chiller_current_ic</source>
        <translation>Current IC</translation>
    </message>
    <message>
        <source>chiller_current_id</source>
        <translation>Current ID</translation>
    </message>
    <message>
        <source>chiller_current_ta</source>
        <translation>Current TA</translation>
    </message>
    <message>
        <source>chiller_current_tb</source>
        <translation>Current TB</translation>
    </message>
    <message>
        <source>chiller_bearing_temp_i</source>
        <translation>Bearing temp. I</translation>
    </message>
    <message>
        <source>chiller_bearing_temp_m</source>
        <translation>Bearing temp. M</translation>
    </message>
    <message>
        <source>chiller_bearing_temp_t</source>
        <translation>Bearing temp. T</translation>
    </message>
    <message>
        <source>chiller_gap_ix</source>
        <translation>Gap IX</translation>
    </message>
    <message>
        <source>chiller_gap_iy</source>
        <translation>Gap IY</translation>
    </message>
    <message>
        <source>chiller_gap_mx</source>
        <translation>Gap MX</translation>
    </message>
    <message>
        <source>chiller_gap_my</source>
        <translation>Gap MY</translation>
    </message>
    <message>
        <source>chiller_gap_tz</source>
        <translation>Gap TZ</translation>
    </message>
    <message>
        <source>chiller_mbc_error_num</source>
        <translation>MBC error num</translation>
    </message>
    <message>
        <source>fan2_dc_link_voltage</source>
        <translation>Fan2 DC link</translation>
    </message>
    <message>
        <source>inv1_igbt_temp</source>
        <translation>INV1 IGBT temp.</translation>
    </message>
    <message>
        <source>inv2_igbt_temp</source>
        <translation>INV2 IGBT temp.</translation>
    </message>
    <message>
        <source>max_operating_frequency</source>
        <translation>Max. operating frequency</translation>
    </message>
    <message>
        <source>demand_limit_setting</source>
        <translation>Demand limit setting</translation>
    </message>
    <message>
        <source>comp_overload</source>
        <translation>Comp. overload</translation>
    </message>
    <message>
        <source>comp_limit_ct</source>
        <translation>Comp. limit CT</translation>
    </message>
    <message>
        <source>comp_limit_temp</source>
        <translation>Comp. limit temp.</translation>
    </message>
    <message>
        <source>comp_limit_vt</source>
        <translation>Comp. limit VT</translation>
    </message>
    <message>
        <source>torque_limit</source>
        <translation>Torque limit</translation>
    </message>
    <message>
        <source>comp_stage</source>
        <translation>Comp. stage</translation>
    </message>
    <message>
        <source>fan_limit_ct</source>
        <translation>Fan limit CT</translation>
    </message>
    <message>
        <source>fan_limit_overload</source>
        <translation>Fan limit overload</translation>
    </message>
    <message>
        <source>heatsink_limit</source>
        <translation>Heatsink limit</translation>
    </message>
    <message>
        <source>comp_overload_kestra</source>
        <translation>Kestra INV overload</translation>
    </message>
    <message>
        <source>comp_limit_ct_kestra</source>
        <translation>Kestra Comp. limit CT</translation>
    </message>
    <message>
        <source>comp_limit_temp_kestra</source>
        <translation>Kestra Comp. limit temp.</translation>
    </message>
    <message>
        <source>comp_limit_vt_kestra</source>
        <translation>Kestra Comp. limit VT</translation>
    </message>
    <message>
        <source>comp_stage_kestra</source>
        <translation>Kestra Comp. stage</translation>
    </message>
    <message>
        <source>comp_limit_temp_ghp</source>
        <translation>GHP Heatsink limit</translation>
    </message>
    <message>
        <source>fan_limit_ct_ghp</source>
        <translation>GHP Fan limit CT</translation>
    </message>
    <message>
        <source>fan_limit_overload_ghp</source>
        <translation>GHP Fan limit overload</translation>
    </message>
    <message>
        <source>torque_limit_ghp</source>
        <translation>GHP Torque limit</translation>
    </message>
    <message>
        <source>comp_stage_ghp</source>
        <translation>GHP Comp. stage</translation>
    </message>
    <message>
        <source>hybrid_controller_micom_ver</source>
        <translation>Controller Micom</translation>
    </message>
    <message>
        <source>hybrid_controller_eep_ver</source>
        <translation>Controller EEP</translation>
    </message>
    <message>
        <source>idu_fan1_up_current</source>
        <translation>IDU fan1 U-phase CT</translation>
    </message>
    <message>
        <source>error_device</source>
        <translation>Error device</translation>
    </message>
    <message>
        <source>inv1_input_phase_voltage</source>
        <translation>INV1 input phase voltage</translation>
    </message>
    <message>
        <source>chiller_int_run</source>
        <translation>INT run</translation>
    </message>
    <message>
        <source>chiller_x30_comm_run_ctl</source>
        <translation>X30 comm. run ctrl</translation>
    </message>
    <message>
        <source>chiller_x30_operation</source>
        <translation>X30 operation</translation>
    </message>
    <message>
        <source>chiller_inv_error_clear</source>
        <translation>INV error clear</translation>
    </message>
    <message>
        <source>chiller_mbc</source>
        <translation>MBC</translation>
    </message>
    <message>
        <source>chiller_mbc_ctl</source>
        <translation>MBC ctrl</translation>
    </message>
    <message>
        <source>chiller_tuning_mode</source>
        <translation>Tuning mode</translation>
    </message>
    <message>
        <source>chiller_mbc_error_clear</source>
        <translation>MBC error clear</translation>
    </message>
    <message>
        <source>chiller_auto_clearance</source>
        <translation>Auto clearance</translation>
    </message>
    <message>
        <source>power_relay</source>
        <translation>Power relay</translation>
    </message>
    <message>
        <source>emer_comp_pi_increment</source>
        <translation>COMP PI Increment</translation>
    </message>
    <message>
        <source>emer_inv2_preheat</source>
        <translation>INV2 preheat</translation>
    </message>
    <message>
        <source>emergency_step_fan1_control</source>
        <translation>Emergency step fan1 control</translation>
    </message>
    <message>
        <source>emergency_step_fan2_control</source>
        <translation>Emergency step fan2 control</translation>
    </message>
    <message>
        <source>emergency_dehumidify</source>
        <translation>Emergency dehumidify</translation>
    </message>
    <message>
        <source>emer_idu_capacity_sum</source>
        <translation>IDU capacity sum</translation>
    </message>
    <message>
        <source>chiller_emer_control_temp_p</source>
        <translation>Control temp. P</translation>
    </message>
    <message>
        <source>chiller_emer_control_temp_i</source>
        <translation>Control temp. I</translation>
    </message>
    <message>
        <source>chiller_emer_control_temp_d</source>
        <translation>Control temp. D</translation>
    </message>
    <message>
        <source>chiller_emer_temp_autorun</source>
        <translation>Temp. auto run</translation>
    </message>
    <message>
        <source>chiller_emer_temp_autostop</source>
        <translation>Temp. auto stop</translation>
    </message>
    <message>
        <source>chiller_emer_motor_current</source>
        <translation>Motor current</translation>
    </message>
    <message>
        <source>chiller_emer_limited_guidevain</source>
        <translation>Limited guide vane</translation>
    </message>
    <message>
        <source>chiller_emer_setting_eco_level</source>
        <translation>Setting eco. level</translation>
    </message>
    <message>
        <source>chiller_emer_eco_level_p</source>
        <translation>Eco. level P</translation>
    </message>
    <message>
        <source>chiller_emer_eco_level_i</source>
        <translation>Eco. level I</translation>
    </message>
    <message>
        <source>chiller_emer_setting_eco_level2</source>
        <translation>Setting eco. level2</translation>
    </message>
    <message>
        <source>chiller_emer_initial_eco_level</source>
        <translation>Initial eco. level</translation>
    </message>
    <message>
        <source>chiller_emer_setting_con_level</source>
        <translation>Setting con. level</translation>
    </message>
    <message>
        <source>chiller_emer_con_level_p</source>
        <translation>Con. level P</translation>
    </message>
    <message>
        <source>chiller_emer_con_level_i</source>
        <translation>Con. level I</translation>
    </message>
    <message>
        <source>chiller_emer_setting_con_level2</source>
        <translation>Setting con. level2</translation>
    </message>
    <message>
        <source>chiller_emer_initial_con_level</source>
        <translation>Initial con. level</translation>
    </message>
    <message>
        <source>chiller_emer_timer_coolingwater_delay</source>
        <translation>Timer cooling water delay</translation>
    </message>
    <message>
        <source>chiller_emer_timer_vgd_delay</source>
        <translation>Timer VGD delay</translation>
    </message>
    <message>
        <source>chiller_emer_oil_circulation_run</source>
        <translation>Oil circulation run</translation>
    </message>
    <message>
        <source>chiller_emer_oil_circulation_stop</source>
        <translation>Oil circulation stop</translation>
    </message>
    <message>
        <source>chiller_emer_oil_pressure_confirm</source>
        <translation>Oil pressure confirm</translation>
    </message>
    <message>
        <source>chiller_emer_vain_closed_run</source>
        <translation>Vane closed run</translation>
    </message>
    <message>
        <source>chiller_emer_vain_closed_stop</source>
        <translation>Vane closed stop</translation>
    </message>
    <message>
        <source>chiller_emer_vain_open_delay</source>
        <translation>Vane open delay</translation>
    </message>
    <message>
        <source>chiller_emer_comp_run_confirm</source>
        <translation>Comp. run confirm</translation>
    </message>
    <message>
        <source>chiller_emer_comp_reset</source>
        <translation>Comp. reset</translation>
    </message>
    <message>
        <source>chiller_emer_press_oil_diff</source>
        <translation>Oil press. diff.</translation>
    </message>
    <message>
        <source>chiller_emer_temp_oil_high</source>
        <translation>Oil temp. high</translation>
    </message>
    <message>
        <source>chiller_emer_temp_comp_discharge_high</source>
        <translation>Comp. discharge temp. high</translation>
    </message>
    <message>
        <source>chiller_emer_temp_bearing_high</source>
        <translation>Bearing temp. high</translation>
    </message>
    <message>
        <source>chiller_emer_temp_motor_r_high</source>
        <translation>Motor R temp. high</translation>
    </message>
    <message>
        <source>chiller_emer_temp_dew_low</source>
        <translation>Dew point temp. low</translation>
    </message>
    <message>
        <source>chiller_emer_press_dew_low</source>
        <translation>Dew point press. low</translation>
    </message>
    <message>
        <source>chiller_emer_press_cond_high</source>
        <translation>Condensing press. high</translation>
    </message>
    <message>
        <source>chiller_emer_activation_cycle</source>
        <translation>Activation cycle</translation>
    </message>
    <message>
        <source>chiller_emer_activation_valve</source>
        <translation>Activation valve</translation>
    </message>
    <message>
        <source>chiller_output_rated_voltage</source>
        <translation>Output rated voltage</translation>
    </message>
    <message>
        <source>chiller_output_frequency</source>
        <translation>Output frequency</translation>
    </message>
    <message>
        <source>chiller_max_output_frequency</source>
        <translation>Max. output frequency</translation>
    </message>
    <message>
        <source>chiller_tb_start_frequency</source>
        <translation>TB start frequency</translation>
    </message>
    <message>
        <source>chiller_tb_start_voltage</source>
        <translation>TB start voltage</translation>
    </message>
    <message>
        <source>chiller_tb_end_frequency</source>
        <translation>TB end frequency</translation>
    </message>
    <message>
        <source>chiller_end_voltage</source>
        <translation>End voltage</translation>
    </message>
    <message>
        <source>chiller_current_setting_value</source>
        <translation>Current setting value</translation>
    </message>
    <message>
        <source>chiller_carrier_frequency</source>
        <translation>Carrier frequency</translation>
    </message>
    <message>
        <source>chiller_inv_stop_ctl</source>
        <translation>INV stop ctrl</translation>
    </message>
    <message>
        <source>chiller_forward_direction_run</source>
        <translation>Forward run</translation>
    </message>
    <message>
        <source>chiller_emer_sw</source>
        <translation>Emergency switch</translation>
    </message>
    <message>
        <source>chiller_di3</source>
        <translation>DI3</translation>
    </message>
    <message>
        <source>chiller_start_rly</source>
        <translation>Start relay</translation>
    </message>
    <message>
        <source>chiller_fan</source>
        <translation>Fan</translation>
    </message>
    <message>
        <source>chiller_inv_error1</source>
        <translation>INV error1</translation>
    </message>
    <message>
        <source>chiller_ctl1</source>
        <translation>Ctrl1</translation>
    </message>
    <message>
        <source>chiller_u_trip</source>
        <translation>U trip</translation>
    </message>
    <message>
        <source>chiller_v_trip</source>
        <translation>V trip</translation>
    </message>
    <message>
        <source>chiller_w_trip</source>
        <translation>W trip</translation>
    </message>
    <message>
        <source>chiller_inv_state_scr</source>
        <translation>INV state SCR</translation>
    </message>
    <message>
        <source>chiller_error_reset</source>
        <translation>Error reset</translation>
    </message>
    <message>
        <source>chiller_current_limit</source>
        <translation>Current limit</translation>
    </message>
    <message>
        <source>chiller_ntc2_temp</source>
        <translation>NTC2 temp.</translation>
    </message>
    <message>
        <source>chiller_gap_sensor_ma</source>
        <translation>Gap sensor MA</translation>
    </message>
    <message>
        <source>chiller_gap_sensor_mb</source>
        <translation>Gap sensor MB</translation>
    </message>
    <message>
        <source>chiller_gap_sensor_mc</source>
        <translation>Gap sensor MC</translation>
    </message>
    <message>
        <source>chiller_gap_sensor_md</source>
        <translation>Gap sensor MD</translation>
    </message>
    <message>
        <source>chiller_gap_sensor_ia</source>
        <translation>Gap sensor IA</translation>
    </message>
    <message>
        <source>chiller_gap_sensor_ib</source>
        <translation>Gap sensor IB</translation>
    </message>
    <message>
        <source>chiller_gap_sensor_ic</source>
        <translation>Gap sensor IC</translation>
    </message>
    <message>
        <source>chiller_gap_sensor_id</source>
        <translation>Gap sensor ID</translation>
    </message>
    <message>
        <source>chiller_gap_sensor_ta</source>
        <translation>Gap sensor TA</translation>
    </message>
    <message>
        <source>chiller_gap_sensor_tb</source>
        <translation>Gap sensor TB</translation>
    </message>
    <message>
        <source>chiller_mbc_ctl2</source>
        <translation>MBC ctrl2</translation>
    </message>
    <message>
        <source>chiller_mbc_error</source>
        <translation>MBC error</translation>
    </message>
    <message>
        <source>doas_number</source>
        <translation>DOAS Address</translation>
    </message>
    <message>
        <source>doas_model_info</source>
        <translation>Model info</translation>
    </message>
    <message>
        <source>doas_defrost_type</source>
        <translation>Defrost type</translation>
    </message>
    <message>
        <source>doas_forced_ref_cooling</source>
        <translation>Forced refrigerant cooling</translation>
    </message>
    <message>
        <source>doas_control_lowpress</source>
        <translation>Control LowPress</translation>
    </message>
    <message>
        <source>doas_control_highpress</source>
        <translation>Control HighPress</translation>
    </message>
    <message>
        <source>doas_highpress_target</source>
        <translation>HighPress Target</translation>
    </message>
    <message>
        <source>doas_lowpress_target</source>
        <translation>LowPress Target</translation>
    </message>
    <message>
        <source>doas_controller_error</source>
        <translation>Controller error</translation>
    </message>
    <message>
        <source>doas_outside_temp</source>
        <translation>Outside temp.</translation>
    </message>
    <message>
        <source>doas_outside_humidity</source>
        <translation>Outside humidity</translation>
    </message>
    <message>
        <source>doas_vent_temp</source>
        <translation>Vent. temp.</translation>
    </message>
    <message>
        <source>doas_vent_humidity</source>
        <translation>Vent. humidity</translation>
    </message>
    <message>
        <source>doas_indoor_temp</source>
        <translation>Indoor temp.</translation>
    </message>
    <message>
        <source>doas_indoor_humidity</source>
        <translation>Indoor humidity</translation>
    </message>
    <message>
        <source>doas_air_supply_temp</source>
        <translation>Supply air temp.</translation>
    </message>
    <message>
        <source>doas_air_supply_humidity</source>
        <translation>Supply air humidity</translation>
    </message>
    <message>
        <source>doas_main_coil_lat</source>
        <translation>Main coil LAT</translation>
    </message>
    <message>
        <source>doas_mixing_temp</source>
        <translation>Mixing temp.</translation>
    </message>
    <message>
        <source>doas_exhaust_temp</source>
        <translation>Exhaust temp.</translation>
    </message>
    <message>
        <source>doas_co2_concentration</source>
        <translation>CO2 concentration</translation>
    </message>
    <message>
        <source>doas_air_supply_diff_pressure_sensor</source>
        <translation>Supply air diff. pressure sensor</translation>
    </message>
    <message>
        <source>doas_exhaust_diff_pressure_sensor</source>
        <translation>Exhaust diff. pressure sensor</translation>
    </message>
    <message>
        <source>doas_supply_fan_heatsink_temp</source>
        <translation>Supply fan heatsink temp.</translation>
    </message>
    <message>
        <source>doas_vent_fan_heatsink_temp</source>
        <translation>Vent. fan heatsink temp.</translation>
    </message>
    <message>
        <source>doas_energy_wheel_heatsink_temp</source>
        <translation>Energy wheel heatsink temp.</translation>
    </message>
    <message>
        <source>doas_controlbox_temp</source>
        <translation>Control box temp.</translation>
    </message>
    <message>
        <source>doas_main_coil_oper_rate</source>
        <translation>Main coil oper. rate</translation>
    </message>
    <message>
        <source>doas_reheat_coil_oper_rate</source>
        <translation>Reheat coil oper. rate</translation>
    </message>
    <message>
        <source>doas_control_steps</source>
        <translation>Control steps</translation>
    </message>
    <message>
        <source>doas_oper_mode</source>
        <translation>Oper. mode</translation>
    </message>
    <message>
        <source>doas_sol_valve1</source>
        <translation>Sol. valve1</translation>
    </message>
    <message>
        <source>doas_sol_valve2</source>
        <translation>Sol. valve2</translation>
    </message>
    <message>
        <source>doas_outside_damper_oper_rate</source>
        <translation>Outside damper oper. rate</translation>
    </message>
    <message>
        <source>doas_exhaust_damper_oper_rate</source>
        <translation>Exhaust damper oper. rate</translation>
    </message>
    <message>
        <source>doas_mixed_damper_oper_rate</source>
        <translation>Mixed damper oper. rate</translation>
    </message>
    <message>
        <source>doas_supply_fan_oper_rate</source>
        <translation>Supply fan oper. rate</translation>
    </message>
    <message>
        <source>doas_vent_fan_oper_rate</source>
        <translation>Vent. fan oper. rate</translation>
    </message>
    <message>
        <source>doas_energy_wheel_oper_rate</source>
        <translation>Energy wheel oper. rate</translation>
    </message>
    <message>
        <source>doas_injection_temp_target</source>
        <translation>Injection temp. Target</translation>
    </message>
    <message>
        <source>doas_coil_temp_target</source>
        <translation>Coil temp. Target</translation>
    </message>
    <message>
        <source>doas_di_1</source>
        <translation>DI 1</translation>
    </message>
    <message>
        <source>doas_di_2</source>
        <translation>DI 2</translation>
    </message>
    <message>
        <source>doas_di_3</source>
        <translation>DI 3</translation>
    </message>
    <message>
        <source>doas_di_4</source>
        <translation>DI 4</translation>
    </message>
    <message>
        <source>doas_di_5</source>
        <translation>DI 5</translation>
    </message>
    <message>
        <source>doas_di_6</source>
        <translation>DI 6</translation>
    </message>
    <message>
        <source>doas_recovery_coil</source>
        <translation>Recovery coil</translation>
    </message>
    <message>
        <source>doas_remove_latent_heat</source>
        <translation>Latent heat removal</translation>
    </message>
    <message>
        <source>doas_auto_dry</source>
        <translation>Auto dry</translation>
    </message>
    <message>
        <source>doas_oper_on_off</source>
        <translation>Oper. on/off</translation>
    </message>
    <message>
        <source>doas_odu_defrost</source>
        <translation>ODU defrost</translation>
    </message>
    <message>
        <source>doas_economizer</source>
        <translation>Economizer</translation>
    </message>
    <message>
        <source>doas_low_exhaust_temp</source>
        <translation>Low exhaust temp.</translation>
    </message>
    <message>
        <source>doas_low_temp_oper_status</source>
        <translation>Low temp. oper. status</translation>
    </message>
    <message>
        <source>doas_stable_reheat_coil</source>
        <translation>Stable reheat coil</translation>
    </message>
    <message>
        <source>doas_stable_main_coil</source>
        <translation>Stable main coil</translation>
    </message>
    <message>
        <source>doas_stable_comp</source>
        <translation>Stable comp.</translation>
    </message>
    <message>
        <source>doas_stable_odu</source>
        <translation>Stable ODU</translation>
    </message>
    <message>
        <source>doas_during_full_defrost</source>
        <translation>Full defrost in progress</translation>
    </message>
    <message>
        <source>doas_during_forced_ref_cooling</source>
        <translation>Forced refrigerant cooling in progress</translation>
    </message>
    <message>
        <source>doas_heater_1</source>
        <translation>Heater 1</translation>
    </message>
    <message>
        <source>doas_heater_2</source>
        <translation>Heater 2</translation>
    </message>
    <message>
        <source>doas_do_1</source>
        <translation>DO 1</translation>
    </message>
    <message>
        <source>doas_do_2</source>
        <translation>DO 2</translation>
    </message>
    <message>
        <source>doas_do_3</source>
        <translation>DO 3</translation>
    </message>
    <message>
        <source>doas_do_4</source>
        <translation>DO 4</translation>
    </message>
    <message>
        <source>doas_do_5</source>
        <translation>DO 5</translation>
    </message>
    <message>
        <source>doas_do_6</source>
        <translation>DO 6</translation>
    </message>
    <message>
        <source>idu_capacity</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>idu_mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>idu_wind</source>
        <translation>Fan speed</translation>
    </message>
    <message>
        <source>idu_eev</source>
        <translation>EEV</translation>
    </message>
    <message>
        <source>idu_air_temp</source>
        <translation>Air temp.</translation>
    </message>
    <message>
        <source>idu_pipe_in_temp</source>
        <translation>Pipe in temp.</translation>
    </message>
    <message>
        <source>idu_pipe_out_temp</source>
        <translation>Pipe out temp.</translation>
    </message>
    <message>
        <source>idu_pipe_mid_temp</source>
        <translation>Pipe mid temp.</translation>
    </message>
    <message>
        <source>idu_scsh</source>
        <translation>SC/SH</translation>
    </message>
    <message>
        <source>idu_type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>idu_comm_count</source>
        <translation>Comm. count</translation>
    </message>
    <message>
        <source>idu_central_control_address</source>
        <translation>Central control address</translation>
    </message>
    <message>
        <source>idu_error_number</source>
        <translation>Error number</translation>
    </message>
    <message>
        <source>idu_out_humidity</source>
        <translation>Outdoor humidity</translation>
    </message>
    <message>
        <source>idu_lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>idu_de_temp_scsh_tgt</source>
        <translation>DE temp. SC/SH target</translation>
    </message>
    <message>
        <source>idu_de_temp_scsh_tgt_real</source>
        <translation>DE temp. SC/SH target real</translation>
    </message>
    <message>
        <source>chiller_discharge_temp</source>
        <translation>Discharge temp.</translation>
    </message>
    <message>
        <source>chiller_oil_temp</source>
        <translation>Oil temp.</translation>
    </message>
    <message>
        <source>chiller_bearing_temp</source>
        <translation>Bearing temp.</translation>
    </message>
    <message>
        <source>chiller_motor_r</source>
        <translation>Motor R</translation>
    </message>
    <message>
        <source>chiller_motor_s</source>
        <translation>Motor S</translation>
    </message>
    <message>
        <source>chiller_motor_t</source>
        <translation>Motor T</translation>
    </message>
    <message>
        <source>chiller_oiltank_pressure</source>
        <translation>Oil tank pressure</translation>
    </message>
    <message>
        <source>chiller_oilpump_pressure</source>
        <translation>Oil pump pressure</translation>
    </message>
    <message>
        <source>chiller_axis_mean_current</source>
        <translation>Axis mean current</translation>
    </message>
    <message>
        <source>chiller_axis_mean_voltage</source>
        <translation>Axis mean voltage</translation>
    </message>
    <message>
        <source>chiller_axis_mean_power</source>
        <translation>Axis mean power</translation>
    </message>
    <message>
        <source>sidu_dxc_number</source>
        <translation>IDU num</translation>
    </message>
    <message>
        <source>sidu_dxc_oa_temp</source>
        <translation>OA temp.</translation>
    </message>
    <message>
        <source>sidu_dxc_ra_temp</source>
        <translation>RA temp.</translation>
    </message>
    <message>
        <source>sidu_dxc_aircon</source>
        <translation>Air con.</translation>
    </message>
    <message>
        <source>sidu_dxc_vent</source>
        <translation>Vent.</translation>
    </message>
    <message>
        <source>sidu_awhp_number</source>
        <translation>IDU num</translation>
    </message>
    <message>
        <source>sidu_awhp_temp_choice</source>
        <translation>Temp. choice</translation>
    </message>
    <message>
        <source>sidu_awhp_air_out_temp_targetting</source>
        <translation>Air out temp. target</translation>
    </message>
    <message>
        <source>sidu_awhp_heater_water_mode</source>
        <translation>Heater water mode</translation>
    </message>
    <message>
        <source>sidu_awhp_water_temp_targetting</source>
        <translation>Water temp. target</translation>
    </message>
    <message>
        <source>sidu_awhp_heat_water_temp</source>
        <translation>Hot water temp.</translation>
    </message>
    <message>
        <source>sidu_awhp_water_in_temp</source>
        <translation>Water in temp.</translation>
    </message>
    <message>
        <source>sidu_awhp_water_out_temp</source>
        <translation>Water out temp.</translation>
    </message>
    <message>
        <source>sidu_awhp_heater</source>
        <translation>Heater</translation>
    </message>
    <message>
        <source>sidu_awhp_heater_out_temp</source>
        <translation>Heater out temp.</translation>
    </message>
    <message>
        <source>sidu_awhp_sun_temp</source>
        <translation>Sun temp.</translation>
    </message>
    <message>
        <source>sidu_awhp_fcu</source>
        <translation>FCU</translation>
    </message>
    <message>
        <source>sidu_awhp_thermostat</source>
        <translation>Thermostat</translation>
    </message>
    <message>
        <source>sidu_awhp_silent</source>
        <translation>Silent</translation>
    </message>
    <message>
        <source>sidu_awhp_cement_care</source>
        <translation>Cement care</translation>
    </message>
    <message>
        <source>sidu_awhp_slight_trouble</source>
        <translation>Slight trouble</translation>
    </message>
    <message>
        <source>sidu_awhp_critical_error</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>sidu_awhp_error_number</source>
        <translation>Error number</translation>
    </message>
    <message>
        <source>sidu_awhp_pump_mchiller</source>
        <translation>Pump M-chiller</translation>
    </message>
    <message>
        <source>sidu_awhp_serious_error</source>
        <translation>Serious error</translation>
    </message>
    <message>
        <source>sidu_awhp_emergency_enable_space</source>
        <translation>Emergency enable space</translation>
    </message>
    <message>
        <source>sidu_awhp_emergency_enable_dhw</source>
        <translation>Emergency enable DHW</translation>
    </message>
    <message>
        <source>sidu_awhp_indoor_operation_info</source>
        <translation>Indoor operation info</translation>
    </message>
    <message>
        <source>sidu_awhp_power_dhw</source>
        <translation>Power DHW</translation>
    </message>
    <message>
        <source>sidu_awhp_3party_modbus</source>
        <translation>3rd party Modbus</translation>
    </message>
    <message>
        <source>sidu_awhp_room_temp1</source>
        <translation>Room temp1</translation>
    </message>
    <message>
        <source>sidu_awhp_room_temp2</source>
        <translation>Room temp2</translation>
    </message>
    <message>
        <source>sidu_awhp_mixzone_temp</source>
        <translation>Mix zone temp.</translation>
    </message>
    <message>
        <source>sidu_awhp_flow_sensor</source>
        <translation>Flow sensor</translation>
    </message>
    <message>
        <source>sidu_awhp_flow_switch</source>
        <translation>Flow switch</translation>
    </message>
    <message>
        <source>sidu_awhp_thermostat_cool</source>
        <translation>Thermostat cool</translation>
    </message>
    <message>
        <source>sidu_awhp_thermostat_heat</source>
        <translation>Thermostat heat</translation>
    </message>
    <message>
        <source>sidu_awhp_thermostat_dhw</source>
        <translation>Thermostat DHW</translation>
    </message>
    <message>
        <source>sidu_awhp_main_pump</source>
        <translation>Main pump</translation>
    </message>
    <message>
        <source>sidu_awhp_ext_pump</source>
        <translation>Ext. pump</translation>
    </message>
    <message>
        <source>sidu_awhp_mixing_pump</source>
        <translation>Mixing pump</translation>
    </message>
    <message>
        <source>sidu_awhp_solar_pump</source>
        <translation>Solar pump</translation>
    </message>
    <message>
        <source>sidu_awhp_3way_valve_dhw</source>
        <translation>3-way valve DHW</translation>
    </message>
    <message>
        <source>sidu_awhp_mixer_open</source>
        <translation>Mixer open</translation>
    </message>
    <message>
        <source>sidu_awhp_mixer_close</source>
        <translation>Mixer close</translation>
    </message>
    <message>
        <source>sidu_awhp_heater_1step</source>
        <translation>Heater 1 step</translation>
    </message>
    <message>
        <source>sidu_awhp_heater_2step</source>
        <translation>Heater 2 step</translation>
    </message>
    <message>
        <source>sidu_awhp_booster_heater</source>
        <translation>Booster heater</translation>
    </message>
    <message>
        <source>sidu_awhp_external_boiler</source>
        <translation>External boiler</translation>
    </message>
    <message>
        <source>sidu_awhp_2way_valve_cooling</source>
        <translation>2-way valve cooling</translation>
    </message>
    <message>
        <source>sidu_awhp_3way_valve_solar</source>
        <translation>3-way valve solar</translation>
    </message>
    <message>
        <source>sidu_awhp_sg1</source>
        <translation>SG1</translation>
    </message>
    <message>
        <source>sidu_awhp_sg2</source>
        <translation>SG2</translation>
    </message>
    <message>
        <source>sidu_awhp_cn_ext</source>
        <translation>CN ext.</translation>
    </message>
    <message>
        <source>sidu_awhp_power_consumption</source>
        <translation>Power consumption</translation>
    </message>
    <message>
        <source>sidu_awhp_heating_power_consumption</source>
        <translation>Heating power consumption</translation>
    </message>
    <message>
        <source>sidu_awhp_cooling_power_consumption</source>
        <translation>Cooling power consumption</translation>
    </message>
    <message>
        <source>sidu_awhp_dhw_power_consumption</source>
        <translation>DHW power consumption</translation>
    </message>
    <message>
        <source>sidu_ghu_number</source>
        <translation>IDU num</translation>
    </message>
    <message>
        <source>sidu_showcase_number</source>
        <translation>IDU num</translation>
    </message>
    <message>
        <source>sidu_showcase_type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>sidu_showcase_oper_state</source>
        <translation>Oper. state</translation>
    </message>
    <message>
        <source>sidu_showcase_oper_defrost</source>
        <translation>Oper. defrost</translation>
    </message>
    <message>
        <source>sidu_showcase_oper_refrigeration</source>
        <translation>Oper. refrigeration</translation>
    </message>
    <message>
        <source>sidu_showcase_trouble_defrostiong</source>
        <translation>Trouble defrosting</translation>
    </message>
    <message>
        <source>sidu_showcase_central_control_address</source>
        <translation>Central control address</translation>
    </message>
    <message>
        <source>sidu_showcase_air_temp</source>
        <translation>Air temp.</translation>
    </message>
    <message>
        <source>sidu_showcase_defrost_temp</source>
        <translation>Defrost temp.</translation>
    </message>
    <message>
        <source>sidu_showcase_pipe_in_temp</source>
        <translation>Pipe in temp.</translation>
    </message>
    <message>
        <source>sidu_showcase_pipe_out_temp</source>
        <translation>Pipe out temp.</translation>
    </message>
    <message>
        <source>sidu_showcase_eev</source>
        <translation>EEV</translation>
    </message>
    <message>
        <source>sidu_showcase_error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>sidu_showcase_target_temp</source>
        <translation>Target temp.</translation>
    </message>
    <message>
        <source>sidu_showcase_thermo_cap_temp</source>
        <translation>Thermo cap temp.</translation>
    </message>
    <message>
        <source>sidu_showcase_sh_targetting</source>
        <translation>SH target</translation>
    </message>
    <message>
        <source>sidu_showcase_trouble_pipe_in</source>
        <translation>Trouble pipe in</translation>
    </message>
    <message>
        <source>sidu_showcase_trouble_pipe_out</source>
        <translation>Trouble pipe out</translation>
    </message>
    <message>
        <source>sidu_showcase_comm_error</source>
        <translation>Comm. error</translation>
    </message>
    <message>
        <source>sidu_showcase_trouble_refrigeration</source>
        <translation>Trouble refrigeration</translation>
    </message>
    <message>
        <source>sidu_fau_number</source>
        <translation>IDU num</translation>
    </message>
    <message>
        <source>sidu_fau_suction_temp</source>
        <translation>Suction temp.</translation>
    </message>
    <message>
        <source>sidu_whu_number</source>
        <translation>IDU num</translation>
    </message>
    <message>
        <source>sidu_whu_temp_choice</source>
        <translation>Temp. choice</translation>
    </message>
    <message>
        <source>sidu_whu_air_out_temp_target</source>
        <translation>Air out temp. Target</translation>
    </message>
    <message>
        <source>sidu_whu_heat_water_active</source>
        <translation>Hot water active</translation>
    </message>
    <message>
        <source>sidu_whu_heat_wtaer_temp_target</source>
        <translation>Hot water temp. Target</translation>
    </message>
    <message>
        <source>sidu_whu_water_pump</source>
        <translation>Water pump</translation>
    </message>
    <message>
        <source>sidu_whu_heat_water_mode</source>
        <translation>Hot water mode</translation>
    </message>
    <message>
        <source>sidu_whu_heat_water_temp</source>
        <translation>Hot water temp.</translation>
    </message>
    <message>
        <source>sidu_whu_water_in_temp</source>
        <translation>Water in temp.</translation>
    </message>
    <message>
        <source>sidu_whu_water_out_temp</source>
        <translation>Water out temp.</translation>
    </message>
    <message>
        <source>sidu_whu_temp_gap_target</source>
        <translation>Temp. gap Target</translation>
    </message>
    <message>
        <source>sidu_whu_temp_gap</source>
        <translation>Temp. gap</translation>
    </message>
    <message>
        <source>sidu_whu_heater</source>
        <translation>Heater</translation>
    </message>
    <message>
        <source>sidu_whu_heater_out_temp</source>
        <translation>Heater out temp.</translation>
    </message>
    <message>
        <source>sidu_whu_fcu</source>
        <translation>FCU</translation>
    </message>
    <message>
        <source>sidu_whu_flow_sw</source>
        <translation>Flow switch</translation>
    </message>
    <message>
        <source>sidu_whu_relay1</source>
        <translation>Relay1</translation>
    </message>
    <message>
        <source>sidu_whu_relay2</source>
        <translation>Relay2</translation>
    </message>
    <message>
        <source>sidu_whu_2way</source>
        <translation>2-way valve</translation>
    </message>
    <message>
        <source>sidu_whu_3way</source>
        <translation>3-way valve</translation>
    </message>
    <message>
        <source>sidu_whu_water_heater</source>
        <translation>Water heater</translation>
    </message>
    <message>
        <source>sidu_cascade_number</source>
        <translation>IDU num</translation>
    </message>
    <message>
        <source>sidu_cascade_temp_choice</source>
        <translation>Temp. choice</translation>
    </message>
    <message>
        <source>sidu_cascade_air_out_temp_target</source>
        <translation>Air out temp. Target</translation>
    </message>
    <message>
        <source>sidu_cascade_heat_water_active</source>
        <translation>Hot water active</translation>
    </message>
    <message>
        <source>sidu_cascade_water_temp_target</source>
        <translation>Water temp. Target</translation>
    </message>
    <message>
        <source>sidu_cascade_water_pump</source>
        <translation>Water pump</translation>
    </message>
    <message>
        <source>sidu_cascade_heat_water_mode</source>
        <translation>Hot water mode</translation>
    </message>
    <message>
        <source>sidu_cascade_heat_water_temp</source>
        <translation>Hot water temp.</translation>
    </message>
    <message>
        <source>sidu_cascade_water_in_temp</source>
        <translation>Water in temp.</translation>
    </message>
    <message>
        <source>sidu_cascade_water_out_temp</source>
        <translation>Water out temp.</translation>
    </message>
    <message>
        <source>sidu_cascade_temp_gap</source>
        <translation>Temp. gap</translation>
    </message>
    <message>
        <source>sidu_cascade_error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>sidu_cascade_heater</source>
        <translation>Heater</translation>
    </message>
    <message>
        <source>sidu_cascade_heatsink_temp</source>
        <translation>Heatsink temp.</translation>
    </message>
    <message>
        <source>sidu_cascade_high_pressure</source>
        <translation>High pressure</translation>
    </message>
    <message>
        <source>sidu_cascade_low_pressure</source>
        <translation>Low pressure</translation>
    </message>
    <message>
        <source>sidu_cascade_discharge_temp</source>
        <translation>Discharge temp.</translation>
    </message>
    <message>
        <source>sidu_cascade_input_current</source>
        <translation>Input CT</translation>
    </message>
    <message>
        <source>sidu_cascade_comp1_up_voltage</source>
        <translation>Comp1 U-phase voltage</translation>
    </message>
    <message>
        <source>sidu_cascade_comp1_up_current</source>
        <translation>Comp1 U-phase CT</translation>
    </message>
    <message>
        <source>sidu_cascade_comp1_targetting</source>
        <translation>Comp1 target</translation>
    </message>
    <message>
        <source>sidu_cascade_comp1_trace</source>
        <translation>Comp1 Trace</translation>
    </message>
    <message>
        <source>sidu_cascade_eev</source>
        <translation>EEV</translation>
    </message>
    <message>
        <source>sidu_cascade_4way</source>
        <translation>4-way valve</translation>
    </message>
    <message>
        <source>sidu_cascade_hotgas</source>
        <translation>Hot gas</translation>
    </message>
    <message>
        <source>sidu_cascade_fan_heatsink</source>
        <translation>Fan heatsink</translation>
    </message>
    <message>
        <source>sidu_cascade_sump_heater</source>
        <translation>Sump heater</translation>
    </message>
    <message>
        <source>sidu_cascade_fcu</source>
        <translation>FCU</translation>
    </message>
    <message>
        <source>sidu_cascade_flow_sw</source>
        <translation>Flow switch</translation>
    </message>
    <message>
        <source>sidu_cascade_suction_temp</source>
        <translation>Suction temp.</translation>
    </message>
    <message>
        <source>sidu_cascade_port_water_heater</source>
        <translation>Water heater port</translation>
    </message>
    <message>
        <source>sidu_awhp_water_pump</source>
        <translation>Water pump</translation>
    </message>
    <message>
        <source>sidu_awhp_heat_shink_temp</source>
        <translation>Heatsink temp.</translation>
    </message>
    <message>
        <source>sidu_awhp_high_pressure</source>
        <translation>High pressure</translation>
    </message>
    <message>
        <source>sidu_awhp_low_pressure</source>
        <translation>Low pressure</translation>
    </message>
    <message>
        <source>sidu_awhp_comp_targetting</source>
        <translation>Comp. target</translation>
    </message>
    <message>
        <source>sidu_awhp_comp_current</source>
        <translation>Comp. current</translation>
    </message>
    <message>
        <source>sidu_awhp_eev</source>
        <translation>EEV</translation>
    </message>
    <message>
        <source>sidu_awhp_temp_gap</source>
        <translation>Temp. gap</translation>
    </message>
    <message>
        <source>sidu_awhp_discharge_temp</source>
        <translation>Discharge temp.</translation>
    </message>
    <message>
        <source>sidu_awhp_flow_sw</source>
        <translation>Flow switch</translation>
    </message>
    <message>
        <source>sidu_awhp_sump_heater</source>
        <translation>Sump heater</translation>
    </message>
    <message>
        <source>sidu_awhp_fan_radiate_heat</source>
        <translation>Fan heat radiation</translation>
    </message>
    <message>
        <source>sidu_awhp_hotgas</source>
        <translation>Hot gas</translation>
    </message>
    <message>
        <source>sidu_awhp_heat_water_active</source>
        <translation>Hot water active</translation>
    </message>
    <message>
        <source>sidu_awhp_heat_water_temp_targetting</source>
        <translation>Hot water temp. target</translation>
    </message>
    <message>
        <source>sidu_whu_bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>sidu_whu_water_temp_targetting</source>
        <translation>Water temp. target</translation>
    </message>
    <message>
        <source>sidu_cascade_bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>sidu_cascade_relay1</source>
        <translation>Relay1</translation>
    </message>
    <message>
        <source>sidu_cascade_relay2</source>
        <translation>Relay2</translation>
    </message>
    <message>
        <source>idu_2set_setting_fan_step</source>
        <translation>2-set setting fan step</translation>
    </message>
    <message>
        <source>idu_2set_oper_mode</source>
        <translation>2-set oper. mode</translation>
    </message>
    <message>
        <source>idu_2set_setting_temp</source>
        <translation>2-set setting temp.</translation>
    </message>
    <message>
        <source>idu_2set_auto</source>
        <translation>2-set auto</translation>
    </message>
    <message>
        <source>idu_2set_cooling_max</source>
        <translation>2-set cooling max.</translation>
    </message>
    <message>
        <source>idu_2set_cooling_min</source>
        <translation>2-set cooling min.</translation>
    </message>
    <message>
        <source>idu_2set_heating_max</source>
        <translation>2-set heating max.</translation>
    </message>
    <message>
        <source>idu_2set_heatng_min</source>
        <translation>2-set heating min.</translation>
    </message>
    <message>
        <source>idu_2set_cooling_set_temp</source>
        <translation>2-set cooling set temp.</translation>
    </message>
    <message>
        <source>idu_2set_heating_set_temp</source>
        <translation>2-set heating set temp.</translation>
    </message>
    <message>
        <source>idu_2set_fan_step_trc</source>
        <translation>2-set fan step trace</translation>
    </message>
    <message>
        <source>idu_2set_occupancy</source>
        <translation>2-set occupancy</translation>
    </message>
    <message>
        <source>idu_2set_occupancy_sensor_exist</source>
        <translation>2-set occupancy sensor exists</translation>
    </message>
    <message>
        <source>idu_2set_exist</source>
        <translation>2-set exists</translation>
    </message>
    <message>
        <source>idu_2set_thermo</source>
        <translation>2-set thermo</translation>
    </message>
    <message>
        <source>idu_2set_deadband</source>
        <translation>2-set deadband</translation>
    </message>
    <message>
        <source>hru_gen_type</source>
        <translation>HRU generation type</translation>
    </message>
    <message>
        <source>hru_gen4_number</source>
        <translation>HRU num</translation>
    </message>
    <message>
        <source>hru_gen4_pipe1_mode</source>
        <translation>Pipe1 mode</translation>
    </message>
    <message>
        <source>hru_gen4_pipe2_mode</source>
        <translation>Pipe2 mode</translation>
    </message>
    <message>
        <source>hru_gen4_pipe3_mode</source>
        <translation>Pipe3 mode</translation>
    </message>
    <message>
        <source>hru_gen4_pipe4_mode</source>
        <translation>Pipe4 mode</translation>
    </message>
    <message>
        <source>hru_gen4_pipe5_mode</source>
        <translation>Pipe5 mode</translation>
    </message>
    <message>
        <source>hru_gen4_pipe6_mode</source>
        <translation>Pipe6 mode</translation>
    </message>
    <message>
        <source>hru_gen4_pipe7_mode</source>
        <translation>Pipe7 mode</translation>
    </message>
    <message>
        <source>hru_gen4_pipe8_mode</source>
        <translation>Pipe8 mode</translation>
    </message>
    <message>
        <source>hru_gen4_eev_sub_c</source>
        <translation>Sub-cooling EEV</translation>
    </message>
    <message>
        <source>hru_gen4_ad_temp_liquid_pipe_in</source>
        <translation>AD temp. liquid pipe in</translation>
    </message>
    <message>
        <source>hru_gen4_ad_temp_sc_pipe_in</source>
        <translation>AD temp. SC pipe in</translation>
    </message>
    <message>
        <source>hru_gen4_ad_temp_sc_pipe_out</source>
        <translation>AD temp. SC pipe out</translation>
    </message>
    <message>
        <source>hru_gen4_pipe_state_zoning</source>
        <translation>Pipe state zoning</translation>
    </message>
    <message>
        <source>hru_gen4_searched_idu_num</source>
        <translation>Searched IDU num</translation>
    </message>
    <message>
        <source>hru_gen4_set_idu_num</source>
        <translation>Set IDU num</translation>
    </message>
    <message>
        <source>hru_gen4_connect1_idu1</source>
        <translation>Connect1 IDU1</translation>
    </message>
    <message>
        <source>hru_gen4_connect1_idu2</source>
        <translation>Connect1 IDU2</translation>
    </message>
    <message>
        <source>hru_gen4_connect2_idu1</source>
        <translation>Connect2 IDU1</translation>
    </message>
    <message>
        <source>hru_gen4_connect2_idu2</source>
        <translation>Connect2 IDU2</translation>
    </message>
    <message>
        <source>hru_gen4_connect3_idu1</source>
        <translation>Connect3 IDU1</translation>
    </message>
    <message>
        <source>hru_gen4_connect3_idu2</source>
        <translation>Connect3 IDU2</translation>
    </message>
    <message>
        <source>hru_gen4_connect4_idu1</source>
        <translation>Connect4 IDU1</translation>
    </message>
    <message>
        <source>hru_gen4_connect4_idu2</source>
        <translation>Connect4 IDU2</translation>
    </message>
    <message>
        <source>hru_gen4_connect5_idu1</source>
        <translation>Connect5 IDU1</translation>
    </message>
    <message>
        <source>hru_gen4_connect5_idu2</source>
        <translation>Connect5 IDU2</translation>
    </message>
    <message>
        <source>hru_gen4_connect6_idu1</source>
        <translation>Connect6 IDU1</translation>
    </message>
    <message>
        <source>hru_gen4_connect6_idu2</source>
        <translation>Connect6 IDU2</translation>
    </message>
    <message>
        <source>hru_gen4_connect7_idu1</source>
        <translation>Connect7 IDU1</translation>
    </message>
    <message>
        <source>hru_gen4_connect7_idu2</source>
        <translation>Connect7 IDU2</translation>
    </message>
    <message>
        <source>hru_gen4_connect8_idu1</source>
        <translation>Connect8 IDU1</translation>
    </message>
    <message>
        <source>hru_gen4_connect8_idu2</source>
        <translation>Connect8 IDU2</translation>
    </message>
    <message>
        <source>hru_gen4_pipe_search_end</source>
        <translation>Pipe search end</translation>
    </message>
    <message>
        <source>hru_gen4_pipe_search_enable</source>
        <translation>Pipe search enable</translation>
    </message>
    <message>
        <source>hru_gen4_pipe1_ctrl_state</source>
        <translation>Pipe1 ctrl state</translation>
    </message>
    <message>
        <source>hru_gen4_pipe2_ctrl_state</source>
        <translation>Pipe2 ctrl state</translation>
    </message>
    <message>
        <source>hru_gen4_pipe3_ctrl_state</source>
        <translation>Pipe3 ctrl state</translation>
    </message>
    <message>
        <source>hru_gen4_pipe4_ctrl_state</source>
        <translation>Pipe4 ctrl state</translation>
    </message>
    <message>
        <source>hru_gen2_number</source>
        <translation>HRU num</translation>
    </message>
    <message>
        <source>hru_gen2_pipe_mode</source>
        <translation>Pipe mode</translation>
    </message>
    <message>
        <source>hru_gen2_pipe2_mode</source>
        <translation>Pipe2 mode</translation>
    </message>
    <message>
        <source>hru_gen2_pipe3_mode</source>
        <translation>Pipe3 mode</translation>
    </message>
    <message>
        <source>hru_gen2_pipe4_mode</source>
        <translation>Pipe4 mode</translation>
    </message>
    <message>
        <source>hru_gen2_eev_sub_c</source>
        <translation>Sub-cooling EEV</translation>
    </message>
    <message>
        <source>hru_gen2_ad_temp_liquid_pipe_in</source>
        <translation>AD temp. liquid pipe in</translation>
    </message>
    <message>
        <source>hru_gen2_ad_temp_sc_pipe_in</source>
        <translation>AD temp. SC pipe in</translation>
    </message>
    <message>
        <source>hru_gen2_ad_temp_sc_pipe_out</source>
        <translation>AD temp. SC pipe out</translation>
    </message>
    <message>
        <source>hru_gen2_searched_idu_num</source>
        <translation>Searched IDU num</translation>
    </message>
    <message>
        <source>hru_gen2_set_idu_num</source>
        <translation>Set IDU num</translation>
    </message>
    <message>
        <source>hru_gen2_pipe_search_end</source>
        <translation>Pipe search end</translation>
    </message>
    <message>
        <source>hru_gen2_pipe_search_enable</source>
        <translation>Pipe search enable</translation>
    </message>
    <message>
        <source>hru_gen5_pipe1_mode</source>
        <translation>Pipe1 mode</translation>
    </message>
    <message>
        <source>hru_gen5_pipe2_mode</source>
        <translation>Pipe2 mode</translation>
    </message>
    <message>
        <source>hru_gen5_pipe3_mode</source>
        <translation>Pipe3 mode</translation>
    </message>
    <message>
        <source>hru_gen5_pipe4_mode</source>
        <translation>Pipe4 mode</translation>
    </message>
    <message>
        <source>hru_gen5_pipe5_mode</source>
        <translation>Pipe5 mode</translation>
    </message>
    <message>
        <source>hru_gen5_pipe6_mode</source>
        <translation>Pipe6 mode</translation>
    </message>
    <message>
        <source>hru_gen5_pipe7_mode</source>
        <translation>Pipe7 mode</translation>
    </message>
    <message>
        <source>hru_gen5_pipe8_mode</source>
        <translation>Pipe8 mode</translation>
    </message>
    <message>
        <source>hru_gen5_eev_sub_c</source>
        <translation>Sub-cooling EEV</translation>
    </message>
    <message>
        <source>hru_gen5_ad_temp_liquid_pipe_in</source>
        <translation>AD temp. liquid pipe in</translation>
    </message>
    <message>
        <source>hru_gen5_ad_temp_sc_pipe_in</source>
        <translation>AD temp. SC pipe in</translation>
    </message>
    <message>
        <source>hru_gen5_ad_temp_sc_pipe_out</source>
        <translation>AD temp. SC pipe out</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_state_zoning</source>
        <translation>Pipe state zoning</translation>
    </message>
    <message>
        <source>hru_gen5_searched_idu_num</source>
        <translation>Searched IDU num</translation>
    </message>
    <message>
        <source>hru_gen5_set_idu_num</source>
        <translation>Set IDU num</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect1_idu1</source>
        <translation>Pipe connect1 IDU1</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect1_idu2</source>
        <translation>Pipe connect1 IDU2</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect2_idu1</source>
        <translation>Pipe connect2 IDU1</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect2_idu2</source>
        <translation>Pipe connect2 IDU2</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect3_idu1</source>
        <translation>Pipe connect3 IDU1</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect3_idu2</source>
        <translation>Pipe connect3 IDU2</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect4_idu1</source>
        <translation>Pipe connect4 IDU1</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect4_idu2</source>
        <translation>Pipe connect4 IDU2</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect5_idu1</source>
        <translation>Pipe connect5 IDU1</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect5_idu2</source>
        <translation>Pipe connect5 IDU2</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect6_idu1</source>
        <translation>Pipe connect6 IDU1</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect6_idu2</source>
        <translation>Pipe connect6 IDU2</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect7_idu1</source>
        <translation>Pipe connect7 IDU1</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect7_idu2</source>
        <translation>Pipe connect7 IDU2</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect8_idu1</source>
        <translation>Pipe connect8 IDU1</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect8_idu2</source>
        <translation>Pipe connect8 IDU2</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_search_end</source>
        <translation>Pipe search end</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_search_enable</source>
        <translation>Pipe search enable</translation>
    </message>
    <message>
        <source>hru_gen5_pipe1_ctrl_state</source>
        <translation>Pipe1 ctrl state</translation>
    </message>
    <message>
        <source>hru_gen5_pipe2_ctrl_state</source>
        <translation>Pipe2 ctrl state</translation>
    </message>
    <message>
        <source>hru_gen5_pipe3_ctrl_state</source>
        <translation>Pipe3 ctrl state</translation>
    </message>
    <message>
        <source>hru_gen5_pipe4_ctrl_state</source>
        <translation>Pipe4 ctrl state</translation>
    </message>
    <message>
        <source>hru_gen5_mid_eev1</source>
        <translation>Mid EEV1</translation>
    </message>
    <message>
        <source>hru_gen5_mid_eev2</source>
        <translation>Mid EEV2</translation>
    </message>
    <message>
        <source>hru_gen5_mid_eev3</source>
        <translation>Mid EEV3</translation>
    </message>
    <message>
        <source>hru_gen5_mid_eev4</source>
        <translation>Mid EEV4</translation>
    </message>
    <message>
        <source>hru_gen5_mid_eev5</source>
        <translation>Mid EEV5</translation>
    </message>
    <message>
        <source>hru_gen5_mid_eev6</source>
        <translation>Mid EEV6</translation>
    </message>
    <message>
        <source>hru_gen5_mid_eev7</source>
        <translation>Mid EEV7</translation>
    </message>
    <message>
        <source>hru_gen5_mid_eev8</source>
        <translation>Mid EEV8</translation>
    </message>
    <message>
        <source>hru_gen5_master_type</source>
        <translation>Master type</translation>
    </message>
    <message>
        <source>hru_gen5_version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>hru_gen5_number</source>
        <translation>HRU num</translation>
    </message>
    <message>
        <source>hru_gen5_sw_version</source>
        <translation>S/W version</translation>
    </message>
    <message>
        <source>testrun_type</source>
        <translation>Test Run type</translation>
    </message>
    <message>
        <source>testrun_step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>testrun_total_ref</source>
        <translation>Total ref.</translation>
    </message>
    <message>
        <source>testrun_completed</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>testrun_remain_time</source>
        <translation>Remaining time</translation>
    </message>
    <message>
        <source>testrun_error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>testrun_odu_eev_judge</source>
        <translation>ODU EEV judgement</translation>
    </message>
    <message>
        <source>testrun_idu_eev_judge</source>
        <translation>IDU EEV judgement</translation>
    </message>
    <message>
        <source>testrun_ref_judge</source>
        <translation>Ref. judgement</translation>
    </message>
    <message>
        <source>testrun_required_ref</source>
        <translation>Required ref.</translation>
    </message>
    <message>
        <source>testrun_realtime_calc_mass</source>
        <translation>Realtime calc. mass</translation>
    </message>
    <message>
        <source>testrun_realtime_calc_per</source>
        <translation>Realtime calc. per</translation>
    </message>
    <message>
        <source>testrun_display_step</source>
        <translation>Display step</translation>
    </message>
    <message>
        <source>testrun_basic_ref</source>
        <translation>Basic ref.</translation>
    </message>
    <message>
        <source>testrun_ref_unit</source>
        <translation>Ref. unit</translation>
    </message>
    <message>
        <source>testrun_step_info</source>
        <translation>Step info</translation>
    </message>
    <message>
        <source>emer_pc_ctrl</source>
        <translation>PC CTRL</translation>
    </message>
    <message>
        <source>emer_inv1_discharge</source>
        <translation>INV1 discharge</translation>
    </message>
    <message>
        <source>emer_inv2_discharge</source>
        <translation>INV2 discharge</translation>
    </message>
    <message>
        <source>emer_power_relay1</source>
        <translation>Power relay1</translation>
    </message>
    <message>
        <source>emer_power_relay2</source>
        <translation>Power relay2</translation>
    </message>
    <message>
        <source>emer_pfc1</source>
        <translation>PFC1</translation>
    </message>
    <message>
        <source>emer_pfc2</source>
        <translation>PFC2</translation>
    </message>
    <message>
        <source>emer_comp1_overload</source>
        <translation>Comp1 overload</translation>
    </message>
    <message>
        <source>emer_comp2_overload</source>
        <translation>Comp2 overload</translation>
    </message>
    <message>
        <source>emer_ipm_limit1</source>
        <translation>IPM limit1</translation>
    </message>
    <message>
        <source>emer_ipm_limit2</source>
        <translation>IPM limit2</translation>
    </message>
    <message>
        <source>emer_input_current_limit1</source>
        <translation>Input CT limit1</translation>
    </message>
    <message>
        <source>emer_input_current_limit2</source>
        <translation>Input CT limit2</translation>
    </message>
    <message>
        <source>emer_input_voltage_limit1</source>
        <translation>Input voltage limit1</translation>
    </message>
    <message>
        <source>emer_input_voltage_limit2</source>
        <translation>Input voltage limit2</translation>
    </message>
    <message>
        <source>emer_comp_step</source>
        <translation>Comp. step</translation>
    </message>
    <message>
        <source>emer_fan_step</source>
        <translation>Fan step</translation>
    </message>
    <message>
        <source>emer_eev_step</source>
        <translation>EEV step</translation>
    </message>
    <message>
        <source>emer_sceev_step</source>
        <translation>SC EEV step</translation>
    </message>
    <message>
        <source>emer_4way</source>
        <translation>4-way valve</translation>
    </message>
    <message>
        <source>emer_discharge_temp_tgt</source>
        <translation>Discharge temp. target</translation>
    </message>
    <message>
        <source>emer_lowpress_slope</source>
        <translation>LowPress slope</translation>
    </message>
    <message>
        <source>emer_comp1_stop_cond</source>
        <translation>Comp1 stop condition</translation>
    </message>
    <message>
        <source>emer_comp2_stop_cond</source>
        <translation>Comp2 stop condition</translation>
    </message>
    <message>
        <source>emer_defrost_step</source>
        <translation>Defrost step</translation>
    </message>
    <message>
        <source>emer_defrost_flag</source>
        <translation>Defrost flag</translation>
    </message>
    <message>
        <source>emer_menuset_status</source>
        <translation>Menu set status</translation>
    </message>
    <message>
        <source>emer_menu_category</source>
        <translation>Menu category</translation>
    </message>
    <message>
        <source>emer_highpress_shoot_limit</source>
        <translation>High pressure rise limit</translation>
    </message>
    <message>
        <source>emer_inv_up_limit</source>
        <translation>INV upper limit</translation>
    </message>
    <message>
        <source>emer_lowtemp_oper_cool</source>
        <translation>Low temp. oper. cool</translation>
    </message>
    <message>
        <source>emer_ipm_limit</source>
        <translation>IPM limit</translation>
    </message>
    <message>
        <source>emer_dome_limit</source>
        <translation>Dome limit</translation>
    </message>
    <message>
        <source>emer_press_limit</source>
        <translation>Press. limit</translation>
    </message>
    <message>
        <source>emer_press_latio_limit</source>
        <translation>Pressure ratio limit</translation>
    </message>
    <message>
        <source>emer_liquid_heat</source>
        <translation>Liquid heat</translation>
    </message>
    <message>
        <source>emer_liquid_back_oper</source>
        <translation>Liquid back operation</translation>
    </message>
    <message>
        <source>emer_liquid_cool</source>
        <translation>Liquid cool</translation>
    </message>
    <message>
        <source>emer_liquid_none_oper</source>
        <translation>No liquid operation</translation>
    </message>
    <message>
        <source>emer_defrost_cond</source>
        <translation>Defrost condition</translation>
    </message>
    <message>
        <source>emer_fdd_itr_flag</source>
        <translation>FDD ITR flag</translation>
    </message>
    <message>
        <source>emer_total_ref</source>
        <translation>Total ref.</translation>
    </message>
    <message>
        <source>emer_fdd_standard_ref</source>
        <translation>FDD standard ref.</translation>
    </message>
    <message>
        <source>emer_fan_overload</source>
        <translation>Fan overload</translation>
    </message>
    <message>
        <source>emer_vi_overheat</source>
        <translation>VI overheat</translation>
    </message>
    <message>
        <source>emer_tvi_overheat</source>
        <translation>TVI overheat</translation>
    </message>
    <message>
        <source>emer_running_state</source>
        <translation>Running state</translation>
    </message>
    <message>
        <source>emer_running_oper</source>
        <translation>Running operation</translation>
    </message>
    <message>
        <source>emer_oil_return_step</source>
        <translation>Oil return step</translation>
    </message>
    <message>
        <source>emer_target_rpm</source>
        <translation>Target RPM</translation>
    </message>
    <message>
        <source>emer_comp1_control_step</source>
        <translation>Comp1 control step</translation>
    </message>
    <message>
        <source>emer_comp1_min_max_limit</source>
        <translation>Comp1 min. max. limit</translation>
    </message>
    <message>
        <source>emer_comp1_stage_limit</source>
        <translation>Comp1 stage limit</translation>
    </message>
    <message>
        <source>emer_hotgas_control_limit</source>
        <translation>Hot gas control limit</translation>
    </message>
    <message>
        <source>emer_receiver_control_limit</source>
        <translation>Receiver control limit</translation>
    </message>
    <message>
        <source>emer_idu_control_limit1</source>
        <translation>IDU control limit1</translation>
    </message>
    <message>
        <source>emer_idu_control_limit2</source>
        <translation>IDU control limit2</translation>
    </message>
    <message>
        <source>emer_idu_control_limit3</source>
        <translation>IDU control limit3</translation>
    </message>
    <message>
        <source>emer_4way_turn</source>
        <translation>4-way valve turn</translation>
    </message>
    <message>
        <source>emer_oil_limit</source>
        <translation>Oil limit</translation>
    </message>
    <message>
        <source>emer_fan_control_step</source>
        <translation>Fan control step</translation>
    </message>
    <message>
        <source>emer_fan_min_max_limit</source>
        <translation>Fan min. max. limit</translation>
    </message>
    <message>
        <source>emer_eev_control_step</source>
        <translation>EEV control step</translation>
    </message>
    <message>
        <source>emer_eev_min_limit</source>
        <translation>EEV min. limit</translation>
    </message>
    <message>
        <source>emer_eev_max_limit</source>
        <translation>EEV max. limit</translation>
    </message>
    <message>
        <source>emer_phex_eev_control_step</source>
        <translation>PHEX EEV control step</translation>
    </message>
    <message>
        <source>emer_phex_eev_min_limit</source>
        <translation>PHEX EEV min. limit</translation>
    </message>
    <message>
        <source>emer_phex_eev_max_limit</source>
        <translation>PHEX EEV max. limit</translation>
    </message>
    <message>
        <source>emer_sceev_control_step</source>
        <translation>SC EEV control step</translation>
    </message>
    <message>
        <source>emer_sceev_min_limit</source>
        <translation>SC EEV min. limit</translation>
    </message>
    <message>
        <source>emer_sceev_max_limit</source>
        <translation>SC EEV max. limit</translation>
    </message>
    <message>
        <source>emer_phex_3way_control_step</source>
        <translation>PHEX 3-way valve control step</translation>
    </message>
    <message>
        <source>emer_phex_3way_min_limit</source>
        <translation>PHEX 3-way valve min. limit</translation>
    </message>
    <message>
        <source>emer_phex_3way_max_limit</source>
        <translation>PHEX 3-way valve max. limit</translation>
    </message>
    <message>
        <source>emer_eng_3way_control_step</source>
        <translation>Eng. 3-way valve control step</translation>
    </message>
    <message>
        <source>emer_eng_3way_min_limit</source>
        <translation>Eng. 3-way valve min. limit</translation>
    </message>
    <message>
        <source>emer_eng_3way_max_limit</source>
        <translation>Eng. 3-way valve max. limit</translation>
    </message>
    <message>
        <source>emer_phex_overheat_target</source>
        <translation>PHEX overheat Target</translation>
    </message>
    <message>
        <source>emer_comp_stage_target</source>
        <translation>Comp. stage Target</translation>
    </message>
    <message>
        <source>emer_where_stop</source>
        <translation>Stop position</translation>
    </message>
    <message>
        <source>emer_hot_gas_step</source>
        <translation>Hot gas step</translation>
    </message>
    <message>
        <source>emer_oil_return</source>
        <translation>Oil return</translation>
    </message>
    <message>
        <source>emer_odu_step</source>
        <translation>ODU step</translation>
    </message>
    <message>
        <source>emer_idu_step</source>
        <translation>IDU step</translation>
    </message>
    <message>
        <source>emer_idu_motor_over_limit</source>
        <translation>IDU motor over limit</translation>
    </message>
    <message>
        <source>emer_liquid</source>
        <translation>Liquid</translation>
    </message>
    <message>
        <source>emer_4way_success</source>
        <translation>4-way valve success</translation>
    </message>
    <message>
        <source>emer_stop_idu_step</source>
        <translation>Stopped IDU step</translation>
    </message>
    <message>
        <source>emer_dev1</source>
        <translation>Dev1</translation>
    </message>
    <message>
        <source>emer_dev2</source>
        <translation>Dev2</translation>
    </message>
    <message>
        <source>emer_dev3</source>
        <translation>Dev3</translation>
    </message>
    <message>
        <source>emer_dipsw1</source>
        <translation>DIP SW1</translation>
    </message>
    <message>
        <source>emer_dipsw2</source>
        <translation>DIP SW2</translation>
    </message>
    <message>
        <source>emer_dipsw3</source>
        <translation>DIP SW3</translation>
    </message>
    <message>
        <source>emer_dipsw4</source>
        <translation>DIP SW4</translation>
    </message>
    <message>
        <source>emer_dipsw5</source>
        <translation>DIP SW5</translation>
    </message>
    <message>
        <source>emer_dipsw6</source>
        <translation>DIP SW6</translation>
    </message>
    <message>
        <source>emer_dipsw7</source>
        <translation>DIP SW7</translation>
    </message>
    <message>
        <source>emer_acs_comm</source>
        <translation>ACS comm.</translation>
    </message>
    <message>
        <source>emer_io_comm</source>
        <translation>IO comm.</translation>
    </message>
    <message>
        <source>emer_idu_comm</source>
        <translation>IDU comm.</translation>
    </message>
    <message>
        <source>emer_inv_comm</source>
        <translation>INV comm.</translation>
    </message>
    <message>
        <source>emer_odu_comm</source>
        <translation>ODU comm.</translation>
    </message>
    <message>
        <source>emer_external_comm</source>
        <translation>External comm.</translation>
    </message>
    <message>
        <source>emer_eep_comm</source>
        <translation>EEP comm.</translation>
    </message>
    <message>
        <source>emer_comp_over_limit</source>
        <translation>Comp. over limit</translation>
    </message>
    <message>
        <source>emer_ipm_over_limit</source>
        <translation>IPM over limit</translation>
    </message>
    <message>
        <source>emer_comp_limit_vt</source>
        <translation>Comp. limit VT</translation>
    </message>
    <message>
        <source>emer_vi_eev_control</source>
        <translation>VI EEV control</translation>
    </message>
    <message>
        <source>emer_vi_eev_increment</source>
        <translation>VI EEV increment</translation>
    </message>
    <message>
        <source>emer_comp_limit_ct</source>
        <translation>Comp. limit CT</translation>
    </message>
    <message>
        <source>emer_inv_preheat</source>
        <translation>INV preheat</translation>
    </message>
    <message>
        <source>emer_reason_max_step</source>
        <translation>Reason max. step</translation>
    </message>
    <message>
        <source>emer_comp_default_step</source>
        <translation>Comp. default step</translation>
    </message>
    <message>
        <source>emer_comp_mode</source>
        <translation>Comp. mode</translation>
    </message>
    <message>
        <source>emer_comp_max_step</source>
        <translation>Comp. max. step</translation>
    </message>
    <message>
        <source>emer_comp_min_step</source>
        <translation>Comp. min. step</translation>
    </message>
    <message>
        <source>emer_eev_mode</source>
        <translation>EEV mode</translation>
    </message>
    <message>
        <source>emer_fan_fuzzy_target</source>
        <translation>Fan fuzzy Target</translation>
    </message>
    <message>
        <source>emer_comp_ontime_contol</source>
        <translation>Comp. on-time control</translation>
    </message>
    <message>
        <source>emer_comp_fuzzy_increament</source>
        <translation>Comp. fuzzy increment</translation>
    </message>
    <message>
        <source>emer_eev_control_cycle</source>
        <translation>EEV control cycle</translation>
    </message>
    <message>
        <source>emer_comp_ontime_control_cycle</source>
        <translation>Comp. on-time control cycle</translation>
    </message>
    <message>
        <source>emer_eev_fuzzy_increment</source>
        <translation>EEV fuzzy increment</translation>
    </message>
    <message>
        <source>emer_eev_ontime_increment</source>
        <translation>EEV on-time increment</translation>
    </message>
    <message>
        <source>emer_low_ambient_operation</source>
        <translation>Low ambient operation</translation>
    </message>
    <message>
        <source>emer_ct_limited</source>
        <translation>CT limited</translation>
    </message>
    <message>
        <source>emer_over_ct_control</source>
        <translation>Overcurrent control</translation>
    </message>
    <message>
        <source>emer_over_vt_control</source>
        <translation>Overvoltage control</translation>
    </message>
    <message>
        <source>emer_mode_acm</source>
        <translation>Mode ACM</translation>
    </message>
    <message>
        <source>emer_comm_try_count</source>
        <translation>Comm. retry count</translation>
    </message>
    <message>
        <source>emer_reset_timer</source>
        <translation>Reset timer</translation>
    </message>
    <message>
        <source>emer_standby_power_state</source>
        <translation>Standby power state</translation>
    </message>
    <message>
        <source>emer_dc_peak_count</source>
        <translation>DC peak count</translation>
    </message>
    <message>
        <source>emer_dc_link_error_count</source>
        <translation>DC link error count</translation>
    </message>
    <message>
        <source>emer_comp_error_count</source>
        <translation>Comp. error count</translation>
    </message>
    <message>
        <source>emer_ct2_error_count</source>
        <translation>CT2 error count</translation>
    </message>
    <message>
        <source>emer_pfc_error_count</source>
        <translation>PFC error count</translation>
    </message>
    <message>
        <source>emer_fan_lock_count</source>
        <translation>Fan lock count</translation>
    </message>
    <message>
        <source>emer_inv_discharge_count</source>
        <translation>INV discharge count</translation>
    </message>
    <message>
        <source>emer_heatsink_count</source>
        <translation>Heatsink count</translation>
    </message>
    <message>
        <source>emer_comp_overcurrent_count</source>
        <translation>Comp. overcurrent count</translation>
    </message>
    <message>
        <source>emer_cpipe_count</source>
        <translation>C-pipe count</translation>
    </message>
    <message>
        <source>emer_highpress_switch_error_count</source>
        <translation>HighPress switch error count</translation>
    </message>
    <message>
        <source>emer_sum_idu_capacity</source>
        <translation>IDU capacity sum</translation>
    </message>
    <message>
        <source>emer_bypass_eev_control</source>
        <translation>Bypass EEV control</translation>
    </message>
    <message>
        <source>emer_liquid_eev_control</source>
        <translation>Liquid EEV control</translation>
    </message>
    <message>
        <source>emer_showcase_on_control</source>
        <translation>Showcase on control</translation>
    </message>
    <message>
        <source>emer_showcase_off_control</source>
        <translation>Showcase off control</translation>
    </message>
    <message>
        <source>emer_oil_flag</source>
        <translation>Oil flag</translation>
    </message>
    <message>
        <source>diagnose_highpress</source>
        <translation>High pressure</translation>
    </message>
    <message>
        <source>diagnose_lowpress</source>
        <translation>Low pressure</translation>
    </message>
    <message>
        <source>diagnose_ratio</source>
        <translation>Comp. ratio</translation>
    </message>
    <message>
        <source>diagnose_ratio2</source>
        <translation>Comp. ratio 2</translation>
    </message>
    <message>
        <source>diagnose_sc_eev</source>
        <translation>SC EEV</translation>
    </message>
    <message>
        <source>diagnose_suction</source>
        <translation>Suction</translation>
    </message>
    <message>
        <source>diagnose_condensing</source>
        <translation>Condensing</translation>
    </message>
    <message>
        <source>diagnose_evaporating</source>
        <translation>Evaporating</translation>
    </message>
    <message>
        <source>diagnose_discharge_sh1</source>
        <translation>Discharge SH1</translation>
    </message>
    <message>
        <source>diagnose_discharge_tmp1</source>
        <translation>Discharge temp1</translation>
    </message>
    <message>
        <source>diagnose_discharge_sh2</source>
        <translation>Discharge SH2</translation>
    </message>
    <message>
        <source>diagnose_discharge_tmp2</source>
        <translation>Discharge temp2</translation>
    </message>
    <message>
        <source>emer_idu_th_on</source>
        <translation>IDU Th On</translation>
    </message>
    <message>
        <source>emer_sys_boiler_temp</source>
        <translation>System boiler temp.</translation>
    </message>
    <message>
        <source>emer_comp_over_limited</source>
        <translation>Comp. over limited</translation>
    </message>
    <message>
        <source>emer_fan_over_limited</source>
        <translation>Fan over limited</translation>
    </message>
    <message>
        <source>emer_heatsink_over_limited</source>
        <translation>Heatsink over limited</translation>
    </message>
    <message>
        <source>emer_heatsink_over2_limited</source>
        <translation>Heatsink over 2 limited</translation>
    </message>
    <message>
        <source>emer_water_flow</source>
        <translation>Water flow</translation>
    </message>
    <message>
        <source>emer_vi_eev_step</source>
        <translation>VI EEV step</translation>
    </message>
    <message>
        <source>emer_hotgas_defrost_flag</source>
        <translation>Hot gas defrost flag</translation>
    </message>
    <message>
        <source>odu_serial_m</source>
        <translation>ODU (M)</translation>
    </message>
    <message>
        <source>odu_serial_s1</source>
        <translation>ODU (S1)</translation>
    </message>
    <message>
        <source>odu_serial_s2</source>
        <translation>ODU (S2)</translation>
    </message>
    <message>
        <source>odu_serial_s3</source>
        <translation>ODU (S3)</translation>
    </message>
    <message>
        <source>odu_serial_m_ghp</source>
        <translation>GHP ODU (M)</translation>
    </message>
    <message>
        <source>odu_serial_m_kestra</source>
        <translation>Kestra ODU (M)</translation>
    </message>
    <message>
        <source>odu_turn_on_time_comp1</source>
        <translation>Comp1 turn on time</translation>
    </message>
    <message>
        <source>odu_turn_on_time_comp2</source>
        <translation>Comp2 turn on time</translation>
    </message>
    <message>
        <source>odu_turn_on_time_fan1</source>
        <translation>Fan1 turn on time</translation>
    </message>
    <message>
        <source>odu_turn_on_time_fan2</source>
        <translation>Fan2 turn on time</translation>
    </message>
    <message>
        <source>odu_turn_on_time_power</source>
        <translation>Power turn on time</translation>
    </message>
    <message>
        <source>idu_turn_on_time_comp</source>
        <translation>IDU comp. turn on time</translation>
    </message>
    <message>
        <source>idu_turn_on_time_fan1_tgt</source>
        <translation>IDU fan1 target turn on time</translation>
    </message>
    <message>
        <source>idu_turn_on_time_fan1_trc</source>
        <translation>IDU fan1 trace turn on time</translation>
    </message>
    <message>
        <source>idu_turn_on_time_fan2_tgt</source>
        <translation>IDU fan2 target turn on time</translation>
    </message>
    <message>
        <source>idu_turn_on_time_fan2_trc</source>
        <translation>IDU fan2 trace turn on time</translation>
    </message>
    <message>
        <source>idu_turn_on_time_power</source>
        <translation>IDU power turn on time</translation>
    </message>
    <message>
        <source>idu_turn_on_time_fan_motor</source>
        <translation>IDU fan motor turn on time</translation>
    </message>
    <message>
        <source>idu_turn_on_time_unit</source>
        <translation>IDU unit turn on time</translation>
    </message>
    <message>
        <source>noise_25F</source>
        <translation>25F</translation>
    </message>
    <message>
        <source>noise_31_5F</source>
        <translation>31.5F</translation>
    </message>
    <message>
        <source>noise_40F</source>
        <translation>40F</translation>
    </message>
    <message>
        <source>noise_50F</source>
        <translation>50F</translation>
    </message>
    <message>
        <source>noise_63F</source>
        <translation>63F</translation>
    </message>
    <message>
        <source>noise_80F</source>
        <translation>80F</translation>
    </message>
    <message>
        <source>noise_100F</source>
        <translation>100F</translation>
    </message>
    <message>
        <source>noise_125F</source>
        <translation>125F</translation>
    </message>
    <message>
        <source>noise_160F</source>
        <translation>160F</translation>
    </message>
    <message>
        <source>noise_200F</source>
        <translation>200F</translation>
    </message>
    <message>
        <source>noise_250F</source>
        <translation>250F</translation>
    </message>
    <message>
        <source>noise_315F</source>
        <translation>315F</translation>
    </message>
    <message>
        <source>noise_400F</source>
        <translation>400F</translation>
    </message>
    <message>
        <source>noise_500F</source>
        <translation>500F</translation>
    </message>
    <message>
        <source>noise_630F</source>
        <translation>630F</translation>
    </message>
    <message>
        <source>noise_800F</source>
        <translation>800F</translation>
    </message>
    <message>
        <source>noise_1000F</source>
        <translation>1000F</translation>
    </message>
    <message>
        <source>noise_1250F</source>
        <translation>1250F</translation>
    </message>
    <message>
        <source>noise_1600F</source>
        <translation>1600F</translation>
    </message>
    <message>
        <source>noise_2000F</source>
        <translation>2000F</translation>
    </message>
    <message>
        <source>noise_2500F</source>
        <translation>2500F</translation>
    </message>
    <message>
        <source>noise_3150F</source>
        <translation>3150F</translation>
    </message>
    <message>
        <source>noise_4000F</source>
        <translation>4000F</translation>
    </message>
    <message>
        <source>noise_5000F</source>
        <translation>5000F</translation>
    </message>
    <message>
        <source>noise_6300F</source>
        <translation>6300F</translation>
    </message>
    <message>
        <source>noise_overall</source>
        <translation>Overall</translation>
    </message>
    <message>
        <source>ecu_hw_name</source>
        <translation>ECU hardware name</translation>
    </message>
    <message>
        <source>ecu_sw_ver_name</source>
        <translation>ECU S/W ver. name</translation>
    </message>
    <message>
        <source>ecu_sw_calibration_name</source>
        <translation>ECU S/W calibration name</translation>
    </message>
    <message>
        <source>ecu_coolant_temp</source>
        <translation>ECU coolant temp.</translation>
    </message>
    <message>
        <source>ecu_map</source>
        <translation>ECU MAP</translation>
    </message>
    <message>
        <source>ecu_map_state</source>
        <translation>ECU MAP state</translation>
    </message>
    <message>
        <source>ecu_engine_trace</source>
        <translation>ECU engine Trace</translation>
    </message>
    <message>
        <source>ecu_battery_vt</source>
        <translation>ECU battery VT</translation>
    </message>
    <message>
        <source>ecu_map_vt</source>
        <translation>ECU MAP VT</translation>
    </message>
    <message>
        <source>ecu_tps_vt</source>
        <translation>ECU TPS VT</translation>
    </message>
    <message>
        <source>ecu_tps2_vt</source>
        <translation>ECU TPS2 VT</translation>
    </message>
    <message>
        <source>ecu_relative_charge</source>
        <translation>ECU relative charge</translation>
    </message>
    <message>
        <source>ecu_actual_torque</source>
        <translation>ECU actual torque</translation>
    </message>
    <message>
        <source>ecu_ignition_output_cy1</source>
        <translation>ECU ignition output cyl1</translation>
    </message>
    <message>
        <source>ecu_ignition_output_cy2</source>
        <translation>ECU ignition output cyl2</translation>
    </message>
    <message>
        <source>ecu_ignition_output_cy3</source>
        <translation>ECU ignition output cyl3</translation>
    </message>
    <message>
        <source>ecu_ignition_output_cy4</source>
        <translation>ECU ignition output cyl4</translation>
    </message>
    <message>
        <source>ecu_camshaft_ctrl</source>
        <translation>ECU camshaft ctrl</translation>
    </message>
    <message>
        <source>ecu_engine_running_detected</source>
        <translation>ECU engine running detected</translation>
    </message>
    <message>
        <source>ecu_syncro_succeed</source>
        <translation>ECU sync succeeded</translation>
    </message>
    <message>
        <source>ecu_main_relay</source>
        <translation>ECU main relay</translation>
    </message>
    <message>
        <source>ecu_condition_start</source>
        <translation>ECU condition start</translation>
    </message>
    <message>
        <source>ecu_condition_power</source>
        <translation>ECU condition power</translation>
    </message>
    <message>
        <source>ecu_ignition_switch</source>
        <translation>ECU ignition switch</translation>
    </message>
    <message>
        <source>ecu_malfunction_indicator</source>
        <translation>ECU malfunction indicator</translation>
    </message>
    <message>
        <source>ecu_dtc1</source>
        <translation>ECU DTC1</translation>
    </message>
    <message>
        <source>ecu_dtc2</source>
        <translation>ECU DTC2</translation>
    </message>
    <message>
        <source>ecu_dtc3</source>
        <translation>ECU DTC3</translation>
    </message>
    <message>
        <source>ecu_dtc4</source>
        <translation>ECU DTC4</translation>
    </message>
    <message>
        <source>ecu_dtc5</source>
        <translation>ECU DTC5</translation>
    </message>
    <message>
        <source>ecu_dtc6</source>
        <translation>ECU DTC6</translation>
    </message>
    <message>
        <source>ecu_dtc7</source>
        <translation>ECU DTC7</translation>
    </message>
    <message>
        <source>ecu_dtc8</source>
        <translation>ECU DTC8</translation>
    </message>
    <message>
        <source>ecu_dtc9</source>
        <translation>ECU DTC9</translation>
    </message>
    <message>
        <source>misc_engine_driven_time</source>
        <translation>Eng. driven time</translation>
    </message>
    <message>
        <source>misc_oil_change_time</source>
        <translation>Oil change time</translation>
    </message>
    <message>
        <source>misc_comp1_heater</source>
        <translation>Comp1 heater</translation>
    </message>
    <message>
        <source>misc_comp2_heater</source>
        <translation>Comp2 heater</translation>
    </message>
    <message>
        <source>misc_os_heater</source>
        <translation>OS heater</translation>
    </message>
    <message>
        <source>misc_drain_heater</source>
        <translation>Drain heater</translation>
    </message>
    <message>
        <source>misc_comp1_driven_time</source>
        <translation>Comp1 driven time</translation>
    </message>
    <message>
        <source>misc_comp2_driven_time</source>
        <translation>Comp2 driven time</translation>
    </message>
    <message>
        <source>misc_engine_starting_num</source>
        <translation>Engine starting count</translation>
    </message>
    <message>
        <source>misc_engine_starting_success</source>
        <translation>Engine starting success</translation>
    </message>
    <message>
        <source>o2_front_sensor_voltage</source>
        <translation>O2 Front sensor voltage</translation>
    </message>
    <message>
        <source>o2_rear_sensor_voltage</source>
        <translation>O2 rear sensor voltage</translation>
    </message>
    <message>
        <source>lambda_compensation</source>
        <translation>Lambda compensation</translation>
    </message>
    <message>
        <source>lambda_value</source>
        <translation>Lambda value</translation>
    </message>
    <message>
        <source>engine_oil_change_time</source>
        <translation>Engine oil change time</translation>
    </message>
    <message>
        <source>lp_bypass</source>
        <translation>LP bypass</translation>
    </message>
    <message>
        <source>eng_oil_level</source>
        <translation>Eng. oil level</translation>
    </message>
    <message>
        <source>oil_floter_coolingwater</source>
        <translation>Oil float cooling water</translation>
    </message>
    <message>
        <source>hw_3way</source>
        <translation>Hot water 3-way valve</translation>
    </message>
    <message>
        <source>ghp_pump</source>
        <translation>GHP pump</translation>
    </message>
    <message>
        <source>ghp_discharge_temp</source>
        <translation>GHP discharge temp.</translation>
    </message>
    <message>
        <source>ecu_map_no</source>
        <translation>ECU MAP no.</translation>
    </message>
    <message>
        <source>ecu_actuator</source>
        <translation>ECU actuator</translation>
    </message>
    <message>
        <source>ecu_engine_load</source>
        <translation>ECU engine load</translation>
    </message>
    <message>
        <source>emer_ghp_engine_driven_time</source>
        <translation>Eng. driven time</translation>
    </message>
    <message>
        <source>emer_ghp_oil_change_time</source>
        <translation>Oil change time</translation>
    </message>
    <message>
        <source>emer_ghp_comp_driven_time</source>
        <translation>Comp1 driven time</translation>
    </message>
    <message>
        <source>emer_ghp_comp2_driven_time</source>
        <translation>Comp2 driven time</translation>
    </message>
    <message>
        <source>emer_ghp_coolingwater_pump_driven_time</source>
        <translation>Cooling water pump driven time</translation>
    </message>
    <message>
        <source>emer_ghp_engine_oil_driven_time</source>
        <translation>Engine oil driven time</translation>
    </message>
    <message>
        <source>emer_engine_starting_number</source>
        <translation>Engine starting count</translation>
    </message>
    <message>
        <source>emer_ghp_comp_driven_number</source>
        <translation>Comp1 driven count</translation>
    </message>
    <message>
        <source>emer_ghp_comp2_driven_number</source>
        <translation>Comp2 driven count</translation>
    </message>
    <message>
        <source>emer_ghp_coolingwater_pump_driven_number</source>
        <translation>Cooling water pump driven count</translation>
    </message>
    <message>
        <source>emer_ghp_engine_oil_driven_number</source>
        <translation>Engine oil driven count</translation>
    </message>
    <message>
        <source>emer_drain_heater</source>
        <translation>Drain heater</translation>
    </message>
    <message>
        <source>emer_os_heater</source>
        <translation>OS heater</translation>
    </message>
    <message>
        <source>emer_comp1_heater</source>
        <translation>Comp1 heater</translation>
    </message>
    <message>
        <source>emer_comp2_heater</source>
        <translation>Comp2 heater</translation>
    </message>
    <message>
        <source>emer_ecu_error_compstageflag2</source>
        <translation>ECU error comp. stage flag2</translation>
    </message>
    <message>
        <source>emer_ecu_error_compstageflag</source>
        <translation>ECU error comp. stage flag</translation>
    </message>
    <message>
        <source>emer_ecu_error_tdc_sensorerror</source>
        <translation>ECU error TDC sensor</translation>
    </message>
    <message>
        <source>emer_ecu_error_cps_sensorerror</source>
        <translation>ECU error CPS sensor</translation>
    </message>
    <message>
        <source>emer_ecu_error_air_sensor</source>
        <translation>ECU error air sensor</translation>
    </message>
    <message>
        <source>emer_ecu_error_map_sensor</source>
        <translation>ECU error MAP sensor</translation>
    </message>
    <message>
        <source>emer_ecu_error_etcpositionsensor</source>
        <translation>ECU error ETC position sensor</translation>
    </message>
    <message>
        <source>emer_ecu_error_water_sensor</source>
        <translation>ECU error water sensor</translation>
    </message>
    <message>
        <source>emer_ecu_error_rpm</source>
        <translation>ECU error RPM</translation>
    </message>
    <message>
        <source>emer_ecu_error_cwtemphigh</source>
        <translation>ECU error cooling water temp. high</translation>
    </message>
    <message>
        <source>emer_ecu_error_oil_sw_ondriven</source>
        <translation>ECU error oil switch on driven</translation>
    </message>
    <message>
        <source>emer_ecu_error_oil_sw_onstop</source>
        <translation>ECU error oil switch on stop</translation>
    </message>
    <message>
        <source>emer_ecu_error_cwtemplow</source>
        <translation>ECU error cooling water temp. low</translation>
    </message>
    <message>
        <source>emer_ecu_error_enginehighrpm</source>
        <translation>ECU error engine high RPM</translation>
    </message>
    <message>
        <source>emer_ecu_error_enginelowrpm</source>
        <translation>ECU error engine low RPM</translation>
    </message>
    <message>
        <source>emer_ecu_error_cranking</source>
        <translation>ECU error cranking</translation>
    </message>
    <message>
        <source>emer_comp_stage_tgt</source>
        <translation>Comp. stage target</translation>
    </message>
    <message>
        <source>ai_odu_comm</source>
        <translation>AI Engine Comm. Condition</translation>
    </message>
    <message>
        <source>ai_odu_controller_ver</source>
        <translation>AI controller ver.</translation>
    </message>
    <message>
        <source>ai_odu_ipv4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <source>ai_odu_ipv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>ai_odu_network_available</source>
        <translation>Network available</translation>
    </message>
    <message>
        <source>ai_odu_app_status</source>
        <translation>App status</translation>
    </message>
    <message>
        <source>ai_odu_smart_care</source>
        <translation>Smart care</translation>
    </message>
    <message>
        <source>ai_odu_energy_logic</source>
        <translation>Energy logic</translation>
    </message>
    <message>
        <source>ai_odu_date_info</source>
        <translation>Date info</translation>
    </message>
    <message>
        <source>ai_odu_energy_usage_per_day</source>
        <translation>Energy usage per day</translation>
    </message>
    <message>
        <source>ai_odu_energy_saving_per_day</source>
        <translation>Energy saving per day</translation>
    </message>
    <message>
        <source>ai_odu_energy_usage_per_week</source>
        <translation>Energy usage per week</translation>
    </message>
    <message>
        <source>ai_odu_energy_saving_per_week</source>
        <translation>Energy saving per week</translation>
    </message>
    <message>
        <source>ai_odu_energy_usage_per_month</source>
        <translation>Energy usage per month</translation>
    </message>
    <message>
        <source>ai_odu_energy_saving_per_month</source>
        <translation>Energy saving per month</translation>
    </message>
    <message>
        <source>ai_odu_energy_usage_per_year</source>
        <translation>Energy usage per year</translation>
    </message>
    <message>
        <source>ai_odu_energy_saving_per_year</source>
        <translation>Energy saving per year</translation>
    </message>
    <message>
        <source>ai_idu_smart_care_setting</source>
        <translation>Smart Care Setting</translation>
    </message>
    <message>
        <source>ai_idu_smart_care_oper</source>
        <translation>Smart care oper.</translation>
    </message>
    <message>
        <source>ai_idu_comfort_zone</source>
        <translation>Comfort zone</translation>
    </message>
    <message>
        <source>ai_idu_wind_type</source>
        <translation>Fan speed type</translation>
    </message>
    <message>
        <source>ai_idu_additional_superheat</source>
        <translation>Additional superheat</translation>
    </message>
    <message>
        <source>ai_idu_pmv_temp_tgt</source>
        <translation>PMV temp. target</translation>
    </message>
    <message>
        <source>ai_idu_pmv_temp_trc</source>
        <translation>PMV temp. trace</translation>
    </message>
    <message>
        <source>ai_idu_instant_power_consumption</source>
        <translation>Instant power consumption</translation>
    </message>
    <message>
        <source>auto_tuning_inv_enable</source>
        <translation>Inv. Auto tuning enable</translation>
    </message>
    <message>
        <source>auto_tuning_fan1_enable</source>
        <translation>Fan1 Auto tuning enable</translation>
    </message>
    <message>
        <source>auto_tuning_fan2_enable</source>
        <translation>Fan2 Auto tuning enable</translation>
    </message>
    <message>
        <source>auto_tuning_resistance</source>
        <translation>Auto tuning resistance</translation>
    </message>
    <message>
        <source>auto_tuning_ld</source>
        <translation>Auto tuning Ld</translation>
    </message>
    <message>
        <source>auto_tuning_lq</source>
        <translation>Auto tuning Lq</translation>
    </message>
    <message>
        <source>auto_tuning_counter_elec</source>
        <translation>Auto tuning back EMF</translation>
    </message>
</context>
</TS>
