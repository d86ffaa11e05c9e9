// CWindowManagerUI: notifications, sent at once or queued until the manager
// next handles a message, and the listeners that receive them.
#include "ui/control/Control.h"
#include "ui/control/WindowManager.h"
#include "win32/kernel.h"

namespace SkinUI {

bool CWindowManagerUI::AddListener(INotifyUI* listener) { return listeners_.Add(listener); }

bool CWindowManagerUI::RemoveListener(INotifyUI* listener) { return listeners_.RemoveAt(listeners_.IndexOf(listener)); }

void CWindowManagerUI::SendNotify(CControlUI* sender, LPCWSTR type, WPARAM wparam, LPARAM lparam, bool queue) {
  TUINotify notification;
  notification.type = type;
  notification.sender = sender;
  notification.wparam = wparam;
  notification.lparam = lparam;
  SendNotify(notification, queue);
}

void CWindowManagerUI::SendNotify(TUINotify& notification, bool queue) {
  notification.mouse_point = last_mouse_point_;
  notification.timestamp = GetTickCount();
  if (virtual_window_names_ && notification.sender != nullptr) {
    notification.virtual_window = notification.sender->GetVirtualWindowName();
  }
  if (!queue) {
    Deliver(notification);
    return;
  }
  // Without room the copy is dropped with `copy`.
  auto copy = std::make_unique<TUINotify>(notification);
  queued_notifications_.Add(copy);
}

bool CWindowManagerUI::Deliver(TUINotify& notification) {
  const std::weak_ptr<int> life = life_token_;
  if (CControlUI* sender = notification.sender) {
    CDelegateList& delegates = sender->NotifyDelegates();
    if (delegates.HasDelegates()) {
      const std::weak_ptr<const int> sender_life = delegates.LifeToken();
      delegates.Invoke(&notification);
      if (!IsAlive(life)) return false;
      // A delegate may delete its own sender: the listeners get none.
      if (sender_life.expired()) notification.sender = nullptr;
    }
  }
  // Listeners may remove themselves (or others) while they are called.
  for (int i = 0; i < listeners_.Count(); ++i) {
    auto* listener = static_cast<INotifyUI*>(listeners_[i]);
    listener->Notify(notification);
    if (!IsAlive(life)) return false;
    if (i < listeners_.Count() && listeners_[i] != listener) --i;
  }
  return true;
}

bool CWindowManagerUI::DeliverQueuedNotifications() {
  while (!queued_notifications_.IsEmpty()) {
    std::unique_ptr<TUINotify> notification = queued_notifications_.TakeAt(0);
    if (!Deliver(*notification)) return false;
  }
  return true;
}

}  // namespace SkinUI
