// The active top-level window, the keyboard focus and the mouse capture.
#include "core/core_state.h"
#include "core/window_ops.h"
#include "win32/kernel.h"

namespace plat {

namespace {

// Says whether `window` may take over activation while `leaving` goes. A null window is refused,
// so callers can pass an owner without checking it first. The owner chain is followed to its end
// because an indirect owner that is leaving rules the window out as well.
bool CanActivate(const Window* window, const Window* leaving) {
  if (!window || window == leaving || window->destroying || !window->IsTopLevel()) return false;
  if (!(window->style & WS_VISIBLE) || !window->IsEnabled() || window->IsMinimized()) return false;
  if (window->ex_style & WS_EX_NOACTIVATE) return false;
  for (const Window* o = window->owner; o; o = o->owner) {
    if (o == leaving) return false;  // goes away or hides with the leaving window
  }
  return true;
}

// True when the focus is on `window` itself or on a window below it. With no live focus window the
// answer is false.
bool FocusIsIn(const Window* window) {
  const Window* focus = LiveWindow(Core().focus);
  return focus && (focus == window || focus->IsDescendantOf(window));
}

Window* TopLevelOfCapture() {
  Window* capture = LiveWindow(Core().capture);
  return capture ? capture->TopLevel() : nullptr;
}

// Does nothing for a null window or one without a display, so the capture code can pass on a
// failed lookup unchecked.
void Grab(Window* top_level, bool grab) {
  if (top_level && top_level->display) top_level->display->GrabPointer(grab);
}

}  // namespace

// Switches activation to the top-level window above `window`; null leaves nothing active. The new
// handle is stored before the first message goes out, so a handler that asks already sees the new
// state. Each message can run code that destroys windows or activates another one, so handles are
// looked up again between sends.
void ActivateWindow(Window* window, int how, bool from_display) {
  CoreState& core = Core();
  if (window) window = window->TopLevel();
  const HWND new_hwnd = window ? window->handle : nullptr;
  if (core.active == new_hwnd) return;
  const HWND old_hwnd = core.active;
  core.active = new_hwnd;
  if (window) PlaceInZOrder(window, HWND_TOP);

  if (Window* old = LiveWindow(old_hwnd)) {
    SendTo(old, WM_NCACTIVATE, FALSE, reinterpret_cast<LPARAM>(new_hwnd));
    // The WM_NCACTIVATE handler may have destroyed the window, so the pointer is fetched again
    // before its second message.
    if ((old = LiveWindow(old_hwnd))) {
      SendTo(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, old->IsMinimized() ? 1 : 0),
             reinterpret_cast<LPARAM>(new_hwnd));
    }
  }
  if (core.active != new_hwnd) return;  // a handler activated something else
  if (window && LiveWindow(new_hwnd)) {
    // When the display itself reported the change, it is not asked to activate the window again.
    if (!from_display && window->display) window->display->Activate();
    SendTo(window, WM_NCACTIVATE, TRUE, reinterpret_cast<LPARAM>(old_hwnd));
    if (LiveWindow(new_hwnd)) {
      SendTo(window, WM_ACTIVATE, MAKEWPARAM(how, window->IsMinimized() ? 1 : 0),
             reinterpret_cast<LPARAM>(old_hwnd));
    }
  }
  // The focus never stays in a window that is no longer active.
  if (Window* old = LiveWindow(old_hwnd); old && core.active != old_hwnd && FocusIsIn(old)) {
    // Reached only if the WM_ACTIVATE handlers did not move the focus out of the old window. The
    // focus is cleared before WM_KILLFOCUS is sent, so the handler finds no focus, and the zero
    // wParam names no successor.
    const HWND focus = core.focus;
    core.focus = nullptr;
    if (Window* focused = LiveWindow(focus)) SendTo(focused, WM_KILLFOCUS, 0, 0);
  }
}

// Hands activation on when `leaving` is the active window, and does nothing otherwise. Its owner
// is preferred, then the first desktop child that qualifies; if there is none, `next` stays null
// and nothing is active.
void ActivateAnotherThan(Window* leaving) {
  CoreState& core = Core();
  if (core.active != leaving->handle) return;
  Window* next = nullptr;
  if (CanActivate(leaving->owner, leaving)) {
    next = leaving->owner;
  } else {
    for (Window* candidate : Desktop()->children) {
      if (CanActivate(candidate, leaving)) {
        next = candidate;
        break;
      }
    }
  }
  ActivateWindow(next, WA_ACTIVE, false);
}

