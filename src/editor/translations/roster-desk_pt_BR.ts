<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>editor::BookEdits</name>
    <message>
        <source>%1 has room for %2 more, %3 were chosen</source>
        <translation>%1 tem espaço para mais %2, foram escolhidas %3</translation>
    </message>
</context>
<context>
    <name>editor::CBookFiles</name>
    <message>
        <source>the file is no backup of the device's address book, or it is damaged</source>
        <translation>o arquivo não é um backup do catálogo de endereços do dispositivo, ou está danificado</translation>
    </message>
    <message>
        <source>the file holds data Roster Desk does not know</source>
        <translation>o arquivo contém dados que o Roster Desk não conhece</translation>
    </message>
    <message>
        <source>the file holds more entries than the device's lists take</source>
        <translation>o arquivo contém mais entradas do que as listas do dispositivo aceitam</translation>
    </message>
</context>
<context>
    <name>editor::CConflictDlg</name>
    <message>
        <source>changed on both sides</source>
        <translation>alterada dos dois lados</translation>
    </message>
    <message>
        <source>changed there</source>
        <translation>alterada lá</translation>
    </message>
    <message>
        <source>changed here</source>
        <translation>alterada aqui</translation>
    </message>
    <message>
        <source>&amp;Lists that changed:</source>
        <translation>&amp;Listas alteradas:</translation>
    </message>
    <message>
        <source>Lists that changed</source>
        <translation>Listas alteradas</translation>
    </message>
    <message>
        <source>Keep for this list</source>
        <translation>Manter para esta lista</translation>
    </message>
    <message>
        <source>&amp;Keep your version</source>
        <translation>Manter a sua &amp;versão</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>Sua</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Situação</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>C&amp;ontinue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1: %2; keeping %3</source>
        <translation>%1: %2; fica %3</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>a sua</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nova</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>alterada</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>removida</translation>
    </message>
</context>
<context>
    <name>editor::CDeviceLink</name>
    <message>
        <source>ready</source>
        <translation>pronto</translation>
    </message>
    <message>
        <source>no device driver is installed (looked for %1)</source>
        <translation>nenhum driver do dispositivo instalado (procurado em %1)</translation>
    </message>
    <message>
        <source>the device is busy; try again in a moment</source>
        <translation>o dispositivo está ocupado; tente de novo em um instante</translation>
    </message>
    <message>
        <source>the device is in use by another program</source>
        <translation>o dispositivo está em uso por outro programa</translation>
    </message>
    <message>
        <source>the device refused the password</source>
        <translation>o dispositivo recusou a senha</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>the device's answer was garbled (%1)</source>
        <translation>a resposta do dispositivo veio corrompida (%1)</translation>
    </message>
    <message>
        <source>more entries than the device holds (%1)</source>
        <translation>mais entradas do que o dispositivo comporta (%1)</translation>
    </message>
    <message>
        <source>out of memory (%1)</source>
        <translation>memória insuficiente (%1)</translation>
    </message>
    <message>
        <source>not ready (status %1)</source>
        <translation>não está pronto (status %1)</translation>
    </message>
    <message>
        <source>the device reported an error (%1)</source>
        <translation>o dispositivo informou um erro (%1)</translation>
    </message>
    <message>
        <source>the device did not answer (%1)</source>
        <translation>o dispositivo não respondeu (%1)</translation>
    </message>
</context>
<context>
    <name>editor::CEntryForm</name>
    <message>
        <source>%1  (no such entry)</source>
        <translation>%1  (entrada inexistente)</translation>
    </message>
    <message>
        <source>No entry chosen in %1.</source>
        <translation>Nenhuma entrada escolhida em %1.</translation>
    </message>
    <message>
        <source>%1, number %2</source>
        <translation>%1, número %2</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
    <message>
        <source>Change number</source>
        <translation>Alterar número</translation>
    </message>
    <message>
        <source>a group holds at most %1 members</source>
        <translation>um grupo tem no máximo %1 membros</translation>
    </message>
    <message>
        <source>Change members</source>
        <translation>Alterar membros</translation>
    </message>
