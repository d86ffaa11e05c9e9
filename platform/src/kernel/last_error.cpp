#include "win32/kernel.h"

namespace {
// Each thread has its own last error, as on the platform.
thread_local DWORD t_last_error = ERROR_SUCCESS;
}  // namespace

DWORD GetLastError() { return t_last_error; }
void SetLastError(DWORD error) { t_last_error = error; }
