// The skin resource 129 as the program carries it: selected from memory
// like the login window does, it yields every file of skin/ byte for byte,
// images stored and layouts deflated, in sorted order at a fixed time.
#include <gtest/gtest.h>

#include <minizip/unzip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/TestText.h"
#include "tests/support/framework/PackedSkin.h"
#include "tests/ui/skin/SkinFileFixture.h"
#include "ui/skin/SkinArchive.h"
#include "win32/kernel.h"
#include "win32/resource.h"

namespace archivetest {
namespace {

using SkinUI::CWindowManagerUI;

struct SkinFileOnDisk {
  std::string name;  // relative, forward slashes
  Bytes bytes;
};

std::vector<SkinFileOnDisk> FilesOfTheSkinFolder() {
  std::vector<SkinFileOnDisk> files;
  const std::filesystem::path root = GATREL_SKIN_FOLDER;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string name = entry.path().lexically_relative(root).generic_string();
    if (!entry.is_regular_file() || name[0] == '.' || name.find("/.") != std::string::npos) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files.push_back({name, Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
  }
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return files;
}

const Bytes& SkinResourceCopy() { return test_support::PackedSkinArchive(); }

class SkinResourceTest : public SkinFileFixture {};

TEST_F(SkinResourceTest, YieldsEveryFileOfTheSkinFolder) {
  const std::vector<SkinFileOnDisk> files = FilesOfTheSkinFolder();
  ASSERT_FALSE(files.empty());
  const Bytes& resource = SkinResourceCopy();
  CWindowManagerUI::UseSkinArchiveMemory(resource.data(), static_cast<DWORD>(resource.size()));
  ASSERT_NE(CWindowManagerUI::SkinArchiveHandle(), nullptr);
  EXPECT_EQ(SkinUI::ArchiveEntryCount(CWindowManagerUI::SkinArchiveHandle()), static_cast<int>(files.size()));
  for (const SkinFileOnDisk& file : files) {
    SCOPED_TRACE(file.name);
    // As skins name them, with back-slashes.
    std::string skin_name = file.name;
    std::replace(skin_name.begin(), skin_name.end(), '/', '\\');
    const SkinUI::SkinFileBytes read = SkinUI::ReadSkinFile(test_support::Utf16(skin_name).c_str(), SkinUI::kNoSkinFileSizeLimit);
    ASSERT_TRUE(read.ok()) << SkinUI::SkinFileErrorMessage(read.error);
    EXPECT_EQ(Bytes(read.bytes.get(), read.bytes.get() + read.size), file.bytes);
  }
}

TEST_F(SkinResourceTest, EntriesAreSortedStoredOrDeflatedAtAFixedTime) {
  const std::vector<SkinFileOnDisk> files = FilesOfTheSkinFolder();
  const Bytes& resource = SkinResourceCopy();
  const std::filesystem::path copy = skin_.Write("skin.zip", resource);
  unzFile zip = unzOpen64(copy.c_str());
  ASSERT_NE(zip, nullptr);
  std::size_t index = 0;
  for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip), ++index) {
    ASSERT_LT(index, files.size());
    char name[512];
    unz_file_info64 info{};
    ASSERT_EQ(unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0), UNZ_OK);
    SCOPED_TRACE(name);
    EXPECT_EQ(std::string(name), files[index].name);
    const bool image = files[index].name.ends_with(".png") || files[index].name.ends_with(".jpg") ||
                       files[index].name.ends_with(".gif");
    EXPECT_EQ(info.compression_method, image ? 0u : static_cast<uLong>(Z_DEFLATED));
    EXPECT_EQ(info.dosDate, (1u << 21) | (1u << 16));  // 1980-01-01 00:00
  }
  EXPECT_EQ(index, files.size());
  unzClose(zip);
}

}  // namespace
}  // namespace archivetest
