// Decoding skin image files: formats, the size budget, premultiplication and
// the mask colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/GifBuilder.h"
#include "tests/support/ImageFiles.h"
#include "ui/render/ImageLoader.h"
#include "ui/render/ImageLoaderChecks.h"
#include "ui/render/ImageLoaderJpeg.h"

namespace SkinUI {
namespace {

using test_support::Bytes;
using test_support::Rgba;

std::vector<std::uint32_t> Premultiplied(const std::vector<Rgba>& pixels, DWORD mask, bool* has_alpha) {
  std::vector<std::uint32_t> out(pixels.size());
  *has_alpha = PremultiplyPixels(reinterpret_cast<const BYTE*>(pixels.data()), pixels.size(), mask, out.data());
  return out;
}

struct PremultiplyCase {
  const char* name;
  Rgba pixel;
  DWORD mask;
  std::uint32_t expected;
  bool has_alpha;
};

class PremultiplyTest : public ::testing::TestWithParam<PremultiplyCase> {};

TEST_P(PremultiplyTest, ConvertsOnePixel) {
  const PremultiplyCase& c = GetParam();
  bool has_alpha = false;
  const std::vector<std::uint32_t> out = Premultiplied({c.pixel}, c.mask, &has_alpha);
  EXPECT_EQ(out[0], c.expected) << std::hex << out[0];
  EXPECT_EQ(has_alpha, c.has_alpha);
}

INSTANTIATE_TEST_SUITE_P(
    Pixels, PremultiplyTest,
    ::testing::Values(PremultiplyCase{"opaque_copied", {0x12, 0x34, 0x56, 255}, 0, 0xFF123456, false},
                      // 200 * 128 / 255 = 100.39 and 255 * 128 / 255 = 128: rounding down.
                      PremultiplyCase{"half_transparent_scaled", {200, 255, 1, 128}, 0, 0x80648000, true},
                      PremultiplyCase{"transparent_cleared", {200, 100, 50, 0}, 0xFFFFFFFF, 0x00000000, true},
                      // The mask is compared with the premultiplied value, alpha included.
                      PremultiplyCase{"mask_hits_opaque", {255, 0, 255, 255}, 0xFFFF00FF, 0, true},
                      PremultiplyCase{"mask_misses_other_alpha", {255, 0, 255, 255}, 0x00FF00FF, 0xFFFF00FF, false},
                      PremultiplyCase{"mask_hits_premultiplied", {200, 255, 1, 128}, 0x80648000, 0, true},
                      PremultiplyCase{
                          "mask_before_premultiplying_misses", {200, 255, 1, 128}, 0x80C8FF01, 0x80648000, true}),
    [](const ::testing::TestParamInfo<PremultiplyCase>& info) { return std::string(info.param.name); });

TEST(PremultiplyTest, OneTranslucentPixelSetsTheFlagForTheWholeImage) {
  bool has_alpha = false;
  std::vector<Rgba> pixels(16, Rgba{9, 9, 9, 255});
  Premultiplied(pixels, 0, &has_alpha);
  EXPECT_FALSE(has_alpha);
  pixels[15].a = 254;
  Premultiplied(pixels, 0, &has_alpha);
  EXPECT_TRUE(has_alpha);
}

TEST(DecodeImageFileTest, DecodesPngPixelsTopRowFirst) {
  const std::vector<Rgba> pixels = {{1, 2, 3, 255},    {4, 5, 6, 7},     {8, 9, 10, 11},
                                    {12, 13, 14, 255}, {15, 16, 17, 18}, {19, 20, 21, 0}};
  const Bytes png = test_support::EncodePng(3, 2, pixels);
  DecodedImage image;
  ASSERT_TRUE(DecodeImageFile(png.data(), png.size(), kMaxDecodedImageBytes, &image));
  ASSERT_EQ(image.width, 3);
  ASSERT_EQ(image.height, 2);
  EXPECT_EQ(0, std::memcmp(image.rgba.get(), pixels.data(), pixels.size() * 4));
}

TEST(DecodeImageFileTest, DecodesTheOtherSkinFormats) {
  test_support::GifBuilder gif(2, 1);
  gif.Frame(0, 0, 2, 1, {1, 3}, 0);
  const Bytes gif_file = gif.Finish();
  // A 2 x 1 24-bit BMP, pixels as blue, green, red, the row padded to 4.
  const Bytes bmp = test_support::Bmp24(2, 1, {0, 0, 255, 255, 0, 0, 0, 0});
  for (const Bytes* file : {&gif_file, &bmp}) {
    DecodedImage image;
    ASSERT_TRUE(DecodeImageFile(file->data(), file->size(), kMaxDecodedImageBytes, &image));
    ASSERT_EQ(image.width, 2);
    ASSERT_EQ(image.height, 1);
    const BYTE* p = image.rgba.get();
    EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}), (std::vector<int>{255, 0, 0, 255}));  // red
    EXPECT_EQ((std::vector<int>{p[4], p[5], p[6], p[7]}), (std::vector<int>{0, 0, 255, 255}));  // blue
  }
}

