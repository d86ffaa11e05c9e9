// Turning the API's wide paths into paths on disk, and errno into the
// platform's error codes.
#pragma once

#include <string>

#include "win32/types.h"

namespace plat {

// UTF-8 with '/' for every backslash. False, with the last error set, for a
// null or empty path (ERROR_PATH_NOT_FOUND), one of MAX_PATH characters or
// more (ERROR_FILENAME_EXCED_RANGE) or one that is not valid UTF-16
// (ERROR_INVALID_NAME).
bool ToNativePath(LPCWSTR path, std::string* native);

// The platform's error for a failed call on `native_path`. ENOENT becomes
// ERROR_PATH_NOT_FOUND when the parent folder is missing too, otherwise
// ERROR_FILE_NOT_FOUND.
DWORD ErrorFromErrno(int error, const std::string& native_path);

// The last path component, ignoring trailing slashes.
std::string BaseName(const std::string& native_path);

}  // namespace plat
