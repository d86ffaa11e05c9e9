// Process-wide services: ending the process and the version record.
#include <cstdio>
#include <cstdlib>

#include "win32/kernel.h"

[[noreturn]] void ExitProcess(UINT exit_code) {
  // std::exit rather than _exit: exit handlers run, among them the leak
  // checker's, and whatever the calling thread's stack still points to
  // counts as reachable, so a deliberate early exit is not reported.
  std::fflush(nullptr);
  std::exit(static_cast<int>(exit_code));
}

BOOL GetVersionExW(LPOSVERSIONINFOW info) {
  if (info == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOW)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  // The platform generation whose user interface font the skins expect.
  info->dwMajorVersion = 6;
  info->dwMinorVersion = 1;
  info->dwBuildNumber = 7601;
  info->dwPlatformId = VER_PLATFORM_WIN32_NT;
  const char16_t service_pack[] = u"Service Pack 1";
  for (std::size_t i = 0; i < sizeof(service_pack) / sizeof(service_pack[0]); ++i) info->szCSDVersion[i] = service_pack[i];
  return TRUE;
}
