// Painting a container: its children clipped to it and to its client
// rectangle, floating children over the inset, and the scroll bars.
#include <gtest/gtest.h>

#include "tests/support/PixelCanvas.h"
#include "tests/ui/control/ControlTestSupport.h"
#include "ui/control/Container.h"
#include "ui/control/ScrollBar.h"

namespace SkinUI {
namespace {

using test_support::Canvas;
using test_support::kPaper;

// What opaque fills leave on the canvas (alpha 0).
constexpr std::uint32_t kRed = 0x00FF0000;
constexpr std::uint32_t kGreen = 0x0000FF00;
constexpr std::uint32_t kBlue = 0x000000FF;

CControlUI* Filled(DWORD color, const RECT& position, bool floating = false) {
  auto* control = new CControlUI();
  // The alpha is forced to opaque here, so the same constant serves as the fill colour and as the
  // pixel value expected on the canvas.
  control->SetBackgroundColor(color | 0xFF000000);
  control->SetFloating(floating);
  control->SetPosition(position);
  return control;
}

// A container at (4, 4, 24, 24) on a 28 x 28 canvas, inset 3 on every side,
// painting nothing of its own.
class ContainerPaintTest : public ::testing::Test {
 protected:
  // With the container at 4 to 24 on both axes, an inset of 3 leaves a client rectangle of (7, 7,
  // 21, 21), which the expected areas in the tests are built from.
  void SetUp() override { container_.SetInsetRect(CUIRect(3, 3, 3, 3)); }
  // Children keep the positions given: the container is not laid out.
  void Place() { container_.CControlUI::SetPosition(CUIRect(4, 4, 24, 24)); }
  // The paint rectangle is the whole canvas, so any limit seen in the result comes from the
  // container's own clipping.
  void PaintAll() { container_.Paint(canvas_.dc(), CUIRect(0, 0, 28, 28)); }

