<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>editor::BookEdits</name>
    <message>
        <source>%1 has room for %2 more, %3 were chosen</source>
        <translation>%1 har plads til %2 mere, %3 blev valgt</translation>
    </message>
</context>
<context>
    <name>editor::CBookFiles</name>
    <message>
        <source>the file is no backup of the device's address book, or it is damaged</source>
        <translation>filen er ikke en sikkerhedskopi af enhedens adressebog, eller den er beskadiget</translation>
    </message>
    <message>
        <source>the file holds data Roster Desk does not know</source>
        <translation>filen indeholder data, som Roster Desk ikke kender</translation>
    </message>
    <message>
        <source>the file holds more entries than the device's lists take</source>
        <translation>filen indeholder flere poster, end enhedens lister kan rumme</translation>
    </message>
</context>
<context>
    <name>editor::CConflictDlg</name>
    <message>
        <source>changed on both sides</source>
        <translation>ændret på begge sider</translation>
    </message>
    <message>
        <source>changed there</source>
        <translation>ændret der</translation>
    </message>
    <message>
        <source>changed here</source>
        <translation>ændret her</translation>
    </message>
    <message>
        <source>&amp;Lists that changed:</source>
        <translation>&amp;Ændrede lister:</translation>
    </message>
    <message>
        <source>Lists that changed</source>
        <translation>Ændrede lister</translation>
    </message>
    <message>
        <source>Keep for this list</source>
        <translation>Behold for denne liste</translation>
    </message>
    <message>
        <source>&amp;Keep your version</source>
        <translation>Behold din &amp;version</translation>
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
        <translation>&amp;Fortsæt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>%1: %2; keeping %3</source>
        <translation>%1: %2; %3 beholdes</translation>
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
        <translation>ændret</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>fjernet</translation>
    </message>
</context>
<context>
    <name>editor::CDeviceLink</name>
    <message>
        <source>ready</source>
        <translation>klar</translation>
    </message>
    <message>
        <source>no device driver is installed (looked for %1)</source>
        <translation>ingen enhedsdriver installeret (søgte efter %1)</translation>
    </message>
    <message>
        <source>the device is busy; try again in a moment</source>
        <translation>enheden er optaget; prøv igen om lidt</translation>
    </message>
    <message>
        <source>the device is in use by another program</source>
        <translation>enheden bruges af et andet program</translation>
    </message>
    <message>
        <source>the device refused the password</source>
        <translation>enheden afviste adgangskoden</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulleret</translation>
    </message>
    <message>
        <source>the device's answer was garbled (%1)</source>
        <translation>enhedens svar var ulæseligt (%1)</translation>
    </message>
    <message>
        <source>more entries than the device holds (%1)</source>
        <translation>flere poster, end enheden kan rumme (%1)</translation>
    </message>
    <message>
        <source>out of memory (%1)</source>
        <translation>ikke nok hukommelse (%1)</translation>
    </message>
    <message>
        <source>not ready (status %1)</source>
        <translation>ikke klar (status %1)</translation>
    </message>
    <message>
        <source>the device reported an error (%1)</source>
        <translation>enheden meldte en fejl (%1)</translation>
    </message>
    <message>
        <source>the device did not answer (%1)</source>
        <translation>enheden svarede ikke (%1)</translation>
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
        <translation>Ingen post valgt i %1.</translation>
    </message>
    <message>
        <source>%1, number %2</source>
        <translation>%1, nummer %2</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Rediger %1</translation>
    </message>
    <message>
        <source>Change number</source>
        <translation>Skift nummer</translation>
    </message>
    <message>
        <source>a group holds at most %1 members</source>
        <translation>en gruppe har højst %1 medlemmer</translation>
    </message>
    <message>
        <source>Change members</source>
        <translation>Skift medlemmer</translation>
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
            <numerusform>%n post føjet til %1.</numerusform><numerusform>%n poster føjet til %1.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n of the source's entries left out, each with the reason below.</source>
        <translation>
            <numerusform>%n post fra kilden udeladt, med årsagen nedenfor.</numerusform><numerusform>%n poster fra kilden udeladt, hver med årsagen nedenfor.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n entries got another number, as theirs was taken.</source>
        <translation>
            <numerusform>%n post fik et andet nummer, da dens var optaget.</numerusform><numerusform>%n poster fik et andet nummer, da deres var optaget.</numerusform></translation>
    </message>
    <message>
        <source>Undo takes the import back; nothing is written yet.</source>
        <translation>Fortryd tager importen tilbage; der er ikke skrevet noget endnu.</translation>
    </message>
    <message>
        <source>&amp;Added</source>
        <translation>&amp;Tilføjet</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Tilføjet</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Bemærkning</translation>
    </message>
    <message>
        <source>number %1 was taken</source>
        <translation>nummer %1 var optaget</translation>
    </message>
    <message>
        <source>&amp;Left out</source>
        <translation>&amp;Udeladt</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Udeladt</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plads</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Årsag</translation>
    </message>
    <message>
        <source>Nothing was left out.</source>
        <translation>Intet blev udeladt.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
