// Timers through the manager on the headless virtual clock: native
// identifiers from 17 wrapping at 255 and never shared, killed records
// re-armed, and timers that end with their control.
#include <gtest/gtest.h>

#include <set>

#include "tests/ui/control/WindowManagerProbe.h"

namespace SkinUI::manager_test {
namespace {

class ManagerTimersTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    CreateWindowWithTwoProbes();
    PumpManaged();
    events_.clear();
  }

  // The timer numbers of the timer events `who` got, in order.
  std::vector<WPARAM> TimerNumbersOf(const std::string& who) const {
    std::vector<WPARAM> numbers;
    for (const Seen& seen : events_) {
      if (seen.who == who && seen.kind == EventTimer) numbers.push_back(seen.wparam);
    }
    return numbers;
  }

};

TEST_F(ManagerTimersTest, TimerArrivesAsAnEventWithTheControlsOwnNumber) {
  ASSERT_TRUE(manager().SetTimer(a_, 7, 100));
  ASSERT_TRUE(manager().SetTimer(b_, 7, 250));
  AdvanceClockAndPumpManaged(100);
  EXPECT_EQ(TimerNumbersOf("a"), std::vector<WPARAM>{7});
  EXPECT_TRUE(TimerNumbersOf("b").empty());
  AdvanceClockAndPumpManaged(150);
  EXPECT_EQ(TimerNumbersOf("b"), std::vector<WPARAM>{7});
  // The first native identifier of a manager is 17.
  EXPECT_TRUE(::KillTimer(window(), 17));
  EXPECT_TRUE(::KillTimer(window(), 18));
}

TEST_F(ManagerTimersTest, The239thTimerGetsNativeIdentifierZero) {
  for (UINT number = 1; number <= 238; ++number) ASSERT_TRUE(manager().SetTimer(a_, number, 1000)) << number;
  EXPECT_FALSE(::KillTimer(window(), 0));
  ASSERT_TRUE(manager().SetTimer(a_, 239, 1000));
  AdvanceClockAndPumpManaged(1000);
  // Every timer, the one on identifier 0 included, reached its number once.
  const std::vector<WPARAM> numbers = TimerNumbersOf("a");
  EXPECT_EQ(numbers.size(), 239u);
  EXPECT_EQ(std::set<WPARAM>(numbers.begin(), numbers.end()).size(), 239u);
  EXPECT_TRUE(::KillTimer(window(), 0));
  // The counter goes on from 0: the next one is 1.
  ASSERT_TRUE(manager().SetTimer(a_, 240, 1000));
  EXPECT_TRUE(::KillTimer(window(), 1));
}

TEST_F(ManagerTimersTest, ACounterThatComesRoundSkipsTheIdentifiersOfRunningAndKeptTimers) {
  for (const bool kept : {false, true}) {
    SCOPED_TRACE(kept ? "kept" : "running");
    ASSERT_TRUE(manager().SetTimer(a_, 1, 100));
    if (kept) {
      ASSERT_TRUE(manager().KillTimer(a_, 1));
    }
    // Made and forgotten until the counter has come round to a's identifier.
    for (UINT number = 100; number < 100 + 254; ++number) {
      ASSERT_TRUE(manager().SetTimer(b_, number, 1000));
      manager().KillTimersOf(b_);
    }
    ASSERT_TRUE(manager().SetTimer(b_, 2, 300));
    if (kept) {
      ASSERT_TRUE(manager().SetTimer(a_, 1, 100));
    }
    events_.clear();
    for (int tick = 0; tick < 3; ++tick) AdvanceClockAndPumpManaged(100);
    EXPECT_EQ(TimerNumbersOf("a"), (std::vector<WPARAM>{1, 1, 1}));
    EXPECT_EQ(TimerNumbersOf("b"), std::vector<WPARAM>{2});
    manager().RemoveAllTimers();
  }
}

