<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_US" sourcelanguage="en_US">
<context>
    <name>EventManager_c</name>
    <message>
        <source>NO EVENT</source>
        <translation>SIN EVENTO</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>UI Navigation</source>
        <translation>Navegación de la interfaz</translation>
    </message>
    <message>
        <source>RAM Usage</source>
        <translation>Uso de RAM</translation>
    </message>
    <message>
        <source>Disk Usage</source>
        <translation>Uso del disco</translation>
    </message>
    <message>
        <source>Memory Clean</source>
        <translation>Limpieza de memoria</translation>
    </message>
    <message>
        <source>RAM Fragmentation</source>
        <translation>Fragmentación de RAM</translation>
    </message>
    <message>
        <source>Door Open</source>
        <translation>Puerta abierta</translation>
    </message>
    <message>
        <source>Door Open - Please Close To Continue Operation</source>
        <translation>Puerta abierta - Ciérrela para continuar</translation>
    </message>
    <message>
        <source>1. Door Open.
2. Follow the instructions on the screen to continue operation.</source>
        <translation>1. Puerta abierta.
2. Siga las instrucciones de la pantalla para continuar.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Door Open.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Puerta abierta.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>No Communication With I/O</source>
        <translation>Sin comunicación con la placa de E/S</translation>
    </message>
    <message>
        <source>Active Notice(s)</source>
        <translation>Aviso(s) activo(s)</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If No Communication With I/O persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Sin comunicación con la placa de E/S» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: No Communication With I/O.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Sin comunicación con la placa de E/S.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Loss Of Communication With I/O</source>
        <translation>Pérdida de comunicación con la placa de E/S</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Loss Of Communication With I/O persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Pérdida de comunicación con la placa de E/S» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Loss Of Communication With I/O.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Pérdida de comunicación con la placa de E/S.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Fill Time Too Long</source>
        <translation>Tiempo de llenado demasiado largo</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Fill Time Too Long persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Tiempo de llenado demasiado largo» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Fill Time Too Long.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Tiempo de llenado demasiado largo.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Left Bean Hopper Empty</source>
        <translation>Tolva de granos izquierda vacía</translation>
    </message>
    <message>
        <source>Left Bean Hopper Empty - Please Refill</source>
        <translation>Tolva de granos izquierda vacía - Rellénela</translation>
    </message>
    <message>
        <source>1. Left Bean Hopper Empty.
2. Follow the instructions on the screen to continue operation.</source>
        <translation>1. Tolva de granos izquierda vacía.
2. Siga las instrucciones de la pantalla para continuar.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Left Bean Hopper Empty.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Tolva de granos izquierda vacía.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Right Bean Hopper Empty</source>
        <translation>Tolva de granos derecha vacía</translation>
    </message>
    <message>
        <source>Right Bean Hopper Empty - Please Refill</source>
        <translation>Tolva de granos derecha vacía - Rellénela</translation>
    </message>
    <message>
        <source>1. Right Bean Hopper Empty.
2. Follow the instructions on the screen to continue operation.</source>
        <translation>1. Tolva de granos derecha vacía.
2. Siga las instrucciones de la pantalla para continuar.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Right Bean Hopper Empty.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Tolva de granos derecha vacía.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Grounds Bin Full</source>
        <translation>Depósito de posos lleno</translation>
    </message>
    <message>
        <source>Grounds Bin Full - Please Empty</source>
        <translation>Depósito de posos lleno - Vacíelo</translation>
    </message>
    <message>
        <source>1. Grounds Bin Full.
2. Follow the instructions on the screen to continue operation.</source>
        <translation>1. Depósito de posos lleno.
2. Siga las instrucciones de la pantalla para continuar.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Grounds Bin Full.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Depósito de posos lleno.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Grounds Bin Removed</source>
        <translation>Depósito de posos retirado</translation>
    </message>
    <message>
        <source>Grounds Bin Removed - Please Replace</source>
        <translation>Depósito de posos retirado - Vuelva a colocarlo</translation>
    </message>
    <message>
        <source>1. Grounds Bin Removed.
2. Follow the instructions on the screen to continue operation.</source>
        <translation>1. Depósito de posos retirado.
2. Siga las instrucciones de la pantalla para continuar.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Grounds Bin Removed.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Depósito de posos retirado.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Grounds Bin Almost Full</source>
        <translation>Depósito de posos casi lleno</translation>
    </message>
    <message>
        <source>1. Grounds Bin Almost Full.
2. Follow the instructions on the screen to continue operation.</source>
        <translation>1. Depósito de posos casi lleno.
2. Siga las instrucciones de la pantalla para continuar.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Grounds Bin Almost Full.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Depósito de posos casi lleno.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>UI Tab Change</source>
        <translation>Cambio de pestaña de la interfaz</translation>
    </message>
    <message>
        <source>UI Dialog</source>
        <translation>Diálogo de la interfaz</translation>
    </message>
    <message>
        <source>Center Bean Hopper Empty</source>
        <translation>Tolva de granos central vacía</translation>
    </message>
    <message>
        <source>Center Bean Hopper Empty - Please Refill</source>
        <translation>Tolva de granos central vacía - Rellénela</translation>
    </message>
    <message>
        <source>1. Center Bean Hopper Empty.
2. Follow the instructions on the screen to continue operation.</source>
        <translation>1. Tolva de granos central vacía.
2. Siga las instrucciones de la pantalla para continuar.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Center Bean Hopper Empty.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Tolva de granos central vacía.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Loss Of QUELMlink Communication</source>
        <translation>Pérdida de comunicación con QUELMlink</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Loss Of QUELMlink Communication persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Pérdida de comunicación con QUELMlink» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Loss Of QUELMlink Communication.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Pérdida de comunicación con QUELMlink.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Link Msg Error</source>
        <translation>Error de mensaje del enlace</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Link Msg Error persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error de mensaje del enlace» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Link Msg Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error de mensaje del enlace.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Rinse Recommended</source>
        <translation>Enjuague recomendado</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Rinse Recommended persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Enjuague recomendado» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Rinse Recommended.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Enjuague recomendado.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Rinse Interrupted</source>
        <translation>Enjuague interrumpido</translation>
    </message>
    <message>
        <source>Cleaning Required</source>
        <translation>Limpieza necesaria</translation>
    </message>
    <message>
        <source>Cleaning Interrupted</source>
        <translation>Limpieza interrumpida</translation>
    </message>
    <message>
        <source>Brew Lockout</source>
        <translation>Bloqueo de preparación</translation>
    </message>
    <message>
        <source>Brewing Locked Out</source>
        <translation>Preparación bloqueada</translation>
    </message>
    <message>
        <source>Free Vend</source>
        <translation>Venta gratuita</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Display Core Temperature Alert</source>
        <translation>Alerta de temperatura del procesador de la pantalla</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Display Core Temperature Alert persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Alerta de temperatura del procesador de la pantalla» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Display Core Temperature Alert.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Alerta de temperatura del procesador de la pantalla.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Left Grinder Overcurrent</source>
        <translation>Sobrecorriente del molino izquierdo</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Left Grinder Overcurrent persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Sobrecorriente del molino izquierdo» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Left Grinder Overcurrent.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Sobrecorriente del molino izquierdo.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Left Grinder Nocurrent</source>
        <translation>Molino izquierdo sin corriente</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Left Grinder Nocurrent persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Molino izquierdo sin corriente» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Left Grinder Nocurrent.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Molino izquierdo sin corriente.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Right Grinder Overcurrent</source>
        <translation>Sobrecorriente del molino derecho</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Right Grinder Overcurrent persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Sobrecorriente del molino derecho» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Right Grinder Overcurrent.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Sobrecorriente del molino derecho.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Right Grinder Nocurrent</source>
        <translation>Molino derecho sin corriente</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Right Grinder Nocurrent persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Molino derecho sin corriente» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Right Grinder Nocurrent.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Molino derecho sin corriente.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Center Grinder Overcurrent</source>
        <translation>Sobrecorriente del molino central</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Center Grinder Overcurrent persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Sobrecorriente del molino central» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Center Grinder Overcurrent.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Sobrecorriente del molino central.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Center Grinder Nocurrent</source>
        <translation>Molino central sin corriente</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Center Grinder Nocurrent persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Molino central sin corriente» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Center Grinder Nocurrent.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Molino central sin corriente.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Start Beverage Fail First</source>
        <translation>Primer fallo al iniciar la bebida</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Start Beverage Fail First persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Primer fallo al iniciar la bebida» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Start Beverage Fail First.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Primer fallo al iniciar la bebida.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Start Beverage Fail Multiple</source>
        <translation>Fallos repetidos al iniciar la bebida</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Start Beverage Fail Multiple persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Fallos repetidos al iniciar la bebida» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Start Beverage Fail Multiple.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Fallos repetidos al iniciar la bebida.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Rinse Lockout</source>
        <translation>Bloqueo por enjuague</translation>
    </message>
    <message>
        <source>Rinse Required - Brewing Locked</source>
        <translation>Enjuague necesario - Preparación bloqueada</translation>
    </message>
    <message>
        <source>Cleaning Lockout</source>
        <translation>Bloqueo por limpieza</translation>
    </message>
    <message>
        <source>Cleaning Required - Brewing Locked</source>
        <translation>Limpieza necesaria - Preparación bloqueada</translation>
    </message>
    <message>
        <source>Left Hopper Not Detected</source>
        <translation>Tolva izquierda no detectada</translation>
    </message>
    <message>
        <source>1. Left Hopper Not Detected.
2. Follow the instructions on the screen to continue operation.</source>
        <translation>1. Tolva izquierda no detectada.
2. Siga las instrucciones de la pantalla para continuar.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Left Hopper Not Detected.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Tolva izquierda no detectada.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Center Hopper Not Detected</source>
        <translation>Tolva central no detectada</translation>
    </message>
    <message>
        <source>1. Center Hopper Not Detected.
2. Follow the instructions on the screen to continue operation.</source>
        <translation>1. Tolva central no detectada.
