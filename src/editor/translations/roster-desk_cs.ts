<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>editor::BookEdits</name>
    <message>
        <source>%1 has room for %2 more, %3 were chosen</source>
        <translation>%1 má místo ještě pro %2, vybráno: %3</translation>
    </message>
</context>
<context>
    <name>editor::CBookFiles</name>
    <message>
        <source>the file is no backup of the device's address book, or it is damaged</source>
        <translation>soubor není zálohou adresáře zařízení, nebo je poškozen</translation>
    </message>
    <message>
        <source>the file holds data Roster Desk does not know</source>
        <translation>soubor obsahuje data, která Roster Desk nezná</translation>
    </message>
    <message>
        <source>the file holds more entries than the device's lists take</source>
        <translation>soubor obsahuje více položek, než pojmou seznamy zařízení</translation>
    </message>
</context>
<context>
    <name>editor::CConflictDlg</name>
    <message>
        <source>changed on both sides</source>
        <translation>změněno na obou stranách</translation>
    </message>
    <message>
        <source>changed there</source>
        <translation>změněno tam</translation>
    </message>
    <message>
        <source>changed here</source>
        <translation>změněno zde</translation>
    </message>
    <message>
        <source>&amp;Lists that changed:</source>
        <translation>&amp;Změněné seznamy:</translation>
    </message>
    <message>
        <source>Lists that changed</source>
        <translation>Změněné seznamy</translation>
    </message>
    <message>
        <source>Keep for this list</source>
        <translation>Ponechat pro tento seznam</translation>
    </message>
    <message>
        <source>&amp;Keep your version</source>
        <translation>Ponechat vaši &amp;verzi</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>Vaše</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Položka</translation>
    </message>
    <message>
        <source>C&amp;ontinue</source>
        <translation>&amp;Pokračovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>%1: %2; keeping %3</source>
        <translation>%1: %2; zůstává %3</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>vaše</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nová</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>změněná</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>odebraná</translation>
    </message>
</context>
<context>
    <name>editor::CDeviceLink</name>
    <message>
        <source>ready</source>
        <translation>připraveno</translation>
    </message>
    <message>
        <source>no device driver is installed (looked for %1)</source>
        <translation>není nainstalován ovladač zařízení (hledáno %1)</translation>
    </message>
    <message>
        <source>the device is busy; try again in a moment</source>
        <translation>zařízení je zaneprázdněno; zkuste to za chvíli znovu</translation>
    </message>
    <message>
        <source>the device is in use by another program</source>
        <translation>zařízení používá jiný program</translation>
    </message>
    <message>
        <source>the device refused the password</source>
        <translation>zařízení odmítlo heslo</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>zrušeno</translation>
    </message>
    <message>
        <source>the device's answer was garbled (%1)</source>
        <translation>odpověď zařízení byla poškozená (%1)</translation>
    </message>
    <message>
        <source>more entries than the device holds (%1)</source>
        <translation>více položek, než zařízení pojme (%1)</translation>
    </message>
    <message>
        <source>out of memory (%1)</source>
        <translation>nedostatek paměti (%1)</translation>
    </message>
    <message>
        <source>not ready (status %1)</source>
        <translation>nepřipraveno (stav %1)</translation>
    </message>
    <message>
        <source>the device reported an error (%1)</source>
        <translation>zařízení ohlásilo chybu (%1)</translation>
    </message>
    <message>
        <source>the device did not answer (%1)</source>
        <translation>zařízení neodpovědělo (%1)</translation>
    </message>
</context>
<context>
    <name>editor::CEntryForm</name>
    <message>
        <source>%1  (no such entry)</source>
        <translation>%1  (taková položka není)</translation>
    </message>
    <message>
        <source>No entry chosen in %1.</source>
        <translation>V seznamu %1 není vybrána žádná položka.</translation>
    </message>
    <message>
        <source>%1, number %2</source>
        <translation>%1, číslo %2</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Upravit: %1</translation>
    </message>
    <message>
        <source>Change number</source>
        <translation>Změnit číslo</translation>
    </message>
    <message>
        <source>a group holds at most %1 members</source>
        <translation>skupina má nejvýše %1 členů</translation>
    </message>
    <message>
        <source>Change members</source>
        <translation>Změnit členy</translation>
    </message>
