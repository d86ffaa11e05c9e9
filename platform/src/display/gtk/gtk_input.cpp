/*
 * Each converter builds a fresh QueuedEvent from a single GDK event and hands it back by value,
 * leaving the queueing to the caller. Pointer, button and wheel events take their position from
 * the root coordinates, and all converters get their modifier bits through ModifiersFromState. Key
 * events also go through the key map for a virtual key and, on a press, for text. The wheel
 * remainder, owned by the caller, is the only state carried from call to call.
 */
#include "display/gtk/gtk_input.h"

#include <cmath>

#include "display/gtk/key_map.h"

namespace plat {
namespace {

constexpr int kWheelDeltaPerNotch = 120;

int ScreenCoordinate(gdouble root) { return static_cast<int>(std::floor(root)); }

// The virtual key of a key event: its own key value first (so the keypad
// follows Num Lock), then the key's unshifted value in the current and in
// the first keyboard group (shifted punctuation, non-Latin layouts).
unsigned VirtualKeyOf(const GdkEventKey& key, GdkKeymap* keymap) {
  unsigned vk = VirtualKeyFromKeyval(key.keyval);
  if (vk != 0 || keymap == nullptr) return vk;
  // On a US layout Shift+1 arrives as an exclamation mark, which has no virtual key; translating
  // the same hardware key without modifiers gives the digit, and so '1'.
  for (gint group : {static_cast<gint>(key.group), 0}) {
    guint unshifted = 0;
    if (gdk_keymap_translate_keyboard_state(keymap, key.hardware_keycode, static_cast<GdkModifierType>(0), group,
                                            &unshifted, nullptr, nullptr, nullptr)) {
      vk = VirtualKeyFromKeyval(unshifted);
      if (vk != 0) return vk;
    }
  }
  return 0;
}

// The modifier that a modifier key itself changes, so that its own press
// reports it held and its release reports it free, as the platform does.
unsigned ModifierOfKey(guint keyval) {
  switch (keyval) {
    case GDK_KEY_Shift_L:
    case GDK_KEY_Shift_R:
      return kModShift;
    case GDK_KEY_Control_L:
    case GDK_KEY_Control_R:
      return kModControl;
    case GDK_KEY_Alt_L:
    case GDK_KEY_Alt_R:
    case GDK_KEY_Meta_L:
    case GDK_KEY_Meta_R:
      return kModAlt;
    default:
      return 0;
  }
}

}  // namespace

unsigned ModifiersFromState(guint state) {
  unsigned modifiers = 0;
  if (state & GDK_SHIFT_MASK) modifiers |= kModShift;
  if (state & GDK_CONTROL_MASK) modifiers |= kModControl;
  if (state & GDK_MOD1_MASK) modifiers |= kModAlt;
  return modifiers;
}

QueuedEvent PointerMoveFromMotion(const GdkEventMotion& motion) {
  QueuedEvent event;
  event.kind = QueuedEvent::Kind::kPointerMove;
  event.x = ScreenCoordinate(motion.x_root);
  event.y = ScreenCoordinate(motion.y_root);
  event.modifiers = ModifiersFromState(motion.state);
  return event;
}

std::optional<QueuedEvent> ButtonFromGdk(const GdkEventButton& button) {
  // GDK sends a double click in addition to the ordinary press, so dropping it loses no press.
  if (button.type != GDK_BUTTON_PRESS && button.type != GDK_BUTTON_RELEASE) return std::nullopt;
  QueuedEvent event;
  event.kind = QueuedEvent::Kind::kPointerButton;
  switch (button.button) {
    case GDK_BUTTON_PRIMARY:
      event.button = PointerButton::kLeft;
      break;
    case GDK_BUTTON_MIDDLE:
      event.button = PointerButton::kMiddle;
      break;
    case GDK_BUTTON_SECONDARY:
      event.button = PointerButton::kRight;
      break;
    default:
      return std::nullopt;
  }
  event.down = button.type == GDK_BUTTON_PRESS;
  event.x = ScreenCoordinate(button.x_root);
  event.y = ScreenCoordinate(button.y_root);
  event.modifiers = ModifiersFromState(button.state);
  return event;
}

std::optional<QueuedEvent> WheelFromScroll(const GdkEventScroll& scroll, double& remainder) {
  int delta = 0;
  switch (scroll.direction) {
    case GDK_SCROLL_UP:
    case GDK_SCROLL_DOWN:
      if (gdk_event_get_pointer_emulated(reinterpret_cast<GdkEvent*>(const_cast<GdkEventScroll*>(&scroll)))) return std::nullopt;
      delta = scroll.direction == GDK_SCROLL_UP ? kWheelDeltaPerNotch : -kWheelDeltaPerNotch;
      break;
    case GDK_SCROLL_SMOOTH: {
      // GDK counts one notch as 1.0, positive towards the user.
      remainder += -scroll.delta_y * kWheelDeltaPerNotch;
      // Truncation treats both directions alike and leaves the fraction with its sign: a delta_y
      // of 0.2625 from an empty remainder makes -31.5, so -31 is queued and -0.5 waits for the
      // next event.
      const double whole = std::trunc(remainder);
      remainder -= whole;
      delta = static_cast<int>(whole);
      break;
    }
    default:
      return std::nullopt;
  }
  // The remainder is already updated here, so a scroll too small to report still counts towards a
  // later one.
  if (delta == 0) return std::nullopt;
  QueuedEvent event;
  event.kind = QueuedEvent::Kind::kWheel;
  event.wheel_delta = delta;
  event.x = ScreenCoordinate(scroll.x_root);
  event.y = ScreenCoordinate(scroll.y_root);
  event.modifiers = ModifiersFromState(scroll.state);
  return event;
}

QueuedEvent KeyFromGdk(const GdkEventKey& key, GdkKeymap* keymap) {
  QueuedEvent event;
  event.kind = QueuedEvent::Kind::kKey;
  event.down = key.type == GDK_KEY_PRESS;
  event.virtual_key = VirtualKeyOf(key, keymap);
  event.modifiers = ModifiersFromState(key.state);
  const unsigned own = ModifierOfKey(key.keyval);
  // GDK's state describes the moment before the event: pressing Shift arrives without the Shift
  // bit, and releasing it arrives with the bit still set.
  event.modifiers = event.down ? (event.modifiers | own) : (event.modifiers & ~own);
  if (event.down) event.text = TextFromKeyval(key.keyval, (event.modifiers & kModControl) != 0);
  return event;
}

}  // namespace plat
