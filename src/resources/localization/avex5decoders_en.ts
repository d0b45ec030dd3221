<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Avex5ProtocolParser</name>
    <message>
        <source>limit_reason_comp_overload</source>
        <translation>Compressor overload</translation>
    </message>
    <message>
        <source>limit_reason_limit_ct</source>
        <translation>Input current (CT) limit</translation>
    </message>
    <message>
        <source>limit_reason_limit_temp</source>
        <translation>Temperature limit</translation>
    </message>
    <message>
        <source>limit_reason_limit_vt</source>
        <translation>Input voltage (VT) limit</translation>
    </message>
    <message>
        <source>limit_reason_limit_preheat</source>
        <translation>Preheat limit</translation>
    </message>
</context>
</TS>
