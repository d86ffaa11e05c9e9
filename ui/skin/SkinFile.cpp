#include "ui/skin/SkinFile.h"

#include <algorithm>
#include <new>

#include "ui/core/ProcessSettings.h"
#include "ui/core/UIString.h"
#include "ui/skin/SkinArchive.h"
#include "ui/skin/SkinArchiveSelection.h"
#include "win32/kernel.h"

namespace SkinUI {
namespace {

constexpr DWORD kMaxReadChunk = 1u << 30;

// A failure carries no block and a size of 0.
SkinFileBytes Failure(SkinFileError error) {
  SkinFileBytes result;
  result.error = error;
  return result;
}

bool WithinLimits(ULONGLONG size, SIZE_T size_limit) {
  // A limit of 4194304 accepts a file of exactly that size and rejects 4194305. With
  // `kNoSkinFileSizeLimit` the first test passes for any file and the fixed ceiling decides.
  // Passing this test also means the later cast to `SIZE_T` loses nothing.
  return size <= size_limit && size <= kLargestSkinFile;
}

// An allocation that fails reports too large rather than ending the process.
SkinFileBytes Allocate(ULONGLONG size) {
  SkinFileBytes result;
  // The bytes start uninitialised, so the block may be handed out only after it has been filled to
  // `size`.
  result.bytes.reset(new (std::nothrow) BYTE[static_cast<SIZE_T>(size)]);
  if (!result.bytes) return Failure(SkinFileError::kTooLarge);
  result.size = static_cast<SIZE_T>(size);
  return result;
}

class FileCloser {
 public:
  explicit FileCloser(HANDLE file) : file_(file) {}
  ~FileCloser() { CloseHandle(file_); }
  FileCloser(const FileCloser&) = delete;
  FileCloser& operator=(const FileCloser&) = delete;

 private:
  HANDLE file_;
};

SkinFileBytes ReadWholeFile(LPCWSTR path, SIZE_T size_limit) {
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return Failure(SkinFileError::kOpenFile);
  FileCloser closer(file);

  DWORD high = 0;
  const DWORD low = GetFileSize(file, &high);
  // 0xFFFFFFFF can also be the true low half of a large size, so only the last error tells a
  // failure apart.
  if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) return Failure(SkinFileError::kTooLarge);
  // A high half of 1 and a low half of 5 give 4294967301 bytes.
  const ULONGLONG size = static_cast<ULONGLONG>(high) << 32 | low;
  if (size == 0) return Failure(SkinFileError::kEmpty);
  if (!WithinLimits(size, size_limit)) return Failure(SkinFileError::kTooLarge);

  SkinFileBytes result = Allocate(size);
  if (!result.ok()) return result;
  SIZE_T done = 0;
  while (done < result.size) {
    const DWORD chunk = static_cast<DWORD>(std::min<SIZE_T>(result.size - done, kMaxReadChunk));
    DWORD got = 0;
    // A successful read of zero bytes means the file ended early; without that test the loop would
    // not end.
    if (!ReadFile(file, result.bytes.get() + done, chunk, &got, nullptr) || got == 0) break;
    done += got;
  }
  if (done < result.size) return Failure(SkinFileError::kRead);
  return result;
}

struct ArchiveCloser {
  void operator()(SkinArchive* archive) const { CloseArchive(archive); }
};

SkinFileBytes ReadArchiveEntry(LPCWSTR name, SIZE_T size_limit) {
  std::unique_ptr<SkinArchive, ArchiveCloser> opened_for_this_read;
  SkinArchive* archive = nullptr;
  if (SkinArchiveSelection::IsKeptOpen()) {
    archive = SkinArchiveSelection::Held();
  } else {
    CUIString path = ProcessSettings::SkinFolder();
    path += SkinArchiveSelection::Name();
    opened_for_this_read.reset(OpenArchiveFile(path.Data()));
    archive = opened_for_this_read.get();
  }
  if (archive == nullptr) return Failure(SkinFileError::kOpenArchive);

  ArchiveEntryInfo entry;
  if (!FindArchiveEntry(archive, name, true, &entry)) return Failure(SkinFileError::kNoEntry);
  if (entry.size == 0) return Failure(SkinFileError::kEmpty);
  if (!WithinLimits(entry.size, size_limit)) return Failure(SkinFileError::kTooLarge);
  if (!entry.size_fits_archive) return Failure(SkinFileError::kExtract);

  SkinFileBytes result = Allocate(entry.size);
  if (!result.ok()) return result;
  if (ExtractArchiveEntry(archive, entry.index, result.bytes.get(), result.size) == ArchiveExtractResult::kFailed) {
    return Failure(SkinFileError::kExtract);
  }
  return result;
}

}  // namespace

SkinFileBytes ReadSkinFile(LPCWSTR name, SIZE_T size_limit) {
  if (!SkinArchiveSelection::Name().IsEmpty()) return ReadArchiveEntry(name, size_limit);
  CUIString path = ProcessSettings::SkinFolder();
  path += name;
  return ReadWholeFile(path.Data(), size_limit);
}

SkinFileBytes ReadSkinFileOrPlainPath(LPCWSTR name) {
  SkinFileBytes result = ReadSkinFile(name, kNoSkinFileSizeLimit);
  // Any failure leads to the second attempt, and the caller then sees that attempt's error: a name
  // missing from the archive and also from disk reports `kOpenFile`, not `kNoEntry`.
  if (result.ok() || name == nullptr || name[0] == u'\0') return result;
  return ReadWholeFile(name, kNoSkinFileSizeLimit);
}

const char* SkinFileErrorMessage(SkinFileError error) {
  switch (error) {
    case SkinFileError::kNone: return "";
    case SkinFileError::kOpenFile: return "Error opening file";
    case SkinFileError::kEmpty: return "File is empty";
    case SkinFileError::kTooLarge: return "File too large";
    case SkinFileError::kRead: return "Could not read file";
    case SkinFileError::kOpenArchive: return "Error opening zip file";
    case SkinFileError::kNoEntry: return "Could not find ziped file";
    case SkinFileError::kExtract: return "Could not unzip file";
  }
  // Reached only for a value outside the enumeration.
  return "";
}

}  // namespace SkinUI
