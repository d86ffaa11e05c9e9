// Edges kept where a skin's huge sizes, paddings and gaps cannot overflow
// the rectangles' 32-bit arithmetic. Controls add and subtract skin values
// in 64 bits and come back to 32 through ClampEdge.
#pragma once

#include <algorithm>
#include <cstdint>

#include "ui/core/UIRect.h"
#include "win32/types.h"

namespace SkinUI {

// Far beyond any screen, and twice of it still fits 32 bits.
inline constexpr std::int64_t kEdgeLimit = std::int64_t{1} << 24;

inline LONG ClampEdge(std::int64_t edge) { return static_cast<LONG>(std::clamp(edge, -kEdgeLimit, kEdgeLimit)); }

inline CUIRect ClampedRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
  return CUIRect(ClampEdge(left), ClampEdge(top), ClampEdge(right), ClampEdge(bottom));
}

// The rectangle less the inset.
inline CUIRect RectLessInset(const RECT& rect, const RECT& inset) {
  return ClampedRect(std::int64_t{rect.left} + inset.left, std::int64_t{rect.top} + inset.top,
                     std::int64_t{rect.right} - inset.right, std::int64_t{rect.bottom} - inset.bottom);
}

}  // namespace SkinUI
