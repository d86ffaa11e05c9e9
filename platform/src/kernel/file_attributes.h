// The platform's file attributes of an entry on disk.
#pragma once

#include <sys/stat.h>

#include <string>

#include "win32/kernel.h"

namespace plat {

// From lstat() information: a symbolic link is REPARSE_POINT and never
// DIRECTORY, so walks over a tree do not leave it through a link.
DWORD AttributesFromStat(const struct stat& info, const std::string& name);

FILETIME FileTimeFromTimespec(const struct timespec& time);

}  // namespace plat