TEST(DecodeImageFileTest, RefusesWhatIsNoSkinImage) {
  const Bytes png = test_support::SolidPng(4, 4, {1, 2, 3, 255});
  // A TGA stb would read: formats skins do not use are not handed to it.
  const Bytes tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 24, 0, 9, 9, 9};
  const Bytes text = {'<', 'W', 'i', 'n', 'd', 'o', 'w', '/', '>'};
  const Bytes truncated(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
  for (const Bytes* file : {&tga, &text, &truncated}) {
    DecodedImage image;
    EXPECT_FALSE(DecodeImageFile(file->data(), file->size(), kMaxDecodedImageBytes, &image));
    EXPECT_EQ(image.rgba, nullptr);
  }
  DecodedImage image;
  EXPECT_FALSE(DecodeImageFile(png.data(), 0, kMaxDecodedImageBytes, &image));
  EXPECT_FALSE(DecodeImageFile(nullptr, 10, kMaxDecodedImageBytes, &image));
}

TEST(DecodeImageFileTest, RefusesHeadersClaimingMorePixelsThanTheBudget) {
  // Refused from the header alone: nothing near the claimed size is
  // allocated (the sanitizers' allocator would report it).
  for (auto [width, height] : {std::pair{16385u, 16384u}, std::pair{100000u, 100000u}, std::pair{0x7FFFFFFFu, 2u}}) {
    const Bytes png = test_support::PngClaimingSize(width, height);
    DecodedImage image;
    EXPECT_FALSE(DecodeImageFile(png.data(), png.size(), kMaxDecodedImageBytes, &image)) << width << "x" << height;
  }
  // The budget is what refuses, not the decoder: a small one refuses a small
  // image.
  const Bytes png = test_support::SolidPng(8, 8, {1, 2, 3, 255});
  DecodedImage image;
  EXPECT_TRUE(DecodeImageFile(png.data(), png.size(), 8 * 8 * 4, &image));
  EXPECT_FALSE(DecodeImageFile(png.data(), png.size(), 8 * 8 * 4 - 1, &image));
}

// `png` with an empty IDAT chunk put in at `at` (a chunk boundary).
Bytes WithEmptyDataChunkAt(Bytes png, std::size_t at) {
  const Bytes chunk = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
  png.insert(png.begin() + static_cast<std::ptrdiff_t>(at), chunk.begin(), chunk.end());
  return png;
}

TEST(DecodeImageFileTest, EmptyDataChunksAreLeftOut) {
  // stb would hand memcpy a null buffer for an empty first IDAT chunk; the
  // chunk carries nothing, so the image decodes as if it were not there.
  const std::vector<Rgba> pixels = {{1, 2, 3, 255}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 255}};
  const Bytes png = test_support::EncodePng(2, 2, pixels);
  const std::size_t idat = 8 + 25;  // after the signature and the IHDR chunk
  ASSERT_EQ(std::memcmp(png.data() + idat + 4, "IDAT", 4), 0);
  const std::size_t iend = png.size() - 12;
  EXPECT_TRUE(PngWithoutEmptyDataChunks(png.data(), png.size()).empty());

  const Bytes before = WithEmptyDataChunkAt(png, idat);
  const Bytes after = WithEmptyDataChunkAt(png, iend);
  const Bytes both = WithEmptyDataChunkAt(WithEmptyDataChunkAt(png, iend), idat);
  for (const Bytes* file : {&before, &after, &both}) {
    EXPECT_EQ(PngWithoutEmptyDataChunks(file->data(), file->size()), png);
    DecodedImage image;
    ASSERT_TRUE(DecodeImageFile(file->data(), file->size(), kMaxDecodedImageBytes, &image));
    ASSERT_EQ(image.width, 2);
    ASSERT_EQ(image.height, 2);
    EXPECT_EQ(0, std::memcmp(image.rgba.get(), pixels.data(), pixels.size() * 4));
  }

  // Found by fuzzing: a 2 x 2 PNG whose only IDAT chunk is empty (and whose
  // data sits in a chunk of another name) is refused, not decoded from null.
  const Bytes only_empty = {
      0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
      0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x04, 0x00, 0x00, 0x00, 0xD8, 0xBF, 0xC5, 0xAF, 0x00,
      0x00, 0x00, 0x12, 0x29, 0x44, 0x49, 0x54, 0x78, 0x9C, 0x63, 0x10, 0x68, 0xF8, 0xF0, 0x9F, 0x81, 0x81,
      0xE1, 0x3F, 0x23, 0x00, 0x13, 0x23, 0x01, 0x80, 0xD8, 0x77, 0xAF, 0x24, 0x00, 0x00, 0x00, 0x00, 0x49,
      0x44, 0x41, 0x54, 0xAE, 0x42, 0x60, 0x82};
  DecodedImage image;
  EXPECT_FALSE(DecodeImageFile(only_empty.data(), only_empty.size(), kMaxDecodedImageBytes, &image));
  EXPECT_EQ(image.rgba, nullptr);
}

