<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>editor::BookEdits</name>
    <message>
        <source>%1 has room for %2 more, %3 were chosen</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::CBookFiles</name>
    <message>
        <source>the file is no backup of the device's address book, or it is damaged</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the file holds data Roster Desk does not know</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the file holds more entries than the device's lists take</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::CConflictDlg</name>
    <message>
        <source>changed on both sides</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>changed there</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>changed here</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Lists that changed:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lists that changed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Keep for this list</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Keep your version</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yours</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Entry</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>C&amp;ontinue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1: %2; keeping %3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>yours</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>new</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>changed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>removed</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::CDeviceLink</name>
    <message>
        <source>ready</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>no device driver is installed (looked for %1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the device is busy; try again in a moment</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the device is in use by another program</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the device refused the password</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>cancelled</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the device's answer was garbled (%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>more entries than the device holds (%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>out of memory (%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>not ready (status %1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the device reported an error (%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the device did not answer (%1)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::CEntryForm</name>
    <message>
        <source>%1  (no such entry)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No entry chosen in %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1, number %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Change number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a group holds at most %1 members</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Change members</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::CImportReportDlg</name>
    <message>
        <source>Import Report</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>%n entries added to %1.</source>
        <translation>
            <numerusform>%n entry added to %1.</numerusform><numerusform>%n entries added to %1.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n of the source's entries left out, each with the reason below.</source>
        <translation>
            <numerusform>%n of the source's entries left out, with the reason below.</numerusform><numerusform>%n of the source's entries left out, each with the reason below.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n entries got another number, as theirs was taken.</source>
        <translation>
            <numerusform>%n entry got another number, as its own was taken.</numerusform><numerusform>%n entries got another number, as theirs was taken.</numerusform></translation>
    </message>
    <message>
        <source>Undo takes the import back; nothing is written yet.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Added</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Added</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>number %1 was taken</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Left out</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Left out</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Place</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Why</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nothing was left out.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::CListModel</name>
    <message>
        <source>%1 (missing)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::CListNav</name>
    <message>
        <source>Lists</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::CMainWindow</name>
    <message>
        <source>&amp;Read from Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Write to Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Open Address Book File...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Save Address Book File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;New Entry</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dup&amp;licate Entry</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Delete Entry</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Copy to PC Fax Entries</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Find</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Back Up Device...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Re&amp;store...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Print Fax Speed Dials...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;About Roster Desk</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>About Roster Desk</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Roster Desk&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;The address book editor of the Varno Quorin 2950MFP: the device's fax speed dials and e-mail addresses, and the PC-fax address book.&lt;/p&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Lists</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Names, numbers, addresses...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>En&amp;tries</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Entries</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Copy to Fax Entries</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device's address book has not been read yet.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1: %2 entries, but the list holds only %3. Delete %4 before writing.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 is full (%2 of %3): delete an entry to make room for a new one.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 is nearly full: %2 of %3 used, room for %4 more.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>not read</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>not readable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1[*]</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device: looking...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device: no driver installed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device: ready</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> - changes not written</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Read %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PC fax: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> (not saved)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Quit without Writing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The PC-fax address book has changes that are not saved.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Quit without Saving</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device is not there: no device driver is installed (Roster Desk looks for %1). Install the Quorin 2950MFP's driver, or, to try Roster Desk without the device, the simulated device (the trellis-device-simulator package). The PC-fax address book can be edited meanwhile; the device's book is read as soon as the driver is there.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device is not ready: %1. Switch it on and connect it; its address book is read as soon as it is ready.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device. Reading it again discards them.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Discard and Read</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device's address book could not be read: %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Read from Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reading the device was cancelled. Read from Device (F5) reads it.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Write to Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up in %1 (error %2).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up to %1 (%2).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>error %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nothing can be written to the device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nothing to write: the device holds these entries already.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nothing was written: %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device Changed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device's address book was changed since Roster Desk read it (by another program or at the device). Nothing has been written. For each list, take the device's version or keep yours; then the write goes on with what you chose.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>On the device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Take the device's version</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Take the device's changes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device's address book could not be written: %1. The device's book as it was is backed up in %2; your changes are still here.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Written to the device; its book as it was is backed up in %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nothing was written: the device keeps changing while Roster Desk writes. Try again later.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New Entry</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 is full: delete an entry to make room.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New entry</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Duplicate Entry</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 has no room for %2 more entries.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Duplicate entry</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>Duplicate %n entries</source>
        <translation>
            <numerusform>Duplicate %n entry</numerusform><numerusform>Duplicate %n entries</numerusform></translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The groups %1 list this entry. Deleting takes it out of them.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The groups %1 list some of these entries. Deleting takes them out of them.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete entry</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>Delete %n entries</source>
        <translation>
            <numerusform>Delete %n entry</numerusform><numerusform>Delete %n entries</numerusform></translation>
    </message>
    <message>
        <source>Copy Entries</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device's address book has not been read.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nothing was copied: %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copy entry</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>Copy %n entries</source>
        <translation>
            <numerusform>Copy %n entry</numerusform><numerusform>Copy %n entries</numerusform></translation>
    </message>
    <message>
        <source>%1 %2 "%3"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 until these are put right:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>... and %1 more</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The PC-fax address book %1 could not be read: %2. Open another file (Ctrl+O).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Discard Changes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open Address Book File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PC-fax address books (*.gad);;All files (*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The PC-fax address book cannot be saved</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Saved %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save Address Book File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 was not saved: %2. Your changes are still here.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Address Book File Changed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Another program changed %1 since Roster Desk read it. Nothing has been saved. For each list, take the file's version or keep yours; then the save goes on with what you chose.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>In the file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Take the file's version</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Take the file's changes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Roster Desk</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Print Fax Speed Dials</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The printer %1 could not be used.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The fax speed dials are saved in %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The fax speed dials went to %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nothing can be imported: the device's address book is not read, and the PC-fax address book could not be read.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nothing was imported: the file could not be read (%1).</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>Nothing was imported: %1 has no room for %n more entries.</source>
        <translation>
            <numerusform>Nothing was imported: %1 has no room for %n more entry.</numerusform><numerusform>Nothing was imported: %1 has no room for %n more entries.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Import %n entries</source>
        <translation>
            <numerusform>Import %n entry</numerusform><numerusform>Import %n entries</numerusform></translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 was not written: %2. A file that was there is as it was.</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>Exported %n entries of %1 to %2.</source>
        <translation>
            <numerusform>Exported %n entry of %1 to %2.</numerusform><numerusform>Exported %n entries of %1 to %2.</numerusform></translation>
    </message>
    <message>
        <source>Back Up Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device backups (*.pab);;All files (*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nothing was backed up: the device's address book could not be read: %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device's address book is backed up in %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device's address book has not been read. A restored backup takes its place in Roster Desk, to be written with Write to Device; read the device first (F5).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 could not be restored: %2. Nothing was changed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 holds what the device's lists hold already.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restore %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restored %1: Write to Device (Ctrl+S) puts it on the device; Undo takes it back.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 is none of the files Roster Desk opens: PC-fax address books (.gad), device backups (.pab), vCard files (.vcf) and CSV files (.csv).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>More tools</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>on the device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>in the file</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::CPcFaxFile</name>
    <message>
        <source>the file is no PC-fax address book</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the file holds more entries than an address book takes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the file was changed by another program</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::CSpeedDialSheet</name>
    <message>
        <source>Fax groups</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Members</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Varno Quorin 2950MFP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Printed %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>includes changes not yet written to the device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fax number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device holds no fax entries.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::CWritePreviewDlg</name>
    <message>
        <source>Write to Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>These changes will be written to the device. Its address book as it is now is backed up first to %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Changes to write</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Entry</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 added, %2 changed, %3 removed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Added</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Changed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Removed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Write</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::FieldRules</name>
    <message>
        <source>holds a control character, which cannot be stored</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the device shows only plain ASCII: letters without accents, digits, spaces and punctuation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a fax number holds only the digits 0-9 and * # : = -</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>an e-mail address holds only A-Z, a-z, 0-9 and @ . - _</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 is needed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>holds half of a character, which cannot be stored</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>too long: %1 characters, at most %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>too long for the device: %1 bytes in UTF-8, it takes %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the number must be from 1 to %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>number %1 is taken by "%2"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>entry %1 is listed twice</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>member %1 is not in %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 entries, but only %2 fit</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::Fields</name>
    <message>
        <source>Number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fax number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Members</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>E-mail address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Server type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Detail 1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Detail 2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Detail 3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Detail 4</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Subject</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Body</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Communication mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Registered</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Further text</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::FileErrors</name>
    <message>
        <source>the file does not exist</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>access denied</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>another program is writing the file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>out of memory</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>error %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::Import</name>
    <message>
        <source>no name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>no fax number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>no e-mail address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the name holds characters the device cannot show (only letters without accents, digits and punctuation)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the fax number holds characters other than 0-9 * # : = -</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the e-mail address holds characters other than A-Z a-z 0-9 @ . - _</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the name or number column is empty or missing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>neither a contact nor a list</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a list that contains itself</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a card that could not be read</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>an address of another mail system than e-mail</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a mail recipient, not a fax contact</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>no contact or list of that name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the list is full</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>reason %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::Lists</name>
    <message>
        <source>Fax entries</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fax groups</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>E-mail entries</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>E-mail groups</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Server addresses</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>E-mail subject</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>E-mail body</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PC fax entries</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PC fax groups</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>