/*
 * companion.h - the companion interface of libtrellis: what the trellis
 * command and the Roster Desk editor need beside the 56 functions of
 * trellis.h. A program that includes both headers and links libtrellis.so
 * needs nothing else of the library.
 *
 *   - the device's report: status, which locks are set, and per list how
 *     many entries the device holds and can hold, from one device session;
 *   - the limit of each list of a book;
 *   - the import of a CSV file, a vCard file or a Thunderbird address book
 *     without the wizard, and the wizard itself, both telling every row or
 *     contact they left out and why;
 *   - the device's and the address book file's field limits and character
 *     rules as data, with a check of a text or a record against them;
 *   - where the library finds its settings, log, driver and address sources.
 *
 * The rules of trellis.h hold here as well: strings are NUL-terminated
 * UTF-16 (char16_t), books are the handles of ABIFData_Create and are
 * checked (ABIF_E_HANDLE for anything else), results are 32-bit codes with
 * 0 for success, and no function lets an exception out. Every function
 * carries the symbol version TRELLIS_COMPANION_1.
 *
 * Structs that a caller hands in or gets filled begin with `cbSize`, which
 * the caller sets to sizeof the struct as it knows it: a later version of
 * this header may add members at the end, and the library then still knows
 * what an older caller passed. A size the library does not know gives
 * TRELLIS_E_OPTION and nothing else happens.
 *
 * Valid C11 and C++.
 */
#ifndef TRELLIS_COMPANION_H
#define TRELLIS_COMPANION_H

#include <stddef.h>

#include "trellis/trellis.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Groups of values whose comments run on over several lines, and the reasons
 * with their texts, are laid out by hand between clang-format off and on: the
 * formatter would break those comments out of their column. */

/* ---- result codes of the companion family ---------------------------------- */
/* An argument the function does not accept: a struct size it does not know,
 * an unknown kind, field, source, destination, option bit, separator or
 * encoding, a CSV column for a field the destination has no place for, or
 * a required column left out. Nothing was done. */
#define TRELLIS_E_OPTION 0x20000011u
/* The caller's text buffer is too small; it holds an empty text and the
 * length out-argument says how many units the text needs (without its NUL). */
#define TRELLIS_E_BUFFER 0x20000012u
/* Trellis_ReadDeviceReport: a lock is set and no password was given. Not a
 * failure of the report: status and locks are in it; only the lists, which
 * the device shows only with a password, are not. */
#define TRELLIS_E_LOCKED 0x20000013u

/* ---- record kinds (the nine lists of a book, in kind order) ---------------- */
#define TRELLIS_KIND_MYFAX         0u /* CAbifMyFaxData: PC-fax entries (file) */
#define TRELLIS_KIND_MYFAXGROUP    1u /* CAbifMyFaxGroupData: PC-fax groups (file) */
#define TRELLIS_KIND_FAX           2u /* CAbifFaxData: device fax entries */
#define TRELLIS_KIND_FAXGROUP      3u /* CAbifFaxGroupData: device fax groups */
#define TRELLIS_KIND_EMAIL         4u /* CAbifEMailData: device e-mail entries */
#define TRELLIS_KIND_EMAILGROUP    5u /* CAbifEMailGroupData: device e-mail groups */
#define TRELLIS_KIND_SERVERADDRESS 6u /* CAbifServerAddressData: device server addresses */
#define TRELLIS_KIND_EMAILSUBJECT  7u /* CAbifEMailSubjectData: the device's e-mail subject */
#define TRELLIS_KIND_EMAILBODY     8u /* CAbifEMailBodyData: the device's e-mail body */
#define TRELLIS_KIND_COUNT         9u

/* ---- reasons ----------------------------------------------------------------
 * Why an entry was left out of an import, or why a text or record breaks a
 * field's rule. The numbers are stable; Trellis_ReasonText gives each one's
 * English text. */
