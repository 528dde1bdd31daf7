<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>editor::BookEdits</name>
    <message>
        <source>%1 has room for %2 more, %3 were chosen</source>
        <translation>%1 ma miejsce na jeszcze %2, wybrano: %3</translation>
    </message>
</context>
<context>
    <name>editor::CBookFiles</name>
    <message>
        <source>the file is no backup of the device's address book, or it is damaged</source>
        <translation>plik nie jest kopią zapasową książki adresowej urządzenia albo jest uszkodzony</translation>
    </message>
    <message>
        <source>the file holds data Roster Desk does not know</source>
        <translation>plik zawiera dane nieznane programowi Roster Desk</translation>
    </message>
    <message>
        <source>the file holds more entries than the device's lists take</source>
        <translation>plik zawiera więcej pozycji, niż mieszczą listy urządzenia</translation>
    </message>
</context>
<context>
    <name>editor::CConflictDlg</name>
    <message>
        <source>changed on both sides</source>
        <translation>zmieniona po obu stronach</translation>
    </message>
    <message>
        <source>changed there</source>
        <translation>zmieniona tam</translation>
    </message>
    <message>
        <source>changed here</source>
        <translation>zmieniona tutaj</translation>
    </message>
    <message>
        <source>&amp;Lists that changed:</source>
        <translation>&amp;Zmienione listy:</translation>
    </message>
    <message>
        <source>Lists that changed</source>
        <translation>Zmienione listy</translation>
    </message>
    <message>
        <source>Keep for this list</source>
        <translation>Zachowaj dla tej listy</translation>
    </message>
    <message>
        <source>&amp;Keep your version</source>
        <translation>Zachowaj swoją &amp;wersję</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>Twoja</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>C&amp;ontinue</source>
        <translation>&amp;Kontynuuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1: %2; keeping %3</source>
        <translation>%1: %2; zostaje %3</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>twoja</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nowa</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>zmieniona</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>usunięta</translation>
    </message>
</context>
<context>
    <name>editor::CDeviceLink</name>
    <message>
        <source>ready</source>
        <translation>gotowe</translation>
    </message>
    <message>
        <source>no device driver is installed (looked for %1)</source>
        <translation>nie zainstalowano sterownika urządzenia (szukano %1)</translation>
    </message>
    <message>
        <source>the device is busy; try again in a moment</source>
        <translation>urządzenie jest zajęte; spróbuj ponownie za chwilę</translation>
    </message>
    <message>
        <source>the device is in use by another program</source>
        <translation>urządzenie jest używane przez inny program</translation>
    </message>
    <message>
        <source>the device refused the password</source>
        <translation>urządzenie odrzuciło hasło</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>anulowano</translation>
    </message>
    <message>
        <source>the device's answer was garbled (%1)</source>
        <translation>odpowiedź urządzenia była zniekształcona (%1)</translation>
    </message>
    <message>
        <source>more entries than the device holds (%1)</source>
        <translation>więcej pozycji, niż mieści urządzenie (%1)</translation>
    </message>
    <message>
        <source>out of memory (%1)</source>
        <translation>brak pamięci (%1)</translation>
    </message>
    <message>
        <source>not ready (status %1)</source>
        <translation>niegotowe (stan %1)</translation>
    </message>
    <message>
        <source>the device reported an error (%1)</source>
        <translation>urządzenie zgłosiło błąd (%1)</translation>
    </message>
    <message>
        <source>the device did not answer (%1)</source>
        <translation>urządzenie nie odpowiedziało (%1)</translation>
    </message>
</context>
<context>
    <name>editor::CEntryForm</name>
    <message>
        <source>%1  (no such entry)</source>
        <translation>%1  (brak takiej pozycji)</translation>
    </message>
    <message>
        <source>No entry chosen in %1.</source>
        <translation>Na liście %1 nie wybrano pozycji.</translation>
    </message>
    <message>
        <source>%1, number %2</source>
        <translation>%1, numer %2</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Edytuj: %1</translation>
    </message>
    <message>
        <source>Change number</source>
        <translation>Zmień numer</translation>
    </message>
    <message>
        <source>a group holds at most %1 members</source>
        <translation>grupa ma najwyżej %1 członków</translation>
    </message>
    <message>
        <source>Change members</source>
        <translation>Zmień członków</translation>
    </message>
