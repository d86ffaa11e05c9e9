/*
 * Places a box layout's children one after another along one axis, in two passes over the same
 * list. The first adds up what sized children, paddings and gaps need and counts the children that
 * measure 0 along the axis; these share what is left. The second measures again, gives each child
 * its rectangle and moves the position on. Hidden children are skipped in both passes, and
 * floating ones are handed back to the container without using any space. Sums run in 64 bits and
 * are narrowed when a size or rectangle is made.
 */
#include "ui/control/BoxLayoutPass.h"

#include <algorithm>

#include "ui/control/Container.h"
#include "ui/control/Control.h"
#include "ui/control/EdgeArithmetic.h"

namespace SkinUI {

namespace {

// A child's geometry seen along the layout's axis and across it.
struct AxisView {
  // Picks the field in each accessor below, so the pass is written once for both directions.
  BoxAxis axis;

  bool horizontal() const { return axis == BoxAxis::kHorizontal; }
  std::int64_t Along(SIZE size) const { return horizontal() ? size.cx : size.cy; }
  std::int64_t Across(SIZE size) const { return horizontal() ? size.cy : size.cx; }
  // The reverse of Along and Across: along 80 and across 20 make 80 x 20 in a horizontal layout
  // and 20 x 80 in a vertical one.
  SIZE Make(std::int64_t along, std::int64_t across) const {
    return horizontal() ? CUISize(ClampEdge(along), ClampEdge(across)) : CUISize(ClampEdge(across), ClampEdge(along));
  }
  std::int64_t NearAlong(const RECT& r) const { return horizontal() ? r.left : r.top; }
  std::int64_t FarAlong(const RECT& r) const { return horizontal() ? r.right : r.bottom; }
  std::int64_t NearAcross(const RECT& r) const { return horizontal() ? r.top : r.left; }
  std::int64_t FarAcross(const RECT& r) const { return horizontal() ? r.bottom : r.right; }
  std::int64_t HeldAlong(std::int64_t length, const CControlUI& c) const {
    return horizontal() ? ClampToLimits(length, c.GetMinimumWidth(), c.GetMaximumWidth())
                        : ClampToLimits(length, c.GetMinimumHeight(), c.GetMaximumHeight());
  }
  std::int64_t HeldAcross(std::int64_t length, const CControlUI& c) const {
    return horizontal() ? ClampToLimits(length, c.GetMinimumHeight(), c.GetMaximumHeight())
                        : ClampToLimits(length, c.GetMinimumWidth(), c.GetMaximumWidth());
  }
  std::int64_t DeclaredAcross(const CControlUI& c) const {
    return horizontal() ? c.GetDeclaredHeight() : c.GetDeclaredWidth();
  }
  CUIRect RectOf(std::int64_t along_low, std::int64_t along_high, std::int64_t across_low,
                 std::int64_t across_high) const {
    return horizontal() ? ClampedRect(along_low, across_low, along_high, across_high)
                        : ClampedRect(across_low, along_low, across_high, along_high);
  }
};

}  // namespace

std::int64_t LayOutBoxChildren(CContainerUI& layout, const BoxPassFrame& frame) {
  const AxisView view{frame.axis};
  const CUIRect& rc = frame.client;
  // The horizontal scroll range widens the space offered to the children; the height has no such
  // addition.
  const std::int64_t available_width = std::int64_t{rc.Width()} + frame.scroll_range_x;
  const std::int64_t available_height = rc.Height();
  const CUISize available(ClampEdge(available_width), ClampEdge(available_height));
  const std::int64_t available_along = view.Along(available);
  const std::int64_t available_across = view.horizontal() ? available_height : available_width;
  const std::int64_t gap = frame.child_gap;
  const int count = layout.GetChildCount();

  // What the children with a size along the axis and every padding and gap
  // need, and how many children share the rest.
  std::int64_t needed = 0;
  int adjustable = 0;
  int placed = 0;
  for (int i = 0; i < count; ++i) {
    CControlUI* child = layout.GetChildAt(i);
    // The second pass must leave out the same children, or its count of sharing children would not
    // match this one.
    if (!child->IsShown() || child->IsFloating()) continue;
    std::int64_t length = view.Along(child->MeasureSize(available));
    // A length of 0 marks a child that takes a share of the rest; its paddings still count as
    // needed.
    if (length == 0) {
      ++adjustable;
    } else {
      // Held to its limits before it is added, because the second pass places it at the held
      // length.
      length = view.HeldAlong(length, *child);
    }
    const CUIRect padding = child->GetPaddingRect();
    needed += length + view.NearAlong(padding) + view.FarAlong(padding);
    ++placed;
  }
  needed += (placed - 1) * gap;
  std::int64_t expand = 0;
  // Whole-number division, and never below 0 when the children need more than there is: 300
  // available, 100 needed and three sharing children give 66 each.
  if (adjustable > 0) expand = std::max<std::int64_t>(0, (available_along - needed) / adjustable);

  std::int64_t remaining = available_along;
  // Scrolling moves the start back: a near edge of 10 and an offset of 30 begin at -20.
  std::int64_t along = view.NearAlong(rc) - view.Along(frame.scroll_offset);
  // The horizontal layout does not scroll its children vertically.
  const std::int64_t across = view.horizontal() ? rc.top : std::int64_t{rc.left} - frame.scroll_offset.cx;
  std::int64_t fixed_remaining = needed;
  int adjusted = 0;
  std::int64_t total = 0;
  for (int i = 0; i < count; ++i) {
    CControlUI* child = layout.GetChildAt(i);
    if (!child->IsShown()) continue;
    if (child->IsFloating()) {
      layout.PlaceFloatingChild(i);
      continue;
    }
    const CUIRect p = child->GetPaddingRect();
    const std::int64_t near_padding = view.NearAlong(p);
    const std::int64_t far_padding = view.FarAlong(p);
    remaining -= near_padding;
    // Measured against the space still left at this point, not the whole, so a child whose size
    // depends on the offer may answer differently from the first pass.
    std::int64_t length = view.Along(child->MeasureSize(view.Make(remaining, view.Across(available))));
    if (length == 0) {
      ++adjusted;
      length = expand;
      if (adjusted == adjustable) length = std::max<std::int64_t>(0, remaining - far_padding - fixed_remaining);
      // A share obeys the limits too: with a share of 66 and a maximum of 40, the child gets 40.
      length = view.HeldAlong(length, *child);
    } else {
      length = view.HeldAlong(length, *child);
      fixed_remaining -= length;
    }
    std::int64_t thickness = view.DeclaredAcross(*child);
    // No declared size across the axis means filling it: 200 available with paddings of 5 and 5
    // gives 190, which a maximum of 150 then cuts to 150.
    if (thickness == 0) {
      thickness = std::max<std::int64_t>(0, available_across - view.NearAcross(p) - view.FarAcross(p));
    }
    thickness = view.HeldAcross(thickness, *child);

    const std::int64_t along_low = along + near_padding;
    const std::int64_t across_low = across + view.NearAcross(p);
    child->SetPosition(view.RectOf(along_low, along_low + length + far_padding, across_low, across_low + thickness));

    // With a length of 50, paddings of 5 and 5 and a gap of 10, the next child's slot starts 70
    // further on.
    along += length + gap + near_padding + far_padding;
    total += length + near_padding + far_padding;
    remaining -= length + gap + far_padding;
  }
  return total + (placed - 1) * gap;
}

}  // namespace SkinUI
