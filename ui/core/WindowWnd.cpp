#include "ui/core/WindowWnd.h"

#include "ui/core/ProcessSettings.h"

namespace SkinUI {

namespace {

// Property under which a superclassed window keeps its object.
constexpr WCHAR kObjectProperty[] = u"WndX";

// A registration that failed only because the class exists already is a
// success: every window of one class name shares one registration.
bool RegisteredOrExists(ATOM atom) { return atom != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS; }

}  // namespace

// Null selects RegisterOwnClass in CreateNativeWindow; a derived class returns the name of an
// existing class to build on it instead.
LPCWSTR CWindowWnd::SuperclassName() const { return nullptr; }

// Used only by RegisterOwnClass; a superclassed window keeps the style of the class it copies.
UINT CWindowWnd::ClassStyle() const { return 0; }

LRESULT CWindowWnd::ProcessMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  return CallDefaultProcedure(message, wparam, lparam);
}

void CWindowWnd::OnWindowDestroyed(HWND) {}

bool CWindowWnd::RegisterOwnClass() {
  WNDCLASSEXW record{};
  record.cbSize = sizeof(record);
  record.style = ClassStyle();
  record.lpfnWndProc = StaticWindowProcedure;
  record.hInstance = ProcessSettings::ModuleInstance();
  record.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  record.lpszClassName = WindowClassName();
  return RegisteredOrExists(RegisterClassExW(&record));
}

bool CWindowWnd::RegisterFromSystemClass() {
  WNDCLASSEXW record{};
  record.cbSize = sizeof(record);
  if (!GetClassInfoExW(nullptr, SuperclassName(), &record) &&
      !GetClassInfoExW(ProcessSettings::ModuleInstance(), SuperclassName(), &record)) {
    return false;
  }
  previous_procedure_ = record.lpfnWndProc;
  record.lpfnWndProc = SuperclassWindowProcedure;
  record.hInstance = ProcessSettings::ModuleInstance();
  record.lpszClassName = WindowClassName();
  return RegisteredOrExists(RegisterClassExW(&record));
}

HWND CWindowWnd::CreateNativeWindow(HWND parent, LPCWSTR name, DWORD style, DWORD ex_style, int x, int y,
                                    int width, int height, HMENU menu) {
  const bool registered = SuperclassName() != nullptr ? RegisterFromSystemClass() : RegisterOwnClass();
  if (!registered) return nullptr;
  handle_ = CreateWindowExW(ex_style, WindowClassName(), name, style, x, y, width, height, parent, menu,
                            ProcessSettings::ModuleInstance(), this);
  return handle_;
}

HWND CWindowWnd::CreateNativeWindowInRect(HWND parent, LPCWSTR name, DWORD style, DWORD ex_style,
                                          const RECT& rect, HMENU menu) {
  return CreateNativeWindow(parent, name, style, ex_style, rect.left, rect.top, rect.right - rect.left,
                            rect.bottom - rect.top, menu);
}

// take_focus matters only when showing; hiding ignores it.
void CWindowWnd::ShowOrHide(bool show, bool take_focus) {
  if (!IsWindow(handle_)) return;
  ShowWindow(handle_, show ? (take_focus ? SW_SHOWNORMAL : SW_SHOWNOACTIVATE) : SW_HIDE);
}

