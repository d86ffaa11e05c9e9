// ClipGuard with ClipToRect, ClipToRoundRect, SuspendClip and ResumeClip.
#include "ui/render/ClipGuard.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "RenderTestSupport.h"
#include "ui/render/SkinRenderer.h"

namespace render_test {
namespace {

using SkinUI::ClipGuard;
using SkinUI::CSkinRenderer;

// Paints green through clips held by ClipGuard objects and reads the pixels back to see where the
// clip let the paint through. ClipToRect or ClipToRoundRect puts a clip into a guard, and the end
// of the guard's scope takes it off again. SuspendClip and ResumeClip switch between the enclosing
// clip and the guard's own. Each canvas is declared before its guards, so it outlives them and its
// context is still there when they undo their clips.
constexpr std::uint32_t kInk = 0x0000FF00;  // an opaque fill of green

// Paint's 100 x 100 rectangle is larger than the canvases here, so only the clip or the canvas
// edge can stop it.
class ClipGuardTest : public RenderTest {
 protected:
  // Fills the whole canvas with green as far as the clip lets it.
  void Paint(const Canvas& canvas) const { CSkinRenderer::FillColor(canvas.dc(), {0, 0, 100, 100}, 0xFF00FF00); }
};

TEST_F(ClipGuardTest, DrawingStaysInsideTheRectangleUntilTheGuardEnds) {
  Canvas canvas(20, 20);
  {
    ClipGuard guard;
    CSkinRenderer::ClipToRect(canvas.dc(), {5, 5, 15, 10}, guard);
    EXPECT_TRUE(guard.IsActive());
    EXPECT_EQ(guard.Rect().left, 5);
    Paint(canvas);
    EXPECT_EQ(canvas.Mismatches({5, 5, 15, 10}, kInk), "");
    EXPECT_EQ(canvas.Mismatches({0, 0, 20, 5}, kPaper), "");
    EXPECT_EQ(canvas.Mismatches({0, 10, 20, 20}, kPaper), "");
  }
  Paint(canvas);
  EXPECT_EQ(canvas.Mismatches({0, 0, 20, 20}, kInk), "") << "no clip left behind";
}

TEST_F(ClipGuardTest, NestedGuardsIntersectAndUnwindInOrder) {
  Canvas canvas(30, 30);
  ClipGuard outer;
  CSkinRenderer::ClipToRect(canvas.dc(), {0, 0, 20, 20}, outer);
  {
    ClipGuard inner;
    // Asks for 10 to 30 on both axes, but within the outer 0 to 20 only 10 to 20 is left.
    CSkinRenderer::ClipToRect(canvas.dc(), {10, 10, 30, 30}, inner);
    Paint(canvas);
    EXPECT_EQ(canvas.Mismatches({10, 10, 20, 20}, kInk), "");
    EXPECT_EQ(canvas.Mismatches({20, 0, 30, 30}, kPaper), "") << "the outer clip still holds";
    EXPECT_EQ(canvas.Mismatches({0, 0, 10, 30}, kPaper), "");
  }
  // Wipes the green of the first paint, which would otherwise pass for the result of the second.
  canvas.Fill(kPaper);
  Paint(canvas);
  EXPECT_EQ(canvas.Mismatches({0, 0, 20, 20}, kInk), "") << "back to the outer clip";
  EXPECT_EQ(canvas.Mismatches({20, 0, 30, 30}, kPaper), "");
}

TEST_F(ClipGuardTest, SuspendOpensTheEnclosingClipAndResumeRestoresTheGuardsOwn) {
  Canvas canvas(30, 30);
  ClipGuard outer;
  CSkinRenderer::ClipToRect(canvas.dc(), {0, 0, 20, 20}, outer);
  ClipGuard inner;
  // Reaches beyond the outer clip: resuming must not widen the clip to it.
  CSkinRenderer::ClipToRect(canvas.dc(), {10, 10, 30, 30}, inner);

  // Opens the clip only as far as the outer guard's 20 x 20, not to the whole canvas.
  CSkinRenderer::SuspendClip(canvas.dc(), inner);
  Paint(canvas);
  EXPECT_EQ(canvas.Mismatches({0, 0, 20, 20}, kInk), "");
  EXPECT_EQ(canvas.Mismatches({20, 0, 30, 30}, kPaper), "");

  canvas.Fill(kPaper);
  CSkinRenderer::ResumeClip(canvas.dc(), inner);
  Paint(canvas);
  EXPECT_EQ(canvas.Mismatches({10, 10, 20, 20}, kInk), "");
  EXPECT_EQ(canvas.Mismatches({20, 0, 30, 30}, kPaper), "");
  EXPECT_EQ(canvas.Mismatches({0, 0, 10, 30}, kPaper), "");
}

TEST_F(ClipGuardTest, RoundRectWithTwoByTwoCornersKeepsTheFourCornerPixels) {
  Canvas canvas(20, 20);
  const RECT item{4, 5, 14, 15};
  {
    ClipGuard guard;
    // The item covers x 4 to 13 and y 5 to 14, and corners of 2 x 2 take exactly one pixel off
    // each end: (4,5), (13,5), (4,14) and (13,14) stay paper.
    CSkinRenderer::ClipToRoundRect(canvas.dc(), {0, 0, 20, 20}, item, 2, 2, guard);
    Paint(canvas);
  }
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      const bool in_item = x >= 4 && x < 14 && y >= 5 && y < 15;
      const bool corner = (x == 4 || x == 13) && (y == 5 || y == 14);
      ASSERT_EQ(canvas.At(x, y), in_item && !corner ? kInk : kPaper) << "at " << x << "," << y;
    }
  }
}

