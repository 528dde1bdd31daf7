/*
 * trellis.h - public C interface of libtrellis, the address book engine of the
 * Varno Quorin 2950MFP desktop software.
 *
 * Every function is exported by its C name. Strings are NUL-terminated UTF-16
 * (char16_t). Records are 1-byte packed, little-endian, fixed size, and are
 * copied whole in both directions. Results are 32-bit codes: 0 is success,
 * 0x20000001..0x20000010 are the library's own codes, other values are
 * operating-system error codes (Windows numbering) or device status codes
 * of the form 0x22xxxxxx.
 *
 * Threads: every function runs on the calling thread (device jobs add a
 * worker of their own and return when it is done). The language set by
 * Abif_Initialize belongs to the calling thread. A book may be read by any
 * number of threads at once, but a call that changes a book (adding,
 * setting a limit, reading a file or the device into it, importing) must
 * not run alongside any other call on the same book. ABIFData_Delete may be
 * called from any thread at any time: the handle is invalid from that moment
 * (later calls get ABIF_E_HANDLE) and the book is freed when the calls
 * already running on it have returned. Dialogs are shown on the calling
 * thread, which must be the thread of the host's QApplication if it has one.
 *
 * Valid C11 and C++.
 */
#ifndef TRELLIS_TRELLIS_H
#define TRELLIS_TRELLIS_H

#include <stdint.h>