</context>
<context>
    <name>editor::CImportReportDlg</name>
    <message>
        <source>Import Report</source>
        <translation>Zpráva o importu</translation>
    </message>
    <message numerus="yes">
        <source>%n entries added to %1.</source>
        <translation>
            <numerusform>Do seznamu %1 přidána %n položka.</numerusform><numerusform>Do seznamu %1 přidány %n položky.</numerusform><numerusform>Do seznamu %1 přidáno %n položek.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n of the source's entries left out, each with the reason below.</source>
        <translation>
            <numerusform>Vynechána %n položka zdroje, důvod je uveden níže.</numerusform><numerusform>Vynechány %n položky zdroje, důvody jsou uvedeny níže.</numerusform><numerusform>Vynecháno %n položek zdroje, důvody jsou uvedeny níže.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n entries got another number, as theirs was taken.</source>
        <translation>
            <numerusform>%n položka dostala jiné číslo, protože její bylo obsazené.</numerusform><numerusform>%n položky dostaly jiná čísla, protože jejich byla obsazená.</numerusform><numerusform>%n položek dostalo jiná čísla, protože jejich byla obsazená.</numerusform></translation>
    </message>
    <message>
        <source>Undo takes the import back; nothing is written yet.</source>
        <translation>Zpět import vrátí; zatím není nic zapsáno.</translation>
    </message>
    <message>
        <source>&amp;Added</source>
        <translation>&amp;Přidáno</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Přidáno</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>number %1 was taken</source>
        <translation>číslo %1 bylo obsazené</translation>
    </message>
    <message>
        <source>&amp;Left out</source>
        <translation>&amp;Vynecháno</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Vynecháno</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Místo</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Důvod</translation>
    </message>
    <message>
        <source>Nothing was left out.</source>
        <translation>Nic nebylo vynecháno.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
</context>
<context>
    <name>editor::CListModel</name>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (chybí)</translation>
    </message>
</context>
<context>
    <name>editor::CListNav</name>
    <message>
        <source>Lists</source>
        <translation>Seznamy</translation>
    </message>
