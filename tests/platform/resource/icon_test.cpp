// Icons: the program icon 107, the choice among the images of an .ico file,
// how colours, alpha and the mask become premultiplied pixels, and files
// whose directory or image headers lie.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "resource/icon_image.h"
#include "win32/kernel.h"
#include "win32/resource.h"

namespace {

using Pixel = std::function<std::uint32_t(int x, int y)>;  // 0xAARRGGBB, not premultiplied

// Appends the low 16 bits of v in little-endian order; higher bits are dropped.
void PutU16(std::vector<BYTE>* out, std::uint32_t v) {
  out->push_back(static_cast<BYTE>(v));
  out->push_back(static_cast<BYTE>(v >> 8));
}
// The low half goes first, so 0x11223344 is stored as 44 33 22 11.
void PutU32(std::vector<BYTE>* out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}
// Overwrites four bytes that already exist and never grows the vector, so at + 3 must lie inside
// it.
void SetU32(std::vector<BYTE>* out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) (*out)[at + static_cast<std::size_t>(i)] = static_cast<BYTE>(v >> (8 * i));
}

// Describes one image to be encoded. Both functions are called with y counted from the top,
// whatever order the rows are stored in, and by default no pixel is masked.
struct ImageSpec {
  int width;
  int height;
  int bits;  // 24 or 32
  Pixel pixel;
  std::function<bool(int x, int y)> masked = [](int, int) { return false; };
};

// The BITMAPINFOHEADER image as an .ico stores it.
std::vector<BYTE> BitmapImage(const ImageSpec& spec) {
  std::vector<BYTE> out;
  PutU32(&out, 40);
  PutU32(&out, static_cast<std::uint32_t>(spec.width));
  // The stored height covers the colour rows and the mask rows together, so an image 4 pixels high
  // records 8.
  PutU32(&out, static_cast<std::uint32_t>(spec.height * 2));
  PutU16(&out, 1);
  PutU16(&out, static_cast<std::uint32_t>(spec.bits));
  // Six zero fields of four bytes complete the 40-byte header: 16 bytes are written above and 24
  // here. The first of them, at offset 16, is the compression.
  for (int i = 0; i < 6; ++i) PutU32(&out, 0);
  // Rows are padded to a multiple of four bytes. Three pixels of 24 bits need 9 bytes: (72 + 31) /
  // 32 * 4 gives 12.
  const std::size_t stride = (static_cast<std::size_t>(spec.width) * spec.bits + 31) / 32 * 4;
  // The bottom row is stored first.
  for (int y = spec.height - 1; y >= 0; --y) {
    std::vector<BYTE> row(stride, 0);
    for (int x = 0; x < spec.width; ++x) {
      const std::uint32_t p = spec.pixel(x, y);
      BYTE* at = row.data() + static_cast<std::size_t>(x) * static_cast<std::size_t>(spec.bits / 8);
      // The bytes of a pixel are stored as blue, green, red and, with 32 bits, alpha. At 24 bits
      // the alpha given by the spec is lost.
      at[0] = static_cast<BYTE>(p);
      at[1] = static_cast<BYTE>(p >> 8);
      at[2] = static_cast<BYTE>(p >> 16);
      if (spec.bits == 32) at[3] = static_cast<BYTE>(p >> 24);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  // The mask has one bit per pixel and the same padding, so a width of 3 still takes 4 bytes per
  // row.
  const std::size_t mask_stride = (static_cast<std::size_t>(spec.width) + 31) / 32 * 4;
  for (int y = spec.height - 1; y >= 0; --y) {
    std::vector<BYTE> row(mask_stride, 0);
    for (int x = 0; x < spec.width; ++x) {
      // The leftmost pixel is the highest bit: x = 1 sets 0x40 in byte 0, and x = 10 sets 0x20 in
      // byte 1.
      if (spec.masked(x, y)) row[static_cast<std::size_t>(x / 8)] |= static_cast<BYTE>(0x80 >> (x % 8));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

// Writes the directory and then the images one after another. sides and bits need an entry for
// each image. They go into the directory as given and are not compared with the image data, so a
// test can make the two disagree.
std::vector<BYTE> IconFile(const std::vector<std::vector<BYTE>>& images, const std::vector<int>& sides,
                           const std::vector<int>& bits) {
  std::vector<BYTE> out;
  PutU16(&out, 0);
  PutU16(&out, 1);
  PutU16(&out, static_cast<std::uint32_t>(images.size()));
  // Image data starts after the 6-byte header and 16 bytes per entry, so with two images the first
  // begins at 38.
  std::size_t offset = 6 + 16 * images.size();
  for (std::size_t i = 0; i < images.size(); ++i) {
    // The directory has one byte for each side; 256 becomes 0, which is how the format writes that
    // size.
    out.push_back(static_cast<BYTE>(sides[i] & 0xFF));
    out.push_back(static_cast<BYTE>(sides[i] & 0xFF));
    out.push_back(0);
    out.push_back(0);
    PutU16(&out, 1);
    PutU16(&out, static_cast<std::uint32_t>(bits[i]));
    // Within an entry the data size sits at offset 8 and the data offset at 12. The tests for
    // damaged files overwrite these positions.
    PutU32(&out, static_cast<std::uint32_t>(images[i].size()));
    PutU32(&out, static_cast<std::uint32_t>(offset));
    offset += images[i].size();
  }
  for (const auto& image : images) out.insert(out.end(), image.begin(), image.end());
  return out;
}

// Pixels lie row by row from the top without padding. Coordinates are not checked, so callers must
// stay inside the image.
std::uint32_t At(const plat::IconImage& icon, int x, int y) {
  return icon.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(icon.width) + static_cast<std::size_t>(x)];
}

Pixel Solid(std::uint32_t colour) {
  // The colour is captured by value because the returned function outlives this call.
  return [colour](int, int) { return colour; };
}

TEST(ProgramIcon, LoadsThe32PixelImage) {
  HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(107));
  ASSERT_NE(icon, nullptr);
  const plat::IconImage* image = plat::IconFromHandle(icon);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width, 32);
  EXPECT_EQ(image->height, 32);
  // Rounded corners are transparent; the middle of the artwork is opaque.
  EXPECT_EQ(At(*image, 0, 0) >> 24, 0u);
  EXPECT_EQ(At(*image, 16, 4) >> 24, 255u);
  EXPECT_TRUE(DestroyIcon(icon));
  // Once destroyed, the handle must be unknown to the lookup, and a second DestroyIcon must fail
  // with an error instead of freeing again.
  EXPECT_EQ(plat::IconFromHandle(icon), nullptr);
  SetLastError(0);
  EXPECT_FALSE(DestroyIcon(icon));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_ICON_HANDLE));
}

