<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ExternalCommLink</name>
    <message>
        <source>Form</source>
        <translation>외부 연동</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>서버 IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Port 설정</source>
        <translation>Port 설정</translation>
    </message>
    <message>
        <source>Port 해제</source>
        <translation>Port 해제</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Accept clients from other computers</source>
        <translation>다른 컴퓨터의 접속 허용</translation>
    </message>
    <message>
        <source>Port must be a number from 1 to 65535.</source>
        <translation>포트는 1부터 65535까지의 숫자여야 합니다.</translation>
    </message>
</context>
<context>
    <name>ExternalCommLinkController</name>
    <message>
        <source>Port must be a number from 1 to 65535.</source>
        <translation>포트는 1부터 65535까지의 숫자여야 합니다.</translation>
    </message>
    <message>
        <source>Cannot listen on port %1: %2</source>
        <translation>포트 %1에서 대기할 수 없습니다: %2</translation>
    </message>
</context>
</TS>
