<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>editor::BookEdits</name>
    <message>
        <source>%1 has room for %2 more, %3 were chosen</source>
        <translation>%1 ha posto per altre %2, scelte %3</translation>
    </message>
</context>
<context>
    <name>editor::CBookFiles</name>
    <message>
        <source>the file is no backup of the device's address book, or it is damaged</source>
        <translation>il file non è un backup della rubrica del dispositivo, oppure è danneggiato</translation>
    </message>
    <message>
        <source>the file holds data Roster Desk does not know</source>
        <translation>il file contiene dati che Roster Desk non conosce</translation>
    </message>
    <message>
        <source>the file holds more entries than the device's lists take</source>
        <translation>il file contiene più voci di quante ne accettino le liste del dispositivo</translation>
    </message>
</context>
<context>
    <name>editor::CConflictDlg</name>
    <message>
        <source>changed on both sides</source>
        <translation>modificata da entrambe le parti</translation>
    </message>
    <message>
        <source>changed there</source>
        <translation>modificata là</translation>
    </message>
    <message>
        <source>changed here</source>
        <translation>modificata qui</translation>
    </message>
    <message>
        <source>&amp;Lists that changed:</source>
        <translation>&amp;Liste modificate:</translation>
    </message>
    <message>
        <source>Lists that changed</source>
        <translation>Liste modificate</translation>
    </message>
    <message>
        <source>Keep for this list</source>
        <translation>Mantieni per questa lista</translation>
    </message>
    <message>
        <source>&amp;Keep your version</source>
        <translation>Mantieni la tua &amp;versione</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>Tua</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>C&amp;ontinue</source>
        <translation>&amp;Continua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1: %2; keeping %3</source>
        <translation>%1: %2; si mantiene %3</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>la tua</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nuova</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>modificata</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>rimossa</translation>
    </message>
</context>
<context>
    <name>editor::CDeviceLink</name>
    <message>
        <source>ready</source>
        <translation>pronto</translation>
    </message>
    <message>
        <source>no device driver is installed (looked for %1)</source>
        <translation>nessun driver del dispositivo installato (cercato in %1)</translation>
    </message>
    <message>
        <source>the device is busy; try again in a moment</source>
        <translation>il dispositivo è occupato; riprova tra un momento</translation>
    </message>
    <message>
        <source>the device is in use by another program</source>
        <translation>il dispositivo è usato da un altro programma</translation>
    </message>
    <message>
        <source>the device refused the password</source>
        <translation>il dispositivo ha rifiutato la password</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annullato</translation>
    </message>
    <message>
        <source>the device's answer was garbled (%1)</source>
        <translation>la risposta del dispositivo era illeggibile (%1)</translation>
    </message>
    <message>
        <source>more entries than the device holds (%1)</source>
        <translation>più voci di quante ne contenga il dispositivo (%1)</translation>
    </message>
    <message>
        <source>out of memory (%1)</source>
        <translation>memoria insufficiente (%1)</translation>
    </message>
    <message>
        <source>not ready (status %1)</source>
        <translation>non pronto (stato %1)</translation>
    </message>
    <message>
        <source>the device reported an error (%1)</source>
        <translation>il dispositivo ha segnalato un errore (%1)</translation>
    </message>
    <message>
        <source>the device did not answer (%1)</source>
        <translation>il dispositivo non ha risposto (%1)</translation>
    </message>
</context>
<context>
    <name>editor::CEntryForm</name>
    <message>
        <source>%1  (no such entry)</source>
        <translation>%1  (voce inesistente)</translation>
    </message>
    <message>
        <source>No entry chosen in %1.</source>
        <translation>Nessuna voce scelta in %1.</translation>
    </message>
    <message>
        <source>%1, number %2</source>
        <translation>%1, numero %2</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifica %1</translation>
    </message>
    <message>
        <source>Change number</source>
        <translation>Cambia numero</translation>
    </message>
    <message>
        <source>a group holds at most %1 members</source>
        <translation>un gruppo ha al massimo %1 membri</translation>
    </message>
    <message>
        <source>Change members</source>
        <translation>Cambia membri</translation>
    </message>
