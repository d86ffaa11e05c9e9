// The window the pointer and show-state tests drive: a captioned, resizable
// logged window at (100, 100)-(500, 400) (frame 4, caption 23, so its client
// area starts at (104, 127)), and where a window is on the screen.
#pragma once

#include "tests/support/LoggedWindows.h"
#include "tests/support/MessagePump.h"
#include "win32/win32.h"

namespace core_test {

// Each test with the framed window made, pumped, and the log cleared.
class FramedWindowTest : public test_support::LoggedWindowTest {
 protected:
  void SetUp() override {
    LoggedWindowTest::SetUp();
    hwnd_ = CreateLoggedWindow(RECT{100, 100, 500, 400});
    test_support::Pump();
    ClearLog();
  }
  HWND hwnd_ = nullptr;
};

inline RECT WindowRectOf(HWND hwnd) {
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  return rect;
}

// The client area in screen coordinates.
inline RECT ScreenClientRectOf(HWND hwnd) {
  RECT rect{};
  GetClientRect(hwnd, &rect);
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  OffsetRect(&rect, origin.x, origin.y);
  return rect;
}

}  // namespace core_test
