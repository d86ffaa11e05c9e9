/*
 * Wraps minizip's C interface in an object whose single handle is also its state: null means no
 * archive is open. The order of calls is Open, any number of AddEntry, then Close; out of that
 * order they return false. The destructor closes a handle that is still open but cannot report
 * whether that worked.
 */
#include "tools/skinpack/ZipWriter.h"

#include <minizip/zip.h>
#include <zlib.h>

#include <limits>

namespace skinpack {
namespace {

// 1980-01-01 00:00:00, the earliest time a ZIP entry can hold.
constexpr uLong kFixedDosDate = (1u << 21) | (1u << 16);
constexpr uLong kUtf8NamesFlag = 1u << 11;

// ASCII names read the same with or without the UTF-8 flag. The loop variable is unsigned because
// a signed char could never reach 0x80.
bool IsAscii(std::string_view text) {
  for (unsigned char c : text) {
    if (c >= 0x80) return false;
  }
  return true;
}

}  // namespace

ZipWriter::~ZipWriter() {
  if (zip_ != nullptr) zipClose(static_cast<zipFile>(zip_), nullptr);
}

bool ZipWriter::Open(const std::filesystem::path& path) {
  if (zip_ != nullptr) return false;
  zip_ = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
  return zip_ != nullptr;
}

bool ZipWriter::AddEntry(std::string_view name, std::span<const std::uint8_t> bytes, EntryMethod method) {
  // The size limit matches the unsigned length zipWriteInFileInZip takes; a larger size would be
  // cut off in the cast below.
  if (zip_ == nullptr || name.empty() || bytes.size() > std::numeric_limits<uInt>::max()) return false;
  const std::string entry_name(name);
  zip_fileinfo info{};
  info.dosDate = kFixedDosDate;
  const bool deflate = method == EntryMethod::kDeflated;
  zipFile zip = static_cast<zipFile>(zip_);
  if (zipOpenNewFileInZip4(zip, entry_name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                           deflate ? Z_DEFLATED : 0, deflate ? Z_BEST_COMPRESSION : 0, 0, -MAX_WBITS,
                           DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0,
                           IsAscii(name) ? 0 : kUtf8NamesFlag) != ZIP_OK) {
    return false;
  }
  const bool written =
      bytes.empty() || zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())) == ZIP_OK;
  // Runs even after a failed write, so the entry does not stay open in the archive.
  const bool closed = zipCloseFileInZip(zip) == ZIP_OK;
  return written && closed;
}

bool ZipWriter::Close() {
  if (zip_ == nullptr) return false;
  const bool ok = zipClose(static_cast<zipFile>(zip_), nullptr) == ZIP_OK;
  // Cleared even when zipClose fails, so the destructor does not close the same handle twice.
  zip_ = nullptr;
  return ok;
}

}  // namespace skinpack
