/*
 * Opens a ZIP archive and copies its central directory into a list once, so that lookups scan
 * memory and only extraction moves minizip's current entry. A lookup converts the wanted name to
 * the stored form and yields an index into that list, which `ExtractArchiveEntry` takes to jump
 * back to the entry through its saved position. Indexes stay valid until the archive is closed,
 * because the list does not change after opening. Stated sizes are compared with the source's real
 * size before a caller allocates anything.
 */
#include "ui/skin/SkinArchive.h"

#include <minizip/ioapi.h>
#include <minizip/unzip.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ui/skin/ArchiveSource.h"
#include "win32/kernel.h"

namespace SkinUI {
namespace {

// Longest name, in characters, that can be found, and its room in bytes
// once converted (terminator included).
constexpr int kMaxLookupChars = 255;
constexpr int kLookupBytes = MAX_PATH;
// Deflate turns at most 2 bits into 258 bytes.
constexpr ULONGLONG kMaxDeflateRatio = 1032;
constexpr ULONGLONG kDeflateSlack = 1024;
constexpr int kStored = 0;
constexpr int kDeflated = Z_DEFLATED;
// Bit 0 of the ZIP general-purpose flags marks an encrypted entry.
constexpr unsigned long kEncryptedFlag = 1;
// unzReadCurrentFile takes an unsigned count.
constexpr SIZE_T kMaxReadChunk = 1u << 30;

struct Entry {
  // Empty with `unmatchable` set when the stored name is too long for any
  // lookup to match it.
  std::string name;
  bool unmatchable = false;
  // minizip's bookmark for the entry, which lets extraction go straight to it without walking the
  // directory again.
  unz64_file_pos position{};
  ULONGLONG uncompressed_size = 0;
  ULONGLONG compressed_size = 0;
  int method = 0;
  bool encrypted = false;
};

unsigned char UpperAscii(unsigned char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

bool NamesMatch(const std::string& stored, const std::string& wanted, bool ignore_case) {
  // Equal lengths are also what makes indexing `wanted` by the stored length valid below.
  if (stored.size() != wanted.size()) return false;
  for (std::size_t i = 0; i < stored.size(); ++i) {
    unsigned char a = static_cast<unsigned char>(stored[i]);
    unsigned char b = static_cast<unsigned char>(wanted[i]);
    if (ignore_case) {
      a = UpperAscii(a);
      b = UpperAscii(b);
    }
    if (a != b) return false;
  }
  return true;
}

// Whether the stated size could come out of the stored bytes.
bool SizeFitsSource(const Entry& entry, ULONGLONG source_size) {
  if (entry.compressed_size > source_size) return false;
  if (entry.method == kStored) return entry.uncompressed_size <= entry.compressed_size;
  // 100 deflated bytes may claim up to 100 * 1032 + 1024 = 104224 bytes. The compressed size is
  // already held to the source's size here, which keeps the product far from 64-bit overflow.
  return entry.uncompressed_size <= entry.compressed_size * kMaxDeflateRatio + kDeflateSlack;
}

bool ToLookupName(LPCWSTR name, std::string* out) {
  if (name == nullptr || lstrlenW(name) > kMaxLookupChars) return false;
  char converted[kLookupBytes];
  // The length -1 converts the terminator too, so the count includes it: "title\bk.png" gives 13
  // bytes, of which 12 are kept. A result that does not fit the buffer returns 0 and counts as not
  // found.
  const int bytes = WideCharToMultiByte(CP_ACP, 0, name, -1, converted, kLookupBytes, nullptr, nullptr);
  if (bytes <= 0) return false;
  out->assign(converted, static_cast<std::size_t>(bytes - 1));
  std::replace(out->begin(), out->end(), '\\', '/');
  return true;
}

}  // namespace

class SkinArchive {
 public:
  std::unique_ptr<ArchiveSource> source;
  unzFile zip = nullptr;
  std::vector<Entry> entries;

  ~SkinArchive() {
    // `unzClose` calls back into `source` to close it. The destructor body runs before the members
    // are destroyed, so the source still exists at this point.
    if (zip != nullptr) unzClose(zip);
  }
};

namespace {

// Lists the central directory once. A directory that breaks off keeps the
// entries read before the break.
void ListEntries(SkinArchive* archive) {
  char name[kLookupBytes];
  for (int status = unzGoToFirstFile(archive->zip); status == UNZ_OK; status = unzGoToNextFile(archive->zip)) {
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(archive->zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) break;
    Entry entry;
    // minizip adds no terminator when a name fills the buffer, so the stated length is used
    // instead. A name of 260 bytes or more cannot equal a lookup name, which has at most 259; its
    // entry is still listed so that indexes and the count cover it.
    if (info.size_filename < sizeof name) {
      entry.name.assign(name, info.size_filename);
    } else {
      entry.unmatchable = true;
    }
    if (unzGetFilePos64(archive->zip, &entry.position) != UNZ_OK) break;
    entry.uncompressed_size = info.uncompressed_size;
    entry.compressed_size = info.compressed_size;
    entry.method = static_cast<int>(info.compression_method);
    entry.encrypted = (info.flag & kEncryptedFlag) != 0;
    archive->entries.push_back(std::move(entry));
  }
}

SkinArchive* OpenFromSource(std::unique_ptr<ArchiveSource> source) {
  auto archive = std::make_unique<SkinArchive>();
  archive->source = std::move(source);
  zlib_filefunc64_def functions{};
  archive->source->FillFunctions(&functions);
  // minizip copies the function table, so a local one will do. The first argument stands where a
  // file name would; `OpenSource` ignores it and works from `opaque`.
  archive->zip = unzOpen2_64(archive->source.get(), &functions);
  if (archive->zip == nullptr) return nullptr;
  ListEntries(archive.get());
  // Ownership passes to the caller, who ends it with `CloseArchive`. On the failure path above,
  // the source is freed together with the archive object.
  return archive.release();
}

}  // namespace

SkinArchive* OpenArchiveFile(LPCWSTR path) {
  if (path == nullptr || path[0] == u'\0' || lstrlenW(path) >= MAX_PATH) return nullptr;
  // The first call only measures. The flag makes an unpaired surrogate fail instead of being
  // replaced, which would name a different file.
  const int bytes = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, path, -1, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return nullptr;
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, path, -1, utf8.data(), bytes, nullptr, nullptr) != bytes) {
    return nullptr;
  }
  // Drops the terminator that the conversion counted.
  utf8.pop_back();
  std::replace(utf8.begin(), utf8.end(), '\\', '/');
  return OpenFromSource(ArchiveSource::ForFile(std::move(utf8)));
}

