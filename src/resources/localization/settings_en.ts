<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Settings</name>
    <message>
        <source>Connection will be closed.</source>
        <translation>Connection will be closed.</translation>
    </message>
</context>
</TS>
