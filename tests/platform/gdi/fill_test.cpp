// FillRect and the opaque background of ExtTextOutW: colour without alpha.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>

#include "tests/support/GdiLeakCheck.h"
#include "tests/support/PixelCanvas.h"
#include "win32/gdi.h"

namespace {

using test_support::Canvas;
using GdiTest = test_support::GdiLeakCheckedTest;
using test_support::kPaper;
using test_support::PixelOf;

// Fills rectangles on small canvases and checks that the written pixels carry the colour with a
// zero alpha byte while the rest keep kPaper. A table covers the kinds of brush FillRect accepts;
// the other tests cover hollow brushes, degenerate and huge rectangles, and the background that
// ExtTextOutW paints.
class FillTest : public GdiTest {};

struct BrushCase {
  const char* name;
  // Called inside the test, once per canvas, so a brush that has to be deleted is created and
  // released within the same pass.
  std::function<HBRUSH()> brush;
  // True only for brushes the case creates itself; stock and system brushes are not the test's to
  // delete.
  bool owned;
  // The pixel is 0x00RRGGBB, while a COLORREF keeps red in the lowest byte: RGB(0x11, 0x22, 0x33)
  // is 0x00332211 but is stored as 0x00112233.
  std::uint32_t expected;
};

void PrintTo(const BrushCase& c, std::ostream* os) { *os << c.name; }

class FillRectBrushTest : public FillTest, public ::testing::WithParamInterface<BrushCase> {};

TEST_P(FillRectBrushTest, FillsWithTheColourAndAlphaZero) {
  const BrushCase& c = GetParam();
  for (const bool bottom_up : {false, true}) {
    Canvas canvas(3, 2, bottom_up);
    HBRUSH brush = c.brush();
    RECT rect{1, 0, 3, 1};
    EXPECT_TRUE(FillRect(canvas.dc(), &rect, brush));
    EXPECT_EQ(canvas.Picture({{kPaper, '.'}, {c.expected, '#'}}), "\n.##\n...") << (bottom_up ? "bottom-up" : "");
    if (c.owned) DeleteObject(brush);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Brushes, FillRectBrushTest,
    ::testing::Values(
        BrushCase{"Solid", [] { return CreateSolidBrush(RGB(0x11, 0x22, 0x33)); }, true, 0x00112233},
        BrushCase{"StockGrey", [] { return static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)); }, false, 0x00808080},
        BrushCase{"SystemColourNumber",
                  [] { return reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1)); }, false,
                  0x00FFFFFF},
        BrushCase{"SystemColourBrush", [] { return GetSysColorBrush(COLOR_WINDOW); }, false, 0x00FFFFFF}),
    [](const ::testing::TestParamInfo<BrushCase>& info) { return info.param.name; });

TEST_F(FillTest, HollowBrushFillsNothing) {
  Canvas canvas(2, 1);
  RECT rect{0, 0, 2, 1};
  // A null brush is valid and draws nothing, so the call succeeds, unlike the one below with no
  // brush at all.
  EXPECT_TRUE(FillRect(canvas.dc(), &rect, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))));
  EXPECT_EQ(canvas.At(0, 0), kPaper);
  EXPECT_FALSE(FillRect(canvas.dc(), &rect, GetSysColorBrush(999))) << "no such system colour";
}

TEST_F(FillTest, InvertedAndEmptyRectanglesDrawNothing) {
  Canvas canvas(3, 3);
  HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  // In turn: left beyond right, top beyond bottom, and zero width.
  const RECT rects[] = {{2, 0, 0, 3}, {0, 3, 3, 0}, {1, 1, 1, 2}};
  for (const RECT& rect : rects) EXPECT_TRUE(FillRect(canvas.dc(), &rect, black));
  for (int i = 0; i < 9; ++i) EXPECT_EQ(canvas.bits()[i], kPaper);
}

TEST_F(FillTest, HugeRectanglesAreCutToTheSurface) {
  Canvas canvas(2, 2);
  SetWindowOrgEx(canvas.dc(), -2000000000, 0, nullptr);
  // The origin adds 2000000000 to x, taking the right edge to 4147483647, past the 32-bit range.
  // Wrapped arithmetic would turn it negative and lose the fill.
  RECT rect{-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647};
  EXPECT_TRUE(FillRect(canvas.dc(), &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(canvas.bits()[i], 0u);
}

TEST_F(FillTest, OpaqueTextBackgroundUsesTheBackgroundColour) {
  Canvas canvas(3, 1);
  SetBkColor(canvas.dc(), RGB(1, 2, 3));
  SetTextColor(canvas.dc(), RGB(9, 9, 9));
  SetBkMode(canvas.dc(), TRANSPARENT);  // the mode does not matter to ETO_OPAQUE
  RECT rect{0, 0, 2, 1};
  ASSERT_TRUE(ExtTextOutW(canvas.dc(), 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr));
  EXPECT_EQ(canvas.Picture({{kPaper, '.'}, {PixelOf(RGB(1, 2, 3)), 'b'}}), "\nbb.");

  // A new background colour makes an unwanted second fill visible.
  SetBkColor(canvas.dc(), RGB(7, 7, 7));
  RECT all{0, 0, 3, 1};
  ASSERT_TRUE(ExtTextOutW(canvas.dc(), 0, 0, 0, &all, nullptr, 0, nullptr));
  EXPECT_EQ(canvas.At(2, 0), kPaper) << "no fill without ETO_OPAQUE";
}

}  // namespace