// Offset of the first `marker` segment (its 0xFF byte) in a JPEG.
std::size_t SegmentAt(const Bytes& jpeg, std::uint8_t marker) {
  for (std::size_t i = 0; i + 1 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == marker) return i;
  }
  return jpeg.size();
}

TEST(ImageLoaderChecksTest, RefusesFilesClaimingMoreDataThanTheyHold) {
  // A PNG whose IDAT chunk claims a gigabyte: stb would grow its buffer for
  // it before finding the data missing.
  Bytes png = test_support::SolidPng(2, 2, {1, 2, 3, 255});
  ASSERT_TRUE(PngChunksFit(png.data(), png.size()));
  const std::size_t idat = 8 + 25;  // after the signature and the IHDR chunk
  ASSERT_EQ(std::memcmp(png.data() + idat + 4, "IDAT", 4), 0);
  png[idat] = 0x40;
  EXPECT_FALSE(PngChunksFit(png.data(), png.size()));
  DecodedImage image;
  EXPECT_FALSE(DecodeImageFile(png.data(), png.size(), kMaxDecodedImageBytes, &image));

  // A 70-byte BMP claiming 5000 x 2000 pixels, which stb would fill with
  // zeros.
  const Bytes whole = test_support::Bmp24(2, 1, {0, 0, 255, 255, 0, 0, 0, 0});
  EXPECT_TRUE(BmpRowsFit(whole.data(), whole.size(), 2, 1));
  EXPECT_FALSE(BmpRowsFit(whole.data(), whole.size() - 1, 2, 1));
  const Bytes claims = test_support::Bmp24(5000, 2000, Bytes(16, 0));
  EXPECT_FALSE(DecodeImageFile(claims.data(), claims.size(), kMaxDecodedImageBytes, &image));

  // A JPEG of a few hundred bytes whose frame claims 4000 x 4000 pixels.
  Bytes jpeg = test_support::EncodeJpeg(8, 8, std::vector<Rgba>(64, Rgba{1, 2, 3, 255}));
  ASSERT_TRUE(DecodeImageFile(jpeg.data(), jpeg.size(), kMaxDecodedImageBytes, &image));
  const std::size_t frame = SegmentAt(jpeg, 0xC0);
  ASSERT_LT(frame + 9, jpeg.size());
  for (std::size_t at : {frame + 5, frame + 7}) {
    jpeg[at] = 4000 >> 8;
    jpeg[at + 1] = 4000 & 0xFF;
  }
  EXPECT_FALSE(JpegLengthFits(jpeg.size(), 4000, 4000));
  EXPECT_FALSE(DecodeImageFile(jpeg.data(), jpeg.size(), kMaxDecodedImageBytes, &image));
}

TEST(FitsImageBudgetTest, AllowsSixteenThousandPixelsSquareAndNoMore) {
  EXPECT_TRUE(FitsImageBudget(16384, 16384, 1, 0, kMaxDecodedImageBytes));
  EXPECT_FALSE(FitsImageBudget(16385, 16384, 1, 0, kMaxDecodedImageBytes));
  EXPECT_FALSE(FitsImageBudget(16384, 16384, 2, 0, kMaxDecodedImageBytes));
  EXPECT_FALSE(FitsImageBudget(16384, 16384, 1, 1, kMaxDecodedImageBytes));
  // Sizes whose products wrap around in 32 or 64 bits.
  EXPECT_FALSE(FitsImageBudget(65536, 65536, 1, 0, kMaxDecodedImageBytes));
  EXPECT_FALSE(FitsImageBudget(0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, SIZE_MAX));
  EXPECT_FALSE(FitsImageBudget(0, 10, 1, 0, kMaxDecodedImageBytes));
  EXPECT_FALSE(FitsImageBudget(10, -1, 1, 0, kMaxDecodedImageBytes));
}

