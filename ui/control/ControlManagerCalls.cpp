// CControlUI: the calls a control makes into its window manager. Without a
// manager each of them does nothing.
#include "ui/control/Control.h"
#include "ui/control/WindowManager.h"

namespace SkinUI {

void CControlUI::InvalidateArea(const RECT& area) {
  if (manager_ != nullptr) manager_->Invalidate(&area);
}

void CControlUI::MarkManagerLayoutNeeded() {
  if (manager_ != nullptr) manager_->MarkLayoutNeeded();
}

// A timer is identified by the control together with the number, and KillManagerTimer must be
// given the same number to stop it.
void CControlUI::SetManagerTimer(UINT number, UINT interval) {
  if (manager_ != nullptr) manager_->SetTimer(this, number, interval);
}

void CControlUI::KillManagerTimer(UINT number) {
  if (manager_ != nullptr) manager_->KillTimer(this, number);
}

void CControlUI::DropManagerFocusIfMine() {
  // The owner is checked first, so hiding one control does not take the focus away from another.
  if (manager_ != nullptr && manager_->Focus() == this) manager_->SetFocus(nullptr);
}

void CControlUI::SendManagerNotify(LPCWSTR type, WPARAM wparam, LPARAM lparam) {
  if (manager_ != nullptr) manager_->SendNotify(this, type, wparam, lparam, false);
}

void CControlUI::ForgetInManager() {
  if (manager_ != nullptr) manager_->ForgetControl(this);
}

void CControlUI::TakeFocus() {
  if (manager_ != nullptr) manager_->SetFocus(this);
}

void CControlUI::SetVirtualWindowName(LPCWSTR name) {
  // The name is kept even without a manager, but the manager's switch is turned on only if there
  // is one at this moment. An empty name turns it on as well.
  virtual_window_name_ = name;
  if (manager_ != nullptr) manager_->EnableVirtualWindowNames(true);
}

}  // namespace SkinUI
