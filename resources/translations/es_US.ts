<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_US" sourcelanguage="en_US">
<context>
    <name>AutoClean_c</name>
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
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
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
        <translation>Lista bajo el punto de ajuste:</translation>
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
        <translation>Toque la</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>de receta</translation>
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
    <name>QuelmLink_c</name>
    <message>
        <source>Not Activated</source>
        <translation>No activado</translation>
    </message>
</context>
</TS>
