// DrawTextW: where each format puts the text, what DT_CALCRECT measures,
// wrapping, ellipses, prefixes and clipping.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/GdiLeakCheck.h"
#include "tests/support/PixelCanvas.h"
#include "text_test_support.h"
#include "win32/gdi.h"

namespace {

using test_support::Canvas;
using GdiTest = test_support::GdiLeakCheckedTest;
using test_support::kPaper;
using text_test::Extent;
using test_support::InkBounds;
using text_test::SelectedFont;
using test_support::ToString;

// The corner is away from the origin, so a result that forgets to add left or top is noticed.
constexpr RECT kBox{20, 10, 220, 70};  // 200 x 60
const std::u16string kWord = u"登录 Login";

// Text is drawn in black cells on a canvas whose untouched pixels are kPaper. With the opaque
// background a line of text is a solid block, so InkBounds gives the edges of its cells and not
// those of the strokes. As font_ is built from canvas_, their order of declaration matters.
class DrawTextTest : public GdiTest {
 protected:
  DrawTextTest() : canvas_(260, 100), font_(canvas_.dc(), {u"微软雅黑", -12}) {
    SetBkMode(canvas_.dc(), OPAQUE);  // the cell shows where the text was put
    SetBkColor(canvas_.dc(), RGB(0, 0, 0));
  }
  // rect is a copy, so the caller's rectangle stays as it was. The length is passed explicitly.
  int Draw(const std::u16string& text, UINT format, RECT rect = kBox) {
    return DrawTextW(canvas_.dc(), text.c_str(), static_cast<int>(text.size()), &rect, format);
  }
  // Returns the copy that DT_CALCRECT has changed and ignores the height that DrawTextW returns.
  RECT Measure(const std::u16string& text, UINT format, RECT rect = kBox) {
    DrawTextW(canvas_.dc(), text.c_str(), static_cast<int>(text.size()), &rect, format | DT_CALCRECT);
    return rect;
  }
  int LineHeight() const { return font_.Metrics().tmHeight; }

  Canvas canvas_;
  SelectedFont font_;
};

// A format and the place it must give. The expected pixels are worked out in the test from the
// measured size of the text, so the table does not depend on the font.
struct PlaceCase {
  const char* name;
  UINT format;
  // Where the cell of kWord goes: 0 left/top, 1 centre, 2 right/bottom.
  int across;
  int down;
};

// GoogleTest finds this function by the type of the argument and prints the case's name instead of
// its raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class DrawTextPlaceTest : public DrawTextTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(DrawTextPlaceTest, PutsTheCellWhereTheFormatSays) {
  const PlaceCase& c = GetParam();
  const SIZE size = Extent(canvas_.dc(), kWord);
  const LONG width = kBox.right - kBox.left;
  const LONG height = kBox.bottom - kBox.top;
  // Centring halves the room that is left over: for a text 60 wide in the box of 200 the left edge
  // is 20 + 140 / 2 = 90.
  const LONG left = c.across == 0   ? kBox.left
                    : c.across == 1 ? kBox.left + (width - size.cx) / 2
                                    : kBox.right - size.cx;
  const LONG top = c.down == 0 ? kBox.top : c.down == 1 ? kBox.top + (height - size.cy) / 2 : kBox.bottom - size.cy;
  const int result = Draw(kWord, c.format);
  EXPECT_EQ(ToString(InkBounds(canvas_)), ToString({left, top, left + size.cx, top + size.cy}));
  // Text at the top returns its own height. Otherwise the result runs from the top of the box to
  // the bottom of the text: a cell 16 high centred in 60 gives 22 + 16 = 38, and with DT_BOTTOM it
  // is the full 60.
  EXPECT_EQ(result, c.down == 0 ? size.cy : top + size.cy - kBox.top)
      << "the height, or the offset to the text's bottom";
}

