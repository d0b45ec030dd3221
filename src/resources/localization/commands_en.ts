<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Ostrel</name>
    <message>
        <source>lang_sdk30_info</source>
        <translation>Because of a change in the platform's storage policy, Ostrel now keeps its data in storage of its own. Use the File Management menu to view, share and delete saved cycle data, black box files and test run reports.</translation>
    </message>
    <message>
        <source>Receiving blackbox data...</source>
        <translation>Receiving blackbox data...</translation>
    </message>
    <message>
        <source>lang_data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>lang_blackbox</source>
        <translation>Black box</translation>
    </message>
    <message>
        <source>lang_test_run_report</source>
        <translation>Test run report</translation>
    </message>
    <message>
        <source>lang_dir_serial_info</source>
        <translation>Serial number info</translation>
    </message>
    <message>
        <source>lang_bb</source>
        <translation>Black Box Save (Large Capacity)</translation>
    </message>
    <message>
        <source>lang_bb_event</source>
        <translation>Black Box Save(Event)</translation>
    </message>
    <message>
        <source>lang_sw_update</source>
        <translation>Software Update</translation>
    </message>
    <message>
        <source>lang_memory_reset</source>
        <translation>Memory Reset</translation>
    </message>
    <message>
        <source>lang_menu_ai_fdd</source>
        <translation>Print AI FDD Report</translation>
    </message>
    <message>
        <source>lang_memory_reset_info</source>
        <translation>AI Engine memory is initialized. Would you like to proceed?</translation>
    </message>
    <message>
        <source>lang_fdd_report_info</source>
        <translation>Print AI FDD Report. Would you like to proceed?</translation>
    </message>
    <message>
        <source>Please insert USB.</source>
        <translation>Please insert USB.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>lang_ai_fdd_eng_history</source>
        <translation>Please write SVC History.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>lang_check_proceed</source>
        <translation>Please reconnect after checking the number of units.</translation>
    </message>
</context>
<context>
    <name>ReportDataController</name>
    <message>
        <source>Saving test run data...</source>
        <translation>Saving test run data...</translation>
    </message>
    <message>
        <source>Saving blackbox data...</source>
        <translation>Saving blackbox data...</translation>
    </message>
</context>
<context>
    <name>sceneInfoDialogView</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