</context>
<context>
    <name>editor::CListModel</name>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (mangler)</translation>
    </message>
</context>
<context>
    <name>editor::CListNav</name>
    <message>
        <source>Lists</source>
        <translation>Lister</translation>
    </message>
</context>
<context>
    <name>editor::CMainWindow</name>
    <message>
        <source>&amp;Read from Device</source>
        <translation>&amp;Læs fra enheden</translation>
    </message>
    <message>
        <source>&amp;Write to Device</source>
        <translation>&amp;Skriv til enheden</translation>
    </message>
    <message>
        <source>&amp;Open Address Book File...</source>
        <translation>Å&amp;bn adressebogsfil...</translation>
    </message>
    <message>
        <source>&amp;Save Address Book File</source>
        <translation>&amp;Gem adressebogsfil</translation>
    </message>
    <message>
        <source>&amp;New Entry</source>
        <translation>&amp;Ny post</translation>
    </message>
    <message>
        <source>Dup&amp;licate Entry</source>
        <translation>&amp;Dupliker post</translation>
    </message>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>S&amp;let post</translation>
    </message>
    <message>
        <source>&amp;Copy to PC Fax Entries</source>
        <translation>&amp;Kopier til pc-faxposter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Fortryd</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Annuller fortryd</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Søg</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksporter...</translation>
    </message>
    <message>
        <source>&amp;Back Up Device...</source>
        <translation>Sikker&amp;hedskopier enheden...</translation>
    </message>
    <message>
        <source>Re&amp;store...</source>
        <translation>&amp;Gendan...</translation>
    </message>
    <message>
        <source>&amp;Print Fax Speed Dials...</source>
        <translation>&amp;Udskriv faxkortnumre...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afslut</translation>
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
        <translation>&lt;p&gt;&lt;b&gt;Roster Desk&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Adressebogseditoren til Varno Quorin 2950MFP: enhedens faxkortnumre og e-mailadresser samt pc-faxadressebogen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>&amp;Enhed</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Værktøjer</translation>
    </message>
    <message>
        <source>&amp;Lists</source>
        <translation>&amp;Lister</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>S&amp;øg:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Names, numbers, addresses...</source>
        <translation>Navne, numre, adresser...</translation>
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
        <translation>&amp;Kopier til faxposter</translation>
    </message>
    <message>
        <source>The device's address book has not been read yet.</source>
        <translation>Enhedens adressebog er ikke læst endnu.</translation>
    </message>
    <message>
        <source>%1: %2 entries, but the list holds only %3. Delete %4 before writing.</source>
        <translation>%1: %2 poster, men listen rummer kun %3. Slet %4 før skrivning.</translation>
    </message>
    <message>
        <source>%1 is full (%2 of %3): delete an entry to make room for a new one.</source>
        <translation>%1 er fuld (%2 af %3): slet en post for at gøre plads til en ny.</translation>
    </message>
    <message>
        <source>%1 is nearly full: %2 of %3 used, room for %4 more.</source>
        <translation>%1 er næsten fuld: %2 af %3 brugt, plads til %4 mere.</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>ikke læst</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>ikke læselig</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 af %2</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%1 af %2 brugt</translation>
    </message>
    <message>
        <source>%1[*]</source>
        <translation>%1[*]</translation>
    </message>
    <message>
        <source>Device: looking...</source>
        <translation>Enhed: søger...</translation>
    </message>
    <message>
        <source>Device: no driver installed</source>
        <translation>Enhed: ingen driver installeret</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Enhed: %1</translation>
    </message>
    <message>
        <source>Device: ready</source>
        <translation>Enhed: klar</translation>
    </message>
    <message>
        <source> - changes not written</source>
        <translation> – ændringer ikke skrevet</translation>
    </message>
    <message>
        <source>Read %1</source>
        <translation>Læst %1</translation>
    </message>
    <message>
        <source>PC fax: %1</source>
        <translation>Pc-fax: %1</translation>
    </message>
    <message>
        <source> (not saved)</source>
        <translation> (ikke gemt)</translation>
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device.</source>
        <translation>Enhedens adressebog har ændringer, der ikke er skrevet til enheden.</translation>
    </message>
    <message>
        <source>&amp;Quit without Writing</source>
        <translation>Afslut &amp;uden at skrive</translation>
    </message>
    <message>
        <source>The PC-fax address book has changes that are not saved.</source>
        <translation>Pc-faxadressebogen har ændringer, der ikke er gemt.</translation>
    </message>
    <message>
        <source>&amp;Quit without Saving</source>
        <translation>Afslut &amp;uden at gemme</translation>
    </message>
    <message>
        <source>The device is not there: no device driver is installed (Roster Desk looks for %1). Install the Quorin 2950MFP's driver, or, to try Roster Desk without the device, the simulated device (the trellis-device-simulator package). The PC-fax address book can be edited meanwhile; the device's book is read as soon as the driver is there.</source>
        <translation>Enheden er her ikke: ingen enhedsdriver er installeret (Roster Desk søger efter %1). Installer driveren til Quorin 2950MFP eller, for at prøve Roster Desk uden enheden, den simulerede enhed (pakken trellis-device-simulator). Pc-faxadressebogen kan redigeres imens; enhedens adressebog læses, så snart driveren er der.</translation>
    </message>
    <message>
        <source>The device is not ready: %1. Switch it on and connect it; its address book is read as soon as it is ready.</source>
        <translation>Enheden er ikke klar: %1. Tænd og tilslut den; dens adressebog læses, så snart den er klar.</translation>
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device. Reading it again discards them.</source>
        <translation>Enhedens adressebog har ændringer, der ikke er skrevet til enheden. Læses den igen, kasseres de.</translation>
    </message>
    <message>
        <source>&amp;Discard and Read</source>
        <translation>&amp;Kassér og læs</translation>
    </message>
    <message>
        <source>The device's address book could not be read: %1.</source>
        <translation>Enhedens adressebog kunne ikke læses: %1.</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Læs fra enheden</translation>
    </message>
    <message>
        <source>Reading the device was cancelled. Read from Device (F5) reads it.</source>
        <translation>Læsningen af enheden blev annulleret. "Læs fra enheden" (F5) læser den.</translation>
    </message>
    <message>
        <source>Write to Device</source>
        <translation>Skriv til enheden</translation>
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up in %1 (error %2).</source>
        <translation>Intet blev skrevet: enhedens adressebog kunne ikke sikkerhedskopieres i %1 (fejl %2).</translation>
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up to %1 (%2).</source>
        <translation>Intet blev skrevet: enhedens adressebog kunne ikke sikkerhedskopieres til %1 (%2).</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>fejl %1</translation>
    </message>
    <message>
        <source>Nothing can be written to the device</source>
        <translation>Intet kan skrives til enheden</translation>
    </message>
    <message>
        <source>Nothing to write: the device holds these entries already.</source>
        <translation>Intet at skrive: enheden har allerede disse poster.</translation>
    </message>
    <message>
        <source>Nothing was written: %1.</source>
        <translation>Intet blev skrevet: %1.</translation>
    </message>
    <message>
        <source>Device Changed</source>
        <translation>Enheden er ændret</translation>
    </message>
    <message>
        <source>The device's address book was changed since Roster Desk read it (by another program or at the device). Nothing has been written. For each list, take the device's version or keep yours; then the write goes on with what you chose.</source>
        <translation>Enhedens adressebog er ændret, siden Roster Desk læste den (af et andet program eller på enheden). Intet er skrevet. Tag for hver liste enhedens version, eller behold din; derefter fortsætter skrivningen med dit valg.</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>På enheden</translation>
    </message>
    <message>
        <source>&amp;Take the device's version</source>
        <translation>&amp;Tag enhedens version</translation>
    </message>
    <message>
        <source>Take the device's changes</source>
        <translation>Tag enhedens ændringer</translation>
    </message>
    <message>
        <source>The device's address book could not be written: %1. The device's book as it was is backed up in %2; your changes are still here.</source>
        <translation>Enhedens adressebog kunne ikke skrives: %1. Enhedens adressebog, som den var, er sikkerhedskopieret i %2; dine ændringer er her stadig.</translation>
    </message>
    <message>
        <source>Written to the device; its book as it was is backed up in %1.</source>
        <translation>Skrevet til enheden; dens adressebog, som den var, er sikkerhedskopieret i %1.</translation>
    </message>
    <message>
        <source>Nothing was written: the device keeps changing while Roster Desk writes. Try again later.</source>
        <translation>Intet blev skrevet: enheden ændrer sig hele tiden, mens Roster Desk skriver. Prøv igen senere.</translation>
    </message>
    <message>
        <source>New Entry</source>
        <translation>Ny post</translation>
    </message>
    <message>
        <source>%1 is full: delete an entry to make room.</source>
        <translation>%1 er fuld: slet en post for at gøre plads.</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Ny post</translation>
    </message>
    <message>
        <source>Duplicate Entry</source>
        <translation>Dupliker post</translation>
    </message>
    <message>
        <source>%1 has no room for %2 more entries.</source>
        <translation>%1 har ikke plads til %2 poster mere.</translation>
    </message>
    <message>
        <source>Duplicate entry</source>
        <translation>Dupliker post</translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n entries</source>
        <translation>
            <numerusform>Dupliker %n post</numerusform><numerusform>Dupliker %n poster</numerusform></translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Slet post</translation>
    </message>
    <message>
        <source>The groups %1 list this entry. Deleting takes it out of them.</source>
        <translation>Grupperne %1 indeholder denne post. Sletning fjerner den fra dem.</translation>
    </message>
    <message>
        <source>The groups %1 list some of these entries. Deleting takes them out of them.</source>
        <translation>Grupperne %1 indeholder nogle af disse poster. Sletning fjerner dem fra grupperne.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slet</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Slet post</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n entries</source>
        <translation>
            <numerusform>Slet %n post</numerusform><numerusform>Slet %n poster</numerusform></translation>
    </message>
    <message>
        <source>Copy Entries</source>
        <translation>Kopier poster</translation>
    </message>
    <message>
        <source>The device's address book has not been read.</source>
        <translation>Enhedens adressebog er ikke læst.</translation>
    </message>
    <message>
        <source>Nothing was copied: %1.</source>
        <translation>Intet blev kopieret: %1.</translation>
    </message>
    <message>
        <source>Copy entry</source>
        <translation>Kopier post</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n entries</source>
        <translation>
            <numerusform>Kopier %n post</numerusform><numerusform>Kopier %n poster</numerusform></translation>
    </message>
    <message>
        <source>%1 %2 "%3"</source>
        <translation>%1 %2 "%3"</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1 until these are put right:</source>
        <translation>%1, før dette er rettet:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... og %1 mere</translation>
    </message>
    <message>
        <source>The PC-fax address book %1 could not be read: %2. Open another file (Ctrl+O).</source>
        <translation>Pc-faxadressebogen %1 kunne ikke læses: %2. Åbn en anden fil (Ctrl+O).</translation>
    </message>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>&amp;Kassér ændringer</translation>
    </message>
    <message>
        <source>Open Address Book File</source>
        <translation>Åbn adressebogsfil</translation>
    </message>
    <message>
        <source>PC-fax address books (*.gad);;All files (*)</source>
        <translation>Pc-faxadressebøger (*.gad);;Alle filer (*)</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 kunne ikke åbnes: %2.</translation>
    </message>
    <message>
        <source>The PC-fax address book cannot be saved</source>
        <translation>Pc-faxadressebogen kan ikke gemmes</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 er gemt.</translation>
    </message>
    <message>
        <source>Save Address Book File</source>
        <translation>Gem adressebogsfil</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. Your changes are still here.</source>
        <translation>%1 blev ikke gemt: %2. Dine ændringer er her stadig.</translation>
    </message>
    <message>
        <source>Address Book File Changed</source>
        <translation>Adressebogsfilen er ændret</translation>
    </message>
    <message>
        <source>Another program changed %1 since Roster Desk read it. Nothing has been saved. For each list, take the file's version or keep yours; then the save goes on with what you chose.</source>
        <translation>Et andet program har ændret %1, siden Roster Desk læste den. Intet er gemt. Tag for hver liste filens version, eller behold din; derefter fortsætter gemningen med dit valg.</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>I filen</translation>
    </message>
    <message>
        <source>&amp;Take the file's version</source>
        <translation>&amp;Tag filens version</translation>
    </message>
    <message>
        <source>Take the file's changes</source>
        <translation>Tag filens ændringer</translation>
    </message>
    <message>
        <source>Roster Desk</source>
        <translation>Roster Desk</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation>Faxkortnumre</translation>
    </message>
    <message>
        <source>Print Fax Speed Dials</source>
        <translation>Udskriv faxkortnumre</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 kunne ikke skrives.</translation>
    </message>
    <message>
        <source>The printer %1 could not be used.</source>
        <translation>Printeren %1 kunne ikke bruges.</translation>
    </message>
    <message>
        <source>The fax speed dials are saved in %1.</source>
        <translation>Faxkortnumrene er gemt i %1.</translation>
    </message>
    <message>
        <source>The fax speed dials went to %1.</source>
        <translation>Faxkortnumrene blev sendt til %1.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Nothing can be imported: the device's address book is not read, and the PC-fax address book could not be read.</source>
        <translation>Intet kan importeres: enhedens adressebog er ikke læst, og pc-faxadressebogen kunne ikke læses.</translation>
    </message>
    <message>
        <source>Nothing was imported: the file could not be read (%1).</source>
        <translation>Intet blev importeret: filen kunne ikke læses (%1).</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported: %1 has no room for %n more entries.</source>
        <translation>
            <numerusform>Intet blev importeret: %1 har ikke plads til %n post mere.</numerusform><numerusform>Intet blev importeret: %1 har ikke plads til %n poster mere.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Import %n entries</source>
        <translation>
            <numerusform>Importer %n post</numerusform><numerusform>Importer %n poster</numerusform></translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Eksporter %1</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-filer (*.csv);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>%1 was not written: %2. A file that was there is as it was.</source>
        <translation>%1 blev ikke skrevet: %2. En eksisterende fil er som før.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n entries of %1 to %2.</source>
        <translation>
            <numerusform>%n post fra %1 eksporteret til %2.</numerusform><numerusform>%n poster fra %1 eksporteret til %2.</numerusform></translation>
    </message>
    <message>
        <source>Back Up Device</source>
        <translation>Sikkerhedskopier enheden</translation>
    </message>
    <message>
        <source>Device backups (*.pab);;All files (*)</source>
        <translation>Sikkerhedskopier af enheden (*.pab);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Nothing was backed up: the device's address book could not be read: %1.</source>
        <translation>Intet blev sikkerhedskopieret: enhedens adressebog kunne ikke læses: %1.</translation>
    </message>
    <message>
        <source>The device's address book is backed up in %1.</source>
        <translation>Enhedens adressebog er sikkerhedskopieret i %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>The device's address book has not been read. A restored backup takes its place in Roster Desk, to be written with Write to Device; read the device first (F5).</source>
        <translation>Enhedens adressebog er ikke læst. En gendannet sikkerhedskopi træder i dens sted i Roster Desk og skrives med "Skriv til enheden"; læs enheden først (F5).</translation>
    </message>
    <message>
        <source>%1 could not be restored: %2. Nothing was changed.</source>
        <translation>%1 kunne ikke gendannes: %2. Intet blev ændret.</translation>
    </message>
    <message>
        <source>%1 holds what the device's lists hold already.</source>
        <translation>%1 indeholder det, som enhedens lister allerede indeholder.</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Gendan %1</translation>
    </message>
    <message>
        <source>Restored %1: Write to Device (Ctrl+S) puts it on the device; Undo takes it back.</source>
        <translation>%1 er gendannet: "Skriv til enheden" (Ctrl+S) lægger det på enheden; Fortryd tager det tilbage.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 findes ikke.</translation>
    </message>
    <message>
        <source>%1 is none of the files Roster Desk opens: PC-fax address books (.gad), device backups (.pab), vCard files (.vcf) and CSV files (.csv).</source>
        <translation>%1 er ikke en af de filer, Roster Desk åbner: pc-faxadressebøger (.gad), sikkerhedskopier af enheden (.pab), vCard-filer (.vcf) og CSV-filer (.csv).</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Flere værktøjer</translation>
    </message>
    <message>
        <source>on the device</source>
        <translation>på enheden</translation>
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
        <translation>filen er ikke en pc-faxadressebog</translation>
    </message>
    <message>
        <source>the file holds more entries than an address book takes</source>
        <translation>filen indeholder flere poster, end en adressebog kan rumme</translation>
    </message>
    <message>
        <source>the file was changed by another program</source>
        <translation>filen er ændret af et andet program</translation>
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
        <translation>Medlemmer</translation>
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation>Faxkortnumre</translation>
    </message>
    <message>
        <source>Varno Quorin 2950MFP</source>
        <translation>Varno Quorin 2950MFP</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Udskrevet %1</translation>
    </message>
    <message>
        <source>includes changes not yet written to the device</source>
        <translation>indeholder ændringer, der endnu ikke er skrevet til enheden</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Faxnummer</translation>
    </message>
    <message>
        <source>The device holds no fax entries.</source>
        <translation>Enheden har ingen faxposter.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Side %1 af %2</translation>
    </message>
