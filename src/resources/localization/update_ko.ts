<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>UpdateController</name>
    <message>
        <source>lang_new_update_is_available.</source>
        <translation>새 업데이트가 있습니다.</translation>
    </message>
    <message>
        <source>lang_current_version</source>
        <translation>
현재 버전 : </translation>
    </message>
    <message>
        <source>lang_latest_available_version</source>
        <translation>
최신 버전 : </translation>
    </message>
    <message>
        <source>lang_download_guide_win</source>
        <translation>확인을 누르면 설치 파일을 내려받습니다.</translation>
    </message>
    <message>
        <source>please wait...</source>
        <translation>잠시 기다려 주십시오…</translation>
    </message>
    <message>
        <source>Download complete!

Download to :</source>
        <translation>다운로드 완료!

저장 위치 :</translation>
    </message>
    <message>
        <source>Download failed.

Please check your Internet connection</source>
        <translation>다운로드 실패.

인터넷 연결을 확인하십시오</translation>
    </message>
    <message>
        <source>Download failed.

The downloaded file is damaged and was deleted.</source>
        <translation>다운로드 실패.

내려받은 파일이 손상되어 삭제했습니다.</translation>
    </message>
</context>
</TS>