/* clang-format off */
#define TRELLIS_REASON_NONE                    0u  /* the text or record passes */
#define TRELLIS_REASON_NO_NAME                 1u  /* "no name" */
#define TRELLIS_REASON_NO_FAX_NUMBER           2u  /* "no fax number" */
#define TRELLIS_REASON_NO_EMAIL_ADDRESS        3u  /* "no e-mail address" */
#define TRELLIS_REASON_NAME_NOT_ASCII          4u  /* "the name holds characters the device cannot show (only printable ASCII)" */
#define TRELLIS_REASON_FAX_NUMBER_CHARACTERS   5u  /* "the fax number holds characters other than 0-9 * # : = -" */
#define TRELLIS_REASON_EMAIL_CHARACTERS        6u  /* "the e-mail address holds characters other than A-Z a-z 0-9 @ . - _" */
#define TRELLIS_REASON_COLUMN_MISSING          7u  /* "the name or number column is empty or missing" (CSV rows) */
#define TRELLIS_REASON_NOT_A_CONTACT           8u  /* "neither a contact nor a list" */
#define TRELLIS_REASON_LIST_IN_ITSELF          9u  /* "a list that contains itself" */
#define TRELLIS_REASON_UNREADABLE_CARD        10u  /* "a card that could not be read" */
#define TRELLIS_REASON_OTHER_MAIL_SYSTEM      11u  /* "an address of another mail system than SMTP" */
#define TRELLIS_REASON_MAIL_RECIPIENT         12u  /* "a mail recipient, not a fax contact" */
#define TRELLIS_REASON_NOT_FOUND              13u  /* "no contact or list of that name" */
#define TRELLIS_REASON_LIST_FULL              14u  /* "the list of the book is full" */
#define TRELLIS_REASON_CONTROL_CHARACTER      15u  /* "holds a control character" */
#define TRELLIS_REASON_BROKEN_CHARACTER       16u  /* "holds half of a character (a lone surrogate)" */
#define TRELLIS_REASON_TOO_LONG               17u  /* "is longer than the field holds" (UTF-16 units) */
#define TRELLIS_REASON_TOO_MANY_BYTES         18u  /* "takes more UTF-8 bytes than the device's field holds" */
#define TRELLIS_REASON_DUPLICATE              19u  /* "the same name and number or address stand in the list already, or
                                                      earlier in the import" (told by callers that add imported
                                                      entries to a list; the import itself never gives it) */
/* clang-format on */

/* The English text of a reason, or null for a number that is none. The text
 * is static and lives as long as the library is loaded. */
TRELLIS_API const char16_t* Trellis_ReasonText(uint32_t reason);

/* ---- field rules ------------------------------------------------------------
 * Every text field of every record kind, with the limits and characters the
 * device (UTF-8 in fixed fields) or the PC-fax address book file (UTF-16)
 * takes, and the content rules under which the import makes entries from
 * outside data. The library's own readers, writers and import use this
 * same table. */
#define TRELLIS_FIELD_NAME          1u /* szName of every kind but subject and body */
#define TRELLIS_FIELD_PHONE_NUMBER  2u /* szPhoneNumber: MyFax, Fax */
#define TRELLIS_FIELD_COMPANY_NAME  3u /* szCompanyName: MyFax */
#define TRELLIS_FIELD_NOTE          4u /* szNote: MyFax */
#define TRELLIS_FIELD_OPTIONAL      5u /* szOptional: MyFax */
#define TRELLIS_FIELD_EMAIL_ADDRESS 6u /* szEMailAddress: EMail */
#define TRELLIS_FIELD_SERVER_NAME   7u /* szServerName: ServerAddress */
#define TRELLIS_FIELD_DETAIL1       8u /* szDetail1 .. szDetail4: ServerAddress */
#define TRELLIS_FIELD_DETAIL2       9u
#define TRELLIS_FIELD_DETAIL3       10u
#define TRELLIS_FIELD_DETAIL4       11u
#define TRELLIS_FIELD_SUBJECT       12u /* szSubject: EMailSubject */
#define TRELLIS_FIELD_BODY          13u /* szBody: EMailBody */

/* Character classes. */
#define TRELLIS_CHARS_ANY       0u /* any UTF-16 unit */
#define TRELLIS_CHARS_TEXT      1u /* any character but control characters (U+0000-U+001F, U+007F-U+009F) */
#define TRELLIS_CHARS_MULTILINE 2u /* as TEXT, and tab, CR and LF */
#define TRELLIS_CHARS_DIALABLE  3u /* the digits 0-9 and * # : = - */
#define TRELLIS_CHARS_EMAIL     4u /* A-Z a-z 0-9 and @ . - _ */
#define TRELLIS_CHARS_ASCII     5u /* printable ASCII, U+0020-U+007E */

/* TrellisFieldRule.flags */
/* clang-format off */
#define TRELLIS_FIELD_DEVICE           0x1u  /* a field of the device (else of the address book file) */
#define TRELLIS_FIELD_IMPORT_REQUIRED  0x2u  /* the import's check of a record requires this text (the
                                                 readers also leave out a fax or e-mail entry made
                                                 without a name, before that check) */
/* clang-format on */

