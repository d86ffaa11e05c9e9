// CControlUI: the event delegates and the base's reaction to events.
#include "ui/control/Control.h"
#include "ui/core/UIEvent.h"
#include "win32/user.h"

namespace SkinUI {

// Offers an event to the delegates first and lets the control react only when Invoke returns true.
// The reaction either handles the event and returns, or passes it up the parent chain.
void CControlUI::HandleEvent(TUIEvent& event) {
  if (event_delegates_.Invoke(&event)) ReactToEvent(event);
}

void CControlUI::ReactToEvent(TUIEvent& event) {
  switch (event.kind) {
    case EventSetCursor:
      SetCursor(LoadCursorW(nullptr, IDC_ARROW));
      return;
    case EventSetFocus:
      focused_ = true;
      RequestRepaint();
      return;
    case EventKillFocus:
      focused_ = false;
      RequestRepaint();
      return;
    case EventTimer:
      if (animation_ != nullptr && event.wparam == kFrameTimerNumber) {
        // The timer only sets a flag; the paint that follows takes the next frame.
        advance_frame_ = true;
        RequestLayout();
      }
      SendManagerNotify(u"timer", event.wparam, event.lparam);
      return;
    case EventContextMenu:
      if (uses_context_menu_) {
        SendManagerNotify(u"menu", event.wparam, event.lparam);
        return;
      }
      break;
    default:
      break;
  }
  // This goes straight to the parent's reaction, so the parent's delegates are not asked.
  if (parent_ != nullptr) parent_->ReactToEvent(event);
}

}  // namespace SkinUI
