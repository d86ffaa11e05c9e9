// Opening archives and extracting entries: whole, in part, and from archives
// that are cut short or lie about their entries.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/ui/skin/ArchiveTestSupport.h"
#include "ui/skin/SkinArchive.h"

namespace SkinUI {
namespace {

using archivetest::Bytes;
using archivetest::MakeZip;
using archivetest::TestEntry;
using skinpack::EntryMethod;

struct ArchiveCloser {
  void operator()(SkinArchive* archive) const { CloseArchive(archive); }
};
using ArchivePtr = std::unique_ptr<SkinArchive, ArchiveCloser>;

std::string Pattern(std::size_t size) {
  std::string text;
  for (std::size_t i = 0; i < size; ++i) text += static_cast<char>('a' + (i * 7 + i / 13) % 26);
  return text;
}

const std::string kLayout = "<Window size=\"996,681\">" + Pattern(3000) + "</Window>";
const std::string kImage = "\x89PNG" + Pattern(500);

Bytes TwoEntryZip() {
  return MakeZip({{"login.xml", kLayout, EntryMethod::kDeflated}, {"title/bk.png", kImage, EntryMethod::kStored}});
}

ArchiveExtractResult ExtractAll(SkinArchive* archive, int index, std::string* out, std::size_t size) {
  out->assign(size, '\0');
  return ExtractArchiveEntry(archive, index, out->data(), size);
}

TEST(ArchiveExtract, StoredAndDeflatedEntriesWholeAndInPart) {
  const Bytes zip = TwoEntryZip();
  ArchivePtr archive(OpenArchiveMemory(zip.data(), zip.size()));
  ASSERT_NE(archive, nullptr);
  ASSERT_EQ(ArchiveEntryCount(archive.get()), 2);
  for (const std::string* expected : {&kLayout, &kImage}) {
    const int index = expected == &kLayout ? 0 : 1;
    SCOPED_TRACE(index);
    ArchiveEntryInfo entry;
    ASSERT_TRUE(GetArchiveEntry(archive.get(), index, &entry));
    EXPECT_EQ(entry.size, expected->size());
    EXPECT_TRUE(entry.size_fits_archive);
    std::string data;
    EXPECT_EQ(ExtractAll(archive.get(), index, &data, expected->size()), ArchiveExtractResult::kFinished);
    EXPECT_EQ(data, *expected);
    EXPECT_EQ(ExtractAll(archive.get(), index, &data, 100), ArchiveExtractResult::kFinishedWithMoreData);
    EXPECT_EQ(data, expected->substr(0, 100));
    // A larger buffer takes the whole entry and nothing more.
    EXPECT_EQ(ExtractAll(archive.get(), index, &data, expected->size() + 10), ArchiveExtractResult::kFinished);
    EXPECT_EQ(data.substr(0, expected->size()), *expected);
    EXPECT_EQ(data.substr(expected->size()), std::string(10, '\0'));
  }
  // Extracting one entry after the other moves between them freely.
  std::string data;
  EXPECT_EQ(ExtractAll(archive.get(), 0, &data, kLayout.size()), ArchiveExtractResult::kFinished);
  EXPECT_EQ(data, kLayout);
  std::string none;
  EXPECT_EQ(ExtractAll(archive.get(), 2, &none, 1), ArchiveExtractResult::kFailed);
  EXPECT_EQ(ExtractAll(archive.get(), -1, &none, 1), ArchiveExtractResult::kFailed);
  EXPECT_EQ(ExtractArchiveEntry(archive.get(), 0, nullptr, 4), ArchiveExtractResult::kFailed);
}

TEST(ArchiveExtract, ThingsThatAreNoArchive) {
  const Bytes zip = TwoEntryZip();
  const Bytes text = archivetest::ToBytes("login.xml is not in here");
  EXPECT_EQ(OpenArchiveMemory(nullptr, 100), nullptr);
  EXPECT_EQ(OpenArchiveMemory(zip.data(), 0), nullptr);
  EXPECT_EQ(OpenArchiveMemory(text.data(), text.size()), nullptr);
  // Without its end record the archive cannot be found.
  EXPECT_EQ(OpenArchiveMemory(zip.data(), zip.size() - 10), nullptr);

  archivetest::TempFolder folder;
  folder.Write("skin.zip", zip);
  folder.Write("text.zip", text);
  ArchivePtr from_file(OpenArchiveFile((folder.WidePath() + u"skin.zip").c_str()));
  ASSERT_NE(from_file, nullptr);
  EXPECT_EQ(ArchiveEntryCount(from_file.get()), 2);
  std::string data;
  EXPECT_EQ(ExtractAll(from_file.get(), 1, &data, kImage.size()), ArchiveExtractResult::kFinished);
  EXPECT_EQ(data, kImage);
  // Back-slashes are path separators, as everywhere on the platform.
  std::u16string with_backslash = folder.WidePath();
  with_backslash.back() = u'\\';
  EXPECT_NE(ArchivePtr(OpenArchiveFile((with_backslash + u"skin.zip").c_str())), nullptr);
  EXPECT_EQ(OpenArchiveFile((folder.WidePath() + u"missing.zip").c_str()), nullptr);
  EXPECT_EQ(OpenArchiveFile((folder.WidePath() + u"text.zip").c_str()), nullptr);
  EXPECT_EQ(OpenArchiveFile(folder.WidePath().c_str()), nullptr);
  EXPECT_EQ(OpenArchiveFile(u""), nullptr);
  EXPECT_EQ(OpenArchiveFile(nullptr), nullptr);
}

struct LieCase {
  const char* label;
  int index;  // the entry the lie is about
  std::function<void(Bytes*)> lie;
  bool size_fits_archive;
};

TEST(ArchiveExtract, LyingEntriesFailCleanly) {
  const Bytes good = TwoEntryZip();
  const auto central = [&](int index) { return archivetest::CentralRecordOf(good, index); };
  const auto local = [&](int index) { return archivetest::LocalHeaderOf(good, index); };
  using archivetest::PutU16;
  using archivetest::PutU32;
  const LieCase cases[] = {
      {"wrong CRC, deflated", 0,
       [&](Bytes* z) { PutU32(z, central(0) + archivetest::kCentralCrc, 0x12345678); }, true},
      {"wrong CRC, stored", 1,
       [&](Bytes* z) { PutU32(z, central(1) + archivetest::kCentralCrc, 0x12345678); }, true},
      {"flipped data byte, stored", 1, [&](Bytes* z) { (*z)[local(1) + 30 + 12 + 40] ^= 1; }, true},
      {"stated size above the data, deflated", 0,
       [&](Bytes* z) { PutU32(z, central(0) + archivetest::kCentralUncompressedSize, kLayout.size() + 1); }, true},
      {"stated size below the data, deflated", 0,
       [&](Bytes* z) { PutU32(z, central(0) + archivetest::kCentralUncompressedSize, kLayout.size() - 1); }, true},
      {"stored entry larger than its data", 1,
       [&](Bytes* z) { PutU32(z, central(1) + archivetest::kCentralUncompressedSize, kImage.size() + 1); }, false},
      {"beyond the greatest deflate ratio", 0,
       [&](Bytes* z) { PutU32(z, central(0) + archivetest::kCentralUncompressedSize, 0xFFFFFFF0u); }, false},
      {"compressed data beyond the archive", 0,
       [&](Bytes* z) { PutU32(z, central(0) + archivetest::kCentralCompressedSize, 0x00FFFFFFu); }, false},
      {"unknown method", 0,
       [&](Bytes* z) {
         PutU16(z, central(0) + archivetest::kCentralMethod, 12);
         PutU16(z, local(0) + archivetest::kLocalMethod, 12);
       },
       true},
      {"methods of the two headers differ", 0, [&](Bytes* z) { PutU16(z, local(0) + archivetest::kLocalMethod, 0); },
       true},
      {"encrypted", 0,
       [&](Bytes* z) {
         (*z)[central(0) + archivetest::kCentralFlags] |= 1;
         (*z)[local(0) + 6] |= 1;
       },
       true},
      {"local header overwritten", 1, [&](Bytes* z) { PutU32(z, local(1), 0); }, true},
  };
  for (const LieCase& c : cases) {
    SCOPED_TRACE(c.label);
    Bytes zip = good;
    c.lie(&zip);
    ArchivePtr archive(OpenArchiveMemory(zip.data(), zip.size()));
    ASSERT_NE(archive, nullptr);
    ArchiveEntryInfo entry;
    ASSERT_TRUE(GetArchiveEntry(archive.get(), c.index, &entry));
    EXPECT_EQ(entry.size_fits_archive, c.size_fits_archive);
    if (entry.size_fits_archive) {
      std::string data;
      EXPECT_EQ(ExtractAll(archive.get(), c.index, &data, static_cast<std::size_t>(entry.size)),
                ArchiveExtractResult::kFailed);
    }
    // The other entry is not affected.
    const int other = 1 - c.index;
    const std::string& expected = other == 0 ? kLayout : kImage;
    std::string data;
    EXPECT_EQ(ExtractAll(archive.get(), other, &data, expected.size()), ArchiveExtractResult::kFinished);
    EXPECT_EQ(data, expected);
  }
}

TEST(ArchiveExtract, ArchivesCutShort) {
  const Bytes good = TwoEntryZip();
  {
    SCOPED_TRACE("the directory claims more entries than it holds");
    Bytes zip = good;
    const std::size_t end = archivetest::EndRecordOf(zip);
    archivetest::PutU16(&zip, end + archivetest::kEndEntryCount - 2, 3);
    archivetest::PutU16(&zip, end + archivetest::kEndEntryCount, 3);
    ArchivePtr archive(OpenArchiveMemory(zip.data(), zip.size()));
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(ArchiveEntryCount(archive.get()), 2);
  }
  {
    SCOPED_TRACE("the second directory record is broken");
    Bytes zip = good;
    archivetest::PutU32(&zip, archivetest::CentralRecordOf(zip, 1), 0);
    ArchivePtr archive(OpenArchiveMemory(zip.data(), zip.size()));
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(ArchiveEntryCount(archive.get()), 1);
    ArchiveEntryInfo entry;
    EXPECT_TRUE(FindArchiveEntry(archive.get(), u"login.xml", true, &entry));
    EXPECT_FALSE(FindArchiveEntry(archive.get(), u"title\\bk.png", true, &entry));
  }
  {
    SCOPED_TRACE("the deflated data ends early");
    Bytes zip = good;
    const std::size_t central = archivetest::CentralRecordOf(zip, 0);
    const std::uint32_t compressed = archivetest::GetU32(zip, central + archivetest::kCentralCompressedSize);
    archivetest::PutU32(&zip, central + archivetest::kCentralCompressedSize, compressed / 2);
    ArchivePtr archive(OpenArchiveMemory(zip.data(), zip.size()));
    ASSERT_NE(archive, nullptr);
    std::string data;
    EXPECT_EQ(ExtractAll(archive.get(), 0, &data, kLayout.size()), ArchiveExtractResult::kFailed);
  }
}

}  // namespace
}  // namespace SkinUI