2. Siga las instrucciones de la pantalla para continuar.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Center Hopper Not Detected.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Tolva central no detectada.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Right Hopper Not Detected</source>
        <translation>Tolva derecha no detectada</translation>
    </message>
    <message>
        <source>Swiper Not Found</source>
        <translation>Barredor no encontrado</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Swiper Not Found persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Barredor no encontrado» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Swiper Not Found.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Barredor no encontrado.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Swiper Did Not Extend</source>
        <translation>El barredor no se extendió</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Swiper Did Not Extend persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «El barredor no se extendió» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Swiper Did Not Extend.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: El barredor no se extendió.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Swiper Did Not Return</source>
        <translation>El barredor no regresó</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Swiper Did Not Return persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «El barredor no regresó» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Swiper Did Not Return.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: El barredor no regresó.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Water Pump Low Flow Blockage</source>
        <translation>Bomba de agua: bajo caudal por obstrucción</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Water Pump Low Flow Blockage persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Bomba de agua: bajo caudal por obstrucción» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Water Pump Low Flow Blockage.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Bomba de agua: bajo caudal por obstrucción.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Water Pump Stalled</source>
        <translation>Bomba de agua atascada</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Water Pump Stalled persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Bomba de agua atascada» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Water Pump Stalled.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Bomba de agua atascada.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Finish Tank Sensor Open</source>
        <translation>Sensor del tanque final abierto</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Finish Tank Sensor Open persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Sensor del tanque final abierto» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Finish Tank Sensor Open.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Sensor del tanque final abierto.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Preheat Tank Sensor Open</source>
        <translation>Sensor del tanque de precalentamiento abierto</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Preheat Tank Sensor Open persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Sensor del tanque de precalentamiento abierto» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Preheat Tank Sensor Open.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Sensor del tanque de precalentamiento abierto.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Inlet Tank Sensor Open</source>
        <translation>Sensor del tanque de entrada abierto</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Inlet Tank Sensor Open persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Sensor del tanque de entrada abierto» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Inlet Tank Sensor Open.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Sensor del tanque de entrada abierto.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Finish Tank Sensor Short</source>
        <translation>Sensor del tanque final en cortocircuito</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Finish Tank Sensor Short persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Sensor del tanque final en cortocircuito» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Finish Tank Sensor Short.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Sensor del tanque final en cortocircuito.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Preheat Tank Sensor Short</source>
        <translation>Sensor del tanque de precalentamiento en cortocircuito</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Preheat Tank Sensor Short persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Sensor del tanque de precalentamiento en cortocircuito» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Preheat Tank Sensor Short.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Sensor del tanque de precalentamiento en cortocircuito.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Inlet Tank Sensor Short</source>
        <translation>Sensor del tanque de entrada en cortocircuito</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Inlet Tank Sensor Short persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Sensor del tanque de entrada en cortocircuito» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Inlet Tank Sensor Short.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Sensor del tanque de entrada en cortocircuito.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Finish Tank Heat Too Long</source>
        <translation>Calentamiento del tanque final demasiado largo</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Finish Tank Heat Too Long persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Calentamiento del tanque final demasiado largo» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Finish Tank Heat Too Long.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Calentamiento del tanque final demasiado largo.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Preheat Tank Heat Too Long</source>
        <translation>Calentamiento del tanque de precalentamiento demasiado largo</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Preheat Tank Heat Too Long persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Calentamiento del tanque de precalentamiento demasiado largo» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Preheat Tank Heat Too Long.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Calentamiento del tanque de precalentamiento demasiado largo.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Inlet Tank Heat Too Long</source>
        <translation>Calentamiento del tanque de entrada demasiado largo</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Inlet Tank Heat Too Long persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Calentamiento del tanque de entrada demasiado largo» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Inlet Tank Heat Too Long.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Calentamiento del tanque de entrada demasiado largo.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Finish Tank Heat Off</source>
        <translation>Calentamiento del tanque final apagado</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Finish Tank Heat Off persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Calentamiento del tanque final apagado» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Finish Tank Heat Off.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Calentamiento del tanque final apagado.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Preheat Tank Heat Off</source>
        <translation>Calentamiento del tanque de precalentamiento apagado</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Preheat Tank Heat Off persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Calentamiento del tanque de precalentamiento apagado» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Preheat Tank Heat Off.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Calentamiento del tanque de precalentamiento apagado.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Inlet Tank Heat Off</source>
        <translation>Calentamiento del tanque de entrada apagado</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Inlet Tank Heat Off persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Calentamiento del tanque de entrada apagado» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Inlet Tank Heat Off.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Calentamiento del tanque de entrada apagado.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Finish Tank Over Temp</source>
        <translation>Sobretemperatura del tanque final</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Finish Tank Over Temp persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Sobretemperatura del tanque final» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Finish Tank Over Temp.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Sobretemperatura del tanque final.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Preheat Tank Over Temp</source>
        <translation>Sobretemperatura del tanque de precalentamiento</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Preheat Tank Over Temp persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Sobretemperatura del tanque de precalentamiento» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Preheat Tank Over Temp.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Sobretemperatura del tanque de precalentamiento.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Inlet Tank Over Temp</source>
        <translation>Sobretemperatura del tanque de entrada</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Inlet Tank Over Temp persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Sobretemperatura del tanque de entrada» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Inlet Tank Over Temp.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Sobretemperatura del tanque de entrada.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Finish Tank Heat Test Fail</source>
        <translation>Fallo de la prueba de calentamiento del tanque final</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Finish Tank Heat Test Fail persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Fallo de la prueba de calentamiento del tanque final» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Finish Tank Heat Test Fail.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Fallo de la prueba de calentamiento del tanque final.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Preheat Tank Heat Test Fail</source>
        <translation>Fallo de la prueba de calentamiento del tanque de precalentamiento</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Preheat Tank Heat Test Fail persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Fallo de la prueba de calentamiento del tanque de precalentamiento» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Preheat Tank Heat Test Fail.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Fallo de la prueba de calentamiento del tanque de precalentamiento.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Inlet Tank Heat Test Fail</source>
        <translation>Fallo de la prueba de calentamiento del tanque de entrada</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Inlet Tank Heat Test Fail persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Fallo de la prueba de calentamiento del tanque de entrada» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Inlet Tank Heat Test Fail.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Fallo de la prueba de calentamiento del tanque de entrada.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Water Pump Low Flow Supply</source>
        <translation>Bomba de agua: bajo caudal de suministro</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Water Pump Low Flow Supply persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Bomba de agua: bajo caudal de suministro» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Water Pump Low Flow Supply.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Bomba de agua: bajo caudal de suministro.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Brew Error No Latch</source>
        <translation>Error de preparación: sin enganche</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Brew Error No Latch persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error de preparación: sin enganche» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Brew Error No Latch.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error de preparación: sin enganche.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Brew Error Grind Timeout</source>
        <translation>Error de preparación: tiempo de molienda agotado</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Brew Error Grind Timeout persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error de preparación: tiempo de molienda agotado» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Brew Error Grind Timeout.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error de preparación: tiempo de molienda agotado.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Brew Error Piston Move Timeout</source>
        <translation>Error de preparación: tiempo de movimiento del pistón agotado</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Brew Error Piston Move Timeout persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error de preparación: tiempo de movimiento del pistón agotado» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Brew Error Piston Move Timeout.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error de preparación: tiempo de movimiento del pistón agotado.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Brew Error Pump Timeout</source>
        <translation>Error de preparación: tiempo de la bomba agotado</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Brew Error Pump Timeout persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error de preparación: tiempo de la bomba agotado» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Brew Error Pump Timeout.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error de preparación: tiempo de la bomba agotado.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Brew Error Pushout Timeout</source>
        <translation>Error de preparación: tiempo de expulsión agotado</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Brew Error Pushout Timeout persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error de preparación: tiempo de expulsión agotado» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Brew Error Pushout Timeout.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error de preparación: tiempo de expulsión agotado.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Brew Error No Swipe</source>
        <translation>Error de preparación: sin barrido</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Brew Error No Swipe persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error de preparación: sin barrido» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Brew Error No Swipe.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error de preparación: sin barrido.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Brew Error No Swipe Return</source>
        <translation>Error de preparación: el barredor no regresó</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Brew Error No Swipe Return persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error de preparación: el barredor no regresó» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Brew Error No Swipe Return.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error de preparación: el barredor no regresó.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Brew Error Piston Not Ready</source>
        <translation>Error de preparación: pistón no listo</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Brew Error Piston Not Ready persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error de preparación: pistón no listo» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Brew Error Piston Not Ready.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error de preparación: pistón no listo.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Piston Command While Position Unknown</source>
        <translation>Orden al pistón con posición desconocida</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Command While Position Unknown persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Orden al pistón con posición desconocida» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Command While Position Unknown.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Orden al pistón con posición desconocida.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Piston Error Home Not Open</source>
        <translation>Error del pistón: posición inicial no abierta</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Home Not Open persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error del pistón: posición inicial no abierta» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Home Not Open.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error del pistón: posición inicial no abierta.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Piston Error Stall Up Not Home</source>
        <translation>Error del pistón: atascado al subir, fuera de la posición inicial</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Stall Up Not Home persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error del pistón: atascado al subir, fuera de la posición inicial» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Stall Up Not Home.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error del pistón: atascado al subir, fuera de la posición inicial.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Piston Error Timeout Seek Home</source>
        <translation>Error del pistón: tiempo agotado buscando la posición inicial</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Timeout Seek Home persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error del pistón: tiempo agotado buscando la posición inicial» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Timeout Seek Home.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error del pistón: tiempo agotado buscando la posición inicial.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Piston Error Timeout Seek Bottom</source>
        <translation>Error del pistón: tiempo agotado buscando el fondo</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Timeout Seek Bottom persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error del pistón: tiempo agotado buscando el fondo» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Timeout Seek Bottom.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error del pistón: tiempo agotado buscando el fondo.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Piston Error Timeout Locating</source>
        <translation>Error del pistón: tiempo agotado al localizar</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Timeout Locating persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error del pistón: tiempo agotado al localizar» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Timeout Locating.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error del pistón: tiempo agotado al localizar.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Piston Error Stall Down No Latch</source>
        <translation>Error del pistón: atascado al bajar, sin enganche</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Stall Down No Latch persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error del pistón: atascado al bajar, sin enganche» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Stall Down No Latch.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error del pistón: atascado al bajar, sin enganche.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Piston Error Stall Down Outside</source>
        <translation>Error del pistón: atascado al bajar, fuera</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Stall Down Outside persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error del pistón: atascado al bajar, fuera» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Stall Down Outside.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error del pistón: atascado al bajar, fuera.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Piston Error Stall Down Chamber Entry</source>
        <translation>Error del pistón: atascado al bajar en la entrada de la cámara</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Stall Down Chamber Entry persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error del pistón: atascado al bajar en la entrada de la cámara» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Stall Down Chamber Entry.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error del pistón: atascado al bajar en la entrada de la cámara.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Piston Error Stall Down Oring Entry</source>
        <translation>Error del pistón: atascado al bajar en la entrada de la junta tórica</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Stall Down Oring Entry persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error del pistón: atascado al bajar en la entrada de la junta tórica» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Stall Down Oring Entry.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error del pistón: atascado al bajar en la entrada de la junta tórica.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Piston Error Stall Down Latched</source>
        <translation>Error del pistón: atascado al bajar, enganchado</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Stall Down Latched persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error del pistón: atascado al bajar, enganchado» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Stall Down Latched.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error del pistón: atascado al bajar, enganchado.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Piston Error Stall Up Latched</source>
        <translation>Error del pistón: atascado al subir, enganchado</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Stall Up Latched persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error del pistón: atascado al subir, enganchado» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Stall Up Latched.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error del pistón: atascado al subir, enganchado.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Piston Error Stall Up At Latch</source>
        <translation>Error del pistón: atascado al subir en el enganche</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Stall Up At Latch persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error del pistón: atascado al subir en el enganche» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Stall Up At Latch.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error del pistón: atascado al subir en el enganche.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Piston Error Stall Up Inside</source>
        <translation>Error del pistón: atascado al subir, dentro</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Stall Up Inside persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error del pistón: atascado al subir, dentro» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Stall Up Inside.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error del pistón: atascado al subir, dentro.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Piston Error Stall Up At Home</source>
        <translation>Error del pistón: atascado al subir en la posición inicial</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Stall Up At Home persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error del pistón: atascado al subir en la posición inicial» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Stall Up At Home.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error del pistón: atascado al subir en la posición inicial.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Piston Error Stall Up Outside</source>
        <translation>Error del pistón: atascado al subir, fuera</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Stall Up Outside persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error del pistón: atascado al subir, fuera» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Stall Up Outside.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error del pistón: atascado al subir, fuera.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Chiller Uninstalled</source>
        <translation>Enfriador desinstalado</translation>
    </message>
    <message>
        <source>Chiller Not Installed</source>
        <translation>Enfriador no instalado</translation>
    </message>
    <message>
        <source>Drip Tray Removed</source>
        <translation>Bandeja de goteo retirada</translation>
    </message>
    <message>
        <source>Drip Tray Removed - Please Replace</source>
        <translation>Bandeja de goteo retirada - Vuelva a colocarla</translation>
    </message>
    <message>
        <source>1. Drip Tray Removed.
