// SendInput, key state, the cursor position and cursors.
#include <algorithm>
#include <cmath>
#include <mutex>

#include "core/core_state.h"
#include "core/window_ops.h"
#include "win32/kernel.h"

namespace plat {

namespace {

// Marks a cursor handle: these bits sit above the low byte, which carries the shape number plus
// one.
constexpr std::uintptr_t kCursorTag = 0x43000000u;

struct CursorName {
  WORD id;
  CursorShape shape;
};

// Resource ids and the shapes that stand for them. Different ids may share a shape, so a shape
// cannot be turned back into its id.
constexpr CursorName kCursorNames[] = {
    {32512, CursorShape::kArrow},  {32513, CursorShape::kIBeam},   {32514, CursorShape::kWait},
    {32515, CursorShape::kCross},  {32516, CursorShape::kArrow},   {32642, CursorShape::kSizeNWSE},
    {32643, CursorShape::kSizeNESW}, {32644, CursorShape::kSizeWE}, {32645, CursorShape::kSizeNS},
    {32646, CursorShape::kSizeAll}, {32648, CursorShape::kNo},     {32649, CursorShape::kHand},
    {32650, CursorShape::kWait},
};

unsigned CurrentModifiers(const KeyStateTable& keys) {
  unsigned modifiers = 0;
  if (keys.IsDown(VK_SHIFT)) modifiers |= kModShift;
  if (keys.IsDown(VK_CONTROL)) modifiers |= kModControl;
  if (keys.IsDown(VK_MENU)) modifiers |= kModAlt;
  return modifiers;
}

// Normalised absolute coordinates: 0..65535 across the primary monitor.
POINT FromAbsolute(LONG dx, LONG dy, bool virtual_desk) {
  const ScreenRect screen = PrimaryMonitor().bounds;
  (void)virtual_desk;  // one screen: the virtual desk is the primary monitor
  // The last pixel is width - 1, so that 65535 lands on it and not one past it. On a screen 1920
  // wide that starts at 0, 65535 gives 1919 and 32768 gives 960. The lower bound of 0 keeps an
  // empty screen from producing a negative span.
  const int width = std::max(screen.Width() - 1, 0);
  const int height = std::max(screen.Height() - 1, 0);
  return POINT{screen.left + static_cast<LONG>(std::lround(static_cast<double>(dx) * width / 65535.0)),
               screen.top + static_cast<LONG>(std::lround(static_cast<double>(dy) * height / 65535.0))};
}

// Feeds one record through the same delegate a display reports to. The move comes first, then
// buttons, then the wheel, so one record can move and click. The modifiers are read once, before
// any of it.
void InjectMouse(const MOUSEINPUT& mouse) {
  InputState& input = Core().input;
  DisplayDelegate& entry = CoreDisplayDelegate();
  const unsigned modifiers = CurrentModifiers(input.async_keys);
  if (mouse.dwFlags & MOUSEEVENTF_MOVE) {
    const POINT to = (mouse.dwFlags & MOUSEEVENTF_ABSOLUTE)
                         ? FromAbsolute(mouse.dx, mouse.dy, (mouse.dwFlags & MOUSEEVENTF_VIRTUALDESK) != 0)
                         : POINT{input.cursor.x + mouse.dx, input.cursor.y + mouse.dy};
    entry.OnPointerMove(to.x, to.y, modifiers);
  }
  // Read after the move, so buttons and wheel use the position the cursor has by then.
  const POINT at = input.cursor;
  struct ButtonFlag {
    DWORD flag;
    PointerButton button;
    bool down;
  };
  static constexpr ButtonFlag kButtons[] = {
      {MOUSEEVENTF_LEFTDOWN, PointerButton::kLeft, true},     {MOUSEEVENTF_LEFTUP, PointerButton::kLeft, false},
      {MOUSEEVENTF_RIGHTDOWN, PointerButton::kRight, true},   {MOUSEEVENTF_RIGHTUP, PointerButton::kRight, false},
      {MOUSEEVENTF_MIDDLEDOWN, PointerButton::kMiddle, true}, {MOUSEEVENTF_MIDDLEUP, PointerButton::kMiddle, false},
  };
  // Each button's press is listed before its release, so a record with both flags makes a complete
  // click.
  for (const ButtonFlag& button : kButtons) {
    if (mouse.dwFlags & button.flag) entry.OnPointerButton(button.button, button.down, at.x, at.y, modifiers);
  }
  if (mouse.dwFlags & MOUSEEVENTF_WHEEL) {
    // mouseData is unsigned but holds a signed distance: 0xFFFFFF88 must arrive as -120.
    entry.OnWheel(static_cast<int>(static_cast<std::int32_t>(mouse.mouseData)), at.x, at.y, modifiers);
  }
}

void InjectKey(const KEYBDINPUT& key) {
  InputState& input = Core().input;
  const bool down = !(key.dwFlags & KEYEVENTF_KEYUP);
  const unsigned modifiers = CurrentModifiers(input.async_keys);
  // The character travels in wScan as a single UTF-16 unit, so one beyond 0xFFFF takes two inputs.
  // The release carries no text, or it would be typed twice.
  if (key.dwFlags & KEYEVENTF_UNICODE) {
    CoreDisplayDelegate().OnKey(VK_PACKET, down, down ? std::u16string(1, static_cast<char16_t>(key.wScan)) : u"",
                                modifiers);
    return;
  }
  // The text is worked out from the key state before this press is reported, so a shift sent
  // earlier already counts.
  const std::u16string text = down ? TextForKey(key.wVk, input.async_keys) : std::u16string();
  CoreDisplayDelegate().OnKey(key.wVk, down, text, modifiers);
}

}  // namespace

// A shape numbered 4 becomes 0x43000005. Adding one keeps the low byte from being zero, which
// ShapeForCursor refuses.
HCURSOR CursorForShape(CursorShape shape) {
  return reinterpret_cast<HCURSOR>(kCursorTag | (static_cast<std::uintptr_t>(shape) + 1));
}

// Reverses CursorForShape. A value without the tag, with a zero low byte or with a number above
// kHidden falls back to the arrow.
CursorShape ShapeForCursor(HCURSOR cursor) {
  const std::uintptr_t value = reinterpret_cast<std::uintptr_t>(cursor);
  if ((value & ~static_cast<std::uintptr_t>(0xFF)) != kCursorTag || (value & 0xFF) == 0) return CursorShape::kArrow;
  const auto shape = static_cast<CursorShape>((value & 0xFF) - 1);
  return shape <= CursorShape::kHidden ? shape : CursorShape::kArrow;
}

// Shows the current cursor on the top-level window that holds the capture, or else on the one
// under the pointer. A null cursor hides the pointer; with neither window nothing is shown yet.
void UpdateCursorShape() {
  CoreState& core = Core();
  Window* top = nullptr;
  if (Window* capture = LiveWindow(core.capture)) top = capture->TopLevel();
  if (!top) top = LiveWindow(core.input.pointer_window);
  if (top && top->display) top->display->SetCursor(core.cursor ? ShapeForCursor(core.cursor) : CursorShape::kHidden);
}

}  // namespace plat

