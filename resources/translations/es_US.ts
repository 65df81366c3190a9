<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_US" sourcelanguage="en_US">
<context>
    <name>DateTime_c</name>
    <message>
        <location filename="../../src/app/core/DateTime.cpp" line="+17"/>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
</context>
<context>
    <name>Locale_c</name>
    <message>
        <location filename="../../src/app/core/Locale.cpp" line="+34"/>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
</context>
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
        <translation>Iniciando…</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_ServiceInfo</name>
    <message>
        <location filename="../../qml/uiMachineSettings_ServiceInfo.qml" line="+27"/>
        <source>Please use the provided contact information should the machine require service</source>
        <translation>Utilice la información de contacto proporcionada si la máquina necesita servicio</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Contact Name:</source>
        <translation>Nombre de contacto:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Company:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phone Number:</source>
        <translation>Número de teléfono:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asset Tag Number:</source>
        <translation>Número de etiqueta de activo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial Number:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Training Link:</source>
        <translation>Enlace de capacitación:</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Install Date:</source>
        <translation>Fecha de instalación:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>[Select Date]</source>
        <translation>[Seleccionar fecha]</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Clear Install Date</source>
        <translation>Borrar fecha de instalación</translation>
    </message>
</context>
</TS>
