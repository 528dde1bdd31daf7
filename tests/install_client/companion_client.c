/* A C11 program of someone else's, built against the installed headers and
   library only, that calls every function of the companion interface: the
   field rules and their checks, a book's limits, the installed simulated
   device's report, the imports without the wizard and the wizard itself
   (no display here: it ends at once), the sources and the paths.

     companion_client FOLDER   (FOLDER holds in.csv, people.vcf, abook.sqlite) */
#include <stdio.h>
#include <string.h>
#include <trellis/companion.h>

/* UTF-16 as a reader sees it here: ASCII as it is, anything else as '?'. */
static void put16(const char16_t* text) {
    /* A null text prints nothing, just as an empty one does. The loop goes by UTF-16 units, so a
       character beyond U+FFFF, stored as two units, comes out as two question marks. */
    for (; text != NULL && *text; ++text) putchar(*text < 128 ? (char)*text : '?');
}

/* Stops at units - 1 characters and ends the text with a zero, so units must be at least 1. Each
   byte becomes one unit without decoding UTF-8, so only ASCII paths arrive intact; the cast
   through unsigned char keeps a byte such as 0xC3 at 0x00C3 instead of sign-extending it to
   0xFFC3. */
static void to16(const char* text, char16_t* out, size_t units) {
    size_t i = 0;
    for (; text[i] && i + 1 < units; ++i) out[i] = (char16_t)(unsigned char)text[i];
    out[i] = 0;
}

/* The context must point to a string, since it is printed as the label before the position: "row"
   for the CSV import, "contact" for the later ones. */
static void on_skipped(void* context, const TrellisSkippedEntry* entry) {
    printf("  %s %d: ", (const char*)context, entry->position);
    put16(Trellis_ReasonText(entry->reason));
    printf(" (");
    put16(entry->name);
    printf(")\n");
}

/* A failed check is only counted, so the run goes on and the total decides the exit status. */
static int failures = 0;
static void expect(int ok, const char* what) {
    printf("%s %s\n", ok ? "ok" : "FAILED", what);
    if (!ok) ++failures;
}

