/*
 * Connects a test to its X server, feeds it input through xdotool and waits for results by
 * pumping. The waits for windows, pixels and elapsed time all go through PumpUntil, which calls
 * the virtual display() and DispatchWaiting(). They therefore work only once the derived session
 * has its display, not in this base's constructor.
 */
#include "tests/support/x11/XSession.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace test_support {

namespace {

// Being set is enough, even to an empty value.
bool ExpectingCompositor() { return std::getenv("GATREL_EXPECT_COMPOSITOR") != nullptr; }

std::string Hex(std::uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(rgb));
  return text;
}

// A skip or a fatal failure while a fixture is made keeps its test from
// running.
void Connect(const X11Probe& probe) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X server (tests/support/x11/with-xvfb.sh gives one)";
  ASSERT_TRUE(probe.Connected()) << "no connection to the X server";
  // The compositing manager was started just before the test: it owns the
  // screen a moment later, if at all.
  for (int i = 0; ExpectingCompositor() && i < 300 && !probe.CompositorRunning(); ++i) {
    // At most 300 rounds of 50 ms, 15 seconds. It sleeps because the session has no display to
    // pump yet.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(!ExpectingCompositor() || probe.CompositorRunning()) << "the compositing manager never started";
}

}  // namespace

XSession::XSession() {
  Connect(probe_);
  // The skip and the assertions in Connect return from Connect alone, so the outcome is asked for
  // here before xdotool needs the server.
  if (!::testing::Test::IsSkipped() && !::testing::Test::HasFatalFailure()) Xdotool("mousemove 1 1");
}

void XSession::Xdotool(const std::string& arguments) {
  const std::string command = "xdotool " + arguments;
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// The condition is tested before the deadline, so it gets at least one try even with a patience of
// 0.
bool XSession::PumpUntil(const std::function<bool()>& done, std::uint64_t patience_ms) {
  plat::Display& on = display();
  const std::uint64_t give_up = on.NowMs() + patience_ms;
  for (;;) {
    DispatchWaiting();
    if (done()) return true;
    const std::uint64_t now = on.NowMs();
    if (now >= give_up) return false;
    // Waits 20 ms at most, because a change on the screen may bring this display no event to wake
    // it.
    on.WaitForEvents(now + 20);
  }
}

void XSession::PumpFor(std::uint64_t ms) {
  const std::uint64_t until = display().NowMs() + ms;
  // The condition itself ends the wait; the extra second keeps the deadline from coming first. For
  // 200 ms the patience is 1200.
  PumpUntil([&] { return display().NowMs() >= until; }, ms + 1000);
}

bool XSession::WaitForPixel(int x, int y, std::uint32_t rgb) {
  return PumpUntil([&] { return probe_.PixelAt(x, y) == rgb; });
}

::testing::AssertionResult XSession::ScreenShows(const std::vector<ScreenPoint>& points) {
  const auto all_shown = [&] {
    for (const ScreenPoint& point : points) {
      if (probe_.PixelAt(point.x, point.y) != point.rgb) return false;
    }
    return true;
  };
  if (PumpUntil(all_shown)) return ::testing::AssertionSuccess();
  std::ostringstream failure;
  failure << "after " << kPatienceMs << " ms:";
  for (const ScreenPoint& point : points) {
    // Read afresh after the wait, so a point that has turned right since is left out of the
    // message.
    const std::uint32_t shown = probe_.PixelAt(point.x, point.y);
    if (shown == point.rgb) continue;
    failure << "\n  (" << point.x << "," << point.y << ") shows " << Hex(shown) << ", not " << Hex(point.rgb);
    if (!point.what.empty()) failure << ": " << point.what;
  }
  return ::testing::AssertionFailure() << failure.str();
}

bool XSession::WaitForWindow(const std::string& title) {
  return PumpUntil([&] { return probe_.FindWindow(title) != 0; });
}

}  // namespace test_support
