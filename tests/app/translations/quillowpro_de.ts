<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Tfrm_Main</name>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
</context>
<context>
    <name>Tfrm_About</name>
    <message>
        <source>About Quillow Pro</source>
        <translation>Über Quillow Pro</translation>
    </message>
</context>
<context>
    <name>Tfrm_Settings</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
</context>
</TS>