</context>
<context>
    <name>editor::CImportReportDlg</name>
    <message>
        <source>Import Report</source>
        <translation>Rapporto di importazione</translation>
    </message>
    <message numerus="yes">
        <source>%n entries added to %1.</source>
        <translation>
            <numerusform>%n voce aggiunta a %1.</numerusform><numerusform>%n voci aggiunte a %1.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n of the source's entries left out, each with the reason below.</source>
        <translation>
            <numerusform>%n voce della fonte esclusa, con il motivo qui sotto.</numerusform><numerusform>%n voci della fonte escluse, ognuna con il motivo qui sotto.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n entries got another number, as theirs was taken.</source>
        <translation>
            <numerusform>%n voce ha ricevuto un altro numero, perché il suo era occupato.</numerusform><numerusform>%n voci hanno ricevuto un altro numero, perché il loro era occupato.</numerusform></translation>
    </message>
    <message>
        <source>Undo takes the import back; nothing is written yet.</source>
        <translation>Annulla revoca l'importazione; non è ancora stato scritto nulla.</translation>
    </message>
    <message>
        <source>&amp;Added</source>
        <translation>&amp;Aggiunte</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Aggiunte</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>number %1 was taken</source>
        <translation>il numero %1 era occupato</translation>
    </message>
    <message>
        <source>&amp;Left out</source>
        <translation>&amp;Escluse</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Escluse</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Nothing was left out.</source>
        <translation>Non è stato escluso nulla.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>editor::CListModel</name>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (mancante)</translation>
    </message>
</context>
<context>
    <name>editor::CListNav</name>
    <message>
        <source>Lists</source>
        <translation>Liste</translation>
    </message>
