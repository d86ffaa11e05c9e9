// Pointer input from SendInput: hit testing, client and non-client messages,
// cursors, capture, hover and leave, double clicks, the context menu, wheel.
#include "tests/platform/core/framed_window.h"
#include "tests/support/Input.h"
#include "tests/support/LoggedWindows.h"
#include "tests/support/MessagePump.h"
#include "tests/support/TestHooks.h"

namespace core_test {
namespace {

using namespace test_support;

using MouseTest = LoggedWindowTest;

// Holding Ctrl during the press shows that the key state travels in wparam. The window's client
// area starts at screen (104, 127), so the screen point (150, 200) arrives as client (46, 73).
TEST_F(FramedWindowTest, ClientPointsGetClientMessagesInClientCoordinates) {
  Key(VK_CONTROL, true);
  MoveMouse(150, 200);
  Button(MOUSEEVENTF_LEFTDOWN);
  Pump();
  // The move and the press are each preceded by their own hit test and cursor query, so the first
  // two messages appear twice. The filter leaves the Ctrl key messages out of the comparison.
  EXPECT_EQ(MessagesOf(hwnd_, {WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEMOVE, WM_LBUTTONDOWN}),
            (std::vector<UINT>{WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEMOVE, WM_NCHITTEST, WM_SETCURSOR, WM_LBUTTONDOWN}));
  const LoggedMessage* down = LastOf(hwnd_, WM_LBUTTONDOWN);
  ASSERT_TRUE(down);
  EXPECT_EQ(GET_X_LPARAM(down->lparam), 150 - 104);
  EXPECT_EQ(GET_Y_LPARAM(down->lparam), 200 - 127);
  EXPECT_EQ(down->wparam, static_cast<WPARAM>(MK_LBUTTON | MK_CONTROL));
  // WM_SETCURSOR packs two values into lparam: the hit-test answer in the low word and the mouse
  // message that caused the query in the high word. The last one logged belongs to the press, not
  // to the move.
  const LoggedMessage* cursor = LastOf(hwnd_, WM_SETCURSOR);
  EXPECT_EQ(LOWORD(cursor->lparam), HTCLIENT);
  EXPECT_EQ(HIWORD(cursor->lparam), WM_LBUTTONDOWN);
  // The button goes up while Ctrl is still down, so the wparam of WM_LBUTTONUP holds MK_CONTROL
  // alone. Releasing Ctrl first would change the expected value.
  Button(MOUSEEVENTF_LEFTUP);
  Key(VK_CONTROL, false);
  Pump();
  EXPECT_EQ(LastOf(hwnd_, WM_LBUTTONUP)->wparam, static_cast<WPARAM>(MK_CONTROL)) << "the released button is gone";
}

// The point is 10 pixels below the window's top edge at 100, above the client area that starts at
// 127. The hit code takes the place of the key flags in wparam, and lparam keeps the screen point
// unconverted.
TEST_F(FramedWindowTest, NonClientPointsGetNonClientMessagesInScreenCoordinates) {
  MoveMouse(300, 110);  // the caption
  Pump();
  const LoggedMessage* move = LastOf(hwnd_, WM_NCMOUSEMOVE);
  ASSERT_TRUE(move);
  EXPECT_EQ(move->wparam, static_cast<WPARAM>(HTCAPTION));
  EXPECT_EQ(GET_X_LPARAM(move->lparam), 300);
  EXPECT_EQ(GET_Y_LPARAM(move->lparam), 110);
  EXPECT_EQ(LastOf(hwnd_, WM_MOUSEMOVE), nullptr);
}

// The window covers (100, 100) to (500, 400), and the sizing points lie one or two pixels inside
// its edges. Opposite corners share a cursor: top left and bottom right use IDC_SIZENWSE, the
// other two IDC_SIZENESW.
TEST_F(FramedWindowTest, SetCursorGivesSizingCursorsOnTheBorders) {
  struct Case {
    POINT point;
    LPCWSTR cursor;
  };
  const Case cases[] = {
      {{101, 250}, IDC_SIZEWE},   {{498, 250}, IDC_SIZEWE},   {{300, 101}, IDC_SIZENS},
      {{300, 398}, IDC_SIZENS},   {{101, 101}, IDC_SIZENWSE}, {{498, 398}, IDC_SIZENWSE},
      {{498, 101}, IDC_SIZENESW}, {{101, 398}, IDC_SIZENESW}, {{300, 110}, IDC_ARROW},
      {{300, 250}, IDC_ARROW},  // the class cursor
  };
  for (const Case& c : cases) {
    MoveMouse(c.point.x, c.point.y);
    Pump();
    plat::DisplayWindowStateForTest state;
    // The cursor is read from the state of the display window, so the test covers the whole way
    // from hit test to the cursor shown, not just the messages.
    ASSERT_TRUE(plat::GetDisplayWindowStateForTest(hwnd_, &state));
    // Comparing handles works because LoadCursorW gives the same shared handle each time for a
    // system cursor.
    EXPECT_EQ(state.cursor, LoadCursorW(nullptr, c.cursor)) << c.point.x << "," << c.point.y;
  }
}

// The same click is sent twice, first with the child's normal hit test and then with
// HTTRANSPARENT. The child starts at (50, 50), so (60, 70) is (10, 20) to the child but stays (60,
// 70) for the frameless parent at the origin.
TEST_F(MouseTest, TransparentChildLetsTheParentHaveThePoint) {
  const HWND parent = CreateLoggedWindow(RECT{0, 0, 200, 200}, WS_POPUP | WS_VISIBLE);
  const HWND child = CreateLoggedChild(parent, RECT{50, 50, 150, 150});
  Pump();
  Click(60, 70);
  Pump();
  const LoggedMessage* down = LastOf(child, WM_LBUTTONDOWN);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->lparam, MAKELPARAM(10, 20)) << "child client coordinates";
  // Without this, the press from the first click would still be in the log, and the check that the
  // child got none would fail.
  ClearLog();
  // A handler that returns a value answers the message itself, while std::nullopt leaves it to the
  // usual processing. Only the child's hit test is changed here.
  SetHandler([child](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (hwnd == child && message == WM_NCHITTEST) return HTTRANSPARENT;
    return std::nullopt;
  });
  Click(60, 70);
  Pump();
  EXPECT_EQ(LastOf(child, WM_LBUTTONDOWN), nullptr);
  ASSERT_TRUE(LastOf(parent, WM_LBUTTONDOWN));
  EXPECT_EQ(LastOf(parent, WM_LBUTTONDOWN)->lparam, MAKELPARAM(60, 70));
}

// A disabled child is passed over before any message is sent: the unfiltered list for it is empty,
// so it does not even get a WM_NCHITTEST. A transparent child, by contrast, is asked and declines.
TEST_F(MouseTest, DisabledChildLetsTheParentHaveThePoint) {
  const HWND parent = CreateLoggedWindow(RECT{0, 0, 200, 200}, WS_POPUP | WS_VISIBLE);
  const HWND child = CreateLoggedChild(parent, RECT{50, 50, 150, 150});
  EnableWindow(child, FALSE);
  Pump();
  // Drops the messages from creating and disabling the child, which would otherwise spoil the
  // check for an empty list.
  ClearLog();
  Click(60, 70);
  Pump();
  EXPECT_EQ(MessagesOf(child), std::vector<UINT>{});
  EXPECT_TRUE(LastOf(parent, WM_LBUTTONDOWN));
}

// Window a sits at the screen origin without a frame, so its client coordinates equal screen
// coordinates and the expected values can be read straight from the moves.
TEST_F(MouseTest, CaptureSendsEverythingToTheCaptureWindow) {
  const HWND a = CreateLoggedWindow(RECT{0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  const HWND b = CreateLoggedWindow(RECT{200, 0, 300, 100}, WS_POPUP | WS_VISIBLE);
  Pump();
  // SetCapture returns the previous owner, which is null as no window held the capture before.
  EXPECT_EQ(SetCapture(a), nullptr);
  EXPECT_EQ(GetCapture(), a);
  plat::DisplayWindowStateForTest state;
  plat::GetDisplayWindowStateForTest(a, &state);
  EXPECT_TRUE(state.pointer_grabbed);
  ClearLog();
  // This point lies inside b, so without the capture b would get the move.
  MoveMouse(250, 40);
  Pump();
  EXPECT_EQ(MessagesOf(b), std::vector<UINT>{});
  EXPECT_EQ(MessagesOf(a), std::vector<UINT>{WM_MOUSEMOVE}) << "no hit test, no cursor query while captured";
  EXPECT_EQ(LastOf(a, WM_MOUSEMOVE)->lparam, MAKELPARAM(250, 40));
  // A negative x has to be read with GET_X_LPARAM, which sign-extends the 16-bit word. LOWORD
  // would give 65506 instead of -30.
  MoveMouse(-30, 40);
  Pump();
  EXPECT_EQ(GET_X_LPARAM(LastOf(a, WM_MOUSEMOVE)->lparam), -30) << "coordinates outside stay signed";
  ClearLog();
  // The log is checked with no Pump in between, so WM_CAPTURECHANGED must be sent from inside
  // ReleaseCapture and not posted.
  EXPECT_TRUE(ReleaseCapture());
  EXPECT_EQ(MessagesOf(a), std::vector<UINT>{WM_CAPTURECHANGED});
  plat::GetDisplayWindowStateForTest(a, &state);
  EXPECT_FALSE(state.pointer_grabbed);
  // With the capture gone, the window under the pointer gets the move again.
  MoveMouse(250, 41);
  Pump();
  EXPECT_TRUE(LastOf(b, WM_MOUSEMOVE));
}

// SetCapture returns the old owner and notifies it before returning, with the new owner in lparam.
// Destroying the window that holds the capture releases it, so no dead handle is left behind.
TEST_F(MouseTest, CaptureMovingToAnotherWindowTellsTheFirst) {
  const HWND a = CreateLoggedWindow(RECT{0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  const HWND b = CreateLoggedWindow(RECT{200, 0, 300, 100}, WS_POPUP | WS_VISIBLE);
  SetCapture(a);
  ClearLog();
  EXPECT_EQ(SetCapture(b), a);
  const LoggedMessage* changed = LastOf(a, WM_CAPTURECHANGED);
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->lparam, reinterpret_cast<LPARAM>(b));
  DestroyWindow(b);
  EXPECT_EQ(GetCapture(), nullptr);
}

// Starts each hover test with the pointer resting at (50, 50) in a_, hover and leave tracking both
// armed for a_ with a 400 ms wait, and an empty log. Time passes through AdvanceClockForTest, so
// the tests can step right up to a deadline without sleeping.
class HoverTest : public LoggedWindowTest {
 protected:
  void SetUp() override {
    LoggedWindowTest::SetUp();
    a_ = CreateLoggedWindow(RECT{0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
    b_ = CreateLoggedWindow(RECT{200, 0, 300, 100}, WS_POPUP | WS_VISIBLE);
    // The pointer has to be over a_ before tracking starts, because asking for leave tracking on a
    // window the pointer is not over reports the leave at once.
    MoveMouse(50, 50);
    Pump();
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_HOVER | TME_LEAVE, a_, 400};
    ASSERT_TRUE(TrackMouseEvent(&track));
    ClearLog();
  }
  HWND a_ = nullptr;
  HWND b_ = nullptr;
};

// Checks both sides of the limit: nothing after 399 ms, and the report when one more makes 400.
// The log is not cleared afterwards, so the count staying at 1 through another 5000 ms shows that
// no second report came.
TEST_F(HoverTest, HoverComesOnceAfterTheHoverTime) {
  plat::AdvanceClockForTest(399);
  Pump();
  EXPECT_EQ(MessagesOf(a_, {WM_MOUSEHOVER}), std::vector<UINT>{});
  plat::AdvanceClockForTest(1);
  Pump();
  ASSERT_EQ(MessagesOf(a_, {WM_MOUSEHOVER}), std::vector<UINT>{WM_MOUSEHOVER});
  EXPECT_EQ(LastOf(a_, WM_MOUSEHOVER)->lparam, MAKELPARAM(50, 50));
  plat::AdvanceClockForTest(5000);
  Pump();
  EXPECT_EQ(MessagesOf(a_, {WM_MOUSEHOVER}).size(), 1u) << "hover tracking ends with its report";
}

// A move of one pixel after 300 ms leaves the timer running, so 100 ms more completes the 400. A
// move of about 20 pixels starts the wait again from that moment.
TEST_F(HoverTest, SmallMovesKeepTheHoverTimerLargeOnesRestartIt) {
  plat::AdvanceClockForTest(300);
  MoveMouse(51, 51);
  Pump();
  plat::AdvanceClockForTest(100);
  Pump();
  EXPECT_EQ(MessagesOf(a_, {WM_MOUSEHOVER}).size(), 1u);

  // The first report ended hover tracking, so it must be armed again for the second half.
  TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_HOVER, a_, 400};
  TrackMouseEvent(&track);
  plat::AdvanceClockForTest(300);
  MoveMouse(70, 70);
  Pump();
  // Now 600 ms have passed since arming but just 300 since the big move, so the count is still 1.
  // The next 100 ms complete the new wait.
  plat::AdvanceClockForTest(300);
  Pump();
  EXPECT_EQ(MessagesOf(a_, {WM_MOUSEHOVER}).size(), 1u) << "the big move restarted the wait";
  plat::AdvanceClockForTest(100);
  Pump();
  EXPECT_EQ(MessagesOf(a_, {WM_MOUSEHOVER}).size(), 2u);
}

// The order across two windows matters here, so the test walks the whole log and keeps each
// message with its window. Leaving also ends the pending hover: 1000 ms later a_ has its leave and
// no WM_MOUSEHOVER.
TEST_F(HoverTest, LeavingSendsLeaveBeforeTheNextWindowsMove) {
  MoveMouse(250, 50);
  Pump();
  std::vector<std::pair<HWND, UINT>> order;
  for (const LoggedMessage& m : Log()) {
    if (m.message == WM_MOUSELEAVE || m.message == WM_MOUSEMOVE) order.emplace_back(m.hwnd, m.message);
  }
  EXPECT_EQ(order, (std::vector<std::pair<HWND, UINT>>{{a_, WM_MOUSELEAVE}, {b_, WM_MOUSEMOVE}}));
  plat::AdvanceClockForTest(1000);
  Pump();
  EXPECT_EQ(MessagesOf(a_, {WM_MOUSEHOVER, WM_MOUSELEAVE}), std::vector<UINT>{WM_MOUSELEAVE});
}

// The pointer is still over a_, so the condition to be reported for b_ already holds. The hover
// time has no effect here, since TME_HOVER is not asked for.
TEST_F(HoverTest, TrackingAWindowThePointerIsNotOverLeavesAtOnce) {
  TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, b_, HOVER_DEFAULT};
  ASSERT_TRUE(TrackMouseEvent(&track));
  Pump();
  EXPECT_EQ(MessagesOf(b_, {WM_MOUSELEAVE}), std::vector<UINT>{WM_MOUSELEAVE});
}

// TME_QUERY reverses the direction of the call: the structure is filled with the current request,
// here the one made in SetUp. After the cancel, neither leaving a_ nor waiting past 400 ms may
// report anything.
TEST_F(HoverTest, CancelAndQuery) {
  TRACKMOUSEEVENT query{sizeof(TRACKMOUSEEVENT), TME_QUERY, nullptr, 0};
  ASSERT_TRUE(TrackMouseEvent(&query));
  EXPECT_EQ(query.hwndTrack, a_);
  EXPECT_EQ(query.dwFlags, static_cast<DWORD>(TME_HOVER | TME_LEAVE));
  TRACKMOUSEEVENT cancel{sizeof(TRACKMOUSEEVENT), TME_CANCEL | TME_LEAVE | TME_HOVER, a_, 0};
  ASSERT_TRUE(TrackMouseEvent(&cancel));
  MoveMouse(250, 50);
  plat::AdvanceClockForTest(1000);
  Pump();
  EXPECT_EQ(MessagesOf(a_, {WM_MOUSEHOVER, WM_MOUSELEAVE}), std::vector<UINT>{});
}

// The first case meets all three conditions and each later case breaks one: the class style, the
// time (501 ms, just over the Windows default of 500) or the distance (3 pixels). A double click
// replaces the second press, while both releases stay WM_LBUTTONUP.
TEST_F(MouseTest, DoubleClickNeedsTheClassStyleTimeAndPlace) {
  struct Case {
    const char* name;
    const WCHAR* class_name;
    std::uint64_t gap_ms;
    int dx;
    std::vector<UINT> expected;
  };
  const Case cases[] = {
      {"CS_DBLCLKS", LoggedWindows::kDoubleClickClass, 100, 0,
       {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}},
      {"no CS_DBLCLKS", LoggedWindows::kClass, 100, 0, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}},
      {"too slow", LoggedWindows::kDoubleClickClass, 501, 0, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}},
      {"too far", LoggedWindows::kDoubleClickClass, 100, 3, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}},
  };
  for (const Case& c : cases) {
    const HWND hwnd = CreateLoggedWindow(RECT{0, 0, 100, 100}, WS_POPUP | WS_VISIBLE, nullptr, 0, c.class_name);
    Pump();
    ClearLog();
    Click(50, 50);
    plat::AdvanceClockForTest(c.gap_ms);
    Click(50 + c.dx, 50);
    Pump();
    EXPECT_EQ(MessagesOf(hwnd, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK}), c.expected) << c.name;
    DestroyWindow(hwnd);
    // Lets the double-click time run out, so the first click of the next case cannot pair with the
    // last click of this one at the same spot.
    plat::AdvanceClockForTest(1000);
  }
}

