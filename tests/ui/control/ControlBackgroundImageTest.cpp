// The background image: drawn over the position within the part being
// painted, looked for once when missing, animated when it is a GIF, and the
// shape region that makes hit testing follow its visible pixels.
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/framework/FrameworkSession.h"
#include "tests/support/GifBuilder.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/PixelCanvas.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/control/ControlTestSupport.h"
#include "ui/control/Control.h"
#include "ui/control/WindowManager.h"
#include "win32/user.h"

namespace SkinUI {
namespace {

using test_support::Canvas;
using control_test::HitTest;
using test_support::kPaper;

// Opaque red with alpha in the top byte, the form in which the canvas reports its pixels.
constexpr std::uint32_t kRed = 0xFFFF0000;

class ControlBackgroundImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is set through a static call and not on one manager. The bare file names used in
    // the tests are found in the temporary folder because of it.
    CWindowManagerUI::SetSkinFolder(skin_.WidePath().c_str());
    manager_ = std::make_unique<CWindowManagerUI>();
    control_.AttachManager(manager_.get(), nullptr, false);
  }
  void TearDown() override {
    // The control has to let go of the manager before reset() frees it. As a member it is
    // destroyed later than that and would otherwise still hold the old pointer.
    control_.AttachManager(nullptr, nullptr, false);
    manager_.reset();
  }

  // Declared first, so it is built before the folder, the manager and the control and destroyed
  // after all of them.
  test_support::FreshProcessSettings settings_;
  test_support::TempFolder skin_;
  std::unique_ptr<CWindowManagerUI> manager_;
  CControlUI control_;
};

TEST_F(ControlBackgroundImageTest, TheImageCoversThePositionWithinThePaintRectangle) {
  skin_.Write("red.png", test_support::SolidPng(4, 4, {255, 0, 0, 255}));
  control_.SetPosition(CUIRect(2, 2, 10, 10));
  control_.SetBackgroundImage(u"red.png");
  Canvas canvas(12, 12);
  // The paint rectangle ends at x = 6, inside the control, which reaches to 10. The 4 x 4 image is
  // stretched over the 8 x 8 position, but just the columns 2 to 5 may be touched.
  control_.Paint(canvas.dc(), CUIRect(0, 0, 6, 12));
  EXPECT_EQ(canvas.Mismatches(CUIRect(2, 2, 6, 10), kRed), "");
  EXPECT_EQ(canvas.Mismatches(CUIRect(6, 0, 12, 12), kPaper), "");
  EXPECT_EQ(canvas.Mismatches(CUIRect(0, 0, 2, 12), kPaper), "");
}

TEST_F(ControlBackgroundImageTest, AMissingImageIsLookedForOnlyOnce) {
  control_.SetPosition(CUIRect(0, 0, 4, 4));
  control_.ApplyAttribute(u"bkimage", u"missing.png");
  Canvas canvas(4, 4);
  control_.Paint(canvas.dc(), control_.GetPosition());
  // The failed paint empties the stored name. That is how a later paint knows not to search the
  // disk again.
  EXPECT_TRUE(control_.GetBackgroundImage().IsEmpty());
  EXPECT_EQ(canvas.Mismatches(CUIRect(0, 0, 4, 4), kPaper), "");
}

TEST_F(ControlBackgroundImageTest, WithoutAManagerTheImageStringIsKept) {
  // A control of its own, because the one in the fixture is attached to a manager. Here the paint
  // leaves the name in place, so the image can still be found once a manager is there.
  CControlUI loose;
  loose.SetPosition(CUIRect(0, 0, 4, 4));
  loose.SetBackgroundImage(u"missing.png");
  Canvas canvas(4, 4);
  loose.Paint(canvas.dc(), loose.GetPosition());
  EXPECT_EQ(std::u16string(loose.GetBackgroundImage().Data()), u"missing.png");
}

// A 4 x 2 image whose left half is transparent and right half opaque red.
test_support::Bytes HalfPng() {
  const test_support::Rgba clear{0, 0, 0, 0};
  const test_support::Rgba red{255, 0, 0, 255};
  // The pixels run row by row from the top, and each of the two rows is clear, clear, red, red.
  return test_support::EncodePng(4, 2, {clear, clear, red, red, clear, clear, red, red});
}

