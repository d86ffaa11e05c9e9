// Which thread the window system serves: the thread bound as the UI thread,
// never one that merely calls first; and what other threads' calls answer.
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/Input.h"
#include "tests/support/LoggedWindows.h"
#include "tests/support/MessagePump.h"
#include "tests/support/TestHooks.h"

namespace core_test {
namespace {

using namespace test_support;

// Runs tables of window calls on a short-lived worker thread, compares each answer and last error
// with the expected pair, and then checks on the UI thread that nothing leaked into its windows or
// queue. One test starts from an unused window system, so the worker really does call first; the
// other starts with windows the UI thread already has. The rows run in order on the same thread,
// so an earlier row can affect a later one. Calls about the worker's own state, such as its focus
// or its queue, get an ordinary empty answer, while those that need the window system are refused.
constexpr DWORD kUntouched = 0xDEAD;  // a last error no call sets

struct WorkerCall {
  const char* call;
  // Widens whatever the call returns to LONG_PTR, so that handles, BOOLs and counts share one
  // comparison.
  std::function<LONG_PTR()> make;
  LONG_PTR result;
  DWORD error;  // kUntouched: the call leaves the last error alone
};

// Makes every call on one new thread; "" when each answered as expected.
std::string MismatchesOnWorker(const std::vector<WorkerCall>& calls) {
  // Needs no lock: the worker alone writes it, and this thread reads it after join.
  std::string mismatches;
  std::thread worker([&] {
    for (const WorkerCall& c : calls) {
      // Reset before each call, so an error left by the row before cannot pass for this one's.
      SetLastError(kUntouched);
      const LONG_PTR result = c.make();
      // Read straight after the call, before the string work below can change it.
      const DWORD error = GetLastError();
      if (result != c.result || error != c.error) {
        mismatches += std::string(c.call) + ": " + std::to_string(result) + ", error " + std::to_string(error) + "\n";
      }
    }
  });
  worker.join();
  return mismatches;
}

LONG_PTR Answer(BOOL value) { return static_cast<LONG_PTR>(value); }
// Takes handles, which are pointers, so a null handle becomes 0. The overload above takes BOOL and
// keeps the sign, so GetMessageW's -1 stays -1.
LONG_PTR Answer(const void* value) { return reinterpret_cast<LONG_PTR>(value); }

constexpr const WCHAR* kFreshClass = u"UiThreadFreshClass";

// Fills in the class without registering it, so the worker's refused attempt and the UI thread's
// later one use the same data.
WNDCLASSEXW FreshClass() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = DefWindowProcW;
  wc.lpszClassName = kFreshClass;
  return wc;
}

// A window system nothing has used yet: no class, no window.
class UiThreadBinding : public ::testing::Test {
 protected:
  void SetUp() override { plat::InstallHeadlessDisplayForTest(); }
  // The test neither destroys its window nor unregisters its class, so the next test depends on
  // this reset.
  void TearDown() override { plat::ResetWindowSystemForTest(); }
};

TEST_F(UiThreadBinding, AWorkerThatCallsFirstLeavesTheUiThreadItsWindows) {
  const WNDCLASSEXW wc = FreshClass();
  const std::vector<WorkerCall> calls = {
      {"PostMessageW(null)", [] { return Answer(PostMessageW(nullptr, WM_APP, 1, 2)); }, FALSE,
       ERROR_INVALID_THREAD_ID},
      {"PostMessageW(broadcast)", [] { return Answer(PostMessageW(HWND_BROADCAST, WM_APP, 0, 0)); }, FALSE,
       ERROR_ACCESS_DENIED},
      {"SendMessageW(broadcast)", [] { return SendMessageW(HWND_BROADCAST, WM_APP, 0, 0); }, 0,
       ERROR_ACCESS_DENIED},
      {"PostQuitMessage",
       [] {
         // The call returns nothing, so the row checks the last error alone; whether the quit went
         // astray is checked at the end of the test.
         PostQuitMessage(7);
         return LONG_PTR{0};
       },
       0, kUntouched},
      {"RegisterClassExW", [&wc] { return LONG_PTR{RegisterClassExW(&wc)}; }, 0, ERROR_ACCESS_DENIED},
      {"GetClassInfoExW",
       [] {
         WNDCLASSEXW info{};
         return Answer(GetClassInfoExW(nullptr, kFreshClass, &info));
       },
       FALSE, ERROR_ACCESS_DENIED},
      {"CreateWindowExW",
       [] {
         // The class is not registered at this point, yet the expected error is the refusal, so
         // the thread is checked before the class is looked up.
         return Answer(CreateWindowExW(0, kFreshClass, u"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                       nullptr, nullptr));
       },
       0, ERROR_ACCESS_DENIED},
      {"GetMessageW",
       [] {
         // -1 is the error answer. A 0 would read as WM_QUIT, and a worker that waited here would
         // hang the test.
         MSG msg;
         return Answer(GetMessageW(&msg, nullptr, 0, 0));
       },
       -1, ERROR_ACCESS_DENIED},
      {"PeekMessageW (its own, empty queue)",
       [] {
         // PostQuitMessage ran earlier on this same thread, so an empty queue also shows that the
         // quit was not kept for the worker.
         MSG msg;
         return Answer(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
       },
       FALSE, kUntouched},
      {"DispatchMessageW",
       [] {
         // Even a message without a window is refused when the wrong thread dispatches it.
         const MSG msg{};
         return DispatchMessageW(&msg);
       },
       0, ERROR_ACCESS_DENIED},
      {"GetDesktopWindow", [] { return Answer(GetDesktopWindow()); }, 0, ERROR_ACCESS_DENIED},
      {"GetDC(null)", [] { return Answer(GetDC(nullptr)); }, 0, ERROR_ACCESS_DENIED},
      {"SetTimer(null)", [] { return static_cast<LONG_PTR>(SetTimer(nullptr, 0, 10, nullptr)); }, 0,
       ERROR_ACCESS_DENIED},
      {"SetWindowsHookExW",
       [] {
         return Answer(SetWindowsHookExW(
             WH_KEYBOARD, [](int, WPARAM, LPARAM) -> LRESULT { return 0; }, nullptr, 0));
       },
       0, ERROR_ACCESS_DENIED},
      {"SendInput",
       [] {
         INPUT input{};
         input.type = INPUT_KEYBOARD;
         input.ki.wVk = 'A';
         return static_cast<LONG_PTR>(SendInput(1, &input, sizeof(INPUT)));
       },
       0, ERROR_ACCESS_DENIED},
      {"MonitorFromPoint", [] { return Answer(MonitorFromPoint(POINT{1, 1}, MONITOR_DEFAULTTOPRIMARY)); }, 0,
       ERROR_ACCESS_DENIED},
      {"GetSystemMetrics(screen)", [] { return LONG_PTR{GetSystemMetrics(SM_CXSCREEN)}; }, 0, ERROR_ACCESS_DENIED},
      {"GetSystemMetrics(constant)", [] { return LONG_PTR{GetSystemMetrics(SM_CYCAPTION)}; }, 23, kUntouched},
      {"GetFocus (its own: none)", [] { return Answer(GetFocus()); }, 0, kUntouched},
      {"GetKeyState (its own: up)", [] { return LONG_PTR{GetKeyState(VK_SHIFT)}; }, 0, kUntouched},
  };
  // Not fatal, so the UI thread's half still runs after a mismatch, and one failure lists all the
  // rows that differ.
  EXPECT_EQ(MismatchesOnWorker(calls), "");

  // Would fail if the worker's attempt had registered the name after all.
  ASSERT_NE(RegisterClassExW(&wc), 0);
  const HWND hwnd = CreateWindowExW(0, kFreshClass, u"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                    nullptr);
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(GetWindowThreadProcessId(hwnd, nullptr), GetCurrentThreadId());
  ASSERT_TRUE(PostMessageW(nullptr, WM_APP, 3, 0));
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_APP, WM_APP, PM_REMOVE));
  // The worker posted with wparam 1 and this thread with 3; a leaked post would have come out
  // first.
  EXPECT_EQ(msg.wParam, 3u) << "only the UI thread's own thread message";
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the worker's quit ends nothing here";
}

using UiThreadCallsFromWorkers = LoggedWindowTest;

TEST_F(UiThreadCallsFromWorkers, PostsAndQueriesWorkWindowCallsAreRefused) {
  const HWND hwnd = CreateLoggedWindow();
  // A destroyed window's handle must be reported as invalid and not as another thread's window,
  // even to a worker.
  const HWND gone = CreateLoggedWindow();
  DestroyWindow(gone);
  MoveMouse(150, 160);
  Pump();
  // The UI thread has a focus window here, so the worker's null answer below shows that focus
  // belongs to a thread.
  ASSERT_EQ(GetFocus(), hwnd);
  POINT ui_cursor{};
  ASSERT_TRUE(GetCursorPos(&ui_cursor));
  ClearLog();

  // Taken here because the same call inside a row would give the worker's own identifier.
  const DWORD ui_thread = GetCurrentThreadId();
  const std::vector<WorkerCall> calls = {
      {"PostMessageW", [hwnd] { return Answer(PostMessageW(hwnd, WM_APP, 5, 0)); }, TRUE, kUntouched},
      {"PostMessageW(gone)", [gone] { return Answer(PostMessageW(gone, WM_APP, 0, 0)); }, FALSE,
       ERROR_INVALID_WINDOW_HANDLE},
      {"IsWindow", [hwnd] { return Answer(IsWindow(hwnd)); }, TRUE, kUntouched},
      {"GetWindowThreadProcessId", [hwnd] { return LONG_PTR{GetWindowThreadProcessId(hwnd, nullptr)}; },
       static_cast<LONG_PTR>(ui_thread), kUntouched},
      {"GetCursorPos (the screen's)",
       [ui_cursor] {
         // Starts at (-1, -1), so a call that reports success without writing the position fails
         // the comparison.
         POINT point{-1, -1};
         return Answer(GetCursorPos(&point) && point.x == ui_cursor.x && point.y == ui_cursor.y);
       },
       TRUE, kUntouched},
      {"GetFocus (its own: none)", [] { return Answer(GetFocus()); }, 0, kUntouched},
      {"DefWindowProcW(WM_CLOSE)", [hwnd] { return DefWindowProcW(hwnd, WM_CLOSE, 0, 0); }, 0,
       ERROR_WINDOW_OF_OTHER_THREAD},
      {"DestroyWindow", [hwnd] { return Answer(DestroyWindow(hwnd)); }, FALSE, ERROR_WINDOW_OF_OTHER_THREAD},
      {"DestroyWindow(gone)", [gone] { return Answer(DestroyWindow(gone)); }, FALSE, ERROR_INVALID_WINDOW_HANDLE},
      {"ShowWindow", [hwnd] { return Answer(ShowWindow(hwnd, SW_HIDE)); }, FALSE, ERROR_WINDOW_OF_OTHER_THREAD},
      {"SetTimer", [hwnd] { return static_cast<LONG_PTR>(SetTimer(hwnd, 1, 10, nullptr)); }, 0,
       ERROR_WINDOW_OF_OTHER_THREAD},
      {"GetDC", [hwnd] { return Answer(GetDC(hwnd)); }, 0, ERROR_WINDOW_OF_OTHER_THREAD},
      {"MonitorFromWindow", [hwnd] { return Answer(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST)); }, 0,
       ERROR_WINDOW_OF_OTHER_THREAD},
  };
  EXPECT_EQ(MismatchesOnWorker(calls), "");

  EXPECT_TRUE(IsWindowVisible(hwnd));
  Pump();
  // Just the worker's post may arrive. The refused WM_CLOSE, DestroyWindow and SetTimer must leave
  // no trace, and the visibility check above covers SW_HIDE.
  EXPECT_EQ(MessagesOf(hwnd, {WM_APP, WM_CLOSE, WM_DESTROY, WM_TIMER}), std::vector<UINT>{WM_APP});
}

}  // namespace
}  // namespace core_test
