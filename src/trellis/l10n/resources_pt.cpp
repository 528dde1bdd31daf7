// Portuguese (Brazil), 1046.
#include "trellis/l10n/resource_catalog.h"
#include "trellis/l10n/resource_ids.h"

namespace trellis {
namespace {

constexpr ControlText kProgress[] = {
    {IDCANCEL, u"Cancelar"},
};
constexpr ControlText kPasswordText[] = {
    {IDC_PASSWORD_LABEL, u"&Senha:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Cancelar"},
    {IDC_HELP_BUTTON, u"Aj&uda"},
};
constexpr ControlText kPassword[] = {
    {IDC_PASSWORD_LABEL, u"&Senha:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Cancelar"},
    {IDC_HELP_BUTTON, u"Aj&uda"},
};
constexpr ControlText kFileTypePage[] = {
    {IDC_PAGE_TITLE, u"Selecionar arquivo a importar"},
    {IDC_PAGE_SUBTITLE,
     u"Selecione um tipo de arquivo e especifique o arquivo a importar. Em seguida, clique em Avançar."},
    {IDC_FILE_TYPE_LABEL, u"&Tipo de arquivo:"},
    {IDC_DEFAULT_WAB, u"Usar o arquivo vCard pa&drão"},
    {IDC_FILE_LABEL, u"&Arquivo:"},
    {IDC_BROWSE, u"&Procurar..."},
};
constexpr ControlText kDestinationPage[] = {
    {IDC_PAGE_TITLE, u"Selecionar destino"},
    {IDC_PAGE_SUBTITLE,
     u"Selecione o destino para o qual o arquivo será importado.\nSe selecionar Fax ou E-mail, conecte o PC ao dispositivo."},
    {IDC_DESTINATION_GROUP, u"Selecione um destino"},
    {IDC_DESTINATION_FAX, u"&Fax"},
    {IDC_DESTINATION_EMAIL, u"&E-mail"},
    {IDC_DESTINATION_PCFAX, u"&Catálogo de endereços de fax do PC"},
};
// The title is absent because it depends on the destination: kStrings offers a fax, an e-mail and
// a PC fax version under IDS_ASSIGN_TITLE.
constexpr ControlText kFieldPage[] = {
    {IDC_PAGE_SUBTITLE, u"Atribua um item a cada entrada e clique em Avançar."},
    {IDC_COLUMNS_LABEL, u"Itens a &importar:"},
    {IDC_FIRST_ROW_TITLE, u"Usar a &primeira linha como título."},
};
// Concluir in the subtitle refers to the Finish button, whose caption is the fifth one in
// kResourcesPt. Rename them together or the instruction points at a button the user cannot find.
constexpr ControlText kConfirmPage[] = {
    {IDC_PAGE_TITLE, u"Confirmar dados a importar"},
    {IDC_PAGE_SUBTITLE, u"Confirme os dados a importar. Clique em Concluir para iniciar a importação."},
    {IDC_RESELECT, u"Selecionar registros novamente..."},
};
constexpr ControlText kRecordSelection[] = {
    {IDC_AVAILABLE_LABEL, u"&Dados disponíveis:"},
    {IDC_ADD_RECORDS, u"&Adicionar >>"},
    {IDC_DELETE_RECORDS, u"<< &Remover"},
    {IDC_CHOSEN_LABEL, u"Dados a &importar:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Cancelar"},
    {IDC_HELP_BUTTON, u"Aj&uda"},
};
// The address sources' own selection dialog: its caption, Select button
// and well title are the strings the source hands it.
constexpr ControlText kAddressSelection[] = {
    {IDC_ADDRESS_FIND_LABEL, u"&Digite o nome ou selecione na lista:"},
    {IDC_ADDRESS_ENTRIES, u"Tipo"},
    {IDC_ADDRESS_REMOVE, u"&Remover"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Cancelar"},
};

// One row for each of the nine control tables above. The two password dialogs share a caption, as
// do the four wizard pages, so a new caption has to be entered in every row of its group. The
// caption for IDD_ADDRESS_SELECT also appears in kStrings as IDS_SOURCE_SELECT_CAPTION, and the
// two should stay equal.
constexpr DialogTexts kDialogs[] = {
    {IDD_PROGRESS, u"Aguarde...", kProgress, {}},
    {IDD_PASSWORD_TEXT, u"Digitar senha", kPasswordText, {}},
    {IDD_PASSWORD, u"Digitar senha", kPassword, {}},
    {IDD_IMPORT_FILE_TYPE, u"Assistente de importação", kFileTypePage, {}},
    {IDD_IMPORT_DESTINATION, u"Assistente de importação", kDestinationPage, {}},
    {IDD_IMPORT_FIELDS, u"Assistente de importação", kFieldPage, {}},
    {IDD_IMPORT_CONFIRM, u"Assistente de importação", kConfirmPage, {}},
    {IDD_SELECT_RECORDS, u"Selecionar dados a importar", kRecordSelection, {}},
    {IDD_ADDRESS_SELECT, u"Importar para o catálogo de endereços", kAddressSelection, {}},
};

constexpr StringEntry kStrings[] = {
    {IDS_OVERWRITE_FILE, u"O arquivo será substituído. Deseja continuar?"},
    {IDS_INVALID_PASSWORD, u"Senha inválida. Digite-a novamente."},
    {IDS_INVALID_PASSWORD_RETRY, u"Senha inválida. Digite-a novamente."},
    {IDS_OVERWRITE_DEVICE, u"Os dados do dispositivo serão substituídos. Deseja continuar?"},
    {IDS_STATUS_GET_STATUS, u"Obtendo status..."},
    {IDS_STATUS_PASSWORD, u"Verificando a senha..."},
    {IDS_STATUS_READING, u"Lendo..."},
    {IDS_STATUS_UPDATING, u"Atualizando..."},
    {IDS_STATUS_CANCELING, u"Cancelando..."},
    {IDS_PERCENT, u"%d%%"},
    {IDS_REMAINING_TIME, u"Tempo restante estimado: %d segundos"},
    {IDS_FILE_PASSWORD_OPTIONAL, u"É possível definir uma senha para o arquivo.\nDefina uma senha, se necessário."},
    {IDS_FILE_PASSWORD_SET, u"Foi definida uma senha para o arquivo.\nDigite a senha."},
    {IDS_PANEL_LOCK_PASSWORD, u"Foi definida uma senha de bloqueio do painel no dispositivo.\nDigite a senha."},
    {IDS_SCAN_FAX_LOCK_PASSWORD,
     u"Foi definida uma senha de bloqueio de digitalização/fax no dispositivo.\nDigite a senha."},
    {IDS_ASSIGN, u"Atribuir"},
    {IDS_UNASSIGN, u"Cancelar"},
    {IDS_PCFAX_NAME, u"Nome"},
    {IDS_PCFAX_NAME_LABEL, u"&Nome:"},
    {IDS_PCFAX_PHONE, u"Número de telefone"},
    {IDS_PCFAX_PHONE_LABEL, u"Número de &telefone:"},
    {IDS_PCFAX_COMPANY, u"Empresa"},
    {IDS_PCFAX_COMPANY_LABEL, u"&Empresa:"},
    {IDS_PCFAX_NOTE, u"Observação"},
    {IDS_PCFAX_NOTE_LABEL, u"&Observação:"},
    {IDS_PCFAX_COMM_MODE, u"Modo de comunicação"},
    {IDS_PCFAX_COMM_MODE_LABEL, u"&Modo de comunicação:"},
    {IDS_FAX_NAME, u"Nome"},
    {IDS_FAX_NAME_LABEL, u"&Nome:"},
    {IDS_FAX_PHONE, u"Número de telefone"},
    {IDS_FAX_PHONE_LABEL, u"Número de &telefone:"},
    {IDS_EMAIL_NAME, u"Nome"},
    {IDS_EMAIL_NAME_LABEL, u"&Nome:"},
    {IDS_EMAIL_ADDRESS, u"Endereço de e-mail"},
    {IDS_EMAIL_ADDRESS_LABEL, u"Endereço de &e-mail:"},
    {IDS_FAX_ONLY_NAME, u"Nome"},
    {IDS_FAX_ONLY_NAME_LABEL, u"&Nome:"},
    {IDS_FAX_ONLY_PHONE, u"Número de telefone"},
    {IDS_FAX_ONLY_PHONE_LABEL, u"Número de &telefone:"},
    {IDS_ITEMS_TO_IMPORT, u"%d itens serão importados."},
    {IDS_SOURCE_SELECT_BUTTON, u"Selecionar"},
    {IDS_SOURCE_SELECT_CAPTION, u"Importar para o catálogo de endereços"},
    {IDS_SOURCE_SELECT_WELL, u"Endereços a importar"},
    {IDS_CONTACT, u"Contato"},
    {IDS_GROUP, u"Grupo"},
    {IDS_ENTER_FOUR_DIGITS, u"Digite um número de 4 dígitos."},
    {IDS_TYPE_CSV, u"Arquivo CSV"},
    {IDS_TYPE_WAB, u"Arquivo vCard"},
    {IDS_TYPE_MAPI, u"Catálogo de endereços do Thunderbird"},
    {IDS_FILTER_CSV, u"Arquivo CSV (*.csv)|*.csv|Todos os arquivos (*.*)|*.*||"},
    {IDS_FILTER_WAB, u"Arquivo vCard (*.vcf)|*.vcf|Todos os arquivos (*.*)|*.*||"},
    {IDS_EXTENSION_CSV, u"csv"},
    {IDS_EXTENSION_WAB, u"vcf"},
    {IDS_FILE_NOT_FOUND, u"Não foi possível localizar o arquivo especificado."},
    {IDS_IMPORT_LIMIT, u"O número máximo de itens que podem ser importados é %d."},
    {IDS_IMPORT_LIMIT_CUT,
     u"O número máximo de itens que podem ser importados é %d. Os itens que excederam o limite foram cancelados."},
    {IDS_CSV_UNREADABLE, u"Não foi possível ler o arquivo CSV."},
    {IDS_UNABLE_TO_IMPORT, u"Não foi possível importar."},
    {IDS_ASSIGN_TITLE_PCFAX, u"Atribuir itens (catálogo de endereços de fax do PC)"},
    {IDS_ASSIGN_TITLE_FAX, u"Atribuir itens (fax)"},
    {IDS_ASSIGN_TITLE_EMAIL, u"Atribuir itens (e-mail)"},
    {IDS_ASSIGN_WARNING_HEAD, u"Atribua os seguintes campos:\n\n"},
    {IDS_ASSIGN_WARNING_LINE, u"%s\n"},
    {IDS_MESSAGE_CAPTION, u"Aviso"},
};

}  // namespace

const LanguageResources kResourcesPt = {
    1046, kDialogs, kStrings, {u"OK", u"Cancelar", u"< &Voltar", u"Avança&r >", u"Concluir", u"Aj&uda"}};

}  // namespace trellis
