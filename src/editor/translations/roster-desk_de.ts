<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>editor::BookEdits</name>
    <message>
        <source>%1 has room for %2 more, %3 were chosen</source>
        <translation>%1 hat Platz für %2 weitere, gewählt wurden %3</translation>
    </message>
</context>
<context>
    <name>editor::CBookFiles</name>
    <message>
        <source>the file is no backup of the device's address book, or it is damaged</source>
        <translation>die Datei ist keine Sicherung des Adressbuchs des Geräts, oder sie ist beschädigt</translation>
    </message>
    <message>
        <source>the file holds data Roster Desk does not know</source>
        <translation>die Datei enthält Daten, die Roster Desk nicht kennt</translation>
    </message>
    <message>
        <source>the file holds more entries than the device's lists take</source>
        <translation>die Datei enthält mehr Einträge, als die Listen des Geräts aufnehmen</translation>
    </message>
</context>
<context>
    <name>editor::CConflictDlg</name>
    <message>
        <source>changed on both sides</source>
        <translation>auf beiden Seiten geändert</translation>
    </message>
    <message>
        <source>changed there</source>
        <translation>dort geändert</translation>
    </message>
    <message>
        <source>changed here</source>
        <translation>hier geändert</translation>
    </message>
    <message>
        <source>&amp;Lists that changed:</source>
        <translation>&amp;Geänderte Listen:</translation>
    </message>
    <message>
        <source>Lists that changed</source>
        <translation>Geänderte Listen</translation>
    </message>
    <message>
        <source>Keep for this list</source>
        <translation>Für diese Liste behalten</translation>
    </message>
    <message>
        <source>&amp;Keep your version</source>
        <translation>Ihre &amp;Version behalten</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>Ihre</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>C&amp;ontinue</source>
        <translation>&amp;Fortfahren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1: %2; keeping %3</source>
        <translation>%1: %2; %3 wird behalten</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>Ihre Version</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>entfernt</translation>
    </message>
</context>
<context>
    <name>editor::CDeviceLink</name>
    <message>
        <source>ready</source>
        <translation>bereit</translation>
    </message>
    <message>
        <source>no device driver is installed (looked for %1)</source>
        <translation>kein Gerätetreiber installiert (gesucht unter %1)</translation>
    </message>
    <message>
        <source>the device is busy; try again in a moment</source>
        <translation>das Gerät ist beschäftigt; versuchen Sie es gleich noch einmal</translation>
    </message>
    <message>
        <source>the device is in use by another program</source>
        <translation>das Gerät wird von einem anderen Programm verwendet</translation>
    </message>
    <message>
        <source>the device refused the password</source>
        <translation>das Gerät hat das Kennwort abgelehnt</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>the device's answer was garbled (%1)</source>
        <translation>die Antwort des Geräts war fehlerhaft (%1)</translation>
    </message>
    <message>
        <source>more entries than the device holds (%1)</source>
        <translation>mehr Einträge, als das Gerät aufnimmt (%1)</translation>
    </message>
    <message>
        <source>out of memory (%1)</source>
        <translation>nicht genügend Arbeitsspeicher (%1)</translation>
    </message>
    <message>
        <source>not ready (status %1)</source>
        <translation>nicht bereit (Status %1)</translation>
    </message>
    <message>
        <source>the device reported an error (%1)</source>
        <translation>das Gerät hat einen Fehler gemeldet (%1)</translation>
    </message>
    <message>
        <source>the device did not answer (%1)</source>
        <translation>das Gerät hat nicht geantwortet (%1)</translation>
    </message>
</context>
<context>
    <name>editor::CEntryForm</name>
    <message>
        <source>%1  (no such entry)</source>
        <translation>%1  (kein solcher Eintrag)</translation>
    </message>
    <message>
        <source>No entry chosen in %1.</source>
        <translation>In %1 ist kein Eintrag gewählt.</translation>
    </message>
    <message>
        <source>%1, number %2</source>
        <translation>%1, Nummer %2</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Change number</source>
        <translation>Nummer ändern</translation>
    </message>
    <message>
        <source>a group holds at most %1 members</source>
        <translation>eine Gruppe hat höchstens %1 Mitglieder</translation>
    </message>
    <message>
        <source>Change members</source>
        <translation>Mitglieder ändern</translation>
    </message>