2. Follow the instructions on the screen to continue operation.</source>
        <translation>1. Bandeja de goteo retirada.
2. Siga las instrucciones de la pantalla para continuar.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Drip Tray Removed.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Bandeja de goteo retirada.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Brew Error Piston Not Closed</source>
        <translation>Error de preparación: pistón no cerrado</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Brew Error Piston Not Closed persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error de preparación: pistón no cerrado» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Brew Error Piston Not Closed.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error de preparación: pistón no cerrado.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Piston Error Init No Latch</source>
        <translation>Error del pistón: inicio sin enganche</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Init No Latch persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error del pistón: inicio sin enganche» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Init No Latch.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error del pistón: inicio sin enganche.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Piston Error Init Fail</source>
        <translation>Error del pistón: fallo de inicio</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Init Fail persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error del pistón: fallo de inicio» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Init Fail.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error del pistón: fallo de inicio.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Piston Error Comm Fail</source>
        <translation>Error del pistón: fallo de comunicación</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Comm Fail persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error del pistón: fallo de comunicación» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Comm Fail.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error del pistón: fallo de comunicación.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Brew Error Pump Flow Limit</source>
        <translation>Error de preparación: límite de caudal de la bomba</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Brew Error Pump Flow Limit persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error de preparación: límite de caudal de la bomba» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Brew Error Pump Flow Limit.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error de preparación: límite de caudal de la bomba.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Piston Motor Configuration Error</source>
        <translation>Error de configuración del motor del pistón</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Motor Configuration Error persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error de configuración del motor del pistón» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Motor Configuration Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error de configuración del motor del pistón.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>QUELMlink Activated</source>
        <translation>QUELMlink activado</translation>
    </message>
    <message>
        <source>Rinse Start</source>
        <translation>Inicio del enjuague</translation>
    </message>
    <message>
        <source>Clean Start</source>
        <translation>Inicio de la limpieza</translation>
    </message>
    <message>
        <source>Machine Scheduler</source>
        <translation>Programador de la máquina</translation>
    </message>
    <message>
        <source>HVIO Boot Loader Updated</source>
        <translation>Cargador de arranque de HVIO actualizado</translation>
    </message>
    <message>
        <source>I/O Boot Loader Updated</source>
        <translation>Cargador de arranque de E/S actualizado</translation>
    </message>
    <message>
        <source>HVIO Software Updated</source>
        <translation>Software de HVIO actualizado</translation>
    </message>
    <message>
        <source>I/O Software Updated</source>
        <translation>Software de E/S actualizado</translation>
    </message>
    <message>
        <source>Display Software Updated</source>
        <translation>Software de la pantalla actualizado</translation>
    </message>
    <message>
        <source>5V Supply Error</source>
        <translation>Error de la fuente de 5 V</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If 5V Supply Error persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error de la fuente de 5 V» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: 5V Supply Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error de la fuente de 5 V.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>24V Supply Error</source>
        <translation>Error de la fuente de 24 V</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If 24V Supply Error persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error de la fuente de 24 V» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: 24V Supply Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error de la fuente de 24 V.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>48V Supply Error</source>
        <translation>Error de la fuente de 48 V</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If 48V Supply Error persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error de la fuente de 48 V» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: 48V Supply Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error de la fuente de 48 V.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Receive Overrun</source>
        <translation>Desbordamiento de recepción</translation>
    </message>
    <message>
        <source>New Recipe Add</source>
        <translation>Receta nueva agregada</translation>
    </message>
    <message>
        <source>Watchdog Reset</source>
        <translation>Reinicio por el watchdog</translation>
    </message>
    <message>
        <source>Date Time Change User</source>
        <translation>Cambio de fecha y hora por el usuario</translation>
    </message>
    <message>
        <source>Date Time Change Auto</source>
        <translation>Cambio automático de fecha y hora</translation>
    </message>
    <message>
        <source>Display Software Needed</source>
        <translation>Se necesita software de la pantalla</translation>
    </message>
    <message>
        <source>I/O Software Needed</source>
        <translation>Se necesita software de E/S</translation>
    </message>
    <message>
        <source>I/O Boot Loader Needed</source>
        <translation>Se necesita cargador de arranque de E/S</translation>
    </message>
    <message>
        <source>HVIO Software Needed</source>
        <translation>Se necesita software de HVIO</translation>
    </message>
    <message>
        <source>HVIO Boot Loader Needed</source>
        <translation>Se necesita cargador de arranque de HVIO</translation>
    </message>
    <message>
        <source>Model Change</source>
        <translation>Cambio de modelo</translation>
    </message>
    <message>
        <source>Model Config Invalid</source>
        <translation>Configuración del modelo no válida</translation>
    </message>
    <message>
        <source>Model Configuration Invalid</source>
        <translation>Configuración del modelo no válida</translation>
    </message>
    <message>
        <source>Energy Saver On</source>
        <translation>Ahorro de energía activado</translation>
    </message>
    <message>
        <source>Dispense</source>
        <translation>Dispensado</translation>
    </message>
    <message>
        <source>System Resetting</source>
        <translation>Reiniciando el sistema</translation>
    </message>
    <message>
        <source>Tank Not Full</source>
        <translation>Tanque no lleno</translation>
    </message>
    <message>
        <source>Tank Filling - Please Wait</source>
        <translation>Llenando el tanque - Espere</translation>
    </message>
    <message>
        <source>Bean Hopper ID Mismatch</source>
        <translation>Identificación de la tolva de granos no coincide</translation>
    </message>
    <message>
        <source>Bean Hopper Mismatch - Check Hopper Positions</source>
        <translation>Tolvas no coinciden - Revise sus posiciones</translation>
    </message>
    <message>
        <source>Dispense Start Fail</source>
        <translation>Fallo al iniciar el dispensado</translation>
    </message>
    <message>
        <source>Grounds Bin Sensor Error</source>
        <translation>Error del sensor del depósito de posos</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Grounds Bin Sensor Error persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error del sensor del depósito de posos» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Grounds Bin Sensor Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error del sensor del depósito de posos.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Piston Error Init Pressure</source>
        <translation>Error del pistón: presión de inicio</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Init Pressure persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error del pistón: presión de inicio» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Init Pressure.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error del pistón: presión de inicio.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>No Communication With HVIO</source>
        <translation>Sin comunicación con HVIO</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If No Communication With HVIO persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Sin comunicación con HVIO» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: No Communication With HVIO.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Sin comunicación con HVIO.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Loss Of Communication With HVIO</source>
        <translation>Pérdida de comunicación con HVIO</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Loss Of Communication With HVIO persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Pérdida de comunicación con HVIO» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Loss Of Communication With HVIO.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Pérdida de comunicación con HVIO.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>HVIO Internal 24V Supply Error</source>
        <translation>Error de la fuente interna de 24 V de HVIO</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If HVIO Internal 24V Supply Error persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error de la fuente interna de 24 V de HVIO» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: HVIO Internal 24V Supply Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error de la fuente interna de 24 V de HVIO.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>HVIO External 24V Supply Error</source>
        <translation>Error de la fuente externa de 24 V de HVIO</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If HVIO External 24V Supply Error persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error de la fuente externa de 24 V de HVIO» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: HVIO External 24V Supply Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error de la fuente externa de 24 V de HVIO.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>HVIO External 5V Supply Error</source>
        <translation>Error de la fuente externa de 5 V de HVIO</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If HVIO External 5V Supply Error persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error de la fuente externa de 5 V de HVIO» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: HVIO External 5V Supply Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error de la fuente externa de 5 V de HVIO.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>I/O Internal 5V Supply Error</source>
        <translation>Error de la fuente interna de 5 V de E/S</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If I/O Internal 5V Supply Error persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error de la fuente interna de 5 V de E/S» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: I/O Internal 5V Supply Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error de la fuente interna de 5 V de E/S.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>HVIO Internal 5V Supply Error</source>
        <translation>Error de la fuente interna de 5 V de HVIO</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If HVIO Internal 5V Supply Error persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error de la fuente interna de 5 V de HVIO» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: HVIO Internal 5V Supply Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error de la fuente interna de 5 V de HVIO.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>HVIO Internal 16V Supply Error</source>
        <translation>Error de la fuente interna de 16 V de HVIO</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If HVIO Internal 16V Supply Error persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error de la fuente interna de 16 V de HVIO» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: HVIO Internal 16V Supply Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error de la fuente interna de 16 V de HVIO.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Motor Supply Error</source>
        <translation>Error de la alimentación de los motores</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Motor Supply Error persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error de la alimentación de los motores» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Motor Supply Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error de la alimentación de los motores.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>I/O Watchdog Reset</source>
        <translation>Reinicio por el watchdog de E/S</translation>
    </message>
    <message>
        <source>HVIO Watchdog Reset</source>
        <translation>Reinicio por el watchdog de HVIO</translation>
    </message>
    <message>
        <source>I/O Core Temperature Alert</source>
        <translation>Alerta de temperatura del procesador de E/S</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If I/O Core Temperature Alert persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Alerta de temperatura del procesador de E/S» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: I/O Core Temperature Alert.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Alerta de temperatura del procesador de E/S.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>I/O Unexpected Power Usage</source>
        <translation>Consumo de energía inesperado de E/S</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If I/O Unexpected Power Usage persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Consumo de energía inesperado de E/S» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: I/O Unexpected Power Usage.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Consumo de energía inesperado de E/S.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Display Communication Error</source>
        <translation>Error de comunicación de la pantalla</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Display Communication Error persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error de comunicación de la pantalla» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Display Communication Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error de comunicación de la pantalla.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Fan Speed Error 1</source>
        <translation>Error de velocidad del ventilador 1</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Fan Speed Error 1 persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error de velocidad del ventilador 1» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Fan Speed Error 1.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error de velocidad del ventilador 1.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Fan Speed Error 2</source>
        <translation>Error de velocidad del ventilador 2</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Fan Speed Error 2 persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error de velocidad del ventilador 2» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Fan Speed Error 2.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error de velocidad del ventilador 2.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Fan Speed Error 3</source>
        <translation>Error de velocidad del ventilador 3</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Fan Speed Error 3 persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error de velocidad del ventilador 3» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Fan Speed Error 3.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error de velocidad del ventilador 3.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Fan Speed Error 4</source>
        <translation>Error de velocidad del ventilador 4</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Fan Speed Error 4 persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error de velocidad del ventilador 4» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Fan Speed Error 4.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error de velocidad del ventilador 4.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Preventative Maintenance Due (Cycles)</source>
        <translation>Mantenimiento preventivo pendiente (ciclos)</translation>
    </message>
    <message>
        <source>Preventative Maintenance Due</source>
        <translation>Mantenimiento preventivo pendiente</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Preventative Maintenance Due (Cycles) persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Mantenimiento preventivo pendiente (ciclos)» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Preventative Maintenance Due (Cycles).
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Mantenimiento preventivo pendiente (ciclos).
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Preventative Maintenance Due (Days)</source>
        <translation>Mantenimiento preventivo pendiente (días)</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Preventative Maintenance Due (Days) persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Mantenimiento preventivo pendiente (días)» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Preventative Maintenance Due (Days).
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Mantenimiento preventivo pendiente (días).
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Water Filter Change Due (Cycles)</source>
        <translation>Cambio del filtro de agua pendiente (ciclos)</translation>
    </message>
    <message>
        <source>Water Filter Change Due</source>
        <translation>Cambio del filtro de agua pendiente</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Water Filter Change Due (Cycles) persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Cambio del filtro de agua pendiente (ciclos)» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Water Filter Change Due (Cycles).
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Cambio del filtro de agua pendiente (ciclos).
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Water Filter Change Due (Days)</source>
        <translation>Cambio del filtro de agua pendiente (días)</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Water Filter Change Due (Days) persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Cambio del filtro de agua pendiente (días)» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Water Filter Change Due (Days).
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Cambio del filtro de agua pendiente (días).
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Finish Tank Low Voltage</source>
        <translation>Bajo voltaje del tanque final</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Finish Tank Low Voltage persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Bajo voltaje del tanque final» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Finish Tank Low Voltage.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Bajo voltaje del tanque final.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Finish Tank Unexpected Power</source>
        <translation>Energía inesperada en el tanque final</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Finish Tank Unexpected Power persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Energía inesperada en el tanque final» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Finish Tank Unexpected Power.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Energía inesperada en el tanque final.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Preheat Tank Low Voltage</source>
        <translation>Bajo voltaje del tanque de precalentamiento</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Preheat Tank Low Voltage persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Bajo voltaje del tanque de precalentamiento» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Preheat Tank Low Voltage.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Bajo voltaje del tanque de precalentamiento.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Preheat Tank Unexpected Power</source>
        <translation>Energía inesperada en el tanque de precalentamiento</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Preheat Tank Unexpected Power persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Energía inesperada en el tanque de precalentamiento» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Preheat Tank Unexpected Power.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Energía inesperada en el tanque de precalentamiento.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Inlet Tank Low Voltage</source>
        <translation>Bajo voltaje del tanque de entrada</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Inlet Tank Low Voltage persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Bajo voltaje del tanque de entrada» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Inlet Tank Low Voltage.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Bajo voltaje del tanque de entrada.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Inlet Tank Unexpected Power</source>
        <translation>Energía inesperada en el tanque de entrada</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Inlet Tank Unexpected Power persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Energía inesperada en el tanque de entrada» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Inlet Tank Unexpected Power.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Energía inesperada en el tanque de entrada.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Software Update Available</source>
        <translation>Actualización de software disponible</translation>
    </message>
    <message>
        <source>Configuration Update Available</source>
        <translation>Actualización de configuración disponible</translation>
    </message>
    <message>
        <source>USB Stick Present</source>
        <translation>Memoria USB presente</translation>
    </message>
    <message>
        <source>Multiple USB Sticks Detected</source>
        <translation>Se detectaron varias memorias USB</translation>
    </message>
    <message>
        <source>Multiple USB Sticks Detected - Remove All But One</source>
        <translation>Varias memorias USB detectadas - Deje solo una</translation>
    </message>
    <message>
        <source>USB Stick Detected During File Transfer</source>
        <translation>Memoria USB detectada durante la transferencia de archivos</translation>
    </message>
    <message>
        <source>Remove USB Stick - File Transfer In Progress</source>
        <translation>Retire la memoria USB - Transferencia de archivos en curso</translation>
    </message>
    <message>
        <source>Remote Upgrade In Progress</source>
        <translation>Actualización remota en curso</translation>
    </message>
    <message>
        <source>Invalid USB Insertion</source>
        <translation>Inserción de USB no válida</translation>
    </message>
    <message>
        <source>Software Update Success</source>
        <translation>Actualización de software correcta</translation>
    </message>
    <message>
        <source>Software Update Failure</source>
        <translation>Fallo de la actualización de software</translation>
    </message>
    <message>
        <source>Software Update Failed</source>
        <translation>Falló la actualización de software</translation>
    </message>
    <message>
        <source>Configuration Update Success</source>
        <translation>Actualización de configuración correcta</translation>
    </message>
    <message>
        <source>Configuration Update Failure</source>
        <translation>Fallo de la actualización de configuración</translation>
    </message>
    <message>
        <source>Configuration Update Failed</source>
        <translation>Falló la actualización de configuración</translation>
    </message>
    <message>
        <source>Valve Inlet Shorted</source>
        <translation>Válvula de entrada en cortocircuito</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Inlet Shorted persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Válvula de entrada en cortocircuito» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Inlet Shorted.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Válvula de entrada en cortocircuito.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Valve Brew Chamber Fill Shorted</source>
        <translation>Válvula de llenado de la cámara de preparación en cortocircuito</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Brew Chamber Fill Shorted persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Válvula de llenado de la cámara de preparación en cortocircuito» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Brew Chamber Fill Shorted.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Válvula de llenado de la cámara de preparación en cortocircuito.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Valve Hotwater Shorted</source>
        <translation>Válvula de agua caliente en cortocircuito</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Hotwater Shorted persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Válvula de agua caliente en cortocircuito» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Hotwater Shorted.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Válvula de agua caliente en cortocircuito.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Valve Brew Tank Drain Shorted</source>
        <translation>Válvula de drenaje del tanque de preparación en cortocircuito</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Brew Tank Drain Shorted persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Válvula de drenaje del tanque de preparación en cortocircuito» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Brew Tank Drain Shorted.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Válvula de drenaje del tanque de preparación en cortocircuito.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Valve Brew Chamber Dispense Shorted</source>
        <translation>Válvula de dispensado de la cámara de preparación en cortocircuito</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Brew Chamber Dispense Shorted persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Válvula de dispensado de la cámara de preparación en cortocircuito» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Brew Chamber Dispense Shorted.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Válvula de dispensado de la cámara de preparación en cortocircuito.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Valve Top Piston Shorted</source>
        <translation>Válvula del pistón superior en cortocircuito</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Top Piston Shorted persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Válvula del pistón superior en cortocircuito» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Top Piston Shorted.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Válvula del pistón superior en cortocircuito.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Valve Ambient Shorted</source>
        <translation>Válvula de agua ambiente en cortocircuito</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Ambient Shorted persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Válvula de agua ambiente en cortocircuito» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Ambient Shorted.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Válvula de agua ambiente en cortocircuito.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Valve Brew Chamber Drain Shorted</source>
        <translation>Válvula de drenaje de la cámara de preparación en cortocircuito</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Brew Chamber Drain Shorted persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Válvula de drenaje de la cámara de preparación en cortocircuito» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Brew Chamber Drain Shorted.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Válvula de drenaje de la cámara de preparación en cortocircuito.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Valve Brew Chamber Vent Shorted</source>
        <translation>Válvula de ventilación de la cámara de preparación en cortocircuito</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Brew Chamber Vent Shorted persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Válvula de ventilación de la cámara de preparación en cortocircuito» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Brew Chamber Vent Shorted.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Válvula de ventilación de la cámara de preparación en cortocircuito.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Valve Chiller In Shorted</source>
        <translation>Válvula de entrada del enfriador en cortocircuito</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Chiller In Shorted persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Válvula de entrada del enfriador en cortocircuito» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Chiller In Shorted.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Válvula de entrada del enfriador en cortocircuito.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Valve Chiller Out Shorted</source>
        <translation>Válvula de salida del enfriador en cortocircuito</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Chiller Out Shorted persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Válvula de salida del enfriador en cortocircuito» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Chiller Out Shorted.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Válvula de salida del enfriador en cortocircuito.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Valve Chiller Water Shorted</source>
        <translation>Válvula de agua del enfriador en cortocircuito</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Chiller Water Shorted persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Válvula de agua del enfriador en cortocircuito» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Chiller Water Shorted.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Válvula de agua del enfriador en cortocircuito.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Valve Inlet No Detect</source>
        <translation>Válvula de entrada no detectada</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Inlet No Detect persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Válvula de entrada no detectada» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Inlet No Detect.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Válvula de entrada no detectada.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Valve Brew Chamber Fill No Detect</source>
        <translation>Válvula de llenado de la cámara de preparación no detectada</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Brew Chamber Fill No Detect persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Válvula de llenado de la cámara de preparación no detectada» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Brew Chamber Fill No Detect.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Válvula de llenado de la cámara de preparación no detectada.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Valve Hotwater No Detect</source>
        <translation>Válvula de agua caliente no detectada</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Hotwater No Detect persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Válvula de agua caliente no detectada» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Hotwater No Detect.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Válvula de agua caliente no detectada.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Valve Brew Tank Drain No Detect</source>
        <translation>Válvula de drenaje del tanque de preparación no detectada</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Brew Tank Drain No Detect persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Válvula de drenaje del tanque de preparación no detectada» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Brew Tank Drain No Detect.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Válvula de drenaje del tanque de preparación no detectada.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Valve Brew Chamber Dispense No Detect</source>
        <translation>Válvula de dispensado de la cámara de preparación no detectada</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Brew Chamber Dispense No Detect persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Válvula de dispensado de la cámara de preparación no detectada» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Brew Chamber Dispense No Detect.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Válvula de dispensado de la cámara de preparación no detectada.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Valve Top Piston No Detect</source>
        <translation>Válvula del pistón superior no detectada</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Top Piston No Detect persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Válvula del pistón superior no detectada» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Top Piston No Detect.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Válvula del pistón superior no detectada.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Valve Ambient No Detect</source>
        <translation>Válvula de agua ambiente no detectada</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Ambient No Detect persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Válvula de agua ambiente no detectada» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Ambient No Detect.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Válvula de agua ambiente no detectada.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Valve Brew Chamber Drain No Detect</source>
        <translation>Válvula de drenaje de la cámara de preparación no detectada</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Brew Chamber Drain No Detect persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Válvula de drenaje de la cámara de preparación no detectada» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Brew Chamber Drain No Detect.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Válvula de drenaje de la cámara de preparación no detectada.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Valve Brew Chamber Vent No Detect</source>
        <translation>Válvula de ventilación de la cámara de preparación no detectada</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Brew Chamber Vent No Detect persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Válvula de ventilación de la cámara de preparación no detectada» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Brew Chamber Vent No Detect.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Válvula de ventilación de la cámara de preparación no detectada.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Valve Chiller In No Detect</source>
        <translation>Válvula de entrada del enfriador no detectada</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Chiller In No Detect persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Válvula de entrada del enfriador no detectada» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Chiller In No Detect.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Válvula de entrada del enfriador no detectada.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Valve Chiller Out No Detect</source>
        <translation>Válvula de salida del enfriador no detectada</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Chiller Out No Detect persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Válvula de salida del enfriador no detectada» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Chiller Out No Detect.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Válvula de salida del enfriador no detectada.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Valve Chiller Water No Detect</source>
        <translation>Válvula de agua del enfriador no detectada</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Chiller Water No Detect persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Válvula de agua del enfriador no detectada» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Chiller Water No Detect.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Válvula de agua del enfriador no detectada.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Piston Error Stall Down At Swiper</source>
        <translation>Error del pistón: atascado al bajar en el barredor</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Stall Down At Swiper persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error del pistón: atascado al bajar en el barredor» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Stall Down At Swiper.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error del pistón: atascado al bajar en el barredor.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Water Pump Flow Meter Fail</source>
        <translation>Fallo del caudalímetro de la bomba de agua</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Water Pump Flow Meter Fail persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Fallo del caudalímetro de la bomba de agua» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Water Pump Flow Meter Fail.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Fallo del caudalímetro de la bomba de agua.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Brew Pressure Transducer Fail</source>
        <translation>Fallo del transductor de presión de preparación</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Brew Pressure Transducer Fail persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Fallo del transductor de presión de preparación» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Brew Pressure Transducer Fail.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Fallo del transductor de presión de preparación.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Pump Pressure Transducer Fail</source>
        <translation>Fallo del transductor de presión de la bomba</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Pump Pressure Transducer Fail persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Fallo del transductor de presión de la bomba» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Pump Pressure Transducer Fail.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Fallo del transductor de presión de la bomba.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Pressure Sensor Configuration Mismatch</source>
        <translation>La configuración del sensor de presión no coincide</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Pressure Sensor Configuration Mismatch persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «La configuración del sensor de presión no coincide» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Pressure Sensor Configuration Mismatch.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: La configuración del sensor de presión no coincide.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>AC Line Over Voltage</source>
        <translation>Sobrevoltaje en la línea de CA</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If AC Line Over Voltage persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Sobrevoltaje en la línea de CA» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: AC Line Over Voltage.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Sobrevoltaje en la línea de CA.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>AC Supply Not Detected</source>
        <translation>Alimentación de CA no detectada</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If AC Supply Not Detected persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Alimentación de CA no detectada» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: AC Supply Not Detected.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Alimentación de CA no detectada.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Heater Overload Lockout</source>
        <translation>Bloqueo por sobrecarga del calentador</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Heater Overload Lockout persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Bloqueo por sobrecarga del calentador» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Heater Overload Lockout.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Bloqueo por sobrecarga del calentador.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Left Hopper Removed During Grinding</source>
        <translation>Tolva izquierda retirada durante la molienda</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Left Hopper Removed During Grinding persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Tolva izquierda retirada durante la molienda» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Left Hopper Removed During Grinding.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Tolva izquierda retirada durante la molienda.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Center Hopper Removed During Grinding</source>
        <translation>Tolva central retirada durante la molienda</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Center Hopper Removed During Grinding persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Tolva central retirada durante la molienda» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Center Hopper Removed During Grinding.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Tolva central retirada durante la molienda.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Right Hopper Removed During Grinding</source>
        <translation>Tolva derecha retirada durante la molienda</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Right Hopper Removed During Grinding persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Tolva derecha retirada durante la molienda» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Right Hopper Removed During Grinding.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Tolva derecha retirada durante la molienda.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Clean Complete</source>
        <translation>Limpieza terminada</translation>
    </message>
    <message>
        <source>Rinse Complete</source>
        <translation>Enjuague terminado</translation>
    </message>
    <message>
        <source>Push And Hold Hot Water</source>
        <translation>Mantener pulsado para agua caliente</translation>
    </message>
    <message>
        <source>Push And Hold Ambient Water</source>
        <translation>Mantener pulsado para agua ambiente</translation>
    </message>
    <message>
        <source>Dispense Cancel</source>
        <translation>Dispensado cancelado</translation>
    </message>
    <message>
        <source>Service Message</source>
        <translation>Mensaje de servicio</translation>
    </message>
    <message>
        <source>Recipe Cup Count Cleared</source>
        <translation>Contador de tazas de la receta borrado</translation>
    </message>
    <message>
        <source>Recipe Store Damaged</source>
        <translation>Almacén de recetas dañado</translation>
    </message>
    <message>
        <source>Product Store Damaged</source>
        <translation>Almacén de productos dañado</translation>
    </message>
    <message>
        <source>Recipe Value Out Of Range</source>
        <translation>Valor de receta fuera de rango</translation>
    </message>
    <message>
        <source>Drink Statistics Database Damaged</source>
        <translation>Base de datos de estadísticas de bebidas dañada</translation>
    </message>
    <message>
        <source>Cleaning Log Database Damaged</source>
        <translation>Base de datos del registro de limpieza dañada</translation>
    </message>
    <message>
        <source>Content Import Interrupted</source>
        <translation>Importación de contenido interrumpida</translation>
    </message>
    <message>
        <source>All Recipe Cup Count Cleared</source>
        <translation>Contadores de tazas de todas las recetas borrados</translation>
    </message>
    <message>
        <source>Product Data Cleared</source>
        <translation>Datos del producto borrados</translation>
    </message>
    <message>
        <source>All Product Data Cleared</source>
        <translation>Datos de todos los productos borrados</translation>
    </message>
    <message>
        <source>I/O Init Message Received</source>
        <translation>Mensaje de inicio de E/S recibido</translation>
    </message>
    <message>
        <source>Dispense Fail</source>
        <translation>Fallo del dispensado</translation>
    </message>
    <message>
        <source>Piston Error Home Not Detected</source>
        <translation>Error del pistón: posición inicial no detectada</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Home Not Detected persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error del pistón: posición inicial no detectada» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Home Not Detected.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error del pistón: posición inicial no detectada.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Piston Error Init Pending</source>
        <translation>Error del pistón: inicio pendiente</translation>
    </message>
    <message>
        <source>Brewer Initializing - Please Wait</source>
        <translation>Iniciando la cafetera - Espere</translation>
    </message>
    <message>
        <source>Drip Tray Clean Recommended</source>
        <translation>Limpieza de la bandeja de goteo recomendada</translation>
    </message>
    <message>
        <source>Drip Tray Cleaning Recommended</source>
        <translation>Limpieza de la bandeja de goteo recomendada</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Drip Tray Clean Recommended persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Limpieza de la bandeja de goteo recomendada» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Drip Tray Clean Recommended.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Limpieza de la bandeja de goteo recomendada.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Cleaning Auto Start</source>
        <translation>Inicio automático de la limpieza</translation>
    </message>
    <message>
        <source>QUELMlink Data Cloud Connected</source>
        <translation>QUELMlink conectado a la nube de datos</translation>
    </message>
    <message>
        <source>QUELMlink File Transfer Cloud Connected</source>
        <translation>QUELMlink conectado a la nube de transferencia de archivos</translation>
    </message>
    <message>
        <source>QUELMlink Cloud Watchdog</source>
        <translation>Watchdog de la nube de QUELMlink</translation>
    </message>
    <message>
        <source>QUELMlink Serial Watchdog</source>
        <translation>Watchdog serie de QUELMlink</translation>
    </message>
    <message>
        <source>QUELMlink Data Flow Paused</source>
        <translation>Flujo de datos de QUELMlink en pausa</translation>
    </message>
    <message>
        <source>QUELMlink Data Flow Resumed</source>
        <translation>Flujo de datos de QUELMlink reanudado</translation>
    </message>
    <message>
        <source>Invalid Video File Screen Saver</source>
        <translation>Archivo de video no válido: protector de pantalla</translation>
    </message>
    <message>
        <source>Invalid Screen Saver Video File</source>
        <translation>Archivo de video del protector de pantalla no válido</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Invalid Video File Screen Saver persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Archivo de video no válido: protector de pantalla» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Invalid Video File Screen Saver.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Archivo de video no válido: protector de pantalla.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Invalid Video File Brew</source>
        <translation>Archivo de video no válido: preparación</translation>
    </message>
    <message>
        <source>Invalid Brew Video File</source>
        <translation>Archivo de video de preparación no válido</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Invalid Video File Brew persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Archivo de video no válido: preparación» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Invalid Video File Brew.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Archivo de video no válido: preparación.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Invalid Video File Training</source>
        <translation>Archivo de video no válido: capacitación</translation>
    </message>
    <message>
        <source>Invalid Training Video File</source>
        <translation>Archivo de video de capacitación no válido</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Invalid Video File Training persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Archivo de video no válido: capacitación» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Invalid Video File Training.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Archivo de video no válido: capacitación.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Valve Hotwater Direct Shorted</source>
        <translation>Válvula directa de agua caliente en cortocircuito</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Hotwater Direct Shorted persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Válvula directa de agua caliente en cortocircuito» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Hotwater Direct Shorted.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Válvula directa de agua caliente en cortocircuito.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Valve Hotwater Direct No Detect</source>
        <translation>Válvula directa de agua caliente no detectada</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Valve Hotwater Direct No Detect persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Válvula directa de agua caliente no detectada» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Valve Hotwater Direct No Detect.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Válvula directa de agua caliente no detectada.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Direct Hot Water Valve Uninstalled</source>
        <translation>Válvula directa de agua caliente desinstalada</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Direct Hot Water Valve Uninstalled persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Válvula directa de agua caliente desinstalada» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Direct Hot Water Valve Uninstalled.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Válvula directa de agua caliente desinstalada.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Low Power Mode Capable Installed</source>
        <translation>Modo de bajo consumo disponible instalado</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Low Power Mode Capable Installed persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Modo de bajo consumo disponible instalado» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Low Power Mode Capable Installed.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Modo de bajo consumo disponible instalado.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Low Power Mode Capable Uninstalled</source>
        <translation>Modo de bajo consumo disponible desinstalado</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Low Power Mode Capable Uninstalled persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Modo de bajo consumo disponible desinstalado» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Low Power Mode Capable Uninstalled.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Modo de bajo consumo disponible desinstalado.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Low Power Mode Changed To 20 Amp</source>
        <translation>Modo de bajo consumo cambiado a 20 A</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Low Power Mode Changed To 20 Amp persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Modo de bajo consumo cambiado a 20 A» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Low Power Mode Changed To 20 Amp.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Modo de bajo consumo cambiado a 20 A.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Low Power Mode Changed To 30 Amp</source>
        <translation>Modo de bajo consumo cambiado a 30 A</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Low Power Mode Changed To 30 Amp persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Modo de bajo consumo cambiado a 30 A» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Low Power Mode Changed To 30 Amp.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Modo de bajo consumo cambiado a 30 A.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Piston Error Stall Up At Swiper</source>
        <translation>Error del pistón: atascado al subir en el barredor</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Piston Error Stall Up At Swiper persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Error del pistón: atascado al subir en el barredor» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Piston Error Stall Up At Swiper.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Error del pistón: atascado al subir en el barredor.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Liquid Cleaner Lockout</source>
        <translation>Bloqueo por limpiador líquido</translation>
    </message>
    <message>
        <source>Auto Clean Internal Invalid Cleaner</source>
        <translation>Limpieza automática: limpiador interno no válido</translation>
    </message>
    <message>
        <source>Invalid Cleaner Detected</source>
        <translation>Limpiador no válido detectado</translation>
    </message>
    <message>
        <source>Auto Clean Under Counter Empty</source>
        <translation>Limpieza automática: depósito bajo el mostrador vacío</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Auto Clean Under Counter Empty persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Limpieza automática: depósito bajo el mostrador vacío» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Auto Clean Under Counter Empty.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Limpieza automática: depósito bajo el mostrador vacío.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Auto Clean Under Counter Invalid</source>
        <translation>Limpieza automática: depósito bajo el mostrador no válido</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Auto Clean Under Counter Invalid persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Limpieza automática: depósito bajo el mostrador no válido» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Auto Clean Under Counter Invalid.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Limpieza automática: depósito bajo el mostrador no válido.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Auto Clean Cleaner Low</source>
        <translation>Limpieza automática: poco limpiador</translation>
    </message>
    <message>
        <source>Cleaner Low - Please Refill</source>
        <translation>Poco limpiador - Rellénelo</translation>
    </message>
    <message>
        <source>Auto Clean Internal Cleaner Empty</source>
        <translation>Limpieza automática: limpiador interno vacío</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Auto Clean Internal Cleaner Empty persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Limpieza automática: limpiador interno vacío» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Auto Clean Internal Cleaner Empty.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Limpieza automática: limpiador interno vacío.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Hot Water Clean Only</source>
        <translation>Limpieza solo con agua caliente</translation>
    </message>
    <message>
        <source>Hot Water Clean Only - No Cleaner</source>
        <translation>Limpieza solo con agua caliente - Sin limpiador</translation>
    </message>
    <message>
        <source>Auto Clean Level Sensor Error</source>
        <translation>Limpieza automática: error del sensor de nivel</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Auto Clean Level Sensor Error persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Limpieza automática: error del sensor de nivel» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Auto Clean Level Sensor Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Limpieza automática: error del sensor de nivel.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Auto Clean Detect Error</source>
        <translation>Limpieza automática: error de detección</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Auto Clean Detect Error persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Limpieza automática: error de detección» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Auto Clean Detect Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Limpieza automática: error de detección.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Auto Clean Dose</source>
        <translation>Limpieza automática: dosificación</translation>
    </message>
    <message>
        <source>Auto Clean Refill</source>
        <translation>Limpieza automática: rellenado</translation>
    </message>
    <message>
        <source>Auto Clean Reclaim</source>
        <translation>Limpieza automática: recuperación</translation>
    </message>
    <message>
        <source>Auto Clean Drain</source>
        <translation>Limpieza automática: drenaje</translation>
    </message>
    <message>
        <source>Auto Clean Sensor Error Comm</source>
        <translation>Limpieza automática: error de comunicación del sensor</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Auto Clean Sensor Error Comm persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Limpieza automática: error de comunicación del sensor» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Auto Clean Sensor Error Comm.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Limpieza automática: error de comunicación del sensor.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Auto Clean Sensor Error Range</source>
        <translation>Limpieza automática: sensor fuera de rango</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Auto Clean Sensor Error Range persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Limpieza automática: sensor fuera de rango» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Auto Clean Sensor Error Range.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Limpieza automática: sensor fuera de rango.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Auto Clean Drain Blocked</source>
        <translation>Limpieza automática: drenaje obstruido</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Auto Clean Drain Blocked persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Limpieza automática: drenaje obstruido» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Auto Clean Drain Blocked.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Limpieza automática: drenaje obstruido.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Auto Clean Pump Timeout</source>
        <translation>Limpieza automática: tiempo de la bomba agotado</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Auto Clean Pump Timeout persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Limpieza automática: tiempo de la bomba agotado» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Auto Clean Pump Timeout.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Limpieza automática: tiempo de la bomba agotado.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Auto Clean Piston Timeout</source>
        <translation>Limpieza automática: tiempo del pistón agotado</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Auto Clean Piston Timeout persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Limpieza automática: tiempo del pistón agotado» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Auto Clean Piston Timeout.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Limpieza automática: tiempo del pistón agotado.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Auto Clean Pump Error</source>
        <translation>Limpieza automática: error de la bomba</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Auto Clean Pump Error persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Limpieza automática: error de la bomba» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Auto Clean Pump Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Limpieza automática: error de la bomba.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Auto Clean Piston Error</source>
        <translation>Limpieza automática: error del pistón</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Auto Clean Piston Error persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Limpieza automática: error del pistón» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Auto Clean Piston Error.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Limpieza automática: error del pistón.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Auto Clean Error Lockout</source>
        <translation>Limpieza automática: bloqueo por error</translation>
    </message>
    <message>
        <source>1. Power the machine off and on again.
