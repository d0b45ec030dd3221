<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ConnectionSettingScene</name>
    <message>
        <source>The serial port device can not be found.</source>
        <translation>Serial 포트 장치를 찾을수 없습니다.</translation>
    </message>
    <message>
        <source>error message serial</source>
        <translation>※ Ostrel 모듈 통신 연결 실패

아래 내용 확인후, 재 연결 바랍니다.
- COM 포트 연결 상태를 확인
- Ostrel 모듈의 DIP switch 설정 상태 확인</translation>
    </message>
    <message>
        <source>error message wifi</source>
        <translation>※ Ostrel 모듈 통신 연결 실패

아래 내용 확인후, 재 연결 바랍니다.
- Device의 Wifi 연결 상태 확인 (Denvia_Kestra_XXX 와 연결되어야 함)</translation>
    </message>
    <message>
        <source>lang_empty_info</source>
        <translation>현장정보를 모두 입력해주세요.</translation>
    </message>
</context>
<context>
    <name>view_connection_module</name>
    <message>
        <source>Communication module</source>
        <translation>통신 연결 방식</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Serial 통신</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth 통신</translation>
    </message>
    <message>
        <source>WiFi Socket</source>
        <translation>Wi-Fi 통신</translation>
    </message>
</context>
<context>
    <name>view_connection_checkstatus</name>
    <message>
        <source>Communication status</source>
        <translation>통신 연결 상태</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Serial 통신</translation>
    </message>
</context>
<context>
    <name>ConnectionSettingCheckStatusView</name>
    <message>
        <source>Serial Port</source>
        <translation>Serial 통신</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth 통신</translation>
    </message>
    <message>
        <source>WiFi Socket</source>
        <translation>Wi-Fi 통신</translation>
    </message>
</context>
<context>
    <name>view_connection_comport</name>
    <message>
        <source>Serial port selection</source>
        <translation>Serial 포트 설정</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>COM 포트</translation>
    </message>
    <message>
        <source>Dip-switch setup</source>
        <translation>DIP switch 설정</translation>
    </message>
    <message>
        <source>langConnectedPlace</source>
        <translation>연결 장소</translation>
    </message>
</context>
<context>
    <name>ConnectionSettingComPortView</name>
    <message>
        <source>dipswitch_info</source>
        <translation>※ 연결방법

1. DIP switch 가 없는 Ostrel 모듈 : DIP switch 설정 &gt; None 으로 설정

2. DIP switch 가 있는 Ostrel 모듈

 1) 연결 제품과 연결 장소 확인후, Ostrel 모듈의 DIP switch 설정 가이드에 따라 스위치를 설정한다.
   (DIP switch 설정시, USB 커넥터의 연결을 해제한 후 설정바랍니다.)

 2) Ostrel App &gt; DIP switch 설정을 동일하게 설정한다.
   (Serial 포트 설정 &gt; DIP switch 설정)</translation>
    </message>
</context>
<context>
    <name>view_connection_comportlist</name>
    <message>
        <source>ComPort List</source>
        <translation>COM 포트 리스트</translation>
    </message>
</context>
<context>
    <name>view_connection_baudrate</name>
    <message>
        <source>Dip-switch setup</source>
        <translation>DIP switch 설정</translation>
    </message>
</context>
<context>
    <name>view_connection_model</name>
    <message>
        <source>Model Selection</source>
        <translation>모델 선택</translation>
    </message>
    <message>
        <source>Model Type</source>
        <translation>모델 그룹</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>ODU</source>
        <translation>실외기</translation>
    </message>
    <message>
        <source>IDU</source>
        <translation>실내기</translation>
    </message>
    <message>
        <source>HRU</source>
        <translation>분배기</translation>
    </message>
    <message>
        <source>Refrigerant Type</source>
        <translation>냉매 종류</translation>
    </message>
    <message>
        <source>Distributor</source>
        <translation>전문점명</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>설치자명</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델정보</translation>
    </message>
    <message>
        <source>Site Name</source>
        <translation>현장명</translation>
    </message>
</context>
<context>
    <name>view_connection_modeltype</name>
    <message>
        <source>Model Type</source>
        <translation>모델 그룹</translation>
    </message>
</context>
<context>
    <name>view_connection_petname</name>
    <message>
        <source>Model Name</source>
        <translation>모델</translation>
    </message>
</context>
<context>
    <name>view_connection_connectplace</name>
    <message>
        <source>Connection Spot</source>
        <translation>연결 장소</translation>
    </message>
</context>
<context>
    <name>view_connection_refrigerant</name>
    <message>
        <source>Refrigerant Type</source>
        <translation>냉매 종류</translation>
    </message>
</context>
<context>
    <name>view_connection_odu</name>
    <message>
        <source>ODU</source>
        <translation>실외기</translation>
    </message>
</context>
</TS>
