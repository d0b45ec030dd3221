<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ExternalCommLink</name>
    <message>
        <source>Form</source>
        <translation>External Link</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>Server IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Port 설정</source>
        <translation>Set Port</translation>
    </message>
    <message>
        <source>Port 해제</source>
        <translation>Release Port</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Accept clients from other computers</source>
        <translation>Accept clients from other computers</translation>
    </message>
    <message>
        <source>Port must be a number from 1 to 65535.</source>
        <translation>Port must be a number from 1 to 65535.</translation>
    </message>
</context>
<context>
    <name>ExternalCommLinkController</name>
    <message>
        <source>Port must be a number from 1 to 65535.</source>
        <translation>Port must be a number from 1 to 65535.</translation>
    </message>
    <message>
        <source>Cannot listen on port %1: %2</source>
        <translation>Cannot listen on port %1: %2</translation>
    </message>
</context>
</TS>
