// CWindowManagerUI: the control tree the manager serves. Attaching a root or
// a subtree, detaching a subtree, the name map, forgetting a control that
// goes away, and the deletions that wait for the private message.
#include "ui/control/Control.h"
#include "ui/control/WindowManager.h"

namespace SkinUI {

namespace {

// Visits every control (the walk uses no flags) and never answers one.
CControlUI* RegisterName(CControlUI* control, LPVOID data) {
  const CUIString name = control->GetControlName();
  if (!name.IsEmpty()) static_cast<CUIStringMap*>(data)->Set(name.Data(), control);
  return nullptr;
}

// Visits every control, like RegisterName.
CControlUI* Forget(CControlUI* control, LPVOID data) {
  static_cast<CWindowManagerUI*>(data)->ForgetControl(control);
  return nullptr;
}

}  // namespace

bool CWindowManagerUI::AttachRoot(std::unique_ptr<CControlUI> root) {
  SetFocus(nullptr);
  key_target_ = nullptr;
  hover_ = nullptr;
  pressed_ = nullptr;
  if (root_ != nullptr) {
    overlay_painters_.Clear();
    // Deleted later: the old tree may be what is running right now.
    AddDelayedDeletion(root_.release());
  }
  root_ = std::move(root);
  layout_needed_ = true;
  first_layout_pending_ = true;
  focus_needed_ = true;
  if (root_ == nullptr) return false;
  root_->AttachManager(this, root_->GetParentControl(), true);
  RegisterNames(root_.get());
  return true;
}

bool CWindowManagerUI::AttachSubtree(CControlUI* control, CControlUI* parent) {
  if (control == nullptr) return false;
  control->AttachManager(this, parent != nullptr ? parent : control->GetParentControl(), true);
  RegisterNames(control);
  return true;
}

void CWindowManagerUI::DetachSubtree(CControlUI* control) {
  if (control == nullptr) return;
  control->FindControlBy(Forget, this, 0);
  control->AttachManager(nullptr, nullptr, false);
}

void CWindowManagerUI::RegisterNames(CControlUI* subtree) { subtree->FindControlBy(RegisterName, &name_map_, 0); }

CControlUI* CWindowManagerUI::FindControlByName(LPCWSTR name) {
  if (name == nullptr) return nullptr;
  return static_cast<CControlUI*>(name_map_.Find(name));
}

void CWindowManagerUI::ForgetControl(CControlUI* control) {
  if (control == nullptr) return;
  if (key_target_ == control) key_target_ = nullptr;
  if (hover_ == control) hover_ = nullptr;
  if (pressed_ == control) pressed_ = nullptr;
  if (focus_ == control) focus_ = nullptr;
  KillTimersOf(control);
  const CUIString name = control->GetControlName();
  if (!name.IsEmpty() && name_map_.Find(name.Data(), false) == control) name_map_.Remove(name.Data());
  // An overlay painter that is gone must not be painted.
  RemoveOverlayPainter(control);
  LeaveEveryGroup(control);
  for (int i = 0; i < queued_notifications_.Count(); ++i) {
    TUINotify* notification = queued_notifications_[i];
    if (notification->sender == control) notification->sender = nullptr;
  }
}

void CWindowManagerUI::AddDelayedDeletion(CControlUI* control) {
  if (control == nullptr) return;
  std::unique_ptr<CControlUI> owned(control);
  owned->AttachManager(this, nullptr, false);
  // Nowhere to keep it: deleting it now (with `owned`) is the lesser evil.
  if (!delayed_deletions_.Add(owned)) return;
  if (window_ != nullptr) PostMessageW(window_, kDelayedDeletionMessage, 0, 0);
}

void CWindowManagerUI::DeleteDelayedControls() {
  // Taken out first: a destructor may queue further deletions.
  TOwnedPtrArray<CControlUI> doomed = std::move(delayed_deletions_);
  doomed.Clear();
}

bool CWindowManagerUI::AddOverlayPainter(CControlUI* control) { return overlay_painters_.Add(control); }

bool CWindowManagerUI::RemoveOverlayPainter(CControlUI* control) {
  return overlay_painters_.RemoveAt(overlay_painters_.IndexOf(control));
}

bool CWindowManagerUI::AddMessageFilter(IMessageFilterUI* filter) { return message_filters_.Add(filter); }

bool CWindowManagerUI::RemoveMessageFilter(IMessageFilterUI* filter) {
  return message_filters_.RemoveAt(message_filters_.IndexOf(filter));
}

bool CWindowManagerUI::AddPreTranslateFilter(IMessageFilterUI* filter) { return pre_translate_filters_.Add(filter); }

bool CWindowManagerUI::RemovePreTranslateFilter(IMessageFilterUI* filter) {
  return pre_translate_filters_.RemoveAt(pre_translate_filters_.IndexOf(filter));
}

bool CWindowManagerUI::AddTranslator(ITranslateAccelerator* translator) {
  return accelerator_translators_.Add(translator);
}

bool CWindowManagerUI::RemoveTranslator(ITranslateAccelerator* translator) {
  return accelerator_translators_.RemoveAt(accelerator_translators_.IndexOf(translator));
}

}  // namespace SkinUI
