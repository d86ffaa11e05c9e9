// The archive selection and how long archives live: held archives stay open
// across reads, per-read archives are opened and closed around each read,
// selecting again keeps or replaces the held archive, and a folder-kind
// window reads from an archive that an earlier window selected.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/ui/skin/SkinFileFixture.h"
#include "ui/skin/SkinArchive.h"

namespace archivetest {
namespace {

using SkinUI::CWindowManagerUI;

class SkinArchiveStateTest : public SkinFileFixture {
 protected:
  void WriteArchive(const std::string& file, const std::string& login) {
    skin_.Write(file, MakeZip({{"login.xml", login}}));
  }
};

TEST_F(SkinArchiveStateTest, HeldArchiveIsOpenedOnceAndKept) {
  WriteArchive("skin.zip", "first");
  const int before = OpenFileCount();
  CWindowManagerUI::UseSkinArchiveFile(u"skin.zip", true);
  SkinUI::SkinArchive* held = CWindowManagerUI::SkinArchiveHandle();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(OpenFileCount(), before + 1);
  // Neither replacing nor removing the file reaches the held archive.
  std::filesystem::remove(skin_.path() / "skin.zip");
  EXPECT_EQ(Read(u"login.xml"), "first");
  EXPECT_EQ(Read(u"missing.xml"), "<Could not find ziped file>");
  EXPECT_EQ(Read(u"login.xml"), "first");
  EXPECT_EQ(CWindowManagerUI::SkinArchiveHandle(), held);
  // The same name and flag again do not reopen (the file is gone, so a
  // reopening would have failed).
  CWindowManagerUI::UseSkinArchiveFile(u"skin.zip", true);
  EXPECT_EQ(CWindowManagerUI::SkinArchiveHandle(), held);
  EXPECT_EQ(Read(u"login.xml"), "first");
  CWindowManagerUI::CloseSkinArchive();
  EXPECT_EQ(CWindowManagerUI::SkinArchiveHandle(), nullptr);
  EXPECT_EQ(OpenFileCount(), before);
}

TEST_F(SkinArchiveStateTest, PerReadArchiveIsOpenedAndClosedAroundEachRead) {
  WriteArchive("skin.zip", "first");
  CWindowManagerUI::UseSkinArchiveFile(u"skin.zip", false);
  EXPECT_EQ(CWindowManagerUI::SkinArchiveHandle(), nullptr);
  const int before = OpenFileCount();
  EXPECT_EQ(Read(u"login.xml"), "first");
  EXPECT_EQ(OpenFileCount(), before);
  EXPECT_EQ(Read(u"missing.xml"), "<Could not find ziped file>");
  EXPECT_EQ(OpenFileCount(), before);
  // Each read opens the file anew.
  WriteArchive("skin.zip", "second");
  EXPECT_EQ(Read(u"login.xml"), "second");
  std::filesystem::remove(skin_.path() / "skin.zip");
  EXPECT_EQ(Read(u"login.xml"), "<Error opening zip file>");
  EXPECT_EQ(OpenFileCount(), before);
}

TEST_F(SkinArchiveStateTest, SelectingAnotherArchiveClosesTheHeldOne) {
  WriteArchive("a.zip", "from a");
  WriteArchive("b.zip", "from b");
  const int before = OpenFileCount();
  CWindowManagerUI::UseSkinArchiveFile(u"a.zip", true);
  EXPECT_EQ(Read(u"login.xml"), "from a");
  CWindowManagerUI::UseSkinArchiveFile(u"b.zip", true);
  EXPECT_EQ(OpenFileCount(), before + 1);
  EXPECT_EQ(Read(u"login.xml"), "from b");
  // The same name with the other flag is another selection.
  CWindowManagerUI::UseSkinArchiveFile(u"b.zip", false);
  EXPECT_EQ(CWindowManagerUI::SkinArchiveHandle(), nullptr);
  EXPECT_EQ(OpenFileCount(), before);
  EXPECT_EQ(Read(u"login.xml"), "from b");
}

TEST_F(SkinArchiveStateTest, FailedOpeningLeavesNoArchiveUntilTheNextSelection) {
  CWindowManagerUI::UseSkinArchiveFile(u"late.zip", true);
  EXPECT_EQ(Read(u"login.xml"), "<Error opening zip file>");
  // The file appearing later changes nothing: the selection does not retry.
  WriteArchive("late.zip", "late");
  EXPECT_EQ(Read(u"login.xml"), "<Error opening zip file>");
  CWindowManagerUI::UseSkinArchiveFile(u"late.zip", true);
  EXPECT_EQ(Read(u"login.xml"), "<Error opening zip file>");
  WriteArchive("other.zip", "other");
  CWindowManagerUI::UseSkinArchiveFile(u"other.zip", true);
  EXPECT_EQ(Read(u"login.xml"), "other");
}

TEST_F(SkinArchiveStateTest, MemoryArchiveSelectedTwiceKeepsTheFirstBlock) {
  const Bytes first = MakeZip({{"login.xml", "first block"}});
  const Bytes second = MakeZip({{"login.xml", "second block"}});
  CWindowManagerUI::UseSkinArchiveMemory(first.data(), static_cast<DWORD>(first.size()));
  SkinUI::SkinArchive* held = CWindowManagerUI::SkinArchiveHandle();
  ASSERT_NE(held, nullptr);
  CWindowManagerUI::UseSkinArchiveMemory(second.data(), static_cast<DWORD>(second.size()));
  EXPECT_EQ(CWindowManagerUI::SkinArchiveHandle(), held);
  EXPECT_EQ(Read(u"login.xml"), "first block");
}

TEST_F(SkinArchiveStateTest, MemoryArchiveThatIsNoArchive) {
  const Bytes junk = ToBytes("not a zip archive at all, just some bytes");
  CWindowManagerUI::UseSkinArchiveMemory(junk.data(), static_cast<DWORD>(junk.size()));
  EXPECT_EQ(CWindowManagerUI::SkinArchiveHandle(), nullptr);
  EXPECT_EQ(Read(u"login.xml"), "<Error opening zip file>");
}

TEST_F(SkinArchiveStateTest, FolderKindWindowReadsTheArchiveSelectedEarlier) {
  // The first window selects its archive resource...
  const Bytes zip = MakeZip({{"login.xml", "from the archive"}, {"title/bk.png", "archive image"}});
  CWindowManagerUI::UseSkinArchiveMemory(zip.data(), static_cast<DWORD>(zip.size()));
  // ...a later folder-kind window sets only its own skin folder, which has
  // files of the same names.
  TempFolder own_folder;
  own_folder.Write("login.xml", ToBytes("from the folder"));
  own_folder.Write("title/bk.png", ToBytes("folder image"));
  CWindowManagerUI::SetSkinFolder(own_folder.WidePath().c_str());
  EXPECT_EQ(Read(u"login.xml", SkinUI::kLayoutFileSizeLimit), "from the archive");
  EXPECT_EQ(Read(u"title\\bk.png"), "archive image");
  // Only what the archive lacks falls back to a plain path.
  EXPECT_EQ(Describe(SkinUI::ReadSkinFileOrPlainPath((own_folder.WidePath() + u"title/bk.png").c_str())),
            "folder image");
}

}  // namespace
}  // namespace archivetest