2. If Auto Clean Error Lockout persists, contact service.</source>
        <translation>1. Apague la máquina y vuelva a encenderla.
2. Si «Limpieza automática: bloqueo por error» persiste, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the wiring and connectors related to: Auto Clean Error Lockout.
2. Check the I/O board diagnostics for this fault.
3. Replace the failed component if the fault persists.</source>
        <translation>1. Revise el cableado y los conectores relacionados con: Limpieza automática: bloqueo por error.
2. Revise el diagnóstico de la placa de E/S para esta falla.
3. Reemplace el componente averiado si la falla persiste.</translation>
    </message>
    <message>
        <source>Out of Liquid Cleaner - Unable to clean</source>
        <translation>Sin limpiador líquido - No se puede limpiar</translation>
    </message>
    <message>
        <source>1. Perform cleaner refill sequence or have cleaner available at next clean.  Machine cleaning will lock out until cleaner is refilled.</source>
        <translation>1. Realice la secuencia de recarga de limpiador o tenga limpiador disponible en la próxima limpieza.  La limpieza de la máquina quedará bloqueada hasta recargar el limpiador.</translation>
    </message>
    <message>
        <source>Liquid Cleaner Internal Container Invalid Cleaner</source>
        <translation>Limpiador no válido en el contenedor interno de limpiador líquido</translation>
    </message>
    <message>
        <source>Liquid Cleaner Under Counter Container Empty</source>
        <translation>Contenedor de limpiador líquido bajo el mostrador vacío</translation>
    </message>
    <message>
        <source>Liquid Cleaner Empty</source>
        <translation>Limpiador líquido vacío</translation>
    </message>
    <message>
        <source>1. Fill under counter liquid cleaner with new cleaning liquid.</source>
        <translation>1. Llene el limpiador líquido bajo el mostrador con líquido de limpieza nuevo.</translation>
    </message>
    <message>
        <source>Liquid Cleaner Under Counter Container Invalid</source>
        <translation>Contenedor de limpiador líquido bajo el mostrador no válido</translation>
    </message>
    <message>
        <source>1. Ensure proper cleaner is being used.
