/*
 * Turns stat information into Windows attribute bits and FILETIME values.
 */
#include "kernel/file_attributes.h"

#include <cstdint>

namespace plat {

DWORD AttributesFromStat(const struct stat& info, const std::string& name) {
  DWORD attributes = 0;
  if (S_ISLNK(info.st_mode)) {
    attributes |= FILE_ATTRIBUTE_REPARSE_POINT;
  } else {
    if (S_ISDIR(info.st_mode)) attributes |= FILE_ATTRIBUTE_DIRECTORY;
    // Only the owner's write bit decides; group and others are not looked at.
    if ((info.st_mode & S_IWUSR) == 0) attributes |= FILE_ATTRIBUTE_READONLY;
  }
  if (!name.empty() && name[0] == '.' && name != "." && name != "..") attributes |= FILE_ATTRIBUTE_HIDDEN;
  // NORMAL is used only when no other bit is set.
  return attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
}

FILETIME FileTimeFromTimespec(const struct timespec& time) {
  // Seconds between 1601-01-01 and 1970-01-01.
  constexpr std::int64_t kEpochDifference = 11644473600LL;
  // Counts 100 ns ticks: 1970-01-01 plus 250 ns gives 116444736000000002.
  const std::int64_t ticks = (static_cast<std::int64_t>(time.tv_sec) + kEpochDifference) * 10000000LL +
                             time.tv_nsec / 100;
  // Times before 1601 become 0, as a negative count would wrap to a huge one.
  const auto value = static_cast<std::uint64_t>(ticks < 0 ? 0 : ticks);
  return FILETIME{static_cast<DWORD>(value & 0xFFFFFFFFu), static_cast<DWORD>(value >> 32)};
}

}  // namespace plat
