// ReadSkinFile in folder and archive mode: the failure reasons with their
// messages, the 4 MiB layout limit, and sizes that cannot be held.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/ui/skin/SkinFileFixture.h"

namespace archivetest {
namespace {

using SkinUI::CWindowManagerUI;
using SkinUI::kLayoutFileSizeLimit;
using skinpack::EntryMethod;

enum class Mode { kFolder, kArchiveKeptOpen, kArchivePerRead, kMemory };

const char* ModeName(Mode mode) {
  switch (mode) {
    case Mode::kFolder: return "folder";
    case Mode::kArchiveKeptOpen: return "archive kept open";
    case Mode::kArchivePerRead: return "archive per read";
    case Mode::kMemory: return "archive in memory";
  }
  return "";
}

class SkinFileTest : public SkinFileFixture {
 protected:
  // Puts the files into the skin as `mode` reads them and selects it.
  void Install(Mode mode, const std::vector<TestEntry>& files) {
    if (mode == Mode::kFolder) {
      for (const TestEntry& file : files) skin_.Write(file.name, ToBytes(file.data));
      return;
    }
    Install(mode, MakeZip(files));
  }
  void Install(Mode mode, const Bytes& zip) {
    memory_ = zip;
    skin_.Write("skin.zip", zip);
    if (mode == Mode::kArchiveKeptOpen) CWindowManagerUI::UseSkinArchiveFile(u"skin.zip", true);
    if (mode == Mode::kArchivePerRead) CWindowManagerUI::UseSkinArchiveFile(u"skin.zip", false);
    if (mode == Mode::kMemory) {
      CWindowManagerUI::UseSkinArchiveMemory(memory_.data(), static_cast<DWORD>(memory_.size()));
    }
  }

