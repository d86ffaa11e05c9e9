// Compatible bitmaps and DIB sections: sizes, memory layout, descriptions.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "tests/support/GdiLeakCheck.h"
#include "tests/support/PixelCanvas.h"
#include "win32/gdi.h"

namespace {

using test_support::Canvas;
using GdiTest = test_support::GdiLeakCheckedTest;
using test_support::kPaper;

// Checks how bitmaps are created, laid out in memory and described by GetObjectW. Info32 builds a
// valid 32-bit header; the section tests use it as it is or let a case spoil it first. Section
// pixels are read through the pointer CreateDIBSection hands out, while a compatible bitmap has no
// such pointer and must be selected into a DC and copied to a canvas.
class BitmapTest : public GdiTest {};

// A negative height asks for a top-down section.
BITMAPINFO Info32(LONG width, LONG height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  // The image size takes the height without its sign: 3 x -2 gives 3 * 2 * 4 = 24 bytes. Rows of
  // 32-bit pixels need no padding.
  info.bmiHeader.biSizeImage = static_cast<DWORD>(width * (height < 0 ? -height : height) * 4);
  return info;
}

// Drawing at the top row lands in the first memory row of a top-down
// section and in the last of a bottom-up one, which is how callers write
// a bottom-up section's pixels by hand.
TEST_F(BitmapTest, SectionRowsFollowTheSignOfTheHeight) {
  for (const bool bottom_up : {false, true}) {
    SCOPED_TRACE(bottom_up ? "bottom-up" : "top-down");
    BITMAPINFO info = Info32(3, bottom_up ? 2 : -2);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bitmap, nullptr);
    auto* pixels = static_cast<std::uint32_t*>(bits);
    // Six is 3 x 2. This has to be checked before the first drawing call.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(pixels[i], 0u) << "sections start cleared";

    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    HBRUSH brush = CreateSolidBrush(RGB(0x10, 0x20, 0x30));
    RECT top_left{0, 0, 1, 1};
    FillRect(dc, &top_left, brush);
    // In the bottom-up section the top row is memory row 1, so the filled pixel is pixels[3] and
    // pixels[0] stays 0. Top-down it is the other way round.
    const int top_row_in_memory = bottom_up ? 1 : 0;
    // RGB() keeps red in its low byte, whereas the section stores it as 0x00RRGGBB. FillRect
    // leaves the alpha byte 0.
    EXPECT_EQ(pixels[top_row_in_memory * 3], 0x00102030u);
    EXPECT_EQ(pixels[(1 - top_row_in_memory) * 3], 0u);

    BITMAP description{};
    ASSERT_EQ(GetObjectW(bitmap, sizeof(description), &description), static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(description.bmWidth, 3);
    // The height is reported as positive, also for the section created with -2.
    EXPECT_EQ(description.bmHeight, 2);
    EXPECT_EQ(description.bmWidthBytes, 12);
    EXPECT_EQ(description.bmBitsPixel, 32);
    EXPECT_EQ(description.bmPlanes, 1);
    EXPECT_EQ(description.bmBits, bits);

    // The bitmap must leave the DC before it is deleted, and pixels must not be read after that,
    // since the section's memory goes with the bitmap.
    SelectObject(dc, old);
    DeleteObject(brush);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
}

struct BadSectionCase {
  const char* name;
  // A plain function pointer is enough, as the lambdas in the cases capture nothing.
  void (*spoil)(BITMAPINFOHEADER&);
};

void PrintTo(const BadSectionCase& c, std::ostream* os) { *os << c.name; }

class BadSectionTest : public BitmapTest, public ::testing::WithParamInterface<BadSectionCase> {};

TEST_P(BadSectionTest, IsRefusedWithNullBits) {
  // The header is valid until spoil changes it, so a refusal can only come from that change.
  BITMAPINFO info = Info32(4, 4);
  GetParam().spoil(info.bmiHeader);
  // Starts as a non-null value that is never dereferenced, to show that a failed call itself
  // writes null.
  void* bits = reinterpret_cast<void*>(1);
  EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
  EXPECT_EQ(bits, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, BadSectionTest,
    ::testing::Values(BadSectionCase{"Bits24", [](BITMAPINFOHEADER& h) { h.biBitCount = 24; }},
                      BadSectionCase{"Bits8", [](BITMAPINFOHEADER& h) { h.biBitCount = 8; }},
                      BadSectionCase{"Compressed", [](BITMAPINFOHEADER& h) { h.biCompression = 3; }},
                      BadSectionCase{"ZeroWidth", [](BITMAPINFOHEADER& h) { h.biWidth = 0; }},
                      BadSectionCase{"NegativeWidth", [](BITMAPINFOHEADER& h) { h.biWidth = -4; }},
                      BadSectionCase{"ZeroHeight", [](BITMAPINFOHEADER& h) { h.biHeight = 0; }},
                      BadSectionCase{"ShortHeader", [](BITMAPINFOHEADER& h) { h.biSize = 12; }},
                      BadSectionCase{"TwoPlanes", [](BITMAPINFOHEADER& h) { h.biPlanes = 2; }},
                      BadSectionCase{"Enormous",
                                     [](BITMAPINFOHEADER& h) {
                                       // 2^30 * 2^30 pixels of 4 bytes make 2^62 bytes. Computed
                                       // in 32 bits that wraps to 0, so a careless size check
                                       // would let it pass.
                                       h.biWidth = 1 << 30;
                                       h.biHeight = 1 << 30;
                                     }}),
    [](const ::testing::TestParamInfo<BadSectionCase>& info) { return info.param.name; });

TEST_F(BitmapTest, CompatibleBitmapsAre32BitAndCleared) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 5, 2);
  BITMAP description{};
  ASSERT_EQ(GetObjectW(bitmap, sizeof(description), &description), static_cast<int>(sizeof(BITMAP)));
  // The DC is a fresh memory DC with no bitmap of ours selected, and 32 bits are expected all the
  // same.
  EXPECT_EQ(description.bmBitsPixel, 32);
  EXPECT_EQ(description.bmWidth, 5);
  EXPECT_EQ(description.bmBits, nullptr);  // not a section: no memory handed out

  // Copied out, the new bitmap reads as transparent black.
  HGDIOBJ old = SelectObject(dc, bitmap);
  Canvas canvas(5, 2);
  ASSERT_TRUE(BitBlt(canvas.dc(), 0, 0, 5, 2, dc, 0, 0, SRCCOPY));
  // The far corner is read, which also shows that the copy covered the full 5 x 2 pixels.
  EXPECT_EQ(canvas.At(4, 1), 0u);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

TEST_F(BitmapTest, CompatibleBitmapSizes) {
  HDC dc = CreateCompatibleDC(nullptr);
  // A zero size gives the shared 1 x 1 placeholder, which needs no delete.
  HBITMAP empty = CreateCompatibleBitmap(dc, 0, 10);
  ASSERT_NE(empty, nullptr);
  BITMAP description{};
  GetObjectW(empty, sizeof(description), &description);
  EXPECT_EQ(description.bmWidth, 1);
  EXPECT_EQ(description.bmHeight, 1);
  // A negative size fails outright, unlike the zero size above, and so does a null DC.
  EXPECT_EQ(CreateCompatibleBitmap(dc, -1, 10), nullptr);
  EXPECT_EQ(CreateCompatibleBitmap(nullptr, 1, 1), nullptr);
  EXPECT_EQ(GetObjectW(empty, 4, &description), 0) << "a buffer too small for a BITMAP";
  // A null buffer turns the call into a query for the number of bytes needed.
  EXPECT_EQ(GetObjectW(empty, 0, nullptr), static_cast<int>(sizeof(BITMAP)));
  DeleteDC(dc);
}

}  // namespace
