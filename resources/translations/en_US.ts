<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>ui</name>
    <message>
        <location filename="../../qml/ui.qml" line="+15"/>
        <source>Dravel</source>
        <translation>Dravel</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Starting…</source>
        <translation>Starting…</translation>
    </message>
</context>
</TS>
