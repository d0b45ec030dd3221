<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Avex5ProtocolParser</name>
    <message>
        <source>limit_reason_comp_overload</source>
        <translation>압축기 과부하</translation>
    </message>
    <message>
        <source>limit_reason_limit_ct</source>
        <translation>입력 전류(CT) 제한</translation>
    </message>
    <message>
        <source>limit_reason_limit_temp</source>
        <translation>온도 제한</translation>
    </message>
    <message>
        <source>limit_reason_limit_vt</source>
        <translation>입력 전압(VT) 제한</translation>
    </message>
    <message>
        <source>limit_reason_limit_preheat</source>
        <translation>예열 제한</translation>
    </message>
</context>
</TS>
