<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>editor::BookEdits</name>
    <message>
        <source>%1 has room for %2 more, %3 were chosen</source>
        <translation>%1 a de la place pour %2 de plus, %3 choisies</translation>
    </message>
</context>
<context>
    <name>editor::CBookFiles</name>
    <message>
        <source>the file is no backup of the device's address book, or it is damaged</source>
        <translation>le fichier n'est pas une sauvegarde du carnet d'adresses de l'appareil, ou il est endommagé</translation>
    </message>
    <message>
        <source>the file holds data Roster Desk does not know</source>
        <translation>le fichier contient des données que Roster Desk ne connaît pas</translation>
    </message>
    <message>
        <source>the file holds more entries than the device's lists take</source>
        <translation>le fichier contient plus d'entrées que les listes de l'appareil n'en acceptent</translation>
    </message>
</context>
<context>
    <name>editor::CConflictDlg</name>
    <message>
        <source>changed on both sides</source>
        <translation>modifiée des deux côtés</translation>
    </message>
    <message>
        <source>changed there</source>
        <translation>modifiée là-bas</translation>
    </message>
    <message>
        <source>changed here</source>
        <translation>modifiée ici</translation>
    </message>
    <message>
        <source>&amp;Lists that changed:</source>
        <translation>&amp;Listes modifiées :</translation>
    </message>
    <message>
        <source>Lists that changed</source>
        <translation>Listes modifiées</translation>
    </message>
    <message>
        <source>Keep for this list</source>
        <translation>Garder pour cette liste</translation>
    </message>
    <message>
        <source>&amp;Keep your version</source>
        <translation>Garder &amp;votre version</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>Votre version</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>C&amp;ontinue</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1: %2; keeping %3</source>
        <translation>%1 : %2 ; on garde %3</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>la vôtre</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nouvelle</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>modifiée</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>supprimée</translation>
    </message>
</context>
<context>
    <name>editor::CDeviceLink</name>
    <message>
        <source>ready</source>
        <translation>prêt</translation>
    </message>
    <message>
        <source>no device driver is installed (looked for %1)</source>
        <translation>aucun pilote d'appareil installé (cherché : %1)</translation>
    </message>
    <message>
        <source>the device is busy; try again in a moment</source>
        <translation>l'appareil est occupé ; réessayez dans un instant</translation>
    </message>
    <message>
        <source>the device is in use by another program</source>
        <translation>l'appareil est utilisé par un autre programme</translation>
    </message>
    <message>
        <source>the device refused the password</source>
        <translation>l'appareil a refusé le mot de passe</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>the device's answer was garbled (%1)</source>
        <translation>la réponse de l'appareil était illisible (%1)</translation>
    </message>
    <message>
        <source>more entries than the device holds (%1)</source>
        <translation>plus d'entrées que l'appareil n'en contient (%1)</translation>
    </message>
    <message>
        <source>out of memory (%1)</source>
        <translation>mémoire insuffisante (%1)</translation>
    </message>
    <message>
        <source>not ready (status %1)</source>
        <translation>pas prêt (état %1)</translation>
    </message>
    <message>
        <source>the device reported an error (%1)</source>
        <translation>l'appareil a signalé une erreur (%1)</translation>
    </message>
    <message>
        <source>the device did not answer (%1)</source>
        <translation>l'appareil n'a pas répondu (%1)</translation>
    </message>
</context>
<context>
    <name>editor::CEntryForm</name>
    <message>
        <source>%1  (no such entry)</source>
        <translation>%1  (entrée inexistante)</translation>
    </message>
    <message>
        <source>No entry chosen in %1.</source>
        <translation>Aucune entrée choisie dans %1.</translation>
    </message>
    <message>
        <source>%1, number %2</source>
        <translation>%1, numéro %2</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Change number</source>
        <translation>Changer le numéro</translation>
    </message>
    <message>
        <source>a group holds at most %1 members</source>
        <translation>un groupe a au plus %1 membres</translation>
    </message>
    <message>
        <source>Change members</source>
        <translation>Changer les membres</translation>
    </message>
