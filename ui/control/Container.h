// IContainerUI, the interface through which the skin builder and application
// code add, find, move and remove children, and CContainerUI, the control
// that owns children. The plain container gives every non-floating child
// its own position less the inset, places floating children by their float
// offsets, paints the children clipped to itself, searches them, forwards
// visibility and manager attachment down the tree, and owns up to two
// scroll bars with the scrolling the layouts use. UI thread only.
#pragma once

#include <memory>

#include "ui/control/Control.h"
#include "ui/core/OwnedPtrArray.h"
#include "ui/core/UIRect.h"
#include "win32/types.h"

namespace SkinUI {

class CScrollBarUI;

class IContainerUI {
 public:
  // Null when the index is outside 0 to count - 1.
  /* 0 */ virtual CControlUI* GetChildAt(int index) const = 0;
  // -1 when `control` is not a child.
  /* 1 */ virtual int IndexOfChild(CControlUI* control) const = 0;
  // False when `control` is not a child or the index is outside 0 to count.
  /* 2 */ virtual bool MoveChildTo(CControlUI* control, int index) = 0;
  /* 3 */ virtual int GetChildCount() const = 0;
  // Takes ownership of `control` when the call succeeds; a child that is not
  // added stays the caller's, unattached.
  /* 4 */ virtual bool AddChild(CControlUI* control) = 0;
  /* 5 */ virtual bool AddChildAt(CControlUI* control, int index) = 0;
  // When the container destroys removed children, deletes the child
  // (through the manager's delayed deletions when it defers them);
  // otherwise gives it back to the caller, detached.
  /* 6 */ virtual bool RemoveChild(CControlUI* control) = 0;
  /* 7 */ virtual bool RemoveChildAt(int index) = 0;
  /* 8 */ virtual void RemoveAllChildren() = 0;

 protected:
  ~IContainerUI() = default;
};

class CContainerUI : public CControlUI, public IContainerUI {
 public:
  CContainerUI();

  // ---- IContainerUI -----------------------------------------------------------
  CControlUI* GetChildAt(int index) const override;
  int IndexOfChild(CControlUI* control) const override;
  bool MoveChildTo(CControlUI* control, int index) override;
  int GetChildCount() const override;
  bool AddChild(CControlUI* control) override;
  bool AddChildAt(CControlUI* control, int index) override;
  bool RemoveChild(CControlUI* control) override;
  bool RemoveChildAt(int index) override;
  void RemoveAllChildren() override;

  // The child, detached (its subtree forgotten by the manager and attached
  // to none) and no longer held, whatever DestroysRemovedChildren says; null
  // when `control` is not a child. A later AddChild attaches it again.
  std::unique_ptr<CControlUI> TakeChild(CControlUI* control);

  // ---- CControlUI ---------------------------------------------------------------
  // Deletes the children it still holds, whatever DestroysRemovedChildren
  // says: no one else owns them.
  /* 0 */ ~CContainerUI() override;
  /* 3 */ LPCWSTR GetClassName() const override;
  // "IContainer": the IContainerUI view; "Container": the container.
  /* 4 */ LPVOID FindInterface(LPCWSTR name) override;
  /* 8 */ void AttachManager(CWindowManagerUI* manager, CControlUI* parent, bool initialize) override;
  // The default layout: every shown non-floating child gets the rectangle
  // less the inset; floating children are placed by their float offsets.
  /* 13 */ void SetPosition(const RECT& rect) override;
  /* 54 */ void SetShown(bool shown) override;
  /* 55 */ void SetShownByParent(bool shown) override;
  /* 59 */ void SetAcceptsMouse(bool accepts) override;
  /* 68 */ CControlUI* FindControlBy(FindControlProc finder, LPVOID data, UINT flags) override;
  /* 72 */ void ReactToEvent(TUIEvent& event) override;
  /* 73 */ void ApplyAttribute(LPCWSTR name, LPCWSTR value) override;
  /* 75 */ void Paint(HDC dc, const RECT& paint) override;

