// Turns one raw input event into what a program sees: WM_NCHITTEST decides
// where a pointer event lands, WM_SETCURSOR and WM_MOUSEACTIVATE go out as
// the platform sends them, and the client or non-client mouse message, or the
// keystroke, joins the input queue.
#include <cstdlib>

#include "core/core_state.h"
#include "core/window_ops.h"

namespace plat {

namespace {

// The distance between a client button message and its non-client twin. It is the same for the
// left, right and middle buttons and their double clicks, so one subtraction converts them:
// WM_LBUTTONDBLCLK 0x203 - 0x160 = WM_NCLBUTTONDBLCLK 0xA3.
constexpr UINT kNonClientOffset = WM_LBUTTONDOWN - WM_NCLBUTTONDOWN;

struct ButtonMessages {
  UINT down;
  UINT up;
  UINT double_click;
};

ButtonMessages MessagesFor(PointerButton button) {
  switch (button) {
    case PointerButton::kLeft: return {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
    case PointerButton::kRight: return {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK};
    case PointerButton::kMiddle: return {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK};
  }
  return {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
}

// Each coordinate keeps its low 16 bits, so -5 is stored as 0xFFFB and reads back as -5 only when
// the receiver treats it as signed.
LPARAM PackPoint(POINT point) { return MAKELPARAM(static_cast<SHORT>(point.x), static_cast<SHORT>(point.y)); }

void Queue(const MSG& msg, bool is_key, std::u16string text = {}) {
  InputState& input = Core().input;
  CookedMessage cooked;
  cooked.msg = msg;
  // A snapshot of the key state at this event. Callers must update cook_keys before queuing, or
  // GetKeyState would lag one event behind the message.
  cooked.keys_after = input.cook_keys;
  cooked.is_key = is_key;
  cooked.text = std::move(text);
  input.cooked.push_back(std::move(cooked));
}

// The window beneath `window` at `point` for a window that answered
// HTTRANSPARENT: a lower sibling there, else the parent.
Window* WindowBeneath(Window* window, POINT point) {
  Window* parent = window->parent;
  if (!parent) return nullptr;
  // The children run from top to bottom, so siblings count only after `window` itself has been
  // passed. Hidden and disabled ones are skipped, as are those whose shape misses the point.
  bool below = false;
  for (Window* sibling : parent->children) {
    if (sibling == window) {
      below = true;
      continue;
    }
    if (!below || !(sibling->style & WS_VISIBLE) || !sibling->IsEnabled()) continue;
    if (ShapeContains(sibling, point)) return sibling;
  }
  return parent->IsDesktop() ? nullptr : parent;
}

// The target of a pointer event and its hit-test code.
Window* HitTest(POINT point, int* hit) {
  CoreState& core = Core();
  // A capture takes the pointer wherever it is and is not asked for a hit test; the event counts
  // as one in its client area.
  if (Window* capture = LiveWindow(core.capture)) {
    *hit = HTCLIENT;
    return capture;
  }
  Window* target = WindowAtPoint(point, true);
  while (target) {
    const HWND hwnd = target->handle;
    *hit = static_cast<int>(static_cast<SHORT>(SendTo(target, WM_NCHITTEST, 0, PackPoint(point))));
    // The window procedure may have destroyed its own window while answering, so the handle is
    // looked up again before `target` is used.
    if (!LiveWindow(hwnd)) return nullptr;
    if (*hit != HTTRANSPARENT) return target;
    target = WindowBeneath(target, point);
  }
  *hit = HTNOWHERE;
  return nullptr;
}

// Decides whether a press completes a double click: same window, same button, close enough in time
// and place to the armed first press. The metrics give the full width and height of the allowed
// area, hence the halves: with a metric of 4 the second press may be 2 pixels away to either side,
// but not 3.
bool IsDoubleClick(const Window* target, UINT down_message, bool client, POINT point, std::uint64_t time_ms) {
  const DoubleClickState& last = Core().input.double_click;
  if (!last.armed || last.window != target->handle || last.button_message != down_message) return false;
  if (time_ms - last.time_ms > GetDoubleClickTime()) return false;
  if (std::abs(point.x - last.point.x) > GetSystemMetrics(SM_CXDOUBLECLK) / 2) return false;
  if (std::abs(point.y - last.point.y) > GetSystemMetrics(SM_CYDOUBLECLK) / 2) return false;
  // Non-client double clicks come for every window; client ones need CS_DBLCLKS.
  return !client || (target->window_class->style & CS_DBLCLKS);
}

void CookPointer(const RawInput& raw) {
  CoreState& core = Core();
  InputState& input = core.input;
  // Kept for CookKey as well, which stamps keystrokes with the position of the last pointer event
  // cooked.
  input.cook_cursor = raw.point;
  ApplyModifiersForCooking(input.cook_keys, raw.modifiers, 0);
  // Set before MouseKeyBits is read, so a press message includes its own button in wParam and a
  // release message no longer does.
  if (raw.kind == RawInput::Kind::kPointerButton) input.cook_keys.Set(VirtualKeyOfButton(raw.button), raw.down);

  const bool captured = LiveWindow(core.capture) != nullptr;
  int hit = HTNOWHERE;
  Window* target = HitTest(raw.point, &hit);
  // Recorded before any WM_SETCURSOR is sent: a handler that calls SetCursor reaches
  // UpdateCursorShape, which finds the display through this handle.
  input.pointer_window = target ? target->TopLevel()->handle : nullptr;
  input.pointer_target = target ? target->handle : nullptr;
  input.pointer_hit = static_cast<UINT>(hit);
  if (!target) {
    TrackingPointerLeft();
    return;
  }
  const HWND hwnd = target->handle;
  const bool client = captured || hit == HTCLIENT;
  const RECT client_rect = target->ScreenClientRect();
  const POINT client_point{raw.point.x - client_rect.left, raw.point.y - client_rect.top};
  const WPARAM keys = input.cook_keys.MouseKeyBits();
  MSG msg{hwnd, 0, 0, 0, static_cast<DWORD>(raw.time_ms), raw.point};

  switch (raw.kind) {
    case RawInput::Kind::kPointerMove: {
      if (!captured) {
        SendTo(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(hit, WM_MOUSEMOVE));
        // Sending runs program code that may destroy the window. Each send below is followed by
        // such a lookup, and the event is dropped when the window is gone.
        if (!(target = LiveWindow(hwnd))) return;
      }
      TrackingOnPointer(target, !client);
      msg.message = client ? WM_MOUSEMOVE : WM_NCMOUSEMOVE;
      msg.wParam = client ? keys : static_cast<WPARAM>(hit);
      msg.lParam = PackPoint(client ? client_point : raw.point);
      Queue(msg, false);
      return;
    }
    case RawInput::Kind::kPointerButton: {
      const ButtonMessages ids = MessagesFor(raw.button);
      UINT message = raw.down ? ids.down : ids.up;
      if (raw.down) {
        if (!captured) {
          Window* top = target->TopLevel();
          bool eat = false;
          // A child window is asked even when its top-level window is already active; a top-level
          // window is asked only while it is inactive.
          if (target->IsChildWindow() || core.active != top->handle) {
            const LRESULT answer = SendTo(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top->handle),
                                          MAKELPARAM(hit, ids.down));
            if (!LiveWindow(hwnd)) return;
            // The answer alone does not activate: the window must still be inactive, as the
            // handler may have activated it, and must not carry WS_EX_NOACTIVATE.
            if ((answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) && core.active != top->handle &&
                !(top->ex_style & WS_EX_NOACTIVATE)) {
              ActivateWindow(top, WA_CLICKACTIVE, false);
              if (!(target = LiveWindow(hwnd))) return;
            }
            eat = answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT;
          }
          SendTo(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(hit, ids.down));
          if (!(target = LiveWindow(hwnd))) return;
          // An eaten press ends here, after WM_SETCURSOR but before the double-click state, so it
          // neither reaches the queue nor counts as a first click.
          if (eat) return;
        }
        if (IsDoubleClick(target, ids.down, client, raw.point, raw.time_ms)) {
          message = ids.double_click;
          // Disarmed after a double click, so a quick third press is a plain one that arms the
          // state again: down, double click, down.
          input.double_click = DoubleClickState{};
        } else {
          input.double_click = DoubleClickState{hwnd, ids.down, raw.time_ms, raw.point, true};
        }
      }
      TrackingOnPointer(target, !client);
      msg.message = client ? message : message - kNonClientOffset;
      msg.wParam = client ? keys : static_cast<WPARAM>(hit);
      msg.lParam = PackPoint(client ? client_point : raw.point);
      Queue(msg, false);
      return;
    }
    case RawInput::Kind::kWheel: {
      // The wheel goes to the keyboard focus, as on the platform.
      Window* wheel_target = LiveWindow(core.focus);
      // Without a live focus window the wheel goes to the window under the pointer. Since a
      // missing target returned earlier, there is one to fall back on.
      if (!wheel_target) wheel_target = target;
      msg.hwnd = wheel_target->handle;
      msg.message = WM_MOUSEWHEEL;
      msg.wParam = MAKEWPARAM(keys, static_cast<SHORT>(raw.delta));
      // Wheel messages carry screen coordinates, unlike the client mouse messages above.
      msg.lParam = PackPoint(raw.point);
      Queue(msg, false);
      return;
    }
    default:
      return;
  }
}

// Answers for lParam bit 24. It needs the side-specific key: right Ctrl and right Alt are
// extended, but the generic codes they turn into are not.
bool IsExtendedKey(unsigned vk) {
  switch (vk) {
    case VK_PRIOR: case VK_NEXT: case VK_END: case VK_HOME: case VK_LEFT: case VK_UP: case VK_RIGHT:
    case VK_DOWN: case VK_INSERT: case VK_DELETE: case VK_RCONTROL: case VK_RMENU: case VK_DIVIDE:
    case VK_LWIN: case VK_RWIN: case VK_APPS:
      return true;
    default:
      return false;
  }
}

void CookKey(const RawInput& raw) {
  CoreState& core = Core();
  InputState& input = core.input;
  const unsigned vk = GenericVirtualKey(raw.vk);
  ApplyModifiersForCooking(input.cook_keys, raw.modifiers, raw.vk);
  // Read before the state changes: a press of a key that is already down is an auto-repeat and
  // sets bit 30 below.
  const bool was_down = input.cook_keys.IsDown(vk);
  // Both the side-specific and the generic key are recorded. Where the two are the same, the
  // second call changes nothing, since Set flips the toggle bit only when a key goes from up to
  // down.
  input.cook_keys.Set(raw.vk, raw.down);
  input.cook_keys.Set(vk, raw.down);

  bool system = false;
  Window* target = LiveWindow(core.focus);
  if (!target) {
    // Without a focus, keys go to the active window in their system form.
    target = LiveWindow(core.active);
    system = true;
  }
  if (!target) return;
  const bool alt = input.cook_keys.IsDown(VK_MENU);
  const bool control = input.cook_keys.IsDown(VK_CONTROL);
  // Alt makes a keystroke a system one, but Ctrl with Alt does not, which leaves AltGr
  // combinations as normal keys. Alt itself is tested by key, because on its release `alt` is
  // already false.
  if ((alt && !control) || vk == VK_MENU || vk == VK_F10) system = true;

  const UINT message = raw.down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  // The low word is the repeat count, here 1. Pressing A without modifiers gives 0x001E0001, and
  // releasing it sets bits 30 and 31 for 0xC01E0001.
  std::uintptr_t flags = 1u | (static_cast<std::uintptr_t>(ScanCodeForKey(vk)) << 16);
  if (IsExtendedKey(raw.vk)) flags |= 1u << 24;
  if (alt) flags |= 1u << 29;
  if (!raw.down || was_down) flags |= 1u << 30;
  if (!raw.down) flags |= 1u << 31;
  // The cast through DWORD keeps the value at 32 bits, so bit 31 of a release is not extended into
  // the upper half of a 64-bit LPARAM.
  const MSG msg{target->handle, message, static_cast<WPARAM>(vk), static_cast<LPARAM>(static_cast<DWORD>(flags)),
                static_cast<DWORD>(raw.time_ms), input.cook_cursor};
  Queue(msg, true, raw.down ? raw.text : std::u16string());
}

}  // namespace

// Cooks one raw event per call. Events without a message of their own, such as focus or bounds
// changes, act on the window directly. The window handle is looked up first, as the window may
// have gone while the event waited.
void CookNextInput() {
  CoreState& core = Core();
  InputState& input = core.input;
  if (input.raw.empty()) return;
  const RawInput raw = std::move(input.raw.front());
  // Removed before it is handled: cooking sends messages, and a procedure that got back here would
  // otherwise cook the same event again.
  input.raw.pop_front();
  switch (raw.kind) {
    case RawInput::Kind::kPointerMove:
    case RawInput::Kind::kPointerButton:
    case RawInput::Kind::kWheel:
      CookPointer(raw);
      break;
    case RawInput::Kind::kKey:
      CookKey(raw);
      break;
    case RawInput::Kind::kExpose:
      if (Window* window = LiveWindow(raw.window); window && window->IsTopLevel()) {
        PresentExposed(window, ToRect(raw.rect));
      }
      break;
    case RawInput::Kind::kCloseRequested:
      if (Window* window = LiveWindow(raw.window)) {
        // A close request is only queued as a system command, so the program can still refuse it.
        Queue(MSG{window->handle, WM_SYSCOMMAND, SC_CLOSE, 0, static_cast<DWORD>(raw.time_ms), input.cursor}, false);
      }
      break;
    case RawInput::Kind::kBoundsChanged:
      if (Window* window = LiveWindow(raw.window); window && window->IsTopLevel()) {
        // A display that echoes the core's own placement changes nothing.
        const RECT now = window->window_rect;
        if (now.left != raw.rect.left || now.top != raw.rect.top || now.right != raw.rect.right ||
            now.bottom != raw.rect.bottom) {
          SetWindowPosInternal(window, nullptr, raw.rect.left, raw.rect.top, raw.rect.Width(), raw.rect.Height(),
                               SWP_NOZORDER | SWP_NOACTIVATE, true);
        }
      }
      break;
    case RawInput::Kind::kFocusChanged:
      if (Window* window = LiveWindow(raw.window); window && window->IsTopLevel()) {
        if (raw.down) {
          ActivateWindow(window, WA_ACTIVE, true);
        } else if (core.active == window->handle) {
          ActivateWindow(nullptr, WA_INACTIVE, true);
        }
      }
      break;
    case RawInput::Kind::kPointerLeft:
      // The stored window and hit code are cleared along with the hover tracking, so a later
      // SetCursor no longer reaches the display the pointer has left.
      input.pointer_window = nullptr;
      input.pointer_target = nullptr;
      input.pointer_hit = HTNOWHERE;
      TrackingPointerLeft();
      break;
  }
}

}  // namespace plat
