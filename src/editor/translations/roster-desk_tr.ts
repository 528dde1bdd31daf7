<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>editor::BookEdits</name>
    <message>
        <source>%1 has room for %2 more, %3 were chosen</source>
        <translation>%1 içinde %2 yer daha var, %3 seçildi</translation>
    </message>
</context>
<context>
    <name>editor::CBookFiles</name>
    <message>
        <source>the file is no backup of the device's address book, or it is damaged</source>
        <translation>dosya, aygıtın adres defterinin bir yedeği değil ya da bozuk</translation>
    </message>
    <message>
        <source>the file holds data Roster Desk does not know</source>
        <translation>dosya, Roster Desk'in tanımadığı veriler içeriyor</translation>
    </message>
    <message>
        <source>the file holds more entries than the device's lists take</source>
        <translation>dosyada aygıtın listelerinin alabileceğinden fazla kayıt var</translation>
    </message>
</context>
<context>
    <name>editor::CConflictDlg</name>
    <message>
        <source>changed on both sides</source>
        <translation>iki tarafta da değişti</translation>
    </message>
    <message>
        <source>changed there</source>
        <translation>orada değişti</translation>
    </message>
    <message>
        <source>changed here</source>
        <translation>burada değişti</translation>
    </message>
    <message>
        <source>&amp;Lists that changed:</source>
        <translation>&amp;Değişen listeler:</translation>
    </message>
    <message>
        <source>Lists that changed</source>
        <translation>Değişen listeler</translation>
    </message>
    <message>
        <source>Keep for this list</source>
        <translation>Bu liste için koru</translation>
    </message>
    <message>
        <source>&amp;Keep your version</source>
        <translation>Kendi &amp;sürümünüzü koruyun</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>Sizinki</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>C&amp;ontinue</source>
        <translation>&amp;Devam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>%1: %2; keeping %3</source>
        <translation>%1: %2; %3 korunuyor</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>sizinki</translation>
    </message>
    <message>
        <source>new</source>
        <translation>yeni</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>değişti</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>silindi</translation>
    </message>
</context>
<context>
    <name>editor::CDeviceLink</name>
    <message>
        <source>ready</source>
        <translation>hazır</translation>
    </message>
    <message>
        <source>no device driver is installed (looked for %1)</source>
        <translation>aygıt sürücüsü yüklü değil (arandığı yer: %1)</translation>
    </message>
    <message>
        <source>the device is busy; try again in a moment</source>
        <translation>aygıt meşgul; birazdan yeniden deneyin</translation>
    </message>
    <message>
        <source>the device is in use by another program</source>
        <translation>aygıt başka bir program tarafından kullanılıyor</translation>
    </message>
    <message>
        <source>the device refused the password</source>
        <translation>aygıt parolayı reddetti</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>iptal edildi</translation>
    </message>
    <message>
        <source>the device's answer was garbled (%1)</source>
        <translation>aygıtın yanıtı bozuktu (%1)</translation>
    </message>
    <message>
        <source>more entries than the device holds (%1)</source>
        <translation>aygıtın alabileceğinden fazla kayıt (%1)</translation>
    </message>
    <message>
        <source>out of memory (%1)</source>
        <translation>bellek yetersiz (%1)</translation>
    </message>
    <message>
        <source>not ready (status %1)</source>
        <translation>hazır değil (durum %1)</translation>
    </message>
    <message>
        <source>the device reported an error (%1)</source>
        <translation>aygıt bir hata bildirdi (%1)</translation>
    </message>
    <message>
        <source>the device did not answer (%1)</source>
        <translation>aygıt yanıt vermedi (%1)</translation>
    </message>
