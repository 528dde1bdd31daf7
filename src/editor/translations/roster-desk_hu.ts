<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>editor::BookEdits</name>
    <message>
        <source>%1 has room for %2 more, %3 were chosen</source>
        <translation>%1 még %2 elemnek tud helyet adni, kiválasztva: %3</translation>
    </message>
</context>
<context>
    <name>editor::CBookFiles</name>
    <message>
        <source>the file is no backup of the device's address book, or it is damaged</source>
        <translation>a fájl nem az eszköz címjegyzékének biztonsági másolata, vagy sérült</translation>
    </message>
    <message>
        <source>the file holds data Roster Desk does not know</source>
        <translation>a fájl olyan adatokat tartalmaz, amelyeket a Roster Desk nem ismer</translation>
    </message>
    <message>
        <source>the file holds more entries than the device's lists take</source>
        <translation>a fájl több bejegyzést tartalmaz, mint amennyit az eszköz listái befogadnak</translation>
    </message>
</context>
<context>
    <name>editor::CConflictDlg</name>
    <message>
        <source>changed on both sides</source>
        <translation>mindkét oldalon módosult</translation>
    </message>
    <message>
        <source>changed there</source>
        <translation>ott módosult</translation>
    </message>
    <message>
        <source>changed here</source>
        <translation>itt módosult</translation>
    </message>
    <message>
        <source>&amp;Lists that changed:</source>
        <translation>&amp;Módosult listák:</translation>
    </message>
    <message>
        <source>Lists that changed</source>
        <translation>Módosult listák</translation>
    </message>
    <message>
        <source>Keep for this list</source>
        <translation>Megtartás ehhez a listához</translation>
    </message>
    <message>
        <source>&amp;Keep your version</source>
        <translation>A saját &amp;változat megtartása</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>Saját</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Bejegyzés</translation>
    </message>
    <message>
        <source>C&amp;ontinue</source>
        <translation>&amp;Folytatás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>%1: %2; keeping %3</source>
        <translation>%1: %2; marad: %3</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>a saját</translation>
    </message>
    <message>
        <source>new</source>
        <translation>új</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>módosult</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>törölve</translation>
    </message>
</context>
<context>
    <name>editor::CDeviceLink</name>
    <message>
        <source>ready</source>
        <translation>kész</translation>
    </message>
    <message>
        <source>no device driver is installed (looked for %1)</source>
        <translation>nincs telepítve eszközillesztő (keresve: %1)</translation>
    </message>
    <message>
        <source>the device is busy; try again in a moment</source>
        <translation>az eszköz foglalt; próbálja újra egy pillanat múlva</translation>
    </message>
    <message>
        <source>the device is in use by another program</source>
        <translation>az eszközt egy másik program használja</translation>
    </message>
    <message>
        <source>the device refused the password</source>
        <translation>az eszköz elutasította a jelszót</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>megszakítva</translation>
    </message>
    <message>
        <source>the device's answer was garbled (%1)</source>
        <translation>az eszköz válasza sérült volt (%1)</translation>
    </message>
    <message>
        <source>more entries than the device holds (%1)</source>
        <translation>több bejegyzés, mint amennyit az eszköz tárol (%1)</translation>
    </message>
    <message>
        <source>out of memory (%1)</source>
        <translation>kevés a memória (%1)</translation>
    </message>
    <message>
        <source>not ready (status %1)</source>
        <translation>nem kész (állapot: %1)</translation>
    </message>
    <message>
        <source>the device reported an error (%1)</source>
        <translation>az eszköz hibát jelzett (%1)</translation>
    </message>
    <message>
        <source>the device did not answer (%1)</source>
        <translation>az eszköz nem válaszolt (%1)</translation>
    </message>
</context>
<context>
    <name>editor::CEntryForm</name>
    <message>
        <source>%1  (no such entry)</source>
        <translation>%1  (nincs ilyen bejegyzés)</translation>
    </message>
    <message>
        <source>No entry chosen in %1.</source>
        <translation>Nincs kiválasztott bejegyzés itt: %1.</translation>
    </message>
    <message>
        <source>%1, number %2</source>
        <translation>%1, %2. szám</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Szerkesztés: %1</translation>
    </message>
    <message>
        <source>Change number</source>
        <translation>Szám módosítása</translation>
    </message>
    <message>
        <source>a group holds at most %1 members</source>
        <translation>egy csoportnak legfeljebb %1 tagja lehet</translation>
    </message>
    <message>
        <source>Change members</source>
        <translation>Tagok módosítása</translation>
    </message>
