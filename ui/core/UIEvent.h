// TUIEvent, the record a control's HandleEvent receives from its window
// manager, and the event kinds. The kind numbers are part of the contract
// between the manager and the controls; fields a kind does not use are 0.
#pragma once

#include "win32/types.h"

namespace SkinUI {

class CControlUI;

enum UIEventKind : int {
  EventKeyDown = 3,            // to the focus; key = the virtual key
  EventKeyUp = 4,              // to the control that got the key-down
  EventChar = 5,               // to the focus; key = the character
  EventSysKey = 6,             // to the focus, from the message loop's translation
  EventMouseMove = 9,          // to the pressed control, else the one under the mouse
  EventMouseLeave = 10,        // to the control that was hovered
  EventMouseEnter = 11,        // to the control now hovered
  EventMouseHover = 12,        // to the hovered control
  EventButtonDown = 13,        // left button; to the control under the mouse
  EventButtonUp = 14,          // to the pressed control
  EventRightButtonDown = 15,   // to the control under the mouse
  EventDoubleClick = 16,       // left button; to the control under the mouse
  EventContextMenu = 17,       // to the pressed control; lParam = that control
  EventScrollWheel = 18,       // wParam 1 for a negative delta, else 0
  EventKillFocus = 20,         // sender = the control that gains the focus
  EventSetFocus = 21,
  EventWindowSize = 22,        // to the focus
  EventSetCursor = 23,         // to a control that sets its own cursor
  EventTimer = 24,             // wParam = the control's own timer number
};

// The mouse's events: EventMouseMove to EventScrollWheel.
constexpr bool IsMouseEventKind(int kind) { return kind >= EventMouseMove && kind <= EventScrollWheel; }

// Key-state bits (KeyState and the key state of events).
inline constexpr WORD kKeyStateLeftButton = 0x0001;
inline constexpr WORD kKeyStateRightButton = 0x0002;
inline constexpr WORD kKeyStateShift = 0x0004;
inline constexpr WORD kKeyStateControl = 0x0008;
inline constexpr WORD kKeyStateAlt = 0x0020;

struct TUIEvent {
  int kind = 0;                   // a UIEventKind
  CControlUI* sender = nullptr;   // the control the event concerns
  DWORD timestamp = 0;            // tick count when the event was made
  POINT mouse_point{};            // client coordinates
  WCHAR key = 0;                  // character or virtual key
  WORD key_state = 0;             // kKeyState* bits
  WPARAM wparam = 0;
  LPARAM lparam = 0;
};

}  // namespace SkinUI
