// A headless window system per test, a window class whose procedure records
// every message, and input helpers that go through SendInput.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/testing/test_hooks.h"
#include "win32/win32.h"

namespace window_test {

struct Logged {
  HWND hwnd;
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
};

// Answers a message instead of DefWindowProcW when it returns a value.
using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

inline constexpr const WCHAR* kClassName = u"WindowTestClass";
inline constexpr const WCHAR* kDoubleClickClassName = u"WindowTestDoubleClicks";

class WindowTest : public ::testing::Test {
 public:
  // Every message any test window got, in order.
  static std::vector<Logged>& Log();
  // The messages of one window (all windows when hwnd is null), only those
  // in `interesting` when it is not empty.
  static std::vector<UINT> MessagesOf(HWND hwnd, const std::vector<UINT>& interesting = {});
  static void ClearLog() { Log().clear(); }
  static void SetHandler(Handler handler);

  // Retrieves, translates and dispatches until nothing waits.
  static void Pump();

  // Input through SendInput, at screen positions.
  static void MoveMouse(int x, int y);
  static void Button(DWORD flags);
  static void Click(int x, int y);
  static void Key(WORD vk, bool down);
  static void Tap(WORD vk);

 protected:
  void SetUp() override;
  void TearDown() override;

  HWND CreateTopLevel(const RECT& rect = RECT{100, 100, 500, 400},
                      DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, HWND owner = nullptr, DWORD ex_style = 0,
                      const WCHAR* class_name = kClassName);
  HWND CreateChild(HWND parent, const RECT& rect, DWORD style = WS_CHILD | WS_VISIBLE);
};

// SendInput's normalised absolute coordinates for a pixel of the primary screen.
LONG NormalisedX(int x);
LONG NormalisedY(int y);

}  // namespace window_test
