#include "tests/support/framework/ManagedWindow.h"

namespace test_support {

namespace {

LRESULT CALLBACK ManagedProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* manager = reinterpret_cast<SkinUI::CWindowManagerUI*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (manager != nullptr) {
    LRESULT result = 0;
    if (manager->HandleMessage(message, wparam, lparam, result)) return result;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

ManagedWindow::ManagedWindow() : manager_(std::make_unique<SkinUI::CWindowManagerUI>()) {}

ManagedWindow::~ManagedWindow() { End(); }

HWND ManagedWindow::Create(const RECT& rect, DWORD style, DWORD ex_style) {
  // Once per session: the window system forgets classes when it is reset.
  WNDCLASSEXW existing{};
  if (GetClassInfoExW(GetModuleHandleW(nullptr), kClassName, &existing) == 0 &&
      !HeadlessSession::RegisterWindowClass(kClassName, ManagedProcedure, CS_DBLCLKS)) {
    return nullptr;
  }
  // The window served before no longer reaches the manager.
  if (window_ != nullptr && IsWindow(window_)) SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  window_ = CreateWindowExW(ex_style, kClassName, u"managed", style & ~WS_VISIBLE, rect.left, rect.top,
                            rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  if (window_ == nullptr) return nullptr;
  manager_->AttachWindow(window_);
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(manager_.get()));
  if ((style & WS_VISIBLE) != 0) {
    ShowWindow(window_, SW_SHOW);
    SetActiveWindow(window_);
    SetFocus(window_);
  }
  return window_;
}

void ManagedWindow::End() {
  if (window_ != nullptr && IsWindow(window_)) SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  manager_.reset();
}

}  // namespace test_support