2. Perform cleaner refill sequence.</source>
        <translation>1. Asegúrese de usar el limpiador correcto.
2. Realice la secuencia de recarga de limpiador.</translation>
    </message>
    <message>
        <source>1. Switch under counter liquid cleaner with the correct cleaning liquid.</source>
        <translation>1. Cambie el limpiador líquido bajo el mostrador por el líquido de limpieza correcto.</translation>
    </message>
    <message>
        <source>Liquid Cleaner Low</source>
        <translation>Limpiador líquido bajo</translation>
    </message>
    <message>
        <source>1. Make sure you have cleaner available for your next cleaning.
2. Perform cleaner refill sequence.</source>
        <translation>1. Asegúrese de tener limpiador disponible para la próxima limpieza.
2. Realice la secuencia de recarga de limpiador.</translation>
    </message>
    <message>
        <source>Liquid Cleaner Internal Container Empty</source>
        <translation>Contenedor interno de limpiador líquido vacío</translation>
    </message>
    <message>
        <source>Refill Cleaner</source>
        <translation>Recargar limpiador</translation>
    </message>
    <message>
        <source>1. Perform cleaner refill or have cleaner available at next clean.</source>
        <translation>1. Recargue el limpiador o tenga limpiador disponible en la próxima limpieza.</translation>
    </message>
    <message>
        <source>1. Perform a cleaner refill or have cleaner available at next clean.</source>
        <translation>1. Realice una recarga de limpiador o tenga limpiador disponible en la próxima limpieza.</translation>
    </message>
    <message>
        <source>No Cleaner, Hot Water Only Clean</source>
        <translation>Sin limpiador, limpieza solo con agua caliente</translation>
    </message>
    <message>
        <source>Liquid Level Sensor Error</source>
        <translation>Error del sensor de nivel de líquido</translation>
    </message>
    <message>
        <source>1. Check cleaner container level sensor harness connection.
