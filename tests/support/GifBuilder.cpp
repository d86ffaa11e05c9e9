/*
 * Writes a GIF89a file front to back into one byte vector. The constructor lays down the header,
 * screen size and palette, a frame call appends its control block, image descriptor and LZW data,
 * and Finish() closes a copy with the trailer. Nothing is validated, so a test can also describe a
 * broken file.
 */
#include "tests/support/GifBuilder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace test_support {

GifBuilder::GifBuilder(int width, int height) {
  Append("GIF89a");
  Append16(width);
  Append16(height);
  // 0x81 is the global table flag with size field 1, and 2^(1+1) gives the 4 colours.
  bytes_.insert(bytes_.end(), {0x81, 0, 0});  // global table of 4 colours
  bytes_.insert(bytes_.end(), {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255});
}

GifBuilder& GifBuilder::Frame(int x, int y, int width, int height, const std::vector<int>& indices, int delay,
                              Disposal disposal, int transparent_index) {
  // Disposal starts at bit 2 and the transparency flag is bit 0: kRestoreBackground with a
  // transparent index gives 2 << 2 | 1 = 9.
  const int packed = disposal << 2 | (transparent_index >= 0 ? 1 : 0);
  bytes_.insert(bytes_.end(), {0x21, 0xF9, 4, static_cast<std::uint8_t>(packed)});
  Append16(delay);
  bytes_.push_back(static_cast<std::uint8_t>(transparent_index >= 0 ? transparent_index : 0));
  bytes_.push_back(0);
  bytes_.push_back(0x2C);
  Append16(x);
  Append16(y);
  Append16(width);
  Append16(height);
  bytes_.push_back(0);
  AppendCodes(indices);
  return *this;
}

GifBuilder& GifBuilder::SolidFrame(int width, int height, int index, int delay, Disposal disposal) {
  return Frame(0, 0, width, height, std::vector<int>(static_cast<std::size_t>(width) * height, index), delay,
               disposal);
}

GifBuilder& GifBuilder::RawBytes(const Bytes& bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return *this;
}

// Works on a copy, so more frames can be added afterwards.
Bytes GifBuilder::Finish() const {
  Bytes done = bytes_;
  done.push_back(0x3B);
  return done;
}

void GifBuilder::Append(const char* text) {
  for (; *text != '\0'; ++text) bytes_.push_back(static_cast<std::uint8_t>(*text));
}

// GIF stores the low byte first: 300 becomes 0x2C, 0x01.
void GifBuilder::Append16(int value) {
  bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
  bytes_.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// Minimum code size 8: 9-bit codes, with a clear code often enough that the
// code size never grows.
void GifBuilder::AppendCodes(const std::vector<int>& indices) {
  constexpr int kClear = 256;
  std::vector<int> codes;
  for (std::size_t i = 0; i < indices.size(); ++i) {
    // The decoder's new entries start at 258 and the first code after a clear adds none, so 253
    // indices reach entry 509, short of the 512 that would need 10 bits.
    if (i % (kClear - 3) == 0) codes.push_back(kClear);
    codes.push_back(indices[i]);
  }
  codes.push_back(kClear + 1);
  Bytes packed;
  std::uint32_t value = 0;
  int bits = 0;
  for (int code : codes) {
    // Codes are packed from the lowest bit up; at most 7 bits wait here, so the sum fits easily.
    value |= static_cast<std::uint32_t>(code) << bits;
    bits += 9;
    while (bits >= 8) {
      packed.push_back(static_cast<std::uint8_t>(value & 0xFF));
      value >>= 8;
      bits -= 8;
    }
  }
  if (bits > 0) packed.push_back(static_cast<std::uint8_t>(value));
  bytes_.push_back(8);
  // A sub-block's length is one byte, hence at most 255 bytes in each; the zero length after the
  // loop ends the data.
  for (std::size_t at = 0; at < packed.size(); at += 255) {
    const std::size_t length = std::min<std::size_t>(255, packed.size() - at);
    bytes_.push_back(static_cast<std::uint8_t>(length));
    bytes_.insert(bytes_.end(), packed.begin() + static_cast<std::ptrdiff_t>(at),
                  packed.begin() + static_cast<std::ptrdiff_t>(at + length));
  }
  bytes_.push_back(0);
}

}  // namespace test_support
