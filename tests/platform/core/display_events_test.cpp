// What a display reports about its windows reaches the program as the
// platform's messages.
#include "core/core_display_delegate.h"
#include "tests/support/Input.h"
#include "tests/support/LoggedWindows.h"
#include "tests/support/MessagePump.h"
#include "tests/support/TestHooks.h"

namespace core_test {
namespace {

using namespace test_support;

using DisplayEventsTest = LoggedWindowTest;

// Plays the display's part by calling the core's delegate directly, then checks the messages and
// window state that follow. Reports wait for the message loop, so each test pumps before it looks
// at the outcome, and it clears the log beforehand to separate the report's effects from those of
// creation. GetDisplayWindowStateForTest shows the opposite direction: what the core has told the
// display.
TEST_F(DisplayEventsTest, CloseRequestBecomesScCloseThenWmClose) {
  const HWND hwnd = CreateLoggedWindow();
  Pump();
  ClearLog();
  plat::CoreDisplayDelegate().OnCloseRequested(hwnd);
  EXPECT_TRUE(Log().empty()) << "reported events wait for the message loop";
  Pump();
  EXPECT_EQ(MessagesOf(hwnd, {WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}),
            (std::vector<UINT>{WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}));
  EXPECT_FALSE(IsWindow(hwnd));
  plat::CoreDisplayDelegate().OnCloseRequested(hwnd);
  Pump();  // a request for a window that is gone does nothing
}

TEST_F(DisplayEventsTest, BoundsChangedByTheDisplayMoveTheWindowWithoutAnEcho) {
  const HWND hwnd = CreateLoggedWindow(RECT{100, 100, 500, 400});
  Pump();
  ClearLog();
  // Both position and size change, so both messages are due: the corner moves from (100, 100) to
  // (200, 150), and the width grows from 400 to 500 while the height stays 300.
  plat::CoreDisplayDelegate().OnBoundsChanged(hwnd, plat::ScreenRect{200, 150, 700, 450});
  Pump();
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  const RECT expected{200, 150, 700, 450};
  EXPECT_TRUE(EqualRect(&rect, &expected));
  EXPECT_EQ(MessagesOf(hwnd, {WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE}),
            (std::vector<UINT>{WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE}));
  plat::DisplayWindowStateForTest state;
  plat::GetDisplayWindowStateForTest(hwnd, &state);
  const RECT told{100, 100, 500, 400};
  EXPECT_TRUE(EqualRect(&state.bounds, &told)) << "the core did not tell the display what it reported";

  ClearLog();
  // The same bounds again are no change, so not even WM_WINDOWPOSCHANGING may be sent.
  plat::CoreDisplayDelegate().OnBoundsChanged(hwnd, plat::ScreenRect{200, 150, 700, 450});
  Pump();
  EXPECT_EQ(MessagesOf(hwnd, {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED}), std::vector<UINT>{});
}

TEST_F(DisplayEventsTest, FocusLostAndRegainedDeactivatesAndActivates) {
  const HWND hwnd = CreateLoggedWindow();
  Pump();
  ClearLog();
  plat::CoreDisplayDelegate().OnFocusChanged(hwnd, false);
  Pump();
  EXPECT_EQ(GetActiveWindow(), nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(MessagesOf(hwnd, {WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS}),
            (std::vector<UINT>{WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS}));
  // The report names just the window; activation has to bring the keyboard focus back as well.
  plat::CoreDisplayDelegate().OnFocusChanged(hwnd, true);
  Pump();
  EXPECT_EQ(GetActiveWindow(), hwnd);
  EXPECT_EQ(GetFocus(), hwnd);
}

TEST_F(DisplayEventsTest, ExposeRepresentsWhatWasPaintedOrAsksForAPaint) {
  const HWND hwnd = CreateLoggedWindow(RECT{0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  Pump();
  plat::DisplayWindowStateForTest state;
  plat::GetDisplayWindowStateForTest(hwnd, &state);
  const int presents = state.present_count;
  // At least one present shows that the window has been painted, the precondition for answering an
  // expose from the stored surface.
  ASSERT_GT(presents, 0);
  ClearLog();
  plat::CoreDisplayDelegate().OnExpose(hwnd, plat::ScreenRect{0, 0, 50, 50});
  Pump();
  plat::GetDisplayWindowStateForTest(hwnd, &state);
  // Compared with the count taken before, because the number of presents during creation does not
  // matter here.
  EXPECT_EQ(state.present_count, presents + 1);
  EXPECT_EQ(MessagesOf(hwnd, {WM_PAINT}), std::vector<UINT>{}) << "the surface still holds the pixels";

  const HWND never_painted = CreateLoggedWindow(RECT{0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  // Removes the paint request left by showing the window, so that the WM_PAINT seen below must
  // come from the expose. There is no Pump before this line, since it would paint the window.
  ValidateRect(never_painted, nullptr);
  plat::CoreDisplayDelegate().OnExpose(never_painted, plat::ScreenRect{0, 0, 50, 50});
  Pump();
  EXPECT_EQ(MessagesOf(never_painted, {WM_PAINT}), std::vector<UINT>{WM_PAINT});
}

TEST_F(DisplayEventsTest, PointerLeavingTheDisplayEndsTracking) {
  const HWND hwnd = CreateLoggedWindow(RECT{0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  MoveMouse(50, 50);
  Pump();
  // Tracking is requested after the move has been pumped, while the pointer is over the window; a
  // request made with the pointer elsewhere would bring WM_MOUSELEAVE at once and prove nothing.
  TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, hwnd, HOVER_DEFAULT};
  TrackMouseEvent(&track);
  ClearLog();
  plat::CoreDisplayDelegate().OnPointerLeftDisplay();
  Pump();
  EXPECT_EQ(MessagesOf(hwnd, {WM_MOUSELEAVE}), std::vector<UINT>{WM_MOUSELEAVE});
}

}  // namespace
}  // namespace core_test
