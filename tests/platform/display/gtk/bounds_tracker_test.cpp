// Configure notifications arrive late: only bounds that nobody asked for are
// changes the core must hear about.
#include "display/gtk/bounds_tracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plat {
namespace {

constexpr ScreenRect kA{10, 10, 110, 60};
constexpr ScreenRect kB{20, 10, 120, 60};
constexpr ScreenRect kC{30, 40, 230, 140};
constexpr ScreenRect kElsewhere{500, 300, 600, 350};

struct Step {
  enum { kRequest, kObserve } action;
  ScreenRect bounds;
  bool reported;  // for observations
};

struct Scenario {
  std::string name;
  std::vector<Step> steps;
};

class BoundsTrackerScenario : public testing::TestWithParam<Scenario> {};

TEST_P(BoundsTrackerScenario, ReportsOnlyForeignChanges) {
  BoundsTracker tracker;
  int index = 0;
  for (const Step& step : GetParam().steps) {
    if (step.action == Step::kRequest) {
      tracker.Requested(step.bounds);
    } else {
      EXPECT_EQ(tracker.Observed(step.bounds), step.reported) << "step " << index;
    }
    ++index;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, BoundsTrackerScenario,
    testing::Values(
        Scenario{"EchoOfOwnRequest", {{Step::kRequest, kA, false}, {Step::kObserve, kA, false}}},
        // A drag: the server confirms older requests after newer ones were made.
        Scenario{"LateEchoesDuringADrag",
                 {{Step::kRequest, kA, false},
                  {Step::kRequest, kB, false},
                  {Step::kRequest, kC, false},
                  {Step::kObserve, kA, false},
                  {Step::kObserve, kB, false},
                  {Step::kObserve, kC, false}}},
        Scenario{"WindowManagerMovesTheWindow",
                 {{Step::kRequest, kA, false}, {Step::kObserve, kA, false}, {Step::kObserve, kElsewhere, true},
                  {Step::kObserve, kElsewhere, false}}},
        // The window manager placed the window elsewhere than asked; the
        // later echo of the old request is news again.
        Scenario{"RefusedRequestThenTheOldPlace",
                 {{Step::kRequest, kA, false}, {Step::kObserve, kElsewhere, true}, {Step::kObserve, kA, true}}},
        Scenario{"ConfirmedRequestsAreForgotten",
                 {{Step::kRequest, kA, false},
                  {Step::kRequest, kB, false},
                  {Step::kObserve, kB, false},
                  {Step::kObserve, kA, true}}},
        Scenario{"NothingRequested", {{Step::kObserve, kC, true}, {Step::kObserve, kC, false}}}),
    [](const testing::TestParamInfo<Scenario>& info) { return info.param.name; });

TEST(BoundsTracker, ManyUnconfirmedRequestsStayBounded) {
  // A hidden window gets no confirmations at all.
  BoundsTracker tracker;
  for (int i = 0; i < 10000; ++i) tracker.Requested({i, 0, i + 10, 10});
  EXPECT_FALSE(tracker.Observed({9999, 0, 10009, 10}));
  EXPECT_TRUE(tracker.Observed({0, 0, 10, 10}));
}

}  // namespace
}  // namespace plat
