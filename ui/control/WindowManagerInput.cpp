// CWindowManagerUI: mouse input. Hover and leave tracking, enter and leave
// between controls, the pressed control with the mouse capture, double and
// right clicks, the context menu, the wheel, the cursor, the tooltip, and
// what the close message does to the hovered and pressed controls.
#include "ui/control/Control.h"
#include "ui/control/WindowManager.h"
#include "win32/kernel.h"

namespace SkinUI {

namespace {

// The hover time asked for before a tooltip window exists.
constexpr DWORD kHoverTimeWithoutTooltipMs = 400;

CControlUI* TakeFirstHit(CControlUI* control, LPVOID /*point*/) { return control; }

}  // namespace

TUIEvent CWindowManagerUI::MakeEvent(int kind, CControlUI* target) const {
  TUIEvent event;
  event.kind = kind;
  event.sender = target;
  event.timestamp = GetTickCount();
  return event;
}

bool CWindowManagerUI::SendEvent(CControlUI* target, TUIEvent& event) {
  const std::weak_ptr<int> life = life_token_;
  target->HandleEvent(event);
  return IsAlive(life);
}

CControlUI* CWindowManagerUI::FindControlAt(POINT point) const {
  if (root_ == nullptr) return nullptr;
  return root_->FindControlBy(TakeFirstHit, &point, kFindVisible | kFindHitTest | kFindTopFirst);
}

void CWindowManagerUI::SetCapture() {
  ::SetCapture(window_);
  capturing_ = true;
}

void CWindowManagerUI::ReleaseCapture() {
  ::ReleaseCapture();
  capturing_ = false;
}

WORD CWindowManagerUI::KeyState() {
  WORD state = 0;
  if (GetKeyState(VK_CONTROL) < 0) state |= kKeyStateControl;
  if (GetKeyState(VK_SHIFT) < 0) state |= kKeyStateShift;
  if (GetKeyState(VK_MENU) < 0) state |= kKeyStateAlt;
  if (GetKeyState(VK_LBUTTON) < 0) state |= kKeyStateLeftButton;
  if (GetKeyState(VK_RBUTTON) < 0) state |= kKeyStateRightButton;
  return state;
}

void CWindowManagerUI::StartMouseTracking() {
  if (tracking_mouse_) return;
  TRACKMOUSEEVENT track{};
  track.cbSize = sizeof track;
  track.dwFlags = TME_HOVER | TME_LEAVE;
  track.hwndTrack = window_;
  // Once a tooltip exists, hovering waits as long as the tip would.
  track.dwHoverTime = tooltip_window_ != nullptr
                          ? static_cast<DWORD>(SendMessageW(tooltip_window_, TTM_GETDELAYTIME, TTDT_INITIAL, 0))
                          : kHoverTimeWithoutTooltipMs;
  TrackMouseEvent(&track);
  tracking_mouse_ = true;
}

bool CWindowManagerUI::OnMouseMove(POINT point) {
  last_mouse_point_ = point;
  StartMouseTracking();
  CControlUI* control = FindControlAt(point);
  // A control of a nested window is that window's manager's business.
  if (control != nullptr && control->GetWindowManager() != this) return false;
  if (control != hover_ && hover_ != nullptr) {
    CControlUI* left = hover_;
    hover_ = nullptr;
    TUIEvent leave = MakeEvent(EventMouseLeave, left);
    leave.mouse_point = point;
    if (!SendEvent(left, leave)) return false;
    HideTooltip();
  }
  if (control != hover_ && control != nullptr) {
    hover_ = control;
    TUIEvent enter = MakeEvent(EventMouseEnter, control);
    enter.mouse_point = point;
    if (!SendEvent(control, enter)) return false;
  }
  CControlUI* target = pressed_ != nullptr ? pressed_ : control;
  if (target != nullptr) {
    TUIEvent move = MakeEvent(EventMouseMove, target);
    move.mouse_point = point;
    SendEvent(target, move);
  }
  return false;
}

bool CWindowManagerUI::OnMouseHover(POINT point) {
  last_mouse_point_ = point;
  tracking_mouse_ = false;
  CControlUI* control = FindControlAt(point);
  if (control == nullptr) return false;
  if (hover_ != nullptr) {
    TUIEvent hover = MakeEvent(EventMouseHover, hover_);
    hover.mouse_point = point;
    if (!SendEvent(hover_, hover)) return true;
  }
  if (!control->GetTooltipText().IsEmpty()) ShowTooltipFor(control);
  return true;
}

void CWindowManagerUI::ShowTooltipFor(CControlUI* control) {
  tool_text_ = control->GetTooltipText();
  tool_ = TTTOOLINFOW{};
  tool_.cbSize = TTTOOLINFOW_V2_SIZE;
  tool_.uFlags = TTF_IDISHWND;
  tool_.hwnd = window_;
  tool_.uId = reinterpret_cast<UINT_PTR>(window_);
  tool_.rect = control->GetPosition();
  tool_.hinst = ModuleInstance();
  tool_.lpszText = tool_text_.Data();
  if (tooltip_window_ == nullptr) {
    tooltip_window_ = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                                      ModuleInstance(), nullptr);
    if (tooltip_window_ == nullptr) return;
    SendMessageW(tooltip_window_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool_));
  }
  SendMessageW(tooltip_window_, TTM_SETMAXTIPWIDTH, 0, control->GetTooltipMaxWidth());
  SendMessageW(tooltip_window_, TTM_SETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool_));
  SendMessageW(tooltip_window_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool_));
}

void CWindowManagerUI::HideTooltip() {
  if (tooltip_window_ != nullptr) {
    SendMessageW(tooltip_window_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool_));
  }
}

