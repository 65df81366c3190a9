<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_US" sourcelanguage="en_US">
<context>
    <name>AutoClean_c</name>
    <message>
        <source>Cancelled: the procedure did not finish.</source>
        <translation>Cancelado: el procedimiento no terminó.</translation>
    </message>
    <message>
        <source>No cleaner was found.</source>
        <translation>No se encontró limpiador.</translation>
    </message>
    <message>
        <source>Incorrect cleaner was detected.</source>
        <translation>Se detectó un limpiador incorrecto.</translation>
    </message>
    <message>
        <source>The piston did not move as commanded.</source>
        <translation>El pistón no se movió como se ordenó.</translation>
    </message>
    <message>
        <source>The brew chamber drain is blocked.</source>
        <translation>El desagüe de la cámara de preparación está obstruido.</translation>
    </message>
    <message>
        <source>The cleaner unit reported a system error.</source>
        <translation>La unidad de limpiador informó un error del sistema.</translation>
    </message>
    <message>
        <source>The cleaner sensor does not answer.</source>
        <translation>El sensor de limpiador no responde.</translation>
    </message>
    <message>
        <source>The cleaner sensor is out of range.</source>
        <translation>El sensor de limpiador está fuera de rango.</translation>
    </message>
    <message>
        <source>The cleaner unit was not detected.</source>
        <translation>No se detectó la unidad de limpiador.</translation>
    </message>
    <message>
        <source>The machine did not respond: the water or the piston did not start.</source>
        <translation>La máquina no respondió: el agua o el pistón no arrancó.</translation>
    </message>
    <message>
        <source>Interrupted: close the door and install the drip tray, then try again.</source>
        <translation>Interrumpido: cierre la puerta e instale la bandeja de goteo, luego intente de nuevo.</translation>
    </message>
    <message>
        <source>Cleaner was detected where none should be.</source>
        <translation>Se detectó limpiador donde no debería haber.</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>INACTIVO</translation>
    </message>
    <message>
        <source>IN PROGRESS</source>
        <translation>EN CURSO</translation>
    </message>
    <message>
        <source>WAIT DOOR</source>
        <translation>ESPERANDO PUERTA</translation>
    </message>
    <message>
        <source>WAIT DRIP TRAY</source>
        <translation>ESPERANDO BANDEJA DE GOTEO</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>MÁX</translation>
    </message>
    <message>
        <source>NO CLEANER     </source>
        <translation>SIN LIMPIADOR     </translation>
    </message>
    <message>
        <source>INVALID CLEANER</source>
        <translation>LIMPIADOR NO VÁLIDO</translation>
    </message>
    <message>
        <source>NOT DETECTED</source>
        <translation>NO DETECTADO</translation>
    </message>
    <message>
        <source>SENSOR COMM</source>
        <translation>COMUNICACIÓN DEL SENSOR</translation>
    </message>
    <message>
        <source>PUMP TIMEOUT</source>
        <translation>TIEMPO DE BOMBA AGOTADO</translation>
    </message>
    <message>
        <source>PISTON TIMEOUT</source>
        <translation>TIEMPO DE PISTÓN AGOTADO</translation>
    </message>
    <message>
        <source>SENSOR RANGE</source>
        <translation>RANGO DEL SENSOR</translation>
    </message>
    <message>
        <source>PUMP ERROR</source>
        <translation>ERROR DE BOMBA</translation>
    </message>
    <message>
        <source>PISTON ERROR</source>
        <translation>ERROR DE PISTÓN</translation>
    </message>
    <message>
        <source>DRAIN BLOCKED</source>
        <translation>DRENAJE BLOQUEADO</translation>
    </message>
    <message>
        <source>INVALID            </source>
        <translation>NO VÁLIDO            </translation>
    </message>
    <message>
        <source>IN PROGRESS - PRE RINSE</source>
        <translation>EN CURSO - PRE-ENJUAGUE</translation>
    </message>
    <message>
        <source>IN PROGRESS - INSERT TUBE</source>
        <translation>EN CURSO - INSERTAR TUBO</translation>
    </message>
    <message>
        <source>IN PROGRESS - PRIME</source>
        <translation>EN CURSO - CEBADO</translation>
    </message>
    <message>
        <source>IN PROGRESS - DRAIN</source>
        <translation>EN CURSO - DRENAJE</translation>
    </message>
    <message>
        <source>IN PROGRESS - RECLAIM</source>
        <translation>EN CURSO - RECUPERACIÓN</translation>
    </message>
    <message>
        <source>IN PROGRESS - DOSE</source>
        <translation>EN CURSO - DOSIFICACIÓN</translation>
    </message>
    <message>
        <source>IN PROGRESS - REFILL</source>
        <translation>EN CURSO - RELLENADO</translation>
    </message>
    <message>
        <source>IN PROGRESS - RINSE</source>
        <translation>EN CURSO - ENJUAGUE</translation>
    </message>
    <message>
        <source>IN PROGRESS - FINISH RINSE</source>
        <translation>EN CURSO - ENJUAGUE FINAL</translation>
    </message>
    <message>
        <source>IN PROGRESS - REMOVE TUBE</source>
        <translation>EN CURSO - RETIRAR TUBO</translation>
    </message>
    <message>
        <source>IN PROGRESS - SWIPER </source>
        <translation>EN CURSO - RASCADOR </translation>
    </message>
    <message>
        <source>IN PROGRESS - SWIPER</source>
        <translation>EN CURSO - RASCADOR</translation>
    </message>
    <message>
        <source>CLEANING UP</source>
        <translation>LIMPIANDO</translation>
    </message>
    <message>
        <source>NO CLEANER</source>
        <translation>SIN LIMPIADOR</translation>
    </message>
    <message>
        <source>SYSTEM ERROR LOCKOUT</source>
        <translation>BLOQUEO POR ERROR DEL SISTEMA</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>STOPPING</source>
        <translation>DETENIENDO</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SALIDA</translation>
    </message>
    <message>
        <source>INVALID</source>
        <translation>NO VÁLIDO</translation>
    </message>
    <message>
        <source>EMPTY</source>
        <translation>VACÍO</translation>
    </message>
    <message>
        <source>Chamber Rinse</source>
        <translation>Enjuague de la cámara</translation>
    </message>
    <message>
        <source>Swiper Rinse</source>
        <translation>Enjuague del rascador</translation>
    </message>
    <message>
        <source>Pickup Tube Prime(PreRinse)</source>
        <translation>Cebado del tubo de aspiración (preenjuague)</translation>
    </message>
    <message>
        <source>Pickup Tube Prime</source>
        <translation>Cebado del tubo de aspiración</translation>
    </message>
    <message>
        <source>Finish Rinse</source>
        <translation>Enjuague final</translation>
    </message>
    <message>
        <source>Sensor Rinse</source>
        <translation>Enjuague del sensor</translation>
    </message>
    <message>
        <source>Clean Tank Drain</source>
        <translation>Vaciado del depósito de limpiador</translation>
    </message>
    <message>
        <source>Clean Tank Reclaim(above counter)</source>
        <translation>Recuperación del depósito de limpiador (sobre el mostrador)</translation>
    </message>
    <message>
        <source>Chamber Dose</source>
        <translation>Dosis en la cámara</translation>
    </message>
    <message>
        <source>Above Counter Refill(w/ Rinse)</source>
        <translation>Recarga sobre el mostrador (con enjuague)</translation>
    </message>
    <message>
        <source>Above Counter Refill</source>
        <translation>Recarga sobre el mostrador</translation>
    </message>
    <message>
        <source>Service Prime</source>
        <translation>Cebado de servicio</translation>
    </message>
    <message>
        <source>Service Pull In Pickup</source>
        <translation>Servicio: recoger el tubo de aspiración</translation>
    </message>
    <message>
        <source>Service Refill</source>
        <translation>Recarga de servicio</translation>
    </message>
    <message>
        <source>Service Engineer Refill</source>
        <translation>Recarga del técnico</translation>
    </message>
    <message>
        <source>Service Dose</source>
        <translation>Dosis de servicio</translation>
    </message>
    <message>
        <source>Service Drain</source>
        <translation>Vaciado de servicio</translation>
    </message>
    <message>
        <source>Service Reclaim</source>
        <translation>Recuperación de servicio</translation>
    </message>
    <message>
        <source>Service Sensor Rinse</source>
        <translation>Enjuague de servicio del sensor</translation>
    </message>
    <message>
        <source>Service Chamber Rinse</source>
        <translation>Enjuague de servicio de la cámara</translation>
    </message>
    <message>
        <source>Service Finish Rinse</source>
        <translation>Enjuague final de servicio</translation>
    </message>
    <message>
        <source>Service Exit Chamber Rinse</source>
        <translation>Enjuague de la cámara al salir del servicio</translation>
    </message>
    <message>
        <source>Service Exit Finish Rinse</source>
        <translation>Enjuague final al salir del servicio</translation>
    </message>
    <message>
        <source>Service Exit Chamber/Finish Rinse</source>
        <translation>Enjuague de la cámara y final al salir del servicio</translation>
    </message>
    <message>
        <source>Periodic Finish Rinse</source>
        <translation>Enjuague final periódico</translation>
    </message>
    <message>
        <source>Service Reset</source>
        <translation>Reinicio de servicio</translation>
    </message>
    <message>
        <source>Service Push Out Pickup</source>
        <translation>Servicio: sacar el tubo de aspiración</translation>
    </message>
</context>
<context>
    <name>BeverageStatisticsContainer</name>
    <message>
        <source>Coffee xyz</source>
        <translation>Café xyz</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Lifetime</source>
        <translation>Total histórico</translation>
    </message>
</context>
<context>
    <name>ControlBoard_c</name>
    <message>
        <source>Not Active</source>
        <translation>No activo</translation>
    </message>
    <message>
        <source>Waiting For Door Close</source>
        <translation>Esperando el cierre de la puerta</translation>
    </message>
    <message>
        <source>Waiting For Drip Tray Install</source>
        <translation>Esperando la instalación de la bandeja de goteo</translation>
    </message>
    <message>
        <source>Draining</source>
        <translation>Drenando</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Enfriando</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Reiniciando</translation>
    </message>
    <message>
        <source>Sensor Test</source>
        <translation>Prueba de sensores</translation>
    </message>
    <message>
        <source>Torque Test</source>
        <translation>Prueba de torque</translation>
    </message>
    <message>
        <source>Pressure Test</source>
        <translation>Prueba de presión</translation>
    </message>
    <message>
        <source>Inlet connected and supply on</source>
        <translation>Entrada conectada y suministro abierto</translation>
    </message>
    <message>
        <source>Inlet blocked</source>
        <translation>Entrada bloqueada</translation>
    </message>
    <message>
        <source>Upper piston blocked</source>
        <translation>Pistón superior bloqueado</translation>
    </message>
    <message>
        <source>Chiller blocked</source>
        <translation>Enfriador bloqueado</translation>
    </message>
    <message>
        <source>Chiller water blocked</source>
        <translation>Agua del enfriador bloqueada</translation>
    </message>
    <message>
        <source>Hot water bypass blocked</source>
        <translation>Derivación de agua caliente bloqueada</translation>
    </message>
    <message>
        <source>Piston Error</source>
        <translation>Error del pistón</translation>
    </message>
    <message>
        <source>Color sensor blocked</source>
        <translation>Sensor de color bloqueado</translation>
    </message>
    <message>
        <source>Direct hot water valve blocked</source>
        <translation>Válvula directa de agua caliente bloqueada</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>DataLogTable</name>
    <message>
        <source>Unit ID</source>
        <translation>ID de unidad</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Disparador</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Conteo</translation>
    </message>
    <message>
        <source>Run Time</source>
        <translation>Tiempo de marcha</translation>
    </message>
    <message>
        <source>Data1</source>
        <translation>Dato1</translation>
    </message>
    <message>
        <source>Data2</source>
        <translation>Dato2</translation>
    </message>
    <message>
        <source>Data3</source>
        <translation>Dato3</translation>
    </message>
    <message>
        <source>Data4</source>
        <translation>Dato4</translation>
    </message>
    <message>
        <source>Start: </source>
        <translation>Inicio: </translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Rango de fechas</translation>
    </message>
    <message>
        <source>End:  </source>
        <translation>Fin:  </translation>
    </message>
    <message>
        <source>Event Type Filter</source>
        <translation>Filtro por tipo de evento</translation>
    </message>
    <message>
        <source>Product Filter</source>
        <translation>Filtro por producto</translation>
    </message>
</context>
<context>
    <name>DateTime_c</name>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
