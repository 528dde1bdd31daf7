<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>editor::BookEdits</name>
    <message>
        <source>%1 has room for %2 more, %3 were chosen</source>
        <translation>%1 tiene sitio para %2 más; se eligieron %3</translation>
    </message>
</context>
<context>
    <name>editor::CBookFiles</name>
    <message>
        <source>the file is no backup of the device's address book, or it is damaged</source>
        <translation>el archivo no es una copia de seguridad de la libreta de direcciones del dispositivo, o está dañado</translation>
    </message>
    <message>
        <source>the file holds data Roster Desk does not know</source>
        <translation>el archivo contiene datos que Roster Desk no conoce</translation>
    </message>
    <message>
        <source>the file holds more entries than the device's lists take</source>
        <translation>el archivo contiene más entradas de las que admiten las listas del dispositivo</translation>
    </message>
</context>
<context>
    <name>editor::CConflictDlg</name>
    <message>
        <source>changed on both sides</source>
        <translation>cambiada en ambos lados</translation>
    </message>
    <message>
        <source>changed there</source>
        <translation>cambiada allí</translation>
    </message>
    <message>
        <source>changed here</source>
        <translation>cambiada aquí</translation>
    </message>
    <message>
        <source>&amp;Lists that changed:</source>
        <translation>&amp;Listas que cambiaron:</translation>
    </message>
    <message>
        <source>Lists that changed</source>
        <translation>Listas que cambiaron</translation>
    </message>
    <message>
        <source>Keep for this list</source>
        <translation>Conservar para esta lista</translation>
    </message>
    <message>
        <source>&amp;Keep your version</source>
        <translation>Conservar su &amp;versión</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>Suya</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>C&amp;ontinue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1: %2; keeping %3</source>
        <translation>%1: %2; se conserva %3</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>la suya</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nueva</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>cambiada</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>eliminada</translation>
    </message>
</context>
<context>
    <name>editor::CDeviceLink</name>
    <message>
        <source>ready</source>
        <translation>listo</translation>
    </message>
    <message>
        <source>no device driver is installed (looked for %1)</source>
        <translation>no hay ningún controlador del dispositivo instalado (se buscó %1)</translation>
    </message>
    <message>
        <source>the device is busy; try again in a moment</source>
        <translation>el dispositivo está ocupado; inténtelo de nuevo en un momento</translation>
    </message>
    <message>
        <source>the device is in use by another program</source>
        <translation>otro programa está usando el dispositivo</translation>
    </message>
    <message>
        <source>the device refused the password</source>
        <translation>el dispositivo rechazó la contraseña</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>the device's answer was garbled (%1)</source>
        <translation>la respuesta del dispositivo llegó dañada (%1)</translation>
    </message>
    <message>
        <source>more entries than the device holds (%1)</source>
        <translation>más entradas de las que admite el dispositivo (%1)</translation>
    </message>
    <message>
        <source>out of memory (%1)</source>
        <translation>memoria insuficiente (%1)</translation>
    </message>
    <message>
        <source>not ready (status %1)</source>
        <translation>no está listo (estado %1)</translation>
    </message>
    <message>
        <source>the device reported an error (%1)</source>
        <translation>el dispositivo informó de un error (%1)</translation>
    </message>
    <message>
        <source>the device did not answer (%1)</source>
        <translation>el dispositivo no respondió (%1)</translation>
    </message>
</context>
<context>
    <name>editor::CEntryForm</name>
    <message>
        <source>%1  (no such entry)</source>
        <translation>%1  (no existe esa entrada)</translation>
    </message>
    <message>
        <source>No entry chosen in %1.</source>
        <translation>No hay ninguna entrada elegida en %1.</translation>
    </message>
    <message>
        <source>%1, number %2</source>
        <translation>%1, número %2</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
    <message>
        <source>Change number</source>
        <translation>Cambiar el número</translation>
    </message>
    <message>
        <source>a group holds at most %1 members</source>
        <translation>un grupo tiene como máximo %1 miembros</translation>
    </message>
    <message>
        <source>Change members</source>
        <translation>Cambiar los miembros</translation>
    </message>
