// GdipDrawString: where the string goes in its layout rectangle, how the
// brush colours it, alpha, clipping, wrapping, the hint, and bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>

#include "gdiplus_test_support.h"
#include "tests/support/PixelCanvas.h"
#include "win32/gdiplus.h"

namespace {

using namespace Gdiplus;
using test_support::Canvas;
using test_support::kPaper;
using gdiplus_test::GdiplusTest;
using gdiplus_test::SolidBrush;
using gdiplus_test::StringKit;
using test_support::InkBounds;
using test_support::ToString;

// Spans x 20 to 220 and y 10 to 70, with its centre at (120, 40). The alignment checks below are
// worked out from these edges.
constexpr GpRectF kLayout{20, 10, 200, 60};
constexpr ARGB kOpaqueRed = 0xFFFF0000;

class DrawStringTest : public GdiplusTest {};

struct AlignCase {
  const char* name;
  StringAlignment align;
  StringAlignment line_align;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures in place
// of the raw bytes of the struct.
void PrintTo(const AlignCase& c, std::ostream* os) { *os << c.name; }

class DrawStringAlignTest : public DrawStringTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(DrawStringAlignTest, AlignsTheTextInTheLayoutRectangle) {
  Canvas canvas(240, 80);
  // A negative height gives the em size instead of the cell height, so the em is 12 pixels and a
  // sixth of it is 2.
  StringKit kit(canvas.dc(), u"微软雅黑", -12);
  GdipSetStringFormatAlign(kit.format, GetParam().align);
  GdipSetStringFormatLineAlign(kit.format, GetParam().line_align);
  SolidBrush red(kOpaqueRed);
  ASSERT_EQ(kit.Draw(u"欢迎欢迎", kLayout, red.get()), Ok);  // 48 x 14 of ink cell
  const RECT ink = InkBounds(canvas);
  // Without ink the bounds would mean nothing, so the test stops here before comparing positions.
  ASSERT_FALSE(test_support::IsEmpty(ink));
  SCOPED_TRACE(ToString(ink));
  // A sixth of the em of margin on either side: 2 pixels.
  const double centre_x = (ink.left + ink.right) / 2.0;
  const double centre_y = (ink.top + ink.bottom) / 2.0;
  // Near expects the ink to start at 22, Center to be centred on 120 and Far to end at 218, each
  // within a small tolerance for the space around the glyphs.
  switch (GetParam().align) {
    case StringAlignmentNear: EXPECT_NEAR(ink.left, 20 + 2, 1); break;
    case StringAlignmentCenter: EXPECT_NEAR(centre_x, 20 + 100, 1.5); break;
    case StringAlignmentFar: EXPECT_NEAR(ink.right, 220 - 2, 1); break;
  }
  // The ink does not fill the height of its line, so the vertical limits are looser: above 15 for
  // Near, within 2.5 of 40 for Center, below 65 for Far.
  switch (GetParam().line_align) {
    case StringAlignmentNear: EXPECT_LT(ink.top, 10 + 5); break;
    case StringAlignmentCenter: EXPECT_NEAR(centre_y, 10 + 30, 2.5); break;
    case StringAlignmentFar: EXPECT_GT(ink.bottom, 70 - 5); break;
  }
}

// Six of the nine pairs, chosen so that each value appears at least once on each axis. The lambda
// makes the name the test's suffix, so names must hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Alignments, DrawStringAlignTest,
                         ::testing::Values(AlignCase{"NearNear", StringAlignmentNear, StringAlignmentNear},
                                           AlignCase{"CenterCenter", StringAlignmentCenter, StringAlignmentCenter},
                                           AlignCase{"FarFar", StringAlignmentFar, StringAlignmentFar},
                                           AlignCase{"NearCenter", StringAlignmentNear, StringAlignmentCenter},
                                           AlignCase{"FarNear", StringAlignmentFar, StringAlignmentNear},
                                           AlignCase{"CenterFar", StringAlignmentCenter, StringAlignmentFar}),
                         [](const ::testing::TestParamInfo<AlignCase>& info) { return info.param.name; });

TEST_F(DrawStringTest, BlendsOverOpaquePixelsAndWritesPremultipliedAlpha) {
  Canvas canvas(240, 80);
  StringKit kit(canvas.dc(), u"微软雅黑", -20);
  SolidBrush red(kOpaqueRed);
  // With red over blue, coverage c leaves red at c and blue at 255 - c. The sum is therefore 255
  // in untouched, partly covered and fully covered pixels alike.
  canvas.Fill(0xFF0000FF);  // opaque blue
  ASSERT_EQ(kit.Draw(u"黑", kLayout, red.get()), Ok);
  int full = 0;
  for (int i = 0; i < canvas.width() * canvas.height(); ++i) {
    const std::uint32_t pixel = canvas.bits()[i];
    ASSERT_EQ(pixel >> 24, 0xFFu) << "opaque stays opaque";
    EXPECT_EQ(((pixel >> 16) & 0xFF) + (pixel & 0xFF), 255u) << "red over blue by coverage";
    if (pixel == 0xFFFF0000) ++full;
  }
  // The checks in the loop also hold for a canvas with nothing drawn, so this count proves that
  // solid ink arrived.
  EXPECT_GT(full, 10);

  // Translucent red over transparent pixels: premultiplied, alpha 168 at most.
  canvas.Fill(0);
  SolidBrush translucent(0xA8FF0000);
  ASSERT_EQ(kit.Draw(u"黑", kLayout, translucent.get()), Ok);
  // Holds the highest alpha seen. It must end at exactly 0xA8, so at least one pixel is fully
  // covered and none goes beyond the brush's own alpha.
  std::uint32_t most = 0;
  for (int i = 0; i < canvas.width() * canvas.height(); ++i) {
    const std::uint32_t pixel = canvas.bits()[i];
    EXPECT_EQ((pixel >> 16) & 0xFF, pixel >> 24) << "premultiplied red equals alpha";
    EXPECT_EQ(pixel & 0xFFFF, 0u);
    most = std::max(most, pixel >> 24);
  }
  EXPECT_EQ(most, 0xA8u);
}

TEST_F(DrawStringTest, PixelsPaintedByGdiStayGdiPixels) {
  Canvas canvas(240, 80);
  canvas.Fill(0x00FFFFFF);  // white with alpha 0: what FillRect leaves
  StringKit kit(canvas.dc(), u"微软雅黑", -20);
  // Alpha 128 over white leaves 255 - 128 = 127, or 0x7F, at full coverage. That is the lower
  // bound in the loop, and a pixel must reach it to count as darkened.
  SolidBrush half_black(0x80000000);
  ASSERT_EQ(kit.Draw(u"黑", kLayout, half_black.get()), Ok);
  bool darkened = false;
  for (int i = 0; i < canvas.width() * canvas.height(); ++i) {
    const std::uint32_t pixel = canvas.bits()[i];
    ASSERT_EQ(pixel >> 24, 0u) << "alpha stays 0, so the layered path still takes it for opaque";
    if ((pixel & 0xFF) < 0x80) darkened = true;
    EXPECT_GE(pixel & 0xFF, 0x7Fu) << "white under half-transparent black";
  }
  EXPECT_TRUE(darkened);
}

// A line gradient from red at y = 0 to blue at y = 40, repeating.
TEST_F(DrawStringTest, LineGradientsColourByPositionAndTile) {
  Canvas canvas(120, 130);
  canvas.Fill(0xFF000000);
  StringKit kit(canvas.dc(), u"DejaVu Sans", -36);
  const GpPoint from{0, 0};
  const GpPoint to{0, 40};
  GpLineGradient* gradient = nullptr;
  // Both points have x = 0, so the colour depends on y alone. With WrapModeTile, row 40 starts
  // again at red.
  ASSERT_EQ(GdipCreateLineBrushI(&from, &to, 0xFFFF0000, 0xFF0000FF, WrapModeTile, &gradient), Ok);
  const GpRectF layout{0, 0, 120, 130};
  // With wrapping off, only the newlines in the text break it into lines.
  GdipSetStringFormatFlags(kit.format, StringFormatFlagsNoWrap);
  ASSERT_EQ(kit.Draw(u"█\n█\n█", layout, gradient), Ok);  // full blocks: solid ink
  GdipDeleteBrush(gradient);
  // Fully covered pixels carry the gradient's colour at their centre.
  int checked = 0;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const std::uint32_t pixel = canvas.At(x, y);
      const std::uint32_t red = (pixel >> 16) & 0xFF;
      const std::uint32_t blue = pixel & 0xFF;
      // Inside a solid block red and blue add up to 255. Black background adds up to 0 and a
      // blended edge falls short, so both are skipped.
      if (red + blue != 255) continue;  // an edge
      // Samples at the pixel's centre: row 10 gives 10.5 / 40 = 0.2625 and a blue of about 67, and
      // row 50 gives the same one tile further down.
      const double t = std::fmod(y + 0.5, 40.0) / 40.0;
      EXPECT_NEAR(blue, 255 * t, 1.0) << x << "," << y;
      ++checked;
    }
  }
  // Makes sure the loop did not pass by skipping nearly every pixel.
  EXPECT_GT(checked, 1000) << "three blocks cover three tiles of the gradient";
}

