// The rectangle helpers. Rectangles are right- and bottom-exclusive.
#include <algorithm>

#include "win32/user.h"

namespace {

// Zero or negative extent on either axis counts as empty, so {5,0,5,10} and the inverted
// {10,0,0,10} both qualify.
bool Empty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

}  // namespace

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom) {
  if (!rect) return FALSE;
  *rect = RECT{left, top, right, bottom};
  return TRUE;
}

BOOL InflateRect(LPRECT rect, int dx, int dy) {
  if (!rect) return FALSE;
  // Each edge moves outward, so the width grows by twice dx: {10,10,20,20} with 2 and 3 becomes
  // {8,7,22,23}. Negative amounts shrink, and nothing stops them from inverting the rectangle.
  rect->left -= dx;
  rect->top -= dy;
  rect->right += dx;
  rect->bottom += dy;
  return TRUE;
}

BOOL OffsetRect(LPRECT rect, int dx, int dy) {
  if (!rect) return FALSE;
  rect->left += dx;
  rect->top += dy;
  rect->right += dx;
  rect->bottom += dy;
  return TRUE;
}

BOOL IntersectRect(LPRECT dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  // Working in a local lets dst alias a or b. Rectangles that only touch do not intersect:
  // {0,0,10,10} and {10,0,20,10} give left 10 and right 10, which is empty.
  const RECT result{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                    std::min(a->bottom, b->bottom)};
  if (Empty(result)) {
    *dst = RECT{0, 0, 0, 0};
    return FALSE;
  }
  *dst = result;
  return TRUE;
}

BOOL UnionRect(LPRECT dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  const bool a_empty = Empty(*a);
  const bool b_empty = Empty(*b);
  if (a_empty && b_empty) {
    *dst = RECT{0, 0, 0, 0};
    return FALSE;
  }
  // An empty operand must not stretch the result: {0,0,0,0} with {50,50,60,60} gives the second
  // rectangle, not {0,0,60,60}.
  if (a_empty) {
    *dst = *b;
  } else if (b_empty) {
    *dst = *a;
  } else {
    *dst = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                std::max(a->bottom, b->bottom)};
  }
  return TRUE;
}

BOOL PtInRect(const RECT* rect, POINT point) {
  if (!rect) return FALSE;
  return point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom;
}

// A null pointer counts as empty.
BOOL IsRectEmpty(const RECT* rect) { return !rect || Empty(*rect) ? TRUE : FALSE; }

BOOL EqualRect(const RECT* a, const RECT* b) {
  if (!a || !b) return FALSE;
  // Compares raw edges, so two empty rectangles with different coordinates are unequal.
  return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}
