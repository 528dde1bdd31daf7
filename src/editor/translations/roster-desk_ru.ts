<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>editor::BookEdits</name>
    <message>
        <source>%1 has room for %2 more, %3 were chosen</source>
        <translation>В «%1» есть место ещё для %2, выбрано: %3</translation>
    </message>
</context>
<context>
    <name>editor::CBookFiles</name>
    <message>
        <source>the file is no backup of the device's address book, or it is damaged</source>
        <translation>файл не является резервной копией адресной книги устройства или повреждён</translation>
    </message>
    <message>
        <source>the file holds data Roster Desk does not know</source>
        <translation>файл содержит данные, неизвестные Roster Desk</translation>
    </message>
    <message>
        <source>the file holds more entries than the device's lists take</source>
        <translation>в файле больше записей, чем вмещают списки устройства</translation>
    </message>
</context>
<context>
    <name>editor::CConflictDlg</name>
    <message>
        <source>changed on both sides</source>
        <translation>изменено с обеих сторон</translation>
    </message>
    <message>
        <source>changed there</source>
        <translation>изменено там</translation>
    </message>
    <message>
        <source>changed here</source>
        <translation>изменено здесь</translation>
    </message>
    <message>
        <source>&amp;Lists that changed:</source>
        <translation>&amp;Изменённые списки:</translation>
    </message>
    <message>
        <source>Lists that changed</source>
        <translation>Изменённые списки</translation>
    </message>
    <message>
        <source>Keep for this list</source>
        <translation>Сохранить для этого списка</translation>
    </message>
    <message>
        <source>&amp;Keep your version</source>
        <translation>&amp;Оставить свою версию</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>Ваша</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>C&amp;ontinue</source>
        <translation>&amp;Продолжить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1: %2; keeping %3</source>
        <translation>%1: %2; остаётся %3</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>ваша</translation>
    </message>
    <message>
        <source>new</source>
        <translation>новая</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>изменена</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>удалена</translation>
    </message>
</context>
<context>
    <name>editor::CDeviceLink</name>
    <message>
        <source>ready</source>
        <translation>готово</translation>
    </message>
    <message>
        <source>no device driver is installed (looked for %1)</source>
        <translation>драйвер устройства не установлен (искали %1)</translation>
    </message>
    <message>
        <source>the device is busy; try again in a moment</source>
        <translation>устройство занято; повторите попытку через минуту</translation>
    </message>
    <message>
        <source>the device is in use by another program</source>
        <translation>устройство используется другой программой</translation>
    </message>
    <message>
        <source>the device refused the password</source>
        <translation>устройство отклонило пароль</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>отменено</translation>
    </message>
    <message>
        <source>the device's answer was garbled (%1)</source>
        <translation>ответ устройства искажён (%1)</translation>
    </message>
    <message>
        <source>more entries than the device holds (%1)</source>
        <translation>записей больше, чем вмещает устройство (%1)</translation>
    </message>
    <message>
        <source>out of memory (%1)</source>
        <translation>недостаточно памяти (%1)</translation>
    </message>
    <message>
        <source>not ready (status %1)</source>
        <translation>не готово (состояние %1)</translation>
    </message>
    <message>
        <source>the device reported an error (%1)</source>
        <translation>устройство сообщило об ошибке (%1)</translation>
    </message>
    <message>
        <source>the device did not answer (%1)</source>
        <translation>устройство не ответило (%1)</translation>
    </message>
</context>
<context>
    <name>editor::CEntryForm</name>
    <message>
        <source>%1  (no such entry)</source>
        <translation>%1  (нет такой записи)</translation>
    </message>
    <message>
        <source>No entry chosen in %1.</source>
        <translation>В списке «%1» запись не выбрана.</translation>
    </message>
    <message>
        <source>%1, number %2</source>
        <translation>%1, номер %2</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Изменить: %1</translation>
    </message>
    <message>
        <source>Change number</source>
        <translation>Изменить номер</translation>
    </message>
    <message>
        <source>a group holds at most %1 members</source>
        <translation>в группе не больше %1 участников</translation>
    </message>
    <message>
        <source>Change members</source>
        <translation>Изменить участников</translation>
    </message>
