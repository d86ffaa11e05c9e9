// The skin archive: an open ZIP archive read through minizip, from a file or
// from a memory block that the archive does not own. Entries are stored
// (method 0) or deflated (method 8).
//
// Entry lookup lets skins write back-slashes although archives store forward
// slashes: a name of 256 characters or more is never found; the name is
// converted to the active code page (at most 259 bytes, else not found);
// every '\' becomes '/'; the entries are compared in central-directory
// order, byte by byte, with ASCII letters folded to capitals when case is
// ignored (no other folding); the first match counts.
//
// UI thread only: each lookup and extraction moves the archive's current
// entry, so reads must not overlap.
#pragma once

#include "win32/types.h"

namespace SkinUI {

class SkinArchive;

struct ArchiveEntryInfo {
  int index = -1;
  // The uncompressed size the archive states.
  ULONGLONG size = 0;
  // False when that size cannot come out of the bytes the archive holds (a
  // stored entry larger than its data, a deflated one beyond the format's
  // greatest ratio, data beyond the archive's end): the archive lies, and
  // no buffer should be allocated for it.
  bool size_fits_archive = false;
};

enum class ArchiveExtractResult {
  kFinished,
  // The buffer is full and the entry has more.
  kFinishedWithMoreData,
  kFailed,
};

// Null when the file cannot be opened or is no ZIP archive.
SkinArchive* OpenArchiveFile(LPCWSTR path);
// `bytes` must stay valid until the archive is closed.
SkinArchive* OpenArchiveMemory(const void* bytes, SIZE_T size);
bool FindArchiveEntry(SkinArchive* archive, LPCWSTR name, bool ignore_case, ArchiveEntryInfo* entry);
// Inflates the entry into the buffer. Failed also covers a CRC mismatch,
// data that ends before the stated size, an encrypted entry and any method
// but stored and deflated.
ArchiveExtractResult ExtractArchiveEntry(SkinArchive* archive, int index, void* buffer, SIZE_T size);
void CloseArchive(SkinArchive* archive);

// The names the archive selection opens and closes with
// (ui/skin/SkinArchiveSelection.cpp).
SkinArchive* OpenSkinArchiveFile(LPCWSTR path);
SkinArchive* OpenSkinArchiveMemory(const void* bytes, DWORD length);
void CloseSkinArchiveHandle(SkinArchive* archive);

// The entries as listed from the central directory (one that breaks off
// keeps those before the break), for tools and checks that walk them all.
int ArchiveEntryCount(const SkinArchive* archive);
bool GetArchiveEntry(const SkinArchive* archive, int index, ArchiveEntryInfo* entry);

}  // namespace SkinUI