</context>
<context>
    <name>editor::CImportReportDlg</name>
    <message>
        <source>Import Report</source>
        <translation>Informe de importación</translation>
    </message>
    <message numerus="yes">
        <source>%n entries added to %1.</source>
        <translation>
            <numerusform>%n entrada añadida a %1.</numerusform><numerusform>%n entradas añadidas a %1.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n of the source's entries left out, each with the reason below.</source>
        <translation>
            <numerusform>%n entrada del origen omitida, con el motivo abajo.</numerusform><numerusform>%n entradas del origen omitidas, cada una con el motivo abajo.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n entries got another number, as theirs was taken.</source>
        <translation>
            <numerusform>%n entrada recibió otro número, porque el suyo estaba ocupado.</numerusform><numerusform>%n entradas recibieron otro número, porque el suyo estaba ocupado.</numerusform></translation>
    </message>
    <message>
        <source>Undo takes the import back; nothing is written yet.</source>
        <translation>Deshacer anula la importación; aún no se ha escrito nada.</translation>
    </message>
    <message>
        <source>&amp;Added</source>
        <translation>&amp;Añadidas</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Añadidas</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>number %1 was taken</source>
        <translation>el número %1 estaba ocupado</translation>
    </message>
    <message>
        <source>&amp;Left out</source>
        <translation>&amp;Omitidas</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Omitidas</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Nothing was left out.</source>
        <translation>No se omitió nada.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>editor::CListModel</name>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (falta)</translation>
    </message>
</context>
<context>
    <name>editor::CListNav</name>
    <message>
        <source>Lists</source>
        <translation>Listas</translation>
    </message>
