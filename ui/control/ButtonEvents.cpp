// CButtonUI: how the button reacts to the mouse, the keyboard and the focus.
#include <memory>

#include "ui/control/Button.h"
#include "ui/control/WindowManager.h"
#include "ui/core/UIEvent.h"
#include "win32/user.h"

namespace SkinUI {

// Turns mouse, keyboard and focus events into state bits, repaints and clicks. A press sets the
// captured bit, moves then switch only the pushed bit, and the button-up or the context menu ends
// it through EndPress. Cases that break go on to the label; those that return are finished here.
void CButtonUI::ReactToEvent(TUIEvent& event) {
  if (PassOnRefusedMouseEvent<CLabelUI>(event)) return;
  const bool inside = PtInRect(&position_, event.mouse_point) != FALSE;
  switch (event.kind) {
    case EventSetFocus:
    case EventKillFocus:
      RequestRepaint();
      break;
    case EventKeyDown:
      if (AcceptsKeyboard() && (event.key == VK_SPACE || event.key == VK_RETURN)) {
        // The click listener may have deleted the button, so the return must follow at once.
        PerformAction();
        return;
      }
      break;
    // Windows reports the second press of a quick pair as a double-click; without this case that
    // press would be lost.
    case EventButtonDown:
    case EventDoubleClick:
      if (inside && IsControlEnabled()) {
        state_ |= kButtonPushed | kButtonCaptured;
        RequestRepaint();
      }
      return;
    case EventMouseMove:
      if ((state_ & kButtonCaptured) != 0) {
        // Captured outlasts leaving the button, so coming back pushes it again: 0x50 inside
        // becomes 0x40 outside and 0x50 on return.
        const UINT pushed = inside ? kButtonPushed : 0;
        if ((state_ & kButtonPushed) != pushed) {
          state_ = (state_ & ~kButtonPushed) | pushed;
          RequestRepaint();
        }
      }
      return;
    case EventButtonUp:
      if ((state_ & kButtonCaptured) != 0) {
        // "click" goes out while the button still shows pushed.
        if (inside) {
          // The button holds the token's lasting reference, so the weak pointer expires with it.
          const std::weak_ptr<int> alive = life_token_;
          PerformAction();
          if (alive.expired()) return;
        }
        EndPress();
      }
      return;
    case EventContextMenu:
      // The manager forgets the press with the menu: no button-up follows,
      // and no click.
      if ((state_ & kButtonCaptured) != 0) EndPress();
      if (UsesContextMenu() && manager_ != nullptr) {
        manager_->SendNotify(this, u"menu", event.wparam, event.lparam, false);
      }
      return;
    case EventMouseEnter:
      if (IsControlEnabled()) {
        state_ |= kButtonHot;
        RequestRepaint();
      }
      break;
    case EventMouseLeave:
      if (IsControlEnabled()) {
        state_ &= ~kButtonHot;
        RequestRepaint();
      }
      break;
    case EventSetCursor:
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      return;
    default:
      break;
  }
  CLabelUI::ReactToEvent(event);
}

void CButtonUI::EndPress() {
  state_ &= ~(kButtonPushed | kButtonCaptured);
  RequestRepaint();
}

}  // namespace SkinUI