</context>
<context>
    <name>editor::CImportReportDlg</name>
    <message>
        <source>Import Report</source>
        <translation>Importálási jelentés</translation>
    </message>
    <message numerus="yes">
        <source>%n entries added to %1.</source>
        <translation>
            <numerusform>%n bejegyzés hozzáadva ide: %1.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n of the source's entries left out, each with the reason below.</source>
        <translation>
            <numerusform>A forrás %n bejegyzése kimaradt, mindegyik az alábbi okkal.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n entries got another number, as theirs was taken.</source>
        <translation>
            <numerusform>%n bejegyzés más számot kapott, mert a sajátja foglalt volt.</numerusform></translation>
    </message>
    <message>
        <source>Undo takes the import back; nothing is written yet.</source>
        <translation>A visszavonás visszavonja az importálást; még semmi sincs kiírva.</translation>
    </message>
    <message>
        <source>&amp;Added</source>
        <translation>&amp;Hozzáadva</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hozzáadva</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Megjegyzés</translation>
    </message>
    <message>
        <source>number %1 was taken</source>
        <translation>a(z) %1. szám foglalt volt</translation>
    </message>
    <message>
        <source>&amp;Left out</source>
        <translation>&amp;Kimaradt</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Kimaradt</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Hely</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Nothing was left out.</source>
        <translation>Semmi sem maradt ki.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Bezárás</translation>
    </message>
</context>
<context>
    <name>editor::CListModel</name>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (hiányzik)</translation>
    </message>
</context>
<context>
    <name>editor::CListNav</name>
    <message>
        <source>Lists</source>
        <translation>Listák</translation>
    </message>