</context>
<context>
    <name>editor::CImportReportDlg</name>
    <message>
        <source>Import Report</source>
        <translation>Importbericht</translation>
    </message>
    <message numerus="yes">
        <source>%n entries added to %1.</source>
        <translation>
            <numerusform>%n Eintrag zu %1 hinzugefügt.</numerusform><numerusform>%n Einträge zu %1 hinzugefügt.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n of the source's entries left out, each with the reason below.</source>
        <translation>
            <numerusform>%n Eintrag der Quelle ausgelassen, mit dem Grund unten.</numerusform><numerusform>%n Einträge der Quelle ausgelassen, jeder mit dem Grund unten.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n entries got another number, as theirs was taken.</source>
        <translation>
            <numerusform>%n Eintrag hat eine andere Nummer erhalten, da seine vergeben war.</numerusform><numerusform>%n Einträge haben eine andere Nummer erhalten, da ihre vergeben war.</numerusform></translation>
    </message>
    <message>
        <source>Undo takes the import back; nothing is written yet.</source>
        <translation>Rückgängig nimmt den Import zurück; noch ist nichts geschrieben.</translation>
    </message>
    <message>
        <source>&amp;Added</source>
        <translation>&amp;Hinzugefügt</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>number %1 was taken</source>
        <translation>Nummer %1 war vergeben</translation>
    </message>
    <message>
        <source>&amp;Left out</source>
        <translation>&amp;Ausgelassen</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Ausgelassen</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Stelle</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Nothing was left out.</source>
        <translation>Nichts wurde ausgelassen.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>editor::CListModel</name>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (fehlt)</translation>
    </message>
</context>
<context>
    <name>editor::CListNav</name>
    <message>
        <source>Lists</source>
        <translation>Listen</translation>
    </message>