  Canvas canvas_{28, 28};
  CContainerUI container_;
};

TEST_F(ContainerPaintTest, ChildrenAreCutToTheClientRectangle) {
  // The child is larger than the container on every side, so each edge of the painted area is an
  // edge of the clip.
  container_.AddChild(Filled(kRed, CUIRect(0, 0, 28, 28)));
  Place();
  PaintAll();
  EXPECT_EQ(canvas_.Mismatches(CUIRect(7, 7, 21, 21), kRed), "");
  // The inset band and everything outside stay untouched.
  EXPECT_EQ(canvas_.At(5, 12), kPaper);
  // Row 22 lies in the bottom inset band, which runs from 21 up to 24.
  EXPECT_EQ(canvas_.At(12, 22), kPaper);
  EXPECT_EQ(canvas_.At(1, 1), kPaper);
  EXPECT_EQ(canvas_.Mismatches(CUIRect(0, 0, 28, 7), kPaper), "");
}

TEST_F(ContainerPaintTest, FloatingChildrenDrawOverTheInsetButNotOutsideTheContainer) {
  // The child starts outside the container and covers its top left corner. Its overlap with the
  // container is (4, 4, 10, 10), which includes inset pixels from 4 to 7 that an ordinary child
  // could not reach.
  container_.AddChild(Filled(kGreen, CUIRect(0, 0, 10, 10), true));
  Place();
  PaintAll();
  EXPECT_EQ(canvas_.Mismatches(CUIRect(4, 4, 10, 10), kGreen), "");
  EXPECT_EQ(canvas_.Mismatches(CUIRect(0, 0, 28, 4), kPaper), "");
  EXPECT_EQ(canvas_.Mismatches(CUIRect(0, 0, 4, 28), kPaper), "");
}

TEST_F(ContainerPaintTest, InTheInsetOnlyFloatingChildrenArePainted) {
  // Both lie wholly in the left inset band.
  container_.AddChild(Filled(kRed, CUIRect(4, 8, 7, 12)));
  // Same width and same band as the red child, so floating is the one property that can explain
  // why this one appears.
  container_.AddChild(Filled(kGreen, CUIRect(4, 14, 7, 18), true));
  Place();
  PaintAll();
  EXPECT_EQ(canvas_.Mismatches(CUIRect(4, 8, 7, 12), kPaper), "");
  EXPECT_EQ(canvas_.Mismatches(CUIRect(4, 14, 7, 18), kGreen), "");
}

TEST_F(ContainerPaintTest, APaintRectangleInTheInsetStillReachesFloatingChildren) {
  container_.AddChild(Filled(kRed, CUIRect(4, 4, 24, 24)));
  container_.AddChild(Filled(kGreen, CUIRect(4, 4, 8, 8), true));
  Place();
  // This rectangle ends at 6 while the client rectangle starts at 7, so the two do not meet.
  // Painting must not stop at that empty overlap, because floating children are clipped to the
  // container instead.
  container_.Paint(canvas_.dc(), CUIRect(4, 4, 6, 6));
  EXPECT_EQ(canvas_.Mismatches(CUIRect(4, 4, 6, 6), kGreen), "");
  // Right and bottom edges are exclusive, so pixel (6, 6) is the first one outside the paint
  // rectangle.
  EXPECT_EQ(canvas_.At(6, 6), kPaper);
}

TEST_F(ContainerPaintTest, LaterChildrenPaintOverEarlierOnesAndHiddenOnesNotAtAll) {
  // Without an inset the client rectangle is the whole container, so the children's edges can be
  // compared directly.
  container_.SetInsetRect(CUIRect());
  container_.AddChild(Filled(kRed, CUIRect(4, 4, 24, 24)));
  container_.AddChild(Filled(kGreen, CUIRect(4, 4, 14, 24)));
  CControlUI* hidden = Filled(kBlue, CUIRect(4, 4, 24, 24));
  // The hidden child is the last and covers both others, so it would turn the whole area blue if
  // it were painted.
  hidden->SetShown(false);
  container_.AddChild(hidden);
  Place();
  PaintAll();
  EXPECT_EQ(canvas_.Mismatches(CUIRect(4, 4, 14, 24), kGreen), "");
  EXPECT_EQ(canvas_.Mismatches(CUIRect(14, 4, 24, 24), kRed), "");
}

TEST_F(ContainerPaintTest, OnlyThePaintRectangleIsTouched) {
  // The background gives the container something of its own to paint, so the check outside the
  // rectangle covers it as well as the child.
  container_.SetBackgroundColor(0xFF0000FF);
  container_.AddChild(Filled(kRed, CUIRect(4, 4, 24, 24)));
  Place();
  container_.Paint(canvas_.dc(), CUIRect(10, 10, 12, 12));
  EXPECT_EQ(canvas_.Mismatches(CUIRect(10, 10, 12, 12), kRed), "");
  EXPECT_EQ(canvas_.Mismatches(CUIRect(0, 0, 28, 10), kPaper), "");
  EXPECT_EQ(canvas_.Mismatches(CUIRect(12, 0, 28, 28), kPaper), "");
}

TEST_F(ContainerPaintTest, AShownScrollBarTakesItsWidthOffTheClientRectangleAndPaintsThere) {
  container_.SetInsetRect(CUIRect());
  container_.EnableScrollBars(true, false);
  CScrollBarUI* bar = container_.GetVerticalBar();
  bar->SetDeclaredWidth(4);
  bar->SetThumbColor(0xFF00FF00);
  // A range above zero leaves the thumb shorter than the bar, so that both thumb and track can be
  // sampled.
  bar->SetScrollRange(20);
  container_.AddChild(Filled(kRed, CUIRect(4, 4, 24, 24)));
  Place();
  // The bar is placed by hand because Place does no layout. Its left edge at 20 is the container's
  // right edge of 24 less the declared width of 4.
  bar->SetPosition(CUIRect(20, 4, 24, 24));
  PaintAll();
  EXPECT_EQ(canvas_.Mismatches(CUIRect(4, 4, 20, 24), kRed), "");
  // Thumb at the top (position 0), track below it.
  EXPECT_EQ(canvas_.At(22, 5), kGreen);
  // The constant carries an alpha while pixels filled on the canvas have alpha 0, so the alpha is
  // masked off before comparing.
  EXPECT_EQ(canvas_.At(22, 22), CScrollBarUI::kDefaultTrackColor & 0x00FFFFFF);
}

TEST_F(ContainerPaintTest, TheContainerClipDoesNotOutliveThePaint) {
  container_.AddChild(Filled(kRed, CUIRect(4, 4, 24, 24)));
  Place();
  PaintAll();
  CControlUI outside;
  outside.SetPosition(CUIRect(0, 0, 2, 2));
  outside.SetBackgroundColor(0xFF0000FF);
  // The same device context is used again for a place outside the container. A clip left over from
  // the earlier paint would swallow this fill.
  outside.Paint(canvas_.dc(), outside.GetPosition());
  EXPECT_EQ(canvas_.Mismatches(CUIRect(0, 0, 2, 2), kBlue), "");
}

}  // namespace
}  // namespace SkinUI
