// CContainerUI: the scroll bars, the scroll offset and the scroll steps.
#include <cstdint>
#include <cstdlib>

#include "ui/control/Container.h"
#include "ui/control/EdgeArithmetic.h"
#include "ui/control/ScrollBar.h"
#include "ui/control/WindowManager.h"

namespace SkinUI {

namespace {

// Horizontal line steps and the line height without a manager.
constexpr int kScrollLineStep = 8;

bool IsShownBar(const CScrollBarUI* bar) { return bar != nullptr && bar->IsShown(); }

}  // namespace

// A hidden bar counts as absent: its axis reads 0 even if the bar object still holds a position.
CUISize CContainerUI::GetScrollOffset() const {
  return CUISize(IsShownBar(horizontal_bar_.get()) ? horizontal_bar_->GetScrollPosition() : 0,
                 IsShownBar(vertical_bar_.get()) ? vertical_bar_->GetScrollPosition() : 0);
}

CUISize CContainerUI::GetScrollRange() const {
  return CUISize(IsShownBar(horizontal_bar_.get()) ? horizontal_bar_->GetScrollRange() : 0,
                 IsShownBar(vertical_bar_.get()) ? vertical_bar_->GetScrollRange() : 0);
}

// Sets both axes at once, so a caller that wants to move one must pass the current value of the
// other. Without a shown bar an axis has nowhere to keep an offset, and its part of the request is
// dropped.
void CContainerUI::SetScrollOffset(SIZE offset) {
  int dx = 0;
  int dy = 0;
  if (IsShownBar(vertical_bar_.get())) {
    const int before = vertical_bar_->GetScrollPosition();
    vertical_bar_->SetScrollPosition(offset.cy);
    // The position is read back because the children must move by what the bar accepted, not by
    // what was asked. Going from 20 to 50 gives dy = 30 and moves the children up by 30.
    dy = vertical_bar_->GetScrollPosition() - before;
  }
  if (IsShownBar(horizontal_bar_.get())) {
    const int before = horizontal_bar_->GetScrollPosition();
    horizontal_bar_->SetScrollPosition(offset.cx);
    dx = horizontal_bar_->GetScrollPosition() - before;
  }
  if (dx == 0 && dy == 0) return;
  for (int i = 0; i < children_.Count(); ++i) {
    CControlUI* child = children_[i];
    if (!child->IsShown() || child->IsFloating()) continue;
    CUIRect moved = child->GetPosition();
    moved.Offset(-dx, -dy);
    child->SetPosition(moved);
  }
  RequestRepaint();
}

// With a text height of 16 a vertical line step is 24.
int CContainerUI::ScrollLineHeight() const {
  if (manager_ == nullptr) return kScrollLineStep;
  return manager_->DefaultFontInfo().metrics.tmHeight + kScrollLineStep;
}

// The horizontal bar takes from the height, the vertical one from the width. A position 300 high
// with insets of 10 above and below and a shown bar of 16 gives a page of 264.
int CContainerUI::ScrollPageHeight() const {
  int height = position_.Height() - inset_.top - inset_.bottom;
  if (IsShownBar(horizontal_bar_.get())) height -= horizontal_bar_->GetDeclaredHeight();
  return height;
}

int CContainerUI::ScrollPageWidth() const {
  int width = position_.Width() - inset_.left - inset_.right;
  if (IsShownBar(vertical_bar_.get())) width -= vertical_bar_->GetDeclaredWidth();
  return width;
}

// The scroll steps start from the current offset and change one axis, leaving the other as it was.
// The result may be negative or beyond the range here; it goes to the bar as it is.
void CContainerUI::ScrollLineUp() {
  CUISize offset = GetScrollOffset();
  offset.cy -= ScrollLineHeight();
  SetScrollOffset(offset);
}

void CContainerUI::ScrollLineDown() {
  CUISize offset = GetScrollOffset();
  offset.cy += ScrollLineHeight();
  SetScrollOffset(offset);
}

void CContainerUI::ScrollPageUp() {
  CUISize offset = GetScrollOffset();
  offset.cy -= ScrollPageHeight();
  SetScrollOffset(offset);
}

void CContainerUI::ScrollPageDown() {
  CUISize offset = GetScrollOffset();
  offset.cy += ScrollPageHeight();
  SetScrollOffset(offset);
}

void CContainerUI::ScrollToTop() {
  CUISize offset = GetScrollOffset();
  offset.cy = 0;
  SetScrollOffset(offset);
}

void CContainerUI::ScrollToBottom() {
  CUISize offset = GetScrollOffset();
  offset.cy = GetScrollRange().cy;
  SetScrollOffset(offset);
}

void CContainerUI::ScrollLineLeft() {
  CUISize offset = GetScrollOffset();
  offset.cx -= kScrollLineStep;
  SetScrollOffset(offset);
}

void CContainerUI::ScrollLineRight() {
  CUISize offset = GetScrollOffset();
  offset.cx += kScrollLineStep;
  SetScrollOffset(offset);
}

void CContainerUI::ScrollPageLeft() {
  CUISize offset = GetScrollOffset();
  offset.cx -= ScrollPageWidth();
  SetScrollOffset(offset);
}

void CContainerUI::ScrollPageRight() {
  CUISize offset = GetScrollOffset();
  offset.cx += ScrollPageWidth();
  SetScrollOffset(offset);
}

void CContainerUI::ScrollToLeftEnd() {
  CUISize offset = GetScrollOffset();
  offset.cx = 0;
  SetScrollOffset(offset);
}

void CContainerUI::ScrollToRightEnd() {
  CUISize offset = GetScrollOffset();
  offset.cx = GetScrollRange().cx;
  SetScrollOffset(offset);
}

// The default attributes come last, applied to a bar that already has its owner, direction and
// manager; without a manager there are none.
std::unique_ptr<CScrollBarUI> CContainerUI::MakeScrollBar(bool horizontal, LPCWSTR element_name) {
  auto bar = std::make_unique<CScrollBarUI>();
  bar->SetOwner(this);
  bar->SetHorizontal(horizontal);
  bar->AttachManager(manager_, nullptr, false);
  if (manager_ != nullptr) {
    if (LPCWSTR defaults = manager_->DefaultAttributesFor(element_name)) bar->ApplyAttributeString(defaults);
  }
  return bar;
}

// A bar that already exists and is still wanted is kept, with its position and range.
void CContainerUI::EnableScrollBars(bool vertical, bool horizontal) {
  if (!vertical) {
    vertical_bar_.reset();
  } else if (vertical_bar_ == nullptr) {
    vertical_bar_ = MakeScrollBar(false, u"VScrollBar");
  }
  if (!horizontal) {
    horizontal_bar_.reset();
  } else if (horizontal_bar_ == nullptr) {
    horizontal_bar_ = MakeScrollBar(true, u"HScrollBar");
  }
  RequestLayout();
}

// Expects rc to have the shown bars taken off already, since the bars are placed just outside its
// right and bottom edges. The horizontal bar is only placed; showing, hiding and range are handled
// for the vertical one alone.
void CContainerUI::UpdateScrollBars(const RECT& rc, int /*required_width*/, int required_height) {
  if (IsShownBar(horizontal_bar_.get())) {
    horizontal_bar_->SetPosition(
        ClampedRect(rc.left, rc.bottom, rc.right, std::int64_t{rc.bottom} + horizontal_bar_->GetDeclaredHeight()));
  }
  if (vertical_bar_ == nullptr) return;
  CScrollBarUI& bar = *vertical_bar_;
  const int height = ClampEdge(std::int64_t{rc.bottom} - rc.top);
  const int overflow = ClampEdge(std::int64_t{required_height} - height);

  // The layout ran without the bar. With 200 available and 500 required the range starts at 300;
  // the layout run from here calls back into this method, which then places the bar and corrects
  // the range for the narrower width.
  if (required_height > height && !bar.IsShown()) {
    bar.SetShown(true);
    bar.SetScrollRange(overflow);
    bar.SetScrollPosition(0);
    // The layout runs again with the bar's width taken off.
    scroll_adjusting_ = true;
    const CUIRect current = position_;
    SetPosition(current);
    scroll_adjusting_ = false;
    return;
  }
  if (!bar.IsShown()) return;
  // With 200 available and 180 required the overflow is -20. The bar is hidden before the layout
  // runs, so the children get its width back and a nested call that still finds no overflow
  // returns early.
  if (overflow <= 0 && !scroll_adjusting_) {
    bar.SetShown(false);
    bar.SetScrollPosition(0);
    bar.SetScrollRange(0);
    const CUIRect current = position_;
    SetPosition(current);
    return;
  }
  bar.SetPosition(ClampedRect(rc.right, rc.top, std::int64_t{rc.right} + bar.GetDeclaredWidth(), rc.bottom));
  if (bar.GetScrollRange() != overflow) {
    const int before = bar.GetScrollPosition();
    bar.SetScrollRange(std::abs(overflow));
    if (bar.GetScrollRange() == 0) {
      bar.SetShown(false);
      bar.SetScrollPosition(0);
    }
    // A shorter range can pull the position back, after the children were laid out with the old
    // one. If the range falls from 300 to 100 and the position from 250 to 100, they need a new
    // layout; its nested call finds the range already matching and stops there.
    if (before > bar.GetScrollPosition()) {
      const CUIRect current = position_;
      SetPosition(current);
    }
  }
}

}  // namespace SkinUI
