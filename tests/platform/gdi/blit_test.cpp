// BitBlt and StretchBlt.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "tests/support/GdiLeakCheck.h"
#include "tests/support/PixelCanvas.h"
#include "win32/gdi.h"

namespace {

using test_support::Canvas;
using GdiTest = test_support::GdiLeakCheckedTest;
using test_support::kPaper;

// Draws a known pattern into a source canvas, transfers it and reads the destination back pixel by
// pixel. Pixels that still hold kPaper count as untouched, which is how the tests see clipping,
// overhang and refused calls. BitBlt is checked for row order, overlap and coordinate mapping. A
// table of sizes then runs through StretchBlt twice, once per stretch mode, on top of the same
// fixture. Expected values are either read from the source canvas or listed as grey levels that
// Grey spreads over all four bytes.
class BlitTest : public GdiTest {};

// All four bytes the same value, so that a copy or an average of the alpha
// byte shows as well as one of the colours.
constexpr std::uint32_t Grey(std::uint32_t v) { return v * 0x01010101u; }

// Gives each pixel a value built from its own position, so a misplaced copy shows which pixel
// arrived: (3, 2) becomes 0x80000203. The set top bit makes a lost alpha byte visible. Values stay
// distinct while the width is at most 256.
void Number(const Canvas& canvas) {
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) canvas.At(x, y) = 0x80000000u | (y << 8) | x;
  }
}

TEST_F(BlitTest, BitBltCopiesAllFourBytesBetweenRowOrders) {
  for (const bool source_bottom_up : {false, true}) {
    for (const bool dest_bottom_up : {false, true}) {
      SCOPED_TRACE(testing::Message() << "source bottom-up " << source_bottom_up << ", dest bottom-up "
                                      << dest_bottom_up);
      Canvas source(4, 3, source_bottom_up);
      Canvas dest(4, 3, dest_bottom_up);
      Number(source);
      // Destination (1, 1) takes source (2, 0), so a pixel inside the target comes from x + 1, y -
      // 1. For example (2, 2) must hold the source's (3, 1), which is 0x80000103.
      ASSERT_TRUE(BitBlt(dest.dc(), 1, 1, 2, 2, source.dc(), 2, 0, SRCCOPY));
      for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
          const bool inside = x >= 1 && x < 3 && y >= 1 && y < 3;
          EXPECT_EQ(dest.At(x, y), inside ? source.At(x + 1, y - 1) : kPaper) << x << "," << y;
        }
      }
    }
  }
}

TEST_F(BlitTest, SourceOutsideItsBitmapLeavesTheDestination) {
  Canvas source(2, 2);
  Canvas dest(4, 1);
  source.Fill(Grey(7));
  // Destination columns 0 to 3 ask for source columns -1 to 2, but only 0 and 1 exist. The outer
  // two columns keep the paper, and the call still succeeds.
  ASSERT_TRUE(BitBlt(dest.dc(), 0, 0, 4, 1, source.dc(), -1, 0, SRCCOPY));
  EXPECT_EQ(dest.Picture({{kPaper, '.'}, {Grey(7), 's'}}), "\n.ss.");
}

TEST_F(BlitTest, OverlappingCopyWithinOneBitmap) {
  struct Shift {
    int dx, dy;
  };
  // Each direction needs its own copy order. With a shift of 1, 0, a plain left-to-right copy
  // would overwrite column 2 before reading it, and column 3 would receive column 1's value.
  for (const Shift shift : {Shift{1, 0}, Shift{-1, 0}, Shift{0, 1}, Shift{0, -1}, Shift{1, 1}}) {
    SCOPED_TRACE(testing::Message() << shift.dx << "," << shift.dy);
    Canvas canvas(4, 4, true);
    Number(canvas);
    std::vector<std::uint32_t> before(canvas.bits(), canvas.bits() + 16);
    // The canvas is bottom-up, so row y from the top lies at memory row 3 - y. The snapshot is
    // needed because the copy overwrites part of its own source.
    auto old = [&](int x, int y) { return before[(3 - y) * 4 + x]; };
    ASSERT_TRUE(BitBlt(canvas.dc(), 1 + shift.dx, 1 + shift.dy, 2, 2, canvas.dc(), 1, 1, SRCCOPY));
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 2; ++x) EXPECT_EQ(canvas.At(1 + shift.dx + x, 1 + shift.dy + y), old(1 + x, 1 + y));
    }
  }
}

TEST_F(BlitTest, BothRectanglesAreLogical) {
  Canvas source(3, 1);
  Canvas dest(3, 1);
  Number(source);
  SetWindowOrgEx(source.dc(), 10, 0, nullptr);  // logical 10 is pixel 0
  SetViewportOrgEx(dest.dc(), 1, 0, nullptr);   // logical 0 is pixel 1
  // Source logical 11 is pixel 1 and destination logical 0 is pixel 1, so pixels 1 and 2 land on
  // pixels 1 and 2 and pixel 0 stays paper.
  ASSERT_TRUE(BitBlt(dest.dc(), 0, 0, 2, 1, source.dc(), 11, 0, SRCCOPY));
  EXPECT_EQ(dest.At(0, 0), kPaper);
  EXPECT_EQ(dest.At(1, 0), source.At(1, 0));
  EXPECT_EQ(dest.At(2, 0), source.At(2, 0));
}