2. Check cleaner container level sensor placement.
3. If problem persists, power cycle machine or contact service.</source>
        <translation>1. Revise la conexión del arnés del sensor de nivel del contenedor de limpiador.
2. Revise la colocación del sensor de nivel del contenedor de limpiador.
3. Si el problema persiste, apague y encienda la máquina o llame al servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check cleaner container level sensor harness connection.
2. Check cleaner container level sensor placement.</source>
        <translation>1. Revise la conexión del arnés del sensor de nivel del contenedor de limpiador.
2. Revise la colocación del sensor de nivel del contenedor de limpiador.</translation>
    </message>
    <message>
        <source>Auto Clean Detection Error</source>
        <translation>Error de detección de la limpieza automática</translation>
    </message>
    <message>
        <source>1. If problem persists, power cycle machine or contact service.</source>
        <translation>1. Si el problema persiste, apague y encienda la máquina o llame al servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check auto clean detection harness.</source>
        <translation>1. Revise el arnés de detección de la limpieza automática.</translation>
    </message>
    <message>
        <source>Liquid Cleaning Sensor Communication Error</source>
        <translation>Error de comunicación del sensor de limpieza líquida</translation>
    </message>
    <message>
        <source>1. Power cycle the machine to clear alarm.
2. If problem persists, contact service.</source>
        <translation>1. Apague y encienda la máquina para borrar la alarma.