using plat::Core;

UINT SendInput(UINT count, LPINPUT inputs, int size) {
  if (!inputs || size != static_cast<int>(sizeof(INPUT))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (!plat::UiThreadOrAccessDenied()) return 0;
  UINT injected = 0;
  // Records are handed over one by one, so each sees the key state left by those before it.
  for (UINT i = 0; i < count; ++i) {
    switch (inputs[i].type) {
      case INPUT_MOUSE: plat::InjectMouse(inputs[i].mi); break;
      case INPUT_KEYBOARD: plat::InjectKey(inputs[i].ki); break;
      // Skips the counter as well, so the result can be less than `count`.
      default: continue;  // no hardware messages here
    }
    ++injected;
  }
  return injected;
}

SHORT GetKeyState(int virtual_key) {
  // Another thread has had no input: nothing is down for it.
  if (!plat::OnUiThread()) return 0;
  // This is the state as of the last message retrieved, which can lag behind keys that have
  // arrived but still wait in the queue.
  return Core().input.sync_keys.AsShort(static_cast<unsigned>(virtual_key));
}

BOOL GetCursorPos(LPPOINT point) {
  if (!point) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // From any thread: the copy the display keeps under the lock.
  plat::CoreState& core = Core();
  std::lock_guard<std::mutex> lock(core.mutex);
  *point = core.cursor_for_posts;
  return TRUE;
}

UINT GetDoubleClickTime() { return 500; }

HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name) {
  // A predefined cursor is named by a small integer stored in the pointer itself, so `name` must
  // not be read as a string here.
  if (!instance && IS_INTRESOURCE(name)) {
    const WORD id = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name));
    for (const plat::CursorName& entry : plat::kCursorNames) {
      if (entry.id == id) return plat::CursorForShape(entry.shape);
    }
  }
  // Cursors from program resources come later.
  SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
  return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
  if (!plat::UiThreadOrAccessDenied()) return nullptr;
  const HCURSOR previous = Core().cursor;
  // Stored before the update, which reads it back, and kept even if no window can show it yet.
  Core().cursor = cursor;
  plat::UpdateCursorShape();
  return previous;
}