TEST(ProgramIcon, MissingIconOrWrongResourceGivesNull) {
  EXPECT_EQ(LoadIconW(nullptr, MAKEINTRESOURCEW(108)), nullptr);
  // Icon 107 does exist, so this null is due to the instance, which is not the program's.
  EXPECT_EQ(LoadIconW(reinterpret_cast<HINSTANCE>(0x1000), MAKEINTRESOURCEW(107)), nullptr);
}

TEST(IconFile, TheImageClosestTo32AndThenTheDeepest) {
  // For a wanted size of 32, the sides 16, 24 and 64 are off by 16, 8 and 32, so 24 is chosen.
  // Depth matters only between equal sizes, and order only when the depth is equal too.
  struct ChoiceCase {
    const char* label;
    std::vector<int> sides;
    std::vector<int> bits;
    int chosen;  // index of the image expected
  };
  const ChoiceCase cases[] = {
      {"exact size wins", {16, 32, 48}, {32, 32, 32}, 1},
      {"closest below", {16, 24, 64}, {32, 32, 32}, 1},
      {"closest above", {16, 40, 64}, {32, 32, 32}, 1},
      {"same size, deeper wins", {32, 32}, {24, 32}, 1},
      {"same size and depth, first wins", {32, 32}, {32, 32}, 0},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<std::vector<BYTE>> images;
    for (std::size_t i = 0; i < c.sides.size(); ++i) {
      // Each image has its own blue value so the chosen one can be told.
      const std::uint32_t blue = static_cast<std::uint32_t>(i);
      // The image's index is its blue value. Full alpha keeps premultiplication from changing it,
      // so the decoded pixel tells which image was used.
      images.push_back(BitmapImage({c.sides[i], c.sides[i], c.bits[i], Solid(0xFF000000u | blue)}));
    }
    plat::IconImage icon;
    ASSERT_TRUE(plat::DecodeIconFile(IconFile(images, c.sides, c.bits), 32, &icon));
    EXPECT_EQ(icon.width, c.sides[static_cast<std::size_t>(c.chosen)]);
    EXPECT_EQ(At(icon, 0, 0), 0xFF000000u | static_cast<std::uint32_t>(c.chosen));
  }
}

TEST(IconFile, PixelsArePremultipliedTopRowFirst) {
  const auto pixel = [](int x, int y) -> std::uint32_t {
    if (y == 0) return 0x80FF8040u;  // half transparent
    // The transparent white pixel must come out as zero: its colour is multiplied by an alpha of
    // 0.
    return x == 0 ? 0xFF102030u : 0x00FFFFFFu;
  };
  plat::IconImage icon;
  ASSERT_TRUE(plat::DecodeIconFile(IconFile({BitmapImage({2, 2, 32, pixel})}, {2}, {32}), 32, &icon));
  // Alpha 0x80 is 128 of 255, so red 255 becomes 128 (0x80), green 128 becomes 64 (0x40) and blue
  // 64 becomes 32 (0x20).
  EXPECT_EQ(At(icon, 0, 0), 0x80804020u);
  EXPECT_EQ(At(icon, 0, 1), 0xFF102030u);
  EXPECT_EQ(At(icon, 1, 1), 0x00000000u);
}

