// The interactive move and resize that a press on the caption or a sizing
// border starts. It runs in the core over pointer input and capture (so it
// needs no window manager): a nested loop follows the pointer until the
// button is released; Escape puts the window back.
#include <algorithm>

#include "core/core_state.h"
#include "core/window_ops.h"
#include "win32/kernel.h"

namespace plat {

namespace {

// Runs a drag as a nested message loop that ends on button release, Enter, Escape, a quit request,
// or loss of the capture or the window. Follow works out each rectangle from the window and
// pointer at the start, not from the last step, so clamping does not add up over the drag.
// Messages sent on the way can destroy the window, so the loop keeps the handle and asks
// LiveWindow again after each of them. WM_ENTERSIZEMOVE comes before everything else, and
// WM_EXITSIZEMOVE last if the window still lives.
struct Edges {
  bool left = false;
  bool top = false;
  bool right = false;
  bool bottom = false;
};

Edges EdgesOf(WPARAM command) {
  // The low four bits of the command name the edge: SC_SIZE + WMSZ_RIGHT is 0xF002, which gives
  // the right edge. A move has none.
  switch (command & 0x000F) {
    case WMSZ_LEFT: return {true, false, false, false};
    case WMSZ_RIGHT: return {false, false, true, false};
    case WMSZ_TOP: return {false, true, false, false};
    case WMSZ_TOPLEFT: return {true, true, false, false};
    case WMSZ_TOPRIGHT: return {false, true, true, false};
    case WMSZ_BOTTOM: return {false, false, false, true};
    case WMSZ_BOTTOMLEFT: return {true, false, false, true};
    case WMSZ_BOTTOMRIGHT: return {false, false, true, true};
    default: return {};
  }
}

// The window rectangle (screen) for the pointer at `point`.
RECT Follow(const RECT& start_rect, POINT start, POINT point, bool sizing, const Edges& edges, const MINMAXINFO& limits) {
  const int dx = point.x - start.x;
  const int dy = point.y - start.y;
  RECT rect = start_rect;
  if (!sizing) {
    OffsetRect(&rect, dx, dy);
    return rect;
  }
  const int min_w = limits.ptMinTrackSize.x;
  // std::clamp needs its low bound not to exceed the high one; where they conflict the minimum
  // wins.
  const int max_w = std::max<int>(limits.ptMaxTrackSize.x, min_w);
  const int min_h = limits.ptMinTrackSize.y;
  const int max_h = std::max<int>(limits.ptMaxTrackSize.y, min_h);
  // The opposite edge stays put. A window 400 wide with a minimum of 120, its left edge dragged
  // 350 to the right, would be 50 wide; it is held at 120 and `left` becomes right - 120.
  if (edges.left) rect.left = rect.right - std::clamp<int>(start_rect.right - start_rect.left - dx, min_w, max_w);
  if (edges.right) rect.right = rect.left + std::clamp<int>(start_rect.right - start_rect.left + dx, min_w, max_w);
  if (edges.top) rect.top = rect.bottom - std::clamp<int>(start_rect.bottom - start_rect.top - dy, min_h, max_h);
  if (edges.bottom) rect.bottom = rect.top + std::clamp<int>(start_rect.bottom - start_rect.top + dy, min_h, max_h);
  return rect;
}

void MoveTo(Window* window, RECT screen_rect) {
  const RECT current = window->ScreenWindowRect();
  const int dx = screen_rect.left - current.left;
  const int dy = screen_rect.top - current.top;
  // SetWindowPosInternal takes parent coordinates, so the screen movement is added to the place in
  // the parent: a child at 20, shown at x = 320 and wanted at 330, goes to 30.
  const RECT& in_parent = window->window_rect;
  SetWindowPosInternal(window, nullptr, in_parent.left + dx, in_parent.top + dy, screen_rect.right - screen_rect.left,
                       screen_rect.bottom - screen_rect.top, SWP_NOZORDER | SWP_NOACTIVATE, false);
}

bool IsMouseMessage(UINT message) {
  return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

bool IsKeyMessage(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }

}  // namespace

void RunMoveSizeLoop(Window* window, WPARAM command, POINT start) {
  CoreState& core = Core();
  const HWND hwnd = window->handle;
  // Only a press that is still held drags; a late or synthetic one does not.
  if (!core.input.sync_keys.IsDown(VK_LBUTTON) || core.in_move_size_loop) return;
  const bool sizing = (command & 0xFFF0) == SC_SIZE;
  const Edges edges = EdgesOf(command);
  SendTo(window, WM_ENTERSIZEMOVE, 0, 0);
  if (!(window = LiveWindow(hwnd))) return;
  const MINMAXINFO limits = sizing ? QueryMinMaxInfo(window) : MINMAXINFO{};
  if (!(window = LiveWindow(hwnd))) return;
  const RECT start_rect = window->ScreenWindowRect();
  // Set after the early returns above, so none of them can leave it set and block later drags.
  core.in_move_size_loop = true;
  SetCaptureTo(window);

  const auto apply = [&](POINT point) {
    Window* live = LiveWindow(hwnd);
    if (!live) return;
    RECT rect = Follow(start_rect, start, point, sizing, edges, limits);
    // The handler gets the address of `rect` and may change it; the window goes where the handler
    // left it.
    SendTo(live, sizing ? WM_SIZING : WM_MOVING, sizing ? (command & 0x000F) : 0, reinterpret_cast<LPARAM>(&rect));
    if ((live = LiveWindow(hwnd))) MoveTo(live, rect);
  };

  for (;;) {
    // If another window takes the capture the drag ends, and the window stays at its last place.
    if (!LiveWindow(hwnd) || core.capture != hwnd) break;
    MSG msg;
    // Unfiltered, so painting and timers of other windows go on during the drag.
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // leave the quit for the outer loop
      break;
    }
    if (got < 0) break;
    if (msg.hwnd == hwnd && msg.message == WM_MOUSEMOVE) {
      // `pt` is in screen coordinates like `start`. The coordinates in lParam are relative to the
      // client area, which moves along with the window.
      apply(msg.pt);
    } else if (msg.hwnd == hwnd && msg.message == WM_LBUTTONUP) {
      // The release may be at a point that no move message reported.
      apply(msg.pt);
      break;
    } else if (IsKeyMessage(msg.message)) {
      if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
        if (Window* live = LiveWindow(hwnd)) MoveTo(live, start_rect);
        break;
      }
      if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) break;
    } else if (!IsMouseMessage(msg.message)) {
      // Mouse messages not handled above, and all keys, are swallowed; the rest goes to its window
      // as usual.
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }

  // Cleared before WM_EXITSIZEMOVE, so its handler can start a new drag.
  core.in_move_size_loop = false;
  if (core.capture == hwnd) ReleaseCaptureFrom(hwnd);
  if (Window* live = LiveWindow(hwnd)) SendTo(live, WM_EXITSIZEMOVE, 0, 0);
}

}  // namespace plat
