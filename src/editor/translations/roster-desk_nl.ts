<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>editor::BookEdits</name>
    <message>
        <source>%1 has room for %2 more, %3 were chosen</source>
        <translation>%1 heeft ruimte voor nog %2, gekozen: %3</translation>
    </message>
</context>
<context>
    <name>editor::CBookFiles</name>
    <message>
        <source>the file is no backup of the device's address book, or it is damaged</source>
        <translation>het bestand is geen reservekopie van het adresboek van het apparaat, of het is beschadigd</translation>
    </message>
    <message>
        <source>the file holds data Roster Desk does not know</source>
        <translation>het bestand bevat gegevens die Roster Desk niet kent</translation>
    </message>
    <message>
        <source>the file holds more entries than the device's lists take</source>
        <translation>het bestand bevat meer items dan de lijsten van het apparaat opnemen</translation>
    </message>
</context>
<context>
    <name>editor::CConflictDlg</name>
    <message>
        <source>changed on both sides</source>
        <translation>aan beide kanten gewijzigd</translation>
    </message>
    <message>
        <source>changed there</source>
        <translation>daar gewijzigd</translation>
    </message>
    <message>
        <source>changed here</source>
        <translation>hier gewijzigd</translation>
    </message>
    <message>
        <source>&amp;Lists that changed:</source>
        <translation>&amp;Gewijzigde lijsten:</translation>
    </message>
    <message>
        <source>Lists that changed</source>
        <translation>Gewijzigde lijsten</translation>
    </message>
    <message>
        <source>Keep for this list</source>
        <translation>Houden voor deze lijst</translation>
    </message>
    <message>
        <source>&amp;Keep your version</source>
        <translation>Uw &amp;versie houden</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>Uw versie</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>C&amp;ontinue</source>
        <translation>&amp;Doorgaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1: %2; keeping %3</source>
        <translation>%1: %2; %3 blijft</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>de uwe</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nieuw</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>gewijzigd</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>verwijderd</translation>
    </message>
</context>
<context>
    <name>editor::CDeviceLink</name>
    <message>
        <source>ready</source>
        <translation>gereed</translation>
    </message>
    <message>
        <source>no device driver is installed (looked for %1)</source>
        <translation>geen apparaatstuurprogramma geïnstalleerd (gezocht naar %1)</translation>
    </message>
    <message>
        <source>the device is busy; try again in a moment</source>
        <translation>het apparaat is bezet; probeer het zo opnieuw</translation>
    </message>
    <message>
        <source>the device is in use by another program</source>
        <translation>het apparaat wordt door een ander programma gebruikt</translation>
    </message>
    <message>
        <source>the device refused the password</source>
        <translation>het apparaat heeft het wachtwoord geweigerd</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>geannuleerd</translation>
    </message>
    <message>
        <source>the device's answer was garbled (%1)</source>
        <translation>het antwoord van het apparaat was onleesbaar (%1)</translation>
    </message>
    <message>
        <source>more entries than the device holds (%1)</source>
        <translation>meer items dan het apparaat opneemt (%1)</translation>
    </message>
    <message>
        <source>out of memory (%1)</source>
        <translation>onvoldoende geheugen (%1)</translation>
    </message>
    <message>
        <source>not ready (status %1)</source>
        <translation>niet gereed (status %1)</translation>
    </message>
    <message>
        <source>the device reported an error (%1)</source>
        <translation>het apparaat meldde een fout (%1)</translation>
    </message>
    <message>
        <source>the device did not answer (%1)</source>
        <translation>het apparaat antwoordde niet (%1)</translation>
    </message>
</context>
<context>
    <name>editor::CEntryForm</name>
    <message>
        <source>%1  (no such entry)</source>
        <translation>%1  (bestaat niet)</translation>
    </message>
    <message>
        <source>No entry chosen in %1.</source>
        <translation>Geen item gekozen in %1.</translation>
    </message>
    <message>
        <source>%1, number %2</source>
        <translation>%1, nummer %2</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bewerken</translation>
    </message>
    <message>
        <source>Change number</source>
        <translation>Nummer wijzigen</translation>
    </message>
    <message>
        <source>a group holds at most %1 members</source>
        <translation>een groep heeft hoogstens %1 leden</translation>
    </message>
    <message>
        <source>Change members</source>
        <translation>Leden wijzigen</translation>
    </message>