typedef struct TrellisFieldRule {
    uint32_t        cbSize;      /* in: sizeof(TrellisFieldRule) */
    uint32_t        kind;        /* TRELLIS_KIND_* */
    uint32_t        field;       /* TRELLIS_FIELD_* */
    uint32_t        flags;       /* TRELLIS_FIELD_DEVICE, TRELLIS_FIELD_IMPORT_REQUIRED */
    uint32_t        offset;      /* byte offset of the field in the record */
    uint32_t        units;       /* UTF-16 units of the record's array, its end mark included */
    uint32_t        maxUnits;    /* the most UTF-16 units a text may have: units - 1, or units for a
                                    device field the device fills without an end mark */
    uint32_t        maxBytes;    /* device fields: the most UTF-8 bytes the device's field takes;
                                    0 for fields of the address book file */
    uint32_t        chars;       /* TRELLIS_CHARS_*: what a text written to the device or file may hold */
    uint32_t        importChars; /* TRELLIS_CHARS_*: what the import requires of a text made from
                                    outside data */
    const char16_t* title;       /* English name of the field for messages: "fax number", ... (static) */
} TrellisFieldRule;

/* The rule of `field` of records of `kind`. Returns 0, TRELLIS_E_OPTION for
 * a kind without that field (or a size the library does not know), or
 * ABIF_E_NULL. */
TRELLIS_API uint32_t Trellis_GetFieldRule(uint32_t kind, uint32_t field, TrellisFieldRule* rule);
/* The rules one after the other, in kind order and, within a kind, in the
 * record's order: index 0, 1, 2 ... until ABIF_E_INDEX. */
TRELLIS_API uint32_t Trellis_GetFieldRuleAt(int32_t index, TrellisFieldRule* rule);

/* Purposes of a check. */
/* clang-format off */
#define TRELLIS_CHECK_WRITE   0u  /* what the device or the file takes: control characters, broken
                                     UTF-16, the length (units; for device fields also UTF-8 bytes)
                                     and the characters of `chars` */
#define TRELLIS_CHECK_IMPORT  1u  /* the content rules of the import: a required text present and
                                     the characters of `importChars` (over-long texts are cut by
                                     the import, not refused) */
/* clang-format on */

/* Checks one NUL-terminated text against the rule of `field` of `kind`.
 * `*reason` receives TRELLIS_REASON_NONE or the first rule it breaks (for
 * TRELLIS_CHECK_WRITE in this order: TRELLIS_REASON_CONTROL_CHARACTER,
 * _BROKEN_CHARACTER, _TOO_LONG, the class's reason, _TOO_MANY_BYTES; for
 * TRELLIS_CHECK_IMPORT: the missing text, then the class's reason).
 * `position` (may be null) receives the index of the first UTF-16 unit at
 * fault, or -1 when the whole text is (an empty one). Returns 0,
 * TRELLIS_E_OPTION or ABIF_E_NULL (text or reason null). */
TRELLIS_API uint32_t Trellis_CheckFieldText(uint32_t kind, uint32_t field, uint32_t purpose, const char16_t* text,
                                            uint32_t* reason, int32_t* position);

/* Checks every text field of one record of `kind` (`recordSize` must be the
 * kind's record size) in the record's order; for TRELLIS_CHECK_IMPORT the
 * reasons are those the import gives the record (only MyFax, Fax and EMail
 * records are made by the import; other kinds always pass). `*reason`
 * receives the first fault, `field` (may be null) its TRELLIS_FIELD_*, 0
 * when it passes, and `position` (may be null) as for
 * Trellis_CheckFieldText. Returns 0, TRELLIS_E_OPTION or ABIF_E_NULL. */
TRELLIS_API uint32_t Trellis_CheckRecord(uint32_t kind, uint32_t purpose, const void* record, uint32_t recordSize,
                                         uint32_t* reason, uint32_t* field, int32_t* position);

/* ---- list limits ------------------------------------------------------------ */
/* The limit of the list of `kind` in `book` (ABIFData_SetLimit_<Kind> sets
 * it); 0x7FFFFFFF means none. Returns 0, ABIF_E_HANDLE, TRELLIS_E_OPTION or
 * ABIF_E_NULL. */
TRELLIS_API uint32_t Trellis_GetListLimit(void* book, uint32_t kind, int32_t* limit);

/* ---- the device's report ---------------------------------------------------- */
typedef struct TrellisListCount {
    int32_t held;     /* entries the device holds (subject and body: 1 when their text is not
                         empty); -1 when not read */
    int32_t capacity; /* entries it can hold; -1 when not read */
} TrellisListCount;

typedef struct TrellisDeviceReport {
    uint32_t         cbSize;         /* in: sizeof(TrellisDeviceReport) */
    uint32_t         status;         /* 0x21000000 plus the device's status (0x21000001: ready); 0 when not read */
    int32_t          panelLockSet;   /* 1 set, 0 not set, -1 not read */
    int32_t          scanFaxLockSet; /* 1 set, 0 not set, -1 not read */
    TrellisListCount lists[TRELLIS_KIND_COUNT]; /* by TRELLIS_KIND_*; the PC-fax kinds stay -1 */
} TrellisDeviceReport;

