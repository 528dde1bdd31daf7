// Russian, 1049.
#include "trellis/l10n/resource_catalog.h"
#include "trellis/l10n/resource_ids.h"

namespace trellis {
namespace {

constexpr ControlText kProgress[] = {
    {IDCANCEL, u"Отмена"},
};
constexpr ControlText kPasswordText[] = {
    {IDC_PASSWORD_LABEL, u"&Пароль:"},
    {IDOK, u"ОК"},
    {IDCANCEL, u"Отмена"},
    {IDC_HELP_BUTTON, u"&Справка"},
};
constexpr ControlText kPassword[] = {
    {IDC_PASSWORD_LABEL, u"&Пароль:"},
    {IDOK, u"ОК"},
    {IDCANCEL, u"Отмена"},
    {IDC_HELP_BUTTON, u"&Справка"},
};
constexpr ControlText kFileTypePage[] = {
    {IDC_PAGE_TITLE, u"Выбор файла для импорта"},
    {IDC_PAGE_SUBTITLE, u"Выберите тип файла и укажите импортируемый файл, затем нажмите кнопку «Далее»."},
    {IDC_FILE_TYPE_LABEL, u"&Тип файла:"},
    {IDC_DEFAULT_WAB, u"Использовать файл vCard по &умолчанию"},
    {IDC_FILE_LABEL, u"&Файл:"},
    {IDC_BROWSE, u"&Обзор..."},
};
constexpr ControlText kDestinationPage[] = {
    {IDC_PAGE_TITLE, u"Выбор места назначения"},
    {IDC_PAGE_SUBTITLE,
     u"Выберите место назначения для импорта файла.\nЕсли выбран «Факс» или «Эл. почта», подключите компьютер к устройству."},
    {IDC_DESTINATION_GROUP, u"Выберите место назначения"},
    {IDC_DESTINATION_FAX, u"&Факс"},
    {IDC_DESTINATION_EMAIL, u"&Эл. почта"},
    {IDC_DESTINATION_PCFAX, u"&Адресная книга ПК-факса"},
};
// Has a subtitle but no title row. The titles for assigning fields are in kStrings, one per
// destination, because a single fixed text could not name the chosen one.
constexpr ControlText kFieldPage[] = {
    {IDC_PAGE_SUBTITLE, u"Сопоставьте каждой записи элемент, затем нажмите кнопку «Далее»."},
    {IDC_COLUMNS_LABEL, u"&Элементы для импорта:"},
    {IDC_FIRST_ROW_TITLE, u"Первая строка содержит &заголовки."},
};
// The quoted Готово must match the Finish caption in kResourcesRu. That caption and the button for
// choosing records again have no shortcut marker.
constexpr ControlText kConfirmPage[] = {
    {IDC_PAGE_TITLE, u"Подтверждение данных для импорта"},
    {IDC_PAGE_SUBTITLE, u"Подтвердите данные для импорта. Чтобы начать импорт, нажмите кнопку «Готово»."},
    {IDC_RESELECT, u"Выбрать записи заново..."},
};
// Добавить is marked on its fourth letter, since Д is taken by the label above it.
constexpr ControlText kRecordSelection[] = {
    {IDC_AVAILABLE_LABEL, u"&Доступные данные:"},
    {IDC_ADD_RECORDS, u"Доб&авить >>"},
    {IDC_DELETE_RECORDS, u"<< &Удалить"},
    {IDC_CHOSEN_LABEL, u"Данные для &импорта:"},
    {IDOK, u"ОК"},
    {IDCANCEL, u"Отмена"},
    {IDC_HELP_BUTTON, u"&Справка"},
};
// The address sources' own selection dialog: its caption, Select button
// and well title are the strings the source hands it.
constexpr ControlText kAddressSelection[] = {
    {IDC_ADDRESS_FIND_LABEL, u"&Введите имя или выберите из списка:"},
    {IDC_ADDRESS_ENTRIES, u"Тип"},
    {IDC_ADDRESS_REMOVE, u"&Удалить"},
    {IDOK, u"ОК"},
    {IDCANCEL, u"Отмена"},
};

// The control tables are joined here by name, and a table left out of this list would not reach
// kResourcesRu. Wizard pages share one caption so that the window title does not change while the
// user moves between them.
constexpr DialogTexts kDialogs[] = {
    {IDD_PROGRESS, u"Подождите...", kProgress, {}},
    {IDD_PASSWORD_TEXT, u"Ввод пароля", kPasswordText, {}},
    {IDD_PASSWORD, u"Ввод пароля", kPassword, {}},
    {IDD_IMPORT_FILE_TYPE, u"Мастер импорта", kFileTypePage, {}},
    {IDD_IMPORT_DESTINATION, u"Мастер импорта", kDestinationPage, {}},
    {IDD_IMPORT_FIELDS, u"Мастер импорта", kFieldPage, {}},
    {IDD_IMPORT_CONFIRM, u"Мастер импорта", kConfirmPage, {}},
    {IDD_SELECT_RECORDS, u"Выбор данных для импорта", kRecordSelection, {}},
    {IDD_ADDRESS_SELECT, u"Импорт в адресную книгу", kAddressSelection, {}},
};

constexpr StringEntry kStrings[] = {
    {IDS_OVERWRITE_FILE, u"Файл будет перезаписан. Продолжить?"},
    {IDS_INVALID_PASSWORD, u"Неверный пароль. Введите его еще раз."},
    {IDS_INVALID_PASSWORD_RETRY, u"Неверный пароль. Введите его еще раз."},
    {IDS_OVERWRITE_DEVICE, u"Данные устройства будут перезаписаны. Продолжить?"},
    {IDS_STATUS_GET_STATUS, u"Получение состояния..."},
    {IDS_STATUS_PASSWORD, u"Проверка пароля..."},
    {IDS_STATUS_READING, u"Чтение..."},
    {IDS_STATUS_UPDATING, u"Обновление..."},
    {IDS_STATUS_CANCELING, u"Отмена..."},
    {IDS_PERCENT, u"%d%%"},
    {IDS_REMAINING_TIME, u"Оставшееся время (примерно): %d с"},
    {IDS_FILE_PASSWORD_OPTIONAL, u"Для файла можно задать пароль.\nЗадайте пароль при необходимости."},
    {IDS_FILE_PASSWORD_SET, u"Для файла задан пароль.\nВведите пароль."},
    {IDS_PANEL_LOCK_PASSWORD, u"На устройстве задан пароль блокировки панели.\nВведите пароль."},
    {IDS_SCAN_FAX_LOCK_PASSWORD, u"На устройстве задан пароль блокировки сканирования/факса.\nВведите пароль."},
    {IDS_ASSIGN, u"Назначить"},
    {IDS_UNASSIGN, u"Отменить"},
    {IDS_PCFAX_NAME, u"Имя"},
    {IDS_PCFAX_NAME_LABEL, u"&Имя:"},
    {IDS_PCFAX_PHONE, u"Номер телефона"},
    {IDS_PCFAX_PHONE_LABEL, u"Номер &телефона:"},
    {IDS_PCFAX_COMPANY, u"Организация"},
    {IDS_PCFAX_COMPANY_LABEL, u"&Организация:"},
    {IDS_PCFAX_NOTE, u"Примечание"},
    {IDS_PCFAX_NOTE_LABEL, u"&Примечание:"},
    {IDS_PCFAX_COMM_MODE, u"Режим связи"},
    {IDS_PCFAX_COMM_MODE_LABEL, u"Режим &связи:"},
    {IDS_FAX_NAME, u"Имя"},
    {IDS_FAX_NAME_LABEL, u"&Имя:"},
    {IDS_FAX_PHONE, u"Номер телефона"},
    {IDS_FAX_PHONE_LABEL, u"Номер &телефона:"},
    {IDS_EMAIL_NAME, u"Имя"},
    {IDS_EMAIL_NAME_LABEL, u"&Имя:"},
    {IDS_EMAIL_ADDRESS, u"Адрес эл. почты"},
    {IDS_EMAIL_ADDRESS_LABEL, u"&Адрес эл. почты:"},
    {IDS_FAX_ONLY_NAME, u"Имя"},
    {IDS_FAX_ONLY_NAME_LABEL, u"&Имя:"},
    {IDS_FAX_ONLY_PHONE, u"Номер телефона"},
    {IDS_FAX_ONLY_PHONE_LABEL, u"Номер &телефона:"},
    {IDS_ITEMS_TO_IMPORT, u"Будет импортировано элементов: %d."},
    {IDS_SOURCE_SELECT_BUTTON, u"Выбрать"},
    {IDS_SOURCE_SELECT_CAPTION, u"Импорт в адресную книгу"},
    {IDS_SOURCE_SELECT_WELL, u"Адреса для импорта"},
    {IDS_CONTACT, u"Контакт"},
    {IDS_GROUP, u"Группа"},
    {IDS_ENTER_FOUR_DIGITS, u"Введите 4-значное число."},
    {IDS_TYPE_CSV, u"Файл CSV"},
    {IDS_TYPE_WAB, u"Файл vCard"},
    {IDS_TYPE_MAPI, u"Адресная книга Thunderbird"},
    {IDS_FILTER_CSV, u"Файл CSV (*.csv)|*.csv|Все файлы (*.*)|*.*||"},
    {IDS_FILTER_WAB, u"Файл vCard (*.vcf)|*.vcf|Все файлы (*.*)|*.*||"},
    {IDS_EXTENSION_CSV, u"csv"},
    {IDS_EXTENSION_WAB, u"vcf"},
    {IDS_FILE_NOT_FOUND, u"Не удается найти указанный файл."},
    {IDS_IMPORT_LIMIT, u"Максимальное число импортируемых элементов: %d."},
    {IDS_IMPORT_LIMIT_CUT, u"Максимальное число импортируемых элементов: %d. Элементы сверх этого предела отброшены."},
    {IDS_CSV_UNREADABLE, u"Не удается прочитать файл CSV."},
    {IDS_UNABLE_TO_IMPORT, u"Не удается выполнить импорт."},
    {IDS_ASSIGN_TITLE_PCFAX, u"Назначение элементов (адресная книга ПК-факса)"},
    {IDS_ASSIGN_TITLE_FAX, u"Назначение элементов (факс)"},
    {IDS_ASSIGN_TITLE_EMAIL, u"Назначение элементов (эл. почта)"},
    {IDS_ASSIGN_WARNING_HEAD, u"Назначьте следующие поля:\n\n"},
    {IDS_ASSIGN_WARNING_LINE, u"%s\n"},
    {IDS_MESSAGE_CAPTION, u"Предупреждение"},
};

}  // namespace

const LanguageResources kResourcesRu = {
    1049, kDialogs, kStrings, {u"ОК", u"Отмена", u"< &Назад", u"&Далее >", u"Готово", u"&Справка"}};

}  // namespace trellis
