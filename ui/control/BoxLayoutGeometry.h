// The arithmetic both box layouts share: their axes, the size limits as the
// layouts apply them, and edges kept where a skin's huge sizes, paddings and
// gaps cannot overflow the rectangles' 32-bit arithmetic. The layouts add
// and multiply skin values in 64 bits and come back to 32 through ClampEdge.
#pragma once

#include <algorithm>
#include <cstdint>

#include "ui/core/UIRect.h"
#include "win32/types.h"

namespace SkinUI {

enum class BoxAxis { kHorizontal, kVertical };

// Far beyond any screen, and twice of it still fits 32 bits.
inline constexpr std::int64_t kLayoutEdgeLimit = std::int64_t{1} << 24;

inline LONG ClampEdge(std::int64_t edge) {
  return static_cast<LONG>(std::clamp(edge, -kLayoutEdgeLimit, kLayoutEdgeLimit));
}

inline CUIRect ClampedRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
  return CUIRect(ClampEdge(left), ClampEdge(top), ClampEdge(right), ClampEdge(bottom));
}

// Minimum first, then maximum: a minimum above the maximum gives the
// maximum.
inline std::int64_t ClampToLimits(std::int64_t size, int minimum, int maximum) {
  return std::min<std::int64_t>(std::max<std::int64_t>(size, minimum), maximum);
}

// The rectangle less the inset.
inline CUIRect RectLessInset(const RECT& rect, const RECT& inset) {
  return ClampedRect(std::int64_t{rect.left} + inset.left, std::int64_t{rect.top} + inset.top,
                     std::int64_t{rect.right} - inset.right, std::int64_t{rect.bottom} - inset.bottom);
}

}  // namespace SkinUI
