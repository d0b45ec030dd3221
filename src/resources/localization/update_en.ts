<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>UpdateController</name>
    <message>
        <source>lang_new_update_is_available.</source>
        <translation>New update is available.</translation>
    </message>
    <message>
        <source>lang_current_version</source>
        <translation>
Current version : </translation>
    </message>
    <message>
        <source>lang_latest_available_version</source>
        <translation>
Latest available version : </translation>
    </message>
    <message>
        <source>lang_download_guide_win</source>
        <translation>temp</translation>
    </message>
    <message>
        <source>please wait...</source>
        <translation>Please wait…</translation>
    </message>
    <message>
        <source>Download complete!

Download to :</source>
        <translation>Download complete!

Download to :</translation>
    </message>
    <message>
        <source>Download failed.

Please check your Internet connection</source>
        <translation>Download failed.

Please check your Internet connection</translation>
    </message>
    <message>
        <source>Download failed.

The downloaded file is damaged and was deleted.</source>
        <translation>Download failed.

The downloaded file is damaged and was deleted.</translation>
    </message>
</context>
</TS>