</context>
<context>
    <name>editor::CImportReportDlg</name>
    <message>
        <source>Import Report</source>
        <translation>Отчёт об импорте</translation>
    </message>
    <message numerus="yes">
        <source>%n entries added to %1.</source>
        <translation>
            <numerusform>В «%1» добавлена %n запись.</numerusform><numerusform>В «%1» добавлены %n записи.</numerusform><numerusform>В «%1» добавлено %n записей.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n of the source's entries left out, each with the reason below.</source>
        <translation>
            <numerusform>Пропущена %n запись источника, причина указана ниже.</numerusform><numerusform>Пропущены %n записи источника, причины указаны ниже.</numerusform><numerusform>Пропущено %n записей источника, причины указаны ниже.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n entries got another number, as theirs was taken.</source>
        <translation>
            <numerusform>%n запись получила другой номер, так как её номер был занят.</numerusform><numerusform>%n записи получили другие номера, так как их номера были заняты.</numerusform><numerusform>%n записей получили другие номера, так как их номера были заняты.</numerusform></translation>
    </message>
    <message>
        <source>Undo takes the import back; nothing is written yet.</source>
        <translation>Отмена действия возвращает всё как было; пока ничего не записано.</translation>
    </message>
    <message>
        <source>&amp;Added</source>
        <translation>&amp;Добавлено</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>number %1 was taken</source>
        <translation>номер %1 был занят</translation>
    </message>
    <message>
        <source>&amp;Left out</source>
        <translation>&amp;Пропущено</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Причина</translation>
    </message>
    <message>
        <source>Nothing was left out.</source>
        <translation>Ничего не пропущено.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>editor::CListModel</name>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (нет)</translation>
    </message>
</context>
<context>
    <name>editor::CListNav</name>
    <message>
        <source>Lists</source>
        <translation>Списки</translation>
    </message>
