/*
 * Converts wide paths to native UTF-8 ones, splits off their last component and translates errno
 * values into last-error codes. Conversion reports its own failures through the last error,
 * whereas the errno translation only returns a code for the caller to set. One translation looks
 * at the disk again, because a missing file and a missing folder share the same errno.
 */
#include "kernel/path.h"

#include <sys/stat.h>

#include <cerrno>

#include "kernel/utf.h"
#include "win32/kernel.h"

namespace plat {

// The limit counts UTF-16 units, so MAX_PATH - 1 is the longest path accepted. Use the output only
// when the result is true. Swapping separators byte by byte is sound because all bytes of a
// multi-byte UTF-8 character are 0x80 or above.
bool ToNativePath(LPCWSTR path, std::string* native) {
  const int length = lstrlenW(path);
  if (length == 0) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return false;
  }
  if (length >= MAX_PATH) {
    SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return false;
  }
  native->clear();
  // A lone surrogate has no UTF-8 form; replacing it would name another file.
  if (!Utf16ToUtf8(path, static_cast<std::size_t>(length), true,
                   [native](char byte) { native->push_back(byte == '\\' ? '/' : byte); })) {
    SetLastError(ERROR_INVALID_NAME);
    return false;
  }
  return true;
}

// For "/a/b//" the end moves from 6 to 4, the last slash before it is at 2, and the result is "b".
// The root "/" and an empty path both give an empty name.
std::string BaseName(const std::string& native_path) {
  std::size_t end = native_path.size();
  while (end > 1 && native_path[end - 1] == '/') --end;
  const std::size_t slash = native_path.rfind('/', end - 1);
  const std::size_t begin = slash == std::string::npos ? 0 : slash + 1;
  return native_path.substr(begin, end - begin);
}

namespace {

bool ParentFolderExists(const std::string& native_path) {
  std::size_t end = native_path.size();
  while (end > 1 && native_path[end - 1] == '/') --end;
  const std::size_t slash = native_path.rfind('/', end - 1);
  if (slash == std::string::npos) return true;  // relative to the current folder
  // For a path such as "/x" the part before the slash is empty, so the root has to be named
  // explicitly.
  const std::string parent = slash == 0 ? "/" : native_path.substr(0, slash);
  struct stat info;
  return stat(parent.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

// Takes the error as a value, so the stat call made for ENOENT cannot disturb it even if it
// changes errno.
DWORD ErrorFromErrno(int error, const std::string& native_path) {
  switch (error) {
    case ENOENT:
      return ParentFolderExists(native_path) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
    case ENOTDIR:
    case ELOOP:
      return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return ERROR_ACCESS_DENIED;
    case EEXIST:
      return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY:
      return ERROR_DIR_NOT_EMPTY;
    case ENAMETOOLONG:
      return ERROR_FILENAME_EXCED_RANGE;
    case EMFILE:
    case ENFILE:
      return ERROR_TOO_MANY_OPEN_FILES;
    case ENOSPC:
    case EDQUOT:
      return ERROR_DISK_FULL;
    case EBUSY:
    case ETXTBSY:
      return ERROR_SHARING_VIOLATION;
    case ENOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    case EINVAL:
      return ERROR_INVALID_PARAMETER;
    case EFBIG:
      return ERROR_FILE_TOO_LARGE;
    case EBADF:
      return ERROR_INVALID_HANDLE;
    default:
      return ERROR_GEN_FAILURE;
  }
}

}  // namespace plat
