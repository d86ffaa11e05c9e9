// The window system on a GTK display on the test's X server: the process's
// display is a GTK one and the window system fresh while the session lasts;
// at the end the window system is reset (its GTK windows go before their
// display) and the process has a headless display again. Pumping retrieves
// and dispatches the window system's messages as a program's loop does.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/GdiLeakCheck.h"
#include "tests/support/LoggedWindows.h"
#include "tests/support/x11/XSession.h"
#include "win32/win32.h"

namespace test_support {

class GtkWindowSystemSession : public XSession {
 public:
  // A fatal failure when GTK opens no display.
  GtkWindowSystemSession();
  ~GtkWindowSystemSession() override;

  plat::Display& display() override;

 protected:
  void DispatchWaiting() override;
};

// Each test with the window system on a GTK display, and logged windows; as
// a headless logged-window test, one that leaves GDI objects behind once its
// session has ended fails.
class GtkWindowSystemTest : public ::testing::Test,
                            private GdiLeakCheck,
                            public GtkWindowSystemSession,
                            public LoggedWindows {
 protected:
  // A shown pop-up painted in `rgb` (0xRRGGBB), titled `title`; waits until
  // the screen shows it.
  HWND CreateShownWindow(const RECT& bounds, const std::string& title, std::uint32_t rgb);
};

}  // namespace test_support