int main(int argc, char** argv) {
    /* Exit status 2 tells a wrong call apart from failed checks, which give 1. */
    if (argc != 2) return 2;
    char path8[1024];
    char16_t path[1024];

    expect(Trellis_ReasonText(TRELLIS_REASON_NO_FAX_NUMBER) != NULL, "Trellis_ReasonText");

    TrellisFieldRule rule;
    memset(&rule, 0, sizeof rule);
    /* Set after the memset, which would otherwise clear it. */
    rule.cbSize = sizeof rule;
    expect(Trellis_GetFieldRule(TRELLIS_KIND_FAX, TRELLIS_FIELD_NAME, &rule) == 0 && rule.maxBytes == 32,
           "Trellis_GetFieldRule: a device name takes 32 bytes");
    /* Indexes run from 0 until the first nonzero return, so the final value is the number of rules
       read. */
    int32_t rules = 0;
    while (Trellis_GetFieldRuleAt(rules, &rule) == 0) ++rules;
    printf("field rules: %d\n", (int)rules);
    expect(rules > 0, "Trellis_GetFieldRuleAt");

    uint32_t reason = 0;
    int32_t position = 0;
    /* The call itself returns 0 although the text breaks a rule; the verdict is in reason.
       Positions count from 0: in "030 12" the blank follows three digits, hence 3. */
    expect(Trellis_CheckFieldText(TRELLIS_KIND_FAX, TRELLIS_FIELD_PHONE_NUMBER, TRELLIS_CHECK_WRITE, u"030 12", &reason,
                                  &position) == 0 &&
               reason == TRELLIS_REASON_FAX_NUMBER_CHARACTERS && position == 3,
           "Trellis_CheckFieldText: a blank in a fax number");
    CAbifEMailData mail = {0};
    mail.wNumber = 1;
    /* The sizeof of the literal includes its terminator: four letters and the zero, 10 bytes. */
    memcpy(mail.szName, u"J\u00f6rg", sizeof u"J\u00f6rg");
    memcpy(mail.szEMailAddress, u"j@x.example", sizeof u"j@x.example");
    uint32_t field = 0;
    expect(
        Trellis_CheckRecord(TRELLIS_KIND_EMAIL, TRELLIS_CHECK_IMPORT, &mail, sizeof mail, &reason, &field, NULL) == 0 &&
            reason == TRELLIS_REASON_NAME_NOT_ASCII && field == TRELLIS_FIELD_NAME,
        "Trellis_CheckRecord: a device name in ASCII only");

    /* This one book goes through the device report, the imports and the wizard, so it must stay
       alive until the last count is checked. */
    void* book = ABIFData_Create();
    int32_t limit = 0;
    expect(Trellis_GetListLimit(book, TRELLIS_KIND_FAX, &limit) == 0 && limit == 200, "Trellis_GetListLimit");

    char16_t device[260] = {0};
    TrellisDeviceReport report;
    memset(&report, 0, sizeof report);
    report.cbSize = sizeof report;
    uint32_t rc = Trellis_ReadDeviceReport(device, ABIF_DEV_HIDDEN, NULL, &report, book);
    printf("device report: 0x%08X, status 0x%08X, fax entries %d of %d\n", rc, report.status,
           report.lists[TRELLIS_KIND_FAX].held, report.lists[TRELLIS_KIND_FAX].capacity);
    expect(rc == 0 && report.status == 0x21000001u, "Trellis_ReadDeviceReport");

    /* The report is reused by the later imports, so the count checks need every call to set the
       counters afresh rather than add to them. */
    TrellisImportReport imported = {sizeof imported, on_skipped, "row", 0, 0, 0};
    TrellisCsvOptions csv;
    memset(&csv, 0, sizeof csv);
    csv.cbSize = sizeof csv;
    csv.flags = TRELLIS_CSV_TITLE_ROW;
    csv.columns[TRELLIS_CSV_NAME] = 0;
    csv.columns[TRELLIS_CSV_NUMBER] = 1;
    /* The memset left these at 0, which is the index of the name column; -1 marks a column as
       absent. */
    csv.columns[TRELLIS_CSV_COMPANY] = csv.columns[TRELLIS_CSV_NOTE] = csv.columns[TRELLIS_CSV_COMM_MODE] = -1;
    csv.separator = ';';
    snprintf(path8, sizeof path8, "%s/in.csv", argv[1]);
    to16(path8, path, 1024);
    rc = Trellis_ImportCsv(path, &csv, IMPORT_DEST_PCFAX, book, &imported);
    printf("csv: 0x%08X, %d rows, %d imported, %d left out\n", rc, imported.entries, imported.imported,
           imported.skipped);
    /* The PC-FAX destination fills the list counted by the MyFax function, not the Fax one. */
    expect(rc == 0 && ABIFData_GetCount_MyFax(book) == (uint32_t)imported.imported, "Trellis_ImportCsv");

    imported.context = "contact";
    snprintf(path8, sizeof path8, "%s/people.vcf", argv[1]);
    to16(path8, path, 1024);
    rc = Trellis_ImportContacts(TRELLIS_SOURCE_VCARD, path, NULL, IMPORT_DEST_EMAIL, book, &imported);
    printf("vcard: 0x%08X, %d contacts, %d imported, %d left out\n", rc, imported.entries, imported.imported,
           imported.skipped);
    expect(rc == 0 && ABIFData_GetCount_EMail(book) == (uint32_t)imported.imported, "Trellis_ImportContacts (vCard)");

    const char16_t* names[] = {u"Team"};
    /* The last value is the length of names and has to change with it. */
    TrellisContactOptions chosen = {sizeof chosen, names, 1};
    snprintf(path8, sizeof path8, "%s/abook.sqlite", argv[1]);
    to16(path8, path, 1024);
    rc = Trellis_ImportContacts(TRELLIS_SOURCE_THUNDERBIRD, path, &chosen, IMPORT_DEST_FAX, book, &imported);
    printf("thunderbird: 0x%08X, %d contacts, %d imported, %d left out\n", rc, imported.entries, imported.imported,
           imported.skipped);
    expect(rc == 0 && ABIFData_GetCount_Fax(book) == (uint32_t)imported.imported,
           "Trellis_ImportContacts (Thunderbird)");

    /* Nobody could answer the wizard here: it ends as cancelled at once. */
    snprintf(path8, sizeof path8, "%s/in.csv", argv[1]);
    to16(path8, path, 1024);
    rc = Trellis_RunImportWizard(IMPORT_SRC_CSV, path, IMPORT_DEST_PCFAX, book, 0, &imported);
    printf("wizard: 0x%08X\n", rc);
    /* The fax list and the report's total agreed after the Thunderbird import and must still agree
       after the cancelled run. */
    expect(rc == ABIF_E_CANCELED && ABIFData_GetCount_Fax(book) == (uint32_t)imported.imported,
           "Trellis_RunImportWizard");

    uint32_t state = 0;
    expect(Trellis_GetSourceState(TRELLIS_SOURCE_VCARD, &state) == 0 && (state & TRELLIS_SOURCE_STATE_READABLE),
           "Trellis_GetSourceState");
    /* No mail settings here: Thunderbird's book is not turned on, so not offered. */
    expect(Trellis_GetSourceState(TRELLIS_SOURCE_THUNDERBIRD, &state) == 0 &&
               !(state & (TRELLIS_SOURCE_STATE_TURNED_ON | TRELLIS_SOURCE_STATE_IN_WIZARD)),
           "Trellis_GetSourceState: Thunderbird not turned on");

    char16_t driver[1024];
    int32_t length = 0;
    rc = Trellis_GetPath(TRELLIS_PATH_DRIVER, driver, 1024, &length);
    printf("driver: ");
    put16(driver);
    printf("\n");
    /* The second call offers room for only 4 units, too few for the path, and runs only if the
       first succeeded. It reuses the driver buffer, so the path is printed before it. */
    expect(rc == 0 && length > 0 && Trellis_GetPath(TRELLIS_PATH_DRIVER, driver, 4, &length) == TRELLIS_E_BUFFER,
           "Trellis_GetPath");

    ABIFData_Delete(book);
    printf("%d failed\n", failures);
    return failures == 0 ? 0 : 1;
}
