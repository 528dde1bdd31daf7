#include "trellis/core/file_operation.h"

namespace trellis {

void LogFileException(uint32_t category, const char* operation, const platform::CFileException& e) {
  g_DumpLog.Error(category, "%s: (%d, 0x%x, %s)\n", operation, static_cast<int>(e.m_cause), e.m_lOsError,
                  e.m_strFileName.c_str());
}

}  // namespace trellis