// Moves the focus, activating the top-level window first if needed, and answers the focus held
// before the call, even when a handler redirects it on the way.
HWND SetFocusTo(Window* window) {
  CoreState& core = Core();
  const HWND previous = core.focus;
  const HWND new_hwnd = window ? window->handle : nullptr;
  if (previous == new_hwnd) return previous;
  if (window) {
    Window* top = window->TopLevel();
    if (core.active != top->handle) {
      ActivateWindow(top, WA_ACTIVE, false);
      // A WM_ACTIVATE handler may already have put the focus here, or destroyed the window; either
      // way nothing is left to send.
      if (core.focus == new_hwnd || !LiveWindow(new_hwnd)) return previous;
    }
  }
  // Read again instead of using `previous`: activation may have cleared or moved the focus, and
  // WM_KILLFOCUS must go to the present holder.
  const HWND old_hwnd = core.focus;
  core.focus = new_hwnd;
  if (Window* old = LiveWindow(old_hwnd)) SendTo(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(new_hwnd), 0);
  // If the WM_KILLFOCUS handler moved the focus elsewhere, a WM_SETFOCUS here would be out of
  // date.
  if (Window* now = LiveWindow(new_hwnd); now && core.focus == new_hwnd) {
    SendTo(now, WM_SETFOCUS, reinterpret_cast<WPARAM>(old_hwnd), 0);
  }
  return previous;
}

void SetCaptureTo(Window* window) {
  CoreState& core = Core();
  const HWND old_hwnd = core.capture;
  if (old_hwnd == window->handle) return;
  // Must come before core.capture is overwritten, because the lookup starts from that field.
  Window* old_top = TopLevelOfCapture();
  core.capture = window->handle;
  Window* new_top = window->TopLevel();
  // The pointer grab belongs to the top-level window, so passing the capture between two of its
  // children leaves the grab alone.
  if (old_top != new_top) {
    Grab(old_top, false);
    Grab(new_top, true);
  }
  if (Window* old = LiveWindow(old_hwnd)) SendTo(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(window->handle));
}

// A null `hwnd` releases whichever window holds the capture; otherwise only that window's own
// capture is released.
void ReleaseCaptureFrom(HWND hwnd) {
  CoreState& core = Core();
  if (!core.capture || (hwnd && core.capture != hwnd)) return;
  const HWND old_hwnd = core.capture;
  // The grab is dropped while core.capture still names the window; once it is cleared, the
  // top-level window could not be found.
  Grab(TopLevelOfCapture(), false);
  core.capture = nullptr;
  if (Window* old = LiveWindow(old_hwnd)) SendTo(old, WM_CAPTURECHANGED, 0, 0);
}

// Clears the fields that hold this window's handle, without sending focus, activation or capture
// messages from here.
void ForgetWindowReferences(Window* window) {
  CoreState& core = Core();
  const HWND hwnd = window->handle;
  if (core.active == hwnd) core.active = nullptr;
  if (core.focus == hwnd) core.focus = nullptr;
  if (core.capture == hwnd) {
    Grab(window->TopLevel(), false);
    core.capture = nullptr;
  }
  TrackingForget(hwnd);
  InputState& input = core.input;
  if (input.pointer_window == hwnd) input.pointer_window = nullptr;
  if (input.pointer_target == hwnd) input.pointer_target = nullptr;
  // Resetting the whole record also clears `armed`, so no half-finished double click remains.
  if (input.double_click.window == hwnd) input.double_click = DoubleClickState{};
}

}  // namespace plat

using plat::Core;

HWND SetFocus(HWND hwnd) {
  if (!hwnd) {
    if (!plat::UiThreadOrAccessDenied()) return nullptr;
    return plat::SetFocusTo(nullptr);
  }
  plat::Window* window = plat::UiWindow(hwnd);
  if (!window || window->IsDesktop()) return nullptr;
  return plat::SetFocusTo(window);
}

HWND GetFocus() { return plat::OnUiThread() ? Core().focus : nullptr; }

HWND SetActiveWindow(HWND hwnd) {
  if (!plat::UiThreadOrAccessDenied()) return nullptr;
  const HWND previous = Core().active;
  if (!hwnd) {
    // With no window to activate, WA_INACTIVE reaches no message; it only fills the parameter.
    plat::ActivateWindow(nullptr, WA_INACTIVE, false);
    return previous;
  }
  plat::Window* window = plat::UiWindow(hwnd);
  if (!window || window->IsDesktop()) return nullptr;
  plat::ActivateWindow(window, WA_ACTIVE, false);
  return previous;
}

HWND GetActiveWindow() { return plat::OnUiThread() ? Core().active : nullptr; }

BOOL SetForegroundWindow(HWND hwnd) {
  plat::Window* window = plat::UiWindow(hwnd);
  if (!window || window->IsDesktop()) return FALSE;
  plat::Window* top = window->TopLevel();
  if (Core().active == top->handle) {
    // ActivateWindow returns early for the window that is already active, so the display has to be
    // asked here.
    if (top->display) top->display->Activate();
    return TRUE;
  }
  plat::ActivateWindow(top, WA_ACTIVE, false);
  return TRUE;
}

HWND GetForegroundWindow() { return plat::UiThreadOrAccessDenied() ? Core().active : nullptr; }

HWND SetCapture(HWND hwnd) {
  plat::Window* window = plat::UiWindow(hwnd);
  if (!window || window->IsDesktop()) return nullptr;
  const HWND previous = Core().capture;
  plat::SetCaptureTo(window);
  return previous;
}

BOOL ReleaseCapture() {
  if (!plat::UiThreadOrAccessDenied()) return FALSE;
  plat::ReleaseCaptureFrom(nullptr);
  return TRUE;
}

HWND GetCapture() { return plat::OnUiThread() ? Core().capture : nullptr; }
