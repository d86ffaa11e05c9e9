/*
 * Compares what an image file claims to hold with the bytes that are there, without decoding any
 * pixels. The two PNG functions walk the chunks in the same steps, but only the first tests each
 * length against the file, so it must pass before the second is called. The BMP and JPEG checks
 * work from a width and height the caller has already read.
 */
#include "ui/render/ImageLoaderChecks.h"

#include <cstdint>
#include <cstring>

namespace SkinUI {

namespace {

constexpr std::size_t kPngSignatureSize = 8;
constexpr std::size_t kPngChunkOverhead = 12;  // length, type, CRC

std::uint32_t BigEndian32(const BYTE* p) {
  return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
         static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

std::uint32_t LittleEndian(const BYTE* bytes, std::size_t size, std::size_t at, int count) {
  std::uint32_t value = 0;
  // Goes from the highest byte down, so 36 00 00 00 gives 54; bytes past the end count as 0.
  for (int i = count - 1; i >= 0; --i) value = value << 8 | (at + i < size ? bytes[at + i] : 0);
  return value;
}

}  // namespace

bool PngChunksFit(const BYTE* bytes, std::size_t size) {
  std::size_t at = kPngSignatureSize;
  while (at < size) {
    // A header cut short ends the file where stb fails too.
    if (size - at < 8) return true;
    const std::uint64_t length = BigEndian32(bytes + at);
    // The sum is made in 64 bits, so a length of 0xFFFFFFFF cannot wrap to a small one. A chunk of
    // 13 data bytes needs 25.
    if (length + kPngChunkOverhead > size - at) return false;
    if (std::memcmp(bytes + at + 4, "IEND", 4) == 0) return true;
    at += static_cast<std::size_t>(length + kPngChunkOverhead);
  }
  return true;
}

std::vector<BYTE> PngWithoutEmptyDataChunks(const BYTE* bytes, std::size_t size) {
  const auto is_empty_data_chunk = [bytes](std::size_t at) {
    return BigEndian32(bytes + at) == 0 && std::memcmp(bytes + at + 4, "IDAT", 4) == 0;
  };
  // Chunk starts, walked as PngChunksFit walks them; a cut header ends it.
  std::vector<std::size_t> empty_chunks;
  std::size_t at = kPngSignatureSize;
  while (at < size && size - at >= 8) {
    if (is_empty_data_chunk(at)) empty_chunks.push_back(at);
    // Whatever follows IEND is not searched, but is copied unchanged.
    if (std::memcmp(bytes + at + 4, "IEND", 4) == 0) break;
    at += static_cast<std::size_t>(BigEndian32(bytes + at)) + kPngChunkOverhead;
  }
  std::vector<BYTE> copy;
  if (empty_chunks.empty()) return copy;
  copy.reserve(size - empty_chunks.size() * kPngChunkOverhead);
  std::size_t from = 0;
  for (const std::size_t chunk : empty_chunks) {
    copy.insert(copy.end(), bytes + from, bytes + chunk);
    // Inside the file when the chunks fit; the bound only guards a misuse.
    from = chunk + kPngChunkOverhead < size ? chunk + kPngChunkOverhead : size;
  }
  copy.insert(copy.end(), bytes + from, bytes + size);
  return copy;
}

bool BmpRowsFit(const BYTE* bytes, std::size_t size, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  const std::uint32_t header_size = LittleEndian(bytes, size, 14, 4);
  const std::uint64_t bits_per_pixel = LittleEndian(bytes, size, header_size == 12 ? 24 : 28, 2);
  // Rows are padded to four bytes: 3 pixels of 24 bits are 72 bits, which round up to 12 bytes.
  const std::uint64_t row_bytes = (static_cast<std::uint64_t>(width) * bits_per_pixel + 31) / 32 * 4;
  // The rows start where the file header says.
  const std::uint64_t rows_start = LittleEndian(bytes, size, 10, 4);
  // The first comparison keeps the subtraction from wrapping.
  return rows_start <= size && row_bytes * static_cast<std::uint64_t>(height) <= size - rows_start;
}

bool JpegLengthFits(std::size_t size, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
  // Example: 4096 x 4096 needs at least 16384 bytes; below 1024 pixels any size passes.
  return pixels / 1024 <= size;
}

}  // namespace SkinUI
