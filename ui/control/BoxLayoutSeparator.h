// The separator strip of a box layout: a strip along one edge ("sepwidth"
// for the horizontal layout, "sepheight" for the vertical one) that the user
// drags to resize the layout itself. The strip lies along the right or
// bottom edge for a positive size and along the left or top edge for a
// negative one. Without immediate mode ("sepimm") only a tracker, painted
// over the tree through the manager's overlay painters, follows the mouse,
// and the new size takes effect at the button-up; with it the layout is
// resized at every step. UI thread only.
#pragma once

#include "ui/control/BoxLayoutGeometry.h"
#include "ui/core/UIRect.h"
#include "win32/gdi.h"
#include "win32/types.h"

namespace SkinUI {

class CControlUI;
struct TUIEvent;

class CBoxLayoutSeparator {
 public:
  // Part of `layout` for its whole life. The drag writes the layout's
  // position and its declared size along `axis` directly: the position
  // changes without a layout pass, and the declared size without asking the
  // parent for one while only the tracker moves.
  CBoxLayoutSeparator(BoxAxis axis, CControlUI& layout, CUIRect& position, int& declared_size);
  CBoxLayoutSeparator(const CBoxLayoutSeparator&) = delete;
  CBoxLayoutSeparator& operator=(const CBoxLayoutSeparator&) = delete;

  // 0: no strip. Stored without repaint or relayout.
  int Size() const { return size_; }
  void SetSize(int size) { size_ = size; }
  bool IsImmediate() const { return immediate_; }
  // A drag under way without immediate mode gives up its tracker.
  void SetImmediate(bool immediate);
  bool IsDragging() const { return (drag_state_ & kDragging) != 0; }
  // Where the layout is being dragged to.
  const CUIRect& DragRect() const { return drag_rect_; }

  // The strip within `rect`; the vertical one stays inside it, the
  // horizontal one may not.
  CUIRect StripOf(const RECT& rect) const;
  // Whether the layout wants EventSetCursor.
  bool WantsCursor() const;
  // Takes the separator's events (the drag, the cursor over the strip);
  // false for those the container is to have. The context menu ends a drag
  // as the button-up would and still goes to the container.
  bool React(const TUIEvent& event);
  // The tracker: the drag rectangle's strip in translucent black, during a
  // drag that is not immediate, within `paint`.
  void PaintTracker(HDC dc, const RECT& paint) const;

 private:
  static constexpr UINT kDragging = 0x40;

  // One mouse step of the drag, which the edge follows unless the step is
  // ignored.
  void Drag(POINT point);
  // The layout takes the drag rectangle and its parent lays it out again.
  void EndDrag();
  void AddTracker();
  void RemoveTracker();

  BoxAxis axis_;
  CControlUI& layout_;
  CUIRect& position_;
  int& declared_size_;
  int size_ = 0;
  UINT drag_state_ = 0;
  POINT last_point_{};
  CUIRect drag_rect_;
  bool immediate_ = false;
};

}  // namespace SkinUI
