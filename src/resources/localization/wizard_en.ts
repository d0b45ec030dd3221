<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ConnectionSettingScene</name>
    <message>
        <source>The serial port device can not be found.</source>
        <translation>The serial port device could not be found.</translation>
    </message>
    <message>
        <source>error message serial</source>
        <translation>※ Failed to communicate with Ostrel module

Please reconnect after addressing the following:
- Check the status of COM connection
- Check the status of a DIP switch setting in the Ostrel module</translation>
    </message>
    <message>
        <source>error message wifi</source>
        <translation>※ Failed to communicate with Ostrel module

Please reconnect after addressing the following:
- Check the connection status of device Wi-Fi (Should be connected to Denvia_Kestra_XXX)</translation>
    </message>
    <message>
        <source>lang_empty_info</source>
        <translation>Please enter all site information.</translation>
    </message>
</context>
<context>
    <name>view_connection_module</name>
    <message>
        <source>Communication module</source>
        <translation>Connection Method</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Serial Port</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>WiFi Socket</source>
        <translation>Wi-Fi</translation>
    </message>
</context>
<context>
    <name>view_connection_checkstatus</name>
    <message>
        <source>Communication status</source>
        <translation>Communication status</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Serial Port</translation>
    </message>
</context>
<context>
    <name>ConnectionSettingCheckStatusView</name>
    <message>
        <source>Serial Port</source>
        <translation>Serial Port</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>WiFi Socket</source>
        <translation>Wi-Fi</translation>
    </message>
</context>
<context>
    <name>view_connection_comport</name>
    <message>
        <source>Serial port selection</source>
        <translation>Serial Port Settings</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>COM Port</translation>
    </message>
    <message>
        <source>Dip-switch setup</source>
        <translation>DIP switch setup</translation>
    </message>
    <message>
        <source>langConnectedPlace</source>
        <translation>Connected place</translation>
    </message>
</context>
<context>
    <name>ConnectionSettingComPortView</name>
    <message>
        <source>dipswitch_info</source>
        <translation>※ Connection Method

1. Ostrel Module without DIP switch: DIP switch setup &gt; None

2. Ostrel Module with DIP switch

1) Verify the connected device and location, then setup a DIP switch according to the Ostrel module setting guide
   (Please dismount a USB connection while setting a DIP switch)

2)Ostrel App &gt; DIP switch setup &gt; Same setup with Ostrel module
   (Serial Port Settings &gt; DIP switch setup)</translation>
    </message>
</context>
<context>
    <name>view_connection_comportlist</name>
    <message>
        <source>ComPort List</source>
        <translation>Com Port List</translation>
    </message>
</context>
<context>
    <name>view_connection_baudrate</name>
    <message>
        <source>Dip-switch setup</source>
        <translation>DIP switch setup</translation>
    </message>
</context>
<context>
    <name>view_connection_model</name>
    <message>
        <source>Model Selection</source>
        <translation>Model Selection</translation>
    </message>
    <message>
        <source>Model Type</source>
        <translation>Model Group</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>Model Name</translation>
    </message>
    <message>
        <source>ODU</source>
        <translation>ODU</translation>
    </message>
    <message>
        <source>IDU</source>
        <translation>IDU</translation>
    </message>
    <message>
        <source>HRU</source>
        <translation>HRU</translation>
    </message>
    <message>
        <source>Refrigerant Type</source>
        <translation>Refrigerant Type</translation>
    </message>
    <message>
        <source>Distributor</source>
        <translation>Distributor</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Site Name</source>
        <translation>Site</translation>
    </message>
</context>
<context>
    <name>view_connection_modeltype</name>
    <message>
        <source>Model Type</source>
        <translation>Model Group</translation>
    </message>
</context>
<context>
    <name>view_connection_petname</name>
    <message>
        <source>Model Name</source>
        <translation>Model Name</translation>
    </message>
</context>
<context>
    <name>view_connection_connectplace</name>
    <message>
        <source>Connection Spot</source>
        <translation>Connection Spot</translation>
    </message>
</context>
<context>
    <name>view_connection_refrigerant</name>
    <message>
        <source>Refrigerant Type</source>
        <translation>Refrigerant Type</translation>
    </message>
</context>
<context>
    <name>view_connection_odu</name>
    <message>
        <source>ODU</source>
        <translation>ODU</translation>
    </message>
</context>
</TS>