</context>
<context>
    <name>editor::CEntryForm</name>
    <message>
        <source>%1  (no such entry)</source>
        <translation>%1  (böyle bir kayıt yok)</translation>
    </message>
    <message>
        <source>No entry chosen in %1.</source>
        <translation>%1 içinde seçili kayıt yok.</translation>
    </message>
    <message>
        <source>%1, number %2</source>
        <translation>%1, numara %2</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Düzenle: %1</translation>
    </message>
    <message>
        <source>Change number</source>
        <translation>Numarayı değiştir</translation>
    </message>
    <message>
        <source>a group holds at most %1 members</source>
        <translation>bir grupta en fazla %1 üye olur</translation>
    </message>
    <message>
        <source>Change members</source>
        <translation>Üyeleri değiştir</translation>
    </message>
</context>
<context>
    <name>editor::CImportReportDlg</name>
    <message>
        <source>Import Report</source>
        <translation>İçe aktarma raporu</translation>
    </message>
    <message numerus="yes">
        <source>%n entries added to %1.</source>
        <translation>
            <numerusform>%1 listesine %n kayıt eklendi.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n of the source's entries left out, each with the reason below.</source>
        <translation>
            <numerusform>Kaynaktaki %n kayıt dışarıda bırakıldı, her birinin nedeni aşağıda.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n entries got another number, as theirs was taken.</source>
        <translation>
            <numerusform>%n kayıt, kendi numarası dolu olduğundan başka bir numara aldı.</numerusform></translation>
    </message>
    <message>
        <source>Undo takes the import back; nothing is written yet.</source>
        <translation>Geri al, içe aktarmayı geri alır; henüz hiçbir şey yazılmadı.</translation>
    </message>
    <message>
        <source>&amp;Added</source>
        <translation>&amp;Eklenenler</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Eklenenler</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>number %1 was taken</source>
        <translation>%1 numarası doluydu</translation>
    </message>
    <message>
        <source>&amp;Left out</source>
        <translation>&amp;Dışarıda kalanlar</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Dışarıda kalanlar</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Yer</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Neden</translation>
    </message>
    <message>
        <source>Nothing was left out.</source>
        <translation>Dışarıda kalan yok.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
</context>
<context>
    <name>editor::CListModel</name>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (eksik)</translation>
    </message>
</context>
<context>
    <name>editor::CListNav</name>
    <message>
        <source>Lists</source>
        <translation>Listeler</translation>
    </message>
