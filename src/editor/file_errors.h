// What the file errors the library passes on mean to a person: the
// operating system's codes and running out of memory, said once for every
// file the editor reads or writes.
#pragma once
#include <QString>
#include <cstdint>

namespace editor {

// The text of a Windows error code of a file (2, 3, 5, 32, 33, 112) or of
// ABIF_E_MEMORY, else "error <code>"; the callers say their own results
// (a file of the wrong format, a change meanwhile) before asking here.
QString DescribeFileError(uint32_t result);

}  // namespace editor