/* What the device tells about itself, in one device session on the calling
 * thread, with no window: its status, whether each lock is set, and for each
 * of its lists how many entries it holds and can hold. `deviceName` is an
 * in/out buffer of 260 units as for the AbifDevice_ functions (empty: the
 * product's device). The lists need a password only when a lock is set:
 * `password` is the password of the lock that ABIF_DEV_PANEL_LOCK in
 * `options` picks, or of the other lock when only that one is set (null or
 * empty: none). ABIF_DEV_HIDDEN is accepted (the report never shows a
 * window); other option bits give TRELLIS_E_OPTION. With `book` (may be
 * null) the same session also reads the device's address book into it,
 * emptied first, as AbifDevice_ReadData would; it is changed only when the
 * result is 0.
 *
 * Returns 0 (everything read), TRELLIS_E_LOCKED (a lock is set and no
 * password was given: status and locks are in the report), or a failure as
 * the AbifDevice_ functions report it: ABIF_E_DEVICE_REFUSED (the password
 * was refused; status and locks are in the report), ABIF_E_DEVICE_BUSY and
 * ABIF_E_PORT_BUSY at once (nobody could cancel a wait), ABIF_E_DRIVER,
 * ABIF_E_REPLY, a device status 0x22xxxxxx, ABIF_E_LIMIT (the device holds
 * more than `book`'s limits take), ABIF_E_NULL, ABIF_E_HANDLE,
 * TRELLIS_E_OPTION. Members not read are -1 (status 0). */
TRELLIS_API uint32_t Trellis_ReadDeviceReport(char16_t* deviceName, uint32_t options, const char16_t* password,
                                              TrellisDeviceReport* report, void* book);

/* ---- import ------------------------------------------------------------------
 * The import without the wizard makes the records the wizard makes of the
 * same source and choice, under the same content rules, and replaces the
 * book's contents with them (every list of the book is emptied, as after
 * Abif_Import). Records are numbered 1, 2, 3 ... in the source's order and
 * carry the time of the import; the book's limit of the destination's list
 * bounds how many are kept, the rest are left out with
 * TRELLIS_REASON_LIST_FULL. On any result but 0 the book is unchanged and no
 * entry is reported.
 *
 * Destinations: exactly one of IMPORT_DEST_FAX_ONLY or IMPORT_DEST_FAX
 * (device fax entries), IMPORT_DEST_PCFAX, IMPORT_DEST_EMAIL. */

/* One row or contact left out. The texts live only during the callback. */
typedef struct TrellisSkippedEntry {
    uint32_t        cbSize;   /* sizeof(TrellisSkippedEntry) as the library fills it */
    uint32_t        reason;   /* TRELLIS_REASON_* */
    int32_t         position; /* CSV: the row, 1 = the file's first record (a title row counts, a line
                                 break inside quotes starts no row); contacts: the entry's place among
                                 those the source offers, 1 = first; 0 when it has none (a list
                                 member known only by its address, a name that matched nothing, a
                                 card that could not be read) */
    const char16_t* name;     /* the name the row or contact gave ("" when none); for a card that
                                 could not be read the file's path, for TRELLIS_REASON_NOT_FOUND the
                                 name asked for */
    const char16_t* value;    /* the fax number or e-mail address it gave ("" when none) */
} TrellisSkippedEntry;

typedef void (*TrellisSkipCallback)(void* context, const TrellisSkippedEntry* entry);
/* Record `index` of the destination's list came from the row or contact at
 * `position` (as TrellisSkippedEntry.position counts them; 0 when it is not
 * known: the records a person chose in the wizard). */
typedef void (*TrellisImportedCallback)(void* context, int32_t index, int32_t position);

typedef struct TrellisImportReport {
    uint32_t                cbSize;    /* in: sizeof(TrellisImportReport), or
                                          TRELLIS_IMPORT_REPORT_V1_SIZE for version 1 */
    TrellisSkipCallback     onSkipped; /* in, may be null: called once per entry left out, after
                                          the import and only when its result is 0, in the order
                                          the import met them; those the book's list had no room
                                          for come last. A C++ callback that throws ends the
                                          calls, not the import */
    void*                   context;   /* in: handed to onSkipped */
    int32_t                 entries;   /* out: rows (without a title row and blank lines) or
                                          contacts read */
    int32_t                 imported;  /* out: records put into the book */
    int32_t                 skipped;   /* out: entries left out (onSkipped was called as often) */
    /* ---- version 2 ---- */
    TrellisImportedCallback onImported; /* in, may be null: called once per record put into the
                                           book, in the list's order, after onSkipped */
} TrellisImportReport;

/* The size of version 1 of TrellisImportReport, which ended with `skipped`. */
#define TRELLIS_IMPORT_REPORT_V1_SIZE ((uint32_t)offsetof(TrellisImportReport, onImported))

