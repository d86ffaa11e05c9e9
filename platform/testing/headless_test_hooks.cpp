/*
 * Drives and inspects the headless display on behalf of tests. The hooks reach the installed
 * display through a checked cast, so with another display in place the setters do nothing and the
 * queries answer false or 0; reading the clock works with either. Window queries go from the
 * handle to the display's own record of the window, while the screen pixel also needs the core's
 * stacking order.
 */
#include "core/core_state.h"
#include "core/window_ops.h"
#include "display/headless/headless_display.h"
#include "display/headless/headless_screen.h"
#include "display/headless/headless_window.h"
#include "platform/testing/test_hooks.h"

namespace plat {

namespace {

HeadlessDisplay* Headless() { return dynamic_cast<HeadlessDisplay*>(&CurrentDisplay()); }

HeadlessWindow* HeadlessWindowOf(HWND hwnd) {
  HeadlessDisplay* display = Headless();
  return display ? display->FindWindow(hwnd) : nullptr;
}

}  // namespace

void InstallHeadlessDisplayForTest() {
  // Comes first so that the old windows let go of their display parts before a new display takes
  // over.
  ResetWindowSystemForTest();
  InstallDisplay(CreateHeadlessDisplay());
}

void AdvanceClockForTest(std::uint64_t ms) {
  if (HeadlessDisplay* display = Headless()) display->AdvanceClock(ms);
}

std::uint64_t ClockForTest() { return CurrentDisplay().NowMs(); }

void SetScreenForTest(const RECT& monitor, const RECT& work_area) {
  HeadlessDisplay* display = Headless();
  if (!display) return;
  MonitorDesc desc;
  desc.bounds = ToScreenRect(monitor);
  desc.work_area = ToScreenRect(work_area);
  desc.primary = true;
  display->SetMonitors({desc});
}

bool GetDisplayWindowStateForTest(HWND hwnd, DisplayWindowStateForTest* state) {
  HeadlessWindow* window = HeadlessWindowOf(hwnd);
  if (!window || !state) return false;
  state->bounds = ToRect(window->bounds());
  state->visible = window->visible();
  // Headless() cannot be null here, since the window was found through it.
  state->active = Headless()->ActiveWindow() == window->core_window();
  state->owner = static_cast<HWND>(window->owner_core_window());
  state->title = window->title();
  state->opacity = window->opacity();
  state->per_pixel_alpha = window->per_pixel_alpha();
  state->whole_shape = window->whole_shape();
  // Emptied first, so a state reused between calls does not collect the rectangles of the earlier
  // one.
  state->shape.clear();
  for (const ScreenRect& rect : window->shape()) state->shape.push_back(ToRect(rect));
  state->cursor = CursorForShape(window->cursor());
  state->pointer_grabbed = window->grabbed();
  state->present_count = window->present_count();
  state->last_present_damage = ToRect(window->last_damage());
  state->presented_pixels = window->presented_pixels();
  return true;
}

bool ReadPresentedPixelsForTest(HWND hwnd, std::vector<std::uint32_t>* pixels, int* width, int* height) {
  HeadlessWindow* window = HeadlessWindowOf(hwnd);
  if (!window || !pixels || !width || !height) return false;
  *pixels = window->frame();
  *width = window->frame_width();
  *height = window->frame_height();
  return true;
}

std::uint32_t ScreenPixelForTest(POINT screen) {
  HeadlessDisplay* display = Headless();
  // Off the UI thread the core's window list is not walked; the 0 returned then looks the same as
  // a black pixel.
  if (!display || !OnUiThread()) return 0;
  // The core keeps the stacking: topmost first.
  std::vector<const HeadlessWindow*> bottom_to_top;
  const std::vector<Window*>& tops = Desktop()->children;
  // Walked backwards to get the bottom first: children {A, B, C} are composed as C, B, A. A
  // top-level window unknown to the headless display is left out.
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    if (const HeadlessWindow* window = display->FindWindow((*it)->handle)) bottom_to_top.push_back(window);
  }
  return ComposeScreenPixel(bottom_to_top, screen.x, screen.y);
}

int BlockingWaitsForTest() {
  HeadlessDisplay* display = Headless();
  return display ? display->blocking_waits() : 0;
}

int ClockJumpsForTest() {
  HeadlessDisplay* display = Headless();
  return display ? display->clock_jumps() : 0;
}

}  // namespace plat