#ifdef __cplusplus
#include <cstddef>
extern "C" {
#else
#include <stddef.h>
#include <uchar.h>
#endif

#if defined(__GNUC__)
#define TRELLIS_API __attribute__((visibility("default")))
#else
#define TRELLIS_API
#endif

/* ---- result codes ------------------------------------------------------ */
#define ABIF_OK               0x00000000u
#define ABIF_E_FAIL           0x20000001u
#define ABIF_E_LIMIT          0x20000002u
#define ABIF_E_DEVICE_REFUSED 0x20000003u
#define ABIF_E_CANCELED       0x20000004u
#define ABIF_E_INDEX          0x20000005u
#define ABIF_E_NULL           0x20000006u
#define ABIF_E_END            0x20000007u
#define ABIF_E_FORMAT         0x20000008u
#define ABIF_E_HANDLE         0x2000000Au
#define ABIF_E_MEMORY         0x2000000Bu
#define ABIF_E_REPLY          0x2000000Cu
#define ABIF_E_DRIVER         0x2000000Du
#define ABIF_E_PORT_BUSY      0x2000000Eu
#define ABIF_E_DEVICE_BUSY    0x2000000Fu
#define ABIF_E_DUPLICATE      0x20000010u

/* ---- category bits (IsEqual masks, option words) ----------------------- */
#define ABIF_CAT_PCFAX   0x1000u
#define ABIF_CAT_FAX     0x2000u
#define ABIF_CAT_EMAIL   0x4000u
#define ABIF_CAT_SERVER  0x8000u
#define ABIF_CAT_SUBJECT 0x10000u
#define ABIF_CAT_BODY    0x20000u

/* ---- records ------------------------------------------------------------ */
#pragma pack(push, 1)

typedef struct CAbifMyFaxData {
    uint16_t wNumber;
    char16_t szName[33];
    char16_t szPhoneNumber[51];
    char16_t szCompanyName[65];
    char16_t szNote[255];
    uint8_t  byCommMode;
    int64_t  tRegistered;
    char16_t szOptional[65];
} CAbifMyFaxData;

typedef struct CAbifMyFaxGroupData {
    uint16_t wNumber;
    char16_t szName[33];
    int64_t  tRegistered;
    uint16_t wMemberCount;
    uint16_t awMember[30];
} CAbifMyFaxGroupData;

typedef struct CAbifFaxData {
    uint16_t wNumber;
    char16_t szName[33];
    char16_t szPhoneNumber[51];
} CAbifFaxData;

typedef struct CAbifFaxGroupData {
    uint16_t wNumber;
    char16_t szName[33];
    uint16_t wMemberCount;
    uint16_t awMember[200];
} CAbifFaxGroupData;

typedef struct CAbifEMailData {
    uint16_t wNumber;
    char16_t szName[33];
    char16_t szEMailAddress[65];
} CAbifEMailData;

typedef struct CAbifEMailGroupData {
    uint16_t wNumber;
    uint16_t wMemberCount;
    char16_t szName[33];
    uint16_t awMember[10];
} CAbifEMailGroupData;

typedef struct CAbifServerAddressData {
    uint16_t wNumber;
    uint8_t  byServerType;
    char16_t szName[33];
    char16_t szServerName[65];
    uint16_t wPortNumber;
    char16_t szDetail1[98];
    char16_t szDetail2[33];
    char16_t szDetail3[97];
    char16_t szDetail4[33];
} CAbifServerAddressData;

typedef struct CAbifEMailSubjectData {
    char16_t szSubject[51];
} CAbifEMailSubjectData;

typedef struct CAbifEMailBodyData {
    char16_t szBody[201];
} CAbifEMailBodyData;

#pragma pack(pop)

#ifdef __cplusplus
#define TRELLIS_STATIC_ASSERT static_assert
#else
#define TRELLIS_STATIC_ASSERT _Static_assert
#endif
TRELLIS_STATIC_ASSERT(sizeof(CAbifMyFaxData) == 949, "CAbifMyFaxData layout");
TRELLIS_STATIC_ASSERT(sizeof(CAbifMyFaxGroupData) == 138, "CAbifMyFaxGroupData layout");
TRELLIS_STATIC_ASSERT(sizeof(CAbifFaxData) == 170, "CAbifFaxData layout");
TRELLIS_STATIC_ASSERT(sizeof(CAbifFaxGroupData) == 470, "CAbifFaxGroupData layout");
TRELLIS_STATIC_ASSERT(sizeof(CAbifEMailData) == 198, "CAbifEMailData layout");
TRELLIS_STATIC_ASSERT(sizeof(CAbifEMailGroupData) == 90, "CAbifEMailGroupData layout");
TRELLIS_STATIC_ASSERT(sizeof(CAbifServerAddressData) == 723, "CAbifServerAddressData layout");
TRELLIS_STATIC_ASSERT(sizeof(CAbifEMailSubjectData) == 102, "CAbifEMailSubjectData layout");
TRELLIS_STATIC_ASSERT(sizeof(CAbifEMailBodyData) == 402, "CAbifEMailBodyData layout");
TRELLIS_STATIC_ASSERT(offsetof(CAbifMyFaxData, tRegistered) == 811, "CAbifMyFaxData.tRegistered");
TRELLIS_STATIC_ASSERT(offsetof(CAbifMyFaxGroupData, wMemberCount) == 76, "CAbifMyFaxGroupData.wMemberCount");
TRELLIS_STATIC_ASSERT(offsetof(CAbifEMailGroupData, awMember) == 70, "CAbifEMailGroupData.awMember");
TRELLIS_STATIC_ASSERT(offsetof(CAbifServerAddressData, szDetail4) == 657, "CAbifServerAddressData.szDetail4");

/* ---- library set-up ----------------------------------------------------- */
TRELLIS_API uint32_t Abif_Initialize(uint16_t langId);
TRELLIS_API uint32_t Abif_SetHelpFileName(const char16_t* path);

/* ---- address books ------------------------------------------------------ */
TRELLIS_API void* ABIFData_Create(void);
TRELLIS_API void  ABIFData_Delete(void* book);

/* Each of the nine lists has the same four functions:
 * Add_<Kind>: appends `count` records (copied whole); ABIF_E_LIMIT when the
 *   list's limit is reached (the records before it are kept).
 * GetAt_<Kind>: copies record `index` into `*record`; ABIF_E_INDEX when out
 *   of range, ABIF_E_NULL for a null record.
 * GetCount_<Kind>: the number of records (or ABIF_E_HANDLE).
 * SetLimit_<Kind>: the most records the list takes; a negative limit lifts it. */
TRELLIS_API uint32_t ABIFData_Add_MyFax(void* book, int32_t count, const CAbifMyFaxData* records);
TRELLIS_API uint32_t ABIFData_GetAt_MyFax(void* book, int32_t index, CAbifMyFaxData* record);
TRELLIS_API uint32_t ABIFData_GetCount_MyFax(void* book);
TRELLIS_API uint32_t ABIFData_SetLimit_MyFax(void* book, int32_t limit);
TRELLIS_API uint32_t ABIFData_Add_MyFaxGroup(void* book, int32_t count, const CAbifMyFaxGroupData* records);
TRELLIS_API uint32_t ABIFData_GetAt_MyFaxGroup(void* book, int32_t index, CAbifMyFaxGroupData* record);
TRELLIS_API uint32_t ABIFData_GetCount_MyFaxGroup(void* book);
TRELLIS_API uint32_t ABIFData_SetLimit_MyFaxGroup(void* book, int32_t limit);
TRELLIS_API uint32_t ABIFData_Add_Fax(void* book, int32_t count, const CAbifFaxData* records);
TRELLIS_API uint32_t ABIFData_GetAt_Fax(void* book, int32_t index, CAbifFaxData* record);
TRELLIS_API uint32_t ABIFData_GetCount_Fax(void* book);
TRELLIS_API uint32_t ABIFData_SetLimit_Fax(void* book, int32_t limit);
TRELLIS_API uint32_t ABIFData_Add_FaxGroup(void* book, int32_t count, const CAbifFaxGroupData* records);
TRELLIS_API uint32_t ABIFData_GetAt_FaxGroup(void* book, int32_t index, CAbifFaxGroupData* record);
TRELLIS_API uint32_t ABIFData_GetCount_FaxGroup(void* book);
TRELLIS_API uint32_t ABIFData_SetLimit_FaxGroup(void* book, int32_t limit);
TRELLIS_API uint32_t ABIFData_Add_EMail(void* book, int32_t count, const CAbifEMailData* records);
TRELLIS_API uint32_t ABIFData_GetAt_EMail(void* book, int32_t index, CAbifEMailData* record);
TRELLIS_API uint32_t ABIFData_GetCount_EMail(void* book);
TRELLIS_API uint32_t ABIFData_SetLimit_EMail(void* book, int32_t limit);
TRELLIS_API uint32_t ABIFData_Add_EMailGroup(void* book, int32_t count, const CAbifEMailGroupData* records);
TRELLIS_API uint32_t ABIFData_GetAt_EMailGroup(void* book, int32_t index, CAbifEMailGroupData* record);
TRELLIS_API uint32_t ABIFData_GetCount_EMailGroup(void* book);
TRELLIS_API uint32_t ABIFData_SetLimit_EMailGroup(void* book, int32_t limit);
TRELLIS_API uint32_t ABIFData_Add_ServerAddress(void* book, int32_t count, const CAbifServerAddressData* records);
TRELLIS_API uint32_t ABIFData_GetAt_ServerAddress(void* book, int32_t index, CAbifServerAddressData* record);
TRELLIS_API uint32_t ABIFData_GetCount_ServerAddress(void* book);
TRELLIS_API uint32_t ABIFData_SetLimit_ServerAddress(void* book, int32_t limit);
TRELLIS_API uint32_t ABIFData_Add_EMailSubject(void* book, int32_t count, const CAbifEMailSubjectData* records);
TRELLIS_API uint32_t ABIFData_GetAt_EMailSubject(void* book, int32_t index, CAbifEMailSubjectData* record);
TRELLIS_API uint32_t ABIFData_GetCount_EMailSubject(void* book);
TRELLIS_API uint32_t ABIFData_SetLimit_EMailSubject(void* book, int32_t limit);
TRELLIS_API uint32_t ABIFData_Add_EMailBody(void* book, int32_t count, const CAbifEMailBodyData* records);
TRELLIS_API uint32_t ABIFData_GetAt_EMailBody(void* book, int32_t index, CAbifEMailBodyData* record);
TRELLIS_API uint32_t ABIFData_GetCount_EMailBody(void* book);
TRELLIS_API uint32_t ABIFData_SetLimit_EMailBody(void* book, int32_t limit);

/* ---- address book file -------------------------------------------------- */
/* The PC-side file of the PC-fax address book (UTF-16LE, signature
 * "KELT_VARNO_AIO_ADDRESS_BOOK_1000"). Only the MyFax and MyFaxGroup lists of a
 * book take part. File errors are returned as Windows error codes (2 missing,
 * 5 access denied, 32 another writer or a lock handle holds the file, 112 disk
 * full); the file is always replaced whole, never left half-written. */

/* Options of AbifGADFile_Update (other bits are ignored; with both set, the
 * question decides). */
#define ABIF_GAD_ASK_OVERWRITE    0x20u /* file changed since `base`: ask the user */
#define ABIF_GAD_REFUSE_OVERWRITE 0x40u /* file changed since `base`: ABIF_E_CANCELED */

/* Fills `book` (emptied first) with the file's entries and groups, sorted.
 * Returns 0, ABIF_E_FORMAT (records before the fault are kept), ABIF_E_LIMIT
 * or a file error. `options` is ignored. */
TRELLIS_API uint32_t AbifGADFile_Read(const char16_t* path, void* book, uint32_t options);
/* Replaces the file's content with the book's entries and groups, creating
 * the file when missing. `options` is ignored. */
TRELLIS_API uint32_t AbifGADFile_Write(const char16_t* path, void* book, uint32_t options);
/* Stores `newBook` if the file still holds `base` (as last read); options
 * 0x20 asks the user before overwriting a changed file, 0x40 refuses with
 * ABIF_E_CANCELED. `result` receives the file's content after the write. */
TRELLIS_API uint32_t AbifGADFile_Update(const char16_t* path, void* base, void* newBook, void* result,
                                        uint32_t options);
/* Appends the book's records to the file under free entry numbers; an entry
 * whose name and phone number are already in the file gives ABIF_E_DUPLICATE
 * and nothing is written. `options` is ignored. */
TRELLIS_API uint32_t AbifGADFile_Add(const char16_t* path, void* book, uint32_t options);
/* Holds the file open so that no other writer (in any process) can change
 * it; reading stays possible. Returns null when the file cannot be held. */
TRELLIS_API void*    AbifGADFile_Lock(const char16_t* path);
/* Releases a handle of AbifGADFile_Lock; null or unknown handles are ignored. */
TRELLIS_API void     AbifGADFile_Unlock(void* lock);

/* ---- device address book backup ----------------------------------------- */
/* A backup file holds the device part of a book (Fax, FaxGroup, EMail,
 * EMailGroup, ServerAddress, EMailSubject, EMailBody) as a PJL job with an
 * enciphered payload; the PC-fax lists never take part. `options` is
 * accepted and not used. */

/* Writes the book's device lists to `path`, replacing a previous backup only
 * once the new one is complete. Returns 0, ABIF_E_LIMIT (more records of a
 * kind than the device holds, or a group with more members than there are
 * entries of its kind; nothing is written), a file error (3 missing folder,
 * 5 access denied, 32 another program has the file open for writing, 112
 * disk full), ABIF_E_MEMORY or ABIF_E_HANDLE. */
TRELLIS_API uint32_t Abif_PabBackup(const char16_t* path, void* book, uint32_t options);
/* Empties `book` and fills it from the backup at `path`, sorted. Returns 0,
 * ABIF_E_FORMAT (not a valid backup), ABIF_E_FAIL (unknown item type),
 * ABIF_E_LIMIT (a list of the book is full), a file error, ABIF_E_MEMORY or
 * ABIF_E_HANDLE. After a failure in the payload the book holds what was read
 * before it. */
TRELLIS_API uint32_t Abif_PabRestore(const char16_t* path, void* book, uint32_t options);

/* ---- device ------------------------------------------------------------- */
/* The device's address book and lock passwords, through the scanner driver's
 * command library. Each call runs the device job on a worker thread under a
 * progress dialog in the caller's language. `deviceName` is an in/out buffer
 * of 260 units: an empty name is replaced by "Varno Quorin 2950MFP Scanner";
 * null gives ABIF_E_NULL. Option 0x800 hides the progress dialog; 0x8 picks
 * the panel lock (else the scan/fax lock). A busy device gives
 * ABIF_E_DEVICE_BUSY, one in use by another program ABIF_E_PORT_BUSY, a
 * cancel ABIF_E_CANCELED, a refused password ABIF_E_DEVICE_REFUSED. */
#define ABIF_DEV_CHECK            0x1u   /* password check: check at all */
#define ABIF_DEV_TRY_GIVEN        0x2u   /* password check: the given text first */
#define ABIF_DEV_ASK_USER         0x4u   /* password check: ask with the password dialog */
#define ABIF_DEV_PANEL_LOCK       0x8u   /* the panel lock, else the scan/fax lock */
#define ABIF_DEV_THREE_ATTEMPTS   0x10u  /* password dialog: 3 attempts instead of 1 */
#define ABIF_DEV_ASK_OVERWRITE    0x20u  /* update: device changed since `base`: ask */
#define ABIF_DEV_REFUSE_OVERWRITE 0x40u  /* update: device changed since `base`: ABIF_E_CANCELED */
#define ABIF_DEV_HIDDEN           0x800u /* no progress window (wait cursor only) */

/* 0x21000000 plus the device's status (0x21000001: ready), or an error. */
TRELLIS_API uint32_t AbifDevice_GetStatus(char16_t* deviceName, uint32_t options);
/* 0 when access is granted. `password` (in/out, at least 5 units) receives
 * the 4 digits the user entered in the password dialog. */
TRELLIS_API uint32_t AbifDevice_CertificationPassword(char16_t* deviceName, uint32_t options, char16_t* password);
/* Empties `book` and fills it with the device's e-mail, fax, server address,
 * subject and body records, in the device's order. */
TRELLIS_API uint32_t AbifDevice_ReadData(char16_t* deviceName, void* book, uint32_t options, const char16_t* password);
/* Writes the device categories in which `newBook` differs from `base` (the
 * book last read from the device) and fills `result` with the device's new
 * content in every category. */
TRELLIS_API uint32_t AbifDevice_UpdateData(char16_t* deviceName, void* base, void* newBook, void* result,
                                           uint32_t options, const char16_t* password);

/* ---- buffer encoding (Blowfish, ECB, zero padding, little-endian halves) -- */
/* Returns the number of bytes written: inLength rounded up to a multiple of 8.
 * `out` must hold that many bytes; out and in may be the same buffer. */
TRELLIS_API uint32_t Abif_Encode(const uint8_t* key, uint32_t keyLength, uint8_t* out, const uint8_t* in,
                                 uint32_t inLength);
/* Both buffers must hold inLength rounded up to a multiple of 8 bytes. */
TRELLIS_API void     Abif_Decode(const uint8_t* key, uint32_t keyLength, uint8_t* out, const uint8_t* in,
                                 uint32_t inLength);

/* ---- CSV import and export values --------------------------------------- */
/* Source types of Abif_Import (the wizard's first choice). */
#define IMPORT_SRC_CSV       0u
#define IMPORT_SRC_WAB       1u
#define IMPORT_SRC_MAPI      2u
/* Destinations of Abif_Import: IMPORT_DEST_FAX_ONLY alone, or an OR of the
 * other three bits offering those lists to the user. */
#define IMPORT_DEST_FAX_ONLY 0x1u /* device fax entries, no destination page */
#define IMPORT_DEST_PCFAX    0x2u /* PC-fax address book entries (MyFax) */
#define IMPORT_DEST_FAX      0x4u /* device fax entries (Fax) */
#define IMPORT_DEST_EMAIL    0x8u /* device e-mail entries (EMail) */
/* Options of Abif_Import: every record of the selection starts highlighted. */
#define IMPORT_OPT_PRESELECT 0x200u

/* Shows the import wizard on the calling thread, in the thread's language:
 * the user picks the source (`sourceType` and `sourcePath` are the first
 * page's initial choice; a null path is an empty one), the destination
 * among those `destination` offers, the CSV columns and the records. After
 * Finish the book's contents are replaced by the chosen records, within the
 * book's limits. Returns 0 after Finish, ABIF_E_CANCELED when the user
 * cancelled (also at once when no display and no host application can show
 * the wizard), the file's error when the CSV file could no longer be read,
 * ABIF_E_HANDLE for a bad book. On any result but 0 the book is unchanged. */
TRELLIS_API uint32_t Abif_Import(uint32_t sourceType, const char16_t* sourcePath, uint32_t destination, void* book,
                                 uint32_t options);

/* Kinds of Abif_Export: the one list written to the CSV file. */
#define EXPORT_KIND_PCFAX 1u /* name, fax number, company, note */
#define EXPORT_KIND_FAX   2u /* entry number, name, fax number */
#define EXPORT_KIND_EMAIL 4u /* entry number, name, e-mail address */

/* Writes one list of `book` to a CSV file in the system's ANSI code page, one
 * line per record, replacing the file as a whole. `value` is ignored.
 * Returns 0, the operating-system error code of the file (32 when another
 * program holds it open), ABIF_E_MEMORY, or ABIF_E_HANDLE. */
TRELLIS_API uint32_t Abif_Export(const char16_t* path, uint32_t kind, void* book, uint32_t value);

#ifdef __cplusplus
}
#endif

#endif /* TRELLIS_TRELLIS_H */