</context>
<context>
    <name>editor::CImportReportDlg</name>
    <message>
        <source>Import Report</source>
        <translation>Rapport d'importation</translation>
    </message>
    <message numerus="yes">
        <source>%n entries added to %1.</source>
        <translation>
            <numerusform>%n entrée ajoutée à %1.</numerusform><numerusform>%n entrées ajoutées à %1.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n of the source's entries left out, each with the reason below.</source>
        <translation>
            <numerusform>%n entrée de la source laissée de côté, avec la raison ci-dessous.</numerusform><numerusform>%n entrées de la source laissées de côté, chacune avec la raison ci-dessous.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n entries got another number, as theirs was taken.</source>
        <translation>
            <numerusform>%n entrée a reçu un autre numéro, le sien étant pris.</numerusform><numerusform>%n entrées ont reçu un autre numéro, le leur étant pris.</numerusform></translation>
    </message>
    <message>
        <source>Undo takes the import back; nothing is written yet.</source>
        <translation>Annuler reprend l'importation ; rien n'est encore écrit.</translation>
    </message>
    <message>
        <source>&amp;Added</source>
        <translation>&amp;Ajoutées</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajoutées</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>number %1 was taken</source>
        <translation>le numéro %1 était pris</translation>
    </message>
    <message>
        <source>&amp;Left out</source>
        <translation>&amp;Laissées de côté</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Laissées de côté</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Raison</translation>
    </message>
    <message>
        <source>Nothing was left out.</source>
        <translation>Rien n'a été laissé de côté.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>editor::CListModel</name>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (manquante)</translation>
    </message>
</context>
<context>
    <name>editor::CListNav</name>
    <message>
        <source>Lists</source>
        <translation>Listes</translation>
    </message>