  // ---- Added virtual operations, in slot order ---------------------------------
  /* 83 */ virtual CUIRect GetInsetRect() const;
  /* 84 */ virtual void SetInsetRect(const RECT& inset);
  /* 85 */ virtual int GetChildGap() const;
  /* 86 */ virtual void SetChildGap(int gap);
  /* 87 */ virtual bool DestroysRemovedChildren() const;
  /* 88 */ virtual void SetDestroysRemovedChildren(bool destroys);
  /* 89 */ virtual bool DefersChildDeletion() const;
  /* 90 */ virtual void SetDefersChildDeletion(bool defers);
  /* 91 */ virtual bool ChildrenAcceptMouse() const;
  /* 92 */ virtual void SetChildrenAcceptMouse(bool accept);
  // The first shown, enabled child with the "ListItem" interface from
  // `start` on in the given direction; going back wraps to a forward search
  // from 0. -1 when there is none.
  /* 93 */ virtual int FindSelectableChild(int start, bool forward) const;
  // (horizontal, vertical) positions of the shown bars, 0 for hidden ones.
  /* 94 */ virtual CUISize GetScrollOffset() const;
  /* 95 */ virtual CUISize GetScrollRange() const;
  // Moves the shown non-floating children by the change of the bars'
  // positions.
  /* 96 */ virtual void SetScrollOffset(SIZE offset);
  /* 97 */ virtual void ScrollLineUp();
  /* 98 */ virtual void ScrollLineDown();
  /* 99 */ virtual void ScrollPageUp();
  /* 100 */ virtual void ScrollPageDown();
  /* 101 */ virtual void ScrollToTop();
  /* 102 */ virtual void ScrollToBottom();
  /* 103 */ virtual void ScrollLineLeft();
  /* 104 */ virtual void ScrollLineRight();
  /* 105 */ virtual void ScrollPageLeft();
  /* 106 */ virtual void ScrollPageRight();
  /* 107 */ virtual void ScrollToLeftEnd();
  /* 108 */ virtual void ScrollToRightEnd();
  // Creates or deletes the bars so that exactly the asked ones exist.
  /* 109 */ virtual void EnableScrollBars(bool vertical, bool horizontal);
  /* 110 */ virtual CScrollBarUI* GetVerticalBar() const;
  /* 111 */ virtual CScrollBarUI* GetHorizontalBar() const;
  // The floating placement of the child at `index` inside the position.
  /* 112 */ virtual void PlaceFloatingChild(int index);
  // Fits the bars to the layout's client rectangle `rc` and the height its
  // children need; the required width is not used. Called by layouts at the
  // end of their SetPosition.
  /* 113 */ virtual void UpdateScrollBars(const RECT& rc, int required_width, int required_height);

 protected:
  // The position less the inset and the shown bars.
  CUIRect ClientRect() const;
  // The child out of the children, without parent but still attached to
  // its manager; null when `control` is not a child.
  std::unique_ptr<CControlUI> TakeOut(CControlUI* control);
  // A child taken out: deleted (at once or through the manager) when the
  // container destroys removed children, else handed back to the caller,
  // detached.
  void ReleaseRemovedChild(std::unique_ptr<CControlUI> child);
  // Keeps the child's manager and drops its parent.
  static void DetachFromParent(CControlUI& child);

  // The children (owned whatever the flags below say), their inset and gap,
  // what happens to removed children, and the scroll bars.
  TOwnedPtrArray<CControlUI> children_;
  CUIRect inset_;
  int child_gap_ = 0;
  bool destroys_removed_children_ = true;
  bool defers_child_deletion_ = true;
  bool children_accept_mouse_ = true;
  bool scroll_adjusting_ = false;
  std::unique_ptr<CScrollBarUI> vertical_bar_;
  std::unique_ptr<CScrollBarUI> horizontal_bar_;

 private:
  // The line height of the scroll steps: the default font's text height + 8.
  int ScrollLineHeight() const;
  int ScrollPageHeight() const;
  int ScrollPageWidth() const;
  // Creates a bar owned by this container, attached to its manager without
  // parent, with the manager's default attributes for `element_name`.
  std::unique_ptr<CScrollBarUI> MakeScrollBar(bool horizontal, LPCWSTR element_name);

  // The calls into the manager (ContainerManagerCalls.cpp).
  // Attaches a new child and its subtree with this container as parent.
  void AttachChild(CControlUI* child);
  // Hands a removed child to the manager's delayed deletions.
  void DeleteChildLater(std::unique_ptr<CControlUI> child);
  // A child the caller owns again: its subtree is forgotten by its manager
  // and attached to no manager.
  static void DetachGivenBack(CControlUI& child);
};

}  // namespace SkinUI
