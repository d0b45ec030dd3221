<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AbstractProtocolParser</name>
    <message>
        <source>Receiving serial number data ... (ODU %1)</source>
        <translation>시리얼 번호 데이터 수신 중 ... (실외기 %1)</translation>
    </message>
    <message>
        <source>Receiving serial number data ... (IDU %1)</source>
        <translation>시리얼 번호 데이터 수신 중 ... (실내기 %1)</translation>
    </message>
    <message>
        <source>Receiving serial number data ... (HRU %1)</source>
        <translation>시리얼 번호 데이터 수신 중 ... (HR 유닛 %1)</translation>
    </message>
    <message>
        <source>Serial numbers could not be read from every unit.</source>
        <translation>일부 유닛의 시리얼 번호를 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>lang_cycle_guide_text_ok</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>lang_cycle_guide_text_outdoor_environment</source>
        <translation>실외 온도가 운전 범위를 넘었습니다. 실외기 설치 환경과 주변 공기 흐름을 확인하세요.</translation>
    </message>
    <message>
        <source>lang_cycle_guide_text_heat_exchanger</source>
        <translation>고압이 높은데 실내 열교환이 적습니다. 실외 열교환기의 오염이나 막힘을 확인하세요.</translation>
    </message>
    <message>
        <source>lang_cycle_guide_text_indoor_heat_exchanger</source>
        <translation>번 실내기: 배관 입구 온도가 너무 낮습니다. 실내 열교환기, 필터, 팬을 확인하세요.</translation>
    </message>
    <message>
        <source>lang_cycle_guide_text_indoor_status</source>
        <translation>번 실내기: 배관 온도차가 다른 실내기와 다릅니다. 실내기 전자팽창밸브와 배관을 확인하세요.</translation>
    </message>
    <message>
        <source>lang_cycle_guide_text_shortage_refrigerant</source>
        <translation>실내 온도차가 작습니다. 냉매가 부족할 수 있습니다.</translation>
    </message>
    <message>
        <source>lang_cycle_guide_text_overcharge_refrigerant</source>
        <translation>전류 제한 중 저압이 높습니다. 냉매가 과충전되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>TXT_FDD_DEFAULT</source>
        <translation>-</translation>
    </message>
    <message>
        <source>TXT_FDD_STANDBY</source>
        <translation>대기</translation>
    </message>
    <message>
        <source>TXT_FDD_AUTOCHARGE_COOL</source>
        <translation>자동 냉매 충전 (냉방)</translation>
    </message>
    <message>
        <source>TXT_FDD_AUTOCHARGE_HEAT</source>
        <translation>자동 냉매 충전 (난방)</translation>
    </message>
    <message>
        <source>TXT_FDD_REF_JUDGMENT_COOL</source>
        <translation>냉매량 판정 (냉방)</translation>
    </message>
    <message>
        <source>TXT_FDD_REF_JUDGMENT_HEAT</source>
        <translation>냉매량 판정 (난방)</translation>
    </message>
    <message>
        <source>TXT_FDD_ITR_COOL</source>
        <translation>시운전 (냉방)</translation>
    </message>
    <message>
        <source>TXT_FDD_ITR_HEAT</source>
        <translation>시운전 (난방)</translation>
    </message>
    <message>
        <source>TXT_FDD_ITR_AUTO</source>
        <translation>시운전 (자동)</translation>
    </message>
    <message>
        <source>TXT_FDD_NORMAL</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>TXT_FDD_E01</source>
        <translation>E01: 통신 점검 실패</translation>
    </message>
    <message>
        <source>TXT_FDD_E02</source>
        <translation>E02: 유닛 대수 불일치</translation>
    </message>
    <message>
        <source>TXT_FDD_E03</source>
        <translation>E03: 센서 이상</translation>
    </message>
    <message>
        <source>TXT_FDD_E04</source>
        <translation>E04: 밸브 점검 실패</translation>
    </message>
    <message>
        <source>TXT_FDD_E05</source>
        <translation>E05: 배관 점검 실패</translation>
    </message>
    <message>
        <source>TXT_FDD_E06</source>
        <translation>E06: 시운전 가능 범위 벗어남</translation>
    </message>
    <message>
        <source>TXT_FDD_E07</source>
        <translation>E07: 냉매량 판정 실패</translation>
    </message>
    <message>
        <source>TXT_FDD_E08</source>
        <translation>E08: 시운전 중지</translation>
    </message>
    <message>
        <source>TXT_FDD_WAIT</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>TXT_FDD_READY</source>
        <translation>준비 완료</translation>
    </message>
    <message>
        <source>TXT_FDD_E12</source>
        <translation>E12: 시운전 중 에러 발생</translation>
    </message>
    <message>
        <source>TXT_FDD_E13</source>
        <translation>E13: 시운전 시간 초과</translation>
    </message>
    <message>
        <source>TXT_FDD_COMPLETED</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>TXT_REPORT_MESSAGE1_MORE</source>
        <translation>냉매량이 필요량보다 많습니다.</translation>
    </message>
    <message>
        <source>TXT_REPORT_MESSAGE2_LESS</source>
        <translation>냉매량이 필요량보다 적습니다.</translation>
    </message>
    <message>
        <source>TXT_REPORT_MESSAGE3_DISABLE</source>
        <translation>냉매량을 판정할 수 없습니다.</translation>
    </message>
    <message>
        <source>TXT_REPORT_MESSAGE4_NORMAL</source>
        <translation>냉매량이 정상입니다.</translation>
    </message>
    <message>
        <source>TXT_REPORT_MESSAGE4_SIDU</source>
        <translation>특수 실내기가 연결되어 냉매량을 판정하지 않습니다.</translation>
    </message>
    <message>
        <source>TXT_REPORT_EEV_MESSAGE1_CF</source>
        <translation>전자팽창밸브 점검 실패.</translation>
    </message>
    <message>
        <source>TXT_REPORT_EEV_MESSAGE2_CN</source>
        <translation>전자팽창밸브 점검 정상.</translation>
    </message>
    <message>
        <source>TXT_REPORT_EEV_MESSAGE3_C1</source>
        <translation>전자팽창밸브 점검: 확인이 필요한 밸브가 있습니다.</translation>
    </message>
</context>
</TS>
