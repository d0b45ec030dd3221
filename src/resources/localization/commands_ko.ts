<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Ostrel</name>
    <message>
        <source>lang_sdk30_info</source>
        <translation>플랫폼의 저장소 정책이 바뀌어 Ostrel은 이제 자체 저장 공간에 데이터를 보관합니다. 저장된 사이클 데이터, 블랙박스 파일, 시운전 보고서는 파일 관리 메뉴에서 보고, 공유하고, 삭제할 수 있습니다.</translation>
    </message>
    <message>
        <source>Receiving blackbox data...</source>
        <translation>블랙박스 데이터를 받는 중...</translation>
    </message>
    <message>
        <source>lang_data</source>
        <translation>데이터</translation>
    </message>
    <message>
        <source>lang_blackbox</source>
        <translation>블랙박스</translation>
    </message>
    <message>
        <source>lang_test_run_report</source>
        <translation>시운전 보고서</translation>
    </message>
    <message>
        <source>lang_dir_serial_info</source>
        <translation>시리얼 번호 정보</translation>
    </message>
    <message>
        <source>lang_bb</source>
        <translation>블랙박스 저장(대용량)</translation>
    </message>
    <message>
        <source>lang_bb_event</source>
        <translation>블랙박스 저장(이벤트)</translation>
    </message>
    <message>
        <source>lang_sw_update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>lang_memory_reset</source>
        <translation>메모리 초기화</translation>
    </message>
    <message>
        <source>lang_menu_ai_fdd</source>
        <translation>AI FDD 보고서 출력</translation>
    </message>
    <message>
        <source>lang_memory_reset_info</source>
        <translation>AI 엔진 메모리가 초기화됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>lang_fdd_report_info</source>
        <translation>AI FDD 보고서를 출력합니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Please insert USB.</source>
        <translation>USB를 연결해 주십시오.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>lang_ai_fdd_eng_history</source>
        <translation>서비스 이력을 입력해 주십시오.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>lang_check_proceed</source>
        <translation>유닛 수를 확인한 후 다시 연결해 주십시오.</translation>
    </message>
</context>
<context>
    <name>ReportDataController</name>
    <message>
        <source>Saving test run data...</source>
        <translation>시운전 데이터를 저장하는 중...</translation>
    </message>
    <message>
        <source>Saving blackbox data...</source>
        <translation>블랙박스 데이터를 저장하는 중...</translation>
    </message>
</context>
<context>
    <name>sceneInfoDialogView</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
</TS>
