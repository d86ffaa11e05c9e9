// Lines and outlines: pixels of 1-pixel and wide pens, dash patterns,
// Rectangle and RoundRect.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "tests/support/GdiLeakCheck.h"
#include "tests/support/PixelCanvas.h"
#include "win32/gdi.h"

namespace {

using test_support::Canvas;
using GdiTest = test_support::GdiLeakCheckedTest;
using test_support::kPaper;
using test_support::PixelOf;

// Draws lines and figures in the ink colour on small canvases and compares each canvas, turned
// into text, with an expected picture. A Tools object selects a new pen and the given brush for
// the length of a scope, and the drawing calls in that scope use them. Tables of cases drive the
// line, dash and figure tests. The plain tests cover what carries over from one call to the next,
// such as the current position and the place in the dash pattern, and the shape of wide pens.
constexpr COLORREF kInk = RGB(0x20, 0x40, 0x60);
constexpr COLORREF kWash = RGB(0xA0, 0xB0, 0xC0);

// White has an entry apart from the paper, so that a dash gap painted in the background colour (w)
// can be told from one left alone (a dot).
const std::map<std::uint32_t, char> kLegend = {
    {kPaper, '.'}, {PixelOf(kInk), '#'}, {PixelOf(kWash), 'o'}, {PixelOf(RGB(255, 255, 255)), 'w'}};

// Draws with a pen of its own and a brush of its own, then puts both back.
class PenTest : public GdiTest {
 protected:
  // Declare it after the canvas: locals go in reverse order, so the destructor then still finds
  // the device context in place.
  struct Tools {
    Tools(HDC dc, int style, int width, HBRUSH brush) : dc_(dc), pen_(CreatePen(style, width, kInk)) {
      old_pen_ = SelectObject(dc, pen_);
      old_brush_ = SelectObject(dc, brush);
    }
    // The old pen goes back before DeleteObject, because a pen must not be deleted while it is
    // selected into a device context. The brush is only deselected; it belongs to the caller and
    // has to outlive this object.
    ~Tools() {
      SelectObject(dc_, old_pen_);
      SelectObject(dc_, old_brush_);
      DeleteObject(pen_);
    }
    HDC dc_;
    HPEN pen_;
    HGDIOBJ old_pen_;
    HGDIOBJ old_brush_;
  };
  // A stock object, so it needs no DeleteObject. It leaves the inside of a figure unpainted.
  static HBRUSH Hollow() { return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)); }
};

struct LineCase {
  const char* name;
  POINT from, to;
  const char* picture;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failed case instead
// of the raw bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LineTest : public PenTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineTest, DrawsUpToButNotIncludingTheEnd) {
  const LineCase& c = GetParam();
  Canvas canvas(5, 3);
  Tools tools(canvas.dc(), PS_SOLID, 1, Hollow());
  MoveToEx(canvas.dc(), c.from.x, c.from.y, nullptr);
  ASSERT_TRUE(LineTo(canvas.dc(), c.to.x, c.to.y));
  EXPECT_EQ(canvas.Picture(kLegend), c.picture);
}

