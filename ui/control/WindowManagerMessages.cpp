// CWindowManagerUI::HandleMessage: the message filters, the table of the
// messages the manager acts on, and the messages it reflects to the child
// windows that sent them.
#include "ui/control/Control.h"
#include "ui/control/WindowManager.h"

namespace SkinUI {

namespace {

// Reflected messages reach the child window as message + 0x2000.
constexpr UINT kReflectionOffset = 0x2000;

// The header every common-control notification begins with.
struct NotificationHeader {
  HWND from;
  UINT_PTR id;
  UINT code;
};

// The mouse point of a client mouse message.
POINT ClientPointOf(LPARAM lparam) { return POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}; }

}  // namespace

bool CWindowManagerUI::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  if (window_ == nullptr) return false;
  const std::weak_ptr<int> life = life_token_;
  // A handled answer for a manager that is gone: nothing may touch it now.
  if (!DeliverQueuedNotifications()) return true;

  for (int i = 0; i < message_filters_.Count(); ++i) {
    bool handled = false;
    const LRESULT answer =
        static_cast<IMessageFilterUI*>(message_filters_[i])->FilterMessage(message, wparam, lparam, handled);
    if (!IsAlive(life)) return true;
    if (handled) {
      result = answer;
      return true;
    }
  }

  if (HandleByKind(message, wparam, lparam, result)) return true;
  if (!IsAlive(life)) return true;
  if (!DeliverQueuedNotifications()) return true;
  return false;
}

bool CWindowManagerUI::HandleByKind(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  switch (message) {
    case WM_ACTIVATE:
      active_ = LOWORD(wparam) != 0;
      return false;
    case WM_CLOSE:
      OnClose();
      return false;
    case WM_ERASEBKGND:
      result = 1;
      return true;
    case WM_GETMINMAXINFO: {
      auto* info = reinterpret_cast<MINMAXINFO*>(lparam);
      if (info == nullptr) return false;
      if (minimum_track_size_.cx > 0) info->ptMinTrackSize.x = minimum_track_size_.cx;
      if (minimum_track_size_.cy > 0) info->ptMinTrackSize.y = minimum_track_size_.cy;
      if (maximum_track_size_.cx > 0) info->ptMaxTrackSize.x = maximum_track_size_.cx;
      if (maximum_track_size_.cy > 0) info->ptMaxTrackSize.y = maximum_track_size_.cy;
      return false;
    }
    case WM_SETCURSOR:
      if (!OnSetCursor(wparam, lparam)) return false;
      result = TRUE;
      return true;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NotificationHeader*>(lparam);
      result = header != nullptr ? SendMessageW(header->from, message + kReflectionOffset, wparam, lparam) : 0;
      return true;
    }
    case WM_COMMAND:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      if (lparam == 0) return false;
      result = SendMessageW(reinterpret_cast<HWND>(lparam), message + kReflectionOffset, wparam, lparam);
      return true;
    case WM_CONTEXTMENU:
      return OnContextMenu(ClientPointOf(lparam), wparam);
    case WM_KEYDOWN:
      return OnKeyDown(wparam);
    case WM_KEYUP:
      return OnKeyUp(wparam);
    case WM_CHAR:
      return OnChar(wparam);
    case WM_TIMER:
      OnTimer(wparam);
      return false;
    case WM_MOUSEMOVE:
      return OnMouseMove(ClientPointOf(lparam));
    case WM_NCMOUSEMOVE: {
      POINT point = ClientPointOf(lparam);
      ScreenToClient(window_, &point);
      return OnMouseMove(point);
    }
    case WM_MOUSEHOVER:
      return OnMouseHover(ClientPointOf(lparam));
    case WM_MOUSELEAVE:
      return OnMouseLeave();
    case WM_LBUTTONDOWN:
      return OnButtonDown(EventButtonDown, ClientPointOf(lparam), wparam, lparam);
    case WM_LBUTTONDBLCLK:
      return OnLeftDoubleClick(ClientPointOf(lparam), wparam, lparam);
    case WM_RBUTTONDOWN:
      return OnButtonDown(EventRightButtonDown, ClientPointOf(lparam), wparam, lparam);
    case WM_LBUTTONUP:
      return OnLeftButtonUp(ClientPointOf(lparam), wparam, lparam);
    case WM_MOUSEWHEEL:
      return OnMouseWheel(ClientPointOf(lparam), wparam, lparam);
    case WM_PAINT:
      return OnPaint(result);
    case WM_SIZE:
      OnSize();
      result = 0;
      return true;
    case WM_PRINTCLIENT:
      OnPrintClient(reinterpret_cast<HDC>(wparam), lparam);
      return false;
    case kDelayedDeletionMessage:
      DeleteDelayedControls();
      return false;
    default:
      return false;
  }
}

}  // namespace SkinUI
