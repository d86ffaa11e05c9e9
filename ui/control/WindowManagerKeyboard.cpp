// CWindowManagerUI: keyboard input. Key and character events for the focused
// control, and the per-manager part of the message loop's translation: the
// accelerator translators, the pre-translate filters, Tab, system keys and
// Alt shortcuts.
#include "ui/control/Control.h"
#include "ui/control/WindowManager.h"
#include "win32/kernel.h"

namespace SkinUI {

namespace {

// What the shortcut finder carries through the walk.
struct ShortcutSearch {
  WCHAR key;
  bool found;
};

WCHAR UpperCase(WCHAR ch) {
  WCHAR text[2] = {ch, u'\0'};
  CharUpperBuffW(text, 1);
  return text[0];
}

bool ClassNameContains(const CControlUI* control, LPCWSTR part) {
  LPCWSTR name = control->GetClassName();
  return name != nullptr && CUIString(name).Find(part) >= 0;
}

// A label's access key selects the next control after it in the walk that
// is not a label; any other control answers its own key.
CControlUI* FindShortcut(CControlUI* control, LPVOID data) {
  auto* search = static_cast<ShortcutSearch*>(data);
  if (!control->IsShown()) return nullptr;
  if (UpperCase(control->GetAccessKey()) == search->key) search->found = true;
  if (ClassNameContains(control, u"LabelUI")) return nullptr;
  return search->found ? control : nullptr;
}

}  // namespace

// Keyboard events carry the key, the modifier state and the last mouse point.
void CWindowManagerUI::SendKeyEvent(int kind, CControlUI* target, WCHAR key) {
  TUIEvent event = MakeEvent(kind, target);
  event.key = key;
  event.key_state = KeyState();
  event.mouse_point = last_mouse_point_;
  SendEvent(target, event);
}

bool CWindowManagerUI::OnKeyDown(WPARAM wparam) {
  if (focus_ == nullptr) return false;
  CControlUI* target = focus_;
  key_target_ = target;
  SendKeyEvent(EventKeyDown, target, static_cast<WCHAR>(LOWORD(wparam)));
  return false;
}

bool CWindowManagerUI::OnKeyUp(WPARAM wparam) {
  if (key_target_ == nullptr) return false;
  CControlUI* target = key_target_;
  key_target_ = nullptr;
  SendKeyEvent(EventKeyUp, target, static_cast<WCHAR>(LOWORD(wparam)));
  return false;
}

bool CWindowManagerUI::OnChar(WPARAM wparam) {
  if (focus_ == nullptr) return false;
  SendKeyEvent(EventChar, focus_, static_cast<WCHAR>(wparam));
  return false;
}

bool CWindowManagerUI::TranslateAccelerator(const MSG* message) {
  const std::weak_ptr<int> life = life_token_;
  for (int i = 0; i < accelerator_translators_.Count(); ++i) {
    auto* translator = static_cast<ITranslateAccelerator*>(accelerator_translators_[i]);
    const HRESULT status = translator->TranslateKeyMessage(message);
    if (!IsAlive(life) || status == S_OK) return true;
  }
  return false;
}

bool CWindowManagerUI::FocusKeepsTab() const {
  if (focus_ == nullptr || !focus_->IsShown() || !focus_->IsControlEnabled()) return false;
  return ClassNameContains(focus_, u"RichEditUI") && focus_->FindInterface(kWantsTabInterface) != nullptr;
}

bool CWindowManagerUI::PreTranslate(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  const std::weak_ptr<int> life = life_token_;
  for (int i = 0; i < pre_translate_filters_.Count(); ++i) {
    bool handled = false;
    const LRESULT answer =
        static_cast<IMessageFilterUI*>(pre_translate_filters_[i])->FilterMessage(message, wparam, lparam, handled);
    if (!IsAlive(life)) return true;
    if (handled) {
      result = answer;
      return true;
    }
  }
  switch (message) {
    case WM_KEYDOWN:
      if (wparam != VK_TAB) return false;
      if (FocusKeepsTab()) return false;
      MoveFocusToNextTabStop(false);
      return true;
    case WM_SYSKEYDOWN:
      if (focus_ != nullptr) {
        SendKeyEvent(EventSysKey, focus_, static_cast<WCHAR>(wparam));
      }
      return false;
    case WM_SYSCHAR:
      return OnAltShortcut(UpperCase(static_cast<WCHAR>(wparam)));
    default:
      return false;
  }
}

bool CWindowManagerUI::OnAltShortcut(WCHAR key) {
  if (root_ == nullptr) return false;
  ShortcutSearch search{key, false};
  CControlUI* control = root_->FindControlBy(FindShortcut, &search, kFindEnabled | kFindTopFirst | kFindMeFirst);
  if (control == nullptr) return false;
  const std::weak_ptr<int> life = life_token_;
  control->TakeFocus();
  if (!IsAlive(life)) return true;
  control->PerformAction();
  return true;
}

}  // namespace SkinUI
