// The window properties of CWindowManagerUI that act on the native window:
// the initial size and the constant opacity; and the corner rounding record.
#include <algorithm>

#include "ui/control/WindowManager.h"
#include "win32/kernel.h"

namespace SkinUI {

namespace {

using SetLayeredWindowAttributesFunction = BOOL (*)(HWND window, COLORREF key, BYTE alpha, DWORD flags);

// Looked up on each call, as the function may be missing on a platform.
SetLayeredWindowAttributesFunction FindSetLayeredWindowAttributes() {
  HMODULE user = GetModuleHandleW(u"User32.dll");
  if (user == nullptr) return nullptr;
  return reinterpret_cast<SetLayeredWindowAttributesFunction>(GetProcAddress(user, "SetLayeredWindowAttributes"));
}

}  // namespace

void CWindowManagerUI::SetInitialSize(int cx, int cy) {
  initial_size_ = CUISize(cx, cy);
  if (root_ == nullptr && window_ != nullptr && IsWindow(window_)) {
    SetWindowPos(window_, nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void CWindowManagerUI::SetCornerRounding(int c1, int c2, int c3, int c4) {
  corner_rounding_[0] = c1;
  corner_rounding_[1] = c2;
  corner_rounding_[2] = c3;
  corner_rounding_[3] = c4;
}

TCornerRounding CWindowManagerUI::CornerRounding() const {
  return {corner_rounding_[2], corner_rounding_[0], corner_rounding_[1], corner_rounding_[3]};
}

void CWindowManagerUI::SetOpacity(int value) {
  opacity_ = std::clamp(value, 0, 255);
  if (window_ == nullptr || !IsWindow(window_)) return;
  SetLayeredWindowAttributesFunction set_layered_attributes = FindSetLayeredWindowAttributes();
  if (set_layered_attributes == nullptr) return;
  const LONG style = GetWindowLongW(window_, GWL_EXSTYLE);
  const bool in_range = value >= 0 && value <= 255;
  const LONG wanted = in_range ? (style | WS_EX_LAYERED) : (style & ~WS_EX_LAYERED);
  if (wanted != style) SetWindowLongW(window_, GWL_EXSTYLE, wanted);
  // The stored, clamped value: an out-of-range one would be cut to its low
  // byte (300 to 44) on the way to the platform.
  set_layered_attributes(window_, 0, static_cast<BYTE>(opacity_), LWA_ALPHA);
}

}  // namespace SkinUI
