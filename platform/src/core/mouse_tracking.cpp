// TrackMouseEvent: WM_MOUSEHOVER once the pointer rests for the hover time,
// WM_MOUSELEAVE once it leaves the tracked window (or its client area).
#include <cstdlib>
#include <limits>

#include "core/core_state.h"
#include "core/window_ops.h"
#include "win32/kernel.h"

namespace plat {

namespace {

// Keeps the one tracking request, held in the input state, that TrackMouseEvent arms, queries or
// cancels. TrackingOnPointer compares the pointer's place with it, ends it with a leave message
// when window or area differ, and restarts the hover clock when the pointer strays. HoverDeadline
// bounds the message loop's wait, and PostDueHover, run on each pass of retrieval, posts the hover
// when its time is up. A null window in the record means that nothing is tracked.
constexpr DWORD kDefaultHoverMs = 400;
constexpr int kHoverSlop = 2;  // half of the platform's 4-pixel hover rectangle

void PostLeave(const MouseTracking& tracking) {
  if (tracking.leave && LiveWindow(tracking.window)) {
    PostTo(tracking.window, tracking.nonclient ? WM_NCMOUSELEAVE : WM_MOUSELEAVE, 0, 0);
  }
}

}  // namespace

void TrackingOnPointer(Window* target, bool nonclient) {
  InputState& input = Core().input;
  MouseTracking& tracking = input.tracking;
  if (!tracking.window) return;
  // A null target counts as leaving, and so does crossing between client area and frame of the
  // same window.
  if (!target || tracking.window != target->handle || tracking.nonclient != nonclient) {
    PostLeave(tracking);
    // Cleared after PostLeave has read it. A request yields one leave at most; the window must ask
    // again for another.
    tracking = MouseTracking{};
    return;
  }
  // Measured from the anchor, not from the last position: with the anchor at x = 100, 98 to 102
  // still rests, while 103 becomes the new anchor and restarts the clock.
  if (tracking.hover && (std::abs(input.cook_cursor.x - tracking.hover_anchor.x) > kHoverSlop ||
                         std::abs(input.cook_cursor.y - tracking.hover_anchor.y) > kHoverSlop)) {
    tracking.hover_anchor = input.cook_cursor;
    tracking.hover_start_ms = NowMs();
  }
}

void TrackingPointerLeft() {
  MouseTracking& tracking = Core().input.tracking;
  if (!tracking.window) return;
  PostLeave(tracking);
  tracking = MouseTracking{};
}

// Drops the request without posting a leave.
void TrackingForget(HWND hwnd) {
  MouseTracking& tracking = Core().input.tracking;
  if (tracking.window == hwnd) tracking = MouseTracking{};
}

// The largest value stands for no hover pending, so the minimum taken in WaitForMoreMessages falls
// to the timers. A start of 1000 with 400 ms gives 1400.
std::uint64_t HoverDeadline() {
  const MouseTracking& tracking = Core().input.tracking;
  if (!tracking.window || !tracking.hover) return std::numeric_limits<std::uint64_t>::max();
  return tracking.hover_start_ms + tracking.hover_ms;
}

void PostDueHover() {
  InputState& input = Core().input;
  MouseTracking& tracking = input.tracking;
  if (!tracking.window || !tracking.hover || NowMs() < HoverDeadline()) return;
  Window* window = LiveWindow(tracking.window);
  if (!window) {
    tracking = MouseTracking{};
    return;
  }
  if (tracking.nonclient) {
    // The frame variant carries the hit code and screen coordinates; the client variant below
    // carries key bits and client coordinates.
    PostTo(window->handle, WM_NCMOUSEHOVER, static_cast<WPARAM>(input.pointer_hit),
           MAKELPARAM(input.cook_cursor.x, input.cook_cursor.y));
  } else {
    const RECT client = window->ScreenClientRect();
    PostTo(window->handle, WM_MOUSEHOVER, input.cook_keys.MouseKeyBits(),
           MAKELPARAM(input.cook_cursor.x - client.left, input.cook_cursor.y - client.top));
  }
  // Disarmed at once, or the next pass of retrieval would post another hover. The record lives on
  // only while a leave is still wanted.
  tracking.hover = false;
  if (!tracking.leave) tracking = MouseTracking{};
}

}  // namespace plat

BOOL TrackMouseEvent(LPTRACKMOUSEEVENT track) {
  if (!plat::UiThreadOrAccessDenied()) return FALSE;
  if (!track || track->cbSize != sizeof(TRACKMOUSEEVENT)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  plat::InputState& input = plat::Core().input;
  plat::MouseTracking& tracking = input.tracking;
  if (track->dwFlags & TME_QUERY) {
    track->dwFlags = tracking.window ? ((tracking.hover ? TME_HOVER : 0u) | (tracking.leave ? TME_LEAVE : 0u) |
                                        (tracking.nonclient ? TME_NONCLIENT : 0u))
                                     : 0u;
    track->hwndTrack = tracking.window;
    track->dwHoverTime = tracking.hover_ms;
    return TRUE;
  }
  plat::Window* window = plat::UiWindow(track->hwndTrack);
  if (!window) return FALSE;
  const HWND hwnd = window->handle;
  const bool nonclient = (track->dwFlags & TME_NONCLIENT) != 0;
  if (track->dwFlags & TME_CANCEL) {
    // Cancelling something that is not tracked changes nothing and still succeeds.
    if (tracking.window == hwnd && tracking.nonclient == nonclient) {
      if (track->dwFlags & TME_HOVER) tracking.hover = false;
      if (track->dwFlags & TME_LEAVE) tracking.leave = false;
      if (!tracking.hover && !tracking.leave) tracking = plat::MouseTracking{};
    }
    return TRUE;
  }
  // A window with the capture counts as having the pointer in its client area, whatever the hit
  // code. Client tracking then needs in_client true, frame tracking needs it false.
  const bool in_client = input.pointer_hit == HTCLIENT || plat::Core().capture == hwnd;
  const bool over = input.pointer_target == hwnd && in_client != nonclient;
  // A hover asked for in this case is not armed, and a request already held stays as it is.
  if (!over) {
    // The pointer is elsewhere already: the leave comes at once.
    if (track->dwFlags & TME_LEAVE) plat::PostTo(hwnd, nonclient ? WM_NCMOUSELEAVE : WM_MOUSELEAVE, 0, 0);
    return TRUE;
  }
  // For the same window and area, new flags add to the old: a leave armed earlier survives a later
  // hover request. Otherwise the old request is replaced without a leave message.
  if (tracking.window != hwnd || tracking.nonclient != nonclient) tracking = plat::MouseTracking{};
  tracking.window = hwnd;
  tracking.nonclient = nonclient;
  if (track->dwFlags & TME_HOVER) {
    tracking.hover = true;
    tracking.hover_ms = track->dwHoverTime == HOVER_DEFAULT ? plat::kDefaultHoverMs : track->dwHoverTime;
    tracking.hover_anchor = input.cook_cursor;
    // Asking again for a hover restarts its time from now.
    tracking.hover_start_ms = plat::NowMs();
  }
  if (track->dwFlags & TME_LEAVE) tracking.leave = true;
  return TRUE;
}