// Shallow climbs half a pixel per column: y is 0, 0.5, 1, 1.5, and the halves go back to 0 and 1,
// giving rows 0, 0, 1, 1. ShallowBack starts at 4,2, so there the halves go to 2 and 1, and the
// two directions cover different pixels. NoLength is empty because its only pixel is the excluded
// end.
INSTANTIATE_TEST_SUITE_P(Lines, LineTest,
                         ::testing::Values(LineCase{"Right", {0, 1}, {4, 1}, "\n.....\n####.\n....."},
                                           LineCase{"Left", {4, 1}, {0, 1}, "\n.....\n.####\n....."},
                                           LineCase{"Down", {2, 0}, {2, 3}, "\n..#..\n..#..\n..#.."},
                                           LineCase{"Up", {2, 2}, {2, 0}, "\n.....\n..#..\n..#.."},
                                           LineCase{"Diagonal", {0, 0}, {3, 3}, "\n#....\n.#...\n..#.."},
                                           // Halfway steps go back towards the start.
                                           LineCase{"Shallow", {0, 0}, {4, 2}, "\n##...\n..##.\n....."},
                                           LineCase{"ShallowBack", {4, 2}, {0, 0}, "\n.....\n.##..\n...##"},
                                           LineCase{"OnePixel", {1, 1}, {2, 1}, "\n.....\n.#...\n....."},
                                           LineCase{"NoLength", {1, 1}, {1, 1}, "\n.....\n.....\n....."},
                                           LineCase{"MostlyOutside", {-100, 1}, {3, 1}, "\n.....\n###..\n....."}),
                         [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

TEST_F(PenTest, LineToMovesTheCurrentPosition) {
  Canvas canvas(3, 3);
  Tools tools(canvas.dc(), PS_SOLID, 1, Hollow());
  // Starts at -1 so that the 0 expected below shows that MoveToEx wrote the old position.
  POINT previous{-1, -1};
  MoveToEx(canvas.dc(), 0, 0, &previous);
  EXPECT_EQ(previous.x, 0);
  LineTo(canvas.dc(), 2, 0);
  // Starts at 2,0, the pixel the first line left out, and so fills the corner. Its own end 2,2
  // stays blank but is the position reported next.
  LineTo(canvas.dc(), 2, 2);
  MoveToEx(canvas.dc(), 0, 2, &previous);
  EXPECT_EQ(previous.x, 2);
  EXPECT_EQ(previous.y, 2);
  EXPECT_EQ(canvas.Picture(kLegend), "\n###\n..#\n...");
}

struct DashCase {
  const char* name;
  int style;
  const char* opaque;  // the gaps in the background colour (white here)
};

void PrintTo(const DashCase& c, std::ostream* os) { *os << c.name; }

class DashTest : public PenTest, public ::testing::WithParamInterface<DashCase> {};

TEST_P(DashTest, FollowsThePatternAndFillsGapsOnlyWhenOpaque) {
  const DashCase& c = GetParam();
  for (const int mode : {OPAQUE, TRANSPARENT}) {
    Canvas canvas(30, 1);
    Tools tools(canvas.dc(), c.style, 1, Hollow());
    SetBkMode(canvas.dc(), mode);
    MoveToEx(canvas.dc(), 0, 0, nullptr);
    LineTo(canvas.dc(), 30, 0);
    std::string expected = std::string("\n") + c.opaque;
    // The table holds the opaque picture only. Transparent gaps leave the paper showing, so each w
    // turns into a dot.
    if (mode == TRANSPARENT) {
      for (char& pixel : expected) pixel = pixel == 'w' ? '.' : pixel;
    }
    EXPECT_EQ(canvas.Picture(kLegend), expected) << (mode == OPAQUE ? "opaque" : "transparent");
  }
}

// Dash (18 on, 6 off), DashDot (9, 6, 3, 6) and DashDotDot (9, 3, 3, 3, 3, 3) each repeat after 24
// pixels. A line of 30 therefore also shows the first 6 pixels of the second round.
INSTANTIATE_TEST_SUITE_P(Styles, DashTest,
                         ::testing::Values(DashCase{"Dash", PS_DASH, "##################wwwwww######"},
                                           DashCase{"Dot", PS_DOT, "###www###www###www###www###www"},
                                           DashCase{"DashDot", PS_DASHDOT, "#########wwwwww###wwwwww######"},
                                           DashCase{"DashDotDot", PS_DASHDOTDOT, "#########www###www###www######"},
                                           DashCase{"InsideFrameIsSolid", PS_INSIDEFRAME,
                                                    "##############################"}),
                         [](const ::testing::TestParamInfo<DashCase>& info) { return info.param.name; });

TEST_F(PenTest, PatternRunsOnAcrossLineToAndRestartsAtMoveTo) {
  Canvas canvas(8, 2);
  Tools tools(canvas.dc(), PS_DOT, 1, Hollow());
  SetBkMode(canvas.dc(), TRANSPARENT);
  MoveToEx(canvas.dc(), 0, 0, nullptr);
  LineTo(canvas.dc(), 2, 0);
  // The first line used two pixels of the opening dot, so this one draws its third at x = 2,
  // leaves 3 to 5 blank and starts the next dot at 6. After the MoveToEx below, the dot at x = 2
  // has its full three pixels again.
  LineTo(canvas.dc(), 8, 0);
  MoveToEx(canvas.dc(), 2, 1, nullptr);
  LineTo(canvas.dc(), 8, 1);
  EXPECT_EQ(canvas.Picture(kLegend), "\n###...##\n..###...");
}

TEST_F(PenTest, WidePensAreSolidWithRoundEnds) {
  struct WideCase {
    int width;
    int style;
    const char* picture;
  };
  // A wide line covers its end point as well: width 3 from x = 2 to 6 fills columns 1 to 7, one
  // pixel beyond each end. The PS_DASH case expects the same picture as the solid one, as dashes
  // apply only to 1-pixel pens.
  const WideCase cases[] = {
      {3, PS_SOLID, "\n.........\n.#######.\n.#######.\n.#######.\n........."},
      // Half a pixel off the grid, so exactly two rows.
      {2, PS_SOLID, "\n.........\n.######..\n.######..\n.........\n........."},
      {3, PS_DASH, "\n.........\n.#######.\n.#######.\n.#######.\n........."},
  };
  for (const WideCase& c : cases) {
    SCOPED_TRACE(c.width);
    Canvas canvas(9, 5);
    Tools tools(canvas.dc(), c.style, c.width, Hollow());
    MoveToEx(canvas.dc(), 2, 2, nullptr);
    LineTo(canvas.dc(), 6, 2);
    EXPECT_EQ(canvas.Picture(kLegend), c.picture);
  }
}

struct FigureCase {
  const char* name;
  int style;
  int width;
  bool filled;
  RECT rect;
  int ellipse;  // 0: Rectangle
  int canvas_width, canvas_height;
  const char* picture;
};

void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }

class FigureTest : public PenTest, public ::testing::WithParamInterface<FigureCase> {};

TEST_P(FigureTest, OutlineAndInside) {
  const FigureCase& c = GetParam();
  Canvas canvas(c.canvas_width, c.canvas_height);
  HBRUSH wash = CreateSolidBrush(kWash);
  {
    // The block ends before the brush is deleted, so that Tools has deselected it by then.
    Tools tools(canvas.dc(), c.style, c.width, c.filled ? wash : Hollow());
    // Keeps the gaps of the dotted outline as paper; in opaque mode they would be filled with the
    // background colour.
    SetBkMode(canvas.dc(), TRANSPARENT);
    const RECT& r = c.rect;
    ASSERT_TRUE(c.ellipse == 0 ? Rectangle(canvas.dc(), r.left, r.top, r.right, r.bottom)
                               : RoundRect(canvas.dc(), r.left, r.top, r.right, r.bottom, c.ellipse, c.ellipse));
  }
  EXPECT_EQ(canvas.Picture(kLegend), c.picture);
  DeleteObject(wash);
}

// In DottedHollow the pattern runs on round the corners. Clockwise from 0,0 it is three on along
// the top, three off down the right side, three on along the bottom and one off at 0,1.
// InvertedDrawsNothing leaves the canvas blank, yet the call must still return TRUE.
INSTANTIATE_TEST_SUITE_P(
    Figures, FigureTest,
    ::testing::Values(
        FigureCase{"OnePixelFilled", PS_SOLID, 1, true, {1, 1, 5, 4}, 0, 6, 5,
                   "\n......\n.####.\n.#oo#.\n.####.\n......"},
        FigureCase{"InsideFrameTwoHollow", PS_INSIDEFRAME, 2, false, {0, 0, 6, 5}, 0, 6, 5,
                   "\n######\n######\n##..##\n######\n######"},
        // A wide ordinary pen straddles the edge: one pixel out, one in.
        FigureCase{"CentredThreeHollow", PS_SOLID, 3, false, {2, 2, 9, 8}, 0, 11, 10,
                   "\n...........\n.#########.\n.#########.\n.#########.\n.###...###.\n.###...###."
                   "\n.#########.\n.#########.\n.#########.\n..........."},
        FigureCase{"NoPenFillsOneLess", PS_NULL, 1, true, {0, 0, 4, 3}, 0, 5, 4, "\nooo..\nooo..\n.....\n....."},
        FigureCase{"DottedHollow", PS_DOT, 1, false, {0, 0, 4, 3}, 0, 4, 3, "\n###.\n....\n###."},
        // A 2 x 2 corner ellipse takes exactly the corner pixels.
        FigureCase{"RoundTwoByTwo", PS_INSIDEFRAME, 1, false, {0, 0, 5, 4}, 2, 5, 4, "\n.###.\n#...#\n#...#\n.###."},
        // The corner ellipse runs through the centres of the corner box's
        // outermost pixels, so with an even size the top row keeps only the
        // straight part.
        FigureCase{"RoundSixFilled", PS_INSIDEFRAME, 1, true, {0, 0, 8, 7}, 6, 8, 7,
                   "\n...##...\n.##oo##.\n.#oooo#.\n#oooooo#\n.#oooo#.\n.##oo##.\n...##..."},
        FigureCase{"RoundFiveHollow", PS_INSIDEFRAME, 1, false, {0, 0, 7, 7}, 5, 7, 7,
                   "\n..###..\n.#...#.\n#.....#\n#.....#\n#.....#\n.#...#.\n..###.."},
        FigureCase{"InvertedDrawsNothing", PS_SOLID, 1, true, {4, 0, 0, 3}, 0, 4, 3, "\n....\n....\n...."}),
    [](const ::testing::TestParamInfo<FigureCase>& info) { return info.param.name; });

}  // namespace
