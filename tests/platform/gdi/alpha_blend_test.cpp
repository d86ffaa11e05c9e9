// AlphaBlend: the source-over arithmetic, stretching, clipping and checks.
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

// Checks AlphaBlend by drawing from small source canvases and reading the destination pixels back
// as 0xAARRGGBB values. Blend() supplies the BLENDFUNCTION, with per-pixel alpha unless told
// otherwise. The parameterized SourceOverTest covers the arithmetic on a single pixel, while the
// plain tests cover scaling, coordinates, overlap and refused arguments.
class AlphaBlendTest : public GdiTest {};

BLENDFUNCTION Blend(BYTE constant, BYTE format = AC_SRC_ALPHA) { return {AC_SRC_OVER, 0, constant, format}; }

struct OverCase {
  const char* name;
  std::uint32_t dest;
  std::uint32_t source;  // premultiplied with AC_SRC_ALPHA
  BYTE constant;
  BYTE format;
  std::uint32_t expected;
};

// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const OverCase& c, std::ostream* os) { *os << c.name; }

class SourceOverTest : public AlphaBlendTest, public ::testing::WithParamInterface<OverCase> {};

// result = source * constant + dest * (1 - source alpha * constant), each
// product rounded to the nearest byte value, sums saturating.
TEST_P(SourceOverTest, BlendsOnePixel) {
  const OverCase& c = GetParam();
  Canvas source(1, 1);
  Canvas dest(1, 1);
  source.At(0, 0) = c.source;
  dest.At(0, 0) = c.dest;
  ASSERT_TRUE(AlphaBlend(dest.dc(), 0, 0, 1, 1, source.dc(), 0, 0, 1, 1, Blend(c.constant, c.format)));
  EXPECT_EQ(dest.At(0, 0), c.expected) << std::hex << dest.At(0, 0);
}

// HalfRedOverBlue, traced: source alpha 0x80 leaves the destination a weight of 127 / 255, so blue
// becomes 0x7F, red stays 0x80 and alpha is 0x80 + 0x7F = 0xFF. In NoPerPixelAlpha the constant
// 128 alone sets the weights, which gives the same result although the source's alpha byte is 0.
INSTANTIATE_TEST_SUITE_P(
    Pixels, SourceOverTest,
    ::testing::Values(OverCase{"OpaqueSource", 0xFF0000FF, 0xFF102030, 255, AC_SRC_ALPHA, 0xFF102030},
                      OverCase{"TransparentSource", 0xFF0000FF, 0x00000000, 255, AC_SRC_ALPHA, 0xFF0000FF},
                      OverCase{"HalfRedOverBlue", 0xFF0000FF, 0x80800000, 255, AC_SRC_ALPHA, 0xFF80007F},
                      OverCase{"ConstantHalfGreenOverBlack", 0xFF000000, 0xFF00FF00, 128, AC_SRC_ALPHA, 0xFF008000},
                      // Over a fill, which left alpha 0: the result's alpha is the source's.
                      OverCase{"HalfRedOverUnblendedWhite", 0x00FFFFFF, 0x80800000, 255, AC_SRC_ALPHA, 0x80FF7F7F},
                      // Colours above their alpha saturate instead of wrapping.
                      OverCase{"OverbrightSaturates", 0xFFFFFFFF, 0x80FF0000, 255, AC_SRC_ALPHA, 0xFFFF7F7F},
                      // Without AC_SRC_ALPHA the source counts as opaque.
                      OverCase{"NoPerPixelAlpha", 0xFF0000FF, 0x00FF0000, 128, 0, 0xFF80007F}),
    [](const ::testing::TestParamInfo<OverCase>& info) { return info.param.name; });

