// Mouse input through the manager, driven by SendInput on the headless
// display: enter, leave and move between controls, the pressed control and
// the capture, right clicks and the context menu, double clicks, the wheel,
// hover with and without a tooltip window, and the cursor.
#include <gtest/gtest.h>

#include "tests/ui/control/WindowManagerProbe.h"

namespace SkinUI::manager_test {
namespace {

// The window's client area starts at screen (100, 50); a at client
// (10, 10)-(60, 40), b at (70, 10)-(120, 40).
constexpr POINT kInA{135, 75};
constexpr POINT kInB{195, 75};

class ManagerMouseTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    CreateWindowWithTwoProbes();
    PumpManaged();  // the first paint lays the tree out
    const RECT placed{10, 10, 60, 40};
    ASSERT_TRUE(EqualRect(&a_->GetPosition(), &placed));
    events_.clear();
  }

  static DWORD HoverTimeAsked() {
    TRACKMOUSEEVENT query{};
    query.cbSize = sizeof query;
    query.dwFlags = TME_QUERY;
    TrackMouseEvent(&query);
    return query.dwHoverTime;
  }

};

TEST_F(ManagerMouseTest, MovingBetweenControlsSendsLeaveThenEnterThenMove) {
  MoveMouse(kInA.x, kInA.y);
  PumpManaged();
  MoveMouse(kInB.x, kInB.y);
  PumpManaged();
  const std::vector<std::string> expected{"a:11", "a:9", "a:10", "b:11", "b:9"};
  EXPECT_EQ(Summary(events_, {EventMouseMove, EventMouseLeave, EventMouseEnter}), expected);
  ASSERT_FALSE(events_.empty());
  EXPECT_EQ(events_.back().point.x, 95);
  EXPECT_EQ(events_.back().point.y, 25);
  EXPECT_EQ(events_.back().sender, b_);
}

TEST_F(ManagerMouseTest, WhileAButtonIsHeldMovesGoToThePressedControl) {
  MoveMouse(kInA.x, kInA.y);
  Button(MOUSEEVENTF_LEFTDOWN);
  PumpManaged();
  EXPECT_EQ(GetCapture(), window());
  EXPECT_TRUE(manager().IsCapturing());
  MoveMouse(kInB.x, kInB.y);
  PumpManaged();
  Button(MOUSEEVENTF_LEFTUP);
  PumpManaged();
  const std::vector<std::string> expected{"a:11", "a:9", "a:13", "a:10", "b:11", "a:9", "a:14"};
  EXPECT_EQ(Summary(events_, {EventMouseMove, EventMouseLeave, EventMouseEnter, EventButtonDown, EventButtonUp}),
            expected);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_FALSE(manager().IsCapturing());
  // The button-down carries the message's key bits.
  for (const Seen& seen : events_) {
    if (seen.kind == EventButtonDown) {
      EXPECT_EQ(seen.key_state, MK_LBUTTON);
    }
  }
}

TEST_F(ManagerMouseTest, RightClickedControlStaysPressedUntilTheContextMenu) {
  MoveMouse(kInA.x, kInA.y);
  Button(MOUSEEVENTF_RIGHTDOWN);
  PumpManaged();
  EXPECT_EQ(Summary(events_, {EventRightButtonDown, EventContextMenu}), std::vector<std::string>{"a:15"});
  EXPECT_EQ(GetCapture(), window());
  EXPECT_EQ(manager().Focus(), a_);
  // The release itself is not an event; the context menu it brings is.
  Button(MOUSEEVENTF_RIGHTUP);
  PumpManaged();
  const std::vector<std::string> expected{"a:15", "a:17"};
  EXPECT_EQ(Summary(events_, {EventRightButtonDown, EventContextMenu, EventButtonUp}), expected);
  const Seen& menu = events_.back();
  EXPECT_EQ(menu.kind, EventContextMenu);
  EXPECT_EQ(menu.lparam, reinterpret_cast<LPARAM>(a_));
  EXPECT_EQ(menu.point.x, 35);
  EXPECT_EQ(menu.point.y, 25);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_FALSE(manager().IsCapturing());
}

TEST_F(ManagerMouseTest, DoubleClickGivesDownUpDoubleUpAndLeavesTheFocus) {
  MoveMouse(kInA.x, kInA.y);
  Button(MOUSEEVENTF_LEFTDOWN);
  Button(MOUSEEVENTF_LEFTUP);
  PumpManaged();
  EXPECT_EQ(manager().Focus(), a_);
  manager().SetFocus(b_);
  Button(MOUSEEVENTF_LEFTDOWN);
  Button(MOUSEEVENTF_LEFTUP);
  PumpManaged();
  const std::vector<std::string> expected{"a:13", "a:14", "a:16", "a:14"};
  EXPECT_EQ(Summary(events_, {EventButtonDown, EventButtonUp, EventDoubleClick}), expected);
  EXPECT_EQ(manager().Focus(), b_);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ManagerMouseTest, WheelTellsTheDirectionAndIsFollowedByAMove) {
  MoveMouse(kInA.x, kInA.y);
  PumpManaged();
  struct Case {
    int delta;
    WPARAM direction;
  };
  for (const Case& c : {Case{-WHEEL_DELTA, 1}, Case{WHEEL_DELTA, 0}, Case{-1, 1}}) {
    events_.clear();
    Wheel(c.delta);
    PumpManaged();
    ASSERT_EQ(Summary(events_), (std::vector<std::string>{"a:18", "a:9"})) << c.delta;
    EXPECT_EQ(events_[0].wparam, c.direction) << c.delta;
    // The message's own lParam: the pointer in screen coordinates.
    EXPECT_EQ(events_[0].lparam, MAKELPARAM(kInA.x, kInA.y));
    EXPECT_EQ(events_[0].point.x, 0);
    EXPECT_EQ(events_[1].point.x, 35);
    EXPECT_EQ(events_[1].point.y, 25);
  }
}

