// Input on its way from a display to the queue: raw events as they arrived,
// the messages made from them, the key state seen at each stage, and what
// double clicks and hover tracking need to remember.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "core/key_state.h"
#include "display/display.h"
#include "win32/user.h"

namespace plat {

struct RawInput {
  enum class Kind {
    kPointerMove,
    kPointerButton,
    kWheel,
    kKey,
    kExpose,
    kCloseRequested,
    kBoundsChanged,
    kFocusChanged,
    kPointerLeft,
  };
  Kind kind = Kind::kPointerMove;
  POINT point{0, 0};
  PointerButton button = PointerButton::kLeft;
  bool down = false;
  int delta = 0;
  unsigned vk = 0;
  std::u16string text;
  unsigned modifiers = 0;
  HWND window = nullptr;
  ScreenRect rect;
  std::uint64_t time_ms = 0;
};

// A message made from input, waiting to be retrieved.
struct CookedMessage {
  MSG msg{};
  KeyStateTable keys_after;  // GetKeyState once the message is retrieved
  bool is_key = false;       // a keystroke: the keyboard hooks see it
  std::u16string text;       // what TranslateMessage makes of a key-down
};

struct DoubleClickState {
  HWND window = nullptr;
  UINT button_message = 0;  // the client message of the first click's button
  std::uint64_t time_ms = 0;
  POINT point{0, 0};
  bool armed = false;
};

struct MouseTracking {
  HWND window = nullptr;
  bool hover = false;
  bool leave = false;
  bool nonclient = false;
  DWORD hover_ms = 400;
  POINT hover_anchor{0, 0};
  std::uint64_t hover_start_ms = 0;
};

struct InputState {
  std::deque<RawInput> raw;
  std::deque<CookedMessage> cooked;
  KeyStateTable async_keys;  // as events arrive
  KeyStateTable cook_keys;   // as events are turned into messages
  KeyStateTable sync_keys;   // as messages are retrieved (GetKeyState)
  POINT cursor{0, 0};        // latest pointer position (GetCursorPos)
  POINT cook_cursor{0, 0};   // pointer position of the event being cooked
  HWND pointer_window = nullptr;  // the top-level window under the pointer
  UINT pointer_hit = HTNOWHERE;
  HWND pointer_target = nullptr;  // the window the last pointer message went to
  DoubleClickState double_click;
  MouseTracking tracking;
  // The last keystroke retrieved, for TranslateMessage.
  MSG last_key{};
  std::u16string last_key_text;
};

}  // namespace plat