TEST_F(DrawStringTest, FlippedGradientsRunBackEveryOtherTile) {
  Canvas canvas(60, 90);
  canvas.Fill(0xFF000000);
  StringKit kit(canvas.dc(), u"DejaVu Sans", -40);
  const GpPoint from{0, 0};
  const GpPoint to{0, 30};
  GpLineGradient* gradient = nullptr;
  // The colour runs from red to blue over rows 0 to 29 and back to red over rows 30 to 59,
  // although the mode's name speaks of X and the gradient is vertical.
  ASSERT_EQ(GdipCreateLineBrushI(&from, &to, 0xFFFF0000, 0xFF0000FF, WrapModeTileFlipX, &gradient), Ok);
  GdipSetStringFormatFlags(kit.format, StringFormatFlagsNoClip);
  ASSERT_EQ(kit.Draw(u"█\n█", {0, 0, 60, 90}, gradient), Ok);
  GdipDeleteBrush(gradient);
  // The second tile runs backwards: rows y and 59 - y mirror each other.
  for (int x = 0; x < canvas.width(); ++x) {
    // Columns that are still background at either row are passed over. The first column with ink
    // at both decides the test, which then returns.
    if (canvas.At(x, 15) == 0xFF000000 || canvas.At(x, 44) == 0xFF000000) continue;
    EXPECT_EQ(canvas.At(x, 15), canvas.At(x, 44));
    // Row 25 mirrors row 34, not 35. One row is a step of 255 / 30, about 8.5 levels, so an error
    // of one row in the mirror shows up here.
    EXPECT_NE(canvas.At(x, 25), canvas.At(x, 35)) << "near a turn the colours differ";
    EXPECT_EQ(canvas.At(x, 25), canvas.At(x, 34)) << "mirrored about y = 30";
    return;
  }
  FAIL() << "no solid column";
}