// A double click uses up both of its clicks. If the second could also begin a new pair, the third
// press would be another WM_LBUTTONDBLCLK.
TEST_F(MouseTest, ThirdClickStartsOver) {
  const HWND hwnd = CreateLoggedWindow(RECT{0, 0, 100, 100}, WS_POPUP | WS_VISIBLE, nullptr, 0, LoggedWindows::kDoubleClickClass);
  Pump();
  ClearLog();
  Click(50, 50);
  Click(50, 50);
  Click(50, 50);
  Pump();
  EXPECT_EQ(MessagesOf(hwnd, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}),
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}));
}

// The child covers screen (110, 110) to (210, 210), so the point lies inside it. The default
// handling of WM_RBUTTONUP produces WM_CONTEXTMENU, and the default handling of that passes it to
// the parent, with wparam still naming the child that was clicked.
TEST_F(MouseTest, RightButtonUpGivesContextMenuInScreenCoordinates) {
  const HWND parent = CreateLoggedWindow(RECT{100, 100, 300, 300}, WS_POPUP | WS_VISIBLE);
  const HWND child = CreateLoggedChild(parent, RECT{10, 10, 110, 110});
  Pump();
  ClearLog();
  MoveMouse(130, 140);
  Button(MOUSEEVENTF_RIGHTDOWN);
  Button(MOUSEEVENTF_RIGHTUP);
  Pump();
  EXPECT_EQ(MessagesOf(child, {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_CONTEXTMENU}),
            (std::vector<UINT>{WM_RBUTTONDOWN, WM_RBUTTONUP, WM_CONTEXTMENU}));
  const LoggedMessage* menu = LastOf(parent, WM_CONTEXTMENU);
  ASSERT_TRUE(menu) << "an unhandled context menu goes on to the parent";
  EXPECT_EQ(menu->wparam, reinterpret_cast<WPARAM>(child));
  EXPECT_EQ(menu->lparam, MAKELPARAM(130, 140));
}

