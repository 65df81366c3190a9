<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_US" sourcelanguage="en_US">
<context>
    <name>DataLogTable</name>
    <message>
        <location filename="../../qml/Components/DataLogTable.qml" line="+57"/>
        <source>Unit ID</source>
        <translation>ID de unidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Severity</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger</source>
        <translation>Disparador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count</source>
        <translation>Conteo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run Time</source>
        <translation>Tiempo de marcha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data1</source>
        <translation>Dato1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data2</source>
        <translation>Dato2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data3</source>
        <translation>Dato3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data4</source>
        <translation>Dato4</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Start: </source>
        <translation>Inicio: </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Date Range</source>
        <translation>Rango de fechas</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>End:  </source>
        <translation>Fin:  </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Event Type Filter</source>
        <translation>Filtro por tipo de evento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Product Filter</source>
        <translation>Filtro por producto</translation>
    </message>
</context>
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
    <name>EventLogExport</name>
    <message>
        <location filename="../../qml/Components/EventLogExport.js" line="+25"/>
        <source>Export Complete</source>
        <translation>Exportación terminada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SUCCESS </source>
        <translation>ÉXITO </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exporting the Event Log was Successful</source>
        <translation>El registro de eventos se exportó correctamente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FAILURE! </source>
        <translation>¡ERROR! </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exporting the Event Log Failed</source>
        <translation>No se pudo exportar el registro de eventos</translation>
    </message>
</context>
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
    <name>HistoryLogTable</name>
    <message>
        <location filename="../../qml/Components/HistoryLogTable.qml" line="+36"/>
        <source>Active</source>
        <translation>Activo</translation>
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
    <name>PasswordKeypad</name>
    <message>
        <location filename="../../qml/Components/PasswordKeypad.qml" line="+88"/>
        <source>Password</source>
        <translation>Contraseña</translation>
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
        <location filename="../../qml/ui.qml" line="+379"/>
        <source>Starting…</source>
        <translation>Iniciando…</translation>
    </message>
    <message>
        <location line="-235"/>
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
        <translation>ERROR DEL RASCADOR: </translation>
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
        <location line="+99"/>
        <source>Scan to Order</source>
        <translation>Escanee para pedir</translation>
    </message>
    <message>
        <location line="+186"/>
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
<context>
    <name>uiActiveNotices</name>
    <message>
        <location filename="../../qml/uiActiveNotices.qml" line="+21"/>
        <source>Active Notices</source>
        <translation>Avisos activos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cause of Alert</source>
        <translation>Causa de la alerta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Suggested Action</source>
        <translation>Acción recomendada</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>No Active Notices</source>
        <translation>No hay avisos activos</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Notice History</source>
        <translation>Historial de avisos</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Contact Name:</source>
        <translation>Nombre de contacto:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No Contact Name Provided</source>
        <translation>No se indicó un nombre de contacto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phone Number:</source>
        <translation>Número de teléfono:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(000)000-0000</source>
        <translation>(000)000-0000</translation>
    </message>
</context>
<context>
    <name>uiDateTime</name>
    <message>
        <location filename="../../qml/uiDateTime.qml" line="+60"/>
        <source>Values Modified</source>
        <translation>Valores modificados</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Would you like to Save your changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>US</source>
        <translation>EE. UU.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>12 Hour</source>
        <translation>12 horas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>24 Hour</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Regional Settings</source>
        <translation>Ajustes regionales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Show Language Selector</source>
        <translation>Mostrar selector de idioma</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Main Screen</source>
        <translation>Pantalla principal</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cleaning Screen</source>
        <translation>Pantalla de limpieza</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Clock Type</source>
        <translation>Tipo de reloj</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>uiEventLog</name>
    <message>
        <location filename="../../qml/uiEventLog.qml" line="+17"/>
        <source>Event Log</source>
        <translation>Registro de eventos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fetching Data...</source>
        <translation>Obteniendo datos...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Data1</source>
        <translation>Dato1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Refresh Log</source>
        <translation>Actualizar registro</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export DB Log</source>
        <translation>Exportar registro BD</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export Report</source>
        <translation>Exportar reporte</translation>
    </message>