</context>
<context>
    <name>editor::CMainWindow</name>
    <message>
        <source>&amp;Read from Device</source>
        <translation>&amp;Leer del dispositivo</translation>
    </message>
    <message>
        <source>&amp;Write to Device</source>
        <translation>&amp;Escribir en el dispositivo</translation>
    </message>
    <message>
        <source>&amp;Open Address Book File...</source>
        <translation>&amp;Abrir archivo de libreta...</translation>
    </message>
    <message>
        <source>&amp;Save Address Book File</source>
        <translation>&amp;Guardar archivo de libreta</translation>
    </message>
    <message>
        <source>&amp;New Entry</source>
        <translation>&amp;Nueva entrada</translation>
    </message>
    <message>
        <source>Dup&amp;licate Entry</source>
        <translation>D&amp;uplicar entrada</translation>
    </message>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>&amp;Eliminar entrada</translation>
    </message>
    <message>
        <source>&amp;Copy to PC Fax Entries</source>
        <translation>&amp;Copiar a entradas de fax del PC</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>&amp;Back Up Device...</source>
        <translation>Copia de &amp;seguridad del dispositivo...</translation>
    </message>
    <message>
        <source>Re&amp;store...</source>
        <translation>Res&amp;taurar...</translation>
    </message>
    <message>
        <source>&amp;Print Fax Speed Dials...</source>
        <translation>Im&amp;primir marcaciones rápidas...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;About Roster Desk</source>
        <translation>&amp;Acerca de Roster Desk</translation>
    </message>
    <message>
        <source>About Roster Desk</source>
        <translation>Acerca de Roster Desk</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Roster Desk&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;The address book editor of the Varno Quorin 2950MFP: the device's fax speed dials and e-mail addresses, and the PC-fax address book.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Roster Desk&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;El editor de la libreta de direcciones del Varno Quorin 2950MFP: las marcaciones rápidas de fax y las direcciones de correo del dispositivo, y la libreta de direcciones de fax del PC.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>E&amp;dición</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>Dis&amp;positivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>&amp;Lists</source>
        <translation>&amp;Listas</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Names, numbers, addresses...</source>
        <translation>Nombres, números, direcciones...</translation>
    </message>
    <message>
        <source>En&amp;tries</source>
        <translation>En&amp;tradas</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>&amp;Copy to Fax Entries</source>
        <translation>&amp;Copiar a entradas de fax</translation>
    </message>
    <message>
        <source>The device's address book has not been read yet.</source>
        <translation>La libreta de direcciones del dispositivo aún no se ha leído.</translation>
    </message>
    <message>
        <source>%1: %2 entries, but the list holds only %3. Delete %4 before writing.</source>
        <translation>%1: %2 entradas, pero la lista solo admite %3. Elimine %4 antes de escribir.</translation>
    </message>
    <message>
        <source>%1 is full (%2 of %3): delete an entry to make room for a new one.</source>
        <translation>%1 está llena (%2 de %3): elimine una entrada para hacer sitio a una nueva.</translation>
    </message>
    <message>
        <source>%1 is nearly full: %2 of %3 used, room for %4 more.</source>
        <translation>%1 está casi llena: %2 de %3 usadas, sitio para %4 más.</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>no leída</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%1 de %2 usadas</translation>
    </message>
    <message>
        <source>%1[*]</source>
        <translation>%1[*]</translation>
    </message>
    <message>
        <source>Device: looking...</source>
        <translation>Dispositivo: buscando...</translation>
    </message>
    <message>
        <source>Device: no driver installed</source>
        <translation>Dispositivo: no hay controlador instalado</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Dispositivo: %1</translation>
    </message>
    <message>
        <source>Device: ready</source>
        <translation>Dispositivo: listo</translation>
    </message>
    <message>
        <source> - changes not written</source>
        <translation> – cambios sin escribir</translation>
    </message>
    <message>
        <source>Read %1</source>
        <translation>Leído %1</translation>
    </message>
    <message>
        <source>PC fax: %1</source>
        <translation>Fax del PC: %1</translation>
    </message>
    <message>
        <source> (not saved)</source>
        <translation> (sin guardar)</translation>
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device.</source>
        <translation>La libreta de direcciones del dispositivo tiene cambios que no se han escrito en el dispositivo.</translation>
    </message>
    <message>
        <source>&amp;Quit without Writing</source>
        <translation>Salir &amp;sin escribir</translation>
    </message>
    <message>
        <source>The PC-fax address book has changes that are not saved.</source>
        <translation>La libreta de direcciones de fax del PC tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>&amp;Quit without Saving</source>
        <translation>Salir &amp;sin guardar</translation>
    </message>
    <message>
        <source>The device is not there: no device driver is installed (Roster Desk looks for %1). Install the Quorin 2950MFP's driver, or, to try Roster Desk without the device, the simulated device (the trellis-device-simulator package). The PC-fax address book can be edited meanwhile; the device's book is read as soon as the driver is there.</source>
        <translation>El dispositivo no está: no hay ningún controlador del dispositivo instalado (Roster Desk busca %1). Instale el controlador del Quorin 2950MFP o, para probar Roster Desk sin el dispositivo, el dispositivo simulado (paquete trellis-device-simulator). Mientras tanto se puede editar la libreta de fax del PC; la libreta del dispositivo se lee en cuanto esté el controlador.</translation>
    </message>
    <message>
        <source>The device is not ready: %1. Switch it on and connect it; its address book is read as soon as it is ready.</source>
        <translation>El dispositivo no está listo: %1. Enciéndalo y conéctelo; su libreta de direcciones se lee en cuanto esté listo.</translation>
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device. Reading it again discards them.</source>
        <translation>La libreta de direcciones del dispositivo tiene cambios que no se han escrito en el dispositivo. Volver a leerla los descarta.</translation>
    </message>
    <message>
        <source>&amp;Discard and Read</source>
        <translation>&amp;Descartar y leer</translation>
    </message>
    <message>
        <source>The device's address book could not be read: %1.</source>
        <translation>No se pudo leer la libreta de direcciones del dispositivo: %1.</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Leer del dispositivo</translation>
    </message>
    <message>
        <source>Reading the device was cancelled. Read from Device (F5) reads it.</source>
        <translation>Se canceló la lectura del dispositivo. «Leer del dispositivo» (F5) lo lee.</translation>
    </message>
    <message>
        <source>Write to Device</source>
        <translation>Escribir en el dispositivo</translation>
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up in %1 (error %2).</source>
        <translation>No se escribió nada: no se pudo hacer copia de seguridad de la libreta del dispositivo en %1 (error %2).</translation>
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up to %1 (%2).</source>
        <translation>No se escribió nada: no se pudo hacer copia de seguridad de la libreta del dispositivo en %1 (%2).</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>Nothing can be written to the device</source>
        <translation>No se puede escribir nada en el dispositivo</translation>
    </message>
    <message>
        <source>Nothing to write: the device holds these entries already.</source>
        <translation>Nada que escribir: el dispositivo ya tiene estas entradas.</translation>
    </message>
    <message>
        <source>Nothing was written: %1.</source>
        <translation>No se escribió nada: %1.</translation>
    </message>
    <message>
        <source>Device Changed</source>
        <translation>El dispositivo cambió</translation>
    </message>
    <message>
        <source>The device's address book was changed since Roster Desk read it (by another program or at the device). Nothing has been written. For each list, take the device's version or keep yours; then the write goes on with what you chose.</source>
        <translation>La libreta de direcciones del dispositivo cambió desde que Roster Desk la leyó (por otro programa o en el dispositivo). No se ha escrito nada. Para cada lista, tome la versión del dispositivo o conserve la suya; luego la escritura sigue con lo que eligió.</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>En el dispositivo</translation>
    </message>
    <message>
        <source>&amp;Take the device's version</source>
        <translation>&amp;Tomar la versión del dispositivo</translation>
    </message>
    <message>
        <source>Take the device's changes</source>
        <translation>Tomar los cambios del dispositivo</translation>
    </message>
    <message>
        <source>The device's address book could not be written: %1. The device's book as it was is backed up in %2; your changes are still here.</source>
        <translation>No se pudo escribir la libreta de direcciones del dispositivo: %1. La libreta del dispositivo tal como estaba está guardada en %2; sus cambios siguen aquí.</translation>
    </message>
    <message>
        <source>Written to the device; its book as it was is backed up in %1.</source>
        <translation>Escrito en el dispositivo; su libreta tal como estaba está guardada en %1.</translation>
    </message>
    <message>
        <source>Nothing was written: the device keeps changing while Roster Desk writes. Try again later.</source>
        <translation>No se escribió nada: el dispositivo cambia sin parar mientras Roster Desk escribe. Inténtelo más tarde.</translation>
    </message>
    <message>
        <source>New Entry</source>
        <translation>Nueva entrada</translation>
    </message>
    <message>
        <source>%1 is full: delete an entry to make room.</source>
        <translation>%1 está llena: elimine una entrada para hacer sitio.</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Nueva entrada</translation>
    </message>
    <message>
        <source>Duplicate Entry</source>
        <translation>Duplicar entrada</translation>
    </message>
    <message>
        <source>%1 has no room for %2 more entries.</source>
        <translation>%1 no tiene sitio para %2 entradas más.</translation>
    </message>
    <message>
        <source>Duplicate entry</source>
        <translation>Duplicar entrada</translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n entries</source>
        <translation>
            <numerusform>Duplicar %n entrada</numerusform><numerusform>Duplicar %n entradas</numerusform></translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Eliminar entrada</translation>
    </message>
    <message>
        <source>The groups %1 list this entry. Deleting takes it out of them.</source>
        <translation>Los grupos %1 contienen esta entrada. Al eliminarla se quita de ellos.</translation>
    </message>
    <message>
        <source>The groups %1 list some of these entries. Deleting takes them out of them.</source>
        <translation>Los grupos %1 contienen algunas de estas entradas. Al eliminarlas se quitan de ellos.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Eliminar entrada</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n entries</source>
        <translation>
            <numerusform>Eliminar %n entrada</numerusform><numerusform>Eliminar %n entradas</numerusform></translation>
    </message>
    <message>
        <source>Copy Entries</source>
        <translation>Copiar entradas</translation>
    </message>
    <message>
        <source>The device's address book has not been read.</source>
        <translation>La libreta de direcciones del dispositivo no se ha leído.</translation>
    </message>
    <message>
        <source>Nothing was copied: %1.</source>
        <translation>No se copió nada: %1.</translation>
    </message>
    <message>
        <source>Copy entry</source>
        <translation>Copiar entrada</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n entries</source>
        <translation>
            <numerusform>Copiar %n entrada</numerusform><numerusform>Copiar %n entradas</numerusform></translation>
    </message>
    <message>
        <source>%1 %2 "%3"</source>
        <translation>%1 %2 «%3»</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1 until these are put right:</source>
        <translation>%1 hasta que se corrija lo siguiente:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>The PC-fax address book %1 could not be read: %2. Open another file (Ctrl+O).</source>
        <translation>No se pudo leer la libreta de direcciones de fax del PC %1: %2. Abra otro archivo (Ctrl+O).</translation>
    </message>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>&amp;Descartar cambios</translation>
    </message>
    <message>
        <source>Open Address Book File</source>
        <translation>Abrir archivo de libreta</translation>
    </message>
    <message>
        <source>PC-fax address books (*.gad);;All files (*)</source>
        <translation>Libretas de fax del PC (*.gad);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>No se pudo abrir %1: %2.</translation>
    </message>
    <message>
        <source>The PC-fax address book cannot be saved</source>
        <translation>No se puede guardar la libreta de direcciones de fax del PC</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 guardado.</translation>
    </message>
    <message>
        <source>Save Address Book File</source>
        <translation>Guardar archivo de libreta</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. Your changes are still here.</source>
        <translation>%1 no se guardó: %2. Sus cambios siguen aquí.</translation>
    </message>
    <message>
        <source>Address Book File Changed</source>
        <translation>El archivo de libreta cambió</translation>
    </message>
    <message>
        <source>Another program changed %1 since Roster Desk read it. Nothing has been saved. For each list, take the file's version or keep yours; then the save goes on with what you chose.</source>
        <translation>Otro programa cambió %1 desde que Roster Desk lo leyó. No se ha guardado nada. Para cada lista, tome la versión del archivo o conserve la suya; luego el guardado sigue con lo que eligió.</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>En el archivo</translation>
    </message>
    <message>
        <source>&amp;Take the file's version</source>
        <translation>&amp;Tomar la versión del archivo</translation>
    </message>
    <message>
        <source>Take the file's changes</source>
        <translation>Tomar los cambios del archivo</translation>
    </message>
    <message>
        <source>Roster Desk</source>
        <translation>Roster Desk</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation>Marcaciones rápidas de fax</translation>
    </message>
    <message>
        <source>Print Fax Speed Dials</source>
        <translation>Imprimir marcaciones rápidas de fax</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>No se pudo escribir %1.</translation>
    </message>
    <message>
        <source>The printer %1 could not be used.</source>
        <translation>No se pudo usar la impresora %1.</translation>
    </message>
    <message>
        <source>The fax speed dials are saved in %1.</source>
        <translation>Las marcaciones rápidas de fax están guardadas en %1.</translation>
    </message>
    <message>
        <source>The fax speed dials went to %1.</source>
        <translation>Las marcaciones rápidas de fax se enviaron a %1.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Nothing can be imported: the device's address book is not read, and the PC-fax address book could not be read.</source>
        <translation>No se puede importar nada: la libreta del dispositivo no está leída y la libreta de fax del PC no se pudo leer.</translation>
    </message>
    <message>
        <source>Nothing was imported: the file could not be read (%1).</source>
        <translation>No se importó nada: no se pudo leer el archivo (%1).</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported: %1 has no room for %n more entries.</source>
        <translation>
            <numerusform>No se importó nada: %1 no tiene sitio para %n entrada más.</numerusform><numerusform>No se importó nada: %1 no tiene sitio para %n entradas más.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Import %n entries</source>
        <translation>
            <numerusform>Importar %n entrada</numerusform><numerusform>Importar %n entradas</numerusform></translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Exportar %1</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>%1 was not written: %2. A file that was there is as it was.</source>
        <translation>%1 no se escribió: %2. Un archivo que ya existía sigue igual.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n entries of %1 to %2.</source>
        <translation>
            <numerusform>%n entrada de %1 exportada a %2.</numerusform><numerusform>%n entradas de %1 exportadas a %2.</numerusform></translation>
    </message>
    <message>
        <source>Back Up Device</source>
        <translation>Copia de seguridad del dispositivo</translation>
    </message>
    <message>
        <source>Device backups (*.pab);;All files (*)</source>
        <translation>Copias del dispositivo (*.pab);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Nothing was backed up: the device's address book could not be read: %1.</source>
        <translation>No se hizo copia de seguridad: no se pudo leer la libreta del dispositivo: %1.</translation>
    </message>
    <message>
        <source>The device's address book is backed up in %1.</source>
        <translation>La libreta de direcciones del dispositivo está guardada en %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>The device's address book has not been read. A restored backup takes its place in Roster Desk, to be written with Write to Device; read the device first (F5).</source>
        <translation>La libreta de direcciones del dispositivo no se ha leído. Una copia restaurada ocupa su lugar en Roster Desk y se escribe con «Escribir en el dispositivo»; lea primero el dispositivo (F5).</translation>
    </message>
    <message>
        <source>%1 could not be restored: %2. Nothing was changed.</source>
        <translation>No se pudo restaurar %1: %2. No se cambió nada.</translation>
    </message>
    <message>
        <source>%1 holds what the device's lists hold already.</source>
        <translation>%1 contiene lo que ya tienen las listas del dispositivo.</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Restaurar %1</translation>
    </message>
    <message>
        <source>Restored %1: Write to Device (Ctrl+S) puts it on the device; Undo takes it back.</source>
        <translation>%1 restaurado: «Escribir en el dispositivo» (Ctrl+S) lo lleva al dispositivo; Deshacer lo anula.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>%1 is none of the files Roster Desk opens: PC-fax address books (.gad), device backups (.pab), vCard files (.vcf) and CSV files (.csv).</source>
        <translation>%1 no es ninguno de los archivos que abre Roster Desk: libretas de fax del PC (.gad), copias del dispositivo (.pab), archivos vCard (.vcf) y archivos CSV (.csv).</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Más herramientas</translation>
    </message>
    <message>
        <source>on the device</source>
        <translation>en el dispositivo</translation>
    </message>
    <message>
        <source>in the file</source>
        <translation>en el archivo</translation>
    </message>
