// Window rectangles, coordinate mapping, hit testing by position, metrics.
#include <algorithm>

#include "core/core_state.h"
#include "core/window_ops.h"
#include "win32/kernel.h"

namespace plat {

namespace {

// The right and bottom edges are outside: a rectangle from 0 to 10 holds 9 but not 10, so
// neighbours that touch never both claim a pixel.
bool Contains(const RECT& rect, POINT point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

// Descends to the deepest visible child under the point. A point outside the client area belongs
// to `window` itself, so children are not tried there. The first child whose shape holds the point
// wins, and later siblings are not looked at.
Window* ChildAt(Window* window, POINT screen, bool enabled_only) {
  if (!Contains(window->ScreenClientRect(), screen)) return window;
  for (Window* child : window->children) {
    if (!(child->style & WS_VISIBLE) || !ShapeContains(child, screen)) continue;
    // A disabled child gives the point to its parent; siblings behind it do not get a chance.
    if (enabled_only && !child->IsEnabled()) return window;
    return ChildAt(child, screen, enabled_only);
  }
  return window;
}

RECT DesktopRect() { return ToRect(PrimaryMonitor().bounds); }

}  // namespace

// Finds the window at a screen position, starting from the first top-level window that is visible,
// not being destroyed and shaped to include the point. With `enabled_only`, a disabled top-level
// window ends the search with null instead of letting the point through to what is behind it.
Window* WindowAtPoint(POINT screen, bool enabled_only) {
  for (Window* top : Desktop()->children) {
    if (!(top->style & WS_VISIBLE) || top->destroying || !ShapeContains(top, screen)) continue;
    if (enabled_only && !top->IsEnabled()) return nullptr;
    return ChildAt(top, screen, enabled_only);
  }
  return nullptr;
}

}  // namespace plat

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  plat::Window* window = plat::UiWindow(hwnd);
  if (!window || !rect) return FALSE;
  *rect = window->IsDesktop() ? plat::DesktopRect() : window->ScreenWindowRect();
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
  plat::Window* window = plat::UiWindow(hwnd);
  if (!window || !rect) return FALSE;
  // Only the size survives: a client_rect from (4, 27) to (404, 327) is answered as (0, 0, 400,
  // 300).
  const RECT client = window->IsDesktop() ? plat::DesktopRect() : window->client_rect;
  *rect = RECT{0, 0, client.right - client.left, client.bottom - client.top};
  return TRUE;
}

namespace {

// The desktop counts as starting at (0, 0), so its client coordinates equal screen coordinates.
POINT ClientOrigin(const plat::Window* window) {
  if (window->IsDesktop()) return POINT{0, 0};
  const RECT client = window->ScreenClientRect();
  return POINT{client.left, client.top};
}

}  // namespace

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
  plat::Window* window = plat::UiWindow(hwnd);
  if (!window || !point) return FALSE;
  const POINT origin = ClientOrigin(window);
  point->x += origin.x;
  point->y += origin.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
  plat::Window* window = plat::UiWindow(hwnd);
  if (!window || !point) return FALSE;
  const POINT origin = ClientOrigin(window);
  point->x -= origin.x;
  point->y -= origin.y;
  return TRUE;
}

// Shifts points from one window's client coordinates to another's; a null handle on either side
// means the screen. With origins (100, 50) and (30, 20) the shift is (70, 30), so (5, 5) becomes
// (75, 35). Both handles are resolved before a point is touched, so a bad handle leaves the array
// unchanged.
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
  POINT from_origin{0, 0};
  POINT to_origin{0, 0};
  if (from) {
    plat::Window* window = plat::UiWindow(from);
    if (!window) return 0;
    from_origin = ClientOrigin(window);
  }
  if (to) {
    plat::Window* window = plat::UiWindow(to);
    if (!window) return 0;
    to_origin = ClientOrigin(window);
  }
  const int dx = from_origin.x - to_origin.x;
  const int dy = from_origin.y - to_origin.y;
  // A null array is accepted whatever the count; the caller still gets the shift.
  for (UINT i = 0; points && i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  // A shift of zero also returns 0, the same as failure, so the last error is cleared to let
  // callers tell the two apart.
  SetLastError(ERROR_SUCCESS);
  return MAKELONG(static_cast<SHORT>(dx), static_cast<SHORT>(dy));
}

HWND WindowFromPoint(POINT point) {
  if (!plat::UiThreadOrAccessDenied()) return nullptr;
  // Disabled windows are not hit: the parent of a disabled child is answered instead, and null for
  // a disabled top-level window.
  plat::Window* window = plat::WindowAtPoint(point, true);
  return window ? window->handle : nullptr;
}

namespace {

// The metrics that come from the screen: only the UI thread may ask the
// display for them.
bool IsScreenMetric(int index) {
  switch (index) {
    case SM_CXSCREEN:
    case SM_CYSCREEN:
    case SM_CXVIRTUALSCREEN:
    case SM_CYVIRTUALSCREEN:
    case SM_CXMAXTRACK:
    case SM_CYMAXTRACK:
    case SM_CXMAXIMIZED:
    case SM_CYMAXIMIZED:
    case SM_CMONITORS: return true;
    default: return false;
  }
}

// The virtual screen has the size of the primary monitor. The default branch serves SM_CMONITORS,
// the one remaining index that IsScreenMetric lets through, and reports at least 1 even if the
// display lists no monitors. An index added to IsScreenMetric needs its own case here, or it would
// return the monitor count.
int ScreenMetric(int index) {
  const plat::MonitorDesc primary = plat::PrimaryMonitor();
  const int screen_w = primary.bounds.Width();
  const int screen_h = primary.bounds.Height();
  switch (index) {
    case SM_CXSCREEN: return screen_w;
    case SM_CYSCREEN: return screen_h;
    case SM_CXVIRTUALSCREEN: return screen_w;
    case SM_CYVIRTUALSCREEN: return screen_h;
    case SM_CXMAXTRACK: return screen_w + 12;
    case SM_CYMAXTRACK: return screen_h + 12;
    case SM_CXMAXIMIZED: return primary.work_area.Width() + 8;
    case SM_CYMAXIMIZED: return primary.work_area.Height() + 8;
    default: return static_cast<int>(std::max<std::size_t>(plat::CurrentDisplay().Monitors().size(), 1));
  }
}

}  // namespace

int GetSystemMetrics(int index) {
  // Only these metrics need the UI thread. The fixed values below can be asked for from any
  // thread, and an unknown index gives 0.
  if (IsScreenMetric(index)) return plat::UiThreadOrAccessDenied() ? ScreenMetric(index) : 0;
  switch (index) {
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return 17;
    case SM_CYCAPTION: return 23;
    case SM_CYSMCAPTION: return 17;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CXSIZE:
    case SM_CYSIZE: return 23;
    case SM_CXMIN: return 112;
    case SM_CYMIN: return 27;
    case SM_CXMINTRACK: return 136;
    case SM_CYMINTRACK: return 39;
    case SM_CXMINIMIZED: return 160;
    case SM_CYMINIMIZED: return 28;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_CXDRAG:
    case SM_CYDRAG: return 4;
    case SM_MOUSEPRESENT: return 1;
    case SM_CMOUSEBUTTONS: return 3;
    default: return 0;
  }
}
