/* Compiled as strict C11: the public header must stand on its own there. */
#include "trellis/trellis.h"

int trellis_header_c11_check(void) {
    CAbifFaxData fax = {0};
    return (int)sizeof fax + (int)ABIF_E_HANDLE;
}