TEST(IconFile, WithoutAlphaTheMaskDecides) {
  const auto masked = [](int x, int) { return x == 1; };
  // A 24-bit image has no alpha at all, and in the 32-bit one every alpha byte is 0. In both cases
  // the mask decides: pixel 1 is transparent and the others are opaque.
  for (int bits : {24, 32}) {
    SCOPED_TRACE(bits);
    plat::IconImage icon;
    ASSERT_TRUE(plat::DecodeIconFile(IconFile({BitmapImage({3, 1, bits, Solid(0x00336699u), masked})}, {3}, {bits}),
                                     32, &icon));
    EXPECT_EQ(At(icon, 0, 0), 0xFF336699u);
    EXPECT_EQ(At(icon, 1, 0), 0u);
    EXPECT_EQ(At(icon, 2, 0), 0xFF336699u);
  }
}

TEST(IconFile, LyingOrUnsupportedFilesAreRefused) {
  const std::vector<BYTE> good = IconFile({BitmapImage({4, 4, 32, Solid(0xFF112233u)})}, {4}, {32});
  // Offsets into the good file: its one directory entry starts at 6 and its image header at 22. In
  // that header, width is at 4, doubled height at 8, bit count at 14 and compression at 16.
  const std::size_t entry = 6;
  const std::size_t image = 6 + 16;
  struct BadCase {
    const char* label;
    std::function<void(std::vector<BYTE>*)> spoil;
  };
  // Each case damages one thing. 200 directory entries would need 3206 bytes, but the file has
  // 142. With the size 0xFFFFFFF0, offset plus size wraps in 32 bits to 22 - 16 = 6, which looks
  // as if it fits, so the bounds check must not overflow.
  const BadCase cases[] = {
      {"empty", [](std::vector<BYTE>* f) { f->clear(); }},
      {"cursor, not icon", [](std::vector<BYTE>* f) { (*f)[2] = 2; }},
      {"directory longer than the file", [](std::vector<BYTE>* f) { (*f)[4] = 200; }},
      {"image beyond the end",
       [&](std::vector<BYTE>* f) { SetU32(f, entry + 12, static_cast<std::uint32_t>(f->size())); }},
      {"size wraps around", [&](std::vector<BYTE>* f) { SetU32(f, entry + 8, 0xFFFFFFF0u); }},
      {"image cut short", [](std::vector<BYTE>* f) { f->resize(f->size() > 20 ? f->size() - 20 : 0); }},
      {"header size", [&](std::vector<BYTE>* f) { SetU32(f, image, 12); }},
      {"compressed (PNG) image", [&](std::vector<BYTE>* f) { SetU32(f, image + 16, 4); }},
      {"8-bit colours", [&](std::vector<BYTE>* f) { (*f)[image + 14] = 8; }},
      {"odd double height", [&](std::vector<BYTE>* f) { SetU32(f, image + 8, 7); }},
      {"negative width", [&](std::vector<BYTE>* f) { SetU32(f, image + 4, 0xFFFFFFFCu); }},
      {"wider than 256", [&](std::vector<BYTE>* f) { SetU32(f, image + 4, 257); }},
  };
  plat::IconImage icon;
  // The undamaged file must decode first; otherwise the refusals below would prove nothing.
  ASSERT_TRUE(plat::DecodeIconFile(good, 32, &icon));
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh copy for each case keeps the damage from adding up.
    std::vector<BYTE> file = good;
    c.spoil(&file);
    EXPECT_FALSE(plat::DecodeIconFile(file, 32, &icon));
  }
}

TEST(IconFile, AnUndecodableImageLeavesTheOthers) {
  // The first four bytes read as a header size of 137, not 40, so this image cannot be decoded.
  // Its entry claims the wanted side of 32, so the decoder has to pass over its best match and use
  // the 16-pixel image.
  std::vector<BYTE> png_like(64, 0);
  png_like[0] = 0x89;
  const std::vector<BYTE> file =
      IconFile({png_like, BitmapImage({16, 16, 32, Solid(0xFF445566u)})}, {32, 16}, {32, 32});
  plat::IconImage icon;
  ASSERT_TRUE(plat::DecodeIconFile(file, 32, &icon));
  EXPECT_EQ(icon.width, 16);
}

}  // namespace
