#include "tests/ui/skin/ArchiveTestSupport.h"
#include "tests/ui/skin/SkinFileFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace archivetest {
namespace {

constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::size_t kCentralFixedSize = 46;

std::uint16_t GetU16(const Bytes& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

Bytes MakeZip(const std::vector<TestEntry>& entries) {
  TempFolder folder;
  const std::filesystem::path path = folder.path() / "made.zip";
  skinpack::ZipWriter writer;
  EXPECT_TRUE(writer.Open(path));
  for (const TestEntry& entry : entries) {
    const Bytes data = ToBytes(entry.data);
    EXPECT_TRUE(writer.AddEntry(entry.name, data, entry.method)) << entry.name;
  }
  EXPECT_TRUE(writer.Close());
  return ReadFile(path);
}

std::uint32_t GetU32(const Bytes& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(GetU16(bytes, at)) | static_cast<std::uint32_t>(GetU16(bytes, at + 2)) << 16;
}

void PutU16(Bytes* bytes, std::size_t at, std::uint16_t value) {
  (*bytes)[at] = static_cast<std::uint8_t>(value);
  (*bytes)[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void PutU32(Bytes* bytes, std::size_t at, std::uint32_t value) {
  PutU16(bytes, at, static_cast<std::uint16_t>(value));
  PutU16(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

std::size_t EndRecordOf(const Bytes& zip) {
  for (std::size_t at = zip.size() - 22;; --at) {
    if (GetU32(zip, at) == kEndSignature) return at;
    if (at == 0) break;
  }
  ADD_FAILURE() << "no end record";
  return 0;
}

std::size_t CentralRecordOf(const Bytes& zip, int index) {
  std::size_t at = GetU32(zip, EndRecordOf(zip) + 16);
  for (int i = 0; i < index; ++i) {
    EXPECT_EQ(GetU32(zip, at), kCentralSignature);
    at += kCentralFixedSize + GetU16(zip, at + 28) + GetU16(zip, at + 30) + GetU16(zip, at + 32);
  }
  EXPECT_EQ(GetU32(zip, at), kCentralSignature);
  return at;
}

std::size_t LocalHeaderOf(const Bytes& zip, int index) { return GetU32(zip, CentralRecordOf(zip, index) + 42); }

int OpenFileCount() {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    (void)entry;
    ++count;
  }
  return count;
}

}  // namespace archivetest
