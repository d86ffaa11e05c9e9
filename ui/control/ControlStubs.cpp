#include "ui/control/Control.h"

#include "ui/render/GifHandler.h"
#include "win32/user.h"

namespace SkinUI {

CControlUI* CControlUI::FindControlBy(FindControlProc finder, LPVOID data, UINT flags) {
  if ((flags & kFindVisible) != 0 && !IsShown()) return nullptr;
  if ((flags & kFindEnabled) != 0 && !IsControlEnabled()) return nullptr;
  if ((flags & kFindHitTest) != 0) {
    const POINT* point = static_cast<const POINT*>(data);
    if (!accepts_mouse_ || !PtInRect(&position_, *point)) return nullptr;
  }
  return finder(this, data);
}
void CControlUI::HandleEvent(TUIEvent& event) {
  if (event_delegates_.Invoke(&event)) ReactToEvent(event);
}
void CControlUI::ReactToEvent(TUIEvent& /*event*/) {}
void CControlUI::ApplyAttribute(LPCWSTR /*name*/, LPCWSTR /*value*/) {}
CControlUI* CControlUI::ApplyAttributeString(LPCWSTR /*attributes*/) { return this; }
void CControlUI::Paint(HDC /*dc*/, const RECT& /*paint*/) {}
void CControlUI::PaintBackgroundColor(HDC /*dc*/) {}
void CControlUI::PaintBackgroundImage(HDC /*dc*/) {}
void CControlUI::PaintStateImage(HDC /*dc*/) {}
void CControlUI::PaintTextContent(HDC /*dc*/) {}
void CControlUI::PaintBorderLines(HDC /*dc*/) {}
void CControlUI::PaintOverlay(HDC /*dc*/, const RECT& /*paint*/) {}
void CControlUI::CaptureSnapshot() {}
DWORD CControlUI::AdjustedColor(DWORD color) const { return color; }
bool CControlUI::DrawSkinImage(HDC /*dc*/, LPCWSTR /*image*/, LPCWSTR /*modifier*/) { return false; }
void CControlUI::SetVirtualWindowName(LPCWSTR name) { virtual_window_name_ = name; }
CUIString CControlUI::GetVirtualWindowName() const {
  if (!virtual_window_name_.IsEmpty()) return virtual_window_name_;
  return parent_ != nullptr ? parent_->GetVirtualWindowName() : CUIString();
}
void CControlUI::SetBackgroundColor(DWORD color) { background_color_ = color; }
void CControlUI::SetBackgroundColor2(DWORD color) { background_color2_ = color; }
void CControlUI::SetBackgroundColor3(DWORD color) { background_color3_ = color; }
void CControlUI::SetBorderLineColor(DWORD color) { border_color_ = color; }
void CControlUI::SetFocusBorderLineColor(DWORD color) { focus_border_color_ = color; }
void CControlUI::SetColorAdjust(bool adjust) { color_adjust_ = adjust; }
void CControlUI::SetBorderWidth(int width) { border_width_ = width; }
void CControlUI::SetBorderSides(int left, int top, int right, int bottom) { border_sides_ = CUIRect(left, top, right, bottom); }
void CControlUI::SetBorderStyle(int style) { border_style_ = style; }
void CControlUI::SetCornerSize(int width, int height) { corner_size_ = CUISize(width, height); }
void CControlUI::SetBackgroundImage(LPCWSTR image) { background_image_ = image; }
void CControlUI::SetForeImage(LPCWSTR image) { fore_image_ = image; }
HRGN CControlUI::BuildShapeRegion(LPCWSTR, DWORD, int, int, int) const { return nullptr; }
void CControlUI::SnapshotDeleter::operator()(CUIImage* /*image*/) const {}
void CControlUI::DropAnimation() { animation_.reset(); }

}  // namespace SkinUI