TEST_F(ClipGuardTest, RoundRectIsCutByThePaintRectangle) {
  Canvas canvas(20, 20);
  ClipGuard guard;
  CSkinRenderer::ClipToRoundRect(canvas.dc(), {0, 0, 9, 20}, {4, 5, 14, 15}, 2, 2, guard);
  Paint(canvas);
  // The paint rectangle ends at x 9, inside the item. The check starts at 5 rather than 4 because
  // column 4 holds two of the cut corners.
  EXPECT_EQ(canvas.Mismatches({5, 5, 9, 15}, kInk), "");
  EXPECT_EQ(canvas.Mismatches({9, 0, 20, 20}, kPaper), "");
}

TEST_F(ClipGuardTest, RectanglesAreTakenInLogicalCoordinates) {
  Canvas canvas(20, 20);
  // Logical (100,50) is now the top left pixel, so the clip from (105,55) to (110,60) covers
  // pixels 5 to 9 on both axes.
  SetWindowOrgEx(canvas.dc(), 100, 50, nullptr);
  {
    ClipGuard guard;
    CSkinRenderer::ClipToRect(canvas.dc(), {105, 55, 110, 60}, guard);
    CSkinRenderer::FillColor(canvas.dc(), {100, 50, 120, 70}, 0xFF00FF00);
  }
  EXPECT_EQ(canvas.Mismatches({5, 5, 10, 10}, kInk), "");
  EXPECT_EQ(canvas.Mismatches({10, 0, 20, 20}, kPaper), "");
  EXPECT_EQ(canvas.Mismatches({0, 0, 5, 20}, kPaper), "");
  canvas.Fill(kPaper);
  CSkinRenderer::FillColor(canvas.dc(), {100, 50, 120, 70}, 0xFF00FF00);
  EXPECT_EQ(canvas.Mismatches({0, 0, 20, 20}, kInk), "") << "the whole surface again after the guard";
}

TEST_F(ClipGuardTest, AGuardFilledTwiceEndsItsFirstClip) {
  Canvas canvas(20, 20);
  {
    ClipGuard guard;
    CSkinRenderer::ClipToRect(canvas.dc(), {0, 0, 10, 10}, guard);
    CSkinRenderer::ClipToRect(canvas.dc(), {5, 5, 20, 20}, guard);
    Paint(canvas);
    // Had the second clip been intersected with the first, only 5 to 10 would be green.
    EXPECT_EQ(canvas.Mismatches({5, 5, 20, 20}, kInk), "") << "the second clip replaces the first";
    EXPECT_EQ(canvas.Mismatches({0, 0, 5, 20}, kPaper), "");
  }
  canvas.Fill(kPaper);
  // One scope end has to be enough to clear the clip, although the guard was filled twice.
  Paint(canvas);
  EXPECT_EQ(canvas.Mismatches({0, 0, 20, 20}, kInk), "");
}

}  // namespace
}  // namespace render_test
