// Minimising, maximising and restoring: MINMAXINFO, the work area, owned
// windows, system commands and the caption double click.
#include "tests/platform/core/framed_window.h"
#include "tests/support/Input.h"
#include "tests/support/LoggedWindows.h"
#include "tests/support/MessagePump.h"
#include "tests/support/TestHooks.h"

namespace core_test {
namespace {

using namespace test_support;

// Puts logged windows through maximise, minimise and restore by system command, ShowWindow and
// caption clicks, then compares what the window reports, what the message log holds and, in some
// tests, what the display was told. Where the log is checked, it is cleared after the creation
// messages are pumped, so what LastOf and FirstOf find belongs to the command under test. The
// expected numbers rest on a 1920 x 1080 screen with 40 rows kept for the task bar at the bottom;
// one test puts other screens in its place.
std::string Describe(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

using ShowStateTest = LoggedWindowTest;

TEST_F(ShowStateTest, MaximiseFillsTheWorkAreaAndRestoreComesBack) {
  const HWND hwnd = CreateLoggedWindow(RECT{100, 100, 500, 400});
  Pump();
  ClearLog();
  SendMessageW(hwnd, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  EXPECT_TRUE(IsZoomed(hwnd));
  // The default frame hangs off the work area; the caption and client fill it.
  const RECT client = ScreenClientRectOf(hwnd);
  EXPECT_EQ(client.left, 0);
  EXPECT_EQ(client.right, 1920);
  EXPECT_EQ(client.bottom, 1040) << "the task bar stays visible";
  // A fatal check, because the next line dereferences the entry it finds.
  ASSERT_TRUE(LastOf(hwnd, WM_SIZE));
  EXPECT_EQ(LastOf(hwnd, WM_SIZE)->wparam, static_cast<WPARAM>(SIZE_MAXIMIZED));
  plat::DisplayWindowStateForTest state;
  plat::GetDisplayWindowStateForTest(hwnd, &state);
  const RECT maximised = WindowRectOf(hwnd);
  // The display's bounds must equal the full window rectangle, overhanging frame included, not
  // just the client area checked above.
  EXPECT_TRUE(EqualRect(&state.bounds, &maximised));

  SendMessageW(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(IsZoomed(hwnd));
  const RECT restored = WindowRectOf(hwnd);
  const RECT original{100, 100, 500, 400};
  // Restoring has to bring back the exact rectangle from before the maximise, so it must have been
  // remembered when the window was enlarged.
  EXPECT_TRUE(EqualRect(&restored, &original)) << Describe(restored);
  EXPECT_EQ(LastOf(hwnd, WM_SIZE)->wparam, static_cast<WPARAM>(SIZE_RESTORED));
}

TEST_F(ShowStateTest, MaximiseHonoursMinMaxInfo) {
  struct Case {
    const char* name;
    RECT monitor;
    RECT work;
    // Edits the MINMAXINFO that comes with the message; fields it does not touch keep the values
    // they arrived with.
    std::function<void(MINMAXINFO*)> adjust;
    RECT expected;
  };
  const Case cases[] = {
      {"work area of a monitor with the task bar on top",
       {0, 0, 1920, 1080},
       {0, 40, 1920, 1080},
       [](MINMAXINFO* info) {
         // What a frameless window asks for: exactly the work area.
         info->ptMaxPosition = POINT{0, 40};
         // ptMaxSize is left alone, so this limit fixes the extent: from (0, 40), 1920 x 1040 ends
         // at (1920, 1080).
         info->ptMaxTrackSize = POINT{1920, 1040};
       },
       {0, 40, 1920, 1080}},
      {"own size and position",
       {0, 0, 1920, 1080},
       {0, 0, 1920, 1040},
       [](MINMAXINFO* info) {
         // The expected right and bottom are position plus size: 10 + 800 = 810 and 20 + 600 =
         // 620.
         info->ptMaxSize = POINT{800, 600};
         info->ptMaxPosition = POINT{10, 20};
       },
       {10, 20, 810, 620}},
      {"track size caps the maximised size",
       {0, 0, 1920, 1080},
       {0, 0, 1920, 1040},
       [](MINMAXINFO* info) {
         info->ptMaxPosition = POINT{0, 0};
         // With ptMaxSize untouched, 1000 x 700 can only come from the track limit cutting the
         // maximised size down.
         info->ptMaxTrackSize = POINT{1000, 700};
       },
       {0, 0, 1000, 700}},
  };
  for (const Case& c : cases) {
    plat::SetScreenForTest(c.monitor, c.work);
    const HWND hwnd = CreateLoggedWindow(RECT{100, 100, 500, 400});
    // Installed after creation, so the case adjusts the maximise and not the size the window is
    // created with. It changes the structure in place and returns no result of its own.
    SetHandler([&](HWND w, UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
      if (w == hwnd && message == WM_GETMINMAXINFO) c.adjust(reinterpret_cast<MINMAXINFO*>(lparam));
      return std::nullopt;
    });
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    const RECT rect = WindowRectOf(hwnd);
    EXPECT_TRUE(EqualRect(&rect, &c.expected)) << c.name << ": " << Describe(rect);
    // The handler refers to this round's hwnd, so it has to go before that variable does, and
    // before DestroyWindow sends its messages.
    SetHandler(nullptr);
    DestroyWindow(hwnd);
  }
}

TEST_F(ShowStateTest, WorkAreaReportedForTheWindowsMonitor) {
  const HWND hwnd = CreateLoggedWindow();
  MONITORINFO info{};
  // GetMonitorInfoW reads cbSize to tell which structure it was given and fails if it is not set.
  info.cbSize = sizeof(info);
  ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &info));
  const RECT monitor{0, 0, 1920, 1080};
  const RECT work{0, 0, 1920, 1040};
  EXPECT_TRUE(EqualRect(&info.rcMonitor, &monitor));
  EXPECT_TRUE(EqualRect(&info.rcWork, &work));
  EXPECT_EQ(info.dwFlags, static_cast<DWORD>(MONITORINFOF_PRIMARY));
}

TEST_F(ShowStateTest, MinimiseHidesOwnedWindowsAndRestoreBringsThemBack) {
  const HWND owner = CreateLoggedWindow(RECT{100, 100, 500, 400});
  // For a WS_POPUP window the parent argument names an owner, so this is a separate top-level
  // window that follows its owner's show state.
  const HWND owned = CreateLoggedWindow(RECT{150, 150, 300, 250}, WS_POPUP | WS_VISIBLE, owner);
  // Made without WS_VISIBLE. It checks that restoring the owner shows just those windows that
  // minimising had hidden.
  const HWND hidden_owned = CreateLoggedWindow(RECT{150, 150, 300, 250}, WS_POPUP, owner);
  Pump();
  ClearLog();
  SendMessageW(owner, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(IsIconic(owner));
  // A minimised window is parked far off the screen instead of losing its visible style, so its
  // rectangle moves while IsIconic tells the state.
  EXPECT_EQ(WindowRectOf(owner).left, -32000);
  EXPECT_EQ(LastOf(owner, WM_SIZE)->wparam, static_cast<WPARAM>(SIZE_MINIMIZED));
  EXPECT_FALSE(IsWindowVisible(owned));
  plat::DisplayWindowStateForTest state;
  plat::GetDisplayWindowStateForTest(owned, &state);
  EXPECT_FALSE(state.visible);
  const LoggedMessage* closing = FirstOf(owned, WM_SHOWWINDOW);
  ASSERT_TRUE(closing);
  EXPECT_EQ(closing->wparam, static_cast<WPARAM>(FALSE));
  // The lparam names the cause: a plain ShowWindow call on the window itself would send 0 here.
  EXPECT_EQ(closing->lparam, SW_PARENTCLOSING);
  EXPECT_NE(GetActiveWindow(), owner);

  SendMessageW(owner, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(IsIconic(owner));
  const RECT back = WindowRectOf(owner);
  const RECT original{100, 100, 500, 400};
  EXPECT_TRUE(EqualRect(&back, &original)) << Describe(back);
  EXPECT_TRUE(IsWindowVisible(owned));
  EXPECT_FALSE(IsWindowVisible(hidden_owned)) << "a window hidden by the program stays hidden";
  plat::GetDisplayWindowStateForTest(owned, &state);
  EXPECT_TRUE(state.visible);
}

TEST_F(ShowStateTest, RestoringAMinimisedMaximisedWindow) {
  const RECT original{100, 100, 500, 400};
  struct Case {
    int command;
    bool maximised_after;
  };
  // SW_RESTORE returns to the state before the minimise, here maximised, while SW_SHOWNORMAL goes
  // straight to the normal rectangle.
  for (const Case& c : {Case{SW_RESTORE, true}, Case{SW_SHOWNORMAL, false}}) {
    const HWND hwnd = CreateLoggedWindow(original);
    // The order builds the history under test: the window must remember both that it was maximised
    // and the rectangle it had before that.
    ShowWindow(hwnd, SW_MAXIMIZE);
    ShowWindow(hwnd, SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(hwnd));
    ShowWindow(hwnd, c.command);
    EXPECT_FALSE(IsIconic(hwnd));
    EXPECT_EQ(IsZoomed(hwnd) != FALSE, c.maximised_after) << c.command;
    if (!c.maximised_after) {
      const RECT rect = WindowRectOf(hwnd);
      EXPECT_TRUE(EqualRect(&rect, &original)) << Describe(rect);
    }
    DestroyWindow(hwnd);
  }
}

TEST_F(ShowStateTest, CaptionDoubleClickMaximisesOnlyWithAMaximiseBox) {
  for (const bool has_box : {true, false}) {
    // The two styles differ in WS_MAXIMIZEBOX alone, so caption and frame stay the same and the
    // clicks hit the same part in both rounds.
    const DWORD style = has_box ? WS_OVERLAPPEDWINDOW | WS_VISIBLE : (WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX) | WS_VISIBLE;
    const HWND hwnd = CreateLoggedWindow(RECT{100, 100, 500, 400}, style);
    Pump();
    ClearLog();
    // The window spans 100 to 500 across and starts at 100 down, so (300, 110) is in the middle of
    // the caption, away from its buttons.
    Click(300, 110);
    Click(300, 110);
    Pump();
    EXPECT_EQ(MessagesOf(hwnd, {WM_NCLBUTTONDBLCLK}).size(), 1u) << "non-client double clicks need no CS_DBLCLKS";
    EXPECT_EQ(IsZoomed(hwnd) != FALSE, has_box);
    if (has_box) {
      // A second on the virtual clock separates the two pairs, so the next press starts a new
      // double click.
      plat::AdvanceClockForTest(1000);
      // The maximised window's caption is now at the top of the screen, hence 10 instead of 110.
      Click(300, 10);
      Click(300, 10);
      Pump();
      EXPECT_FALSE(IsZoomed(hwnd)) << "a second double click restores";
    }
    DestroyWindow(hwnd);
    // The next round's window opens at the same place; the gap keeps its first click from pairing
    // with these.
    plat::AdvanceClockForTest(1000);
  }
}

}  // namespace
}  // namespace core_test