TEST_F(AlphaBlendTest, StretchingTakesTheNearestPixelWhateverTheStretchMode) {
  Canvas source(2, 1);
  source.At(0, 0) = 0xFF0000FF;
  source.At(1, 0) = 0xFFFF0000;
  Canvas dest(3, 1);
  // HALFTONE would average neighbours in a StretchBlt; here no mixed colour may appear.
  SetStretchBltMode(dest.dc(), HALFTONE);
  ASSERT_TRUE(AlphaBlend(dest.dc(), 0, 0, 3, 1, source.dc(), 0, 0, 2, 1, Blend(255)));
  // Three pixels from two: x * 2 / 3 rounded down picks source columns 0, 0 and 1.
  EXPECT_EQ(dest.Picture({{0xFF0000FF, 'b'}, {0xFFFF0000, 'r'}}), "\nbbr");
}

TEST_F(AlphaBlendTest, HonoursTheClipAndTheOrigins) {
  Canvas source(1, 1);
  source.At(0, 0) = 0xFF00FF00;
  Canvas dest(5, 1);
  SetWindowOrgEx(dest.dc(), -1, 0, nullptr);  // logical 0 is pixel 1
  IntersectClipRect(dest.dc(), 0, 0, 2, 1);   // pixels 1 and 2
  // Logical -1 is pixel 0, so the stretched source would cover all five pixels. Only the clip
  // keeps pixels 0, 3 and 4 as paper.
  ASSERT_TRUE(AlphaBlend(dest.dc(), -1, 0, 5, 1, source.dc(), 0, 0, 1, 1, Blend(255)));
  EXPECT_EQ(dest.Picture({{kPaper, '.'}, {0xFF00FF00, 'g'}}), "\n.gg..");
}

TEST_F(AlphaBlendTest, BlendsWithinOneBitmap) {
  Canvas canvas(3, 1);
  canvas.At(0, 0) = 0xFF000010;
  canvas.At(1, 0) = 0xFF000020;
  canvas.At(2, 0) = 0xFF000030;
  // Source and destination overlap by one pixel. A blend running left to right in place would
  // overwrite pixel 1 before reading it and leave 0x10 in pixel 2 as well, so the source has to be
  // read as it was before the call.
  ASSERT_TRUE(AlphaBlend(canvas.dc(), 1, 0, 2, 1, canvas.dc(), 0, 0, 2, 1, Blend(255)));
  EXPECT_EQ(canvas.At(1, 0), 0xFF000010u);
  EXPECT_EQ(canvas.At(2, 0), 0xFF000020u);
}

TEST_F(AlphaBlendTest, RefusedOrEmptyBlendsDrawNothing) {
  Canvas source(2, 2);
  source.Fill(0xFFFFFFFF);
  Canvas dest(2, 2);
  struct Refused {
    const char* why;
    int source_x, source_width, width;
    BLENDFUNCTION blend;
  };
  // Each entry spoils one argument of an otherwise valid 2 x 2 blend. In the first, columns 1 to 2
  // are asked of a source that ends at column 1.
  const Refused refused[] = {
      {"source passes the bitmap", 1, 2, 2, Blend(255)},
      {"negative width", 0, 2, -2, Blend(255)},
      {"unknown operation", 0, 2, 2, {1, 0, 255, AC_SRC_ALPHA}},
      {"flags set", 0, 2, 2, {AC_SRC_OVER, 1, 255, AC_SRC_ALPHA}},
      {"unknown alpha format", 0, 2, 2, {AC_SRC_OVER, 0, 255, 2}},
  };
  for (const Refused& r : refused) {
    EXPECT_FALSE(AlphaBlend(dest.dc(), 0, 0, r.width, 2, source.dc(), r.source_x, 0, r.source_width, 2, r.blend))
        << r.why;
  }
  // A constant of 0 is valid, so the call succeeds, yet it gives the source no weight.
  EXPECT_TRUE(AlphaBlend(dest.dc(), 0, 0, 2, 2, source.dc(), 0, 0, 2, 2, Blend(0))) << "constant alpha 0";
  // One look at the end covers the refused calls too, as they all shared this destination.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(dest.bits()[i], kPaper);
}

}  // namespace