</context>
<context>
    <name>editor::CMainWindow</name>
    <message>
        <source>&amp;Read from Device</source>
        <translation>&amp;Načíst ze zařízení</translation>
    </message>
    <message>
        <source>&amp;Write to Device</source>
        <translation>&amp;Zapsat do zařízení</translation>
    </message>
    <message>
        <source>&amp;Open Address Book File...</source>
        <translation>&amp;Otevřít soubor adresáře...</translation>
    </message>
    <message>
        <source>&amp;Save Address Book File</source>
        <translation>&amp;Uložit soubor adresáře</translation>
    </message>
    <message>
        <source>&amp;New Entry</source>
        <translation>&amp;Nová položka</translation>
    </message>
    <message>
        <source>Dup&amp;licate Entry</source>
        <translation>&amp;Duplikovat položku</translation>
    </message>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>Odst&amp;ranit položku</translation>
    </message>
    <message>
        <source>&amp;Copy to PC Fax Entries</source>
        <translation>Z&amp;kopírovat do položek PC faxu</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Zn&amp;ovu</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Hledat</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importovat...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportovat...</translation>
    </message>
    <message>
        <source>&amp;Back Up Device...</source>
        <translation>Zá&amp;lohovat zařízení...</translation>
    </message>
    <message>
        <source>Re&amp;store...</source>
        <translation>&amp;Obnovit...</translation>
    </message>
    <message>
        <source>&amp;Print Fax Speed Dials...</source>
        <translation>&amp;Tisk rychlých voleb faxu...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;About Roster Desk</source>
        <translation>&amp;O aplikaci Roster Desk</translation>
    </message>
    <message>
        <source>About Roster Desk</source>
        <translation>O aplikaci Roster Desk</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Roster Desk&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;The address book editor of the Varno Quorin 2950MFP: the device's fax speed dials and e-mail addresses, and the PC-fax address book.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Roster Desk&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Editor adresáře zařízení Varno Quorin 2950MFP: rychlé volby faxu a e-mailové adresy zařízení a adresář PC faxu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úpr&amp;avy</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>&amp;Zařízení</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>&amp;Lists</source>
        <translation>Sez&amp;namy</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>H&amp;ledat:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Names, numbers, addresses...</source>
        <translation>Jména, čísla, adresy...</translation>
    </message>
    <message>
        <source>En&amp;tries</source>
        <translation>Polo&amp;žky</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Položky</translation>
    </message>
    <message>
        <source>&amp;Copy to Fax Entries</source>
        <translation>Z&amp;kopírovat do položek faxu</translation>
    </message>
    <message>
        <source>The device's address book has not been read yet.</source>
        <translation>Adresář zařízení ještě nebyl načten.</translation>
    </message>
    <message>
        <source>%1: %2 entries, but the list holds only %3. Delete %4 before writing.</source>
        <translation>%1: položek %2, ale seznam pojme jen %3. Před zápisem jich odstraňte %4.</translation>
    </message>
    <message>
        <source>%1 is full (%2 of %3): delete an entry to make room for a new one.</source>
        <translation>Seznam %1 je plný (%2 z %3): odstraňte položku, aby bylo místo pro novou.</translation>
    </message>
    <message>
        <source>%1 is nearly full: %2 of %3 used, room for %4 more.</source>
        <translation>Seznam %1 je téměř plný: obsazeno %2 z %3, volných míst: %4.</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>nenačteno</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>nečitelné</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>obsazeno %1 z %2</translation>
    </message>
    <message>
        <source>%1[*]</source>
        <translation>%1[*]</translation>
    </message>
    <message>
        <source>Device: looking...</source>
        <translation>Zařízení: hledá se...</translation>
    </message>
    <message>
        <source>Device: no driver installed</source>
        <translation>Zařízení: ovladač není nainstalován</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Zařízení: %1</translation>
    </message>
    <message>
        <source>Device: ready</source>
        <translation>Zařízení: připraveno</translation>
    </message>
    <message>
        <source> - changes not written</source>
        <translation> – změny nezapsány</translation>
    </message>
    <message>
        <source>Read %1</source>
        <translation>Načteno %1</translation>
    </message>
    <message>
        <source>PC fax: %1</source>
        <translation>PC fax: %1</translation>
    </message>
    <message>
        <source> (not saved)</source>
        <translation> (neuloženo)</translation>
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device.</source>
        <translation>Adresář zařízení obsahuje změny, které nejsou zapsány do zařízení.</translation>
    </message>
    <message>
        <source>&amp;Quit without Writing</source>
        <translation>Ukončit &amp;bez zápisu</translation>
    </message>
    <message>
        <source>The PC-fax address book has changes that are not saved.</source>
        <translation>Adresář PC faxu obsahuje neuložené změny.</translation>
    </message>
    <message>
        <source>&amp;Quit without Saving</source>
        <translation>Ukončit &amp;bez uložení</translation>
    </message>
    <message>
        <source>The device is not there: no device driver is installed (Roster Desk looks for %1). Install the Quorin 2950MFP's driver, or, to try Roster Desk without the device, the simulated device (the trellis-device-simulator package). The PC-fax address book can be edited meanwhile; the device's book is read as soon as the driver is there.</source>
        <translation>Zařízení není k dispozici: není nainstalován ovladač zařízení (Roster Desk hledá %1). Nainstalujte ovladač Quorin 2950MFP, nebo pro vyzkoušení Roster Desk bez zařízení simulované zařízení (balíček trellis-device-simulator). Adresář PC faxu lze mezitím upravovat; adresář zařízení se načte, jakmile bude ovladač k dispozici.</translation>
    </message>
    <message>
        <source>The device is not ready: %1. Switch it on and connect it; its address book is read as soon as it is ready.</source>
        <translation>Zařízení není připraveno: %1. Zapněte je a připojte; jeho adresář se načte, jakmile bude připraveno.</translation>
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device. Reading it again discards them.</source>
        <translation>Adresář zařízení obsahuje změny, které nejsou zapsány do zařízení. Nové načtení je zahodí.</translation>
    </message>
    <message>
        <source>&amp;Discard and Read</source>
        <translation>&amp;Zahodit a načíst</translation>
    </message>
    <message>
        <source>The device's address book could not be read: %1.</source>
        <translation>Adresář zařízení nelze načíst: %1.</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Načíst ze zařízení</translation>
    </message>
    <message>
        <source>Reading the device was cancelled. Read from Device (F5) reads it.</source>
        <translation>Načítání zařízení bylo zrušeno. Příkaz „Načíst ze zařízení“ (F5) je načte.</translation>
    </message>
    <message>
        <source>Write to Device</source>
        <translation>Zapsat do zařízení</translation>
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up in %1 (error %2).</source>
        <translation>Nic nebylo zapsáno: adresář zařízení nelze zálohovat do %1 (chyba %2).</translation>
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up to %1 (%2).</source>
        <translation>Nic nebylo zapsáno: adresář zařízení nelze zálohovat do %1 (%2).</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>chyba %1</translation>
    </message>
    <message>
        <source>Nothing can be written to the device</source>
        <translation>Do zařízení nelze nic zapsat</translation>
    </message>
    <message>
        <source>Nothing to write: the device holds these entries already.</source>
        <translation>Není co zapsat: zařízení tyto položky už obsahuje.</translation>
    </message>
    <message>
        <source>Nothing was written: %1.</source>
        <translation>Nic nebylo zapsáno: %1.</translation>
    </message>
    <message>
        <source>Device Changed</source>
        <translation>Zařízení se změnilo</translation>
    </message>
    <message>
        <source>The device's address book was changed since Roster Desk read it (by another program or at the device). Nothing has been written. For each list, take the device's version or keep yours; then the write goes on with what you chose.</source>
        <translation>Adresář zařízení se změnil od chvíle, kdy jej Roster Desk načetl (jiným programem nebo na zařízení). Nic nebylo zapsáno. U každého seznamu převezměte verzi zařízení, nebo ponechte svou; zápis pak pokračuje podle vaší volby.</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>V zařízení</translation>
    </message>
    <message>
        <source>&amp;Take the device's version</source>
        <translation>&amp;Převzít verzi zařízení</translation>
    </message>
    <message>
        <source>Take the device's changes</source>
        <translation>Převzít změny zařízení</translation>
    </message>
    <message>
        <source>The device's address book could not be written: %1. The device's book as it was is backed up in %2; your changes are still here.</source>
        <translation>Adresář zařízení nelze zapsat: %1. Původní adresář zařízení je zálohován v %2; vaše změny zůstávají zde.</translation>
    </message>
    <message>
        <source>Written to the device; its book as it was is backed up in %1.</source>
        <translation>Zapsáno do zařízení; jeho původní adresář je zálohován v %1.</translation>
    </message>
    <message>
        <source>Nothing was written: the device keeps changing while Roster Desk writes. Try again later.</source>
        <translation>Nic nebylo zapsáno: zařízení se stále mění, zatímco Roster Desk zapisuje. Zkuste to později.</translation>
    </message>
    <message>
        <source>New Entry</source>
        <translation>Nová položka</translation>
    </message>
    <message>
        <source>%1 is full: delete an entry to make room.</source>
        <translation>Seznam %1 je plný: odstraňte položku, aby bylo místo.</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Nová položka</translation>
    </message>
    <message>
        <source>Duplicate Entry</source>
        <translation>Duplikovat položku</translation>
    </message>
    <message>
        <source>%1 has no room for %2 more entries.</source>
        <translation>Seznam %1 nemá místo pro dalších %2 položek.</translation>
    </message>
    <message>
        <source>Duplicate entry</source>
        <translation>Duplikovat položku</translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n entries</source>
        <translation>
            <numerusform>Duplikovat %n položku</numerusform><numerusform>Duplikovat %n položky</numerusform><numerusform>Duplikovat %n položek</numerusform></translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Odstranit položku</translation>
    </message>
    <message>
        <source>The groups %1 list this entry. Deleting takes it out of them.</source>
        <translation>Skupiny %1 obsahují tuto položku. Odstraněním z nich bude vyřazena.</translation>
    </message>
    <message>
        <source>The groups %1 list some of these entries. Deleting takes them out of them.</source>
        <translation>Skupiny %1 obsahují některé z těchto položek. Odstraněním z nich budou vyřazeny.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>O&amp;dstranit</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Odstranit položku</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n entries</source>
        <translation>
            <numerusform>Odstranit %n položku</numerusform><numerusform>Odstranit %n položky</numerusform><numerusform>Odstranit %n položek</numerusform></translation>
    </message>
    <message>
        <source>Copy Entries</source>
        <translation>Kopírovat položky</translation>
    </message>
    <message>
        <source>The device's address book has not been read.</source>
        <translation>Adresář zařízení nebyl načten.</translation>
    </message>
    <message>
        <source>Nothing was copied: %1.</source>
        <translation>Nic nebylo zkopírováno: %1.</translation>
    </message>
    <message>
        <source>Copy entry</source>
        <translation>Kopírovat položku</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n entries</source>
        <translation>
            <numerusform>Kopírovat %n položku</numerusform><numerusform>Kopírovat %n položky</numerusform><numerusform>Kopírovat %n položek</numerusform></translation>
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
        <translation>%1, dokud nebude opraveno následující:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... a dalších %1</translation>
    </message>
    <message>
        <source>The PC-fax address book %1 could not be read: %2. Open another file (Ctrl+O).</source>
        <translation>Adresář PC faxu %1 nelze načíst: %2. Otevřete jiný soubor (Ctrl+O).</translation>
    </message>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>&amp;Zahodit změny</translation>
    </message>
    <message>
        <source>Open Address Book File</source>
        <translation>Otevřít soubor adresáře</translation>
    </message>
    <message>
        <source>PC-fax address books (*.gad);;All files (*)</source>
        <translation>Adresáře PC faxu (*.gad);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 nelze otevřít: %2.</translation>
    </message>
    <message>
        <source>The PC-fax address book cannot be saved</source>
        <translation>Adresář PC faxu nelze uložit</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Uloženo: %1.</translation>
    </message>
    <message>
        <source>Save Address Book File</source>
        <translation>Uložit soubor adresáře</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. Your changes are still here.</source>
        <translation>%1 nebyl uložen: %2. Vaše změny zůstávají zde.</translation>
    </message>
    <message>
        <source>Address Book File Changed</source>
        <translation>Soubor adresáře se změnil</translation>
    </message>
    <message>
        <source>Another program changed %1 since Roster Desk read it. Nothing has been saved. For each list, take the file's version or keep yours; then the save goes on with what you chose.</source>
        <translation>Jiný program změnil %1 od chvíle, kdy jej Roster Desk načetl. Nic nebylo uloženo. U každého seznamu převezměte verzi souboru, nebo ponechte svou; uložení pak pokračuje podle vaší volby.</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>V souboru</translation>
    </message>
    <message>
        <source>&amp;Take the file's version</source>
        <translation>&amp;Převzít verzi souboru</translation>
    </message>
    <message>
        <source>Take the file's changes</source>
        <translation>Převzít změny souboru</translation>
    </message>
    <message>
        <source>Roster Desk</source>
        <translation>Roster Desk</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation>Rychlé volby faxu</translation>
    </message>
    <message>
        <source>Print Fax Speed Dials</source>
        <translation>Tisk rychlých voleb faxu</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 nelze zapsat.</translation>
    </message>
    <message>
        <source>The printer %1 could not be used.</source>
        <translation>Tiskárnu %1 nelze použít.</translation>
    </message>
    <message>
        <source>The fax speed dials are saved in %1.</source>
        <translation>Rychlé volby faxu jsou uloženy v %1.</translation>
    </message>
    <message>
        <source>The fax speed dials went to %1.</source>
        <translation>Rychlé volby faxu byly odeslány na %1.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Nothing can be imported: the device's address book is not read, and the PC-fax address book could not be read.</source>
        <translation>Nelze nic importovat: adresář zařízení není načten a adresář PC faxu nelze načíst.</translation>
    </message>
    <message>
        <source>Nothing was imported: the file could not be read (%1).</source>
        <translation>Nic nebylo importováno: soubor nelze načíst (%1).</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported: %1 has no room for %n more entries.</source>
        <translation>
            <numerusform>Nic nebylo importováno: seznam %1 nemá místo pro další %n položku.</numerusform><numerusform>Nic nebylo importováno: seznam %1 nemá místo pro další %n položky.</numerusform><numerusform>Nic nebylo importováno: seznam %1 nemá místo pro dalších %n položek.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Import %n entries</source>
        <translation>
            <numerusform>Import %n položky</numerusform><numerusform>Import %n položek</numerusform><numerusform>Import %n položek</numerusform></translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Export: %1</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Soubory CSV (*.csv);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>%1 was not written: %2. A file that was there is as it was.</source>
        <translation>%1 nebyl zapsán: %2. Existující soubor zůstal, jak byl.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n entries of %1 to %2.</source>
        <translation>
            <numerusform>Exportována %n položka ze seznamu %1 do %2.</numerusform><numerusform>Exportovány %n položky ze seznamu %1 do %2.</numerusform><numerusform>Exportováno %n položek ze seznamu %1 do %2.</numerusform></translation>
    </message>
    <message>
        <source>Back Up Device</source>
        <translation>Zálohovat zařízení</translation>
    </message>
    <message>
        <source>Device backups (*.pab);;All files (*)</source>
        <translation>Zálohy zařízení (*.pab);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Nothing was backed up: the device's address book could not be read: %1.</source>
        <translation>Nic nebylo zálohováno: adresář zařízení nelze načíst: %1.</translation>
    </message>
    <message>
        <source>The device's address book is backed up in %1.</source>
        <translation>Adresář zařízení je zálohován v %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>The device's address book has not been read. A restored backup takes its place in Roster Desk, to be written with Write to Device; read the device first (F5).</source>
        <translation>Adresář zařízení nebyl načten. Obnovená záloha zaujme v Roster Desk jeho místo a zapíše se příkazem „Zapsat do zařízení“; nejprve načtěte zařízení (F5).</translation>
    </message>
    <message>
        <source>%1 could not be restored: %2. Nothing was changed.</source>
        <translation>%1 nelze obnovit: %2. Nic nebylo změněno.</translation>
    </message>
    <message>
        <source>%1 holds what the device's lists hold already.</source>
        <translation>%1 obsahuje totéž, co už obsahují seznamy zařízení.</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Obnovit %1</translation>
    </message>
    <message>
        <source>Restored %1: Write to Device (Ctrl+S) puts it on the device; Undo takes it back.</source>
        <translation>%1 obnoveno: „Zapsat do zařízení“ (Ctrl+S) je přenese do zařízení; Zpět obnovení vrátí.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 neexistuje.</translation>
    </message>
    <message>
        <source>%1 is none of the files Roster Desk opens: PC-fax address books (.gad), device backups (.pab), vCard files (.vcf) and CSV files (.csv).</source>
        <translation>%1 nepatří k souborům, které Roster Desk otevírá: adresáře PC faxu (.gad), zálohy zařízení (.pab), soubory vCard (.vcf) a soubory CSV (.csv).</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Další nástroje</translation>
    </message>
    <message>
        <source>on the device</source>
        <translation>v zařízení</translation>
    </message>
    <message>
        <source>in the file</source>
        <translation>v souboru</translation>
    </message>
