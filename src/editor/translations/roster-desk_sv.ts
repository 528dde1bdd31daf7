<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>editor::BookEdits</name>
    <message>
        <source>%1 has room for %2 more, %3 were chosen</source>
        <translation>%1 har plats för %2 till, %3 valdes</translation>
    </message>
</context>
<context>
    <name>editor::CBookFiles</name>
    <message>
        <source>the file is no backup of the device's address book, or it is damaged</source>
        <translation>filen är ingen säkerhetskopia av enhetens adressbok, eller så är den skadad</translation>
    </message>
    <message>
        <source>the file holds data Roster Desk does not know</source>
        <translation>filen innehåller data som Roster Desk inte känner till</translation>
    </message>
    <message>
        <source>the file holds more entries than the device's lists take</source>
        <translation>filen innehåller fler poster än enhetens listor rymmer</translation>
    </message>
</context>
<context>
    <name>editor::CConflictDlg</name>
    <message>
        <source>changed on both sides</source>
        <translation>ändrad på båda sidor</translation>
    </message>
    <message>
        <source>changed there</source>
        <translation>ändrad där</translation>
    </message>
    <message>
        <source>changed here</source>
        <translation>ändrad här</translation>
    </message>
    <message>
        <source>&amp;Lists that changed:</source>
        <translation>&amp;Ändrade listor:</translation>
    </message>
    <message>
        <source>Lists that changed</source>
        <translation>Ändrade listor</translation>
    </message>
    <message>
        <source>Keep for this list</source>
        <translation>Behåll för den här listan</translation>
    </message>
    <message>
        <source>&amp;Keep your version</source>
        <translation>Behåll din &amp;version</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>Din</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>C&amp;ontinue</source>
        <translation>&amp;Fortsätt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>%1: %2; keeping %3</source>
        <translation>%1: %2; %3 behålls</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>din</translation>
    </message>
    <message>
        <source>new</source>
        <translation>ny</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>ändrad</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>borttagen</translation>
    </message>
</context>
<context>
    <name>editor::CDeviceLink</name>
    <message>
        <source>ready</source>
        <translation>redo</translation>
    </message>
    <message>
        <source>no device driver is installed (looked for %1)</source>
        <translation>ingen enhetsdrivrutin installerad (sökte efter %1)</translation>
    </message>
    <message>
        <source>the device is busy; try again in a moment</source>
        <translation>enheten är upptagen; försök igen om en stund</translation>
    </message>
    <message>
        <source>the device is in use by another program</source>
        <translation>enheten används av ett annat program</translation>
    </message>
    <message>
        <source>the device refused the password</source>
        <translation>enheten avvisade lösenordet</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>avbrutet</translation>
    </message>
    <message>
        <source>the device's answer was garbled (%1)</source>
        <translation>enhetens svar var oläsligt (%1)</translation>
    </message>
    <message>
        <source>more entries than the device holds (%1)</source>
        <translation>fler poster än enheten rymmer (%1)</translation>
    </message>
    <message>
        <source>out of memory (%1)</source>
        <translation>slut på minne (%1)</translation>
    </message>
    <message>
        <source>not ready (status %1)</source>
        <translation>inte redo (status %1)</translation>
    </message>
    <message>
        <source>the device reported an error (%1)</source>
        <translation>enheten rapporterade ett fel (%1)</translation>
    </message>
    <message>
        <source>the device did not answer (%1)</source>
        <translation>enheten svarade inte (%1)</translation>
    </message>
</context>
<context>
    <name>editor::CEntryForm</name>
    <message>
        <source>%1  (no such entry)</source>
        <translation>%1  (ingen sådan post)</translation>
    </message>
    <message>
        <source>No entry chosen in %1.</source>
        <translation>Ingen post vald i %1.</translation>
    </message>
    <message>
        <source>%1, number %2</source>
        <translation>%1, nummer %2</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Redigera %1</translation>
    </message>
    <message>
        <source>Change number</source>
        <translation>Ändra nummer</translation>
    </message>
    <message>
        <source>a group holds at most %1 members</source>
        <translation>en grupp har högst %1 medlemmar</translation>
    </message>
    <message>
        <source>Change members</source>
        <translation>Ändra medlemmar</translation>
    </message>