/* CSV columns: TrellisCsvOptions.columns[] is indexed by these. */
#define TRELLIS_CSV_NAME      0 /* szName; required */
#define TRELLIS_CSV_NUMBER    1 /* szPhoneNumber, or szEMailAddress for IMPORT_DEST_EMAIL; required */
#define TRELLIS_CSV_COMPANY   2 /* szCompanyName: IMPORT_DEST_PCFAX only */
#define TRELLIS_CSV_NOTE      3 /* szNote: IMPORT_DEST_PCFAX only */
#define TRELLIS_CSV_COMM_MODE 4 /* byCommMode, read as a decimal number: IMPORT_DEST_PCFAX only */
#define TRELLIS_CSV_COLUMNS   5

/* TrellisCsvOptions.flags */
/* clang-format off */
#define TRELLIS_CSV_TITLE_ROW       0x1u  /* the first row holds the column titles, not an entry */
#define TRELLIS_CSV_FIND_SEPARATOR  0x2u  /* version 2: `separator` is not looked at; of comma, semicolon and
                                             tab the one that splits every one of the file's first lines
                                             into the same number of fields (comma first) is used */
#define TRELLIS_CSV_FIND_PRESET     0x4u  /* version 2: `preset` is not looked at; the preset whose titles the
                                             title row holds is used (none without a title row) */
/* clang-format on */

/* TrellisCsvOptions.encoding */
/* clang-format off */
#define TRELLIS_CSV_ENCODING_WIZARD   0u  /* as the wizard reads: UTF-8 after its byte-order mark,
                                             else the locale's charset; a UTF-16 file gives
                                             ABIF_E_FAIL */
#define TRELLIS_CSV_ENCODING_UTF8     1u  /* UTF-8, with or without its byte-order mark */
#define TRELLIS_CSV_ENCODING_UTF16LE  2u  /* UTF-16 little-endian, with or without its mark */
#define TRELLIS_CSV_ENCODING_UTF16BE  3u  /* UTF-16 big-endian, with or without its mark */
#define TRELLIS_CSV_ENCODING_LOCALE   4u  /* the charset of LC_ALL, LC_CTYPE or LANG */
#define TRELLIS_CSV_ENCODING_NAMED    5u  /* the charset named by `charset` (an iconv name such
                                             as "windows-1252"); one iconv does not know gives
                                             TRELLIS_E_OPTION */
#define TRELLIS_CSV_ENCODING_FIND     6u  /* version 2: found from the file: the byte-order mark of
                                             UTF-8, UTF-16LE or UTF-16BE; else UTF-8 when every byte
                                             of the file is well-formed UTF-8; else the locale's
                                             charset, or, when that is UTF-8 (which the bytes are
                                             not), the Windows code page of the locale's language
                                             (windows-1252 for English, German, French ...,
                                             windows-1250 for Czech, Polish, Hungarian ...) */
/* clang-format on */

/* Presets: the title rows of the address book exports people have, each
 * with the columns that make an entry's fields. A contact's name is the
 * display name, else first and last name joined; its fax number the first
 * fax column that holds one; its e-mail address the first address. */
/* clang-format off */
#define TRELLIS_CSV_PRESET_NONE         0u
#define TRELLIS_CSV_PRESET_GOOGLE       1u  /* Google Contacts' export: the fax number is the first
                                               "Phone N - Value" whose "Phone N - Label" names a fax;
                                               several values in one cell, joined with " ::: ", are
                                               separate values, of which the first is taken */
#define TRELLIS_CSV_PRESET_GOOGLE_CSV   2u  /* the older "Google CSV" export ("Phone N - Type") */
#define TRELLIS_CSV_PRESET_OUTLOOK      3u  /* Outlook's export with English titles */
#define TRELLIS_CSV_PRESET_OUTLOOK_DE   4u  /* a German Outlook's export ("Vorname", "Fax geschäftlich") */
#define TRELLIS_CSV_PRESET_THUNDERBIRD  5u  /* Thunderbird's address book export */
/* clang-format on */

