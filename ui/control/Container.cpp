// CContainerUI: children and their ownership, interfaces, visibility and
// manager attachment passed down the tree, and the container's attributes.
#include "ui/control/Container.h"

#include <algorithm>

#include "ui/control/ControlAttributes.h"
#include "ui/control/ScrollBar.h"

namespace SkinUI {

// Owns a control's children and its scroll bars, and carries manager, visibility and mouse
// settings down to them. Adding takes ownership and then attaches the child; each removal takes
// the child out, cuts its link to this parent, and then either gives it back or deletes it, as two
// flags decide. Visibility and attachment recurse, because a child that is itself a container
// passes them on. Changes to the children or their spacing request a layout instead of placing
// anything at once.
CContainerUI::CContainerUI() = default;

CContainerUI::~CContainerUI() {
  // At once: the container they would wait in is going away. As on any
  // removal of all children, its area is repainted (which is what shows a
  // replaced root's successor).
  children_.Clear();
  RequestLayout();
  vertical_bar_.reset();
  horizontal_bar_.reset();
}

// ---- IContainerUI -------------------------------------------------------------

CControlUI* CContainerUI::GetChildAt(int index) const { return children_.ItemAt(index); }

int CContainerUI::IndexOfChild(CControlUI* control) const {
  if (control == nullptr) return -1;
  return children_.IndexOf(control);
}

// The index is the child's place in the finished list. With A, B, C, moving A to 2 first leaves B,
// C and then gives B, C, A; an index of 3 is refused.
bool CContainerUI::MoveChildTo(CControlUI* control, int index) {
  const int from = IndexOfChild(control);
  if (from < 0) return false;
  // Checked before taking the child out, so a bad index cannot lose it.
  if (index < 0 || index >= children_.Count()) return false;
  RequestLayout();
  // Growing cannot fail: the slot just freed takes the child again.
  std::unique_ptr<CControlUI> child = children_.TakeAt(from);
  return children_.InsertAt(index, child);
}

int CContainerUI::GetChildCount() const { return children_.Count(); }

bool CContainerUI::AddChild(CControlUI* control) { return AddChildAt(control, children_.Count()); }

// On true the container owns the control; on false the caller still does. The child learns its
// parent before its visibility is set.
bool CContainerUI::AddChildAt(CControlUI* control, int index) {
  if (control == nullptr) return false;
  // In place first: a child that could not be added is not attached either
  // and stays the caller's.
  std::unique_ptr<CControlUI> owned(control);
  if (!children_.InsertAt(index, owned)) {
    // Without the release, the local pointer would delete a control that still belongs to the
    // caller.
    owned.release();
    return false;
  }
  if (manager_ != nullptr) {
    AttachChild(control);
  } else {
    control->AttachManager(nullptr, this, false);
  }
  // A child added to a hidden container is hidden with it, and no layout is requested.
  if (IsShown()) {
    RequestLayout();
    control->SetShownByParent(true);
  } else {
    control->SetShownByParent(false);
  }
  return true;
}

// The caller owns the result whatever the removal flags say. A control that is not a child gives
// null and is left alone.
std::unique_ptr<CControlUI> CContainerUI::TakeChild(CControlUI* control) {
  std::unique_ptr<CControlUI> child = TakeOut(control);
  if (child != nullptr) DetachGivenBack(*child);
  return child;
}

// After true the pointer may already be dangling: the control lives on for the caller only when
// removed children are not destroyed.
bool CContainerUI::RemoveChild(CControlUI* control) {
  std::unique_ptr<CControlUI> child = TakeOut(control);
  if (child == nullptr) return false;
  ReleaseRemovedChild(std::move(child));
  return true;
}

bool CContainerUI::RemoveChildAt(int index) {
  CControlUI* child = GetChildAt(index);
  return child != nullptr && RemoveChild(child);
}

// Each child is detached before it is released, as in a single removal, but one layout request at
// the end serves them all.
void CContainerUI::RemoveAllChildren() {
  children_.TakeEach([this](std::unique_ptr<CControlUI> child) {
    DetachFromParent(*child);
    ReleaseRemovedChild(std::move(child));
  });
  RequestLayout();
}

std::unique_ptr<CControlUI> CContainerUI::TakeOut(CControlUI* control) {
  const int index = IndexOfChild(control);
  if (index < 0) return nullptr;
  RequestLayout();
  std::unique_ptr<CControlUI> child = children_.TakeAt(index);
  DetachFromParent(*child);
  return child;
}

// Only the parent link is cut here; the child keeps its manager. Children handed back to a caller
// go through DetachGivenBack as well.
void CContainerUI::DetachFromParent(CControlUI& child) {
  // A child out of the container must not point at it: it may go first.
  child.AttachManager(child.GetWindowManager(), nullptr, false);
}

// There are three outcomes: back to the caller, deletion later, or deletion on return. Deferring
// needs a manager, so without one the child is deleted at once even when the flag is set.
void CContainerUI::ReleaseRemovedChild(std::unique_ptr<CControlUI> child) {
  if (!destroys_removed_children_) {
    DetachGivenBack(*child);
    child.release();  // the caller's again
    return;
  }
  if (defers_child_deletion_ && manager_ != nullptr) DeleteChildLater(std::move(child));
  // Otherwise it is deleted here, with `child`.
}

// ---- CControlUI -----------------------------------------------------------------

LPCWSTR CContainerUI::GetClassName() const { return u"ContainerUI"; }

LPVOID CContainerUI::FindInterface(LPCWSTR name) {
  if (AttributeNameIs(name, u"IContainer")) return static_cast<IContainerUI*>(this);
  if (AttributeNameIs(name, u"Container")) return static_cast<CContainerUI*>(this);
  return CControlUI::FindInterface(name);
}

// Children and bars get this container as their parent, whatever parent the container itself is
// given. The container's own attachment comes last.
void CContainerUI::AttachManager(CWindowManagerUI* manager, CControlUI* parent, bool initialize) {
  for (int i = 0; i < children_.Count(); ++i) {
    children_[i]->AttachManager(manager, this, initialize);
  }
  if (vertical_bar_ != nullptr) vertical_bar_->AttachManager(manager, this, initialize);
  if (horizontal_bar_ != nullptr) horizontal_bar_->AttachManager(manager, this, initialize);
  CControlUI::AttachManager(manager, parent, initialize);
}

void CContainerUI::SetShown(bool shown) {
  if (shown_ == shown) return;
  CControlUI::SetShown(shown);
  // Read after the change and passed on in place of the argument, so the children follow the
  // container's resulting visibility.
  const bool visible = IsShown();
  for (int i = 0; i < children_.Count(); ++i) {
    children_[i]->SetShownByParent(visible);
  }
}

void CContainerUI::SetShownByParent(bool shown) {
  CControlUI::SetShownByParent(shown);
  const bool visible = IsShown();
  for (int i = 0; i < children_.Count(); ++i) {
    children_[i]->SetShownByParent(visible);
  }
}

// Only the bars follow the container here; the children's own settings stay as they are.
void CContainerUI::SetAcceptsMouse(bool accepts) {
  if (vertical_bar_ != nullptr) vertical_bar_->SetAcceptsMouse(accepts);
  if (horizontal_bar_ != nullptr) horizontal_bar_->SetAcceptsMouse(accepts);
  CControlUI::SetAcceptsMouse(accepts);
}

void CContainerUI::ApplyAttribute(LPCWSTR name, LPCWSTR value) {
  auto is = [name](LPCWSTR expected) { return AttributeNameIs(name, expected); };
  if (is(u"inset")) {
    SetInsetRect(ParseAttributeRect(value));
  } else if (is(u"mousechild")) {
    SetChildrenAcceptMouse(ParseAttributeBoolean(value));
  } else if (is(u"vscrollbar")) {
    // EnableScrollBars sets both bars together, so the other bar's present state is passed along
    // to keep it.
    EnableScrollBars(ParseAttributeBoolean(value), horizontal_bar_ != nullptr);
  } else if (is(u"vscrollbarstyle")) {
    // The bar is enabled first because the style string is applied to the bar itself; a style
    // alone is therefore enough to create one.
    EnableScrollBars(true, horizontal_bar_ != nullptr);
    if (vertical_bar_ != nullptr) vertical_bar_->ApplyAttributeString(value);
  } else if (is(u"hscrollbar")) {
    EnableScrollBars(vertical_bar_ != nullptr, ParseAttributeBoolean(value));
  } else if (is(u"hscrollbarstyle")) {
    EnableScrollBars(vertical_bar_ != nullptr, true);
    if (horizontal_bar_ != nullptr) horizontal_bar_->ApplyAttributeString(value);
  } else if (is(u"childpadding")) {
    SetChildGap(ParseAttributeInteger(value));
  } else {
    CControlUI::ApplyAttribute(name, value);
  }
}

// ---- Own operations -----------------------------------------------------------

CUIRect CContainerUI::GetInsetRect() const { return inset_; }
void CContainerUI::SetInsetRect(const RECT& inset) {
  inset_ = inset;
  RequestLayout();
}

int CContainerUI::GetChildGap() const { return child_gap_; }
void CContainerUI::SetChildGap(int gap) {
  child_gap_ = gap;
  RequestLayout();
}

bool CContainerUI::DestroysRemovedChildren() const { return destroys_removed_children_; }
// Only stored: children already removed are unaffected, and the next removal reads it.
void CContainerUI::SetDestroysRemovedChildren(bool destroys) { destroys_removed_children_ = destroys; }
bool CContainerUI::DefersChildDeletion() const { return defers_child_deletion_; }
void CContainerUI::SetDefersChildDeletion(bool defers) { defers_child_deletion_ = defers; }
bool CContainerUI::ChildrenAcceptMouse() const { return children_accept_mouse_; }
void CContainerUI::SetChildrenAcceptMouse(bool accept) { children_accept_mouse_ = accept; }

// Answers the index of a shown, enabled list item, or -1. Forward stops at the end, but backward
// turns round: with five children, start 2 and only child 4 selectable, backward answers 4; with
// only child 0 selectable, forward answers -1.
int CContainerUI::FindSelectableChild(int start, bool forward) const {
  const int count = children_.Count();
  if (count == 0) return -1;
  // With five children a start of 9 becomes 4 and -1 becomes 0. The empty case must return
  // earlier, since clamp needs a lower bound no greater than the upper.
  start = std::clamp(start, 0, count - 1);
  auto selectable = [this](int index) {
    CControlUI* child = GetChildAt(index);
    return child->FindInterface(u"ListItem") != nullptr && child->IsShown() && child->IsControlEnabled();
  };
  if (forward) {
    for (int i = start; i < count; ++i) {
      if (selectable(i)) return i;
    }
    return -1;
  }
  for (int i = start; i >= 0; --i) {
    if (selectable(i)) return i;
  }
  // Everything from the start down to 0 has already failed, so a hit here lies after the start.
  for (int i = 0; i < count; ++i) {
    if (selectable(i)) return i;
  }
  return -1;
}

CScrollBarUI* CContainerUI::GetVerticalBar() const { return vertical_bar_.get(); }
CScrollBarUI* CContainerUI::GetHorizontalBar() const { return horizontal_bar_.get(); }

// Hidden and non-floating children are skipped. The placement is worked out from the container's
// whole position, with no inset taken off.
void CContainerUI::PlaceFloatingChild(int index) {
  CControlUI* child = GetChildAt(index);
  if (child == nullptr || !child->IsShown() || !child->IsFloating()) return;
  child->SetPosition(child->FloatingPlacementIn(position_));
}

}  // namespace SkinUI
