// Interactive move and resize, driven by SendInput on the caption and the
// sizing borders.
#include "tests/platform/core/framed_window.h"
#include "tests/support/Input.h"
#include "tests/support/LoggedWindows.h"
#include "tests/support/MessagePump.h"
#include "tests/support/TestHooks.h"

namespace core_test {
namespace {

using namespace test_support;

// Presses the left button at `from`, moves through `path` in screen coordinates and releases at
// the last point. The whole gesture is sent before Pump, because the move loop starts while the
// press is being dispatched and takes the later moves and the release from the input itself.
void Drag(POINT from, std::vector<POINT> path) {
  MoveMouse(from.x, from.y);
  Button(MOUSEEVENTF_LEFTDOWN);
  for (const POINT& p : path) MoveMouse(p.x, p.y);
  Button(MOUSEEVENTF_LEFTUP);
  Pump();
}

using MoveSizeTest = FramedWindowTest;

// The pointer goes from (300, 110) to (350, 140), so the window shifts by (50, 30) from (100, 100)
// to (150, 130) and keeps its 400 by 300 size. The press reaches the loop by way of WM_SYSCOMMAND,
// and the enter and exit messages enclose the WM_MOVING ones.
TEST_F(MoveSizeTest, CaptionDragMovesTheWindowWithThePointer) {
  Drag(POINT{300, 110}, {POINT{320, 130}, POINT{350, 140}});
  const RECT rect = WindowRectOf(hwnd_);
  EXPECT_EQ(rect.left, 150);
  EXPECT_EQ(rect.top, 130);
  EXPECT_EQ(rect.right - rect.left, 400);
  EXPECT_EQ(rect.bottom - rect.top, 300);
  const std::vector<UINT> messages =
      MessagesOf(hwnd_, {WM_NCLBUTTONDOWN, WM_SYSCOMMAND, WM_ENTERSIZEMOVE, WM_MOVING, WM_EXITSIZEMOVE});
  EXPECT_EQ(messages, (std::vector<UINT>{WM_NCLBUTTONDOWN, WM_SYSCOMMAND, WM_ENTERSIZEMOVE, WM_MOVING, WM_MOVING,
                                         WM_MOVING, WM_EXITSIZEMOVE}));
  const LoggedMessage* command = FirstOf(hwnd_, WM_SYSCOMMAND);
  ASSERT_TRUE(command);
  // The low four bits of the command carry the hit code that started the move, so comparing wparam
  // with SC_MOVE alone would fail.
  EXPECT_EQ(command->wparam, static_cast<WPARAM>(SC_MOVE + HTCAPTION));
  // The loop must give up the capture when it ends, or later pointer input would keep going to
  // this window.
  EXPECT_EQ(GetCapture(), nullptr);
  plat::DisplayWindowStateForTest state;
  plat::GetDisplayWindowStateForTest(hwnd_, &state);
  EXPECT_TRUE(EqualRect(&state.bounds, &rect)) << "the display follows the move";
  EXPECT_FALSE(state.pointer_grabbed);
  EXPECT_EQ(MessagesOf(hwnd_, {WM_NCLBUTTONUP, WM_LBUTTONUP}), std::vector<UINT>{}) << "the loop took the release";
}

// By the time Escape is pressed the pointer has moved by (100, 190), yet the window ends at its
// starting corner. The button is released after the cancel, so the loop has to end on the key.
TEST_F(MoveSizeTest, EscapePutsTheWindowBack) {
  MoveMouse(300, 110);
  Button(MOUSEEVENTF_LEFTDOWN);
  MoveMouse(400, 300);
  Tap(VK_ESCAPE);
  Button(MOUSEEVENTF_LEFTUP);
  Pump();
  const RECT rect = WindowRectOf(hwnd_);
  EXPECT_EQ(rect.left, 100);
  EXPECT_EQ(rect.top, 100);
}

// The cases run as a chain on one window, each starting from the rectangle the one before it left,
// so they cannot be reordered or run alone. The handler limits the size to between 200 by 150 and
// 600 by 450.
TEST_F(MoveSizeTest, BorderDragResizesWithinTheTrackSizes) {
  SetHandler([](HWND, UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
    if (message == WM_GETMINMAXINFO) {
      auto* info = reinterpret_cast<MINMAXINFO*>(lparam);
      info->ptMinTrackSize = POINT{200, 150};
      info->ptMaxTrackSize = POINT{600, 450};
      return 0;
    }
    return std::nullopt;
  });
  struct Case {
    const char* name;
    POINT from;
    POINT to;
    RECT expected;
  };
  // The limits move the dragged edge and leave the opposite one in place. In the first case the
  // width would be 400 - 349 = 51, so it is held at 200 and the right edge stops at 300. In the
  // last, a top of 50 would make the height 500, so the top stops at 550 - 450 = 100.
  const Case cases[] = {
      {"right edge, too narrow", {499, 250}, {150, 250}, {100, 100, 300, 400}},
      {"bottom-right corner, too big", {299, 399}, {1500, 1000}, {100, 100, 700, 550}},
      {"left edge keeps the right edge", {101, 300}, {301, 300}, {300, 100, 700, 550}},
      {"top edge", {500, 101}, {500, 151}, {300, 150, 700, 550}},
      {"top edge, already as tall as allowed", {500, 151}, {500, 51}, {300, 100, 700, 550}},
  };
  for (const Case& c : cases) {
    Drag(c.from, {c.to});
    const RECT rect = WindowRectOf(hwnd_);
    EXPECT_TRUE(EqualRect(&rect, &c.expected))
        << c.name << ": " << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
  }
}

// The press is one pixel inside the bottom right corner. The same WMSZ code appears in WM_SIZING
// and in the low bits of the SC_SIZE command, and a drag with one move gives one WM_SIZE.
TEST_F(MoveSizeTest, SizingReportsTheEdge) {
  Drag(POINT{499, 399}, {POINT{520, 420}});
  const LoggedMessage* sizing = FirstOf(hwnd_, WM_SIZING);
  ASSERT_TRUE(sizing);
  EXPECT_EQ(sizing->wparam, static_cast<WPARAM>(WMSZ_BOTTOMRIGHT));
  const LoggedMessage* command = FirstOf(hwnd_, WM_SYSCOMMAND);
  ASSERT_TRUE(command);
  EXPECT_EQ(command->wparam, static_cast<WPARAM>(SC_SIZE + WMSZ_BOTTOMRIGHT));
  EXPECT_EQ(MessagesOf(hwnd_, {WM_SIZE}).size(), 1u);
}

// The drag starts near the top of the screen, where a maximised window has its caption. Comparing
// the rectangles before and after avoids relying on the screen size.
TEST_F(MoveSizeTest, MaximisedWindowStaysPut) {
  ShowWindow(hwnd_, SW_MAXIMIZE);
  Pump();
  const RECT before = WindowRectOf(hwnd_);
  Drag(POINT{300, 10}, {POINT{400, 200}});
  const RECT after = WindowRectOf(hwnd_);
  EXPECT_TRUE(EqualRect(&before, &after));
}

TEST_F(MoveSizeTest, WindowWithoutFrameDragsFromWhereItAnswersHtCaption) {
  // A borderless window that draws its own title bar, as the skinned windows do.
  const HWND skinned = CreateLoggedWindow(RECT{700, 100, 900, 300}, WS_POPUP | WS_VISIBLE);
  // Dragging depends on the hit-test answer alone, not on a caption style. The rectangle is read
  // anew for each query because the band must follow the window as it moves.
  SetHandler([skinned](HWND hwnd, UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
    if (hwnd == skinned && message == WM_NCHITTEST) {
      RECT rect{};
      GetWindowRect(hwnd, &rect);
      return GET_Y_LPARAM(lparam) < rect.top + 30 ? HTCAPTION : HTCLIENT;
    }
    return std::nullopt;
  });
  Pump();
  // At y 110 the point is above 100 + 30, so it counts as caption. The pointer moves by (-50, 50),
  // which takes the corner from (700, 100) to (650, 150).
  Drag(POINT{800, 110}, {POINT{750, 160}});
  RECT rect = WindowRectOf(skinned);
  EXPECT_EQ(rect.left, 650);
  EXPECT_EQ(rect.top, 150);
  Drag(POINT{700, 250}, {POINT{600, 250}});  // below the band: a client press, no move
  rect = WindowRectOf(skinned);
  EXPECT_EQ(rect.left, 650);
}

}  // namespace
}  // namespace core_test