typedef struct TrellisCsvOptions {
    uint32_t        cbSize;                       /* in: sizeof(TrellisCsvOptions), or
                                                     TRELLIS_CSV_OPTIONS_V1_SIZE for version 1 */
    uint32_t        flags;                        /* TRELLIS_CSV_TITLE_ROW, TRELLIS_CSV_FIND_* */
    int32_t         columns[TRELLIS_CSV_COLUMNS]; /* zero-based column of each field, -1 for none */
    uint32_t        separator;                    /* ',' (or 0), ';' or '\t' */
    uint32_t        encoding;                     /* TRELLIS_CSV_ENCODING_* */
    const char16_t* charset;                      /* for TRELLIS_CSV_ENCODING_NAMED, else null */
    /* ---- version 2 ---- */
    /* Per field a mapping of columns, or null: the field's column of
     * `columns`, else the preset's mapping, else none. A mapping is written
     * as a person writes it:
     *   Fax                       the column of that title (compared without case and
     *                             surrounding blanks; needs TRELLIS_CSV_TITLE_ROW)
     *   #3                        the third column
     *   Business Fax|Home Fax     the first of them that is not empty
     *   {First Name} {Last Name}  the columns joined with the text between them (beside an
     *                             empty column that text is left out)
     *   Phone * - Value[Phone * - Label~fax]
     *                             every column whose title has a number for the star, in
     *                             order, each only on rows where its label column holds the
     *                             word (any case)
     * A backslash takes the next character as it is. A mapping that cannot
     * be read or names no column of the file gives TRELLIS_E_OPTION;
     * Trellis_DescribeCsv tells which and why. */
    const char16_t* fields[TRELLIS_CSV_COLUMNS];
    uint32_t        preset; /* TRELLIS_CSV_PRESET_*, unless TRELLIS_CSV_FIND_PRESET */
} TrellisCsvOptions;

/* The size of version 1 of TrellisCsvOptions, which ended with `charset`. */
#define TRELLIS_CSV_OPTIONS_V1_SIZE ((uint32_t)offsetof(TrellisCsvOptions, fields))

/* Imports the rows of the CSV file at `path`. A row becomes an entry when
 * its name and number columns are there and not empty and the record passes
 * the destination's content rules; texts are cut to their fields. A row the
 * fields are mapped from (version 2) becomes an entry under the same rules,
 * its fields made as the mappings say; where each field is one column, the
 * records are those of that column assignment. Returns 0, a file error (2
 * missing, 5 access denied, 223 larger than 256 MiB, which is not read,
 * ...), ABIF_E_FAIL (a UTF-16 file read as the wizard reads), ABIF_E_MEMORY,
 * ABIF_E_HANDLE, ABIF_E_NULL (path or options null) or TRELLIS_E_OPTION
 * (also for a mapping that cannot be used, or a name or number field left
 * without one). `report` may be null. */
TRELLIS_API uint32_t Trellis_ImportCsv(const char16_t* path, const TrellisCsvOptions* options, uint32_t destination,
                                       void* book, TrellisImportReport* report);

/* ---- what a CSV file is and how its columns would be used ---------------- */

/* Why a field's mapping cannot be used. */
/* clang-format off */
#define TRELLIS_CSV_FAULT_NONE            0u
#define TRELLIS_CSV_FAULT_SYNTAX          1u  /* "the mapping cannot be read" (faultPosition tells where) */
#define TRELLIS_CSV_FAULT_NO_SUCH_COLUMN  2u  /* "no column has that title" */
#define TRELLIS_CSV_FAULT_NO_TITLES       3u  /* "columns are named by their titles only when the first row
                                                 holds them" */
#define TRELLIS_CSV_FAULT_NO_SUCH_NUMBER  4u  /* "the file has no column of that number" */
#define TRELLIS_CSV_FAULT_NOT_MAPPED      5u  /* "no column is given for it" (the name and the number or
                                                 address need one) */
#define TRELLIS_CSV_FAULT_NO_SUCH_FIELD   6u  /* "the destination's entries have no such field" */
/* clang-format on */

/* The English text of a fault, or null for a number that is none (static). */
TRELLIS_API const char16_t* Trellis_CsvFaultText(uint32_t fault);

/* Where a field's mapping comes from. */
#define TRELLIS_CSV_ORIGIN_NONE   0u /* the field is left empty */
#define TRELLIS_CSV_ORIGIN_COLUMN 1u /* TrellisCsvOptions.columns */
#define TRELLIS_CSV_ORIGIN_GIVEN  2u /* TrellisCsvOptions.fields */
#define TRELLIS_CSV_ORIGIN_PRESET 3u /* the preset */

/* How the encoding was settled. */
#define TRELLIS_CSV_FOUND_GIVEN           0u /* the caller named it */
#define TRELLIS_CSV_FOUND_BYTE_ORDER_MARK 1u
#define TRELLIS_CSV_FOUND_VALID_UTF8      2u /* every byte is well-formed UTF-8 */
#define TRELLIS_CSV_FOUND_LOCALE          3u /* the locale's charset */
#define TRELLIS_CSV_FOUND_LOCALE_LANGUAGE 4u /* the Windows code page of the locale's language */

typedef struct TrellisCsvColumn {
    uint32_t        cbSize;     /* sizeof(TrellisCsvColumn) as the library fills it */
    int32_t         index;      /* zero-based */
    const char16_t* title;      /* the title row's text; "" without TRELLIS_CSV_TITLE_ROW */
    const char16_t* firstValue; /* the first entry's text in the column ("" when it has none) */
} TrellisCsvColumn;

