// Where a skin archive's bytes come from, offered to minizip as its I/O
// functions: a memory block that the source does not own, or a file opened
// for reading. Either way the source knows its size, so that sizes an
// archive claims can be checked against the bytes there are.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

struct zlib_filefunc64_def_s;

namespace SkinUI {

class ArchiveSource {
 public:
  // `bytes` must stay valid while the source is in use.
  static std::unique_ptr<ArchiveSource> ForMemory(const void* bytes, std::uint64_t size);
  // The file is opened when minizip asks for it (`utf8_path` as on disk).
  static std::unique_ptr<ArchiveSource> ForFile(std::string utf8_path);

  ~ArchiveSource();
  ArchiveSource(const ArchiveSource&) = delete;
  ArchiveSource& operator=(const ArchiveSource&) = delete;

  // Fills minizip's I/O table; the table refers to this source.
  void FillFunctions(zlib_filefunc64_def_s* functions);
  // Valid once minizip has opened the source.
  std::uint64_t Size() const { return size_; }

  // minizip's I/O operations on this source.
  bool Open();
  unsigned long Read(void* buffer, unsigned long size);
  std::uint64_t Tell() const { return position_; }
  bool Seek(std::uint64_t offset, int origin);
  void Close();
  bool HasError() const { return error_; }

 private:
  ArchiveSource() = default;

  const unsigned char* memory_ = nullptr;
  std::string path_;
  std::FILE* file_ = nullptr;
  std::uint64_t size_ = 0;
  std::uint64_t position_ = 0;
  bool error_ = false;
};

}  // namespace SkinUI
