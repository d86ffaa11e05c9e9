// The message loop: what the installed pre-translator consumes is neither
// translated nor dispatched, the rest is, and the loop ends with WM_QUIT.
#include "ui/core/MessageLoop.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/HeadlessSession.h"
#include "win32/kernel.h"
#include "win32/user.h"

namespace SkinUI {
namespace {

// A window procedure and a pre-translator are plain functions without a fixture argument, so they
// reach the running test's vectors through these pointers, which are set only between SetUp and
// TearDown.
std::vector<UINT>* g_dispatched = nullptr;
std::vector<UINT>* g_offered = nullptr;

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // Creating and destroying the window also sends system messages here. They lie below WM_APP and
  // are left out, so the tests can compare exact lists.
  if (message >= WM_APP) g_dispatched->push_back(message);
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

// Consumes WM_APP + 1 only.
bool ConsumeSecond(const MSG* message) {
  if (message->message >= WM_APP) g_offered->push_back(message->message);
  return message->message == WM_APP + 1;
}

class MessageLoopTest : public test_support::HeadlessTest {
 protected:
  void SetUp() override {
    g_dispatched = &dispatched_;
    g_offered = &offered_;
    ASSERT_TRUE(RegisterWindowClass(u"MessageLoopTest", RecordingProc));
    window_ = CreateWindowExW(0, u"MessageLoopTest", u"loop", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window_, nullptr);
  }
  // The pre-translator is process-wide and must not stay installed for the next test. The window
  // goes before the pointers are cleared, since its procedure uses them.
  void TearDown() override {
    SetMessagePreTranslator(nullptr);
    DestroyWindow(window_);
    g_dispatched = g_offered = nullptr;
  }

  // Posts three messages and the quit request, then runs the loop.
  int PostAndRun() {
    for (UINT message : {WM_APP, WM_APP + 1, WM_APP + 2}) PostMessageW(window_, message, 0, 0);
    // WM_QUIT is delivered only after the posted messages are taken from the queue, so all three
    // are handled first. Its argument 0 is the result the tests expect from the loop.
    PostQuitMessage(0);
    return RunMessageLoop();
  }

  HWND window_ = nullptr;
  std::vector<UINT> dispatched_;
  std::vector<UINT> offered_;
};

TEST_F(MessageLoopTest, WhatThePreTranslatorConsumesIsNotDispatched) {
  SetMessagePreTranslator(&ConsumeSecond);
  EXPECT_EQ(PostAndRun(), 0);
  EXPECT_EQ(offered_, (std::vector<UINT>{WM_APP, WM_APP + 1, WM_APP + 2}));
  EXPECT_EQ(dispatched_, (std::vector<UINT>{WM_APP, WM_APP + 2}));
}

TEST_F(MessageLoopTest, WithoutAPreTranslatorEveryMessageIsDispatched) {
  // Installing and then removing one shows that null really switches the hook off, not merely that
  // none was set.
  SetMessagePreTranslator(&ConsumeSecond);
  SetMessagePreTranslator(nullptr);
  EXPECT_EQ(PostAndRun(), 0);
  EXPECT_TRUE(offered_.empty());
  EXPECT_EQ(dispatched_, (std::vector<UINT>{WM_APP, WM_APP + 1, WM_APP + 2}));
}

}  // namespace
}  // namespace SkinUI
