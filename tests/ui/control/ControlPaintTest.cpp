// Painting a control on small surfaces: background colours and gradients,
// the part being painted, rounded corners and border lines.
#include <gtest/gtest.h>

#include "tests/support/PixelCanvas.h"
#include "tests/ui/control/ControlTestSupport.h"
#include "ui/control/Control.h"
#include "win32/user.h"

namespace SkinUI {
namespace {

using test_support::Canvas;
using test_support::kPaper;
using test_support::NearPixel;

// Opaque fills write their colour with alpha 0, as every call that knows
// nothing of alpha does.
constexpr std::uint32_t kOpaqueBlue = 0xFF0000FF;
constexpr std::uint32_t kFilledBlue = 0x000000FF;

TEST(ControlPaintTest, AnOpaqueColourFillsOnlyThePartBeingPainted) {
  Canvas canvas(16, 16);
  CControlUI control;
  control.SetPosition(CUIRect(2, 2, 12, 12));
  control.SetBackgroundColor(kOpaqueBlue);
  control.Paint(canvas.dc(), CUIRect(0, 0, 7, 16));
  EXPECT_EQ(control.PaintRect(), CUIRect(2, 2, 7, 12));
  EXPECT_EQ(canvas.Mismatches(CUIRect(2, 2, 7, 12), kFilledBlue), "");
  EXPECT_EQ(canvas.Mismatches(CUIRect(7, 2, 12, 12), kPaper), "");
  EXPECT_EQ(canvas.Mismatches(CUIRect(0, 0, 16, 2), kPaper), "");
}

TEST(ControlPaintTest, ATranslucentColourIsLaidOverTheWholePosition) {
  Canvas canvas(16, 16);
  CControlUI control;
  control.SetPosition(CUIRect(2, 2, 12, 12));
  control.SetBackgroundColor(0x80000080);  // half-covering blue
  control.Paint(canvas.dc(), CUIRect(0, 0, 7, 16));
  const std::uint32_t blended = canvas.At(2, 2);
  EXPECT_NE(blended, kPaper);
  EXPECT_EQ(canvas.Mismatches(CUIRect(2, 2, 12, 12), blended), "");
  EXPECT_EQ(canvas.Mismatches(CUIRect(12, 0, 16, 16), kPaper), "");
}

TEST(ControlPaintTest, NothingIsPaintedOutsideThePosition) {
  Canvas canvas(16, 16);
  CControlUI control;
  control.SetPosition(CUIRect(2, 2, 6, 6));
  control.ApplyAttributeString(u"bkcolor=\"#FF0000FF\" bordercolor=\"#FFFF0000\" bordersize=\"1\"");
  control.Paint(canvas.dc(), CUIRect(8, 8, 16, 16));
  EXPECT_TRUE(IsRectEmpty(&control.PaintRect()));
  EXPECT_EQ(canvas.Mismatches(CUIRect(0, 0, 16, 16), kPaper), "");
}

TEST(ControlPaintTest, ThreeColoursMakeTwoGradientsMeetingAtTheMiddle) {
  Canvas canvas(4, 40);
  CControlUI control;
  control.SetPosition(CUIRect(0, 0, 4, 40));
  control.ApplyAttributeString(u"bkcolor=\"#FFFF0000\" bkcolor2=\"#FF00FF00\" bkcolor3=\"#FF0000FF\"");
  control.Paint(canvas.dc(), control.GetPosition());
  EXPECT_TRUE(NearPixel(canvas.At(1, 0), 0xFFFF0000, 16));
  // The lower gradient starts with the middle colour at exactly half height.
  EXPECT_TRUE(NearPixel(canvas.At(1, 20), 0xFF00FF00, 16));
  EXPECT_TRUE(NearPixel(canvas.At(1, 19), 0xFF00FF00, 40));
  EXPECT_TRUE(NearPixel(canvas.At(1, 39), 0xFF0000FF, 40));
  // Colour of the upper half never reaches blue, the lower one never red.
  for (int y = 0; y < 20; ++y) EXPECT_LT(canvas.At(1, y) & 0xFF, 0x20u) << "row " << y;
  for (int y = 20; y < 40; ++y) EXPECT_LT((canvas.At(1, y) >> 16) & 0xFF, 0x20u) << "row " << y;
}

TEST(ControlPaintTest, TwoColoursMakeOneGradientOverThePosition) {
  Canvas whole(4, 40);
  Canvas band(4, 40);
  CControlUI control;
  control.SetPosition(CUIRect(0, 0, 4, 40));
  control.ApplyAttributeString(u"bkcolor=\"#FFFF0000\" bkcolor2=\"#FF0000FF\"");
  control.Paint(whole.dc(), control.GetPosition());
  EXPECT_TRUE(NearPixel(whole.At(1, 0), 0xFFFF0000, 16));
  EXPECT_TRUE(NearPixel(whole.At(1, 39), 0xFF0000FF, 24));
  const std::uint32_t middle = whole.At(1, 20);
  EXPECT_GT((middle >> 16) & 0xFF, 0x40u);
  EXPECT_GT(middle & 0xFF, 0x40u);
  // Repainting a band gives the band the colours it has in the whole: the
  // gradient spans the position, not the part being painted.
  control.Paint(band.dc(), CUIRect(0, 18, 4, 22));
  for (int y = 18; y < 22; ++y) EXPECT_EQ(band.At(1, y), whole.At(1, y)) << "row " << y;
}

TEST(ControlPaintTest, RoundedCornersAreLeftUnpainted) {
  Canvas canvas(20, 20);
  CControlUI control;
  control.SetPosition(CUIRect(0, 0, 20, 20));
  control.ApplyAttributeString(u"bkcolor=\"#FF0000FF\" borderround=\"10,10\"");
  control.Paint(canvas.dc(), control.GetPosition());
  EXPECT_EQ(canvas.At(0, 0), kPaper);
  EXPECT_EQ(canvas.At(18, 18), kPaper);
  EXPECT_EQ(canvas.At(10, 10), kFilledBlue);
  EXPECT_EQ(canvas.At(10, 0), kFilledBlue);
  // The clip ends with the paint: later drawing reaches the corner again.
  CControlUI square;
  square.SetPosition(CUIRect(0, 0, 2, 2));
  square.SetBackgroundColor(kOpaqueBlue);
  square.Paint(canvas.dc(), square.GetPosition());
  EXPECT_EQ(canvas.At(0, 0), kFilledBlue);
}

struct BorderCase {
  const char* what;
  const WCHAR* attributes;
  // Rows and columns of a 10 x 10 control at (0, 0) that the line colour
  // covers, as a mask over its edges.
  bool left, top, right, bottom;
};

class BorderLineTest : public ::testing::TestWithParam<BorderCase> {};

TEST_P(BorderLineTest, DrawsTheLinesTheAttributesAskFor) {
  const BorderCase& c = GetParam();
  Canvas canvas(12, 12);
  CControlUI control;
  control.SetPosition(CUIRect(0, 0, 10, 10));
  control.ApplyAttributeString(c.attributes);
  control.Paint(canvas.dc(), control.GetPosition());
  // Pens leave alpha 0.
  constexpr std::uint32_t kLine = 0x00FF0000;
  EXPECT_EQ(canvas.At(0, 5) == kLine, c.left) << c.what;
  EXPECT_EQ(canvas.At(5, 0) == kLine, c.top) << c.what;
  EXPECT_EQ(canvas.At(9, 5) == kLine, c.right) << c.what;
  EXPECT_EQ(canvas.At(5, 9) == kLine, c.bottom) << c.what;
  EXPECT_EQ(canvas.At(5, 5), kPaper) << c.what;
  // Nothing lands outside the control.
  EXPECT_EQ(canvas.Mismatches(CUIRect(10, 0, 12, 12), kPaper), "") << c.what;
  EXPECT_EQ(canvas.Mismatches(CUIRect(0, 10, 12, 12), kPaper), "") << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BorderLineTest,
    ::testing::Values(
        BorderCase{"outline", u"bordercolor=\"#FFFF0000\" bordersize=\"1\"", true, true, true, true},
        BorderCase{"top and bottom sides", u"bordercolor=\"#FFFF0000\" bordersize=\"0,1,0,1\"", false, true, false,
                   true},
        BorderCase{"sides win over the outline", u"bordercolor=\"#FFFF0000\" bordersize=\"1\" rightbordersize=\"1\"",
                   false, false, true, false},
        BorderCase{"no colour", u"bordersize=\"1\"", false, false, false, false},
        BorderCase{"no width", u"bordercolor=\"#FFFF0000\"", false, false, false, false},
        // Without the focus, a focus colour alone draws nothing (0 is no
        // colour, not black).
        BorderCase{"focus colour only", u"focusbordercolor=\"#FF00FF00\" bordersize=\"1\"", false, false, false,
                   false}),
    [](const ::testing::TestParamInfo<BorderCase>& info) { return "Case" + std::to_string(info.index); });

TEST(ControlPaintTest, AWiderOutlineStaysInsideThePosition) {
  Canvas canvas(12, 12);
  CControlUI control;
  control.SetPosition(CUIRect(1, 1, 11, 11));
  control.ApplyAttributeString(u"bordercolor=\"#FFFF0000\" bordersize=\"2\"");
  control.Paint(canvas.dc(), control.GetPosition());
  EXPECT_EQ(canvas.At(1, 5), 0x00FF0000u);
  EXPECT_EQ(canvas.At(2, 5), 0x00FF0000u);
  EXPECT_EQ(canvas.At(3, 5), kPaper);
  EXPECT_EQ(canvas.At(10, 5), 0x00FF0000u);
  EXPECT_EQ(canvas.At(0, 5), kPaper);
  EXPECT_EQ(canvas.At(11, 5), kPaper);
}

}  // namespace
}  // namespace SkinUI