</context>
<context>
    <name>editor::CMainWindow</name>
    <message>
        <source>&amp;Read from Device</source>
        <translation>&amp;Lire depuis l'appareil</translation>
    </message>
    <message>
        <source>&amp;Write to Device</source>
        <translation>É&amp;crire sur l'appareil</translation>
    </message>
    <message>
        <source>&amp;Open Address Book File...</source>
        <translation>&amp;Ouvrir un carnet d'adresses...</translation>
    </message>
    <message>
        <source>&amp;Save Address Book File</source>
        <translation>&amp;Enregistrer le carnet d'adresses</translation>
    </message>
    <message>
        <source>&amp;New Entry</source>
        <translation>&amp;Nouvelle entrée</translation>
    </message>
    <message>
        <source>Dup&amp;licate Entry</source>
        <translation>D&amp;upliquer l'entrée</translation>
    </message>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>&amp;Supprimer l'entrée</translation>
    </message>
    <message>
        <source>&amp;Copy to PC Fax Entries</source>
        <translation>&amp;Copier dans les entrées fax PC</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>Rec&amp;hercher</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>&amp;Back Up Device...</source>
        <translation>&amp;Sauvegarder l'appareil...</translation>
    </message>
    <message>
        <source>Re&amp;store...</source>
        <translation>Res&amp;taurer...</translation>
    </message>
    <message>
        <source>&amp;Print Fax Speed Dials...</source>
        <translation>Im&amp;primer les numéros abrégés...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;About Roster Desk</source>
        <translation>À &amp;propos de Roster Desk</translation>
    </message>
    <message>
        <source>About Roster Desk</source>
        <translation>À propos de Roster Desk</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Roster Desk&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;The address book editor of the Varno Quorin 2950MFP: the device's fax speed dials and e-mail addresses, and the PC-fax address book.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Roster Desk&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;L'éditeur de carnet d'adresses du Varno Quorin 2950MFP : les numéros abrégés de fax et les adresses e-mail de l'appareil, et le carnet d'adresses de fax PC.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>A&amp;ppareil</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>&amp;Lists</source>
        <translation>&amp;Listes</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>Reche&amp;rcher :</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Names, numbers, addresses...</source>
        <translation>Noms, numéros, adresses...</translation>
    </message>
    <message>
        <source>En&amp;tries</source>
        <translation>&amp;Entrées</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>&amp;Copy to Fax Entries</source>
        <translation>&amp;Copier dans les entrées fax</translation>
    </message>
    <message>
        <source>The device's address book has not been read yet.</source>
        <translation>Le carnet d'adresses de l'appareil n'a pas encore été lu.</translation>
    </message>
    <message>
        <source>%1: %2 entries, but the list holds only %3. Delete %4 before writing.</source>
        <translation>%1 : %2 entrées, mais la liste n'en contient que %3. Supprimez-en %4 avant d'écrire.</translation>
    </message>
    <message>
        <source>%1 is full (%2 of %3): delete an entry to make room for a new one.</source>
        <translation>%1 est pleine (%2 sur %3) : supprimez une entrée pour faire de la place.</translation>
    </message>
    <message>
        <source>%1 is nearly full: %2 of %3 used, room for %4 more.</source>
        <translation>%1 est presque pleine : %2 sur %3 utilisées, place pour %4 de plus.</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>non lu</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%1 sur %2 utilisées</translation>
    </message>
    <message>
        <source>%1[*]</source>
        <translation>%1[*]</translation>
    </message>
    <message>
        <source>Device: looking...</source>
        <translation>Appareil : recherche...</translation>
    </message>
    <message>
        <source>Device: no driver installed</source>
        <translation>Appareil : aucun pilote installé</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Appareil : %1</translation>
    </message>
    <message>
        <source>Device: ready</source>
        <translation>Appareil : prêt</translation>
    </message>
    <message>
        <source> - changes not written</source>
        <translation> – modifications non écrites</translation>
    </message>
    <message>
        <source>Read %1</source>
        <translation>Lu le %1</translation>
    </message>
    <message>
        <source>PC fax: %1</source>
        <translation>Fax PC : %1</translation>
    </message>
    <message>
        <source> (not saved)</source>
        <translation> (non enregistré)</translation>
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device.</source>
        <translation>Le carnet d'adresses de l'appareil contient des modifications non écrites sur l'appareil.</translation>
    </message>
    <message>
        <source>&amp;Quit without Writing</source>
        <translation>Quitter &amp;sans écrire</translation>
    </message>
    <message>
        <source>The PC-fax address book has changes that are not saved.</source>
        <translation>Le carnet d'adresses de fax PC contient des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>&amp;Quit without Saving</source>
        <translation>Quitter &amp;sans enregistrer</translation>
    </message>
    <message>
        <source>The device is not there: no device driver is installed (Roster Desk looks for %1). Install the Quorin 2950MFP's driver, or, to try Roster Desk without the device, the simulated device (the trellis-device-simulator package). The PC-fax address book can be edited meanwhile; the device's book is read as soon as the driver is there.</source>
        <translation>L'appareil n'est pas là : aucun pilote d'appareil n'est installé (Roster Desk cherche %1). Installez le pilote du Quorin 2950MFP ou, pour essayer Roster Desk sans l'appareil, l'appareil simulé (paquet trellis-device-simulator). Le carnet d'adresses de fax PC peut être modifié en attendant ; le carnet de l'appareil est lu dès que le pilote est là.</translation>
    </message>
    <message>
        <source>The device is not ready: %1. Switch it on and connect it; its address book is read as soon as it is ready.</source>
        <translation>L'appareil n'est pas prêt : %1. Allumez-le et connectez-le ; son carnet d'adresses est lu dès qu'il est prêt.</translation>
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device. Reading it again discards them.</source>
        <translation>Le carnet d'adresses de l'appareil contient des modifications non écrites sur l'appareil. Le relire les abandonne.</translation>
    </message>
    <message>
        <source>&amp;Discard and Read</source>
        <translation>&amp;Abandonner et lire</translation>
    </message>
    <message>
        <source>The device's address book could not be read: %1.</source>
        <translation>Le carnet d'adresses de l'appareil n'a pas pu être lu : %1.</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Lire depuis l'appareil</translation>
    </message>
    <message>
        <source>Reading the device was cancelled. Read from Device (F5) reads it.</source>
        <translation>La lecture de l'appareil a été annulée. « Lire depuis l'appareil » (F5) le lit.</translation>
    </message>
    <message>
        <source>Write to Device</source>
        <translation>Écrire sur l'appareil</translation>
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up in %1 (error %2).</source>
        <translation>Rien n'a été écrit : le carnet d'adresses de l'appareil n'a pas pu être sauvegardé dans %1 (erreur %2).</translation>
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up to %1 (%2).</source>
        <translation>Rien n'a été écrit : le carnet d'adresses de l'appareil n'a pas pu être sauvegardé dans %1 (%2).</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erreur %1</translation>
    </message>
    <message>
        <source>Nothing can be written to the device</source>
        <translation>Rien ne peut être écrit sur l'appareil</translation>
    </message>
    <message>
        <source>Nothing to write: the device holds these entries already.</source>
        <translation>Rien à écrire : l'appareil contient déjà ces entrées.</translation>
    </message>
    <message>
        <source>Nothing was written: %1.</source>
        <translation>Rien n'a été écrit : %1.</translation>
    </message>
    <message>
        <source>Device Changed</source>
        <translation>Appareil modifié</translation>
    </message>
    <message>
        <source>The device's address book was changed since Roster Desk read it (by another program or at the device). Nothing has been written. For each list, take the device's version or keep yours; then the write goes on with what you chose.</source>
        <translation>Le carnet d'adresses de l'appareil a été modifié depuis que Roster Desk l'a lu (par un autre programme ou sur l'appareil). Rien n'a été écrit. Pour chaque liste, prenez la version de l'appareil ou gardez la vôtre ; l'écriture continue ensuite avec votre choix.</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>Sur l'appareil</translation>
    </message>
    <message>
        <source>&amp;Take the device's version</source>
        <translation>&amp;Prendre la version de l'appareil</translation>
    </message>
    <message>
        <source>Take the device's changes</source>
        <translation>Prendre les modifications de l'appareil</translation>
    </message>
    <message>
        <source>The device's address book could not be written: %1. The device's book as it was is backed up in %2; your changes are still here.</source>
        <translation>Le carnet d'adresses de l'appareil n'a pas pu être écrit : %1. Le carnet de l'appareil tel qu'il était est sauvegardé dans %2 ; vos modifications sont toujours là.</translation>
    </message>
    <message>
        <source>Written to the device; its book as it was is backed up in %1.</source>
        <translation>Écrit sur l'appareil ; son carnet tel qu'il était est sauvegardé dans %1.</translation>
    </message>
    <message>
        <source>Nothing was written: the device keeps changing while Roster Desk writes. Try again later.</source>
        <translation>Rien n'a été écrit : l'appareil change sans cesse pendant que Roster Desk écrit. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>New Entry</source>
        <translation>Nouvelle entrée</translation>
    </message>
    <message>
        <source>%1 is full: delete an entry to make room.</source>
        <translation>%1 est pleine : supprimez une entrée pour faire de la place.</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Nouvelle entrée</translation>
    </message>
    <message>
        <source>Duplicate Entry</source>
        <translation>Dupliquer l'entrée</translation>
    </message>
    <message>
        <source>%1 has no room for %2 more entries.</source>
        <translation>%1 n'a pas de place pour %2 entrées de plus.</translation>
    </message>
    <message>
        <source>Duplicate entry</source>
        <translation>Dupliquer l'entrée</translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n entries</source>
        <translation>
            <numerusform>Dupliquer %n entrée</numerusform><numerusform>Dupliquer %n entrées</numerusform></translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Supprimer l'entrée</translation>
    </message>
    <message>
        <source>The groups %1 list this entry. Deleting takes it out of them.</source>
        <translation>Les groupes %1 contiennent cette entrée. La suppression l'en retire.</translation>
    </message>
    <message>
        <source>The groups %1 list some of these entries. Deleting takes them out of them.</source>
        <translation>Les groupes %1 contiennent certaines de ces entrées. La suppression les en retire.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Supprimer l'entrée</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n entries</source>
        <translation>
            <numerusform>Supprimer %n entrée</numerusform><numerusform>Supprimer %n entrées</numerusform></translation>
    </message>
    <message>
        <source>Copy Entries</source>
        <translation>Copier des entrées</translation>
    </message>
    <message>
        <source>The device's address book has not been read.</source>
        <translation>Le carnet d'adresses de l'appareil n'a pas été lu.</translation>
    </message>
    <message>
        <source>Nothing was copied: %1.</source>
        <translation>Rien n'a été copié : %1.</translation>
    </message>
    <message>
        <source>Copy entry</source>
        <translation>Copier l'entrée</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n entries</source>
        <translation>
            <numerusform>Copier %n entrée</numerusform><numerusform>Copier %n entrées</numerusform></translation>
    </message>
    <message>
        <source>%1 %2 "%3"</source>
        <translation>%1 %2 « %3 »</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2 : %3</translation>
    </message>
    <message>
        <source>%1 until these are put right:</source>
        <translation>%1 tant que ceci n'est pas corrigé :</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... et %1 de plus</translation>
    </message>
    <message>
        <source>The PC-fax address book %1 could not be read: %2. Open another file (Ctrl+O).</source>
        <translation>Le carnet d'adresses de fax PC %1 n'a pas pu être lu : %2. Ouvrez un autre fichier (Ctrl+O).</translation>
    </message>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>&amp;Abandonner les modifications</translation>
    </message>
    <message>
        <source>Open Address Book File</source>
        <translation>Ouvrir un carnet d'adresses</translation>
    </message>
    <message>
        <source>PC-fax address books (*.gad);;All files (*)</source>
        <translation>Carnets d'adresses de fax PC (*.gad);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 n'a pas pu être ouvert : %2.</translation>
    </message>
    <message>
        <source>The PC-fax address book cannot be saved</source>
        <translation>Le carnet d'adresses de fax PC ne peut pas être enregistré</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 enregistré.</translation>
    </message>
    <message>
        <source>Save Address Book File</source>
        <translation>Enregistrer le carnet d'adresses</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. Your changes are still here.</source>
        <translation>%1 n'a pas été enregistré : %2. Vos modifications sont toujours là.</translation>
    </message>
    <message>
        <source>Address Book File Changed</source>
        <translation>Carnet d'adresses modifié</translation>
    </message>
    <message>
        <source>Another program changed %1 since Roster Desk read it. Nothing has been saved. For each list, take the file's version or keep yours; then the save goes on with what you chose.</source>
        <translation>Un autre programme a modifié %1 depuis que Roster Desk l'a lu. Rien n'a été enregistré. Pour chaque liste, prenez la version du fichier ou gardez la vôtre ; l'enregistrement continue ensuite avec votre choix.</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>Dans le fichier</translation>
    </message>
    <message>
        <source>&amp;Take the file's version</source>
        <translation>&amp;Prendre la version du fichier</translation>
    </message>
    <message>
        <source>Take the file's changes</source>
        <translation>Prendre les modifications du fichier</translation>
    </message>
    <message>
        <source>Roster Desk</source>
        <translation>Roster Desk</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation>Numéros abrégés de fax</translation>
    </message>
    <message>
        <source>Print Fax Speed Dials</source>
        <translation>Imprimer les numéros abrégés de fax</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 n'a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The printer %1 could not be used.</source>
        <translation>L'imprimante %1 n'a pas pu être utilisée.</translation>
    </message>
    <message>
        <source>The fax speed dials are saved in %1.</source>
        <translation>Les numéros abrégés de fax sont enregistrés dans %1.</translation>
    </message>
    <message>
        <source>The fax speed dials went to %1.</source>
        <translation>Les numéros abrégés de fax ont été envoyés à %1.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Nothing can be imported: the device's address book is not read, and the PC-fax address book could not be read.</source>
        <translation>Rien ne peut être importé : le carnet d'adresses de l'appareil n'est pas lu et le carnet d'adresses de fax PC n'a pas pu être lu.</translation>
    </message>
    <message>
        <source>Nothing was imported: the file could not be read (%1).</source>
        <translation>Rien n'a été importé : le fichier n'a pas pu être lu (%1).</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported: %1 has no room for %n more entries.</source>
        <translation>
            <numerusform>Rien n'a été importé : %1 n'a pas de place pour %n entrée de plus.</numerusform><numerusform>Rien n'a été importé : %1 n'a pas de place pour %n entrées de plus.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Import %n entries</source>
        <translation>
            <numerusform>Importer %n entrée</numerusform><numerusform>Importer %n entrées</numerusform></translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Exporter %1</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>%1 was not written: %2. A file that was there is as it was.</source>
        <translation>%1 n'a pas été écrit : %2. Un fichier existant est resté tel quel.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n entries of %1 to %2.</source>
        <translation>
            <numerusform>%n entrée de %1 exportée vers %2.</numerusform><numerusform>%n entrées de %1 exportées vers %2.</numerusform></translation>
    </message>
    <message>
        <source>Back Up Device</source>
        <translation>Sauvegarder l'appareil</translation>
    </message>
    <message>
        <source>Device backups (*.pab);;All files (*)</source>
        <translation>Sauvegardes de l'appareil (*.pab);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Nothing was backed up: the device's address book could not be read: %1.</source>
        <translation>Rien n'a été sauvegardé : le carnet d'adresses de l'appareil n'a pas pu être lu : %1.</translation>
    </message>
    <message>
        <source>The device's address book is backed up in %1.</source>
        <translation>Le carnet d'adresses de l'appareil est sauvegardé dans %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>The device's address book has not been read. A restored backup takes its place in Roster Desk, to be written with Write to Device; read the device first (F5).</source>
        <translation>Le carnet d'adresses de l'appareil n'a pas été lu. Une sauvegarde restaurée prend sa place dans Roster Desk, pour être écrite avec « Écrire sur l'appareil » ; lisez d'abord l'appareil (F5).</translation>
    </message>
    <message>
        <source>%1 could not be restored: %2. Nothing was changed.</source>
        <translation>%1 n'a pas pu être restauré : %2. Rien n'a été modifié.</translation>
    </message>
    <message>
        <source>%1 holds what the device's lists hold already.</source>
        <translation>%1 contient déjà ce que contiennent les listes de l'appareil.</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Restaurer %1</translation>
    </message>
    <message>
        <source>Restored %1: Write to Device (Ctrl+S) puts it on the device; Undo takes it back.</source>
        <translation>%1 restauré : « Écrire sur l'appareil » (Ctrl+S) le met sur l'appareil ; Annuler le reprend.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n'existe pas.</translation>
    </message>
    <message>
        <source>%1 is none of the files Roster Desk opens: PC-fax address books (.gad), device backups (.pab), vCard files (.vcf) and CSV files (.csv).</source>
        <translation>%1 ne fait pas partie des fichiers qu'ouvre Roster Desk : carnets d'adresses de fax PC (.gad), sauvegardes de l'appareil (.pab), fichiers vCard (.vcf) et fichiers CSV (.csv).</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Plus d'outils</translation>
    </message>
    <message>
        <source>on the device</source>
        <translation>sur l'appareil</translation>
    </message>
    <message>
        <source>in the file</source>
        <translation>dans le fichier</translation>
    </message>