2. Si el problema persiste, llame al servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check auto clean detection sensor and harness.</source>
        <translation>1. Revise el sensor de detección de la limpieza automática y su arnés.</translation>
    </message>
    <message>
        <source>Liquid Cleaning Sensor Range Error</source>
        <translation>Error de rango del sensor de limpieza líquida</translation>
    </message>
    <message>
        <source>Liquid Cleaning Chamber Drain Blocked</source>
        <translation>Desagüe de la cámara de limpieza líquida bloqueado</translation>
    </message>
    <message>
        <source>1. Chamber drain path blocked.  Clean lower chamber drain path and piston screen.</source>
        <translation>1. Desagüe de la cámara bloqueado.  Limpie el desagüe de la cámara inferior y la malla del pistón.</translation>
    </message>
    <message>
        <source>Liquid Cleaning Water Pump Timeout</source>
        <translation>Tiempo agotado de la bomba de agua en la limpieza líquida</translation>
    </message>
    <message>
        <source>1. Water pump command did not complete.</source>
        <translation>1. El comando de la bomba de agua no terminó.</translation>
    </message>
    <message>
        <source>Liquid Cleaning Brew Piston Timeout</source>
        <translation>Tiempo agotado del pistón de preparación en la limpieza líquida</translation>
    </message>
    <message>
        <source>1. Brew piston command did not complete.</source>
        <translation>1. El comando del pistón de preparación no terminó.</translation>
    </message>
    <message>
        <source>Liquid Cleaning Water Pump Error</source>
        <translation>Error de la bomba de agua en la limpieza líquida</translation>
    </message>
    <message>
        <source>Liquid Cleaning Brew Piston Error</source>
        <translation>Error del pistón de preparación en la limpieza líquida</translation>
    </message>
    <message>
        <source>Liquid Cleaning Error Lockout</source>
        <translation>Bloqueo por error de limpieza líquida</translation>
    </message>
    <message>
        <source>1. Number of days with a liquid cleaning error has exceeded the limit.
Address the active liquid cleaning notice and run a new cleaning.</source>
        <translation>1. Los días con un error de limpieza líquida superaron el límite.
Atienda el aviso activo de limpieza líquida y realice una nueva limpieza.</translation>
    </message>
    <message>
        <source>1. Number of days with a liquid cleaning error has exceeded the limit.
Address the active liquid cleaning error and run a new cleaning.</source>
        <translation>1. Los días con un error de limpieza líquida superaron el límite.
Atienda el error activo de limpieza líquida y realice una nueva limpieza.</translation>
    </message>
    <message>
        <source>Receipt Printer Port Cannot Be Opened</source>
        <translation>No se puede abrir el puerto de la impresora de recibos</translation>
    </message>
    <message>
        <source>Receipt Printer Not Connected</source>
        <translation>Impresora de recibos no conectada</translation>
    </message>
    <message>
        <source>Receipt Printer Not Responding</source>
        <translation>La impresora de recibos no responde</translation>
    </message>
    <message>
        <source>Receipt Printer Cover Open</source>
        <translation>Tapa de la impresora de recibos abierta</translation>
    </message>
    <message>
        <source>Receipt Printer Feeding Paper</source>
        <translation>La impresora de recibos está avanzando papel</translation>
    </message>
    <message>
        <source>Receipt Printer Out Of Paper</source>
        <translation>Impresora de recibos sin papel</translation>
    </message>
    <message>
        <source>Receipt Printer Error</source>
        <translation>Error de la impresora de recibos</translation>
    </message>
    <message>
        <source>Receipt Printer Paper Low</source>
        <translation>Poco papel en la impresora de recibos</translation>
    </message>
    <message>
        <source>1. Check that the receipt printer is plugged in and switched on.
2. Power the machine off and on again.
3. If the notice persists, contact service.</source>
        <translation>1. Compruebe que la impresora de recibos esté conectada y encendida.
2. Apague la máquina y vuelva a encenderla.
3. Si el aviso continúa, llame al servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the printer cable and the display board's printer port.
2. Check that the board carries a printer port.
3. Replace the cable or the printer if the fault persists.</source>
        <translation>1. Revise el cable de la impresora y el puerto de impresora de la placa de la pantalla.