</context>
<context>
    <name>editor::CMainWindow</name>
    <message>
        <source>&amp;Read from Device</source>
        <translation>&amp;Beolvasás az eszközről</translation>
    </message>
    <message>
        <source>&amp;Write to Device</source>
        <translation>&amp;Kiírás az eszközre</translation>
    </message>
    <message>
        <source>&amp;Open Address Book File...</source>
        <translation>Címjegyzékfájl &amp;megnyitása...</translation>
    </message>
    <message>
        <source>&amp;Save Address Book File</source>
        <translation>Címjegyzékfájl men&amp;tése</translation>
    </message>
    <message>
        <source>&amp;New Entry</source>
        <translation>Ú&amp;j bejegyzés</translation>
    </message>
    <message>
        <source>Dup&amp;licate Entry</source>
        <translation>Bejegyzés k&amp;ettőzése</translation>
    </message>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>Bejegyzés &amp;törlése</translation>
    </message>
    <message>
        <source>&amp;Copy to PC Fax Entries</source>
        <translation>Má&amp;solás a PC-fax bejegyzésekbe</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Visszavonás</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Új&amp;ra</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Keresés</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importálás...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportálás...</translation>
    </message>
    <message>
        <source>&amp;Back Up Device...</source>
        <translation>Eszköz &amp;mentése...</translation>
    </message>
    <message>
        <source>Re&amp;store...</source>
        <translation>&amp;Visszaállítás...</translation>
    </message>
    <message>
        <source>&amp;Print Fax Speed Dials...</source>
        <translation>Fax gyorshívók &amp;nyomtatása...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;About Roster Desk</source>
        <translation>A Roster Desk &amp;névjegye</translation>
    </message>
    <message>
        <source>About Roster Desk</source>
        <translation>A Roster Desk névjegye</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Roster Desk&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;The address book editor of the Varno Quorin 2950MFP: the device's fax speed dials and e-mail addresses, and the PC-fax address book.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Roster Desk&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;A Varno Quorin 2950MFP címjegyzék-szerkesztője: az eszköz fax-gyorshívószámai és e-mail-címei, valamint a PC-fax címjegyzéke.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>S&amp;zerkesztés</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>&amp;Eszköz</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>&amp;Lists</source>
        <translation>&amp;Listák</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Keresés:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Names, numbers, addresses...</source>
        <translation>Nevek, számok, címek...</translation>
    </message>
    <message>
        <source>En&amp;tries</source>
        <translation>&amp;Bejegyzések</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Bejegyzések</translation>
    </message>
    <message>
        <source>&amp;Copy to Fax Entries</source>
        <translation>Má&amp;solás a fax bejegyzésekbe</translation>
    </message>
    <message>
        <source>The device's address book has not been read yet.</source>
        <translation>Az eszköz címjegyzéke még nincs beolvasva.</translation>
    </message>
    <message>
        <source>%1: %2 entries, but the list holds only %3. Delete %4 before writing.</source>
        <translation>%1: %2 bejegyzés, de a lista csak %3 elemet fogad be. Írás előtt töröljön %4 elemet.</translation>
    </message>
    <message>
        <source>%1 is full (%2 of %3): delete an entry to make room for a new one.</source>
        <translation>%1 megtelt (%2 / %3): töröljön egy bejegyzést, hogy legyen hely egy újnak.</translation>
    </message>
    <message>
        <source>%1 is nearly full: %2 of %3 used, room for %4 more.</source>
        <translation>%1 majdnem megtelt: %2 / %3 foglalt, még %4 hely van.</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>nincs beolvasva</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>nem olvasható</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%1 / %2 foglalt</translation>
    </message>
    <message>
        <source>%1[*]</source>
        <translation>%1[*]</translation>
    </message>
    <message>
        <source>Device: looking...</source>
        <translation>Eszköz: keresés...</translation>
    </message>
    <message>
        <source>Device: no driver installed</source>
        <translation>Eszköz: nincs telepítve illesztőprogram</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Eszköz: %1</translation>
    </message>
    <message>
        <source>Device: ready</source>
        <translation>Eszköz: kész</translation>
    </message>
    <message>
        <source> - changes not written</source>
        <translation> – a módosítások nincsenek kiírva</translation>
    </message>
    <message>
        <source>Read %1</source>
        <translation>Beolvasva: %1</translation>
    </message>
    <message>
        <source>PC fax: %1</source>
        <translation>PC-fax: %1</translation>
    </message>
    <message>
        <source> (not saved)</source>
        <translation> (nincs mentve)</translation>
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device.</source>
        <translation>Az eszköz címjegyzékében olyan módosítások vannak, amelyek nincsenek kiírva az eszközre.</translation>
    </message>
    <message>
        <source>&amp;Quit without Writing</source>
        <translation>Kilépés &amp;kiírás nélkül</translation>
    </message>
    <message>
        <source>The PC-fax address book has changes that are not saved.</source>
        <translation>A PC-fax címjegyzékében nem mentett módosítások vannak.</translation>
    </message>
    <message>
        <source>&amp;Quit without Saving</source>
        <translation>Kilépés &amp;mentés nélkül</translation>
    </message>
    <message>
        <source>The device is not there: no device driver is installed (Roster Desk looks for %1). Install the Quorin 2950MFP's driver, or, to try Roster Desk without the device, the simulated device (the trellis-device-simulator package). The PC-fax address book can be edited meanwhile; the device's book is read as soon as the driver is there.</source>
        <translation>Az eszköz nem érhető el: nincs telepítve eszközillesztő (a Roster Desk ezt keresi: %1). Telepítse a Quorin 2950MFP illesztőprogramját, vagy ha eszköz nélkül szeretné kipróbálni a Roster Desket, a szimulált eszközt (trellis-device-simulator csomag). A PC-fax címjegyzéke addig is szerkeszthető; az eszköz címjegyzékét a program beolvassa, amint az illesztőprogram elérhető.</translation>
    </message>
    <message>
        <source>The device is not ready: %1. Switch it on and connect it; its address book is read as soon as it is ready.</source>
        <translation>Az eszköz nem kész: %1. Kapcsolja be és csatlakoztassa; a címjegyzéke beolvasódik, amint kész.</translation>
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device. Reading it again discards them.</source>
        <translation>Az eszköz címjegyzékében olyan módosítások vannak, amelyek nincsenek kiírva az eszközre. Az újbóli beolvasás elveti őket.</translation>
    </message>
    <message>
        <source>&amp;Discard and Read</source>
        <translation>&amp;Elvetés és beolvasás</translation>
    </message>
    <message>
        <source>The device's address book could not be read: %1.</source>
        <translation>Az eszköz címjegyzéke nem olvasható be: %1.</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Beolvasás az eszközről</translation>
    </message>
    <message>
        <source>Reading the device was cancelled. Read from Device (F5) reads it.</source>
        <translation>Az eszköz beolvasása megszakadt. A „Beolvasás az eszközről” (F5) beolvassa.</translation>
    </message>
    <message>
        <source>Write to Device</source>
        <translation>Kiírás az eszközre</translation>
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up in %1 (error %2).</source>
        <translation>Semmi sem lett kiírva: az eszköz címjegyzékéről nem készült biztonsági másolat ide: %1 (%2. hiba).</translation>
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up to %1 (%2).</source>
        <translation>Semmi sem lett kiírva: az eszköz címjegyzékéről nem készült biztonsági másolat ide: %1 (%2).</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>%1. hiba</translation>
    </message>
    <message>
        <source>Nothing can be written to the device</source>
        <translation>Semmit sem lehet az eszközre írni</translation>
    </message>
    <message>
        <source>Nothing to write: the device holds these entries already.</source>
        <translation>Nincs mit kiírni: az eszköz már tartalmazza ezeket a bejegyzéseket.</translation>
    </message>
    <message>
        <source>Nothing was written: %1.</source>
        <translation>Semmi sem lett kiírva: %1.</translation>
    </message>
    <message>
        <source>Device Changed</source>
        <translation>Az eszköz módosult</translation>
    </message>
    <message>
        <source>The device's address book was changed since Roster Desk read it (by another program or at the device). Nothing has been written. For each list, take the device's version or keep yours; then the write goes on with what you chose.</source>
        <translation>Az eszköz címjegyzéke módosult, mióta a Roster Desk beolvasta (egy másik program vagy az eszköz kezelőpanelje által). Semmi sem lett kiírva. Minden listánál vegye át az eszköz változatát, vagy tartsa meg a sajátját; ezután az írás a választása szerint folytatódik.</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>Az eszközön</translation>
    </message>
    <message>
        <source>&amp;Take the device's version</source>
        <translation>Az eszköz változatának át&amp;vétele</translation>
    </message>
    <message>
        <source>Take the device's changes</source>
        <translation>Az eszköz módosításainak átvétele</translation>
    </message>
    <message>
        <source>The device's address book could not be written: %1. The device's book as it was is backed up in %2; your changes are still here.</source>
        <translation>Az eszköz címjegyzéke nem írható ki: %1. Az eszköz korábbi címjegyzékének biztonsági másolata itt van: %2; a módosításai megmaradtak.</translation>
    </message>
    <message>
        <source>Written to the device; its book as it was is backed up in %1.</source>
        <translation>Kiírva az eszközre; a korábbi címjegyzék biztonsági másolata itt van: %1.</translation>
    </message>
    <message>
        <source>Nothing was written: the device keeps changing while Roster Desk writes. Try again later.</source>
        <translation>Semmi sem lett kiírva: az eszköz folyamatosan változik, miközben a Roster Desk ír. Próbálja újra később.</translation>
    </message>
    <message>
        <source>New Entry</source>
        <translation>Új bejegyzés</translation>
    </message>
    <message>
        <source>%1 is full: delete an entry to make room.</source>
        <translation>%1 megtelt: töröljön egy bejegyzést, hogy legyen hely.</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Új bejegyzés</translation>
    </message>
    <message>
        <source>Duplicate Entry</source>
        <translation>Bejegyzés kettőzése</translation>
    </message>
    <message>
        <source>%1 has no room for %2 more entries.</source>
        <translation>%1 nem tud helyet adni még %2 bejegyzésnek.</translation>
    </message>
    <message>
        <source>Duplicate entry</source>
        <translation>Bejegyzés kettőzése</translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n entries</source>
        <translation>
            <numerusform>%n bejegyzés kettőzése</numerusform></translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Bejegyzés törlése</translation>
    </message>
    <message>
        <source>The groups %1 list this entry. Deleting takes it out of them.</source>
        <translation>A(z) %1 csoport tartalmazza ezt a bejegyzést. A törlés kiveszi belőlük.</translation>
    </message>
    <message>
        <source>The groups %1 list some of these entries. Deleting takes them out of them.</source>
        <translation>A(z) %1 csoport tartalmazza néhány bejegyzést ezek közül. A törlés kiveszi őket belőlük.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Bejegyzés törlése</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n entries</source>
        <translation>
            <numerusform>%n bejegyzés törlése</numerusform></translation>
    </message>
    <message>
        <source>Copy Entries</source>
        <translation>Bejegyzések másolása</translation>
    </message>
    <message>
        <source>The device's address book has not been read.</source>
        <translation>Az eszköz címjegyzéke nincs beolvasva.</translation>
    </message>
    <message>
        <source>Nothing was copied: %1.</source>
        <translation>Semmi sem lett másolva: %1.</translation>
    </message>
    <message>
        <source>Copy entry</source>
        <translation>Bejegyzés másolása</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n entries</source>
        <translation>
            <numerusform>%n bejegyzés másolása</numerusform></translation>
    </message>
    <message>
        <source>%1 %2 "%3"</source>
        <translation>%1 %2 „%3”</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1 until these are put right:</source>
        <translation>%1, amíg ezeket ki nem javítja:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... és még %1</translation>
    </message>
    <message>
        <source>The PC-fax address book %1 could not be read: %2. Open another file (Ctrl+O).</source>
        <translation>A(z) %1 PC-fax címjegyzék nem olvasható be: %2. Nyisson meg egy másik fájlt (Ctrl+O).</translation>
    </message>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>Módosítások &amp;elvetése</translation>
    </message>
    <message>
        <source>Open Address Book File</source>
        <translation>Címjegyzékfájl megnyitása</translation>
    </message>
    <message>
        <source>PC-fax address books (*.gad);;All files (*)</source>
        <translation>PC-fax címjegyzékek (*.gad);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 nem nyitható meg: %2.</translation>
    </message>
    <message>
        <source>The PC-fax address book cannot be saved</source>
        <translation>A PC-fax címjegyzéke nem menthető</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Mentve: %1.</translation>
    </message>
    <message>
        <source>Save Address Book File</source>
        <translation>Címjegyzékfájl mentése</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. Your changes are still here.</source>
        <translation>%1 nincs mentve: %2. A módosításai megmaradtak.</translation>
    </message>
    <message>
        <source>Address Book File Changed</source>
        <translation>A címjegyzékfájl módosult</translation>
    </message>
    <message>
        <source>Another program changed %1 since Roster Desk read it. Nothing has been saved. For each list, take the file's version or keep yours; then the save goes on with what you chose.</source>
        <translation>Egy másik program módosította ezt: %1, mióta a Roster Desk beolvasta. Semmi sincs mentve. Minden listánál vegye át a fájl változatát, vagy tartsa meg a sajátját; ezután a mentés a választása szerint folytatódik.</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>A fájlban</translation>
    </message>
    <message>
        <source>&amp;Take the file's version</source>
        <translation>A fájl változatának át&amp;vétele</translation>
    </message>
    <message>
        <source>Take the file's changes</source>
        <translation>A fájl módosításainak átvétele</translation>
    </message>
    <message>
        <source>Roster Desk</source>
        <translation>Roster Desk</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Mentés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation>Fax gyorshívók</translation>
    </message>
    <message>
        <source>Print Fax Speed Dials</source>
        <translation>Fax gyorshívók nyomtatása</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 nem írható.</translation>
    </message>
    <message>
        <source>The printer %1 could not be used.</source>
        <translation>A(z) %1 nyomtató nem használható.</translation>
    </message>
    <message>
        <source>The fax speed dials are saved in %1.</source>
        <translation>A fax gyorshívók mentve ide: %1.</translation>
    </message>
    <message>
        <source>The fax speed dials went to %1.</source>
        <translation>A fax gyorshívók elküldve ide: %1.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importálás</translation>
    </message>
    <message>
        <source>Nothing can be imported: the device's address book is not read, and the PC-fax address book could not be read.</source>
        <translation>Semmi sem importálható: az eszköz címjegyzéke nincs beolvasva, a PC-fax címjegyzéke pedig nem olvasható.</translation>
    </message>
    <message>
        <source>Nothing was imported: the file could not be read (%1).</source>
        <translation>Semmi sem lett importálva: a fájl nem olvasható (%1).</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported: %1 has no room for %n more entries.</source>
        <translation>
            <numerusform>Semmi sem lett importálva: %1 nem tud helyet adni még %n bejegyzésnek.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Import %n entries</source>
        <translation>
            <numerusform>%n bejegyzés importálása</numerusform></translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Exportálás: %1</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-fájlok (*.csv);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>%1 was not written: %2. A file that was there is as it was.</source>
        <translation>%1 nincs kiírva: %2. A meglévő fájl változatlan maradt.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n entries of %1 to %2.</source>
        <translation>
            <numerusform>%n bejegyzés exportálva innen: %1, ide: %2.</numerusform></translation>
    </message>
    <message>
        <source>Back Up Device</source>
        <translation>Eszköz mentése</translation>
    </message>
    <message>
        <source>Device backups (*.pab);;All files (*)</source>
        <translation>Eszközmentések (*.pab);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>Nothing was backed up: the device's address book could not be read: %1.</source>
        <translation>Nem készült mentés: az eszköz címjegyzéke nem olvasható be: %1.</translation>
    </message>
    <message>
        <source>The device's address book is backed up in %1.</source>
        <translation>Az eszköz címjegyzékének biztonsági másolata itt van: %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>The device's address book has not been read. A restored backup takes its place in Roster Desk, to be written with Write to Device; read the device first (F5).</source>
        <translation>Az eszköz címjegyzéke nincs beolvasva. A visszaállított mentés a Roster Deskben a helyére lép, és a „Kiírás az eszközre” paranccsal íródik ki; előbb olvassa be az eszközt (F5).</translation>
    </message>
    <message>
        <source>%1 could not be restored: %2. Nothing was changed.</source>
        <translation>%1 nem állítható vissza: %2. Semmi sem változott.</translation>
    </message>
    <message>
        <source>%1 holds what the device's lists hold already.</source>
        <translation>%1 azt tartalmazza, amit az eszköz listái már tartalmaznak.</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>%1 visszaállítása</translation>
    </message>
    <message>
        <source>Restored %1: Write to Device (Ctrl+S) puts it on the device; Undo takes it back.</source>
        <translation>%1 visszaállítva: a „Kiírás az eszközre” (Ctrl+S) az eszközre viszi; a visszavonás visszavonja.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 nem létezik.</translation>
    </message>
    <message>
        <source>%1 is none of the files Roster Desk opens: PC-fax address books (.gad), device backups (.pab), vCard files (.vcf) and CSV files (.csv).</source>
        <translation>%1 nem tartozik azon fájlok közé, amelyeket a Roster Desk megnyit: PC-fax címjegyzékek (.gad), eszközmentések (.pab), vCard-fájlok (.vcf) és CSV-fájlok (.csv).</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>További eszközök</translation>
    </message>
    <message>
        <source>on the device</source>
        <translation>az eszközön</translation>
    </message>
    <message>
        <source>in the file</source>
        <translation>a fájlban</translation>
    </message>