TEST_F(DrawStringTest, TheLayoutRectangleAndTheClipCutTheText) {
  Canvas canvas(240, 80);
  StringKit kit(canvas.dc(), u"微软雅黑", -20);
  SolidBrush red(kOpaqueRed);
  GdipSetStringFormatFlags(kit.format, StringFormatFlagsNoWrap);
  // Covers x 30.5 to 70.5 and y 20 to 28. The fractional edges may touch pixels 30 and 70, hence
  // the limits 30 and 71, and 8 rows are too few for 20-pixel glyphs.
  const GpRectF small{30.5f, 20, 40, 8};
  ASSERT_EQ(kit.Draw(u"欢迎光临游戏", small, red.get()), Ok);
  const RECT ink = InkBounds(canvas);
  EXPECT_GE(ink.left, 30);
  EXPECT_LE(ink.right, 71);
  EXPECT_GE(ink.top, 20);
  EXPECT_LE(ink.bottom, 28);

  canvas.Fill(kPaper);
  // Setting the flags replaces the earlier value, so NoWrap has to be given again along with
  // NoClip.
  GdipSetStringFormatFlags(kit.format, StringFormatFlagsNoWrap | StringFormatFlagsNoClip);
  ASSERT_EQ(kit.Draw(u"欢迎光临游戏", small, red.get()), Ok);
  // Six characters of 20 pixels need about 120, so from x = 30.5 the uncut text runs well past
  // 100.
  EXPECT_GT(InkBounds(canvas).right, 100) << "nothing cuts it now";

  canvas.Fill(kPaper);
  // The clip is set on the device context after the graphics was created from it, and must still
  // hold for the next draw. NoClip lifts only the cut at the layout rectangle.
  IntersectClipRect(canvas.dc(), 0, 0, 50, 80);
  ASSERT_EQ(kit.Draw(u"欢迎光临游戏", small, red.get()), Ok);
  EXPECT_LE(InkBounds(canvas).right, 50) << "the context's clip still holds";
}