</context>
<context>
    <name>editor::CImportReportDlg</name>
    <message>
        <source>Import Report</source>
        <translation>Importrapport</translation>
    </message>
    <message numerus="yes">
        <source>%n entries added to %1.</source>
        <translation>
            <numerusform>%n post lades till i %1.</numerusform><numerusform>%n poster lades till i %1.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n of the source's entries left out, each with the reason below.</source>
        <translation>
            <numerusform>%n post från källan utelämnades, med orsaken nedan.</numerusform><numerusform>%n poster från källan utelämnades, var och en med orsaken nedan.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n entries got another number, as theirs was taken.</source>
        <translation>
            <numerusform>%n post fick ett annat nummer, eftersom dess var upptaget.</numerusform><numerusform>%n poster fick ett annat nummer, eftersom deras var upptaget.</numerusform></translation>
    </message>
    <message>
        <source>Undo takes the import back; nothing is written yet.</source>
        <translation>Ångra tar tillbaka importen; inget har skrivits än.</translation>
    </message>
    <message>
        <source>&amp;Added</source>
        <translation>&amp;Tillagda</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Tillagda</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anmärkning</translation>
    </message>
    <message>
        <source>number %1 was taken</source>
        <translation>nummer %1 var upptaget</translation>
    </message>
    <message>
        <source>&amp;Left out</source>
        <translation>&amp;Utelämnade</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Utelämnade</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Orsak</translation>
    </message>
    <message>
        <source>Nothing was left out.</source>
        <translation>Inget utelämnades.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
</context>
<context>
    <name>editor::CListModel</name>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (saknas)</translation>
    </message>
</context>
<context>
    <name>editor::CListNav</name>
    <message>
        <source>Lists</source>
        <translation>Listor</translation>
    </message>