</context>
<context>
    <name>editor::CWritePreviewDlg</name>
    <message>
        <source>Write to Device</source>
        <translation>Skriv til enheden</translation>
    </message>
    <message>
        <source>These changes will be written to the device. Its address book as it is now is backed up first to %1.</source>
        <translation>Disse ændringer skrives til enheden. Dens adressebog, som den er nu, sikkerhedskopieres først til %1.</translation>
    </message>
    <message>
        <source>Changes to write</source>
        <translation>Ændringer, der skrives</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ændring</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 removed</source>
        <translation>%1 tilføjet, %2 ændret, %3 fjernet</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Tilføjet</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Ændret</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Fjernet</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Skriv</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>editor::FieldRules</name>
    <message>
        <source>holds a control character, which cannot be stored</source>
        <translation>indeholder et styretegn, som ikke kan gemmes</translation>
    </message>
    <message>
        <source>the device shows only plain ASCII: letters without accents, digits, spaces and punctuation</source>
        <translation>enheden viser kun simpel ASCII: bogstaver uden accenter, cifre, mellemrum og tegnsætning</translation>
    </message>
    <message>
        <source>a fax number holds only the digits 0-9 and * # : = -</source>
        <translation>et faxnummer indeholder kun cifrene 0-9 og * # : = -</translation>
    </message>
    <message>
        <source>an e-mail address holds only A-Z, a-z, 0-9 and @ . - _</source>
        <translation>en e-mailadresse indeholder kun A-Z, a-z, 0-9 og @ . - _</translation>
    </message>
    <message>
        <source>%1 is needed</source>
        <translation>%1 skal udfyldes</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>holds half of a character, which cannot be stored</source>
        <translation>indeholder et halvt tegn, som ikke kan gemmes</translation>
    </message>
    <message>
        <source>too long: %1 characters, at most %2</source>
        <translation>for lang: %1 tegn, højst %2</translation>
    </message>
    <message>
        <source>too long for the device: %1 bytes in UTF-8, it takes %2</source>
        <translation>for lang til enheden: %1 byte i UTF-8, den tager %2</translation>
    </message>
    <message>
        <source>the number must be from 1 to %1</source>
        <translation>nummeret skal være fra 1 til %1</translation>
    </message>
    <message>
        <source>number %1 is taken by "%2"</source>
        <translation>nummer %1 bruges af "%2"</translation>
    </message>
    <message>
        <source>entry %1 is listed twice</source>
        <translation>post %1 står der to gange</translation>
    </message>
    <message>
        <source>member %1 is not in %2</source>
        <translation>medlem %1 er ikke i %2</translation>
    </message>
    <message>
        <source>%1 entries, but only %2 fit</source>
        <translation>%1 poster, men kun %2 er plads til</translation>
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
        <translation>Navn</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Faxnummer</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Medlemmer</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>E-mailadresse</translation>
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
        <translation>Port</translation>
    </message>
    <message>
        <source>Detail 1</source>
        <translation>Oplysning 1</translation>
    </message>
    <message>
        <source>Detail 2</source>
        <translation>Oplysning 2</translation>
    </message>
    <message>
        <source>Detail 3</source>
        <translation>Oplysning 3</translation>
    </message>
    <message>
        <source>Detail 4</source>
        <translation>Oplysning 4</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Emne</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Bemærkning</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>Kommunikationstilstand</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registreret</translation>
    </message>
    <message>
        <source>Further text</source>
        <translation>Yderligere tekst</translation>
    </message>
