/* The example of the README, kept here so that it keeps compiling and working.
   It stays laid out as the README prints it. */
#include <stdio.h>
#include <trellis/trellis.h>

/* clang-format off */
int main(void) {
    Abif_Initialize(1033);                       /* English dialogs on this thread */
    void* book = ABIFData_Create();
    CAbifFaxData fax = {0};
    fax.wNumber = 1;
    const char16_t name[] = u"Varno Support";
    for (int i = 0; name[i]; ++i) fax.szName[i] = name[i];
    uint32_t rc = ABIFData_Add_Fax(book, 1, &fax);
    printf("add: 0x%x, fax entries: %u\n", rc, ABIFData_GetCount_Fax(book));
    ABIFData_Delete(book);
    return rc == 0 ? 0 : 1;
}
/* clang-format on */
