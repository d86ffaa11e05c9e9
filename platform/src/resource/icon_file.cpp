/*
 * Picks and decodes one image out of the bytes of an .ico file. DecodeIconFile walks the
 * directory, hands each entry's bytes to DecodeBitmapImage and keeps the best result so far; an
 * entry that cannot be decoded is skipped, so one bad image does not spoil the rest. Sizes are
 * checked before bytes are read, because ReadU16 and ReadU32 do no bounds checks of their own.
 */
#include <optional>

#include "resource/icon_image.h"

namespace plat {
namespace {

constexpr std::size_t kDirectoryHeaderSize = 6;
constexpr std::size_t kDirectoryEntrySize = 16;
constexpr std::size_t kBitmapHeaderSize = 40;
constexpr int kMaxIconSide = 256;

std::uint32_t ReadU16(std::span<const BYTE> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8;
}

std::uint32_t ReadU32(std::span<const BYTE> bytes, std::size_t at) {
  return ReadU16(bytes, at) | ReadU16(bytes, at + 2) << 16;
}

// Scales each colour by alpha, rounding down: 200 at alpha 128 becomes 25600 / 255 = 100. Alpha
// 255 would change nothing, so the divisions are skipped.
std::uint32_t Premultiplied(std::uint32_t b, std::uint32_t g, std::uint32_t r, std::uint32_t a) {
  if (a != 255) {
    b = b * a / 255;
    g = g * a / 255;
    r = r * a / 255;
  }
  return a << 24 | r << 16 | g << 8 | b;
}

// A BITMAPINFOHEADER image as stored in an icon: colour rows bottom-up, then
// a 1-bit transparency mask of the same height.
std::optional<IconImage> DecodeBitmapImage(std::span<const BYTE> image) {
  // A PNG image inside the icon fails this test and is passed over by the caller.
  if (image.size() < kBitmapHeaderSize || ReadU32(image, 0) != kBitmapHeaderSize) return std::nullopt;
  const auto width = static_cast<std::int32_t>(ReadU32(image, 4));
  // The stored height counts colour rows and mask rows together: 64 for an icon 32 pixels high.
  const auto double_height = static_cast<std::int32_t>(ReadU32(image, 8));
  const std::uint32_t planes = ReadU16(image, 12);
  const std::uint32_t bits = ReadU16(image, 14);
  const std::uint32_t compression = ReadU32(image, 16);
  if (planes != 1 || compression != 0 || (bits != 24 && bits != 32)) return std::nullopt;
  // The side limit also keeps the size arithmetic below far from overflow.
  if (width <= 0 || width > kMaxIconSide || double_height <= 0 || double_height % 2 != 0 ||
      double_height / 2 > kMaxIconSide) {
    return std::nullopt;
  }
  const int height = double_height / 2;
  // Rows are padded to four bytes: 17 pixels of 24 bits are 408 bits, and (408 + 31) / 32 * 4
  // gives 52 bytes.
  const std::size_t colour_stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
  const std::size_t mask_stride = (static_cast<std::size_t>(width) + 31) / 32 * 4;
  const std::size_t colours_at = kBitmapHeaderSize;
  const std::size_t mask_at = colours_at + colour_stride * static_cast<std::size_t>(height);
  const bool has_mask = image.size() >= mask_at + mask_stride * static_cast<std::size_t>(height);
  // 24-bit colours carry no alpha, so they cannot do without the mask.
  if (image.size() < mask_at || (bits == 24 && !has_mask)) return std::nullopt;

  IconImage icon;
  icon.width = width;
  icon.height = height;
  icon.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  bool any_alpha = false;
  // All pixels are scanned first, since a single non-zero alpha byte makes every alpha byte count.
  // At 24 bits the loop does not run, which selects the mask.
  for (int y = 0; y < height && bits == 32; ++y) {
    const std::size_t row = colours_at + colour_stride * static_cast<std::size_t>(height - 1 - y);
    for (int x = 0; x < width; ++x) any_alpha |= image[row + static_cast<std::size_t>(x) * 4 + 3] != 0;
  }
  // Without any alpha in the colours (old-style icons) the mask decides.
  const bool use_mask = !any_alpha;
  if (use_mask && !has_mask) return std::nullopt;
  for (int y = 0; y < height; ++y) {
    const std::size_t row = colours_at + colour_stride * static_cast<std::size_t>(height - 1 - y);
    const std::size_t mask_row = mask_at + mask_stride * static_cast<std::size_t>(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const std::size_t at = row + static_cast<std::size_t>(x) * (bits / 8);
      std::uint32_t alpha = bits == 32 ? image[at + 3] : 255;
      if (use_mask) {
        // The leftmost pixel is the highest bit of its mask byte: x = 10 reads byte 1 shifted
        // right by 5.
        const bool transparent = (image[mask_row + static_cast<std::size_t>(x / 8)] >> (7 - x % 8)) & 1;
        alpha = transparent ? 0 : 255;
      }
      icon.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
          Premultiplied(image[at], image[at + 1], image[at + 2], alpha);
    }
  }
  return icon;
}

int Distance(int a, int b) { return a > b ? a - b : b - a; }

}  // namespace

bool DecodeIconFile(std::span<const BYTE> file, int wanted_size, IconImage* out) {
  if (file.size() < kDirectoryHeaderSize || ReadU16(file, 0) != 0 || ReadU16(file, 2) != 1) return false;
  const std::size_t count = ReadU16(file, 4);
  // Once this holds, every directory read in the loop is within the file.
  if (file.size() < kDirectoryHeaderSize + count * kDirectoryEntrySize) return false;

  std::optional<IconImage> best;
  int best_bits = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = kDirectoryHeaderSize + i * kDirectoryEntrySize;
    const std::size_t size = ReadU32(file, entry + 8);
    const std::size_t offset = ReadU32(file, entry + 12);
    // Subtracting avoids the sum of offset and size, which could wrap where size_t has 32 bits.
    if (offset > file.size() || size > file.size() - offset) continue;
    const std::span<const BYTE> image = file.subspan(offset, size);
    std::optional<IconImage> decoded = DecodeBitmapImage(image);
    if (!decoded) continue;
    // Ranked by the image's own header: the directory's sizes may lie.
    const int bits = static_cast<int>(ReadU16(image, 14));
    if (best) {
      const int distance = Distance(decoded->width, wanted_size);
      const int best_distance = Distance(best->width, wanted_size);
      // Only widths are compared. With 32 wanted, 16 and 48 are equally far, so the depth decides;
      // at equal depth the earlier entry stays.
      if (distance > best_distance || (distance == best_distance && bits <= best_bits)) continue;
    }
    best = std::move(decoded);
    best_bits = bits;
  }
  if (!best) return false;
  *out = std::move(*best);
  return true;
}

}  // namespace plat
