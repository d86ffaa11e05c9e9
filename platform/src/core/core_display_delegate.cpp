// The one entry of input into the core. Displays call it from their event
// handling, SendInput calls it the same way; events wait here, raw, until
// message retrieval turns them into messages one at a time (so each is hit
// tested against the windows as they are when it is read).
#include "core/core_display_delegate.h"

#include <mutex>

#include "core/core_state.h"
#include "core/window_ops.h"

namespace plat {

namespace {

// A value outside the three listed buttons counts as the left button.
unsigned ButtonKey(PointerButton button) {
  switch (button) {
    case PointerButton::kLeft: return VK_LBUTTON;
    case PointerButton::kRight: return VK_RBUTTON;
    case PointerButton::kMiddle: return VK_MBUTTON;
  }
  return VK_LBUTTON;
}

// Brings Shift, Control and Alt in line with the modifier bits that came with an event.
// `except_vk` is the key the event itself is about: its state comes from the event's own `down`,
// so the bits must not overwrite it. It is compared in generic form, because the table entries
// written here are the generic ones. Pointer events pass 0.
void SyncModifiers(KeyStateTable& keys, unsigned modifiers, unsigned except_vk) {
  const unsigned except = GenericVirtualKey(except_vk);
  if (except != VK_SHIFT) keys.Set(VK_SHIFT, (modifiers & kModShift) != 0);
  if (except != VK_CONTROL) keys.Set(VK_CONTROL, (modifiers & kModControl) != 0);
  if (except != VK_MENU) keys.Set(VK_MENU, (modifiers & kModAlt) != 0);
}

// Each handler packs its arguments into a RawInput and queues it through Push. Pointer and key
// events also update the cursor or the async key table at once, so those show the state at
// arrival, possibly ahead of the messages the program has read.
class CoreDelegate final : public DisplayDelegate {
 public:
  void OnPointerMove(int screen_x, int screen_y, unsigned modifiers) override {
    RawInput raw = Pointer(RawInput::Kind::kPointerMove, screen_x, screen_y, modifiers);
    Push(std::move(raw));
  }
  void OnPointerButton(PointerButton button, bool down, int screen_x, int screen_y, unsigned modifiers) override {
    RawInput raw = Pointer(RawInput::Kind::kPointerButton, screen_x, screen_y, modifiers);
    raw.button = button;
    raw.down = down;
    // Set before the event is queued, so the async state already shows the button while its
    // message still waits in the raw queue.
    Core().input.async_keys.Set(ButtonKey(button), down);
    Push(std::move(raw));
  }
  void OnWheel(int delta, int screen_x, int screen_y, unsigned modifiers) override {
    RawInput raw = Pointer(RawInput::Kind::kWheel, screen_x, screen_y, modifiers);
    raw.delta = delta;
    Push(std::move(raw));
  }
  void OnKey(unsigned virtual_key, bool down, const std::u16string& text, unsigned modifiers) override {
    RawInput raw;
    raw.kind = RawInput::Kind::kKey;
    raw.vk = virtual_key;
    raw.down = down;
    raw.text = text;
    raw.modifiers = modifiers;
    KeyStateTable& keys = Core().input.async_keys;
    // Modifiers are synced first, leaving this key out, and then the key itself is set. The second
    // Set keeps the generic entry in step when the event names a left or right variant.
    SyncModifiers(keys, modifiers, virtual_key);
    keys.Set(virtual_key, down);
    keys.Set(GenericVirtualKey(virtual_key), down);
    Push(std::move(raw));
  }
  void OnExpose(void* core_window, const ScreenRect& window_rect) override {
    RawInput raw = ForWindow(RawInput::Kind::kExpose, core_window);
    raw.rect = window_rect;
    Push(std::move(raw));
  }
  void OnCloseRequested(void* core_window) override {
    Push(ForWindow(RawInput::Kind::kCloseRequested, core_window));
  }
  void OnBoundsChanged(void* core_window, const ScreenRect& bounds) override {
    RawInput raw = ForWindow(RawInput::Kind::kBoundsChanged, core_window);
    raw.rect = bounds;
    Push(std::move(raw));
  }
  void OnFocusChanged(void* core_window, bool focused) override {
    RawInput raw = ForWindow(RawInput::Kind::kFocusChanged, core_window);
    // `down` carries the focus flag for this kind: true for gained, false for lost.
    raw.down = focused;
    Push(std::move(raw));
  }
  void OnPointerLeftDisplay() override {
    RawInput raw;
    raw.kind = RawInput::Kind::kPointerLeft;
    Push(std::move(raw));
  }

 private:
  // Besides building the record, this moves the cursor and syncs the modifiers, so call it once
  // per real pointer event. The position is stored twice: `input.cursor` belongs to the UI thread,
  // while `cursor_for_posts` is read for posted messages and so is written under the mutex.
  static RawInput Pointer(RawInput::Kind kind, int x, int y, unsigned modifiers) {
    RawInput raw;
    raw.kind = kind;
    raw.point = POINT{x, y};
    raw.modifiers = modifiers;
    CoreState& core = Core();
    core.input.cursor = raw.point;
    SyncModifiers(core.input.async_keys, modifiers, 0);
    std::lock_guard<std::mutex> lock(core.mutex);
    core.cursor_for_posts = raw.point;
    return raw;
  }
  static RawInput ForWindow(RawInput::Kind kind, void* core_window) {
    RawInput raw;
    raw.kind = kind;
    raw.window = static_cast<HWND>(core_window);
    return raw;
  }
  static void Push(RawInput raw) {
    // The time is taken on arrival, so an event that waits long in the queue still carries the
    // moment it happened. Events are appended as they come, and successive moves are not merged
    // here.
    raw.time_ms = NowMs();
    Core().input.raw.push_back(std::move(raw));
  }
};

}  // namespace

DisplayDelegate& CoreDisplayDelegate() {
  // Never destroyed, so a display can still deliver events while the process is ending.
  static CoreDelegate* delegate = new CoreDelegate;
  return *delegate;
}

// Applies the same modifier rule to a key table chosen by the caller, such as one that follows the
// messages rather than the arrival of input.
void ApplyModifiersForCooking(KeyStateTable& keys, unsigned modifiers, unsigned except_vk) {
  SyncModifiers(keys, modifiers, except_vk);
}

unsigned VirtualKeyOfButton(PointerButton button) { return ButtonKey(button); }

}  // namespace plat
