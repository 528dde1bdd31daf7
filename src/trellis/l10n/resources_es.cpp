// Spanish (modern sort), 3082.
#include "trellis/l10n/resource_catalog.h"
#include "trellis/l10n/resource_ids.h"

namespace trellis {
namespace {

// The word used here comes back in the other dialogs' IDCANCEL rows and as the second button
// caption in kResourcesEs; change them together so that one action keeps one name.
constexpr ControlText kProgress[] = {
    {IDCANCEL, u"Cancelar"},
};
// The ñ is a single UTF-16 unit in the compiled text but two bytes in UTF-8 source. If the
// compiler read such bytes in a Western single-byte code page, the label would come out as
// "ContraseÃ±a:", so the file's encoding and the compiler's source charset have to agree.
constexpr ControlText kPasswordText[] = {
    {IDC_PASSWORD_LABEL, u"&Contraseña:"},
    {IDOK, u"Aceptar"},
    {IDCANCEL, u"Cancelar"},
    {IDC_HELP_BUTTON, u"Ay&uda"},
};
// Repeats kPasswordText row for row for the IDD_PASSWORD dialog. Ay&uda takes U rather than A here
// as it does in each place it appears, so Help keeps one shortcut across the dialogs.
constexpr ControlText kPassword[] = {
    {IDC_PASSWORD_LABEL, u"&Contraseña:"},
    {IDOK, u"Aceptar"},
    {IDCANCEL, u"Cancelar"},
    {IDC_HELP_BUTTON, u"Ay&uda"},
};
// The mnemonics T, V, H and X are chosen around the wizard buttons, which hold A for < &Atrás, S
// for &Siguiente > and U for Ay&uda. That is why Arc&hivo is marked on its H and not on its first
// letter. The subtitle quotes Siguiente without the & and the arrow, because in running text both
// would be noise.
constexpr ControlText kFileTypePage[] = {
    {IDC_PAGE_TITLE, u"Seleccionar archivo para importar"},
    {IDC_PAGE_SUBTITLE,
     u"Seleccione un tipo de archivo e indique el archivo que desea importar; a continuación, haga clic en Siguiente."},
    {IDC_FILE_TYPE_LABEL, u"&Tipo de archivo:"},
    {IDC_DEFAULT_WAB, u"Usar el archivo &vCard predeterminado"},
    {IDC_FILE_LABEL, u"Arc&hivo:"},
    {IDC_BROWSE, u"E&xaminar..."},
};
// Fax and Correo electrónico in the subtitle repeat the option captions below, so a renamed option
// has to be renamed in the sentence as well. F, C and L do not collide with the wizard's A, S and
// U.
constexpr ControlText kDestinationPage[] = {
    {IDC_PAGE_TITLE, u"Seleccionar destino"},
    {IDC_PAGE_SUBTITLE,
     u"Seleccione el destino al que desea importar el archivo.\nSi selecciona Fax o Correo electrónico, conecte el PC al equipo."},
    {IDC_DESTINATION_GROUP, u"Seleccione un destino"},
    {IDC_DESTINATION_FAX, u"&Fax"},
    {IDC_DESTINATION_EMAIL, u"&Correo electrónico"},
    {IDC_DESTINATION_PCFAX, u"&Libreta de direcciones de fax de PC"},
};
// The page title is not among these rows; the IDS_ASSIGN_TITLE_ strings supply wording for PC fax,
// fax and e-mail separately. The subtitle depends on the caption Siguiente.
constexpr ControlText kFieldPage[] = {
    {IDC_PAGE_SUBTITLE, u"Asigne un elemento a cada entrada y, a continuación, haga clic en Siguiente."},
    {IDC_COLUMNS_LABEL, u"Elementos para &importar:"},
    {IDC_FIRST_ROW_TITLE, u"Usar la &primera fila como título."},
};
// Finalizar must stay the same word as the fifth button caption in kResourcesEs, or the
// instruction would point to a button the user can't find.
constexpr ControlText kConfirmPage[] = {
    {IDC_PAGE_TITLE, u"Confirmar datos para importar"},
    {IDC_PAGE_SUBTITLE, u"Confirme los datos que va a importar. Haga clic en Finalizar para iniciar la importación."},
    {IDC_RESELECT, u"Volver a seleccionar registros..."},
};
constexpr ControlText kRecordSelection[] = {
    {IDC_AVAILABLE_LABEL, u"&Datos disponibles:"},
    {IDC_ADD_RECORDS, u"&Agregar >>"},
    {IDC_DELETE_RECORDS, u"<< &Quitar"},
    {IDC_CHOSEN_LABEL, u"Datos para &importar:"},
    {IDOK, u"Aceptar"},
    {IDCANCEL, u"Cancelar"},
    {IDC_HELP_BUTTON, u"Ay&uda"},
};
// The address sources' own selection dialog: its caption, Select button
// and well title are the strings the source hands it.
constexpr ControlText kAddressSelection[] = {
    {IDC_ADDRESS_FIND_LABEL, u"&Escriba un nombre o selecciónelo en la lista:"},
    {IDC_ADDRESS_ENTRIES, u"Tipo"},
    {IDC_ADDRESS_REMOVE, u"&Quitar"},
    {IDOK, u"Aceptar"},
    {IDCANCEL, u"Cancelar"},
};

// The second member is the window caption and the third is the control list for the same id. Two
// password dialogs share a caption but point to separate lists, so pairing a row with the wrong
// list would still compile. The IDD_ADDRESS_SELECT caption is the same text as
// IDS_SOURCE_SELECT_CAPTION below, and the two should be edited together.
constexpr DialogTexts kDialogs[] = {
    {IDD_PROGRESS, u"Espere, por favor...", kProgress, {}},
    {IDD_PASSWORD_TEXT, u"Escribir contraseña", kPasswordText, {}},
    {IDD_PASSWORD, u"Escribir contraseña", kPassword, {}},
    {IDD_IMPORT_FILE_TYPE, u"Asistente para importación", kFileTypePage, {}},
    {IDD_IMPORT_DESTINATION, u"Asistente para importación", kDestinationPage, {}},
    {IDD_IMPORT_FIELDS, u"Asistente para importación", kFieldPage, {}},
    {IDD_IMPORT_CONFIRM, u"Asistente para importación", kConfirmPage, {}},
    {IDD_SELECT_RECORDS, u"Seleccionar datos para importar", kRecordSelection, {}},
    {IDD_ADDRESS_SELECT, u"Importar a la libreta de direcciones", kAddressSelection, {}},
};

// Word order may move a placeholder within its sentence: with 25, IDS_ITEMS_TO_IMPORT gives "Se
// importarán 25 elementos.", where the English text starts with the number. What can't change is
// which placeholders a text holds. Ids with equal words, such as IDS_INVALID_PASSWORD and its
// _RETRY form, are still separate entries and need separate edits. In the PC fax labels the
// mnemonics are N, T, E, O and M; Nota is marked on its O because Nombre has the N.
constexpr StringEntry kStrings[] = {
    {IDS_OVERWRITE_FILE, u"Se sobrescribirá el archivo. ¿Desea continuar?"},
    {IDS_INVALID_PASSWORD, u"Contraseña no válida. Vuelva a escribirla."},
    {IDS_INVALID_PASSWORD_RETRY, u"Contraseña no válida. Vuelva a escribirla."},
    {IDS_OVERWRITE_DEVICE, u"Se sobrescribirán los datos del dispositivo. ¿Desea continuar?"},
    {IDS_STATUS_GET_STATUS, u"Obteniendo el estado..."},
    {IDS_STATUS_PASSWORD, u"Comprobando la contraseña..."},
    {IDS_STATUS_READING, u"Leyendo..."},
    {IDS_STATUS_UPDATING, u"Actualizando..."},
    {IDS_STATUS_CANCELING, u"Cancelando..."},
    {IDS_PERCENT, u"%d%%"},
    {IDS_REMAINING_TIME, u"Tiempo restante estimado: %d segundos"},
    {IDS_FILE_PASSWORD_OPTIONAL, u"Puede establecer una contraseña para el archivo.\nEstablézcala si lo necesita."},
    {IDS_FILE_PASSWORD_SET, u"El archivo está protegido con contraseña.\nEscriba la contraseña."},
    {IDS_PANEL_LOCK_PASSWORD, u"El dispositivo tiene una contraseña de bloqueo del panel.\nEscriba la contraseña."},
    {IDS_SCAN_FAX_LOCK_PASSWORD,
     u"El dispositivo tiene una contraseña de bloqueo de escaneo/fax.\nEscriba la contraseña."},
    {IDS_ASSIGN, u"Asignar"},
    {IDS_UNASSIGN, u"Cancelar"},
    {IDS_PCFAX_NAME, u"Nombre"},
    {IDS_PCFAX_NAME_LABEL, u"&Nombre:"},
    {IDS_PCFAX_PHONE, u"Número de teléfono"},
    {IDS_PCFAX_PHONE_LABEL, u"Número de &teléfono:"},
    {IDS_PCFAX_COMPANY, u"Empresa"},
    {IDS_PCFAX_COMPANY_LABEL, u"&Empresa:"},
    {IDS_PCFAX_NOTE, u"Nota"},
    {IDS_PCFAX_NOTE_LABEL, u"N&ota:"},
    {IDS_PCFAX_COMM_MODE, u"Modo de comunicación"},
    {IDS_PCFAX_COMM_MODE_LABEL, u"&Modo de comunicación:"},
    {IDS_FAX_NAME, u"Nombre"},
    {IDS_FAX_NAME_LABEL, u"&Nombre:"},
    {IDS_FAX_PHONE, u"Número de teléfono"},
    {IDS_FAX_PHONE_LABEL, u"Número de &teléfono:"},
    {IDS_EMAIL_NAME, u"Nombre"},
    {IDS_EMAIL_NAME_LABEL, u"&Nombre:"},
    {IDS_EMAIL_ADDRESS, u"Correo electrónico"},
    {IDS_EMAIL_ADDRESS_LABEL, u"Correo &electrónico:"},
    {IDS_FAX_ONLY_NAME, u"Nombre"},
    {IDS_FAX_ONLY_NAME_LABEL, u"&Nombre:"},
    {IDS_FAX_ONLY_PHONE, u"Número de teléfono"},
    {IDS_FAX_ONLY_PHONE_LABEL, u"Número de &teléfono:"},
    {IDS_ITEMS_TO_IMPORT, u"Se importarán %d elementos."},
    {IDS_SOURCE_SELECT_BUTTON, u"Seleccionar"},
    {IDS_SOURCE_SELECT_CAPTION, u"Importar a la libreta de direcciones"},
    {IDS_SOURCE_SELECT_WELL, u"Direcciones para importar"},
    {IDS_CONTACT, u"Contacto"},
    {IDS_GROUP, u"Grupo"},
    {IDS_ENTER_FOUR_DIGITS, u"Escriba un número de 4 dígitos."},
    {IDS_TYPE_CSV, u"Archivo CSV"},
    {IDS_TYPE_WAB, u"Archivo vCard"},
    {IDS_TYPE_MAPI, u"Libreta de direcciones de Thunderbird"},
    {IDS_FILTER_CSV, u"Archivo CSV (*.csv)|*.csv|Todos los archivos (*.*)|*.*||"},
    {IDS_FILTER_WAB, u"Archivo vCard (*.vcf)|*.vcf|Todos los archivos (*.*)|*.*||"},
    {IDS_EXTENSION_CSV, u"csv"},
    {IDS_EXTENSION_WAB, u"vcf"},
    {IDS_FILE_NOT_FOUND, u"No se encuentra el archivo especificado."},
    {IDS_IMPORT_LIMIT, u"Puede importar como máximo %d elementos."},
    {IDS_IMPORT_LIMIT_CUT,
     u"Puede importar como máximo %d elementos. Se han descartado los elementos que superaban el límite."},
    {IDS_CSV_UNREADABLE, u"No se puede leer el archivo CSV."},
    {IDS_UNABLE_TO_IMPORT, u"No se puede importar."},
    {IDS_ASSIGN_TITLE_PCFAX, u"Asignar elementos (libreta de direcciones de fax de PC)"},
    {IDS_ASSIGN_TITLE_FAX, u"Asignar elementos (fax)"},
    {IDS_ASSIGN_TITLE_EMAIL, u"Asignar elementos (correo electrónico)"},
    {IDS_ASSIGN_WARNING_HEAD, u"Asigne los siguientes campos:\n\n"},
    {IDS_ASSIGN_WARNING_LINE, u"%s\n"},
    {IDS_MESSAGE_CAPTION, u"Advertencia"},
};

}  // namespace

// Here 3082 is 3 * 1024 + 10, so Spanish is primary language 10 and the modern sort is sublanguage
// 3; the traditional sort has a different number, 1034, and is not the value stored. kDialogs and
// kStrings resolve to the tables of this file, since the same names elsewhere are local to their
// own files. The captions run from OK to Help by position, and the < and > signs belong to the
// text.
const LanguageResources kResourcesEs = {
    3082, kDialogs, kStrings, {u"Aceptar", u"Cancelar", u"< &Atrás", u"&Siguiente >", u"Finalizar", u"Ay&uda"}};

}  // namespace trellis
