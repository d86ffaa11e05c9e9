// The layout pass both box layouts run, along their axis: children with a
// size along it keep that size, those without share what is left equally,
// the last of them taking the remainder, and across the axis each child
// takes its declared size or fills the layout. Only the fixed sizes come
// off as children are placed, so the paddings and gaps of those before the
// last adjustable child are taken from it once more. Along the axis a
// child's rectangle takes its far padding in; across it, it leaves it out.
#pragma once

#include <cstdint>

#include "ui/control/BoxLayoutGeometry.h"
#include "ui/core/UIRect.h"

namespace SkinUI {

class CContainerUI;

struct BoxPassFrame {
  BoxAxis axis;
  // The client: the position less the inset and the shown scroll bars.
  CUIRect client;
  CUISize scroll_offset;
  // The horizontal bar's range, added to the available width on either axis.
  int scroll_range_x;
  int child_gap;
};

// Places the shown children of `layout` (the floating ones where their
// offsets say) and answers their length along the axis, paddings and gaps
// included, for the scroll bars.
std::int64_t LayOutBoxChildren(CContainerUI& layout, const BoxPassFrame& frame);

}  // namespace SkinUI
