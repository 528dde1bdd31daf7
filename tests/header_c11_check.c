/* Compiled as strict C11: the public headers must stand on their own there. */
#include "trellis/trellis.h"

int trellis_header_c11_check(void) {
  CAbifFaxData fax = {0};
  return (int)sizeof fax + (int)ABIF_E_HANDLE;
}