typedef struct TrellisCsvField {
    uint32_t        cbSize;        /* sizeof(TrellisCsvField) as the library fills it */
    int32_t         field;         /* TRELLIS_CSV_NAME ... TRELLIS_CSV_COMM_MODE */
    uint32_t        origin;        /* TRELLIS_CSV_ORIGIN_* */
    const char16_t* mapping;       /* the mapping that would be used, written as an expression that
                                      reads back to it (columns by title where one names them, else by
                                      number); "" when none */
    uint32_t        fault;         /* TRELLIS_CSV_FAULT_* */
    int32_t         faultPosition; /* TRELLIS_CSV_FAULT_SYNTAX: the unit of the caller's mapping at
                                      fault; else -1 */
    const char16_t* faultText;     /* the title or number that names no column; "" */
} TrellisCsvField;

typedef void (*TrellisCsvColumnCallback)(void* context, const TrellisCsvColumn* column);
typedef void (*TrellisCsvFieldCallback)(void* context, const TrellisCsvField* field);

typedef struct TrellisCsvDescription {
    uint32_t                 cbSize;          /* in: sizeof(TrellisCsvDescription) */
    TrellisCsvColumnCallback onColumn;        /* in, may be null: once per column, in order */
    TrellisCsvFieldCallback  onField;         /* in, may be null: once per field the destination's entries
                                                 have, in TRELLIS_CSV_* order */
    void*                    context;         /* in: handed to both */
    uint32_t                 separator;       /* out: ',', ';' or '\t' */
    uint32_t                 separatorFound;  /* out: 1 when the lines decided it */
    uint32_t                 encoding;        /* out: TRELLIS_CSV_ENCODING_UTF8, _UTF16LE, _UTF16BE, _LOCALE
                                                 or _NAMED (never _WIZARD or _FIND) */
    uint32_t                 encodingFoundBy; /* out: TRELLIS_CSV_FOUND_* */
    char16_t                 charset[64];     /* out: the charset as iconv names it ("UTF-8", "WINDOWS-1252") */
    uint32_t                 preset;          /* out: TRELLIS_CSV_PRESET_* used */
    uint32_t                 presetFound;     /* out: 1 when the title row told it */
    int32_t                  columns;         /* out: columns of the first rows */
    uint32_t                 complete;        /* out: 1 when the name and the number or address are mapped and
                                                 no field has a fault: Trellis_ImportCsv takes these options */
} TrellisCsvDescription;

/* Tells what Trellis_ImportCsv would make of the file at `path` with
 * `options` for `destination`, reading only the file's first lines (and,
 * for TRELLIS_CSV_ENCODING_FIND, every byte, for the UTF-8 check): its
 * separator, encoding and preset, its columns with their titles and first
 * values, and the mapping of every field, with a fault where one cannot be
 * used. Returns 0 also when the mapping is incomplete (see `complete`), a
 * file error, ABIF_E_FAIL (a UTF-16 file read as the wizard reads),
 * ABIF_E_MEMORY, ABIF_E_NULL or TRELLIS_E_OPTION (an option the import
 * would refuse whatever the file holds). */
TRELLIS_API uint32_t Trellis_DescribeCsv(const char16_t* path, const TrellisCsvOptions* options, uint32_t destination,
                                         TrellisCsvDescription* description);

typedef struct TrellisCsvPresetInfo {
    uint32_t        cbSize; /* in: sizeof(TrellisCsvPresetInfo) */
    uint32_t        preset; /* out: TRELLIS_CSV_PRESET_* */
    const char16_t* key;    /* out: a short name for command lines: "google", "outlook-de" (static) */
    const char16_t* title;  /* out: "Google Contacts" (static) */
} TrellisCsvPresetInfo;

/* The presets one after the other: index 0, 1, 2 ... until ABIF_E_INDEX.
 * Returns 0, ABIF_E_INDEX, ABIF_E_NULL or TRELLIS_E_OPTION. */
TRELLIS_API uint32_t Trellis_GetCsvPresetAt(int32_t index, TrellisCsvPresetInfo* info);

/* Sources of Trellis_ImportContacts (the values of IMPORT_SRC_WAB and
 * IMPORT_SRC_MAPI, which stand for them in the wizard). */
#define TRELLIS_SOURCE_VCARD       1u /* a vCard file (versions 2.1, 3.0, 4.0) */
#define TRELLIS_SOURCE_THUNDERBIRD 2u /* a Thunderbird address book (abook.sqlite) */

typedef struct TrellisContactOptions {
    uint32_t               cbSize;    /* in: sizeof(TrellisContactOptions) */
    const char16_t* const* names;     /* null: every contact; else the contacts and lists of these
                                         names (compared without case and surrounding blanks; a
                                         list gives its members) */
    int32_t                nameCount; /* how many names `names` holds */
} TrellisContactOptions;

