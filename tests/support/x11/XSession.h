// The test's X server (DISPLAY: each display test runs on a server of its
// own, tests/support/x11/with-xvfb.sh) as another X client sees it, input
// through XTEST, and waiting for what a test checks there. The sessions
// that show windows on it (GtkDisplaySession.h, GtkWindowSystemSession.h)
// say how to pump.
//
// Sanitizer builds start and draw slowly, and a loaded X server shows a
// change a while after it was asked for: every wait is generous and ends as
// soon as what it waits for holds; a check of the screen waits for what it
// checks, never sleeps.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "display/display.h"
#include "tests/support/x11/X11Probe.h"

namespace test_support {

// A screen point and the colour (0xRRGGBB) it should show.
struct ScreenPoint {
  int x;
  int y;
  std::uint32_t rgb;
  std::string what = {};
};

class XSession {
 public:
  static constexpr std::uint64_t kPatienceMs = 15000;

  // Skips the test where there is no X server and fails it where there is
  // no connection. When GATREL_EXPECT_COMPOSITOR is set, a compositing
  // manager is starting: waits until it owns the screen, so that GTK opens
  // a composited screen. Parks the pointer where no test puts a window.
  XSession();
  virtual ~XSession() = default;
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  X11Probe& probe() { return probe_; }
  // Runs xdotool with `arguments` (input through XTEST).
  static void Xdotool(const std::string& arguments);

  // Pumps until `done` holds; false on running out of patience.
  bool PumpUntil(const std::function<bool()>& done, std::uint64_t patience_ms = kPatienceMs);
  // Pumps for a while, to see that something does not happen.
  void PumpFor(std::uint64_t ms);
  bool WaitForPixel(int x, int y, std::uint32_t rgb);
  // Pumps until every point shows its colour; the failure names each one
  // that does not.
  ::testing::AssertionResult ScreenShows(const std::vector<ScreenPoint>& points);
  // Pumps until a mapped top-level window has this title.
  bool WaitForWindow(const std::string& title);

  // The display the session's windows are on.
  virtual plat::Display& display() = 0;

 protected:
  // What has to run between waits on the display (the window system's
  // messages); nothing for a display driven directly.
  virtual void DispatchWaiting() {}

 private:
  X11Probe probe_;
};

}  // namespace test_support
