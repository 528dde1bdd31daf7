/* A program of someone else's, built against an installed libtrellis: it
   keeps a book, and asks the device found in the install's Windows
   directory for its status. */
#include <stdio.h>
#include <trellis/trellis.h>

int main(void) {
    Abif_Initialize(1033);
    void* book = ABIFData_Create();
    CAbifFaxData fax = {0};
    fax.wNumber = 1;
    const char16_t name[] = u"Varno Support";
    for (int i = 0; name[i]; ++i) fax.szName[i] = name[i];
    uint32_t rc = ABIFData_Add_Fax(book, 1, &fax);
    printf("fax entries: %u\n", ABIFData_GetCount_Fax(book));
    ABIFData_Delete(book);

    char16_t device[260] = {0};
    uint32_t status = AbifDevice_GetStatus(device, ABIF_DEV_HIDDEN);
    printf("device status: 0x%08X\n", status);
    return rc == 0 ? 0 : 1;
}