</context>
<context>
    <name>editor::CImportReportDlg</name>
    <message>
        <source>Import Report</source>
        <translation>Relatório da importação</translation>
    </message>
    <message numerus="yes">
        <source>%n entries added to %1.</source>
        <translation>
            <numerusform>%n entrada adicionada a %1.</numerusform><numerusform>%n entradas adicionadas a %1.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n of the source's entries left out, each with the reason below.</source>
        <translation>
            <numerusform>%n entrada da origem deixada de fora, com o motivo abaixo.</numerusform><numerusform>%n entradas da origem deixadas de fora, cada uma com o motivo abaixo.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n entries got another number, as theirs was taken.</source>
        <translation>
            <numerusform>%n entrada recebeu outro número, pois o dela estava ocupado.</numerusform><numerusform>%n entradas receberam outro número, pois o delas estava ocupado.</numerusform></translation>
    </message>
    <message>
        <source>Undo takes the import back; nothing is written yet.</source>
        <translation>Desfazer anula a importação; nada foi gravado ainda.</translation>
    </message>
    <message>
        <source>&amp;Added</source>
        <translation>&amp;Adicionadas</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Adicionadas</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>number %1 was taken</source>
        <translation>o número %1 estava ocupado</translation>
    </message>
    <message>
        <source>&amp;Left out</source>
        <translation>&amp;Deixadas de fora</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Deixadas de fora</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Nothing was left out.</source>
        <translation>Nada foi deixado de fora.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>editor::CListModel</name>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (ausente)</translation>
    </message>
</context>
<context>
    <name>editor::CListNav</name>
    <message>
        <source>Lists</source>
        <translation>Listas</translation>
    </message>