</context>
<context>
    <name>editor::CPcFaxFile</name>
    <message>
        <source>the file is no PC-fax address book</source>
        <translation>a fájl nem PC-fax címjegyzék</translation>
    </message>
    <message>
        <source>the file holds more entries than an address book takes</source>
        <translation>a fájl több bejegyzést tartalmaz, mint amennyit egy címjegyzék befogad</translation>
    </message>
    <message>
        <source>the file was changed by another program</source>
        <translation>a fájlt egy másik program módosította</translation>
    </message>
</context>
<context>
    <name>editor::CSpeedDialSheet</name>
    <message>
        <source>Fax groups</source>
        <translation>Faxcsoportok</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Tagok</translation>
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation>Fax gyorshívók</translation>
    </message>
    <message>
        <source>Varno Quorin 2950MFP</source>
        <translation>Varno Quorin 2950MFP</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Nyomtatva: %1</translation>
    </message>
    <message>
        <source>includes changes not yet written to the device</source>
        <translation>az eszközre még ki nem írt módosításokat tartalmaz</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Sz.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Faxszám</translation>
    </message>
    <message>
        <source>The device holds no fax entries.</source>
        <translation>Az eszközön nincsenek fax bejegyzések.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1. oldal / %2</translation>
    </message>
</context>
<context>
    <name>editor::CWritePreviewDlg</name>
    <message>
        <source>Write to Device</source>
        <translation>Kiírás az eszközre</translation>
    </message>
    <message>
        <source>These changes will be written to the device. Its address book as it is now is backed up first to %1.</source>
        <translation>Ezek a módosítások kerülnek az eszközre. A jelenlegi címjegyzékéről előbb biztonsági másolat készül ide: %1.</translation>
    </message>
    <message>
        <source>Changes to write</source>
        <translation>Kiírandó módosítások</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Módosítás</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Bejegyzés</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 removed</source>
        <translation>hozzáadva: %1, módosítva: %2, törölve: %3</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hozzáadva</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Módosult</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Törölve</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Kiírás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>editor::FieldRules</name>
    <message>
        <source>holds a control character, which cannot be stored</source>
        <translation>vezérlőkaraktert tartalmaz, amely nem tárolható</translation>
    </message>
    <message>
        <source>the device shows only plain ASCII: letters without accents, digits, spaces and punctuation</source>
        <translation>az eszköz csak egyszerű ASCII-t mutat: ékezet nélküli betűket, számjegyeket, szóközt és írásjeleket</translation>
    </message>
    <message>
        <source>a fax number holds only the digits 0-9 and * # : = -</source>
        <translation>a faxszám csak a 0-9 számjegyeket és a * # : = - jeleket tartalmazhatja</translation>
    </message>
    <message>
        <source>an e-mail address holds only A-Z, a-z, 0-9 and @ . - _</source>
        <translation>az e-mail-cím csak A-Z, a-z, 0-9 és @ . - _ jeleket tartalmazhat</translation>
    </message>
    <message>
        <source>%1 is needed</source>
        <translation>meg kell adni: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>holds half of a character, which cannot be stored</source>
        <translation>egy fél karaktert tartalmaz, amely nem tárolható</translation>
    </message>
    <message>
        <source>too long: %1 characters, at most %2</source>
        <translation>túl hosszú: %1 karakter, legfeljebb %2</translation>
    </message>
    <message>
        <source>too long for the device: %1 bytes in UTF-8, it takes %2</source>
        <translation>túl hosszú az eszköznek: %1 bájt UTF-8-ban, legfeljebb %2</translation>
    </message>
    <message>
        <source>the number must be from 1 to %1</source>
        <translation>a szám 1 és %1 között lehet</translation>
    </message>
    <message>
        <source>number %1 is taken by "%2"</source>
        <translation>a(z) %1. számot „%2” használja</translation>
    </message>
    <message>
        <source>entry %1 is listed twice</source>
        <translation>a(z) %1. bejegyzés kétszer szerepel</translation>
    </message>
    <message>
        <source>member %1 is not in %2</source>
        <translation>a(z) %1. tag nincs itt: %2</translation>
    </message>
    <message>
        <source>%1 entries, but only %2 fit</source>
        <translation>%1 bejegyzés, de csak %2 fér el</translation>
    </message>