TEST_F(ManagerTimersTest, WhenEveryIdentifierIsHeldANewTimerIsRefused) {
  for (UINT number = 1; number <= 255; ++number) ASSERT_TRUE(manager().SetTimer(a_, number, 1000)) << number;
  EXPECT_FALSE(manager().SetTimer(b_, 1, 1000));
  // A killed timer keeps its identifier for re-arming; a forgotten one frees it.
  ASSERT_TRUE(manager().KillTimer(a_, 1));
  EXPECT_FALSE(manager().SetTimer(b_, 1, 1000));
  manager().KillTimersOf(a_);
  EXPECT_TRUE(manager().SetTimer(b_, 1, 1000));
}

TEST_F(ManagerTimersTest, KillThenSetReusesTheRecordWithTheNewInterval) {
  ASSERT_TRUE(manager().SetTimer(a_, 1, 100));
  // A running timer cannot be set again, and keeps its interval.
  EXPECT_FALSE(manager().SetTimer(a_, 1, 30));
  EXPECT_TRUE(manager().KillTimer(a_, 1));
  EXPECT_FALSE(manager().KillTimer(a_, 1));
  AdvanceClockAndPumpManaged(100);
  EXPECT_TRUE(TimerNumbersOf("a").empty());

  ASSERT_TRUE(manager().SetTimer(a_, 1, 30));
  AdvanceClockAndPumpManaged(30);
  EXPECT_EQ(TimerNumbersOf("a"), std::vector<WPARAM>{1});
  // No identifier was drawn for the re-armed timer: 17 is its, 18 is next.
  EXPECT_FALSE(::KillTimer(window(), 18));
  ASSERT_TRUE(manager().SetTimer(b_, 1, 1000));
  EXPECT_TRUE(::KillTimer(window(), 18));
  EXPECT_TRUE(::KillTimer(window(), 17));
}

TEST_F(ManagerTimersTest, KilledTimerIgnoresAStrayTimerMessage) {
  ASSERT_TRUE(manager().SetTimer(a_, 3, 100));
  ASSERT_TRUE(manager().KillTimer(a_, 3));
  PostMessageW(window(), WM_TIMER, 17, 0);
  PostMessageW(window(), WM_TIMER, 99, 0);
  PumpManaged();
  EXPECT_TRUE(TimerNumbersOf("a").empty());
}

TEST_F(ManagerTimersTest, TimersEndWithTheirControlOrTheWindowsTimers) {
  ASSERT_TRUE(manager().SetTimer(a_, 1, 100));
  ASSERT_TRUE(manager().SetTimer(a_, 2, 100));
  ASSERT_TRUE(manager().SetTimer(b_, 1, 100));
  manager().KillTimersOf(a_);
  EXPECT_FALSE(::KillTimer(window(), 17));
  EXPECT_FALSE(::KillTimer(window(), 18));
  // Forgotten records cannot be re-armed: a new identifier is drawn.
  ASSERT_TRUE(manager().SetTimer(a_, 1, 100));
  EXPECT_TRUE(::KillTimer(window(), 20));
  manager().RemoveAllTimers();
  EXPECT_FALSE(::KillTimer(window(), 19));
  AdvanceClockAndPumpManaged(200);
  EXPECT_TRUE(TimerNumbersOf("a").empty());
  EXPECT_TRUE(TimerNumbersOf("b").empty());
}

TEST_F(ManagerTimersTest, ControlTimerEventBecomesATimerNotification) {
  NotifyRecorder recorder;
  manager().AddListener(&recorder);
  ASSERT_TRUE(manager().SetTimer(b_, 5, 40));
  AdvanceClockAndPumpManaged(40);
  ASSERT_EQ(recorder.seen, std::vector<std::string>{"timer:b"});
  EXPECT_EQ(recorder.records[0].wparam, 5u);
  manager().RemoveListener(&recorder);
}

}  // namespace
}  // namespace SkinUI::manager_test
