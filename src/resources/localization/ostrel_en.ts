<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Ostrel</name>
    <message>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>lang_itr_waiting_message</source>
        <translation>Please wait...
Test run information is being received.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>It will be lost current connection.
Is it Ok?</source>
        <translation>Current connection will be lost. Continue?</translation>
    </message>
</context>
</TS>