</context>
<context>
    <name>editor::CMainWindow</name>
    <message>
        <source>&amp;Read from Device</source>
        <translation>Vom Gerät &amp;lesen</translation>
    </message>
    <message>
        <source>&amp;Write to Device</source>
        <translation>Auf das Gerät &amp;schreiben</translation>
    </message>
    <message>
        <source>&amp;Open Address Book File...</source>
        <translation>Adressbuchdatei ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save Address Book File</source>
        <translation>Adressbuchdatei &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;New Entry</source>
        <translation>&amp;Neuer Eintrag</translation>
    </message>
    <message>
        <source>Dup&amp;licate Entry</source>
        <translation>Eintrag dup&amp;lizieren</translation>
    </message>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>Eintrag l&amp;öschen</translation>
    </message>
    <message>
        <source>&amp;Copy to PC Fax Entries</source>
        <translation>In PC-Fax-Einträge &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Back Up Device...</source>
        <translation>Gerät s&amp;ichern...</translation>
    </message>
    <message>
        <source>Re&amp;store...</source>
        <translation>&amp;Wiederherstellen...</translation>
    </message>
    <message>
        <source>&amp;Print Fax Speed Dials...</source>
        <translation>Fax-Kurzwahlen &amp;drucken...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;About Roster Desk</source>
        <translation>&amp;Über Roster Desk</translation>
    </message>
    <message>
        <source>About Roster Desk</source>
        <translation>Über Roster Desk</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Roster Desk&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;The address book editor of the Varno Quorin 2950MFP: the device's fax speed dials and e-mail addresses, and the PC-fax address book.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Roster Desk&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Der Adressbuch-Editor des Varno Quorin 2950MFP: die Fax-Kurzwahlen und E-Mail-Adressen des Geräts und das PC-Fax-Adressbuch.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>&amp;Gerät</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Lists</source>
        <translation>&amp;Listen</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>S&amp;uchen:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Names, numbers, addresses...</source>
        <translation>Namen, Nummern, Adressen...</translation>
    </message>
    <message>
        <source>En&amp;tries</source>
        <translation>Ein&amp;träge</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>&amp;Copy to Fax Entries</source>
        <translation>In Fax-Einträge &amp;kopieren</translation>
    </message>
    <message>
        <source>The device's address book has not been read yet.</source>
        <translation>Das Adressbuch des Geräts wurde noch nicht gelesen.</translation>
    </message>
    <message>
        <source>%1: %2 entries, but the list holds only %3. Delete %4 before writing.</source>
        <translation>%1: %2 Einträge, aber die Liste fasst nur %3. Löschen Sie %4 vor dem Schreiben.</translation>
    </message>
    <message>
        <source>%1 is full (%2 of %3): delete an entry to make room for a new one.</source>
        <translation>%1 ist voll (%2 von %3): löschen Sie einen Eintrag, um Platz für einen neuen zu schaffen.</translation>
    </message>
    <message>
        <source>%1 is nearly full: %2 of %3 used, room for %4 more.</source>
        <translation>%1 ist fast voll: %2 von %3 belegt, Platz für %4 weitere.</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>nicht gelesen</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%1 von %2 belegt</translation>
    </message>
    <message>
        <source>%1[*]</source>
        <translation>%1[*]</translation>
    </message>
    <message>
        <source>Device: looking...</source>
        <translation>Gerät: wird gesucht...</translation>
    </message>
    <message>
        <source>Device: no driver installed</source>
        <translation>Gerät: kein Treiber installiert</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Gerät: %1</translation>
    </message>
    <message>
        <source>Device: ready</source>
        <translation>Gerät: bereit</translation>
    </message>
    <message>
        <source> - changes not written</source>
        <translation> – Änderungen nicht geschrieben</translation>
    </message>
    <message>
        <source>Read %1</source>
        <translation>Gelesen %1</translation>
    </message>
    <message>
        <source>PC fax: %1</source>
        <translation>PC-Fax: %1</translation>
    </message>
    <message>
        <source> (not saved)</source>
        <translation> (nicht gespeichert)</translation>
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device.</source>
        <translation>Das Adressbuch des Geräts hat Änderungen, die nicht auf das Gerät geschrieben sind.</translation>
    </message>
    <message>
        <source>&amp;Quit without Writing</source>
        <translation>Beenden &amp;ohne Schreiben</translation>
    </message>
    <message>
        <source>The PC-fax address book has changes that are not saved.</source>
        <translation>Das PC-Fax-Adressbuch hat Änderungen, die nicht gespeichert sind.</translation>
    </message>
    <message>
        <source>&amp;Quit without Saving</source>
        <translation>Beenden &amp;ohne Speichern</translation>
    </message>
    <message>
        <source>The device is not there: no device driver is installed (Roster Desk looks for %1). Install the Quorin 2950MFP's driver, or, to try Roster Desk without the device, the simulated device (the trellis-device-simulator package). The PC-fax address book can be edited meanwhile; the device's book is read as soon as the driver is there.</source>
        <translation>Das Gerät ist nicht da: kein Gerätetreiber installiert (Roster Desk sucht %1). Installieren Sie den Treiber des Quorin 2950MFP oder, um Roster Desk ohne das Gerät auszuprobieren, das simulierte Gerät (Paket trellis-device-simulator). Das PC-Fax-Adressbuch kann inzwischen bearbeitet werden; das Adressbuch des Geräts wird gelesen, sobald der Treiber da ist.</translation>
    </message>
    <message>
        <source>The device is not ready: %1. Switch it on and connect it; its address book is read as soon as it is ready.</source>
        <translation>Das Gerät ist nicht bereit: %1. Schalten Sie es ein und schließen Sie es an; sein Adressbuch wird gelesen, sobald es bereit ist.</translation>
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device. Reading it again discards them.</source>
        <translation>Das Adressbuch des Geräts hat Änderungen, die nicht auf das Gerät geschrieben sind. Erneutes Lesen verwirft sie.</translation>
    </message>
    <message>
        <source>&amp;Discard and Read</source>
        <translation>&amp;Verwerfen und lesen</translation>
    </message>
    <message>
        <source>The device's address book could not be read: %1.</source>
        <translation>Das Adressbuch des Geräts konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Vom Gerät lesen</translation>
    </message>
    <message>
        <source>Reading the device was cancelled. Read from Device (F5) reads it.</source>
        <translation>Das Lesen des Geräts wurde abgebrochen. „Vom Gerät lesen“ (F5) liest es.</translation>
    </message>
    <message>
        <source>Write to Device</source>
        <translation>Auf das Gerät schreiben</translation>
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up in %1 (error %2).</source>
        <translation>Nichts wurde geschrieben: das Adressbuch des Geräts konnte nicht in %1 gesichert werden (Fehler %2).</translation>
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up to %1 (%2).</source>
        <translation>Nichts wurde geschrieben: das Adressbuch des Geräts konnte nicht in %1 gesichert werden (%2).</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>Nothing can be written to the device</source>
        <translation>Nichts kann auf das Gerät geschrieben werden</translation>
    </message>
    <message>
        <source>Nothing to write: the device holds these entries already.</source>
        <translation>Nichts zu schreiben: das Gerät enthält diese Einträge bereits.</translation>
    </message>
    <message>
        <source>Nothing was written: %1.</source>
        <translation>Nichts wurde geschrieben: %1.</translation>
    </message>
    <message>
        <source>Device Changed</source>
        <translation>Gerät geändert</translation>
    </message>
    <message>
        <source>The device's address book was changed since Roster Desk read it (by another program or at the device). Nothing has been written. For each list, take the device's version or keep yours; then the write goes on with what you chose.</source>
        <translation>Das Adressbuch des Geräts wurde geändert, seit Roster Desk es gelesen hat (von einem anderen Programm oder am Gerät). Nichts wurde geschrieben. Übernehmen Sie für jede Liste die Version des Geräts oder behalten Sie Ihre; dann geht das Schreiben mit Ihrer Wahl weiter.</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>Auf dem Gerät</translation>
    </message>
    <message>
        <source>&amp;Take the device's version</source>
        <translation>Version des Geräts &amp;übernehmen</translation>
    </message>
    <message>
        <source>Take the device's changes</source>
        <translation>Änderungen des Geräts übernehmen</translation>
    </message>
    <message>
        <source>The device's address book could not be written: %1. The device's book as it was is backed up in %2; your changes are still here.</source>
        <translation>Das Adressbuch des Geräts konnte nicht geschrieben werden: %1. Das Adressbuch des Geräts, wie es war, ist in %2 gesichert; Ihre Änderungen sind noch hier.</translation>
    </message>
    <message>
        <source>Written to the device; its book as it was is backed up in %1.</source>
        <translation>Auf das Gerät geschrieben; sein Adressbuch, wie es war, ist in %1 gesichert.</translation>
    </message>
    <message>
        <source>Nothing was written: the device keeps changing while Roster Desk writes. Try again later.</source>
        <translation>Nichts wurde geschrieben: das Gerät ändert sich ständig, während Roster Desk schreibt. Versuchen Sie es später noch einmal.</translation>
    </message>
    <message>
        <source>New Entry</source>
        <translation>Neuer Eintrag</translation>
    </message>
    <message>
        <source>%1 is full: delete an entry to make room.</source>
        <translation>%1 ist voll: löschen Sie einen Eintrag, um Platz zu schaffen.</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Neuer Eintrag</translation>
    </message>
    <message>
        <source>Duplicate Entry</source>
        <translation>Eintrag duplizieren</translation>
    </message>
    <message>
        <source>%1 has no room for %2 more entries.</source>
        <translation>%1 hat keinen Platz für %2 weitere Einträge.</translation>
    </message>
    <message>
        <source>Duplicate entry</source>
        <translation>Eintrag duplizieren</translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n entries</source>
        <translation>
            <numerusform>%n Eintrag duplizieren</numerusform><numerusform>%n Einträge duplizieren</numerusform></translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>The groups %1 list this entry. Deleting takes it out of them.</source>
        <translation>Die Gruppen %1 enthalten diesen Eintrag. Beim Löschen wird er aus ihnen entfernt.</translation>
    </message>
    <message>
        <source>The groups %1 list some of these entries. Deleting takes them out of them.</source>
        <translation>Die Gruppen %1 enthalten einige dieser Einträge. Beim Löschen werden sie aus ihnen entfernt.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n entries</source>
        <translation>
            <numerusform>%n Eintrag löschen</numerusform><numerusform>%n Einträge löschen</numerusform></translation>
    </message>
    <message>
        <source>Copy Entries</source>
        <translation>Einträge kopieren</translation>
    </message>
    <message>
        <source>The device's address book has not been read.</source>
        <translation>Das Adressbuch des Geräts wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>Nothing was copied: %1.</source>
        <translation>Nichts wurde kopiert: %1.</translation>
    </message>
    <message>
        <source>Copy entry</source>
        <translation>Eintrag kopieren</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n entries</source>
        <translation>
            <numerusform>%n Eintrag kopieren</numerusform><numerusform>%n Einträge kopieren</numerusform></translation>
    </message>
    <message>
        <source>%1 %2 "%3"</source>
        <translation>%1 %2 „%3“</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1 until these are put right:</source>
        <translation>%1, bis diese behoben sind:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>The PC-fax address book %1 could not be read: %2. Open another file (Ctrl+O).</source>
        <translation>Das PC-Fax-Adressbuch %1 konnte nicht gelesen werden: %2. Öffnen Sie eine andere Datei (Strg+O).</translation>
    </message>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>Änderungen &amp;verwerfen</translation>
    </message>
    <message>
        <source>Open Address Book File</source>
        <translation>Adressbuchdatei öffnen</translation>
    </message>
    <message>
        <source>PC-fax address books (*.gad);;All files (*)</source>
        <translation>PC-Fax-Adressbücher (*.gad);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The PC-fax address book cannot be saved</source>
        <translation>Das PC-Fax-Adressbuch kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 gespeichert.</translation>
    </message>
    <message>
        <source>Save Address Book File</source>
        <translation>Adressbuchdatei speichern</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. Your changes are still here.</source>
        <translation>%1 wurde nicht gespeichert: %2. Ihre Änderungen sind noch hier.</translation>
    </message>
    <message>
        <source>Address Book File Changed</source>
        <translation>Adressbuchdatei geändert</translation>
    </message>
    <message>
        <source>Another program changed %1 since Roster Desk read it. Nothing has been saved. For each list, take the file's version or keep yours; then the save goes on with what you chose.</source>
        <translation>Ein anderes Programm hat %1 geändert, seit Roster Desk die Datei gelesen hat. Nichts wurde gespeichert. Übernehmen Sie für jede Liste die Version der Datei oder behalten Sie Ihre; dann geht das Speichern mit Ihrer Wahl weiter.</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>In der Datei</translation>
    </message>
    <message>
        <source>&amp;Take the file's version</source>
        <translation>Version der Datei &amp;übernehmen</translation>
    </message>
    <message>
        <source>Take the file's changes</source>
        <translation>Änderungen der Datei übernehmen</translation>
    </message>
    <message>
        <source>Roster Desk</source>
        <translation>Roster Desk</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation>Fax-Kurzwahlen</translation>
    </message>
    <message>
        <source>Print Fax Speed Dials</source>
        <translation>Fax-Kurzwahlen drucken</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The printer %1 could not be used.</source>
        <translation>Der Drucker %1 konnte nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The fax speed dials are saved in %1.</source>
        <translation>Die Fax-Kurzwahlen sind in %1 gespeichert.</translation>
    </message>
    <message>
        <source>The fax speed dials went to %1.</source>
        <translation>Die Fax-Kurzwahlen gingen an %1.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Nothing can be imported: the device's address book is not read, and the PC-fax address book could not be read.</source>
        <translation>Nichts kann importiert werden: das Adressbuch des Geräts ist nicht gelesen, und das PC-Fax-Adressbuch konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Nothing was imported: the file could not be read (%1).</source>
        <translation>Nichts wurde importiert: die Datei konnte nicht gelesen werden (%1).</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported: %1 has no room for %n more entries.</source>
        <translation>
            <numerusform>Nichts wurde importiert: %1 hat keinen Platz für %n weiteren Eintrag.</numerusform><numerusform>Nichts wurde importiert: %1 hat keinen Platz für %n weitere Einträge.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Import %n entries</source>
        <translation>
            <numerusform>%n Eintrag importieren</numerusform><numerusform>%n Einträge importieren</numerusform></translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>%1 exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>%1 was not written: %2. A file that was there is as it was.</source>
        <translation>%1 wurde nicht geschrieben: %2. Eine vorhandene Datei ist unverändert.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n entries of %1 to %2.</source>
        <translation>
            <numerusform>%n Eintrag von %1 nach %2 exportiert.</numerusform><numerusform>%n Einträge von %1 nach %2 exportiert.</numerusform></translation>
    </message>
    <message>
        <source>Back Up Device</source>
        <translation>Gerät sichern</translation>
    </message>
    <message>
        <source>Device backups (*.pab);;All files (*)</source>
        <translation>Gerätesicherungen (*.pab);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Nothing was backed up: the device's address book could not be read: %1.</source>
        <translation>Nichts wurde gesichert: das Adressbuch des Geräts konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The device's address book is backed up in %1.</source>
        <translation>Das Adressbuch des Geräts ist in %1 gesichert.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>The device's address book has not been read. A restored backup takes its place in Roster Desk, to be written with Write to Device; read the device first (F5).</source>
        <translation>Das Adressbuch des Geräts wurde nicht gelesen. Eine wiederhergestellte Sicherung tritt in Roster Desk an seine Stelle und wird mit „Auf das Gerät schreiben“ geschrieben; lesen Sie zuerst das Gerät (F5).</translation>
    </message>
    <message>
        <source>%1 could not be restored: %2. Nothing was changed.</source>
        <translation>%1 konnte nicht wiederhergestellt werden: %2. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>%1 holds what the device's lists hold already.</source>
        <translation>%1 enthält bereits, was die Listen des Geräts enthalten.</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>%1 wiederherstellen</translation>
    </message>
    <message>
        <source>Restored %1: Write to Device (Ctrl+S) puts it on the device; Undo takes it back.</source>
        <translation>%1 wiederhergestellt: „Auf das Gerät schreiben“ (Strg+S) bringt es auf das Gerät; Rückgängig nimmt es zurück.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>%1 is none of the files Roster Desk opens: PC-fax address books (.gad), device backups (.pab), vCard files (.vcf) and CSV files (.csv).</source>
        <translation>%1 ist keine der Dateien, die Roster Desk öffnet: PC-Fax-Adressbücher (.gad), Gerätesicherungen (.pab), vCard-Dateien (.vcf) und CSV-Dateien (.csv).</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Weitere Werkzeuge</translation>
    </message>
    <message>
        <source>on the device</source>
        <translation>die Version auf dem Gerät</translation>
    </message>
    <message>
        <source>in the file</source>
        <translation>die Version in der Datei</translation>
    </message>