</context>
<context>
    <name>editor::CPcFaxFile</name>
    <message>
        <source>the file is no PC-fax address book</source>
        <translation>le fichier n'est pas un carnet d'adresses de fax PC</translation>
    </message>
    <message>
        <source>the file holds more entries than an address book takes</source>
        <translation>le fichier contient plus d'entrées qu'un carnet d'adresses n'en accepte</translation>
    </message>
    <message>
        <source>the file was changed by another program</source>
        <translation>le fichier a été modifié par un autre programme</translation>
    </message>
</context>
<context>
    <name>editor::CSpeedDialSheet</name>
    <message>
        <source>Fax groups</source>
        <translation>Groupes de fax</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Membres</translation>
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation>Numéros abrégés de fax</translation>
    </message>
    <message>
        <source>Varno Quorin 2950MFP</source>
        <translation>Varno Quorin 2950MFP</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Imprimé le %1</translation>
    </message>
    <message>
        <source>includes changes not yet written to the device</source>
        <translation>contient des modifications pas encore écrites sur l'appareil</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Numéro de fax</translation>
    </message>
    <message>
        <source>The device holds no fax entries.</source>
        <translation>L'appareil ne contient aucune entrée de fax.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>editor::CWritePreviewDlg</name>
    <message>
        <source>Write to Device</source>
        <translation>Écrire sur l'appareil</translation>
    </message>
    <message>
        <source>These changes will be written to the device. Its address book as it is now is backed up first to %1.</source>
        <translation>Ces modifications seront écrites sur l'appareil. Son carnet d'adresses actuel est d'abord sauvegardé dans %1.</translation>
    </message>
    <message>
        <source>Changes to write</source>
        <translation>Modifications à écrire</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 removed</source>
        <translation>%1 ajoutées, %2 modifiées, %3 supprimées</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajoutées</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modifiée</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Supprimée</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>É&amp;crire</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>editor::FieldRules</name>
    <message>
        <source>holds a control character, which cannot be stored</source>
        <translation>contient un caractère de contrôle, qui ne peut pas être enregistré</translation>
    </message>
    <message>
        <source>the device shows only plain ASCII: letters without accents, digits, spaces and punctuation</source>
        <translation>l'appareil n'affiche que l'ASCII simple : lettres sans accents, chiffres, espaces et ponctuation</translation>
    </message>
    <message>
        <source>a fax number holds only the digits 0-9 and * # : = -</source>
        <translation>un numéro de fax ne contient que les chiffres 0-9 et * # : = -</translation>
    </message>
    <message>
        <source>an e-mail address holds only A-Z, a-z, 0-9 and @ . - _</source>
        <translation>une adresse e-mail ne contient que A-Z, a-z, 0-9 et @ . - _</translation>
    </message>
    <message>
        <source>%1 is needed</source>
        <translation>%1 est requis</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>holds half of a character, which cannot be stored</source>
        <translation>contient la moitié d'un caractère, qui ne peut pas être enregistrée</translation>
    </message>
    <message>
        <source>too long: %1 characters, at most %2</source>
        <translation>trop long : %1 caractères, au plus %2</translation>
    </message>
    <message>
        <source>too long for the device: %1 bytes in UTF-8, it takes %2</source>
        <translation>trop long pour l'appareil : %1 octets en UTF-8, il en accepte %2</translation>
    </message>
    <message>
        <source>the number must be from 1 to %1</source>
        <translation>le numéro doit aller de 1 à %1</translation>
    </message>
    <message>
        <source>number %1 is taken by "%2"</source>
        <translation>le numéro %1 est pris par « %2 »</translation>
    </message>
    <message>
        <source>entry %1 is listed twice</source>
        <translation>l'entrée %1 figure deux fois</translation>
    </message>
    <message>
        <source>member %1 is not in %2</source>
        <translation>le membre %1 n'est pas dans %2</translation>
    </message>
    <message>
        <source>%1 entries, but only %2 fit</source>
        <translation>%1 entrées, mais seulement %2 tiennent</translation>
    </message>