</context>
<context>
    <name>editor::CImportReportDlg</name>
    <message>
        <source>Import Report</source>
        <translation>Raport importu</translation>
    </message>
    <message numerus="yes">
        <source>%n entries added to %1.</source>
        <translation>
            <numerusform>Do listy %1 dodano %n pozycję.</numerusform><numerusform>Do listy %1 dodano %n pozycje.</numerusform><numerusform>Do listy %1 dodano %n pozycji.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n of the source's entries left out, each with the reason below.</source>
        <translation>
            <numerusform>Pominięto %n pozycję źródła, powód podano niżej.</numerusform><numerusform>Pominięto %n pozycje źródła, powody podano niżej.</numerusform><numerusform>Pominięto %n pozycji źródła, powody podano niżej.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n entries got another number, as theirs was taken.</source>
        <translation>
            <numerusform>%n pozycja dostała inny numer, bo jej był zajęty.</numerusform><numerusform>%n pozycje dostały inne numery, bo ich były zajęte.</numerusform><numerusform>%n pozycji dostało inne numery, bo ich były zajęte.</numerusform></translation>
    </message>
    <message>
        <source>Undo takes the import back; nothing is written yet.</source>
        <translation>Cofnij wycofuje import; nic jeszcze nie zapisano.</translation>
    </message>
    <message>
        <source>&amp;Added</source>
        <translation>&amp;Dodane</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Dodane</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>number %1 was taken</source>
        <translation>numer %1 był zajęty</translation>
    </message>
    <message>
        <source>&amp;Left out</source>
        <translation>&amp;Pominięte</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Pominięte</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Powód</translation>
    </message>
    <message>
        <source>Nothing was left out.</source>
        <translation>Niczego nie pominięto.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
</context>
<context>
    <name>editor::CListModel</name>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (brak)</translation>
    </message>
</context>
<context>
    <name>editor::CListNav</name>
    <message>
        <source>Lists</source>
        <translation>Listy</translation>
    </message>