</context>
<context>
    <name>editor::CImportReportDlg</name>
    <message>
        <source>Import Report</source>
        <translation>Importverslag</translation>
    </message>
    <message numerus="yes">
        <source>%n entries added to %1.</source>
        <translation>
            <numerusform>%n item toegevoegd aan %1.</numerusform><numerusform>%n items toegevoegd aan %1.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n of the source's entries left out, each with the reason below.</source>
        <translation>
            <numerusform>%n item van de bron weggelaten, met de reden hieronder.</numerusform><numerusform>%n items van de bron weggelaten, elk met de reden hieronder.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n entries got another number, as theirs was taken.</source>
        <translation>
            <numerusform>%n item kreeg een ander nummer, omdat het zijne bezet was.</numerusform><numerusform>%n items kregen een ander nummer, omdat het hunne bezet was.</numerusform></translation>
    </message>
    <message>
        <source>Undo takes the import back; nothing is written yet.</source>
        <translation>Ongedaan maken neemt de import terug; er is nog niets geschreven.</translation>
    </message>
    <message>
        <source>&amp;Added</source>
        <translation>&amp;Toegevoegd</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Toegevoegd</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>number %1 was taken</source>
        <translation>nummer %1 was bezet</translation>
    </message>
    <message>
        <source>&amp;Left out</source>
        <translation>&amp;Weggelaten</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Weggelaten</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Reden</translation>
    </message>
    <message>
        <source>Nothing was left out.</source>
        <translation>Er is niets weggelaten.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>editor::CListModel</name>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (ontbreekt)</translation>
    </message>
</context>
<context>
    <name>editor::CListNav</name>
    <message>
        <source>Lists</source>
        <translation>Lijsten</translation>
    </message>