</context>
<context>
    <name>editor::Fields</name>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Numéro de fax</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Membres</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Server type</source>
        <translation>Type de serveur</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Detail 1</source>
        <translation>Détail 1</translation>
    </message>
    <message>
        <source>Detail 2</source>
        <translation>Détail 2</translation>
    </message>
    <message>
        <source>Detail 3</source>
        <translation>Détail 3</translation>
    </message>
    <message>
        <source>Detail 4</source>
        <translation>Détail 4</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Corps</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>Mode de communication</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Further text</source>
        <translation>Texte supplémentaire</translation>
    </message>
</context>
<context>
    <name>editor::FileErrors</name>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n'existe pas</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>son dossier n'existe pas</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>accès refusé</translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation>le fichier est utilisé par un autre programme</translation>
    </message>
    <message>
        <source>another program is writing the file</source>
        <translation>un autre programme écrit le fichier</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erreur %1</translation>
    </message>
</context>
<context>
    <name>editor::Import</name>
    <message>
        <source>no name</source>
        <translation>pas de nom</translation>
    </message>
    <message>
        <source>no fax number</source>
        <translation>pas de numéro de fax</translation>
    </message>
    <message>
        <source>no e-mail address</source>
        <translation>pas d'adresse e-mail</translation>
    </message>
    <message>
        <source>the name holds characters the device cannot show (only letters without accents, digits and punctuation)</source>
        <translation>le nom contient des caractères que l'appareil ne peut pas afficher (seulement lettres sans accents, chiffres et ponctuation)</translation>
    </message>
    <message>
        <source>the fax number holds characters other than 0-9 * # : = -</source>
        <translation>le numéro de fax contient d'autres caractères que 0-9 * # : = -</translation>
    </message>
    <message>
        <source>the e-mail address holds characters other than A-Z a-z 0-9 @ . - _</source>
        <translation>l'adresse e-mail contient d'autres caractères que A-Z a-z 0-9 @ . - _</translation>
    </message>
    <message>
        <source>the name or number column is empty or missing</source>
        <translation>la colonne du nom ou du numéro est vide ou manque</translation>
    </message>
    <message>
        <source>neither a contact nor a list</source>
        <translation>ni un contact ni une liste</translation>
    </message>
    <message>
        <source>a list that contains itself</source>
        <translation>une liste qui se contient elle-même</translation>
    </message>
    <message>
        <source>a card that could not be read</source>
        <translation>une fiche qui n'a pas pu être lue</translation>
    </message>
    <message>
        <source>an address of another mail system than e-mail</source>
        <translation>une adresse d'un autre système de messagerie que l'e-mail</translation>
    </message>
    <message>
        <source>a mail recipient, not a fax contact</source>
        <translation>un destinataire de courrier, pas un contact fax</translation>
    </message>
    <message>
        <source>no contact or list of that name</source>
        <translation>aucun contact ni liste de ce nom</translation>
    </message>
    <message>
        <source>the list is full</source>
        <translation>la liste est pleine</translation>
    </message>
    <message>
        <source>reason %1</source>
        <translation>raison %1</translation>
    </message>
</context>
<context>
    <name>editor::Lists</name>
    <message>
        <source>Fax entries</source>
        <translation>Entrées fax</translation>
    </message>
    <message>
        <source>Fax groups</source>
        <translation>Groupes de fax</translation>
    </message>
    <message>
        <source>E-mail entries</source>
        <translation>Entrées e-mail</translation>
    </message>
    <message>
        <source>E-mail groups</source>
        <translation>Groupes e-mail</translation>
    </message>
    <message>
        <source>Server addresses</source>
        <translation>Adresses de serveur</translation>
    </message>
    <message>
        <source>E-mail subject</source>
        <translation>Objet de l'e-mail</translation>
    </message>
    <message>
        <source>E-mail body</source>
        <translation>Corps de l'e-mail</translation>
    </message>
    <message>
        <source>PC fax entries</source>
        <translation>Entrées fax PC</translation>
    </message>
    <message>
        <source>PC fax groups</source>
        <translation>Groupes fax PC</translation>
    </message>
</context>
</TS>