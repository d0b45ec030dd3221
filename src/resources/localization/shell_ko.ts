<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>MenuConfig</name>
    <message>
        <source>START SAVING</source>
        <translation>저장 시작</translation>
    </message>
    <message>
        <source>STOP SAVING</source>
        <translation>저장 중지</translation>
    </message>
    <message>
        <source>SAVE OPTIONS</source>
        <translation>저장 옵션</translation>
    </message>
    <message>
        <source>SAVE BLACK BOX</source>
        <translation>블랙박스 데이터 저장</translation>
    </message>
    <message>
        <source>RELEASE ITR REPORT</source>
        <translation>시운전 보고서 출력</translation>
    </message>
    <message>
        <source>UNIT CONVERSION</source>
        <translation>단위 변환</translation>
    </message>
    <message>
        <source>ODU Control</source>
        <translation>실외기 제어</translation>
    </message>
    <message>
        <source>IDU EEV Control</source>
        <translation>실내기 EEV 제어</translation>
    </message>
    <message>
        <source>Auto Test Run</source>
        <translation>자동 시운전</translation>
    </message>
    <message>
        <source>Test Run Info</source>
        <translation>시운전 정보</translation>
    </message>
    <message>
        <source>Emergency Info</source>
        <translation>비상 운전 정보</translation>
    </message>
    <message>
        <source>Noise Info</source>
        <translation>소음 정보</translation>
    </message>
    <message>
        <source>Serial Number Info</source>
        <translation>시리얼 번호 정보</translation>
    </message>
    <message>
        <source>ECU Info</source>
        <translation>ECU 정보</translation>
    </message>
    <message>
        <source>Misc Info</source>
        <translation>기타 정보</translation>
    </message>
    <message>
        <source>GLOSSARY</source>
        <translation>용어 설명</translation>
    </message>
    <message>
        <source>TERMS OF SERVICE</source>
        <translation>서비스 이용 약관</translation>
    </message>
    <message>
        <source>OPEN SOURCE LICENSE</source>
        <translation>오픈소스 라이선스</translation>
    </message>
    <message>
        <source>VIEW ITR REPORT</source>
        <translation>시운전 보고서 보기</translation>
    </message>
    <message>
        <source>Turn On Time Info</source>
        <translation>운전 시간 정보</translation>
    </message>
    <message>
        <source>lang_fault_diagnosis_menu</source>
        <translation>고장 진단</translation>
    </message>
    <message>
        <source>lang_menu_doas_info</source>
        <translation>DOAS 정보</translation>
    </message>
    <message>
        <source>lang_menu_doas_control</source>
        <translation>DOAS 수동 제어</translation>
    </message>
    <message>
        <source>lang_menu_deforst_control</source>
        <translation>자동 제상 제어</translation>
    </message>
    <message>
        <source>lang_menu_single_control</source>
        <translation>단독 제어</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>lang_file_management</source>
        <translation>파일 관리</translation>
    </message>
    <message>
        <source>lang_diagnose_avexcombi</source>
        <translation>진단 (Avex Combi)</translation>
    </message>
    <message>
        <source>lang_menu_cycle_diagnosis</source>
        <translation>사이클 진단</translation>
    </message>
    <message>
        <source>lang_auto_tuning_ctrl</source>
        <translation>자동 튜닝 제어</translation>
    </message>
    <message>
        <source>lang_show_bb</source>
        <translation>블랙박스 보기</translation>
    </message>
    <message>
        <source>lang_odu_info</source>
        <translation>모니터링 (실외기)</translation>
    </message>
    <message>
        <source>lang_idu_info</source>
        <translation>모니터링 (실내기)</translation>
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
        <translation>AI 고장 진단 보고서 출력</translation>
    </message>
    <message>
        <source>lang_denvia_ai</source>
        <translation>Denvia AI 엔진</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>데이터 관리</translation>
    </message>
    <message>
        <source>ADDITIONAL FUNCTION</source>
        <translation>부가 기능</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>DEVELOPMENT FUNCTION</source>
        <translation>개발자 옵션</translation>
    </message>
    <message>
        <source>DEBUG VIEWER</source>
        <translation>디버그 뷰어</translation>
    </message>
    <message>
        <source>DISPLAY LOW LEVEL DATA</source>
        <translation>로우 레벨 데이터 표시</translation>
    </message>
</context>
<context>
    <name>HomeViewLandscape</name>
    <message>
        <source>Data monitoring</source>
        <translation>데이터 모니터링</translation>
    </message>
    <message>
        <source>Data loading</source>
        <translation>데이터 불러오기</translation>
    </message>
    <message>
        <source>Trouble shooting guide</source>
        <translation>문제 해결 가이드</translation>
    </message>
    <message>
        <source>App update</source>
        <translation>앱 업데이트</translation>
    </message>
    <message>
        <source>Copyright (C) Ostrel. All rights reserved.</source>
        <translation>Copyright (C) Ostrel. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>HomeViewPortrait</name>
    <message>
        <source>Data monitoring</source>
        <translation>데이터 모니터링</translation>
    </message>
    <message>
        <source>Data loading</source>
        <translation>데이터 불러오기</translation>
    </message>
    <message>
        <source>Troubleshooting guide</source>
        <translation>문제 해결 가이드</translation>
    </message>
    <message>
        <source>App update</source>
        <translation>앱 업데이트</translation>
    </message>
    <message>
        <source>Copyright (C) Ostrel. All rights reserved.</source>
        <translation>Copyright (C) Ostrel. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>BottomBarLandscape</name>
    <message>
        <source>Data</source>
        <translation>데이터</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>그래프</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>사이클</translation>
    </message>
    <message>
        <source>IDU Control</source>
        <translation>실내기 제어</translation>
    </message>
</context>
<context>
    <name>BottomBarPortrait</name>
    <message>
        <source>Data</source>
        <translation>데이터</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>그래프</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>사이클</translation>
    </message>
    <message>
        <source>IDU Control</source>
        <translation>실내기 제어</translation>
    </message>
</context>
</TS>