</context>
<context>
    <name>editor::CPcFaxFile</name>
    <message>
        <source>the file is no PC-fax address book</source>
        <translation>die Datei ist kein PC-Fax-Adressbuch</translation>
    </message>
    <message>
        <source>the file holds more entries than an address book takes</source>
        <translation>die Datei enthält mehr Einträge, als ein Adressbuch aufnimmt</translation>
    </message>
    <message>
        <source>the file was changed by another program</source>
        <translation>die Datei wurde von einem anderen Programm geändert</translation>
    </message>
</context>
<context>
    <name>editor::CSpeedDialSheet</name>
    <message>
        <source>Fax groups</source>
        <translation>Faxgruppen</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Mitglieder</translation>
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation>Fax-Kurzwahlen</translation>
    </message>
    <message>
        <source>Varno Quorin 2950MFP</source>
        <translation>Varno Quorin 2950MFP</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Gedruckt %1</translation>
    </message>
    <message>
        <source>includes changes not yet written to the device</source>
        <translation>enthält Änderungen, die noch nicht auf das Gerät geschrieben sind</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Faxnummer</translation>
    </message>
    <message>
        <source>The device holds no fax entries.</source>
        <translation>Das Gerät enthält keine Fax-Einträge.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>editor::CWritePreviewDlg</name>
    <message>
        <source>Write to Device</source>
        <translation>Auf das Gerät schreiben</translation>
    </message>
    <message>
        <source>These changes will be written to the device. Its address book as it is now is backed up first to %1.</source>
        <translation>Diese Änderungen werden auf das Gerät geschrieben. Sein Adressbuch, wie es jetzt ist, wird zuerst in %1 gesichert.</translation>
    </message>
    <message>
        <source>Changes to write</source>
        <translation>Zu schreibende Änderungen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 removed</source>
        <translation>%1 hinzugefügt, %2 geändert, %3 entfernt</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Entfernt</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Schreiben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>editor::FieldRules</name>
    <message>
        <source>holds a control character, which cannot be stored</source>
        <translation>enthält ein Steuerzeichen, das nicht gespeichert werden kann</translation>
    </message>
    <message>
        <source>the device shows only plain ASCII: letters without accents, digits, spaces and punctuation</source>
        <translation>das Gerät zeigt nur einfaches ASCII: Buchstaben ohne Akzente, Ziffern, Leerzeichen und Satzzeichen</translation>
    </message>
    <message>
        <source>a fax number holds only the digits 0-9 and * # : = -</source>
        <translation>eine Faxnummer enthält nur die Ziffern 0-9 und * # : = -</translation>
    </message>
    <message>
        <source>an e-mail address holds only A-Z, a-z, 0-9 and @ . - _</source>
        <translation>eine E-Mail-Adresse enthält nur A-Z, a-z, 0-9 und @ . - _</translation>
    </message>
    <message>
        <source>%1 is needed</source>
        <translation>%1 wird benötigt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>holds half of a character, which cannot be stored</source>
        <translation>enthält ein halbes Zeichen, das nicht gespeichert werden kann</translation>
    </message>
    <message>
        <source>too long: %1 characters, at most %2</source>
        <translation>zu lang: %1 Zeichen, höchstens %2</translation>
    </message>
    <message>
        <source>too long for the device: %1 bytes in UTF-8, it takes %2</source>
        <translation>zu lang für das Gerät: %1 Byte in UTF-8, es nimmt %2</translation>
    </message>
    <message>
        <source>the number must be from 1 to %1</source>
        <translation>die Nummer muss zwischen 1 und %1 liegen</translation>
    </message>
    <message>
        <source>number %1 is taken by "%2"</source>
        <translation>Nummer %1 ist von „%2“ belegt</translation>
    </message>
    <message>
        <source>entry %1 is listed twice</source>
        <translation>Eintrag %1 ist doppelt aufgeführt</translation>
    </message>
    <message>
        <source>member %1 is not in %2</source>
        <translation>Mitglied %1 ist nicht in %2</translation>
    </message>
    <message>
        <source>%1 entries, but only %2 fit</source>
        <translation>%1 Einträge, aber nur %2 passen</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Faxnummer</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Mitglieder</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>E-Mail-Adresse</translation>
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
        <translation>Angabe 1</translation>
    </message>
    <message>
        <source>Detail 2</source>
        <translation>Angabe 2</translation>
    </message>
    <message>
        <source>Detail 3</source>
        <translation>Angabe 3</translation>
    </message>
    <message>
        <source>Detail 4</source>
        <translation>Angabe 4</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>Übertragungsart</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Eingetragen</translation>
    </message>
    <message>
        <source>Further text</source>
        <translation>Weiterer Text</translation>
    </message>
