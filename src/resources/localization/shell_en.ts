<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MenuConfig</name>
    <message>
        <source>START SAVING</source>
        <translation>Start Saving</translation>
    </message>
    <message>
        <source>STOP SAVING</source>
        <translation>Stop Saving</translation>
    </message>
    <message>
        <source>SAVE OPTIONS</source>
        <translation>Saving Options</translation>
    </message>
    <message>
        <source>SAVE BLACK BOX</source>
        <translation>Save Blackbox Data</translation>
    </message>
    <message>
        <source>RELEASE ITR REPORT</source>
        <translation>Print Test run report</translation>
    </message>
    <message>
        <source>UNIT CONVERSION</source>
        <translation>Unit Conversion</translation>
    </message>
    <message>
        <source>ODU Control</source>
        <translation>ODU Control</translation>
    </message>
    <message>
        <source>IDU EEV Control</source>
        <translation>IDU EEV Control</translation>
    </message>
    <message>
        <source>Auto Test Run</source>
        <translation>Auto Test Run</translation>
    </message>
    <message>
        <source>Test Run Info</source>
        <translation>Test run info</translation>
    </message>
    <message>
        <source>Emergency Info</source>
        <translation>Emergency info</translation>
    </message>
    <message>
        <source>Noise Info</source>
        <translation>Noise Info</translation>
    </message>
    <message>
        <source>Serial Number Info</source>
        <translation>Serial number info</translation>
    </message>
    <message>
        <source>ECU Info</source>
        <translation>ECU Info</translation>
    </message>
    <message>
        <source>Misc Info</source>
        <translation>Misc Info</translation>
    </message>
    <message>
        <source>GLOSSARY</source>
        <translation>Glossary</translation>
    </message>
    <message>
        <source>TERMS OF SERVICE</source>
        <translation>Terms of Service</translation>
    </message>
    <message>
        <source>OPEN SOURCE LICENSE</source>
        <translation>Open-source license</translation>
    </message>
    <message>
        <source>VIEW ITR REPORT</source>
        <translation>View Test run report</translation>
    </message>
    <message>
        <source>Turn On Time Info</source>
        <translation>Operating time info</translation>
    </message>
    <message>
        <source>lang_fault_diagnosis_menu</source>
        <translation>Fault Diagnosis</translation>
    </message>
    <message>
        <source>lang_menu_doas_info</source>
        <translation>DOAS Info.</translation>
    </message>
    <message>
        <source>lang_menu_doas_control</source>
        <translation>DOAS Manual Control</translation>
    </message>
    <message>
        <source>lang_menu_deforst_control</source>
        <translation>Auto Defrost Control</translation>
    </message>
    <message>
        <source>lang_menu_single_control</source>
        <translation>Single Control</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>lang_file_management</source>
        <translation>File Management</translation>
    </message>
    <message>
        <source>lang_diagnose_avexcombi</source>
        <translation>Diagnose (Avex Combi)</translation>
    </message>
    <message>
        <source>lang_menu_cycle_diagnosis</source>
        <translation>Cycle diagnosis</translation>
    </message>
    <message>
        <source>lang_auto_tuning_ctrl</source>
        <translation>lang_auto_tuning_ctrl</translation>
    </message>
    <message>
        <source>lang_show_bb</source>
        <translation>lang_show_bb</translation>
    </message>
    <message>
        <source>lang_odu_info</source>
        <translation>Monitoring (ODU)</translation>
    </message>
    <message>
        <source>lang_idu_info</source>
        <translation>Monitoring (IDU)</translation>
    </message>
    <message>
        <source>lang_bb</source>
        <translation>Black Box Save(Large Capacity)</translation>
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
        <source>lang_denvia_ai</source>
        <translation>Denvia AI Engine</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>Data Management</translation>
    </message>
    <message>
        <source>ADDITIONAL FUNCTION</source>
        <translation>Additional Function</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>DEVELOPMENT FUNCTION</source>
        <translation>Developer Options</translation>
    </message>
    <message>
        <source>DEBUG VIEWER</source>
        <translation>DEBUG VIEWER</translation>
    </message>
    <message>
        <source>DISPLAY LOW LEVEL DATA</source>
        <translation>DISPLAY LOW LEVEL DATA</translation>
    </message>
</context>
<context>
    <name>HomeViewLandscape</name>
    <message>
        <source>Data monitoring</source>
        <translation>Data monitoring</translation>
    </message>
    <message>
        <source>Data loading</source>
        <translation>Data loading</translation>
    </message>
    <message>
        <source>Trouble shooting guide</source>
        <translation>Trouble shooting guide</translation>
    </message>
    <message>
        <source>App update</source>
        <translation>App update</translation>
    </message>
    <message>
        <source>Copyright (C) Ostrel. All rights reserved.</source>
        <translation>Copyright (C) Ostrel. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>HomeViewPortrait</name>
    <message>
        <source>Data monitoring</source>
        <translation>Data monitoring</translation>
    </message>
    <message>
        <source>Data loading</source>
        <translation>Data loading</translation>
    </message>
    <message>
        <source>Troubleshooting guide</source>
        <translation>Troubleshooting guide</translation>
    </message>
    <message>
        <source>App update</source>
        <translation>App update</translation>
    </message>
    <message>
        <source>Copyright (C) Ostrel. All rights reserved.</source>
        <translation>Copyright (C) Ostrel. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>BottomBarLandscape</name>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>IDU Control</source>
        <translation>IDU Control</translation>
    </message>
</context>
<context>
    <name>BottomBarPortrait</name>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>IDU Control</source>
        <translation>IDU Control</translation>
    </message>
</context>
</TS>
