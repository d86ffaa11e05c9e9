/*
 * Runs the platform's window system on a real GTK display for tests. SetUp resets the core,
 * installs the display and registers one window class; the class's procedure offers messages to a
 * replaceable handler and otherwise paints the window in a colour kept in its user data. PumpUntil
 * moves messages and display events along until a condition holds, usually one read back through
 * the X probe.
 */
#include "tests/display/core_on_gtk_fixture.h"

#include <cstdlib>
#include <utility>

#include "display/display.h"
#include "display/gtk/create_gtk_display.h"
#include "platform/testing/test_hooks.h"

namespace plat::test {

namespace {

constexpr const WCHAR* kClassName = u"CoreOnGtkTestWindow";

// A function-level static, because the window procedure is a plain function with no fixture to
// reach; SetUp and TearDown empty it so no handler outlives its test.
WindowHandler& CurrentHandler() {
  static WindowHandler handler;
  return handler;
}

LRESULT CALLBACK TestWindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (CurrentHandler()) {
    if (std::optional<LRESULT> answer = CurrentHandler()(hwnd, message, wparam, lparam)) return *answer;
  }
  if (message == WM_PAINT) {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(hwnd, &paint);
    const auto rgb = static_cast<std::uint32_t>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Unpacks 0xRRGGBB for RGB(), which puts red in the low byte: 0xFF8000 becomes RGB(255, 128,
    // 0).
    HBRUSH brush = CreateSolidBrush(RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    RECT client{};
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    EndPaint(hwnd, &paint);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace

void CoreOnGtkTest::SetUp() {
  // Skipping leaves SetUp at once, yet TearDown still runs, so it must cope without a display.
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X display (tests/display/with-xvfb.sh gives one)";
  ASSERT_TRUE(probe_.Connected());
  ResetWindowSystemForTest();
  std::unique_ptr<Display> display = CreateGtkDisplay();
  ASSERT_NE(display, nullptr);
  InstallDisplay(std::move(display));
  CurrentHandler() = nullptr;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = TestWindowProc;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = kClassName;
  // Registered for each test, since the reset forgets window classes.
  ASSERT_NE(RegisterClassExW(&wc), 0);
  // Park the pointer where no test puts a window.
  Xdotool("mousemove 1 1");
}

void CoreOnGtkTest::TearDown() {
  CurrentHandler() = nullptr;
  ResetWindowSystemForTest();
}

HWND CoreOnGtkTest::CreateShownWindow(const RECT& bounds, const std::string& title, std::uint32_t rgb) {
  const std::u16string name(title.begin(), title.end());
  HWND hwnd = CreateWindowExW(0, kClassName, name.c_str(), WS_POPUP, bounds.left, bounds.top,
                              bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr, nullptr, nullptr, nullptr);
  EXPECT_NE(hwnd, nullptr);
  if (hwnd == nullptr) return nullptr;
  // Set before the window is shown, so that its first paint already finds the colour.
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, static_cast<LONG_PTR>(rgb));
  ShowWindow(hwnd, SW_SHOW);
  const bool shown = PumpUntil([&] {
    return probe_.FindWindow(title) != 0 && probe_.PixelAt(bounds.left + 1, bounds.top + 1) == rgb;
  });
  EXPECT_TRUE(shown) << title << " never appeared";
  return hwnd;
}

void CoreOnGtkTest::SetHandler(WindowHandler handler) { CurrentHandler() = std::move(handler); }

bool CoreOnGtkTest::PumpUntil(const std::function<bool()>& done, std::uint64_t patience_ms) {
  Display& display = CurrentDisplay();
  const std::uint64_t give_up = display.NowMs() + patience_ms;
  for (;;) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    // Tested after the queue is drained and before the deadline, so even a patience of 0
    // dispatches what is waiting and checks once.
    if (done()) return true;
    const std::uint64_t now = display.NowMs();
    if (now >= give_up) return false;
    // Waits at most 20 ms at a time, because a change on the X screen that `done` looks for need
    // not bring this display an event.
    display.WaitForEvents(now + 20);
  }
}

void CoreOnGtkTest::Xdotool(const std::string& arguments) {
  const std::string command = "xdotool " + arguments;
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace plat::test
