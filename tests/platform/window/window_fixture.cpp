/*
 * Gives each test a fresh headless window system and records the messages its windows receive.
 * SetUp registers two classes that share one procedure, which logs a message, offers it to the
 * test's handler and falls back to DefWindowProcW. The log and the handler are function-local
 * statics because the procedure gets no fixture object. They outlive a test, so both are cleared
 * before and after it. Input helpers only queue input through SendInput, and a test calls Pump
 * before it looks for the resulting messages.
 */
#include "tests/platform/window/window_fixture.h"

#include <algorithm>
#include <cmath>

namespace window_test {

namespace {

Handler& CurrentHandler() {
  static Handler handler;
  return handler;
}

std::vector<Logged>& LogStorage() {
  static std::vector<Logged> entries;
  return entries;
}

LRESULT CALLBACK TestProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // Logging comes first, so messages the handler answers are recorded too, ahead of any that the
  // handler itself causes.
  LogStorage().push_back(Logged{hwnd, message, wparam, lparam});
  if (CurrentHandler()) {
    if (std::optional<LRESULT> answer = CurrentHandler()(hwnd, message, wparam, lparam)) return *answer;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

void Register(const WCHAR* name, UINT style) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.style = style;
  wc.lpfnWndProc = TestProc;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = name;
  ASSERT_NE(RegisterClassExW(&wc), 0);
}

int ScreenWidth() { return GetSystemMetrics(SM_CXSCREEN); }
int ScreenHeight() { return GetSystemMetrics(SM_CYSCREEN); }

void SendOne(const INPUT& input) {
  INPUT copy = input;
  ASSERT_EQ(SendInput(1, &copy, sizeof(INPUT)), 1u);
}

}  // namespace

// Dividing by width minus one maps the last pixel to the end of the range: on a screen 1920 wide,
// 1919 gives 65535 and 960 gives 32785.
LONG NormalisedX(int x) { return static_cast<LONG>(std::lround(x * 65535.0 / (ScreenWidth() - 1))); }
LONG NormalisedY(int y) { return static_cast<LONG>(std::lround(y * 65535.0 / (ScreenHeight() - 1))); }

void WindowTest::SetUp() {
  plat::InstallHeadlessDisplayForTest();
  LogStorage().clear();
  CurrentHandler() = nullptr;
  Register(kClassName, 0);
  Register(kDoubleClickClassName, CS_DBLCLKS);
}

void WindowTest::TearDown() {
  // The handler may capture a test's local variables, which are gone by now, so it is dropped
  // before the reset can send messages. The log is emptied last to catch whatever the reset adds.
  CurrentHandler() = nullptr;
  plat::ResetWindowSystemForTest();
  LogStorage().clear();
}

std::vector<Logged>& WindowTest::Log() { return LogStorage(); }

std::vector<UINT> WindowTest::MessagesOf(HWND hwnd, const std::vector<UINT>& interesting) {
  std::vector<UINT> messages;
  for (const Logged& entry : LogStorage()) {
    if (hwnd && entry.hwnd != hwnd) continue;
    if (!interesting.empty() &&
        std::find(interesting.begin(), interesting.end(), entry.message) == interesting.end()) {
      continue;
    }
    messages.push_back(entry.message);
  }
  return messages;
}

void WindowTest::SetHandler(Handler handler) { CurrentHandler() = std::move(handler); }

HWND WindowTest::CreateTopLevel(const RECT& rect, DWORD style, HWND owner, DWORD ex_style, const WCHAR* class_name) {
  return CreateWindowExW(ex_style, class_name, u"top", style, rect.left, rect.top, rect.right - rect.left,
                         rect.bottom - rect.top, owner, nullptr, nullptr, nullptr);
}

HWND WindowTest::CreateChild(HWND parent, const RECT& rect, DWORD style) {
  return CreateWindowExW(0, kClassName, u"child", style, rect.left, rect.top, rect.right - rect.left,
                         rect.bottom - rect.top, parent, nullptr, nullptr, nullptr);
}

void WindowTest::Pump() {
  MSG msg;
  // The limit ends the loop when a window keeps producing messages, for instance by not validating
  // its update region in WM_PAINT.
  for (int guard = 0; guard < 100000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
    if (msg.message == WM_QUIT) {
      // Reading WM_QUIT consumed it, so it is posted again with the same exit code for the test or
      // an outer loop to find.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

void WindowTest::MoveMouse(int x, int y) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = NormalisedX(x);
  input.mi.dy = NormalisedY(y);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendOne(input);
}

void WindowTest::Button(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  SendOne(input);
}

void WindowTest::Click(int x, int y) {
  MoveMouse(x, y);
  Button(MOUSEEVENTF_LEFTDOWN);
  Button(MOUSEEVENTF_LEFTUP);
}

void WindowTest::Key(WORD vk, bool down) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  SendOne(input);
}

void WindowTest::Tap(WORD vk) {
  Key(vk, true);
  Key(vk, false);
}

}  // namespace window_test