</context>
<context>
    <name>editor::CMainWindow</name>
    <message>
        <source>&amp;Read from Device</source>
        <translation>&amp;Leggi dal dispositivo</translation>
    </message>
    <message>
        <source>&amp;Write to Device</source>
        <translation>&amp;Scrivi sul dispositivo</translation>
    </message>
    <message>
        <source>&amp;Open Address Book File...</source>
        <translation>&amp;Apri file della rubrica...</translation>
    </message>
    <message>
        <source>&amp;Save Address Book File</source>
        <translation>Sal&amp;va file della rubrica</translation>
    </message>
    <message>
        <source>&amp;New Entry</source>
        <translation>&amp;Nuova voce</translation>
    </message>
    <message>
        <source>Dup&amp;licate Entry</source>
        <translation>D&amp;uplica voce</translation>
    </message>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>&amp;Elimina voce</translation>
    </message>
    <message>
        <source>&amp;Copy to PC Fax Entries</source>
        <translation>&amp;Copia nelle voci fax del PC</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Trova</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;sporta...</translation>
    </message>
    <message>
        <source>&amp;Back Up Device...</source>
        <translation>&amp;Backup del dispositivo...</translation>
    </message>
    <message>
        <source>Re&amp;store...</source>
        <translation>Ri&amp;pristina...</translation>
    </message>
    <message>
        <source>&amp;Print Fax Speed Dials...</source>
        <translation>Stam&amp;pa numeri rapidi fax...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;About Roster Desk</source>
        <translation>&amp;Informazioni su Roster Desk</translation>
    </message>
    <message>
        <source>About Roster Desk</source>
        <translation>Informazioni su Roster Desk</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Roster Desk&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;The address book editor of the Varno Quorin 2950MFP: the device's fax speed dials and e-mail addresses, and the PC-fax address book.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Roster Desk&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;L'editor della rubrica del Varno Quorin 2950MFP: i numeri rapidi fax e gli indirizzi e-mail del dispositivo, e la rubrica del fax da PC.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>&amp;Dispositivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>&amp;Lists</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>T&amp;rova:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Names, numbers, addresses...</source>
        <translation>Nomi, numeri, indirizzi...</translation>
    </message>
    <message>
        <source>En&amp;tries</source>
        <translation>&amp;Voci</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Voci</translation>
    </message>
    <message>
        <source>&amp;Copy to Fax Entries</source>
        <translation>&amp;Copia nelle voci fax</translation>
    </message>
    <message>
        <source>The device's address book has not been read yet.</source>
        <translation>La rubrica del dispositivo non è ancora stata letta.</translation>
    </message>
    <message>
        <source>%1: %2 entries, but the list holds only %3. Delete %4 before writing.</source>
        <translation>%1: %2 voci, ma la lista ne contiene solo %3. Eliminane %4 prima di scrivere.</translation>
    </message>
    <message>
        <source>%1 is full (%2 of %3): delete an entry to make room for a new one.</source>
        <translation>%1 è piena (%2 su %3): elimina una voce per fare posto a una nuova.</translation>
    </message>
    <message>
        <source>%1 is nearly full: %2 of %3 used, room for %4 more.</source>
        <translation>%1 è quasi piena: %2 su %3 usate, posto per altre %4.</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>non letta</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>illeggibile</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%1 su %2 usate</translation>
    </message>
    <message>
        <source>%1[*]</source>
        <translation>%1[*]</translation>
    </message>
    <message>
        <source>Device: looking...</source>
        <translation>Dispositivo: ricerca...</translation>
    </message>
    <message>
        <source>Device: no driver installed</source>
        <translation>Dispositivo: nessun driver installato</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Dispositivo: %1</translation>
    </message>
    <message>
        <source>Device: ready</source>
        <translation>Dispositivo: pronto</translation>
    </message>
    <message>
        <source> - changes not written</source>
        <translation> – modifiche non scritte</translation>
    </message>
    <message>
        <source>Read %1</source>
        <translation>Letto %1</translation>
    </message>
    <message>
        <source>PC fax: %1</source>
        <translation>Fax da PC: %1</translation>
    </message>
    <message>
        <source> (not saved)</source>
        <translation> (non salvato)</translation>
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device.</source>
        <translation>La rubrica del dispositivo ha modifiche non scritte sul dispositivo.</translation>
    </message>
    <message>
        <source>&amp;Quit without Writing</source>
        <translation>Esci &amp;senza scrivere</translation>
    </message>
    <message>
        <source>The PC-fax address book has changes that are not saved.</source>
        <translation>La rubrica del fax da PC ha modifiche non salvate.</translation>
    </message>
    <message>
        <source>&amp;Quit without Saving</source>
        <translation>Esci &amp;senza salvare</translation>
    </message>
    <message>
        <source>The device is not there: no device driver is installed (Roster Desk looks for %1). Install the Quorin 2950MFP's driver, or, to try Roster Desk without the device, the simulated device (the trellis-device-simulator package). The PC-fax address book can be edited meanwhile; the device's book is read as soon as the driver is there.</source>
        <translation>Il dispositivo non c'è: nessun driver del dispositivo installato (Roster Desk cerca %1). Installa il driver del Quorin 2950MFP oppure, per provare Roster Desk senza il dispositivo, il dispositivo simulato (pacchetto trellis-device-simulator). Nel frattempo si può modificare la rubrica del fax da PC; la rubrica del dispositivo viene letta appena c'è il driver.</translation>
    </message>
    <message>
        <source>The device is not ready: %1. Switch it on and connect it; its address book is read as soon as it is ready.</source>
        <translation>Il dispositivo non è pronto: %1. Accendilo e collegalo; la sua rubrica viene letta appena è pronto.</translation>
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device. Reading it again discards them.</source>
        <translation>La rubrica del dispositivo ha modifiche non scritte sul dispositivo. Rileggerla le scarta.</translation>
    </message>
    <message>
        <source>&amp;Discard and Read</source>
        <translation>&amp;Scarta e leggi</translation>
    </message>
    <message>
        <source>The device's address book could not be read: %1.</source>
        <translation>Impossibile leggere la rubrica del dispositivo: %1.</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Leggi dal dispositivo</translation>
    </message>
    <message>
        <source>Reading the device was cancelled. Read from Device (F5) reads it.</source>
        <translation>La lettura del dispositivo è stata annullata. «Leggi dal dispositivo» (F5) lo legge.</translation>
    </message>
    <message>
        <source>Write to Device</source>
        <translation>Scrivi sul dispositivo</translation>
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up in %1 (error %2).</source>
        <translation>Non è stato scritto nulla: impossibile fare il backup della rubrica del dispositivo in %1 (errore %2).</translation>
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up to %1 (%2).</source>
        <translation>Non è stato scritto nulla: impossibile fare il backup della rubrica del dispositivo in %1 (%2).</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>errore %1</translation>
    </message>
    <message>
        <source>Nothing can be written to the device</source>
        <translation>Non si può scrivere nulla sul dispositivo</translation>
    </message>
    <message>
        <source>Nothing to write: the device holds these entries already.</source>
        <translation>Niente da scrivere: il dispositivo contiene già queste voci.</translation>
    </message>
    <message>
        <source>Nothing was written: %1.</source>
        <translation>Non è stato scritto nulla: %1.</translation>
    </message>
    <message>
        <source>Device Changed</source>
        <translation>Dispositivo modificato</translation>
    </message>
    <message>
        <source>The device's address book was changed since Roster Desk read it (by another program or at the device). Nothing has been written. For each list, take the device's version or keep yours; then the write goes on with what you chose.</source>
        <translation>La rubrica del dispositivo è stata modificata da quando Roster Desk l'ha letta (da un altro programma o sul dispositivo). Non è stato scritto nulla. Per ogni lista prendi la versione del dispositivo o mantieni la tua; poi la scrittura prosegue con la tua scelta.</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>Sul dispositivo</translation>
    </message>
    <message>
        <source>&amp;Take the device's version</source>
        <translation>&amp;Prendi la versione del dispositivo</translation>
    </message>
    <message>
        <source>Take the device's changes</source>
        <translation>Prendi le modifiche del dispositivo</translation>
    </message>
    <message>
        <source>The device's address book could not be written: %1. The device's book as it was is backed up in %2; your changes are still here.</source>
        <translation>Impossibile scrivere la rubrica del dispositivo: %1. La rubrica del dispositivo com'era è salvata in %2; le tue modifiche sono ancora qui.</translation>
    </message>
    <message>
        <source>Written to the device; its book as it was is backed up in %1.</source>
        <translation>Scritto sul dispositivo; la sua rubrica com'era è salvata in %1.</translation>
    </message>
    <message>
        <source>Nothing was written: the device keeps changing while Roster Desk writes. Try again later.</source>
        <translation>Non è stato scritto nulla: il dispositivo continua a cambiare mentre Roster Desk scrive. Riprova più tardi.</translation>
    </message>
    <message>
        <source>New Entry</source>
        <translation>Nuova voce</translation>
    </message>
    <message>
        <source>%1 is full: delete an entry to make room.</source>
        <translation>%1 è piena: elimina una voce per fare posto.</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Nuova voce</translation>
    </message>
    <message>
        <source>Duplicate Entry</source>
        <translation>Duplica voce</translation>
    </message>
    <message>
        <source>%1 has no room for %2 more entries.</source>
        <translation>%1 non ha posto per altre %2 voci.</translation>
    </message>
    <message>
        <source>Duplicate entry</source>
        <translation>Duplica voce</translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n entries</source>
        <translation>
            <numerusform>Duplica %n voce</numerusform><numerusform>Duplica %n voci</numerusform></translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Elimina voce</translation>
    </message>
    <message>
        <source>The groups %1 list this entry. Deleting takes it out of them.</source>
        <translation>I gruppi %1 contengono questa voce. L'eliminazione la toglie da essi.</translation>
    </message>
    <message>
        <source>The groups %1 list some of these entries. Deleting takes them out of them.</source>
        <translation>I gruppi %1 contengono alcune di queste voci. L'eliminazione le toglie da essi.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Elimina voce</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n entries</source>
        <translation>
            <numerusform>Elimina %n voce</numerusform><numerusform>Elimina %n voci</numerusform></translation>
    </message>
    <message>
        <source>Copy Entries</source>
        <translation>Copia voci</translation>
    </message>
    <message>
        <source>The device's address book has not been read.</source>
        <translation>La rubrica del dispositivo non è stata letta.</translation>
    </message>
    <message>
        <source>Nothing was copied: %1.</source>
        <translation>Non è stato copiato nulla: %1.</translation>
    </message>
    <message>
        <source>Copy entry</source>
        <translation>Copia voce</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n entries</source>
        <translation>
            <numerusform>Copia %n voce</numerusform><numerusform>Copia %n voci</numerusform></translation>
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
        <translation>%1 finché non si correggono questi punti:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... e altre %1</translation>
    </message>
    <message>
        <source>The PC-fax address book %1 could not be read: %2. Open another file (Ctrl+O).</source>
        <translation>Impossibile leggere la rubrica del fax da PC %1: %2. Apri un altro file (Ctrl+O).</translation>
    </message>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>&amp;Scarta le modifiche</translation>
    </message>
    <message>
        <source>Open Address Book File</source>
        <translation>Apri file della rubrica</translation>
    </message>
    <message>
        <source>PC-fax address books (*.gad);;All files (*)</source>
        <translation>Rubriche del fax da PC (*.gad);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>Impossibile aprire %1: %2.</translation>
    </message>
    <message>
        <source>The PC-fax address book cannot be saved</source>
        <translation>Impossibile salvare la rubrica del fax da PC</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 salvato.</translation>
    </message>
    <message>
        <source>Save Address Book File</source>
        <translation>Salva file della rubrica</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. Your changes are still here.</source>
        <translation>%1 non è stato salvato: %2. Le tue modifiche sono ancora qui.</translation>
    </message>
    <message>
        <source>Address Book File Changed</source>
        <translation>File della rubrica modificato</translation>
    </message>
    <message>
        <source>Another program changed %1 since Roster Desk read it. Nothing has been saved. For each list, take the file's version or keep yours; then the save goes on with what you chose.</source>
        <translation>Un altro programma ha modificato %1 da quando Roster Desk l'ha letto. Non è stato salvato nulla. Per ogni lista prendi la versione del file o mantieni la tua; poi il salvataggio prosegue con la tua scelta.</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>Nel file</translation>
    </message>
    <message>
        <source>&amp;Take the file's version</source>
        <translation>&amp;Prendi la versione del file</translation>
    </message>
    <message>
        <source>Take the file's changes</source>
        <translation>Prendi le modifiche del file</translation>
    </message>
    <message>
        <source>Roster Desk</source>
        <translation>Roster Desk</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation>Numeri rapidi fax</translation>
    </message>
    <message>
        <source>Print Fax Speed Dials</source>
        <translation>Stampa numeri rapidi fax</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
    <message>
        <source>The printer %1 could not be used.</source>
        <translation>Impossibile usare la stampante %1.</translation>
    </message>
    <message>
        <source>The fax speed dials are saved in %1.</source>
        <translation>I numeri rapidi fax sono salvati in %1.</translation>
    </message>
    <message>
        <source>The fax speed dials went to %1.</source>
        <translation>I numeri rapidi fax sono stati inviati a %1.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Nothing can be imported: the device's address book is not read, and the PC-fax address book could not be read.</source>
        <translation>Non si può importare nulla: la rubrica del dispositivo non è letta e la rubrica del fax da PC non si è potuta leggere.</translation>
    </message>
    <message>
        <source>Nothing was imported: the file could not be read (%1).</source>
        <translation>Non è stato importato nulla: impossibile leggere il file (%1).</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported: %1 has no room for %n more entries.</source>
        <translation>
            <numerusform>Non è stato importato nulla: %1 non ha posto per altra %n voce.</numerusform><numerusform>Non è stato importato nulla: %1 non ha posto per altre %n voci.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Import %n entries</source>
        <translation>
            <numerusform>Importa %n voce</numerusform><numerusform>Importa %n voci</numerusform></translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Esporta %1</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>File CSV (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>%1 was not written: %2. A file that was there is as it was.</source>
        <translation>%1 non è stato scritto: %2. Un file esistente è rimasto com'era.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n entries of %1 to %2.</source>
        <translation>
            <numerusform>%n voce di %1 esportata in %2.</numerusform><numerusform>%n voci di %1 esportate in %2.</numerusform></translation>
    </message>
    <message>
        <source>Back Up Device</source>
        <translation>Backup del dispositivo</translation>
    </message>
    <message>
        <source>Device backups (*.pab);;All files (*)</source>
        <translation>Backup del dispositivo (*.pab);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Nothing was backed up: the device's address book could not be read: %1.</source>
        <translation>Nessun backup: impossibile leggere la rubrica del dispositivo: %1.</translation>
    </message>
    <message>
        <source>The device's address book is backed up in %1.</source>
        <translation>La rubrica del dispositivo è salvata in %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>The device's address book has not been read. A restored backup takes its place in Roster Desk, to be written with Write to Device; read the device first (F5).</source>
        <translation>La rubrica del dispositivo non è stata letta. Un backup ripristinato ne prende il posto in Roster Desk e si scrive con «Scrivi sul dispositivo»; leggi prima il dispositivo (F5).</translation>
    </message>
    <message>
        <source>%1 could not be restored: %2. Nothing was changed.</source>
        <translation>Impossibile ripristinare %1: %2. Non è cambiato nulla.</translation>
    </message>
    <message>
        <source>%1 holds what the device's lists hold already.</source>
        <translation>%1 contiene già ciò che contengono le liste del dispositivo.</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Ripristina %1</translation>
    </message>
    <message>
        <source>Restored %1: Write to Device (Ctrl+S) puts it on the device; Undo takes it back.</source>
        <translation>%1 ripristinato: «Scrivi sul dispositivo» (Ctrl+S) lo porta sul dispositivo; Annulla lo revoca.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 non esiste.</translation>
    </message>
    <message>
        <source>%1 is none of the files Roster Desk opens: PC-fax address books (.gad), device backups (.pab), vCard files (.vcf) and CSV files (.csv).</source>
        <translation>%1 non è tra i file che Roster Desk apre: rubriche del fax da PC (.gad), backup del dispositivo (.pab), file vCard (.vcf) e file CSV (.csv).</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Altri strumenti</translation>
    </message>
    <message>
        <source>on the device</source>
        <translation>sul dispositivo</translation>
    </message>
    <message>
        <source>in the file</source>
        <translation>nel file</translation>
    </message>
</context>
<context>
    <name>editor::CPcFaxFile</name>
    <message>
        <source>the file is no PC-fax address book</source>
        <translation>il file non è una rubrica del fax da PC</translation>
    </message>
    <message>
        <source>the file holds more entries than an address book takes</source>
        <translation>il file contiene più voci di quante ne accetti una rubrica</translation>
    </message>
    <message>
        <source>the file was changed by another program</source>
        <translation>il file è stato modificato da un altro programma</translation>
    </message>
</context>
<context>
    <name>editor::CSpeedDialSheet</name>
    <message>
        <source>Fax groups</source>
        <translation>Gruppi fax</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Membri</translation>
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation>Numeri rapidi fax</translation>
    </message>
    <message>
        <source>Varno Quorin 2950MFP</source>
        <translation>Varno Quorin 2950MFP</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Stampato il %1</translation>
    </message>
    <message>
        <source>includes changes not yet written to the device</source>
        <translation>contiene modifiche non ancora scritte sul dispositivo</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Numero di fax</translation>
    </message>
    <message>
        <source>The device holds no fax entries.</source>
        <translation>Il dispositivo non contiene voci fax.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>editor::CWritePreviewDlg</name>
    <message>
        <source>Write to Device</source>
        <translation>Scrivi sul dispositivo</translation>
    </message>
    <message>
        <source>These changes will be written to the device. Its address book as it is now is backed up first to %1.</source>
        <translation>Queste modifiche saranno scritte sul dispositivo. La sua rubrica attuale viene prima salvata in %1.</translation>
    </message>
    <message>
        <source>Changes to write</source>
        <translation>Modifiche da scrivere</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 removed</source>
        <translation>%1 aggiunte, %2 modificate, %3 rimosse</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Aggiunte</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modificata</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Rimossa</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Scrivi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>editor::FieldRules</name>
    <message>
        <source>holds a control character, which cannot be stored</source>
        <translation>contiene un carattere di controllo, che non si può salvare</translation>
    </message>
    <message>
        <source>the device shows only plain ASCII: letters without accents, digits, spaces and punctuation</source>
        <translation>il dispositivo mostra solo ASCII semplice: lettere senza accenti, cifre, spazi e punteggiatura</translation>
    </message>
    <message>
        <source>a fax number holds only the digits 0-9 and * # : = -</source>
        <translation>un numero di fax contiene solo le cifre 0-9 e * # : = -</translation>
    </message>
    <message>
        <source>an e-mail address holds only A-Z, a-z, 0-9 and @ . - _</source>
        <translation>un indirizzo e-mail contiene solo A-Z, a-z, 0-9 e @ . - _</translation>
    </message>
    <message>
        <source>%1 is needed</source>
        <translation>%1 è obbligatorio</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>holds half of a character, which cannot be stored</source>
        <translation>contiene metà di un carattere, che non si può salvare</translation>
    </message>
    <message>
        <source>too long: %1 characters, at most %2</source>
        <translation>troppo lungo: %1 caratteri, al massimo %2</translation>
    </message>
    <message>
        <source>too long for the device: %1 bytes in UTF-8, it takes %2</source>
        <translation>troppo lungo per il dispositivo: %1 byte in UTF-8, ne accetta %2</translation>
    </message>
    <message>
        <source>the number must be from 1 to %1</source>
        <translation>il numero deve essere tra 1 e %1</translation>
    </message>
    <message>
        <source>number %1 is taken by "%2"</source>
        <translation>il numero %1 è occupato da «%2»</translation>
    </message>
    <message>
        <source>entry %1 is listed twice</source>
        <translation>la voce %1 compare due volte</translation>
    </message>
    <message>
        <source>member %1 is not in %2</source>
        <translation>il membro %1 non è in %2</translation>
    </message>
    <message>
        <source>%1 entries, but only %2 fit</source>
        <translation>%1 voci, ma ne entrano solo %2</translation>
    </message>
</context>
<context>
    <name>editor::Fields</name>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Numero di fax</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Membri</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Server type</source>
        <translation>Tipo di server</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Detail 1</source>
        <translation>Dettaglio 1</translation>
    </message>
    <message>
        <source>Detail 2</source>
        <translation>Dettaglio 2</translation>
    </message>
    <message>
        <source>Detail 3</source>
        <translation>Dettaglio 3</translation>
    </message>
    <message>
        <source>Detail 4</source>
        <translation>Dettaglio 4</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>Modalità di comunicazione</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registrato</translation>
    </message>
    <message>
        <source>Further text</source>
        <translation>Testo aggiuntivo</translation>
    </message>
</context>
<context>
    <name>editor::FileErrors</name>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>la sua cartella non esiste</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>accesso negato</translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation>il file è usato da un altro programma</translation>
    </message>
    <message>
        <source>another program is writing the file</source>
        <translation>un altro programma sta scrivendo il file</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>errore %1</translation>
    </message>
</context>
<context>
    <name>editor::Import</name>
    <message>
        <source>no name</source>
        <translation>nessun nome</translation>
    </message>
    <message>
        <source>no fax number</source>
        <translation>nessun numero di fax</translation>
    </message>
    <message>
        <source>no e-mail address</source>
        <translation>nessun indirizzo e-mail</translation>
    </message>
    <message>
        <source>the name holds characters the device cannot show (only letters without accents, digits and punctuation)</source>
        <translation>il nome contiene caratteri che il dispositivo non può mostrare (solo lettere senza accenti, cifre e punteggiatura)</translation>
    </message>
    <message>
        <source>the fax number holds characters other than 0-9 * # : = -</source>
        <translation>il numero di fax contiene caratteri diversi da 0-9 * # : = -</translation>
    </message>
    <message>
        <source>the e-mail address holds characters other than A-Z a-z 0-9 @ . - _</source>
        <translation>l'indirizzo e-mail contiene caratteri diversi da A-Z a-z 0-9 @ . - _</translation>
    </message>
    <message>
        <source>the name or number column is empty or missing</source>
        <translation>la colonna del nome o del numero è vuota o manca</translation>
    </message>
    <message>
        <source>neither a contact nor a list</source>
        <translation>né un contatto né una lista</translation>
    </message>
    <message>
        <source>a list that contains itself</source>
        <translation>una lista che contiene sé stessa</translation>
    </message>
    <message>
        <source>a card that could not be read</source>
        <translation>una scheda che non si è potuta leggere</translation>
    </message>
    <message>
        <source>an address of another mail system than e-mail</source>
        <translation>un indirizzo di un sistema di posta diverso dall'e-mail</translation>
    </message>
    <message>
        <source>a mail recipient, not a fax contact</source>
        <translation>un destinatario di posta, non un contatto fax</translation>
    </message>
    <message>
        <source>no contact or list of that name</source>
        <translation>nessun contatto o lista con quel nome</translation>
    </message>
    <message>
        <source>the list is full</source>
        <translation>la lista è piena</translation>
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
        <translation>Voci fax</translation>
    </message>
    <message>
        <source>Fax groups</source>
        <translation>Gruppi fax</translation>
    </message>
    <message>
        <source>E-mail entries</source>
        <translation>Voci e-mail</translation>
    </message>
    <message>
        <source>E-mail groups</source>
        <translation>Gruppi e-mail</translation>
    </message>
    <message>
        <source>Server addresses</source>
        <translation>Indirizzi server</translation>
    </message>
    <message>
        <source>E-mail subject</source>
        <translation>Oggetto e-mail</translation>
    </message>
    <message>
        <source>E-mail body</source>
        <translation>Testo e-mail</translation>
    </message>
    <message>
        <source>PC fax entries</source>
        <translation>Voci fax da PC</translation>
    </message>
    <message>
        <source>PC fax groups</source>
        <translation>Gruppi fax da PC</translation>
    </message>
</context>
</TS>