</context>
<context>
    <name>editor::CPcFaxFile</name>
    <message>
        <source>the file is no PC-fax address book</source>
        <translation>el archivo no es una libreta de direcciones de fax del PC</translation>
    </message>
    <message>
        <source>the file holds more entries than an address book takes</source>
        <translation>el archivo contiene más entradas de las que admite una libreta</translation>
    </message>
    <message>
        <source>the file was changed by another program</source>
        <translation>otro programa cambió el archivo</translation>
    </message>
</context>
<context>
    <name>editor::CSpeedDialSheet</name>
    <message>
        <source>Fax groups</source>
        <translation>Grupos de fax</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Miembros</translation>
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation>Marcaciones rápidas de fax</translation>
    </message>
    <message>
        <source>Varno Quorin 2950MFP</source>
        <translation>Varno Quorin 2950MFP</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Impreso %1</translation>
    </message>
    <message>
        <source>includes changes not yet written to the device</source>
        <translation>incluye cambios aún no escritos en el dispositivo</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Número de fax</translation>
    </message>
    <message>
        <source>The device holds no fax entries.</source>
        <translation>El dispositivo no tiene entradas de fax.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>editor::CWritePreviewDlg</name>
    <message>
        <source>Write to Device</source>
        <translation>Escribir en el dispositivo</translation>
    </message>
    <message>
        <source>These changes will be written to the device. Its address book as it is now is backed up first to %1.</source>
        <translation>Estos cambios se escribirán en el dispositivo. Su libreta de direcciones actual se guarda antes en %1.</translation>
    </message>
    <message>
        <source>Changes to write</source>
        <translation>Cambios que se escribirán</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 removed</source>
        <translation>%1 añadidas, %2 cambiadas, %3 eliminadas</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Añadidas</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Cambiada</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Eliminada</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Escribir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>editor::FieldRules</name>
    <message>
        <source>holds a control character, which cannot be stored</source>
        <translation>contiene un carácter de control, que no se puede guardar</translation>
    </message>
    <message>
        <source>the device shows only plain ASCII: letters without accents, digits, spaces and punctuation</source>
        <translation>el dispositivo solo muestra ASCII simple: letras sin acentos, cifras, espacios y puntuación</translation>
    </message>
    <message>
        <source>a fax number holds only the digits 0-9 and * # : = -</source>
        <translation>un número de fax solo contiene las cifras 0-9 y * # : = -</translation>
    </message>
    <message>
        <source>an e-mail address holds only A-Z, a-z, 0-9 and @ . - _</source>
        <translation>una dirección de correo solo contiene A-Z, a-z, 0-9 y @ . - _</translation>
    </message>
    <message>
        <source>%1 is needed</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>holds half of a character, which cannot be stored</source>
        <translation>contiene medio carácter, que no se puede guardar</translation>
    </message>
    <message>
        <source>too long: %1 characters, at most %2</source>
        <translation>demasiado largo: %1 caracteres, como máximo %2</translation>
    </message>
    <message>
        <source>too long for the device: %1 bytes in UTF-8, it takes %2</source>
        <translation>demasiado largo para el dispositivo: %1 bytes en UTF-8, admite %2</translation>
    </message>
    <message>
        <source>the number must be from 1 to %1</source>
        <translation>el número debe ir de 1 a %1</translation>
    </message>
    <message>
        <source>number %1 is taken by "%2"</source>
        <translation>el número %1 lo tiene «%2»</translation>
    </message>
    <message>
        <source>entry %1 is listed twice</source>
        <translation>la entrada %1 figura dos veces</translation>
    </message>
    <message>
        <source>member %1 is not in %2</source>
        <translation>el miembro %1 no está en %2</translation>
    </message>
    <message>
        <source>%1 entries, but only %2 fit</source>
        <translation>%1 entradas, pero solo caben %2</translation>
    </message>
