// PaintBitmapPart as a nine-part image: unscaled corners, stretched edges,
// the hole, and the pieces that the paint rectangle leaves out.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "ui/render/SkinRenderer.h"

namespace render_test {
namespace {

using SkinUI::CSkinRenderer;
using SkinUI::CUIRect;

// Five different colours that all keep red at 0. Corner pixels have a red of 1 to 4, so a pixel
// from a corner can never pass for an edge or the middle, nor the other way round.
constexpr std::uint32_t kTop = 0xFF0000A0;
constexpr std::uint32_t kBottom = 0xFF0000B0;
constexpr std::uint32_t kLeft = 0xFF0000C0;
constexpr std::uint32_t kRight = 0xFF0000D0;
constexpr std::uint32_t kMiddle = 0xFF0000E0;

// Corner pixels name their corner and position, so an unscaled copy is the
// only way to match them.
std::uint32_t CornerPixel(int corner, int x, int y) {
  // Adding 1 to the corner keeps red above 0 even for corner 0. Corner 2 at (3, 4) gives
  // 0xFF030304: red 3, green 3, blue 4.
  return 0xFF000000u | (std::uint32_t(corner + 1) << 16) | (std::uint32_t(x) << 8) | std::uint32_t(y);
}

// A 20 x 20 source with 5-pixel borders: uniform edges and middle,
// position-coded corners.
void PaintNinePartSource(const DibSection& image) {
  image.FillRect({5, 0, 15, 5}, kTop);
  image.FillRect({5, 15, 15, 20}, kBottom);
  image.FillRect({0, 5, 5, 15}, kLeft);
  image.FillRect({15, 5, 20, 15}, kRight);
  image.FillRect({5, 5, 15, 15}, kMiddle);
  const POINT origins[] = {{0, 0}, {15, 0}, {0, 15}, {15, 15}};
  for (int corner = 0; corner < 4; ++corner) {
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 5; ++x) image.At(origins[corner].x + x, origins[corner].y + y) = CornerPixel(corner, x, y);
    }
  }
}

// Each test of this suite runs once with the platform's AlphaBlend and once with the software one,
// and fails when it leaves GDI objects behind.
class NinePartTest : public BlendVariantTest {};

TEST_P(NinePartTest, CornersStayUnscaledEdgesAndMiddleStretchAndTheHoleStaysUntouched) {
  DibSection image(20, 20);
  PaintNinePartSource(image);
  const RECT corners{5, 5, 5, 5};
  // dest 100 x 40 at (2, 3): middle 90 x 30 from the 10 x 10 source middle.
  const RECT dest{2, 3, 102, 43};
  for (const bool blended : {false, true}) {
    for (const bool hole : {false, true}) {
      SCOPED_TRACE(std::string(blended ? "blended" : "copied") + (hole ? ", hole" : ""));
      Canvas canvas(110, 50);
      CSkinRenderer::PaintBitmapPart(canvas.dc(), image.bitmap(), dest, dest, {0, 0, 20, 20}, corners, blended, 255,
                                     hole, false, false);
      const POINT dest_corners[] = {{2, 3}, {97, 3}, {2, 38}, {97, 38}};
      for (int corner = 0; corner < 4; ++corner) {
        for (int y = 0; y < 5; ++y) {
          for (int x = 0; x < 5; ++x) {
            ASSERT_EQ(canvas.At(dest_corners[corner].x + x, dest_corners[corner].y + y), CornerPixel(corner, x, y))
                << "corner " << corner << " at " << x << "," << y;
          }
        }
      }
      EXPECT_EQ(canvas.Mismatches({7, 3, 97, 8}, kTop), "");
      EXPECT_EQ(canvas.Mismatches({7, 38, 97, 43}, kBottom), "");
      EXPECT_EQ(canvas.Mismatches({2, 8, 7, 38}, kLeft), "");
      EXPECT_EQ(canvas.Mismatches({97, 8, 102, 38}, kRight), "");
      EXPECT_EQ(canvas.Mismatches({7, 8, 97, 38}, hole ? kPaper : kMiddle), "");
      // Around dest: untouched.
      EXPECT_EQ(canvas.Mismatches({0, 0, 110, 3}, kPaper), "");
      EXPECT_EQ(canvas.Mismatches({0, 43, 110, 50}, kPaper), "");
      EXPECT_EQ(canvas.Mismatches({0, 0, 2, 50}, kPaper), "");
      EXPECT_EQ(canvas.Mismatches({102, 0, 110, 50}, kPaper), "");
    }
  }
}

