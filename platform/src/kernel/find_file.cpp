// Folder enumeration: FindFirstFileW, FindNextFileW, FindClose.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "kernel/file_attributes.h"
#include "kernel/handle_table.h"
#include "kernel/path.h"
#include "kernel/unicode.h"
#include "kernel/utf.h"
#include "win32/kernel.h"

namespace {

// Lists the entries of a folder that match a pattern. FindFirstFileW splits the path into folder
// and name pattern, reads the whole folder into FoundEntry records, reports the first and
// registers the rest as a FindObject. FindNextFileW steps through that snapshot without going back
// to the disk, so attributes and sizes are those of the moment the search began. FindClose gives
// up the handle.
struct FoundEntry {
  std::u16string name;
  DWORD attributes = 0;
  std::uint64_t size = 0;
  FILETIME created{};
  FILETIME accessed{};
  FILETIME written{};
};

// A snapshot taken when the search starts, so deleting entries while
// walking cannot disturb it.
class FindObject final : public plat::KernelObject {
 public:
  explicit FindObject(std::vector<FoundEntry> entries) : entries_(std::move(entries)) {}
  // The pointer leads into entries_, which does not change after construction, so it holds as long
  // as the object lives.
  const FoundEntry* Next() { return next_ < entries_.size() ? &entries_[next_++] : nullptr; }

 private:
  std::vector<FoundEntry> entries_;
  std::size_t next_ = 0;
};

// '*' matches any run, '?' one unit; letters match ignoring case.
bool MatchesPattern(const char16_t* pattern, const char16_t* name) {
  // These remember the last '*' and where its run ends in the name. On a mismatch the run grows by
  // one unit and matching restarts behind the star. For "a*bc" and "abbc", 'c' fails on the second
  // 'b'; the run then takes the first 'b' and "bc" matches the rest.
  const char16_t* star = nullptr;
  const char16_t* resume = nullptr;
  while (*name != u'\0') {
    if (*pattern == u'*') {
      star = pattern++;
      resume = name;
    } else if (*pattern == u'?' || (*pattern != u'\0' && plat::ToLowerChar(*pattern) == plat::ToLowerChar(*name))) {
      ++pattern;
      ++name;
    } else if (star != nullptr) {
      // Going back to the last star is enough, as a longer run for an earlier one could not match
      // anything more.
      pattern = star + 1;
      name = ++resume;
    } else {
      return false;
    }
  }
  while (*pattern == u'*') ++pattern;
  // The name is used up, so anything but stars left in the pattern means no match.
  return *pattern == u'\0';
}

bool HasWildcard(const std::string& text) { return text.find_first_of("*?") != std::string::npos; }

void Fill(const FoundEntry& entry, WIN32_FIND_DATAW* data) {
  *data = WIN32_FIND_DATAW{};
  data->dwFileAttributes = entry.attributes;
  data->ftCreationTime = entry.created;
  data->ftLastAccessTime = entry.accessed;
  data->ftLastWriteTime = entry.written;
  data->nFileSizeHigh = static_cast<DWORD>(entry.size >> 32);
  data->nFileSizeLow = static_cast<DWORD>(entry.size & 0xFFFFFFFFu);
  // The name and its terminator fit because FindFirstFileW leaves out names of MAX_PATH units or
  // more.
  entry.name.copy(data->cFileName, entry.name.size());
  data->cFileName[entry.name.size()] = u'\0';
}

HANDLE Fail(DWORD error) {
  SetLastError(error);
  return INVALID_HANDLE_VALUE;
}

}  // namespace

HANDLE FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW data) {
  if (data == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  std::string native;
  if (!plat::ToNativePath(pattern, &native)) return INVALID_HANDLE_VALUE;
  const std::size_t slash = native.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : native.substr(0, slash));
  const std::string name_pattern = slash == std::string::npos ? native : native.substr(slash + 1);
  // Wildcards are allowed only in the last part of the path.
  if (HasWildcard(folder)) return Fail(ERROR_INVALID_NAME);
  if (name_pattern.empty()) return Fail(ERROR_FILE_NOT_FOUND);
  // "*.*" means every name, with or without a dot.
  const std::u16string wide_pattern = name_pattern == "*.*" ? u"*" : plat::Utf8ToUtf16String(name_pattern);

  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) {
    const int error = errno;
    // ENOENT here concerns the folder, not an entry in it, hence the path error.
    return Fail(error == ENOENT ? ERROR_PATH_NOT_FOUND : plat::ErrorFromErrno(error, folder));
  }
  std::vector<FoundEntry> dots;
  std::vector<FoundEntry> others;
  while (const dirent* item = readdir(dir)) {
    const std::string name = item->d_name;
    FoundEntry entry;
    entry.name = plat::Utf8ToUtf16String(name);
    if (entry.name.size() >= MAX_PATH || !MatchesPattern(wide_pattern.c_str(), entry.name.c_str())) continue;
    struct stat info;
    // Links are described as themselves and not as their targets.
    if (fstatat(dirfd(dir), item->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;  // gone meanwhile
    entry.attributes = plat::AttributesFromStat(info, name);
    entry.size = S_ISREG(info.st_mode) ? static_cast<std::uint64_t>(info.st_size) : 0;
    entry.created = plat::FileTimeFromTimespec(info.st_ctim);
    entry.accessed = plat::FileTimeFromTimespec(info.st_atim);
    entry.written = plat::FileTimeFromTimespec(info.st_mtim);
    // readdir() gives no fixed order, so "." is put at the front and ".." after it, ahead of all
    // other names.
    if (name == ".") dots.insert(dots.begin(), std::move(entry));
    else if (name == "..") dots.push_back(std::move(entry));
    else others.push_back(std::move(entry));
  }
  closedir(dir);
  for (FoundEntry& entry : others) dots.push_back(std::move(entry));
  // A search without matches gets no handle; past this point Next() has an entry to return.
  if (dots.empty()) return Fail(ERROR_FILE_NOT_FOUND);

  auto search = std::make_shared<FindObject>(std::move(dots));
  Fill(*search->Next(), data);
  return plat::RegisterHandle(plat::HandleKind::kFind, std::move(search));
}

BOOL FindNextFileW(HANDLE find, LPWIN32_FIND_DATAW data) {
  const auto search = plat::LookUpHandleAs<FindObject>(find, plat::HandleKind::kFind);
  if (search == nullptr) return FALSE;
  if (data == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const FoundEntry* entry = search->Next();
  if (entry == nullptr) {
    SetLastError(ERROR_NO_MORE_FILES);
    return FALSE;
  }
  Fill(*entry, data);
  return TRUE;
}

BOOL FindClose(HANDLE find) {
  // Only the snapshot is left to free, as the directory stream was closed when the search began.
  return plat::TakeHandle(find, plat::HandleKind::kFind) != nullptr ? TRUE : FALSE;
}