</context>
<context>
    <name>editor::CPcFaxFile</name>
    <message>
        <source>the file is no PC-fax address book</source>
        <translation>soubor není adresářem PC faxu</translation>
    </message>
    <message>
        <source>the file holds more entries than an address book takes</source>
        <translation>soubor obsahuje více položek, než adresář pojme</translation>
    </message>
    <message>
        <source>the file was changed by another program</source>
        <translation>soubor změnil jiný program</translation>
    </message>
</context>
<context>
    <name>editor::CSpeedDialSheet</name>
    <message>
        <source>Fax groups</source>
        <translation>Skupiny faxu</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Členové</translation>
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation>Rychlé volby faxu</translation>
    </message>
    <message>
        <source>Varno Quorin 2950MFP</source>
        <translation>Varno Quorin 2950MFP</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Vytištěno %1</translation>
    </message>
    <message>
        <source>includes changes not yet written to the device</source>
        <translation>obsahuje změny, které ještě nejsou zapsány do zařízení</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Číslo faxu</translation>
    </message>
    <message>
        <source>The device holds no fax entries.</source>
        <translation>Zařízení neobsahuje žádné položky faxu.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strana %1 z %2</translation>
    </message>
</context>
<context>
    <name>editor::CWritePreviewDlg</name>
    <message>
        <source>Write to Device</source>
        <translation>Zapsat do zařízení</translation>
    </message>
    <message>
        <source>These changes will be written to the device. Its address book as it is now is backed up first to %1.</source>
        <translation>Tyto změny budou zapsány do zařízení. Jeho současný adresář se nejprve zálohuje do %1.</translation>
    </message>
    <message>
        <source>Changes to write</source>
        <translation>Změny k zápisu</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Změna</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Položka</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 removed</source>
        <translation>přidáno: %1, změněno: %2, odebráno: %3</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Přidáno</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Změněno</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Odebráno</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Zapsat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>editor::FieldRules</name>
    <message>
        <source>holds a control character, which cannot be stored</source>
        <translation>obsahuje řídicí znak, který nelze uložit</translation>
    </message>
    <message>
        <source>the device shows only plain ASCII: letters without accents, digits, spaces and punctuation</source>
        <translation>zařízení zobrazuje jen prosté ASCII: písmena bez diakritiky, číslice, mezery a interpunkci</translation>
    </message>
    <message>
        <source>a fax number holds only the digits 0-9 and * # : = -</source>
        <translation>číslo faxu obsahuje jen číslice 0-9 a * # : = -</translation>
    </message>
    <message>
        <source>an e-mail address holds only A-Z, a-z, 0-9 and @ . - _</source>
        <translation>e-mailová adresa obsahuje jen A-Z, a-z, 0-9 a @ . - _</translation>
    </message>
    <message>
        <source>%1 is needed</source>
        <translation>je třeba vyplnit: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>holds half of a character, which cannot be stored</source>
        <translation>obsahuje polovinu znaku, kterou nelze uložit</translation>
    </message>
    <message>
        <source>too long: %1 characters, at most %2</source>
        <translation>příliš dlouhé: znaků %1, nejvýše %2</translation>
    </message>
    <message>
        <source>too long for the device: %1 bytes in UTF-8, it takes %2</source>
        <translation>příliš dlouhé pro zařízení: bajtů v UTF-8 %1, pojme %2</translation>
    </message>
    <message>
        <source>the number must be from 1 to %1</source>
        <translation>číslo musí být od 1 do %1</translation>
    </message>
    <message>
        <source>number %1 is taken by "%2"</source>
        <translation>číslo %1 má položka „%2“</translation>
    </message>
    <message>
        <source>entry %1 is listed twice</source>
        <translation>položka %1 je uvedena dvakrát</translation>
    </message>
    <message>
        <source>member %1 is not in %2</source>
        <translation>člen %1 není v seznamu %2</translation>
    </message>
    <message>
        <source>%1 entries, but only %2 fit</source>
        <translation>položek %1, ale vejde se jen %2</translation>
    </message>
