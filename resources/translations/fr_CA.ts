<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA" sourcelanguage="en_US">
<context>
    <name>DateTime_c</name>
    <message>
        <location filename="../../src/app/core/DateTime.cpp" line="+17"/>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>Dimanche</translation>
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
        <translation>Japonais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chinese</source>
        <translation>Chinois</translation>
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
        <translation>Démarrage…</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_ServiceInfo</name>
    <message>
        <location filename="../../qml/uiMachineSettings_ServiceInfo.qml" line="+27"/>
        <source>Please use the provided contact information should the machine require service</source>
        <translation>Veuillez utiliser les coordonnées fournies si la machine nécessite un entretien</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Contact Name:</source>
        <translation>Nom du contact :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Company:</source>
        <translation>Entreprise :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phone Number:</source>
        <translation>Numéro de téléphone :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asset Tag Number:</source>
        <translation>Numéro d&apos;étiquette d&apos;inventaire :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial Number:</source>
        <translation>Numéro de série :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Training Link:</source>
        <translation>Lien de formation :</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Install Date:</source>
        <translation>Date d&apos;installation :</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>[Select Date]</source>
        <translation>[Choisir la date]</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Clear Install Date</source>
        <translation>Effacer la date d&apos;installation</translation>
    </message>
</context>
</TS>