</context>
<context>
    <name>editor::CMainWindow</name>
    <message>
        <source>&amp;Read from Device</source>
        <translation>&amp;Läs från enheten</translation>
    </message>
    <message>
        <source>&amp;Write to Device</source>
        <translation>&amp;Skriv till enheten</translation>
    </message>
    <message>
        <source>&amp;Open Address Book File...</source>
        <translation>&amp;Öppna adressboksfil...</translation>
    </message>
    <message>
        <source>&amp;Save Address Book File</source>
        <translation>S&amp;para adressboksfil</translation>
    </message>
    <message>
        <source>&amp;New Entry</source>
        <translation>&amp;Ny post</translation>
    </message>
    <message>
        <source>Dup&amp;licate Entry</source>
        <translation>&amp;Duplicera post</translation>
    </message>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>&amp;Ta bort post</translation>
    </message>
    <message>
        <source>&amp;Copy to PC Fax Entries</source>
        <translation>&amp;Kopiera till PC-faxposter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ångra</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gör om</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Sök</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importera...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportera...</translation>
    </message>
    <message>
        <source>&amp;Back Up Device...</source>
        <translation>Säkerhets&amp;kopiera enheten...</translation>
    </message>
    <message>
        <source>Re&amp;store...</source>
        <translation>&amp;Återställ...</translation>
    </message>
    <message>
        <source>&amp;Print Fax Speed Dials...</source>
        <translation>Skriv &amp;ut faxkortnummer...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;About Roster Desk</source>
        <translation>&amp;Om Roster Desk</translation>
    </message>
    <message>
        <source>About Roster Desk</source>
        <translation>Om Roster Desk</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Roster Desk&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;The address book editor of the Varno Quorin 2950MFP: the device's fax speed dials and e-mail addresses, and the PC-fax address book.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Roster Desk&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Adressboksredigeraren för Varno Quorin 2950MFP: enhetens faxkortnummer och e-postadresser samt PC-faxadressboken.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>&amp;Enhet</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>&amp;Lists</source>
        <translation>&amp;Listor</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>Sö&amp;k:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Names, numbers, addresses...</source>
        <translation>Namn, nummer, adresser...</translation>
    </message>
    <message>
        <source>En&amp;tries</source>
        <translation>Pos&amp;ter</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Poster</translation>
    </message>
    <message>
        <source>&amp;Copy to Fax Entries</source>
        <translation>&amp;Kopiera till faxposter</translation>
    </message>
    <message>
        <source>The device's address book has not been read yet.</source>
        <translation>Enhetens adressbok har inte lästs än.</translation>
    </message>
    <message>
        <source>%1: %2 entries, but the list holds only %3. Delete %4 before writing.</source>
        <translation>%1: %2 poster, men listan rymmer bara %3. Ta bort %4 innan du skriver.</translation>
    </message>
    <message>
        <source>%1 is full (%2 of %3): delete an entry to make room for a new one.</source>
        <translation>%1 är full (%2 av %3): ta bort en post för att få plats med en ny.</translation>
    </message>
    <message>
        <source>%1 is nearly full: %2 of %3 used, room for %4 more.</source>
        <translation>%1 är nästan full: %2 av %3 används, plats för %4 till.</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>inte läst</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>inte läsbar</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%1 av %2 används</translation>
    </message>
    <message>
        <source>%1[*]</source>
        <translation>%1[*]</translation>
    </message>
    <message>
        <source>Device: looking...</source>
        <translation>Enhet: söker...</translation>
    </message>
    <message>
        <source>Device: no driver installed</source>
        <translation>Enhet: ingen drivrutin installerad</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Enhet: %1</translation>
    </message>
    <message>
        <source>Device: ready</source>
        <translation>Enhet: redo</translation>
    </message>
    <message>
        <source> - changes not written</source>
        <translation> – ändringar inte skrivna</translation>
    </message>
    <message>
        <source>Read %1</source>
        <translation>Läst %1</translation>
    </message>
    <message>
        <source>PC fax: %1</source>
        <translation>PC-fax: %1</translation>
    </message>
    <message>
        <source> (not saved)</source>
        <translation> (inte sparad)</translation>
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device.</source>
        <translation>Enhetens adressbok har ändringar som inte har skrivits till enheten.</translation>
    </message>
    <message>
        <source>&amp;Quit without Writing</source>
        <translation>Avsluta &amp;utan att skriva</translation>
    </message>
    <message>
        <source>The PC-fax address book has changes that are not saved.</source>
        <translation>PC-faxadressboken har ändringar som inte har sparats.</translation>
    </message>
    <message>
        <source>&amp;Quit without Saving</source>
        <translation>Avsluta &amp;utan att spara</translation>
    </message>
    <message>
        <source>The device is not there: no device driver is installed (Roster Desk looks for %1). Install the Quorin 2950MFP's driver, or, to try Roster Desk without the device, the simulated device (the trellis-device-simulator package). The PC-fax address book can be edited meanwhile; the device's book is read as soon as the driver is there.</source>
        <translation>Enheten finns inte: ingen enhetsdrivrutin är installerad (Roster Desk söker efter %1). Installera drivrutinen för Quorin 2950MFP eller, för att prova Roster Desk utan enheten, den simulerade enheten (paketet trellis-device-simulator). PC-faxadressboken kan redigeras under tiden; enhetens adressbok läses så snart drivrutinen finns.</translation>
    </message>
    <message>
        <source>The device is not ready: %1. Switch it on and connect it; its address book is read as soon as it is ready.</source>
        <translation>Enheten är inte redo: %1. Slå på och anslut den; dess adressbok läses så snart den är redo.</translation>
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device. Reading it again discards them.</source>
        <translation>Enhetens adressbok har ändringar som inte har skrivits till enheten. Läses den igen försvinner de.</translation>
    </message>
    <message>
        <source>&amp;Discard and Read</source>
        <translation>&amp;Kasta och läs</translation>
    </message>
    <message>
        <source>The device's address book could not be read: %1.</source>
        <translation>Enhetens adressbok kunde inte läsas: %1.</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Läs från enheten</translation>
    </message>
    <message>
        <source>Reading the device was cancelled. Read from Device (F5) reads it.</source>
        <translation>Läsningen av enheten avbröts. ”Läs från enheten” (F5) läser den.</translation>
    </message>
    <message>
        <source>Write to Device</source>
        <translation>Skriv till enheten</translation>
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up in %1 (error %2).</source>
        <translation>Inget skrevs: enhetens adressbok kunde inte säkerhetskopieras i %1 (fel %2).</translation>
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up to %1 (%2).</source>
        <translation>Inget skrevs: enhetens adressbok kunde inte säkerhetskopieras till %1 (%2).</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>fel %1</translation>
    </message>
    <message>
        <source>Nothing can be written to the device</source>
        <translation>Inget kan skrivas till enheten</translation>
    </message>
    <message>
        <source>Nothing to write: the device holds these entries already.</source>
        <translation>Inget att skriva: enheten har redan de här posterna.</translation>
    </message>
    <message>
        <source>Nothing was written: %1.</source>
        <translation>Inget skrevs: %1.</translation>
    </message>
    <message>
        <source>Device Changed</source>
        <translation>Enheten har ändrats</translation>
    </message>
    <message>
        <source>The device's address book was changed since Roster Desk read it (by another program or at the device). Nothing has been written. For each list, take the device's version or keep yours; then the write goes on with what you chose.</source>
        <translation>Enhetens adressbok har ändrats sedan Roster Desk läste den (av ett annat program eller på enheten). Inget har skrivits. Ta för varje lista enhetens version eller behåll din; sedan fortsätter skrivningen med ditt val.</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>På enheten</translation>
    </message>
    <message>
        <source>&amp;Take the device's version</source>
        <translation>&amp;Ta enhetens version</translation>
    </message>
    <message>
        <source>Take the device's changes</source>
        <translation>Ta enhetens ändringar</translation>
    </message>
    <message>
        <source>The device's address book could not be written: %1. The device's book as it was is backed up in %2; your changes are still here.</source>
        <translation>Enhetens adressbok kunde inte skrivas: %1. Enhetens adressbok som den var är säkerhetskopierad i %2; dina ändringar finns kvar här.</translation>
    </message>
    <message>
        <source>Written to the device; its book as it was is backed up in %1.</source>
        <translation>Skrivet till enheten; dess adressbok som den var är säkerhetskopierad i %1.</translation>
    </message>
    <message>
        <source>Nothing was written: the device keeps changing while Roster Desk writes. Try again later.</source>
        <translation>Inget skrevs: enheten ändras hela tiden medan Roster Desk skriver. Försök igen senare.</translation>
    </message>
    <message>
        <source>New Entry</source>
        <translation>Ny post</translation>
    </message>
    <message>
        <source>%1 is full: delete an entry to make room.</source>
        <translation>%1 är full: ta bort en post för att få plats.</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Ny post</translation>
    </message>
    <message>
        <source>Duplicate Entry</source>
        <translation>Duplicera post</translation>
    </message>
    <message>
        <source>%1 has no room for %2 more entries.</source>
        <translation>%1 har inte plats för %2 poster till.</translation>
    </message>
    <message>
        <source>Duplicate entry</source>
        <translation>Duplicera post</translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n entries</source>
        <translation>
            <numerusform>Duplicera %n post</numerusform><numerusform>Duplicera %n poster</numerusform></translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Ta bort post</translation>
    </message>
    <message>
        <source>The groups %1 list this entry. Deleting takes it out of them.</source>
        <translation>Grupperna %1 innehåller den här posten. Borttagningen tar bort den ur dem.</translation>
    </message>
    <message>
        <source>The groups %1 list some of these entries. Deleting takes them out of them.</source>
        <translation>Grupperna %1 innehåller några av de här posterna. Borttagningen tar bort dem ur grupperna.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Ta bort post</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n entries</source>
        <translation>
            <numerusform>Ta bort %n post</numerusform><numerusform>Ta bort %n poster</numerusform></translation>
    </message>
    <message>
        <source>Copy Entries</source>
        <translation>Kopiera poster</translation>
    </message>
    <message>
        <source>The device's address book has not been read.</source>
        <translation>Enhetens adressbok har inte lästs.</translation>
    </message>
    <message>
        <source>Nothing was copied: %1.</source>
        <translation>Inget kopierades: %1.</translation>
    </message>
    <message>
        <source>Copy entry</source>
        <translation>Kopiera post</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n entries</source>
        <translation>
            <numerusform>Kopiera %n post</numerusform><numerusform>Kopiera %n poster</numerusform></translation>
    </message>
    <message>
        <source>%1 %2 "%3"</source>
        <translation>%1 %2 ”%3”</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1 until these are put right:</source>
        <translation>%1 förrän det här har rättats:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... och %1 till</translation>
    </message>
    <message>
        <source>The PC-fax address book %1 could not be read: %2. Open another file (Ctrl+O).</source>
        <translation>PC-faxadressboken %1 kunde inte läsas: %2. Öppna en annan fil (Ctrl+O).</translation>
    </message>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>&amp;Kasta ändringarna</translation>
    </message>
    <message>
        <source>Open Address Book File</source>
        <translation>Öppna adressboksfil</translation>
    </message>
    <message>
        <source>PC-fax address books (*.gad);;All files (*)</source>
        <translation>PC-faxadressböcker (*.gad);;Alla filer (*)</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 kunde inte öppnas: %2.</translation>
    </message>
    <message>
        <source>The PC-fax address book cannot be saved</source>
        <translation>PC-faxadressboken kan inte sparas</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 har sparats.</translation>
    </message>
    <message>
        <source>Save Address Book File</source>
        <translation>Spara adressboksfil</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. Your changes are still here.</source>
        <translation>%1 sparades inte: %2. Dina ändringar finns kvar här.</translation>
    </message>
    <message>
        <source>Address Book File Changed</source>
        <translation>Adressboksfilen har ändrats</translation>
    </message>
    <message>
        <source>Another program changed %1 since Roster Desk read it. Nothing has been saved. For each list, take the file's version or keep yours; then the save goes on with what you chose.</source>
        <translation>Ett annat program har ändrat %1 sedan Roster Desk läste den. Inget har sparats. Ta för varje lista filens version eller behåll din; sedan fortsätter sparandet med ditt val.</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>I filen</translation>
    </message>
    <message>
        <source>&amp;Take the file's version</source>
        <translation>&amp;Ta filens version</translation>
    </message>
    <message>
        <source>Take the file's changes</source>
        <translation>Ta filens ändringar</translation>
    </message>
    <message>
        <source>Roster Desk</source>
        <translation>Roster Desk</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>S&amp;para</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation>Faxkortnummer</translation>
    </message>
    <message>
        <source>Print Fax Speed Dials</source>
        <translation>Skriv ut faxkortnummer</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 kunde inte skrivas.</translation>
    </message>
    <message>
        <source>The printer %1 could not be used.</source>
        <translation>Skrivaren %1 kunde inte användas.</translation>
    </message>
    <message>
        <source>The fax speed dials are saved in %1.</source>
        <translation>Faxkortnumren har sparats i %1.</translation>
    </message>
    <message>
        <source>The fax speed dials went to %1.</source>
        <translation>Faxkortnumren skickades till %1.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Nothing can be imported: the device's address book is not read, and the PC-fax address book could not be read.</source>
        <translation>Inget kan importeras: enhetens adressbok är inte läst, och PC-faxadressboken kunde inte läsas.</translation>
    </message>
    <message>
        <source>Nothing was imported: the file could not be read (%1).</source>
        <translation>Inget importerades: filen kunde inte läsas (%1).</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported: %1 has no room for %n more entries.</source>
        <translation>
            <numerusform>Inget importerades: %1 har inte plats för %n post till.</numerusform><numerusform>Inget importerades: %1 har inte plats för %n poster till.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Import %n entries</source>
        <translation>
            <numerusform>Importera %n post</numerusform><numerusform>Importera %n poster</numerusform></translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Exportera %1</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-filer (*.csv);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>%1 was not written: %2. A file that was there is as it was.</source>
        <translation>%1 skrevs inte: %2. En befintlig fil är som den var.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n entries of %1 to %2.</source>
        <translation>
            <numerusform>%n post i %1 exporterades till %2.</numerusform><numerusform>%n poster i %1 exporterades till %2.</numerusform></translation>
    </message>
    <message>
        <source>Back Up Device</source>
        <translation>Säkerhetskopiera enheten</translation>
    </message>
    <message>
        <source>Device backups (*.pab);;All files (*)</source>
        <translation>Säkerhetskopior av enheten (*.pab);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Nothing was backed up: the device's address book could not be read: %1.</source>
        <translation>Inget säkerhetskopierades: enhetens adressbok kunde inte läsas: %1.</translation>
    </message>
    <message>
        <source>The device's address book is backed up in %1.</source>
        <translation>Enhetens adressbok är säkerhetskopierad i %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>The device's address book has not been read. A restored backup takes its place in Roster Desk, to be written with Write to Device; read the device first (F5).</source>
        <translation>Enhetens adressbok har inte lästs. En återställd säkerhetskopia tar dess plats i Roster Desk och skrivs med ”Skriv till enheten”; läs enheten först (F5).</translation>
    </message>
    <message>
        <source>%1 could not be restored: %2. Nothing was changed.</source>
        <translation>%1 kunde inte återställas: %2. Inget ändrades.</translation>
    </message>
    <message>
        <source>%1 holds what the device's lists hold already.</source>
        <translation>%1 innehåller det som enhetens listor redan innehåller.</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Återställ %1</translation>
    </message>
    <message>
        <source>Restored %1: Write to Device (Ctrl+S) puts it on the device; Undo takes it back.</source>
        <translation>%1 har återställts: ”Skriv till enheten” (Ctrl+S) lägger det på enheten; Ångra tar tillbaka det.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 finns inte.</translation>
    </message>
    <message>
        <source>%1 is none of the files Roster Desk opens: PC-fax address books (.gad), device backups (.pab), vCard files (.vcf) and CSV files (.csv).</source>
        <translation>%1 är ingen av de filer som Roster Desk öppnar: PC-faxadressböcker (.gad), säkerhetskopior av enheten (.pab), vCard-filer (.vcf) och CSV-filer (.csv).</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Fler verktyg</translation>
    </message>
    <message>
        <source>on the device</source>
        <translation>på enheten</translation>
    </message>
    <message>
        <source>in the file</source>
        <translation>i filen</translation>
    </message>