</context>
<context>
    <name>uiMachineSettingsMain</name>
    <message>
        <location filename="../../qml/uiMachineSettingsMain.qml" line="+134"/>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bean Hopper</source>
        <translation>Tolva de granos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grounds Bin</source>
        <translation>Depósito de posos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hot And</source>
        <translation>Agua caliente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ambient Water</source>
        <translation>y ambiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QUELMlink</source>
        <translation>QUELMlink</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy Saver</source>
        <translation>Ahorro de energía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scheduler</source>
        <translation>Programador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dispense</source>
        <translation>Dispensado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto Clean</source>
        <translation>Limpieza automática</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swiper</source>
        <translation>Rascador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Factory Reset</source>
        <translation>Restablecer de fábrica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DEBUG</source>
        <translation>DEPURACIÓN</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Values Modified</source>
        <translation>Valores modificados</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Would you like to Save your changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Machine Settings</source>
        <translation>Ajustes de la máquina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>These settings are not available on this machine.</source>
        <translation>Estos ajustes no están disponibles en esta máquina.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_FactoryReset</name>
    <message>
        <location filename="../../qml/uiMachineSettings_FactoryReset.qml" line="+18"/>
        <source>Warning - Factory settings will be restored and all custom settings will be lost. The app will need to be restarted for the changes to take effect.  Continue?</source>
        <translation>Advertencia - Se restaurarán los ajustes de fábrica y se perderán todos los ajustes personalizados. Deberá reiniciar la aplicación para que los cambios surtan efecto.  ¿Continuar?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning - Factory settings will be restored and all custom settings will be lost. A reboot will be required to complete the process. During this process the screen will go black/blank for several minutes.  DO NOT SHUT OFF THE MACHINE DURING THIS TIME!  Continue?</source>
        <translation>Advertencia - Se restaurarán los ajustes de fábrica y se perderán todos los ajustes personalizados. Será necesario reiniciar para completar el proceso. Durante este proceso la pantalla quedará negra/en blanco durante varios minutos.  ¡NO APAGUE LA MÁQUINA DURANTE ESTE TIEMPO!  ¿Continuar?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Factory Reset</source>
        <translation>Restablecer de fábrica</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Reset to Factory Defaults</source>
        <translation>Restablecer valores de fábrica</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Note: A Factory Reset will remove any custom settings and images. This operation can not be undone!</source>
        <translation>Nota: Restablecer de fábrica eliminará todos los ajustes e imágenes personalizados. ¡Esta operación no se puede deshacer!</translation>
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
<context>
    <name>uiMainServiceAccess</name>
    <message>
        <location filename="../../qml/uiMainServiceAccess.qml" line="+70"/>
        <source>Invalid Password</source>
        <translation>Contraseña no válida</translation>
    </message>
    <message>
        <location line="+229"/>
        <source>Service Access</source>
        <translation>Acceso de servicio</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Software Version: </source>
        <translation>Versión del software: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Machine Serial Number: </source>
        <translation>Número de serie de la máquina: </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Preventative Maintenance Due - Please schedule service</source>
        <translation>Mantenimiento preventivo pendiente - Programe el servicio</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Water Filter Due - Please replace filter</source>
        <translation>Filtro de agua vencido - Reemplace el filtro</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Care And Cleaning</source>
        <translation>Cuidado y limpieza</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Active Notices</source>
        <translation>Avisos activos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Clean Screen</source>
        <translation>Limpiar pantalla</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Single Dispense</source>
        <translation>Dispensado único</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>(Active)</source>
        <translation>(Activo)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Exiting Factory Mode</source>
        <translation>Saliendo del modo de fábrica</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exit Factory Mode</source>
        <translation>Salir del modo de fábrica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Tessary</source>
        <translation>Tessary</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Software Package is Complete</source>
        <translation>El paquete de software está completo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You Can Remove the USB Drive</source>
        <translation>Puede retirar la unidad USB</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Screen Deactivated</source>
        <translation>Pantalla desactivada</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Use a clean, soft cloth to wipe the touch panel free of any contaminants.</source>
        <translation>Use un paño limpio y suave para limpiar el panel táctil de cualquier contaminante.</translation>
    </message>
</context>
<context>
    <name>uiNoticeHistory</name>
    <message>
        <location filename="../../qml/uiNoticeHistory.qml" line="+13"/>
        <source>Notice History</source>
        <translation>Historial de avisos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Event Log</source>
        <translation>Registro de eventos</translation>
    </message>
</context>
<context>
    <name>uiService_ActiveNotices</name>
    <message>
        <location filename="../../qml/uiService_ActiveNotices.qml" line="+28"/>
        <source>Cause of Alert</source>
        <translation>Causa de la alerta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Suggested Action</source>
        <translation>Acción recomendada</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>No Active Notices</source>
        <translation>No hay avisos activos</translation>
    </message>
</context>
<context>
    <name>uiService_EventLog</name>
    <message>
        <location filename="../../qml/uiService_EventLog.qml" line="+22"/>
        <source>Fetching Data...</source>
        <translation>Obteniendo datos...</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Data1</source>
        <translation>Dato1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refresh Log</source>
        <translation>Actualizar registro</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export DB Log</source>
        <translation>Exportar registro BD</translation>
    </message>
</context>
<context>
    <name>uiService_NoticeHistory</name>
    <message>
        <location filename="../../qml/uiService_NoticeHistory.qml" line="+29"/>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export DB Log</source>
        <translation>Exportar registro BD</translation>
    </message>
</context>
<context>
    <name>uiSetupMain</name>
    <message>
        <location filename="../../qml/uiSetupMain.qml" line="+41"/>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Recipes</source>
        <translation>Recetas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product Setup</source>
        <translation>Configuración de productos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Machine Settings</source>
        <translation>Ajustes de la máquina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regional Settings</source>
        <translation>Ajustes regionales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Brand</source>
        <translation>Su marca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Training</source>
        <translation>Capacitación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vending</source>
        <translation>Venta</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Hide Software</source>
        <translation>Ocultar software</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show Software</source>
        <translation>Mostrar software</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+9"/>
        <source>Upgrade Notes</source>
        <translation>Notas de actualización</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hide Configuration</source>
        <translation>Ocultar configuración</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show Configuration</source>
        <translation>Mostrar configuración</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>CONFIGURATION UPGRADE NOTES</source>
        <translation>NOTAS DE ACTUALIZACIÓN DE LA CONFIGURACIÓN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SOFTWARE UPGRADE NOTES</source>
        <translation>NOTAS DE ACTUALIZACIÓN DEL SOFTWARE</translation>
    </message>
</context>
</TS>
