// ShowWindow: visibility, minimising, maximising and restoring. Minimised
// top-level windows move to the platform's parking place (-32000, -32000);
// their owned windows hide meanwhile and come back on restore.
#include "core/core_state.h"
#include "core/window_ops.h"
#include "win32/kernel.h"

namespace plat {

namespace {

constexpr int kMinimizedPosition = -32000;

RECT MinimizedRect(const Window* window) {
  const int cx = GetSystemMetrics(SM_CXMINIMIZED);
  const int cy = GetSystemMetrics(SM_CYMINIMIZED);
  // A child is parked at the bottom left of its parent's client area, in client coordinates. With
  // a client height of 100 and cy of 20, it gets top 80 and bottom 100.
  if (window->IsChildWindow()) {
    const RECT parent = window->parent->client_rect;
    const int bottom = parent.bottom - parent.top;
    return RECT{0, bottom - cy, cx, bottom};
  }
  return RECT{kMinimizedPosition, kMinimizedPosition, kMinimizedPosition + cx, kMinimizedPosition + cy};
}

void NotifyShowing(Window* window, bool show, LPARAM reason) {
  // WM_SHOWWINDOW goes out only when visibility really changes, so minimising a window that is
  // already visible sends none.
  if (((window->style & WS_VISIBLE) != 0) != show) SendTo(window, WM_SHOWWINDOW, show ? TRUE : FALSE, reason);
}

void Place(Window* window, const RECT& rect, bool activate) {
  // Converts edges to position and size, and always shows the window; without activate,
  // SWP_NOACTIVATE is added.
  SetWindowPosInternal(window, HWND_TOP, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                       SWP_FRAMECHANGED | SWP_SHOWWINDOW | (activate ? 0u : static_cast<UINT>(SWP_NOACTIVATE)),
                       false);
}

void Minimize(Window* window, bool activate) {
  const HWND hwnd = window->handle;
  // Skipped for a window that is already minimised; otherwise its parking position would be saved
  // as normal_rect and the real placement lost.
  if (!window->IsMinimized()) {
    window->restore_to_maximized = window->IsMaximized();
    // A maximised window keeps the normal_rect saved earlier, since its current rectangle is the
    // maximised one.
    if (!window->IsMaximized()) window->normal_rect = window->window_rect;
    window->style = (window->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
  }
  NotifyShowing(window, true, 0);
  // The WM_SHOWWINDOW handler may have destroyed the window, so the handle is checked before the
  // pointer is used again.
  if (!LiveWindow(hwnd)) return;
  Place(window, MinimizedRect(window), activate);
  if (!LiveWindow(hwnd)) return;
  ShowOwnedWindows(window, false);
  if (!activate) ActivateAnotherThan(window);
}

void Maximize(Window* window, bool activate) {
  const HWND hwnd = window->handle;
  // Read before the style changes below, because it decides at the end whether the owned windows
  // hidden by Minimize come back.
  const bool was_minimized = window->IsMinimized();
  // Only a window in its normal state has a rectangle worth saving; in the other two states
  // normal_rect already holds it.
  if (!window->IsMinimized() && !window->IsMaximized()) window->normal_rect = window->window_rect;
  const RECT rect = MaximizedRect(window);
  if (!LiveWindow(hwnd)) return;
  window->style = (window->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
  NotifyShowing(window, true, 0);
  if (!LiveWindow(hwnd)) return;
  Place(window, rect, activate);
  if (was_minimized && LiveWindow(hwnd)) ShowOwnedWindows(window, true);
}

void ShowAsIs(Window* window, bool activate) {
  const HWND hwnd = window->handle;
  NotifyShowing(window, true, 0);
  if (!LiveWindow(hwnd)) return;
  // Position and size stay as they are. Without activation the z-order is kept too, so the window
  // appears where it already stood in the stack.
  SetWindowPosInternal(window, HWND_TOP, 0, 0, 0, 0,
                       SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE |
                           (activate ? 0u : static_cast<UINT>(SWP_NOACTIVATE | SWP_NOZORDER)),
                       false);
}

// `to_previous`: a minimised window that was maximised becomes maximised again.
void Restore(Window* window, bool activate, bool to_previous) {
  const HWND hwnd = window->handle;
  if (window->IsMinimized()) {
    // Maximise, minimise, then SW_RESTORE ends maximised again, whereas SW_SHOWNORMAL passes false
    // and goes on to normal_rect.
    if (to_previous && window->restore_to_maximized) {
      Maximize(window, activate);
      return;
    }
    window->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    NotifyShowing(window, true, 0);
    if (!LiveWindow(hwnd)) return;
    Place(window, window->normal_rect, activate);
    if (LiveWindow(hwnd)) ShowOwnedWindows(window, true);
    return;
  }
  // No owned windows are brought back here, because only minimising hides them.
  if (window->IsMaximized()) {
    window->style &= ~WS_MAXIMIZE;
    NotifyShowing(window, true, 0);
    if (!LiveWindow(hwnd)) return;
    Place(window, window->normal_rect, activate);
    return;
  }
  ShowAsIs(window, activate);
}

}  // namespace

void ShowOwnedWindows(Window* owner, bool show) {
  // Handles are gathered before anything is sent, since the messages below run window code that
  // can alter the desktop's child list.
  std::vector<HWND> owned;
  for (Window* top : Desktop()->children) {
    if (top->owner == owner) owned.push_back(top->handle);
  }
  for (HWND hwnd : owned) {
    Window* window = LiveWindow(hwnd);
    if (!window || window->destroying) continue;
    // Only windows visible now are hidden and marked. One the application had hidden itself stays
    // unmarked and so remains hidden when the owner is restored.
    if (!show && (window->style & WS_VISIBLE)) {
      SendTo(window, WM_SHOWWINDOW, FALSE, SW_PARENTCLOSING);
      if (!(window = LiveWindow(hwnd))) continue;
      SetWindowPosInternal(window, nullptr, 0, 0, 0, 0,
                           SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE, false);
      if ((window = LiveWindow(hwnd))) window->hidden_with_owner = true;
    } else if (show && window->hidden_with_owner && !(window->style & WS_VISIBLE)) {
      // Cleared before the message goes out, so the mark is used up even if the handler destroys
      // the window or shows it itself.
      window->hidden_with_owner = false;
      SendTo(window, WM_SHOWWINDOW, TRUE, SW_PARENTOPENING);
      if (!(window = LiveWindow(hwnd))) continue;
      SetWindowPosInternal(window, nullptr, 0, 0, 0, 0,
                           SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE, false);
    }
  }
}

}  // namespace plat

BOOL ShowWindow(HWND hwnd, int command) {
  plat::Window* window = plat::UiWindow(hwnd);
  if (!window || window->IsDesktop()) return FALSE;
  // The return value reports the visibility before the call, not success, so it is read before any
  // message can change it.
  const BOOL was_visible = (window->style & WS_VISIBLE) ? TRUE : FALSE;
  // An explicit command overrides hiding by the owner. If an owned window was hidden with its
  // owner and then gets SW_HIDE, the call returns early below, yet restoring the owner no longer
  // reveals it.
  window->hidden_with_owner = false;
  switch (command) {
    case SW_HIDE:
      if (!was_visible) return FALSE;
      plat::SendTo(window, WM_SHOWWINDOW, FALSE, 0);
      // Looked up again because the WM_SHOWWINDOW handler may have destroyed the window.
      if ((window = plat::LiveWindow(hwnd))) {
        plat::SetWindowPosInternal(window, nullptr, 0, 0, 0, 0,
                                   SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE, false);
      }
      break;
    case SW_SHOWMINIMIZED:
      plat::Minimize(window, true);
      break;
    // These three minimise without activating the window, and Minimize then passes activation
    // elsewhere.
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
      plat::Minimize(window, false);
      break;
    case SW_SHOWMAXIMIZED:
      plat::Maximize(window, true);
      break;
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
      plat::Restore(window, true, false);
      break;
    case SW_RESTORE:
      plat::Restore(window, true, true);
      break;
    // Only a minimised window is restored here; a maximised one is shown as it is and stays
    // maximised.
    case SW_SHOWNOACTIVATE:
      if (window->IsMinimized()) {
        plat::Restore(window, false, true);
      } else {
        plat::ShowAsIs(window, false);
      }
      break;
    case SW_SHOW:
      plat::ShowAsIs(window, true);
      break;
    // Keeps the current state, so unlike SW_SHOWNOACTIVATE it leaves a minimised window minimised.
    case SW_SHOWNA:
      plat::ShowAsIs(window, false);
      break;
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
  }
  return was_visible;
}

BOOL IsZoomed(HWND hwnd) {
  plat::Window* window = plat::UiWindow(hwnd);
  return window && window->IsMaximized() ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd) {
  plat::Window* window = plat::UiWindow(hwnd);
  return window && window->IsMinimized() ? TRUE : FALSE;
}