</context>
<context>
    <name>editor::CPcFaxFile</name>
    <message>
        <source>the file is no PC-fax address book</source>
        <translation>filen är ingen PC-faxadressbok</translation>
    </message>
    <message>
        <source>the file holds more entries than an address book takes</source>
        <translation>filen innehåller fler poster än en adressbok rymmer</translation>
    </message>
    <message>
        <source>the file was changed by another program</source>
        <translation>filen har ändrats av ett annat program</translation>
    </message>
</context>
<context>
    <name>editor::CSpeedDialSheet</name>
    <message>
        <source>Fax groups</source>
        <translation>Faxgrupper</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Medlemmar</translation>
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation>Faxkortnummer</translation>
    </message>
    <message>
        <source>Varno Quorin 2950MFP</source>
        <translation>Varno Quorin 2950MFP</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Utskrivet %1</translation>
    </message>
    <message>
        <source>includes changes not yet written to the device</source>
        <translation>innehåller ändringar som ännu inte har skrivits till enheten</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Faxnummer</translation>
    </message>
    <message>
        <source>The device holds no fax entries.</source>
        <translation>Enheten har inga faxposter.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sida %1 av %2</translation>
    </message>
</context>
<context>
    <name>editor::CWritePreviewDlg</name>
    <message>
        <source>Write to Device</source>
        <translation>Skriv till enheten</translation>
    </message>
    <message>
        <source>These changes will be written to the device. Its address book as it is now is backed up first to %1.</source>
        <translation>De här ändringarna skrivs till enheten. Dess adressbok som den är nu säkerhetskopieras först till %1.</translation>
    </message>
    <message>
        <source>Changes to write</source>
        <translation>Ändringar som skrivs</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändring</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 removed</source>
        <translation>%1 tillagda, %2 ändrade, %3 borttagna</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Tillagda</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Ändrad</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Borttagen</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Skriv</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>editor::FieldRules</name>
    <message>
        <source>holds a control character, which cannot be stored</source>
        <translation>innehåller ett styrtecken, som inte kan sparas</translation>
    </message>
    <message>
        <source>the device shows only plain ASCII: letters without accents, digits, spaces and punctuation</source>
        <translation>enheten visar bara enkel ASCII: bokstäver utan accenter, siffror, blanksteg och skiljetecken</translation>
    </message>
    <message>
        <source>a fax number holds only the digits 0-9 and * # : = -</source>
        <translation>ett faxnummer innehåller bara siffrorna 0-9 och * # : = -</translation>
    </message>
    <message>
        <source>an e-mail address holds only A-Z, a-z, 0-9 and @ . - _</source>
        <translation>en e-postadress innehåller bara A-Z, a-z, 0-9 och @ . - _</translation>
    </message>
    <message>
        <source>%1 is needed</source>
        <translation>%1 behövs</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>holds half of a character, which cannot be stored</source>
        <translation>innehåller ett halvt tecken, som inte kan sparas</translation>
    </message>
    <message>
        <source>too long: %1 characters, at most %2</source>
        <translation>för lång: %1 tecken, högst %2</translation>
    </message>
    <message>
        <source>too long for the device: %1 bytes in UTF-8, it takes %2</source>
        <translation>för lång för enheten: %1 byte i UTF-8, den tar %2</translation>
    </message>
    <message>
        <source>the number must be from 1 to %1</source>
        <translation>numret måste vara från 1 till %1</translation>
    </message>
    <message>
        <source>number %1 is taken by "%2"</source>
        <translation>nummer %1 används av ”%2”</translation>
    </message>
    <message>
        <source>entry %1 is listed twice</source>
        <translation>post %1 står med två gånger</translation>
    </message>
    <message>
        <source>member %1 is not in %2</source>
        <translation>medlem %1 finns inte i %2</translation>
    </message>
    <message>
        <source>%1 entries, but only %2 fit</source>
        <translation>%1 poster, men bara %2 får plats</translation>
    </message>