// One scaling and its expected result per mode. The source list holds source_width * source_height
// levels; nearest and halftone hold width * height each, also row by row.
struct StretchCase {
  const char* name;
  int source_width, source_height;
  std::vector<std::uint32_t> source;  // grey levels, rows top first
  int width, height;
  std::vector<std::uint32_t> nearest;
  std::vector<std::uint32_t> halftone;
};

void PrintTo(const StretchCase& c, std::ostream* os) { *os << c.name; }

class StretchTest : public BlitTest, public ::testing::WithParamInterface<StretchCase> {};

TEST_P(StretchTest, ColorOnColorPicksAndHalftoneAverages) {
  const StretchCase& c = GetParam();
  for (const int mode : {COLORONCOLOR, HALFTONE}) {
    SCOPED_TRACE(mode == HALFTONE ? "HALFTONE" : "COLORONCOLOR");
    // The source sits inside a frame of another colour that must not bleed in.
    Canvas source(c.source_width + 2, c.source_height + 2, true);
    // 255 is above every level in the table, so a frame pixel mixed into an average would raise
    // it.
    source.Fill(Grey(255));
    for (int y = 0; y < c.source_height; ++y) {
      for (int x = 0; x < c.source_width; ++x) source.At(x + 1, y + 1) = Grey(c.source[y * c.source_width + x]);
    }
    Canvas dest(c.width, c.height);
    SetStretchBltMode(dest.dc(), mode);
    ASSERT_TRUE(StretchBlt(dest.dc(), 0, 0, c.width, c.height, source.dc(), 1, 1, c.source_width, c.source_height,
                           SRCCOPY));
    const std::vector<std::uint32_t>& expected = mode == HALFTONE ? c.halftone : c.nearest;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) EXPECT_EQ(dest.At(x, y), Grey(expected[y * c.width + x])) << x << "," << y;
    }
  }
}

// COLORONCOLOR takes the source pixel under the centre of the destination pixel, and a tie goes to
// the lower index: HalveWidth has centres at 1 and 3 and picks pixels 0 and 2. HALFTONE weighs by
// covered area: in ThreeToTwo the first pixel covers 0 to 1.5, so (0 * 1 + 90 * 0.5) / 1.5 = 30.
// FourToOne averages 101 / 4 = 25.25 to 25.
INSTANTIATE_TEST_SUITE_P(
    Sizes, StretchTest,
    ::testing::Values(
        StretchCase{"HalveWidth", 4, 1, {0, 100, 200, 40}, 2, 1, {0, 200}, {50, 120}},
        StretchCase{"DoubleWidth", 2, 1, {0, 200}, 4, 1, {0, 0, 200, 200}, {0, 0, 200, 200}},
        // Centres at 1/3, 1 and 5/3 of the source; the middle one is a tie.
        StretchCase{"TwoToThree", 2, 1, {0, 200}, 3, 1, {0, 0, 200}, {0, 100, 200}},
        StretchCase{"ThreeToTwo", 3, 1, {0, 90, 180}, 2, 1, {0, 180}, {30, 150}},
        StretchCase{"TallToSquare", 1, 4, {10, 20, 30, 40}, 1, 2, {10, 30}, {15, 35}},
        StretchCase{"FourToOne", 2, 2, {10, 20, 30, 41}, 1, 1, {10}, {25}},
        StretchCase{"OnePixelEverywhere", 1, 1, {77}, 3, 2, {77, 77, 77, 77, 77, 77}, {77, 77, 77, 77, 77, 77}}),
    [](const ::testing::TestParamInfo<StretchCase>& info) { return info.param.name; });

TEST_F(BlitTest, StretchHonoursTheClip) {
  Canvas source(1, 1);
  source.Fill(Grey(9));
  Canvas dest(4, 1);
  IntersectClipRect(dest.dc(), 1, 0, 3, 1);
  ASSERT_TRUE(StretchBlt(dest.dc(), 0, 0, 4, 1, source.dc(), 0, 0, 1, 1, SRCCOPY));
  EXPECT_EQ(dest.Picture({{kPaper, '.'}, {Grey(9), 's'}}), "\n.ss.");
}

TEST_F(BlitTest, RefusedTransfersDrawNothing) {
  Canvas source(2, 2);
  Canvas dest(2, 2);
  source.Fill(Grey(1));
  // Columns 1 to 2 are requested from a bitmap two wide. StretchBlt refuses this overhang, whereas
  // BitBlt accepts one and skips the missing pixels.
  EXPECT_FALSE(StretchBlt(dest.dc(), 0, 0, 2, 2, source.dc(), 1, 0, 2, 1, SRCCOPY)) << "source passes the bitmap";
  EXPECT_FALSE(StretchBlt(dest.dc(), 2, 0, -2, 2, source.dc(), 0, 0, 1, 1, SRCCOPY)) << "mirroring";
  EXPECT_FALSE(BitBlt(dest.dc(), 0, 0, 2, 2, source.dc(), 0, 0, 0x00EE0086)) << "not SRCCOPY";
  EXPECT_FALSE(BitBlt(dest.dc(), 0, 0, 2, 2, nullptr, 0, 0, SRCCOPY));
  EXPECT_TRUE(BitBlt(dest.dc(), 0, 0, 0, 2, source.dc(), 0, 0, SRCCOPY)) << "an empty copy is no failure";
  // Checked once after all the calls, so a stray pixel from any of them is caught.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(dest.bits()[i], kPaper);
}

}  // namespace
