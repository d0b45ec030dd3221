<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Ostrel</name>
    <message>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>lang_itr_waiting_message</source>
        <translation>잠시 기다려 주세요...
시운전 정보를 수신하고 있습니다.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>It will be lost current connection.
Is it Ok?</source>
        <translation>현재 연결이 끊어집니다. 계속하시겠습니까?</translation>
    </message>
</context>
</TS>