bool CWindowManagerUI::OnMouseLeave() {
  HideTooltip();
  if (tracking_mouse_) {
    const std::weak_ptr<int> life = life_token_;
    // The move to (-1, -1) finds no control, so the hovered one gets its
    // leave event; tracking stays on meanwhile so that it is not renewed.
    SendMessageW(window_, WM_MOUSEMOVE, 0, MAKELPARAM(-1, -1));
    if (!IsAlive(life)) return false;
  }
  tracking_mouse_ = false;
  return false;
}

// Left and right presses alike: focus, press, capture, then the event.
bool CWindowManagerUI::OnButtonDown(int kind, POINT point, WPARAM wparam, LPARAM lparam) {
  last_mouse_point_ = point;
  ::SetFocus(window_);
  CControlUI* control = FindControlAt(point);
  if (control == nullptr || control->GetWindowManager() != this) return false;
  pressed_ = control;
  const std::weak_ptr<int> life = life_token_;
  control->TakeFocus();
  if (!IsAlive(life) || pressed_ != control) return false;
  SetCapture();
  TUIEvent down = MakeEvent(kind, control);
  down.mouse_point = point;
  down.key_state = LOWORD(wparam);
  down.wparam = wparam;
  down.lparam = lparam;
  SendEvent(control, down);
  return false;
}

bool CWindowManagerUI::OnLeftDoubleClick(POINT point, WPARAM wparam, LPARAM /*lparam*/) {
  last_mouse_point_ = point;
  ::SetFocus(window_);
  CControlUI* control = FindControlAt(point);
  if (control == nullptr || control->GetWindowManager() != this) return false;
  SetCapture();
  pressed_ = control;
  TUIEvent double_click = MakeEvent(EventDoubleClick, control);
  double_click.mouse_point = point;
  double_click.key_state = LOWORD(wparam);
  SendEvent(control, double_click);
  return false;
}

bool CWindowManagerUI::OnLeftButtonUp(POINT point, WPARAM wparam, LPARAM lparam) {
  last_mouse_point_ = point;
  if (pressed_ == nullptr) return false;
  ReleaseCapture();
  // Forgotten before the event: the control may start a new press, or
  // close the window, from inside it.
  CControlUI* released = pressed_;
  pressed_ = nullptr;
  TUIEvent up = MakeEvent(EventButtonUp, released);
  up.mouse_point = point;
  up.key_state = LOWORD(wparam);
  up.wparam = wparam;
  up.lparam = lparam;
  SendEvent(released, up);
  return false;
}

bool CWindowManagerUI::OnContextMenu(POINT point, WPARAM wparam) {
  ScreenToClient(window_, &point);
  last_mouse_point_ = point;
  if (pressed_ == nullptr) return false;
  ReleaseCapture();
  CControlUI* pressed = pressed_;
  pressed_ = nullptr;
  TUIEvent menu = MakeEvent(EventContextMenu, pressed);
  menu.mouse_point = point;
  menu.key_state = LOWORD(wparam);
  menu.lparam = reinterpret_cast<LPARAM>(pressed);
  SendEvent(pressed, menu);
  return false;
}

bool CWindowManagerUI::OnMouseWheel(POINT point, WPARAM wparam, LPARAM lparam) {
  ScreenToClient(window_, &point);
  last_mouse_point_ = point;
  CControlUI* control = FindControlAt(point);
  if (control == nullptr || control->GetWindowManager() != this) return false;
  TUIEvent wheel = MakeEvent(EventScrollWheel, control);
  wheel.wparam = static_cast<short>(HIWORD(wparam)) < 0 ? 1 : 0;
  wheel.lparam = lparam;
  wheel.key_state = KeyState();
  if (!SendEvent(control, wheel)) return false;
  // The content may have moved under the mouse: hover states follow it.
  SendMessageW(window_, WM_MOUSEMOVE, 0, MAKELPARAM(last_mouse_point_.x, last_mouse_point_.y));
  return false;
}

bool CWindowManagerUI::OnSetCursor(WPARAM wparam, LPARAM lparam) {
  if (LOWORD(lparam) != HTCLIENT) return false;
  if (capturing_) return true;
  POINT point{};
  GetCursorPos(&point);
  ScreenToClient(window_, &point);
  CControlUI* control = FindControlAt(point);
  if (control == nullptr || control->GetWindowManager() != this) return false;
  if ((control->GetBehaviorFlags() & kBehaviorSetCursor) == 0) return false;
  TUIEvent cursor = MakeEvent(EventSetCursor, control);
  cursor.mouse_point = point;
  cursor.wparam = wparam;
  cursor.lparam = lparam;
  cursor.key_state = KeyState();
  SendEvent(control, cursor);
  return true;
}

bool CWindowManagerUI::OnClose() {
  const std::weak_ptr<int> life = life_token_;
  // Both are forgotten with their events: a window kept open after its
  // close message must see the next enter and press afresh.
  if (CControlUI* hovered = hover_) {
    hover_ = nullptr;
    TUIEvent leave = MakeEvent(EventMouseLeave, hovered);
    leave.mouse_point = last_mouse_point_;
    if (!SendEvent(hovered, leave)) return false;
  }
  if (CControlUI* pressed = pressed_) {
    pressed_ = nullptr;
    if (capturing_) ReleaseCapture();
    TUIEvent up = MakeEvent(EventButtonUp, pressed);
    up.mouse_point = last_mouse_point_;
    if (!SendEvent(pressed, up)) return false;
  }
  SetFocus(nullptr);
  if (!IsAlive(life)) return false;
  if (HWND owner = GetWindow(window_, GW_OWNER)) ::SetFocus(owner);
  return false;
}

}  // namespace SkinUI
