// The program's module: its instance handle and its file name.
#include "kernel/module.h"

#include <unistd.h>

#include <string>

#include "kernel/utf.h"
#include "win32/kernel.h"

namespace plat {

HINSTANCE ProgramInstance() {
  static HINSTANCE__ instance{0};
  return &instance;
}

}  // namespace plat

namespace {

// The executable's path from /proc/self/exe; empty when it cannot be read.
std::string ExecutablePath() {
  std::string path(256, '\0');
  for (;;) {
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    if (n < 0) return std::string();
    if (static_cast<std::size_t>(n) < path.size()) {
      path.resize(static_cast<std::size_t>(n));
      return path;
    }
    path.resize(path.size() * 2);  // may have been cut: try a larger buffer
  }
}

}  // namespace

DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size) {
  if (module != nullptr && module != plat::ProgramInstance()) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  if (buffer == nullptr && size > 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const std::string path = ExecutablePath();
  if (path.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return 0;
  }
  if (size == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  const std::u16string wide = plat::Utf8ToUtf16String(path);
  if (wide.size() < size) {
    wide.copy(buffer, wide.size());
    buffer[wide.size()] = u'\0';
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(wide.size());
  }
  // Too small: the cut path is terminated and the full size reported.
  wide.copy(buffer, size - 1);
  buffer[size - 1] = u'\0';
  SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return size;
}