</context>
<context>
    <name>editor::Fields</name>
    <message>
        <source>Number</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Číslo faxu</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Členové</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>E-mailová adresa</translation>
    </message>
    <message>
        <source>Server type</source>
        <translation>Typ serveru</translation>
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
        <translation>Údaj 1</translation>
    </message>
    <message>
        <source>Detail 2</source>
        <translation>Údaj 2</translation>
    </message>
    <message>
        <source>Detail 3</source>
        <translation>Údaj 3</translation>
    </message>
    <message>
        <source>Detail 4</source>
        <translation>Údaj 4</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Předmět</translation>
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
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>Režim komunikace</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Zapsáno</translation>
    </message>
    <message>
        <source>Further text</source>
        <translation>Další text</translation>
    </message>
</context>
<context>
    <name>editor::FileErrors</name>
    <message>
        <source>the file does not exist</source>
        <translation>soubor neexistuje</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>jeho složka neexistuje</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>přístup odepřen</translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation>soubor používá jiný program</translation>
    </message>
    <message>
        <source>another program is writing the file</source>
        <translation>soubor zapisuje jiný program</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk je plný</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nedostatek paměti</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>chyba %1</translation>
    </message>
</context>
<context>
    <name>editor::Import</name>
    <message>
        <source>no name</source>
        <translation>chybí jméno</translation>
    </message>
    <message>
        <source>no fax number</source>
        <translation>chybí číslo faxu</translation>
    </message>
    <message>
        <source>no e-mail address</source>
        <translation>chybí e-mailová adresa</translation>
    </message>
    <message>
        <source>the name holds characters the device cannot show (only letters without accents, digits and punctuation)</source>
        <translation>jméno obsahuje znaky, které zařízení nezobrazí (jen písmena bez diakritiky, číslice a interpunkce)</translation>
    </message>
    <message>
        <source>the fax number holds characters other than 0-9 * # : = -</source>
        <translation>číslo faxu obsahuje jiné znaky než 0-9 * # : = -</translation>
    </message>
    <message>
        <source>the e-mail address holds characters other than A-Z a-z 0-9 @ . - _</source>
        <translation>e-mailová adresa obsahuje jiné znaky než A-Z a-z 0-9 @ . - _</translation>
    </message>
    <message>
        <source>the name or number column is empty or missing</source>
        <translation>sloupec jména nebo čísla je prázdný nebo chybí</translation>
    </message>
    <message>
        <source>neither a contact nor a list</source>
        <translation>ani kontakt, ani seznam</translation>
    </message>
    <message>
        <source>a list that contains itself</source>
        <translation>seznam, který obsahuje sám sebe</translation>
    </message>
    <message>
        <source>a card that could not be read</source>
        <translation>karta, kterou nelze načíst</translation>
    </message>
    <message>
        <source>an address of another mail system than e-mail</source>
        <translation>adresa jiného poštovního systému než e-mailu</translation>
    </message>
    <message>
        <source>a mail recipient, not a fax contact</source>
        <translation>příjemce pošty, ne kontakt faxu</translation>
    </message>
    <message>
        <source>no contact or list of that name</source>
        <translation>žádný kontakt ani seznam tohoto jména</translation>
    </message>
    <message>
        <source>the list is full</source>
        <translation>seznam je plný</translation>
    </message>
    <message>
        <source>reason %1</source>
        <translation>důvod %1</translation>
    </message>
</context>
<context>
    <name>editor::Lists</name>
    <message>
        <source>Fax entries</source>
        <translation>Položky faxu</translation>
    </message>
    <message>
        <source>Fax groups</source>
        <translation>Skupiny faxu</translation>
    </message>
    <message>
        <source>E-mail entries</source>
        <translation>Položky e-mailu</translation>
    </message>
    <message>
        <source>E-mail groups</source>
        <translation>Skupiny e-mailu</translation>
    </message>
    <message>
        <source>Server addresses</source>
        <translation>Adresy serverů</translation>
    </message>
    <message>
        <source>E-mail subject</source>
        <translation>Předmět e-mailu</translation>
    </message>
    <message>
        <source>E-mail body</source>
        <translation>Text e-mailu</translation>
    </message>
    <message>
        <source>PC fax entries</source>
        <translation>Položky PC faxu</translation>
    </message>
    <message>
        <source>PC fax groups</source>
        <translation>Skupiny PC faxu</translation>
    </message>
</context>
</TS>