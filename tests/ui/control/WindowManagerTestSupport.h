// What the window manager tests share: a headless display, fresh process
// settings, and plain top-level windows to attach managers to.
#pragma once

#include <gtest/gtest.h>

#include "platform/testing/test_hooks.h"
#include "ui/control/WindowManager.h"
#include "ui/control/testing/WindowManagerTesting.h"
#include "win32/kernel.h"
#include "win32/user.h"

namespace SkinUI {

class WindowManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::InstallHeadlessDisplayForTest();
    WindowManagerTesting::ResetProcessSettingsForTest();
    CWindowManagerUI::SetModuleInstance(GetModuleHandleW(nullptr));
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = kClassName;
    ASSERT_NE(RegisterClassExW(&window_class), 0);
  }
  void TearDown() override {
    WindowManagerTesting::SetPlatformMajorVersionForTest(0);
    WindowManagerTesting::ResetProcessSettingsForTest();
    plat::ResetWindowSystemForTest();
  }

  // A borderless pop-up window of the given bounds, not shown.
  static HWND MakeWindow(int x = 100, int y = 50, int width = 300, int height = 200) {
    return CreateWindowExW(0, kClassName, u"manager", WS_POPUP, x, y, width, height, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  }

  static constexpr WCHAR kClassName[] = u"WindowManagerTest";
};

}  // namespace SkinUI
