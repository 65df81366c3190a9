<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_US" sourcelanguage="en_US">
<context>
    <name>FullScreenDialogBox</name>
    <message>
        <location filename="../../qml/Components/FullScreenDialogBox.qml" line="+114"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FullScreenPopup</name>
    <message>
        <location filename="../../qml/Components/FullScreenPopup.qml" line="+58"/>
        <location line="+42"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MessageDialogWTimeOut</name>
    <message>
        <location filename="../../qml/Components/MessageDialogWTimeOut.qml" line="+9"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Values Modified!</source>
        <translation>¡Valores modificados!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Would you like to Save your changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
</context>
<context>
    <name>MyKeyboardEntry</name>
    <message>
        <location filename="../../qml/Components/MyKeyboardEntry.qml" line="+116"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <location filename="../../qml/Components/NumberPad.qml" line="+115"/>
        <source>0 (Off), </source>
        <translation>0 (apagado), </translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
</context>
<context>
    <name>ScreenNavigationHeader</name>
    <message>
        <location filename="../../qml/Components/ScreenNavigationHeader.qml" line="+14"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>TextInputWNumberPad</name>
    <message>
        <location filename="../../qml/Components/TextInputWNumberPad.qml" line="+31"/>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <location filename="../../qml/ui.qml" line="+143"/>
        <source>WATER PUMP ERROR: </source>
        <translation>ERROR DE BOMBA DE AGUA: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BREW ERROR: </source>
        <translation>ERROR DE PREPARACIÓN: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SWIPER ERROR: </source>
        <translation>ERROR DEL BARREDOR: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PISTON ERROR: </source>
        <translation>ERROR DEL PISTÓN: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cleaner low</source>
        <translation>Limpiador bajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please have cleaner available</source>
        <translation>Tenga limpiador disponible</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please refill cleaner</source>
        <translation>Rellene el limpiador</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Clean remaining</source>
        <translation>limpieza restante</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+10"/>
        <source>Cleans remaining</source>
        <translation>limpiezas restantes</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Cleaner Invalid</source>
        <translation>Limpiador no válido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drain cleaner</source>
        <translation>Vacíe el limpiador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cleaner out</source>
        <translation>Sin limpiador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>additional clean(s) remaining</source>
        <translation>limpieza(s) adicional(es) restante(s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cleaner Empty</source>
        <translation>Limpiador vacío</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cleaner Empty - Please Replace or Refill</source>
        <translation>Limpiador vacío - Reemplace o rellene</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>INVALID CODE ENTERED</source>
        <translation>CÓDIGO NO VÁLIDO</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CHECK BELOW AND TRY AGAIN</source>
        <translation>REVISE ABAJO E INTÉNTELO DE NUEVO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DRINK SELECTION UNAVAILABLE</source>
        <translation>BEBIDA NO DISPONIBLE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PLEASE TRY AGAIN</source>
        <translation>INTÉNTELO DE NUEVO</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recipe Dispense Command</source>
        <translation>Orden de preparación de receta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> from </source>
        <translation> de </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Machine/Recipe is not currently available for selection?</source>
        <translation>¿La máquina o la receta no están disponibles en este momento?</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Starting…</source>
        <translation>Iniciando…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Scan to Order</source>
        <translation>Escanee para pedir</translation>
    </message>
    <message>
        <location line="+195"/>
        <location line="+5"/>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+6"/>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>FACTORY MODE</source>
        <translation>MODO DE FÁBRICA</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Mobile Device Order Mode</source>
        <translation>Modo de pedido por dispositivo móvil</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please Make Selections and Enter</source>
        <translation>Haga su selección e introduzca</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This Code on the Mobile Device</source>
        <translation>este código en el dispositivo móvil</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your Drink Will Begin In:</source>
        <translation>Su bebida comenzará en:</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Mobile Device Ordering Only</source>
        <translation>Solo pedidos por dispositivo móvil</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Code unavailable</source>
        <translation>Código no disponible</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Scan this Code to Order</source>
        <translation>Escanee este código para pedir</translation>
    </message>
</context>
</TS>
