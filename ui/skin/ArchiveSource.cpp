/*
 * Lets minizip read a ZIP from a memory block or a file through one table of callbacks. Each
 * callback gets the source back as `opaque` and passes the request to the matching method, so the
 * source itself also serves as minizip's stream handle. `Open` rewinds the source and, for a file,
 * measures it; after that `Read` and `Seek` keep `position_` between 0 and `size_` in both modes.
 */
#include "ui/skin/ArchiveSource.h"

#include <minizip/ioapi.h>

#include <cstring>
#include <limits>

namespace SkinUI {
namespace {

ArchiveSource* SourceOf(voidpf opaque) { return static_cast<ArchiveSource*>(opaque); }

voidpf ZCALLBACK OpenSource(voidpf opaque, const void* /*filename*/, int mode) {
  // The mask drops the other mode bits, so any request that includes writing is refused here and
  // `WriteSource` has nothing to do.
  if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ) return nullptr;
  return SourceOf(opaque)->Open() ? opaque : nullptr;
}

uLong ZCALLBACK ReadSource(voidpf opaque, voidpf /*stream*/, void* buffer, uLong size) {
  return SourceOf(opaque)->Read(buffer, size);
}

uLong ZCALLBACK WriteSource(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T ZCALLBACK TellSource(voidpf opaque, voidpf /*stream*/) { return SourceOf(opaque)->Tell(); }

long ZCALLBACK SeekSource(voidpf opaque, voidpf /*stream*/, ZPOS64_T offset, int origin) {
  return SourceOf(opaque)->Seek(offset, origin) ? 0 : -1;
}

int ZCALLBACK CloseSource(voidpf opaque, voidpf /*stream*/) {
  SourceOf(opaque)->Close();
  return 0;
}

int ZCALLBACK ErrorOfSource(voidpf opaque, voidpf /*stream*/) { return SourceOf(opaque)->HasError() ? 1 : 0; }

}  // namespace

std::unique_ptr<ArchiveSource> ArchiveSource::ForMemory(const void* bytes, std::uint64_t size) {
  std::unique_ptr<ArchiveSource> source(new ArchiveSource());
  source->memory_ = static_cast<const unsigned char*>(bytes);
  // A null block counts as empty whatever size was passed, and `Open` will refuse it.
  source->size_ = bytes != nullptr ? size : 0;
  return source;
}

std::unique_ptr<ArchiveSource> ArchiveSource::ForFile(std::string utf8_path) {
  std::unique_ptr<ArchiveSource> source(new ArchiveSource());
  source->path_ = std::move(utf8_path);
  return source;
}

// Releases the file even if minizip never called its close function.
ArchiveSource::~ArchiveSource() { Close(); }

void ArchiveSource::FillFunctions(zlib_filefunc64_def* functions) {
  functions->zopen64_file = OpenSource;
  functions->zread_file = ReadSource;
  functions->zwrite_file = WriteSource;
  functions->ztell64_file = TellSource;
  functions->zseek64_file = SeekSource;
  functions->zclose_file = CloseSource;
  functions->zerror_file = ErrorOfSource;
  functions->opaque = this;
}

bool ArchiveSource::Open() {
  position_ = 0;
  error_ = false;
  // An empty path marks memory mode. A file source made with an empty path has no memory either,
  // so it fails here too.
  if (path_.empty()) return memory_ != nullptr;
  if (file_ != nullptr) return false;
  file_ = std::fopen(path_.c_str(), "rb");
  if (file_ == nullptr) return false;
  const bool sized = std::fseek(file_, 0, SEEK_END) == 0;
  const long end = sized ? std::ftell(file_) : -1;
  if (end < 0 || std::fseek(file_, 0, SEEK_SET) != 0) {
    // minizip gets no stream from a failed open and so will not close it; the handle has to be
    // released here.
    Close();
    return false;
  }
  size_ = static_cast<std::uint64_t>(end);
  return true;
}

unsigned long ArchiveSource::Read(void* buffer, unsigned long size) {
  // With `size_` 100 and `position_` 96, a request for 8 bytes delivers 4, moves to 100 and sets
  // the error flag.
  const std::uint64_t available = position_ < size_ ? size_ - position_ : 0;
  const unsigned long wanted = available < size ? static_cast<unsigned long>(available) : size;
  unsigned long got = 0;
  if (file_ != nullptr) {
    got = static_cast<unsigned long>(std::fread(buffer, 1, wanted, file_));
  } else if (memory_ != nullptr && wanted > 0) {
    std::memcpy(buffer, memory_ + position_, wanted);
    got = wanted;
  }
  position_ += got;
  // minizip reads a field that runs past the end as zeros unless the
  // source reports an error, so every short read is one.
  error_ = got < size;
  return got;
}

bool ArchiveSource::Seek(std::uint64_t offset, int origin) {
  std::uint64_t base = 0;
  switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
    case ZLIB_FILEFUNC_SEEK_CUR: base = position_; break;
    case ZLIB_FILEFUNC_SEEK_END: base = size_; break;
    default: return false;
  }
  // Positions past the end are refused: an archive pointing there lies.
  if (offset > size_ - base) return false;
  // The range test subtracts instead of adding, so a huge offset cannot wrap round. From position
  // 40 of 100, an offset of 60 reaches the end and 61 is refused.
  const std::uint64_t target = base + offset;
  if (file_ != nullptr) {
    // `fseek` takes a `long`, which has 32 bits on Windows; a larger target would be cut off by
    // the cast.
    if (target > static_cast<std::uint64_t>(std::numeric_limits<long>::max()) ||
        std::fseek(file_, static_cast<long>(target), SEEK_SET) != 0) {
      error_ = true;
      return false;
    }
  }
  position_ = target;
  return true;
}

void ArchiveSource::Close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

}  // namespace SkinUI