</context>
<context>
    <name>editor::CMainWindow</name>
    <message>
        <source>&amp;Read from Device</source>
        <translation>Aygıttan &amp;oku</translation>
    </message>
    <message>
        <source>&amp;Write to Device</source>
        <translation>Aygıta &amp;yaz</translation>
    </message>
    <message>
        <source>&amp;Open Address Book File...</source>
        <translation>Adres defteri dosyası &amp;aç...</translation>
    </message>
    <message>
        <source>&amp;Save Address Book File</source>
        <translation>Adres defteri dosyasını &amp;kaydet</translation>
    </message>
    <message>
        <source>&amp;New Entry</source>
        <translation>&amp;Yeni kayıt</translation>
    </message>
    <message>
        <source>Dup&amp;licate Entry</source>
        <translation>Kaydı ç&amp;oğalt</translation>
    </message>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>Kaydı &amp;sil</translation>
    </message>
    <message>
        <source>&amp;Copy to PC Fax Entries</source>
        <translation>PC faks kayıtlarına &amp;kopyala</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Yi&amp;nele</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Bul</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;İçe aktar...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Dışa aktar...</translation>
    </message>
    <message>
        <source>&amp;Back Up Device...</source>
        <translation>Aygıtı y&amp;edekle...</translation>
    </message>
    <message>
        <source>Re&amp;store...</source>
        <translation>&amp;Geri yükle...</translation>
    </message>
    <message>
        <source>&amp;Print Fax Speed Dials...</source>
        <translation>Faks hızlı aramalarını &amp;yazdır...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Ç&amp;ıkış</translation>
    </message>
    <message>
        <source>&amp;About Roster Desk</source>
        <translation>Roster Desk &amp;hakkında</translation>
    </message>
    <message>
        <source>About Roster Desk</source>
        <translation>Roster Desk hakkında</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Roster Desk&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;The address book editor of the Varno Quorin 2950MFP: the device's fax speed dials and e-mail addresses, and the PC-fax address book.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Roster Desk&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Varno Quorin 2950MFP'nin adres defteri düzenleyicisi: aygıtın faks hızlı aramaları ve e-posta adresleri ile PC faks adres defteri.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>&amp;Aygıt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>&amp;Lists</source>
        <translation>&amp;Listeler</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>B&amp;ul:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>Names, numbers, addresses...</source>
        <translation>Adlar, numaralar, adresler...</translation>
    </message>
    <message>
        <source>En&amp;tries</source>
        <translation>&amp;Kayıtlar</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Kayıtlar</translation>
    </message>
    <message>
        <source>&amp;Copy to Fax Entries</source>
        <translation>Faks kayıtlarına &amp;kopyala</translation>
    </message>
    <message>
        <source>The device's address book has not been read yet.</source>
        <translation>Aygıtın adres defteri henüz okunmadı.</translation>
    </message>
    <message>
        <source>%1: %2 entries, but the list holds only %3. Delete %4 before writing.</source>
        <translation>%1: %2 kayıt var, ama liste yalnızca %3 kayıt alır. Yazmadan önce %4 kaydı silin.</translation>
    </message>
    <message>
        <source>%1 is full (%2 of %3): delete an entry to make room for a new one.</source>
        <translation>%1 dolu (%2 / %3): yeni bir kayda yer açmak için bir kaydı silin.</translation>
    </message>
    <message>
        <source>%1 is nearly full: %2 of %3 used, room for %4 more.</source>
        <translation>%1 neredeyse dolu: %2 / %3 kullanılıyor, %4 yer kaldı.</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>okunmadı</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>okunamıyor</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%1 / %2 kullanılıyor</translation>
    </message>
    <message>
        <source>%1[*]</source>
        <translation>%1[*]</translation>
    </message>
    <message>
        <source>Device: looking...</source>
        <translation>Aygıt: aranıyor...</translation>
    </message>
    <message>
        <source>Device: no driver installed</source>
        <translation>Aygıt: sürücü yüklü değil</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Aygıt: %1</translation>
    </message>
    <message>
        <source>Device: ready</source>
        <translation>Aygıt: hazır</translation>
    </message>
    <message>
        <source> - changes not written</source>
        <translation> – değişiklikler yazılmadı</translation>
    </message>
    <message>
        <source>Read %1</source>
        <translation>Okundu: %1</translation>
    </message>
    <message>
        <source>PC fax: %1</source>
        <translation>PC faks: %1</translation>
    </message>
    <message>
        <source> (not saved)</source>
        <translation> (kaydedilmedi)</translation>
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device.</source>
        <translation>Aygıtın adres defterinde aygıta yazılmamış değişiklikler var.</translation>
    </message>
    <message>
        <source>&amp;Quit without Writing</source>
        <translation>&amp;Yazmadan çık</translation>
    </message>
    <message>
        <source>The PC-fax address book has changes that are not saved.</source>
        <translation>PC faks adres defterinde kaydedilmemiş değişiklikler var.</translation>
    </message>
    <message>
        <source>&amp;Quit without Saving</source>
        <translation>&amp;Kaydetmeden çık</translation>
    </message>
    <message>
        <source>The device is not there: no device driver is installed (Roster Desk looks for %1). Install the Quorin 2950MFP's driver, or, to try Roster Desk without the device, the simulated device (the trellis-device-simulator package). The PC-fax address book can be edited meanwhile; the device's book is read as soon as the driver is there.</source>
        <translation>Aygıt yok: aygıt sürücüsü yüklü değil (Roster Desk şunu arıyor: %1). Quorin 2950MFP sürücüsünü ya da Roster Desk'i aygıt olmadan denemek için benzetilmiş aygıtı (trellis-device-simulator paketi) yükleyin. Bu arada PC faks adres defteri düzenlenebilir; aygıtın adres defteri sürücü gelir gelmez okunur.</translation>
    </message>
    <message>
        <source>The device is not ready: %1. Switch it on and connect it; its address book is read as soon as it is ready.</source>
        <translation>Aygıt hazır değil: %1. Açın ve bağlayın; adres defteri hazır olur olmaz okunur.</translation>
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device. Reading it again discards them.</source>
        <translation>Aygıtın adres defterinde aygıta yazılmamış değişiklikler var. Yeniden okumak bunları atar.</translation>
    </message>
    <message>
        <source>&amp;Discard and Read</source>
        <translation>&amp;At ve oku</translation>
    </message>
    <message>
        <source>The device's address book could not be read: %1.</source>
        <translation>Aygıtın adres defteri okunamadı: %1.</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Aygıttan oku</translation>
    </message>
    <message>
        <source>Reading the device was cancelled. Read from Device (F5) reads it.</source>
        <translation>Aygıtın okunması iptal edildi. "Aygıttan oku" (F5) onu okur.</translation>
    </message>
    <message>
        <source>Write to Device</source>
        <translation>Aygıta yaz</translation>
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up in %1 (error %2).</source>
        <translation>Hiçbir şey yazılmadı: aygıtın adres defteri %1 içine yedeklenemedi (hata %2).</translation>
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up to %1 (%2).</source>
        <translation>Hiçbir şey yazılmadı: aygıtın adres defteri %1 dosyasına yedeklenemedi (%2).</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>hata %1</translation>
    </message>
    <message>
        <source>Nothing can be written to the device</source>
        <translation>Aygıta hiçbir şey yazılamaz</translation>
    </message>
    <message>
        <source>Nothing to write: the device holds these entries already.</source>
        <translation>Yazılacak bir şey yok: aygıtta bu kayıtlar zaten var.</translation>
    </message>
    <message>
        <source>Nothing was written: %1.</source>
        <translation>Hiçbir şey yazılmadı: %1.</translation>
    </message>
    <message>
        <source>Device Changed</source>
        <translation>Aygıt değişti</translation>
    </message>
    <message>
        <source>The device's address book was changed since Roster Desk read it (by another program or at the device). Nothing has been written. For each list, take the device's version or keep yours; then the write goes on with what you chose.</source>
        <translation>Aygıtın adres defteri, Roster Desk okuduğundan beri değişti (başka bir program tarafından ya da aygıtta). Hiçbir şey yazılmadı. Her liste için aygıtın sürümünü alın ya da kendinizinkini koruyun; yazma sonra seçiminizle sürer.</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>Aygıtta</translation>
    </message>
    <message>
        <source>&amp;Take the device's version</source>
        <translation>Aygıtın sürümünü &amp;al</translation>
    </message>
    <message>
        <source>Take the device's changes</source>
        <translation>Aygıtın değişikliklerini al</translation>
    </message>
    <message>
        <source>The device's address book could not be written: %1. The device's book as it was is backed up in %2; your changes are still here.</source>
        <translation>Aygıtın adres defteri yazılamadı: %1. Aygıtın önceki adres defteri %2 içinde yedekli; değişiklikleriniz hâlâ burada.</translation>
    </message>
    <message>
        <source>Written to the device; its book as it was is backed up in %1.</source>
        <translation>Aygıta yazıldı; önceki adres defteri %1 içinde yedekli.</translation>
    </message>
    <message>
        <source>Nothing was written: the device keeps changing while Roster Desk writes. Try again later.</source>
        <translation>Hiçbir şey yazılmadı: Roster Desk yazarken aygıt sürekli değişiyor. Daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>New Entry</source>
        <translation>Yeni kayıt</translation>
    </message>
    <message>
        <source>%1 is full: delete an entry to make room.</source>
        <translation>%1 dolu: yer açmak için bir kaydı silin.</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Yeni kayıt</translation>
    </message>
    <message>
        <source>Duplicate Entry</source>
        <translation>Kaydı çoğalt</translation>
    </message>
    <message>
        <source>%1 has no room for %2 more entries.</source>
        <translation>%1 içinde %2 kayıt için daha yer yok.</translation>
    </message>
    <message>
        <source>Duplicate entry</source>
        <translation>Kaydı çoğalt</translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n entries</source>
        <translation>
            <numerusform>%n kaydı çoğalt</numerusform></translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Kaydı sil</translation>
    </message>
    <message>
        <source>The groups %1 list this entry. Deleting takes it out of them.</source>
        <translation>%1 grupları bu kaydı içeriyor. Silmek onu gruplardan çıkarır.</translation>
    </message>
    <message>
        <source>The groups %1 list some of these entries. Deleting takes them out of them.</source>
        <translation>%1 grupları bu kayıtların bazılarını içeriyor. Silmek onları gruplardan çıkarır.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Kaydı sil</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n entries</source>
        <translation>
            <numerusform>%n kaydı sil</numerusform></translation>
    </message>
    <message>
        <source>Copy Entries</source>
        <translation>Kayıtları kopyala</translation>
    </message>
    <message>
        <source>The device's address book has not been read.</source>
        <translation>Aygıtın adres defteri okunmadı.</translation>
    </message>
    <message>
        <source>Nothing was copied: %1.</source>
        <translation>Hiçbir şey kopyalanmadı: %1.</translation>
    </message>
    <message>
        <source>Copy entry</source>
        <translation>Kaydı kopyala</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n entries</source>
        <translation>
            <numerusform>%n kaydı kopyala</numerusform></translation>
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
        <translation>%1; şunlar düzeltilene kadar:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... ve %1 tane daha</translation>
    </message>
    <message>
        <source>The PC-fax address book %1 could not be read: %2. Open another file (Ctrl+O).</source>
        <translation>%1 PC faks adres defteri okunamadı: %2. Başka bir dosya açın (Ctrl+O).</translation>
    </message>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>Değişiklikleri &amp;at</translation>
    </message>
    <message>
        <source>Open Address Book File</source>
        <translation>Adres defteri dosyası aç</translation>
    </message>
    <message>
        <source>PC-fax address books (*.gad);;All files (*)</source>
        <translation>PC faks adres defterleri (*.gad);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 açılamadı: %2.</translation>
    </message>
    <message>
        <source>The PC-fax address book cannot be saved</source>
        <translation>PC faks adres defteri kaydedilemez</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 kaydedildi.</translation>
    </message>
    <message>
        <source>Save Address Book File</source>
        <translation>Adres defteri dosyasını kaydet</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. Your changes are still here.</source>
        <translation>%1 kaydedilmedi: %2. Değişiklikleriniz hâlâ burada.</translation>
    </message>
    <message>
        <source>Address Book File Changed</source>
        <translation>Adres defteri dosyası değişti</translation>
    </message>
    <message>
        <source>Another program changed %1 since Roster Desk read it. Nothing has been saved. For each list, take the file's version or keep yours; then the save goes on with what you chose.</source>
        <translation>Başka bir program %1 dosyasını Roster Desk okuduğundan beri değiştirdi. Hiçbir şey kaydedilmedi. Her liste için dosyanın sürümünü alın ya da kendinizinkini koruyun; kaydetme sonra seçiminizle sürer.</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>Dosyada</translation>
    </message>
    <message>
        <source>&amp;Take the file's version</source>
        <translation>Dosyanın sürümünü &amp;al</translation>
    </message>
    <message>
        <source>Take the file's changes</source>
        <translation>Dosyanın değişikliklerini al</translation>
    </message>
    <message>
        <source>Roster Desk</source>
        <translation>Roster Desk</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation>Faks hızlı aramaları</translation>
    </message>
    <message>
        <source>Print Fax Speed Dials</source>
        <translation>Faks hızlı aramalarını yazdır</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 yazılamadı.</translation>
    </message>
    <message>
        <source>The printer %1 could not be used.</source>
        <translation>%1 yazıcısı kullanılamadı.</translation>
    </message>
    <message>
        <source>The fax speed dials are saved in %1.</source>
        <translation>Faks hızlı aramaları %1 içine kaydedildi.</translation>
    </message>
    <message>
        <source>The fax speed dials went to %1.</source>
        <translation>Faks hızlı aramaları %1 yazıcısına gönderildi.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Nothing can be imported: the device's address book is not read, and the PC-fax address book could not be read.</source>
        <translation>Hiçbir şey içe aktarılamaz: aygıtın adres defteri okunmadı ve PC faks adres defteri okunamadı.</translation>
    </message>
    <message>
        <source>Nothing was imported: the file could not be read (%1).</source>
        <translation>Hiçbir şey içe aktarılmadı: dosya okunamadı (%1).</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported: %1 has no room for %n more entries.</source>
        <translation>
            <numerusform>Hiçbir şey içe aktarılmadı: %1 içinde %n kayıt için daha yer yok.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Import %n entries</source>
        <translation>
            <numerusform>%n kaydı içe aktar</numerusform></translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Dışa aktar: %1</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV dosyaları (*.csv);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>%1 was not written: %2. A file that was there is as it was.</source>
        <translation>%1 yazılmadı: %2. Var olan dosya olduğu gibi kaldı.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n entries of %1 to %2.</source>
        <translation>
            <numerusform>%1 listesinden %n kayıt %2 dosyasına aktarıldı.</numerusform></translation>
    </message>
    <message>
        <source>Back Up Device</source>
        <translation>Aygıtı yedekle</translation>
    </message>
    <message>
        <source>Device backups (*.pab);;All files (*)</source>
        <translation>Aygıt yedekleri (*.pab);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Nothing was backed up: the device's address book could not be read: %1.</source>
        <translation>Hiçbir şey yedeklenmedi: aygıtın adres defteri okunamadı: %1.</translation>
    </message>
    <message>
        <source>The device's address book is backed up in %1.</source>
        <translation>Aygıtın adres defteri %1 içinde yedekli.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>The device's address book has not been read. A restored backup takes its place in Roster Desk, to be written with Write to Device; read the device first (F5).</source>
        <translation>Aygıtın adres defteri okunmadı. Geri yüklenen yedek, Roster Desk'te onun yerini alır ve "Aygıta yaz" ile yazılır; önce aygıtı okuyun (F5).</translation>
    </message>
    <message>
        <source>%1 could not be restored: %2. Nothing was changed.</source>
        <translation>%1 geri yüklenemedi: %2. Hiçbir şey değişmedi.</translation>
    </message>
    <message>
        <source>%1 holds what the device's lists hold already.</source>
        <translation>%1, aygıtın listelerinde zaten olanı içeriyor.</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>%1 geri yükle</translation>
    </message>
    <message>
        <source>Restored %1: Write to Device (Ctrl+S) puts it on the device; Undo takes it back.</source>
        <translation>%1 geri yüklendi: "Aygıta yaz" (Ctrl+S) onu aygıta taşır; Geri al onu geri alır.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 yok.</translation>
    </message>
    <message>
        <source>%1 is none of the files Roster Desk opens: PC-fax address books (.gad), device backups (.pab), vCard files (.vcf) and CSV files (.csv).</source>
        <translation>%1, Roster Desk'in açtığı dosyalardan biri değil: PC faks adres defterleri (.gad), aygıt yedekleri (.pab), vCard dosyaları (.vcf) ve CSV dosyaları (.csv).</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Diğer araçlar</translation>
    </message>
    <message>
        <source>on the device</source>
        <translation>aygıttaki</translation>
    </message>
    <message>
        <source>in the file</source>
        <translation>dosyadaki</translation>
    </message>