</context>
<context>
    <name>editor::FileErrors</name>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei ist nicht vorhanden</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>ihr Ordner ist nicht vorhanden</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation>die Datei wird von einem anderen Programm verwendet</translation>
    </message>
    <message>
        <source>another program is writing the file</source>
        <translation>ein anderes Programm schreibt die Datei</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
</context>
<context>
    <name>editor::Import</name>
    <message>
        <source>no name</source>
        <translation>kein Name</translation>
    </message>
    <message>
        <source>no fax number</source>
        <translation>keine Faxnummer</translation>
    </message>
    <message>
        <source>no e-mail address</source>
        <translation>keine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>the name holds characters the device cannot show (only letters without accents, digits and punctuation)</source>
        <translation>der Name enthält Zeichen, die das Gerät nicht zeigen kann (nur Buchstaben ohne Akzente, Ziffern und Satzzeichen)</translation>
    </message>
    <message>
        <source>the fax number holds characters other than 0-9 * # : = -</source>
        <translation>die Faxnummer enthält andere Zeichen als 0-9 * # : = -</translation>
    </message>
    <message>
        <source>the e-mail address holds characters other than A-Z a-z 0-9 @ . - _</source>
        <translation>die E-Mail-Adresse enthält andere Zeichen als A-Z a-z 0-9 @ . - _</translation>
    </message>
    <message>
        <source>the name or number column is empty or missing</source>
        <translation>die Namens- oder Nummernspalte ist leer oder fehlt</translation>
    </message>
    <message>
        <source>neither a contact nor a list</source>
        <translation>weder ein Kontakt noch eine Liste</translation>
    </message>
    <message>
        <source>a list that contains itself</source>
        <translation>eine Liste, die sich selbst enthält</translation>
    </message>
    <message>
        <source>a card that could not be read</source>
        <translation>eine Karte, die nicht gelesen werden konnte</translation>
    </message>
    <message>
        <source>an address of another mail system than e-mail</source>
        <translation>eine Adresse eines anderen Mailsystems als E-Mail</translation>
    </message>
    <message>
        <source>a mail recipient, not a fax contact</source>
        <translation>ein Mail-Empfänger, kein Faxkontakt</translation>
    </message>
    <message>
        <source>no contact or list of that name</source>
        <translation>kein Kontakt und keine Liste dieses Namens</translation>
    </message>
    <message>
        <source>the list is full</source>
        <translation>die Liste ist voll</translation>
    </message>
    <message>
        <source>reason %1</source>
        <translation>Grund %1</translation>
    </message>
</context>
<context>
    <name>editor::Lists</name>
    <message>
        <source>Fax entries</source>
        <translation>Fax-Einträge</translation>
    </message>
    <message>
        <source>Fax groups</source>
        <translation>Faxgruppen</translation>
    </message>
    <message>
        <source>E-mail entries</source>
        <translation>E-Mail-Einträge</translation>
    </message>
    <message>
        <source>E-mail groups</source>
        <translation>E-Mail-Gruppen</translation>
    </message>
    <message>
        <source>Server addresses</source>
        <translation>Serveradressen</translation>
    </message>
    <message>
        <source>E-mail subject</source>
        <translation>E-Mail-Betreff</translation>
    </message>
    <message>
        <source>E-mail body</source>
        <translation>E-Mail-Text</translation>
    </message>
    <message>
        <source>PC fax entries</source>
        <translation>PC-Fax-Einträge</translation>
    </message>
    <message>
        <source>PC fax groups</source>
        <translation>PC-Fax-Gruppen</translation>
    </message>
</context>
</TS>