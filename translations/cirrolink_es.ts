<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>cirrolink::Form1</name>
    <message>
        <source>Click for the whole notes</source>
        <translation>Clic para ver los avisos completos</translation>
    </message>
    <message>
        <source>Cirrolink notes</source>
        <translation>Avisos de Cirrolink</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Get Data</source>
        <translation>&amp;Obtener datos</translation>
    </message>
    <message>
        <source>Force &amp;Tx</source>
        <translation>Forzar &amp;Tx</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Guardar en</source>
        <translation>Guardar en</translation>
    </message>
    <message>
        <source>%1 weather data</source>
        <translation>Datos meteorológicos de %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>Causa: %1</translation>
    </message>
    <message>
        <source>Getting data from:</source>
        <translation>Consultando:</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Beaconing</source>
        <translation>Baliza</translation>
    </message>
    <message>
        <source>UISS Weather frame</source>
        <translation>Trama meteorológica UISS</translation>
    </message>
    <message>
        <source>Unproto Path</source>
        <translation>Ruta Unproto</translation>
    </message>
    <message>
        <source>Force Tx</source>
        <translation>Forzar Tx</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimizar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Links…</source>
        <translation>&amp;Enlaces…</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>&amp;Historial…</translation>
    </message>
    <message>
        <source>Guardar e&amp;n ...</source>
        <translation>Guardar e&amp;n ...</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activada</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Cada:</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>CallSign:</source>
        <translation>Indic.:</translation>
    </message>
    <message>
        <source>Wind Speed:</source>
        <translation>Viento:</translation>
    </message>
    <message>
        <source>Wind Direction:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Atm. Pressure:</source>
        <translation>Presión atm.:</translation>
    </message>
    <message>
        <source>Humidity:</source>
        <translation>Humedad:</translation>
    </message>
    <message>
        <source>Visibility:</source>
        <translation>Visib.:</translation>
    </message>
    <message>
        <source>No city holds &quot;%1&quot;: pick one from the list</source>
        <translation>Ninguna ciudad contiene «%1»: elegir una de la lista</translation>
    </message>
</context>
<context>
    <name>cirrolink::HistoryCharts</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Dew point</source>
        <translation>Punto de rocío</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Viento</translation>
    </message>
    <message>
        <source>Gust</source>
        <translation>Ráfaga</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Point at a line to read its value.</source>
        <translation>Apuntar a una línea para leer su valor.</translation>
    </message>
</context>
<context>
    <name>cirrolink::HistoryWindow</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Trama</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Cirrolink history</source>
        <translation>Historial de Cirrolink</translation>
    </message>
    <message>
        <source>E&amp;xport CSV…</source>
        <translation>E&amp;xportar CSV…</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>No se puede leer el historial: %1</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Not exported to %1: %2</source>
        <translation>No se exportó a %1: %2</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportado a %1</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>&amp;Historial…</translation>
    </message>
</context>
<context>
    <name>cirrolink::LinksDialog</name>
    <message>
        <source>Last frame: sending</source>
        <translation>Última trama: enviándose</translation>
    </message>
    <message>
        <source>Last frame: sent</source>
        <translation>Última trama: enviada</translation>
    </message>
    <message>
        <source>Last frame: %1</source>
        <translation>Última trama: %1</translation>
    </message>
    <message>
        <source>Last frame: none yet</source>
        <translation>Última trama: ninguna todavía</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <source>Hand frames to UISS</source>
        <translation>Entregar las tramas a UISS</translation>
    </message>
    <message>
        <source>Send frames to a KISS TNC over TCP</source>
        <translation>Enviar las tramas a un TNC KISS por TCP</translation>
    </message>
    <message>
        <source>Send frames to APRS-IS</source>
        <translation>Enviar las tramas a APRS-IS</translation>
    </message>
    <message>
        <source>computed from the call sign</source>
        <translation>calculado a partir del indicativo</translation>
    </message>
    <message>
        <source>used when UISS gives none, e.g. N0CALL-13</source>
        <translation>se usa cuando UISS no da uno, p. ej. N0CALL-13</translation>
    </message>
    <message>
        <source>empty: no file is written</source>
        <translation>vacío: no se escribe ningún archivo</translation>
    </message>
    <message>
        <source>Use the city&apos;s position</source>
        <translation>Usar la posición de la ciudad</translation>
    </message>
    <message>
        <source>TNC (host:port):</source>
        <translation>TNC (host:puerto):</translation>
    </message>
    <message>
        <source>Server (host:port):</source>
        <translation>Servidor (host:puerto):</translation>
    </message>
    <message>
        <source>Passcode:</source>
        <translation>Passcode:</translation>
    </message>
    <message>
        <source>The station</source>
        <translation>La estación</translation>
    </message>
    <message>
        <source>Call sign:</source>
        <translation>Indicativo:</translation>
    </message>
    <message>
        <source>The position should be the station&apos;s own place: reports
