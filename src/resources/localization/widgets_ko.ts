<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Save success!</source>
        <translation>저장되었습니다!</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>실패</translation>
    </message>
</context>
<context>
    <name>scene_notice_dialog</name>
    <message>
        <source>Do not show this again</source>
        <translation>다시 보지 않기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>Dlg_Widget</name>
    <message>
        <source>Please wait...</source>
        <translation>잠시 기다려 주십시오...</translation>
    </message>
</context>
</TS>