</context>
<context>
    <name>editor::Fields</name>
    <message>
        <source>Number</source>
        <translation>Szám</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Faxszám</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Tagok</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>E-mail-cím</translation>
    </message>
    <message>
        <source>Server type</source>
        <translation>Kiszolgálótípus</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Kiszolgáló</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Detail 1</source>
        <translation>1. adat</translation>
    </message>
    <message>
        <source>Detail 2</source>
        <translation>2. adat</translation>
    </message>
    <message>
        <source>Detail 3</source>
        <translation>3. adat</translation>
    </message>
    <message>
        <source>Detail 4</source>
        <translation>4. adat</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Tárgy</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Szöveg</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Cég</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Megjegyzés</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>Kommunikációs mód</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Rögzítve</translation>
    </message>
    <message>
        <source>Further text</source>
        <translation>További szöveg</translation>
    </message>
</context>
<context>
    <name>editor::FileErrors</name>
    <message>
        <source>the file does not exist</source>
        <translation>a fájl nem létezik</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>a mappája nem létezik</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>hozzáférés megtagadva</translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation>a fájlt egy másik program használja</translation>
    </message>
    <message>
        <source>another program is writing the file</source>
        <translation>egy másik program írja a fájlt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>a lemez megtelt</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>kevés a memória</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>%1. hiba</translation>
    </message>
