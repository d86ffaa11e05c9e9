#include "ui/control/Control.h"

#include "ui/render/GifHandler.h"
#include "win32/user.h"

namespace SkinUI {

CControlUI* CControlUI::FindControlBy(FindControlProc finder, LPVOID data, UINT flags) {
  if ((flags & kFindVisible) != 0 && !IsShown()) return nullptr;
  if ((flags & kFindEnabled) != 0 && !IsControlEnabled()) return nullptr;
  if ((flags & kFindHitTest) != 0) {
    const POINT* point = static_cast<const POINT*>(data);
    if (!accepts_mouse_ || !PtInRect(&position_, *point)) return nullptr;
  }
  return finder(this, data);
}
void CControlUI::HandleEvent(TUIEvent& event) {
  if (event_delegates_.Invoke(&event)) ReactToEvent(event);
}
void CControlUI::ReactToEvent(TUIEvent& /*event*/) {}
void CControlUI::CaptureSnapshot() {}
void CControlUI::SetVirtualWindowName(LPCWSTR name) { virtual_window_name_ = name; }
CUIString CControlUI::GetVirtualWindowName() const {
  if (!virtual_window_name_.IsEmpty()) return virtual_window_name_;
  return parent_ != nullptr ? parent_->GetVirtualWindowName() : CUIString();
}
void CControlUI::SnapshotDeleter::operator()(CUIImage* /*image*/) const {}

}  // namespace SkinUI