</context>
<context>
    <name>editor::CPcFaxFile</name>
    <message>
        <source>the file is no PC-fax address book</source>
        <translation>dosya bir PC faks adres defteri değil</translation>
    </message>
    <message>
        <source>the file holds more entries than an address book takes</source>
        <translation>dosyada bir adres defterinin alabileceğinden fazla kayıt var</translation>
    </message>
    <message>
        <source>the file was changed by another program</source>
        <translation>dosya başka bir program tarafından değiştirildi</translation>
    </message>
</context>
<context>
    <name>editor::CSpeedDialSheet</name>
    <message>
        <source>Fax groups</source>
        <translation>Faks grupları</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Üyeler</translation>
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation>Faks hızlı aramaları</translation>
    </message>
    <message>
        <source>Varno Quorin 2950MFP</source>
        <translation>Varno Quorin 2950MFP</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Yazdırıldı: %1</translation>
    </message>
    <message>
        <source>includes changes not yet written to the device</source>
        <translation>henüz aygıta yazılmamış değişiklikler içeriyor</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Faks numarası</translation>
    </message>
    <message>
        <source>The device holds no fax entries.</source>
        <translation>Aygıtta faks kaydı yok.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
</context>
<context>
    <name>editor::CWritePreviewDlg</name>
    <message>
        <source>Write to Device</source>
        <translation>Aygıta yaz</translation>
    </message>
    <message>
        <source>These changes will be written to the device. Its address book as it is now is backed up first to %1.</source>
        <translation>Bu değişiklikler aygıta yazılacak. Aygıtın şimdiki adres defteri önce %1 içine yedeklenir.</translation>
    </message>
    <message>
        <source>Changes to write</source>
        <translation>Yazılacak değişiklikler</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değişiklik</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 removed</source>
        <translation>%1 eklendi, %2 değişti, %3 silindi</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Eklenenler</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Değişti</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Silindi</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Yaz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>editor::FieldRules</name>
    <message>
        <source>holds a control character, which cannot be stored</source>
        <translation>saklanamayan bir denetim karakteri içeriyor</translation>
    </message>
    <message>
        <source>the device shows only plain ASCII: letters without accents, digits, spaces and punctuation</source>
        <translation>aygıt yalnızca düz ASCII gösterir: aksansız harfler, rakamlar, boşluklar ve noktalama işaretleri</translation>
    </message>
    <message>
        <source>a fax number holds only the digits 0-9 and * # : = -</source>
        <translation>bir faks numarası yalnızca 0-9 rakamlarını ve * # : = - işaretlerini içerir</translation>
    </message>
    <message>
        <source>an e-mail address holds only A-Z, a-z, 0-9 and @ . - _</source>
        <translation>bir e-posta adresi yalnızca A-Z, a-z, 0-9 ve @ . - _ içerir</translation>
    </message>
    <message>
        <source>%1 is needed</source>
        <translation>%1 gerekli</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>holds half of a character, which cannot be stored</source>
        <translation>saklanamayan yarım bir karakter içeriyor</translation>
    </message>
    <message>
        <source>too long: %1 characters, at most %2</source>
        <translation>çok uzun: %1 karakter, en çok %2</translation>
    </message>
    <message>
        <source>too long for the device: %1 bytes in UTF-8, it takes %2</source>
        <translation>aygıt için çok uzun: UTF-8'de %1 bayt, en çok %2</translation>
    </message>
    <message>
        <source>the number must be from 1 to %1</source>
        <translation>numara 1 ile %1 arasında olmalı</translation>
    </message>
    <message>
        <source>number %1 is taken by "%2"</source>
        <translation>%1 numarasını "%2" kullanıyor</translation>
    </message>
    <message>
        <source>entry %1 is listed twice</source>
        <translation>%1 kaydı iki kez geçiyor</translation>
    </message>
    <message>
        <source>member %1 is not in %2</source>
        <translation>%1 üyesi %2 içinde yok</translation>
    </message>
    <message>
        <source>%1 entries, but only %2 fit</source>
        <translation>%1 kayıt var, ama yalnızca %2 sığar</translation>
    </message>
