// A headless window system for as long as the object lives: a fresh headless
// display (1920 x 1080, work area 1920 x 1040, clock at 0) and a plain window
// class; when it ends every window, class, timer and queued message goes.
// Use it as a fixture base (HeadlessTest), as a member, or on the stack.
#pragma once

#include <gtest/gtest.h>

#include "win32/win32.h"

namespace test_support {

class HeadlessSession {
 public:
  HeadlessSession();
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  // The session's class: DefWindowProcW, the arrow cursor, no background.
  static constexpr const WCHAR* kPlainWindowClass = u"TestSupportPlainWindow";

  // A window of the plain class; shown only when `style` says WS_VISIBLE.
  // Screen coordinates, or the parent's client coordinates for a child.
  static HWND CreatePlainWindow(const RECT& rect = RECT{100, 50, 400, 250}, DWORD style = WS_POPUP,
                                HWND parent = nullptr, DWORD ex_style = 0);
  // A class of the test's own (the arrow cursor, `background` erasing),
  // gone with the session; false when the platform refuses it.
  static bool RegisterWindowClass(const WCHAR* name, WNDPROC procedure, UINT style = 0, HBRUSH background = nullptr);
};

// Each test in a session of its own.
class HeadlessTest : public ::testing::Test, public HeadlessSession {};

}  // namespace test_support
