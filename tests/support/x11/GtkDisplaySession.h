// A GTK display of the test's own on the X server, driven directly through
// the display's API (not the process's display, and no window system):
// what it reports goes to a recording delegate.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/display.h"
#include "tests/support/x11/RecordingDelegate.h"
#include "tests/support/x11/XSession.h"

namespace test_support {

// A whole-window frame as a display is given one (premultiplied B G R A in
// memory order), each pixel filled by `colour(x, y)`.
struct DisplayFrame {
  int width;
  int height;
  std::vector<std::uint32_t> pixels;

  DisplayFrame(int w, int h, const std::function<std::uint32_t(int, int)>& colour);
  plat::PixelView View() const { return {pixels.data(), width, height, width}; }
  plat::ScreenRect Whole() const { return {0, 0, width, height}; }
};

class GtkDisplaySession : public XSession {
 public:
  // The display, reporting to the delegate; a fatal failure when GTK opens
  // no display.
  GtkDisplaySession();
  // What the windows' destruction left behind reaches no delegate after.
  ~GtkDisplaySession() override;

  RecordingDelegate& delegate() { return delegate_; }

  // A shown window at `bounds` presenting `frame`, titled `title`; waits
  // until X shows it.
  std::unique_ptr<plat::DisplayWindow> ShowWindow(void* core_window, const plat::ScreenRect& bounds,
                                                  const std::string& title, const DisplayFrame& frame,
                                                  bool activate = false);

  plat::Display& display() override { return *display_; }

 private:
  RecordingDelegate delegate_;
  std::unique_ptr<plat::Display> display_;
};

// Each test with a GTK display of its own.
class GtkDisplayTest : public ::testing::Test, public GtkDisplaySession {};

}  // namespace test_support
