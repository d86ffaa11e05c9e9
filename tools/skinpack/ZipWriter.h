// Writes a ZIP archive whose bytes depend only on what is added: every entry
// carries the same fixed time and no host attributes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace skinpack {

enum class EntryMethod { kStored, kDeflated };

class ZipWriter {
 public:
  ZipWriter() = default;
  ~ZipWriter();
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  // Creates (or truncates) the archive file.
  bool Open(const std::filesystem::path& path);
  // Adds one entry named with forward slashes, e.g. "title/bk.png".
  bool AddEntry(std::string_view name, std::span<const std::uint8_t> bytes, EntryMethod method);
  // Writes the central directory; the archive is complete only after this.
  bool Close();

 private:
  void* zip_ = nullptr;  // minizip's zipFile
};

}  // namespace skinpack