with a position are placed on maps and filed by CWOP.</source>
        <translation>La posición debe ser el lugar propio de la estación: los informes
con posición aparecen en los mapas y CWOP los archiva.</translation>
    </message>
    <message>
        <source>wxnow.txt file:</source>
        <translation>Archivo wxnow.txt:</translation>
    </message>
    <message>
        <source>Other APRS programs beacon the weather from this file,
written after each cycle.</source>
        <translation>Otros programas APRS emiten el tiempo desde este archivo,
que se escribe después de cada ciclo.</translation>
    </message>
    <message>
        <source>&amp;Links…</source>
        <translation>&amp;Enlaces…</translation>
    </message>
    <message>
        <source>e.g. -32.95</source>
        <translation>p. ej. -32,95</translation>
    </message>
    <message>
        <source>e.g. -60.66</source>
        <translation>p. ej. -60,66</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitud:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitud:</translation>
    </message>
</context>
<context>
    <name>cirrolink::StationTexts</name>
    <message>
        <source>New station: pick your city, set Links… and turn beaconing on</source>
        <translation>Estación nueva: elegir la ciudad, configurar Enlaces… y activar la baliza</translation>
    </message>
    <message>
        <source>There is no Cirro.ini yet, so the station shows your country&apos;s capital and sends nothing. Pick your own city, set the call sign and the links (right-click, Links…) and check Enabled to start beaconing.</source>
        <translation>Todavía no hay configuración guardada: la estación muestra la capital del país y no envía nada. Elegir la ciudad propia, configurar el indicativo y los enlaces (botón Enlaces…) y marcar Activada para empezar a emitir la baliza.</translation>
    </message>
    <message>
        <source>UISS not found — Links… to send by TNC or APRS-IS</source>
        <translation>UISS no encontrado — Enlaces… para enviar por TNC o APRS-IS</translation>
    </message>
    <message>
        <source>Inetrnet timeout!</source>
        <translation>¡Tiempo de espera de Internet agotado!</translation>
    </message>
    <message>
        <source>Catalogue: </source>
        <translation>Catálogo: </translation>
    </message>
    <message>
        <source>UISS: </source>
        <translation>UISS: </translation>
    </message>
    <message>
        <source>No station position: </source>
        <translation>Estación sin posición: </translation>
    </message>
    <message>
        <source>Readings dropped: </source>
        <translation>Lecturas descartadas: </translation>
    </message>
    <message>
        <source>Settings not saved: </source>
        <translation>Configuración no guardada: </translation>
    </message>
    <message>
        <source>There isn&apos;t info for %1!</source>
        <translation>¡No hay información para %1!</translation>
    </message>
    <message>
        <source>no connection: %1 not found</source>
        <translation>sin conexión: no se encontró %1</translation>
    </message>
    <message>
        <source>no connection: the proxy %1 not found</source>
        <translation>sin conexión: no se encontró el proxy %1</translation>
    </message>
    <message>
        <source>no connection: nothing answers at %1</source>
        <translation>sin conexión: nada responde en %1</translation>
    </message>
    <message>
        <source>History not kept: </source>
        <translation>Historial no guardado: </translation>
    </message>
    <message>
        <source>Cirro.ini was removed: </source>
        <translation>Cirro.ini fue borrado: </translation>
    </message>
</context>
</TS>