TEST_F(ControlBackgroundImageTest, ShapeHitTestingFollowsTheVisiblePixels) {
  skin_.Write("half.png", HalfPng());
  // The position set next is exactly as large as the image, so one image pixel is one point:
  // columns 10 and 11 are transparent, 12 and 13 red.
  control_.ApplyAttributeString(u"bkimage=\"half.png\" random=\"true\"");
  control_.SetPosition(CUIRect(10, 20, 14, 22));
  // Before the first paint there is no region yet: the position decides.
  EXPECT_EQ(HitTest(control_, POINT{10, 20}), &control_);
  Canvas canvas(16, 24);
  control_.Paint(canvas.dc(), control_.GetPosition());
  ASSERT_NE(control_.ShapeRegion(), nullptr);
  EXPECT_EQ(HitTest(control_, POINT{11, 21}), nullptr);
  EXPECT_EQ(HitTest(control_, POINT{12, 21}), &control_);
  // The right edge does not belong to the control, so x = 14 misses although the pixel beside it
  // is red.
  EXPECT_EQ(HitTest(control_, POINT{14, 21}), nullptr);

  // The region moves with the control.
  control_.SetPosition(CUIRect(0, 0, 4, 2));
  // No paint lies between the move and this test. The region itself was shifted by (-10, -20), so
  // the transparent columns are now 0 and 1.
  EXPECT_EQ(HitTest(control_, POINT{1, 1}), nullptr);
  EXPECT_EQ(HitTest(control_, POINT{3, 1}), &control_);
}

TEST_F(ControlBackgroundImageTest, TheShapeIsBuiltAtThePositionEvenFromAPartialPaint) {
  skin_.Write("half.png", HalfPng());
  control_.ApplyAttributeString(u"bkimage=\"half.png\" random=\"true\"");
  control_.SetPosition(CUIRect(10, 20, 14, 22));
  Canvas canvas(16, 24);
  // Just column 13 and what lies right of it is painted. The hit at 12 proves that the shape comes
  // from the whole image and is placed by the position, not by the painted part.
  control_.Paint(canvas.dc(), CUIRect(13, 0, 16, 24));
  EXPECT_EQ(HitTest(control_, POINT{12, 20}), &control_);
  EXPECT_EQ(HitTest(control_, POINT{11, 20}), nullptr);
}

TEST_F(ControlBackgroundImageTest, ChangingTheImageDropsTheShape) {
  skin_.Write("half.png", HalfPng());
  skin_.Write("full.png", test_support::SolidPng(4, 2, {255, 0, 0, 255}));
  control_.ApplyAttributeString(u"bkimage=\"half.png\" random=\"true\"");
  control_.SetPosition(CUIRect(0, 0, 4, 2));
  Canvas canvas(4, 2);
  control_.Paint(canvas.dc(), control_.GetPosition());
  EXPECT_EQ(HitTest(control_, POINT{0, 0}), nullptr);
  control_.SetBackgroundImage(u"full.png");
  // The old shape goes at once, not with the next paint; otherwise clicks would follow the
  // previous image until then. The paint below builds the new one, since the random attribute is
  // still on.
  EXPECT_EQ(control_.ShapeRegion(), nullptr);
  control_.Paint(canvas.dc(), control_.GetPosition());
  EXPECT_EQ(HitTest(control_, POINT{0, 0}), &control_);
}

TEST_F(ControlBackgroundImageTest, ShapeRegionsLeaveOutKeyColouredPixels) {
  // Pure black (and transparent, premultiplied to black) is the key of 0.
  skin_.Write("mixed.png", test_support::EncodePng(3, 1, {{0, 0, 0, 255}, {1, 0, 0, 255}, {0, 0, 0, 0}}));
  // The arguments after the name are the key colour, the tolerance and the place of the top left
  // pixel. The three pixels land at x = 100, 101 and 102, and the middle one differs from the key
  // by 1 in red.
  HRGN region = control_.BuildShapeRegion(u"mixed.png", 0, 0, 100, 200);
  ASSERT_NE(region, nullptr);
  EXPECT_FALSE(PtInRegion(region, 100, 200));
  EXPECT_TRUE(PtInRegion(region, 101, 200));
  EXPECT_FALSE(PtInRegion(region, 102, 200));
  // The caller owns the region it gets and has to delete it.
  DeleteObject(region);
  // A tolerance widens the key range on every channel.
  region = control_.BuildShapeRegion(u"mixed.png", 0, 1, 0, 0);
  // With a tolerance of 1 all three pixels match the key. The result is still a region, just an
  // empty one; null is kept for an image that cannot be loaded, as the last line shows.
  ASSERT_NE(region, nullptr);
  EXPECT_FALSE(PtInRegion(region, 1, 0));
  DeleteObject(region);
  EXPECT_EQ(control_.BuildShapeRegion(u"missing.png", 0, 0, 0, 0), nullptr);
}

