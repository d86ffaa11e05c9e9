// The skin packer: which files it takes, in which order, with which method,
// and that the same skin gives the same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/ui/skin/ArchiveTestSupport.h"
#include "tools/skinpack/SkinPacker.h"
#include "ui/skin/SkinArchive.h"

namespace archivetest {
namespace {

Bytes FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteSkin(const TempFolder& skin) {
  skin.Write("title/b.png", ToBytes("b image"));
  skin.Write("title/A.PNG", ToBytes("A image"));
  skin.Write("login.xml", ToBytes("<Window/>"));
  skin.Write("empty.xml", {});
  skin.Write("sub/deeper/c.jpg", ToBytes("c image"));
  skin.Write(".hidden.xml", ToBytes("left out"));
  skin.Write(".git/config", ToBytes("left out"));
  skin.Write("title/.DS_Store", ToBytes("left out"));
}

TEST(SkinPacker, ListsVisibleFilesInByteOrder) {
  TempFolder skin;
  WriteSkin(skin);
  std::vector<skinpack::SkinFile> files;
  std::string error;
  ASSERT_TRUE(skinpack::ListSkinFiles(skin.path(), &files, &error)) << error;
  std::vector<std::string> names;
  for (const auto& file : files) names.push_back(file.entry_name);
  EXPECT_EQ(names, (std::vector<std::string>{"empty.xml", "login.xml", "sub/deeper/c.jpg", "title/A.PNG",
                                             "title/b.png"}));
}

TEST(SkinPacker, CompressedImagesAreStoredEverythingElseDeflated) {
  using skinpack::EntryMethod;
  const std::pair<const char*, EntryMethod> cases[] = {
      {"title/bk.png", EntryMethod::kStored}, {"title/BK.JPG", EntryMethod::kStored},
      {"a.jpeg", EntryMethod::kStored},       {"anim.gif", EntryMethod::kStored},
      {"login.xml", EntryMethod::kDeflated},  {"icon.bmp", EntryMethod::kDeflated},
      {".png", EntryMethod::kDeflated},       {"png", EntryMethod::kDeflated},
  };
  for (const auto& [name, method] : cases) EXPECT_EQ(skinpack::MethodForEntry(name), method) << name;
}

TEST(SkinPacker, SameSkinSameBytes) {
  TempFolder skin;
  WriteSkin(skin);
  TempFolder out;
  std::string error;
  ASSERT_TRUE(skinpack::PackSkinFolder(skin.path(), out.path() / "one.zip", &error)) << error;
  // Newer modification times must not show in the archive.
  std::filesystem::last_write_time(skin.path() / "login.xml", std::filesystem::file_time_type::clock::now());
  ASSERT_TRUE(skinpack::PackSkinFolder(skin.path(), out.path() / "two.zip", &error)) << error;
  const Bytes one = FileBytes(out.path() / "one.zip");
  EXPECT_FALSE(one.empty());
  EXPECT_EQ(one, FileBytes(out.path() / "two.zip"));
  EXPECT_FALSE(std::filesystem::exists(out.path() / "one.zip.partial"));

  // What was packed reads back.
  SkinUI::SkinArchive* archive = SkinUI::OpenArchiveMemory(one.data(), one.size());
  ASSERT_NE(archive, nullptr);
  EXPECT_EQ(SkinUI::ArchiveEntryCount(archive), 5);
  SkinUI::ArchiveEntryInfo entry;
  ASSERT_TRUE(SkinUI::FindArchiveEntry(archive, u"sub\\deeper\\c.jpg", true, &entry));
  std::string data(static_cast<std::size_t>(entry.size), '\0');
  EXPECT_EQ(SkinUI::ExtractArchiveEntry(archive, entry.index, data.data(), data.size()),
            SkinUI::ArchiveExtractResult::kFinished);
  EXPECT_EQ(data, "c image");
  SkinUI::CloseArchive(archive);
}

TEST(SkinPacker, FailuresLeaveNoArchive) {
  TempFolder out;
  std::string error;
  EXPECT_FALSE(skinpack::PackSkinFolder(out.path() / "no such folder", out.path() / "skin.zip", &error));
  EXPECT_FALSE(error.empty());
  TempFolder skin;
  WriteSkin(skin);
  error.clear();
  EXPECT_FALSE(skinpack::PackSkinFolder(skin.path(), out.path() / "missing folder" / "skin.zip", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(out.path() / "skin.zip"));
}

}  // namespace
}  // namespace archivetest
