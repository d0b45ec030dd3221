<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Settings</name>
    <message>
        <source>Connection will be closed.</source>
        <translation>연결이 종료됩니다.</translation>
    </message>
</context>
</TS>