// Centres on a visible, not minimized owner, otherwise on the monitor's work area, and then moves
// the window back inside that area.
void CWindowWnd::CenterOnOwner() {
  RECT own{};
  GetWindowRect(handle_, &own);
  const int width = own.right - own.left;
  const int height = own.bottom - own.top;

  const HWND owner = GetWindow(handle_, GW_OWNER);
  // A hidden or minimized owner still decides which monitor is used, though not the centre.
  HWND monitor_window = owner != nullptr ? owner : handle_;
  HWND reference = nullptr;
  if (owner != nullptr && !IsIconic(owner) && IsWindowVisible(owner)) {
    reference = owner;
  } else {
    reference = GetWindow(GetDesktopWindow(), GW_OWNER);
    if (reference != nullptr) monitor_window = reference;
  }

  MONITORINFO info{};
  info.cbSize = sizeof(info);
  GetMonitorInfoW(MonitorFromWindow(monitor_window, MONITOR_DEFAULTTONEAREST), &info);
  const RECT area = info.rcWork;
  RECT centre = area;
  if (reference != nullptr) GetWindowRect(reference, &centre);

  // With a work area from 0 to 1920, an owner from 1700 to 1900 and a width of 400, left starts at
  // 1800 - 200 = 1600. The right edge of 2000 is too far, so left becomes 1920 - 400 = 1520.
  int left = (centre.left + centre.right) / 2 - width / 2;
  int top = (centre.top + centre.bottom) / 2 - height / 2;
  if (left < area.left) {
    left = area.left;
  } else if (left + width > area.right) {
    left = area.right - width;
  }
  if (top < area.top) {
    top = area.top;
  } else if (top + height > area.bottom) {
    top = area.bottom - height;
  }
  SetWindowPos(handle_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

LRESULT CWindowWnd::SendToWindow(UINT message, WPARAM wparam, LPARAM lparam) {
  return SendMessageW(handle_, message, wparam, lparam);
}

// True means only that the message was queued, not that it was handled.
bool CWindowWnd::PostToWindow(UINT message, WPARAM wparam, LPARAM lparam) {
  return PostMessageW(handle_, message, wparam, lparam) != FALSE;
}

LRESULT CWindowWnd::CallDefaultProcedure(UINT message, WPARAM wparam, LPARAM lparam) {
  return CallWindowProcW(previous_procedure_, handle_, message, wparam, lparam);
}

bool CWindowWnd::MoveTo(int x, int y, int width, int height, bool repaint) {
  return MoveWindow(handle_, x, y, width, height, repaint ? TRUE : FALSE) != FALSE;
}

// Returns false when the style would not change.
bool CWindowWnd::ChangeStyle(DWORD remove, DWORD add, UINT position_flags) {
  const DWORD old_style = static_cast<DWORD>(GetWindowLongPtrW(handle_, GWL_STYLE));
  // Removal comes first, so a bit in both masks ends up set: 6 with remove 2 and add 3 gives 7.
  const DWORD new_style = (old_style & ~remove) | add;
  if (new_style == old_style) return false;
  SetWindowLongPtrW(handle_, GWL_STYLE, static_cast<LONG_PTR>(new_style));
  // Callers pass SWP_FRAMECHANGED here when the new style alters the frame, which Windows does not
  // recalculate by itself. The zero position and size are ignored because of the flags added
  // below.
  if (position_flags != 0) {
    SetWindowPos(handle_, nullptr, 0, 0, 0, 0,
                 position_flags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return true;
}

// Only posts WM_CLOSE, so the window still exists on return; the code arrives as its wParam.
bool CWindowWnd::RequestClose(UINT code) {
  if (!IsWindow(handle_)) return false;
  return PostMessageW(handle_, WM_CLOSE, code, 0) != FALSE;
}

// Where a window keeps its object: the user data for an own class, the
// "WndX" property for a superclass (whose system procedure may use the user
// data itself).
struct CWindowWnd::ObjectSlot {
  void (*store)(HWND, CWindowWnd*);
  CWindowWnd* (*load)(HWND);
  void (*clear)(HWND);
};

LRESULT CWindowWnd::RouteMessage(const ObjectSlot& slot, HWND window, UINT message, WPARAM wparam,
                                 LPARAM lparam) {
  CWindowWnd* self = nullptr;
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    self = static_cast<CWindowWnd*>(create->lpCreateParams);
    self->handle_ = window;
    slot.store(window, self);
  } else {
    // Null for messages that come before WM_NCCREATE, such as WM_GETMINMAXINFO; these fall through
    // to DefWindowProcW at the end.
    self = slot.load(window);
    if (message == WM_NCDESTROY && self != nullptr) {
      // WM_NCDESTROY bypasses ProcessMessage, so cleanup belongs in OnWindowDestroyed. The result
      // is kept in a local because the object may be gone by the time it is returned.
      const LRESULT result = CallWindowProcW(self->previous_procedure_, window, message, wparam, lparam);
      slot.clear(window);
      self->handle_ = nullptr;
      self->OnWindowDestroyed(window);  // may delete the object: it is not touched afterwards
      return result;
    }
  }
  if (self != nullptr) return self->ProcessMessage(message, wparam, lparam);
  return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT CALLBACK CWindowWnd::StaticWindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // Takes up the window's user data, so derived classes must not store anything else there.
  static const ObjectSlot user_data{
      [](HWND w, CWindowWnd* o) { SetWindowLongPtrW(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(o)); },
      [](HWND w) { return reinterpret_cast<CWindowWnd*>(GetWindowLongPtrW(w, GWLP_USERDATA)); },
      [](HWND w) { SetWindowLongPtrW(w, GWLP_USERDATA, 0); }};
  return RouteMessage(user_data, window, message, wparam, lparam);
}

LRESULT CALLBACK CWindowWnd::SuperclassWindowProcedure(HWND window, UINT message, WPARAM wparam,
                                                       LPARAM lparam) {
  static const ObjectSlot property{[](HWND w, CWindowWnd* o) { SetPropW(w, kObjectProperty, o); },
                                   [](HWND w) { return static_cast<CWindowWnd*>(GetPropW(w, kObjectProperty)); },
                                   [](HWND w) { RemovePropW(w, kObjectProperty); }};
  return RouteMessage(property, window, message, wparam, lparam);
}

}  // namespace SkinUI