/* Imports contacts of a vCard file or a Thunderbird address book. `path`
 * names the file; null or empty takes the user's default address book
 * (Trellis_GetPath: TRELLIS_PATH_DEFAULT_VCARD) or the default Thunderbird
 * profile's book (TRELLIS_PATH_THUNDERBIRD_BOOK). `options` may be null
 * (every contact). Every contact gives its records once, also when a chosen
 * list holds it again; a contact with several fax numbers gives one record
 * per number, as in the wizard. Returns 0, a file error (2 when the file,
 * or a Thunderbird profile with an address book, is not there; 223 for a
 * vCard file larger than 256 MiB, which is not read),
 * ABIF_E_FORMAT (not a vCard file or not an address book), ABIF_E_FAIL (the
 * Thunderbird reader is not available), ABIF_E_MEMORY, ABIF_E_HANDLE,
 * ABIF_E_NULL or TRELLIS_E_OPTION. `report` may be null. */
TRELLIS_API uint32_t Trellis_ImportContacts(uint32_t source, const char16_t* path, const TrellisContactOptions* options,
                                            uint32_t destination, void* book, TrellisImportReport* report);

/* Abif_Import with a report: the wizard runs exactly as Abif_Import runs it,
 * and after Finish `report` (may be null) tells the rows or contacts the
 * last reading of the source left out; `imported` is what the person chose.
 * Returns what Abif_Import returns, or TRELLIS_E_OPTION for a report size
 * the library does not know. */
TRELLIS_API uint32_t Trellis_RunImportWizard(uint32_t sourceType, const char16_t* sourcePath, uint32_t destination,
                                             void* book, uint32_t options, TrellisImportReport* report);

/* Whether an import source can be used now. */
/* clang-format off */
#define TRELLIS_SOURCE_STATE_IN_WIZARD  0x1u  /* the wizard's file type page offers it */
#define TRELLIS_SOURCE_STATE_READABLE   0x2u  /* the import without the wizard can read it now: CSV
                                                 and vCard files always, Thunderbird's book when
                                                 the default profile has one and its reader is
                                                 there */
#define TRELLIS_SOURCE_STATE_TURNED_ON  0x4u  /* Thunderbird's book: the mail settings ask for it
                                                 ([Mail] MAPIX=1 in TRELLIS_PATH_MAIL_SETTINGS),
                                                 whether or not it can be read; never set for the
                                                 files, which need no settings */
/* clang-format on */
/* `source`: IMPORT_SRC_CSV, TRELLIS_SOURCE_VCARD or TRELLIS_SOURCE_THUNDERBIRD.
 * CSV and vCard files are always offered; Thunderbird's book is offered by
 * the wizard only when the mail settings turn it on and it is readable, that
 * is when a default profile with an address book and the reader for it are
 * there. So a caller can tell a user which of the two is missing. Returns 0,
 * TRELLIS_E_OPTION or ABIF_E_NULL. */
TRELLIS_API uint32_t Trellis_GetSourceState(uint32_t source, uint32_t* state);

/* ---- where the library finds things ---------------------------------------- */
/* clang-format off */
#define TRELLIS_PATH_SETTINGS          1u  /* the settings file it reads (the user's own when it
                                              exists, else the one beside the library) */
#define TRELLIS_PATH_LOG               2u  /* where the log goes when the settings turn it on */
#define TRELLIS_PATH_USER_SETTINGS     3u  /* where a user's own settings file is read from when it
                                              exists ($XDG_CONFIG_HOME/varno/libtrellis.INI) */
#define TRELLIS_PATH_DRIVER            4u  /* the scanner driver's command library the device
                                              functions load */
#define TRELLIS_PATH_MAIL_SETTINGS     5u  /* the per-user win.ini with the [Mail] settings */
#define TRELLIS_PATH_DEFAULT_VCARD     6u  /* the user's default address book (a vCard file) */
#define TRELLIS_PATH_THUNDERBIRD_BOOK  7u  /* the default Thunderbird profile's abook.sqlite; an
                                              empty text when there is none */
/* clang-format on */

/* Copies the path `which` names (UTF-16, NUL-terminated) into `buffer` of
 * `units` units; `length` (may be null) receives its length without the NUL.
 * Returns 0, TRELLIS_E_BUFFER (buffer too small, or null with units 0: the
 * length is still given), TRELLIS_E_OPTION or ABIF_E_NULL. */
TRELLIS_API uint32_t Trellis_GetPath(uint32_t which, char16_t* buffer, int32_t units, int32_t* length);

#ifdef __cplusplus
}
#endif

#endif /* TRELLIS_COMPANION_H */
