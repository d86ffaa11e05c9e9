// Tracking a tool shows the tip near the pointer (or at the track position),
// sized for its text, without taking activation; deactivating hides it.
#include "tests/platform/comctl/tooltip_fixture.h"

namespace tooltip_test {
namespace {

// Starts each test with a tip that has no tool yet. HoverShows adds the tool on its first call and
// only updates it afterwards, so a test can hover several times with the one tip.
class TrackingTest : public TooltipTest {
 protected:
  void SetUp() override {
    TooltipTest::SetUp();
    ASSERT_NE(CreateTip(), nullptr);
  }

  // The manager's sequence on a hover at `pointer`.
  void HoverShows(POINT pointer, const WCHAR* text, int max_width = 300) {
    MoveMouse(pointer.x, pointer.y);
    Pump();
    // Counting first keeps the tip at a single tool over repeated hovers, such as the four in
    // StaysOnTheWorkArea.
    if (SendTip(TTM_GETTOOLCOUNT) == 0) {
      ASSERT_TRUE(AddTool(text));
    }
    SendTip(TTM_SETMAXTIPWIDTH, 0, max_width);
    SetToolText(text);
    // Tracking comes last, so the width limit and the text are already in place when the tip is
    // sized and shown.
    Track(true);
  }
};

TEST_F(TrackingTest, ShowsBelowThePointerSizedForItsText) {
  // Gives the owner activation and focus beforehand, so the checks below would notice if showing
  // the tip moved either.
  SetActiveWindow(owner_);
  const std::u16string text = u"Reload the game";
  HoverShows({300, 200}, text.c_str());
  ASSERT_TRUE(TipShown());
  const SIZE size = TextSize(text);
  const RECT rect = TipRect();
  EXPECT_EQ(rect.left, 300);
  EXPECT_EQ(rect.top, 220) << "clear of the arrow below the hot spot";
  // The chrome adds 2 * (1 + 4) = 10 pixels across and 2 * (1 + 2) = 6 down to the bare text size.
  EXPECT_EQ(rect.right - rect.left, size.cx + kChromeX);
  EXPECT_EQ(rect.bottom - rect.top, size.cy + kChromeY);

  EXPECT_EQ(GetActiveWindow(), owner_) << "a tip never takes activation";
  EXPECT_EQ(GetFocus(), owner_);
  auto state = test_support::DisplayState(tip_);
  ASSERT_TRUE(state.has_value());
  EXPECT_TRUE(state->visible);
  EXPECT_FALSE(state->active);
  EXPECT_EQ(state->owner, owner_);
  EXPECT_EQ(GetWindow(owner_, GW_HWNDFIRST), tip_) << "above every other window";

  Track(false);
  EXPECT_FALSE(TipShown());
  // The earlier result is a snapshot, so it has to be fetched again after hiding.
  state = test_support::DisplayState(tip_);
  ASSERT_TRUE(state.has_value());
  EXPECT_FALSE(state->visible);
  EXPECT_EQ(GetActiveWindow(), owner_);
}

TEST_F(TrackingTest, ActivatingAgainFollowsThePointer) {
  HoverShows({300, 200}, u"Forum");
  Track(false);
  // The tool is already there, so this call differs only in the pointer: the top should be 260 +
  // 20 = 280.
  HoverShows({450, 260}, u"Forum");
  EXPECT_EQ(TipRect().left, 450);
  EXPECT_EQ(TipRect().top, 280);
}

TEST_F(TrackingTest, PaintsBorderBackgroundAndText) {
  HoverShows({300, 200}, u"Official site");
  // Painting is driven by messages, so they have to be handled before the presented image is read.
  Pump();
  const test_support::PixelImage presented = test_support::PresentedImage(tip_);
  ASSERT_FALSE(presented.empty());
  const int width = presented.width;
  const int height = presented.height;
  ASSERT_EQ(width, TipRect().right - TipRect().left);
  ASSERT_EQ(height, TipRect().bottom - TipRect().top);
  auto rgb = [&](int x, int y) { return test_support::Rgb(presented.At(x, y)); };
  // The four corners and the middles of the top and left edges stand in for the whole one-pixel
  // frame.
  for (const POINT& edge : {POINT{0, 0}, POINT{width - 1, 0}, POINT{0, height - 1}, POINT{width - 1, height - 1},
                            POINT{width / 2, 0}, POINT{0, height / 2}}) {
    EXPECT_EQ(rgb(edge.x, edge.y), 0x000000u) << "border at " << edge.x << "," << edge.y;
  }
  EXPECT_EQ(rgb(1, 1), 0xFFFFE1u) << "the info-tip background";
  EXPECT_EQ(rgb(width - 2, height - 2), 0xFFFFE1u);
  int dark = 0;
  // Starting at 1 and stopping before the last pixel leaves out the black border, which would
  // otherwise count as ink.
  for (int y = 1; y < height - 1; ++y) {
    for (int x = 1; x < width - 1; ++x) {
      const std::uint32_t c = rgb(x, y);
      const bool is_dark = ((c >> 16) & 0xFF) < 0x80 && ((c >> 8) & 0xFF) < 0x80 && (c & 0xFF) < 0x80;
      if (!is_dark) continue;
      ++dark;
      // Border 1 plus padding 4 puts the first text column at 5, and 1 plus 2 puts the first text
      // row at 3; the far sides mirror that.
      EXPECT_TRUE(x >= 5 && y >= 3 && x < width - 5 && y < height - 3) << "ink in the padding at " << x << "," << y;
    }
  }
  // A blank tip would pass the padding check without testing a pixel, so some ink is required as
  // well.
  EXPECT_GT(dark, 20) << "the text is drawn";
}

TEST_F(TrackingTest, StaysOnTheWorkArea) {
  struct Case {
    const char* where;
    POINT pointer;
    bool right_edge;   // the tip's right edge meets the work area's
    bool above;        // the tip ends at the pointer, above it
  };
  // Below the pointer the tip starts 20 pixels down: from 1030 that is 1050, past the work area's
  // bottom at 1040, so the tip goes above and ends at 1030. From x = 1910 only 10 pixels remain
  // before 1920, which the chrome alone uses up, so the tip moves left until its right edge is at
  // 1920.
  const Case cases[] = {
      {"middle", {900, 500}, false, false},
      {"right edge", {1910, 500}, true, false},
      {"over the task bar's edge", {900, 1030}, false, true},
      {"bottom right corner", {1915, 1035}, true, true},
  };
  const std::u16string text = u"Customer service chat";
  for (const Case& c : cases) {
    HoverShows(c.pointer, text.c_str());
    const RECT rect = TipRect();
    const SIZE size{TextSize(text).cx + kChromeX, TextSize(text).cy + kChromeY};
    EXPECT_EQ(rect.right - rect.left, size.cx) << c.where;
    EXPECT_EQ(rect.bottom - rect.top, size.cy) << c.where;
    EXPECT_EQ(rect.left, c.right_edge ? kWorkArea.right - size.cx : c.pointer.x) << c.where;
    EXPECT_EQ(rect.top, c.above ? c.pointer.y - size.cy : c.pointer.y + 20) << c.where;
    EXPECT_LE(rect.bottom, kWorkArea.bottom) << c.where;
    // Hides the tip so that the next case is a fresh showing at its own pointer.
    Track(false);
  }
}

TEST_F(TrackingTest, TrackPositionPlacesTheTip) {
  // Sent before the tool even exists, and it must still win over the pointer at (300, 200). The
  // position is the tip's corner itself, with no 20-pixel drop added.
  SendTip(TTM_TRACKPOSITION, 0, MAKELPARAM(640, 480));
  HoverShows({300, 200}, u"Recharge");
  EXPECT_EQ(TipRect().left, 640);
  EXPECT_EQ(TipRect().top, 480);
  // Moving the position moves the shown tip; near the edge it stays on the work area.
  SendTip(TTM_TRACKPOSITION, 0, MAKELPARAM(1919, 1039));
  // From (1919, 1039) one pixel is left each way, so the tip has to be pushed back until its edges
  // meet 1920 and 1040.
  EXPECT_EQ(TipRect().right, kWorkArea.right);
  EXPECT_EQ(TipRect().bottom, kWorkArea.bottom);
}

TEST_F(TrackingTest, UpdatingTheShownToolChangesItsTextInPlace) {
  HoverShows({300, 200}, u"Minimise");
  const RECT before = TipRect();
  // No new Track call follows, so the tip has to resize from the text change alone, with its
  // corner staying put.
  SetToolText(u"Hide to the notification area");
  EXPECT_EQ(ToolText(), u"Hide to the notification area");
  const RECT after = TipRect();
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  EXPECT_EQ(after.right - after.left, TextSize(u"Hide to the notification area").cx + kChromeX);
  // Nothing to show: the tip goes away until it has a text again.
  SetToolText(u"");
  EXPECT_FALSE(TipShown());
  // The tool is still being tracked while its text is empty, so a new text is enough to bring the
  // tip back.
  SetToolText(u"Close");
  EXPECT_TRUE(TipShown());
}

TEST_F(TrackingTest, DeactivatingAnotherToolLeavesTheTipAndDeletingTheTrackedOneHidesIt) {
  HoverShows({300, 200}, u"Settings");
  TOOLINFOW other = ToolRecord(nullptr);
  // The manager's record uses the owner's handle as its id, so 7 names a tool that was never
  // added.
  other.uId = 7;
  SendTip(TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&other));
  EXPECT_TRUE(TipShown());
  TOOLINFOW tracked = ToolRecord(nullptr);
  SendTip(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tracked));
  EXPECT_FALSE(TipShown());
  EXPECT_EQ(SendTip(TTM_GETTOOLCOUNT), 0);
  // The tip window still exists, but the record no longer matches a tool, so there is nothing to
  // show.
  Track(true);
  EXPECT_FALSE(TipShown()) << "a deleted tool cannot be tracked";
}

TEST_F(TrackingTest, PointerInputOverTheTipGoesToTheWindowBeneath) {
  SetActiveWindow(owner_);
  HoverShows({300, 200}, u"Close the game window");
  const RECT tip = TipRect();
  // The middle of the tip is over the owner too, so the click has a window beneath to reach.
  const POINT inside{(tip.left + tip.right) / 2, (tip.top + tip.bottom) / 2};
  MoveMouse(inside.x, inside.y);
  Button(MOUSEEVENTF_LEFTDOWN);
  Button(MOUSEEVENTF_LEFTUP);
  Pump();
  const std::vector<LoggedMessage> downs = OwnerMessages(WM_LBUTTONDOWN);
  ASSERT_EQ(downs.size(), 1u);
  // Mouse messages carry client coordinates. The owner is a plain pop-up without a frame, so its
  // client area starts at its corner: screen (350, 230) would arrive as (250, 130).
  EXPECT_EQ(downs[0].lparam, MAKELPARAM(inside.x - kOwnerRect.left, inside.y - kOwnerRect.top));
  EXPECT_EQ(GetActiveWindow(), owner_);
  EXPECT_TRUE(TipShown());
}

}  // namespace
}  // namespace tooltip_test
