/*
 * Stores a control's virtual window name and resolves lookups by recursing up the parents until a
 * non-empty name is found.
 */
#include "ui/control/Control.h"

#include "ui/render/GifHandler.h"
#include "win32/user.h"

namespace SkinUI {

void CControlUI::SetVirtualWindowName(LPCWSTR name) { virtual_window_name_ = name; }
CUIString CControlUI::GetVirtualWindowName() const {
  if (!virtual_window_name_.IsEmpty()) return virtual_window_name_;
  return parent_ != nullptr ? parent_->GetVirtualWindowName() : CUIString();
}

}  // namespace SkinUI
