// What both box layouts share besides the control-wide edge arithmetic:
// their axes and the size limits as the layouts apply them.
#pragma once

#include <algorithm>
#include <cstdint>

#include "ui/control/EdgeArithmetic.h"

namespace SkinUI {

enum class BoxAxis { kHorizontal, kVertical };

// Minimum first, then maximum: a minimum above the maximum gives the
// maximum.
inline std::int64_t ClampToLimits(std::int64_t size, int minimum, int maximum) {
  return std::min<std::int64_t>(std::max<std::int64_t>(size, minimum), maximum);
}

}  // namespace SkinUI
