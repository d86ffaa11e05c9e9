// GradientFill of rectangles.
#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/GdiLeakCheck.h"
#include "tests/support/PixelCanvas.h"
#include "win32/gdi.h"

namespace {

using test_support::Canvas;
using GdiTest = test_support::GdiLeakCheckedTest;
using test_support::kPaper;

// Checks GradientFill by drawing on small canvases and comparing whole pixels, alpha byte
// included, with values worked out by hand. Each test builds an array of vertices, names the two
// corners of a rectangle by their index in that array, and reads the pixels back. Pixels outside
// the fill must still be kPaper.
class GradientFillTest : public GdiTest {};

TRIVERTEX Vertex(LONG x, LONG y, COLOR16 red, COLOR16 green, COLOR16 blue, COLOR16 alpha) {
  return {x, y, red, green, blue, alpha};
}

TEST_F(GradientFillTest, HorizontalStartsAtTheFirstColourAndWritesAlpha) {
  Canvas canvas(6, 1);
  // The fill covers columns 1 to 4, the right edge excluded. At column 2, t is 1: red is 0xFF00 *
  // 3 / 4 = 0xBF40 and alpha (0xFF00 * 3 + 0x8000) / 4 = 0xDF40, hence 0xDFBF at the front of the
  // expected pixel.
  TRIVERTEX vertices[] = {Vertex(1, 0, 0xFF00, 0, 0, 0xFF00), Vertex(5, 1, 0, 0, 0xFF00, 0x8000)};
  GRADIENT_RECT rect{0, 1};
  ASSERT_TRUE(GradientFill(canvas.dc(), vertices, 2, &rect, 1, GRADIENT_FILL_RECT_H));
  // Column t of 4: (first * (4 - t) + second * t) / 4, then the high byte.
  const std::uint32_t expected[] = {kPaper, 0xFFFF0000, 0xDFBF003F, 0xBF7F007F, 0x9F3F00BF, kPaper};
  for (int x = 0; x < 6; ++x) {
    EXPECT_EQ(canvas.At(x, 0), expected[x]) << "column " << x << std::hex << " " << canvas.At(x, 0);
  }
}

TEST_F(GradientFillTest, VerticalRunsFromTopToBottomWhicheverVertexComesFirst) {
  for (const bool swapped : {false, true}) {
    SCOPED_TRACE(swapped ? "lower vertex first" : "upper vertex first");
    Canvas canvas(2, 2, true);
    TRIVERTEX vertices[] = {Vertex(0, 0, 0xFF00, 0xFF00, 0xFF00, 0xFF00), Vertex(2, 2, 0, 0, 0, 0xFF00)};
    GRADIENT_RECT rect = swapped ? GRADIENT_RECT{1, 0} : GRADIENT_RECT{0, 1};
    ASSERT_TRUE(GradientFill(canvas.dc(), vertices, 2, &rect, 1, GRADIENT_FILL_RECT_V));
    EXPECT_EQ(canvas.At(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(canvas.At(1, 0), 0xFFFFFFFFu);
    // Row 1 of 2 is halfway: 0xFF00 / 2 = 0x7F80, high byte 0x7F. The lower vertex's own black is
    // not reached.
    EXPECT_EQ(canvas.At(0, 1), 0xFF7F7F7Fu);
    EXPECT_EQ(canvas.At(1, 1), 0xFF7F7F7Fu);
  }
}

TEST_F(GradientFillTest, EveryRectangleOfTheCallHonouringClipAndOrigin) {
  Canvas canvas(6, 1);
  SetViewportOrgEx(canvas.dc(), 1, 0, nullptr);
  IntersectClipRect(canvas.dc(), 0, 0, 4, 1);  // pixels 1 to 4
  // Logical -1 to 1 is pixels 0 and 1, logical 3 to 5 pixels 4 and 5.
  TRIVERTEX vertices[] = {Vertex(-1, 0, 0, 0, 0x1000, 0xFF00), Vertex(1, 1, 0, 0, 0x1000, 0xFF00),
                          Vertex(3, 0, 0, 0, 0x2000, 0xFF00), Vertex(5, 1, 0, 0, 0x2000, 0xFF00)};
  // The clip cuts pixel 0 off the first rectangle and pixel 5 off the second, so one pixel of each
  // is left.
  GRADIENT_RECT rects[] = {{0, 1}, {2, 3}};
  ASSERT_TRUE(GradientFill(canvas.dc(), vertices, 4, rects, 2, GRADIENT_FILL_RECT_H));
  EXPECT_EQ(canvas.Picture({{kPaper, '.'}, {0xFF000010, '1'}, {0xFF000020, '2'}}), "\n.1..2.");
}

TEST_F(GradientFillTest, RefusedCallsDrawNothing) {
  Canvas canvas(2, 1);
  TRIVERTEX vertices[] = {Vertex(0, 0, 0, 0, 0, 0), Vertex(2, 1, 0, 0, 0, 0)};
  // Index 2 is one past the two vertices passed.
  GRADIENT_RECT bad_index{0, 2};
  GRADIENT_RECT good{0, 1};
  EXPECT_FALSE(GradientFill(canvas.dc(), vertices, 2, &bad_index, 1, GRADIENT_FILL_RECT_H));
  EXPECT_FALSE(GradientFill(canvas.dc(), vertices, 2, &good, 1, GRADIENT_FILL_TRIANGLE));
  EXPECT_FALSE(GradientFill(nullptr, vertices, 2, &good, 1, GRADIENT_FILL_RECT_H));
  EXPECT_EQ(canvas.At(0, 0), kPaper);
  EXPECT_EQ(canvas.At(1, 0), kPaper);
}

}  // namespace
