// The whole flow as a skinned window's manager drives it: hover tracking
// with the tip's initial delay, the tip on hover, gone on leave.
#include "tests/platform/comctl/tooltip_fixture.h"

namespace tooltip_test {
namespace {

// The owner's handler runs a cycle: a move arms one tracking request, and hover or leave clears
// tracking_ so that a later move can arm the next. The tip doesn't exist until the first hover,
// which the tests use to tell the first wait from later ones.
class HoverFlowTest : public TooltipTest {
 protected:
  void SetUp() override {
    TooltipTest::SetUp();
    SetHandler([this](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
      switch (message) {
        case WM_MOUSEMOVE:
          if (!tracking_) {
            // Without a tip there is no control to ask, so the first wait is a fixed 400 ms; after
            // that the tip's own initial delay decides.
            TRACKMOUSEEVENT track{sizeof(track), TME_HOVER | TME_LEAVE, hwnd,
                                  tip_ ? static_cast<DWORD>(SendTip(TTM_GETDELAYTIME, TTDT_INITIAL)) : 400u};
            TrackMouseEvent(&track);
            tracking_ = true;
          }
          return 0;
        case WM_MOUSEHOVER:
          tracking_ = false;
          // CreateTip stores the handle in tip_, which AddTool sends to, so it has to come first.
          // Later hovers reuse both the tip and its tool.
          if (!tip_) {
            CreateTip();
            AddTool(u"Recharge\r\nopens the portal");
          }
          SendTip(TTM_SETMAXTIPWIDTH, 0, 300);
          SetToolText(u"Recharge\r\nopens the portal");
          Track(true);
          return 0;
        case WM_MOUSELEAVE:
          if (tip_) Track(false);
          tracking_ = false;
          return 0;
        default: return std::nullopt;
      }
    });
  }

  bool tracking_ = false;
};

TEST_F(HoverFlowTest, TheTipOpensOnHoverAndClosesOnLeave) {
  MoveMouse(300, 200);
  Pump();
  ASSERT_EQ(tip_, nullptr);
  plat::AdvanceClockForTest(399);
  Pump();
  EXPECT_EQ(tip_, nullptr) << "no tip before the hover time";
  // 399 + 1 reaches exactly the 400 ms asked for while tip_ was null.
  plat::AdvanceClockForTest(1);
  Pump();
  ASSERT_NE(tip_, nullptr);
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(TipRect().left, 300);
  EXPECT_EQ(TipRect().top, 220);
  EXPECT_EQ(TipRect().bottom - TipRect().top, 2 * LineHeight() + kChromeY);

  // Small moves over the window keep the tip; the next hover waits the initial delay.
  MoveMouse(305, 203);
  Pump();
  EXPECT_TRUE(TipShown());
  EXPECT_TRUE(OwnerMessages(WM_MOUSELEAVE).empty()) << "the tip below the pointer is no reason to leave";

  // The owner spans 100 to 700 across and 100 to 500 down, so this point is outside it both ways.
  MoveMouse(900, 700);  // off the owner
  Pump();
  EXPECT_FALSE(TipShown());
}

TEST_F(HoverFlowTest, LaterHoversWaitTheTipsInitialDelay) {
  MoveMouse(300, 200);
  Pump();
  plat::AdvanceClockForTest(400);
  Pump();
  ASSERT_TRUE(TipShown());
  MoveMouse(900, 700);
  Pump();
  ASSERT_FALSE(TipShown());
  MoveMouse(320, 210);
  Pump();
  plat::AdvanceClockForTest(499);
  Pump();
  EXPECT_FALSE(TipShown()) << "500 ms, the double-click time, once a tip exists";
  // 499 + 1 = 500, so the second wait came from TTM_GETDELAYTIME and not from the fixed 400.
  plat::AdvanceClockForTest(1);
  Pump();
  EXPECT_TRUE(TipShown());
  EXPECT_EQ(TipRect().left, 320);
}

}  // namespace
}  // namespace tooltip_test