</context>
<context>
    <name>editor::Fields</name>
    <message>
        <source>Number</source>
        <translation>Numara</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Faks numarası</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Üyeler</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>E-posta adresi</translation>
    </message>
    <message>
        <source>Server type</source>
        <translation>Sunucu türü</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Bağlantı noktası</translation>
    </message>
    <message>
        <source>Detail 1</source>
        <translation>Ayrıntı 1</translation>
    </message>
    <message>
        <source>Detail 2</source>
        <translation>Ayrıntı 2</translation>
    </message>
    <message>
        <source>Detail 3</source>
        <translation>Ayrıntı 3</translation>
    </message>
    <message>
        <source>Detail 4</source>
        <translation>Ayrıntı 4</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Konu</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Şirket</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>İletişim kipi</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>Further text</source>
        <translation>Ek metin</translation>
    </message>
</context>
<context>
    <name>editor::FileErrors</name>
    <message>
        <source>the file does not exist</source>
        <translation>dosya yok</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>klasörü yok</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>erişim reddedildi</translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation>dosya başka bir program tarafından kullanılıyor</translation>
    </message>
    <message>
        <source>another program is writing the file</source>
        <translation>dosyayı başka bir program yazıyor</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk dolu</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>bellek yetersiz</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>hata %1</translation>
    </message>
