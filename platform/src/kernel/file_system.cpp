// Files and folders by name: delete, create and remove folders, attributes,
// the temporary folder.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "kernel/file_attributes.h"
#include "kernel/path.h"
#include "kernel/utf.h"
#include "win32/kernel.h"

namespace {

// Carries out Windows calls on files and folders by name through their POSIX counterparts. Each
// path is first turned into a native one by ToNativePath; when that fails, the call returns at
// once without setting an error itself. Failures of the system calls are translated from errno
// into the last error, so errno must be read before anything else can change it.
BOOL FailWithErrno(const std::string& native) {
  SetLastError(plat::ErrorFromErrno(errno, native));
  return FALSE;
}

}  // namespace

BOOL DeleteFileW(LPCWSTR path) {
  std::string native;
  if (!plat::ToNativePath(path, &native)) return FALSE;
  struct stat info;
  // lstat() looks at a link itself, so a link is deleted even if its target is missing, read-only
  // or a folder.
  if (lstat(native.c_str(), &info) != 0) return FailWithErrno(native);
  // Folders go through RemoveDirectoryW; read-only files stay, as on the platform.
  if (S_ISDIR(info.st_mode) || (!S_ISLNK(info.st_mode) && (info.st_mode & S_IWUSR) == 0)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (unlink(native.c_str()) != 0) return FailWithErrno(native);
  return TRUE;
}

BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES security) {
  std::string native;
  if (!plat::ToNativePath(path, &native)) return FALSE;
  if (mkdir(native.c_str(), 0777) != 0) return FailWithErrno(native);
  return TRUE;
}

BOOL RemoveDirectoryW(LPCWSTR path) {
  std::string native;
  if (!plat::ToNativePath(path, &native)) return FALSE;
  if (rmdir(native.c_str()) != 0) {
    const int error = errno;
    if (error == ENOTDIR) {
      SetLastError(ERROR_DIRECTORY);
      return FALSE;
    }
    // rmdir() may report a folder with entries as EEXIST, which in this place cannot mean that a
    // file to be created already exists.
    SetLastError(error == EEXIST ? ERROR_DIR_NOT_EMPTY : plat::ErrorFromErrno(error, native));
    return FALSE;
  }
  return TRUE;
}

DWORD GetFileAttributesW(LPCWSTR path) {
  std::string native;
  if (!plat::ToNativePath(path, &native)) return INVALID_FILE_ATTRIBUTES;
  struct stat info;
  if (lstat(native.c_str(), &info) != 0) {
    SetLastError(plat::ErrorFromErrno(errno, native));
    return INVALID_FILE_ATTRIBUTES;
  }
  return plat::AttributesFromStat(info, plat::BaseName(native));
}

BOOL SetFileAttributesW(LPCWSTR path, DWORD attributes) {
  std::string native;
  if (!plat::ToNativePath(path, &native)) return FALSE;
  struct stat info;
  // Follows links, as chmod() below does, so the bits tested and changed are both those of the
  // target.
  if (stat(native.c_str(), &info) != 0) return FailWithErrno(native);
  if (S_ISDIR(info.st_mode)) return TRUE;  // folders keep their permissions
  // Setting READONLY turns 0664 into 0444; clearing it gives 0644, since only the owner's write
  // bit comes back.
  mode_t mode = info.st_mode & 07777;
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
  else mode |= S_IWUSR;
  if (chmod(native.c_str(), mode) != 0) return FailWithErrno(native);
  return TRUE;
}

DWORD GetTempPathW(DWORD buffer_size, LPWSTR buffer) {
  const char* tmpdir = std::getenv("TMPDIR");
  // An unset, empty or relative TMPDIR falls back to /tmp, so the folder is never empty and back()
  // is valid.
  std::string folder = (tmpdir != nullptr && tmpdir[0] == '/') ? tmpdir : "/tmp";
  if (folder.back() != '/') folder += '/';
  const std::u16string wide = plat::Utf8ToUtf16String(folder);
  const auto length = static_cast<DWORD>(wide.size());
  // The result has two meanings. For "/tmp/" a buffer of 5 units is left alone and 6 is returned,
  // the size with the terminator; a buffer of 6 is filled and 5 is returned, the length without
  // it.
  if (buffer == nullptr || buffer_size <= length) return length + 1;
  wide.copy(buffer, wide.size());
  buffer[length] = u'\0';
  return length;
}
