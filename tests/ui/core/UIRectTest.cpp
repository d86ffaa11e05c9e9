/*
 * Checks the rectangle and size wrappers against the plain platform structures they convert to and
 * from, then the arithmetic that changes a rectangle in place. Each step in a test works on the
 * result of the one before, so the expected numbers build on each other.
 */
#include "ui/core/UIRect.h"

#include <gtest/gtest.h>

namespace SkinUI {
namespace {

// Stands for any platform call that fills a RECT through a pointer.
void FillRect(RECT* rect) { *rect = RECT{1, 2, 30, 40}; }

TEST(UIRect, PassesAsPlatformRect) {
  CUIRect rect;
  FillRect(&rect);
  EXPECT_EQ(rect.Width(), 29);
  EXPECT_EQ(rect.Height(), 38);
  const RECT plain = rect;
  EXPECT_EQ(CUIRect(plain).right, 30);
}

TEST(UIRect, UnionWithDoesNotSkipEmptyRectangles) {
  CUIRect rect(10, 10, 20, 20);
  // The empty rectangle counts as the point (0, 0), so left and top drop from 10 to 0 while right
  // and bottom stay at 20.
  rect.UnionWith(CUIRect());
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(rect.right, 20);
  EXPECT_EQ(rect.bottom, 20);
  rect.UnionWith(RECT{-5, 3, 25, 8});
  EXPECT_EQ(rect.left, -5);
  EXPECT_EQ(rect.right, 25);
  EXPECT_EQ(rect.bottom, 20);
}

TEST(UIRect, MoveOffsetShrink) {
  CUIRect rect(-7, 5, 13, 25);
  rect.MoveToOrigin();
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(rect.right, 20);
  EXPECT_EQ(rect.bottom, 20);
  rect.Offset(3, -4);
  EXPECT_EQ(rect.left, 3);
  EXPECT_EQ(rect.top, -4);
  EXPECT_EQ(rect.Width(), 20);
  // Both opposite edges move inwards: left 3 + 2 = 5 and right 23 - 2 = 21, so the width falls by
  // 4.
  rect.Shrink(2, 1);
  EXPECT_EQ(rect.left, 5);
  EXPECT_EQ(rect.right, 21);
  EXPECT_EQ(rect.top, -3);
  EXPECT_EQ(rect.bottom, 15);
  rect.Shrink(-2, -1);  // negative amounts grow it back
  EXPECT_EQ(rect.Width(), 20);
  EXPECT_EQ(rect.Height(), 20);
  rect.Clear();
  EXPECT_EQ(rect.right, 0);
}

TEST(UISize, KeepsThePlatformLayout) {
  CUISize size(4, -9);
  SIZE* plain = &size;
  EXPECT_EQ(plain->cx, 4);
  EXPECT_EQ(plain->cy, -9);
}

}  // namespace
}  // namespace SkinUI