</context>
<context>
    <name>editor::Import</name>
    <message>
        <source>no name</source>
        <translation>ad yok</translation>
    </message>
    <message>
        <source>no fax number</source>
        <translation>faks numarası yok</translation>
    </message>
    <message>
        <source>no e-mail address</source>
        <translation>e-posta adresi yok</translation>
    </message>
    <message>
        <source>the name holds characters the device cannot show (only letters without accents, digits and punctuation)</source>
        <translation>ad, aygıtın gösteremediği karakterler içeriyor (yalnızca aksansız harfler, rakamlar ve noktalama)</translation>
    </message>
    <message>
        <source>the fax number holds characters other than 0-9 * # : = -</source>
        <translation>faks numarası 0-9 * # : = - dışında karakterler içeriyor</translation>
    </message>
    <message>
        <source>the e-mail address holds characters other than A-Z a-z 0-9 @ . - _</source>
        <translation>e-posta adresi A-Z a-z 0-9 @ . - _ dışında karakterler içeriyor</translation>
    </message>
    <message>
        <source>the name or number column is empty or missing</source>
        <translation>ad ya da numara sütunu boş veya eksik</translation>
    </message>
    <message>
        <source>neither a contact nor a list</source>
        <translation>ne kişi ne liste</translation>
    </message>
    <message>
        <source>a list that contains itself</source>
        <translation>kendini içeren bir liste</translation>
    </message>
    <message>
        <source>a card that could not be read</source>
        <translation>okunamayan bir kartvizit</translation>
    </message>
    <message>
        <source>an address of another mail system than e-mail</source>
        <translation>e-posta dışında başka bir posta sisteminin adresi</translation>
    </message>
    <message>
        <source>a mail recipient, not a fax contact</source>
        <translation>bir posta alıcısı, faks kişisi değil</translation>
    </message>
    <message>
        <source>no contact or list of that name</source>
        <translation>bu adda kişi ya da liste yok</translation>
    </message>
    <message>
        <source>the list is full</source>
        <translation>liste dolu</translation>
    </message>
    <message>
        <source>reason %1</source>
        <translation>neden %1</translation>
    </message>
</context>
<context>
    <name>editor::Lists</name>
    <message>
        <source>Fax entries</source>
        <translation>Faks kayıtları</translation>
    </message>
    <message>
        <source>Fax groups</source>
        <translation>Faks grupları</translation>
    </message>
    <message>
        <source>E-mail entries</source>
        <translation>E-posta kayıtları</translation>
    </message>
    <message>
        <source>E-mail groups</source>
        <translation>E-posta grupları</translation>
    </message>
    <message>
        <source>Server addresses</source>
        <translation>Sunucu adresleri</translation>
    </message>
    <message>
        <source>E-mail subject</source>
        <translation>E-posta konusu</translation>
    </message>
    <message>
        <source>E-mail body</source>
        <translation>E-posta metni</translation>
    </message>
    <message>
        <source>PC fax entries</source>
        <translation>PC faks kayıtları</translation>
    </message>
    <message>
        <source>PC fax groups</source>
        <translation>PC faks grupları</translation>
    </message>
</context>
</TS>