// Test-only controls of the window system and the headless display, in the
// library platform_testing that only tests and benchmarks link.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "win32/user.h"

namespace plat {

// Makes the calling thread the UI thread, as the program's entry does for
// its main thread. Every test program's main does this.
void BindUiThreadForTest();

// Makes the calling thread the UI thread, destroys every window without
// sending it a message, and forgets classes, timers, hooks, queued messages,
// input, focus and capture. The classes the platform provides are there
// again, and window DCs are the GDI's again (whatever provider a test
// installed), as at the program's start.
void ResetWindowSystemForTest();

// ResetWindowSystemForTest, then a fresh headless display: one 1920x1080
// monitor with a 1920x1040 work area (a task bar at the bottom), clock at 0.
void InstallHeadlessDisplayForTest();

// GDI objects alive now, stock objects aside; tests compare it before and
// after to find leaked handles.
std::size_t LiveGdiObjectCountForTest();

// The headless clock (the time GetTickCount and message times read).
void AdvanceClockForTest(std::uint64_t ms);
std::uint64_t ClockForTest();

// Replaces the headless display's one monitor.
void SetScreenForTest(const RECT& monitor, const RECT& work_area);

// What the headless display was told about a top-level window.
struct DisplayWindowStateForTest {
  RECT bounds{};
  bool visible = false;
  bool active = false;  // the display's keyboard focus
  HWND owner = nullptr;
  std::u16string title;
  int opacity = 255;
  bool per_pixel_alpha = false;
  bool whole_shape = true;
  std::vector<RECT> shape;
  HCURSOR cursor = nullptr;  // as LoadCursorW(nullptr, IDC_...) answers
  bool pointer_grabbed = false;
  int present_count = 0;
  RECT last_present_damage{};       // window coordinates
  std::uint64_t presented_pixels = 0;  // copied by every Present so far
};

// False when the window has no headless display window (a child window, a
// destroyed window, or another display).
bool GetDisplayWindowStateForTest(HWND hwnd, DisplayWindowStateForTest* state);

// The pixels the window presented last, 0xAARRGGBB, top row first: its
// surface, or for a window that presents per-pixel alpha its layered image
// (premultiplied).
bool ReadPresentedPixelsForTest(HWND hwnd, std::vector<std::uint32_t>* pixels, int* width, int* height);

// What a compositing screen shows at a point of the headless display,
// 0xRRGGBB: the shown top-level windows from the bottom of the stacking up
// over a black desktop, cut to their shapes, their per-pixel alpha and
// opacity blended.
std::uint32_t ScreenPixelForTest(POINT screen);

// How often the message loop blocked with no deadline, and how often it
// jumped the clock to a due timer instead of waiting.
int BlockingWaitsForTest();
int ClockJumpsForTest();

}  // namespace plat