2. Compruebe que la placa tenga puerto de impresora.
3. Cambie el cable o la impresora si la falla continúa.</translation>
    </message>
    <message>
        <source>1. Check that the receipt printer is switched on.
2. Switch the printer off and on again.
3. If the notice persists, contact service.</source>
        <translation>1. Compruebe que la impresora de recibos esté encendida.
2. Apague la impresora y vuelva a encenderla.
3. Si el aviso continúa, llame al servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the printer cable and its serial settings (9600 baud, 8N1).
2. Switch the printer off and on again.
3. Replace the printer if the fault persists.</source>
        <translation>1. Revise el cable de la impresora y su configuración serie (9600 baudios, 8N1).
2. Apague la impresora y vuelva a encenderla.
3. Cambie la impresora si la falla continúa.</translation>
    </message>
    <message>
        <source>1. Close the receipt printer's cover.</source>
        <translation>1. Cierre la tapa de la impresora de recibos.</translation>
    </message>
    <message>
        <source>1. Close the receipt printer's cover.
2. Check the cover switch if the notice persists.</source>
        <translation>1. Cierre la tapa de la impresora de recibos.
2. Revise el interruptor de la tapa si el aviso continúa.</translation>
    </message>
    <message>
        <source>1. Release the receipt printer's feed button.</source>
        <translation>1. Suelte el botón de avance de la impresora de recibos.</translation>
    </message>
    <message>
        <source>1. Release the receipt printer's feed button.
2. Check the feed button if the notice persists.</source>
        <translation>1. Suelte el botón de avance de la impresora de recibos.
2. Revise el botón de avance si el aviso continúa.</translation>
    </message>
    <message>
        <source>1. Load a new paper roll into the receipt printer.</source>
        <translation>1. Coloque un rollo de papel nuevo en la impresora de recibos.</translation>
    </message>
    <message>
        <source>1. Load a new paper roll into the receipt printer.
2. Check the paper-end sensor if the notice persists.</source>
        <translation>1. Coloque un rollo de papel nuevo en la impresora de recibos.
2. Revise el sensor de fin de papel si el aviso continúa.</translation>
    </message>
    <message>
        <source>1. Switch the receipt printer off and on again.
2. If the notice persists, contact service.</source>
        <translation>1. Apague la impresora de recibos y vuelva a encenderla.
2. Si el aviso continúa, llame al servicio técnico.</translation>
    </message>
    <message>
        <source>1. Check the receipt printer for a paper jam or a cutter error.
2. Switch the printer off and on again.
3. Replace the printer if the fault persists.</source>
        <translation>1. Revise si la impresora de recibos tiene papel atascado o un error de la cuchilla.
2. Apague la impresora y vuelva a encenderla.
3. Cambie la impresora si la falla continúa.</translation>
    </message>
    <message>
        <source>1. Have a new paper roll ready for the receipt printer.</source>
        <translation>1. Tenga listo un rollo de papel nuevo para la impresora de recibos.</translation>
    </message>
    <message>
        <source>1. Have a new paper roll ready for the receipt printer.
2. Check the paper near-end sensor if the notice persists.</source>
        <translation>1. Tenga listo un rollo de papel nuevo para la impresora de recibos.
2. Revise el sensor de papel casi agotado si el aviso continúa.</translation>
    </message>
    <message>
        <source>Event Log Database Damaged</source>
        <translation>Base de datos del registro de eventos dañada</translation>
    </message>
    <message>
        <source>1. A drink was refused: one of its recipe values lies outside its limits.
2. Check the recipe&apos;s settings, or load the recipes again.
3. If the notice persists, contact service.</source>
        <translation>1. Se rechazó una bebida: uno de los valores de su receta está fuera de sus límites.
2. Revise los ajustes de la receta o vuelva a cargar las recetas.
3. Si el aviso continúa, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. A drink start was refused: a recipe value lies outside the library&apos;s limits (the error log names the recipe, size and value).
2. Correct the value on the recipe screens or import a corrected recipe file.
3. Check the recipe library limits file if the value looks right.</source>
        <translation>1. Se rechazó el inicio de una bebida: un valor de la receta está fuera de los límites de la biblioteca (el registro de errores indica la receta, el tamaño y el valor).
2. Corrija el valor en las pantallas de recetas o importe un archivo de recetas corregido.
3. Revise el archivo de límites de la biblioteca de recetas si el valor parece correcto.</translation>
    </message>
    <message>
        <source>1. The drink statistics could not be read and were started anew.
2. Earlier drink counts are no longer shown.
3. Contact service to recover the kept copy.</source>
        <translation>1. No se pudieron leer las estadísticas de bebidas y se iniciaron de nuevo.
2. Los recuentos de bebidas anteriores ya no se muestran.
3. Comuníquese con el servicio técnico para recuperar la copia guardada.</translation>
    </message>
    <message>
        <source>1. The drink statistics database was empty or damaged at start and was kept as DrinkMetricsDatabase.sqlite.corrupt; a fresh database was started.
2. Copy the kept file off the machine for recovery.
3. Check the storage card if the notice returns.</source>
        <translation>1. La base de datos de estadísticas de bebidas estaba vacía o dañada al arrancar y se guardó como DrinkMetricsDatabase.sqlite.corrupt; se inició una base de datos nueva.
2. Copie el archivo guardado fuera de la máquina para recuperarlo.
3. Revise la tarjeta de memoria si el aviso vuelve a aparecer.</translation>
    </message>
    <message>
        <source>1. The cleaning log could not be read and was started anew.
2. Earlier cleaning records are no longer shown.
3. Contact service to recover the kept copy.</source>
        <translation>1. No se pudo leer el registro de limpieza y se inició de nuevo.
2. Los registros de limpieza anteriores ya no se muestran.
3. Comuníquese con el servicio técnico para recuperar la copia guardada.</translation>
    </message>
    <message>
        <source>1. The care log database was empty or damaged at start and was kept beside it as .corrupt; a fresh log was started.
2. Copy the kept file off the machine for recovery.
3. Check the storage card if the notice returns.</source>
        <translation>1. La base de datos del registro de cuidado estaba vacía o dañada al arrancar y se guardó a su lado como .corrupt; se inició un registro nuevo.
2. Copie el archivo guardado fuera de la máquina para recuperarlo.
3. Revise la tarjeta de memoria si el aviso vuelve a aparecer.</translation>
    </message>
    <message>
        <source>1. A content import from a USB stick did not finish.
2. Insert the stick and run the import again.
3. If the notice persists, contact service.</source>
        <translation>1. Una importación de contenido desde una memoria USB no terminó.
2. Inserte la memoria y vuelva a ejecutar la importación.
3. Si el aviso continúa, comuníquese con el servicio técnico.</translation>
    </message>
    <message>
        <source>1. A USB content import was cut short (stick pulled or power lost); only part of its files were copied (the error log lists them).
2. Run the import again from a sound stick.
3. Restore the content from a backup if the screens show mixed content.</source>
        <translation>1. Una importación de contenido USB se interrumpió (memoria retirada o corte de energía); solo se copió una parte de sus archivos (el registro de errores los enumera).
2. Vuelva a ejecutar la importación desde una memoria en buen estado.
3. Restaure el contenido desde una copia de seguridad si las pantallas muestran contenido mezclado.</translation>
    </message>
    <message>
        <source>1. The event log could not be read and was started anew.
2. Earlier events are no longer shown.
3. Contact service to recover the kept copy.</source>
        <translation>1. No se pudo leer el registro de eventos y se inició de nuevo.
2. Los eventos anteriores ya no se muestran.
3. Comuníquese con el servicio técnico para recuperar la copia guardada.</translation>
    </message>
    <message>
        <source>1. The event log database was empty or damaged at start and was kept beside it as .corrupt; a fresh log was started.
2. Copy the kept file off the machine for recovery.
3. Check the storage card if the notice returns.</source>
        <translation>1. La base de datos del registro de eventos estaba vacía o dañada al arrancar y se guardó a su lado como .corrupt; se inició un registro nuevo.
2. Copie el archivo guardado fuera de la máquina para recuperarlo.
3. Revise la tarjeta de memoria si el aviso vuelve a aparecer.</translation>
    </message>
    <message>
        <source>1. The recipes could not all be read and were completed from the shipped recipes.
2. Check the recipes and correct any that changed.
3. Contact service to recover the kept copy.</source>
        <translation>1. No se pudieron leer todas las recetas y se completaron con las recetas de fábrica.
2. Revise las recetas y corrija las que hayan cambiado.
3. Comuníquese con el servicio técnico para recuperar la copia guardada.</translation>
    </message>
    <message>
        <source>1. The recipe store was damaged at load and kept beside it as .corrupt; what could be read was kept and the rest filled from the defaults.
2. Compare the recipes with the kept copy or import them again.
3. Check the storage card if the notice returns.</source>
        <translation>1. El almacén de recetas estaba dañado al cargarse y se guardó a su lado como .corrupt; se conservó lo que se pudo leer y el resto se completó con los valores predeterminados.
2. Compare las recetas con la copia guardada o vuelva a importarlas.
3. Revise la tarjeta de memoria si el aviso vuelve a aparecer.</translation>
    </message>
    <message>
        <source>1. The products could not all be read and were completed from the shipped products.
2. Check the products and correct any that changed.
3. Contact service to recover the kept copy.</source>
        <translation>1. No se pudieron leer todos los productos y se completaron con los productos de fábrica.
2. Revise los productos y corrija los que hayan cambiado.
3. Comuníquese con el servicio técnico para recuperar la copia guardada.</translation>
    </message>
    <message>
        <source>1. The product store was damaged at load and kept beside it as .corrupt; what could be read was kept and the rest filled from the defaults.
2. Compare the products with the kept copy or import them again.
3. Check the storage card if the notice returns.</source>
        <translation>1. El almacén de productos estaba dañado al cargarse y se guardó a su lado como .corrupt; se conservó lo que se pudo leer y el resto se completó con los valores predeterminados.
2. Compare los productos con la copia guardada o vuelva a importarlos.
3. Revise la tarjeta de memoria si el aviso vuelve a aparecer.</translation>
    </message>
</context>
</TS>