</context>
<context>
    <name>editor::Fields</name>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Número de fax</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Miembros</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Dirección de correo</translation>
    </message>
    <message>
        <source>Server type</source>
        <translation>Tipo de servidor</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Detail 1</source>
        <translation>Dato 1</translation>
    </message>
    <message>
        <source>Detail 2</source>
        <translation>Dato 2</translation>
    </message>
    <message>
        <source>Detail 3</source>
        <translation>Dato 3</translation>
    </message>
    <message>
        <source>Detail 4</source>
        <translation>Dato 4</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Cuerpo</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>Modo de comunicación</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registrado</translation>
    </message>
    <message>
        <source>Further text</source>
        <translation>Texto adicional</translation>
    </message>
</context>
<context>
    <name>editor::FileErrors</name>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>su carpeta no existe</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>acceso denegado</translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation>otro programa está usando el archivo</translation>
    </message>
    <message>
        <source>another program is writing the file</source>
        <translation>otro programa está escribiendo el archivo</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
</context>
<context>
    <name>editor::Import</name>
    <message>
        <source>no name</source>
        <translation>sin nombre</translation>
    </message>
    <message>
        <source>no fax number</source>
        <translation>sin número de fax</translation>
    </message>
    <message>
        <source>no e-mail address</source>
        <translation>sin dirección de correo</translation>
    </message>
    <message>
        <source>the name holds characters the device cannot show (only letters without accents, digits and punctuation)</source>
        <translation>el nombre contiene caracteres que el dispositivo no puede mostrar (solo letras sin acentos, cifras y puntuación)</translation>
    </message>
    <message>
        <source>the fax number holds characters other than 0-9 * # : = -</source>
        <translation>el número de fax contiene caracteres distintos de 0-9 * # : = -</translation>
    </message>
    <message>
        <source>the e-mail address holds characters other than A-Z a-z 0-9 @ . - _</source>
        <translation>la dirección de correo contiene caracteres distintos de A-Z a-z 0-9 @ . - _</translation>
    </message>
    <message>
        <source>the name or number column is empty or missing</source>
        <translation>la columna del nombre o del número está vacía o falta</translation>
    </message>
    <message>
        <source>neither a contact nor a list</source>
        <translation>ni un contacto ni una lista</translation>
    </message>
    <message>
        <source>a list that contains itself</source>
        <translation>una lista que se contiene a sí misma</translation>
    </message>
    <message>
        <source>a card that could not be read</source>
        <translation>una tarjeta que no se pudo leer</translation>
    </message>
    <message>
        <source>an address of another mail system than e-mail</source>
        <translation>una dirección de otro sistema de correo que no es el correo electrónico</translation>
    </message>
    <message>
        <source>a mail recipient, not a fax contact</source>
        <translation>un destinatario de correo, no un contacto de fax</translation>
    </message>
    <message>
        <source>no contact or list of that name</source>
        <translation>ningún contacto ni lista con ese nombre</translation>
    </message>
    <message>
        <source>the list is full</source>
        <translation>la lista está llena</translation>
    </message>
    <message>
        <source>reason %1</source>
        <translation>motivo %1</translation>
    </message>
</context>
<context>
    <name>editor::Lists</name>
    <message>
        <source>Fax entries</source>
        <translation>Entradas de fax</translation>
    </message>
    <message>
        <source>Fax groups</source>
        <translation>Grupos de fax</translation>
    </message>
    <message>
        <source>E-mail entries</source>
        <translation>Entradas de correo</translation>
    </message>
    <message>
        <source>E-mail groups</source>
        <translation>Grupos de correo</translation>
    </message>
    <message>
        <source>Server addresses</source>
        <translation>Direcciones de servidor</translation>
    </message>
    <message>
        <source>E-mail subject</source>
        <translation>Asunto del correo</translation>
    </message>
    <message>
        <source>E-mail body</source>
        <translation>Cuerpo del correo</translation>
    </message>
    <message>
        <source>PC fax entries</source>
        <translation>Entradas de fax del PC</translation>
    </message>
    <message>
        <source>PC fax groups</source>
        <translation>Grupos de fax del PC</translation>
    </message>
</context>
</TS>