TEST_F(DrawStringTest, WrapsToTheLayoutWidthUnlessTold) {
  Canvas canvas(240, 120);
  StringKit kit(canvas.dc(), u"微软雅黑", -12);
  SolidBrush red(kOpaqueRed);
  // The margins take 2 pixels on each side, so 52 leaves 48, or four characters of 12. Ten
  // characters then break as 4 + 4 + 2.
  const GpRectF narrow{0, 0, 52, 120};  // 48 pixels inside the margins: four characters
  ASSERT_EQ(kit.Draw(u"欢迎光临游戏大厅欢迎", narrow, red.get()), Ok);
  // Lines are 14 pixels high, so ink below row 28 has to come from a third line.
  EXPECT_GT(InkBounds(canvas).bottom, 2 * 14) << "three lines";
  EXPECT_LE(InkBounds(canvas).right, 52);

  canvas.Fill(kPaper);
  GdipSetStringFormatFlags(kit.format, StringFormatFlagsNoWrap | StringFormatFlagsNoClip);
  ASSERT_EQ(kit.Draw(u"欢迎光临游戏大厅欢迎", narrow, red.get()), Ok);
  EXPECT_LT(InkBounds(canvas).bottom, 16) << "one line";
}

TEST_F(DrawStringTest, SingleBitHintsDrawNoPartialPixels) {
  Canvas canvas(240, 80);
  canvas.Fill(0xFF000000);
  StringKit kit(canvas.dc(), u"微软雅黑", -13);
  ASSERT_EQ(GdipSetTextRenderingHint(kit.graphics, TextRenderingHintSingleBitPerPixelGridFit), Ok);
  // Starts with a different value, so the check fails if the getter writes nothing.
  TextRenderingHint hint = TextRenderingHintAntiAlias;
  GdipGetTextRenderingHint(kit.graphics, &hint);
  EXPECT_EQ(hint, TextRenderingHintSingleBitPerPixelGridFit);
  SolidBrush white(0xFFFFFFFF);
  ASSERT_EQ(kit.Draw(u"欢迎 Velmora", kLayout, white.get()), Ok);
  for (int i = 0; i < canvas.width() * canvas.height(); ++i) {
    // With white text on black, any smoothing would leave a grey or coloured pixel between the two
    // values.
    ASSERT_TRUE(canvas.bits()[i] == 0xFF000000 || canvas.bits()[i] == 0xFFFFFFFF) << i;
  }
  // One past the last hint in the enumeration.
  EXPECT_EQ(GdipSetTextRenderingHint(kit.graphics, static_cast<TextRenderingHint>(6)), InvalidParameter);
}