</context>
<context>
    <name>editor::Fields</name>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Faxnummer</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Medlemmar</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>E-postadress</translation>
    </message>
    <message>
        <source>Server type</source>
        <translation>Servertyp</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Detail 1</source>
        <translation>Uppgift 1</translation>
    </message>
    <message>
        <source>Detail 2</source>
        <translation>Uppgift 2</translation>
    </message>
    <message>
        <source>Detail 3</source>
        <translation>Uppgift 3</translation>
    </message>
    <message>
        <source>Detail 4</source>
        <translation>Uppgift 4</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Ämne</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Företag</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anmärkning</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>Kommunikationsläge</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registrerad</translation>
    </message>
    <message>
        <source>Further text</source>
        <translation>Ytterligare text</translation>
    </message>
</context>
<context>
    <name>editor::FileErrors</name>
    <message>
        <source>the file does not exist</source>
        <translation>filen finns inte</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>dess mapp finns inte</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>åtkomst nekad</translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation>filen används av ett annat program</translation>
    </message>
    <message>
        <source>another program is writing the file</source>
        <translation>ett annat program skriver filen</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disken är full</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>slut på minne</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>fel %1</translation>
    </message>
</context>
<context>
    <name>editor::Import</name>
    <message>
        <source>no name</source>
        <translation>inget namn</translation>
    </message>
    <message>
        <source>no fax number</source>
        <translation>inget faxnummer</translation>
    </message>
    <message>
        <source>no e-mail address</source>
        <translation>ingen e-postadress</translation>
    </message>
    <message>
        <source>the name holds characters the device cannot show (only letters without accents, digits and punctuation)</source>
        <translation>namnet innehåller tecken som enheten inte kan visa (bara bokstäver utan accenter, siffror och skiljetecken)</translation>
    </message>
    <message>
        <source>the fax number holds characters other than 0-9 * # : = -</source>
        <translation>faxnumret innehåller andra tecken än 0-9 * # : = -</translation>
    </message>
    <message>
        <source>the e-mail address holds characters other than A-Z a-z 0-9 @ . - _</source>
        <translation>e-postadressen innehåller andra tecken än A-Z a-z 0-9 @ . - _</translation>
    </message>
    <message>
        <source>the name or number column is empty or missing</source>
        <translation>namn- eller nummerkolumnen är tom eller saknas</translation>
    </message>
    <message>
        <source>neither a contact nor a list</source>
        <translation>varken en kontakt eller en lista</translation>
    </message>
    <message>
        <source>a list that contains itself</source>
        <translation>en lista som innehåller sig själv</translation>
    </message>
    <message>
        <source>a card that could not be read</source>
        <translation>ett kort som inte kunde läsas</translation>
    </message>
    <message>
        <source>an address of another mail system than e-mail</source>
        <translation>en adress i ett annat postsystem än e-post</translation>
    </message>
    <message>
        <source>a mail recipient, not a fax contact</source>
        <translation>en postmottagare, inte en faxkontakt</translation>
    </message>
    <message>
        <source>no contact or list of that name</source>
        <translation>ingen kontakt eller lista med det namnet</translation>
    </message>
    <message>
        <source>the list is full</source>
        <translation>listan är full</translation>
    </message>
    <message>
        <source>reason %1</source>
        <translation>orsak %1</translation>
    </message>
</context>
<context>
    <name>editor::Lists</name>
    <message>
        <source>Fax entries</source>
        <translation>Faxposter</translation>
    </message>
    <message>
        <source>Fax groups</source>
        <translation>Faxgrupper</translation>
    </message>
    <message>
        <source>E-mail entries</source>
        <translation>E-postposter</translation>
    </message>
    <message>
        <source>E-mail groups</source>
        <translation>E-postgrupper</translation>
    </message>
    <message>
        <source>Server addresses</source>
        <translation>Serveradresser</translation>
    </message>
    <message>
        <source>E-mail subject</source>
        <translation>E-postämne</translation>
    </message>
    <message>
        <source>E-mail body</source>
        <translation>E-posttext</translation>
    </message>
    <message>
        <source>PC fax entries</source>
        <translation>PC-faxposter</translation>
    </message>
    <message>
        <source>PC fax groups</source>
        <translation>PC-faxgrupper</translation>
    </message>
</context>
</TS>