TEST_F(ControlBackgroundImageTest, LargeShapesAreJoinedFromBatches) {
  // 2100 rows of one run each: more than one batch of rectangles.
  const int height = 2100;
  // Column 0 is transparent and column 1 white, so each row adds a run one pixel wide at x = 1.
  std::vector<test_support::Rgba> pixels;
  for (int y = 0; y < height; ++y) {
    pixels.push_back({0, 0, 0, 0});
    pixels.push_back({255, 255, 255, 255});
  }
  skin_.Write("tall.png", test_support::EncodePng(2, height, pixels));
  HRGN region = control_.BuildShapeRegion(u"tall.png", 0, 0, 0, 0);
  ASSERT_NE(region, nullptr);
  RECT box{};
  GetRgnBox(region, &box);
  // A batch that was lost or joined at the wrong place would change this box or miss the point in
  // the last row, 2099.
  EXPECT_EQ(CUIRect(box), CUIRect(1, 0, 2, height));
  EXPECT_TRUE(PtInRegion(region, 1, height - 1));
  EXPECT_FALSE(PtInRegion(region, 0, 1000));
  DeleteObject(region);
}

TEST_F(ControlBackgroundImageTest, AnAnimatedBackgroundShowsItsNextFrameWhenAsked) {
  // Two frames, red and then green. The extension is in capitals on purpose: the check for an
  // animated image must not depend on case.
  skin_.Write("spin.GIF",
              test_support::GifBuilder(2, 2).SolidFrame(2, 2, 1, 10).SolidFrame(2, 2, 2, 10).Finish());
  control_.SetPosition(CUIRect(0, 0, 2, 2));
  control_.SetBackgroundImage(u"spin.GIF");
  Canvas canvas(2, 2);
  control_.Paint(canvas.dc(), control_.GetPosition());
  EXPECT_EQ(canvas.At(0, 0), kRed);
  // Painting again, as after an uncovered window, must not move the animation on.
  control_.Paint(canvas.dc(), control_.GetPosition());
  EXPECT_EQ(canvas.At(0, 0), kRed);
  // An advancing paint still shows the frame on screen and moves on, so
  // every frame timer tick shows one frame further.
  const std::uint32_t kGreen = 0xFF00FF00;
  const struct {
    bool advance;
    std::uint32_t shown;
  } paints[] = {{true, kRed}, {false, kGreen}, {true, kGreen}, {true, kRed}, {false, kGreen}};
  // The first paint shows red and moves to green, the second stays on green, the third shows green
  // and wraps round to red, the fourth shows red and moves on, and the fifth shows green.
  for (const auto& paint : paints) {
    // The flag is set again for each advancing paint and is not cleared here. The paint that sees
    // it uses it up: if the second paint still advanced, the third would show red.
    if (paint.advance) control_.SetFrameAdvance(true);
    control_.Paint(canvas.dc(), control_.GetPosition());
    EXPECT_EQ(canvas.At(1, 1), paint.shown);
  }
}

TEST_F(ControlBackgroundImageTest, AGifNameThatCannotBeReadIsDrawnAsAPlainImageOnce) {
  control_.SetPosition(CUIRect(0, 0, 2, 2));
  control_.SetBackgroundImage(u"none.gif");
  Canvas canvas(2, 2);
  control_.Paint(canvas.dc(), control_.GetPosition());
  // The name ends in .gif, but the file is missing. The control then takes the path of a plain
  // image, which fails too and empties the name, so later paints do not try again.
  EXPECT_TRUE(control_.GetBackgroundImage().IsEmpty());
  EXPECT_EQ(canvas.At(0, 0), kPaper);
}

}  // namespace
}  // namespace SkinUI
