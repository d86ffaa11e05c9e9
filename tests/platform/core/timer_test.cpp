// Timers on the headless clock: no test waits for wall time.
#include "tests/support/LoggedWindows.h"
#include "tests/support/MessagePump.h"
#include "tests/support/TestHooks.h"

namespace core_test {
namespace {

using namespace test_support;

using TimerTest = LoggedWindowTest;

// Moves a virtual clock forward and looks at which WM_TIMER messages come out. The helper drains
// those messages without dispatching them, so no timer procedure runs and other messages stay
// queued. One test lets GetMessageW wait instead, in which case the clock jumps to the next due
// time by itself. The thread timer test reads and dispatches by hand, because the procedure is
// called on dispatch, and it counts the calls in globals that it must reset first.
std::vector<MSG> TakeTimers() {
  std::vector<MSG> timers;
  MSG msg;
  while (PeekMessageW(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE)) timers.push_back(msg);
  return timers;
}

TEST_F(TimerTest, FiresWhenItsIntervalHasPassedOnTheVirtualClock) {
  const HWND hwnd = CreateLoggedWindow();
  Pump();
  ASSERT_EQ(SetTimer(hwnd, 5, 100, nullptr), 5u);
  // Stops one tick short of the interval; the single tick after it reaches exactly 100, which is
  // enough to fire.
  plat::AdvanceClockForTest(99);
  EXPECT_TRUE(TakeTimers().empty());
  plat::AdvanceClockForTest(1);
  const std::vector<MSG> fired = TakeTimers();
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0].hwnd, hwnd);
  EXPECT_EQ(fired[0].wParam, 5u);
  EXPECT_EQ(fired[0].lParam, 0);
  // The message was read at 100, so the next one is due at 200 and nothing is ready at 199.
  plat::AdvanceClockForTest(99);
  EXPECT_TRUE(TakeTimers().empty()) << "the interval starts again when the message is read";
}

TEST_F(TimerTest, LateProgramSeesOneMessagePerTimer) {
  const HWND hwnd = CreateLoggedWindow();
  Pump();
  SetTimer(hwnd, 1, 10, nullptr);
  SetTimer(hwnd, 2, 25, nullptr);
  // By now 100 intervals of the first timer and 40 of the second have passed, yet missed intervals
  // do not pile up.
  plat::AdvanceClockForTest(1000);
  const std::vector<MSG> fired = TakeTimers();
  ASSERT_EQ(fired.size(), 2u);
  EXPECT_EQ(fired[0].wParam, 1u) << "the one due first comes first";
  EXPECT_EQ(fired[1].wParam, 2u);
}

TEST_F(TimerTest, GetMessageLoopRunsTimersWithoutWaitingForWallTime) {
  const HWND hwnd = CreateLoggedWindow();
  Pump();
  SetTimer(hwnd, 1, 1000, nullptr);
  const int jumps_before = plat::ClockJumpsForTest();
  std::vector<std::uint64_t> times;
  MSG msg;
  // The count is tested first, so no sixth wait moves the clock after the fifth timer. Comparing
  // with > 0 ends the loop on WM_QUIT (0) and on failure (-1).
  while (times.size() < 5 && GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (msg.message == WM_TIMER) times.push_back(plat::ClockForTest());
    DispatchMessageW(&msg);
  }
  // Exact multiples of the interval show that each wait lands on the due time and adds no drift;
  // five waits make five jumps.
  EXPECT_EQ(times, (std::vector<std::uint64_t>{1000, 2000, 3000, 4000, 5000}));
  EXPECT_EQ(plat::ClockJumpsForTest() - jumps_before, 5);
}

TEST_F(TimerTest, SetAgainReplacesKillStops) {
  const HWND hwnd = CreateLoggedWindow();
  Pump();
  SetTimer(hwnd, 1, 100, nullptr);
  SetTimer(hwnd, 1, 300, nullptr);
  // 150 is past the first interval of 100 but short of the second of 300.
  plat::AdvanceClockForTest(150);
  EXPECT_TRUE(TakeTimers().empty()) << "the second SetTimer replaced the interval";
  plat::AdvanceClockForTest(150);
  // At 300 a single message arrives, so the identifier still stands for one timer and not two.
  EXPECT_EQ(TakeTimers().size(), 1u);
  EXPECT_TRUE(KillTimer(hwnd, 1));
  plat::AdvanceClockForTest(1000);
  EXPECT_TRUE(TakeTimers().empty());
  EXPECT_FALSE(KillTimer(hwnd, 1));
}

TEST_F(TimerTest, WindowTimerZeroSucceedsWithNonZeroAnswer) {
  const HWND hwnd = CreateLoggedWindow();
  Pump();
  // Identifier 0 is valid for a window timer, but the answer must be non-zero to mean success. The
  // message and KillTimer still use 0, not the answer.
  EXPECT_NE(SetTimer(hwnd, 0, 20, nullptr), 0u);
  plat::AdvanceClockForTest(20);
  const std::vector<MSG> fired = TakeTimers();
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0].wParam, 0u);
  EXPECT_TRUE(KillTimer(hwnd, 0));
}

TEST_F(TimerTest, TimersDieWithTheirWindow) {
  const HWND hwnd = CreateLoggedWindow();
  SetTimer(hwnd, 1, 10, nullptr);
  // The timer is not killed first; destroying the window has to remove it, or ten intervals would
  // be due below.
  DestroyWindow(hwnd);
  plat::AdvanceClockForTest(100);
  EXPECT_TRUE(TakeTimers().empty());
}

// A timer procedure gets no context argument, so its results go through globals.
int g_proc_calls = 0;
UINT_PTR g_proc_id = 0;

void CALLBACK CountingTimerProc(HWND, UINT message, UINT_PTR id, DWORD) {
  if (message == WM_TIMER) ++g_proc_calls;
  g_proc_id = id;
}

// Counts a call whatever the message is, so that any call at all would show.
void CALLBACK OtherTimerProc(HWND, UINT, UINT_PTR, DWORD) { ++g_proc_calls; }

TEST_F(TimerTest, ThreadTimerCallsItsProcedureAndOnlyThat) {
  g_proc_calls = 0;
  // Without a window the identifier passed in is ignored and a new one returned; KillTimer needs
  // that returned value.
  const UINT_PTR id = SetTimer(nullptr, 0, 50, CountingTimerProc);
  ASSERT_NE(id, 0u);
  plat::AdvanceClockForTest(50);
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, nullptr);
  DispatchMessageW(&msg);
  EXPECT_EQ(g_proc_calls, 1);
  EXPECT_EQ(g_proc_id, id);

  // A made-up WM_TIMER may not name an arbitrary function to call.
  MSG forged{nullptr, WM_TIMER, id, reinterpret_cast<LPARAM>(&OtherTimerProc), 0, {0, 0}};
  // The message has a real timer's identifier but a procedure that was not given to SetTimer. An
  // unchanged count shows that neither procedure ran.
  DispatchMessageW(&forged);
  EXPECT_EQ(g_proc_calls, 1);
  KillTimer(nullptr, id);
}

}  // namespace
}  // namespace core_test
