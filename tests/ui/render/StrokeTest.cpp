// StrokeLine, StrokeRect and StrokeRoundRect: where they draw and in which
// colour.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "RenderTestSupport.h"
#include "ui/render/SkinRenderer.h"

namespace render_test {
namespace {

using SkinUI::CSkinRenderer;

// Pens and brushes that a stroke creates must be deleted again, or the fixture's count fails the
// test.
class StrokeTest : public RenderTest {};

// Pens write alpha 0, so a stroke pixel is the colour's bare RGB.
constexpr std::uint32_t kNearBlack = 0x00000001;

// The stroke is a function so that one table can hold rectangles and lines with different
// arguments.
struct StrokeCase {
  const char* name;
  std::function<void(HDC)> stroke;
  // One row per canvas row: '#' stroked, '.' untouched.
  const char* picture;
};

std::string PictureOf(const Canvas& canvas, std::uint32_t ink) {
  std::string picture;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const std::uint32_t pixel = canvas.At(x, y);
      // A pixel that is neither ink nor paper becomes '?'. No expected picture contains one, so a
      // wrong colour fails just as a wrong place does.
      picture += pixel == ink ? '#' : pixel == kPaper ? '.' : '?';
    }
    picture += '\n';
  }
  return picture;
}

TEST_F(StrokeTest, BlackIsDrawnAsNearBlackWhateverItsAlpha) {
  // Rectangles exclude right and bottom: {1, 1, 9, 6} strokes columns 1 to 8 and rows 1 to 5, and
  // a wider pen grows inwards. For a line the four numbers are two points, and the second isn't
  // drawn: {1, 3, 8, 3} covers columns 1 to 7.
  const StrokeCase cases[] = {
      {"rectangle, width 1",
       [](HDC dc) { CSkinRenderer::StrokeRect(dc, {1, 1, 9, 6}, 1, 0xFF000000); },
       "..........\n"
       ".########.\n"
       ".#......#.\n"
       ".#......#.\n"
       ".#......#.\n"
       ".########.\n"
       "..........\n"},
      {"rectangle, width 2, inside the rectangle",
       [](HDC dc) { CSkinRenderer::StrokeRect(dc, {1, 1, 9, 7}, 2, 0xFF000000); },
       "..........\n"
       ".########.\n"
       ".########.\n"
       ".##....##.\n"
       ".##....##.\n"
       ".########.\n"
       ".########.\n"},
      {"alpha 0 is ignored",
       [](HDC dc) { CSkinRenderer::StrokeRect(dc, {0, 0, 10, 7}, 1, 0x00000000); },
       "##########\n"
       "#........#\n"
       "#........#\n"
       "#........#\n"
       "#........#\n"
       "#........#\n"
       "##########\n"},
      {"line, end point left out",
       [](HDC dc) { CSkinRenderer::StrokeLine(dc, {1, 3, 8, 3}, 1, 0xFF000000, PS_SOLID); },
       "..........\n"
       "..........\n"
       "..........\n"
       ".#######..\n"
       "..........\n"
       "..........\n"
       "..........\n"},
      {"vertical line",
       [](HDC dc) { CSkinRenderer::StrokeLine(dc, {4, 0, 4, 5}, 1, 0x80000000, PS_SOLID); },
       "....#.....\n"
       "....#.....\n"
       "....#.....\n"
       "....#.....\n"
       "....#.....\n"
       "..........\n"
       "..........\n"},
  };
  for (const StrokeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh canvas of 10 x 7, the size of each picture, so that no stroke shows through in the
    // next case.
    Canvas canvas(10, 7);
    c.stroke(canvas.dc());
    EXPECT_EQ(PictureOf(canvas, kNearBlack), c.picture);
  }
}

TEST_F(StrokeTest, ColourChannelsReachThePenInOrder) {
  Canvas canvas(6, 6);
  // Three different channels reveal a swap between the pen's colour, which has red in its low
  // byte, and the pixel, which has blue there. The RGB equals the paper's, and only alpha 0 tells
  // stroke from paper.
  CSkinRenderer::StrokeRect(canvas.dc(), {0, 0, 6, 6}, 1, 0xFF123456);
  EXPECT_EQ(canvas.At(0, 0), 0x00123456u);
  EXPECT_EQ(canvas.At(3, 3), kPaper) << "hollow inside";
}

TEST_F(StrokeTest, RoundRectLeavesItsCornersOut) {
  Canvas canvas(20, 12);
  CSkinRenderer::StrokeRoundRect(canvas.dc(), {0, 0, 20, 12}, 1, 8, 8, 0xFF00FF00);
  // The outermost pixels of a 20 x 12 canvas. The rounding must leave them as paper.
  for (const POINT corner : {POINT{0, 0}, POINT{19, 0}, POINT{0, 11}, POINT{19, 11}}) {
    EXPECT_EQ(canvas.At(corner.x, corner.y), kPaper) << corner.x << "," << corner.y;
  }
  // The four sides are probed away from the rounded corners, and the centre last, which must stay
  // unfilled.
  EXPECT_EQ(canvas.At(10, 0), 0x0000FF00u);
  EXPECT_EQ(canvas.At(10, 11), 0x0000FF00u);
  EXPECT_EQ(canvas.At(0, 6), 0x0000FF00u);
  EXPECT_EQ(canvas.At(19, 6), 0x0000FF00u);
  EXPECT_EQ(canvas.At(10, 6), kPaper);
}

TEST_F(StrokeTest, DottedLineLeavesGaps) {
  Canvas canvas(20, 1);
  // In opaque mode GDI would fill the gaps of a dotted pen with the background colour.
  SetBkMode(canvas.dc(), TRANSPARENT);
  CSkinRenderer::StrokeLine(canvas.dc(), {0, 0, 20, 0}, 1, 0xFFFF0000, PS_DOT);
  int drawn = 0;
  // Each comparison adds 0 or 1. Only the bounds are checked, some pixels but not all, so the test
  // doesn't depend on the exact dot pattern.
  for (int x = 0; x < 20; ++x) drawn += canvas.At(x, 0) == 0x00FF0000u;
  EXPECT_GT(drawn, 0);
  EXPECT_LT(drawn, 20);
}

// Selects a pen and brush of its own, so that a stroke which put back some default instead of the
// previous objects would be noticed.
TEST_F(StrokeTest, ThePreviousPenAndBrushAreSelectedBack) {
  Canvas canvas(10, 10);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(9, 9, 9));
  HBRUSH brush = CreateSolidBrush(RGB(7, 7, 7));
  HGDIOBJ old_pen = SelectObject(canvas.dc(), pen);
  HGDIOBJ old_brush = SelectObject(canvas.dc(), brush);
  CSkinRenderer::StrokeRect(canvas.dc(), {0, 0, 5, 5}, 1, 0xFF0000FF);
  CSkinRenderer::StrokeRoundRect(canvas.dc(), {0, 0, 5, 5}, 1, 2, 2, 0xFF0000FF);
  CSkinRenderer::StrokeLine(canvas.dc(), {0, 0, 5, 5}, 1, 0xFF0000FF, PS_SOLID);
  // SelectObject returns what it replaces, so these two lines check the selection and undo it at
  // once. The pen and brush must be out of the context before they are deleted below.
  EXPECT_EQ(SelectObject(canvas.dc(), old_pen), pen);
  EXPECT_EQ(SelectObject(canvas.dc(), old_brush), brush);
  DeleteObject(pen);
  DeleteObject(brush);
}

}  // namespace
}  // namespace render_test
