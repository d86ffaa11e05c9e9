// Archives made for a test, the positions of their records for tests that
// make them lie, and a temporary folder that cleans up after itself.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/skinpack/ZipWriter.h"

namespace archivetest {

using Bytes = std::vector<std::uint8_t>;

struct TestEntry {
  std::string name;
  std::string data;
  skinpack::EntryMethod method = skinpack::EntryMethod::kDeflated;
};

Bytes MakeZip(const std::vector<TestEntry>& entries);
Bytes ToBytes(std::string_view text);

// Byte offset of the central-directory record and of the local header of
// the entry at `index`, and of the end record.
std::size_t CentralRecordOf(const Bytes& zip, int index);
std::size_t LocalHeaderOf(const Bytes& zip, int index);
std::size_t EndRecordOf(const Bytes& zip);
std::uint32_t GetU32(const Bytes& bytes, std::size_t at);
void PutU16(Bytes* bytes, std::size_t at, std::uint16_t value);
void PutU32(Bytes* bytes, std::size_t at, std::uint32_t value);

// Field offsets inside the records.
constexpr std::size_t kCentralFlags = 8;
constexpr std::size_t kCentralMethod = 10;
constexpr std::size_t kCentralCrc = 16;
constexpr std::size_t kCentralCompressedSize = 20;
constexpr std::size_t kCentralUncompressedSize = 24;
constexpr std::size_t kLocalMethod = 8;
constexpr std::size_t kEndEntryCount = 10;

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes the file (making its folders) and returns its path.
  std::filesystem::path Write(const std::string& relative, const Bytes& bytes) const;
  // The folder as a platform path with its trailing slash.
  std::u16string WidePath() const;

 private:
  std::filesystem::path path_;
};

std::u16string Wide(const std::string& utf8);

}  // namespace archivetest
