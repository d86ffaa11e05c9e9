// Archives made for a test, and the positions of their records for tests
// that make them lie.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/ImageFiles.h"
#include "tests/support/TempFolder.h"
#include "tools/skinpack/ZipWriter.h"

namespace archivetest {

using test_support::Bytes;
using test_support::TempFolder;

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

}  // namespace archivetest
