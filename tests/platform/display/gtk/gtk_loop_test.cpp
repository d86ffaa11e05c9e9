// The GTK display's loop and window events: deadlines, wake-ups from other
// threads, nested loops and window destruction from inside delegate calls,
// close requests, exposure, and moves made by someone else.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <limits>
#include <thread>

#include "tests/support/x11/GtkDisplaySession.h"
#include "win32/user.h"

namespace plat::test {
namespace {

using namespace test_support;

// Checks how the display's wait ends and how window events behave around it. Some tests call
// WaitForEvents and Wake directly; the others pump the loop and read what the delegate recorded,
// two of them acting from inside its on_event hook. The two arrays are the tags by which events
// name their window. Tests that expect silence pump for a fixed time before they look.
char kWindow[] = "window";
char kOther[] = "other";

using GtkLoop = GtkDisplayTest;

const DisplayFrame& Grey() {
  static const DisplayFrame frame(200, 150, [](int, int) { return 0xFF808080u; });
  return frame;
}

TEST_F(GtkLoop, WaitReturnsNoEarlierThanItsDeadline) {
  // Several rounds, since a wait that ends a little early might not do so each time.
  for (int i = 0; i < 5; ++i) {
    const std::uint64_t deadline = display().NowMs() + 25;
    display().WaitForEvents(deadline);
    EXPECT_GE(display().NowMs(), deadline);
  }
  // A deadline already past returns at once.
  display().WaitForEvents(0);
}

TEST_F(GtkLoop, WakeFromAnotherThreadEndsAnUnboundedWait) {
  // Set once the wait has returned; the waker reads it to tell a working wake-up from a lost one.
  std::atomic<bool> stop{false};
  std::atomic<bool> waited_too_long{false};
  std::thread waker([&] {
    // Gives the main thread time to be inside the wait before the wake-up comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    display().Wake();
    // A lost wake-up would leave the test hanging: end it, and say so.
    for (int i = 0; i < 1000 && !stop.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Reached after about 10 seconds (1000 sleeps of 10 ms) or as soon as stop is set; only the
    // first is a failure.
    if (!stop.load()) {
      waited_too_long.store(true);
      display().Wake();
    }
  });
  display().WaitForEvents(std::numeric_limits<std::uint64_t>::max());
  // Has to come before the join, or the waker would sleep out its 10 seconds and report a lost
  // wake-up.
  stop.store(true);
  waker.join();
  EXPECT_FALSE(waited_too_long.load());
}

TEST_F(GtkLoop, WakeBeforeTheWaitIsNotLost) {
  display().Wake();
  // A bounded wait: if the wake-up were lost, the test would fail after 10 seconds instead of
  // hanging.
  const std::uint64_t deadline = display().NowMs() + 10000;
  display().WaitForEvents(deadline);
  EXPECT_LT(display().NowMs(), deadline);
}

TEST_F(GtkLoop, ADelegateCallMayRunANestedLoop) {
  std::unique_ptr<DisplayWindow> window = ShowWindow(kWindow, {400, 200, 600, 350}, "nested", Grey());
  Xdotool("mousemove 450 250");
  ASSERT_TRUE(PumpUntil([&] { return !delegate().Of(Reported::Kind::kMove).empty(); }));
  bool saw_release_inside = false;
  bool nested = false;
  // A modal loop (a move, a message box) started by the button press runs
  // until the release, which it must receive itself.
  delegate().on_event = [&](const Reported& event) {
    // The nested pump delivers events through this same hook, so the flag stops a second press
    // from starting another loop. The release returns here as well, as it is not a press.
    if (event.kind != Reported::Kind::kButton || !event.down || nested) return;
    nested = true;
    // Runs inside the outer PumpUntil below and ends when the last recorded button event is a
    // release.
    saw_release_inside = PumpUntil([&] {
      const auto buttons = delegate().Of(Reported::Kind::kButton);
      return !buttons.empty() && !buttons.back().down;
    });
    nested = false;
  };
  Xdotool("mousedown 1 mousemove 470 260 mouseup 1");
  ASSERT_TRUE(PumpUntil([&] { return delegate().Of(Reported::Kind::kButton).size() >= 2; }));
  EXPECT_TRUE(saw_release_inside);
  const std::vector<Reported> buttons = delegate().Of(Reported::Kind::kButton);
  ASSERT_EQ(buttons.size(), 2u);
  // The pointer moved while the button was down, so the release carries the new position.
  EXPECT_EQ(buttons[1].x, 470);
}

TEST_F(GtkLoop, ADelegateCallMayDestroyTheWindowThatHadTheEvent) {
  std::unique_ptr<DisplayWindow> window = ShowWindow(kWindow, {400, 200, 600, 350}, "doomed", Grey(), true);
  ASSERT_TRUE(PumpUntil([&] { return !delegate().Of(Reported::Kind::kFocus).empty(); }));
  // Drops the focus event, which names the window and would fail the scan at the end.
  delegate().Clear();
  delegate().on_event = [&](const Reported& event) {
    // Destroys the window while its key press is still being delivered; the release of Escape
    // comes when the window is gone.
    if (event.kind == Reported::Kind::kKey && event.key == VK_ESCAPE) window.reset();
  };
  Xdotool("key Escape");
  ASSERT_TRUE(PumpUntil([&] { return window == nullptr; }));
  PumpFor(200);
  // The destroyed window is never named again.
  for (const Reported& event : delegate().events) EXPECT_NE(event.window, kWindow);
  EXPECT_EQ(probe().FindWindow("doomed"), 0u);
}

TEST_F(GtkLoop, CloseRequestIsReportedAndTheCoreDecides) {
  std::unique_ptr<DisplayWindow> window = ShowWindow(kWindow, {400, 200, 600, 350}, "closable", Grey());
  const unsigned long id = probe().FindWindow("closable");
  probe().RequestClose(id);
  ASSERT_TRUE(PumpUntil([&] { return !delegate().Of(Reported::Kind::kClose).empty(); }));
  EXPECT_EQ(delegate().Of(Reported::Kind::kClose)[0].window, kWindow);
  // Time in which a window that closed itself would disappear.
  PumpFor(200);
  EXPECT_TRUE(probe().IsShown(id));  // still there: nobody closed it
}

TEST_F(GtkLoop, FirstMapWithoutPixelsAsksForThemOnce) {
  std::unique_ptr<DisplayWindow> window = display().CreateWindow(kWindow);
  window->SetTitle(u"unpainted");
  window->SetBounds({400, 200, 560, 320});
  // Shown with no Present before it, so the display has no pixels of its own to use.
  window->Show(true, false);
  ASSERT_TRUE(PumpUntil([&] { return !delegate().Of(Reported::Kind::kExpose).empty(); }));
  PumpFor(200);
  const std::vector<Reported> exposed = delegate().Of(Reported::Kind::kExpose);
  ASSERT_EQ(exposed.size(), 1u);
  EXPECT_EQ(exposed[0].window, kWindow);
  EXPECT_GT(exposed[0].rect.Width(), 0);
  // The rectangle is relative to the window: its right edge is at most the width of 160, although
  // the window starts at x = 400 on the screen.
  EXPECT_LE(exposed[0].rect.right, 160);
  EXPECT_LE(exposed[0].rect.bottom, 120);

  // Once presented, showing the window again needs nothing from the core.
  const DisplayFrame frame(160, 120, [](int, int) { return 0xFF00FF00u; });
  window->Present(frame.View(), frame.Whole());
  ASSERT_TRUE(PumpUntil([&] { return probe().PixelAt(410, 210) == 0x00FF00; }));
  // Hidden first for real: else the green below could be the old showing.
  window->Show(false, false);
  ASSERT_TRUE(PumpUntil([&] { return probe().PixelAt(410, 210) != 0x00FF00; }));
  window->Show(true, false);
  ASSERT_TRUE(PumpUntil([&] { return probe().PixelAt(410, 210) == 0x00FF00; }));
  // The list was not cleared, so 1 means the second showing added no request.
  EXPECT_EQ(delegate().Of(Reported::Kind::kExpose).size(), 1u);
}

TEST_F(GtkLoop, OnlyMovesMadeBySomeoneElseAreReported) {
  std::unique_ptr<DisplayWindow> window = ShowWindow(kWindow, {100, 100, 300, 250}, "moved", Grey());
  const unsigned long id = probe().FindWindow("moved");
  // A quick series, as during a drag: late confirmations are no news.
  for (int step = 1; step <= 10; ++step) window->SetBounds({100 + 10 * step, 100 + 5 * step, 300 + 10 * step, 250 + 5 * step});
  ASSERT_TRUE(PumpUntil([&] {
    const auto geometry = probe().Geometry(id);
    return geometry && geometry->left == 200 && geometry->top == 150;
  }));
  PumpFor(200);
  // The window's own SetBounds calls must not come back as events.
  EXPECT_TRUE(delegate().Of(Reported::Kind::kBounds).empty());

  // Here another X client moves the window, which the core cannot know without an event.
  Xdotool("windowmove " + std::to_string(id) + " 640 410");
  ASSERT_TRUE(PumpUntil([&] { return !delegate().Of(Reported::Kind::kBounds).empty(); }));
  const Reported moved = delegate().Of(Reported::Kind::kBounds).back();
  EXPECT_EQ(moved.window, kWindow);
  EXPECT_EQ(moved.rect.left, 640);
  EXPECT_EQ(moved.rect.top, 410);
  // Only the position was changed, so the size must still be 200 by 150.
  EXPECT_EQ(moved.rect.Width(), 200);
  EXPECT_EQ(moved.rect.Height(), 150);
}

TEST_F(GtkLoop, FocusMovesBetweenActivatedWindows) {
  std::unique_ptr<DisplayWindow> first = ShowWindow(kWindow, {100, 100, 300, 250}, "first", Grey(), true);
  ASSERT_TRUE(PumpUntil([&] {
    const auto focus = delegate().Of(Reported::Kind::kFocus);
    // In a focus event, down means gained and not down means lost.
    return !focus.empty() && focus.back().window == kWindow && focus.back().down;
  }));
  std::unique_ptr<DisplayWindow> second = ShowWindow(kOther, {400, 100, 600, 250}, "second", Grey(), true);
  ASSERT_TRUE(PumpUntil([&] {
    const auto focus = delegate().Of(Reported::Kind::kFocus);
    return !focus.empty() && focus.back().window == kOther && focus.back().down;
  }));
  // Looks for the loss anywhere in the list; its order relative to the second window's gain is not
  // checked.
  bool first_lost_focus = false;
  for (const Reported& event : delegate().Of(Reported::Kind::kFocus)) {
    if (event.window == kWindow && !event.down) first_lost_focus = true;
  }
  EXPECT_TRUE(first_lost_focus);
  first->Activate();
  ASSERT_TRUE(PumpUntil([&] {
    const auto focus = delegate().Of(Reported::Kind::kFocus);
    // The list still holds the earlier focus events, so back() has an element, and the wait ends
    // only when the newest one is the first window's gain.
    return focus.back().window == kWindow && focus.back().down;
  }));
}

}  // namespace
}  // namespace plat::test
