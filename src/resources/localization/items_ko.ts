<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>QObject</name>
    <message>
        <source>oper_mode</source>
        <translation>운전 모드</translation>
    </message>
    <message>
        <source>error_unit_number</source>
        <translation>에러 유닛 번호</translation>
    </message>
    <message>
        <source>error_number</source>
        <translation>에러 번호</translation>
    </message>
    <message>
        <source>nominal_capacity</source>
        <translation>정격 용량</translation>
    </message>
    <message>
        <source>micom_ver</source>
        <translation>마이컴 버전</translation>
    </message>
    <message>
        <source>eep_ver</source>
        <translation>EEP 버전</translation>
    </message>
    <message>
        <source>external_ver</source>
        <translation>외부 버전</translation>
    </message>
    <message>
        <source>inv1_sw_version</source>
        <translation>인버터1 S/W 버전</translation>
    </message>
    <message>
        <source>inv2_sw_version</source>
        <translation>인버터2 S/W 버전</translation>
    </message>
    <message>
        <source>fan1_sw_version</source>
        <translation>팬1 S/W 버전</translation>
    </message>
    <message>
        <source>fan2_sw_version</source>
        <translation>팬2 S/W 버전</translation>
    </message>
    <message>
        <source>tx_packet_info</source>
        <translation>송신 패킷 정보</translation>
    </message>
    <message>
        <source>rx_packet_info</source>
        <translation>수신 패킷 정보</translation>
    </message>
    <message>
        <source>tx_type</source>
        <translation>송신 종류</translation>
    </message>
    <message>
        <source>highpress_target</source>
        <translation>고압 목표</translation>
    </message>
    <message>
        <source>highpress_trace</source>
        <translation>고압 현재값</translation>
    </message>
    <message>
        <source>lowpress_target</source>
        <translation>저압 목표</translation>
    </message>
    <message>
        <source>lowpress_trace</source>
        <translation>저압 현재값</translation>
    </message>
    <message>
        <source>sh_target</source>
        <translation>과열도 목표</translation>
    </message>
    <message>
        <source>sh_trace</source>
        <translation>과열도 현재값</translation>
    </message>
    <message>
        <source>scsh_target</source>
        <translation>과냉각도/과열도 목표</translation>
    </message>
    <message>
        <source>scsh_trace</source>
        <translation>과냉각도/과열도 현재값</translation>
    </message>
    <message>
        <source>sc_trace</source>
        <translation>과냉각도 현재값</translation>
    </message>
    <message>
        <source>idu_temp_weighted_average</source>
        <translation>실내기 온도 가중 평균</translation>
    </message>
    <message>
        <source>comp_ratio</source>
        <translation>압축비</translation>
    </message>
    <message>
        <source>gas_sh_trace</source>
        <translation>가스 과열도 현재값</translation>
    </message>
    <message>
        <source>hex_sh_trace</source>
        <translation>열교환기 과열도 현재값</translation>
    </message>
    <message>
        <source>highpress_trace_ghp</source>
        <translation>GHP 고압 현재값</translation>
    </message>
    <message>
        <source>lowpress_trace_ghp</source>
        <translation>GHP 저압 현재값</translation>
    </message>
    <message>
        <source>sh_target_ghp</source>
        <translation>GHP 과열도 목표</translation>
    </message>
    <message>
        <source>sh_trace_ghp</source>
        <translation>GHP 과열도 현재값</translation>
    </message>
    <message>
        <source>scsh_target_ghp</source>
        <translation>GHP 과냉각도/과열도 목표</translation>
    </message>
    <message>
        <source>scsh_trace_ghp</source>
        <translation>GHP 과냉각도/과열도 현재값</translation>
    </message>
    <message>
        <source>sc_trace_ghp</source>
        <translation>GHP 과냉각도 현재값</translation>
    </message>
    <message>
        <source>comp_ratio_ghp</source>
        <translation>GHP 압축비</translation>
    </message>
    <message>
        <source>gas_sh_trace_ghp</source>
        <translation>GHP 가스 과열도 현재값</translation>
    </message>
    <message>
        <source>hex_sh_trace_ghp</source>
        <translation>GHP 열교환기 과열도 현재값</translation>
    </message>
    <message>
        <source>highpress_trace_kestra</source>
        <translation>Kestra 고압 현재값</translation>
    </message>
    <message>
        <source>lowpress_trace_kestra</source>
        <translation>Kestra 저압 현재값</translation>
    </message>
    <message>
        <source>sh_target_kestra</source>
        <translation>Kestra 과열도 목표</translation>
    </message>
    <message>
        <source>sh_trace_kestra</source>
        <translation>Kestra 과열도 현재값</translation>
    </message>
    <message>
        <source>scsh_target_kestra</source>
        <translation>Kestra 과냉각도/과열도 목표</translation>
    </message>
    <message>
        <source>scsh_trace_kestra</source>
        <translation>Kestra 과냉각도/과열도 현재값</translation>
    </message>
    <message>
        <source>sc_trace_kestra</source>
        <translation>Kestra 과냉각도 현재값</translation>
    </message>
    <message>
        <source>idu_temp_weighted_average_kestra</source>
        <translation>Kestra 실내기 온도 가중 평균</translation>
    </message>
    <message>
        <source>comp_ratio_kestra</source>
        <translation>Kestra 압축비</translation>
    </message>
    <message>
        <source>comp_maxstep</source>
        <translation>압축기 최대 단계</translation>
    </message>
    <message>
        <source>comp_step</source>
        <translation>압축기 단계</translation>
    </message>
    <message>
        <source>comp_step_trace</source>
        <translation>압축기 단계 현재값</translation>
    </message>
    <message>
        <source>comp_minstep</source>
        <translation>압축기 최소 단계</translation>
    </message>
    <message>
        <source>inv1_discharge_temp_tgt</source>
        <translation>인버터1 토출 온도 목표</translation>
    </message>
    <message>
        <source>setting_temp_gap_dhw</source>
        <translation>급탕 설정 온도 갭</translation>
    </message>
    <message>
        <source>connected_odu_type</source>
        <translation>연결 실외기 종류</translation>
    </message>
    <message>
        <source>midpress_target</source>
        <translation>중간압 목표</translation>
    </message>
    <message>
        <source>midpress_trace</source>
        <translation>중간압 현재값</translation>
    </message>
    <message>
        <source>suction_sh_trace</source>
        <translation>흡입 과열도 현재값</translation>
    </message>
    <message>
        <source>suction_sh_target</source>
        <translation>흡입 과열도 목표</translation>
    </message>
    <message>
        <source>discharge_sh_trace</source>
        <translation>토출 과열도 현재값</translation>
    </message>
    <message>
        <source>discharge_sh_target</source>
        <translation>토출 과열도 목표</translation>
    </message>
    <message>
        <source>idu_odu_comm_type</source>
        <translation>실내기 실외기 통신 종류</translation>
    </message>
    <message>
        <source>chiller_setting_coolingwater_temp_out</source>
        <translation>냉각수 출구 설정 온도</translation>
    </message>
    <message>
        <source>chiller_setting_temp_run</source>
        <translation>운전 설정 온도</translation>
    </message>
    <message>
        <source>chiller_setting_temp_stop</source>
        <translation>정지 설정 온도</translation>
    </message>
    <message>
        <source>chiller_odu_temp</source>
        <translation>실외기 온도</translation>
    </message>
    <message>
        <source>chiller_coolwater_input_temp</source>
        <translation>냉수 입구 온도</translation>
    </message>
    <message>
        <source>chiller_coolant_input_temp</source>
        <translation>냉각액 입구 온도</translation>
    </message>
    <message>
        <source>chiller_low_pressure_trace</source>
        <translation>저압 현재값</translation>
    </message>
    <message>
        <source>chiller_coolwater_output_temp</source>
        <translation>냉수 출구 온도</translation>
    </message>
    <message>
        <source>chiller_coolant_output_temp</source>
        <translation>냉각액 출구 온도</translation>
    </message>
    <message>
        <source>chiller_high_pressure_trace</source>
        <translation>고압 현재값</translation>
    </message>
    <message>
        <source>chiller_eco_level</source>
        <translation>이코노마이저 레벨</translation>
    </message>
    <message>
        <source>chiller_con_level</source>
        <translation>응축 레벨</translation>
    </message>
    <message>
        <source>highpressa_target</source>
        <translation>고압 A 목표</translation>
    </message>
    <message>
        <source>highpressa_trace</source>
        <translation>고압 A 현재값</translation>
    </message>
    <message>
        <source>highpressb_target</source>
        <translation>고압 B 목표</translation>
    </message>
    <message>
        <source>highpressb_trace</source>
        <translation>고압 B 현재값</translation>
    </message>
    <message>
        <source>lowpressa_target</source>
        <translation>저압 A 목표</translation>
    </message>
    <message>
        <source>lowpressa_trace</source>
        <translation>저압 A 현재값</translation>
    </message>
    <message>
        <source>lowpressb_target</source>
        <translation>저압 B 목표</translation>
    </message>
    <message>
        <source>lowpressb_trace</source>
        <translation>저압 B 현재값</translation>
    </message>
    <message>
        <source>sha_target</source>
        <translation>과열도 A 목표</translation>
    </message>
    <message>
        <source>sha_trace</source>
        <translation>과열도 A 현재값</translation>
    </message>
    <message>
        <source>shb_target</source>
        <translation>과열도 B 목표</translation>
    </message>
    <message>
        <source>shb_trace</source>
        <translation>과열도 B 현재값</translation>
    </message>
    <message>
        <source>scsha_target</source>
        <translation>과냉각도/과열도 A 목표</translation>
    </message>
    <message>
        <source>scsha_trace</source>
        <translation>과냉각도/과열도 A 현재값</translation>
    </message>
    <message>
        <source>scshb_target</source>
        <translation>과냉각도/과열도 B 목표</translation>
    </message>
    <message>
        <source>scshb_trace</source>
        <translation>과냉각도/과열도 B 현재값</translation>
    </message>
    <message>
        <source>sca_trace</source>
        <translation>과냉각도 A 현재값</translation>
    </message>
    <message>
        <source>scb_trace</source>
        <translation>과냉각도 B 현재값</translation>
    </message>
    <message>
        <source>compa_ratio</source>
        <translation>압축비 A</translation>
    </message>
    <message>
        <source>compb_ratio</source>
        <translation>압축비 B</translation>
    </message>
    <message>
        <source>load_water_dt</source>
        <translation>부하수 온도차</translation>
    </message>
    <message>
        <source>error_number_a</source>
        <translation>에러 번호 A</translation>
    </message>
    <message>
        <source>error_number_b</source>
        <translation>에러 번호 B</translation>
    </message>
    <message>
        <source>port_accum_valve</source>
        <translation>어큐뮬레이터</translation>
    </message>
    <message>
        <source>port_4way</source>
        <translation>4방 밸브</translation>
    </message>
    <message>
        <source>port_hex_high_valve</source>
        <translation>열교환기 고압 밸브</translation>
    </message>
    <message>
        <source>port_hex_low_valve</source>
        <translation>열교환기 저압 밸브</translation>
    </message>
    <message>
        <source>port_receiver_in</source>
        <translation>리시버 입구</translation>
    </message>
    <message>
        <source>port_receiver_out</source>
        <translation>리시버 출구</translation>
    </message>
    <message>
        <source>suction_valve</source>
        <translation>흡입 밸브</translation>
    </message>
    <message>
        <source>port_inv_preheat</source>
        <translation>인버터 예열</translation>
    </message>
    <message>
        <source>port_inv2_preheat</source>
        <translation>인버터2 예열</translation>
    </message>
    <message>
        <source>port_hotgas</source>
        <translation>핫가스</translation>
    </message>
    <message>
        <source>port_drain_pan_heater</source>
        <translation>드레인 팬 히터</translation>
    </message>
    <message>
        <source>port_base_pan_heater</source>
        <translation>베이스 팬 히터</translation>
    </message>
    <message>
        <source>port_vapor_injection</source>
        <translation>증기 인젝션</translation>
    </message>
    <message>
        <source>port_4way2</source>
        <translation>4방 밸브2</translation>
    </message>
    <message>
        <source>port_oil_balance</source>
        <translation>균유 밸브</translation>
    </message>
    <message>
        <source>port_oil_control1</source>
        <translation>오일 제어1</translation>
    </message>
    <message>
        <source>port_oil_control2</source>
        <translation>오일 제어2</translation>
    </message>
    <message>
        <source>port_dry_contact</source>
        <translation>무전압 접점</translation>
    </message>
    <message>
        <source>port_inv1_heater</source>
        <translation>인버터1 히터</translation>
    </message>
    <message>
        <source>port_inv2_heater</source>
        <translation>인버터2 히터</translation>
    </message>
    <message>
        <source>port_cooling_fan</source>
        <translation>냉각 팬</translation>
    </message>
    <message>
        <source>port_flow_sw</source>
        <translation>유량 스위치</translation>
    </message>
    <message>
        <source>port_sol_valve_ddc</source>
        <translation>솔레노이드 밸브 DDC</translation>
    </message>
    <message>
        <source>port_sol_valve_220v</source>
        <translation>솔레노이드 밸브 220V</translation>
    </message>
    <message>
        <source>port_sol_valve_chk</source>
        <translation>솔레노이드 밸브 체크</translation>
    </message>
    <message>
        <source>port_heat_cancel_eev</source>
        <translation>난방 해제 전자팽창밸브</translation>
    </message>
    <message>
        <source>port_inv1_backup</source>
        <translation>인버터1 백업</translation>
    </message>
    <message>
        <source>port_inv2_backup</source>
        <translation>인버터2 백업</translation>
    </message>
    <message>
        <source>pc_control</source>
        <translation>PC 제어</translation>
    </message>
    <message>
        <source>thermo_mode</source>
        <translation>서모 모드</translation>
    </message>
    <message>
        <source>sump_heater</source>
        <translation>섬프 히터</translation>
    </message>
    <message>
        <source>os_valve</source>
        <translation>오일 분리기 밸브</translation>
    </message>
    <message>
        <source>defrosting_mode</source>
        <translation>제상 모드</translation>
    </message>
    <message>
        <source>oil_eq</source>
        <translation>균유</translation>
    </message>
    <message>
        <source>protect_ssh</source>
        <translation>보호 흡입 과열도</translation>
    </message>
    <message>
        <source>port_sol_valve_odu</source>
        <translation>솔레노이드 밸브 실외기</translation>
    </message>
    <message>
        <source>port_sol_valve_dhw</source>
        <translation>솔레노이드 밸브 급탕</translation>
    </message>
    <message>
        <source>port_heater1</source>
        <translation>히터1</translation>
    </message>
    <message>
        <source>port_heater2</source>
        <translation>히터2</translation>
    </message>
    <message>
        <source>inv_heater</source>
        <translation>인버터 히터</translation>
    </message>
    <message>
        <source>c1_heater</source>
        <translation>C1 히터</translation>
    </message>
    <message>
        <source>c2_heater</source>
        <translation>C2 히터</translation>
    </message>
    <message>
        <source>comp1_std</source>
        <translation>압축기1 정속</translation>
    </message>
    <message>
        <source>comp2_std</source>
        <translation>압축기2 정속</translation>
    </message>
    <message>
        <source>std_comp1_discharge_temp</source>
        <translation>정속 압축기1 토출 온도</translation>
    </message>
    <message>
        <source>std_comp2_discharge_temp</source>
        <translation>정속 압축기2 토출 온도</translation>
    </message>
    <message>
        <source>emer_c1_dsh_trace</source>
        <translation>C1 토출 과열도 현재값</translation>
    </message>
    <message>
        <source>emer_c2_dsh_trace</source>
        <translation>C2 토출 과열도 현재값</translation>
    </message>
    <message>
        <source>std_comp2_ct</source>
        <translation>정속 압축기2 전류</translation>
    </message>
    <message>
        <source>emer_pfc1_limited</source>
        <translation>PFC1 제한</translation>
    </message>
    <message>
        <source>inv_injection</source>
        <translation>인버터 인젝션</translation>
    </message>
    <message>
        <source>suction_injection</source>
        <translation>흡입 인젝션</translation>
    </message>
    <message>
        <source>c1_injection</source>
        <translation>C1 인젝션</translation>
    </message>
    <message>
        <source>c2_injection</source>
        <translation>C2 인젝션</translation>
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
        <translation>인버터 CQ</translation>
    </message>
    <message>
        <source>port_4way_high</source>
        <translation>4방 밸브 고압측</translation>
    </message>
    <message>
        <source>port_4way_low</source>
        <translation>4방 밸브 저압측</translation>
    </message>
    <message>
        <source>chiller_state_comp_trc</source>
        <translation>압축기 상태</translation>
    </message>
    <message>
        <source>chiller_state2_comp_trc</source>
        <translation>압축기 상태2</translation>
    </message>
    <message>
        <source>chiller_state_coolingwater_trc</source>
        <translation>냉각수 상태</translation>
    </message>
    <message>
        <source>chiller_state_coolant_trc</source>
        <translation>냉각액 상태</translation>
    </message>
    <message>
        <source>chiller_state_alarm_trc</source>
        <translation>경보 상태</translation>
    </message>
    <message>
        <source>chiller_state_abnormal_trc</source>
        <translation>이상 상태</translation>
    </message>
    <message>
        <source>chiller_state_oilpump_load</source>
        <translation>오일 펌프 부하 상태</translation>
    </message>
    <message>
        <source>chiller_state_comp_motor_trc</source>
        <translation>압축기 모터 상태</translation>
    </message>
    <message>
        <source>chiller_state_comp_start1</source>
        <translation>압축기 기동1 상태</translation>
    </message>
    <message>
        <source>chiller_error_comp_start1</source>
        <translation>압축기 기동1 에러</translation>
    </message>
    <message>
        <source>chiller_state_buzzer1</source>
        <translation>부저1 상태</translation>
    </message>
    <message>
        <source>chiller_oper_oil_heater1</source>
        <translation>운전 오일 히터1</translation>
    </message>
    <message>
        <source>chiller_oper_oil_pump1</source>
        <translation>운전 오일 펌프1</translation>
    </message>
    <message>
        <source>port_igbt_fan1</source>
        <translation>IGBT 팬1</translation>
    </message>
    <message>
        <source>port_igbt_fan2</source>
        <translation>IGBT 팬2</translation>
    </message>
    <message>
        <source>port_hotgas2</source>
        <translation>핫가스2</translation>
    </message>
    <message>
        <source>port_pump</source>
        <translation>펌프</translation>
    </message>
    <message>
        <source>port_receiver_in2</source>
        <translation>리시버 입구2</translation>
    </message>
    <message>
        <source>port_receiver_out2</source>
        <translation>리시버 출구2</translation>
    </message>
    <message>
        <source>sw_load_water</source>
        <translation>부하수 스위치</translation>
    </message>
    <message>
        <source>port_backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>port_engine_starter</source>
        <translation>엔진 스타터</translation>
    </message>
    <message>
        <source>port_engine_driven_key</source>
        <translation>엔진 구동 키</translation>
    </message>
    <message>
        <source>port_fuel_gas1</source>
        <translation>연료 가스1</translation>
    </message>
    <message>
        <source>port_clutch1</source>
        <translation>클러치1</translation>
    </message>
    <message>
        <source>port_comp_capa1</source>
        <translation>압축기 용량1</translation>
    </message>
    <message>
        <source>port_comp_oil1</source>
        <translation>압축기 오일1</translation>
    </message>
    <message>
        <source>port_fuel_gas2</source>
        <translation>연료 가스2</translation>
    </message>
    <message>
        <source>port_clutch2</source>
        <translation>클러치2</translation>
    </message>
    <message>
        <source>port_comp_capa2</source>
        <translation>압축기 용량2</translation>
    </message>
    <message>
        <source>port_comp_oil2</source>
        <translation>압축기 오일2</translation>
    </message>
    <message>
        <source>pump_cooling_water</source>
        <translation>냉각수 펌프</translation>
    </message>
    <message>
        <source>pump_engine_oil</source>
        <translation>엔진 오일 펌프</translation>
    </message>
    <message>
        <source>oil_sensor</source>
        <translation>오일 센서</translation>
    </message>
    <message>
        <source>port_cold_district</source>
        <translation>한랭지</translation>
    </message>
    <message>
        <source>port_hydrokit_pump_valve</source>
        <translation>하이드로 키트 펌프 밸브</translation>
    </message>
    <message>
        <source>fan1_high</source>
        <translation>팬1 고속</translation>
    </message>
    <message>
        <source>fan1_low</source>
        <translation>팬1 저속</translation>
    </message>
    <message>
        <source>fan2_high</source>
        <translation>팬2 고속</translation>
    </message>
    <message>
        <source>fan2_low</source>
        <translation>팬2 저속</translation>
    </message>
    <message>
        <source>emer_weak_field_control</source>
        <translation>약계자 제어</translation>
    </message>
    <message>
        <source>oil_refurel</source>
        <translation>오일 보충</translation>
    </message>
    <message>
        <source>oil_return</source>
        <translation>오일 회수</translation>
    </message>
    <message>
        <source>cop_mode</source>
        <translation>COP 모드</translation>
    </message>
    <message>
        <source>pfc_ctrl</source>
        <translation>PFC 제어</translation>
    </message>
    <message>
        <source>suction_superheat_target</source>
        <translation>흡입 과열도 목표</translation>
    </message>
    <message>
        <source>injection_superheat</source>
        <translation>인젝션 과열도</translation>
    </message>
    <message>
        <source>inner_heat_exchanger_in_temp</source>
        <translation>내부 열교환기 입구 온도</translation>
    </message>
    <message>
        <source>inner_heat_exchanger_out_temp</source>
        <translation>내부 열교환기 출구 온도</translation>
    </message>
    <message>
        <source>inner_suction_superheat_temp</source>
        <translation>내부 흡입 과열도 온도</translation>
    </message>
    <message>
        <source>fault_diagnosis</source>
        <translation>고장 진단</translation>
    </message>
    <message>
        <source>fault_diagnosis_Warning1</source>
        <translation>고장 진단 경고 1</translation>
    </message>
    <message>
        <source>fault_diagnosis_Warning2</source>
        <translation>고장 진단 경고 2</translation>
    </message>
    <message>
        <source>new_protocol_0xa1</source>
        <translation>신규 프로토콜 0xA1</translation>
    </message>
    <message>
        <source>heat_exchanger_out_temp</source>
        <translation>열교환기 출구 온도</translation>
    </message>
    <message>
        <source>comp_heatsink_temp</source>
        <translation>압축기 방열판 온도</translation>
    </message>
    <message>
        <source>comp_default_step</source>
        <translation>압축기 기본 단계</translation>
    </message>
    <message>
        <source>comp_timer</source>
        <translation>압축기 타이머</translation>
    </message>
    <message>
        <source>pfc</source>
        <translation>PFC</translation>
    </message>
    <message>
        <source>cycle_diagnosis_outdoor_environment</source>
        <translation>사이클 진단 실외 환경</translation>
    </message>
    <message>
        <source>cycle_diagnosis_outdoor_heat_exchanger</source>
        <translation>사이클 진단 실외 열교환기</translation>
    </message>
    <message>
        <source>cycle_diagnosis_indoor_heat_exchanger</source>
        <translation>사이클 진단 실내 열교환기</translation>
    </message>
    <message>
        <source>cycle_diagnosis_indoor_status</source>
        <translation>사이클 진단 실내 상태</translation>
    </message>
    <message>
        <source>cycle_diagnosis_shortage_refrigerant</source>
        <translation>사이클 진단 냉매 부족</translation>
    </message>
    <message>
        <source>cycle_diagnosis_overcharge_refrigerant</source>
        <translation>사이클 진단 냉매 과충전</translation>
    </message>
    <message>
        <source>current_qaxis</source>
        <translation>q축 전류</translation>
    </message>
    <message>
        <source>current_daxis</source>
        <translation>d축 전류</translation>
    </message>
    <message>
        <source>current_reference</source>
        <translation>전류 지령</translation>
    </message>
    <message>
        <source>current_qaxis_reference</source>
        <translation>q축 전류 지령</translation>
    </message>
    <message>
        <source>current_d_axis_reference</source>
        <translation>d축 전류 지령</translation>
    </message>
    <message>
        <source>setting_temp_gap</source>
        <translation>설정 온도 갭</translation>
    </message>
    <message>
        <source>inv1_dc_link_voltage_target</source>
        <translation>인버터1 DC 링크 전압 목표</translation>
    </message>
    <message>
        <source>vi_eev_input_temp</source>
        <translation>VI 전자팽창밸브 입구 온도</translation>
    </message>
    <message>
        <source>vi_eev_output_temp</source>
        <translation>VI 전자팽창밸브 출구 온도</translation>
    </message>
    <message>
        <source>comm_state</source>
        <translation>통신 상태</translation>
    </message>
    <message>
        <source>pemo_model_info</source>
        <translation>Pemo 모델 정보</translation>
    </message>
    <message>
        <source>hex_valve</source>
        <translation>열교환기 밸브</translation>
    </message>
    <message>
        <source>comp1_oil_level</source>
        <translation>압축기1 오일 레벨</translation>
    </message>
    <message>
        <source>comp2_oil_level</source>
        <translation>압축기2 오일 레벨</translation>
    </message>
    <message>
        <source>snow_deep</source>
        <translation>적설량</translation>
    </message>
    <message>
        <source>stater_power_ghp</source>
        <translation>GHP 스타터 전원</translation>
    </message>
    <message>
        <source>port_4way_ghp</source>
        <translation>GHP 4방 밸브</translation>
    </message>
    <message>
        <source>engine_key_ghp</source>
        <translation>GHP 엔진 키</translation>
    </message>
    <message>
        <source>port_hotgas_ghp</source>
        <translation>GHP 핫가스</translation>
    </message>
    <message>
        <source>gas_valve_ghp</source>
        <translation>GHP 가스 밸브</translation>
    </message>
    <message>
        <source>gas_valve2_ghp</source>
        <translation>GHP 가스 밸브2</translation>
    </message>
    <message>
        <source>clutch1_ghp</source>
        <translation>GHP 클러치1</translation>
    </message>
    <message>
        <source>clutch2_ghp</source>
        <translation>GHP 클러치2</translation>
    </message>
    <message>
        <source>comp1_capa_ghp</source>
        <translation>GHP 압축기1 용량</translation>
    </message>
    <message>
        <source>comp2_capa_ghp</source>
        <translation>GHP 압축기2 용량</translation>
    </message>
    <message>
        <source>comp1_oil_ghp</source>
        <translation>GHP 압축기1 오일</translation>
    </message>
    <message>
        <source>comp2_oil_ghp</source>
        <translation>GHP 압축기2 오일</translation>
    </message>
    <message>
        <source>port_receiver_in_ghp</source>
        <translation>GHP 리시버 입구</translation>
    </message>
    <message>
        <source>port_receiver_out_ghp</source>
        <translation>GHP 리시버 출구</translation>
    </message>
    <message>
        <source>pump_cooling_water_ghp</source>
        <translation>GHP 냉각수 펌프</translation>
    </message>
    <message>
        <source>pump_engine_oil_ghp</source>
        <translation>GHP 엔진 오일 펌프</translation>
    </message>
    <message>
        <source>oil_sensor_ghp</source>
        <translation>GHP 오일 센서</translation>
    </message>
    <message>
        <source>port_accum_valve_ghp</source>
        <translation>GHP 어큐뮬레이터 밸브</translation>
    </message>
    <message>
        <source>port_accum_valve_kestra</source>
        <translation>Kestra 어큐뮬레이터</translation>
    </message>
    <message>
        <source>port_4way_kestra</source>
        <translation>Kestra 4방 밸브</translation>
    </message>
    <message>
        <source>port_4way2_kestra</source>
        <translation>Kestra 4방 밸브2</translation>
    </message>
    <message>
        <source>hex_valve_kestra</source>
        <translation>Kestra 열교환기 밸브</translation>
    </message>
    <message>
        <source>port_oil_balance_kestra</source>
        <translation>Kestra 오일 균유</translation>
    </message>
    <message>
        <source>port_receiver_in_kestra</source>
        <translation>Kestra 리시버 입구</translation>
    </message>
    <message>
        <source>port_receiver_out_kestra</source>
        <translation>Kestra 리시버 출구</translation>
    </message>
    <message>
        <source>suction_valve_kestra</source>
        <translation>Kestra 흡입 밸브</translation>
    </message>
    <message>
        <source>comp1_oil_level_kestra</source>
        <translation>Kestra 압축기1 오일 레벨</translation>
    </message>
    <message>
        <source>comp2_oil_level_kestra</source>
        <translation>Kestra 압축기2 오일 레벨</translation>
    </message>
    <message>
        <source>port_hex_high_valve_kestra</source>
        <translation>Kestra 열교환기 고압 밸브</translation>
    </message>
    <message>
        <source>port_hex_low_valve_kestra</source>
        <translation>Kestra 열교환기 저압 밸브</translation>
    </message>
    <message>
        <source>port_inv_preheat_kestra</source>
        <translation>Kestra 인버터 예열</translation>
    </message>
    <message>
        <source>port_inv2_preheat_kestra</source>
        <translation>Kestra 인버터2 예열</translation>
    </message>
    <message>
        <source>port_oil_control1_kestra</source>
        <translation>Kestra 오일 제어1</translation>
    </message>
    <message>
        <source>port_oil_control2_kestra</source>
        <translation>Kestra 오일 제어2</translation>
    </message>
    <message>
        <source>port_dry_contact_kestra</source>
        <translation>Kestra 무전압 접점</translation>
    </message>
    <message>
        <source>snow_deep_kestra</source>
        <translation>Kestra 적설량</translation>
    </message>
    <message>
        <source>port_check_2stage</source>
        <translation>체크 2단</translation>
    </message>
    <message>
        <source>port_bypass</source>
        <translation>바이패스</translation>
    </message>
    <message>
        <source>inv_preheat</source>
        <translation>인버터 예열</translation>
    </message>
    <message>
        <source>inv1_target</source>
        <translation>인버터1 목표</translation>
    </message>
    <message>
        <source>inv1_trace</source>
        <translation>인버터1 현재값</translation>
    </message>
    <message>
        <source>inv2_target</source>
        <translation>인버터2 목표</translation>
    </message>
    <message>
        <source>inv2_trace</source>
        <translation>인버터2 현재값</translation>
    </message>
    <message>
        <source>fan1_target</source>
        <translation>팬1 목표</translation>
    </message>
    <message>
        <source>fan1_trace</source>
        <translation>팬1 현재값</translation>
    </message>
    <message>
        <source>fan2_target</source>
        <translation>팬2 목표</translation>
    </message>
    <message>
        <source>fan2_trace</source>
        <translation>팬2 현재값</translation>
    </message>
    <message>
        <source>main_eev</source>
        <translation>메인 전자팽창밸브</translation>
    </message>
    <message>
        <source>sub_eev</source>
        <translation>서브 전자팽창밸브</translation>
    </message>
    <message>
        <source>sc_eev</source>
        <translation>과냉각 전자팽창밸브</translation>
    </message>
    <message>
        <source>oil_eq_eev</source>
        <translation>균유 전자팽창밸브</translation>
    </message>
    <message>
        <source>vi_eev1</source>
        <translation>VI 전자팽창밸브1</translation>
    </message>
    <message>
        <source>vi_eev2</source>
        <translation>VI 전자팽창밸브2</translation>
    </message>
    <message>
        <source>tvi_eev</source>
        <translation>TVI 전자팽창밸브</translation>
    </message>
    <message>
        <source>tvi_lb_eev</source>
        <translation>TVI LB 전자팽창밸브</translation>
    </message>
    <message>
        <source>lb_eev</source>
        <translation>LB 전자팽창밸브</translation>
    </message>
    <message>
        <source>engine_target</source>
        <translation>엔진 목표</translation>
    </message>
    <message>
        <source>engine_trace</source>
        <translation>엔진 현재값</translation>
    </message>
    <message>
        <source>phex_eev</source>
        <translation>판형 열교환기 전자팽창밸브</translation>
    </message>
    <message>
        <source>phex_eev2</source>
        <translation>판형 열교환기 전자팽창밸브2</translation>
    </message>
    <message>
        <source>engine_3way</source>
        <translation>엔진 3방 밸브</translation>
    </message>
    <message>
        <source>phex_3way</source>
        <translation>판형 열교환기 3방 밸브</translation>
    </message>
    <message>
        <source>engine_target_ghp</source>
        <translation>GHP 엔진 목표</translation>
    </message>
    <message>
        <source>engine_trace_ghp</source>
        <translation>GHP 엔진 현재값</translation>
    </message>
    <message>
        <source>fan1_target_ghp</source>
        <translation>GHP 팬1 목표</translation>
    </message>
    <message>
        <source>fan1_trace_ghp</source>
        <translation>GHP 팬1 현재값</translation>
    </message>
    <message>
        <source>fan2_trace_ghp</source>
        <translation>GHP 팬2 현재값</translation>
    </message>
    <message>
        <source>main_eev_ghp</source>
        <translation>GHP 메인 전자팽창밸브</translation>
    </message>
    <message>
        <source>phex_eev_ghp</source>
        <translation>GHP 판형 열교환기 전자팽창밸브</translation>
    </message>
    <message>
        <source>phex_eev2_ghp</source>
        <translation>GHP 판형 열교환기 전자팽창밸브2</translation>
    </message>
    <message>
        <source>sc_eev_ghp</source>
        <translation>GHP 과냉각 전자팽창밸브</translation>
    </message>
    <message>
        <source>engine_3way_ghp</source>
        <translation>GHP 엔진 3방 밸브</translation>
    </message>
    <message>
        <source>phex_3way_ghp</source>
        <translation>GHP 판형 열교환기 3방 밸브</translation>
    </message>
    <message>
        <source>inv1_target_kestra</source>
        <translation>Kestra 인버터1 목표</translation>
    </message>
    <message>
        <source>inv1_trace_kestra</source>
        <translation>Kestra 인버터1 현재값</translation>
    </message>
    <message>
        <source>inv2_target_kestra</source>
        <translation>Kestra 인버터2 목표</translation>
    </message>
    <message>
        <source>inv2_trace_kestra</source>
        <translation>Kestra 인버터2 현재값</translation>
    </message>
    <message>
        <source>fan1_target_kestra</source>
        <translation>Kestra 팬1 목표</translation>
    </message>
    <message>
        <source>fan1_trace_kestra</source>
        <translation>Kestra 팬1 현재값</translation>
    </message>
    <message>
        <source>fan2_target_kestra</source>
        <translation>Kestra 팬2 목표</translation>
    </message>
    <message>
        <source>fan2_trace_kestra</source>
        <translation>Kestra 팬2 현재값</translation>
    </message>
    <message>
        <source>main_eev_kestra</source>
        <translation>Kestra 메인 전자팽창밸브</translation>
    </message>
    <message>
        <source>sub_eev_kestra</source>
        <translation>Kestra 서브 전자팽창밸브</translation>
    </message>
    <message>
        <source>sc_eev_kestra</source>
        <translation>Kestra 과냉각 전자팽창밸브</translation>
    </message>
    <message>
        <source>tvi_eev_kestra</source>
        <translation>Kestra TVI 전자팽창밸브</translation>
    </message>
    <message>
        <source>lb_eev_kestra</source>
        <translation>Kestra LB 전자팽창밸브</translation>
    </message>
    <message>
        <source>vi_eev1_kestra</source>
        <translation>Kestra VI 전자팽창밸브1</translation>
    </message>
    <message>
        <source>vi_eev2_kestra</source>
        <translation>Kestra VI 전자팽창밸브2</translation>
    </message>
    <message>
        <source>idu_fan_trace</source>
        <translation>실내기 팬</translation>
    </message>
    <message>
        <source>idu_fan_target</source>
        <translation>실내기 팬 목표</translation>
    </message>
    <message>
        <source>sc_bypass1</source>
        <translation>과냉각 바이패스1</translation>
    </message>
    <message>
        <source>sc_bypass2</source>
        <translation>과냉각 바이패스2</translation>
    </message>
    <message>
        <source>hotgas_eev</source>
        <translation>핫가스 전자팽창밸브</translation>
    </message>
    <message>
        <source>intercooler_eev</source>
        <translation>인터쿨러 전자팽창밸브</translation>
    </message>
    <message>
        <source>upper_liquid_injection_eev</source>
        <translation>상부 액 인젝션 전자팽창밸브</translation>
    </message>
    <message>
        <source>port_sump_heater</source>
        <translation>섬프 히터</translation>
    </message>
    <message>
        <source>chiller_valve_eco</source>
        <translation>밸브 이코노마이저</translation>
    </message>
    <message>
        <source>chiller_valve_con</source>
        <translation>밸브 응축</translation>
    </message>
    <message>
        <source>chiller_valve_guide_vain</source>
        <translation>밸브 가이드 베인</translation>
    </message>
    <message>
        <source>chiller_valve_defuser_vain</source>
        <translation>밸브 디퓨저 베인</translation>
    </message>
    <message>
        <source>chiller_hotgas</source>
        <translation>핫가스</translation>
    </message>
    <message>
        <source>chiller_motor_cooling_valve</source>
        <translation>모터 냉각 밸브</translation>
    </message>
    <message>
        <source>chiller_reservoir_valve</source>
        <translation>저장조 밸브</translation>
    </message>
    <message>
        <source>main_eev2</source>
        <translation>메인 전자팽창밸브2</translation>
    </message>
    <message>
        <source>sc_eev2</source>
        <translation>과냉각 전자팽창밸브2</translation>
    </message>
    <message>
        <source>fan1_error</source>
        <translation>팬1 에러</translation>
    </message>
    <message>
        <source>inv1_error</source>
        <translation>인버터1 에러</translation>
    </message>
    <message>
        <source>fan2_error</source>
        <translation>팬2 에러</translation>
    </message>
    <message>
        <source>inv2_error</source>
        <translation>인버터2 에러</translation>
    </message>
    <message>
        <source>idu_remocon_flag</source>
        <translation>실내기 리모컨 플래그</translation>
    </message>
    <message>
        <source>idu_mode_thermo</source>
        <translation>실내기 모드 서모</translation>
    </message>
    <message>
        <source>idu_mode_cool</source>
        <translation>실내기 모드 냉방</translation>
    </message>
    <message>
        <source>idu_mode_heat</source>
        <translation>실내기 모드 난방</translation>
    </message>
    <message>
        <source>idu_fan_step</source>
        <translation>실내기 팬 단계</translation>
    </message>
    <message>
        <source>air_temp</source>
        <translation>공기 온도</translation>
    </message>
    <message>
        <source>suction_temp</source>
        <translation>흡입 온도</translation>
    </message>
    <message>
        <source>condensing_temp</source>
        <translation>응축 온도</translation>
    </message>
    <message>
        <source>evaporating_temp</source>
        <translation>증발 온도</translation>
    </message>
    <message>
        <source>inv1_discharge_temp</source>
        <translation>인버터1 토출 온도</translation>
    </message>
    <message>
        <source>inv2_discharge_temp</source>
        <translation>인버터2 토출 온도</translation>
    </message>
    <message>
        <source>heat_exchanger_temp</source>
        <translation>열교환기 온도</translation>
    </message>
    <message>
        <source>heat_exchanger_up_temp</source>
        <translation>열교환기 상부 온도</translation>
    </message>
    <message>
        <source>heat_exchanger_down_temp</source>
        <translation>열교환기 하부 온도</translation>
    </message>
    <message>
        <source>sc_pipe_in_temp</source>
        <translation>과냉각 배관 입구 온도</translation>
    </message>
    <message>
        <source>sc_pipe_out_temp</source>
        <translation>과냉각 배관 출구 온도</translation>
    </message>
    <message>
        <source>sc_pipe_liquid_pipe_temp</source>
        <translation>과냉각 배관 액관 온도</translation>
    </message>
    <message>
        <source>inv1_ipm_temp</source>
        <translation>인버터1 IPM 온도</translation>
    </message>
    <message>
        <source>inv2_ipm_temp</source>
        <translation>인버터2 IPM 온도</translation>
    </message>
    <message>
        <source>fan_heatsink_temp</source>
        <translation>팬 방열판 온도</translation>
    </message>
    <message>
        <source>suction_temp_hex</source>
        <translation>열교환기 흡입 온도</translation>
    </message>
    <message>
        <source>inv1_dsh_trace</source>
        <translation>인버터1 토출 과열도 현재값</translation>
    </message>
    <message>
        <source>suction_temp_accum</source>
        <translation>어큐뮬레이터 흡입 온도</translation>
    </message>
    <message>
        <source>out_humidity</source>
        <translation>실외 습도</translation>
    </message>
    <message>
        <source>tvi_in_temp</source>
        <translation>TVI 입구 온도</translation>
    </message>
    <message>
        <source>tvi_out_temp</source>
        <translation>TVI 출구 온도</translation>
    </message>
    <message>
        <source>fan2_heatsink_temp</source>
        <translation>팬2 방열판 온도</translation>
    </message>
    <message>
        <source>noise_level</source>
        <translation>소음 레벨</translation>
    </message>
    <message>
        <source>lb_out_temp</source>
        <translation>LB 출구 온도</translation>
    </message>
    <message>
        <source>relative_humidity</source>
        <translation>상대 습도</translation>
    </message>
    <message>
        <source>air_temp_kestra</source>
        <translation>Kestra 공기 온도</translation>
    </message>
    <message>
        <source>suction_temp_kestra</source>
        <translation>Kestra 흡입 온도</translation>
    </message>
    <message>
        <source>condensing_temp_kestra</source>
        <translation>Kestra 응축 온도</translation>
    </message>
    <message>
        <source>evaporating_temp_kestra</source>
        <translation>Kestra 증발 온도</translation>
    </message>
    <message>
        <source>inv1_discharge_temp_kestra</source>
        <translation>Kestra 인버터1 토출 온도</translation>
    </message>
    <message>
        <source>inv2_discharge_temp_kestra</source>
        <translation>Kestra 인버터2 토출 온도</translation>
    </message>
    <message>
        <source>heat_exchanger_temp_kestra</source>
        <translation>Kestra 열교환기 온도</translation>
    </message>
    <message>
        <source>heat_exchanger_up_temp_kestra</source>
        <translation>Kestra 열교환기 상부 온도</translation>
    </message>
    <message>
        <source>heat_exchanger_down_temp_kestra</source>
        <translation>Kestra 열교환기 하부 온도</translation>
    </message>
    <message>
        <source>sc_pipe_in_temp_kestra</source>
        <translation>Kestra 과냉각 배관 입구 온도</translation>
    </message>
    <message>
        <source>sc_pipe_out_temp_kestra</source>
        <translation>Kestra 과냉각 배관 출구 온도</translation>
    </message>
    <message>
        <source>sc_pipe_liquid_pipe_temp_kestra</source>
        <translation>Kestra 과냉각 배관 액관 온도</translation>
    </message>
    <message>
        <source>tvi_in_temp_kestra</source>
        <translation>Kestra TVI 입구 온도</translation>
    </message>
    <message>
        <source>tvi_out_temp_kestra</source>
        <translation>Kestra TVI 출구 온도</translation>
    </message>
    <message>
        <source>inv1_ipm_temp_kestra</source>
        <translation>Kestra 인버터1 IPM 온도</translation>
    </message>
    <message>
        <source>inv2_ipm_temp_kestra</source>
        <translation>Kestra 인버터2 IPM 온도</translation>
    </message>
    <message>
        <source>fan_heatsink_temp_kestra</source>
        <translation>Kestra 팬 방열판 온도</translation>
    </message>
    <message>
        <source>fan2_heatsink_temp_kestra</source>
        <translation>Kestra 팬2 방열판 온도</translation>
    </message>
    <message>
        <source>out_humidity_kestra</source>
        <translation>Kestra 실외 습도</translation>
    </message>
    <message>
        <source>air_temp_ghp</source>
        <translation>GHP 공기 온도</translation>
    </message>
    <message>
        <source>suction_temp_ghp</source>
        <translation>GHP 흡입 온도</translation>
    </message>
    <message>
        <source>condensing_temp_ghp</source>
        <translation>GHP 응축 온도</translation>
    </message>
    <message>
        <source>evaporating_temp_ghp</source>
        <translation>GHP 증발 온도</translation>
    </message>
    <message>
        <source>inv1_discharge_temp_ghp</source>
        <translation>GHP 인버터1 토출 온도</translation>
    </message>
    <message>
        <source>inv2_discharge_temp_ghp</source>
        <translation>GHP 인버터2 토출 온도</translation>
    </message>
    <message>
        <source>os_oil_temp_ghp</source>
        <translation>GHP 오일 분리기 오일 온도</translation>
    </message>
    <message>
        <source>comp1_oil_temp_ghp</source>
        <translation>GHP 압축기1 오일 온도</translation>
    </message>
    <message>
        <source>comp2_oil_temp_ghp</source>
        <translation>GHP 압축기2 오일 온도</translation>
    </message>
    <message>
        <source>sc_pipe_out_temp_ghp</source>
        <translation>GHP 과냉각 배관 출구 온도</translation>
    </message>
    <message>
        <source>sc_pipe_liquid_pipe_temp_ghp</source>
        <translation>GHP 과냉각 배관 액관 온도</translation>
    </message>
    <message>
        <source>gas_temp_ghp</source>
        <translation>GHP 가스 온도</translation>
    </message>
    <message>
        <source>engine_room_temp_ghp</source>
        <translation>GHP 엔진룸 온도</translation>
    </message>
    <message>
        <source>phex_out_temp_ghp</source>
        <translation>GHP 판형 열교환기 출구 온도</translation>
    </message>
    <message>
        <source>gas_pipe_out_temp_ghp</source>
        <translation>GHP 가스관 출구 온도</translation>
    </message>
    <message>
        <source>oil_sensor_ad_ghp</source>
        <translation>GHP 오일 센서 AD</translation>
    </message>
    <message>
        <source>heat_resource_out_temp</source>
        <translation>열원 출구 온도</translation>
    </message>
    <message>
        <source>heat_resource_in_temp</source>
        <translation>열원 입구 온도</translation>
    </message>
    <message>
        <source>heat_cancel_temp</source>
        <translation>난방 해제 온도</translation>
    </message>
    <message>
        <source>water_flow_cotrol</source>
        <translation>물 유량 제어</translation>
    </message>
    <message>
        <source>heat_exchanger_temp2</source>
        <translation>열교환기 온도2</translation>
    </message>
    <message>
        <source>heat_exchanger_up_temp2</source>
        <translation>열교환기 상부 온도2</translation>
    </message>
    <message>
        <source>heat_exchanger_down_temp2</source>
        <translation>열교환기 하부 온도2</translation>
    </message>
    <message>
        <source>heat_exchanger_front_temp</source>
        <translation>열교환기 전면 온도</translation>
    </message>
    <message>
        <source>heat_exchanger_back_temp</source>
        <translation>열교환기 후면 온도</translation>
    </message>
    <message>
        <source>dhw_upper_temp</source>
        <translation>급탕 상부 온도</translation>
    </message>
    <message>
        <source>dhw_lower_temp</source>
        <translation>급탕 하부 온도</translation>
    </message>
    <message>
        <source>dhw_weighted_ave_temp</source>
        <translation>급탕 가중 평균 온도</translation>
    </message>
    <message>
        <source>dhw_inlet_temp</source>
        <translation>급탕 유입 온도</translation>
    </message>
    <message>
        <source>idu_in_temp</source>
        <translation>실내기 입구 온도</translation>
    </message>
    <message>
        <source>idu_out_temp</source>
        <translation>실내기 출구 온도</translation>
    </message>
    <message>
        <source>idu_fan_ipm_temp</source>
        <translation>실내기 팬 IPM 온도</translation>
    </message>
    <message>
        <source>evaporator_in_temp</source>
        <translation>증발기 입구 온도</translation>
    </message>
    <message>
        <source>evaporator_out_temp</source>
        <translation>증발기 출구 온도</translation>
    </message>
    <message>
        <source>os_oil_temp</source>
        <translation>오일 분리기 오일 온도</translation>
    </message>
    <message>
        <source>comp1_oil_temp</source>
        <translation>압축기1 오일 온도</translation>
    </message>
    <message>
        <source>comp2_oil_temp</source>
        <translation>압축기2 오일 온도</translation>
    </message>
    <message>
        <source>gas_temp</source>
        <translation>가스 온도</translation>
    </message>
    <message>
        <source>engine_room_temp</source>
        <translation>엔진룸 온도</translation>
    </message>
    <message>
        <source>phex_out_temp</source>
        <translation>판형 열교환기 출구 온도</translation>
    </message>
    <message>
        <source>gas_pipe_out_temp</source>
        <translation>가스관 출구 온도</translation>
    </message>
    <message>
        <source>oil_sensor_ad</source>
        <translation>오일 센서 AD</translation>
    </message>
    <message>
        <source>hydrokit_cooling_water_in</source>
        <translation>하이드로 키트 냉각수 입구</translation>
    </message>
    <message>
        <source>hydrokit_cooling_water_out</source>
        <translation>하이드로 키트 냉각수 출구</translation>
    </message>
    <message>
        <source>hydrokit_in</source>
        <translation>하이드로 키트 입구</translation>
    </message>
    <message>
        <source>hydrokit_out</source>
        <translation>하이드로 키트 출구</translation>
    </message>
    <message>
        <source>intercooler_in</source>
        <translation>인터쿨러 입구</translation>
    </message>
    <message>
        <source>intercooler_out</source>
        <translation>인터쿨러 출구</translation>
    </message>
    <message>
        <source>chiller_reservoir_level</source>
        <translation>저장조 레벨</translation>
    </message>
    <message>
        <source>chiller_comp_discharge_pressure</source>
        <translation>압축기 토출 압력</translation>
    </message>
    <message>
        <source>chiller_inv_dc_link</source>
        <translation>인버터 DC 링크</translation>
    </message>
    <message>
        <source>chiller_output_current_u</source>
        <translation>출력 전류 U</translation>
    </message>
    <message>
        <source>chiller_output_current_v</source>
        <translation>출력 전류 V</translation>
    </message>
    <message>
        <source>chiller_output_current_w</source>
        <translation>출력 전류 W</translation>
    </message>
    <message>
        <source>chiller_output_voltage</source>
        <translation>출력 전압</translation>
    </message>
    <message>
        <source>chiller_input_current_r</source>
        <translation>입력 전류 R</translation>
    </message>
    <message>
        <source>chiller_input_current_t</source>
        <translation>입력 전류 T</translation>
    </message>
    <message>
        <source>chiller_input_voltage_rs</source>
        <translation>입력 전압 RS</translation>
    </message>
    <message>
        <source>chiller_input_voltage_tr</source>
        <translation>입력 전압 TR</translation>
    </message>
    <message>
        <source>chiller_input_voltage_st</source>
        <translation>입력 전압 ST</translation>
    </message>
    <message>
        <source>chiller_current_frequency</source>
        <translation>현재 주파수</translation>
    </message>
    <message>
        <source>chiller_taget_frequency</source>
        <translation>목표 주파수</translation>
    </message>
    <message>
        <source>chiller_igbt_temp_u</source>
        <translation>IGBT 온도 U</translation>
    </message>
    <message>
        <source>chiller_igbt_temp_v</source>
        <translation>IGBT 온도 V</translation>
    </message>
    <message>
        <source>chiller_igbt_temp_w</source>
        <translation>IGBT 온도 W</translation>
    </message>
    <message>
        <source>chiller_scr_temp</source>
        <translation>SCR 온도</translation>
    </message>
    <message>
        <source>chiller_inv_error</source>
        <translation>인버터 에러</translation>
    </message>
    <message>
        <source>chiller_inv_capacity</source>
        <translation>인버터 용량</translation>
    </message>
    <message>
        <source>chiller_bearing_setting</source>
        <translation>베어링 설정</translation>
    </message>
    <message>
        <source>chiller_sw_partnumber</source>
        <translation>S/W 부품 번호</translation>
    </message>
    <message>
        <source>chiller_mbc_sw_pno</source>
        <translation>MBC S/W 부품 번호</translation>
    </message>
    <message>
        <source>set_temp</source>
        <translation>설정 온도</translation>
    </message>
    <message>
        <source>suction2_temp</source>
        <translation>흡입 온도2</translation>
    </message>
    <message>
        <source>condensing2_temp</source>
        <translation>응축 온도2</translation>
    </message>
    <message>
        <source>evaporating2_temp</source>
        <translation>증발 온도2</translation>
    </message>
    <message>
        <source>heat_exchanger_temp_left</source>
        <translation>열교환기 온도 좌측</translation>
    </message>
    <message>
        <source>heat_exchanger_temp_right</source>
        <translation>열교환기 온도 우측</translation>
    </message>
    <message>
        <source>sc_pipe2_in_temp</source>
        <translation>과냉각 배관2 입구 온도</translation>
    </message>
    <message>
        <source>sc_pipe2_out_temp</source>
        <translation>과냉각 배관2 출구 온도</translation>
    </message>
    <message>
        <source>sc_pipe_liquid_pipe2_temp</source>
        <translation>과냉각 배관 액관2 온도</translation>
    </message>
    <message>
        <source>individual_water_in</source>
        <translation>개별 입수</translation>
    </message>
    <message>
        <source>individual_water_out</source>
        <translation>개별 출수</translation>
    </message>
    <message>
        <source>loading_water_in</source>
        <translation>부하수 입구</translation>
    </message>
    <message>
        <source>loading_water_out</source>
        <translation>부하수 출구</translation>
    </message>
    <message>
        <source>inv1_input_current</source>
        <translation>인버터1 입력 전류</translation>
    </message>
    <message>
        <source>inv2_input_current</source>
        <translation>인버터2 입력 전류</translation>
    </message>
    <message>
        <source>inv1_input_voltage</source>
        <translation>인버터1 입력 전압</translation>
    </message>
    <message>
        <source>inv2_input_voltage</source>
        <translation>인버터2 입력 전압</translation>
    </message>
    <message>
        <source>inv1_frequency_input_voltage</source>
        <translation>인버터1 주파수 입력 전압</translation>
    </message>
    <message>
        <source>inv2_frequency_input_voltage</source>
        <translation>인버터2 주파수 입력 전압</translation>
    </message>
    <message>
        <source>inv1_up_current</source>
        <translation>인버터1 U상 전류</translation>
    </message>
    <message>
        <source>inv2_up_current</source>
        <translation>인버터2 U상 전류</translation>
    </message>
    <message>
        <source>fan1_up_current</source>
        <translation>팬1 U상 전류</translation>
    </message>
    <message>
        <source>fan2_up_current</source>
        <translation>팬2 U상 전류</translation>
    </message>
    <message>
        <source>fan_dc_link_voltage</source>
        <translation>팬 DC 링크 전압</translation>
    </message>
    <message>
        <source>inv1_dc_link_voltage</source>
        <translation>인버터1 DC 링크 전압</translation>
    </message>
    <message>
        <source>inv2_dc_link_voltage</source>
        <translation>인버터2 DC 링크 전압</translation>
    </message>
    <message>
        <source>inv_limited_reason</source>
        <translation>인버터 제한 원인</translation>
    </message>
    <message>
        <source>fan_limited_reason</source>
        <translation>팬 제한 원인</translation>
    </message>
    <message>
        <source>instant_power_consumption</source>
        <translation>순시 소비 전력</translation>
    </message>
    <message>
        <source>accrue_power_consumption</source>
        <translation>누적 소비 전력</translation>
    </message>
    <message>
        <source>fan1_input_current_ghp</source>
        <translation>GHP 팬1 입력 전류</translation>
    </message>
    <message>
        <source>fan1_input_voltage_ghp</source>
        <translation>GHP 팬1 입력 전압</translation>
    </message>
    <message>
        <source>fan1_up_current_ghp</source>
        <translation>GHP 팬1 U상 전류</translation>
    </message>
    <message>
        <source>fan2_up_current_ghp</source>
        <translation>GHP 팬2 U상 전류</translation>
    </message>
    <message>
        <source>fan_dc_link_voltage_ghp</source>
        <translation>GHP 팬 DC 링크 전압</translation>
    </message>
    <message>
        <source>fan_heatsink_temp_ghp</source>
        <translation>GHP 팬 방열판 온도</translation>
    </message>
    <message>
        <source>fuel_type_ghp</source>
        <translation>GHP 연료 종류</translation>
    </message>
    <message>
        <source>fuel_confirm_ghp</source>
        <translation>GHP 연료 확인</translation>
    </message>
    <message>
        <source>ecu_map_ghp</source>
        <translation>GHP ECU MAP</translation>
    </message>
    <message>
        <source>ecu_air_temp_ghp</source>
        <translation>GHP ECU 공기 온도</translation>
    </message>
    <message>
        <source>cooling_water_temp_ghp</source>
        <translation>GHP 냉각수 온도</translation>
    </message>
    <message>
        <source>ecu_etc_ghp</source>
        <translation>GHP ECU 전자 스로틀</translation>
    </message>
    <message>
        <source>ecu_step_ghp</source>
        <translation>GHP ECU 단계</translation>
    </message>
    <message>
        <source>ecu_ignition_ghp</source>
        <translation>GHP ECU 점화</translation>
    </message>
    <message>
        <source>ecu_error_ghp</source>
        <translation>GHP ECU 에러</translation>
    </message>
    <message>
        <source>cooling_water_ct_ghp</source>
        <translation>GHP 냉각수 전류</translation>
    </message>
    <message>
        <source>starter_ct_ghp</source>
        <translation>GHP 스타터 전류</translation>
    </message>
    <message>
        <source>ref_high_press_sw_ghp</source>
        <translation>GHP 냉매 고압 S/W</translation>
    </message>
    <message>
        <source>engine_oil_press_sw_ghp</source>
        <translation>GHP 엔진 오일 압력 스위치</translation>
    </message>
    <message>
        <source>coolant_pump_rpm_ghp</source>
        <translation>GHP 냉각액 펌프 RPM</translation>
    </message>
    <message>
        <source>inv1_input_current_kestra</source>
        <translation>Kestra 인버터1 입력 전류</translation>
    </message>
    <message>
        <source>inv2_input_current_kestra</source>
        <translation>Kestra 인버터2 입력 전류</translation>
    </message>
    <message>
        <source>inv1_input_voltage_kestra</source>
        <translation>Kestra 인버터1 입력 전압</translation>
    </message>
    <message>
        <source>inv2_input_voltage_kestra</source>
        <translation>Kestra 인버터2 입력 전압</translation>
    </message>
    <message>
        <source>inv1_frequency_input_voltage_kestra</source>
        <translation>Kestra 인버터1 주파수 입력 전압</translation>
    </message>
    <message>
        <source>inv2_frequency_input_voltage_kestra</source>
        <translation>Kestra 인버터2 주파수 입력 전압</translation>
    </message>
    <message>
        <source>inv1_up_current_kestra</source>
        <translation>Kestra 인버터1 U상 전류</translation>
    </message>
    <message>
        <source>inv2_up_current_kestra</source>
        <translation>Kestra 인버터2 U상 전류</translation>
    </message>
    <message>
        <source>fan1_up_current_kestra</source>
        <translation>Kestra 팬1 U상 전류</translation>
    </message>
    <message>
        <source>fan2_up_current_kestra</source>
        <translation>Kestra 팬2 U상 전류</translation>
    </message>
    <message>
        <source>fan_dc_link_voltage_kestra</source>
        <translation>Kestra 팬 DC 링크 전압</translation>
    </message>
    <message>
        <source>inv1_dc_link_voltage_kestra</source>
        <translation>Kestra 인버터1 DC 링크 전압</translation>
    </message>
    <message>
        <source>inv2_dc_link_voltage_kestra</source>
        <translation>Kestra 인버터2 DC 링크 전압</translation>
    </message>
    <message>
        <source>inv_limited_reason_kestra</source>
        <translation>Kestra 인버터 제한 원인</translation>
    </message>
    <message>
        <source>fan_limited_reason_kestra</source>
        <translation>Kestra 팬 제한 원인</translation>
    </message>
    <message>
        <source>instant_power_consumption_kestra</source>
        <translation>Kestra 순시 소비 전력</translation>
    </message>
    <message>
        <source>accrue_power_consumption_kestra</source>
        <translation>Kestra 누적 소비 전력</translation>
    </message>
    <message>
        <source>fan1_input_current</source>
        <translation>팬1 입력 전류</translation>
    </message>
    <message>
        <source>fan1_input_voltage</source>
        <translation>팬1 입력 전압</translation>
    </message>
    <message>
        <source>fuel_type</source>
        <translation>연료 종류</translation>
    </message>
    <message>
        <source>fuel_confirm</source>
        <translation>연료 확인</translation>
    </message>
    <message>
        <source>ecu_air_temp</source>
        <translation>ECU 공기 온도</translation>
    </message>
    <message>
        <source>cooling_water_temp</source>
        <translation>냉각수 온도</translation>
    </message>
    <message>
        <source>ecu_etc</source>
        <translation>ECU 전자 스로틀</translation>
    </message>
    <message>
        <source>ecu_step</source>
        <translation>ECU 단계</translation>
    </message>
    <message>
        <source>ecu_ignition</source>
        <translation>ECU 점화</translation>
    </message>
    <message>
        <source>ecu_error</source>
        <translation>ECU 에러</translation>
    </message>
    <message>
        <source>cooling_water_ct</source>
        <translation>냉각수 전류</translation>
    </message>
    <message>
        <source>starter_ct</source>
        <translation>스타터 전류</translation>
    </message>
    <message>
        <source>ref_high_press_sw</source>
        <translation>냉매 고압 S/W</translation>
    </message>
    <message>
        <source>engine_oil_press_sw</source>
        <translation>엔진 오일 압력 스위치</translation>
    </message>
    <message>
        <source>coolant_pump_rpm</source>
        <translation>냉각액 펌프 RPM</translation>
    </message>
    <message>
        <source>main_duty1</source>
        <translation>메인 듀티1</translation>
    </message>
    <message>
        <source>main_duty2</source>
        <translation>메인 듀티2</translation>
    </message>
    <message>
        <source>power_consumption</source>
        <translation>소비 전력</translation>
    </message>
    <message>
        <source>std_comp1_ct</source>
        <translation>정속 압축기1 전류</translation>
    </message>
    <message>
        <source>chiller_mbc_dclink</source>
        <translation>MBC DC 링크</translation>
    </message>
    <message>
        <source>chiller_mbc_hs_temp</source>
        <translation>MBC 방열판 온도</translation>
    </message>
    <message>
        <source>chiller_current_ma</source>
        <translation>전류 MA</translation>
    </message>
    <message>
        <source>chiller_current_mb</source>
        <translation>전류 MB</translation>
    </message>
    <message>
        <source>chiller_current_mc</source>
        <translation>전류 MC</translation>
    </message>
    <message>
        <source>chiller_current_md</source>
        <translation>전류 MD</translation>
    </message>
    <message>
        <source>chiller_current_ia</source>
        <translation>전류 IA</translation>
    </message>
    <message>
        <source>chiller_current_ib</source>
        <translation>전류 IB</translation>
    </message>
    <message>
        <source>chiller_current_ic</source>
        <translation>전류 IC</translation>
    </message>
    <message>
        <source>chiller_current_id</source>
        <translation>전류 ID</translation>
    </message>
    <message>
        <source>chiller_current_ta</source>
        <translation>전류 TA</translation>
    </message>
    <message>
        <source>chiller_current_tb</source>
        <translation>전류 TB</translation>
    </message>
    <message>
        <source>chiller_bearing_temp_i</source>
        <translation>베어링 온도 I</translation>
    </message>
    <message>
        <source>chiller_bearing_temp_m</source>
        <translation>베어링 온도 M</translation>
    </message>
    <message>
        <source>chiller_bearing_temp_t</source>
        <translation>베어링 온도 T</translation>
    </message>
    <message>
        <source>chiller_gap_ix</source>
        <translation>갭 IX</translation>
    </message>
    <message>
        <source>chiller_gap_iy</source>
        <translation>갭 IY</translation>
    </message>
    <message>
        <source>chiller_gap_mx</source>
        <translation>갭 MX</translation>
    </message>
    <message>
        <source>chiller_gap_my</source>
        <translation>갭 MY</translation>
    </message>
    <message>
        <source>chiller_gap_tz</source>
        <translation>갭 TZ</translation>
    </message>
    <message>
        <source>chiller_mbc_error_num</source>
        <translation>MBC 에러 번호</translation>
    </message>
    <message>
        <source>fan2_dc_link_voltage</source>
        <translation>팬2 DC 링크 전압</translation>
    </message>
    <message>
        <source>inv1_igbt_temp</source>
        <translation>인버터1 IGBT 온도</translation>
    </message>
    <message>
        <source>inv2_igbt_temp</source>
        <translation>인버터2 IGBT 온도</translation>
    </message>
    <message>
        <source>max_operating_frequency</source>
        <translation>최대 운전 주파수</translation>
    </message>
    <message>
        <source>demand_limit_setting</source>
        <translation>디맨드 제한 설정</translation>
    </message>
    <message>
        <source>comp_overload</source>
        <translation>압축기 과부하</translation>
    </message>
    <message>
        <source>comp_limit_ct</source>
        <translation>압축기 제한 전류</translation>
    </message>
    <message>
        <source>comp_limit_temp</source>
        <translation>압축기 제한 온도</translation>
    </message>
    <message>
        <source>comp_limit_vt</source>
        <translation>압축기 제한 전압</translation>
    </message>
    <message>
        <source>torque_limit</source>
        <translation>토크 제한</translation>
    </message>
    <message>
        <source>comp_stage</source>
        <translation>압축기 단계</translation>
    </message>
    <message>
        <source>fan_limit_ct</source>
        <translation>팬 제한 전류</translation>
    </message>
    <message>
        <source>fan_limit_overload</source>
        <translation>팬 제한 과부하</translation>
    </message>
    <message>
        <source>heatsink_limit</source>
        <translation>방열판 제한</translation>
    </message>
    <message>
        <source>comp_overload_kestra</source>
        <translation>Kestra 압축기 과부하</translation>
    </message>
    <message>
        <source>comp_limit_ct_kestra</source>
        <translation>Kestra 압축기 제한 전류</translation>
    </message>
    <message>
        <source>comp_limit_temp_kestra</source>
        <translation>Kestra 압축기 제한 온도</translation>
    </message>
    <message>
        <source>comp_limit_vt_kestra</source>
        <translation>Kestra 압축기 제한 전압</translation>
    </message>
    <message>
        <source>comp_stage_kestra</source>
        <translation>Kestra 압축기 단계</translation>
    </message>
    <message>
        <source>comp_limit_temp_ghp</source>
        <translation>GHP 압축기 제한 온도</translation>
    </message>
    <message>
        <source>fan_limit_ct_ghp</source>
        <translation>GHP 팬 제한 전류</translation>
    </message>
    <message>
        <source>fan_limit_overload_ghp</source>
        <translation>GHP 팬 제한 과부하</translation>
    </message>
    <message>
        <source>torque_limit_ghp</source>
        <translation>GHP 토크 제한</translation>
    </message>
    <message>
        <source>comp_stage_ghp</source>
        <translation>GHP 압축기 단계</translation>
    </message>
    <message>
        <source>hybrid_controller_micom_ver</source>
        <translation>컨트롤러 마이컴</translation>
    </message>
    <message>
        <source>hybrid_controller_eep_ver</source>
        <translation>컨트롤러 EEP</translation>
    </message>
    <message>
        <source>idu_fan1_up_current</source>
        <translation>실내기 팬1 U상 전류</translation>
    </message>
    <message>
        <source>error_device</source>
        <translation>에러 장치</translation>
    </message>
    <message>
        <source>inv1_input_phase_voltage</source>
        <translation>인버터1 입력 상 전압</translation>
    </message>
    <message>
        <source>chiller_int_run</source>
        <translation>INT 운전</translation>
    </message>
    <message>
        <source>chiller_x30_comm_run_ctl</source>
        <translation>X30 통신 운전 제어</translation>
    </message>
    <message>
        <source>chiller_x30_operation</source>
        <translation>X30 운전</translation>
    </message>
    <message>
        <source>chiller_inv_error_clear</source>
        <translation>인버터 에러 해제</translation>
    </message>
    <message>
        <source>chiller_mbc</source>
        <translation>MBC</translation>
    </message>
    <message>
        <source>chiller_mbc_ctl</source>
        <translation>MBC 제어</translation>
    </message>
    <message>
        <source>chiller_tuning_mode</source>
        <translation>튜닝 모드</translation>
    </message>
    <message>
        <source>chiller_mbc_error_clear</source>
        <translation>MBC 에러 해제</translation>
    </message>
    <message>
        <source>chiller_auto_clearance</source>
        <translation>자동 간극</translation>
    </message>
    <message>
        <source>power_relay</source>
        <translation>전원 릴레이</translation>
    </message>
    <message>
        <source>emer_comp_pi_increment</source>
        <translation>압축기 PI 증분</translation>
    </message>
    <message>
        <source>emer_inv2_preheat</source>
        <translation>인버터2 예열</translation>
    </message>
    <message>
        <source>emergency_step_fan1_control</source>
        <translation>비상 단계 팬1 제어</translation>
    </message>
    <message>
        <source>emergency_step_fan2_control</source>
        <translation>비상 단계 팬2 제어</translation>
    </message>
    <message>
        <source>emergency_dehumidify</source>
        <translation>비상 제습</translation>
    </message>
    <message>
        <source>emer_idu_capacity_sum</source>
        <translation>실내기 용량 합계</translation>
    </message>
    <message>
        <source>chiller_emer_control_temp_p</source>
        <translation>제어 온도 P</translation>
    </message>
    <message>
        <source>chiller_emer_control_temp_i</source>
        <translation>제어 온도 I</translation>
    </message>
    <message>
        <source>chiller_emer_control_temp_d</source>
        <translation>제어 온도 D</translation>
    </message>
    <message>
        <source>chiller_emer_temp_autorun</source>
        <translation>온도 자동 운전</translation>
    </message>
    <message>
        <source>chiller_emer_temp_autostop</source>
        <translation>온도 자동 정지</translation>
    </message>
    <message>
        <source>chiller_emer_motor_current</source>
        <translation>모터 전류</translation>
    </message>
    <message>
        <source>chiller_emer_limited_guidevain</source>
        <translation>제한 가이드 베인</translation>
    </message>
    <message>
        <source>chiller_emer_setting_eco_level</source>
        <translation>설정 이코노마이저 레벨</translation>
    </message>
    <message>
        <source>chiller_emer_eco_level_p</source>
        <translation>이코노마이저 레벨 P</translation>
    </message>
    <message>
        <source>chiller_emer_eco_level_i</source>
        <translation>이코노마이저 레벨 I</translation>
    </message>
    <message>
        <source>chiller_emer_setting_eco_level2</source>
        <translation>설정 이코노마이저 레벨2</translation>
    </message>
    <message>
        <source>chiller_emer_initial_eco_level</source>
        <translation>초기 이코노마이저 레벨</translation>
    </message>
    <message>
        <source>chiller_emer_setting_con_level</source>
        <translation>설정 응축 레벨</translation>
    </message>
    <message>
        <source>chiller_emer_con_level_p</source>
        <translation>응축 레벨 P</translation>
    </message>
    <message>
        <source>chiller_emer_con_level_i</source>
        <translation>응축 레벨 I</translation>
    </message>
    <message>
        <source>chiller_emer_setting_con_level2</source>
        <translation>설정 응축 레벨2</translation>
    </message>
    <message>
        <source>chiller_emer_initial_con_level</source>
        <translation>초기 응축 레벨</translation>
    </message>
    <message>
        <source>chiller_emer_timer_coolingwater_delay</source>
        <translation>타이머 냉각수 지연</translation>
    </message>
    <message>
        <source>chiller_emer_timer_vgd_delay</source>
        <translation>타이머 VGD 지연</translation>
    </message>
    <message>
        <source>chiller_emer_oil_circulation_run</source>
        <translation>오일 순환 운전</translation>
    </message>
    <message>
        <source>chiller_emer_oil_circulation_stop</source>
        <translation>오일 순환 정지</translation>
    </message>
    <message>
        <source>chiller_emer_oil_pressure_confirm</source>
        <translation>오일 압력 확인</translation>
    </message>
    <message>
        <source>chiller_emer_vain_closed_run</source>
        <translation>베인 닫힘 운전</translation>
    </message>
    <message>
        <source>chiller_emer_vain_closed_stop</source>
        <translation>베인 닫힘 정지</translation>
    </message>
    <message>
        <source>chiller_emer_vain_open_delay</source>
        <translation>베인 열림 지연</translation>
    </message>
    <message>
        <source>chiller_emer_comp_run_confirm</source>
        <translation>압축기 운전 확인</translation>
    </message>
    <message>
        <source>chiller_emer_comp_reset</source>
        <translation>압축기 리셋</translation>
    </message>
    <message>
        <source>chiller_emer_press_oil_diff</source>
        <translation>오일 차압</translation>
    </message>
    <message>
        <source>chiller_emer_temp_oil_high</source>
        <translation>오일 고온</translation>
    </message>
    <message>
        <source>chiller_emer_temp_comp_discharge_high</source>
        <translation>압축기 토출 고온</translation>
    </message>
    <message>
        <source>chiller_emer_temp_bearing_high</source>
        <translation>베어링 고온</translation>
    </message>
    <message>
        <source>chiller_emer_temp_motor_r_high</source>
        <translation>모터 R 고온</translation>
    </message>
    <message>
        <source>chiller_emer_temp_dew_low</source>
        <translation>이슬점 저온</translation>
    </message>
    <message>
        <source>chiller_emer_press_dew_low</source>
        <translation>이슬점 저압</translation>
    </message>
    <message>
        <source>chiller_emer_press_cond_high</source>
        <translation>응축 고압</translation>
    </message>
    <message>
        <source>chiller_emer_activation_cycle</source>
        <translation>활성화 주기</translation>
    </message>
    <message>
        <source>chiller_emer_activation_valve</source>
        <translation>활성화 밸브</translation>
    </message>
    <message>
        <source>chiller_output_rated_voltage</source>
        <translation>출력 정격 전압</translation>
    </message>
    <message>
        <source>chiller_output_frequency</source>
        <translation>출력 주파수</translation>
    </message>
    <message>
        <source>chiller_max_output_frequency</source>
        <translation>최대 출력 주파수</translation>
    </message>
    <message>
        <source>chiller_tb_start_frequency</source>
        <translation>TB 시작 주파수</translation>
    </message>
    <message>
        <source>chiller_tb_start_voltage</source>
        <translation>TB 시작 전압</translation>
    </message>
    <message>
        <source>chiller_tb_end_frequency</source>
        <translation>TB 종료 주파수</translation>
    </message>
    <message>
        <source>chiller_end_voltage</source>
        <translation>종료 전압</translation>
    </message>
    <message>
        <source>chiller_current_setting_value</source>
        <translation>전류 설정 값</translation>
    </message>
    <message>
        <source>chiller_carrier_frequency</source>
        <translation>캐리어 주파수</translation>
    </message>
    <message>
        <source>chiller_inv_stop_ctl</source>
        <translation>인버터 정지 제어</translation>
    </message>
    <message>
        <source>chiller_forward_direction_run</source>
        <translation>정방향 운전</translation>
    </message>
    <message>
        <source>chiller_emer_sw</source>
        <translation>비상 스위치</translation>
    </message>
    <message>
        <source>chiller_di3</source>
        <translation>디지털 입력3</translation>
    </message>
    <message>
        <source>chiller_start_rly</source>
        <translation>시작 릴레이</translation>
    </message>
    <message>
        <source>chiller_fan</source>
        <translation>팬</translation>
    </message>
    <message>
        <source>chiller_inv_error1</source>
        <translation>인버터 에러1</translation>
    </message>
    <message>
        <source>chiller_ctl1</source>
        <translation>제어1</translation>
    </message>
    <message>
        <source>chiller_u_trip</source>
        <translation>U 트립</translation>
    </message>
    <message>
        <source>chiller_v_trip</source>
        <translation>V 트립</translation>
    </message>
    <message>
        <source>chiller_w_trip</source>
        <translation>W 트립</translation>
    </message>
    <message>
        <source>chiller_inv_state_scr</source>
        <translation>인버터 상태 SCR</translation>
    </message>
    <message>
        <source>chiller_error_reset</source>
        <translation>에러 리셋</translation>
    </message>
    <message>
        <source>chiller_current_limit</source>
        <translation>전류 제한</translation>
    </message>
    <message>
        <source>chiller_ntc2_temp</source>
        <translation>NTC2 온도</translation>
    </message>
    <message>
        <source>chiller_gap_sensor_ma</source>
        <translation>갭 센서 MA</translation>
    </message>
    <message>
        <source>chiller_gap_sensor_mb</source>
        <translation>갭 센서 MB</translation>
    </message>
    <message>
        <source>chiller_gap_sensor_mc</source>
        <translation>갭 센서 MC</translation>
    </message>
    <message>
        <source>chiller_gap_sensor_md</source>
        <translation>갭 센서 MD</translation>
    </message>
    <message>
        <source>chiller_gap_sensor_ia</source>
        <translation>갭 센서 IA</translation>
    </message>
    <message>
        <source>chiller_gap_sensor_ib</source>
        <translation>갭 센서 IB</translation>
    </message>
    <message>
        <source>chiller_gap_sensor_ic</source>
        <translation>갭 센서 IC</translation>
    </message>
    <message>
        <source>chiller_gap_sensor_id</source>
        <translation>갭 센서 ID</translation>
    </message>
    <message>
        <source>chiller_gap_sensor_ta</source>
        <translation>갭 센서 TA</translation>
    </message>
    <message>
        <source>chiller_gap_sensor_tb</source>
        <translation>갭 센서 TB</translation>
    </message>
    <message>
        <source>chiller_mbc_ctl2</source>
        <translation>MBC 제어2</translation>
    </message>
    <message>
        <source>chiller_mbc_error</source>
        <translation>MBC 에러</translation>
    </message>
    <message>
        <source>doas_number</source>
        <translation>DOAS 주소</translation>
    </message>
    <message>
        <source>doas_model_info</source>
        <translation>모델 정보</translation>
    </message>
    <message>
        <source>doas_defrost_type</source>
        <translation>제상 종류</translation>
    </message>
    <message>
        <source>doas_forced_ref_cooling</source>
        <translation>강제 냉매 냉각</translation>
    </message>
    <message>
        <source>doas_control_lowpress</source>
        <translation>제어 저압</translation>
    </message>
    <message>
        <source>doas_control_highpress</source>
        <translation>제어 고압</translation>
    </message>
    <message>
        <source>doas_highpress_target</source>
        <translation>고압 목표</translation>
    </message>
    <message>
        <source>doas_lowpress_target</source>
        <translation>저압 목표</translation>
    </message>
    <message>
        <source>doas_controller_error</source>
        <translation>컨트롤러 에러</translation>
    </message>
    <message>
        <source>doas_outside_temp</source>
        <translation>외기 온도</translation>
    </message>
    <message>
        <source>doas_outside_humidity</source>
        <translation>외기 습도</translation>
    </message>
    <message>
        <source>doas_vent_temp</source>
        <translation>환기 온도</translation>
    </message>
    <message>
        <source>doas_vent_humidity</source>
        <translation>환기 습도</translation>
    </message>
    <message>
        <source>doas_indoor_temp</source>
        <translation>실내 온도</translation>
    </message>
    <message>
        <source>doas_indoor_humidity</source>
        <translation>실내 습도</translation>
    </message>
    <message>
        <source>doas_air_supply_temp</source>
        <translation>급기 온도</translation>
    </message>
    <message>
        <source>doas_air_supply_humidity</source>
        <translation>급기 습도</translation>
    </message>
    <message>
        <source>doas_main_coil_lat</source>
        <translation>메인 코일 토출 공기 온도</translation>
    </message>
    <message>
        <source>doas_mixing_temp</source>
        <translation>혼합 온도</translation>
    </message>
    <message>
        <source>doas_exhaust_temp</source>
        <translation>배기 온도</translation>
    </message>
    <message>
        <source>doas_co2_concentration</source>
        <translation>CO2 농도</translation>
    </message>
    <message>
        <source>doas_air_supply_diff_pressure_sensor</source>
        <translation>급기 차압 센서</translation>
    </message>
    <message>
        <source>doas_exhaust_diff_pressure_sensor</source>
        <translation>배기 차압 센서</translation>
    </message>
    <message>
        <source>doas_supply_fan_heatsink_temp</source>
        <translation>급기 팬 방열판 온도</translation>
    </message>
    <message>
        <source>doas_vent_fan_heatsink_temp</source>
        <translation>환기 팬 방열판 온도</translation>
    </message>
    <message>
        <source>doas_energy_wheel_heatsink_temp</source>
        <translation>에너지 휠 방열판 온도</translation>
    </message>
    <message>
        <source>doas_controlbox_temp</source>
        <translation>제어함 온도</translation>
    </message>
    <message>
        <source>doas_main_coil_oper_rate</source>
        <translation>메인 코일 가동률</translation>
    </message>
    <message>
        <source>doas_reheat_coil_oper_rate</source>
        <translation>재열 코일 가동률</translation>
    </message>
    <message>
        <source>doas_control_steps</source>
        <translation>제어 단계</translation>
    </message>
    <message>
        <source>doas_oper_mode</source>
        <translation>운전 모드</translation>
    </message>
    <message>
        <source>doas_sol_valve1</source>
        <translation>솔레노이드 밸브1</translation>
    </message>
    <message>
        <source>doas_sol_valve2</source>
        <translation>솔레노이드 밸브2</translation>
    </message>
    <message>
        <source>doas_outside_damper_oper_rate</source>
        <translation>외기 댐퍼 가동률</translation>
    </message>
    <message>
        <source>doas_exhaust_damper_oper_rate</source>
        <translation>배기 댐퍼 가동률</translation>
    </message>
    <message>
        <source>doas_mixed_damper_oper_rate</source>
        <translation>혼합 댐퍼 가동률</translation>
    </message>
    <message>
        <source>doas_supply_fan_oper_rate</source>
        <translation>급기 팬 가동률</translation>
    </message>
    <message>
        <source>doas_vent_fan_oper_rate</source>
        <translation>환기 팬 가동률</translation>
    </message>
    <message>
        <source>doas_energy_wheel_oper_rate</source>
        <translation>에너지 휠 가동률</translation>
    </message>
    <message>
        <source>doas_injection_temp_target</source>
        <translation>인젝션 온도 목표</translation>
    </message>
    <message>
        <source>doas_coil_temp_target</source>
        <translation>코일 온도 목표</translation>
    </message>
    <message>
        <source>doas_di_1</source>
        <translation>디지털 입력 1</translation>
    </message>
    <message>
        <source>doas_di_2</source>
        <translation>디지털 입력 2</translation>
    </message>
    <message>
        <source>doas_di_3</source>
        <translation>디지털 입력 3</translation>
    </message>
    <message>
        <source>doas_di_4</source>
        <translation>디지털 입력 4</translation>
    </message>
    <message>
        <source>doas_di_5</source>
        <translation>디지털 입력 5</translation>
    </message>
    <message>
        <source>doas_di_6</source>
        <translation>디지털 입력 6</translation>
    </message>
    <message>
        <source>doas_recovery_coil</source>
        <translation>회수 코일</translation>
    </message>
    <message>
        <source>doas_remove_latent_heat</source>
        <translation>잠열 제거</translation>
    </message>
    <message>
        <source>doas_auto_dry</source>
        <translation>자동 건조</translation>
    </message>
    <message>
        <source>doas_oper_on_off</source>
        <translation>운전 On/Off</translation>
    </message>
    <message>
        <source>doas_odu_defrost</source>
        <translation>실외기 제상</translation>
    </message>
    <message>
        <source>doas_economizer</source>
        <translation>이코노마이저</translation>
    </message>
    <message>
        <source>doas_low_exhaust_temp</source>
        <translation>배기 저온</translation>
    </message>
    <message>
        <source>doas_low_temp_oper_status</source>
        <translation>저온 운전 상태</translation>
    </message>
    <message>
        <source>doas_stable_reheat_coil</source>
        <translation>안정 재열 코일</translation>
    </message>
    <message>
        <source>doas_stable_main_coil</source>
        <translation>안정 메인 코일</translation>
    </message>
    <message>
        <source>doas_stable_comp</source>
        <translation>안정 압축기</translation>
    </message>
    <message>
        <source>doas_stable_odu</source>
        <translation>안정 실외기</translation>
    </message>
    <message>
        <source>doas_during_full_defrost</source>
        <translation>전체 제상 중</translation>
    </message>
    <message>
        <source>doas_during_forced_ref_cooling</source>
        <translation>강제 냉매 냉각 중</translation>
    </message>
    <message>
        <source>doas_heater_1</source>
        <translation>히터 1</translation>
    </message>
    <message>
        <source>doas_heater_2</source>
        <translation>히터 2</translation>
    </message>
    <message>
        <source>doas_do_1</source>
        <translation>디지털 출력 1</translation>
    </message>
    <message>
        <source>doas_do_2</source>
        <translation>디지털 출력 2</translation>
    </message>
    <message>
        <source>doas_do_3</source>
        <translation>디지털 출력 3</translation>
    </message>
    <message>
        <source>doas_do_4</source>
        <translation>디지털 출력 4</translation>
    </message>
    <message>
        <source>doas_do_5</source>
        <translation>디지털 출력 5</translation>
    </message>
    <message>
        <source>doas_do_6</source>
        <translation>디지털 출력 6</translation>
    </message>
    <message>
        <source>idu_capacity</source>
        <translation>용량</translation>
    </message>
    <message>
        <source>idu_mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>idu_wind</source>
        <translation>풍량</translation>
    </message>
    <message>
        <source>idu_eev</source>
        <translation>전자팽창밸브</translation>
    </message>
    <message>
        <source>idu_air_temp</source>
        <translation>공기 온도</translation>
    </message>
    <message>
        <source>idu_pipe_in_temp</source>
        <translation>배관 입구 온도</translation>
    </message>
    <message>
        <source>idu_pipe_out_temp</source>
        <translation>배관 출구 온도</translation>
    </message>
    <message>
        <source>idu_pipe_mid_temp</source>
        <translation>배관 중간 온도</translation>
    </message>
    <message>
        <source>idu_scsh</source>
        <translation>과냉각도/과열도</translation>
    </message>
    <message>
        <source>idu_type</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>idu_comm_count</source>
        <translation>통신 횟수</translation>
    </message>
    <message>
        <source>idu_central_control_address</source>
        <translation>중앙 제어 주소</translation>
    </message>
    <message>
        <source>idu_error_number</source>
        <translation>에러 번호</translation>
    </message>
    <message>
        <source>idu_out_humidity</source>
        <translation>실외 습도</translation>
    </message>
    <message>
        <source>idu_lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>idu_de_temp_scsh_tgt</source>
        <translation>DE 온도 과냉각도/과열도 목표</translation>
    </message>
    <message>
        <source>idu_de_temp_scsh_tgt_real</source>
        <translation>DE 온도 과냉각도/과열도 목표 실제</translation>
    </message>
    <message>
        <source>chiller_discharge_temp</source>
        <translation>토출 온도</translation>
    </message>
    <message>
        <source>chiller_oil_temp</source>
        <translation>오일 온도</translation>
    </message>
    <message>
        <source>chiller_bearing_temp</source>
        <translation>베어링 온도</translation>
    </message>
    <message>
        <source>chiller_motor_r</source>
        <translation>모터 R</translation>
    </message>
    <message>
        <source>chiller_motor_s</source>
        <translation>모터 S</translation>
    </message>
    <message>
        <source>chiller_motor_t</source>
        <translation>모터 T</translation>
    </message>
    <message>
        <source>chiller_oiltank_pressure</source>
        <translation>오일 탱크 압력</translation>
    </message>
    <message>
        <source>chiller_oilpump_pressure</source>
        <translation>오일 펌프 압력</translation>
    </message>
    <message>
        <source>chiller_axis_mean_current</source>
        <translation>축 평균 전류</translation>
    </message>
    <message>
        <source>chiller_axis_mean_voltage</source>
        <translation>축 평균 전압</translation>
    </message>
    <message>
        <source>chiller_axis_mean_power</source>
        <translation>축 평균 전원</translation>
    </message>
    <message>
        <source>sidu_dxc_number</source>
        <translation>실내기 번호</translation>
    </message>
    <message>
        <source>sidu_dxc_oa_temp</source>
        <translation>외기 온도</translation>
    </message>
    <message>
        <source>sidu_dxc_ra_temp</source>
        <translation>환기 온도</translation>
    </message>
    <message>
        <source>sidu_dxc_aircon</source>
        <translation>냉난방</translation>
    </message>
    <message>
        <source>sidu_dxc_vent</source>
        <translation>환기</translation>
    </message>
    <message>
        <source>sidu_awhp_number</source>
        <translation>실내기 번호</translation>
    </message>
    <message>
        <source>sidu_awhp_temp_choice</source>
        <translation>온도 선택</translation>
    </message>
    <message>
        <source>sidu_awhp_air_out_temp_targetting</source>
        <translation>공기 출구 온도 목표</translation>
    </message>
    <message>
        <source>sidu_awhp_heater_water_mode</source>
        <translation>히터 온수 모드</translation>
    </message>
    <message>
        <source>sidu_awhp_water_temp_targetting</source>
        <translation>수온 목표</translation>
    </message>
    <message>
        <source>sidu_awhp_heat_water_temp</source>
        <translation>온수 온도</translation>
    </message>
    <message>
        <source>sidu_awhp_water_in_temp</source>
        <translation>입수 온도</translation>
    </message>
    <message>
        <source>sidu_awhp_water_out_temp</source>
        <translation>출수 온도</translation>
    </message>
    <message>
        <source>sidu_awhp_heater</source>
        <translation>히터</translation>
    </message>
    <message>
        <source>sidu_awhp_heater_out_temp</source>
        <translation>히터 출구 온도</translation>
    </message>
    <message>
        <source>sidu_awhp_sun_temp</source>
        <translation>일사 온도</translation>
    </message>
    <message>
        <source>sidu_awhp_fcu</source>
        <translation>팬코일 유닛</translation>
    </message>
    <message>
        <source>sidu_awhp_thermostat</source>
        <translation>온도조절기</translation>
    </message>
    <message>
        <source>sidu_awhp_silent</source>
        <translation>저소음</translation>
    </message>
    <message>
        <source>sidu_awhp_cement_care</source>
        <translation>시멘트 케어</translation>
    </message>
    <message>
        <source>sidu_awhp_slight_trouble</source>
        <translation>경미 고장</translation>
    </message>
    <message>
        <source>sidu_awhp_critical_error</source>
        <translation>심각 에러</translation>
    </message>
    <message>
        <source>sidu_awhp_error_number</source>
        <translation>에러 번호</translation>
    </message>
    <message>
        <source>sidu_awhp_pump_mchiller</source>
        <translation>M칠러 펌프</translation>
    </message>
    <message>
        <source>sidu_awhp_serious_error</source>
        <translation>중대 에러</translation>
    </message>
    <message>
        <source>sidu_awhp_emergency_enable_space</source>
        <translation>비상 허용 공간</translation>
    </message>
    <message>
        <source>sidu_awhp_emergency_enable_dhw</source>
        <translation>비상 허용 급탕</translation>
    </message>
    <message>
        <source>sidu_awhp_indoor_operation_info</source>
        <translation>실내 운전 정보</translation>
    </message>
    <message>
        <source>sidu_awhp_power_dhw</source>
        <translation>전원 급탕</translation>
    </message>
    <message>
        <source>sidu_awhp_3party_modbus</source>
        <translation>서드파티 Modbus</translation>
    </message>
    <message>
        <source>sidu_awhp_room_temp1</source>
        <translation>실 온도1</translation>
    </message>
    <message>
        <source>sidu_awhp_room_temp2</source>
        <translation>실 온도2</translation>
    </message>
    <message>
        <source>sidu_awhp_mixzone_temp</source>
        <translation>혼합 존 온도</translation>
    </message>
    <message>
        <source>sidu_awhp_flow_sensor</source>
        <translation>유량 센서</translation>
    </message>
    <message>
        <source>sidu_awhp_flow_switch</source>
        <translation>유량 스위치</translation>
    </message>
    <message>
        <source>sidu_awhp_thermostat_cool</source>
        <translation>온도조절기 냉방</translation>
    </message>
    <message>
        <source>sidu_awhp_thermostat_heat</source>
        <translation>온도조절기 난방</translation>
    </message>
    <message>
        <source>sidu_awhp_thermostat_dhw</source>
        <translation>온도조절기 급탕</translation>
    </message>
    <message>
        <source>sidu_awhp_main_pump</source>
        <translation>메인 펌프</translation>
    </message>
    <message>
        <source>sidu_awhp_ext_pump</source>
        <translation>외부 펌프</translation>
    </message>
    <message>
        <source>sidu_awhp_mixing_pump</source>
        <translation>혼합 펌프</translation>
    </message>
    <message>
        <source>sidu_awhp_solar_pump</source>
        <translation>태양열 펌프</translation>
    </message>
    <message>
        <source>sidu_awhp_3way_valve_dhw</source>
        <translation>급탕 3방 밸브</translation>
    </message>
    <message>
        <source>sidu_awhp_mixer_open</source>
        <translation>믹서 열림</translation>
    </message>
    <message>
        <source>sidu_awhp_mixer_close</source>
        <translation>믹서 닫힘</translation>
    </message>
    <message>
        <source>sidu_awhp_heater_1step</source>
        <translation>히터 1단</translation>
    </message>
    <message>
        <source>sidu_awhp_heater_2step</source>
        <translation>히터 2단</translation>
    </message>
    <message>
        <source>sidu_awhp_booster_heater</source>
        <translation>부스터 히터</translation>
    </message>
    <message>
        <source>sidu_awhp_external_boiler</source>
        <translation>외부 보일러</translation>
    </message>
    <message>
        <source>sidu_awhp_2way_valve_cooling</source>
        <translation>냉방 2방 밸브</translation>
    </message>
    <message>
        <source>sidu_awhp_3way_valve_solar</source>
        <translation>태양열 3방 밸브</translation>
    </message>
    <message>
        <source>sidu_awhp_sg1</source>
        <translation>스마트 그리드1</translation>
    </message>
    <message>
        <source>sidu_awhp_sg2</source>
        <translation>스마트 그리드2</translation>
    </message>
    <message>
        <source>sidu_awhp_cn_ext</source>
        <translation>CN 외부</translation>
    </message>
    <message>
        <source>sidu_awhp_power_consumption</source>
        <translation>소비 전력</translation>
    </message>
    <message>
        <source>sidu_awhp_heating_power_consumption</source>
        <translation>난방 소비 전력</translation>
    </message>
    <message>
        <source>sidu_awhp_cooling_power_consumption</source>
        <translation>냉방 소비 전력</translation>
    </message>
    <message>
        <source>sidu_awhp_dhw_power_consumption</source>
        <translation>급탕 소비 전력</translation>
    </message>
    <message>
        <source>sidu_ghu_number</source>
        <translation>실내기 번호</translation>
    </message>
    <message>
        <source>sidu_showcase_number</source>
        <translation>실내기 번호</translation>
    </message>
    <message>
        <source>sidu_showcase_type</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>sidu_showcase_oper_state</source>
        <translation>운전 상태</translation>
    </message>
    <message>
        <source>sidu_showcase_oper_defrost</source>
        <translation>운전 제상</translation>
    </message>
    <message>
        <source>sidu_showcase_oper_refrigeration</source>
        <translation>운전 냉장</translation>
    </message>
    <message>
        <source>sidu_showcase_trouble_defrostiong</source>
        <translation>제상 고장</translation>
    </message>
    <message>
        <source>sidu_showcase_central_control_address</source>
        <translation>중앙 제어 주소</translation>
    </message>
    <message>
        <source>sidu_showcase_air_temp</source>
        <translation>공기 온도</translation>
    </message>
    <message>
        <source>sidu_showcase_defrost_temp</source>
        <translation>제상 온도</translation>
    </message>
    <message>
        <source>sidu_showcase_pipe_in_temp</source>
        <translation>배관 입구 온도</translation>
    </message>
    <message>
        <source>sidu_showcase_pipe_out_temp</source>
        <translation>배관 출구 온도</translation>
    </message>
    <message>
        <source>sidu_showcase_eev</source>
        <translation>전자팽창밸브</translation>
    </message>
    <message>
        <source>sidu_showcase_error</source>
        <translation>에러</translation>
    </message>
    <message>
        <source>sidu_showcase_target_temp</source>
        <translation>목표 온도</translation>
    </message>
    <message>
        <source>sidu_showcase_thermo_cap_temp</source>
        <translation>서모 상한 온도</translation>
    </message>
    <message>
        <source>sidu_showcase_sh_targetting</source>
        <translation>과열도 목표</translation>
    </message>
    <message>
        <source>sidu_showcase_trouble_pipe_in</source>
        <translation>배관 입구 고장</translation>
    </message>
    <message>
        <source>sidu_showcase_trouble_pipe_out</source>
        <translation>배관 출구 고장</translation>
    </message>
    <message>
        <source>sidu_showcase_comm_error</source>
        <translation>통신 에러</translation>
    </message>
    <message>
        <source>sidu_showcase_trouble_refrigeration</source>
        <translation>냉장 고장</translation>
    </message>
    <message>
        <source>sidu_fau_number</source>
        <translation>실내기 번호</translation>
    </message>
    <message>
        <source>sidu_fau_suction_temp</source>
        <translation>흡입 온도</translation>
    </message>
    <message>
        <source>sidu_whu_number</source>
        <translation>실내기 번호</translation>
    </message>
    <message>
        <source>sidu_whu_temp_choice</source>
        <translation>온도 선택</translation>
    </message>
    <message>
        <source>sidu_whu_air_out_temp_target</source>
        <translation>공기 출구 온도 목표</translation>
    </message>
    <message>
        <source>sidu_whu_heat_water_active</source>
        <translation>온수 활성</translation>
    </message>
    <message>
        <source>sidu_whu_heat_wtaer_temp_target</source>
        <translation>온수 온도 목표</translation>
    </message>
    <message>
        <source>sidu_whu_water_pump</source>
        <translation>워터 펌프</translation>
    </message>
    <message>
        <source>sidu_whu_heat_water_mode</source>
        <translation>온수 모드</translation>
    </message>
    <message>
        <source>sidu_whu_heat_water_temp</source>
        <translation>온수 온도</translation>
    </message>
    <message>
        <source>sidu_whu_water_in_temp</source>
        <translation>입수 온도</translation>
    </message>
    <message>
        <source>sidu_whu_water_out_temp</source>
        <translation>출수 온도</translation>
    </message>
    <message>
        <source>sidu_whu_temp_gap_target</source>
        <translation>온도 갭 목표</translation>
    </message>
    <message>
        <source>sidu_whu_temp_gap</source>
        <translation>온도 갭</translation>
    </message>
    <message>
        <source>sidu_whu_heater</source>
        <translation>히터</translation>
    </message>
    <message>
        <source>sidu_whu_heater_out_temp</source>
        <translation>히터 출구 온도</translation>
    </message>
    <message>
        <source>sidu_whu_fcu</source>
        <translation>팬코일 유닛</translation>
    </message>
    <message>
        <source>sidu_whu_flow_sw</source>
        <translation>유량 스위치</translation>
    </message>
    <message>
        <source>sidu_whu_relay1</source>
        <translation>릴레이1</translation>
    </message>
    <message>
        <source>sidu_whu_relay2</source>
        <translation>릴레이2</translation>
    </message>
    <message>
        <source>sidu_whu_2way</source>
        <translation>2방 밸브</translation>
    </message>
    <message>
        <source>sidu_whu_3way</source>
        <translation>3방 밸브</translation>
    </message>
    <message>
        <source>sidu_whu_water_heater</source>
        <translation>온수 히터</translation>
    </message>
    <message>
        <source>sidu_cascade_number</source>
        <translation>실내기 번호</translation>
    </message>
    <message>
        <source>sidu_cascade_temp_choice</source>
        <translation>온도 선택</translation>
    </message>
    <message>
        <source>sidu_cascade_air_out_temp_target</source>
        <translation>공기 출구 온도 목표</translation>
    </message>
    <message>
        <source>sidu_cascade_heat_water_active</source>
        <translation>온수 활성</translation>
    </message>
    <message>
        <source>sidu_cascade_water_temp_target</source>
        <translation>수온 목표</translation>
    </message>
    <message>
        <source>sidu_cascade_water_pump</source>
        <translation>워터 펌프</translation>
    </message>
    <message>
        <source>sidu_cascade_heat_water_mode</source>
        <translation>온수 모드</translation>
    </message>
    <message>
        <source>sidu_cascade_heat_water_temp</source>
        <translation>온수 온도</translation>
    </message>
    <message>
        <source>sidu_cascade_water_in_temp</source>
        <translation>입수 온도</translation>
    </message>
    <message>
        <source>sidu_cascade_water_out_temp</source>
        <translation>출수 온도</translation>
    </message>
    <message>
        <source>sidu_cascade_temp_gap</source>
        <translation>온도 갭</translation>
    </message>
    <message>
        <source>sidu_cascade_error</source>
        <translation>에러</translation>
    </message>
    <message>
        <source>sidu_cascade_heater</source>
        <translation>히터</translation>
    </message>
    <message>
        <source>sidu_cascade_heatsink_temp</source>
        <translation>방열판 온도</translation>
    </message>
    <message>
        <source>sidu_cascade_high_pressure</source>
        <translation>고압</translation>
    </message>
    <message>
        <source>sidu_cascade_low_pressure</source>
        <translation>저압</translation>
    </message>
    <message>
        <source>sidu_cascade_discharge_temp</source>
        <translation>토출 온도</translation>
    </message>
    <message>
        <source>sidu_cascade_input_current</source>
        <translation>입력 전류</translation>
    </message>
    <message>
        <source>sidu_cascade_comp1_up_voltage</source>
        <translation>압축기1 U상 전압</translation>
    </message>
    <message>
        <source>sidu_cascade_comp1_up_current</source>
        <translation>압축기1 U상 전류</translation>
    </message>
    <message>
        <source>sidu_cascade_comp1_targetting</source>
        <translation>압축기1 목표</translation>
    </message>
    <message>
        <source>sidu_cascade_comp1_trace</source>
        <translation>압축기1 현재값</translation>
    </message>
    <message>
        <source>sidu_cascade_eev</source>
        <translation>전자팽창밸브</translation>
    </message>
    <message>
        <source>sidu_cascade_4way</source>
        <translation>4방 밸브</translation>
    </message>
    <message>
        <source>sidu_cascade_hotgas</source>
        <translation>핫가스</translation>
    </message>
    <message>
        <source>sidu_cascade_fan_heatsink</source>
        <translation>팬 방열판</translation>
    </message>
    <message>
        <source>sidu_cascade_sump_heater</source>
        <translation>섬프 히터</translation>
    </message>
    <message>
        <source>sidu_cascade_fcu</source>
        <translation>팬코일 유닛</translation>
    </message>
    <message>
        <source>sidu_cascade_flow_sw</source>
        <translation>유량 스위치</translation>
    </message>
    <message>
        <source>sidu_cascade_suction_temp</source>
        <translation>흡입 온도</translation>
    </message>
    <message>
        <source>sidu_cascade_port_water_heater</source>
        <translation>온수 히터 포트</translation>
    </message>
    <message>
        <source>sidu_awhp_water_pump</source>
        <translation>워터 펌프</translation>
    </message>
    <message>
        <source>sidu_awhp_heat_shink_temp</source>
        <translation>방열판 온도</translation>
    </message>
    <message>
        <source>sidu_awhp_high_pressure</source>
        <translation>고압</translation>
    </message>
    <message>
        <source>sidu_awhp_low_pressure</source>
        <translation>저압</translation>
    </message>
    <message>
        <source>sidu_awhp_comp_targetting</source>
        <translation>압축기 목표</translation>
    </message>
    <message>
        <source>sidu_awhp_comp_current</source>
        <translation>압축기 전류</translation>
    </message>
    <message>
        <source>sidu_awhp_eev</source>
        <translation>전자팽창밸브</translation>
    </message>
    <message>
        <source>sidu_awhp_temp_gap</source>
        <translation>온도 갭</translation>
    </message>
    <message>
        <source>sidu_awhp_discharge_temp</source>
        <translation>토출 온도</translation>
    </message>
    <message>
        <source>sidu_awhp_flow_sw</source>
        <translation>유량 스위치</translation>
    </message>
    <message>
        <source>sidu_awhp_sump_heater</source>
        <translation>섬프 히터</translation>
    </message>
    <message>
        <source>sidu_awhp_fan_radiate_heat</source>
        <translation>팬 방열</translation>
    </message>
    <message>
        <source>sidu_awhp_hotgas</source>
        <translation>핫가스</translation>
    </message>
    <message>
        <source>sidu_awhp_heat_water_active</source>
        <translation>온수 활성</translation>
    </message>
    <message>
        <source>sidu_awhp_heat_water_temp_targetting</source>
        <translation>온수 온도 목표</translation>
    </message>
    <message>
        <source>sidu_whu_bypass</source>
        <translation>바이패스</translation>
    </message>
    <message>
        <source>sidu_whu_water_temp_targetting</source>
        <translation>수온 목표</translation>
    </message>
    <message>
        <source>sidu_cascade_bypass</source>
        <translation>바이패스</translation>
    </message>
    <message>
        <source>sidu_cascade_relay1</source>
        <translation>릴레이1</translation>
    </message>
    <message>
        <source>sidu_cascade_relay2</source>
        <translation>릴레이2</translation>
    </message>
    <message>
        <source>idu_2set_setting_fan_step</source>
        <translation>2세트 설정 팬 단계</translation>
    </message>
    <message>
        <source>idu_2set_oper_mode</source>
        <translation>2세트 운전 모드</translation>
    </message>
    <message>
        <source>idu_2set_setting_temp</source>
        <translation>2세트 설정 온도</translation>
    </message>
    <message>
        <source>idu_2set_auto</source>
        <translation>2세트 자동</translation>
    </message>
    <message>
        <source>idu_2set_cooling_max</source>
        <translation>2세트 냉방 최대</translation>
    </message>
    <message>
        <source>idu_2set_cooling_min</source>
        <translation>2세트 냉방 최소</translation>
    </message>
    <message>
        <source>idu_2set_heating_max</source>
        <translation>2세트 난방 최대</translation>
    </message>
    <message>
        <source>idu_2set_heatng_min</source>
        <translation>2세트 난방 최소</translation>
    </message>
    <message>
        <source>idu_2set_cooling_set_temp</source>
        <translation>2세트 냉방 설정 온도</translation>
    </message>
    <message>
        <source>idu_2set_heating_set_temp</source>
        <translation>2세트 난방 설정 온도</translation>
    </message>
    <message>
        <source>idu_2set_fan_step_trc</source>
        <translation>2세트 팬 단계 현재값</translation>
    </message>
    <message>
        <source>idu_2set_occupancy</source>
        <translation>2세트 재실</translation>
    </message>
    <message>
        <source>idu_2set_occupancy_sensor_exist</source>
        <translation>2세트 재실 센서 유무</translation>
    </message>
    <message>
        <source>idu_2set_exist</source>
        <translation>2세트 유무</translation>
    </message>
    <message>
        <source>idu_2set_thermo</source>
        <translation>2세트 서모</translation>
    </message>
    <message>
        <source>idu_2set_deadband</source>
        <translation>2세트 불감대</translation>
    </message>
    <message>
        <source>hru_gen_type</source>
        <translation>HRU 세대 종류</translation>
    </message>
    <message>
        <source>hru_gen4_number</source>
        <translation>HRU 번호</translation>
    </message>
    <message>
        <source>hru_gen4_pipe1_mode</source>
        <translation>배관1 모드</translation>
    </message>
    <message>
        <source>hru_gen4_pipe2_mode</source>
        <translation>배관2 모드</translation>
    </message>
    <message>
        <source>hru_gen4_pipe3_mode</source>
        <translation>배관3 모드</translation>
    </message>
    <message>
        <source>hru_gen4_pipe4_mode</source>
        <translation>배관4 모드</translation>
    </message>
    <message>
        <source>hru_gen4_pipe5_mode</source>
        <translation>배관5 모드</translation>
    </message>
    <message>
        <source>hru_gen4_pipe6_mode</source>
        <translation>배관6 모드</translation>
    </message>
    <message>
        <source>hru_gen4_pipe7_mode</source>
        <translation>배관7 모드</translation>
    </message>
    <message>
        <source>hru_gen4_pipe8_mode</source>
        <translation>배관8 모드</translation>
    </message>
    <message>
        <source>hru_gen4_eev_sub_c</source>
        <translation>과냉각 전자팽창밸브</translation>
    </message>
    <message>
        <source>hru_gen4_ad_temp_liquid_pipe_in</source>
        <translation>AD 온도 액관 입구</translation>
    </message>
    <message>
        <source>hru_gen4_ad_temp_sc_pipe_in</source>
        <translation>AD 온도 과냉각 배관 입구</translation>
    </message>
    <message>
        <source>hru_gen4_ad_temp_sc_pipe_out</source>
        <translation>AD 온도 과냉각 배관 출구</translation>
    </message>
    <message>
        <source>hru_gen4_pipe_state_zoning</source>
        <translation>배관 상태 조닝</translation>
    </message>
    <message>
        <source>hru_gen4_searched_idu_num</source>
        <translation>탐색된 실내기 수</translation>
    </message>
    <message>
        <source>hru_gen4_set_idu_num</source>
        <translation>설정 실내기 수</translation>
    </message>
    <message>
        <source>hru_gen4_connect1_idu1</source>
        <translation>연결1 실내기1</translation>
    </message>
    <message>
        <source>hru_gen4_connect1_idu2</source>
        <translation>연결1 실내기2</translation>
    </message>
    <message>
        <source>hru_gen4_connect2_idu1</source>
        <translation>연결2 실내기1</translation>
    </message>
    <message>
        <source>hru_gen4_connect2_idu2</source>
        <translation>연결2 실내기2</translation>
    </message>
    <message>
        <source>hru_gen4_connect3_idu1</source>
        <translation>연결3 실내기1</translation>
    </message>
    <message>
        <source>hru_gen4_connect3_idu2</source>
        <translation>연결3 실내기2</translation>
    </message>
    <message>
        <source>hru_gen4_connect4_idu1</source>
        <translation>연결4 실내기1</translation>
    </message>
    <message>
        <source>hru_gen4_connect4_idu2</source>
        <translation>연결4 실내기2</translation>
    </message>
    <message>
        <source>hru_gen4_connect5_idu1</source>
        <translation>연결5 실내기1</translation>
    </message>
    <message>
        <source>hru_gen4_connect5_idu2</source>
        <translation>연결5 실내기2</translation>
    </message>
    <message>
        <source>hru_gen4_connect6_idu1</source>
        <translation>연결6 실내기1</translation>
    </message>
    <message>
        <source>hru_gen4_connect6_idu2</source>
        <translation>연결6 실내기2</translation>
    </message>
    <message>
        <source>hru_gen4_connect7_idu1</source>
        <translation>연결7 실내기1</translation>
    </message>
    <message>
        <source>hru_gen4_connect7_idu2</source>
        <translation>연결7 실내기2</translation>
    </message>
    <message>
        <source>hru_gen4_connect8_idu1</source>
        <translation>연결8 실내기1</translation>
    </message>
    <message>
        <source>hru_gen4_connect8_idu2</source>
        <translation>연결8 실내기2</translation>
    </message>
    <message>
        <source>hru_gen4_pipe_search_end</source>
        <translation>배관 탐색 종료</translation>
    </message>
    <message>
        <source>hru_gen4_pipe_search_enable</source>
        <translation>배관 탐색 허용</translation>
    </message>
    <message>
        <source>hru_gen4_pipe1_ctrl_state</source>
        <translation>배관1 제어 상태</translation>
    </message>
    <message>
        <source>hru_gen4_pipe2_ctrl_state</source>
        <translation>배관2 제어 상태</translation>
    </message>
    <message>
        <source>hru_gen4_pipe3_ctrl_state</source>
        <translation>배관3 제어 상태</translation>
    </message>
    <message>
        <source>hru_gen4_pipe4_ctrl_state</source>
        <translation>배관4 제어 상태</translation>
    </message>
    <message>
        <source>hru_gen2_number</source>
        <translation>HRU 번호</translation>
    </message>
    <message>
        <source>hru_gen2_pipe_mode</source>
        <translation>배관 모드</translation>
    </message>
    <message>
        <source>hru_gen2_pipe2_mode</source>
        <translation>배관2 모드</translation>
    </message>
    <message>
        <source>hru_gen2_pipe3_mode</source>
        <translation>배관3 모드</translation>
    </message>
    <message>
        <source>hru_gen2_pipe4_mode</source>
        <translation>배관4 모드</translation>
    </message>
    <message>
        <source>hru_gen2_eev_sub_c</source>
        <translation>과냉각 전자팽창밸브</translation>
    </message>
    <message>
        <source>hru_gen2_ad_temp_liquid_pipe_in</source>
        <translation>AD 온도 액관 입구</translation>
    </message>
    <message>
        <source>hru_gen2_ad_temp_sc_pipe_in</source>
        <translation>AD 온도 과냉각 배관 입구</translation>
    </message>
    <message>
        <source>hru_gen2_ad_temp_sc_pipe_out</source>
        <translation>AD 온도 과냉각 배관 출구</translation>
    </message>
    <message>
        <source>hru_gen2_searched_idu_num</source>
        <translation>탐색된 실내기 수</translation>
    </message>
    <message>
        <source>hru_gen2_set_idu_num</source>
        <translation>설정 실내기 수</translation>
    </message>
    <message>
        <source>hru_gen2_pipe_search_end</source>
        <translation>배관 탐색 종료</translation>
    </message>
    <message>
        <source>hru_gen2_pipe_search_enable</source>
        <translation>배관 탐색 허용</translation>
    </message>
    <message>
        <source>hru_gen5_pipe1_mode</source>
        <translation>배관1 모드</translation>
    </message>
    <message>
        <source>hru_gen5_pipe2_mode</source>
        <translation>배관2 모드</translation>
    </message>
    <message>
        <source>hru_gen5_pipe3_mode</source>
        <translation>배관3 모드</translation>
    </message>
    <message>
        <source>hru_gen5_pipe4_mode</source>
        <translation>배관4 모드</translation>
    </message>
    <message>
        <source>hru_gen5_pipe5_mode</source>
        <translation>배관5 모드</translation>
    </message>
    <message>
        <source>hru_gen5_pipe6_mode</source>
        <translation>배관6 모드</translation>
    </message>
    <message>
        <source>hru_gen5_pipe7_mode</source>
        <translation>배관7 모드</translation>
    </message>
    <message>
        <source>hru_gen5_pipe8_mode</source>
        <translation>배관8 모드</translation>
    </message>
    <message>
        <source>hru_gen5_eev_sub_c</source>
        <translation>과냉각 전자팽창밸브</translation>
    </message>
    <message>
        <source>hru_gen5_ad_temp_liquid_pipe_in</source>
        <translation>AD 온도 액관 입구</translation>
    </message>
    <message>
        <source>hru_gen5_ad_temp_sc_pipe_in</source>
        <translation>AD 온도 과냉각 배관 입구</translation>
    </message>
    <message>
        <source>hru_gen5_ad_temp_sc_pipe_out</source>
        <translation>AD 온도 과냉각 배관 출구</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_state_zoning</source>
        <translation>배관 상태 조닝</translation>
    </message>
    <message>
        <source>hru_gen5_searched_idu_num</source>
        <translation>탐색된 실내기 수</translation>
    </message>
    <message>
        <source>hru_gen5_set_idu_num</source>
        <translation>설정 실내기 수</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect1_idu1</source>
        <translation>배관 연결1 실내기1</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect1_idu2</source>
        <translation>배관 연결1 실내기2</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect2_idu1</source>
        <translation>배관 연결2 실내기1</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect2_idu2</source>
        <translation>배관 연결2 실내기2</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect3_idu1</source>
        <translation>배관 연결3 실내기1</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect3_idu2</source>
        <translation>배관 연결3 실내기2</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect4_idu1</source>
        <translation>배관 연결4 실내기1</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect4_idu2</source>
        <translation>배관 연결4 실내기2</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect5_idu1</source>
        <translation>배관 연결5 실내기1</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect5_idu2</source>
        <translation>배관 연결5 실내기2</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect6_idu1</source>
        <translation>배관 연결6 실내기1</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect6_idu2</source>
        <translation>배관 연결6 실내기2</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect7_idu1</source>
        <translation>배관 연결7 실내기1</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect7_idu2</source>
        <translation>배관 연결7 실내기2</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect8_idu1</source>
        <translation>배관 연결8 실내기1</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_connect8_idu2</source>
        <translation>배관 연결8 실내기2</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_search_end</source>
        <translation>배관 탐색 종료</translation>
    </message>
    <message>
        <source>hru_gen5_pipe_search_enable</source>
        <translation>배관 탐색 허용</translation>
    </message>
    <message>
        <source>hru_gen5_pipe1_ctrl_state</source>
        <translation>배관1 제어 상태</translation>
    </message>
    <message>
        <source>hru_gen5_pipe2_ctrl_state</source>
        <translation>배관2 제어 상태</translation>
    </message>
    <message>
        <source>hru_gen5_pipe3_ctrl_state</source>
        <translation>배관3 제어 상태</translation>
    </message>
    <message>
        <source>hru_gen5_pipe4_ctrl_state</source>
        <translation>배관4 제어 상태</translation>
    </message>
    <message>
        <source>hru_gen5_mid_eev1</source>
        <translation>중간 전자팽창밸브1</translation>
    </message>
    <message>
        <source>hru_gen5_mid_eev2</source>
        <translation>중간 전자팽창밸브2</translation>
    </message>
    <message>
        <source>hru_gen5_mid_eev3</source>
        <translation>중간 전자팽창밸브3</translation>
    </message>
    <message>
        <source>hru_gen5_mid_eev4</source>
        <translation>중간 전자팽창밸브4</translation>
    </message>
    <message>
        <source>hru_gen5_mid_eev5</source>
        <translation>중간 전자팽창밸브5</translation>
    </message>
    <message>
        <source>hru_gen5_mid_eev6</source>
        <translation>중간 전자팽창밸브6</translation>
    </message>
    <message>
        <source>hru_gen5_mid_eev7</source>
        <translation>중간 전자팽창밸브7</translation>
    </message>
    <message>
        <source>hru_gen5_mid_eev8</source>
        <translation>중간 전자팽창밸브8</translation>
    </message>
    <message>
        <source>hru_gen5_master_type</source>
        <translation>마스터 종류</translation>
    </message>
    <message>
        <source>hru_gen5_version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>hru_gen5_number</source>
        <translation>HRU 번호</translation>
    </message>
    <message>
        <source>hru_gen5_sw_version</source>
        <translation>S/W 버전</translation>
    </message>
    <message>
        <source>testrun_type</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>testrun_step</source>
        <translation>단계</translation>
    </message>
    <message>
        <source>testrun_total_ref</source>
        <translation>총 냉매량</translation>
    </message>
    <message>
        <source>testrun_completed</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>testrun_remain_time</source>
        <translation>잔여 시간</translation>
    </message>
    <message>
        <source>testrun_error</source>
        <translation>에러</translation>
    </message>
    <message>
        <source>testrun_odu_eev_judge</source>
        <translation>실외기 전자팽창밸브 판정</translation>
    </message>
    <message>
        <source>testrun_idu_eev_judge</source>
        <translation>실내기 전자팽창밸브 판정</translation>
    </message>
    <message>
        <source>testrun_ref_judge</source>
        <translation>냉매 판정</translation>
    </message>
    <message>
        <source>testrun_required_ref</source>
        <translation>필요 냉매량</translation>
    </message>
    <message>
        <source>testrun_realtime_calc_mass</source>
        <translation>실시간 계산 질량</translation>
    </message>
    <message>
        <source>testrun_realtime_calc_per</source>
        <translation>실시간 계산 당</translation>
    </message>
    <message>
        <source>testrun_display_step</source>
        <translation>표시 단계</translation>
    </message>
    <message>
        <source>testrun_basic_ref</source>
        <translation>기본 냉매량</translation>
    </message>
    <message>
        <source>testrun_ref_unit</source>
        <translation>냉매 단위</translation>
    </message>
    <message>
        <source>testrun_step_info</source>
        <translation>단계 정보</translation>
    </message>
    <message>
        <source>emer_pc_ctrl</source>
        <translation>PC 제어</translation>
    </message>
    <message>
        <source>emer_inv1_discharge</source>
        <translation>인버터1 토출</translation>
    </message>
    <message>
        <source>emer_inv2_discharge</source>
        <translation>인버터2 토출</translation>
    </message>
    <message>
        <source>emer_power_relay1</source>
        <translation>전원 릴레이1</translation>
    </message>
    <message>
        <source>emer_power_relay2</source>
        <translation>전원 릴레이2</translation>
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
        <translation>압축기1 과부하</translation>
    </message>
    <message>
        <source>emer_comp2_overload</source>
        <translation>압축기2 과부하</translation>
    </message>
    <message>
        <source>emer_ipm_limit1</source>
        <translation>IPM 제한1</translation>
    </message>
    <message>
        <source>emer_ipm_limit2</source>
        <translation>IPM 제한2</translation>
    </message>
    <message>
        <source>emer_input_current_limit1</source>
        <translation>입력 전류 제한1</translation>
    </message>
    <message>
        <source>emer_input_current_limit2</source>
        <translation>입력 전류 제한2</translation>
    </message>
    <message>
        <source>emer_input_voltage_limit1</source>
        <translation>입력 전압 제한1</translation>
    </message>
    <message>
        <source>emer_input_voltage_limit2</source>
        <translation>입력 전압 제한2</translation>
    </message>
    <message>
        <source>emer_comp_step</source>
        <translation>압축기 단계</translation>
    </message>
    <message>
        <source>emer_fan_step</source>
        <translation>팬 단계</translation>
    </message>
    <message>
        <source>emer_eev_step</source>
        <translation>전자팽창밸브 단계</translation>
    </message>
    <message>
        <source>emer_sceev_step</source>
        <translation>과냉각 전자팽창밸브 단계</translation>
    </message>
    <message>
        <source>emer_4way</source>
        <translation>4방 밸브</translation>
    </message>
    <message>
        <source>emer_discharge_temp_tgt</source>
        <translation>토출 온도 목표</translation>
    </message>
    <message>
        <source>emer_lowpress_slope</source>
        <translation>저압 기울기</translation>
    </message>
    <message>
        <source>emer_comp1_stop_cond</source>
        <translation>압축기1 정지 조건</translation>
    </message>
    <message>
        <source>emer_comp2_stop_cond</source>
        <translation>압축기2 정지 조건</translation>
    </message>
    <message>
        <source>emer_defrost_step</source>
        <translation>제상 단계</translation>
    </message>
    <message>
        <source>emer_defrost_flag</source>
        <translation>제상 플래그</translation>
    </message>
    <message>
        <source>emer_menuset_status</source>
        <translation>메뉴 설정 상태</translation>
    </message>
    <message>
        <source>emer_menu_category</source>
        <translation>메뉴 카테고리</translation>
    </message>
    <message>
        <source>emer_highpress_shoot_limit</source>
        <translation>고압 상승 제한</translation>
    </message>
    <message>
        <source>emer_inv_up_limit</source>
        <translation>인버터 상한</translation>
    </message>
    <message>
        <source>emer_lowtemp_oper_cool</source>
        <translation>저온 운전 냉방</translation>
    </message>
    <message>
        <source>emer_ipm_limit</source>
        <translation>IPM 제한</translation>
    </message>
    <message>
        <source>emer_dome_limit</source>
        <translation>돔 제한</translation>
    </message>
    <message>
        <source>emer_press_limit</source>
        <translation>압력 제한</translation>
    </message>
    <message>
        <source>emer_press_latio_limit</source>
        <translation>압력비 제한</translation>
    </message>
    <message>
        <source>emer_liquid_heat</source>
        <translation>액 난방</translation>
    </message>
    <message>
        <source>emer_liquid_back_oper</source>
        <translation>액백 운전</translation>
    </message>
    <message>
        <source>emer_liquid_cool</source>
        <translation>액 냉방</translation>
    </message>
    <message>
        <source>emer_liquid_none_oper</source>
        <translation>액 없음 운전</translation>
    </message>
    <message>
        <source>emer_defrost_cond</source>
        <translation>제상 조건</translation>
    </message>
    <message>
        <source>emer_fdd_itr_flag</source>
        <translation>FDD ITR 플래그</translation>
    </message>
    <message>
        <source>emer_total_ref</source>
        <translation>총 냉매량</translation>
    </message>
    <message>
        <source>emer_fdd_standard_ref</source>
        <translation>FDD 기준 냉매</translation>
    </message>
    <message>
        <source>emer_fan_overload</source>
        <translation>팬 과부하</translation>
    </message>
    <message>
        <source>emer_vi_overheat</source>
        <translation>VI 과열</translation>
    </message>
    <message>
        <source>emer_tvi_overheat</source>
        <translation>TVI 과열</translation>
    </message>
    <message>
        <source>emer_running_state</source>
        <translation>운전 상태</translation>
    </message>
    <message>
        <source>emer_running_oper</source>
        <translation>운전 동작</translation>
    </message>
    <message>
        <source>emer_oil_return_step</source>
        <translation>오일 회수 단계</translation>
    </message>
    <message>
        <source>emer_target_rpm</source>
        <translation>목표 RPM</translation>
    </message>
    <message>
        <source>emer_comp1_control_step</source>
        <translation>압축기1 제어 단계</translation>
    </message>
    <message>
        <source>emer_comp1_min_max_limit</source>
        <translation>압축기1 최소/최대 제한</translation>
    </message>
    <message>
        <source>emer_comp1_stage_limit</source>
        <translation>압축기1 단계 제한</translation>
    </message>
    <message>
        <source>emer_hotgas_control_limit</source>
        <translation>핫가스 제어 제한</translation>
    </message>
    <message>
        <source>emer_receiver_control_limit</source>
        <translation>리시버 제어 제한</translation>
    </message>
    <message>
        <source>emer_idu_control_limit1</source>
        <translation>실내기 제어 제한1</translation>
    </message>
    <message>
        <source>emer_idu_control_limit2</source>
        <translation>실내기 제어 제한2</translation>
    </message>
    <message>
        <source>emer_idu_control_limit3</source>
        <translation>실내기 제어 제한3</translation>
    </message>
    <message>
        <source>emer_4way_turn</source>
        <translation>4방 밸브 전환</translation>
    </message>
    <message>
        <source>emer_oil_limit</source>
        <translation>오일 제한</translation>
    </message>
    <message>
        <source>emer_fan_control_step</source>
        <translation>팬 제어 단계</translation>
    </message>
    <message>
        <source>emer_fan_min_max_limit</source>
        <translation>팬 최소/최대 제한</translation>
    </message>
    <message>
        <source>emer_eev_control_step</source>
        <translation>전자팽창밸브 제어 단계</translation>
    </message>
    <message>
        <source>emer_eev_min_limit</source>
        <translation>전자팽창밸브 최소 제한</translation>
    </message>
    <message>
        <source>emer_eev_max_limit</source>
        <translation>전자팽창밸브 최대 제한</translation>
    </message>
    <message>
        <source>emer_phex_eev_control_step</source>
        <translation>판형 열교환기 전자팽창밸브 제어 단계</translation>
    </message>
    <message>
        <source>emer_phex_eev_min_limit</source>
        <translation>판형 열교환기 전자팽창밸브 최소 제한</translation>
    </message>
    <message>
        <source>emer_phex_eev_max_limit</source>
        <translation>판형 열교환기 전자팽창밸브 최대 제한</translation>
    </message>
    <message>
        <source>emer_sceev_control_step</source>
        <translation>과냉각 전자팽창밸브 제어 단계</translation>
    </message>
    <message>
        <source>emer_sceev_min_limit</source>
        <translation>과냉각 전자팽창밸브 최소 제한</translation>
    </message>
    <message>
        <source>emer_sceev_max_limit</source>
        <translation>과냉각 전자팽창밸브 최대 제한</translation>
    </message>
    <message>
        <source>emer_phex_3way_control_step</source>
        <translation>판형 열교환기 3방 밸브 제어 단계</translation>
    </message>
    <message>
        <source>emer_phex_3way_min_limit</source>
        <translation>판형 열교환기 3방 밸브 최소 제한</translation>
    </message>
    <message>
        <source>emer_phex_3way_max_limit</source>
        <translation>판형 열교환기 3방 밸브 최대 제한</translation>
    </message>
    <message>
        <source>emer_eng_3way_control_step</source>
        <translation>엔진 3방 밸브 제어 단계</translation>
    </message>
    <message>
        <source>emer_eng_3way_min_limit</source>
        <translation>엔진 3방 밸브 최소 제한</translation>
    </message>
    <message>
        <source>emer_eng_3way_max_limit</source>
        <translation>엔진 3방 밸브 최대 제한</translation>
    </message>
    <message>
        <source>emer_phex_overheat_target</source>
        <translation>판형 열교환기 과열 목표</translation>
    </message>
    <message>
        <source>emer_comp_stage_target</source>
        <translation>압축기 단계 목표</translation>
    </message>
    <message>
        <source>emer_where_stop</source>
        <translation>정지 위치</translation>
    </message>
    <message>
        <source>emer_hot_gas_step</source>
        <translation>핫가스 단계</translation>
    </message>
    <message>
        <source>emer_oil_return</source>
        <translation>오일 회수</translation>
    </message>
    <message>
        <source>emer_odu_step</source>
        <translation>실외기 단계</translation>
    </message>
    <message>
        <source>emer_idu_step</source>
        <translation>실내기 단계</translation>
    </message>
    <message>
        <source>emer_idu_motor_over_limit</source>
        <translation>실내기 모터 초과 제한</translation>
    </message>
    <message>
        <source>emer_liquid</source>
        <translation>액</translation>
    </message>
    <message>
        <source>emer_4way_success</source>
        <translation>4방 밸브 전환 성공</translation>
    </message>
    <message>
        <source>emer_stop_idu_step</source>
        <translation>정지 실내기 단계</translation>
    </message>
    <message>
        <source>emer_dev1</source>
        <translation>장치1</translation>
    </message>
    <message>
        <source>emer_dev2</source>
        <translation>장치2</translation>
    </message>
    <message>
        <source>emer_dev3</source>
        <translation>장치3</translation>
    </message>
    <message>
        <source>emer_dipsw1</source>
        <translation>딥스위치1</translation>
    </message>
    <message>
        <source>emer_dipsw2</source>
        <translation>딥스위치2</translation>
    </message>
    <message>
        <source>emer_dipsw3</source>
        <translation>딥스위치3</translation>
    </message>
    <message>
        <source>emer_dipsw4</source>
        <translation>딥스위치4</translation>
    </message>
    <message>
        <source>emer_dipsw5</source>
        <translation>딥스위치5</translation>
    </message>
    <message>
        <source>emer_dipsw6</source>
        <translation>딥스위치6</translation>
    </message>
    <message>
        <source>emer_dipsw7</source>
        <translation>딥스위치7</translation>
    </message>
    <message>
        <source>emer_acs_comm</source>
        <translation>ACS 통신</translation>
    </message>
    <message>
        <source>emer_io_comm</source>
        <translation>IO 통신</translation>
    </message>
    <message>
        <source>emer_idu_comm</source>
        <translation>실내기 통신</translation>
    </message>
    <message>
        <source>emer_inv_comm</source>
        <translation>인버터 통신</translation>
    </message>
    <message>
        <source>emer_odu_comm</source>
        <translation>실외기 통신</translation>
    </message>
    <message>
        <source>emer_external_comm</source>
        <translation>외부 통신</translation>
    </message>
    <message>
        <source>emer_eep_comm</source>
        <translation>EEP 통신</translation>
    </message>
    <message>
        <source>emer_comp_over_limit</source>
        <translation>압축기 초과 제한</translation>
    </message>
    <message>
        <source>emer_ipm_over_limit</source>
        <translation>IPM 초과 제한</translation>
    </message>
    <message>
        <source>emer_comp_limit_vt</source>
        <translation>압축기 제한 전압</translation>
    </message>
    <message>
        <source>emer_vi_eev_control</source>
        <translation>VI 전자팽창밸브 제어</translation>
    </message>
    <message>
        <source>emer_vi_eev_increment</source>
        <translation>VI 전자팽창밸브 증분</translation>
    </message>
    <message>
        <source>emer_comp_limit_ct</source>
        <translation>압축기 제한 전류</translation>
    </message>
    <message>
        <source>emer_inv_preheat</source>
        <translation>인버터 예열</translation>
    </message>
    <message>
        <source>emer_reason_max_step</source>
        <translation>원인 최대 단계</translation>
    </message>
    <message>
        <source>emer_comp_default_step</source>
        <translation>압축기 기본 단계</translation>
    </message>
    <message>
        <source>emer_comp_mode</source>
        <translation>압축기 모드</translation>
    </message>
    <message>
        <source>emer_comp_max_step</source>
        <translation>압축기 최대 단계</translation>
    </message>
    <message>
        <source>emer_comp_min_step</source>
        <translation>압축기 최소 단계</translation>
    </message>
    <message>
        <source>emer_eev_mode</source>
        <translation>전자팽창밸브 모드</translation>
    </message>
    <message>
        <source>emer_fan_fuzzy_target</source>
        <translation>팬 퍼지 목표</translation>
    </message>
    <message>
        <source>emer_comp_ontime_contol</source>
        <translation>압축기 가동 시간 제어</translation>
    </message>
    <message>
        <source>emer_comp_fuzzy_increament</source>
        <translation>압축기 퍼지 증분</translation>
    </message>
    <message>
        <source>emer_eev_control_cycle</source>
        <translation>전자팽창밸브 제어 주기</translation>
    </message>
    <message>
        <source>emer_comp_ontime_control_cycle</source>
        <translation>압축기 가동 시간 제어 주기</translation>
    </message>
    <message>
        <source>emer_eev_fuzzy_increment</source>
        <translation>전자팽창밸브 퍼지 증분</translation>
    </message>
    <message>
        <source>emer_eev_ontime_increment</source>
        <translation>전자팽창밸브 가동 시간 증분</translation>
    </message>
    <message>
        <source>emer_low_ambient_operation</source>
        <translation>저외기 운전</translation>
    </message>
    <message>
        <source>emer_ct_limited</source>
        <translation>전류 제한</translation>
    </message>
    <message>
        <source>emer_over_ct_control</source>
        <translation>과전류 제어</translation>
    </message>
    <message>
        <source>emer_over_vt_control</source>
        <translation>과전압 제어</translation>
    </message>
    <message>
        <source>emer_mode_acm</source>
        <translation>모드 ACM</translation>
    </message>
    <message>
        <source>emer_comm_try_count</source>
        <translation>통신 재시도 횟수</translation>
    </message>
    <message>
        <source>emer_reset_timer</source>
        <translation>리셋 타이머</translation>
    </message>
    <message>
        <source>emer_standby_power_state</source>
        <translation>대기 전원 상태</translation>
    </message>
    <message>
        <source>emer_dc_peak_count</source>
        <translation>DC 피크 횟수</translation>
    </message>
    <message>
        <source>emer_dc_link_error_count</source>
        <translation>DC 링크 에러 횟수</translation>
    </message>
    <message>
        <source>emer_comp_error_count</source>
        <translation>압축기 에러 횟수</translation>
    </message>
    <message>
        <source>emer_ct2_error_count</source>
        <translation>전류2 에러 횟수</translation>
    </message>
    <message>
        <source>emer_pfc_error_count</source>
        <translation>PFC 에러 횟수</translation>
    </message>
    <message>
        <source>emer_fan_lock_count</source>
        <translation>팬 잠금 횟수</translation>
    </message>
    <message>
        <source>emer_inv_discharge_count</source>
        <translation>인버터 토출 횟수</translation>
    </message>
    <message>
        <source>emer_heatsink_count</source>
        <translation>방열판 횟수</translation>
    </message>
    <message>
        <source>emer_comp_overcurrent_count</source>
        <translation>압축기 과전류 횟수</translation>
    </message>
    <message>
        <source>emer_cpipe_count</source>
        <translation>C파이프 횟수</translation>
    </message>
    <message>
        <source>emer_highpress_switch_error_count</source>
        <translation>고압 스위치 에러 횟수</translation>
    </message>
    <message>
        <source>emer_sum_idu_capacity</source>
        <translation>실내기 용량 합계</translation>
    </message>
    <message>
        <source>emer_bypass_eev_control</source>
        <translation>바이패스 전자팽창밸브 제어</translation>
    </message>
    <message>
        <source>emer_liquid_eev_control</source>
        <translation>액 전자팽창밸브 제어</translation>
    </message>
    <message>
        <source>emer_showcase_on_control</source>
        <translation>쇼케이스 켜기 제어</translation>
    </message>
    <message>
        <source>emer_showcase_off_control</source>
        <translation>쇼케이스 끄기 제어</translation>
    </message>
    <message>
        <source>emer_oil_flag</source>
        <translation>오일 플래그</translation>
    </message>
    <message>
        <source>diagnose_highpress</source>
        <translation>고압</translation>
    </message>
    <message>
        <source>diagnose_lowpress</source>
        <translation>저압</translation>
    </message>
    <message>
        <source>diagnose_ratio</source>
        <translation>압축비</translation>
    </message>
    <message>
        <source>diagnose_ratio2</source>
        <translation>압축비2</translation>
    </message>
    <message>
        <source>diagnose_sc_eev</source>
        <translation>과냉각 전자팽창밸브</translation>
    </message>
    <message>
        <source>diagnose_suction</source>
        <translation>흡입</translation>
    </message>
    <message>
        <source>diagnose_condensing</source>
        <translation>응축</translation>
    </message>
    <message>
        <source>diagnose_evaporating</source>
        <translation>증발</translation>
    </message>
    <message>
        <source>diagnose_discharge_sh1</source>
        <translation>토출 과열도1</translation>
    </message>
    <message>
        <source>diagnose_discharge_tmp1</source>
        <translation>토출 온도1</translation>
    </message>
    <message>
        <source>diagnose_discharge_sh2</source>
        <translation>토출 과열도2</translation>
    </message>
    <message>
        <source>diagnose_discharge_tmp2</source>
        <translation>토출 온도2</translation>
    </message>
    <message>
        <source>emer_idu_th_on</source>
        <translation>실내기 서모 On</translation>
    </message>
    <message>
        <source>emer_sys_boiler_temp</source>
        <translation>시스템 보일러 온도</translation>
    </message>
    <message>
        <source>emer_comp_over_limited</source>
        <translation>압축기 초과 제한</translation>
    </message>
    <message>
        <source>emer_fan_over_limited</source>
        <translation>팬 초과 제한</translation>
    </message>
    <message>
        <source>emer_heatsink_over_limited</source>
        <translation>방열판 초과 제한</translation>
    </message>
    <message>
        <source>emer_heatsink_over2_limited</source>
        <translation>방열판 초과2 제한</translation>
    </message>
    <message>
        <source>emer_water_flow</source>
        <translation>물 유량</translation>
    </message>
    <message>
        <source>emer_vi_eev_step</source>
        <translation>VI 전자팽창밸브 단계</translation>
    </message>
    <message>
        <source>emer_hotgas_defrost_flag</source>
        <translation>핫가스 제상 플래그</translation>
    </message>
    <message>
        <source>odu_serial_m</source>
        <translation>실외기 (M)</translation>
    </message>
    <message>
        <source>odu_serial_s1</source>
        <translation>실외기 (S1)</translation>
    </message>
    <message>
        <source>odu_serial_s2</source>
        <translation>실외기 (S2)</translation>
    </message>
    <message>
        <source>odu_serial_s3</source>
        <translation>실외기 (S3)</translation>
    </message>
    <message>
        <source>odu_serial_m_ghp</source>
        <translation>GHP 실외기 (M)</translation>
    </message>
    <message>
        <source>odu_serial_m_kestra</source>
        <translation>Kestra 실외기 (M)</translation>
    </message>
    <message>
        <source>odu_turn_on_time_comp1</source>
        <translation>압축기1 가동 시간</translation>
    </message>
    <message>
        <source>odu_turn_on_time_comp2</source>
        <translation>압축기2 가동 시간</translation>
    </message>
    <message>
        <source>odu_turn_on_time_fan1</source>
        <translation>팬1 가동 시간</translation>
    </message>
    <message>
        <source>odu_turn_on_time_fan2</source>
        <translation>팬2 가동 시간</translation>
    </message>
    <message>
        <source>odu_turn_on_time_power</source>
        <translation>전원 가동 시간</translation>
    </message>
    <message>
        <source>idu_turn_on_time_comp</source>
        <translation>실내기 압축기 가동 시간</translation>
    </message>
    <message>
        <source>idu_turn_on_time_fan1_tgt</source>
        <translation>실내기 팬1 목표 가동 시간</translation>
    </message>
    <message>
        <source>idu_turn_on_time_fan1_trc</source>
        <translation>실내기 팬1 현재값 가동 시간</translation>
    </message>
    <message>
        <source>idu_turn_on_time_fan2_tgt</source>
        <translation>실내기 팬2 목표 가동 시간</translation>
    </message>
    <message>
        <source>idu_turn_on_time_fan2_trc</source>
        <translation>실내기 팬2 현재값 가동 시간</translation>
    </message>
    <message>
        <source>idu_turn_on_time_power</source>
        <translation>실내기 전원 가동 시간</translation>
    </message>
    <message>
        <source>idu_turn_on_time_fan_motor</source>
        <translation>실내기 팬 모터 가동 시간</translation>
    </message>
    <message>
        <source>idu_turn_on_time_unit</source>
        <translation>실내기 유닛 가동 시간</translation>
    </message>
    <message>
        <source>noise_25F</source>
        <translation>25Hz 대역</translation>
    </message>
    <message>
        <source>noise_31_5F</source>
        <translation>31.5Hz 대역</translation>
    </message>
    <message>
        <source>noise_40F</source>
        <translation>40Hz 대역</translation>
    </message>
    <message>
        <source>noise_50F</source>
        <translation>50Hz 대역</translation>
    </message>
    <message>
        <source>noise_63F</source>
        <translation>63Hz 대역</translation>
    </message>
    <message>
        <source>noise_80F</source>
        <translation>80Hz 대역</translation>
    </message>
    <message>
        <source>noise_100F</source>
        <translation>100Hz 대역</translation>
    </message>
    <message>
        <source>noise_125F</source>
        <translation>125Hz 대역</translation>
    </message>
    <message>
        <source>noise_160F</source>
        <translation>160Hz 대역</translation>
    </message>
    <message>
        <source>noise_200F</source>
        <translation>200Hz 대역</translation>
    </message>
    <message>
        <source>noise_250F</source>
        <translation>250Hz 대역</translation>
    </message>
    <message>
        <source>noise_315F</source>
        <translation>315Hz 대역</translation>
    </message>
    <message>
        <source>noise_400F</source>
        <translation>400Hz 대역</translation>
    </message>
    <message>
        <source>noise_500F</source>
        <translation>500Hz 대역</translation>
    </message>
    <message>
        <source>noise_630F</source>
        <translation>630Hz 대역</translation>
    </message>
    <message>
        <source>noise_800F</source>
        <translation>800Hz 대역</translation>
    </message>
    <message>
        <source>noise_1000F</source>
        <translation>1000Hz 대역</translation>
    </message>
    <message>
        <source>noise_1250F</source>
        <translation>1250Hz 대역</translation>
    </message>
    <message>
        <source>noise_1600F</source>
        <translation>1600Hz 대역</translation>
    </message>
    <message>
        <source>noise_2000F</source>
        <translation>2000Hz 대역</translation>
    </message>
    <message>
        <source>noise_2500F</source>
        <translation>2500Hz 대역</translation>
    </message>
    <message>
        <source>noise_3150F</source>
        <translation>3150Hz 대역</translation>
    </message>
    <message>
        <source>noise_4000F</source>
        <translation>4000Hz 대역</translation>
    </message>
    <message>
        <source>noise_5000F</source>
        <translation>5000Hz 대역</translation>
    </message>
    <message>
        <source>noise_6300F</source>
        <translation>6300Hz 대역</translation>
    </message>
    <message>
        <source>noise_overall</source>
        <translation>전체 소음</translation>
    </message>
    <message>
        <source>ecu_hw_name</source>
        <translation>ECU 하드웨어 이름</translation>
    </message>
    <message>
        <source>ecu_sw_ver_name</source>
        <translation>ECU S/W 버전 이름</translation>
    </message>
    <message>
        <source>ecu_sw_calibration_name</source>
        <translation>ECU S/W 보정 이름</translation>
    </message>
    <message>
        <source>ecu_coolant_temp</source>
        <translation>ECU 냉각액 온도</translation>
    </message>
    <message>
        <source>ecu_map</source>
        <translation>ECU MAP</translation>
    </message>
    <message>
        <source>ecu_map_state</source>
        <translation>ECU MAP 상태</translation>
    </message>
    <message>
        <source>ecu_engine_trace</source>
        <translation>ECU 엔진 현재값</translation>
    </message>
    <message>
        <source>ecu_battery_vt</source>
        <translation>ECU 배터리 전압</translation>
    </message>
    <message>
        <source>ecu_map_vt</source>
        <translation>ECU MAP 전압</translation>
    </message>
    <message>
        <source>ecu_tps_vt</source>
        <translation>ECU TPS 전압</translation>
    </message>
    <message>
        <source>ecu_tps2_vt</source>
        <translation>ECU TPS2 전압</translation>
    </message>
    <message>
        <source>ecu_relative_charge</source>
        <translation>ECU 상대 충전</translation>
    </message>
    <message>
        <source>ecu_actual_torque</source>
        <translation>ECU 실제 토크</translation>
    </message>
    <message>
        <source>ecu_ignition_output_cy1</source>
        <translation>ECU 점화 출력 실린더1</translation>
    </message>
    <message>
        <source>ecu_ignition_output_cy2</source>
        <translation>ECU 점화 출력 실린더2</translation>
    </message>
    <message>
        <source>ecu_ignition_output_cy3</source>
        <translation>ECU 점화 출력 실린더3</translation>
    </message>
    <message>
        <source>ecu_ignition_output_cy4</source>
        <translation>ECU 점화 출력 실린더4</translation>
    </message>
    <message>
        <source>ecu_camshaft_ctrl</source>
        <translation>ECU 캠샤프트 제어</translation>
    </message>
    <message>
        <source>ecu_engine_running_detected</source>
        <translation>ECU 엔진 운전 감지</translation>
    </message>
    <message>
        <source>ecu_syncro_succeed</source>
        <translation>ECU 동기화 성공</translation>
    </message>
    <message>
        <source>ecu_main_relay</source>
        <translation>ECU 메인 릴레이</translation>
    </message>
    <message>
        <source>ecu_condition_start</source>
        <translation>ECU 상태 시작</translation>
    </message>
    <message>
        <source>ecu_condition_power</source>
        <translation>ECU 상태 전원</translation>
    </message>
    <message>
        <source>ecu_ignition_switch</source>
        <translation>ECU 점화 스위치</translation>
    </message>
    <message>
        <source>ecu_malfunction_indicator</source>
        <translation>ECU 고장 표시등</translation>
    </message>
    <message>
        <source>ecu_dtc1</source>
        <translation>ECU 고장 코드1</translation>
    </message>
    <message>
        <source>ecu_dtc2</source>
        <translation>ECU 고장 코드2</translation>
    </message>
    <message>
        <source>ecu_dtc3</source>
        <translation>ECU 고장 코드3</translation>
    </message>
    <message>
        <source>ecu_dtc4</source>
        <translation>ECU 고장 코드4</translation>
    </message>
    <message>
        <source>ecu_dtc5</source>
        <translation>ECU 고장 코드5</translation>
    </message>
    <message>
        <source>ecu_dtc6</source>
        <translation>ECU 고장 코드6</translation>
    </message>
    <message>
        <source>ecu_dtc7</source>
        <translation>ECU 고장 코드7</translation>
    </message>
    <message>
        <source>ecu_dtc8</source>
        <translation>ECU 고장 코드8</translation>
    </message>
    <message>
        <source>ecu_dtc9</source>
        <translation>ECU 고장 코드9</translation>
    </message>
    <message>
        <source>misc_engine_driven_time</source>
        <translation>엔진 구동 시간</translation>
    </message>
    <message>
        <source>misc_oil_change_time</source>
        <translation>오일 교환 시간</translation>
    </message>
    <message>
        <source>misc_comp1_heater</source>
        <translation>압축기1 히터</translation>
    </message>
    <message>
        <source>misc_comp2_heater</source>
        <translation>압축기2 히터</translation>
    </message>
    <message>
        <source>misc_os_heater</source>
        <translation>오일 분리기 히터</translation>
    </message>
    <message>
        <source>misc_drain_heater</source>
        <translation>드레인 히터</translation>
    </message>
    <message>
        <source>misc_comp1_driven_time</source>
        <translation>압축기1 구동 시간</translation>
    </message>
    <message>
        <source>misc_comp2_driven_time</source>
        <translation>압축기2 구동 시간</translation>
    </message>
    <message>
        <source>misc_engine_starting_num</source>
        <translation>엔진 시동 횟수</translation>
    </message>
    <message>
        <source>misc_engine_starting_success</source>
        <translation>엔진 시동 성공</translation>
    </message>
    <message>
        <source>o2_front_sensor_voltage</source>
        <translation>O2 전방 센서 전압</translation>
    </message>
    <message>
        <source>o2_rear_sensor_voltage</source>
        <translation>O2 후방 센서 전압</translation>
    </message>
    <message>
        <source>lambda_compensation</source>
        <translation>람다 보상</translation>
    </message>
    <message>
        <source>lambda_value</source>
        <translation>람다 값</translation>
    </message>
    <message>
        <source>engine_oil_change_time</source>
        <translation>엔진 오일 교환 시간</translation>
    </message>
    <message>
        <source>lp_bypass</source>
        <translation>저압 바이패스</translation>
    </message>
    <message>
        <source>eng_oil_level</source>
        <translation>엔진 오일 레벨</translation>
    </message>
    <message>
        <source>oil_floter_coolingwater</source>
        <translation>오일 플로터 냉각수</translation>
    </message>
    <message>
        <source>hw_3way</source>
        <translation>급탕 3방 밸브</translation>
    </message>
    <message>
        <source>ghp_pump</source>
        <translation>GHP 펌프</translation>
    </message>
    <message>
        <source>ghp_discharge_temp</source>
        <translation>GHP 토출 온도</translation>
    </message>
    <message>
        <source>ecu_map_no</source>
        <translation>ECU MAP 번호</translation>
    </message>
    <message>
        <source>ecu_actuator</source>
        <translation>ECU 액추에이터</translation>
    </message>
    <message>
        <source>ecu_engine_load</source>
        <translation>ECU 엔진 부하</translation>
    </message>
    <message>
        <source>emer_ghp_engine_driven_time</source>
        <translation>엔진 구동 시간</translation>
    </message>
    <message>
        <source>emer_ghp_oil_change_time</source>
        <translation>오일 교환 시간</translation>
    </message>
    <message>
        <source>emer_ghp_comp_driven_time</source>
        <translation>압축기1 구동 시간</translation>
    </message>
    <message>
        <source>emer_ghp_comp2_driven_time</source>
        <translation>압축기2 구동 시간</translation>
    </message>
    <message>
        <source>emer_ghp_coolingwater_pump_driven_time</source>
        <translation>냉각수 펌프 구동 시간</translation>
    </message>
    <message>
        <source>emer_ghp_engine_oil_driven_time</source>
        <translation>엔진 오일 구동 시간</translation>
    </message>
    <message>
        <source>emer_engine_starting_number</source>
        <translation>엔진 시동 횟수</translation>
    </message>
    <message>
        <source>emer_ghp_comp_driven_number</source>
        <translation>압축기1 구동 횟수</translation>
    </message>
    <message>
        <source>emer_ghp_comp2_driven_number</source>
        <translation>압축기2 구동 횟수</translation>
    </message>
    <message>
        <source>emer_ghp_coolingwater_pump_driven_number</source>
        <translation>냉각수 펌프 구동 횟수</translation>
    </message>
    <message>
        <source>emer_ghp_engine_oil_driven_number</source>
        <translation>엔진 오일 구동 횟수</translation>
    </message>
    <message>
        <source>emer_drain_heater</source>
        <translation>드레인 히터</translation>
    </message>
    <message>
        <source>emer_os_heater</source>
        <translation>오일 분리기 히터</translation>
    </message>
    <message>
        <source>emer_comp1_heater</source>
        <translation>압축기1 히터</translation>
    </message>
    <message>
        <source>emer_comp2_heater</source>
        <translation>압축기2 히터</translation>
    </message>
    <message>
        <source>emer_ecu_error_compstageflag2</source>
        <translation>ECU 에러 압축기 단계 플래그2</translation>
    </message>
    <message>
        <source>emer_ecu_error_compstageflag</source>
        <translation>ECU 에러 압축기 단계 플래그</translation>
    </message>
    <message>
        <source>emer_ecu_error_tdc_sensorerror</source>
        <translation>ECU 에러 TDC 센서</translation>
    </message>
    <message>
        <source>emer_ecu_error_cps_sensorerror</source>
        <translation>ECU 에러 CPS 센서</translation>
    </message>
    <message>
        <source>emer_ecu_error_air_sensor</source>
        <translation>ECU 에러 공기 센서</translation>
    </message>
    <message>
        <source>emer_ecu_error_map_sensor</source>
        <translation>ECU 에러 MAP 센서</translation>
    </message>
    <message>
        <source>emer_ecu_error_etcpositionsensor</source>
        <translation>ECU 에러 ETC 위치 센서</translation>
    </message>
    <message>
        <source>emer_ecu_error_water_sensor</source>
        <translation>ECU 에러 물 센서</translation>
    </message>
    <message>
        <source>emer_ecu_error_rpm</source>
        <translation>ECU 에러 RPM</translation>
    </message>
    <message>
        <source>emer_ecu_error_cwtemphigh</source>
        <translation>ECU 에러 냉각수 온도 높음</translation>
    </message>
    <message>
        <source>emer_ecu_error_oil_sw_ondriven</source>
        <translation>ECU 에러 오일 스위치 구동 중</translation>
    </message>
    <message>
        <source>emer_ecu_error_oil_sw_onstop</source>
        <translation>ECU 에러 오일 스위치 정지 중</translation>
    </message>
    <message>
        <source>emer_ecu_error_cwtemplow</source>
        <translation>ECU 에러 냉각수 온도 낮음</translation>
    </message>
    <message>
        <source>emer_ecu_error_enginehighrpm</source>
        <translation>ECU 에러 엔진 고회전</translation>
    </message>
    <message>
        <source>emer_ecu_error_enginelowrpm</source>
        <translation>ECU 에러 엔진 저회전</translation>
    </message>
    <message>
        <source>emer_ecu_error_cranking</source>
        <translation>ECU 에러 크랭킹</translation>
    </message>
    <message>
        <source>emer_comp_stage_tgt</source>
        <translation>압축기 단계 목표</translation>
    </message>
    <message>
        <source>ai_odu_comm</source>
        <translation>AI 엔진 통신 상태</translation>
    </message>
    <message>
        <source>ai_odu_controller_ver</source>
        <translation>AI 컨트롤러 버전</translation>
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
        <translation>네트워크 사용 가능</translation>
    </message>
    <message>
        <source>ai_odu_app_status</source>
        <translation>앱 상태</translation>
    </message>
    <message>
        <source>ai_odu_smart_care</source>
        <translation>스마트 케어</translation>
    </message>
    <message>
        <source>ai_odu_energy_logic</source>
        <translation>에너지 로직</translation>
    </message>
    <message>
        <source>ai_odu_date_info</source>
        <translation>날짜 정보</translation>
    </message>
    <message>
        <source>ai_odu_energy_usage_per_day</source>
        <translation>일간 에너지 사용량</translation>
    </message>
    <message>
        <source>ai_odu_energy_saving_per_day</source>
        <translation>일간 에너지 절감량</translation>
    </message>
    <message>
        <source>ai_odu_energy_usage_per_week</source>
        <translation>주간 에너지 사용량</translation>
    </message>
    <message>
        <source>ai_odu_energy_saving_per_week</source>
        <translation>주간 에너지 절감량</translation>
    </message>
    <message>
        <source>ai_odu_energy_usage_per_month</source>
        <translation>월간 에너지 사용량</translation>
    </message>
    <message>
        <source>ai_odu_energy_saving_per_month</source>
        <translation>월간 에너지 절감량</translation>
    </message>
    <message>
        <source>ai_odu_energy_usage_per_year</source>
        <translation>연간 에너지 사용량</translation>
    </message>
    <message>
        <source>ai_odu_energy_saving_per_year</source>
        <translation>연간 에너지 절감량</translation>
    </message>
    <message>
        <source>ai_idu_smart_care_setting</source>
        <translation>스마트 케어 설정</translation>
    </message>
    <message>
        <source>ai_idu_smart_care_oper</source>
        <translation>스마트 케어 운전</translation>
    </message>
    <message>
        <source>ai_idu_comfort_zone</source>
        <translation>쾌적 존</translation>
    </message>
    <message>
        <source>ai_idu_wind_type</source>
        <translation>풍량 종류</translation>
    </message>
    <message>
        <source>ai_idu_additional_superheat</source>
        <translation>추가 과열도</translation>
    </message>
    <message>
        <source>ai_idu_pmv_temp_tgt</source>
        <translation>PMV 온도 목표</translation>
    </message>
    <message>
        <source>ai_idu_pmv_temp_trc</source>
        <translation>PMV 온도 현재값</translation>
    </message>
    <message>
        <source>ai_idu_instant_power_consumption</source>
        <translation>순시 소비 전력</translation>
    </message>
    <message>
        <source>auto_tuning_inv_enable</source>
        <translation>인버터 자동 튜닝 허용</translation>
    </message>
    <message>
        <source>auto_tuning_fan1_enable</source>
        <translation>팬1 자동 튜닝 허용</translation>
    </message>
    <message>
        <source>auto_tuning_fan2_enable</source>
        <translation>팬2 자동 튜닝 허용</translation>
    </message>
    <message>
        <source>auto_tuning_resistance</source>
        <translation>자동 튜닝 저항</translation>
    </message>
    <message>
        <source>auto_tuning_ld</source>
        <translation>자동 튜닝 Ld</translation>
    </message>
    <message>
        <source>auto_tuning_lq</source>
        <translation>자동 튜닝 Lq</translation>
    </message>
    <message>
        <source>auto_tuning_counter_elec</source>
        <translation>자동 튜닝 역기전력</translation>
    </message>
</context>
</TS>
