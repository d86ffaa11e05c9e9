// PaintBitmapPart: the opaque copy, the blended path, tiling and nine parts.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>

#include "RenderTestSupport.h"
#include "ui/render/SkinRenderer.h"

namespace render_test {
namespace {

using SkinUI::CSkinRenderer;
using SkinUI::CUIRect;

// Opaque and different at every position of an image up to 255 x 255.
std::uint32_t PositionPixel(int x, int y) { return 0xFF000000u | (std::uint32_t(x) << 8) | std::uint32_t(y); }

void FillWithPositions(const DibSection& image, int width, int height) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.At(x, y) = PositionPixel(x, y);
  }
}

// With no borders the middle is the whole source, so the image is drawn as one piece or as tiles
// of itself.
constexpr RECT kNoCorners{0, 0, 0, 0};

// source over dest at constant alpha `fade`, the source premultiplied.
std::uint32_t Over(std::uint32_t source, std::uint32_t dest, int fade) {
  // The source's alpha after fading, rounded to the nearest step. An opaque pixel at fade 128
  // gives (255 * 128 + 127) / 255 = 128, which leaves the destination a weight of 127.
  const int coverage = ((source >> 24) * fade + 127) / 255;
  std::uint32_t result = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const int s = static_cast<int>((source >> shift) & 0xFF);
    const int d = static_cast<int>((dest >> shift) & 0xFF);
    // The source channel is scaled by the fade alone, as its alpha is already multiplied in. Red
    // 0x20 over 0x12 at fade 128 is 16 + 9 = 25.
    const int channel = (s * fade + 127) / 255 + (d * (255 - coverage) + 127) / 255;
    // A channel larger than its alpha can take the sum past 255. Without the cap it would run over
    // into the bits of the next channel.
    result |= std::uint32_t(channel > 255 ? 255 : channel) << shift;
  }
  return result;
}

using PaintBitmapPartTest = RenderTest;

TEST_F(PaintBitmapPartTest, OpaqueSameSizeCopiesOnlyWhatThePaintRectangleShows) {
  DibSection image(40, 40);
  FillWithPositions(image, 40, 40);
  Canvas canvas(40, 40);
  BlendRecorder recorder;
  const RECT dest{5, 5, 33, 33};
  const RECT paint{10, 12, 20, 40};
  const RECT source{4, 6, 32, 34};  // 28 x 28, like dest
  CSkinRenderer::PaintBitmapPart(canvas.dc(), image.bitmap(), dest, paint, source, kNoCorners, false, 255, false,
                                 false, false);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool shown = x >= 10 && x < 20 && y >= 12 && y < 33;
      const std::uint32_t expected = shown ? PositionPixel(x - 5 + 4, y - 5 + 6) : kPaper;
      ASSERT_EQ(canvas.At(x, y), expected) << "at " << x << "," << y;
    }
  }
  EXPECT_TRUE(recorder.calls().empty());

  // No intersection: nothing at all.
  canvas.Fill(kPaper);
  CSkinRenderer::PaintBitmapPart(canvas.dc(), image.bitmap(), dest, {33, 0, 40, 40}, source, kNoCorners, false, 255,
                                 false, false, false);
  EXPECT_EQ(canvas.Mismatches({0, 0, 40, 40}, kPaper), "");
}

class PaintBitmapPartBlendTest : public BlendVariantTest {};

TEST_P(PaintBitmapPartBlendTest, FadeBlendsAnOpaqueBitmapAndDrawsThePieceWhole) {
  DibSection image(28, 28, 0xFF20C040);
  Canvas canvas(40, 40);
  BlendRecorder recorder;
  const RECT dest{5, 5, 33, 33};
  CSkinRenderer::PaintBitmapPart(canvas.dc(), image.bitmap(), dest, {10, 10, 12, 12}, {0, 0, 28, 28}, kNoCorners,
                                 false, 128, false, false, false);
  const std::uint32_t blended = Over(0xFF20C040, kPaper, 128);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool inside = x >= 5 && x < 33 && y >= 5 && y < 33;
      if (inside) {
        ASSERT_TRUE(NearPixel(canvas.At(x, y), blended, 1)) << "at " << x << "," << y;
      } else {
        ASSERT_EQ(canvas.At(x, y), kPaper) << "at " << x << "," << y;
      }
    }
  }
  ASSERT_EQ(recorder.calls().size(), 1u);
  EXPECT_EQ(recorder.calls()[0].blend.SourceConstantAlpha, 128);
  EXPECT_EQ(recorder.calls()[0].blend.AlphaFormat, AC_SRC_ALPHA);
  EXPECT_EQ(recorder.calls()[0].blend.BlendOp, AC_SRC_OVER);
}

TEST_P(PaintBitmapPartBlendTest, PerPixelAlphaIsPremultipliedOver) {
  DibSection image(2, 1);
  image.At(0, 0) = 0x80400000;  // half-covering dark red, premultiplied
  image.At(1, 0) = 0x00000000;  // transparent
  Canvas canvas(2, 1, 0xFF0000FF);
  CSkinRenderer::PaintBitmapPart(canvas.dc(), image.bitmap(), {0, 0, 2, 1}, {0, 0, 2, 1}, {0, 0, 2, 1}, kNoCorners,
                                 true, 255, false, false, false);
  EXPECT_TRUE(NearPixel(canvas.At(0, 0), 0xFF40007F, 1));
  EXPECT_EQ(canvas.At(1, 0), 0xFF0000FFu);
}