</context>
<context>
    <name>editor::Import</name>
    <message>
        <source>no name</source>
        <translation>nincs név</translation>
    </message>
    <message>
        <source>no fax number</source>
        <translation>nincs faxszám</translation>
    </message>
    <message>
        <source>no e-mail address</source>
        <translation>nincs e-mail-cím</translation>
    </message>
    <message>
        <source>the name holds characters the device cannot show (only letters without accents, digits and punctuation)</source>
        <translation>a név olyan karaktereket tartalmaz, amelyeket az eszköz nem tud megjeleníteni (csak ékezet nélküli betűk, számjegyek és írásjelek)</translation>
    </message>
    <message>
        <source>the fax number holds characters other than 0-9 * # : = -</source>
        <translation>a faxszám a 0-9 * # : = - jeleken kívül mást is tartalmaz</translation>
    </message>
    <message>
        <source>the e-mail address holds characters other than A-Z a-z 0-9 @ . - _</source>
        <translation>az e-mail-cím az A-Z a-z 0-9 @ . - _ jeleken kívül mást is tartalmaz</translation>
    </message>
    <message>
        <source>the name or number column is empty or missing</source>
        <translation>a név vagy a szám oszlopa üres vagy hiányzik</translation>
    </message>
    <message>
        <source>neither a contact nor a list</source>
        <translation>se nem névjegy, se nem lista</translation>
    </message>
    <message>
        <source>a list that contains itself</source>
        <translation>önmagát tartalmazó lista</translation>
    </message>
    <message>
        <source>a card that could not be read</source>
        <translation>egy nem olvasható névjegykártya</translation>
    </message>
    <message>
        <source>an address of another mail system than e-mail</source>
        <translation>nem e-mail, hanem más levelezőrendszer címe</translation>
    </message>
    <message>
        <source>a mail recipient, not a fax contact</source>
        <translation>levél címzettje, nem fax névjegy</translation>
    </message>
    <message>
        <source>no contact or list of that name</source>
        <translation>nincs ilyen nevű névjegy vagy lista</translation>
    </message>
    <message>
        <source>the list is full</source>
        <translation>a lista megtelt</translation>
    </message>
    <message>
        <source>reason %1</source>
        <translation>%1. ok</translation>
    </message>
</context>
<context>
    <name>editor::Lists</name>
    <message>
        <source>Fax entries</source>
        <translation>Fax bejegyzések</translation>
    </message>
    <message>
        <source>Fax groups</source>
        <translation>Faxcsoportok</translation>
    </message>
    <message>
        <source>E-mail entries</source>
        <translation>E-mail bejegyzések</translation>
    </message>
    <message>
        <source>E-mail groups</source>
        <translation>E-mail csoportok</translation>
    </message>
    <message>
        <source>Server addresses</source>
        <translation>Kiszolgálócímek</translation>
    </message>
    <message>
        <source>E-mail subject</source>
        <translation>E-mail tárgya</translation>
    </message>
    <message>
        <source>E-mail body</source>
        <translation>E-mail szövege</translation>
    </message>
    <message>
        <source>PC fax entries</source>
        <translation>PC-fax bejegyzések</translation>
    </message>
    <message>
        <source>PC fax groups</source>
        <translation>PC-fax csoportok</translation>
    </message>
</context>
</TS>