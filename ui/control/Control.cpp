// CControlUI: construction, destruction, identity and the plain state that
// the control only stores.
#include "ui/control/Control.h"

#include <new>

#include "ui/core/UIImage.h"
#include "ui/render/GifHandler.h"

namespace SkinUI {

// Holds the plain state of a control and decides what follows a change: some setters only store,
// others request a repaint, and SetFloating requests a layout of the parent. Several setters
// compare first, so an unchanged value causes no request. AttachManager supplies the manager and
// parent pointers, which the control does not own, and can start Initialize. The constructor
// allocates the snapshot without throwing on lack of memory, so snapshot_ may be null. On
// destruction the destroy delegates run before the manager is told to forget the control.
CControlUI::CControlUI() : snapshot_(new (std::nothrow) CUIImage()) {}

// By the time this runs, the subclass parts are already destroyed, and virtual calls on the
// control reach the CControlUI versions.
CControlUI::~CControlUI() {
  snapshot_.reset();
  if (shape_region_ != nullptr) {
    DeleteObject(shape_region_);
    shape_region_ = nullptr;
  }
  // Needs manager_ still in place, since the frame timer is stopped through the manager.
  DropAnimation();
  // Delegates can still read the manager, the name and the other stored values, but the snapshot,
  // shape region and animation are gone.
  destroy_delegates_.Invoke(this);
  if (manager_ != nullptr) ForgetInManager();
}

CUIString CControlUI::GetControlName() const { return name_; }
void CControlUI::SetControlName(LPCWSTR name) { name_ = name; }
LPCWSTR CControlUI::GetClassName() const { return u"ControlUI"; }

// The result travels as a void pointer, so a caller must cast it back to exactly CControlUI*.
LPVOID CControlUI::FindInterface(LPCWSTR name) {
  if (name != nullptr && CUIString(u"Control") == name) return this;
  return nullptr;
}

UINT CControlUI::GetBehaviorFlags() const { return 0; }
// Changes nothing here; it just reports whether an action would be allowed.
bool CControlUI::PerformAction() { return IsShown() && IsControlEnabled(); }

CWindowManagerUI* CControlUI::GetWindowManager() const { return manager_; }

// The pointers are stored first, so InitializeSelf and the init delegates already see them. With a
// null parent, Initialize is skipped even when requested.
void CControlUI::AttachManager(CWindowManagerUI* manager, CControlUI* parent, bool initialize) {
  manager_ = manager;
  parent_ = parent;
  if (initialize && parent != nullptr) Initialize();
}

CControlUI* CControlUI::GetParentControl() const { return parent_; }

// Climbs the parents recursively and ends with an empty string when no ancestor has a name.
CUIString CControlUI::GetVirtualWindowName() const {
  if (!virtual_window_name_.IsEmpty()) return virtual_window_name_;
  return parent_ != nullptr ? parent_->GetVirtualWindowName() : CUIString();
}

CUIString CControlUI::GetText() const { return text_; }
void CControlUI::SetText(LPCWSTR text) {
  if (text_ == text) return;
  text_ = text;
  RequestRepaint();
}

// The recorded base size stays as it is; SetRelativeBaseSize changes that separately.
void CControlUI::SetRelativeLayout(int move_x, int move_y, int zoom_x, int zoom_y) {
  relative_layout_.on = true;
  relative_layout_.move_x = move_x;
  relative_layout_.move_y = move_y;
  relative_layout_.zoom_x = zoom_x;
  relative_layout_.zoom_y = zoom_y;
}

void CControlUI::SetRelativeBaseSize(int width, int height) {
  relative_layout_.base_width = width;
  relative_layout_.base_height = height;
}

RelativeLayout CControlUI::GetRelativeLayout() const { return relative_layout_; }
bool CControlUI::HasRelativeLayout() const { return relative_layout_.on; }

CUIString CControlUI::GetTooltipText() const { return tooltip_text_; }
// GetTooltipText returns the converted text, so "a<n>b" comes back as a, CR, LF, b.
void CControlUI::SetTooltipText(LPCWSTR text) {
  tooltip_text_ = text;
  tooltip_text_.ReplaceAll(u"<n>", u"\r\n");
}
void CControlUI::SetTooltipMaxWidth(int width) { tooltip_max_width_ = width; }
int CControlUI::GetTooltipMaxWidth() const { return tooltip_max_width_; }

WCHAR CControlUI::GetAccessKey() const { return access_key_; }
void CControlUI::SetAccessKey(WCHAR key) { access_key_ = key; }
bool CControlUI::UsesContextMenu() const { return uses_context_menu_; }
void CControlUI::SetUsesContextMenu(bool uses) { uses_context_menu_ = uses; }

// Repaints even when the value is unchanged, because the frame advances during painting.
void CControlUI::SetFrameAdvance(bool advance) {
  advance_frame_ = advance;
  RequestRepaint();
}

CUIString CControlUI::GetUserText() const { return user_text_; }
void CControlUI::SetUserText(LPCWSTR text) { user_text_ = text; }
UINT_PTR CControlUI::GetTagValue() const { return tag_value_; }
void CControlUI::SetTagValue(UINT_PTR tag) { tag_value_ = tag; }
void CControlUI::SetSpareValue(int value) { spare_value_ = value; }
int CControlUI::GetSpareValue() const { return spare_value_; }

// Reports the control's own flag; a disabled parent is not considered.
bool CControlUI::IsControlEnabled() const { return enabled_; }
void CControlUI::SetControlEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  RequestRepaint();
}

bool CControlUI::AcceptsMouse() const { return accepts_mouse_; }
void CControlUI::SetAcceptsMouse(bool accepts) { accepts_mouse_ = accepts; }
bool CControlUI::AcceptsKeyboard() const { return accepts_keyboard_; }
void CControlUI::SetAcceptsKeyboard(bool accepts) { accepts_keyboard_ = accepts; }
bool CControlUI::HasFocus() const { return focused_; }

bool CControlUI::IsFloating() const { return floating_; }
// Containers place floating children differently from the rest, so the parent has to lay out
// again.
void CControlUI::SetFloating(bool floating) {
  if (floating_ == floating) return;
  floating_ = floating;
  RequestParentLayout();
}

bool CControlUI::HasShapeHitTest() const { return shape_hit_test_; }
void CControlUI::SetShapeHitTest(bool shape) {
  if (shape_hit_test_ == shape) return;
  shape_hit_test_ = shape;
  RequestRepaint();
}

// The control's own setup comes first, so the delegates find it done.
void CControlUI::Initialize() {
  InitializeSelf();
  init_delegates_.Invoke(this);
}

void CControlUI::InitializeSelf() {}

}  // namespace SkinUI