// One tiling set-up. The corners hold border widths for left, top, right and bottom, not a
// rectangle, and each axis has its own tiling flag.
struct TileCase {
  const char* name;
  int source_width, source_height;
  RECT corners;
  int dest_width, dest_height;
  bool tile_x, tile_y;
};

// Every case keeps the untiled axis unscaled, so each middle pixel has one
// right answer: the source middle pixel its tile places there.
const TileCase kTileCases[] = {
    {"across, last column cut", 30, 4, {0, 0, 0, 0}, 100, 4, true, false},
    {"down, last row cut", 4, 30, {0, 0, 0, 0}, 4, 100, false, true},
    {"both ways, last column and row cut", 30, 20, {0, 0, 0, 0}, 100, 50, true, true},
    {"across inside borders", 40, 10, {5, 2, 5, 3}, 110, 10, true, false},
    {"both ways inside borders", 40, 30, {5, 5, 5, 5}, 110, 60, true, true},
};

class TilingTest : public BlendVariantTest {};

TEST_P(TilingTest, TilesRepeatTheSourceMiddleAndStopAtTheMiddlesEdge) {
  for (const bool blended : {false, true}) {
    for (const TileCase& c : kTileCases) {
      SCOPED_TRACE(std::string(c.name) + (blended ? ", blended" : ", copied"));
      DibSection image(c.source_width, c.source_height);
      FillWithPositions(image, c.source_width, c.source_height);
      const int left = 3;
      const int top = 2;
      Canvas canvas(c.dest_width + 10, c.dest_height + 6);
      const RECT dest{left, top, left + c.dest_width, top + c.dest_height};
      // With opaque pixels the blend must give exactly the source.
      CSkinRenderer::PaintBitmapPart(canvas.dc(), image.bitmap(), dest, dest, {0, 0, c.source_width, c.source_height},
                                     c.corners, blended, 255, false, c.tile_x, c.tile_y);
      const int middle_width = c.source_width - c.corners.left - c.corners.right;
      const int middle_height = c.source_height - c.corners.top - c.corners.bottom;
      const CUIRect middle(dest.left + c.corners.left, dest.top + c.corners.top, dest.right - c.corners.right,
                           dest.bottom - c.corners.bottom);
      for (int y = middle.top; y < middle.bottom; ++y) {
        for (int x = middle.left; x < middle.right; ++x) {
          const int sx = c.corners.left + (c.tile_x ? (x - middle.left) % middle_width : x - middle.left);
          const int sy = c.corners.top + (c.tile_y ? (y - middle.top) % middle_height : y - middle.top);
          ASSERT_EQ(canvas.At(x, y), PositionPixel(sx, sy)) << "at " << x << "," << y;
        }
      }
      // Nothing outside dest; the cut tiles must not spill over.
      for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
          if (x >= dest.left && x < dest.right && y >= dest.top && y < dest.bottom) continue;
          ASSERT_EQ(canvas.At(x, y), kPaper) << "at " << x << "," << y;
        }
      }
    }
  }
}

TEST_P(TilingTest, ThirtyPixelMiddleInAHundredGivesThreeWholeColumnsAndATenPixelOne) {
  DibSection image(30, 1);
  FillWithPositions(image, 30, 1);
  Canvas canvas(100, 1);
  BlendRecorder recorder;
  CSkinRenderer::PaintBitmapPart(canvas.dc(), image.bitmap(), {0, 0, 100, 1}, {0, 0, 100, 1}, {0, 0, 30, 1},
                                 kNoCorners, true, 255, false, true, false);
  ASSERT_EQ(recorder.calls().size(), 4u);
  const CUIRect expected_dest[] = {{0, 0, 30, 1}, {30, 0, 60, 1}, {60, 0, 90, 1}, {90, 0, 100, 1}};
  for (int i = 0; i < 4; ++i) {
    const BlendCall& call = recorder.calls()[i];
    EXPECT_EQ(call.dest.left, expected_dest[i].left) << i;
    EXPECT_EQ(call.dest.right, expected_dest[i].right) << i;
    EXPECT_EQ(call.source.left, 0) << i;
    EXPECT_EQ(call.source.Width(), expected_dest[i].Width()) << "cut with its source, " << i;
  }
}

TEST_P(TilingTest, AnEmptySourceMiddleDrawsNoMiddleButTheBorders) {
  // The corners take the whole source: the middle has no width or height.
  DibSection image(10, 10, 0xFF804020);
  for (const bool blended : {false, true}) {
    for (const auto& [tile_x, tile_y] : {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
      Canvas canvas(30, 30);
      const RECT dest{0, 0, 30, 30};
      CSkinRenderer::PaintBitmapPart(canvas.dc(), image.bitmap(), dest, dest, {0, 0, 10, 10}, {5, 5, 5, 5},
                                     blended, 255, false, tile_x, tile_y);
      EXPECT_EQ(canvas.Mismatches({5, 5, 25, 25}, kPaper), "") << "no middle";
      EXPECT_EQ(canvas.Mismatches({0, 0, 5, 5}, 0xFF804020), "") << "corner";
      EXPECT_EQ(canvas.Mismatches({25, 25, 30, 30}, 0xFF804020), "") << "corner";
    }
  }
}

// Without these two lines the TEST_P bodies above would have no parameters to run with.
INSTANTIATE_TEST_SUITE_P(Blend, PaintBitmapPartBlendTest, ::testing::ValuesIn(BlendVariants()), BlendVariantName);
INSTANTIATE_TEST_SUITE_P(Blend, TilingTest, ::testing::ValuesIn(BlendVariants()), BlendVariantName);

}  // namespace
}  // namespace render_test