// One paint rectangle and the destination rectangles that AlphaBlend must receive for it.
struct PieceCase {
  const char* name;
  RECT paint;
  std::vector<CUIRect> drawn;  // destinations, in drawing order
};

TEST_P(NinePartTest, OnlyPiecesMeetingThePaintRectangleAreDrawnEachOnce) {
  DibSection image(20, 20);
  PaintNinePartSource(image);
  const RECT dest{0, 0, 100, 40};
  const PieceCase cases[] = {
      {"everything",
       {0, 0, 100, 40},
       {{5, 5, 95, 35},
        {0, 0, 5, 5},
        {5, 0, 95, 5},
        {95, 0, 100, 5},
        {0, 5, 5, 35},
        {95, 5, 100, 35},
        {0, 35, 5, 40},
        {5, 35, 95, 40},
        {95, 35, 100, 40}}},
      {"top-left corner only", {0, 0, 5, 5}, {{0, 0, 5, 5}}},
      {"inside the middle", {40, 10, 60, 30}, {{5, 5, 95, 35}}},
      {"across the right edge", {96, 10, 99, 12}, {{95, 5, 100, 35}}},
      {"bottom edge and its corners", {0, 36, 100, 38}, {{0, 35, 5, 40}, {5, 35, 95, 40}, {95, 35, 100, 40}}},
      {"outside dest", {100, 0, 120, 40}, {}},
  };
  for (const PieceCase& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(100, 40);
    BlendRecorder recorder;
    CSkinRenderer::PaintBitmapPart(canvas.dc(), image.bitmap(), dest, c.paint, {0, 0, 20, 20}, {5, 5, 5, 5}, true,
                                   255, false, false, false);
    ASSERT_EQ(recorder.calls().size(), c.drawn.size());
    for (std::size_t i = 0; i < c.drawn.size(); ++i) {
      const CUIRect& got = recorder.calls()[i].dest;
      EXPECT_TRUE(got.left == c.drawn[i].left && got.top == c.drawn[i].top && got.right == c.drawn[i].right &&
                  got.bottom == c.drawn[i].bottom)
          << "piece " << i << ": " << got.left << "," << got.top << "," << got.right << "," << got.bottom;
    }
  }
}

TEST_P(NinePartTest, NothingIsDrawnWithoutABitmapOrWithAnInvertedDestination) {
  DibSection image(20, 20, 0xFF00FF00);
  Canvas canvas(30, 30);
  CSkinRenderer::PaintBitmapPart(canvas.dc(), nullptr, {0, 0, 30, 30}, {0, 0, 30, 30}, {0, 0, 20, 20},
                                 {5, 5, 5, 5}, true, 255, false, false, false);
  CSkinRenderer::PaintBitmapPart(canvas.dc(), image.bitmap(), {30, 30, 0, 0}, {0, 0, 30, 30}, {0, 0, 20, 20},
                                 {0, 0, 0, 0}, false, 255, false, false, false);
  CSkinRenderer::PaintBitmapPart(canvas.dc(), image.bitmap(), {30, 30, 0, 0}, {0, 0, 30, 30}, {0, 0, 20, 20},
                                 {0, 0, 0, 0}, true, 255, false, true, true);
  EXPECT_EQ(canvas.Mismatches({0, 0, 30, 30}, kPaper), "");
}

TEST_P(NinePartTest, ABitmapSelectedElsewhereDrawsNothingAndLeaksNothing) {
  DibSection image(20, 20, 0xFF00FF00);
  Canvas holder(1, 1);
  HGDIOBJ previous = SelectObject(holder.dc(), image.bitmap());
  ASSERT_NE(previous, nullptr);
  Canvas canvas(20, 20);
  CSkinRenderer::PaintBitmapPart(canvas.dc(), image.bitmap(), {0, 0, 20, 20}, {0, 0, 20, 20}, {0, 0, 20, 20},
                                 {0, 0, 0, 0}, false, 255, false, false, false);
  SelectObject(holder.dc(), previous);
  EXPECT_EQ(canvas.Mismatches({0, 0, 20, 20}, kPaper), "");
}

INSTANTIATE_TEST_SUITE_P(Blend, NinePartTest, ::testing::ValuesIn(BlendVariants()), BlendVariantName);

}  // namespace
}  // namespace render_test