TEST_F(ManagerMouseTest, HoverWaitsFourHundredMillisecondsUntilATooltipExists) {
  a_->SetTooltipText(u"about a");
  MoveMouse(kInA.x, kInA.y);
  PumpManaged();
  EXPECT_EQ(HoverTimeAsked(), 400u);
  EXPECT_EQ(manager().TooltipWindow(), nullptr);
  AdvanceClockAndPumpManaged(399);
  EXPECT_TRUE(Summary(events_, {EventMouseHover}).empty());
  AdvanceClockAndPumpManaged(1);
  EXPECT_EQ(Summary(events_, {EventMouseHover}), std::vector<std::string>{"a:12"});
  HWND tooltip = manager().TooltipWindow();
  ASSERT_NE(tooltip, nullptr);
  EXPECT_TRUE(IsWindowVisible(tooltip));
  EXPECT_EQ(GetWindow(tooltip, GW_OWNER), window());

  // From now on the hover waits as long as the tip's initial delay.
  SendMessageW(tooltip, TTM_SETDELAYTIME, TTDT_INITIAL, 650);
  MoveMouse(kInA.x + 5, kInA.y);
  PumpManaged();
  EXPECT_EQ(HoverTimeAsked(), 650u);
}

TEST_F(ManagerMouseTest, ControlWithoutTooltipTextClosesTheOpenTip) {
  a_->SetTooltipText(u"about a");
  MoveMouse(kInA.x, kInA.y);
  PumpManaged();
  AdvanceClockAndPumpManaged(400);
  HWND tooltip = manager().TooltipWindow();
  ASSERT_NE(tooltip, nullptr);
  ASSERT_TRUE(IsWindowVisible(tooltip));
  MoveMouse(kInB.x, kInB.y);
  PumpManaged();
  EXPECT_FALSE(IsWindowVisible(tooltip));
  // Hovering b opens nothing: it has no text.
  AdvanceClockAndPumpManaged(650);
  EXPECT_EQ(Summary(events_, {EventMouseHover}), (std::vector<std::string>{"a:12", "b:12"}));
  EXPECT_FALSE(IsWindowVisible(tooltip));
}

TEST_F(ManagerMouseTest, LeavingTheWindowSendsLeaveToTheHoveredControl) {
  MoveMouse(kInA.x, kInA.y);
  PumpManaged();
  events_.clear();
  MoveMouse(700, 600);
  PumpManaged();
  ASSERT_EQ(Summary(events_), std::vector<std::string>{"a:10"});
  EXPECT_EQ(events_[0].point.x, -1);
  EXPECT_EQ(events_[0].point.y, -1);
  // Back in: enter again, and tracking is asked for again.
  MoveMouse(kInA.x, kInA.y);
  PumpManaged();
  EXPECT_EQ(Summary(events_, {EventMouseEnter}), std::vector<std::string>{"a:11"});
  EXPECT_EQ(HoverTimeAsked(), 400u);
}

TEST_F(ManagerMouseTest, OnlyControlsThatSetTheirCursorGetTheCursorEvent) {
  a_->SetBehavior(kBehaviorSetCursor);
  MoveMouse(kInA.x, kInA.y);
  PumpManaged();
  MoveMouse(kInB.x, kInB.y);
  PumpManaged();
  const std::vector<std::string> cursor_events = Summary(events_, {EventSetCursor});
  ASSERT_FALSE(cursor_events.empty());
  for (const std::string& line : cursor_events) EXPECT_EQ(line, "a:23");
}

TEST_F(ManagerMouseTest, ControlsOfAnotherManagerGetNoMouseEvents) {
  CWindowManagerUI nested;
  b_->AttachManager(&nested, b_->GetParentControl(), false);
  MoveMouse(kInB.x, kInB.y);
  Button(MOUSEEVENTF_LEFTDOWN);
  Button(MOUSEEVENTF_LEFTUP);
  Wheel(-WHEEL_DELTA);
  PumpManaged();
  EXPECT_TRUE(Summary(events_).empty());
  EXPECT_EQ(manager().Focus(), nullptr);
  b_->AttachManager(&manager(), b_->GetParentControl(), false);
}

}  // namespace
}  // namespace SkinUI::manager_test