// A JPEG segment defining one Huffman table with the given symbol count.
Bytes JpegWithHuffmanTable(int symbols) {
  Bytes jpeg = {0xFF, 0xD8, 0xFF, 0xC4};
  const int length = 2 + 17 + symbols;
  jpeg.push_back(static_cast<std::uint8_t>(length >> 8));
  jpeg.push_back(static_cast<std::uint8_t>(length));
  jpeg.push_back(0x10);  // AC table 0
  int left = symbols;
  for (int i = 0; i < 16; ++i) {
    const int count = std::min(left, 255);
    jpeg.push_back(static_cast<std::uint8_t>(count));
    left -= count;
  }
  jpeg.insert(jpeg.end(), static_cast<std::size_t>(symbols), 0x01);
  jpeg.insert(jpeg.end(), {0xFF, 0xD9});
  return jpeg;
}

TEST(JpegHuffmanTablesFitTest, RefusesTablesOfMoreThan256Symbols) {
  const Bytes fits = JpegWithHuffmanTable(256);
  const Bytes overruns = JpegWithHuffmanTable(257);
  EXPECT_TRUE(JpegHuffmanTablesFit(fits.data(), fits.size()));
  EXPECT_FALSE(JpegHuffmanTablesFit(overruns.data(), overruns.size()));
  DecodedImage image;
  EXPECT_FALSE(DecodeImageFile(overruns.data(), overruns.size(), kMaxDecodedImageBytes, &image));
  // A table inside another segment's data is checked too: stb may land there.
  Bytes hidden = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0};
  hidden.insert(hidden.end(), overruns.begin() + 2, overruns.end());
  EXPECT_FALSE(JpegHuffmanTablesFit(hidden.data(), hidden.size()));
}

TEST(JpegScansUseDefinedTablesTest, RefusesAScanOfAnUndefinedTable) {
  const Bytes jpeg = test_support::EncodeJpeg(8, 8, std::vector<Rgba>(64, Rgba{10, 200, 30, 255}));
  EXPECT_TRUE(JpegScansUseDefinedTables(jpeg.data(), jpeg.size()));
  DecodedImage image;
  ASSERT_TRUE(DecodeImageFile(jpeg.data(), jpeg.size(), kMaxDecodedImageBytes, &image));

  // The first component of the scan switched to AC table 3, which no segment
  // defines: stb would take that table from uninitialised memory.
  Bytes undefined = jpeg;
  const std::size_t scan = SegmentAt(undefined, 0xDA);
  ASSERT_LT(scan + 6, undefined.size());
  undefined[scan + 6] = static_cast<std::uint8_t>((undefined[scan + 6] & 0xF0) | 3);
  EXPECT_FALSE(JpegScansUseDefinedTables(undefined.data(), undefined.size()));
  EXPECT_FALSE(DecodeImageFile(undefined.data(), undefined.size(), kMaxDecodedImageBytes, &image));
}

// A progressive JPEG's skeleton: a DC table, a one-component frame, a DC
// scan, then an AC scan, with `between` before the AC scan.
Bytes ProgressiveSkeleton(const Bytes& between) {
  Bytes jpeg = {0xFF, 0xD8};
  const Bytes dc_table = {0xFF, 0xC4, 0x00, 0x14, 0x00, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x05};
  const Bytes frame = {0xFF, 0xC2, 0x00, 0x0B, 8, 0x00, 0x08, 0x00, 0x08, 1, 1, 0x11, 0};
  const Bytes dc_scan = {0xFF, 0xDA, 0x00, 0x08, 1, 1, 0x00, 0, 0, 0x00, 0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD0, 0x56};
  const Bytes ac_scan = {0xFF, 0xDA, 0x00, 0x08, 1, 1, 0x00, 1, 63, 0x00, 0x78};
  for (const Bytes* part : {&dc_table, &frame, &dc_scan, &between, &ac_scan})
    jpeg.insert(jpeg.end(), part->begin(), part->end());
  jpeg.insert(jpeg.end(), {0xFF, 0xD9});
  return jpeg;
}

TEST(JpegScansUseDefinedTablesTest, FollowsTablesDefinedBetweenScans) {
  // The DC scan's data holds a stuffed 0xFF and a restart marker, which do
  // not end it.
  const Bytes without_ac = ProgressiveSkeleton({});
  EXPECT_FALSE(JpegScansUseDefinedTables(without_ac.data(), without_ac.size()));
  const Bytes ac_table = {0xFF, 0xC4, 0x00, 0x14, 0x10, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01};
  const Bytes with_ac = ProgressiveSkeleton(ac_table);
  EXPECT_TRUE(JpegScansUseDefinedTables(with_ac.data(), with_ac.size()));
  // Junk before the frame is skipped as stb skips it; the table still counts.
  Bytes junk = with_ac;
  junk.insert(junk.begin() + 2 + 22, {0x00, 0x42});
  EXPECT_TRUE(JpegScansUseDefinedTables(junk.data(), junk.size()));
}

}  // namespace
}  // namespace SkinUI
