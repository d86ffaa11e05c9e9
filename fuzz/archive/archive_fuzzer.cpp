// Fuzz target for the skin archive: the input is opened as an archive in
// memory, looked up by a few names, and every listed entry is extracted
// whole and in part. Results are checked against each other; a broken
// invariant aborts, so the fuzzer reports it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <new>

#include "ui/skin/SkinArchive.h"

namespace {

using SkinUI::ArchiveEntryInfo;
using SkinUI::ArchiveExtractResult;
using SkinUI::SkinArchive;

// Enough entries to reach every code path; more only slow the fuzzer down.
constexpr int kMaxEntries = 64;
constexpr std::size_t kPartialBytes = 7;

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "archive_fuzzer: broken invariant: %s\n", what);
  std::abort();
}

void ExtractEntry(SkinArchive* archive, const ArchiveEntryInfo& entry) {
  // Sizes the archive cannot back are never allocated, like the skin reader.
  if (!entry.size_fits_archive || entry.size > SIZE_MAX / 2) return;
  const std::size_t size = static_cast<std::size_t>(entry.size);
  std::unique_ptr<unsigned char[]> whole(new (std::nothrow) unsigned char[size + 1]);
  if (!whole) return;
  const ArchiveExtractResult first = ExtractArchiveEntry(archive, entry.index, whole.get(), size);
  Check(first != ArchiveExtractResult::kFinishedWithMoreData, "a buffer of the stated size had data left");

  // A second extraction gives the same result and the same bytes.
  std::unique_ptr<unsigned char[]> again(new (std::nothrow) unsigned char[size + 1]);
  if (!again) return;
  Check(ExtractArchiveEntry(archive, entry.index, again.get(), size) == first, "extraction is not repeatable");
  if (first == ArchiveExtractResult::kFinished) {
    for (std::size_t i = 0; i < size; ++i) Check(whole[i] == again[i], "extraction gave other bytes");
  }

  // A smaller buffer gets the first bytes and reports the rest.
  if (size > kPartialBytes) {
    unsigned char part[kPartialBytes];
    const ArchiveExtractResult partial = ExtractArchiveEntry(archive, entry.index, part, sizeof part);
    if (first == ArchiveExtractResult::kFinished) {
      Check(partial == ArchiveExtractResult::kFinishedWithMoreData, "a whole entry failed in part");
      for (std::size_t i = 0; i < sizeof part; ++i) Check(part[i] == whole[i], "the first bytes differ");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SkinArchive* archive = SkinUI::OpenArchiveMemory(data, size);
  if (archive == nullptr) return 0;

  static const char16_t* const kNames[] = {u"login.xml", u"LOGIN.XML", u"title\\bk.png", u"title/", u"a", u""};
  for (const char16_t* name : kNames) {
    for (bool ignore_case : {false, true}) {
      ArchiveEntryInfo found;
      if (!SkinUI::FindArchiveEntry(archive, name, ignore_case, &found)) continue;
      ArchiveEntryInfo listed;
      Check(SkinUI::GetArchiveEntry(archive, found.index, &listed), "a found entry is not listed");
      Check(listed.size == found.size && listed.size_fits_archive == found.size_fits_archive,
            "lookup and listing disagree");
    }
  }

  const int count = SkinUI::ArchiveEntryCount(archive);
  for (int index = 0; index < count && index < kMaxEntries; ++index) {
    ArchiveEntryInfo entry;
    Check(SkinUI::GetArchiveEntry(archive, index, &entry) && entry.index == index, "a listed entry is missing");
    ExtractEntry(archive, entry);
  }
  ArchiveEntryInfo beyond;
  Check(!SkinUI::GetArchiveEntry(archive, count, &beyond), "an entry past the end");
  unsigned char byte = 0;
  Check(ExtractArchiveEntry(archive, count, &byte, 1) == ArchiveExtractResult::kFailed, "extracted past the end");
  SkinUI::CloseArchive(archive);
  return 0;
}