</context>
<context>
    <name>editor::FileErrors</name>
    <message>
        <source>the file does not exist</source>
        <translation>filen findes ikke</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>dens mappe findes ikke</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>adgang nægtet</translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation>filen bruges af et andet program</translation>
    </message>
    <message>
        <source>another program is writing the file</source>
        <translation>et andet program skriver filen</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disken er fuld</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>ikke nok hukommelse</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>fejl %1</translation>
    </message>
</context>
<context>
    <name>editor::Import</name>
    <message>
        <source>no name</source>
        <translation>intet navn</translation>
    </message>
    <message>
        <source>no fax number</source>
        <translation>intet faxnummer</translation>
    </message>
    <message>
        <source>no e-mail address</source>
        <translation>ingen e-mailadresse</translation>
    </message>
    <message>
        <source>the name holds characters the device cannot show (only letters without accents, digits and punctuation)</source>
        <translation>navnet indeholder tegn, som enheden ikke kan vise (kun bogstaver uden accenter, cifre og tegnsætning)</translation>
    </message>
    <message>
        <source>the fax number holds characters other than 0-9 * # : = -</source>
        <translation>faxnummeret indeholder andre tegn end 0-9 * # : = -</translation>
    </message>
    <message>
        <source>the e-mail address holds characters other than A-Z a-z 0-9 @ . - _</source>
        <translation>e-mailadressen indeholder andre tegn end A-Z a-z 0-9 @ . - _</translation>
    </message>
    <message>
        <source>the name or number column is empty or missing</source>
        <translation>navne- eller nummerkolonnen er tom eller mangler</translation>
    </message>
    <message>
        <source>neither a contact nor a list</source>
        <translation>hverken en kontakt eller en liste</translation>
    </message>
    <message>
        <source>a list that contains itself</source>
        <translation>en liste, der indeholder sig selv</translation>
    </message>
    <message>
        <source>a card that could not be read</source>
        <translation>et kort, der ikke kunne læses</translation>
    </message>
    <message>
        <source>an address of another mail system than e-mail</source>
        <translation>en adresse i et andet postsystem end e-mail</translation>
    </message>
    <message>
        <source>a mail recipient, not a fax contact</source>
        <translation>en postmodtager, ikke en faxkontakt</translation>
    </message>
    <message>
        <source>no contact or list of that name</source>
        <translation>ingen kontakt eller liste med det navn</translation>
    </message>
    <message>
        <source>the list is full</source>
        <translation>listen er fuld</translation>
    </message>
    <message>
        <source>reason %1</source>
        <translation>årsag %1</translation>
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
        <translation>E-mailposter</translation>
    </message>
    <message>
        <source>E-mail groups</source>
        <translation>E-mailgrupper</translation>
    </message>
    <message>
        <source>Server addresses</source>
        <translation>Serveradresser</translation>
    </message>
    <message>
        <source>E-mail subject</source>
        <translation>E-mailemne</translation>
    </message>
    <message>
        <source>E-mail body</source>
        <translation>E-mailtekst</translation>
    </message>
    <message>
        <source>PC fax entries</source>
        <translation>Pc-faxposter</translation>
    </message>
    <message>
        <source>PC fax groups</source>
        <translation>Pc-faxgrupper</translation>
    </message>
</context>
</TS>