// TUINotify, the named notification a control sends through its window's
// manager, and INotifyUI, the listener that receives it.
#pragma once

#include "ui/core/UIString.h"
#include "win32/types.h"

namespace SkinUI {

class CControlUI;

struct TUINotify {
  CUIString type;            // the notification name, for example "click"
  CUIString virtual_window;  // the sender's virtual-window name when the manager fills it
  CControlUI* sender = nullptr;
  DWORD timestamp = 0;       // tick count when sent
  POINT mouse_point{};       // the manager's last mouse point, client coordinates
  WPARAM wparam = 0;
  LPARAM lparam = 0;
};

class INotifyUI {
 public:
  virtual void Notify(TUINotify& notification) = 0;

 protected:
  ~INotifyUI() = default;
};

}  // namespace SkinUI
