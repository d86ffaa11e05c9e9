// CUIRect and CUISize: the platform's RECT and SIZE with a few helpers.
// Deriving adds no fields, so a CUIRect* can be passed wherever a RECT* is
// expected. Right and bottom are exclusive; nothing keeps a rectangle
// normalised.
#pragma once

#include <algorithm>

#include "win32/types.h"

namespace SkinUI {

class CUIRect : public RECT {
 public:
  CUIRect() : RECT{0, 0, 0, 0} {}
  CUIRect(const RECT& rect) : RECT(rect) {}
  CUIRect(LONG l, LONG t, LONG r, LONG b) : RECT{l, t, r, b} {}

  LONG Width() const { return right - left; }
  LONG Height() const { return bottom - top; }
  void Clear() { left = top = right = bottom = 0; }

  // The bounding box of both, with no special case for empty rectangles.
  void UnionWith(const RECT& other) {
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
  }

  // Keeps the size, moves left and top to 0.
  void MoveToOrigin() {
    right -= left;
    bottom -= top;
    left = top = 0;
  }

  void Offset(LONG dx, LONG dy) {
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
  }

  // Moves every edge inwards: negative amounts grow the rectangle.
  void Shrink(LONG dx, LONG dy) {
    left += dx;
    right -= dx;
    top += dy;
    bottom -= dy;
  }
};

class CUISize : public SIZE {
 public:
  CUISize() : SIZE{0, 0} {}
  CUISize(const SIZE& size) : SIZE(size) {}
  CUISize(LONG x, LONG y) : SIZE{x, y} {}
};

static_assert(sizeof(CUIRect) == sizeof(RECT), "CUIRect must keep the RECT layout");
static_assert(sizeof(CUISize) == sizeof(SIZE), "CUISize must keep the SIZE layout");

}  // namespace SkinUI
