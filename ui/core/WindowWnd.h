// CWindowWnd: the object that stands for one native window.
//
// It registers its window class, creates the native window with itself as
// the creation parameter, finds itself again inside the window procedure and
// hands every message to ProcessMessage. After the last message
// (WM_NCDESTROY) it forgets the handle and calls OnWindowDestroyed, from
// which a derived object may delete itself.
#pragma once

#include "ui/core/UIRect.h"
#include "win32/win32.h"

namespace SkinUI {

class CWindowWnd {
 public:
  CWindowWnd() = default;
  CWindowWnd(const CWindowWnd&) = delete;
  CWindowWnd& operator=(const CWindowWnd&) = delete;

  // Virtual operations, in slot order.
  virtual LPCWSTR WindowClassName() const = 0;
  virtual LPCWSTR SuperclassName() const;
  virtual UINT ClassStyle() const;
  virtual LRESULT ProcessMessage(UINT message, WPARAM wparam, LPARAM lparam);
  virtual void OnWindowDestroyed(HWND old_handle);

  HWND NativeHandle() const { return handle_; }

  bool RegisterOwnClass();
  bool RegisterFromSystemClass();

  HWND CreateNativeWindow(HWND parent, LPCWSTR name, DWORD style, DWORD ex_style, int x, int y, int width,
                          int height, HMENU menu = nullptr);
  HWND CreateNativeWindowInRect(HWND parent, LPCWSTR name, DWORD style, DWORD ex_style, const RECT& rect,
                                HMENU menu = nullptr);

  void ShowOrHide(bool show, bool take_focus);
  void CenterOnOwner();
  LRESULT SendToWindow(UINT message, WPARAM wparam = 0, LPARAM lparam = 0);
  bool PostToWindow(UINT message, WPARAM wparam = 0, LPARAM lparam = 0);
  LRESULT CallDefaultProcedure(UINT message, WPARAM wparam, LPARAM lparam);
  bool MoveTo(int x, int y, int width, int height, bool repaint);
  bool ChangeStyle(DWORD remove, DWORD add, UINT position_flags);
  bool RequestClose(UINT code = 0);

 protected:
  // Not virtual: the skinned window base adds the virtual destructor, and
  // windows are deleted through it.
  ~CWindowWnd() = default;

  static LRESULT CALLBACK StaticWindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK SuperclassWindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  struct ObjectSlot;
  static LRESULT RouteMessage(const ObjectSlot& slot, HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  HWND handle_ = nullptr;
  WNDPROC previous_procedure_ = ::DefWindowProcW;
};

}  // namespace SkinUI
