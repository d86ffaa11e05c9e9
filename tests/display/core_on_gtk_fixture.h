// The window system itself on the GTK display: windows made through the
// platform's API, their messages pumped as a program does, and what another
// X client sees of them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "tests/support/x11/X11Probe.h"
#include "win32/win32.h"

namespace plat::test {

// Answers a message of a test window before the default (which paints the
// window in its colour); nullopt lets the default have it.
using WindowHandler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

class CoreOnGtkTest : public testing::Test {
 protected:
  // Generous: sanitizer builds start and draw slowly.
  static constexpr std::uint64_t kPatienceMs = 15000;

  void SetUp() override;
  void TearDown() override;

  // A shown pop-up window painted in `rgb` (0xRRGGBB); waits until the
  // screen shows it.
  HWND CreateShownWindow(const RECT& bounds, const std::string& title, std::uint32_t rgb);
  static void SetHandler(WindowHandler handler);

  // Retrieves and dispatches messages, waiting for the display in between,
  // until `done` holds; false on running out of patience.
  bool PumpUntil(const std::function<bool()>& done, std::uint64_t patience_ms = kPatienceMs);
  // Input through XTEST.
  static void Xdotool(const std::string& arguments);

  X11Probe probe_;
};

}  // namespace plat::test