SkinArchive* OpenArchiveMemory(const void* bytes, SIZE_T size) {
  if (bytes == nullptr || size == 0) return nullptr;
  return OpenFromSource(ArchiveSource::ForMemory(bytes, size));
}

bool FindArchiveEntry(SkinArchive* archive, LPCWSTR name, bool ignore_case, ArchiveEntryInfo* entry) {
  std::string wanted;
  if (archive == nullptr || entry == nullptr || !ToLookupName(name, &wanted)) return false;
  for (std::size_t i = 0; i < archive->entries.size(); ++i) {
    const Entry& candidate = archive->entries[i];
    if (candidate.unmatchable || !NamesMatch(candidate.name, wanted, ignore_case)) continue;
    // `entry` is written only on a match; after a failed lookup it keeps its old contents.
    return GetArchiveEntry(archive, static_cast<int>(i), entry);
  }
  return false;
}

ArchiveExtractResult ExtractArchiveEntry(SkinArchive* archive, int index, void* buffer, SIZE_T size) {
  if (archive == nullptr || index < 0 || static_cast<std::size_t>(index) >= archive->entries.size() ||
      (buffer == nullptr && size != 0)) {
    return ArchiveExtractResult::kFailed;
  }
  Entry& entry = archive->entries[static_cast<std::size_t>(index)];
  // Refused before minizip's current entry is moved.
  if (entry.encrypted || (entry.method != kStored && entry.method != kDeflated)) return ArchiveExtractResult::kFailed;
  // Each call starts again at the entry's first byte, so a second call does not continue where the
  // previous one stopped.
  if (unzGoToFilePos64(archive->zip, &entry.position) != UNZ_OK || unzOpenCurrentFile(archive->zip) != UNZ_OK) {
    return ArchiveExtractResult::kFailed;
  }
  // A buffer of 100 bytes for an entry of 250 reads 100 and reports more data. A buffer larger
  // than the entry is filled only up to the stated size.
  const ULONGLONG wanted = std::min<ULONGLONG>(size, entry.uncompressed_size);
  auto* out = static_cast<unsigned char*>(buffer);
  ULONGLONG filled = 0;
  while (filled < wanted) {
    // minizip returns the byte count as an `int`, negative for errors, so a chunk must also stay
    // within that range.
    const auto chunk = static_cast<unsigned>(std::min<ULONGLONG>(wanted - filled, kMaxReadChunk));
    const int got = unzReadCurrentFile(archive->zip, out + filled, chunk);
    if (got <= 0) break;
    filled += static_cast<ULONGLONG>(got);
  }
  // Closing checks the CRC, but only once the whole entry has been read.
  const int closed = unzCloseCurrentFile(archive->zip);
  // The entry is closed before the outcome is judged, so a failed read does not leave it open for
  // the next call.
  if (filled < wanted || closed != UNZ_OK) return ArchiveExtractResult::kFailed;
  return wanted < entry.uncompressed_size ? ArchiveExtractResult::kFinishedWithMoreData
                                          : ArchiveExtractResult::kFinished;
}

void CloseArchive(SkinArchive* archive) { delete archive; }

SkinArchive* OpenSkinArchiveFile(LPCWSTR path) { return OpenArchiveFile(path); }

SkinArchive* OpenSkinArchiveMemory(const void* bytes, DWORD length) { return OpenArchiveMemory(bytes, length); }

void CloseSkinArchiveHandle(SkinArchive* archive) { CloseArchive(archive); }

int ArchiveEntryCount(const SkinArchive* archive) {
  return archive != nullptr ? static_cast<int>(archive->entries.size()) : 0;
}

bool GetArchiveEntry(const SkinArchive* archive, int index, ArchiveEntryInfo* entry) {
  // A null archive has a count of 0, and a negative index is caught before the cast to an unsigned
  // type.
  if (archive == nullptr || entry == nullptr || index < 0 || index >= ArchiveEntryCount(archive)) return false;
  const Entry& listed = archive->entries[static_cast<std::size_t>(index)];
  entry->index = index;
  entry->size = listed.uncompressed_size;
  // Encryption and unsupported methods are not reported here; they show up only when the entry is
  // extracted.
  entry->size_fits_archive = SizeFitsSource(listed, archive->source->Size());
  return true;
}

}  // namespace SkinUI
