// FillGradient: direction and ends, the translucent path through a scratch
// bitmap, and the banded replacement of GradientFill.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "RenderTestSupport.h"
#include "ui/render/ArgbColor.h"
#include "ui/render/BandedGradient.h"
#include "ui/render/SkinRenderer.h"

namespace render_test {
namespace {

using SkinUI::AlphaOf;
using SkinUI::BlueOf;
using SkinUI::CSkinRenderer;
using SkinUI::RedOf;

class FillGradientTest : public BlendVariantTest {};

TEST_P(FillGradientTest, RunsFromTheFirstColourToTheSecond) {
  const std::uint32_t red = 0xFFFF0000;
  const std::uint32_t blue = 0xFF0000FF;
  for (const bool vertical : {true, false}) {
    SCOPED_TRACE(vertical ? "vertical" : "horizontal");
    Canvas canvas(70, 70);
    // 64 steps over 64 pixels: when drawn in bands, each band is one pixel thick.
    CSkinRenderer::FillGradient(canvas.dc(), {3, 3, 67, 67}, red, blue, vertical, 64);
    // Along the gradient red falls and blue rises; across it nothing changes.
    int last_red = 256;
    for (int i = 3; i < 67; ++i) {
      const std::uint32_t pixel = vertical ? canvas.At(30, i) : canvas.At(i, 30);
      // Equal neighbours are allowed, as a gradient may move in steps. The start value of 256 lies
      // above any channel value.
      EXPECT_LE(RedOf(pixel), last_red) << i;
      last_red = RedOf(pixel);
      const std::uint32_t across = vertical ? canvas.At(3, i) : canvas.At(i, 66);
      // The alpha byte is masked out; only the colour has to agree.
      EXPECT_EQ(across & 0xFFFFFF, pixel & 0xFFFFFF) << i;
    }
    const std::uint32_t start = canvas.At(3, 3);
    const std::uint32_t end = canvas.At(66, 66);
    // The ends needn't be exact. With 64 bands the one nearest the start still holds 1/64 of the
    // second colour: red 255 * 63 / 64 = 251, blue 255 / 64 = 3.
    EXPECT_GE(RedOf(start), 250);
    EXPECT_LE(BlueOf(start), 5);
    EXPECT_LE(RedOf(end), 5);
    EXPECT_GE(BlueOf(end), 250);
    EXPECT_EQ(canvas.Mismatches({0, 0, 70, 3}, kPaper), "");
    EXPECT_EQ(canvas.Mismatches({67, 0, 70, 70}, kPaper), "");
  }
}

TEST_P(FillGradientTest, TranslucentGradientIsBlendedFromAScratchBitmapAtTheMeanAlpha) {
  // (255 + 128) / 2 = 191; both ends red, so the gradient is one colour.
  Canvas canvas(20, 12, 0xFF0000FF);
  BlendRecorder recorder;
  CSkinRenderer::FillGradient(canvas.dc(), {4, 2, 16, 10}, 0xFFFF0000, 0x80FF0000, true, 16);
  ASSERT_EQ(recorder.calls().size(), 1u);
  const BlendCall& call = recorder.calls()[0];
  EXPECT_EQ(call.blend.SourceConstantAlpha, 191);
  // With this flag the scratch bitmap's own alpha counts too. It has to be opaque there: alpha 0
  // would leave all of the ground's blue in place and just add the red.
  EXPECT_EQ(call.blend.AlphaFormat, AC_SRC_ALPHA);
  EXPECT_EQ(call.dest.left, 4);
  EXPECT_EQ(call.dest.top, 2);
  EXPECT_EQ(call.dest.Width(), 12);
  EXPECT_EQ(call.dest.Height(), 8);
  EXPECT_EQ(call.source.left, 0);
  EXPECT_EQ(call.source.top, 0);
  // 191/255 of red over blue: the blue must be covered, not added to.
  for (int y = 2; y < 10; ++y) {
    // Red is 255 * 191 / 255 = 191 (BF); the blue left over is 255 - 191 = 64 (40).
    for (int x = 4; x < 16; ++x) ASSERT_TRUE(NearPixel(canvas.At(x, y), 0xFFBF0040, 1)) << "at " << x << "," << y;
  }
  EXPECT_EQ(canvas.Mismatches({0, 0, 4, 12}, 0xFF0000FF), "");
}

TEST_P(FillGradientTest, OpaqueGradientIsDrawnDirectly) {
  Canvas canvas(8, 8);
  BlendRecorder recorder;
  CSkinRenderer::FillGradient(canvas.dc(), {0, 0, 8, 8}, 0xFF00FF00, 0xFF00FF00, false, 16);
  // Two opaque ends need no scratch bitmap, so no blend may be recorded.
  EXPECT_TRUE(recorder.calls().empty());
  for (int x = 0; x < 8; ++x) EXPECT_EQ(canvas.At(x, 4) & 0xFFFFFF, 0x00FF00u) << x;
}

TEST_P(FillGradientTest, NothingForAZeroMeanAlphaOrAnInvertedRectangle) {
  Canvas canvas(8, 8);
  // The mean is (0 + 1) / 2 = 0 in whole numbers. The inverted rectangles that follow try the
  // opaque path with left and right swapped, then the translucent one with top and bottom swapped.
  CSkinRenderer::FillGradient(canvas.dc(), {0, 0, 8, 8}, 0x00FF0000, 0x01FF0000, true, 16);
  CSkinRenderer::FillGradient(canvas.dc(), {8, 0, 0, 8}, 0xFFFF0000, 0xFFFF0000, true, 16);
  CSkinRenderer::FillGradient(canvas.dc(), {0, 8, 8, 0}, 0xFFFF0000, 0x80FF0000, false, 16);
  EXPECT_EQ(canvas.Mismatches({0, 0, 8, 8}, kPaper), "");
}

INSTANTIATE_TEST_SUITE_P(Blend, FillGradientTest, ::testing::ValuesIn(BlendVariants()), BlendVariantName);

TEST(GradientBands, CountFollowsTheSteps) {
  const struct {
    int steps;
    int bands;
  } cases[] = {{1000, 64}, {64, 64}, {63, 32}, {32, 32}, {31, 16}, {16, 16}, {15, 8},
               {8, 8},     {7, 4},   {4, 4},   {3, 2},   {1, 2},   {0, 2},   {-5, 2}};
  // The count is the largest power of two not above the steps, kept within 2 to 64: 63 gives 32,
  // 1000 gives 64, and zero or negative steps give 2.
  for (const auto& c : cases) EXPECT_EQ(SkinUI::GradientBandCount(c.steps), c.bands) << c.steps << " steps";
}

class GradientBandsTest : public RenderTest {};

// Each band has (second * (n - i) + first * i) / n, band 0 at the far end;
// every pixel belongs to a band, also when the extent does not divide.
TEST_F(GradientBandsTest, BandsCoverTheRectangleFromTheFarEnd) {
  // With black as the first colour its term drops out, and F0 (240) divides by 16 evenly: the
  // levels run 240, 225 and so on down to 15 without rounding.
  const std::uint32_t first = 0xFF000000;
  const std::uint32_t second = 0xFFF0F0F0;
  for (const int extent : {64, 50, 7}) {
    for (const bool vertical : {true, false}) {
      SCOPED_TRACE((vertical ? "vertical, " : "horizontal, ") + std::to_string(extent));
      Canvas canvas(vertical ? 3 : extent, vertical ? extent : 3);
      SkinUI::FillGradientBands(canvas.dc(), {0, 0, canvas.width(), canvas.height()}, first, second, vertical, 16);
      const int n = 16;
      for (int band = 0; band < n; ++band) {
        // Each band ends where the one before it began, so rounding leaves no gap. For extent 50,
        // band 0 covers 47 to 49 and band 1 covers 44 to 46. For extent 7, bands 0 and 1 are empty
        // and band 2 has pixel 6 alone.
        const int end = extent - extent * band / n;
        const int begin = extent - extent * (band + 1) / n;
        const std::uint32_t level = (0xF0 * (n - band)) / n;
        const std::uint32_t expected = (level << 16) | (level << 8) | level;  // alpha 0: an opaque fill
        for (int i = begin; i < end; ++i) {
          ASSERT_EQ(vertical ? canvas.At(1, i) : canvas.At(i, 1), expected) << "band " << band << " pixel " << i;
        }
      }
      // The loop above samples just the middle line; this one checks the full width of the bands.
      for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) ASSERT_NE(canvas.At(x, y), kPaper) << "unfilled " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace render_test
