// CWindowManagerUI::TranslateMessage: which manager a queued message belongs
// to, before the message loop translates and dispatches it.
#include "ui/control/WindowManager.h"

namespace SkinUI {

namespace {

CWindowManagerUI* LiveManagerOf(HWND window) {
  const CUIPtrArray& live = CWindowManagerUI::LiveManagers();
  for (int i = 0; i < live.Count(); ++i) {
    auto* manager = static_cast<CWindowManagerUI*>(live[i]);
    if (manager->Window() == window) return manager;
  }
  return nullptr;
}

bool IsChildWindow(HWND window) { return (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) != 0; }

// The manager of the nearest ancestor of a child window. Only true parents
// count: the walk stops at the first top-level window, never following an
// owner.
CWindowManagerUI* AncestorManagerOf(HWND child) {
  for (HWND ancestor = GetParent(child); ancestor != nullptr; ancestor = GetParent(ancestor)) {
    if (CWindowManagerUI* manager = LiveManagerOf(ancestor)) return manager;
    if (!IsChildWindow(ancestor)) break;
  }
  return nullptr;
}

}  // namespace

bool CWindowManagerUI::TranslateMessage(const MSG* message) {
  if (message == nullptr || message->hwnd == nullptr) return false;
  CWindowManagerUI* manager =
      IsChildWindow(message->hwnd) ? AncestorManagerOf(message->hwnd) : LiveManagerOf(message->hwnd);
  if (manager == nullptr) return false;
  if (manager->TranslateAccelerator(message)) return true;
  LRESULT result = 0;
  return manager->PreTranslate(message->message, message->wParam, message->lParam, result);
}

}  // namespace SkinUI