// The last two cases leave out DT_SINGLELINE, so DT_VCENTER and DT_BOTTOM have no effect and the
// text stays at the top, while DT_RIGHT still works. The lambda turns the names into parts of the
// test names.
INSTANTIATE_TEST_SUITE_P(Formats, DrawTextPlaceTest,
                         ::testing::Values(PlaceCase{"LeftTop", DT_SINGLELINE, 0, 0},
                                           PlaceCase{"LeftVCenter", DT_SINGLELINE | DT_VCENTER, 0, 1},
                                           PlaceCase{"CenterVCenter", DT_SINGLELINE | DT_VCENTER | DT_CENTER, 1, 1},
                                           PlaceCase{"RightVCenter", DT_SINGLELINE | DT_VCENTER | DT_RIGHT, 2, 1},
                                           PlaceCase{"CenterBottom", DT_SINGLELINE | DT_BOTTOM | DT_CENTER, 1, 2},
                                           PlaceCase{"RightBottom", DT_SINGLELINE | DT_BOTTOM | DT_RIGHT, 2, 2},
                                           PlaceCase{"VCenterNeedsSingleLine", DT_VCENTER | DT_WORDBREAK, 0, 0},
                                           PlaceCase{"BottomNeedsSingleLine",
                                                     DT_BOTTOM | DT_RIGHT | DT_WORDBREAK | DT_EDITCONTROL, 2, 0}),
                         [](const ::testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

TEST_F(DrawTextTest, CalcRectMeasuresWithoutDrawing) {
  const SIZE size = Extent(canvas_.dc(), kWord);
  RECT rect = kBox;
  // DT_CENTER does not shift the measured rectangle, which keeps the left and top edges it was
  // given.
  EXPECT_EQ(DrawTextW(canvas_.dc(), kWord.c_str(), -1, &rect, DT_SINGLELINE | DT_CALCRECT | DT_CENTER), size.cy);
  EXPECT_EQ(ToString(rect), ToString({kBox.left, kBox.top, kBox.left + size.cx, kBox.top + size.cy}));
  EXPECT_EQ(ToString(InkBounds(canvas_)), ToString({0, 0, 0, 0})) << "nothing drawn";

  // Lines of a wrapped text: the widest line and every line.
  const std::u16string text = u"欢迎来到游戏大厅欢迎来到游戏大厅";  // 16 characters of 12
  // 100 / 12 leaves 8 characters a line, so 16 characters make two lines of 96. The rectangle
  // shrinks to the widest line, and its height of 5 is replaced.
  const RECT wrapped = Measure(text, DT_WORDBREAK, {0, 0, 100, 5});
  EXPECT_EQ(ToString(wrapped), ToString({0, 0, 96, 2 * LineHeight()}));
  // Without DT_WORDBREAK only the line breaks in the text count, whatever the width. The break at
  // the end does not start a third line.
  const RECT lines = Measure(u"a\nbb\n", 0, {0, 0, 1, 1});
  EXPECT_EQ(ToString(lines), ToString({0, 0, Extent(canvas_.dc(), u"bb").cx, 2 * LineHeight()}));
}

TEST_F(DrawTextTest, WrappedLinesFollowOneAnother) {
  const std::u16string text = u"清理缓存完成 Cache cleanup finished";
  // The rectangle is the same as in the drawing below, so both must break the lines at the same
  // places.
  const RECT measured = Measure(text, DT_WORDBREAK, {20, 10, 120, 10});
  // The rectangle has no height, so without DT_NOCLIP nothing would show.
  const int height = Draw(text, DT_WORDBREAK | DT_NOCLIP, {20, 10, 120, 10});
  EXPECT_EQ(height, measured.bottom - measured.top);
  EXPECT_GT(height, 2 * LineHeight());
  const RECT ink = InkBounds(canvas_);
  EXPECT_EQ(ink.top, 10);
  EXPECT_EQ(ink.bottom, 10 + height) << "each line's cell follows the last";
  EXPECT_LE(ink.right, 120) << "no line is wider than the rectangle";
  EXPECT_EQ(ink.left, 20);
}

TEST_F(DrawTextTest, CentredLinesAreCentredOneByOne) {
  const std::u16string text = u"欢迎\n欢迎来到游戏";
  Draw(text, DT_CENTER, {0, 0, 120, 60});
  // The short line has 2 characters, 24 pixels, and starts at 48; the long one has 6, 72 pixels,
  // and starts at 24.
  const LONG short_left = (120 - 24) / 2;
  const LONG long_left = (120 - 72) / 2;
  // Looks at the first pixel of the cell and at the one before it, which fixes the left edge
  // exactly. The short line cannot be judged by InkBounds, since the longer line reaches further
  // on both sides.
  EXPECT_EQ(canvas_.At(short_left, 1), 0u);
  EXPECT_EQ(canvas_.At(short_left - 1, 1), kPaper);
  EXPECT_EQ(canvas_.At(long_left, LineHeight() + 1), 0u);
  EXPECT_EQ(canvas_.At(long_left - 1, LineHeight() + 1), kPaper);
}

TEST_F(DrawTextTest, EndEllipsisCutsAnOverlongLine) {
  const std::u16string text = u"过长的标题文字 An overlong title";
  const RECT rect{20, 10, 120, 40};
  const RECT measured = Measure(text, DT_SINGLELINE | DT_END_ELLIPSIS, rect);
  EXPECT_LE(measured.right, rect.right);
  // Less than 12 pixels, the width of a Chinese character, may stay unused at the right.
  EXPECT_GT(measured.right, rect.right - 12) << "as much as fits";
  Draw(text, DT_SINGLELINE | DT_END_ELLIPSIS, rect);
  const RECT ink = InkBounds(canvas_);
  // Drawing must cut the text at the same place as measuring did.
  EXPECT_EQ(ink.right, measured.right);

  // The same text without the ellipsis runs to the edge and is cut there.
  canvas_.Fill(kPaper);
  Draw(text, DT_SINGLELINE, rect);
  EXPECT_EQ(InkBounds(canvas_).right, rect.right);
  EXPECT_EQ(Measure(u"短", DT_SINGLELINE | DT_END_ELLIPSIS, rect).right, rect.left + 12) << "short text is left alone";
}

TEST_F(DrawTextTest, EditControlShowsWholeLinesAndEndsTheLastInAnEllipsis) {
  const std::u16string text = u"欢迎来到游戏大厅欢迎来到游戏大厅欢迎来到游戏大厅";  // three lines of 96
  // Two and a half lines high, so the third line would be cut through the middle.
  const RECT rect{0, 0, 100, 2 * LineHeight() + LineHeight() / 2};
  EXPECT_EQ(Draw(text, DT_WORDBREAK | DT_EDITCONTROL, rect), 2 * LineHeight());
  EXPECT_EQ(InkBounds(canvas_).bottom, 2 * LineHeight()) << "the third line would show only in part";

  canvas_.Fill(kPaper);
  // From here on only strokes mark the canvas; with the opaque background, any cell would pass for
  // dots.
  SetBkMode(canvas_.dc(), TRANSPARENT);
  Draw(text, DT_WORDBREAK | DT_EDITCONTROL | DT_END_ELLIPSIS, rect);
  const SIZE dots = Extent(canvas_.dc(), u"...");
  // The second line keeps the characters that leave room for the dots.
  RECT second{0, LineHeight(), 100, 2 * LineHeight()};
  // Rounds down to whole characters in front of the dots. If the dots were 9 wide, 91 / 12 = 7
  // characters would stay and the dots would begin at 84.
  const LONG kept = (100 - dots.cx) / 12 * 12;
  bool dots_drawn = false;
  // Searches the area where the dots belong and is satisfied with a single marked pixel, so it
  // does not depend on their shape.
  for (LONG x = kept; x < kept + dots.cx; ++x) {
    for (LONG y = second.top; y < second.bottom; ++y) dots_drawn = dots_drawn || canvas_.At(x, y) != kPaper;
  }
  EXPECT_TRUE(dots_drawn);
  EXPECT_LE(InkBounds(canvas_).right, 100);

  canvas_.Fill(kPaper);
  Draw(text, DT_WORDBREAK, rect);
  // The background is still transparent, so here the strokes of the third line themselves reach
  // the cut edge.
  EXPECT_EQ(InkBounds(canvas_).bottom, rect.bottom) << "without DT_EDITCONTROL the third line shows cut";
}

TEST_F(DrawTextTest, AmpersandsUnderlineUnlessNoPrefix) {
  const SIZE plain = Extent(canvas_.dc(), u"Help");
  const SIZE with_mark = Extent(canvas_.dc(), u"&Help");
  EXPECT_EQ(Measure(u"&Help", DT_SINGLELINE).right - kBox.left, plain.cx) << "the mark takes no room";
  EXPECT_EQ(Measure(u"&Help", DT_SINGLELINE | DT_NOPREFIX).right - kBox.left, with_mark.cx);
  // A doubled ampersand stands for one visible ampersand.
  EXPECT_EQ(Measure(u"A && B", DT_SINGLELINE).right - kBox.left, Extent(canvas_.dc(), u"A & B").cx);
  // A single ampersand at the end has no character to underline and disappears.
  EXPECT_EQ(Measure(u"end&", DT_SINGLELINE).right - kBox.left, Extent(canvas_.dc(), u"end").cx);

  // The underline of "H" runs under H alone, below the baseline.
  SetBkMode(canvas_.dc(), TRANSPARENT);
  Draw(u"&Help", DT_SINGLELINE);
  const TEXTMETRICW m = font_.Metrics();
  const LONG h_width = Extent(canvas_.dc(), u"H").cx;
  int underline_row = -1;
  // Searches downwards from the baseline for the first row marked at both ends of the H. The
  // letter itself does not go below the baseline, so such a row can only be the underline.
  for (int y = kBox.top + m.tmAscent; y < kBox.top + m.tmHeight && underline_row < 0; ++y) {
    if (canvas_.At(kBox.left, y) != kPaper && canvas_.At(kBox.left + h_width - 1, y) != kPaper) underline_row = y;
  }
  // If no row was found, the value is still -1 and the checks below would look at the wrong place.
  ASSERT_GE(underline_row, 0);
  EXPECT_EQ(canvas_.At(kBox.left + h_width + 1, underline_row), kPaper) << "not under the e";

  canvas_.Fill(kPaper);
  Draw(u"&Help", DT_SINGLELINE | DT_NOPREFIX);
  // Looks at the row found before. The text now starts with a visible ampersand, but nothing may
  // be drawn below this point of it.
  EXPECT_EQ(canvas_.At(kBox.left + h_width - 1, underline_row), kPaper) << "nothing underlined";
}

TEST_F(DrawTextTest, TextIsCutToTheRectangleUnlessNoClip) {
  const std::u16string text = u"欢迎来到游戏大厅";
  const RECT rect{20, 10, 50, 15};
  Draw(text, DT_SINGLELINE, rect);
  // The text is wider than 30 and higher than 5 pixels, so its solid cells fill the rectangle
  // exactly and stop at its edges.
  EXPECT_EQ(ToString(InkBounds(canvas_)), ToString(rect));
  canvas_.Fill(kPaper);
  Draw(text, DT_SINGLELINE | DT_NOCLIP, rect);
  // Without clipping the whole cell shows: 8 characters of 12 pixels make 96, and the height is
  // that of a full line.
  EXPECT_EQ(ToString(InkBounds(canvas_)), ToString({20, 10, 20 + 96, 10 + LineHeight()}));
}

}  // namespace
