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
    <message>
        <source>No country holds &quot;%1&quot;: pick one from the list</source>
        <translation>Ningún país contiene «%1»: elegir uno de la lista</translation>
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
    <message>
        <source>%1: it is kept as it is, and changes here cannot be saved</source>
        <translation>%1: se conserva tal como está y los cambios hechos aquí no se pueden guardar</translation>
    </message>
    <message>
        <source>the picked city has no known position</source>
        <translation>la ciudad elegida no tiene una posición conocida</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not HOST:PORT (a port from 1 to 65535)</source>
        <translation>«%1» no es HOST:PUERTO (un puerto de 1 a 65535)</translation>
    </message>
    <message>
        <source>the passcode is not a number from -1 to 32767</source>
        <translation>el passcode no es un número de -1 a 32767</translation>
    </message>
</context>
<context>
    <name>cirrolink::StationTexts</name>
    <message>
        <source>New station: pick your city, set Links… and turn beaconing on</source>
        <translation>Estación nueva: elegir la ciudad, configurar Enlaces… y activar la baliza</translation>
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
    <message>
        <source>This station has no settings yet, so it shows your country&apos;s capital and sends nothing. Pick your own city, set the call sign and the links with the Links… button, and check Enabled to start beaconing.</source>
        <translation>Esta estación todavía no tiene configuración: muestra la capital del país y no envía nada. Elegir la ciudad propia, configurar el indicativo y los enlaces con el botón Enlaces… y marcar Activada para empezar a emitir la baliza.</translation>
    </message>
    <message>
        <source>maps and CWOP will not place the KISS and APRS-IS reports (Links… to set the station&apos;s position)</source>
        <translation>los mapas y CWOP no ubicarán los informes por KISS y APRS-IS (Enlaces… para indicar la posición de la estación)</translation>
    </message>
    <message>
        <source>the settings in force are kept</source>
        <translation>se mantiene la configuración vigente</translation>
    </message>
    <message>
        <source>%1: settings are not saved until you change one</source>
        <translation>%1: la configuración no se guarda hasta que se cambie algún valor</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 es de solo lectura</translation>
    </message>
    <message>
        <source>UISS.ini gave no position: weather frames go without one</source>
        <translation>UISS.ini no dio ninguna posición: las tramas meteorológicas salen sin ella</translation>
    </message>
    <message>
        <source>UISS.ini gave no usable position (&quot;%1&quot;): weather frames go without one</source>
        <translation>UISS.ini no dio una posición utilizable («%1»): las tramas meteorológicas salen sin ella</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo regular</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>cannot create a file beside %1: %2</source>
        <translation>no se puede crear un archivo junto a %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>no se puede reemplazar %1: %2</translation>
    </message>
    <message>
        <source>The catalogue %1 cannot be read: %2</source>
        <translation>El catálogo %1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>The catalogue %1 is too large (over %2)</source>
        <translation>El catálogo %1 es demasiado grande (más de %2)</translation>
    </message>
    <message>
        <source>The catalogue %1 has no end line &quot;**&quot;</source>
        <translation>El catálogo %1 no tiene la línea final «**»</translation>
    </message>
    <message>
        <source>The catalogue %1 has an empty line (line %2)</source>
        <translation>El catálogo %1 tiene una línea vacía (línea %2)</translation>
    </message>
    <message>
        <source>The catalogue %1 ends its lines with bare line feeds; each line must end with CR LF</source>
        <translation>El catálogo %1 termina sus líneas solo con saltos de línea; cada línea debe terminar en CR LF</translation>
    </message>
    <message>
        <source>%1 is not in the catalogue</source>
        <translation>%1 no está en el catálogo</translation>
    </message>
    <message>
        <source>%1 has no page address in the catalogue</source>
        <translation>%1 no tiene dirección de página en el catálogo</translation>
    </message>
    <message>
        <source>The observation for %1 is %2 old: no frame sent</source>
        <translation>La observación de %1 tiene %2 de antigüedad: no se envió ninguna trama</translation>
    </message>
    <message>
        <source>The observation for %1 is %2 ahead of the clock: no frame sent</source>
        <translation>La observación de %1 está %2 adelantada respecto del reloj: no se envió ninguna trama</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>sin respuesta en %1 ms</translation>
    </message>
    <message>
        <source>the page is larger than %1 bytes</source>
        <translation>la página ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>the answer&apos;s headers are longer than %1 bytes</source>
        <translation>las cabeceras de la respuesta ocupan más de %1 bytes</translation>
    </message>
    <message>
        <source>the proxy at %1 refused the request: %2</source>
        <translation>el proxy en %1 rechazó la solicitud: %2</translation>
    </message>
    <message>
        <source>%1 (server replied: %2)</source>
        <translation>%1 (el servidor respondió: %2)</translation>
    </message>
    <message>
        <source>the page could not be decoded: the compressed answer is cut off</source>
        <translation>no se pudo decodificar la página: la respuesta comprimida está cortada</translation>
    </message>
    <message>
        <source>the page could not be decoded: a compressed answer that cannot be inflated</source>
        <translation>no se pudo decodificar la página: la respuesta comprimida no se puede descomprimir</translation>
    </message>
    <message>
        <source>an answer in an encoding we cannot read: %1</source>
        <translation>una respuesta en una codificación que no se puede leer: %1</translation>
    </message>
    <message>
        <source>redirected from https to plain http</source>
        <translation>redirigida de https a http sin cifrar</translation>
    </message>
    <message>
        <source>redirected to an address that is not a web address: &quot;%1&quot;</source>
        <translation>redirigida a una dirección que no es web: «%1»</translation>
    </message>
    <message>
        <source>not a web address: &quot;%1&quot;</source>
        <translation>no es una dirección web: «%1»</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>demasiadas redirecciones</translation>
    </message>
    <message>
        <source>the connection closed before the answer was complete</source>
        <translation>la conexión se cerró antes de completar la respuesta</translation>
    </message>
    <message>
        <source>the connection closed before the answer was complete: what came from %1 is not HTTP</source>
        <translation>la conexión se cerró antes de completar la respuesta: lo que llegó de %1 no es HTTP</translation>
    </message>
    <message>
        <source>the site sent an empty page</source>
        <translation>el sitio envió una página vacía</translation>
    </message>
    <message>
        <source>the page file is empty</source>
        <translation>el archivo de la página está vacío</translation>
    </message>
    <message>
        <source>the page ends after %1 lines without the icon address</source>
        <translation>la página termina después de %1 líneas sin la dirección del icono</translation>
    </message>
    <message>
        <source>no weather source reads this answer</source>
        <translation>ninguna fuente meteorológica puede leer esta respuesta</translation>
    </message>
    <message>
        <source>the wind is reported as not available</source>
        <translation>el viento figura como no disponible</translation>
    </message>
    <message>
        <source>the METAR answer is empty: no report for %1</source>
        <translation>la respuesta METAR está vacía: no hay informe de %1</translation>
    </message>
    <message>
        <source>the METAR answer holds no report for %1</source>
        <translation>la respuesta METAR no trae ningún informe de %1</translation>
    </message>
    <message>
        <source>the METAR report is empty</source>
        <translation>el informe METAR está vacío</translation>
    </message>
    <message>
        <source>the METAR report of %1 has no observation time</source>
        <translation>el informe METAR de %1 no tiene hora de observación</translation>
    </message>
    <message>
        <source>the METAR report of %1 holds no observation</source>
        <translation>el informe METAR de %1 no trae ninguna observación</translation>
    </message>
    <message>
        <source>%1 sent a NIL report: no observation</source>
        <translation>%1 envió un informe NIL: sin observación</translation>
    </message>
    <message>
        <source>the Open-Meteo answer is not JSON</source>
        <translation>la respuesta de Open-Meteo no es JSON</translation>
    </message>
    <message>
        <source>Open-Meteo refused the request: %1</source>
        <translation>Open-Meteo rechazó la solicitud: %1</translation>
    </message>
    <message>
        <source>the Open-Meteo answer has no current conditions</source>
        <translation>la respuesta de Open-Meteo no trae condiciones actuales</translation>
    </message>
    <message>
        <source>the Open-Meteo answer has no valid observation time</source>
        <translation>la respuesta de Open-Meteo no trae una hora de observación válida</translation>
    </message>
    <message>
        <source>sending</source>
        <translation>enviándose</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>enviada</translation>
    </message>
    <message>
        <source>the last frame is still being sent</source>
        <translation>la trama anterior todavía se está enviando</translation>
    </message>
    <message>
        <source>replaced by a newer frame</source>
        <translation>reemplazada por una trama más nueva</translation>
    </message>
    <message>
        <source>the station stopped before the link answered</source>
        <translation>la estación se detuvo antes de que el enlace respondiera</translation>
    </message>
    <message>
        <source>the links were changed before it answered</source>
        <translation>los enlaces cambiaron antes de que respondiera</translation>
    </message>
    <message>
        <source>the frame is in UISS&apos;s command slot, but UISS did not take it within %1 ms</source>
        <translation>la trama está en la ranura de comandos de UISS, pero UISS no la tomó en %1 ms</translation>
    </message>
    <message>
        <source>no weather to write</source>
        <translation>no hay datos meteorológicos que escribir</translation>
    </message>
    <message>
        <source>no connection within %1 s</source>
        <translation>sin conexión en %1 s</translation>
    </message>
    <message>
        <source>cannot find the TNC %1: %2</source>
        <translation>no se encuentra el TNC %1: %2</translation>
    </message>
    <message>
        <source>cannot connect to the TNC at %1: %2</source>
        <translation>no se puede conectar con el TNC en %1: %2</translation>
    </message>
    <message>
        <source>sending to the TNC failed: %1</source>
        <translation>falló el envío al TNC: %1</translation>
    </message>
    <message>
        <source>login not verified</source>
        <translation>inicio de sesión no verificado</translation>
    </message>
    <message>
        <source>no login answer from the server</source>
        <translation>el servidor no respondió al inicio de sesión</translation>
    </message>
    <message>
        <source>no connection to the server in time</source>
        <translation>no hubo conexión con el servidor a tiempo</translation>
    </message>
    <message>
        <source>the server sends a full feed: use a filtered port such as 14580</source>
        <translation>el servidor envía el flujo completo: usar un puerto filtrado como el 14580</translation>
    </message>
    <message>
        <source>held back: at most one frame every %1, the last went %2 ago</source>
        <translation>retenida: como máximo una trama cada %1, la anterior salió hace %2</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 minuto</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>conexión rechazada</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>el servidor cerró la conexión</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>no se encontró el host</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>sin respuesta a tiempo</translation>
    </message>
    <message>
        <source>network unreachable</source>
        <translation>red inalcanzable</translation>
    </message>
    <message>
        <source>no call sign is set</source>
        <translation>no hay ningún indicativo configurado</translation>
    </message>
    <message>
        <source>the call sign &quot;%1&quot; is not an AX.25 address (1 to 6 capital letters or digits, then -0 to -15 if any)</source>
        <translation>el indicativo «%1» no es una dirección AX.25 (de 1 a 6 letras mayúsculas o cifras y, si lo hay, de -0 a -15)</translation>
    </message>
    <message>
        <source>the latitude &quot;%1&quot; is no number of degrees: e.g. -32.95 or -32,95</source>
        <translation>la latitud «%1» no es un número de grados: p. ej. -32.95 o -32,95</translation>
    </message>
    <message>
        <source>the longitude &quot;%1&quot; is no number of degrees: e.g. -32.95 or -32,95</source>
        <translation>la longitud «%1» no es un número de grados: p. ej. -32.95 o -32,95</translation>
    </message>
    <message>
        <source>the latitude %1 is outside -90 to 90</source>
        <translation>la latitud %1 está fuera de -90 a 90</translation>
    </message>
    <message>
        <source>the longitude %1 is outside -180 to 180</source>
        <translation>la longitud %1 está fuera de -180 a 180</translation>
    </message>
    <message>
        <source>%1; it is kept as it is</source>
        <translation>%1; se conserva tal como está</translation>
    </message>
    <message>
        <source>%1 can be read by others: it may hold the passcode</source>
        <translation>%1 lo pueden leer otros usuarios: puede contener el passcode</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>falló: %1</translation>
    </message>
    <message>
        <source>There isn&apos;t info for %1! (%2)</source>
        <translation>¡No hay información para %1! (%2)</translation>
    </message>
    <message>
        <source>Inetrnet timeout! (%1)</source>
        <translation>¡Tiempo de espera de Internet agotado! (%1)</translation>
    </message>
    <message>
        <source>No frame: %1</source>
        <translation>Sin trama: %1</translation>
    </message>
    <message>
        <source>another station runs on %1; only one station may use a data folder</source>
        <translation>otra estación usa %1; solo una estación puede usar una carpeta de datos</translation>
    </message>
    <message>
        <source>another station runs on %1: %2; only one station may use a data folder</source>
        <translation>otra estación usa %1: %2; solo una estación puede usar una carpeta de datos</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>proceso %1</translation>
    </message>
    <message>
        <source>process %1, started %2</source>
        <translation>proceso %1, iniciado %2</translation>
    </message>
    <message>
        <source>the station lock %1 cannot be made: its folder is read-only</source>
        <translation>no se puede crear el bloqueo de la estación %1: su carpeta es de solo lectura</translation>
    </message>
    <message>
        <source>no connection: nothing answers at the proxy %1</source>
        <translation>sin conexión: nada responde en el proxy %1</translation>
    </message>
</context>
</TS>
