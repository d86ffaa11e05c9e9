// CControlUI: position, declared size and limits, floating placement, and
// the repaint and layout requests that geometry changes make.
#include "ui/control/Control.h"

#include <cstdint>

#include "ui/control/EdgeArithmetic.h"
#include "win32/user.h"

namespace SkinUI {

namespace {

// `rect` clipped by the position of every ancestor of `control`; false when
// nothing is left.
bool ClipByAncestors(const CControlUI& control, CUIRect& rect) {
  // Starts at the parent, so the control's own position is not applied. The rectangle is changed
  // in place and is of no use to the caller after a false result. A control without a parent is
  // only tested for being empty.
  for (CControlUI* ancestor = control.GetParentControl(); ancestor != nullptr;
       ancestor = ancestor->GetParentControl()) {
    if (!IntersectRect(&rect, &rect, &ancestor->GetPosition())) return false;
  }
  return !IsRectEmpty(&rect);
}

}  // namespace

const CUIRect& CControlUI::GetPosition() const { return position_; }

// Stores the new rectangle, notifies the size delegates, brings a floating control's declared
// placement into line and repaints the old and new areas together. A reversed rectangle is
// collapsed to zero width or height at its left or top. Without a manager only the position and
// the shape region change.
void CControlUI::SetPosition(const RECT& rect) {
  CUIRect next(rect);
  if (next.right < next.left) next.right = next.left;
  if (next.bottom < next.top) next.bottom = next.top;

  CUIRect area = position_;
  if (IsRectEmpty(&area)) area = next;
  // The shape region was built at the old corner; it moves with the control.
  if (shape_region_ != nullptr && (next.left != position_.left || next.top != position_.top)) {
    // Must run before the position is overwritten, because the shift is the difference between the
    // two corners.
    OffsetRgn(shape_region_, next.left - position_.left, next.top - position_.top);
  }
  position_ = next;
  if (manager_ == nullptr) return;

  // A delegate may call SetPosition on this control again. The flag keeps that inner call from
  // notifying once more, while its rectangle is still stored and is what the code below then works
  // with.
  if (!in_size_notification_) {
    in_size_notification_ = true;
    if (size_delegates_.HasDelegates()) size_delegates_.Invoke(this);
    in_size_notification_ = false;
  }

  if (floating_ && parent_ != nullptr) {
    const CUIRect& p = parent_->GetPosition();
    // The sign of the old offset tells which parent edge the control hangs from, and the new
    // offset is measured from the same edge. With an offset of -10, a parent right of 400 and a
    // new right of 380, it becomes -20.
    float_offset_.cx = float_offset_.cx >= 0 ? position_.left - p.left : position_.right - p.right;
    float_offset_.cy = float_offset_.cy >= 0 ? position_.top - p.top : position_.bottom - p.bottom;
    // The fields are written directly because the setters would request another layout in the
    // middle of this one.
    declared_width_ = position_.Width();
    declared_height_ = position_.Height();
  }
  layout_dirty_ = false;

  // The union covers the place the control has left as well as the one it now takes, so moving
  // from 0..100 to 50..150 repaints 0..150.
  area.UnionWith(position_);
  if (!ClipByAncestors(*this, area)) return;
  InvalidateArea(area);
}

int CControlUI::GetCurrentWidth() const { return position_.Width(); }
int CControlUI::GetCurrentHeight() const { return position_.Height(); }
int CControlUI::GetCurrentLeft() const { return position_.left; }
int CControlUI::GetCurrentTop() const { return position_.top; }

CUIRect CControlUI::GetPaddingRect() const { return padding_; }
void CControlUI::SetPaddingRect(const RECT& padding) {
  padding_ = padding;
  RequestParentLayout();
}

CUISize CControlUI::GetFloatOffset() const { return float_offset_; }
void CControlUI::SetFloatOffset(int x, int y) {
  float_offset_ = CUISize(x, y);
  RequestLayoutForSizeChange();
}

int CControlUI::GetDeclaredWidth() const { return declared_width_; }
void CControlUI::SetDeclaredWidth(int width) {
  // Zero is accepted. Unlike the limit setters, an unchanged value still requests a layout.
  if (width < 0) return;
  declared_width_ = width;
  RequestLayoutForSizeChange();
}

int CControlUI::GetDeclaredHeight() const { return declared_height_; }
void CControlUI::SetDeclaredHeight(int height) {
  if (height < 0) return;
  declared_height_ = height;
  RequestLayoutForSizeChange();
}

namespace {

// The limit setters' rule: negative and unchanged values are ignored.
bool StoreLimit(int& field, int value) {
  if (value < 0 || value == field) return false;
  field = value;
  return true;
}

}  // namespace

int CControlUI::GetMinimumWidth() const { return minimum_width_; }
void CControlUI::SetMinimumWidth(int width) {
  if (StoreLimit(minimum_width_, width)) RequestLayoutForSizeChange();
}
int CControlUI::GetMaximumWidth() const { return maximum_width_; }
void CControlUI::SetMaximumWidth(int width) {
  if (StoreLimit(maximum_width_, width)) RequestLayoutForSizeChange();
}
int CControlUI::GetMinimumHeight() const { return minimum_height_; }
void CControlUI::SetMinimumHeight(int height) {
  if (StoreLimit(minimum_height_, height)) RequestLayoutForSizeChange();
}
int CControlUI::GetMaximumHeight() const { return maximum_height_; }
void CControlUI::SetMaximumHeight(int height) {
  if (StoreLimit(maximum_height_, height)) RequestLayoutForSizeChange();
}

// The minimum and maximum limits are not applied here, so a caller that needs them must apply them
// itself.
CUISize CControlUI::MeasureSize(SIZE /*available*/) { return CUISize(declared_width_, declared_height_); }

CUIRect CControlUI::FloatingPlacementIn(const RECT& parent_rect) {
  // In 64 bits, clamped at the end: offsets, sizes and the relative
  // layout's percentages come from the skin and may be anything.
  const CUIRect p(parent_rect);
  const std::int64_t w = declared_width_;
  const std::int64_t h = declared_height_;
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;
  if (float_offset_.cx >= 0) {
    left = std::int64_t{p.left} + float_offset_.cx;
    right = left + w;
  } else {
    // An offset of -10 in a parent whose right is 400 puts the right edge at 390, and a width of
    // 100 puts the left at 290.
    right = std::int64_t{p.right} + float_offset_.cx;
    left = right - w;
  }
  if (float_offset_.cy >= 0) {
    top = std::int64_t{p.top} + float_offset_.cy;
    bottom = top + h;
  } else {
    bottom = std::int64_t{p.bottom} + float_offset_.cy;
    top = bottom - h;
  }
  if (relative_layout_.on) {
    const RelativeLayout& rel = relative_layout_;
    const int pw = ClampEdge(std::int64_t{p.right} - p.left);
    const int ph = ClampEdge(std::int64_t{p.bottom} - p.top);
    // A zero base width means there is no earlier parent size to compare with, so the plain
    // placement stands.
    if (rel.base_width != 0) {
      const std::int64_t grow_x = std::int64_t{pw} - rel.base_width;
      const std::int64_t grow_y = std::int64_t{ph} - rel.base_height;
      left += grow_x * rel.move_x / 100;
      top += grow_y * rel.move_y / 100;
      // The right edge is rebuilt from the moved left, whichever edge the control hung from. With
      // a base width of 400, a parent now 500 wide, move and zoom of 50 percent, left 10 and width
      // 100, the growth is 100, so left becomes 60 and right 210.
      right = left + w + grow_x * rel.zoom_x / 100;
      bottom = top + h + grow_y * rel.zoom_y / 100;
    }
    // Has to follow the growth calculation, which still needs the previous base size.
    SetRelativeBaseSize(pw, ph);
  }
  return ClampedRect(left, top, right, bottom);
}

void CControlUI::RequestLayoutForSizeChange() {
  if (floating_) {
    RequestLayout();
  } else {
    RequestParentLayout();
  }
}

void CControlUI::RequestRepaint() {
  if (!IsShown()) return;
  CUIRect area = position_;
  if (!ClipByAncestors(*this, area)) return;
  InvalidateArea(area);
}

void CControlUI::RequestLayout() {
  // A hidden control is not even marked dirty.
  if (!IsShown()) return;
  layout_dirty_ = true;
  RequestRepaint();
  MarkManagerLayoutNeeded();
}

void CControlUI::RequestParentLayout() {
  if (parent_ != nullptr) {
    if (parent_->IsShown()) parent_->RequestLayout();
    parent_->RequestRepaint();
  } else {
    RequestLayout();
  }
  // Repeated here because RequestLayout returns early for hidden controls. When a control without
  // a parent has just been hidden, this call is what still reaches the manager.
  MarkManagerLayoutNeeded();
}

bool CControlUI::IsShown() const { return shown_ && shown_by_parent_; }

void CControlUI::SetShown(bool shown) {
  if (shown_ == shown) return;
  if (!shown && animation_ != nullptr) KillManagerTimer(kFrameTimerNumber);
  // Taken before the flag changes. Under a hidden parent the control stays invisible either way,
  // and the comparison below then saves a needless layout.
  const bool was_shown = IsShown();
  shown_ = shown;
  if (!shown) {
    focused_ = false;
    DropManagerFocusIfMine();
  }
  if (IsShown() != was_shown) RequestParentLayout();
}

void CControlUI::SetShownByParent(bool shown) {
  // No layout or repaint is requested here, unlike in SetShown.
  shown_by_parent_ = shown;
  if (!shown) DropManagerFocusIfMine();
}

}  // namespace SkinUI