TEST_F(DrawStringTest, FontsComeFromNarrowRecordsAndFromContexts) {
  Canvas canvas(240, 80);
  SolidBrush red(kOpaqueRed);
  LOGFONTA narrow{};
  narrow.lfHeight = -14;
  // The four characters take 12 bytes in UTF-8, which fits the 32-byte name field with its
  // terminator. The call must read them as UTF-8 to find the face.
  std::strcpy(narrow.lfFaceName, "微软雅黑");
  GpFont* from_record = nullptr;
  ASSERT_EQ(GdipCreateFontFromLogfontA(canvas.dc(), &narrow, &from_record), Ok);
  GpFont* from_dc = nullptr;
  ASSERT_EQ(GdipCreateFontFromDC(canvas.dc(), &from_dc), Ok);
  GpGraphics* graphics = nullptr;
  ASSERT_EQ(GdipCreateFromHDC(canvas.dc(), &graphics), Ok);
  for (GpFont* font : {from_record, from_dc}) {
    canvas.Fill(kPaper);
    // The length -1 means the text ends at its null, and a null format stands for the default one,
    // so neither font needs a StringKit.
    EXPECT_EQ(GdipDrawString(graphics, u"欢迎", -1, font, &kLayout, nullptr, red.get()), Ok);
    EXPECT_FALSE(test_support::IsEmpty(InkBounds(canvas)));
  }
  GdipDeleteGraphics(graphics);
  GdipDeleteFont(from_record);
  GdipDeleteFont(from_dc);
}

TEST_F(DrawStringTest, BadArgumentsAreRefused) {
  Canvas canvas(40, 40);
  StringKit kit(canvas.dc(), u"微软雅黑", -12);
  SolidBrush red(kOpaqueRed);
  const GpPoint p{3, 4};
  GpLineGradient* gradient = nullptr;
  EXPECT_EQ(GdipCreateLineBrushI(&p, &p, 0, 0, WrapModeTile, &gradient), InvalidParameter) << "equal points";
  // One pixel away from p, so the points are acceptable and the clamp mode alone is the reason for
  // the refusal.
  const GpPoint q{3, 5};
  EXPECT_EQ(GdipCreateLineBrushI(&p, &q, 0, 0, WrapModeClamp, &gradient), InvalidParameter);
  // The refused call must leave kit.graphics alone, because the draws below use it and the kit
  // frees it at the end.
  EXPECT_EQ(GdipCreateFromHDC(nullptr, &kit.graphics), InvalidParameter);
  EXPECT_EQ(GdipSetStringFormatAlign(kit.format, static_cast<StringAlignment>(3)), InvalidParameter);
  // From here on each call has one bad argument. Of the negative lengths, -1 is the one with a
  // meaning, so -2 is refused.
  EXPECT_EQ(GdipDrawString(kit.graphics, u"x", -2, kit.font, &kLayout, kit.format, red.get()), InvalidParameter);
  EXPECT_EQ(GdipDrawString(kit.graphics, nullptr, 1, kit.font, &kLayout, kit.format, red.get()), InvalidParameter);
  EXPECT_EQ(GdipDrawString(kit.graphics, u"x", 1, nullptr, &kLayout, kit.format, red.get()), InvalidParameter);
  EXPECT_EQ(GdipDrawString(kit.graphics, u"x", 1, kit.font, &kLayout, kit.format, nullptr), InvalidParameter);
  const GpRectF not_a_number{std::nanf(""), 0, 10, 10};
  EXPECT_EQ(GdipDrawString(kit.graphics, u"x", 1, kit.font, &not_a_number, kit.format, red.get()), InvalidParameter);
  // A high surrogate followed by a control character instead of its low half. Malformed text is
  // not an argument error, so the draw still returns Ok.
  const std::u16string broken = {u'a', 0xD800, 0x0001};
  EXPECT_EQ(GdipDrawString(kit.graphics, broken.c_str(), 3, kit.font, &kLayout, kit.format, red.get()), Ok);
  EXPECT_EQ(kit.Draw(u"", kLayout, red.get()), Ok);
  const GpRectF empty{5, 5, 0, 0};
  EXPECT_EQ(kit.Draw(u"欢迎", empty, red.get()), Ok) << "an empty rectangle neither wraps nor cuts";
  // The values are finite, unlike the NaN above, so they are accepted even though they fit no
  // integer coordinate.
  const GpRectF huge{1e30f, -1e30f, 3e38f, 3e38f};
  EXPECT_EQ(kit.Draw(u"欢迎", huge, red.get()), Ok) << "far beyond the coordinate limits";
}

}  // namespace
