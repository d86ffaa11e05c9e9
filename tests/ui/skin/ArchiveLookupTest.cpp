// Entry lookup: back-slashes, ASCII-only case folding, the length limits in
// characters and in converted bytes, and which of several matches is taken.
#include <gtest/gtest.h>

#include <string>

#include "tests/ui/skin/ArchiveTestSupport.h"
#include "ui/skin/SkinArchive.h"

namespace SkinUI {
namespace {

using archivetest::MakeZip;
using archivetest::TestEntry;

struct ArchiveCloser {
  void operator()(SkinArchive* archive) const { CloseArchive(archive); }
};
using ArchivePtr = std::unique_ptr<SkinArchive, ArchiveCloser>;

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Entries in central-directory order; indexes below refer to it.
const std::vector<TestEntry>& LookupEntries() {
  static const std::vector<TestEntry> entries = {
      {"title/bk.jpg", "background"},
      {"A.xml", "upper"},
      {"a.xml", "lower"},
      {"\xc3\xa9t\xc3\xa9.png", "accented"},                     // "été.png"
      {Repeat("n", 255), "255 characters"},
      {Repeat("m", 256), "256 characters"},
      {Repeat("\xe4\xb8\xad", 86), "86 CJK characters, 258 bytes"},  // "中" x 86
      {Repeat("\xe6\x96\x87", 87), "87 CJK characters, 261 bytes"},  // "文" x 87
      {"title/", ""},
  };
  return entries;
}

TEST(ArchiveLookup, NamesAsSkinsWriteThem) {
  const archivetest::Bytes zip = MakeZip(LookupEntries());
  ArchivePtr archive(OpenArchiveMemory(zip.data(), zip.size()));
  ASSERT_NE(archive, nullptr);

  struct LookupCase {
    std::u16string name;
    bool ignore_case;
    int index;  // -1: not found
  };
  const LookupCase cases[] = {
      {u"title/bk.jpg", true, 0},
      {u"title\\bk.jpg", true, 0},
      {u"TITLE/BK.JPG", true, 0},
      {u"TITLE\\Bk.Jpg", true, 0},
      {u"TITLE/BK.JPG", false, -1},
      {u"title\\bk.jpg", false, 0},
      {u"title/bk", true, -1},
      {u"title/bk.jpg ", true, -1},
      {u"bk.jpg", true, -1},
      // Both spellings fold to the first entry in directory order.
      {u"a.xml", true, 1},
      {u"a.xml", false, 2},
      {u"A.XML", false, -1},
      // Only ASCII letters fold: "ÉTÉ.PNG" does not find "été.png".
      {u"été.png", false, 3},
      {u"été.PNG", true, 3},
      {u"ÉTÉ.PNG", true, -1},
      {std::u16string(255, u'n'), true, 4},
      {std::u16string(256, u'm'), true, -1},
      {std::u16string(86, u'中'), true, 6},
      {std::u16string(87, u'文'), true, -1},
      {u"title/", true, 8},
      {u"title\\", true, 8},
      {u"", true, -1},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(std::string(c.name.begin(), c.name.begin() + std::min<std::size_t>(c.name.size(), 20)));
    ArchiveEntryInfo entry;
    const bool found = FindArchiveEntry(archive.get(), c.name.c_str(), c.ignore_case, &entry);
    EXPECT_EQ(found, c.index >= 0);
    if (found) {
      EXPECT_EQ(entry.index, c.index);
      EXPECT_EQ(entry.size, LookupEntries()[static_cast<std::size_t>(c.index)].data.size());
    }
  }
  EXPECT_FALSE(FindArchiveEntry(archive.get(), nullptr, true, nullptr));
  ArchiveEntryInfo entry;
  EXPECT_FALSE(FindArchiveEntry(nullptr, u"a.xml", true, &entry));
}

}  // namespace
}  // namespace SkinUI
