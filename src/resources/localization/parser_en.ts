<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AbstractProtocolParser</name>
    <message>
        <source>Receiving serial number data ... (ODU %1)</source>
        <translation>Receiving serial number data ... (ODU %1)</translation>
    </message>
    <message>
        <source>Receiving serial number data ... (IDU %1)</source>
        <translation>Receiving serial number data ... (IDU %1)</translation>
    </message>
    <message>
        <source>Receiving serial number data ... (HRU %1)</source>
        <translation>Receiving serial number data ... (HRU %1)</translation>
    </message>
    <message>
        <source>Serial numbers could not be read from every unit.</source>
        <translation>Serial numbers could not be read from every unit.</translation>
    </message>
    <message>
        <source>lang_cycle_guide_text_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>lang_cycle_guide_text_outdoor_environment</source>
        <translation>Outdoor temperature is above the operating range. Check the installation site and air flow around the outdoor unit.</translation>
    </message>
    <message>
        <source>lang_cycle_guide_text_heat_exchanger</source>
        <translation>High pressure is high while indoor heat exchange is small. Check the outdoor heat exchanger for dirt or blockage.</translation>
    </message>
    <message>
        <source>lang_cycle_guide_text_indoor_heat_exchanger</source>
        <translation> IDU: pipe inlet temperature is too low. Check the indoor heat exchanger, filter and fan.</translation>
    </message>
    <message>
        <source>lang_cycle_guide_text_indoor_status</source>
        <translation> IDU: pipe temperature difference differs from the other indoor units. Check the indoor unit's EEV and piping.</translation>
    </message>
    <message>
        <source>lang_cycle_guide_text_shortage_refrigerant</source>
        <translation>Indoor temperature difference is small. The refrigerant charge may be short.</translation>
    </message>
    <message>
        <source>lang_cycle_guide_text_overcharge_refrigerant</source>
        <translation>Low pressure is high with current limiting. The refrigerant may be overcharged.</translation>
    </message>
    <message>
        <source>TXT_FDD_DEFAULT</source>
        <translation>-</translation>
    </message>
    <message>
        <source>TXT_FDD_STANDBY</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>TXT_FDD_AUTOCHARGE_COOL</source>
        <translation>Auto charge (cooling)</translation>
    </message>
    <message>
        <source>TXT_FDD_AUTOCHARGE_HEAT</source>
        <translation>Auto charge (heating)</translation>
    </message>
    <message>
        <source>TXT_FDD_REF_JUDGMENT_COOL</source>
        <translation>Refrigerant check (cooling)</translation>
    </message>
    <message>
        <source>TXT_FDD_REF_JUDGMENT_HEAT</source>
        <translation>Refrigerant check (heating)</translation>
    </message>
    <message>
        <source>TXT_FDD_ITR_COOL</source>
        <translation>Test run (cooling)</translation>
    </message>
    <message>
        <source>TXT_FDD_ITR_HEAT</source>
        <translation>Test run (heating)</translation>
    </message>
    <message>
        <source>TXT_FDD_ITR_AUTO</source>
        <translation>Test run (auto)</translation>
    </message>
    <message>
        <source>TXT_FDD_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>TXT_FDD_E01</source>
        <translation>E01: Communication check failed</translation>
    </message>
    <message>
        <source>TXT_FDD_E02</source>
        <translation>E02: Unit count mismatch</translation>
    </message>
    <message>
        <source>TXT_FDD_E03</source>
        <translation>E03: Sensor fault</translation>
    </message>
    <message>
        <source>TXT_FDD_E04</source>
        <translation>E04: Valve check failed</translation>
    </message>
    <message>
        <source>TXT_FDD_E05</source>
        <translation>E05: Piping check failed</translation>
    </message>
    <message>
        <source>TXT_FDD_E06</source>
        <translation>E06: Outside the test-run range</translation>
    </message>
    <message>
        <source>TXT_FDD_E07</source>
        <translation>E07: Refrigerant check failed</translation>
    </message>
    <message>
        <source>TXT_FDD_E08</source>
        <translation>E08: Test run stopped</translation>
    </message>
    <message>
        <source>TXT_FDD_WAIT</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>TXT_FDD_READY</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>TXT_FDD_E12</source>
        <translation>E12: Error during test run</translation>
    </message>
    <message>
        <source>TXT_FDD_E13</source>
        <translation>E13: Test run timed out</translation>
    </message>
    <message>
        <source>TXT_FDD_COMPLETED</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>TXT_REPORT_MESSAGE1_MORE</source>
        <translation>Refrigerant amount is more than required.</translation>
    </message>
    <message>
        <source>TXT_REPORT_MESSAGE2_LESS</source>
        <translation>Refrigerant amount is less than required.</translation>
    </message>
    <message>
        <source>TXT_REPORT_MESSAGE3_DISABLE</source>
        <translation>Refrigerant amount could not be judged.</translation>
    </message>
    <message>
        <source>TXT_REPORT_MESSAGE4_NORMAL</source>
        <translation>Refrigerant amount is normal.</translation>
    </message>
    <message>
        <source>TXT_REPORT_MESSAGE4_SIDU</source>
        <translation>Refrigerant amount is not judged with special indoor units connected.</translation>
    </message>
    <message>
        <source>TXT_REPORT_EEV_MESSAGE1_CF</source>
        <translation>EEV check failed.</translation>
    </message>
    <message>
        <source>TXT_REPORT_EEV_MESSAGE2_CN</source>
        <translation>EEV check normal.</translation>
    </message>
    <message>
        <source>TXT_REPORT_EEV_MESSAGE3_C1</source>
        <translation>EEV check: one or more valves need attention.</translation>
    </message>
</context>
</TS>
