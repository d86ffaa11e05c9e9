// A GTK display on the test's X server, a delegate that records what the
// display reports, and ways to wait for it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/display.h"
#include "tests/support/x11/X11Probe.h"

namespace plat::test {

struct Reported {
  enum class Kind { kMove, kButton, kWheel, kKey, kExpose, kClose, kBounds, kFocus, kLeft };
  Kind kind = Kind::kMove;
  void* window = nullptr;
  int x = 0;
  int y = 0;
  unsigned modifiers = 0;
  PointerButton button = PointerButton::kLeft;
  bool down = false;
  int delta = 0;
  unsigned key = 0;
  std::u16string text;
  ScreenRect rect;
};

class RecordingDelegate : public DisplayDelegate {
 public:
  std::vector<Reported> events;
  // Called after each event is recorded; may run nested loops or destroy
  // windows, as the core does.
  std::function<void(const Reported&)> on_event;

  std::vector<Reported> Of(Reported::Kind kind) const;
  void Clear() { events.clear(); }

  void OnPointerMove(int x, int y, unsigned modifiers) override;
  void OnPointerButton(PointerButton button, bool down, int x, int y, unsigned modifiers) override;
  void OnWheel(int delta, int x, int y, unsigned modifiers) override;
  void OnKey(unsigned key, bool down, const std::u16string& text, unsigned modifiers) override;
  void OnExpose(void* window, const ScreenRect& rect) override;
  void OnCloseRequested(void* window) override;
  void OnBoundsChanged(void* window, const ScreenRect& bounds) override;
  void OnFocusChanged(void* window, bool focused) override;
  void OnPointerLeftDisplay() override;

 private:
  void Record(Reported event);
};

// Solid colours as presented (premultiplied B G R A in memory).
constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kGreen = 0xFF00FF00u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;
constexpr std::uint32_t kTransparent = 0x00000000u;

// A whole-window frame, filled by `colour(x, y)`.
struct TestFrame {
  int width;
  int height;
  std::vector<std::uint32_t> pixels;

  TestFrame(int w, int h, const std::function<std::uint32_t(int, int)>& colour);
  PixelView View() const { return {pixels.data(), width, height, width}; }
  ScreenRect Whole() const { return {0, 0, width, height}; }
};

class GtkDisplayTest : public testing::Test {
 protected:
  // Generous: sanitizer builds start and draw slowly.
  static constexpr std::uint64_t kPatienceMs = 15000;

  void SetUp() override;
  void TearDown() override;

  // A shown window at `bounds` presenting `frame`, titled `title`; waits
  // until X shows it.
  std::unique_ptr<DisplayWindow> ShowWindow(void* core_window, const ScreenRect& bounds, const std::string& title,
                                            const TestFrame& frame, bool activate = false);

  // Runs the display's loop until `done` holds; false on running out of
  // patience.
  bool PumpUntil(const std::function<bool()>& done, std::uint64_t patience_ms = kPatienceMs);
  // Runs the loop for a while, to see that something does not happen.
  void PumpFor(std::uint64_t ms);
  bool WaitForPixel(int x, int y, std::uint32_t rgb);
  // Runs an xdotool command line (input through XTEST).
  static void Xdotool(const std::string& arguments);

  std::unique_ptr<Display> display_;
  RecordingDelegate delegate_;
  X11Probe probe_;
};

std::u16string Utf16(const std::string& ascii);

}  // namespace plat::test