  Bytes memory_;
};

constexpr Mode kAllModes[] = {Mode::kFolder, Mode::kArchiveKeptOpen, Mode::kArchivePerRead, Mode::kMemory};

TEST_F(SkinFileTest, ReadsInEveryMode) {
  for (Mode mode : kAllModes) {
    SCOPED_TRACE(ModeName(mode));
    // Each case from fresh settings, the archive it selected closed after it.
    const test_support::FreshProcessSettings fresh;
    SetUp();
    Install(mode, {{"login.xml", "<Window/>"}, {"title/bk.png", "png bytes", EntryMethod::kStored}});
    EXPECT_EQ(Read(u"login.xml", kLayoutFileSizeLimit), "<Window/>");
    EXPECT_EQ(Read(u"title\\bk.png"), "png bytes");
    EXPECT_EQ(Read(u"title/bk.png"), "png bytes");
  }
}

TEST_F(SkinFileTest, EmptyAndMissingFilesInEveryMode) {
  for (Mode mode : kAllModes) {
    SCOPED_TRACE(ModeName(mode));
    // Each case from fresh settings, the archive it selected closed after it.
    const test_support::FreshProcessSettings fresh;
    SetUp();
    Install(mode, {{"empty.xml", ""}, {"title/empty.png", "", EntryMethod::kStored}, {"title/x.png", "x"}});
    EXPECT_EQ(Read(u"empty.xml", kLayoutFileSizeLimit), "<File is empty>");
    EXPECT_EQ(Read(u"title\\empty.png"), "<File is empty>");
    const std::string missing = mode == Mode::kFolder ? "<Error opening file>" : "<Could not find ziped file>";
    EXPECT_EQ(Read(u"missing.xml"), missing);
    EXPECT_EQ(Read(u"title"), missing);
    EXPECT_EQ(Read(u""), missing);
  }
}

TEST_F(SkinFileTest, LayoutLimitOf4MiBBothWays) {
  const std::string at_limit(kLayoutFileSizeLimit, 'a');
  const std::string above_limit(kLayoutFileSizeLimit + 1, 'b');
  for (Mode mode : kAllModes) {
    SCOPED_TRACE(ModeName(mode));
    // Each case from fresh settings, the archive it selected closed after it.
    const test_support::FreshProcessSettings fresh;
    SetUp();
    Install(mode, {{"at.xml", at_limit}, {"above.xml", above_limit}});
    EXPECT_EQ(Read(u"at.xml", kLayoutFileSizeLimit), at_limit);
    EXPECT_EQ(Read(u"above.xml", kLayoutFileSizeLimit), "<File too large>");
    // Images have no limit.
    EXPECT_EQ(Read(u"above.xml"), above_limit);
  }
}

TEST_F(SkinFileTest, ArchiveFailuresWithTheirMessages) {
  const Bytes good = MakeZip({{"login.xml", std::string(2000, 'x')}});
  struct ArchiveCase {
    const char* label;
    std::function<void(Bytes*)> spoil;
    std::string expected;
  };
  const ArchiveCase cases[] = {
      {"intact", [](Bytes*) {}, std::string(2000, 'x')},
      {"not an archive", [](Bytes* z) { *z = ToBytes("just text"); }, "<Error opening zip file>"},
      {"end record cut off", [](Bytes* z) { z->resize(z->size() - 5); }, "<Error opening zip file>"},
      {"wrong CRC", [](Bytes* z) { PutU32(z, CentralRecordOf(*z, 0) + kCentralCrc, 1); }, "<Could not unzip file>"},
      {"stated size above the data",
       [](Bytes* z) { PutU32(z, CentralRecordOf(*z, 0) + kCentralUncompressedSize, 2001); }, "<Could not unzip file>"},
      // A size no buffer should be made for: refused before allocating.
      {"stated size beyond what the archive holds",
       [](Bytes* z) { PutU32(z, CentralRecordOf(*z, 0) + kCentralUncompressedSize, 10'000'000); },
       "<Could not unzip file>"},
      {"stated size beyond what can be held, whatever the archive",
       [](Bytes* z) { PutU32(z, CentralRecordOf(*z, 0) + kCentralUncompressedSize, 0xFFFFFF00u); },
       "<File too large>"},
      {"stated size beyond what can be held", [](Bytes* z) {
         PutU32(z, CentralRecordOf(*z, 0) + kCentralUncompressedSize, (1u << 30) + 1);
         PutU32(z, CentralRecordOf(*z, 0) + kCentralCompressedSize, 2u << 20);
         z->insert(z->begin(), std::size_t{2} << 20, 0);  // room for the claimed data
         PutU32(z, EndRecordOf(*z) + 16, GetU32(*z, EndRecordOf(*z) + 16) + (2u << 20));
         PutU32(z, CentralRecordOf(*z, 0) + 42, GetU32(*z, CentralRecordOf(*z, 0) + 42) + (2u << 20));
       },
       "<File too large>"},
  };
  for (Mode mode : {Mode::kArchiveKeptOpen, Mode::kArchivePerRead, Mode::kMemory}) {
    for (const ArchiveCase& c : cases) {
      SCOPED_TRACE(std::string(ModeName(mode)) + ": " + c.label);
      // Each case from fresh settings, the archive it selected closed after it.
      const test_support::FreshProcessSettings fresh;
      SetUp();
      Bytes zip = good;
      c.spoil(&zip);
      Install(mode, zip);
      EXPECT_EQ(Read(u"login.xml"), c.expected);
    }
  }
}

TEST_F(SkinFileTest, NoArchiveFileToOpen) {
  for (bool keep_open : {true, false}) {
    SCOPED_TRACE(keep_open);
    // Each case from fresh settings, the archive it selected closed after it.
    const test_support::FreshProcessSettings fresh;
    SetUp();
    CWindowManagerUI::UseSkinArchiveFile(u"missing.zip", keep_open);
    EXPECT_EQ(Read(u"login.xml"), "<Error opening zip file>");
  }
}

TEST_F(SkinFileTest, FolderFailures) {
  skin_.Write("title/bk.png", ToBytes("png"));
  EXPECT_EQ(Read(u"title"), "<Error opening file>");
  EXPECT_EQ(Read(std::u16string(300, u'n')), "<Error opening file>");
  // The folder is a prefix, not a search path.
  CWindowManagerUI::SetSkinFolder((skin_.WidePath() + u"title").c_str());
  EXPECT_EQ(Read(u"bk.png"), "png");
  EXPECT_EQ(Read(u"title\\bk.png"), "<Error opening file>");
}

TEST(SkinFileErrorMessage, EveryReasonHasItsText) {
  using SkinUI::SkinFileError;
  const std::pair<SkinFileError, std::string> messages[] = {
      {SkinFileError::kNone, ""},
      {SkinFileError::kOpenFile, "Error opening file"},
      {SkinFileError::kEmpty, "File is empty"},
      {SkinFileError::kTooLarge, "File too large"},
      {SkinFileError::kRead, "Could not read file"},
      {SkinFileError::kOpenArchive, "Error opening zip file"},
      {SkinFileError::kNoEntry, "Could not find ziped file"},
      {SkinFileError::kExtract, "Could not unzip file"},
  };
  for (const auto& [error, message] : messages) EXPECT_EQ(SkinUI::SkinFileErrorMessage(error), message);
}

}  // namespace
}  // namespace archivetest