</context>
<context>
    <name>editor::CMainWindow</name>
    <message>
        <source>&amp;Read from Device</source>
        <translation>&amp;Ler do dispositivo</translation>
    </message>
    <message>
        <source>&amp;Write to Device</source>
        <translation>&amp;Gravar no dispositivo</translation>
    </message>
    <message>
        <source>&amp;Open Address Book File...</source>
        <translation>&amp;Abrir arquivo de catálogo...</translation>
    </message>
    <message>
        <source>&amp;Save Address Book File</source>
        <translation>&amp;Salvar arquivo de catálogo</translation>
    </message>
    <message>
        <source>&amp;New Entry</source>
        <translation>&amp;Nova entrada</translation>
    </message>
    <message>
        <source>Dup&amp;licate Entry</source>
        <translation>D&amp;uplicar entrada</translation>
    </message>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>&amp;Excluir entrada</translation>
    </message>
    <message>
        <source>&amp;Copy to PC Fax Entries</source>
        <translation>&amp;Copiar para entradas de fax do PC</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>&amp;Back Up Device...</source>
        <translation>&amp;Backup do dispositivo...</translation>
    </message>
    <message>
        <source>Re&amp;store...</source>
        <translation>Res&amp;taurar...</translation>
    </message>
    <message>
        <source>&amp;Print Fax Speed Dials...</source>
        <translation>Im&amp;primir discagens rápidas de fax...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;About Roster Desk</source>
        <translation>&amp;Sobre o Roster Desk</translation>
    </message>
    <message>
        <source>About Roster Desk</source>
        <translation>Sobre o Roster Desk</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Roster Desk&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;The address book editor of the Varno Quorin 2950MFP: the device's fax speed dials and e-mail addresses, and the PC-fax address book.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Roster Desk&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;O editor do catálogo de endereços do Varno Quorin 2950MFP: as discagens rápidas de fax e os endereços de e-mail do dispositivo, e o catálogo de endereços do fax do PC.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>Dis&amp;positivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Lists</source>
        <translation>&amp;Listas</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>Locali&amp;zar:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Names, numbers, addresses...</source>
        <translation>Nomes, números, endereços...</translation>
    </message>
    <message>
        <source>En&amp;tries</source>
        <translation>En&amp;tradas</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>&amp;Copy to Fax Entries</source>
        <translation>&amp;Copiar para entradas de fax</translation>
    </message>
    <message>
        <source>The device's address book has not been read yet.</source>
        <translation>O catálogo de endereços do dispositivo ainda não foi lido.</translation>
    </message>
    <message>
        <source>%1: %2 entries, but the list holds only %3. Delete %4 before writing.</source>
        <translation>%1: %2 entradas, mas a lista comporta só %3. Exclua %4 antes de gravar.</translation>
    </message>
    <message>
        <source>%1 is full (%2 of %3): delete an entry to make room for a new one.</source>
        <translation>%1 está cheia (%2 de %3): exclua uma entrada para dar lugar a uma nova.</translation>
    </message>
    <message>
        <source>%1 is nearly full: %2 of %3 used, room for %4 more.</source>
        <translation>%1 está quase cheia: %2 de %3 usadas, espaço para mais %4.</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>não lido</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>ilegível</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%1 de %2 usadas</translation>
    </message>
    <message>
        <source>%1[*]</source>
        <translation>%1[*]</translation>
    </message>
    <message>
        <source>Device: looking...</source>
        <translation>Dispositivo: procurando...</translation>
    </message>
    <message>
        <source>Device: no driver installed</source>
        <translation>Dispositivo: nenhum driver instalado</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Dispositivo: %1</translation>
    </message>
    <message>
        <source>Device: ready</source>
        <translation>Dispositivo: pronto</translation>
    </message>
    <message>
        <source> - changes not written</source>
        <translation> – alterações não gravadas</translation>
    </message>
    <message>
        <source>Read %1</source>
        <translation>Lido %1</translation>
    </message>
    <message>
        <source>PC fax: %1</source>
        <translation>Fax do PC: %1</translation>
    </message>
    <message>
        <source> (not saved)</source>
        <translation> (não salvo)</translation>
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device.</source>
        <translation>O catálogo de endereços do dispositivo tem alterações não gravadas no dispositivo.</translation>
    </message>
    <message>
        <source>&amp;Quit without Writing</source>
        <translation>Sair &amp;sem gravar</translation>
    </message>
    <message>
        <source>The PC-fax address book has changes that are not saved.</source>
        <translation>O catálogo de endereços do fax do PC tem alterações não salvas.</translation>
    </message>
    <message>
        <source>&amp;Quit without Saving</source>
        <translation>Sair &amp;sem salvar</translation>
    </message>
    <message>
        <source>The device is not there: no device driver is installed (Roster Desk looks for %1). Install the Quorin 2950MFP's driver, or, to try Roster Desk without the device, the simulated device (the trellis-device-simulator package). The PC-fax address book can be edited meanwhile; the device's book is read as soon as the driver is there.</source>
        <translation>O dispositivo não está presente: nenhum driver do dispositivo instalado (o Roster Desk procura %1). Instale o driver do Quorin 2950MFP ou, para experimentar o Roster Desk sem o dispositivo, o dispositivo simulado (pacote trellis-device-simulator). Enquanto isso, o catálogo do fax do PC pode ser editado; o catálogo do dispositivo é lido assim que o driver estiver presente.</translation>
    </message>
    <message>
        <source>The device is not ready: %1. Switch it on and connect it; its address book is read as soon as it is ready.</source>
        <translation>O dispositivo não está pronto: %1. Ligue-o e conecte-o; o catálogo dele é lido assim que estiver pronto.</translation>
    </message>
    <message>
        <source>The device's address book has changes that are not written to the device. Reading it again discards them.</source>
        <translation>O catálogo de endereços do dispositivo tem alterações não gravadas no dispositivo. Lê-lo de novo as descarta.</translation>
    </message>
    <message>
        <source>&amp;Discard and Read</source>
        <translation>&amp;Descartar e ler</translation>
    </message>
    <message>
        <source>The device's address book could not be read: %1.</source>
        <translation>Não foi possível ler o catálogo de endereços do dispositivo: %1.</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Ler do dispositivo</translation>
    </message>
    <message>
        <source>Reading the device was cancelled. Read from Device (F5) reads it.</source>
        <translation>A leitura do dispositivo foi cancelada. "Ler do dispositivo" (F5) o lê.</translation>
    </message>
    <message>
        <source>Write to Device</source>
        <translation>Gravar no dispositivo</translation>
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up in %1 (error %2).</source>
        <translation>Nada foi gravado: não foi possível fazer backup do catálogo do dispositivo em %1 (erro %2).</translation>
    </message>
    <message>
        <source>Nothing was written: the device's address book could not be backed up to %1 (%2).</source>
        <translation>Nada foi gravado: não foi possível fazer backup do catálogo do dispositivo em %1 (%2).</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erro %1</translation>
    </message>
    <message>
        <source>Nothing can be written to the device</source>
        <translation>Nada pode ser gravado no dispositivo</translation>
    </message>
    <message>
        <source>Nothing to write: the device holds these entries already.</source>
        <translation>Nada a gravar: o dispositivo já tem estas entradas.</translation>
    </message>
    <message>
        <source>Nothing was written: %1.</source>
        <translation>Nada foi gravado: %1.</translation>
    </message>
    <message>
        <source>Device Changed</source>
        <translation>Dispositivo alterado</translation>
    </message>
    <message>
        <source>The device's address book was changed since Roster Desk read it (by another program or at the device). Nothing has been written. For each list, take the device's version or keep yours; then the write goes on with what you chose.</source>
        <translation>O catálogo de endereços do dispositivo foi alterado desde que o Roster Desk o leu (por outro programa ou no dispositivo). Nada foi gravado. Para cada lista, pegue a versão do dispositivo ou mantenha a sua; depois a gravação continua com a sua escolha.</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>No dispositivo</translation>
    </message>
    <message>
        <source>&amp;Take the device's version</source>
        <translation>&amp;Pegar a versão do dispositivo</translation>
    </message>
    <message>
        <source>Take the device's changes</source>
        <translation>Pegar as alterações do dispositivo</translation>
    </message>
    <message>
        <source>The device's address book could not be written: %1. The device's book as it was is backed up in %2; your changes are still here.</source>
        <translation>Não foi possível gravar o catálogo de endereços do dispositivo: %1. O catálogo do dispositivo como estava tem backup em %2; as suas alterações continuam aqui.</translation>
    </message>
    <message>
        <source>Written to the device; its book as it was is backed up in %1.</source>
        <translation>Gravado no dispositivo; o catálogo dele como estava tem backup em %1.</translation>
    </message>
    <message>
        <source>Nothing was written: the device keeps changing while Roster Desk writes. Try again later.</source>
        <translation>Nada foi gravado: o dispositivo muda sem parar enquanto o Roster Desk grava. Tente mais tarde.</translation>
    </message>
    <message>
        <source>New Entry</source>
        <translation>Nova entrada</translation>
    </message>
    <message>
        <source>%1 is full: delete an entry to make room.</source>
        <translation>%1 está cheia: exclua uma entrada para abrir espaço.</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Nova entrada</translation>
    </message>
    <message>
        <source>Duplicate Entry</source>
        <translation>Duplicar entrada</translation>
    </message>
    <message>
        <source>%1 has no room for %2 more entries.</source>
        <translation>%1 não tem espaço para mais %2 entradas.</translation>
    </message>
    <message>
        <source>Duplicate entry</source>
        <translation>Duplicar entrada</translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n entries</source>
        <translation>
            <numerusform>Duplicar %n entrada</numerusform><numerusform>Duplicar %n entradas</numerusform></translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Excluir entrada</translation>
    </message>
    <message>
        <source>The groups %1 list this entry. Deleting takes it out of them.</source>
        <translation>Os grupos %1 contêm esta entrada. Excluí-la a retira deles.</translation>
    </message>
    <message>
        <source>The groups %1 list some of these entries. Deleting takes them out of them.</source>
        <translation>Os grupos %1 contêm algumas destas entradas. Excluí-las as retira deles.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Excluir entrada</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n entries</source>
        <translation>
            <numerusform>Excluir %n entrada</numerusform><numerusform>Excluir %n entradas</numerusform></translation>
    </message>
    <message>
        <source>Copy Entries</source>
        <translation>Copiar entradas</translation>
    </message>
    <message>
        <source>The device's address book has not been read.</source>
        <translation>O catálogo de endereços do dispositivo não foi lido.</translation>
    </message>
    <message>
        <source>Nothing was copied: %1.</source>
        <translation>Nada foi copiado: %1.</translation>
    </message>
    <message>
        <source>Copy entry</source>
        <translation>Copiar entrada</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n entries</source>
        <translation>
            <numerusform>Copiar %n entrada</numerusform><numerusform>Copiar %n entradas</numerusform></translation>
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
        <translation>%1 até que isto seja corrigido:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... e mais %1</translation>
    </message>
    <message>
        <source>The PC-fax address book %1 could not be read: %2. Open another file (Ctrl+O).</source>
        <translation>Não foi possível ler o catálogo de endereços do fax do PC %1: %2. Abra outro arquivo (Ctrl+O).</translation>
    </message>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>&amp;Descartar alterações</translation>
    </message>
    <message>
        <source>Open Address Book File</source>
        <translation>Abrir arquivo de catálogo</translation>
    </message>
    <message>
        <source>PC-fax address books (*.gad);;All files (*)</source>
        <translation>Catálogos do fax do PC (*.gad);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>Não foi possível abrir %1: %2.</translation>
    </message>
    <message>
        <source>The PC-fax address book cannot be saved</source>
        <translation>O catálogo de endereços do fax do PC não pode ser salvo</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 salvo.</translation>
    </message>
    <message>
        <source>Save Address Book File</source>
        <translation>Salvar arquivo de catálogo</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. Your changes are still here.</source>
        <translation>%1 não foi salvo: %2. As suas alterações continuam aqui.</translation>
    </message>
    <message>
        <source>Address Book File Changed</source>
        <translation>Arquivo de catálogo alterado</translation>
    </message>
    <message>
        <source>Another program changed %1 since Roster Desk read it. Nothing has been saved. For each list, take the file's version or keep yours; then the save goes on with what you chose.</source>
        <translation>Outro programa alterou %1 desde que o Roster Desk o leu. Nada foi salvo. Para cada lista, pegue a versão do arquivo ou mantenha a sua; depois o salvamento continua com a sua escolha.</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>No arquivo</translation>
    </message>
    <message>
        <source>&amp;Take the file's version</source>
        <translation>&amp;Pegar a versão do arquivo</translation>
    </message>
    <message>
        <source>Take the file's changes</source>
        <translation>Pegar as alterações do arquivo</translation>
    </message>
    <message>
        <source>Roster Desk</source>
        <translation>Roster Desk</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation>Discagens rápidas de fax</translation>
    </message>
    <message>
        <source>Print Fax Speed Dials</source>
        <translation>Imprimir discagens rápidas de fax</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Não foi possível gravar %1.</translation>
    </message>
    <message>
        <source>The printer %1 could not be used.</source>
        <translation>Não foi possível usar a impressora %1.</translation>
    </message>
    <message>
        <source>The fax speed dials are saved in %1.</source>
        <translation>As discagens rápidas de fax estão salvas em %1.</translation>
    </message>
    <message>
        <source>The fax speed dials went to %1.</source>
        <translation>As discagens rápidas de fax foram enviadas para %1.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Nothing can be imported: the device's address book is not read, and the PC-fax address book could not be read.</source>
        <translation>Nada pode ser importado: o catálogo do dispositivo não foi lido e o catálogo do fax do PC não pôde ser lido.</translation>
    </message>
    <message>
        <source>Nothing was imported: the file could not be read (%1).</source>
        <translation>Nada foi importado: não foi possível ler o arquivo (%1).</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported: %1 has no room for %n more entries.</source>
        <translation>
            <numerusform>Nada foi importado: %1 não tem espaço para mais %n entrada.</numerusform><numerusform>Nada foi importado: %1 não tem espaço para mais %n entradas.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Import %n entries</source>
        <translation>
            <numerusform>Importar %n entrada</numerusform><numerusform>Importar %n entradas</numerusform></translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Exportar %1</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Arquivos CSV (*.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>%1 was not written: %2. A file that was there is as it was.</source>
        <translation>%1 não foi gravado: %2. Um arquivo que já existia ficou como estava.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n entries of %1 to %2.</source>
        <translation>
            <numerusform>%n entrada de %1 exportada para %2.</numerusform><numerusform>%n entradas de %1 exportadas para %2.</numerusform></translation>
    </message>
    <message>
        <source>Back Up Device</source>
        <translation>Backup do dispositivo</translation>
    </message>
    <message>
        <source>Device backups (*.pab);;All files (*)</source>
        <translation>Backups do dispositivo (*.pab);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Nothing was backed up: the device's address book could not be read: %1.</source>
        <translation>Nenhum backup feito: não foi possível ler o catálogo do dispositivo: %1.</translation>
    </message>
    <message>
        <source>The device's address book is backed up in %1.</source>
        <translation>O catálogo de endereços do dispositivo tem backup em %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>The device's address book has not been read. A restored backup takes its place in Roster Desk, to be written with Write to Device; read the device first (F5).</source>
        <translation>O catálogo de endereços do dispositivo não foi lido. Um backup restaurado toma o lugar dele no Roster Desk, para ser gravado com "Gravar no dispositivo"; leia o dispositivo primeiro (F5).</translation>
    </message>
    <message>
        <source>%1 could not be restored: %2. Nothing was changed.</source>
        <translation>Não foi possível restaurar %1: %2. Nada foi alterado.</translation>
    </message>
    <message>
        <source>%1 holds what the device's lists hold already.</source>
        <translation>%1 contém o que as listas do dispositivo já contêm.</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Restaurar %1</translation>
    </message>
    <message>
        <source>Restored %1: Write to Device (Ctrl+S) puts it on the device; Undo takes it back.</source>
        <translation>%1 restaurado: "Gravar no dispositivo" (Ctrl+S) o leva ao dispositivo; Desfazer o anula.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 não existe.</translation>
    </message>
    <message>
        <source>%1 is none of the files Roster Desk opens: PC-fax address books (.gad), device backups (.pab), vCard files (.vcf) and CSV files (.csv).</source>
        <translation>%1 não é nenhum dos arquivos que o Roster Desk abre: catálogos do fax do PC (.gad), backups do dispositivo (.pab), arquivos vCard (.vcf) e arquivos CSV (.csv).</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Mais ferramentas</translation>
    </message>
    <message>
        <source>on the device</source>
        <translation>no dispositivo</translation>
    </message>
    <message>
        <source>in the file</source>
        <translation>no arquivo</translation>
    </message>
</context>
<context>
    <name>editor::CPcFaxFile</name>
    <message>
        <source>the file is no PC-fax address book</source>
        <translation>o arquivo não é um catálogo de endereços do fax do PC</translation>
    </message>
    <message>
        <source>the file holds more entries than an address book takes</source>
        <translation>o arquivo contém mais entradas do que um catálogo aceita</translation>
    </message>
    <message>
        <source>the file was changed by another program</source>
        <translation>o arquivo foi alterado por outro programa</translation>
    </message>
</context>
<context>
    <name>editor::CSpeedDialSheet</name>
    <message>
        <source>Fax groups</source>
        <translation>Grupos de fax</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Membros</translation>
    </message>
    <message>
        <source>Fax speed dials</source>
        <translation>Discagens rápidas de fax</translation>
    </message>
    <message>
        <source>Varno Quorin 2950MFP</source>
        <translation>Varno Quorin 2950MFP</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Impresso em %1</translation>
    </message>
    <message>
        <source>includes changes not yet written to the device</source>
        <translation>inclui alterações ainda não gravadas no dispositivo</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Número de fax</translation>
    </message>
    <message>
        <source>The device holds no fax entries.</source>
        <translation>O dispositivo não tem entradas de fax.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>editor::CWritePreviewDlg</name>
    <message>
        <source>Write to Device</source>
        <translation>Gravar no dispositivo</translation>
    </message>
    <message>
        <source>These changes will be written to the device. Its address book as it is now is backed up first to %1.</source>
        <translation>Estas alterações serão gravadas no dispositivo. O catálogo atual dele tem backup feito antes em %1.</translation>
    </message>
    <message>
        <source>Changes to write</source>
        <translation>Alterações a gravar</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alteração</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 removed</source>
        <translation>%1 adicionadas, %2 alteradas, %3 removidas</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Adicionadas</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Alterada</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Removida</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Gravar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>editor::FieldRules</name>
    <message>
        <source>holds a control character, which cannot be stored</source>
        <translation>contém um caractere de controle, que não pode ser guardado</translation>
    </message>
    <message>
        <source>the device shows only plain ASCII: letters without accents, digits, spaces and punctuation</source>
        <translation>o dispositivo mostra só ASCII simples: letras sem acentos, dígitos, espaços e pontuação</translation>
    </message>
    <message>
        <source>a fax number holds only the digits 0-9 and * # : = -</source>
        <translation>um número de fax contém só os dígitos 0-9 e * # : = -</translation>
    </message>
    <message>
        <source>an e-mail address holds only A-Z, a-z, 0-9 and @ . - _</source>
        <translation>um endereço de e-mail contém só A-Z, a-z, 0-9 e @ . - _</translation>
    </message>
    <message>
        <source>%1 is needed</source>
        <translation>%1 é obrigatório</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>holds half of a character, which cannot be stored</source>
        <translation>contém metade de um caractere, que não pode ser guardada</translation>
    </message>
    <message>
        <source>too long: %1 characters, at most %2</source>
        <translation>longo demais: %1 caracteres, no máximo %2</translation>
    </message>
    <message>
        <source>too long for the device: %1 bytes in UTF-8, it takes %2</source>
        <translation>longo demais para o dispositivo: %1 bytes em UTF-8, ele aceita %2</translation>
    </message>
    <message>
        <source>the number must be from 1 to %1</source>
        <translation>o número deve ser de 1 a %1</translation>
    </message>
    <message>
        <source>number %1 is taken by "%2"</source>
        <translation>o número %1 está ocupado por "%2"</translation>
    </message>
    <message>
        <source>entry %1 is listed twice</source>
        <translation>a entrada %1 aparece duas vezes</translation>
    </message>
    <message>
        <source>member %1 is not in %2</source>
        <translation>o membro %1 não está em %2</translation>
    </message>
    <message>
        <source>%1 entries, but only %2 fit</source>
        <translation>%1 entradas, mas só cabem %2</translation>
    </message>
</context>
<context>
    <name>editor::Fields</name>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Número de fax</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Membros</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <source>Server type</source>
        <translation>Tipo de servidor</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Detail 1</source>
        <translation>Detalhe 1</translation>
    </message>
    <message>
        <source>Detail 2</source>
        <translation>Detalhe 2</translation>
    </message>
    <message>
        <source>Detail 3</source>
        <translation>Detalhe 3</translation>
    </message>
    <message>
        <source>Detail 4</source>
        <translation>Detalhe 4</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Corpo</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>Modo de comunicação</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registrado</translation>
    </message>
    <message>
        <source>Further text</source>
        <translation>Texto adicional</translation>
    </message>
</context>
<context>
    <name>editor::FileErrors</name>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>a pasta dele não existe</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>acesso negado</translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation>o arquivo está em uso por outro programa</translation>
    </message>
    <message>
        <source>another program is writing the file</source>
        <translation>outro programa está gravando o arquivo</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erro %1</translation>
    </message>
</context>
<context>
    <name>editor::Import</name>
    <message>
        <source>no name</source>
        <translation>sem nome</translation>
    </message>
    <message>
        <source>no fax number</source>
        <translation>sem número de fax</translation>
    </message>
    <message>
        <source>no e-mail address</source>
        <translation>sem endereço de e-mail</translation>
    </message>
    <message>
        <source>the name holds characters the device cannot show (only letters without accents, digits and punctuation)</source>
        <translation>o nome contém caracteres que o dispositivo não pode mostrar (só letras sem acentos, dígitos e pontuação)</translation>
    </message>
    <message>
        <source>the fax number holds characters other than 0-9 * # : = -</source>
        <translation>o número de fax contém caracteres além de 0-9 * # : = -</translation>
    </message>
    <message>
        <source>the e-mail address holds characters other than A-Z a-z 0-9 @ . - _</source>
        <translation>o endereço de e-mail contém caracteres além de A-Z a-z 0-9 @ . - _</translation>
    </message>
    <message>
        <source>the name or number column is empty or missing</source>
        <translation>a coluna do nome ou do número está vazia ou ausente</translation>
    </message>
    <message>
        <source>neither a contact nor a list</source>
        <translation>nem um contato nem uma lista</translation>
    </message>
    <message>
        <source>a list that contains itself</source>
        <translation>uma lista que contém a si mesma</translation>
    </message>
    <message>
        <source>a card that could not be read</source>
        <translation>um cartão que não pôde ser lido</translation>
    </message>
    <message>
        <source>an address of another mail system than e-mail</source>
        <translation>um endereço de outro sistema de correio que não o e-mail</translation>
    </message>
    <message>
        <source>a mail recipient, not a fax contact</source>
        <translation>um destinatário de correio, não um contato de fax</translation>
    </message>
    <message>
        <source>no contact or list of that name</source>
        <translation>nenhum contato ou lista com esse nome</translation>
    </message>
    <message>
        <source>the list is full</source>
        <translation>a lista está cheia</translation>
    </message>
    <message>
        <source>reason %1</source>
        <translation>motivo %1</translation>
    </message>
</context>
<context>
    <name>editor::Lists</name>
    <message>
        <source>Fax entries</source>
        <translation>Entradas de fax</translation>
    </message>
    <message>
        <source>Fax groups</source>
        <translation>Grupos de fax</translation>
    </message>
    <message>
        <source>E-mail entries</source>
        <translation>Entradas de e-mail</translation>
    </message>
    <message>
        <source>E-mail groups</source>
        <translation>Grupos de e-mail</translation>
    </message>
    <message>
        <source>Server addresses</source>
        <translation>Endereços de servidor</translation>
    </message>
    <message>
        <source>E-mail subject</source>
        <translation>Assunto do e-mail</translation>
    </message>
    <message>
        <source>E-mail body</source>
        <translation>Corpo do e-mail</translation>
    </message>
    <message>
        <source>PC fax entries</source>
        <translation>Entradas de fax do PC</translation>
    </message>
    <message>
        <source>PC fax groups</source>
        <translation>Grupos de fax do PC</translation>
    </message>
</context>
</TS>