</context>
<context>
    <name>editor::CMainWindow</name>
    <message>
        <source>&amp;Read from Device</source>
        <translation>&amp;Прочитать с устройства</translation>
    </message>
    <message>
        <source>&amp;Write to Device</source>
        <translation>&amp;Записать на устройство</translation>
    </message>
    <message>
        <source>&amp;Open Address Book File...</source>
        <translation>&amp;Открыть файл адресной книги...</translation>
    </message>
    <message>
        <source>&amp;Save Address Book File</source>
        <translation>&amp;Сохранить файл адресной книги</translation>
    </message>
    <message>
        <source>&amp;New Entry</source>
        <translation>&amp;Новая запись</translation>
    </message>
    <message>
        <source>Dup&amp;licate Entry</source>
        <translation>&amp;Дублировать запись</translation>
    </message>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>&amp;Удалить запись</translation>
    </message>
    <message>
        <source>&amp;Copy to PC Fax Entries</source>
        <translation>&amp;Копировать в записи ПК-факса</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>Н&amp;айти</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Импорт...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>&amp;Back Up Device...</source>
        <translation>&amp;Резервная копия устройства...</translation>
    </message>
    <message>
        <source>Re&amp;store...</source>
        <translation>&amp;Восстановить...</translation>
    </message>
    <message>
        <source>&amp;Print Fax Speed Dials...</source>
        <translation>Пе&amp;чать номеров быстрого набора...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;About Roster Desk</source>
        <translation>&amp;О программе Roster Desk</translation>
    </message>
    <message>
        <source>About Roster Desk</source>
        <translation>О программе Roster Desk</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Roster Desk&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;The address book editor of the Varno Quorin 2950MFP: the device's fax speed dials and e-mail addresses, and the PC-fax address book.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Roster Desk&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Редактор адресной книги Varno Quorin 2950MFP: номера быстрого набора факса и адреса электронной почты устройства, а также адресная книга ПК-факса.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>&amp;Устройство</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>&amp;Lists</source>
        <translation>Спис&amp;ки</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>П&amp;оиск:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Names, numbers, addresses...</source>
        <translation>Имена, номера, адреса...</translation>
    </message>
    <message>
        <source>En&amp;tries</source>
        <translation>&amp;Записи</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>&amp;Copy to Fax Entries</source>
        <translation>&amp;Копировать в записи факса</translation>
    </message>
    <message>
        <source>The device's address book has not been read yet.</source>
        <translation>Адресная книга устройства ещё не прочитана.</translation>
    </message>
    <message>
        <source>%1: %2 entries, but the list holds only %3. Delete %4 before writing.</source>
        <translation>%1: записей %2, но список вмещает только %3. Удалите %4 перед записью.</translation>
    </message>
    <message>
        <source>%1 is full (%2 of %3): delete an entry to make room for a new one.</source>
        <translation>Список «%1» заполнен (%2 из %3): удалите запись, чтобы освободить место для новой.</translation>
    </message>
    <message>
        <source>%1 is nearly full: %2 of %3 used, room for %4 more.</source>
        <translation>Список «%1» почти заполнен: занято %2 из %3, осталось мест: %4.</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>не прочитано</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>занято %1 из %2</translation>
    </message>
    <message>
        <source>%1[*]</source>
        <translation>%1[*]</translation>
    </message>
    <message>
        <source>Device: looking...</source>
        <translation>Устройство: поиск...</translation>
    </message>
    <message>
        <source>Device: no driver installed</source>
        <translation>Устройство: драйвер не установлен</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Устройство: %1</translation>
    </message>
    <message>
        <source>Device: ready</source>
        <translation>Устройство: готово</translation>
    </message>
    <message>
        <source> - changes not written</source>
        <translation> — изменения не записаны</translation>
    </message>
    <message>
        <source>Read %1</source>
        <translation>Прочитано %1</translation>
    </message>
    <message>
        <source>PC fax: %1</source>
        <translation>ПК-факс: %1</translation>
    </message>
    <message>
        <source> (not saved)</source>
        <translation> (не сохранено)</translation>
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device.</source>
        <translation>В адресной книге устройства есть изменения, не записанные на устройство.</translation>
    </message>
    <message>
        <source>&amp;Quit without Writing</source>
        <translation>Выйти &amp;без записи</translation>
    </message>
    <message>
        <source>The PC-fax address book has changes that are not saved.</source>
        <translation>В адресной книге ПК-факса есть несохранённые изменения.</translation>
    </message>
    <message>
        <source>&amp;Quit without Saving</source>
        <translation>Выйти &amp;без сохранения</translation>
    </message>
    <message>
        <source>The device is not there: no device driver is installed (Roster Desk looks for %1). Install the Quorin 2950MFP's driver, or, to try Roster Desk without the device, the simulated device (the trellis-device-simulator package). The PC-fax address book can be edited meanwhile; the device's book is read as soon as the driver is there.</source>
        <translation>Устройство недоступно: драйвер устройства не установлен (Roster Desk ищет %1). Установите драйвер Quorin 2950MFP или, чтобы опробовать Roster Desk без устройства, имитатор устройства (пакет trellis-device-simulator). Тем временем можно править адресную книгу ПК-факса; адресная книга устройства будет прочитана, как только появится драйвер.</translation>
    </message>
    <message>
        <source>The device is not ready: %1. Switch it on and connect it; its address book is read as soon as it is ready.</source>
        <translation>Устройство не готово: %1. Включите и подключите его; его адресная книга будет прочитана, как только оно будет готово.</translation>
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device. Reading it again discards them.</source>
        <translation>В адресной книге устройства есть изменения, не записанные на устройство. Повторное чтение отменит их.</translation>
    </message>
    <message>
        <source>&amp;Discard and Read</source>
        <translation>&amp;Отменить и прочитать</translation>
    </message>
    <message>
        <source>The device's address book could not be read: %1.</source>
        <translation>Не удалось прочитать адресную книгу устройства: %1.</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Прочитать с устройства</translation>
    </message>
    <message>
        <source>Reading the device was cancelled. Read from Device (F5) reads it.</source>
        <translation>Чтение устройства отменено. Команда «Прочитать с устройства» (F5) прочитает его.</translation>
    </message>
    <message>
        <source>Write to Device</source>
        <translation>Записать на устройство</translation>
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up in %1 (error %2).</source>
        <translation>Ничего не записано: не удалось сохранить резервную копию адресной книги устройства в %1 (ошибка %2).</translation>
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up to %1 (%2).</source>
        <translation>Ничего не записано: не удалось сохранить резервную копию адресной книги устройства в %1 (%2).</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>ошибка %1</translation>
    </message>
    <message>
        <source>Nothing can be written to the device</source>
        <translation>На устройство ничего нельзя записать</translation>
    </message>
    <message>
        <source>Nothing to write: the device holds these entries already.</source>
        <translation>Записывать нечего: на устройстве уже есть эти записи.</translation>
    </message>
    <message>
        <source>Nothing was written: %1.</source>
        <translation>Ничего не записано: %1.</translation>
    </message>
    <message>
        <source>Device Changed</source>
        <translation>Устройство изменилось</translation>
    </message>
    <message>
        <source>The device's address book was changed since Roster Desk read it (by another program or at the device). Nothing has been written. For each list, take the device's version or keep yours; then the write goes on with what you chose.</source>
        <translation>Адресная книга устройства изменилась с тех пор, как Roster Desk её прочитал (другой программой или на самом устройстве). Ничего не записано. Для каждого списка возьмите версию устройства или оставьте свою; затем запись продолжится с вашим выбором.</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>На устройстве</translation>
    </message>
    <message>
        <source>&amp;Take the device's version</source>
        <translation>&amp;Взять версию устройства</translation>
    </message>
    <message>
        <source>Take the device's changes</source>
        <translation>Взять изменения устройства</translation>
    </message>
    <message>
        <source>The device's address book could not be written: %1. The device's book as it was is backed up in %2; your changes are still here.</source>
        <translation>Не удалось записать адресную книгу устройства: %1. Прежняя адресная книга устройства сохранена в %2; ваши изменения на месте.</translation>
    </message>
    <message>
        <source>Written to the device; its book as it was is backed up in %1.</source>
        <translation>Записано на устройство; его прежняя адресная книга сохранена в %1.</translation>
    </message>
    <message>
        <source>Nothing was written: the device keeps changing while Roster Desk writes. Try again later.</source>
        <translation>Ничего не записано: устройство постоянно изменяется, пока Roster Desk записывает. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>New Entry</source>
        <translation>Новая запись</translation>
    </message>
    <message>
        <source>%1 is full: delete an entry to make room.</source>
        <translation>Список «%1» заполнен: удалите запись, чтобы освободить место.</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Новая запись</translation>
    </message>
    <message>
        <source>Duplicate Entry</source>
        <translation>Дублировать запись</translation>
    </message>
    <message>
        <source>%1 has no room for %2 more entries.</source>
        <translation>В «%1» нет места ещё для %2 записей.</translation>
    </message>
    <message>
        <source>Duplicate entry</source>
        <translation>Дублировать запись</translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n entries</source>
        <translation>
            <numerusform>Дублировать %n запись</numerusform><numerusform>Дублировать %n записи</numerusform><numerusform>Дублировать %n записей</numerusform></translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Удалить запись</translation>
    </message>
    <message>
        <source>The groups %1 list this entry. Deleting takes it out of them.</source>
        <translation>Группы %1 содержат эту запись. При удалении она будет исключена из них.</translation>
    </message>
    <message>
        <source>The groups %1 list some of these entries. Deleting takes them out of them.</source>
        <translation>Группы %1 содержат некоторые из этих записей. При удалении они будут исключены из них.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Удалить запись</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n entries</source>
        <translation>
            <numerusform>Удалить %n запись</numerusform><numerusform>Удалить %n записи</numerusform><numerusform>Удалить %n записей</numerusform></translation>
    </message>
    <message>
        <source>Copy Entries</source>
        <translation>Копирование записей</translation>
    </message>
    <message>
        <source>The device's address book has not been read.</source>
        <translation>Адресная книга устройства не прочитана.</translation>
    </message>
    <message>
        <source>Nothing was copied: %1.</source>
        <translation>Ничего не скопировано: %1.</translation>
    </message>
    <message>
        <source>Copy entry</source>
        <translation>Копировать запись</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n entries</source>
        <translation>
            <numerusform>Копировать %n запись</numerusform><numerusform>Копировать %n записи</numerusform><numerusform>Копировать %n записей</numerusform></translation>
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
        <translation>%1, пока не будет исправлено следующее:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... и ещё %1</translation>
    </message>
    <message>
        <source>The PC-fax address book %1 could not be read: %2. Open another file (Ctrl+O).</source>
        <translation>Не удалось прочитать адресную книгу ПК-факса %1: %2. Откройте другой файл (Ctrl+O).</translation>
    </message>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>&amp;Отменить изменения</translation>
    </message>
    <message>
        <source>Open Address Book File</source>
        <translation>Открыть файл адресной книги</translation>
    </message>
    <message>
        <source>PC-fax address books (*.gad);;All files (*)</source>
        <translation>Адресные книги ПК-факса (*.gad);;Все файлы (*)</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>Не удалось открыть %1: %2.</translation>
    </message>
    <message>
        <source>The PC-fax address book cannot be saved</source>
        <translation>Адресную книгу ПК-факса нельзя сохранить</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Сохранено: %1.</translation>
    </message>
    <message>
        <source>Save Address Book File</source>
        <translation>Сохранить файл адресной книги</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. Your changes are still here.</source>
        <translation>%1 не сохранён: %2. Ваши изменения на месте.</translation>
    </message>
    <message>
        <source>Address Book File Changed</source>
        <translation>Файл адресной книги изменился</translation>
    </message>
    <message>
        <source>Another program changed %1 since Roster Desk read it. Nothing has been saved. For each list, take the file's version or keep yours; then the save goes on with what you chose.</source>
        <translation>Другая программа изменила %1 после того, как Roster Desk прочитал файл. Ничего не сохранено. Для каждого списка возьмите версию файла или оставьте свою; затем сохранение продолжится с вашим выбором.</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>В файле</translation>
    </message>
    <message>
        <source>&amp;Take the file's version</source>
        <translation>&amp;Взять версию файла</translation>
    </message>
    <message>
        <source>Take the file's changes</source>
        <translation>Взять изменения файла</translation>
    </message>
    <message>
        <source>Roster Desk</source>
        <translation>Roster Desk</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation>Номера быстрого набора факса</translation>
    </message>
    <message>
        <source>Print Fax Speed Dials</source>
        <translation>Печать номеров быстрого набора факса</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Не удалось записать %1.</translation>
    </message>
    <message>
        <source>The printer %1 could not be used.</source>
        <translation>Не удалось использовать принтер %1.</translation>
    </message>
    <message>
        <source>The fax speed dials are saved in %1.</source>
        <translation>Номера быстрого набора факса сохранены в %1.</translation>
    </message>
    <message>
        <source>The fax speed dials went to %1.</source>
        <translation>Номера быстрого набора факса отправлены на %1.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Nothing can be imported: the device's address book is not read, and the PC-fax address book could not be read.</source>
        <translation>Импортировать нельзя: адресная книга устройства не прочитана, а адресную книгу ПК-факса не удалось прочитать.</translation>
    </message>
    <message>
        <source>Nothing was imported: the file could not be read (%1).</source>
        <translation>Ничего не импортировано: не удалось прочитать файл (%1).</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported: %1 has no room for %n more entries.</source>
        <translation>
            <numerusform>Ничего не импортировано: в «%1» нет места ещё для %n записи.</numerusform><numerusform>Ничего не импортировано: в «%1» нет места ещё для %n записей.</numerusform><numerusform>Ничего не импортировано: в «%1» нет места ещё для %n записей.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Import %n entries</source>
        <translation>
            <numerusform>Импорт %n записи</numerusform><numerusform>Импорт %n записей</numerusform><numerusform>Импорт %n записей</numerusform></translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Экспорт: %1</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Файлы CSV (*.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>%1 was not written: %2. A file that was there is as it was.</source>
        <translation>%1 не записан: %2. Прежний файл остался как был.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n entries of %1 to %2.</source>
        <translation>
            <numerusform>Экспортирована %n запись из «%1» в %2.</numerusform><numerusform>Экспортированы %n записи из «%1» в %2.</numerusform><numerusform>Экспортировано %n записей из «%1» в %2.</numerusform></translation>
    </message>
    <message>
        <source>Back Up Device</source>
        <translation>Резервная копия устройства</translation>
    </message>
    <message>
        <source>Device backups (*.pab);;All files (*)</source>
        <translation>Резервные копии устройства (*.pab);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Nothing was backed up: the device's address book could not be read: %1.</source>
        <translation>Резервная копия не создана: не удалось прочитать адресную книгу устройства: %1.</translation>
    </message>
    <message>
        <source>The device's address book is backed up in %1.</source>
        <translation>Резервная копия адресной книги устройства сохранена в %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановление</translation>
    </message>
    <message>
        <source>The device's address book has not been read. A restored backup takes its place in Roster Desk, to be written with Write to Device; read the device first (F5).</source>
        <translation>Адресная книга устройства не прочитана. Восстановленная резервная копия заменяет её в Roster Desk и записывается командой «Записать на устройство»; сначала прочитайте устройство (F5).</translation>
    </message>
    <message>
        <source>%1 could not be restored: %2. Nothing was changed.</source>
        <translation>Не удалось восстановить %1: %2. Ничего не изменено.</translation>
    </message>
    <message>
        <source>%1 holds what the device's lists hold already.</source>
        <translation>%1 содержит то же, что уже есть в списках устройства.</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Восстановить %1</translation>
    </message>
    <message>
        <source>Restored %1: Write to Device (Ctrl+S) puts it on the device; Undo takes it back.</source>
        <translation>%1 восстановлен: «Записать на устройство» (Ctrl+S) переносит его на устройство; отмена действия возвращает прежнее.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 не существует.</translation>
    </message>
    <message>
        <source>%1 is none of the files Roster Desk opens: PC-fax address books (.gad), device backups (.pab), vCard files (.vcf) and CSV files (.csv).</source>
        <translation>%1 не относится к файлам, которые открывает Roster Desk: адресные книги ПК-факса (.gad), резервные копии устройства (.pab), файлы vCard (.vcf) и CSV (.csv).</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Другие инструменты</translation>
    </message>
    <message>
        <source>on the device</source>
        <translation>на устройстве</translation>
    </message>
    <message>
        <source>in the file</source>
        <translation>в файле</translation>
    </message>
</context>
<context>
    <name>editor::CPcFaxFile</name>
    <message>
        <source>the file is no PC-fax address book</source>
        <translation>файл не является адресной книгой ПК-факса</translation>
    </message>
    <message>
        <source>the file holds more entries than an address book takes</source>
        <translation>в файле больше записей, чем вмещает адресная книга</translation>
    </message>
    <message>
        <source>the file was changed by another program</source>
        <translation>файл изменён другой программой</translation>
    </message>
</context>
<context>
    <name>editor::CSpeedDialSheet</name>
    <message>
        <source>Fax groups</source>
        <translation>Группы факса</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Участники</translation>
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation>Номера быстрого набора факса</translation>
    </message>
    <message>
        <source>Varno Quorin 2950MFP</source>
        <translation>Varno Quorin 2950MFP</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Напечатано %1</translation>
    </message>
    <message>
        <source>includes changes not yet written to the device</source>
        <translation>содержит изменения, ещё не записанные на устройство</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Номер факса</translation>
    </message>
    <message>
        <source>The device holds no fax entries.</source>
        <translation>На устройстве нет записей факса.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
</context>
<context>
    <name>editor::CWritePreviewDlg</name>
    <message>
        <source>Write to Device</source>
        <translation>Записать на устройство</translation>
    </message>
    <message>
        <source>These changes will be written to the device. Its address book as it is now is backed up first to %1.</source>
        <translation>Эти изменения будут записаны на устройство. Его адресная книга в нынешнем виде сначала сохраняется в %1.</translation>
    </message>
    <message>
        <source>Changes to write</source>
        <translation>Изменения для записи</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменение</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 removed</source>
        <translation>добавлено: %1, изменено: %2, удалено: %3</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Изменена</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Удалена</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Записать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>editor::FieldRules</name>
    <message>
        <source>holds a control character, which cannot be stored</source>
        <translation>содержит управляющий символ, который нельзя сохранить</translation>
    </message>
    <message>
        <source>the device shows only plain ASCII: letters without accents, digits, spaces and punctuation</source>
        <translation>устройство показывает только простой ASCII: латинские буквы без диакритики, цифры, пробелы и знаки препинания</translation>
    </message>
    <message>
        <source>a fax number holds only the digits 0-9 and * # : = -</source>
        <translation>номер факса содержит только цифры 0-9 и * # : = -</translation>
    </message>
    <message>
        <source>an e-mail address holds only A-Z, a-z, 0-9 and @ . - _</source>
        <translation>адрес электронной почты содержит только A-Z, a-z, 0-9 и @ . - _</translation>
    </message>
    <message>
        <source>%1 is needed</source>
        <translation>нужно указать: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>holds half of a character, which cannot be stored</source>
        <translation>содержит половину символа, которую нельзя сохранить</translation>
    </message>
    <message>
        <source>too long: %1 characters, at most %2</source>
        <translation>слишком длинно: символов %1, не больше %2</translation>
    </message>
    <message>
        <source>too long for the device: %1 bytes in UTF-8, it takes %2</source>
        <translation>слишком длинно для устройства: байт в UTF-8 %1, допустимо %2</translation>
    </message>
    <message>
        <source>the number must be from 1 to %1</source>
        <translation>номер должен быть от 1 до %1</translation>
    </message>
    <message>
        <source>number %1 is taken by "%2"</source>
        <translation>номер %1 занят записью «%2»</translation>
    </message>
    <message>
        <source>entry %1 is listed twice</source>
        <translation>запись %1 указана дважды</translation>
    </message>
    <message>
        <source>member %1 is not in %2</source>
        <translation>участника %1 нет в списке «%2»</translation>
    </message>
    <message>
        <source>%1 entries, but only %2 fit</source>
        <translation>записей %1, но помещается только %2</translation>
    </message>
</context>
<context>
    <name>editor::Fields</name>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Номер факса</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Участники</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Адрес эл. почты</translation>
    </message>
    <message>
        <source>Server type</source>
        <translation>Тип сервера</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Detail 1</source>
        <translation>Параметр 1</translation>
    </message>
    <message>
        <source>Detail 2</source>
        <translation>Параметр 2</translation>
    </message>
    <message>
        <source>Detail 3</source>
        <translation>Параметр 3</translation>
    </message>
    <message>
        <source>Detail 4</source>
        <translation>Параметр 4</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Организация</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>Режим связи</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Внесено</translation>
    </message>
    <message>
        <source>Further text</source>
        <translation>Доп. текст</translation>
    </message>
</context>
<context>
    <name>editor::FileErrors</name>
    <message>
        <source>the file does not exist</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>его папка не существует</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation>файл используется другой программой</translation>
    </message>
    <message>
        <source>another program is writing the file</source>
        <translation>файл записывает другая программа</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>ошибка %1</translation>
    </message>
</context>
<context>
    <name>editor::Import</name>
    <message>
        <source>no name</source>
        <translation>нет имени</translation>
    </message>
    <message>
        <source>no fax number</source>
        <translation>нет номера факса</translation>
    </message>
    <message>
        <source>no e-mail address</source>
        <translation>нет адреса эл. почты</translation>
    </message>
    <message>
        <source>the name holds characters the device cannot show (only letters without accents, digits and punctuation)</source>
        <translation>имя содержит символы, которые устройство не может показать (только латинские буквы без диакритики, цифры и знаки препинания)</translation>
    </message>
    <message>
        <source>the fax number holds characters other than 0-9 * # : = -</source>
        <translation>номер факса содержит символы, кроме 0-9 * # : = -</translation>
    </message>
    <message>
        <source>the e-mail address holds characters other than A-Z a-z 0-9 @ . - _</source>
        <translation>адрес эл. почты содержит символы, кроме A-Z a-z 0-9 @ . - _</translation>
    </message>
    <message>
        <source>the name or number column is empty or missing</source>
        <translation>столбец имени или номера пуст или отсутствует</translation>
    </message>
    <message>
        <source>neither a contact nor a list</source>
        <translation>ни контакт, ни список</translation>
    </message>
    <message>
        <source>a list that contains itself</source>
        <translation>список, содержащий сам себя</translation>
    </message>
    <message>
        <source>a card that could not be read</source>
        <translation>карточка, которую не удалось прочитать</translation>
    </message>
    <message>
        <source>an address of another mail system than e-mail</source>
        <translation>адрес другой почтовой системы, не электронной почты</translation>
    </message>
    <message>
        <source>a mail recipient, not a fax contact</source>
        <translation>получатель почты, а не контакт факса</translation>
    </message>
    <message>
        <source>no contact or list of that name</source>
        <translation>нет контакта или списка с таким именем</translation>
    </message>
    <message>
        <source>the list is full</source>
        <translation>список заполнен</translation>
    </message>
    <message>
        <source>reason %1</source>
        <translation>причина %1</translation>
    </message>
</context>
<context>
    <name>editor::Lists</name>
    <message>
        <source>Fax entries</source>
        <translation>Записи факса</translation>
    </message>
    <message>
        <source>Fax groups</source>
        <translation>Группы факса</translation>
    </message>
    <message>
        <source>E-mail entries</source>
        <translation>Записи эл. почты</translation>
    </message>
    <message>
        <source>E-mail groups</source>
        <translation>Группы эл. почты</translation>
    </message>
    <message>
        <source>Server addresses</source>
        <translation>Адреса серверов</translation>
    </message>
    <message>
        <source>E-mail subject</source>
        <translation>Тема письма</translation>
    </message>
    <message>
        <source>E-mail body</source>
        <translation>Текст письма</translation>
    </message>
    <message>
        <source>PC fax entries</source>
        <translation>Записи ПК-факса</translation>
    </message>
    <message>
        <source>PC fax groups</source>
        <translation>Группы ПК-факса</translation>
    </message>
</context>
</TS>