</context>
<context>
    <name>DrinkMetrics_c</name>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Extra grande</translation>
    </message>
    <message>
        <source>Carafe</source>
        <translation>Jarra</translation>
    </message>
    <message>
        <source> : Drink Summary Report for </source>
        <translation> : Informe resumen de bebidas de </translation>
    </message>
    <message>
        <source> , 5am - 10am, 10am -12pm, 12pm - 3pm, 3pm - 6pm, 6pm - 5am, Last 30 Days, Last 60 Days, Last 90 Days, Total</source>
        <translation> , 5am - 10am, 10am -12pm, 12pm - 3pm, 3pm - 6pm, 6pm - 5am, Últimos 30 días, Últimos 60 días, Últimos 90 días, Total</translation>
    </message>
    <message>
        <source> , 05:00 - 10:00, 10:00 - 12:00, 12:00 - 15:00, 15:00 - 18:00, 18:00 - 05:00, Last 30 Days, Last 60 Days, Last 90 Days, Total</source>
        <translation> , 05:00 - 10:00, 10:00 - 12:00, 12:00 - 15:00, 15:00 - 18:00, 18:00 - 05:00, Últimos 30 días, Últimos 60 días, Últimos 90 días, Total</translation>
    </message>
    <message>
        <source> , Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Total</source>
        <translation> , Domingo, Lunes, Martes, Miércoles, Jueves, Viernes, Sábado, Total</translation>
    </message>
    <message>
        <source>Total # Drinks</source>
        <translation>Total de bebidas</translation>
    </message>
    <message>
        <source>By Drink Size</source>
        <translation>Por tamaño</translation>
    </message>
    <message>
        <source>By Coffee Recipe Name</source>
        <translation>Por receta de café</translation>
    </message>
    <message>
        <source>  50/50 (</source>
        <translation>  50/50 (</translation>
    </message>
    <message>
        <source>By Category</source>
        <translation>Por categoría</translation>
    </message>
</context>
<context>
    <name>EventLogExport</name>
    <message>
        <source>Export Complete</source>
        <translation>Exportación terminada</translation>
    </message>
    <message>
        <source>SUCCESS </source>
        <translation>ÉXITO </translation>
    </message>
    <message>
        <source>Exporting the Event Log was Successful</source>
        <translation>El registro de eventos se exportó correctamente</translation>
    </message>
    <message>
        <source>FAILURE! </source>
        <translation>¡ERROR! </translation>
    </message>
    <message>
        <source>Exporting the Event Log Failed</source>
        <translation>No se pudo exportar el registro de eventos</translation>
    </message>
</context>
<context>
    <name>EventManager_c</name>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>ReActivation</source>
        <translation>Reactivación</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation>Confirmado</translation>
    </message>
    <message>
        <source>MachineEventOn</source>
        <translation>Evento de máquina activado</translation>
    </message>
    <message>
        <source>MachineEventOff</source>
        <translation>Evento de máquina desactivado</translation>
    </message>
</context>
<context>
    <name>FullScreenDialogBox</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FullScreenPopup</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>HistoryLogTable</name>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
</context>
<context>
    <name>ImportExport_c</name>
    <message>
        <source>Copying </source>
        <translation>Copiando </translation>
    </message>
    <message>
        <source>Missing </source>
        <translation>Faltante </translation>
    </message>
    <message>
        <source>Invalid </source>
        <translation>No válido </translation>
    </message>
    <message>
        <source>Not Deleted(Unmodified(D) or Current(C/M) Files) </source>
        <translation>No eliminados (archivos sin modificar (D) o actuales (C/M)) </translation>
    </message>
    <message>
        <source>Not Deleted(Unmodified(U) or Current/Modified(C/M) Files) </source>
        <translation>No eliminados (archivos sin modificar (U) o actuales/modificados (C/M)) </translation>
    </message>
    <message>
        <source>Removing </source>
        <translation>Eliminando </translation>
    </message>
    <message>
        <source>Error Removing </source>
        <translation>Error al eliminar </translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Invalid Video File:</source>
        <translation>Archivo de video no válido:</translation>
    </message>
</context>
<context>
    <name>Locale_c</name>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
</context>
<context>
    <name>MessageDialogWTimeOut</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Values Modified!</source>
        <translation>¡Valores modificados!</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
</context>
<context>
    <name>MobileOrderDialog</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Mobile Device Order Mode</source>
        <translation>Modo de pedido por dispositivo móvil</translation>
    </message>
    <message>
        <source>Please Make Selections and Enter</source>
        <translation>Haga su selección e introduzca</translation>
    </message>
    <message>
        <source>This Code on the Mobile Device</source>
        <translation>este código en el dispositivo móvil</translation>
    </message>
    <message>
        <source>Your Drink Will Begin In:</source>
        <translation>Su bebida comenzará en:</translation>
    </message>
</context>
<context>
    <name>MyKeyboardEntry</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <source>0 (Off), </source>
        <translation>0 (apagado), </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
</context>
<context>
    <name>PasswordKeypad</name>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>ProductStatisticsContainer</name>
    <message>
        <source>Coffee xyz</source>
        <translation>Café xyz</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Lifetime</source>
        <translation>Total histórico</translation>
    </message>
</context>
<context>
    <name>Product_c</name>
    <message>
        <source>Coffee</source>
        <translation>Café</translation>
    </message>
    <message>
        <source>Hot Water</source>
        <translation>Agua caliente</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
</context>
<context>
    <name>Recipe_c</name>
    <message>
        <source>Coffee</source>
        <translation>Café</translation>
    </message>
    <message>
        <source>Iced Coffee</source>
        <translation>Café helado</translation>
    </message>
    <message>
        <source>Chai Latte</source>
        <translation>Chai latte</translation>
    </message>
    <message>
        <source>Hot Chocolate</source>
        <translation>Chocolate caliente</translation>
    </message>
    <message>
        <source>Hot Water</source>
        <translation>Agua caliente</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Extra grande</translation>
    </message>
    <message>
        <source>Carafe</source>
        <translation>Jarra</translation>
    </message>
</context>
<context>
    <name>RecipeController_c</name>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
</context>
<context>
    <name>ScreenNavigationHeader</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>StatisticsAdvanced</name>
    <message>
        <source>Not exported: </source>
        <translation>No exportados: </translation>
    </message>
    <message>
        <source>Export Today's Reports</source>
        <translation>Exportar los informes de hoy</translation>
    </message>
    <message>
        <source>Export Yesterday's Reports</source>
        <translation>Exportar los informes de ayer</translation>
    </message>
    <message>
        <source>Export This Range Reports</source>
        <translation>Exportar los informes del intervalo</translation>
    </message>
    <message>
        <source>Exporting Today's Report</source>
        <translation>Exportando el informe de hoy</translation>
    </message>
    <message>
        <source>Exporting Yesterday's Report</source>
        <translation>Exportando el informe de ayer</translation>
    </message>
    <message>
        <source>Exporting Date Range Report</source>
        <translation>Exportando el informe del intervalo</translation>
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Reports was Successful</source>
        <translation>ÉXITO 
 
Los informes se exportaron correctamente</translation>
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Reports Failed</source>
        <translation>¡FALLO! 
 
La exportación de los informes falló</translation>
    </message>
    <message>
        <source>Advanced Reports</source>
        <translation>Informes avanzados</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Start: </source>
        <translation>Inicio: </translation>
    </message>
    <message>
        <source>End:  </source>
        <translation>Fin:  </translation>
    </message>
</context>
<context>
    <name>StatisticsExport</name>
    <message>
        <source>Export In Progress</source>
        <translation>Exportación en curso</translation>
    </message>
    <message>
        <source>Export Complete</source>
        <translation>Exportación completa</translation>
    </message>
</context>
<context>
    <name>StatisticsResetButton</name>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>TextInputWNumberPad</name>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
</context>
<context>
    <name>TotalProductStatisticsContainer</name>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Lifetime</source>
        <translation>Total histórico</translation>
    </message>
</context>
<context>
    <name>TotalStatisticsContainer</name>
    <message>
        <source>Coffee 1</source>
        <translation>Café 1</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Lifetime</source>
        <translation>Total histórico</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>Starting…</source>
        <translation>Iniciando…</translation>
    </message>
    <message>
        <source>WATER PUMP ERROR: </source>
        <translation>ERROR DE BOMBA DE AGUA: </translation>
    </message>
    <message>
        <source>BREW ERROR: </source>
        <translation>ERROR DE PREPARACIÓN: </translation>
    </message>
    <message>
        <source>SWIPER ERROR: </source>
        <translation>ERROR DEL RASCADOR: </translation>
    </message>
    <message>
        <source>PISTON ERROR: </source>
        <translation>ERROR DEL PISTÓN: </translation>
    </message>
    <message>
        <source>Cleaner low</source>
        <translation>Limpiador bajo</translation>
    </message>
    <message>
        <source>Please have cleaner available</source>
        <translation>Tenga limpiador disponible</translation>
    </message>
    <message>
        <source>Please refill cleaner</source>
        <translation>Rellene el limpiador</translation>
    </message>
    <message>
        <source>Clean remaining</source>
        <translation>limpieza restante</translation>
    </message>
    <message>
        <source>Cleans remaining</source>
        <translation>limpiezas restantes</translation>
    </message>
    <message>
        <source>Cleaner Invalid</source>
        <translation>Limpiador no válido</translation>
    </message>
    <message>
        <source>Drain cleaner</source>
        <translation>Vacíe el limpiador</translation>
    </message>
    <message>
        <source>Cleaner out</source>
        <translation>Sin limpiador</translation>
    </message>
    <message>
        <source>additional clean(s) remaining</source>
        <translation>limpieza(s) adicional(es) restante(s)</translation>
    </message>
    <message>
        <source>Cleaner Empty</source>
        <translation>Limpiador vacío</translation>
    </message>
    <message>
        <source>Cleaner Empty - Please Replace or Refill</source>
        <translation>Limpiador vacío - Reemplace o rellene</translation>
    </message>
    <message>
        <source>INVALID CODE ENTERED</source>
        <translation>CÓDIGO NO VÁLIDO</translation>
    </message>
    <message>
        <source>CHECK BELOW AND TRY AGAIN</source>
        <translation>REVISE ABAJO E INTÉNTELO DE NUEVO</translation>
    </message>
    <message>
        <source>DRINK SELECTION UNAVAILABLE</source>
        <translation>BEBIDA NO DISPONIBLE</translation>
    </message>
    <message>
        <source>PLEASE TRY AGAIN</source>
        <translation>INTÉNTELO DE NUEVO</translation>
    </message>
    <message>
        <source>Recipe Dispense Command</source>
        <translation>Orden de preparación de receta</translation>
    </message>
    <message>
        <source> from </source>
        <translation> de </translation>
    </message>
    <message>
        <source>Machine/Recipe is not currently available for selection?</source>
        <translation>¿La máquina o la receta no están disponibles en este momento?</translation>
    </message>
    <message>
        <source>Scan to Order</source>
        <translation>Escanee para pedir</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>FACTORY MODE</source>
        <translation>MODO DE FÁBRICA</translation>
    </message>
    <message>
        <source>Mobile Device Ordering Only</source>
        <translation>Solo pedidos por dispositivo móvil</translation>
    </message>
    <message>
        <source>Code unavailable</source>
        <translation>Código no disponible</translation>
    </message>
    <message>
        <source>Scan this Code to Order</source>
        <translation>Escanee este código para pedir</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ATENCIÓN</translation>
    </message>
</context>
<context>
    <name>uiActiveNotices</name>
    <message>
        <source>Active Notices</source>
        <translation>Avisos activos</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Cause of Alert</source>
        <translation>Causa de la alerta</translation>
    </message>
    <message>
        <source>Suggested Action</source>
        <translation>Acción recomendada</translation>
    </message>
    <message>
        <source>No Active Notices</source>
        <translation>No hay avisos activos</translation>
    </message>
    <message>
        <source>Notice History</source>
        <translation>Historial de avisos</translation>
    </message>
    <message>
        <source>Contact Name:</source>
        <translation>Nombre de contacto:</translation>
    </message>
    <message>
        <source>No Contact Name Provided</source>
        <translation>No se indicó un nombre de contacto</translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation>Número de teléfono:</translation>
    </message>
    <message>
        <source>(000)000-0000</source>
        <translation>(000)000-0000</translation>
    </message>
</context>
<context>
    <name>uiDateTime</name>
    <message>
        <source>Values Modified</source>
        <translation>Valores modificados</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>US</source>
        <translation>EE. UU.</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>12 Hour</source>
        <translation>12 horas</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <source>Regional Settings</source>
        <translation>Ajustes regionales</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Show Language Selector</source>
        <translation>Mostrar selector de idioma</translation>
    </message>
    <message>
        <source>Main Screen</source>
        <translation>Pantalla principal</translation>
    </message>
    <message>
        <source>Cleaning Screen</source>
        <translation>Pantalla de limpieza</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Clock Type</source>
        <translation>Tipo de reloj</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>uiEventLog</name>
    <message>
        <source>Event Log</source>
        <translation>Registro de eventos</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Fetching Data...</source>
        <translation>Obteniendo datos...</translation>
    </message>
    <message>
        <source>Data1</source>
        <translation>Dato1</translation>
    </message>
    <message>
        <source>Refresh Log</source>
        <translation>Actualizar registro</translation>
    </message>
    <message>
        <source>Export DB Log</source>
        <translation>Exportar registro BD</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Exportar reporte</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_DEBUG</name>
    <message>
        <source>Group Requests</source>
        <translation>Solicitudes de grupo</translation>
    </message>
    <message>
        <source>Send Asset Data</source>
        <translation>Enviar datos de activos</translation>
    </message>
    <message>
        <source>Send Settings Data</source>
        <translation>Enviar datos de configuración</translation>
    </message>
    <message>
        <source>Send Status Data</source>
        <translation>Enviar datos de estado</translation>
    </message>
    <message>
        <source>Send Statistics Data</source>
        <translation>Enviar datos estadísticos</translation>
    </message>
    <message>
        <source>Send Alarms</source>
        <translation>Enviar alarmas</translation>
    </message>
    <message>
        <source>Send Event Snapshot Data</source>
        <translation>Enviar instantánea de eventos</translation>
    </message>
    <message>
        <source>Send Recipe Data</source>
        <translation>Enviar datos de recetas</translation>
    </message>
    <message>
        <source>Event Activations</source>
        <translation>Activación de eventos</translation>
    </message>
    <message>
        <source>Event Id</source>
        <translation>Id. de evento</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>DeActivate</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Active Events:</source>
        <translation>Eventos activos:</translation>
    </message>
</context>
<context>
    <name>uiMachineSettingsMain</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Bean Hopper</source>
        <translation>Tolva de granos</translation>
    </message>
    <message>
        <source>Grounds Bin</source>
        <translation>Depósito de posos</translation>
    </message>
    <message>
        <source>Hot And</source>
        <translation>Agua caliente</translation>
    </message>
    <message>
        <source>Ambient Water</source>
        <translation>y ambiente</translation>
    </message>
    <message>
        <source>QUELMlink</source>
        <translation>QUELMlink</translation>
    </message>
    <message>
        <source>Energy Saver</source>
        <translation>Ahorro de energía</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Programador</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Dispense</source>
        <translation>Dispensado</translation>
    </message>
    <message>
        <source>Auto Clean</source>
        <translation>Limpieza automática</translation>
    </message>
    <message>
        <source>Swiper</source>
        <translation>Rascador</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>de servicio</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Restablecer de fábrica</translation>
    </message>
    <message>
        <source>DEBUG</source>
        <translation>DEPURACIÓN</translation>
    </message>
    <message>
        <source>Values Modified</source>
        <translation>Valores modificados</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Machine Settings</source>
        <translation>Ajustes de la máquina</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Mobile Order</source>
        <translation>Pedido móvil</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_FactoryReset</name>
    <message>
        <source>Warning - Factory settings will be restored and all custom settings will be lost. The app will need to be restarted for the changes to take effect.  Continue?</source>
        <translation>Advertencia - Se restaurarán los ajustes de fábrica y se perderán todos los ajustes personalizados. Deberá reiniciar la aplicación para que los cambios surtan efecto.  ¿Continuar?</translation>
    </message>
    <message>
        <source>Warning - Factory settings will be restored and all custom settings will be lost. A reboot will be required to complete the process. During this process the screen will go black/blank for several minutes.  DO NOT SHUT OFF THE MACHINE DURING THIS TIME!  Continue?</source>
        <translation>Advertencia - Se restaurarán los ajustes de fábrica y se perderán todos los ajustes personalizados. Será necesario reiniciar para completar el proceso. Durante este proceso la pantalla quedará negra/en blanco durante varios minutos.  ¡NO APAGUE LA MÁQUINA DURANTE ESTE TIEMPO!  ¿Continuar?</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Restablecer de fábrica</translation>
    </message>
    <message>
        <source>Reset to Factory Defaults</source>
        <translation>Restablecer valores de fábrica</translation>
    </message>
    <message>
        <source>Note: A Factory Reset will remove any custom settings and images. This operation can not be undone!</source>
        <translation>Nota: Restablecer de fábrica eliminará todos los ajustes e imágenes personalizados. ¡Esta operación no se puede deshacer!</translation>
    </message>
    <message>
        <source>The factory reset was NOT done: this machine's installation settings hold no model code for it. Nothing was changed. Please call service.</source>
        <translation>NO se realizó el restablecimiento de fábrica: los ajustes de instalación de esta máquina no tienen un código de modelo para ella. No se cambió nada. Llame al servicio técnico.</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_GroundsBin</name>
    <message>
        <source>Grounds bin</source>
        <translation>Depósito de posos</translation>
    </message>
    <message>
        <source>Grounds Bin Monitoring:</source>
        <translation>Control del depósito de posos:</translation>
    </message>
    <message>
        <source>Full At:</source>
        <translation>Lleno a:</translation>
    </message>
    <message>
        <source>Grounds in the bin now: %1 g</source>
        <translation>Posos en el depósito ahora: %1 g</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_Hopper</name>
    <message>
        <source>Bean hopper level</source>
        <translation>Nivel de la tolva de granos</translation>
    </message>
    <message>
        <source>Left Hopper</source>
        <translation>Tolva izquierda</translation>
    </message>
    <message>
        <source>Center Hopper</source>
        <translation>Tolva central</translation>
    </message>
    <message>
        <source>Right Hopper</source>
        <translation>Tolva derecha</translation>
    </message>
    <message>
        <source>Level Monitoring:</source>
        <translation>control de nivel:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Umbral:</translation>
    </message>
    <message>
        <source>Sensor: %1 (%2)</source>
        <translation>Sensor: %1 (%2)</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacía</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Llena</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_ServiceInfo</name>
    <message>
        <source>Please use the provided contact information should the machine require service</source>
        <translation>Utilice la información de contacto proporcionada si la máquina necesita servicio</translation>
    </message>
    <message>
        <source>Contact Name:</source>
        <translation>Nombre de contacto:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation>Número de teléfono:</translation>
    </message>
    <message>
        <source>Asset Tag Number:</source>
        <translation>Número de etiqueta de activo:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>Training Link:</source>
        <translation>Enlace de capacitación:</translation>
    </message>
    <message>
        <source>Install Date:</source>
        <translation>Fecha de instalación:</translation>
    </message>
    <message>
        <source>[Select Date]</source>
        <translation>[Seleccionar fecha]</translation>
    </message>
    <message>
        <source>Clear Install Date</source>
        <translation>Borrar fecha de instalación</translation>
    </message>
    <message>
        <source>Read only: these values can be changed from the technician access level.</source>
        <translation>Solo lectura: estos valores se pueden cambiar desde el nivel de acceso de técnico.</translation>
    </message>
    <message>
        <source>not measured yet</source>
        <translation>sin medir todavía</translation>
    </message>
    <message>
        <source>%1 MB free of %2 MB (%3% used)</source>
        <translation>%1 MB libres de %2 MB (%3 % usado)</translation>
    </message>
    <message>
        <source>RAM:</source>
        <translation>RAM:</translation>
    </message>
    <message>
        <source>Application storage:</source>
        <translation>Espacio de la aplicación:</translation>
    </message>
    <message>
        <source>Data storage:</source>
        <translation>Espacio de datos:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_Temperature</name>
    <message>
        <source>Tank temperature</source>
        <translation>Temperatura del tanque</translation>
    </message>
    <message>
        <source>Set Point:</source>
        <translation>Punto de ajuste:</translation>
    </message>
    <message>
        <source>Ready Below Set Point:</source>
        <translation>Lista por debajo del punto de ajuste:</translation>
    </message>
    <message>
        <source>Brew Lockout While Heating:</source>
        <translation>Bloqueo al calentar:</translation>
    </message>
    <message>
        <source>Set point from %1 to %2</source>
        <translation>Punto de ajuste de %1 a %2</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_Dispense</name>
    <message>
        <source>OFF</source>
        <translation>APAGADO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ENCENDIDO</translation>
    </message>
    <message>
        <source>Cup lighting</source>
        <translation>Iluminación de la taza</translation>
    </message>
    <message>
        <source>Lighting Combination:</source>
        <translation>Combinación de iluminación:</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Seleccionada: %1</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_HotAndAmbientWater</name>
    <message>
        <source>Hot and ambient water</source>
        <translation>Agua caliente y ambiente</translation>
    </message>
    <message>
        <source>Hot Water Push And Hold:</source>
        <translation>Agua caliente al mantener pulsado:</translation>
    </message>
    <message>
        <source>Ambient Water Push And Hold:</source>
        <translation>Agua ambiente al mantener pulsado:</translation>
    </message>
    <message>
        <source>When on, water flows only while the button is held.</source>
        <translation>Si está activado, el agua sale solo mientras se mantiene pulsado el botón.</translation>
    </message>
</context>
<context>
    <name>uiMainBrewing</name>
    <message>
        <source>An issue has been detected with the left grinder.</source>
        <translation>Se ha detectado un problema con el molino izquierdo.</translation>
    </message>
    <message>
        <source>An issue has been detected with the center grinder.</source>
        <translation>Se ha detectado un problema con el molino central.</translation>
    </message>
    <message>
        <source>An issue has been detected with the right grinder.</source>
        <translation>Se ha detectado un problema con el molino derecho.</translation>
    </message>
    <message>
        <source>Bean hopper removed and brew interrupted.</source>
        <translation>Tolva de granos retirada y preparación interrumpida.</translation>
    </message>
    <message>
        <source>An issue has been detected with the piston.</source>
        <translation>Se ha detectado un problema con el pistón.</translation>
    </message>
    <message>
        <source>An issue has been detected with the brew mechanism</source>
        <translation>Se ha detectado un problema con el mecanismo de preparación</translation>
    </message>
    <message>
        <source>Machine Stopped Due to Drip Tray Removed</source>
        <translation>Máquina detenida: bandeja de goteo retirada</translation>
    </message>
    <message>
        <source>Machine will Reset when Drip Tray is Installed</source>
        <translation>La máquina se restablecerá al colocar la bandeja de goteo</translation>
    </message>
    <message>
        <source>Machine Stopped Due to Door Opened</source>
        <translation>Máquina detenida: puerta abierta</translation>
    </message>
    <message>
        <source>Machine will Reset when Door is Closed</source>
        <translation>La máquina se restablecerá al cerrar la puerta</translation>
    </message>
    <message>
        <source>Connection to the machine lost and brew interrupted.</source>
        <translation>Se perdió la conexión con la máquina y se interrumpió la preparación.</translation>
    </message>
    <message>
        <source>Beverage canceled machine resetting</source>
        <translation>Bebida cancelada, la máquina se está restableciendo</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparando...</translation>
    </message>
    <message>
        <source>Beverage Interrupted Sorry for the Inconvenience...</source>
        <translation>Bebida interrumpida. Disculpe las molestias...</translation>
    </message>
    <message>
        <source>Grinding...</source>
        <translation>Moliendo...</translation>
    </message>
    <message>
        <source>Brewing...</source>
        <translation>Infusionando...</translation>
    </message>
    <message>
        <source>Dispensing...</source>
        <translation>Sirviendo...</translation>
    </message>
    <message>
        <source>Beverage Complete...</source>
        <translation>Bebida lista...</translation>
    </message>
    <message>
        <source>Beverage Complete... Cleaning up</source>
        <translation>Bebida lista... Limpiando</translation>
    </message>
    <message>
        <source>Preparing for Next Brew Cycle...</source>
        <translation>Preparando el siguiente ciclo de preparación...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Terminado...</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Tamaño: </translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>uiMainServiceAccess</name>
    <message>
        <source>Software Packaging Failed</source>
        <translation>Error al empaquetar el software</translation>
    </message>
    <message>
        <source>Make sure a USB Drive is inserted and has free space</source>
        <translation>Asegúrese de que haya una unidad USB insertada con espacio libre</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Contraseña no válida</translation>
    </message>
    <message>
        <source>Service Access</source>
        <translation>Acceso de servicio</translation>
    </message>
    <message>
        <source>Software Version: </source>
        <translation>Versión del software: </translation>
    </message>
    <message>
        <source>Machine Serial Number: </source>
        <translation>Número de serie de la máquina: </translation>
    </message>
    <message>
        <source>Preventative Maintenance Due - Please schedule service</source>
        <translation>Mantenimiento preventivo pendiente - Programe el servicio</translation>
    </message>
    <message>
        <source>Water Filter Due - Please replace filter</source>
        <translation>Filtro de agua vencido - Reemplace el filtro</translation>
    </message>
    <message>
        <source>Care And Cleaning</source>
        <translation>Cuidado y limpieza</translation>
    </message>
    <message>
        <source>Active Notices</source>
        <translation>Avisos activos</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>Limpiar pantalla</translation>
    </message>
    <message>
        <source>Single Dispense</source>
        <translation>Dispensado único</translation>
    </message>
    <message>
        <source>(Active)</source>
        <translation>(Activo)</translation>
    </message>
    <message>
        <source>Exiting Factory Mode</source>
        <translation>Saliendo del modo de fábrica</translation>
    </message>
    <message>
        <source>Exit Factory Mode</source>
        <translation>Salir del modo de fábrica</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Tessary</source>
        <translation>Tessary</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Software Package is Complete</source>
        <translation>El paquete de software está completo</translation>
    </message>
    <message>
        <source>You Can Remove the USB Drive</source>
        <translation>Puede retirar la unidad USB</translation>
    </message>
    <message>
        <source>Screen Deactivated</source>
        <translation>Pantalla desactivada</translation>
    </message>
    <message>
        <source>Use a clean, soft cloth to wipe the touch panel free of any contaminants.</source>
        <translation>Use un paño limpio y suave para limpiar el panel táctil de cualquier contaminante.</translation>
    </message>
    <message>
        <source>Enter the free vend password</source>
        <translation>Introduzca la contraseña de venta gratuita</translation>
    </message>
    <message>
        <source>Free Vend Password</source>
        <translation>Contraseña de venta gratuita</translation>
    </message>
</context>
<context>
    <name>uiNoticeHistory</name>
    <message>
        <source>Notice History</source>
        <translation>Historial de avisos</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Registro de eventos</translation>
    </message>
</context>
<context>
    <name>uiRecipeSetup_Main</name>
    <message>
        <source>Export Recipe</source>
        <translation>Exportar receta</translation>
    </message>
    <message>
        <source>Import Recipe</source>
        <translation>Importar receta</translation>
    </message>
    <message>
        <source>Reset Failed</source>
        <translation>Restablecimiento fallido</translation>
    </message>
    <message>
        <source>The shipped default recipes are missing or hold no recipe. The recipes were not changed.</source>
        <translation>Faltan las recetas predeterminadas de fábrica o no contienen ninguna receta. Las recetas no se modificaron.</translation>
    </message>
    <message>
        <source>Recipe Library</source>
        <translation>Biblioteca de recetas</translation>
    </message>
    <message>
        <source>Edit Recipe</source>
        <translation>Editar receta</translation>
    </message>
    <message>
        <source>Beverages Offered</source>
        <translation>Bebidas ofrecidas</translation>
    </message>
    <message>
        <source>Grind Weight</source>
        <translation>Peso de molienda</translation>
    </message>
    <message>
        <source>Dwell</source>
        <translation>Infusión</translation>
    </message>
    <message>
        <source>Brew Rate</source>
        <translation>Caudal</translation>
    </message>
    <message>
        <source>Values Modified</source>
        <translation>Valores modificados</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Recipe Name:</source>
        <translation>Nombre de la receta:</translation>
    </message>
    <message>
        <source>Name Line 1:</source>
        <translation>Nombre, línea 1:</translation>
    </message>
    <message>
        <source>Name Line 2:</source>
        <translation>Nombre, línea 2:</translation>
    </message>
    <message>
        <source>Blank Recipe Name</source>
        <translation>Nombre de receta vacío</translation>
    </message>
    <message>
        <source>Please enter a Recipe Name.</source>
        <translation>Introduzca un nombre de receta.</translation>
    </message>
    <message>
        <source>Duplicate Recipe Name</source>
        <translation>Nombre de receta duplicado</translation>
    </message>
    <message>
        <source>Please choose another name for the Recipe.</source>
        <translation>Elija otro nombre para la receta.</translation>
    </message>
    <message>
        <source>Recipe in Use</source>
        <translation>Receta en uso</translation>
    </message>
    <message>
        <source>This Recipe is being offered on the Beverages Offered screen and can not be deleted or disabled.</source>
        <translation>Esta receta se ofrece en la pantalla Bebidas ofrecidas y no se puede eliminar ni desactivar.</translation>
    </message>
    <message>
        <source>Default Recipe</source>
        <translation>Receta predeterminada</translation>
    </message>
    <message>
        <source>This is a default supplied recipe and can not be deleted.</source>
        <translation>Esta es una receta suministrada de fábrica y no se puede eliminar.</translation>
    </message>
    <message>
        <source>Delete Recipe</source>
        <translation>Eliminar receta</translation>
    </message>
    <message>
        <source>Are you sure you want to delete and clear any statistics for Recipe: '</source>
        <translation>¿Está seguro de que desea eliminar la receta y borrar sus estadísticas? Receta: '</translation>
    </message>
    <message>
        <source>Reset Recipes</source>
        <translation>Restablecer recetas</translation>
    </message>
    <message>
        <source>Reset the recipe library to the default recipes?</source>
        <translation>¿Restablecer la biblioteca con las recetas predeterminadas?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>There must be at least one active Recipe.</source>
        <translation>Debe haber al menos una receta activa.</translation>
    </message>
    <message>
        <source>There must be at least one size available for each Recipe.</source>
        <translation>Debe haber al menos un tamaño disponible para cada receta.</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Recetas</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>New Recipe</source>
        <translation>Nueva receta</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restablecer valores</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>Producto:</translation>
    </message>
    <message>
        <source>Sizes:</source>
        <translation>Tamaños:</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Intenso</translation>
    </message>
    <message>
        <source>Leave Room</source>
        <translation>Dejar espacio</translation>
    </message>
    <message>
        <source>Finish Rinse</source>
        <translation>Enjuague final</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>uiService_ActiveNotices</name>
    <message>
        <source>Cause of Alert</source>
        <translation>Causa de la alerta</translation>
    </message>
    <message>
        <source>Suggested Action</source>
        <translation>Acción recomendada</translation>
    </message>
    <message>
        <source>No Active Notices</source>
        <translation>No hay avisos activos</translation>
    </message>
</context>
<context>
    <name>uiService_EventLog</name>
    <message>
        <source>Fetching Data...</source>
        <translation>Obteniendo datos...</translation>
    </message>
    <message>
        <source>Data1</source>
        <translation>Dato1</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Refresh Log</source>
        <translation>Actualizar registro</translation>
    </message>
    <message>
        <source>Export DB Log</source>
        <translation>Exportar registro BD</translation>
    </message>
</context>
<context>
    <name>uiService_NoticeHistory</name>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Export DB Log</source>
        <translation>Exportar registro BD</translation>
    </message>
</context>
<context>
    <name>uiSetupMain</name>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Recetas</translation>
    </message>
    <message>
        <source>Product Setup</source>
        <translation>Configuración de productos</translation>
    </message>
    <message>
        <source>Machine Settings</source>
        <translation>Ajustes de la máquina</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Regional Settings</source>
        <translation>Ajustes regionales</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Your Brand</source>
        <translation>Su marca</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Capacitación</translation>
    </message>
    <message>
        <source>Vending</source>
        <translation>Venta</translation>
    </message>
    <message>
        <source>Hide Software</source>
        <translation>Ocultar software</translation>
    </message>
    <message>
        <source>Show Software</source>
        <translation>Mostrar software</translation>
    </message>
    <message>
        <source>Upgrade Notes</source>
        <translation>Notas de actualización</translation>
    </message>
    <message>
        <source>Hide Configuration</source>
        <translation>Ocultar configuración</translation>
    </message>
    <message>
        <source>Show Configuration</source>
        <translation>Mostrar configuración</translation>
    </message>
    <message>
        <source>CONFIGURATION UPGRADE NOTES</source>
        <translation>NOTAS DE ACTUALIZACIÓN DE LA CONFIGURACIÓN</translation>
    </message>
    <message>
        <source>SOFTWARE UPGRADE NOTES</source>
        <translation>NOTAS DE ACTUALIZACIÓN DEL SOFTWARE</translation>
    </message>
</context>
<context>
    <name>uiStatistics_BeverageCupCount</name>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Extra grande</translation>
    </message>
    <message>
        <source>Carafe</source>
        <translation>Jarra</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Restablecer estadísticas</translation>
    </message>
    <message>
        <source>Reset the current </source>
        <translation>¿Restablecer las estadísticas actuales de </translation>
    </message>
    <message>
        <source> statistics?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>No Statistics To Display</source>
        <translation>No hay estadísticas para mostrar</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Reset all the current statistics?</source>
        <translation>¿Restablecer todas las estadísticas actuales?</translation>
    </message>
</context>
<context>
    <name>uiStatistics_Export</name>
    <message>
        <source>Daily Totals Report</source>
        <translation>Informe de totales diarios</translation>
    </message>
    <message>
        <source>Exporting Daily Totals Report</source>
        <translation>Exportando el informe de totales diarios</translation>
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Daily Totals Report failed</source>
        <translation>¡FALLO! 
 
La exportación del informe de totales diarios falló</translation>
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Daily Totals Report was Successful</source>
        <translation>ÉXITO 
 
El informe de totales diarios se exportó correctamente</translation>
    </message>
    <message>
        <source>Hourly Beverage Report</source>
        <translation>Informe de bebidas por hora</translation>
    </message>
    <message>
        <source>Exporting Hourly Beverage Report</source>
        <translation>Exportando el informe de bebidas por hora</translation>
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Hourly Beverage Report failed</source>
        <translation>¡FALLO! 
 
La exportación del informe de bebidas por hora falló</translation>
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Hourly Beverage Report was Successful</source>
        <translation>ÉXITO 
 
El informe de bebidas por hora se exportó correctamente</translation>
    </message>
    <message>
        <source>Beverage Database</source>
        <translation>Base de datos de bebidas</translation>
    </message>
    <message>
        <source>Exporting Beverage Database</source>
        <translation>Exportando la base de datos de bebidas</translation>
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Beverage Database failed</source>
        <translation>¡FALLO! 
 
La exportación de la base de datos de bebidas falló</translation>
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Beverage Database was Successful</source>
        <translation>ÉXITO 
 
La base de datos de bebidas se exportó correctamente</translation>
    </message>
    <message>
        <source>Export Comm Log</source>
        <translation>Exportar registro de comunicación</translation>
    </message>
    <message>
        <source>Exporting Communication Log</source>
        <translation>Exportando el registro de comunicación</translation>
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Comm Log Failed</source>
        <translation>¡FALLO! 
 
La exportación del registro de comunicación falló</translation>
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Comm Log was Successful</source>
        <translation>ÉXITO 
 
El registro de comunicación se exportó correctamente</translation>
    </message>
    <message>
        <source>Cleaning DataBase</source>
        <translation>Base de datos de limpieza</translation>
    </message>
    <message>
        <source>Exporting Cleaning DataBase</source>
        <translation>Exportando la base de datos de limpieza</translation>
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Cleaning Event Log Failed</source>
        <translation>¡FALLO! 
 
La exportación del registro de limpieza falló</translation>
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Cleaning Event Log was Successful</source>
        <translation>ÉXITO 
 
El registro de limpieza se exportó correctamente</translation>
    </message>
    <message>
        <source>Tap a button to export statistics</source>
        <translation>Toque un botón para exportar estadísticas</translation>
    </message>
    <message>
        <source>Please insert a USB stick into the door</source>
        <translation>Inserte una memoria USB en la puerta</translation>
    </message>
</context>
<context>
    <name>uiStatistics_Machine</name>
    <message>
        <source> grams</source>
        <translation> gramos</translation>
    </message>
    <message>
        <source> gal</source>
        <translation> gal</translation>
    </message>
    <message>
        <source> L</source>
        <translation> L</translation>
    </message>
    <message>
        <source>Left Grinder Weight</source>
        <translation>Peso del molino izquierdo</translation>
    </message>
    <message>
        <source>Center Grinder Weight</source>
        <translation>Peso del molino central</translation>
    </message>
    <message>
        <source>Right Grinder Weight</source>
        <translation>Peso del molino derecho</translation>
    </message>
    <message>
        <source>Piston Cycles</source>
        <translation>Ciclos del pistón</translation>
    </message>
    <message>
        <source>Water Usage</source>
        <translation>Consumo de agua</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>LIFETIME</source>
        <translation>TOTAL HISTÓRICO</translation>
    </message>
    <message>
        <source>Drink Count:</source>
        <translation>Bebidas:</translation>
    </message>
    <message>
        <source>Left Total Grind Weight:</source>
        <translation>Peso molido total izquierdo:</translation>
    </message>
    <message>
        <source>Center Total Grind Weight:</source>
        <translation>Peso molido total central:</translation>
    </message>
    <message>
        <source>Right Total Grind Weight:</source>
        <translation>Peso molido total derecho:</translation>
    </message>
    <message>
        <source>Piston Cycles:</source>
        <translation>Ciclos del pistón:</translation>
    </message>
    <message>
        <source>Water Usage:</source>
        <translation>Consumo de agua:</translation>
    </message>
    <message>
        <source>Powered On Lifetime:</source>
        <translation>Tiempo encendido total:</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>RECIENTE</translation>
    </message>
    <message>
        <source>Active Recipe Drink Count:</source>
        <translation>Bebidas de recetas activas:</translation>
    </message>
    <message>
        <source>Beverage Name:</source>
        <translation>Nombre de la bebida:</translation>
    </message>
    <message>
        <source>Beverage Time:</source>
        <translation>Hora de la bebida:</translation>
    </message>
    <message>
        <source>SINCE POWER CYCLE</source>
        <translation>DESDE EL ENCENDIDO</translation>
    </message>
    <message>
        <source>Uptime:</source>
        <translation>Tiempo en marcha:</translation>
    </message>
    <message>
        <source>RESET RECENT STATISTICS</source>
        <translation>RESTABLECER ESTADÍSTICAS RECIENTES</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Restablecer estadísticas</translation>
    </message>
    <message>
        <source>Reset the current </source>
        <translation>¿Restablecer las estadísticas actuales de </translation>
    </message>
    <message>
        <source> statistics?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation>Aún no disponible</translation>
    </message>
</context>
<context>
    <name>uiStatistics_Main</name>
    <message>
        <source>Cup Count</source>
        <translation>Tazas</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Care and Cleaning</source>
        <translation>Cuidado y limpieza</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>These statistics are not available on this machine.</source>
        <translation>Estas estadísticas no están disponibles en esta máquina.</translation>
    </message>
</context>
<context>
    <name>uiStatistics_Product</name>
    <message>
        <source>(lbs)</source>
        <translation>(lb)</translation>
    </message>
    <message>
        <source>(kg)</source>
        <translation>(kg)</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Restablecer estadísticas</translation>
    </message>
    <message>
        <source>Amount </source>
        <translation>Cantidad </translation>
    </message>
    <message>
        <source>Reset the current </source>
        <translation>¿Restablecer las estadísticas actuales de </translation>
    </message>
    <message>
        <source> statistics?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>No Statistics To Display</source>
        <translation>No hay estadísticas para mostrar</translation>
    </message>
    <message>
        <source>Reset all the current product statistics?  This will also reset each beverage's individual current product total.</source>
        <translation>¿Restablecer todas las estadísticas actuales de producto?  También se restablecerá el total actual de producto de cada bebida.</translation>
    </message>
</context>
<context>
    <name>CustomizeUI_c</name>
    <message>
        <source>SELECT YOUR BEVERAGE</source>
        <translation>SELECCIONE SU BEBIDA</translation>
    </message>
    <message>
        <source>The Best Result in the Cup</source>
        <translation>El mejor resultado en la taza</translation>
    </message>
    <message>
        <source>TOUCH TO BEGIN</source>
        <translation>TOQUE PARA COMENZAR</translation>
    </message>
    <message>
        <source>TOUCH</source>
        <translation>TOQUE</translation>
    </message>
    <message>
        <source>TOUCH OR SCAN</source>
        <translation>TOQUE O ESCANEE</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_Swiper</name>
    <message>
        <source>Select the style of swiper that is installed</source>
        <translation>Seleccione el tipo de rascador instalado</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Extraíble</translation>
    </message>
    <message>
        <source>Nonremovable</source>
        <translation>No extraíble</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_Vending</name>
    <message>
        <source>Vending Enabled</source>
        <translation>Venta habilitada</translation>
    </message>
    <message>
        <source>Note:  Ensure the vending kit is installed before trying to enable this feature.</source>
        <translation>Nota:  Asegúrese de que el kit de venta esté instalado antes de intentar habilitar esta función.</translation>
    </message>
    <message>
        <source>Once the kit is installed and this checkbox is enabled, the information below will auto populate if a successful connection to the vending card reader is established.</source>
        <translation>Una vez instalado el kit y marcada esta casilla, la información siguiente se completará automáticamente si se establece la conexión con el lector de tarjetas.</translation>
    </message>
    <message>
        <source>Serial Number:  </source>
        <translation>Número de serie:  </translation>
    </message>
    <message>
        <source>Software Version:  </source>
        <translation>Versión de software:  </translation>
    </message>
    <message>
        <source>Manufacturer Code:  </source>
        <translation>Código del fabricante:  </translation>
    </message>
    <message>
        <source>Model Number:  </source>
        <translation>Número de modelo:  </translation>
    </message>
</context>
<context>
    <name>EditStrip</name>
    <message>
        <source>Selected %1:</source>
        <translation>%1 seleccionado:</translation>
    </message>
    <message>
        <source>New %1</source>
        <translation>Nuevo %1</translation>
    </message>
    <message>
        <source>Reset To Defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
</context>
<context>
    <name>ProductDelegate</name>
    <message>
        <source>[No Product Image]</source>
        <translation>[Sin imagen del producto]</translation>
    </message>
</context>
<context>
    <name>uiEditProduct</name>
    <message>
        <source>Product Name Line 1</source>
        <translation>Nombre del producto, línea 1</translation>
    </message>
    <message>
        <source>Product Name Line 1:</source>
        <translation>Nombre del producto, línea 1:</translation>
    </message>
    <message>
        <source>Product Name Line 2</source>
        <translation>Nombre del producto, línea 2</translation>
    </message>
    <message>
        <source>Product Name Line 2:</source>
        <translation>Nombre del producto, línea 2:</translation>
    </message>
    <message>
        <source>Product Description Line 1</source>
        <translation>Descripción del producto, línea 1</translation>
    </message>
    <message>
        <source>Product Description:</source>
        <translation>Descripción del producto:</translation>
    </message>
    <message>
        <source>Product Description Line 2</source>
        <translation>Descripción del producto, línea 2</translation>
    </message>
    <message>
        <source>Product Description Line 2:</source>
        <translation>Descripción del producto, línea 2:</translation>
    </message>
    <message>
        <source>Blank Product Name</source>
        <translation>Nombre de producto vacío</translation>
    </message>
    <message>
        <source>Please enter a Product Name.</source>
        <translation>Introduzca un nombre de producto.</translation>
    </message>
    <message>
        <source>Duplicate Product Name</source>
        <translation>Nombre de producto duplicado</translation>
    </message>
    <message>
        <source>Please choose another name for the Product.</source>
        <translation>Elija otro nombre para el producto.</translation>
    </message>
    <message>
        <source>Product in Use by a Recipe</source>
        <translation>Producto en uso por una receta</translation>
    </message>
    <message>
        <source>While the Product is being used by a Recipe the Product Type can not be changed.</source>
        <translation>Mientras una receta use el producto, no se puede cambiar el tipo de producto.</translation>
    </message>
    <message>
        <source>Select Image...</source>
        <translation>Seleccionar imagen...</translation>
    </message>
    <message>
        <source>Product Grinder Calibration</source>
        <translation>Calibración del molino para el producto</translation>
    </message>
    <message>
        <source>Values Modified</source>
        <translation>Valores modificados</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>No Product Image</source>
        <translation>Sin imagen del producto</translation>
    </message>
    <message>
        <source>Please select a Product Image</source>
        <translation>Seleccione una imagen del producto</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel your changes?</source>
        <translation>¿Seguro que desea cancelar los cambios?</translation>
    </message>
    <message>
        <source>Product Type</source>
        <translation>Tipo de producto</translation>
    </message>
    <message>
        <source>Roast Profile</source>
        <translation>Perfil de tueste</translation>
    </message>
    <message>
        <source>Product Image</source>
        <translation>Imagen del producto</translation>
    </message>
    <message>
        <source>[No Product Image]</source>
        <translation>[Sin imagen del producto]</translation>
    </message>
    <message>
        <source>Grinder Calibration</source>
        <translation>Calibración del molino</translation>
    </message>
</context>
<context>
    <name>uiProductSetup_Main</name>
    <message>
        <source>Product Library</source>
        <translation>Biblioteca de productos</translation>
    </message>
    <message>
        <source>Bean Hoppers</source>
        <translation>Tolvas de granos</translation>
    </message>
    <message>
        <source>(Where is the Coffee?)</source>
        <translation>(¿Dónde está el café?)</translation>
    </message>
    <message>
        <source>Values Modified</source>
        <translation>Valores modificados</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Product Setup</source>
        <translation>Configuración de productos</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>uiProductSetup_ProductLib</name>
    <message>
        <source>Reset Failed</source>
        <translation>Restablecimiento fallido</translation>
    </message>
    <message>
        <source>The shipped default products or recipes are missing or empty. What they would replace was not changed.</source>
        <translation>Faltan los productos o las recetas predeterminados de fábrica o están vacíos. No se modificó lo que iban a reemplazar.</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Editando</translation>
    </message>
    <message>
        <source>Enter New Product Name:</source>
        <translation>Introduzca el nombre del nuevo producto:</translation>
    </message>
    <message>
        <source>Blank Product Name</source>
        <translation>Nombre de producto vacío</translation>
    </message>
    <message>
        <source>Please enter a Product Name.</source>
        <translation>Introduzca un nombre de producto.</translation>
    </message>
    <message>
        <source>Duplicate Product Name</source>
        <translation>Nombre de producto duplicado</translation>
    </message>
    <message>
        <source>Please choose another name for the Product.</source>
        <translation>Elija otro nombre para el producto.</translation>
    </message>
    <message>
        <source>Editing Product</source>
        <translation>Editando producto</translation>
    </message>
    <message>
        <source>Product in Use</source>
        <translation>Producto en uso</translation>
    </message>
    <message>
        <source>This Product is being used by a Recipe and can not be deleted.</source>
        <translation>Una receta usa este producto y no se puede eliminar.</translation>
    </message>
    <message>
        <source>Default Product</source>
        <translation>Producto predeterminado</translation>
    </message>
    <message>
        <source>This is a default supplied product and can not be deleted.</source>
        <translation>Este es un producto suministrado de fábrica y no se puede eliminar.</translation>
    </message>
    <message>
        <source>Delete Product </source>
        <translation>Eliminar producto </translation>
    </message>
    <message>
        <source>Are you sure you want to delete Product: '</source>
        <translation>¿Seguro que desea eliminar el producto: '</translation>
    </message>
    <message>
        <source>Reset Products</source>
        <translation>Restablecer productos</translation>
    </message>
    <message>
        <source>Reset the products and the recipes to the shipped defaults?</source>
        <translation>¿Restablecer los productos y las recetas a los valores de fábrica?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>FlickableHopperList</name>
    <message>
        <source>[No Product Image]</source>
        <translation>[Sin imagen del producto]</translation>
    </message>
    <message>
        <source>Hopper</source>
        <translation>Tolva</translation>
    </message>
    <message>
        <source> Disabled</source>
        <translation> inactiva</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Habilitada</translation>
    </message>
</context>
<context>
    <name>uiEditProduct_GrinderCal</name>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Grinder Starting...</source>
        <translation>Arrancando el molino...</translation>
    </message>
    <message>
        <source>Grinding...</source>
        <translation>Moliendo...</translation>
    </message>
    <message>
        <source>Compressing Coffee...</source>
        <translation>Compactando el café...</translation>
    </message>
    <message>
        <source>Finishing Calibration</source>
        <translation>Finalizando la calibración</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
    <message>
        <source>Calibration Paused...</source>
        <translation>Calibración en pausa...</translation>
    </message>
    <message>
        <source>Press 'Resume' to Continue</source>
        <translation>Pulse 'Reanudar' para continuar</translation>
    </message>
    <message>
        <source>1. Ensure there is a cup or catch container in place</source>
        <translation>1. Asegúrese de que haya una taza o un recipiente colocado</translation>
    </message>
    <message>
        <source>    to catch the spent grounds from the brew chamber.</source>
        <translation>    para recoger el café usado de la cámara de infusión.</translation>
    </message>
    <message>
        <source>2. Press Start and allow the unit to</source>
        <translation>2. Pulse Iniciar y deje que la unidad</translation>
    </message>
    <message>
        <source>    dispense.</source>
        <translation>    dispense.</translation>
    </message>
    <message>
        <source>3. When complete, measure and enter the</source>
        <translation>3. Al terminar, pese e introduzca el</translation>
    </message>
    <message>
        <source>    weight in the scratchpad.</source>
        <translation>    peso en el bloc de notas.</translation>
    </message>
    <message>
        <source>4. Repeat 3 times.</source>
        <translation>4. Repita 3 veces.</translation>
    </message>
    <message>
        <source>5. Enter the Average Coffee Weight.</source>
        <translation>5. Introduzca el peso promedio del café.</translation>
    </message>
    <message>
        <source>    NOTE:  The calibration value for each grinder is unique.</source>
        <translation>    NOTA:  El valor de calibración de cada molino es único.</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>¡ADVERTENCIA!</translation>
    </message>
    <message>
        <source>Pressing Start Will Start Calibration!</source>
        <translation>¡Al pulsar Iniciar comenzará la calibración!</translation>
    </message>
    <message>
        <source>Grinder Error</source>
        <translation>Error del molino</translation>
    </message>
    <message>
        <source>See Active Notice(s) screen.</source>
        <translation>Consulte la pantalla de avisos activos.</translation>
    </message>
    <message>
        <source>Average Coffee Weight</source>
        <translation>Peso promedio del café</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>gramos</translation>
    </message>
    <message>
        <source>Calculated Grind Rate: ~</source>
        <translation>Tasa de molienda calculada: ~</translation>
    </message>
    <message>
        <source>grams/second</source>
        <translation>gramos/segundo</translation>
    </message>
    <message>
        <source>Scratchpad</source>
        <translation>Bloc de notas</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.º</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.º</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.º</translation>
    </message>
    <message>
        <source>gm</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Apply to Left</source>
        <translation>Aplicar a la izquierda</translation>
    </message>
    <message>
        <source>Apply to Center</source>
        <translation>Aplicar al centro</translation>
    </message>
    <message>
        <source>Apply to Right</source>
        <translation>Aplicar a la derecha</translation>
    </message>
    <message>
        <source>Apply To All</source>
        <translation>Aplicar a todos</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel your changes?</source>
        <translation>¿Seguro que desea cancelar sus cambios?</translation>
    </message>
</context>
<context>
    <name>uiProductSetup_Hopper</name>
    <message>
        <source>Select Coffee For Each Hopper</source>
        <translation>Seleccione el café de cada tolva</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>IZQUIERDA</translation>
    </message>
    <message>
        <source>CENTER</source>
        <translation>CENTRO</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>DERECHA</translation>
    </message>
    <message>
        <source>No Coffee Products Available</source>
        <translation>No hay productos de café disponibles</translation>
    </message>
    <message>
        <source>Please add some Coffee Products to the Product Library.</source>
        <translation>Agregue productos de café a la biblioteca de productos.</translation>
    </message>
</context>
<context>
    <name>uiMainOptions</name>
    <message>
        <source>oz</source>
        <translation>oz</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>cal</source>
        <translation>cal</translation>
    </message>
    <message>
        <source>PRESS START AGAIN</source>
        <translation>PRESIONE INICIAR DE NUEVO</translation>
    </message>
    <message>
        <source>This Size Is Unavailable</source>
        <translation>Este tamaño no está disponible</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Fill your cup with ice</source>
        <translation>Llene su taza con hielo</translation>
    </message>
    <message>
        <source>Place cup below</source>
        <translation>Coloque la taza debajo</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Intenso</translation>
    </message>
    <message>
        <source>Leave Room</source>
        <translation>Dejar espacio</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>CHECKOUT</source>
        <translation>PAGAR</translation>
    </message>
    <message>
        <source>Charging card...</source>
        <translation>Cobrando la tarjeta...</translation>
    </message>
    <message>
        <source>Pay using the card reader below</source>
        <translation>Pague con el lector de tarjetas de abajo</translation>
    </message>
    <message>
        <source>Menu represents cup size. Actual beverage volume varies based on product.</source>
        <translation>El menú indica el tamaño de la taza. El volumen real de la bebida varía según el producto.</translation>
    </message>
    <message>
        <source>Auto Brew</source>
        <translation>Preparación automática</translation>
    </message>
    <message>
        <source>Time Between Brews</source>
        <translation>Tiempo entre preparaciones</translation>
    </message>
    <message>
        <source>Auto Brew Interval</source>
        <translation>Intervalo de preparación automática</translation>
    </message>
    <message>
        <source>Welcome </source>
        <translation>Bienvenido/a </translation>
    </message>
    <message>
        <source>Please Place Cup Under Dispense Nozzle</source>
        <translation>Coloque la taza bajo la boquilla de servicio</translation>
    </message>
    <message>
        <source>Your Drink will Begin in:</source>
        <translation>Su bebida comenzará en:</translation>
    </message>
    <message>
        <source>Please Enter this Code in the Mobile Device</source>
        <translation>Ingrese este código en el dispositivo móvil</translation>
    </message>
</context>
<context>
    <name>RecipeItem</name>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
</context>
<context>
    <name>uiMain</name>
    <message>
        <source>Please Wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
    <message>
        <source>Hopper(s) Removed</source>
        <translation>Tolva(s) retirada(s)</translation>
    </message>
    <message>
        <source>Install Hoppers to Continue</source>
        <translation>Instale las tolvas para continuar</translation>
    </message>
    <message>
        <source>Door Opened</source>
        <translation>Puerta abierta</translation>
    </message>
    <message>
        <source>Close the Door to Continue.</source>
        <translation>Cierre la puerta para continuar.</translation>
    </message>
    <message>
        <source>Grounds Bin Removed</source>
        <translation>Depósito de posos retirado</translation>
    </message>
    <message>
        <source>Install Grounds Bin to Continue.</source>
        <translation>Instale el depósito de posos para continuar.</translation>
    </message>
    <message>
        <source>Empty and Clean Grounds Bin</source>
        <translation>Vacíe y limpie el depósito de posos</translation>
    </message>
    <message>
        <source>Drip Tray Installed</source>
        <translation>Bandeja de goteo instalada</translation>
    </message>
    <message>
        <source>Did you Clean the Drip Tray?</source>
        <translation>¿Limpió la bandeja de goteo?</translation>
    </message>
    <message>
        <source>Drip Tray Removed</source>
        <translation>Bandeja de goteo retirada</translation>
    </message>
    <message>
        <source>Install the Drip Tray to Continue.</source>
        <translation>Instale la bandeja de goteo para continuar.</translation>
    </message>
    <message>
        <source>Drip Tray Cleaning Recommended</source>
        <translation>Se recomienda limpiar la bandeja de goteo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <source>Power Cycle and if Error Persists, Call for Service.</source>
        <translation>Apague y encienda; si el error persiste, llame al servicio técnico.</translation>
    </message>
    <message>
        <source>Control Board Boot Software Present...</source>
        <translation>Software de arranque de la placa de control presente...</translation>
    </message>
    <message>
        <source>Control Board Boot Updater Software Present...</source>
        <translation>Software de actualización de arranque de la placa de control presente...</translation>
    </message>
    <message>
        <source>Control Board Test Software Present...</source>
        <translation>Software de prueba de la placa de control presente...</translation>
    </message>
    <message>
        <source>Control Board Not Connected.</source>
        <translation>Placa de control no conectada.</translation>
    </message>
    <message>
        <source>HVIO Control Board Not Connected.</source>
        <translation>Placa de control HVIO no conectada.</translation>
    </message>
    <message>
        <source>Initialization, Please Wait...</source>
        <translation>Inicializando, espere, por favor...</translation>
    </message>
    <message>
        <source>Upper Door Opened</source>
        <translation>Puerta superior abierta</translation>
    </message>
    <message>
        <source>Close the Upper Door to Continue.</source>
        <translation>Cierre la puerta superior para continuar.</translation>
    </message>
    <message>
        <source>Lower Door Opened</source>
        <translation>Puerta inferior abierta</translation>
    </message>
    <message>
        <source>Close Lower Door to Continue.</source>
        <translation>Cierre la puerta inferior para continuar.</translation>
    </message>
    <message>
        <source>Hopper Removed</source>
        <translation>Tolva retirada</translation>
    </message>
    <message>
        <source>Left Hopper Not Detected</source>
        <translation>Tolva izquierda no detectada</translation>
    </message>
    <message>
        <source>Install Left Hopper to Continue</source>
        <translation>Instale la tolva izquierda para continuar</translation>
    </message>
    <message>
        <source>Center Hopper Not Detected</source>
        <translation>Tolva central no detectada</translation>
    </message>
    <message>
        <source>Install Center Hopper to Continue</source>
        <translation>Instale la tolva central para continuar</translation>
    </message>
    <message>
        <source>Hoppers Removed</source>
        <translation>Tolvas retiradas</translation>
    </message>
    <message>
        <source>Left and Center Hopper Not Detected</source>
        <translation>Tolvas izquierda y central no detectadas</translation>
    </message>
    <message>
        <source>Install Left and Center Hopper to Continue</source>
        <translation>Instale las tolvas izquierda y central para continuar</translation>
    </message>
    <message>
        <source>Right Hopper Not Detected</source>
        <translation>Tolva derecha no detectada</translation>
    </message>
    <message>
        <source>Install Right Hopper to Continue</source>
        <translation>Instale la tolva derecha para continuar</translation>
    </message>
    <message>
        <source>Left and Right Hopper Not Detected</source>
        <translation>Tolvas izquierda y derecha no detectadas</translation>
    </message>
    <message>
        <source>Install Left and Right Hopper to Continue</source>
        <translation>Instale las tolvas izquierda y derecha para continuar</translation>
    </message>
    <message>
        <source>Center and Right Hopper Not Detected</source>
        <translation>Tolvas central y derecha no detectadas</translation>
    </message>
    <message>
        <source>Install Center and Right Hopper to Continue</source>
        <translation>Instale las tolvas central y derecha para continuar</translation>
    </message>
    <message>
        <source>No Hoppers Detected</source>
        <translation>No se detectan tolvas</translation>
    </message>
    <message>
        <source>Install All Hoppers to Continue</source>
        <translation>Instale todas las tolvas para continuar</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>Hot Water</source>
        <translation>Agua caliente</translation>
    </message>
    <message>
        <source>Push and Hold</source>
        <translation>Mantenga pulsado</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Keypad Navigation</source>
        <translation>Navegación con teclado</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>uiTraining_Main</name>
    <message>
        <source>Training</source>
        <translation>Capacitación</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Values Modified</source>
        <translation>Valores modificados</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
</context>
<context>
    <name>uiTraining_Viewer</name>
    <message>
        <source>Table of Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Enter Slide Show Timing in sec </source>
        <translation>Tiempo por diapositiva en s </translation>
    </message>
</context>
<context>
    <name>ContentChooser</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel your changes?</source>
        <translation>¿Seguro que desea cancelar sus cambios?</translation>
    </message>
</context>
<context>
    <name>ImageSelector</name>
    <message>
        <source>Tap an image to select:</source>
        <translation>Toque una imagen para seleccionarla:</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
</context>
<context>
    <name>VideoSelector</name>
    <message>
        <source>Select Video</source>
        <translation>Seleccione un video</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Invalid Video File - Remove Audio</source>
        <translation>Archivo de video no válido - Quite el audio</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_BrewVideo</name>
    <message>
        <source>Select BrewVideo video...</source>
        <translation>Seleccione el video de preparación...</translation>
    </message>
    <message>
        <source>Touch video to change</source>
        <translation>Toque el video para cambiarlo</translation>
    </message>
    <message>
        <source>Touch to select video</source>
        <translation>Toque para seleccionar un video</translation>
    </message>
    <message>
        <source>Brew Video Enable</source>
        <translation>Activar video de preparación</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_ContentNote</name>
    <message>
        <source>Content from a USB stick is not available in this software version.</source>
        <translation>El contenido desde una memoria USB no está disponible en esta versión del software.</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_Main</name>
    <message>
        <source>Home Screen</source>
        <translation>Pantalla de inicio</translation>
    </message>
    <message>
        <source>Size Selection</source>
        <translation>Selección de tamaño</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Ending</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>final</translation>
    </message>
    <message>
        <source>Screensaver</source>
        <translation>Protector de pantalla</translation>
    </message>
    <message>
        <source>Brew Video</source>
        <translation>Video de preparación</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Values Modified</source>
        <translation>Valores modificados</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>¿Desea guardar sus cambios?</translation>
    </message>
    <message>
        <source>Reboot Required</source>
        <translation>Reinicio necesario</translation>
    </message>
    <message>
        <source>Press OK to reboot the system.</source>
        <translation>Pulse OK para reiniciar el sistema.</translation>
    </message>
    <message>
        <source>Your Brand</source>
        <translation>Su Marca</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_MainOptions</name>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>oz</source>
        <translation>oz</translation>
    </message>
    <message>
        <source>cal</source>
        <translation>cal</translation>
    </message>
    <message>
        <source>Edit Cup Size Name:</source>
        <translation>Editar nombre del tamaño:</translation>
    </message>
    <message>
        <source>Select Image...</source>
        <translation>Seleccione una imagen...</translation>
    </message>
    <message>
        <source>Cup Image Size: </source>
        <translation>Tamaño de imagen de taza: </translation>
    </message>
    <message>
        <source>Cup Images and Name:</source>
        <translation>Imágenes de taza y nombre:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Cup Images:</source>
        <translation>Imágenes de taza:</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Caliente</translation>
    </message>
    <message>
        <source>Iced</source>
        <translation>Helado</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Intenso</translation>
    </message>
    <message>
        <source>Leave Room</source>
        <translation>Dejar espacio</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>Cup Images</source>
        <translation>Imágenes de taza</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>Calorías</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>Mostrar imagen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>de receta</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_MainUI</name>
    <message>
        <source>Slogan:</source>
        <translation>Eslogan:</translation>
    </message>
    <message>
        <source>Slogan Reset</source>
        <translation>Restablecer eslogan</translation>
    </message>
    <message>
        <source>Do you really want to reset the slogan back to the factory default value?</source>
        <translation>¿Realmente desea restablecer el eslogan al valor de fábrica?</translation>
    </message>
    <message>
        <source>Select Branding Logo...</source>
        <translation>Seleccione el logotipo de la marca...</translation>
    </message>
    <message>
        <source>Select Background Image...</source>
        <translation>Seleccione la imagen de fondo...</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Toque</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>la imagen</translation>
    </message>
    <message>
        <source>NOTE: Image placement on background is not to scale</source>
        <translation>NOTA: la ubicación de las imágenes sobre el fondo no es a escala</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Theme Color</source>
        <translation>Color del tema</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Use Full Size Recipe Image</source>
        <translation>Usar imagen de receta de tamaño completo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Notes: Set all to 1&apos;s for Black, 255&apos;s for White.</source>
        <translation>Notas: todos en 1 para negro, en 255 para blanco.</translation>
    </message>
    <message>
        <source>This theme color will be used on the &apos;Ending Sequence&apos; as well</source>
        <translation>Este color del tema también se usará en la «Secuencia final»</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_RecipeGrid</name>
    <message>
        <source>Image Size: </source>
        <translation>Tamaño de imagen: </translation>
    </message>
    <message>
        <source>(w) x </source>
        <translation>(an) x </translation>
    </message>
    <message>
        <source>(h)</source>
        <translation>(al)</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Top/Bottom</source>
        <translation>Arriba/Abajo</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>Left/Right</source>
        <translation>Izquierda/Derecha</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_ScreenSaver</name>
    <message>
        <source>Prompt Text:</source>
        <translation>Texto del botón:</translation>
    </message>
    <message>
        <source>Select Screensaver video...</source>
        <translation>Seleccione el video del protector...</translation>
    </message>
    <message>
        <source>(Touch video to change)</source>
        <translation>(Toque el video para cambiarlo)</translation>
    </message>
    <message>
        <source>(Touch button to customize the text)</source>
        <translation>(Toque el botón para personalizar el texto)</translation>
    </message>
    <message>
        <source>Screensaver Enable</source>
        <translation>Activar protector de pantalla</translation>
    </message>
    <message>
        <source>Show Prompt Button</source>
        <translation>Mostrar botón de invitación</translation>
    </message>
    <message>
        <source>Screensaver Timeout - Customer</source>
        <translation>Tiempo del protector - Cliente</translation>
    </message>
    <message>
        <source> (seconds)</source>
        <translation> (segundos)</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Screensaver Timeout - Setup</source>
        <translation>Tiempo del protector - Configuración</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_SecondaryUI</name>
    <message>
        <source>Slogan:</source>
        <translation>Eslogan:</translation>
    </message>
    <message>
        <source>Slogan Reset</source>
        <translation>Restablecer eslogan</translation>
    </message>
    <message>
        <source>Do you really want to reset the slogan back to the factory default value?</source>
        <translation>¿Realmente desea restablecer el eslogan al valor de fábrica?</translation>
    </message>
    <message>
        <source>Beverage Complete Preview...</source>
        <translation>Vista previa de bebida terminada...</translation>
    </message>
    <message>
        <source>Select Background Image...</source>
        <translation>Seleccione la imagen de fondo...</translation>
    </message>
    <message>
        <source>Select Ending Sequence Banner...</source>
        <translation>Seleccione el anuncio de la secuencia final...</translation>
    </message>
    <message>
        <source>Touch Image To Change Ending Sequence Banner</source>
        <translation>Toque la imagen para cambiar el anuncio final</translation>
    </message>
    <message>
        <source>Note: Above image displayed on energy saver and scheduler screens</source>
        <translation>Nota: la imagen de arriba se muestra en las pantallas de ahorro de energía y de horario</translation>
    </message>
    <message>
        <source>Show Ending Sequence</source>
        <translation>Mostrar secuencia final</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>SysMonitor_c</name>
    <message>
        <source>APPLYING CHANGES</source>
        <translation>APLICANDO CAMBIOS</translation>
    </message>
    <message>
        <source>PREPARING TO UPDATE</source>
        <translation>PREPARANDO LA ACTUALIZACIÓN</translation>
    </message>
</context>
<context>
    <name>uiProgramPrompt</name>
    <message>
        <source>Software update available! </source>
        <translation>¡Actualización de software disponible! </translation>
    </message>
    <message>
        <source>Configuration update available! </source>
        <translation>¡Actualización de configuración disponible! </translation>
    </message>
    <message>
        <source>Software Update available! </source>
        <translation>¡Actualización de software disponible! </translation>
    </message>
    <message>
        <source>Would you like to update the system or ignore?</source>
        <translation>¿Desea actualizar el sistema o ignorar?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Description Notes</source>
        <translation>Notas de descripción</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>Description Notes:</source>
        <translation>Notas de descripción:</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>Notas de la versión:</translation>
    </message>
    <message>
        <source>System Update Started </source>
        <translation>Actualización del sistema iniciada </translation>
    </message>
    <message>
        <source>The system will now be resetting and performing the update</source>
        <translation>El sistema se reiniciará y realizará la actualización</translation>
    </message>
    <message>
        <source>Follow on screen prompts</source>
        <translation>Siga las indicaciones en pantalla</translation>
    </message>
    <message>
        <source>System is Up to date </source>
        <translation>El sistema está actualizado </translation>
    </message>
    <message>
        <source>The system will return to normal operation</source>
        <translation>El sistema volverá al funcionamiento normal</translation>
    </message>
    <message>
        <source>System can not be updated because IO board is not connected.</source>
        <translation>No se puede actualizar el sistema porque la tarjeta de E/S no está conectada.</translation>
    </message>
</context>
<context>
    <name>uiRestartScreen</name>
    <message>
        <source>APPLYING CHANGES</source>
        <translation>APLICANDO CAMBIOS</translation>
    </message>
    <message>
        <source>PLEASE BE PATIENT</source>
        <translation>POR FAVOR, TENGA PACIENCIA</translation>
    </message>
    <message>
        <source>IF THIS MESSAGE IS SHOWN FOR MORE THAN ONE MINUTE PLEASE POWER CYCLE THE MACHINE.</source>
        <translation>SI ESTE MENSAJE SE MUESTRA DURANTE MÁS DE UN MINUTO, APAGUE Y ENCIENDA LA MÁQUINA.</translation>
    </message>
    <message>
        <source>PLEASE POWER CYCLE THE MACHINE</source>
        <translation>APAGUE Y ENCIENDA LA MÁQUINA</translation>
    </message>
    <message>
        <source>THE POWER SWITCH IS LOCATED BEHIND THE BREWER DOOR.</source>
        <translation>EL INTERRUPTOR DE ENCENDIDO ESTÁ DETRÁS DE LA PUERTA DE LA CAFETERA.</translation>
    </message>
</context>
<context>
    <name>Components_MessageCenter</name>
    <message>
        <source>i</source>
        <translation>i</translation>
    </message>
</context>
<context>
    <name>BarcodePrinter_c</name>
    <message>
        <source>Disabled</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Can't Open Port</source>
        <translation>No se puede abrir el puerto</translation>
    </message>
    <message>
        <source>Not Responding</source>
        <translation>No responde</translation>
    </message>
    <message>
        <source>Cover Open</source>
        <translation>Tapa abierta</translation>
    </message>
    <message>
        <source>Paper Feed</source>
        <translation>Avance de papel</translation>
    </message>
    <message>
        <source>Out Of Paper</source>
        <translation>Sin papel</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Low Paper</source>
        <translation>Poco papel</translation>
    </message>
    <message>
        <source>not received</source>
        <translation>no recibido</translation>
    </message>
    <message>
        <source>Unknown Printer Status</source>
        <translation>Estado de impresora desconocido</translation>
    </message>
    <message>
        <source>Please scan this barcode at</source>
        <translation>Escanee este código de barras en</translation>
    </message>
    <message>
        <source>checkout to pay for your beverage.</source>
        <translation>la caja para pagar su bebida.</translation>
    </message>
    <message>
        <source> : Barcode Printer Data Report for </source>
        <translation> : Informe de datos de la impresora de códigos de barras para </translation>
    </message>
    <message>
        <source>Barcode ID</source>
        <translation>ID de código de barras</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Machine Information not set</source>
        <translation>Información de la máquina no definida</translation>
    </message>
    <message>
        <source>Barcode Printer Data</source>
        <translation>Datos de la impresora de códigos de barras</translation>
    </message>
    <message>
        <source>Machine Info: </source>
        <translation>Info. de la máquina: </translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>Serial Number: </source>
        <translation>Número de serie: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Tamaño: </translation>
    </message>
    <message>
        <source>[ID NOT SET]</source>
        <translation>[ID NO DEFINIDO]</translation>
    </message>
    <message>
        <source>Price: </source>
        <translation>Precio: </translation>
    </message>
    <message>
        <source>End Barcode Printer Data</source>
        <translation>Fin de los datos de la impresora de códigos de barras</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_Barcode</name>
    <message>
        <source>Small Price:</source>
        <translation>Precio pequeño:</translation>
    </message>
    <message>
        <source>Medium Price:</source>
        <translation>Precio mediano:</translation>
    </message>
    <message>
        <source>Large Price:</source>
        <translation>Precio grande:</translation>
    </message>
    <message>
        <source>Extra Large Price:</source>
        <translation>Precio extra grande:</translation>
    </message>
    <message>
        <source>Carafe Price:</source>
        <translation>Precio jarra:</translation>
    </message>
    <message>
        <source>Unprintable Characters</source>
        <translation>Caracteres no imprimibles</translation>
    </message>
    <message>
        <source>Warning, the following characters in the active Recipe names, Machine Information, or Instructions are not supported when printing and will be ignored: </source>
        <translation>Advertencia: los siguientes caracteres de los nombres de recetas activas, la información de la máquina o las instrucciones no se pueden imprimir y se omitirán: </translation>
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Barcode ID data was Successful</source>
        <translation>ÉXITO 
 
Los datos de ID de códigos de barras se exportaron correctamente</translation>
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Barcode ID data Failed</source>
        <translation>¡FALLO! 
 
No se pudieron exportar los datos de ID de códigos de barras</translation>
    </message>
    <message>
        <source>Values Modified</source>
        <translation>Valores modificados</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Set Printed Fields</source>
        <translation>Campos impresos</translation>
    </message>
    <message>
        <source>Warning, the following characters in the Machine Information, or Instructions are not supported when printing and will be ignored: </source>
        <translation>Advertencia: los siguientes caracteres de la información de la máquina o las instrucciones no se pueden imprimir y se omitirán: </translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Recipe Barcode ID not valid</source>
        <translation>ID de código de barras no válido</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2</source>
        <translation>Introduzca un número entero de %1 a %2</translation>
    </message>
    <message>
        <source>Recipe Barcode ID already in use</source>
        <translation>ID de código de barras ya en uso</translation>
    </message>
    <message>
        <source>Please select a unique Barcode ID for each Recipe/Size combination</source>
        <translation>Elija un ID de código de barras único para cada combinación de receta y tamaño</translation>
    </message>
    <message>
        <source>Export Complete</source>
        <translation>Exportación terminada</translation>
    </message>
    <message>
        <source>Barcode Printer Enabled</source>
        <translation>Impresora de códigos de barras habilitada</translation>
    </message>
    <message>
        <source>Status:  </source>
        <translation>Estado:  </translation>
    </message>
    <message>
        <source>Printer Model:  </source>
        <translation>Modelo de impresora:  </translation>
    </message>
    <message>
        <source>Serial Number:  </source>
        <translation>Número de serie:  </translation>
    </message>
    <message>
        <source>Firmware Version:  </source>
        <translation>Versión del firmware:  </translation>
    </message>
    <message>
        <source> Generate Barcode ID&apos;s </source>
        <translation> Generar IDs </translation>
    </message>
    <message>
        <source>Starting Barcode ID</source>
        <translation>ID de código de barras inicial</translation>
    </message>
    <message>
        <source> Clear Barcode ID&apos;s </source>
        <translation> Borrar IDs </translation>
    </message>
    <message>
        <source> Set Print Fields </source>
        <translation> Campos impresos </translation>
    </message>
    <message>
        <source> Export Settings </source>
        <translation> Exportar </translation>
    </message>
    <message>
        <source> Print Settings </source>
        <translation> Imprimir </translation>
    </message>
    <message>
        <source>Clear Recipe Barcode ID&apos;s</source>
        <translation>Borrar los IDs de códigos de barras</translation>
    </message>
    <message>
        <source>This will clear all Recipe Barcode ID&apos;s and can not be undone once the Save button is activited. Continue?</source>
        <translation>Se borrarán todos los IDs de códigos de barras de las recetas y no se podrá deshacer una vez pulsado Guardar. ¿Continuar?</translation>
    </message>
    <message>
        <source>Export Barcode Data to USB Drive</source>
        <translation>Exportar datos de códigos de barras a la memoria USB</translation>
    </message>
    <message>
        <source>The printer settings will be exported to a .csv file on the USB Stick.</source>
        <translation>Los ajustes de la impresora se exportarán a un archivo .csv en la memoria USB.</translation>
    </message>
    <message>
        <source>Print Barcode Data</source>
        <translation>Imprimir datos de códigos de barras</translation>
    </message>
    <message>
        <source>The printer settings will be sent to the printer.</source>
        <translation>Los ajustes de la impresora se enviarán a la impresora.</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Precio:</translation>
    </message>
</context>
<context>
    <name>SetPrinterFields</name>
    <message>
        <source>Recipe Name</source>
        <translation>Nombre de la receta</translation>
    </message>
    <message>
        <source>Recipe Size</source>
        <translation>Tamaño de la receta</translation>
    </message>
    <message>
        <source>Recipe Price</source>
        <translation>Precio de la receta</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Machine Information</source>
        <translation>Información de la máquina</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Instructions Line 1</source>
        <translation>Instrucciones, línea 1</translation>
    </message>
    <message>
        <source>Instructions Line 2</source>
        <translation>Instrucciones, línea 2</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
</context>
<context>
    <name>uiEnergySaver</name>
    <message>
        <source>The machine is currently in Energy Saver mode, touch screen to exit.</source>
        <translation>La máquina está en modo de ahorro de energía; toque la pantalla para salir.</translation>
    </message>
    <message>
        <source>Note: Upon exiting, the machine will typically take several minutes to reheat to proper brewing temperatures.</source>
        <translation>Nota: Al salir, la máquina suele tardar varios minutos en recalentarse a la temperatura de preparación adecuada.</translation>
    </message>
</context>
<context>
    <name>uiScheduler</name>
    <message>
        <source>The machine is currently scheduled off, touch screen to exit.</source>
        <translation>La máquina está apagada según el horario; toque la pantalla para salir.</translation>
    </message>
    <message>
        <source>Note: Upon exiting, the machine will typically take several minutes to reheat to proper brewing temperatures.</source>
        <translation>Nota: Al salir, la máquina suele tardar varios minutos en recalentarse a la temperatura de preparación adecuada.</translation>
    </message>
    <message>
        <source>A password is required to exit.</source>
        <translation>Se requiere una contraseña para salir.</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_EnergySaver</name>
    <message>
        <source>Energy Saver Enabled</source>
        <translation>Ahorro de energía habilitado</translation>
    </message>
    <message>
        <source>Note:  If this feature is enabled, after:</source>
        <translation>Nota:  Si esta función está habilitada, después de:</translation>
    </message>
    <message>
        <source>  Stage 1:  2 hours of inactivity - The screen saver video will be stopped</source>
        <translation>  Etapa 1:  2 horas de inactividad - Se detendrá el video del protector de pantalla</translation>
    </message>
    <message>
        <source>and the backlight will dim.</source>
        <translation>y se atenuará la luz de fondo.</translation>
    </message>
    <message>
        <source>  Stage 2:  4 hours of inactivity - In addition to Stage 1, the brew tank</source>
        <translation>  Etapa 2:  4 horas de inactividad - Además de la etapa 1, la temperatura</translation>
    </message>
    <message>
        <source>temperature will be set to 140 degree F (60 C).</source>
        <translation>del tanque de preparación se fijará en 140 °F (60 °C).</translation>
    </message>
    <message>
        <source>  Touching the screen at any time will exit the Energy Saver feature.</source>
        <translation>  Tocar la pantalla en cualquier momento sale del ahorro de energía.</translation>
    </message>
    <message>
        <source>Note: Ending sequence overlay branding image is used on the energy saver screen</source>
        <translation>Nota: La imagen de marca superpuesta de la secuencia final se usa en la pantalla de ahorro de energía</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_Scheduler</name>
    <message>
        <source>Scheduler Enabled</source>
        <translation>Horario habilitado</translation>
    </message>
    <message>
        <source>Password Required To Exit</source>
        <translation>Contraseña requerida para salir</translation>
    </message>
    <message>
        <source>Note: If this is enabled and the scheduler is active,</source>
        <translation>Nota: Si esto está habilitado y el horario está activo,</translation>
    </message>
    <message>
        <source>a password prompt will be shown when the screen is touched.</source>
        <translation>se pedirá una contraseña al tocar la pantalla.</translation>
    </message>
    <message>
        <source>On Time</source>
        <translation>Hora de encendido</translation>
    </message>
    <message>
        <source>Off Time</source>
        <translation>Hora de apagado</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Note: Ending sequence overlay branding image is used on the machine scheduled off screen</source>
        <translation>Nota: La imagen de marca superpuesta de la secuencia final se usa en la pantalla de apagado programado</translation>
    </message>
</context>
<context>
    <name>Scheduler_c</name>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
</context>
<context>
    <name>PowerMonitor_c</name>
    <message>
        <source>Less than one minute</source>
        <translation>Menos de un minuto</translation>
    </message>
    <message numerus="yes">
        <source> day(s), %n</source>
        <translation>
            <numerusform>día</numerusform>
            <numerusform>días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> hour(s), %n</source>
        <translation>
            <numerusform>hora</numerusform>
            <numerusform>horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> minute(s), %n</source>
        <translation>
            <numerusform>minuto</numerusform>
            <numerusform>minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CareLog_c</name>
    <message>
        <source>Care and Cleaning Report</source>
        <translation>Informe de cuidado y limpieza</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Report Date/Time</source>
        <translation>Fecha/hora del informe</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Tipo de informe</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Rango de fechas</translation>
    </message>
    <message>
        <source>Lifetime</source>
        <translation>Total histórico</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Recuentos</translation>
    </message>
    <message>
        <source>Counts(Lifetime): </source>
        <translation>Recuentos(Total histórico): </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>(Lifetime):</source>
        <translation>(Total histórico):</translation>
    </message>
    <message>
        <source>Event, Date, Time</source>
        <translation>Evento, Fecha, Hora</translation>
    </message>
    <message>
        <source>End of Report</source>
        <translation>Fin del informe</translation>
    </message>
</context>
<context>
    <name>CareLogTable</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
</context>
<context>
    <name>uiStatistics_Cleaning</name>
    <message>
        <source>SUCCESS 
 
Exporting the Care and Cleaning Report was Successful</source>
        <translation>ÉXITO 
 
El informe de cuidado y limpieza se exportó correctamente</translation>
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Care and Cleaning Report Failed</source>
        <translation>¡FALLO! 
 
La exportación del informe de cuidado y limpieza falló</translation>
    </message>
    <message>
        <source>Fetching Data...</source>
        <translation>Obteniendo datos...</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Rango de fechas</translation>
    </message>
    <message>
        <source>Lifetime</source>
        <translation>Total histórico</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Press to Cancel</source>
        <translation>Pulse para cancelar</translation>
    </message>
    <message>
        <source>Press to Edit</source>
        <translation>Pulse para editar</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Exportar informe</translation>
    </message>
    <message>
        <source>Exporting the Care and Cleaning Report</source>
        <translation>Exportando el informe de cuidado y limpieza</translation>
    </message>
    <message>
        <source>Clean Complete:</source>
        <translation>Limpieza completada:</translation>
    </message>
    <message>
        <source>Cleaning Interrupted:</source>
        <translation>Limpieza interrumpida:</translation>
    </message>
    <message>
        <source>Cleaning Rinse Interrupted:</source>
        <translation>Enjuague de limpieza interrumpido:</translation>
    </message>
    <message>
        <source>Cleaning Required Lockout:</source>
        <translation>Bloqueo por limpieza requerida:</translation>
    </message>
    <message>
        <source>Last Clean Date/Time:</source>
        <translation>Fecha/hora de la última limpieza:</translation>
    </message>
    <message>
        <source>Cleaner Usage:</source>
        <translation>Uso de limpiador:</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Rinse Complete:</source>
        <translation>Enjuague completado:</translation>
    </message>
    <message>
        <source>Last Rinse Date/Time:</source>
        <translation>Fecha/hora del último enjuague:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>RecipeExportPanel</name>
    <message>
        <source>Export Recipe</source>
        <translation>Exportar receta</translation>
    </message>
    <message>
        <source>Gathering Recipe Information</source>
        <translation>Recopilando la información de la receta</translation>
    </message>
    <message>
        <source>  PLEASE DO NOT REMOVE THE USB STICK...</source>
        <translation>  NO RETIRE LA MEMORIA USB...</translation>
    </message>
    <message>
        <source>Writing Recipe Information to USB Stick.</source>
        <translation>Escribiendo la información de la receta en la memoria USB.</translation>
    </message>
    <message>
        <source> PLEASE DO NOT REMOVE THE USB STICK...</source>
        <translation> NO RETIRE LA MEMORIA USB...</translation>
    </message>
    <message>
        <source>FAILURE!</source>
        <translation>¡ERROR!</translation>
    </message>
    <message>
        <source> Export Recipe Failed to Prepare Recipe Data.</source>
        <translation> La exportación no pudo preparar los datos de la receta.</translation>
    </message>
    <message>
        <source> Make sure Recipe Exists and Try Again.</source>
        <translation> Verifique que la receta exista e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source> Export Recipe Failed to Write USB Stick.</source>
        <translation> La exportación no pudo escribir en la memoria USB.</translation>
    </message>
    <message>
        <source> Make sure USB stick has been inserted.</source>
        <translation> Verifique que la memoria USB esté insertada.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ÉXITO</translation>
    </message>
    <message>
        <source>Exporting Recipe Complete</source>
        <translation>Exportación de la receta terminada</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>RecipeImportPanel</name>
    <message>
        <source>Validating Recipe Information</source>
        <translation>Validando la información de la receta</translation>
    </message>
    <message>
        <source> Please Wait...</source>
        <translation> Espere por favor...</translation>
    </message>
    <message>
        <source>Writing Recipe Information.</source>
        <translation>Escribiendo la información de la receta.</translation>
    </message>
    <message>
        <source>FAILURE!</source>
        <translation>¡ERROR!</translation>
    </message>
    <message>
        <source> Import Recipe Failed to Read Recipe Data.</source>
        <translation> La importación no pudo leer los datos de la receta.</translation>
    </message>
    <message>
        <source> Make sure USB stick has been inserted and try again.</source>
        <translation> Verifique que la memoria USB esté insertada e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source> Import Recipe Failed to validate recipe files.</source>
        <translation> La importación no pudo validar los archivos de la receta.</translation>
    </message>
    <message>
        <source> Make sure recipe was created from a valid export from a machine.</source>
        <translation> Verifique que la receta provenga de una exportación válida de una máquina.</translation>
    </message>
    <message>
        <source> Import Recipe Failed to add new recipe.</source>
        <translation> La importación no pudo agregar la receta nueva.</translation>
    </message>
    <message>
        <source> Make sure USB stick has been inserted, and try again.</source>
        <translation> Verifique que la memoria USB esté insertada, e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>SUCCESS!</source>
        <translation>¡ÉXITO!</translation>
    </message>
    <message>
        <source>Importing Recipe Complete</source>
        <translation>Importación de la receta terminada</translation>
    </message>
    <message>
        <source>Importing Recipe Information</source>
        <translation>Importando la información de la receta</translation>
    </message>
    <message>
        <source>No recipes found on the USB stick.</source>
        <translation>No se encontraron recetas en la memoria USB.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source> To sell it, turn it on in Beverages Offered.</source>
        <translation> Para venderla, actívela en Bebidas ofrecidas.</translation>
    </message>
</context>
<context>
    <name>uiCareAndCleaning_Main</name>
    <message>
        <source>Clean</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Rinse</source>
        <translation>Enjuague</translation>
    </message>
    <message>
        <source>Swiper</source>
        <translation>Rascador</translation>
    </message>
    <message>
        <source>Refill</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Drain</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>This page is not available on this machine.</source>
        <translation>Esta página no está disponible en esta máquina.</translation>
    </message>
    <message>
        <source>Care And Cleaning</source>
        <translation>Cuidado y limpieza</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>uiCareAndCleaning_Clean</name>
    <message>
        <source>Press Start to begin</source>
        <translation>Pulse Iniciar para comenzar</translation>
    </message>
    <message>
        <source>Press Next to continue</source>
        <translation>Pulse Siguiente para continuar</translation>
    </message>
    <message>
        <source>Swiper Cleaning</source>
        <translation>Limpieza del rascador</translation>
    </message>
    <message>
        <source>Drip Tray Cleaning</source>
        <translation>Limpieza de la bandeja de goteo</translation>
    </message>
    <message>
        <source>Please have cleaning tube ready</source>
        <translation>Tenga listo el tubo de limpieza</translation>
    </message>
    <message>
        <source>Place cleaning tube under the dispense nozzle</source>
        <translation>Coloque el tubo de limpieza bajo la boquilla de salida</translation>
    </message>
    <message>
        <source>Please have liquid cleaner available.</source>
        <translation>Tenga a mano limpiador líquido.</translation>
    </message>
    <message>
        <source>Last chance to have liquid cleaner available</source>
        <translation>Última oportunidad de tener limpiador líquido a mano</translation>
    </message>
    <message>
        <source>Replace or refill under counter liquid cleaner.</source>
        <translation>Cambie o rellene el limpiador líquido bajo el mostrador.</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Espere...</translation>
    </message>
    <message>
        <source>Liquid Cleaner Refill</source>
        <translation>Relleno de limpiador líquido</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>en curso</translation>
    </message>
    <message>
        <source>Liquid Cleaner Refill Finishing Up</source>
        <translation>Terminando el relleno de limpiador líquido</translation>
    </message>
    <message>
        <source>Close the door to continue</source>
        <translation>Cierre la puerta para continuar</translation>
    </message>
    <message>
        <source>Wipe off the pickup tube and place it inside the lower door</source>
        <translation>Limpie el tubo de aspiración y colóquelo dentro de la puerta inferior</translation>
    </message>
    <message>
        <source>Open lower door to continue</source>
        <translation>Abra la puerta inferior para continuar</translation>
    </message>
    <message>
        <source>Checking Liquid Cleaner Level...</source>
        <translation>Comprobando el nivel de limpiador líquido...</translation>
    </message>
    <message>
        <source>Liquid Cleaner Refill Error!</source>
        <translation>¡Error en el relleno de limpiador líquido!</translation>
    </message>
    <message>
        <source>Remove the pickup tube from the inside of the door</source>
        <translation>Saque el tubo de aspiración del interior de la puerta</translation>
    </message>
    <message>
        <source>Insert the pickup tube into the container of cleaner</source>
        <translation>Introduzca el tubo de aspiración en el envase de limpiador</translation>
    </message>
    <message>
        <source>Please insert the pickup tube into a new container of cleaner</source>
        <translation>Introduzca el tubo de aspiración en un envase nuevo de limpiador</translation>
    </message>
    <message>
        <source>Remove the pickup tube from the container of cleaner</source>
        <translation>Saque el tubo de aspiración del envase de limpiador</translation>
    </message>
    <message>
        <source>Close the door to continue or press Skip to finish the refill</source>
        <translation>Cierre la puerta para continuar o pulse Omitir para terminar el relleno</translation>
    </message>
    <message>
        <source>Press Next to continue or press Skip to finish the refill</source>
        <translation>Pulse Siguiente para continuar u Omitir para terminar el relleno</translation>
    </message>
    <message>
        <source>Please Refill Cleaner</source>
        <translation>Rellene el limpiador</translation>
    </message>
    <message>
        <source>Press Done when finished.</source>
        <translation>Pulse Listo al terminar.</translation>
    </message>
    <message>
        <source>Press Done to exit.</source>
        <translation>Pulse Listo para salir.</translation>
    </message>
    <message>
        <source>Machine cleaning is complete!</source>
        <translation>¡La limpieza de la máquina ha terminado!</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Weekly cleaning is due which requires drip tray and swiper cleaning</source>
        <translation>Toca la limpieza semanal, que incluye la bandeja de goteo y el rascador</translation>
    </message>
    <message>
        <source>Weekly cleaning is due which requires swiper cleaning</source>
        <translation>Toca la limpieza semanal, que incluye el rascador</translation>
    </message>
    <message>
        <source>Drip tray cleaning is due</source>
        <translation>Toca limpiar la bandeja de goteo</translation>
    </message>
    <message>
        <source>Weekly cleaning is due which requires drip tray cleaning</source>
        <translation>Toca la limpieza semanal, que incluye la bandeja de goteo</translation>
    </message>
    <message>
        <source>Please check your stock of cleaning supplies.</source>
        <translation>Revise sus existencias de productos de limpieza.</translation>
    </message>
    <message>
        <source>To order call %1</source>
        <translation>Para pedidos llame al %1</translation>
    </message>
    <message>
        <source>Cleaning tablets part number %1</source>
        <translation>Número de pieza de las pastillas de limpieza %1</translation>
    </message>
    <message>
        <source>Please have soft cloth, brush, and cleaning tablets ready.</source>
        <translation>Tenga listos un paño suave, un cepillo y pastillas de limpieza.</translation>
    </message>
    <message>
        <source>Press Cancel to exit</source>
        <translation>Pulse Cancelar para salir</translation>
    </message>
    <message>
        <source>Preparing the Brew Chamber</source>
        <translation>Preparando la cámara de infusión</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparando...</translation>
    </message>
    <message>
        <source>Close door to prepare brew chamber</source>
        <translation>Cierre la puerta para preparar la cámara de infusión</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Press next when complete</source>
        <translation>Pulse Siguiente al terminar</translation>
    </message>
    <message>
        <source>Close door and press next when complete</source>
        <translation>Cierre la puerta y pulse Siguiente al terminar</translation>
    </message>
    <message>
        <source>Remove and clean grounds bin</source>
        <translation>Saque y limpie el depósito de posos</translation>
    </message>
    <message>
        <source>Remove, clean, and replace grounds bin</source>
        <translation>Saque, limpie y vuelva a colocar el depósito de posos</translation>
    </message>
    <message>
        <source>Open lower door</source>
        <translation>Abra la puerta inferior</translation>
    </message>
    <message>
        <source>Raise the upper door for access</source>
        <translation>Levante la puerta superior para acceder</translation>
    </message>
    <message>
        <source>Use the brush to sweep loose grounds from the brewing chamber into the grounds bin</source>
        <translation>Con el cepillo, barra los posos sueltos de la cámara de infusión al depósito de posos</translation>
    </message>
    <message>
        <source>Use the brush to sweep loose grounds from the brewing chamber down the grounds chute</source>
        <translation>Con el cepillo, barra los posos sueltos de la cámara de infusión por la rampa de posos</translation>
    </message>
    <message>
        <source>Slide release lever to the left and remove swiper for cleaning</source>
        <translation>Deslice la palanca a la izquierda y saque el rascador para limpiarlo</translation>
    </message>
    <message>
        <source>Lower the upper door and press next when complete</source>
        <translation>Baje la puerta superior y pulse Siguiente al terminar</translation>
    </message>
    <message>
        <source>Wash and rinse the top of the swiper assembly</source>
        <translation>Lave y enjuague la parte superior del rascador</translation>
    </message>
    <message>
        <source>Wash and rinse the bottom of the swiper assembly</source>
        <translation>Lave y enjuague la parte inferior del rascador</translation>
    </message>
    <message>
        <source>Install swiper making sure it fully latches (clicks)</source>
        <translation>Coloque el rascador hasta que encaje (clic)</translation>
    </message>
    <message>
        <source>Remove drip tray</source>
        <translation>Saque la bandeja de goteo</translation>
    </message>
    <message>
        <source>Lift chute up until it latches (clicks)</source>
        <translation>Levante la rampa hasta que encaje (clic)</translation>
    </message>
    <message>
        <source>Clean the drip tray</source>
        <translation>Limpie la bandeja de goteo</translation>
    </message>
    <message>
        <source>Re-install the drip tray</source>
        <translation>Vuelva a colocar la bandeja de goteo</translation>
    </message>
    <message>
        <source>Hold the chute and press the tab on the side of the chute to release</source>
        <translation>Sujete la rampa y pulse la lengüeta lateral para soltarla</translation>
    </message>
    <message>
        <source>Lower chute through the drip tray</source>
        <translation>Baje la rampa a través de la bandeja de goteo</translation>
    </message>
    <message>
        <source>Close the door when complete</source>
        <translation>Cierre la puerta al terminar</translation>
    </message>
    <message>
        <source>Lower Door</source>
        <translation>Puerta inferior</translation>
    </message>
    <message>
        <source>Drip Tray</source>
        <translation>Bandeja de goteo</translation>
    </message>
    <message>
        <source>Grounds Bin</source>
        <translation>Depósito de posos</translation>
    </message>
    <message>
        <source>Install Drip Tray</source>
        <translation>Coloque la bandeja de goteo</translation>
    </message>
    <message>
        <source>Install Grounds Bin</source>
        <translation>Coloque el depósito de posos</translation>
    </message>
    <message>
        <source>Container invalid</source>
        <translation>Envase no válido</translation>
    </message>
    <message>
        <source>Container empty</source>
        <translation>Envase vacío</translation>
    </message>
    <message>
        <source>Door Open Interrupt...</source>
        <translation>Interrupción: puerta abierta...</translation>
    </message>
    <message>
        <source>Close door to continue cleaning cycle.</source>
        <translation>Cierre la puerta para continuar el ciclo de limpieza.</translation>
    </message>
    <message>
        <source>Drip Tray Removed Interrupt...</source>
        <translation>Interrupción: bandeja de goteo retirada...</translation>
    </message>
    <message>
        <source>Install the drip tray to continue cleaning cycle.</source>
        <translation>Coloque la bandeja de goteo para continuar el ciclo de limpieza.</translation>
    </message>
    <message>
        <source>Invalid Liquid Cleaner</source>
        <translation>Limpiador líquido no válido</translation>
    </message>
    <message>
        <source>Press Cancel and drain the liquid cleaner container.</source>
        <translation>Pulse Cancelar y vacíe el depósito de limpiador líquido.</translation>
    </message>
    <message>
        <source>Swiper Detection</source>
        <translation>Detección del rascador</translation>
    </message>
    <message>
        <source>Swiper was not found</source>
        <translation>No se encontró el rascador</translation>
    </message>
    <message>
        <source>  Did you install it?</source>
        <translation>  ¿Lo ha colocado?</translation>
    </message>
    <message>
        <source>  Is it fully latched (clicked in place)?</source>
        <translation>  ¿Está bien encajado (hizo clic)?</translation>
    </message>
    <message>
        <source>  Push swiper in as far as it will go</source>
        <translation>  Empuje el rascador hasta el fondo</translation>
    </message>
    <message>
        <source>Place a single cleaning tablet in the drop tube</source>
        <translation>Ponga una sola pastilla de limpieza en el tubo de caída</translation>
    </message>
    <message>
        <source>Ensure the tablet is completely pushed through the rubber seal</source>
        <translation>Asegúrese de que la pastilla atraviese por completo el sello de goma</translation>
    </message>
    <message>
        <source>Begin Cleaning</source>
        <translation>Comenzar la limpieza</translation>
    </message>
    <message>
        <source>Machine Cleaning is Complete!</source>
        <translation>¡La limpieza de la máquina ha terminado!</translation>
    </message>
    <message>
        <source>Liquid Cleaner System Error</source>
        <translation>Error del sistema de limpiador líquido</translation>
    </message>
    <message>
        <source>Number of days with a failure exceeded</source>
        <translation>Se superó el número de días con fallo</translation>
    </message>
    <message>
        <source>Cleaning Lockout</source>
        <translation>Bloqueo por limpieza</translation>
    </message>
    <message>
        <source>Press Drain to run the drain process</source>
        <translation>Pulse Vaciar para vaciar el depósito</translation>
    </message>
    <message>
        <source>Press Refill if you have a bottle of cleaner available</source>
        <translation>Pulse Rellenar si tiene una botella de limpiador</translation>
    </message>
    <message>
        <source>or press Cancel to exit</source>
        <translation>o pulse Cancelar para salir</translation>
    </message>
    <message>
        <source>Cleaning Paused...</source>
        <translation>Limpieza en pausa...</translation>
    </message>
    <message>
        <source>Press Continue to finish cleaning cycle or Cancel to stop.</source>
        <translation>Pulse Continuar para terminar el ciclo o Cancelar para detenerlo.</translation>
    </message>
    <message>
        <source>Grounds Bin Removed Interrupt...</source>
        <translation>Interrupción: depósito de posos retirado...</translation>
    </message>
    <message>
        <source>Install the grounds bin to continue cleaning cycle.</source>
        <translation>Coloque el depósito de posos para continuar el ciclo de limpieza.</translation>
    </message>
    <message>
        <source>Door Open Required...</source>
        <translation>Hay que abrir la puerta...</translation>
    </message>
    <message>
        <source>Open lower door to continue cleaning cycle.</source>
        <translation>Abra la puerta inferior para continuar el ciclo de limpieza.</translation>
    </message>
    <message>
        <source>Close door to proceed.</source>
        <translation>Cierre la puerta para seguir.</translation>
    </message>
    <message>
        <source>Install drip tray to proceed.</source>
        <translation>Coloque la bandeja de goteo para seguir.</translation>
    </message>
    <message>
        <source>Rinse</source>
        <translation>Enjuague</translation>
    </message>
    <message>
        <source>Press Start to begin rinse cycle.</source>
        <translation>Pulse Iniciar para comenzar el enjuague.</translation>
    </message>
    <message>
        <source>Resetting...</source>
        <translation>Restableciendo...</translation>
    </message>
</context>
<context>
    <name>uiCareAndCleaning_Swiper</name>
    <message>
        <source>Swiper Cleaning</source>
        <translation>Limpieza del rascador</translation>
    </message>
    <message>
        <source>Press start to begin swiper cleaning</source>
        <translation>Pulse Iniciar para comenzar la limpieza del rascador</translation>
    </message>
    <message>
        <source>Preparing the Brew Chamber</source>
        <translation>Preparando la cámara de infusión</translation>
    </message>
    <message>
        <source>Close door to prepare brew chamber</source>
        <translation>Cierre la puerta para preparar la cámara de infusión</translation>
    </message>
    <message>
        <source>Open lower door</source>
        <translation>Abra la puerta inferior</translation>
    </message>
    <message>
        <source>Raise the upper door for access</source>
        <translation>Levante la puerta superior para acceder</translation>
    </message>
    <message>
        <source>Slide release lever to the left and remove swiper for cleaning</source>
        <translation>Deslice la palanca a la izquierda y saque el rascador para limpiarlo</translation>
    </message>
    <message>
        <source>Lower the upper door and press next when complete</source>
        <translation>Baje la puerta superior y pulse Siguiente al terminar</translation>
    </message>
    <message>
        <source>Wash and rinse the top of the swiper assembly</source>
        <translation>Lave y enjuague la parte superior del rascador</translation>
    </message>
    <message>
        <source>Wash and rinse the bottom of the swiper assembly</source>
        <translation>Lave y enjuague la parte inferior del rascador</translation>
    </message>
    <message>
        <source>Install swiper making sure it fully latches (clicks)</source>
        <translation>Coloque el rascador hasta que encaje (clic)</translation>
    </message>
    <message>
        <source>Press next when complete</source>
        <translation>Pulse Siguiente al terminar</translation>
    </message>
    <message>
        <source>Swiper Detection</source>
        <translation>Detección del rascador</translation>
    </message>
    <message>
        <source>Swiper was not found</source>
        <translation>No se encontró el rascador</translation>
    </message>
    <message>
        <source>  Did you install it?</source>
        <translation>  ¿Lo ha colocado?</translation>
    </message>
    <message>
        <source>  Is it fully latched (clicked in place)?</source>
        <translation>  ¿Está bien encajado (hizo clic)?</translation>
    </message>
    <message>
        <source>  Push swiper in as far as it will go</source>
        <translation>  Empuje el rascador hasta el fondo</translation>
    </message>
    <message>
        <source>Swiper cleaning Complete!</source>
        <translation>¡Limpieza del rascador terminada!</translation>
    </message>
    <message>
        <source>Press Done to exit</source>
        <translation>Pulse Listo para salir</translation>
    </message>
    <message>
        <source>Door Open Interrupt...</source>
        <translation>Interrupción: puerta abierta...</translation>
    </message>
    <message>
        <source>Close door to continue swiper cleaning</source>
        <translation>Cierre la puerta para continuar la limpieza del rascador</translation>
    </message>
    <message>
        <source>Drip Tray Removed Interrupt...</source>
        <translation>Interrupción: bandeja de goteo retirada...</translation>
    </message>
    <message>
        <source>Install the drip tray to continue swiper cleaning</source>
        <translation>Coloque la bandeja de goteo para continuar la limpieza del rascador</translation>
    </message>
    <message>
        <source>ERROR!</source>
        <translation>¡ERROR!</translation>
    </message>
    <message>
        <source>Press Cancel to exit</source>
        <translation>Pulse Cancelar para salir</translation>
    </message>
    <message>
        <source>Resetting...</source>
        <translation>Restableciendo...</translation>
    </message>
    <message>
        <source>No Communication with I/O Circuit Board</source>
        <translation>Sin comunicación con la placa de E/S</translation>
    </message>
    <message>
        <source>No Communication with HV I/O Circuit Board</source>
        <translation>Sin comunicación con la placa de E/S de alta tensión</translation>
    </message>
    <message>
        <source>Unable to perform Cleaning:</source>
        <translation>No se puede limpiar:</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Espere...</translation>
    </message>
    <message>
        <source>The Machine Is Not Ready</source>
        <translation>La máquina no está lista</translation>
    </message>
</context>
<context>
    <name>CleanTabContents</name>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Refill</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Drain</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>UNDEFINED BUTTON</source>
        <translation>BOTÓN SIN DEFINIR</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Espere...</translation>
    </message>
    <message>
        <source>Cleaning in Progress</source>
        <translation>Limpieza en curso</translation>
    </message>
    <message>
        <source>Rinsing in Progress</source>
        <translation>Enjuague en curso</translation>
    </message>
    <message>
        <source>HOT WATER WILL DISPENSE WHEN FLASHING</source>
        <translation>SALDRÁ AGUA CALIENTE MIENTRAS PARPADEE</translation>
    </message>
    <message>
        <source>Cleaning Paused...</source>
        <translation>Limpieza en pausa...</translation>
    </message>
    <message>
        <source>Rinsing Paused...</source>
        <translation>Enjuague en pausa...</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Calentando</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Limpiando</translation>
    </message>
    <message>
        <source>Rinsing</source>
        <translation>Enjuagando</translation>
    </message>
    <message>
        <source>Elapsed Time: </source>
        <translation>Tiempo transcurrido: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Tiempo restante: </translation>
    </message>
    <message>
        <source>Last cleaning time: </source>
        <translation>Duración de la última limpieza: </translation>
    </message>
    <message>
        <source>Do not open the door during the cleaning cycle!</source>
        <translation>¡No abra la puerta durante el ciclo de limpieza!</translation>
    </message>
    <message>
        <source>Cleaner Level</source>
        <translation>Nivel de limpiador</translation>
    </message>
    <message>
        <source>No Communication with I/O Circuit Board</source>
        <translation>Sin comunicación con la placa de E/S</translation>
    </message>
    <message>
        <source>No Communication with HV I/O Circuit Board</source>
        <translation>Sin comunicación con la placa de E/S de alta tensión</translation>
    </message>
    <message>
        <source>Fill Time Too Long error</source>
        <translation>Error: llenado demasiado largo</translation>
    </message>
    <message>
        <source>Unable to Perform Cleaning:</source>
        <translation>No se puede limpiar:</translation>
    </message>
    <message>
        <source>Unable to Perform Rinsing:</source>
        <translation>No se puede enjuagar:</translation>
    </message>
</context>
<context>
    <name>CleaningWarningLabel</name>
    <message>
        <source>CAUTION</source>
        <translation>PRECAUCIÓN</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ADVERTENCIA</translation>
    </message>
    <message>
        <source>HOT WATER</source>
        <translation>AGUA CALIENTE</translation>
    </message>
    <message>
        <source>can cause severe burns</source>
        <translation>puede causar quemaduras graves</translation>
    </message>
</context>
<context>
    <name>CleaningAutoStartCountdown</name>
    <message>
        <source>Place cleaning tube under the dispense nozzle</source>
        <translation>Coloque el tubo de limpieza bajo la boquilla de salida</translation>
    </message>
    <message>
        <source>CLEANING WILL BEGIN IN</source>
        <translation>LA LIMPIEZA EMPEZARÁ EN</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>NOTE:  Cancelling Auto Start will disable auto start for the this cleaning.  Cleaning will need to be started manually or the machine will be in cleaning lockout.</source>
        <translation>NOTA:  Cancelar el inicio automático lo desactiva para esta limpieza.  Habrá que iniciar la limpieza a mano o la máquina quedará bloqueada por limpieza.</translation>
    </message>
</context>
<context>
    <name>CleanAutoStartConfirm</name>
    <message>
        <source>HOT WATER WILL DISPENSE DURING CLEANING</source>
        <translation>SALDRÁ AGUA CALIENTE DURANTE LA LIMPIEZA</translation>
    </message>
    <message>
        <source>With auto start cleaning enabled, hot water will dispense during cleaning when no attendant is present.  Proper caution should be considered to enable this feature at a time where customer presence is at a minimum.  An audio alert will sound and the screen will flash when dispensing hot liquid during cleaning.</source>
        <translation>Con el inicio automático de la limpieza activado, saldrá agua caliente durante la limpieza sin nadie presente.  Active esta función con precaución, a una hora en que haya el menor número de clientes.  Sonará una alerta y la pantalla parpadeará mientras sale líquido caliente durante la limpieza.</translation>
    </message>
    <message>
        <source>I accept the responsibility of enabling this feature.</source>
        <translation>Acepto la responsabilidad de activar esta función.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>uiReminders_Main</name>
    <message>
        <source>Cleaning</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Rinse</source>
        <translation>Enjuague</translation>
    </message>
    <message>
        <source>Preventative</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>preventivo</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>de agua</translation>
    </message>
    <message>
        <source>Values Modified</source>
        <translation>Valores modificados</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>uiReminders_Clean</name>
    <message>
        <source>WARNING</source>
        <translation>ADVERTENCIA</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>Auto start feature will automatically begin cleaning at</source>
        <translation>La función de inicio automático comenzará la limpieza a las</translation>
    </message>
    <message>
        <source>Hot water will dispense during cleaning.   For safety, audio alert is required.</source>
        <translation>Se dispensará agua caliente durante la limpieza.   Por seguridad, se requiere la alerta sonora.</translation>
    </message>
    <message>
        <source>To automatically clean the machine each day, enable auto start.</source>
        <translation>Para limpiar la máquina automáticamente cada día, active el inicio automático.</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>Audio Alert</source>
        <translation>Alerta sonora</translation>
    </message>
    <message>
        <source>Cleaning Auto Start Time</source>
        <translation>Hora de inicio automático de la limpieza</translation>
    </message>
    <message>
        <source>Cleaning Hour of the Day</source>
        <translation>Hora del día de la limpieza</translation>
    </message>
    <message>
        <source>Weekly Cleaning Day of the Week</source>
        <translation>Día de la limpieza semanal</translation>
    </message>
    <message>
        <source>Current Time: </source>
        <translation>Hora actual: </translation>
    </message>
    <message>
        <source>Note: The machine will be prevented from brewing if a cleaning is not completed within 2 hours after the &apos;Hour of the Day&apos; selected above.</source>
        <translation>Nota: La máquina no podrá preparar bebidas si no se completa una limpieza en las 2 horas siguientes a la &apos;Hora del día&apos; seleccionada arriba.</translation>
    </message>
</context>
<context>
    <name>uiReminders_Rinse</name>
    <message>
        <source>Rinse Reminder Enabled</source>
        <translation>Recordatorio de enjuague activado</translation>
    </message>
    <message>
        <source>Drink Counts</source>
        <translation>Número de bebidas</translation>
    </message>
</context>
<context>
    <name>uiReminders_Maintenance</name>
    <message>
        <source>Enable Reminder for PM Alert based on Cycles</source>
        <translation>Activar recordatorio de mantenimiento según ciclos</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Ciclos</translation>
    </message>
    <message>
        <source>(Manufacturer recommendation - 15000)</source>
        <translation>(Recomendación del fabricante - 15000)</translation>
    </message>
    <message>
        <source>Enable Reminder for PM Alert based on Days</source>
        <translation>Activar recordatorio de mantenimiento según días</translation>
    </message>
    <message>
        <source>(Manufacturer recommendation - 365)</source>
        <translation>(Recomendación del fabricante - 365)</translation>
    </message>
    <message>
        <source>Maintenance Past Due</source>
        <translation>Mantenimiento vencido</translation>
    </message>
    <message>
        <source>Maintenance Due Status</source>
        <translation>Estado del mantenimiento</translation>
    </message>
    <message>
        <source>cycles left</source>
        <translation>ciclos restantes</translation>
    </message>
    <message>
        <source>days left</source>
        <translation>días restantes</translation>
    </message>
    <message>
        <source>Preventative maintenance reset</source>
        <translation>Restablecer mantenimiento preventivo</translation>
    </message>
    <message>
        <source>Do you really want to reset the preventative maintenance reminder?</source>
        <translation>¿Realmente desea restablecer el recordatorio de mantenimiento preventivo?</translation>
    </message>
    <message>
        <source>PM Alert Resets</source>
        <translation>Restablecimientos de mantenimiento</translation>
    </message>
</context>
<context>
    <name>uiReminders_WaterFilter</name>
    <message>
        <source>Enable Reminder for Water Filter Alert based on Cups</source>
        <translation>Activar recordatorio del filtro de agua según tazas</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Tazas</translation>
    </message>
    <message>
        <source>(Manufacturer recommendation - 32000)</source>
        <translation>(Recomendación del fabricante - 32000)</translation>
    </message>
    <message>
        <source>Enable Reminder for Water Filter Alert based on Days</source>
        <translation>Activar recordatorio del filtro de agua según días</translation>
    </message>
    <message>
        <source>(Manufacturer recommendation - 365)</source>
        <translation>(Recomendación del fabricante - 365)</translation>
    </message>
    <message>
        <source>Water Filter Past Due</source>
        <translation>Filtro de agua vencido</translation>
    </message>
    <message>
        <source>Water Filter Due Status</source>
        <translation>Estado del filtro de agua</translation>
    </message>
    <message>
        <source>cups left</source>
        <translation>tazas restantes</translation>
    </message>
    <message>
        <source>days left</source>
        <translation>días restantes</translation>
    </message>
    <message>
        <source>Water filter reset</source>
        <translation>Restablecer filtro de agua</translation>
    </message>
    <message>
        <source>Do you really want to reset the water filter reminder?</source>
        <translation>¿Realmente desea restablecer el recordatorio del filtro de agua?</translation>
    </message>
    <message>
        <source>Filter Alert Resets</source>
        <translation>Restablecimientos del filtro</translation>
    </message>
</context>
<context>
    <name>ReminderDuePage</name>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Maintenance Event History</source>
        <translation>Historial de mantenimiento</translation>
    </message>
    <message>
        <source>Technician Access</source>
        <translation>Acceso del técnico</translation>
    </message>
</context>
<context>
    <name>uiCareAndCleaning_Rinse</name>
    <message>
        <source>Please Wait...</source>
        <translation>Espere...</translation>
    </message>
    <message>
        <source>Press Cancel to exit</source>
        <translation>Pulse Cancelar para salir</translation>
    </message>
    <message>
        <source>Rinse</source>
        <translation>Enjuague</translation>
    </message>
    <message>
        <source>Press Start to begin rinse cycle.</source>
        <translation>Pulse Iniciar para comenzar el enjuague.</translation>
    </message>
    <message>
        <source>Machine Rinse is Complete!</source>
        <translation>¡El enjuague de la máquina ha terminado!</translation>
    </message>
    <message>
        <source>Rinsing Paused...</source>
        <translation>Enjuague en pausa...</translation>
    </message>
    <message>
        <source>Press Continue to finish the rinse cycle or Cancel to stop.</source>
        <translation>Pulse Continuar para terminar el enjuague o Cancelar para detenerlo.</translation>
    </message>
    <message>
        <source>Door Open Interrupt...</source>
        <translation>Interrupción: puerta abierta...</translation>
    </message>
    <message>
        <source>Close door to continue rinse cycle.</source>
        <translation>Cierre la puerta para continuar el enjuague.</translation>
    </message>
    <message>
        <source>Drip Tray Removed Interrupt...</source>
        <translation>Interrupción: bandeja de goteo retirada...</translation>
    </message>
    <message>
        <source>Install the drip tray to continue rinse cycle.</source>
        <translation>Coloque la bandeja de goteo para continuar el enjuague.</translation>
    </message>
    <message>
        <source>Grounds Bin Removed Interrupt...</source>
        <translation>Interrupción: depósito de posos retirado...</translation>
    </message>
    <message>
        <source>Install the grounds bin to continue rinse cycle.</source>
        <translation>Coloque el depósito de posos para continuar el enjuague.</translation>
    </message>
    <message>
        <source>Door Open Required...</source>
        <translation>Hay que abrir la puerta...</translation>
    </message>
    <message>
        <source>Open lower door to continue rinse cycle.</source>
        <translation>Abra la puerta inferior para continuar el enjuague.</translation>
    </message>
    <message>
        <source>Close door to proceed.</source>
        <translation>Cierre la puerta para seguir.</translation>
    </message>
    <message>
        <source>Install drip tray to proceed.</source>
        <translation>Coloque la bandeja de goteo para seguir.</translation>
    </message>
    <message>
        <source>Resetting...</source>
        <translation>Restableciendo...</translation>
    </message>
</context>
<context>
    <name>AutoCleanStateMachineUI</name>
    <message>
        <source>STATUS</source>
        <translation>ESTADO</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Cleaner Level</source>
        <translation>Nivel de limpiador</translation>
    </message>
</context>
<context>
    <name>AutoCleanValveButton</name>
    <message>
        <source>ON</source>
        <translation>ENCENDIDO</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>APAGADO</translation>
    </message>
</context>
<context>
    <name>LiquidCleanerContainer</name>
    <message>
        <source>Cancelled: the procedure did not finish.</source>
        <translation>Cancelado: el procedimiento no terminó.</translation>
    </message>
    <message>
        <source>The procedure did not finish.</source>
        <translation>El procedimiento no terminó.</translation>
    </message>
    <message>
        <source>IO CONTROL BOARD COMMUNICATION ERROR</source>
        <translation>ERROR DE COMUNICACIÓN CON LA PLACA DE CONTROL DE E/S</translation>
    </message>
    <message>
        <source>Piston Motor Communication Failure</source>
        <translation>Falla de comunicación del motor del pistón</translation>
    </message>
    <message>
        <source>Door Open - Close to continue</source>
        <translation>Puerta abierta: ciérrela para continuar</translation>
    </message>
    <message>
        <source>Empty internal container into the under counter container</source>
        <translation>Vacíe el contenedor interno en el contenedor bajo el mostrador</translation>
    </message>
    <message>
        <source>Empty internal container into a container</source>
        <translation>Vacíe el contenedor interno en un recipiente</translation>
    </message>
    <message>
        <source>that can hold 2 liters of liquid.</source>
        <translation>con capacidad para 2 litros de líquido.</translation>
    </message>
    <message>
        <source>that can hold a half gallon of liquid.</source>
        <translation>con capacidad para medio galón de líquido.</translation>
    </message>
    <message>
        <source>Reclaim Cleaner Container</source>
        <translation>Recuperar el contenedor de limpiador</translation>
    </message>
    <message>
        <source>Drain Cleaner Container</source>
        <translation>Vaciar el contenedor de limpiador</translation>
    </message>
    <message>
        <source>Refill Cleaner Container</source>
        <translation>Rellenar el contenedor de limpiador</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Refill</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Fill internal cleaner container.</source>
        <translation>Llene el contenedor interno de limpiador.</translation>
    </message>
    <message>
        <source>Reclaim</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Drain</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Empty internal container down the drain.</source>
        <translation>Vacíe el contenedor interno por el desagüe.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Liquid Cleaner Container Full</source>
        <translation>Contenedor de limpiador líquido lleno</translation>
    </message>
    <message>
        <source>Liquid Cleaner Container Empty!</source>
        <translation>¡Contenedor de limpiador líquido vacío!</translation>
    </message>
    <message>
        <source>Have cleaner available and press Start to begin.</source>
        <translation>Tenga limpiador a mano y pulse Iniciar para comenzar.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Liquid Cleaner Container Not Full!</source>
        <translation>¡El contenedor de limpiador líquido no está lleno!</translation>
    </message>
    <message>
        <source>Liquid Cleaner Container Not Empty!</source>
        <translation>¡El contenedor de limpiador líquido no está vacío!</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inicializando...</translation>
    </message>
    <message>
        <source>Pre-Rinsing in Progress...</source>
        <translation>Preenjuague en curso...</translation>
    </message>
    <message>
        <source>Pre-Rinsing...</source>
        <translation>Preenjuagando...</translation>
    </message>
    <message>
        <source>Open lower door and remove the pickup tube from the inside of the door.</source>
        <translation>Abra la puerta inferior y retire el tubo de succión del interior de la puerta.</translation>
    </message>
    <message>
        <source>Insert the pickup tube into the container of cleaner.</source>
        <translation>Introduzca el tubo de succión en el recipiente de limpiador.</translation>
    </message>
    <message>
        <source>Close the door and press Next when finished.</source>
        <translation>Cierre la puerta y pulse Siguiente al terminar.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>In Progress...</source>
        <translation>En curso...</translation>
    </message>
    <message>
        <source>Reclaiming Cleaner in Progress</source>
        <translation>Recuperación de limpiador en curso</translation>
    </message>
    <message>
        <source>Reclaiming Cleaner...</source>
        <translation>Recuperando limpiador...</translation>
    </message>
    <message>
        <source>Rinsing in Progress...</source>
        <translation>Enjuague en curso...</translation>
    </message>
    <message>
        <source>Rinsing...</source>
        <translation>Enjuagando...</translation>
    </message>
    <message>
        <source>Open lower door, wipe off the pickup tube and replace it in the inside of the door.</source>
        <translation>Abra la puerta inferior, limpie el tubo de succión y vuelva a colocarlo en el interior de la puerta.</translation>
    </message>
    <message>
        <source>Close the door when finished and press Next.</source>
        <translation>Cierre la puerta al terminar y pulse Siguiente.</translation>
    </message>
    <message>
        <source>Clean Up in Progress...</source>
        <translation>Limpieza en curso...</translation>
    </message>
    <message>
        <source>Cleaning Up...</source>
        <translation>Limpiando...</translation>
    </message>
    <message>
        <source>Finishing...</source>
        <translation>Finalizando...</translation>
    </message>
    <message>
        <source>Process has been stopped.</source>
        <translation>El proceso se ha detenido.</translation>
    </message>
    <message>
        <source>Press Continue to continue or press Cancel to exit</source>
        <translation>Pulse Continuar para continuar o pulse Cancelar para salir</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Close door to continue or press Cancel</source>
        <translation>Cierre la puerta para continuar o pulse Cancelar</translation>
    </message>
    <message>
        <source>Install drip tray to continue or press Cancel</source>
        <translation>Instale la bandeja de goteo para continuar o pulse Cancelar</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>Limpiando...</translation>
    </message>
    <message>
        <source>The refill bottle is empty.</source>
        <translation>La botella de recarga está vacía.</translation>
    </message>
    <message>
        <source>The container is empty.  Insert the pickup tube into a new cleaner container.</source>
        <translation>El recipiente está vacío.  Introduzca el tubo de succión en un recipiente de limpiador nuevo.</translation>
    </message>
    <message>
        <source>Press Next to continue or press Done to exit.</source>
        <translation>Pulse Siguiente para continuar o pulse Listo para salir.</translation>
    </message>
    <message>
        <source>Incorrect cleaner detected.  Insert pickup tube into the correct cleaner container.</source>
        <translation>Se detectó un limpiador incorrecto.  Introduzca el tubo de succión en el recipiente de limpiador correcto.</translation>
    </message>
    <message>
        <source>Press Next to continue or press Cancel to exit</source>
        <translation>Pulse Siguiente para continuar o pulse Cancelar para salir</translation>
    </message>
    <message>
        <source>Invalid cleaner detected in internal cleaner container.  It must be drained.</source>
        <translation>Se detectó un limpiador no válido en el contenedor interno.  Debe vaciarse.</translation>
    </message>
    <message>
        <source>Press Cancel to exit</source>
        <translation>Pulse Cancelar para salir</translation>
    </message>
    <message>
        <source>System Error!</source>
        <translation>¡Error del sistema!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Press Cancel to exit.</source>
        <translation>Pulse Cancelar para salir.</translation>
    </message>
</context>
<context>
    <name>uiCareAndCleaning_Refill</name>
    <message>
        <source>No Communication with I/O Circuit Board</source>
        <translation>Sin comunicación con la placa de circuitos de E/S</translation>
    </message>
    <message>
        <source>No Communication with HV I/O Circuit Board</source>
        <translation>Sin comunicación con la placa de circuitos de E/S de alto voltaje</translation>
    </message>
    <message>
        <source>Unable to Perform Refill:</source>
        <translation>No se puede realizar el rellenado:</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_AutoClean</name>
    <message>
        <source>Auto Clean</source>
        <translation>Limpieza automática</translation>
    </message>
    <message>
        <source>Hot Water Cleans</source>
        <translation>Limpiezas con agua caliente</translation>
    </message>
    <message>
        <source>Brewer Dosage</source>
        <translation>Dosis del preparador</translation>
    </message>
    <message>
        <source>ml</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>Swiper Rinse</source>
        <translation>Enjuague del rascador</translation>
    </message>
    <message>
        <source>Swiper Rinse Rate</source>
        <translation>Caudal de enjuague del rascador</translation>
    </message>
    <message>
        <source>ml/sec</source>
        <translation>ml/s</translation>
    </message>
    <message>
        <source>Low Level</source>
        <translation>Nivel bajo</translation>
    </message>
    <message>
        <source>Full Level</source>
        <translation>Nivel lleno</translation>
    </message>
    <message>
        <source>Max Level</source>
        <translation>Nivel máximo</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Color Match</source>
        <translation>Coincidencia de color</translation>
    </message>
</context>
<context>
    <name>uiService_AutoClean</name>
    <message>
        <source>IO CONTROL BOARD COMMUNICATION ERROR</source>
        <translation>ERROR DE COMUNICACIÓN CON LA PLACA DE CONTROL DE E/S</translation>
    </message>
    <message>
        <source>Piston Motor Communication Failure</source>
        <translation>Falla de comunicación del motor del pistón</translation>
    </message>
    <message>
        <source>Door Open - Close to continue</source>
        <translation>Puerta abierta: ciérrela para continuar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Service Exit </source>
        <translation>Salida de servicio </translation>
    </message>
    <message>
        <source>Service </source>
        <translation>Servicio </translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Out of Chamber</source>
        <translation>Fuera de la cámara</translation>
    </message>
    <message>
        <source>In Chamber</source>
        <translation>En la cámara</translation>
    </message>
    <message>
        <source>Latched</source>
        <translation>Enganchado</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Swiper Remove</source>
        <translation>Retirar rascador</translation>
    </message>
    <message>
        <source>Unsupported: </source>
        <translation>No admitido: </translation>
    </message>
    <message>
        <source>ml</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>oz</source>
        <translation>oz</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>PISTON ERROR: </source>
        <translation>ERROR DEL PISTÓN: </translation>
    </message>
    <message>
        <source>Covered</source>
        <translation>Cubierto</translation>
    </message>
    <message>
        <source>Uncovered</source>
        <translation>Descubierto</translation>
    </message>
    <message>
        <source>LIQUID CLEANER DRAIN</source>
        <translation>VACIADO DEL LIMPIADOR LÍQUIDO</translation>
    </message>
    <message>
        <source>Draining the liquid cleaner container will discard all cleaner down the drain.</source>
        <translation>Al vaciar el contenedor de limpiador líquido, todo el limpiador se desechará por el desagüe.</translation>
    </message>
    <message>
        <source>Make sure you have additional cleaner on hand to refill the tank when finished.</source>
        <translation>Asegúrese de tener limpiador adicional a mano para rellenar el tanque al terminar.</translation>
    </message>
    <message>
        <source>Do you want to drain the liquid cleaner container?</source>
        <translation>¿Desea vaciar el contenedor de limpiador líquido?</translation>
    </message>
    <message>
        <source>CHAMBER RINSE</source>
        <translation>ENJUAGUE DE CÁMARA</translation>
    </message>
    <message>
        <source>SENSOR RINSE</source>
        <translation>ENJUAGUE DE SENSOR</translation>
    </message>
    <message>
        <source>PRIME</source>
        <translation>CEBAR</translation>
    </message>
    <message>
        <source>REFILL</source>
        <translation>RELLENAR</translation>
    </message>
    <message>
        <source>DOSE</source>
        <translation>DOSIFICAR</translation>
    </message>
    <message>
        <source>RECLAIM</source>
        <translation>RECUPERAR</translation>
    </message>
    <message>
        <source>CLEAR PICKUP</source>
        <translation>DESPEJAR TUBO</translation>
    </message>
    <message>
        <source>TUBE (IN)</source>
        <translation>DE SUCCIÓN (DENTRO)</translation>
    </message>
    <message>
        <source>PURGE PICKUP</source>
        <translation>PURGAR TUBO</translation>
    </message>
    <message>
        <source>TUBE (OUT)</source>
        <translation>DE SUCCIÓN (FUERA)</translation>
    </message>
    <message>
        <source>DRAIN</source>
        <translation>VACIAR</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESTABLECER</translation>
    </message>
    <message>
        <source>FINISH RINSE</source>
        <translation>ENJUAGUE FINAL</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Operation:</source>
        <translation>Operación:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Piston Position:</source>
        <translation>Posición del pistón:</translation>
    </message>
    <message>
        <source>Piston Status:</source>
        <translation>Estado del pistón:</translation>
    </message>
    <message>
        <source>Piston Error:</source>
        <translation>Error del pistón:</translation>
    </message>
    <message>
        <source>Brew Pressure:</source>
        <translation>Presión de preparación:</translation>
    </message>
    <message>
        <source>Est. Tank Vol:</source>
        <translation>Vol. est. del tanque:</translation>
    </message>
    <message>
        <source>Volume message:</source>
        <translation>Mensaje de volumen:</translation>
    </message>
    <message>
        <source>Cycles:</source>
        <translation>Ciclos:</translation>
    </message>
    <message>
        <source>Cleaner Level</source>
        <translation>Nivel de limpiador</translation>
    </message>
    <message>
        <source>Reset Tank Level</source>
        <translation>Restablecer nivel del tanque</translation>
    </message>
    <message>
        <source>Cleaner Inject</source>
        <translation>Inyección de limpiador</translation>
    </message>
    <message>
        <source>Cleaning Res Tank</source>
        <translation>Tanque de reserva de limpieza</translation>
    </message>
    <message>
        <source>Cleaner Pickup</source>
        <translation>Succión de limpiador</translation>
    </message>
    <message>
        <source>Swiper Rinse</source>
        <translation>Enjuague del rascador</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>DETENER</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>Tank Level Full</source>
        <translation>Nivel del tanque lleno</translation>
    </message>
    <message>
        <source>Tank Level Low</source>
        <translation>Nivel del tanque bajo</translation>
    </message>
    <message>
        <source>Tank Status</source>
        <translation>Estado del tanque</translation>
    </message>
    <message>
        <source>Color Sensor</source>
        <translation>Sensor de color</translation>
    </message>
</context>
<context>
    <name>uiService_Main</name>
    <message>
        <source>Active Notices</source>
        <translation>Avisos activos</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Registro de eventos</translation>
    </message>
    <message>
        <source>Notice History</source>
        <translation>Historial de avisos</translation>
    </message>
    <message>
        <source>Liquid Cleaner</source>
        <translation>Limpiador líquido</translation>
    </message>
    <message>
        <source>Auto Clean</source>
        <translation>Limpieza automática</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Heaters</source>
        <translation>Calentadores</translation>
    </message>
    <message>
        <source>Voltages</source>
        <translation>Voltajes</translation>
    </message>
</context>
<context>
    <name>uiService_Heaters</name>
    <message>
        <source>Tank Heaters</source>
        <translation>Calentadores de los tanques</translation>
    </message>
    <message>
        <source>Finish Tank</source>
        <translation>Tanque de acabado</translation>
    </message>
    <message>
        <source>Preheat Tank</source>
        <translation>Tanque de precalentamiento</translation>
    </message>
    <message>
        <source>Inlet Tank</source>
        <translation>Tanque de entrada</translation>
    </message>
    <message>
        <source>Heater On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Heater Off</source>
        <translation>Apagado</translation>
    </message>
</context>
<context>
    <name>uiService_Voltages</name>
    <message>
        <source>Supply Voltages</source>
        <translation>Voltajes de alimentación</translation>
    </message>
    <message>
        <source>AC Current:</source>
        <translation>Corriente CA:</translation>
    </message>
    <message>
        <source>DC Current:</source>
        <translation>Corriente CC:</translation>
    </message>
</context>
<context>
    <name>SupplyModePanel</name>
    <message>
        <source>Not fitted</source>
        <translation>No instalado</translation>
    </message>
    <message>
        <source>Supply Mode:</source>
        <translation>Modo de alimentación:</translation>
    </message>
    <message>
        <source>The supply switch was changed. Confirm the new supply mode to store it and clear the notice.</source>
        <translation>Se cambió el interruptor de alimentación. Confirme el nuevo modo de alimentación para guardarlo y borrar el aviso.</translation>
    </message>
    <message>
        <source>Confirm Supply Mode</source>
        <translation>Confirmar modo</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_Export</name>
    <message>
        <source>Configuration names have at most 20 characters</source>
        <translation>Los nombres de configuración tienen como máximo 20 caracteres</translation>
    </message>
    <message>
        <source>Please remove the following characters from the Configuration name as they are not supported: </source>
        <translation>Quite los siguientes caracteres del nombre de la configuración, no son compatibles: </translation>
    </message>
    <message>
        <source>Unsupported Configuration name characters</source>
        <translation>Caracteres no admitidos en el nombre</translation>
    </message>
    <message>
        <source>Exporting Current Settings to Configuration: </source>
        <translation>Exportando la configuración actual a: </translation>
    </message>
    <message>
        <source>Export Status</source>
        <translation>Estado de la exportación</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source> Name:</source>
        <translation> Nombre:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>ScreenShots</source>
        <translation>Capturas</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Local Storage</source>
        <translation>Almacenamiento local</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Please Insert USB stick or select Local Storage</source>
        <translation>Inserte una memoria USB o elija Almacenamiento local</translation>
    </message>
    <message>
        <source>Enter Configuration Name and </source>
        <translation>Escriba el nombre de la configuración y </translation>
    </message>
    <message>
        <source>Press START to begin exporting</source>
        <translation>pulse INICIO para exportar</translation>
    </message>
    <message>
        <source>Insufficient space available to export, delete old local storage configurations to make room</source>
        <translation>No hay espacio suficiente para exportar; borre configuraciones locales antiguas</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIO</translation>
    </message>
    <message>
        <source>Please insert a USB memory stick in the door to continue...</source>
        <translation>Inserte una memoria USB en la puerta para continuar...</translation>
    </message>
    <message>
        <source>Export ScreenShots</source>
        <translation>Exportar capturas</translation>
    </message>
    <message>
        <source>Please insert a USB memory stick in the door to continue or select Local Storage...</source>
        <translation>Inserte una memoria USB en la puerta para continuar o seleccione Almacenamiento Local...</translation>
    </message>
    <message>
        <source>The &apos;Export Advanced&apos; screen should ONLY be used by AUTHORIZED ADVANCED users.  It is to be used to export SPECIFIC settings and data to a USB memory stick. </source>
        <translation>La pantalla &apos;Exportar Avanzado&apos; SOLO debe ser utilizada por usuarios AVANZADOS AUTORIZADOS.  Se utiliza para exportar configuraciones y datos ESPECÍFICOS a una memoria USB. </translation>
    </message>
    <message>
        <source>The &apos;Export Select&apos; screen should ONLY be used by AUTHORIZED ADVANCED users.  It is to be used to export SPECIFIC content to a USB memory stick. </source>
        <translation>La pantalla &apos;Exportar Selección&apos; SOLO debe ser utilizada por usuarios AVANZADOS AUTORIZADOS.  Se utiliza para exportar contenido ESPECÍFICO a una memoria USB. </translation>
    </message>
    <message>
        <source>Recipe Files</source>
        <translation>Archivos de recetas</translation>
    </message>
    <message>
        <source>Product Files</source>
        <translation>Archivos de productos</translation>
    </message>
    <message>
        <source>Machine Settings</source>
        <translation>Ajustes de la máquina</translation>
    </message>
    <message>
        <source>Machine Calibrations</source>
        <translation>Calibraciones de la Máquina</translation>
    </message>
    <message>
        <source>Machine Data</source>
        <translation>Datos de la máquina</translation>
    </message>
    <message>
        <source>History Data</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Background Images</source>
        <translation>Imágenes de fondo</translation>
    </message>
    <message>
        <source>Branding Logos</source>
        <translation>Logotipos</translation>
    </message>
    <message>
        <source>Ending Sequence Banner</source>
        <translation>Cartel de secuencia final</translation>
    </message>
    <message>
        <source>Recipe Images</source>
        <translation>Imágenes de recetas</translation>
    </message>
    <message>
        <source>Product Image</source>
        <translation>Imagen de Producto</translation>
    </message>
    <message>
        <source>Training Material</source>
        <translation>Material de formación</translation>
    </message>
    <message>
        <source>Screensaver Videos</source>
        <translation>Videos del protector</translation>
    </message>
    <message>
        <source>Brew Videos</source>
        <translation>Videos de preparación</translation>
    </message>
    <message>
        <source>Configuration Name:</source>
        <translation>Nombre de la configuración:</translation>
    </message>
</context>
<context>
    <name>ExportStatus</name>
    <message>
        <source>PLEASE DO NOT REMOVE THE USB STICK...</source>
        <translation>NO RETIRE LA MEMORIA USB...</translation>
    </message>
    <message>
        <source>Do not remove the USB stick until you have left the screen</source>
        <translation>No retire la memoria USB hasta salir de la pantalla</translation>
    </message>
    <message>
        <source>1.  Select 'DETAILS' for file export status</source>
        <translation>1.  Elija 'DETALLES' para ver la exportación</translation>
    </message>
    <message>
        <source>1.  Select 'DETAILS' for file status</source>
        <translation>1.  Elija 'DETALLES' para ver los archivos</translation>
    </message>
    <message>
        <source>2.  It is now safe to remove USB Stick</source>
        <translation>2.  Ya puede retirar la memoria USB</translation>
    </message>
    <message>
        <source>EXPORT IN PROGRESS</source>
        <translation>EXPORTACIÓN EN CURSO</translation>
    </message>
    <message>
        <source>ADD IN PROGRESS</source>
        <translation>ADICIÓN EN CURSO</translation>
    </message>
    <message>
        <source>File addition in progress</source>
        <translation>Adición del archivo en curso</translation>
    </message>
    <message>
        <source>Files are being copied</source>
        <translation>Se están copiando los archivos</translation>
    </message>
    <message>
        <source>FAILURE!</source>
        <translation>¡FALLO!</translation>
    </message>
    <message>
        <source>Addition failed!</source>
        <translation>¡La adición falló!</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>¡La exportación falló!</translation>
    </message>
    <message>
        <source>1.  Make sure USB Stick has been inserted</source>
        <translation>1.  Compruebe que la memoria USB esté insertada</translation>
    </message>
    <message>
        <source>2.  Insert USB stick and retry</source>
        <translation>2.  Inserte la memoria USB y reintente</translation>
    </message>
    <message>
        <source>3.  Select 'DETAILS' for file addition status</source>
        <translation>3.  Elija 'DETALLES' para ver la adición</translation>
    </message>
    <message>
        <source>2.  Make sure USB Stick is not full</source>
        <translation>2.  Compruebe que la memoria USB no esté llena</translation>
    </message>
    <message>
        <source>3.  Insert USB stick and retry</source>
        <translation>3.  Inserte la memoria USB y reintente</translation>
    </message>
    <message>
        <source>SUCCESS!</source>
        <translation>¡ÉXITO!</translation>
    </message>
    <message>
        <source>File addition complete</source>
        <translation>Adición del archivo terminada</translation>
    </message>
    <message>
        <source>File export complete</source>
        <translation>Exportación terminada</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>¡ADVERTENCIA!</translation>
    </message>
    <message>
        <source>There are no files to export!</source>
        <translation>¡No hay archivos para exportar!</translation>
    </message>
    <message>
        <source>1.  Make another selection and try again</source>
        <translation>1.  Haga otra selección y reintente</translation>
    </message>
    <message>
        <source>2.  Select 'DETAILS' for file export status</source>
        <translation>2.  Elija 'DETALLES' para ver la exportación</translation>
    </message>
    <message>
        <source>There is no file to add!</source>
        <translation>¡No hay ningún archivo para agregar!</translation>
    </message>
    <message>
        <source>1.  Make another selection and try again.</source>
        <translation>1.  Haga otra selección y reintente.</translation>
    </message>
    <message>
        <source>2.  Select 'DETAILS' for file status</source>
        <translation>2.  Elija 'DETALLES' para ver los archivos</translation>
    </message>
    <message>
        <source>3.  It is now safe to remove USB Stick</source>
        <translation>3.  Ya puede retirar la memoria USB</translation>
    </message>
    <message>
        <source>No USB memory stick found!</source>
        <translation>¡No se encontró ninguna memoria USB!</translation>
    </message>
    <message>
        <source>1.  Check to make sure USB stick has been inserted</source>
        <translation>1.  Compruebe que la memoria USB esté insertada</translation>
    </message>
    <message>
        <source>Added File</source>
        <translation>Archivo agregado</translation>
    </message>
    <message>
        <source>Exported Files</source>
        <translation>Archivos exportados</translation>
    </message>
    <message>
        <source>NO DETAILS</source>
        <translation>SIN DETALLES</translation>
    </message>
    <message>
        <source>DETAILS</source>
        <translation>DETALLES</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_Import</name>
    <message>
        <source>The machine&apos;s content was restored as it was before the import</source>
        <translation>El contenido de la máquina se restauró como estaba antes de la importación</translation>
    </message>
    <message>
        <source>The content could NOT be restored: press Cancel to try again</source>
        <translation>NO se pudo restaurar el contenido: pulse Cancelar para intentarlo de nuevo</translation>
    </message>
    <message>
        <source>Nothing on the machine was changed</source>
        <translation>No se cambió nada en la máquina</translation>
    </message>
    <message>
        <source>Import Status of Configuration: </source>
        <translation>Estado de importación de: </translation>
    </message>
    <message>
        <source>Import Status</source>
        <translation>Estado de la importación</translation>
    </message>
    <message>
        <source>Read Only Configuration</source>
        <translation>Configuración de solo lectura</translation>
    </message>
    <message>
        <source>The selected Configuration is protected and can not be deleted.</source>
        <translation>La configuración elegida está protegida y no se puede borrar.</translation>
    </message>
    <message>
        <source>Delete Default Customer Configuration </source>
        <translation>Borrar la configuración del cliente </translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete Configuration '</source>
        <translation>¿Seguro que desea borrar para siempre la configuración '</translation>
    </message>
    <message>
        <source>Note that a Factory Reset will result in the machine using QUELM factory defaults since no 'Default Customer Configuration' will be available.</source>
        <translation>Tras un restablecimiento de fábrica la máquina usará los valores de fábrica de QUELM, pues no habrá 'Configuración del cliente por defecto'.</translation>
    </message>
    <message>
        <source>A USB stick with the original 'Default Customer Configuration' will be required.</source>
        <translation>Se necesitará una memoria USB con la 'Configuración del cliente por defecto' original.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Local Storage</source>
        <translation>Almacenamiento local</translation>
    </message>
    <message>
        <source>Last Imported Configuration: </source>
        <translation>Última configuración importada: </translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Please insert a USB memory stick in the door to continue...</source>
        <translation>Inserte una memoria USB en la puerta para continuar...</translation>
    </message>
    <message>
        <source>Insufficient space available to import, delete old local storage configurations to make room</source>
        <translation>No hay espacio suficiente para importar; borre configuraciones locales antiguas</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Borrar...</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIO</translation>
    </message>
    <message>
        <source>Recipe Files</source>
        <translation>Archivos de recetas</translation>
    </message>
    <message>
        <source>Product Files</source>
        <translation>Archivos de productos</translation>
    </message>
    <message>
        <source>Machine Settings</source>
        <translation>Ajustes de la máquina</translation>
    </message>
    <message>
        <source>Calibrations</source>
        <translation>Calibraciones</translation>
    </message>
    <message>
        <source>Machine Data</source>
        <translation>Datos de la máquina</translation>
    </message>
    <message>
        <source>History Data</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Background Images</source>
        <translation>Imágenes de fondo</translation>
    </message>
    <message>
        <source>Branding Logos</source>
        <translation>Logotipos</translation>
    </message>
    <message>
        <source>Ending Sequence Banner</source>
        <translation>Cartel de secuencia final</translation>
    </message>
    <message>
        <source>Recipe Images</source>
        <translation>Imágenes de recetas</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Imágenes de productos</translation>
    </message>
    <message>
        <source>Training Material</source>
        <translation>Material de formación</translation>
    </message>
    <message>
        <source>Screensaver Videos</source>
        <translation>Videos del protector</translation>
    </message>
    <message>
        <source>Brew Videos</source>
        <translation>Videos de preparación</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>The 'Import Advanced' screen should ONLY be used by AUTHORIZED ADVANCED users.  It is to be used to import SPECIFIC settings and data from a preloaded, authorized USB memory stick. </source>
        <translation>La pantalla 'Importar avanzado' SOLO debe usarla personal AVANZADO AUTORIZADO.  Sirve para importar ajustes y datos ESPECÍFICOS de una memoria USB autorizada y preparada. </translation>
    </message>
    <message>
        <source>The 'Import Select' screen should ONLY be used by AUTHORIZED ADVANCED users.  It is to be used to import SPECIFIC content from a preloaded, authorized USB memory stick. </source>
        <translation>La pantalla 'Importar selección' SOLO debe usarla personal AVANZADO AUTORIZADO.  Sirve para importar contenido ESPECÍFICO de una memoria USB autorizada y preparada. </translation>
    </message>
</context>
<context>
    <name>ImportStatus</name>
    <message>
        <source>The import stopped: the configuration could not be imported whole</source>
        <translation>La importación se detuvo: no se pudo importar la configuración completa</translation>
    </message>
    <message>
        <source>The changes were NOT reverted: the restore point could not be read</source>
        <translation>Los cambios NO se revirtieron: no se pudo leer el punto de restauración</translation>
    </message>
    <message>
        <source>1.  Press OK to keep the imported configuration</source>
        <translation>1.  Pulse OK para conservar la configuración importada</translation>
    </message>
    <message>
        <source>2.  Or import another configuration</source>
        <translation>2.  O importe otra configuración</translation>
    </message>
    <message>
        <source>Select 'DETAILS' for file status</source>
        <translation>Elija 'DETALLES' para ver los archivos</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>¡ADVERTENCIA!</translation>
    </message>
    <message>
        <source>There is no file to add!</source>
        <translation>¡No hay ningún archivo para agregar!</translation>
    </message>
    <message>
        <source>1.  Make sure there is a proper file on the USB Stick and it comes from a reliable source</source>
        <translation>1.  Compruebe que la memoria USB tenga un archivo correcto de origen fiable</translation>
    </message>
    <message>
        <source>2.  Insert USB stick and retry</source>
        <translation>2.  Inserte la memoria USB y reintente</translation>
    </message>
    <message>
        <source>3.  Select 'DETAILS' for file status</source>
        <translation>3.  Elija 'DETALLES' para ver los archivos</translation>
    </message>
    <message>
        <source>There are no files to import!</source>
        <translation>¡No hay archivos para importar!</translation>
    </message>
    <message>
        <source>1.  Make sure proper files are on USB Stick</source>
        <translation>1.  Compruebe que la memoria USB tenga los archivos correctos</translation>
    </message>
    <message>
        <source>3.  Select 'DETAILS' for file import status</source>
        <translation>3.  Elija 'DETALLES' para ver la importación</translation>
    </message>
    <message>
        <source>Select 'DETAILS' for import status</source>
        <translation>Elija 'DETALLES' para ver la importación</translation>
    </message>
    <message>
        <source>FAILURE!</source>
        <translation>¡FALLO!</translation>
    </message>
    <message>
        <source>The restore point could not be written, nothing was changed</source>
        <translation>No se pudo guardar el punto de restauración; no se cambió nada</translation>
    </message>
    <message>
        <source>1.  Make sure there is free space in local storage</source>
        <translation>1.  Compruebe que haya espacio libre en el almacenamiento local</translation>
    </message>
    <message>
        <source>2.  Retry the import</source>
        <translation>2.  Reintente la importación</translation>
    </message>
    <message>
        <source>Add in progress...</source>
        <translation>Adición en curso...</translation>
    </message>
    <message>
        <source>IMPORT IN PROGRESS</source>
        <translation>IMPORTACIÓN EN CURSO</translation>
    </message>
    <message>
        <source>File is being validated</source>
        <translation>Se está validando el archivo</translation>
    </message>
    <message>
        <source>Files are being validated and copied</source>
        <translation>Se están validando y copiando los archivos</translation>
    </message>
    <message>
        <source> PLEASE DO NOT REMOVE THE USB STICK...</source>
        <translation> NO RETIRE LA MEMORIA USB...</translation>
    </message>
    <message>
        <source>No USB memory stick found!</source>
        <translation>¡No se encontró ninguna memoria USB!</translation>
    </message>
    <message>
        <source>1.  Check to make sure USB stick has been inserted</source>
        <translation>1.  Compruebe que la memoria USB esté insertada</translation>
    </message>
    <message>
        <source>Content validation failed!</source>
        <translation>¡La validación del contenido falló!</translation>
    </message>
    <message>
        <source>2.  Make sure proper files are on the USB Stick</source>
        <translation>2.  Compruebe que la memoria USB tenga los archivos correctos</translation>
    </message>
    <message>
        <source>3.  Insert USB stick and retry</source>
        <translation>3.  Inserte la memoria USB y reintente</translation>
    </message>
    <message>
        <source>4.  Select 'DETAILS' for file status</source>
        <translation>4.  Elija 'DETALLES' para ver los archivos</translation>
    </message>
    <message>
        <source>Content failed authentication check!</source>
        <translation>¡El contenido no pasó la verificación de autenticidad!</translation>
    </message>
    <message>
        <source>COMPLETE!</source>
        <translation>¡TERMINADO!</translation>
    </message>
    <message>
        <source>File not added, it seems to be missing</source>
        <translation>Archivo no agregado, parece que falta</translation>
    </message>
    <message>
        <source>1.  Select 'DETAILS' for file status</source>
        <translation>1.  Elija 'DETALLES' para ver los archivos</translation>
    </message>
    <message>
        <source>2.  It is now safe to remove USB Stick</source>
        <translation>2.  Ya puede retirar la memoria USB</translation>
    </message>
    <message>
        <source>File import complete, but some files are missing</source>
        <translation>Importación terminada, pero faltan algunos archivos</translation>
    </message>
    <message>
        <source>1.  Select 'DETAILS' for file import status</source>
        <translation>1.  Elija 'DETALLES' para ver la importación</translation>
    </message>
    <message>
        <source>SUCCESS!</source>
        <translation>¡ÉXITO!</translation>
    </message>
    <message>
        <source>File addition complete</source>
        <translation>Adición del archivo terminada</translation>
    </message>
    <message>
        <source>1.  Select 'DETAILS' for file status.</source>
        <translation>1.  Elija 'DETALLES' para ver los archivos.</translation>
    </message>
    <message>
        <source>2.  It is now safe to remove the USB Stick.</source>
        <translation>2.  Ya puede retirar la memoria USB.</translation>
    </message>
    <message>
        <source>Import complete, but some files are missing</source>
        <translation>Importación terminada, pero faltan algunos archivos</translation>
    </message>
    <message>
        <source>Import complete, but some files failed to import</source>
        <translation>Importación terminada, pero algunos archivos no se importaron</translation>
    </message>
    <message>
        <source>Import complete</source>
        <translation>Importación terminada</translation>
    </message>
    <message>
        <source>1.  Select 'DETAILS' for import status.</source>
        <translation>1.  Elija 'DETALLES' para ver la importación.</translation>
    </message>
    <message>
        <source>EXPORT IN PROGRESS</source>
        <translation>EXPORTACIÓN EN CURSO</translation>
    </message>
    <message>
        <source>ADD IN PROGRESS</source>
        <translation>ADICIÓN EN CURSO</translation>
    </message>
    <message>
        <source>File addition in progress</source>
        <translation>Adición del archivo en curso</translation>
    </message>
    <message>
        <source>Files are being copied</source>
        <translation>Se están copiando los archivos</translation>
    </message>
    <message>
        <source>PLEASE DO NOT REMOVE THE USB STICK...</source>
        <translation>NO RETIRE LA MEMORIA USB...</translation>
    </message>
    <message>
        <source>Press OK to Accept Changes</source>
        <translation>Pulse OK para aceptar los cambios</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>Press Cancel to Revert Changes</source>
        <translation>Pulse Cancelar para deshacer los cambios</translation>
    </message>
    <message>
        <source>File Added and Imported</source>
        <translation>Archivo agregado e importado</translation>
    </message>
    <message>
        <source>Imported Files</source>
        <translation>Archivos importados</translation>
    </message>
    <message>
        <source>Missing Files</source>
        <translation>Archivos que faltan</translation>
    </message>
    <message>
        <source>Invalid Files</source>
        <translation>Archivos no válidos</translation>
    </message>
    <message>
        <source>NO DETAILS</source>
        <translation>SIN DETALLES</translation>
    </message>
    <message>
        <source>DETAILS</source>
        <translation>DETALLES</translation>
    </message>
</context>
<context>
    <name>ImportItems</name>
    <message>
        <source>Items to Import</source>
        <translation>Elementos para importar</translation>
    </message>
</context>
<context>
    <name>ResetStatus</name>
    <message>
        <source>RESET IN PROGRESS</source>
        <translation>RESTABLECIMIENTO EN CURSO</translation>
    </message>
    <message>
        <source>Files are being checked and removed</source>
        <translation>Los archivos se están revisando y eliminando</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere por favor...</translation>
    </message>
    <message>
        <source>FAILURE!</source>
        <translation>¡FALLA!</translation>
    </message>
    <message>
        <source>Files did not remove</source>
        <translation>Los archivos no se eliminaron</translation>
    </message>
    <message>
        <source>SUCCESS!</source>
        <translation>¡ÉXITO!</translation>
    </message>
    <message>
        <source>File Reset complete</source>
        <translation>Restablecimiento de archivos completo</translation>
    </message>
    <message>
        <source>1.  Select &apos;DETAILS&apos; for file Reset status</source>
        <translation>1.  Seleccione &apos;DETALLES&apos; para ver el estado del restablecimiento</translation>
    </message>
    <message>
        <source>2.  Press reboot when finished resetting items</source>
        <translation>2.  Presione reiniciar al terminar de restablecer elementos</translation>
    </message>
    <message>
        <source>Deleted Files</source>
        <translation>Archivos eliminados</translation>
    </message>
    <message>
        <source>Unchanged Files</source>
        <translation>Archivos sin cambios</translation>
    </message>
    <message>
        <source>Failed Files</source>
        <translation>Archivos con falla</translation>
    </message>
    <message>
        <source>NO DETAILS</source>
        <translation>SIN DETALLES</translation>
    </message>
    <message>
        <source>DETAILS</source>
        <translation>DETALLES</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_Reset</name>
    <message>
        <source>Background Images</source>
        <translation>Imágenes de fondo</translation>
    </message>
    <message>
        <source>Screensaver Videos</source>
        <translation>Videos del protector de pantalla</translation>
    </message>
    <message>
        <source>Branding Logos</source>
        <translation>Logotipos de marca</translation>
    </message>
    <message>
        <source>Ending Sequence Banner</source>
        <translation>Banner de secuencia final</translation>
    </message>
    <message>
        <source>Recipe Images</source>
        <translation>Imágenes de recetas</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Imágenes de productos</translation>
    </message>
    <message>
        <source>Training Material</source>
        <translation>Material de capacitación</translation>
    </message>
    <message>
        <source>Brew Videos</source>
        <translation>Videos de preparación</translation>
    </message>
    <message>
        <source>Cup Size Images</source>
        <translation>Imágenes de tamaños de taza</translation>
    </message>
    <message>
        <source>ScreenShots</source>
        <translation>Capturas de pantalla</translation>
    </message>
    <message>
        <source>Reset Recipe Files</source>
        <translation>Restablecer archivos de recetas</translation>
    </message>
    <message>
        <source>Reset Product Files</source>
        <translation>Restablecer archivos de productos</translation>
    </message>
    <message>
        <source>Reset Machine Settings</source>
        <translation>Restablecer ajustes de la máquina</translation>
    </message>
    <message>
        <source>Reset Calibrations</source>
        <translation>Restablecer calibraciones</translation>
    </message>
    <message>
        <source>Reset Machine Data</source>
        <translation>Restablecer datos de la máquina</translation>
    </message>
    <message>
        <source>Reset History Data</source>
        <translation>Restablecer datos del historial</translation>
    </message>
    <message>
        <source>Content Reset/Delete</source>
        <translation>Restablecer/Eliminar Contenido</translation>
    </message>
    <message>
        <source>Do you really want to delete any modified files in this category(</source>
        <translation>¿Realmente desea eliminar los archivos modificados de esta categoría(</translation>
    </message>
    <message>
        <source>Default files and currently active files will not be removed.</source>
        <translation>Los archivos predeterminados y los archivos activos no se eliminarán.</translation>
    </message>
    <message>
        <source> Reset Status</source>
        <translation> Estado del restablecimiento</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>The &apos;Reset Select&apos; screen should ONLY be used by AUTHORIZED ADVANCED users.  It is to be used to Reset/Delete SPECIFIC custom content that has been added to the machine.  Pressing ANY active button will immediately Reset/Delete the content.</source>
        <translation>La pantalla &apos;Restablecer selección&apos; SOLO debe ser usada por usuarios AVANZADOS AUTORIZADOS.  Sirve para restablecer/eliminar contenido personalizado ESPECÍFICO agregado a la máquina.  Al presionar CUALQUIER botón activo se restablecerá/eliminará el contenido de inmediato.</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_AddContent</name>
    <message>
        <source>Main Background Images</source>
        <translation>Imágenes de fondo principales</translation>
    </message>
    <message>
        <source>Main Background Content</source>
        <translation>Contenido de fondo principal</translation>
    </message>
    <message>
        <source>Ending Sequence Background</source>
        <translation>Fondo de secuencia final</translation>
    </message>
    <message>
        <source>Ending Sequence Background Content</source>
        <translation>Contenido de fondo de secuencia final</translation>
    </message>
    <message>
        <source>Branding Logos</source>
        <translation>Logotipos de marca</translation>
    </message>
    <message>
        <source>Branding Logo</source>
        <translation>Logotipo de marca</translation>
    </message>
    <message>
        <source>Ending Sequence Banner</source>
        <translation>Banner de secuencia final</translation>
    </message>
    <message>
        <source>Recipe Images</source>
        <translation>Imágenes de recetas</translation>
    </message>
    <message>
        <source>Recipe Image</source>
        <translation>Imagen de receta</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Imágenes de productos</translation>
    </message>
    <message>
        <source>Product Image</source>
        <translation>Imagen de producto</translation>
    </message>
    <message>
        <source>Recipe Files</source>
        <translation>Archivos de recetas</translation>
    </message>
    <message>
        <source>Recipe File</source>
        <translation>Archivo de receta</translation>
    </message>
    <message>
        <source>Product Files</source>
        <translation>Archivos de productos</translation>
    </message>
    <message>
        <source>Product File</source>
        <translation>Archivo de producto</translation>
    </message>
    <message>
        <source>Training Material</source>
        <translation>Material de capacitación</translation>
    </message>
    <message>
        <source>Screensaver Videos</source>
        <translation>Videos del protector de pantalla</translation>
    </message>
    <message>
        <source>Screensaver</source>
        <translation>Protector de pantalla</translation>
    </message>
    <message>
        <source>Brew Videos</source>
        <translation>Videos de preparación</translation>
    </message>
    <message>
        <source>Brew Video</source>
        <translation>Video de preparación</translation>
    </message>
    <message>
        <source>Cup Size Images</source>
        <translation>Imágenes de tamaños de taza</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Having trouble detecting the USB memory stick.</source>
        <translation>Hay problemas para detectar la memoria USB.</translation>
    </message>
    <message>
        <source>Please power cycle the machine and try again.</source>
        <translation>Apague y encienda la máquina e intente de nuevo.</translation>
    </message>
    <message>
        <source>No USB memory stick found!</source>
        <translation>¡No se encontró una memoria USB!</translation>
    </message>
    <message>
        <source>Please insert a USB memory stick to continue.</source>
        <translation>Inserte una memoria USB para continuar.</translation>
    </message>
    <message>
        <source>Add In Progress...</source>
        <translation>Agregando...</translation>
    </message>
    <message>
        <source>Select specific content to &apos;Add&apos;</source>
        <translation>Seleccione el contenido que desea &apos;Agregar&apos;</translation>
    </message>
    <message>
        <source>Please insert a USB memory stick into the door</source>
        <translation>Inserte una memoria USB en la puerta</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>&apos;Add&apos; should ONLY be used to install new content (i.e. images, etc) onto the machine from a USB memory stick.</source>
        <translation>&apos;Agregar&apos; SOLO debe usarse para instalar contenido nuevo (imágenes, etc.) en la máquina desde una memoria USB.</translation>
    </message>
    <message>
        <source>&apos;Add&apos; also authorizes the content for a direct import to another machine using the &apos;Import&apos; feature.</source>
        <translation>&apos;Agregar&apos; también autoriza el contenido para importarlo directamente a otra máquina con la función &apos;Importar&apos;.</translation>
    </message>
    <message>
        <source>Adding</source>
        <translation>Agregando</translation>
    </message>
</context>
<context>
    <name>BrowserPopUp</name>
    <message>
        <source>Please insert a USB stick to continue.</source>
        <translation>Inserte una memoria USB para continuar.</translation>
    </message>
    <message>
        <source>The display will automatically show the contents of the USB stick when found.</source>
        <translation>La pantalla mostrará automáticamente el contenido de la memoria USB cuando la encuentre.</translation>
    </message>
    <message>
        <source>Select image to create:</source>
        <translation>Seleccione la imagen que desea crear:</translation>
    </message>
    <message>
        <source>Select video to create:</source>
        <translation>Seleccione el video que desea crear:</translation>
    </message>
    <message>
        <source>Select training to create:</source>
        <translation>Seleccione la capacitación que desea crear:</translation>
    </message>
    <message>
        <source>Select file to create:</source>
        <translation>Seleccione el archivo que desea crear:</translation>
    </message>
    <message>
        <source>ADD IN PROGRESS</source>
        <translation>AGREGANDO</translation>
    </message>
    <message>
        <source>File addition in progress</source>
        <translation>Agregando archivo</translation>
    </message>
    <message>
        <source>PLEASE DO NOT REMOVE THE USB STICK...</source>
        <translation>NO RETIRE LA MEMORIA USB...</translation>
    </message>
    <message>
        <source>FAILURE!</source>
        <translation>¡FALLA!</translation>
    </message>
    <message>
        <source>Addition failed!</source>
        <translation>¡No se pudo agregar!</translation>
    </message>
    <message>
        <source>1.  Make sure USB Stick has been inserted</source>
        <translation>1.  Asegúrese de que la memoria USB esté insertada</translation>
    </message>
    <message>
        <source>2.  Insert USB stick and retry</source>
        <translation>2.  Inserte la memoria USB e intente de nuevo</translation>
    </message>
    <message>
        <source>3.  Select &apos;DETAILS&apos; for file addition status</source>
        <translation>3.  Seleccione &apos;DETALLES&apos; para ver el estado</translation>
    </message>
    <message>
        <source>Do not remove the USB stick until you have left the screen</source>
        <translation>No retire la memoria USB hasta salir de la pantalla</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>¡ADVERTENCIA!</translation>
    </message>
    <message>
        <source>There is no file to add!</source>
        <translation>¡No hay ningún archivo para agregar!</translation>
    </message>
    <message>
        <source>1.  Make another selection and try again.</source>
        <translation>1.  Haga otra selección e intente de nuevo.</translation>
    </message>
    <message>
        <source>SUCCESS!</source>
        <translation>¡ÉXITO!</translation>
    </message>
    <message>
        <source>No USB memory stick found!</source>
        <translation>¡No se encontró una memoria USB!</translation>
    </message>
    <message>
        <source>1.  Check to make sure USB stick has been inserted</source>
        <translation>1.  Verifique que la memoria USB esté insertada</translation>
    </message>
    <message>
        <source>DO NOT REMOVE USB STICK ON THIS SCREEN</source>
        <translation>NO RETIRE LA MEMORIA USB EN ESTA PANTALLA</translation>
    </message>
    <message>
        <source>Error:  Root directory does not exist!</source>
        <translation>Error:  ¡La carpeta raíz no existe!</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>back</source>
        <translation>atrás</translation>
    </message>
    <message>
        <source>Error: Invalid video, remove audio track from video</source>
        <translation>Error: Video no válido, quite la pista de audio del video</translation>
    </message>
    <message>
        <source>Make Selection to Preview</source>
        <translation>Haga una selección para la vista previa</translation>
    </message>
    <message>
        <source>Insufficient space available to add selection</source>
        <translation>No hay espacio suficiente para agregar la selección</translation>
    </message>
    <message>
        <source>Make Current</source>
        <translation>Usar ahora</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Agregar...</translation>
    </message>
    <message>
        <source>Adding</source>
        <translation>Agregando</translation>
    </message>
    <message>
        <source>Added File</source>
        <translation>Archivo agregado</translation>
    </message>
    <message>
        <source>NO DETAILS</source>
        <translation>SIN DETALLES</translation>
    </message>
    <message>
        <source>DETAILS</source>
        <translation>DETALLES</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_Remote</name>
    <message>
        <source>Mobile Order Enabled</source>
        <translation>Pedido móvil activado</translation>
    </message>
    <message>
        <source>Web Address</source>
        <translation>Dirección web</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>Screen Ordering Lockout Enabled</source>
        <translation>Bloqueo de pedidos en pantalla activado</translation>
    </message>
    <message>
        <source>Note:  Enable this feature if you want to only use a mobile app to order.  This will prevent any dispense selection from the machine screen unless single dispense is activated</source>
        <translation>Nota: active esta función si solo desea usar una aplicación móvil para pedir. Impedirá cualquier selección de bebida en la pantalla de la máquina salvo que se active la dispensación única</translation>
    </message>
</context>
<context>
    <name>QuelmLink_c</name>
    <message>
        <source>Not Activated</source>
        <translation>No activado</translation>
    </message>
</context>
<context>
    <name>CategoryButtonsPanel</name>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_QuelmLink</name>
    <message>
        <source>Export Complete</source>
        <translation>Exportación completada</translation>
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the QUELMLink Database was Successful</source>
        <translation>ÉXITO 
 
La exportación de la base de datos QUELMLink se realizó correctamente</translation>
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the QUELMLink Database Failed</source>
        <translation>¡FALLO! 
 
La exportación de la base de datos QUELMLink falló</translation>
    </message>
    <message>
        <source>Gateway Connected:  </source>
        <translation>Puerta de enlace conectada:  </translation>
    </message>
    <message>
        <source>Type:  </source>
        <translation>Tipo:  </translation>
    </message>
    <message>
        <source>Version:  </source>
        <translation>Versión:  </translation>
    </message>
    <message>
        <source>Serial Number(WiFi):</source>
        <translation>Número de serie (WiFi):</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>Ethernet MAC:</source>
        <translation>MAC Ethernet:</translation>
    </message>
    <message>
        <source>Activation Date/Time:  </source>
        <translation>Fecha/hora de activación:  </translation>
    </message>
    <message>
        <source>Not Activated</source>
        <translation>No activado</translation>
    </message>
    <message>
        <source>Signal Strength:</source>
        <translation>Intensidad de señal:</translation>
    </message>
    <message>
        <source>Cloud Link:  </source>
        <translation>Enlace a la nube:  </translation>
    </message>
    <message>
        <source>File Upload:  </source>
        <translation>Carga de archivos:  </translation>
    </message>
    <message>
        <source>File Download:  </source>
        <translation>Descarga de archivos:  </translation>
    </message>
    <message>
        <source>Access Point:  </source>
        <translation>Punto de acceso:  </translation>
    </message>
    <message>
        <source>ACTIVATION REQUIRED</source>
        <translation>ACTIVACIÓN NECESARIA</translation>
    </message>
    <message>
        <source>Note:  Ensure the QUELMlink kit is installed before trying to activate this feature.
Once the kit is installed and the activation button below is pressed, the machine will be actively sending data to the QUELMlink webpage.</source>
        <translation>Nota:  Asegúrese de que el kit QUELMlink esté instalado antes de intentar activar esta función.
Una vez instalado el kit y pulsado el botón de activación de abajo, la máquina enviará datos activamente a la página web de QUELMlink.</translation>
    </message>
    <message>
        <source>Open and scan the QR code with the QUELMlink Mobile App.
It can be downloaded from the Apple® App or Google Play® store.</source>
        <translation>Abra y escanee el código QR con la aplicación móvil QUELMlink.
Se puede descargar de la tienda Apple® App o Google Play®.</translation>
    </message>
    <message>
        <source>Reboot Gateway</source>
        <translation>Reiniciar puerta de enlace</translation>
    </message>
    <message>
        <source>Deactivate Wifi Setup</source>
        <translation>Desactivar configuración Wifi</translation>
    </message>
    <message>
        <source>Activate Wifi Setup</source>
        <translation>Activar configuración Wifi</translation>
    </message>
    <message>
        <source>Activate QUELMlink Communication</source>
        <translation>Activar la comunicación QUELMlink</translation>
    </message>
    <message>
        <source>Disable QUELMLink Logging</source>
        <translation>Desactivar el registro QUELMLink</translation>
    </message>
    <message>
        <source>Enable QUELMLink Logging</source>
        <translation>Activar el registro QUELMLink</translation>
    </message>
    <message>
        <source>Export QUELMLink Database</source>
        <translation>Exportar base de datos QUELMLink</translation>
    </message>
    <message>
        <source>Scan with mobile app to setup Wifi</source>
        <translation>Escanee con la aplicación móvil para configurar Wifi</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>A software update is marked as available. It is installed at the scheduled update time, or at once from its notice.</source>
        <translation>Se marcó una actualización de software como disponible. Se instala a la hora de actualización programada, o de inmediato desde su aviso.</translation>
    </message>
    <message>
        <source>The software update could not be marked as available.</source>
        <translation>No se pudo marcar la actualización de software como disponible.</translation>
    </message>
</context>
</TS>