</context>
<context>
    <name>editor::CMainWindow</name>
    <message>
        <source>&amp;Read from Device</source>
        <translation>&amp;Odczytaj z urządzenia</translation>
    </message>
    <message>
        <source>&amp;Write to Device</source>
        <translation>&amp;Zapisz w urządzeniu</translation>
    </message>
    <message>
        <source>&amp;Open Address Book File...</source>
        <translation>&amp;Otwórz plik książki adresowej...</translation>
    </message>
    <message>
        <source>&amp;Save Address Book File</source>
        <translation>Zapi&amp;sz plik książki adresowej</translation>
    </message>
    <message>
        <source>&amp;New Entry</source>
        <translation>&amp;Nowa pozycja</translation>
    </message>
    <message>
        <source>Dup&amp;licate Entry</source>
        <translation>&amp;Duplikuj pozycję</translation>
    </message>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>&amp;Usuń pozycję</translation>
    </message>
    <message>
        <source>&amp;Copy to PC Fax Entries</source>
        <translation>&amp;Kopiuj do pozycji faksu PC</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>Zn&amp;ajdź</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importuj...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksportuj...</translation>
    </message>
    <message>
        <source>&amp;Back Up Device...</source>
        <translation>&amp;Kopia zapasowa urządzenia...</translation>
    </message>
    <message>
        <source>Re&amp;store...</source>
        <translation>&amp;Przywróć...</translation>
    </message>
    <message>
        <source>&amp;Print Fax Speed Dials...</source>
        <translation>Drukuj szy&amp;bkie wybieranie faksu...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;About Roster Desk</source>
        <translation>&amp;O programie Roster Desk</translation>
    </message>
    <message>
        <source>About Roster Desk</source>
        <translation>O programie Roster Desk</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Roster Desk&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;The address book editor of the Varno Quorin 2950MFP: the device's fax speed dials and e-mail addresses, and the PC-fax address book.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Roster Desk&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Edytor książki adresowej urządzenia Varno Quorin 2950MFP: numery szybkiego wybierania faksu i adresy e-mail urządzenia oraz książka adresowa faksu PC.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>&amp;Urządzenie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Lists</source>
        <translation>&amp;Listy</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>Szu&amp;kaj:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Names, numbers, addresses...</source>
        <translation>Nazwy, numery, adresy...</translation>
    </message>
    <message>
        <source>En&amp;tries</source>
        <translation>Po&amp;zycje</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Pozycje</translation>
    </message>
    <message>
        <source>&amp;Copy to Fax Entries</source>
        <translation>&amp;Kopiuj do pozycji faksu</translation>
    </message>
    <message>
        <source>The device's address book has not been read yet.</source>
        <translation>Książka adresowa urządzenia nie została jeszcze odczytana.</translation>
    </message>
    <message>
        <source>%1: %2 entries, but the list holds only %3. Delete %4 before writing.</source>
        <translation>%1: pozycji %2, ale lista mieści tylko %3. Przed zapisem usuń %4.</translation>
    </message>
    <message>
        <source>%1 is full (%2 of %3): delete an entry to make room for a new one.</source>
        <translation>Lista %1 jest pełna (%2 z %3): usuń pozycję, aby zrobić miejsce na nową.</translation>
    </message>
    <message>
        <source>%1 is nearly full: %2 of %3 used, room for %4 more.</source>
        <translation>Lista %1 jest prawie pełna: zajęte %2 z %3, wolne miejsca: %4.</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>nie odczytano</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>nieczytelne</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>zajęte %1 z %2</translation>
    </message>
    <message>
        <source>%1[*]</source>
        <translation>%1[*]</translation>
    </message>
    <message>
        <source>Device: looking...</source>
        <translation>Urządzenie: wyszukiwanie...</translation>
    </message>
    <message>
        <source>Device: no driver installed</source>
        <translation>Urządzenie: brak sterownika</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Urządzenie: %1</translation>
    </message>
    <message>
        <source>Device: ready</source>
        <translation>Urządzenie: gotowe</translation>
    </message>
    <message>
        <source> - changes not written</source>
        <translation> – zmiany nie zapisane</translation>
    </message>
    <message>
        <source>Read %1</source>
        <translation>Odczytano %1</translation>
    </message>
    <message>
        <source>PC fax: %1</source>
        <translation>Faks PC: %1</translation>
    </message>
    <message>
        <source> (not saved)</source>
        <translation> (nie zapisano)</translation>
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device.</source>
        <translation>Książka adresowa urządzenia ma zmiany, które nie zostały zapisane w urządzeniu.</translation>
    </message>
    <message>
        <source>&amp;Quit without Writing</source>
        <translation>Zakończ &amp;bez zapisu w urządzeniu</translation>
    </message>
    <message>
        <source>The PC-fax address book has changes that are not saved.</source>
        <translation>Książka adresowa faksu PC ma niezapisane zmiany.</translation>
    </message>
    <message>
        <source>&amp;Quit without Saving</source>
        <translation>Zakończ &amp;bez zapisywania</translation>
    </message>
    <message>
        <source>The device is not there: no device driver is installed (Roster Desk looks for %1). Install the Quorin 2950MFP's driver, or, to try Roster Desk without the device, the simulated device (the trellis-device-simulator package). The PC-fax address book can be edited meanwhile; the device's book is read as soon as the driver is there.</source>
        <translation>Urządzenia nie ma: nie zainstalowano sterownika urządzenia (Roster Desk szuka %1). Zainstaluj sterownik Quorin 2950MFP albo, aby wypróbować Roster Desk bez urządzenia, urządzenie symulowane (pakiet trellis-device-simulator). W tym czasie można edytować książkę adresową faksu PC; książka urządzenia zostanie odczytana, gdy tylko pojawi się sterownik.</translation>
    </message>
    <message>
        <source>The device is not ready: %1. Switch it on and connect it; its address book is read as soon as it is ready.</source>
        <translation>Urządzenie nie jest gotowe: %1. Włącz je i podłącz; jego książka adresowa zostanie odczytana, gdy tylko będzie gotowe.</translation>
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device. Reading it again discards them.</source>
        <translation>Książka adresowa urządzenia ma zmiany, które nie zostały zapisane w urządzeniu. Ponowny odczyt je odrzuci.</translation>
    </message>
    <message>
        <source>&amp;Discard and Read</source>
        <translation>&amp;Odrzuć i odczytaj</translation>
    </message>
    <message>
        <source>The device's address book could not be read: %1.</source>
        <translation>Nie udało się odczytać książki adresowej urządzenia: %1.</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Odczytaj z urządzenia</translation>
    </message>
    <message>
        <source>Reading the device was cancelled. Read from Device (F5) reads it.</source>
        <translation>Odczyt urządzenia anulowano. Polecenie „Odczytaj z urządzenia” (F5) je odczyta.</translation>
    </message>
    <message>
        <source>Write to Device</source>
        <translation>Zapisz w urządzeniu</translation>
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up in %1 (error %2).</source>
        <translation>Nic nie zapisano: nie udało się utworzyć kopii zapasowej książki adresowej urządzenia w %1 (błąd %2).</translation>
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up to %1 (%2).</source>
        <translation>Nic nie zapisano: nie udało się utworzyć kopii zapasowej książki adresowej urządzenia w %1 (%2).</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>błąd %1</translation>
    </message>
    <message>
        <source>Nothing can be written to the device</source>
        <translation>Niczego nie można zapisać w urządzeniu</translation>
    </message>
    <message>
        <source>Nothing to write: the device holds these entries already.</source>
        <translation>Nie ma czego zapisać: urządzenie ma już te pozycje.</translation>
    </message>
    <message>
        <source>Nothing was written: %1.</source>
        <translation>Nic nie zapisano: %1.</translation>
    </message>
    <message>
        <source>Device Changed</source>
        <translation>Urządzenie się zmieniło</translation>
    </message>
    <message>
        <source>The device's address book was changed since Roster Desk read it (by another program or at the device). Nothing has been written. For each list, take the device's version or keep yours; then the write goes on with what you chose.</source>
        <translation>Książka adresowa urządzenia zmieniła się od chwili, gdy Roster Desk ją odczytał (przez inny program lub w urządzeniu). Nic nie zapisano. Dla każdej listy weź wersję urządzenia albo zachowaj swoją; potem zapis będzie kontynuowany według twojego wyboru.</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>W urządzeniu</translation>
    </message>
    <message>
        <source>&amp;Take the device's version</source>
        <translation>&amp;Weź wersję urządzenia</translation>
    </message>
    <message>
        <source>Take the device's changes</source>
        <translation>Weź zmiany urządzenia</translation>
    </message>
    <message>
        <source>The device's address book could not be written: %1. The device's book as it was is backed up in %2; your changes are still here.</source>
        <translation>Nie udało się zapisać książki adresowej urządzenia: %1. Dotychczasowa książka urządzenia ma kopię zapasową w %2; twoje zmiany są nadal tutaj.</translation>
    </message>
    <message>
        <source>Written to the device; its book as it was is backed up in %1.</source>
        <translation>Zapisano w urządzeniu; jego dotychczasowa książka ma kopię zapasową w %1.</translation>
    </message>
    <message>
        <source>Nothing was written: the device keeps changing while Roster Desk writes. Try again later.</source>
        <translation>Nic nie zapisano: urządzenie ciągle się zmienia, gdy Roster Desk zapisuje. Spróbuj później.</translation>
    </message>
    <message>
        <source>New Entry</source>
        <translation>Nowa pozycja</translation>
    </message>
    <message>
        <source>%1 is full: delete an entry to make room.</source>
        <translation>Lista %1 jest pełna: usuń pozycję, aby zrobić miejsce.</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Nowa pozycja</translation>
    </message>
    <message>
        <source>Duplicate Entry</source>
        <translation>Duplikuj pozycję</translation>
    </message>
    <message>
        <source>%1 has no room for %2 more entries.</source>
        <translation>Lista %1 nie ma miejsca na jeszcze %2 pozycji.</translation>
    </message>
    <message>
        <source>Duplicate entry</source>
        <translation>Duplikuj pozycję</translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n entries</source>
        <translation>
            <numerusform>Duplikuj %n pozycję</numerusform><numerusform>Duplikuj %n pozycje</numerusform><numerusform>Duplikuj %n pozycji</numerusform></translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Usuń pozycję</translation>
    </message>
    <message>
        <source>The groups %1 list this entry. Deleting takes it out of them.</source>
        <translation>Grupy %1 zawierają tę pozycję. Usunięcie wykreśli ją z nich.</translation>
    </message>
    <message>
        <source>The groups %1 list some of these entries. Deleting takes them out of them.</source>
        <translation>Grupy %1 zawierają niektóre z tych pozycji. Usunięcie wykreśli je z nich.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Usuń pozycję</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n entries</source>
        <translation>
            <numerusform>Usuń %n pozycję</numerusform><numerusform>Usuń %n pozycje</numerusform><numerusform>Usuń %n pozycji</numerusform></translation>
    </message>
    <message>
        <source>Copy Entries</source>
        <translation>Kopiowanie pozycji</translation>
    </message>
    <message>
        <source>The device's address book has not been read.</source>
        <translation>Książka adresowa urządzenia nie została odczytana.</translation>
    </message>
    <message>
        <source>Nothing was copied: %1.</source>
        <translation>Nic nie skopiowano: %1.</translation>
    </message>
    <message>
        <source>Copy entry</source>
        <translation>Kopiuj pozycję</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n entries</source>
        <translation>
            <numerusform>Kopiuj %n pozycję</numerusform><numerusform>Kopiuj %n pozycje</numerusform><numerusform>Kopiuj %n pozycji</numerusform></translation>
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
        <translation>%1, dopóki nie zostanie poprawione:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... i jeszcze %1</translation>
    </message>
    <message>
        <source>The PC-fax address book %1 could not be read: %2. Open another file (Ctrl+O).</source>
        <translation>Nie udało się odczytać książki adresowej faksu PC %1: %2. Otwórz inny plik (Ctrl+O).</translation>
    </message>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>&amp;Odrzuć zmiany</translation>
    </message>
    <message>
        <source>Open Address Book File</source>
        <translation>Otwórz plik książki adresowej</translation>
    </message>
    <message>
        <source>PC-fax address books (*.gad);;All files (*)</source>
        <translation>Książki adresowe faksu PC (*.gad);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>Nie udało się otworzyć %1: %2.</translation>
    </message>
    <message>
        <source>The PC-fax address book cannot be saved</source>
        <translation>Nie można zapisać książki adresowej faksu PC</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Zapisano %1.</translation>
    </message>
    <message>
        <source>Save Address Book File</source>
        <translation>Zapisz plik książki adresowej</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. Your changes are still here.</source>
        <translation>Nie zapisano %1: %2. Twoje zmiany są nadal tutaj.</translation>
    </message>
    <message>
        <source>Address Book File Changed</source>
        <translation>Plik książki adresowej się zmienił</translation>
    </message>
    <message>
        <source>Another program changed %1 since Roster Desk read it. Nothing has been saved. For each list, take the file's version or keep yours; then the save goes on with what you chose.</source>
        <translation>Inny program zmienił %1 od chwili, gdy Roster Desk go odczytał. Nic nie zapisano. Dla każdej listy weź wersję pliku albo zachowaj swoją; potem zapisywanie będzie kontynuowane według twojego wyboru.</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>W pliku</translation>
    </message>
    <message>
        <source>&amp;Take the file's version</source>
        <translation>&amp;Weź wersję pliku</translation>
    </message>
    <message>
        <source>Take the file's changes</source>
        <translation>Weź zmiany pliku</translation>
    </message>
    <message>
        <source>Roster Desk</source>
        <translation>Roster Desk</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation>Szybkie wybieranie faksu</translation>
    </message>
    <message>
        <source>Print Fax Speed Dials</source>
        <translation>Drukuj szybkie wybieranie faksu</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Nie udało się zapisać %1.</translation>
    </message>
    <message>
        <source>The printer %1 could not be used.</source>
        <translation>Nie udało się użyć drukarki %1.</translation>
    </message>
    <message>
        <source>The fax speed dials are saved in %1.</source>
        <translation>Szybkie wybieranie faksu zapisano w %1.</translation>
    </message>
    <message>
        <source>The fax speed dials went to %1.</source>
        <translation>Szybkie wybieranie faksu wysłano do %1.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Nothing can be imported: the device's address book is not read, and the PC-fax address book could not be read.</source>
        <translation>Nie można nic zaimportować: książka adresowa urządzenia nie jest odczytana, a książki adresowej faksu PC nie udało się odczytać.</translation>
    </message>
    <message>
        <source>Nothing was imported: the file could not be read (%1).</source>
        <translation>Nic nie zaimportowano: nie udało się odczytać pliku (%1).</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported: %1 has no room for %n more entries.</source>
        <translation>
            <numerusform>Nic nie zaimportowano: lista %1 nie ma miejsca na jeszcze %n pozycję.</numerusform><numerusform>Nic nie zaimportowano: lista %1 nie ma miejsca na jeszcze %n pozycje.</numerusform><numerusform>Nic nie zaimportowano: lista %1 nie ma miejsca na jeszcze %n pozycji.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Import %n entries</source>
        <translation>
            <numerusform>Import %n pozycji</numerusform><numerusform>Import %n pozycji</numerusform><numerusform>Import %n pozycji</numerusform></translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Eksport: %1</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Pliki CSV (*.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>%1 was not written: %2. A file that was there is as it was.</source>
        <translation>Nie zapisano %1: %2. Istniejący plik pozostał bez zmian.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n entries of %1 to %2.</source>
        <translation>
            <numerusform>Wyeksportowano %n pozycję z listy %1 do %2.</numerusform><numerusform>Wyeksportowano %n pozycje z listy %1 do %2.</numerusform><numerusform>Wyeksportowano %n pozycji z listy %1 do %2.</numerusform></translation>
    </message>
    <message>
        <source>Back Up Device</source>
        <translation>Kopia zapasowa urządzenia</translation>
    </message>
    <message>
        <source>Device backups (*.pab);;All files (*)</source>
        <translation>Kopie zapasowe urządzenia (*.pab);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Nothing was backed up: the device's address book could not be read: %1.</source>
        <translation>Nie utworzono kopii: nie udało się odczytać książki adresowej urządzenia: %1.</translation>
    </message>
    <message>
        <source>The device's address book is backed up in %1.</source>
        <translation>Książka adresowa urządzenia ma kopię zapasową w %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywracanie</translation>
    </message>
    <message>
        <source>The device's address book has not been read. A restored backup takes its place in Roster Desk, to be written with Write to Device; read the device first (F5).</source>
        <translation>Książka adresowa urządzenia nie została odczytana. Przywrócona kopia zapasowa zajmuje jej miejsce w Roster Desk i jest zapisywana poleceniem „Zapisz w urządzeniu”; najpierw odczytaj urządzenie (F5).</translation>
    </message>
    <message>
        <source>%1 could not be restored: %2. Nothing was changed.</source>
        <translation>Nie udało się przywrócić %1: %2. Nic nie zmieniono.</translation>
    </message>
    <message>
        <source>%1 holds what the device's lists hold already.</source>
        <translation>%1 zawiera to, co listy urządzenia zawierają już teraz.</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Przywróć %1</translation>
    </message>
    <message>
        <source>Restored %1: Write to Device (Ctrl+S) puts it on the device; Undo takes it back.</source>
        <translation>Przywrócono %1: „Zapisz w urządzeniu” (Ctrl+S) przenosi to do urządzenia; Cofnij wycofuje.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 nie istnieje.</translation>
    </message>
    <message>
        <source>%1 is none of the files Roster Desk opens: PC-fax address books (.gad), device backups (.pab), vCard files (.vcf) and CSV files (.csv).</source>
        <translation>%1 nie jest żadnym z plików, które otwiera Roster Desk: książki adresowe faksu PC (.gad), kopie zapasowe urządzenia (.pab), pliki vCard (.vcf) i pliki CSV (.csv).</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Więcej narzędzi</translation>
    </message>
    <message>
        <source>on the device</source>
        <translation>w urządzeniu</translation>
    </message>
    <message>
        <source>in the file</source>
        <translation>w pliku</translation>
    </message>
</context>
<context>
    <name>editor::CPcFaxFile</name>
    <message>
        <source>the file is no PC-fax address book</source>
        <translation>plik nie jest książką adresową faksu PC</translation>
    </message>
    <message>
        <source>the file holds more entries than an address book takes</source>
        <translation>plik zawiera więcej pozycji, niż mieści książka adresowa</translation>
    </message>
    <message>
        <source>the file was changed by another program</source>
        <translation>plik został zmieniony przez inny program</translation>
    </message>
</context>
<context>
    <name>editor::CSpeedDialSheet</name>
    <message>
        <source>Fax groups</source>
        <translation>Grupy faksu</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Członkowie</translation>
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation>Szybkie wybieranie faksu</translation>
    </message>
    <message>
        <source>Varno Quorin 2950MFP</source>
        <translation>Varno Quorin 2950MFP</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Wydrukowano %1</translation>
    </message>
    <message>
        <source>includes changes not yet written to the device</source>
        <translation>zawiera zmiany jeszcze nie zapisane w urządzeniu</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Numer faksu</translation>
    </message>
    <message>
        <source>The device holds no fax entries.</source>
        <translation>Urządzenie nie ma pozycji faksu.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
</context>
<context>
    <name>editor::CWritePreviewDlg</name>
    <message>
        <source>Write to Device</source>
        <translation>Zapisz w urządzeniu</translation>
    </message>
    <message>
        <source>These changes will be written to the device. Its address book as it is now is backed up first to %1.</source>
        <translation>Te zmiany zostaną zapisane w urządzeniu. Jego obecna książka adresowa zostanie najpierw skopiowana do %1.</translation>
    </message>
    <message>
        <source>Changes to write</source>
        <translation>Zmiany do zapisania</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmiana</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 removed</source>
        <translation>dodane: %1, zmienione: %2, usunięte: %3</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Dodane</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Zmieniona</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Usunięta</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>editor::FieldRules</name>
    <message>
        <source>holds a control character, which cannot be stored</source>
        <translation>zawiera znak sterujący, którego nie można zapisać</translation>
    </message>
    <message>
        <source>the device shows only plain ASCII: letters without accents, digits, spaces and punctuation</source>
        <translation>urządzenie pokazuje tylko zwykłe ASCII: litery bez znaków diakrytycznych, cyfry, spacje i interpunkcję</translation>
    </message>
    <message>
        <source>a fax number holds only the digits 0-9 and * # : = -</source>
        <translation>numer faksu zawiera tylko cyfry 0-9 i * # : = -</translation>
    </message>
    <message>
        <source>an e-mail address holds only A-Z, a-z, 0-9 and @ . - _</source>
        <translation>adres e-mail zawiera tylko A-Z, a-z, 0-9 i @ . - _</translation>
    </message>
    <message>
        <source>%1 is needed</source>
        <translation>trzeba podać: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>holds half of a character, which cannot be stored</source>
        <translation>zawiera połowę znaku, której nie można zapisać</translation>
    </message>
    <message>
        <source>too long: %1 characters, at most %2</source>
        <translation>za długie: znaków %1, najwyżej %2</translation>
    </message>
    <message>
        <source>too long for the device: %1 bytes in UTF-8, it takes %2</source>
        <translation>za długie dla urządzenia: bajtów w UTF-8 %1, mieści %2</translation>
    </message>
    <message>
        <source>the number must be from 1 to %1</source>
        <translation>numer musi być od 1 do %1</translation>
    </message>
    <message>
        <source>number %1 is taken by "%2"</source>
        <translation>numer %1 zajmuje „%2”</translation>
    </message>
    <message>
        <source>entry %1 is listed twice</source>
        <translation>pozycja %1 występuje dwa razy</translation>
    </message>
    <message>
        <source>member %1 is not in %2</source>
        <translation>członka %1 nie ma na liście %2</translation>
    </message>
    <message>
        <source>%1 entries, but only %2 fit</source>
        <translation>pozycji %1, ale mieści się tylko %2</translation>
    </message>
</context>
<context>
    <name>editor::Fields</name>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Numer faksu</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Członkowie</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Adres e-mail</translation>
    </message>
    <message>
        <source>Server type</source>
        <translation>Typ serwera</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Detail 1</source>
        <translation>Dane 1</translation>
    </message>
    <message>
        <source>Detail 2</source>
        <translation>Dane 2</translation>
    </message>
    <message>
        <source>Detail 3</source>
        <translation>Dane 3</translation>
    </message>
    <message>
        <source>Detail 4</source>
        <translation>Dane 4</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Treść</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>Tryb komunikacji</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Wpisano</translation>
    </message>
    <message>
        <source>Further text</source>
        <translation>Dodatkowy tekst</translation>
    </message>
</context>
<context>
    <name>editor::FileErrors</name>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>jego folder nie istnieje</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>odmowa dostępu</translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation>plik jest używany przez inny program</translation>
    </message>
    <message>
        <source>another program is writing the file</source>
        <translation>inny program zapisuje plik</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>brak pamięci</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>błąd %1</translation>
    </message>
</context>
<context>
    <name>editor::Import</name>
    <message>
        <source>no name</source>
        <translation>brak nazwy</translation>
    </message>
    <message>
        <source>no fax number</source>
        <translation>brak numeru faksu</translation>
    </message>
    <message>
        <source>no e-mail address</source>
        <translation>brak adresu e-mail</translation>
    </message>
    <message>
        <source>the name holds characters the device cannot show (only letters without accents, digits and punctuation)</source>
        <translation>nazwa zawiera znaki, których urządzenie nie może pokazać (tylko litery bez znaków diakrytycznych, cyfry i interpunkcja)</translation>
    </message>
    <message>
        <source>the fax number holds characters other than 0-9 * # : = -</source>
        <translation>numer faksu zawiera znaki inne niż 0-9 * # : = -</translation>
    </message>
    <message>
        <source>the e-mail address holds characters other than A-Z a-z 0-9 @ . - _</source>
        <translation>adres e-mail zawiera znaki inne niż A-Z a-z 0-9 @ . - _</translation>
    </message>
    <message>
        <source>the name or number column is empty or missing</source>
        <translation>kolumna nazwy lub numeru jest pusta albo jej brak</translation>
    </message>
    <message>
        <source>neither a contact nor a list</source>
        <translation>ani kontakt, ani lista</translation>
    </message>
    <message>
        <source>a list that contains itself</source>
        <translation>lista, która zawiera samą siebie</translation>
    </message>
    <message>
        <source>a card that could not be read</source>
        <translation>wizytówka, której nie udało się odczytać</translation>
    </message>
    <message>
        <source>an address of another mail system than e-mail</source>
        <translation>adres innego systemu pocztowego niż e-mail</translation>
    </message>
    <message>
        <source>a mail recipient, not a fax contact</source>
        <translation>odbiorca poczty, a nie kontakt faksu</translation>
    </message>
    <message>
        <source>no contact or list of that name</source>
        <translation>brak kontaktu lub listy o tej nazwie</translation>
    </message>
    <message>
        <source>the list is full</source>
        <translation>lista jest pełna</translation>
    </message>
    <message>
        <source>reason %1</source>
        <translation>powód %1</translation>
    </message>
</context>
<context>
    <name>editor::Lists</name>
    <message>
        <source>Fax entries</source>
        <translation>Pozycje faksu</translation>
    </message>
    <message>
        <source>Fax groups</source>
        <translation>Grupy faksu</translation>
    </message>
    <message>
        <source>E-mail entries</source>
        <translation>Pozycje e-mail</translation>
    </message>
    <message>
        <source>E-mail groups</source>
        <translation>Grupy e-mail</translation>
    </message>
    <message>
        <source>Server addresses</source>
        <translation>Adresy serwerów</translation>
    </message>
    <message>
        <source>E-mail subject</source>
        <translation>Temat e-mail</translation>
    </message>
    <message>
        <source>E-mail body</source>
        <translation>Treść e-mail</translation>
    </message>
    <message>
        <source>PC fax entries</source>
        <translation>Pozycje faksu PC</translation>
    </message>
    <message>
        <source>PC fax groups</source>
        <translation>Grupy faksu PC</translation>
    </message>
</context>
</TS>