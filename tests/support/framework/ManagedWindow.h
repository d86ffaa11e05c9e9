// A top-level window served by a CWindowManagerUI of its own, as a skinned
// window is: its procedure offers every message to the manager's
// HandleMessage first and gives DefWindowProcW the rest. Needs a session
// (framework/FrameworkSession.h) around it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "tests/support/framework/FrameworkSession.h"
#include "ui/control/WindowManager.h"
#include "win32/win32.h"

namespace test_support {

class ManagedWindow {
 public:
  // Makes the manager; the window comes with Create.
  ManagedWindow();
  // End()s.
  ~ManagedWindow();
  ManagedWindow(const ManagedWindow&) = delete;
  ManagedWindow& operator=(const ManagedWindow&) = delete;

  static constexpr const WCHAR* kClassName = u"TestSupportManagedWindow";

  // Creates the window hidden, attaches the manager to it and, when `style`
  // has WS_VISIBLE, shows, activates and focuses it, as a skinned window
  // comes up. Screen rectangle; double clicks on. Called again, the same
  // manager serves a new window and the one before reaches it no more.
  // Null when the window was not made.
  HWND Create(const RECT& rect = RECT{100, 50, 400, 250}, DWORD style = WS_POPUP | WS_VISIBLE, DWORD ex_style = 0);
  HWND hwnd() const { return window_; }
  SkinUI::CWindowManagerUI& manager() const { return *manager_; }
  // Hands a tree built beforehand (so that its names are registered) to the
  // manager, as the program attaches one; the root, now the manager's, or
  // null when refused.
  template <class Root>
  Root* Attach(std::unique_ptr<Root> root) {
    Root* attached = root.get();
    return manager_->AttachRoot(std::move(root)) ? attached : nullptr;
  }
  // The window stops reaching the manager, and the manager goes with its
  // tree. The window itself stays until the session ends.
  void End();

 private:
  std::unique_ptr<SkinUI::CWindowManagerUI> manager_;
  HWND window_ = nullptr;
};

// Each test in a framework session with one managed window (made by
// CreateManagedWindow), ended at TearDown while the fixture's members still
// exist, so that its controls may point at them.
class ManagedWindowTest : public FrameworkTest {
 protected:
  void TearDown() override { managed_.End(); }

  HWND CreateManagedWindow(const RECT& rect = RECT{100, 50, 400, 250}, DWORD style = WS_POPUP | WS_VISIBLE,
                           DWORD ex_style = 0) {
    const HWND window = managed_.Create(rect, style, ex_style);
    EXPECT_NE(window, nullptr) << "no managed window";
    return window;
  }
  HWND window() const { return managed_.hwnd(); }
  SkinUI::CWindowManagerUI& manager() const { return managed_.manager(); }
  template <class Root>
  Root* Attach(std::unique_ptr<Root> root) {
    Root* attached = managed_.Attach(std::move(root));
    EXPECT_NE(attached, nullptr) << "the manager refused the root";
    return attached;
  }

  ManagedWindow managed_;
};

}  // namespace test_support