</context>
<context>
    <name>editor::CMainWindow</name>
    <message>
        <source>&amp;Read from Device</source>
        <translation>Van apparaat &amp;lezen</translation>
    </message>
    <message>
        <source>&amp;Write to Device</source>
        <translation>Naar apparaat &amp;schrijven</translation>
    </message>
    <message>
        <source>&amp;Open Address Book File...</source>
        <translation>Adresboekbestand &amp;openen...</translation>
    </message>
    <message>
        <source>&amp;Save Address Book File</source>
        <translation>Adresboekbestand op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;New Entry</source>
        <translation>&amp;Nieuw item</translation>
    </message>
    <message>
        <source>Dup&amp;licate Entry</source>
        <translation>Item d&amp;upliceren</translation>
    </message>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>Item &amp;verwijderen</translation>
    </message>
    <message>
        <source>&amp;Copy to PC Fax Entries</source>
        <translation>&amp;Kopiëren naar pc-faxitems</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;doen</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importeren...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporteren...</translation>
    </message>
    <message>
        <source>&amp;Back Up Device...</source>
        <translation>&amp;Reservekopie van apparaat...</translation>
    </message>
    <message>
        <source>Re&amp;store...</source>
        <translation>&amp;Terugzetten...</translation>
    </message>
    <message>
        <source>&amp;Print Fax Speed Dials...</source>
        <translation>Faxsnelkiesnummers af&amp;drukken...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;About Roster Desk</source>
        <translation>&amp;Over Roster Desk</translation>
    </message>
    <message>
        <source>About Roster Desk</source>
        <translation>Over Roster Desk</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Roster Desk&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;The address book editor of the Varno Quorin 2950MFP: the device's fax speed dials and e-mail addresses, and the PC-fax address book.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Roster Desk&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;De adresboekeditor van de Varno Quorin 2950MFP: de faxsnelkiesnummers en e-mailadressen van het apparaat, en het pc-faxadresboek.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>&amp;Apparaat</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Hulpmiddelen</translation>
    </message>
    <message>
        <source>&amp;Lists</source>
        <translation>&amp;Lijsten</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>Zo&amp;eken:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Names, numbers, addresses...</source>
        <translation>Namen, nummers, adressen...</translation>
    </message>
    <message>
        <source>En&amp;tries</source>
        <translation>&amp;Items</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>&amp;Copy to Fax Entries</source>
        <translation>&amp;Kopiëren naar faxitems</translation>
    </message>
    <message>
        <source>The device's address book has not been read yet.</source>
        <translation>Het adresboek van het apparaat is nog niet gelezen.</translation>
    </message>
    <message>
        <source>%1: %2 entries, but the list holds only %3. Delete %4 before writing.</source>
        <translation>%1: %2 items, maar de lijst bevat er maar %3. Verwijder er %4 voor het schrijven.</translation>
    </message>
    <message>
        <source>%1 is full (%2 of %3): delete an entry to make room for a new one.</source>
        <translation>%1 is vol (%2 van %3): verwijder een item om ruimte te maken voor een nieuw.</translation>
    </message>
    <message>
        <source>%1 is nearly full: %2 of %3 used, room for %4 more.</source>
        <translation>%1 is bijna vol: %2 van %3 gebruikt, ruimte voor nog %4.</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>niet gelezen</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>niet leesbaar</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%1 van %2 gebruikt</translation>
    </message>
    <message>
        <source>%1[*]</source>
        <translation>%1[*]</translation>
    </message>
    <message>
        <source>Device: looking...</source>
        <translation>Apparaat: zoeken...</translation>
    </message>
    <message>
        <source>Device: no driver installed</source>
        <translation>Apparaat: geen stuurprogramma geïnstalleerd</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Apparaat: %1</translation>
    </message>
    <message>
        <source>Device: ready</source>
        <translation>Apparaat: gereed</translation>
    </message>
    <message>
        <source> - changes not written</source>
        <translation> – wijzigingen niet geschreven</translation>
    </message>
    <message>
        <source>Read %1</source>
        <translation>Gelezen %1</translation>
    </message>
    <message>
        <source>PC fax: %1</source>
        <translation>Pc-fax: %1</translation>
    </message>
    <message>
        <source> (not saved)</source>
        <translation> (niet opgeslagen)</translation>
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device.</source>
        <translation>Het adresboek van het apparaat heeft wijzigingen die niet naar het apparaat zijn geschreven.</translation>
    </message>
    <message>
        <source>&amp;Quit without Writing</source>
        <translation>Afsluiten &amp;zonder schrijven</translation>
    </message>
    <message>
        <source>The PC-fax address book has changes that are not saved.</source>
        <translation>Het pc-faxadresboek heeft wijzigingen die niet zijn opgeslagen.</translation>
    </message>
    <message>
        <source>&amp;Quit without Saving</source>
        <translation>Afsluiten &amp;zonder opslaan</translation>
    </message>
    <message>
        <source>The device is not there: no device driver is installed (Roster Desk looks for %1). Install the Quorin 2950MFP's driver, or, to try Roster Desk without the device, the simulated device (the trellis-device-simulator package). The PC-fax address book can be edited meanwhile; the device's book is read as soon as the driver is there.</source>
        <translation>Het apparaat is er niet: er is geen apparaatstuurprogramma geïnstalleerd (Roster Desk zoekt %1). Installeer het stuurprogramma van de Quorin 2950MFP of, om Roster Desk zonder het apparaat te proberen, het gesimuleerde apparaat (pakket trellis-device-simulator). Het pc-faxadresboek kan intussen worden bewerkt; het adresboek van het apparaat wordt gelezen zodra het stuurprogramma er is.</translation>
    </message>
    <message>
        <source>The device is not ready: %1. Switch it on and connect it; its address book is read as soon as it is ready.</source>
        <translation>Het apparaat is niet gereed: %1. Zet het aan en sluit het aan; het adresboek wordt gelezen zodra het gereed is.</translation>
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device. Reading it again discards them.</source>
        <translation>Het adresboek van het apparaat heeft wijzigingen die niet naar het apparaat zijn geschreven. Opnieuw lezen verwerpt ze.</translation>
    </message>
    <message>
        <source>&amp;Discard and Read</source>
        <translation>&amp;Verwerpen en lezen</translation>
    </message>
    <message>
        <source>The device's address book could not be read: %1.</source>
        <translation>Het adresboek van het apparaat kon niet worden gelezen: %1.</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Van apparaat lezen</translation>
    </message>
    <message>
        <source>Reading the device was cancelled. Read from Device (F5) reads it.</source>
        <translation>Het lezen van het apparaat is geannuleerd. ‘Van apparaat lezen’ (F5) leest het.</translation>
    </message>
    <message>
        <source>Write to Device</source>
        <translation>Naar apparaat schrijven</translation>
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up in %1 (error %2).</source>
        <translation>Er is niets geschreven: van het adresboek van het apparaat kon geen reservekopie in %1 worden gemaakt (fout %2).</translation>
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up to %1 (%2).</source>
        <translation>Er is niets geschreven: van het adresboek van het apparaat kon geen reservekopie in %1 worden gemaakt (%2).</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>fout %1</translation>
    </message>
    <message>
        <source>Nothing can be written to the device</source>
        <translation>Er kan niets naar het apparaat worden geschreven</translation>
    </message>
    <message>
        <source>Nothing to write: the device holds these entries already.</source>
        <translation>Niets te schrijven: het apparaat bevat deze items al.</translation>
    </message>
    <message>
        <source>Nothing was written: %1.</source>
        <translation>Er is niets geschreven: %1.</translation>
    </message>
    <message>
        <source>Device Changed</source>
        <translation>Apparaat gewijzigd</translation>
    </message>
    <message>
        <source>The device's address book was changed since Roster Desk read it (by another program or at the device). Nothing has been written. For each list, take the device's version or keep yours; then the write goes on with what you chose.</source>
        <translation>Het adresboek van het apparaat is gewijzigd sinds Roster Desk het las (door een ander programma of op het apparaat). Er is niets geschreven. Neem voor elke lijst de versie van het apparaat of houd de uwe; daarna gaat het schrijven verder met uw keuze.</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>Op het apparaat</translation>
    </message>
    <message>
        <source>&amp;Take the device's version</source>
        <translation>Versie van het apparaat &amp;nemen</translation>
    </message>
    <message>
        <source>Take the device's changes</source>
        <translation>Wijzigingen van het apparaat nemen</translation>
    </message>
    <message>
        <source>The device's address book could not be written: %1. The device's book as it was is backed up in %2; your changes are still here.</source>
        <translation>Het adresboek van het apparaat kon niet worden geschreven: %1. Het adresboek van het apparaat zoals het was staat als reservekopie in %2; uw wijzigingen zijn er nog.</translation>
    </message>
    <message>
        <source>Written to the device; its book as it was is backed up in %1.</source>
        <translation>Naar het apparaat geschreven; het adresboek zoals het was staat als reservekopie in %1.</translation>
    </message>
    <message>
        <source>Nothing was written: the device keeps changing while Roster Desk writes. Try again later.</source>
        <translation>Er is niets geschreven: het apparaat verandert steeds terwijl Roster Desk schrijft. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>New Entry</source>
        <translation>Nieuw item</translation>
    </message>
    <message>
        <source>%1 is full: delete an entry to make room.</source>
        <translation>%1 is vol: verwijder een item om ruimte te maken.</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Nieuw item</translation>
    </message>
    <message>
        <source>Duplicate Entry</source>
        <translation>Item dupliceren</translation>
    </message>
    <message>
        <source>%1 has no room for %2 more entries.</source>
        <translation>%1 heeft geen ruimte voor nog %2 items.</translation>
    </message>
    <message>
        <source>Duplicate entry</source>
        <translation>Item dupliceren</translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n entries</source>
        <translation>
            <numerusform>%n item dupliceren</numerusform><numerusform>%n items dupliceren</numerusform></translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Item verwijderen</translation>
    </message>
    <message>
        <source>The groups %1 list this entry. Deleting takes it out of them.</source>
        <translation>De groepen %1 bevatten dit item. Verwijderen haalt het eruit.</translation>
    </message>
    <message>
        <source>The groups %1 list some of these entries. Deleting takes them out of them.</source>
        <translation>De groepen %1 bevatten enkele van deze items. Verwijderen haalt ze eruit.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Item verwijderen</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n entries</source>
        <translation>
            <numerusform>%n item verwijderen</numerusform><numerusform>%n items verwijderen</numerusform></translation>
    </message>
    <message>
        <source>Copy Entries</source>
        <translation>Items kopiëren</translation>
    </message>
    <message>
        <source>The device's address book has not been read.</source>
        <translation>Het adresboek van het apparaat is niet gelezen.</translation>
    </message>
    <message>
        <source>Nothing was copied: %1.</source>
        <translation>Er is niets gekopieerd: %1.</translation>
    </message>
    <message>
        <source>Copy entry</source>
        <translation>Item kopiëren</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n entries</source>
        <translation>
            <numerusform>%n item kopiëren</numerusform><numerusform>%n items kopiëren</numerusform></translation>
    </message>
    <message>
        <source>%1 %2 "%3"</source>
        <translation>%1 %2 ‘%3’</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1 until these are put right:</source>
        <translation>%1 tot dit is verholpen:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... en nog %1</translation>
    </message>
    <message>
        <source>The PC-fax address book %1 could not be read: %2. Open another file (Ctrl+O).</source>
        <translation>Het pc-faxadresboek %1 kon niet worden gelezen: %2. Open een ander bestand (Ctrl+O).</translation>
    </message>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>Wijzigingen &amp;verwerpen</translation>
    </message>
    <message>
        <source>Open Address Book File</source>
        <translation>Adresboekbestand openen</translation>
    </message>
    <message>
        <source>PC-fax address books (*.gad);;All files (*)</source>
        <translation>Pc-faxadresboeken (*.gad);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 kon niet worden geopend: %2.</translation>
    </message>
    <message>
        <source>The PC-fax address book cannot be saved</source>
        <translation>Het pc-faxadresboek kan niet worden opgeslagen</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 opgeslagen.</translation>
    </message>
    <message>
        <source>Save Address Book File</source>
        <translation>Adresboekbestand opslaan</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. Your changes are still here.</source>
        <translation>%1 is niet opgeslagen: %2. Uw wijzigingen zijn er nog.</translation>
    </message>
    <message>
        <source>Address Book File Changed</source>
        <translation>Adresboekbestand gewijzigd</translation>
    </message>
    <message>
        <source>Another program changed %1 since Roster Desk read it. Nothing has been saved. For each list, take the file's version or keep yours; then the save goes on with what you chose.</source>
        <translation>Een ander programma heeft %1 gewijzigd sinds Roster Desk het las. Er is niets opgeslagen. Neem voor elke lijst de versie van het bestand of houd de uwe; daarna gaat het opslaan verder met uw keuze.</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>In het bestand</translation>
    </message>
    <message>
        <source>&amp;Take the file's version</source>
        <translation>Versie van het bestand &amp;nemen</translation>
    </message>
    <message>
        <source>Take the file's changes</source>
        <translation>Wijzigingen van het bestand nemen</translation>
    </message>
    <message>
        <source>Roster Desk</source>
        <translation>Roster Desk</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation>Faxsnelkiesnummers</translation>
    </message>
    <message>
        <source>Print Fax Speed Dials</source>
        <translation>Faxsnelkiesnummers afdrukken</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>The printer %1 could not be used.</source>
        <translation>De printer %1 kon niet worden gebruikt.</translation>
    </message>
    <message>
        <source>The fax speed dials are saved in %1.</source>
        <translation>De faxsnelkiesnummers zijn opgeslagen in %1.</translation>
    </message>
    <message>
        <source>The fax speed dials went to %1.</source>
        <translation>De faxsnelkiesnummers zijn naar %1 gestuurd.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Nothing can be imported: the device's address book is not read, and the PC-fax address book could not be read.</source>
        <translation>Er kan niets worden geïmporteerd: het adresboek van het apparaat is niet gelezen en het pc-faxadresboek kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>Nothing was imported: the file could not be read (%1).</source>
        <translation>Er is niets geïmporteerd: het bestand kon niet worden gelezen (%1).</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported: %1 has no room for %n more entries.</source>
        <translation>
            <numerusform>Er is niets geïmporteerd: %1 heeft geen ruimte voor nog %n item.</numerusform><numerusform>Er is niets geïmporteerd: %1 heeft geen ruimte voor nog %n items.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Import %n entries</source>
        <translation>
            <numerusform>%n item importeren</numerusform><numerusform>%n items importeren</numerusform></translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>%1 exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-bestanden (*.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>%1 was not written: %2. A file that was there is as it was.</source>
        <translation>%1 is niet geschreven: %2. Een bestaand bestand is gebleven zoals het was.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n entries of %1 to %2.</source>
        <translation>
            <numerusform>%n item van %1 geëxporteerd naar %2.</numerusform><numerusform>%n items van %1 geëxporteerd naar %2.</numerusform></translation>
    </message>
    <message>
        <source>Back Up Device</source>
        <translation>Reservekopie van apparaat</translation>
    </message>
    <message>
        <source>Device backups (*.pab);;All files (*)</source>
        <translation>Reservekopieën van apparaat (*.pab);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Nothing was backed up: the device's address book could not be read: %1.</source>
        <translation>Er is geen reservekopie gemaakt: het adresboek van het apparaat kon niet worden gelezen: %1.</translation>
    </message>
    <message>
        <source>The device's address book is backed up in %1.</source>
        <translation>Het adresboek van het apparaat staat als reservekopie in %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>The device's address book has not been read. A restored backup takes its place in Roster Desk, to be written with Write to Device; read the device first (F5).</source>
        <translation>Het adresboek van het apparaat is niet gelezen. Een teruggezette reservekopie neemt zijn plaats in Roster Desk in, om met ‘Naar apparaat schrijven’ te worden geschreven; lees eerst het apparaat (F5).</translation>
    </message>
    <message>
        <source>%1 could not be restored: %2. Nothing was changed.</source>
        <translation>%1 kon niet worden teruggezet: %2. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 holds what the device's lists hold already.</source>
        <translation>%1 bevat al wat de lijsten van het apparaat bevatten.</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>%1 terugzetten</translation>
    </message>
    <message>
        <source>Restored %1: Write to Device (Ctrl+S) puts it on the device; Undo takes it back.</source>
        <translation>%1 teruggezet: ‘Naar apparaat schrijven’ (Ctrl+S) zet het op het apparaat; Ongedaan maken neemt het terug.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 bestaat niet.</translation>
    </message>
    <message>
        <source>%1 is none of the files Roster Desk opens: PC-fax address books (.gad), device backups (.pab), vCard files (.vcf) and CSV files (.csv).</source>
        <translation>%1 is geen van de bestanden die Roster Desk opent: pc-faxadresboeken (.gad), reservekopieën van het apparaat (.pab), vCard-bestanden (.vcf) en CSV-bestanden (.csv).</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Meer hulpmiddelen</translation>
    </message>
    <message>
        <source>on the device</source>
        <translation>op het apparaat</translation>
    </message>
    <message>
        <source>in the file</source>
        <translation>in het bestand</translation>
    </message>
</context>
<context>
    <name>editor::CPcFaxFile</name>
    <message>
        <source>the file is no PC-fax address book</source>
        <translation>het bestand is geen pc-faxadresboek</translation>
    </message>
    <message>
        <source>the file holds more entries than an address book takes</source>
        <translation>het bestand bevat meer items dan een adresboek opneemt</translation>
    </message>
    <message>
        <source>the file was changed by another program</source>
        <translation>het bestand is door een ander programma gewijzigd</translation>
    </message>
</context>
<context>
    <name>editor::CSpeedDialSheet</name>
    <message>
        <source>Fax groups</source>
        <translation>Faxgroepen</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Leden</translation>
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation>Faxsnelkiesnummers</translation>
    </message>
    <message>
        <source>Varno Quorin 2950MFP</source>
        <translation>Varno Quorin 2950MFP</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Afgedrukt %1</translation>
    </message>
    <message>
        <source>includes changes not yet written to the device</source>
        <translation>bevat wijzigingen die nog niet naar het apparaat zijn geschreven</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Faxnummer</translation>
    </message>
    <message>
        <source>The device holds no fax entries.</source>
        <translation>Het apparaat bevat geen faxitems.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
</context>
<context>
    <name>editor::CWritePreviewDlg</name>
    <message>
        <source>Write to Device</source>
        <translation>Naar apparaat schrijven</translation>
    </message>
    <message>
        <source>These changes will be written to the device. Its address book as it is now is backed up first to %1.</source>
        <translation>Deze wijzigingen worden naar het apparaat geschreven. Van het huidige adresboek wordt eerst een reservekopie gemaakt in %1.</translation>
    </message>
    <message>
        <source>Changes to write</source>
        <translation>Te schrijven wijzigingen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijziging</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 removed</source>
        <translation>%1 toegevoegd, %2 gewijzigd, %3 verwijderd</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Toegevoegd</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Gewijzigd</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Verwijderd</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Schrijven</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>editor::FieldRules</name>
    <message>
        <source>holds a control character, which cannot be stored</source>
        <translation>bevat een stuurteken, dat niet kan worden opgeslagen</translation>
    </message>
    <message>
        <source>the device shows only plain ASCII: letters without accents, digits, spaces and punctuation</source>
        <translation>het apparaat toont alleen eenvoudige ASCII: letters zonder accenten, cijfers, spaties en leestekens</translation>
    </message>
    <message>
        <source>a fax number holds only the digits 0-9 and * # : = -</source>
        <translation>een faxnummer bevat alleen de cijfers 0-9 en * # : = -</translation>
    </message>
    <message>
        <source>an e-mail address holds only A-Z, a-z, 0-9 and @ . - _</source>
        <translation>een e-mailadres bevat alleen A-Z, a-z, 0-9 en @ . - _</translation>
    </message>
    <message>
        <source>%1 is needed</source>
        <translation>%1 is nodig</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>holds half of a character, which cannot be stored</source>
        <translation>bevat een half teken, dat niet kan worden opgeslagen</translation>
    </message>
    <message>
        <source>too long: %1 characters, at most %2</source>
        <translation>te lang: %1 tekens, hoogstens %2</translation>
    </message>
    <message>
        <source>too long for the device: %1 bytes in UTF-8, it takes %2</source>
        <translation>te lang voor het apparaat: %1 bytes in UTF-8, het neemt %2</translation>
    </message>
    <message>
        <source>the number must be from 1 to %1</source>
        <translation>het nummer moet van 1 tot %1 zijn</translation>
    </message>
    <message>
        <source>number %1 is taken by "%2"</source>
        <translation>nummer %1 is bezet door ‘%2’</translation>
    </message>
    <message>
        <source>entry %1 is listed twice</source>
        <translation>item %1 staat er twee keer in</translation>
    </message>
    <message>
        <source>member %1 is not in %2</source>
        <translation>lid %1 staat niet in %2</translation>
    </message>
    <message>
        <source>%1 entries, but only %2 fit</source>
        <translation>%1 items, maar er passen er maar %2</translation>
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
        <translation>Naam</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Faxnummer</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Leden</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>E-mailadres</translation>
    </message>
    <message>
        <source>Server type</source>
        <translation>Servertype</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Detail 1</source>
        <translation>Gegeven 1</translation>
    </message>
    <message>
        <source>Detail 2</source>
        <translation>Gegeven 2</translation>
    </message>
    <message>
        <source>Detail 3</source>
        <translation>Gegeven 3</translation>
    </message>
    <message>
        <source>Detail 4</source>
        <translation>Gegeven 4</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Onderwerp</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Bedrijf</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>Communicatiemodus</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Geregistreerd</translation>
    </message>
    <message>
        <source>Further text</source>
        <translation>Extra tekst</translation>
    </message>
</context>
<context>
    <name>editor::FileErrors</name>
    <message>
        <source>the file does not exist</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>de map ervan bestaat niet</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>toegang geweigerd</translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation>het bestand wordt door een ander programma gebruikt</translation>
    </message>
    <message>
        <source>another program is writing the file</source>
        <translation>een ander programma schrijft het bestand</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>onvoldoende geheugen</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>fout %1</translation>
    </message>
</context>
<context>
    <name>editor::Import</name>
    <message>
        <source>no name</source>
        <translation>geen naam</translation>
    </message>
    <message>
        <source>no fax number</source>
        <translation>geen faxnummer</translation>
    </message>
    <message>
        <source>no e-mail address</source>
        <translation>geen e-mailadres</translation>
    </message>
    <message>
        <source>the name holds characters the device cannot show (only letters without accents, digits and punctuation)</source>
        <translation>de naam bevat tekens die het apparaat niet kan tonen (alleen letters zonder accenten, cijfers en leestekens)</translation>
    </message>
    <message>
        <source>the fax number holds characters other than 0-9 * # : = -</source>
        <translation>het faxnummer bevat andere tekens dan 0-9 * # : = -</translation>
    </message>
    <message>
        <source>the e-mail address holds characters other than A-Z a-z 0-9 @ . - _</source>
        <translation>het e-mailadres bevat andere tekens dan A-Z a-z 0-9 @ . - _</translation>
    </message>
    <message>
        <source>the name or number column is empty or missing</source>
        <translation>de kolom voor naam of nummer is leeg of ontbreekt</translation>
    </message>
    <message>
        <source>neither a contact nor a list</source>
        <translation>geen contact en geen lijst</translation>
    </message>
    <message>
        <source>a list that contains itself</source>
        <translation>een lijst die zichzelf bevat</translation>
    </message>
    <message>
        <source>a card that could not be read</source>
        <translation>een kaart die niet kon worden gelezen</translation>
    </message>
    <message>
        <source>an address of another mail system than e-mail</source>
        <translation>een adres van een ander mailsysteem dan e-mail</translation>
    </message>
    <message>
        <source>a mail recipient, not a fax contact</source>
        <translation>een e-mailontvanger, geen faxcontact</translation>
    </message>
    <message>
        <source>no contact or list of that name</source>
        <translation>geen contact of lijst met die naam</translation>
    </message>
    <message>
        <source>the list is full</source>
        <translation>de lijst is vol</translation>
    </message>
    <message>
        <source>reason %1</source>
        <translation>reden %1</translation>
    </message>
</context>
<context>
    <name>editor::Lists</name>
    <message>
        <source>Fax entries</source>
        <translation>Faxitems</translation>
    </message>
    <message>
        <source>Fax groups</source>
        <translation>Faxgroepen</translation>
    </message>
    <message>
        <source>E-mail entries</source>
        <translation>E-mailitems</translation>
    </message>
    <message>
        <source>E-mail groups</source>
        <translation>E-mailgroepen</translation>
    </message>
    <message>
        <source>Server addresses</source>
        <translation>Serveradressen</translation>
    </message>
    <message>
        <source>E-mail subject</source>
        <translation>E-mailonderwerp</translation>
    </message>
    <message>
        <source>E-mail body</source>
        <translation>E-mailtekst</translation>
    </message>
    <message>
        <source>PC fax entries</source>
        <translation>Pc-faxitems</translation>
    </message>
    <message>
        <source>PC fax groups</source>
        <translation>Pc-faxgroepen</translation>
    </message>
</context>
</TS>