// The pointer is over a while b has the focus, so the two possible targets differ. The coordinates
// stay those of the screen; in b's client area, x would be 40 - 200 = -160.
TEST_F(MouseTest, WheelGoesToTheFocusWithScreenCoordinates) {
  const HWND a = CreateLoggedWindow(RECT{0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  const HWND b = CreateLoggedWindow(RECT{200, 0, 300, 100}, WS_POPUP | WS_VISIBLE);
  SetFocus(b);
  Pump();
  ClearLog();
  MoveMouse(40, 30);
  INPUT wheel{};
  wheel.type = INPUT_MOUSE;
  wheel.mi.dwFlags = MOUSEEVENTF_WHEEL;
  // mouseData is unsigned, so a turn towards the user is stored as a converted negative number.
  // GET_WHEEL_DELTA_WPARAM reads it back as signed.
  wheel.mi.mouseData = static_cast<DWORD>(-WHEEL_DELTA);
  SendInput(1, &wheel, sizeof(INPUT));
  Pump();
  EXPECT_EQ(MessagesOf(a, {WM_MOUSEWHEEL}), std::vector<UINT>{});
  const LoggedMessage* message = LastOf(b, WM_MOUSEWHEEL);
  ASSERT_TRUE(message);
  EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(message->wparam), -WHEEL_DELTA);
  EXPECT_EQ(message->lparam, MAKELPARAM(40, 30));
}

// The position is read right after SendInput without a Pump, so it must change when input is sent,
// not when messages are handled.
TEST_F(MouseTest, CursorPositionAndRelativeMoves) {
  MoveMouse(500, 600);
  POINT point{};
  ASSERT_TRUE(GetCursorPos(&point));
  EXPECT_EQ(point.x, 500);
  EXPECT_EQ(point.y, 600);
  INPUT relative{};
  relative.type = INPUT_MOUSE;
  relative.mi.dx = -20;
  relative.mi.dy = 7;
  // Without MOUSEEVENTF_ABSOLUTE, dx and dy are offsets: (500, 600) plus (-20, 7) gives (480,
  // 607).
  relative.mi.dwFlags = MOUSEEVENTF_MOVE;
  SendInput(1, &relative, sizeof(INPUT));
  GetCursorPos(&point);
  EXPECT_EQ(point.x, 480);
  EXPECT_EQ(point.y, 607);
  // SendInput returns how many events it inserted, so a size other than that of INPUT gives 0.
  EXPECT_EQ(SendInput(1, &relative, sizeof(INPUT) - 1), 0u) << "wrong record size";
}

}  // namespace
}  // namespace core_test
