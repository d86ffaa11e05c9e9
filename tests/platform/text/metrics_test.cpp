// Text metrics, extents and ABC widths agree with one another and with
// where the glyphs are drawn.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/GdiLeakCheck.h"
#include "tests/support/PixelCanvas.h"
#include "text_test_support.h"
#include "win32/gdi.h"

namespace {

using test_support::Canvas;
using GdiTest = test_support::GdiLeakCheckedTest;
using text_test::Extent;
using text_test::FontChoice;
using test_support::InkBounds;
using text_test::SelectedFont;

// One instance per font choice; the parameter is also the expected answer for height, weight,
// italic and underline.
class MetricsTest : public GdiTest, public ::testing::WithParamInterface<FontChoice> {};

TEST_P(MetricsTest, MetricsHoldTogether) {
  Canvas canvas(4, 4);
  SelectedFont font(canvas.dc(), GetParam());
  const TEXTMETRICW m = font.Metrics();
  EXPECT_EQ(m.tmHeight, m.tmAscent + m.tmDescent);
  // A negative height asks for the character height without internal leading: for -13, tmHeight
  // less tmInternalLeading must be 13. A positive height would fail here;
  // PositiveHeightsAreCellHeights covers those.
  EXPECT_EQ(m.tmHeight - m.tmInternalLeading, -GetParam().height) << "the character height asked for";
  EXPECT_GE(m.tmInternalLeading, 0);
  EXPECT_GE(m.tmExternalLeading, 0);
  EXPECT_GT(m.tmAveCharWidth, 0);
  EXPECT_GE(m.tmMaxCharWidth, m.tmAveCharWidth);
  EXPECT_EQ(m.tmWeight, GetParam().weight);
  EXPECT_EQ(m.tmItalic != 0, GetParam().italic);
  EXPECT_EQ(m.tmUnderlined != 0, GetParam().underline);

  // No character advances past the maximum: Latin, Chinese, full-width.
  for (const char16_t c : std::u16string(u"MW@m欢迎龍Ｗ…")) {
    // Each character is measured as a string of its own, so its extent is its advance alone.
    EXPECT_LE(Extent(canvas.dc(), std::u16string(1, c)).cx, m.tmMaxCharWidth) << static_cast<int>(c);
  }
}

INSTANTIATE_TEST_SUITE_P(SkinFonts, MetricsTest,
                         ::testing::Values(FontChoice{u"微软雅黑", -12}, FontChoice{u"微软雅黑", -13, FW_BOLD},
                                           FontChoice{u"微软雅黑", -14, FW_BOLD, true, true}, FontChoice{u"宋体", -12},
                                           FontChoice{u"DejaVu Sans", -11}));

class ExtentTest : public GdiTest {};

// The joined text is cut after the blank, so the parts cover the same characters as the whole and
// their widths can be summed.
TEST_F(ExtentTest, ExtentsAddUpAndHaveTheLineHeight) {
  Canvas canvas(4, 4);
  SelectedFont font(canvas.dc(), {u"微软雅黑", -12});
  const TEXTMETRICW m = font.Metrics();
  const SIZE latin = Extent(canvas.dc(), u"Velmora ");
  const SIZE chinese = Extent(canvas.dc(), u"游戏大厅");
  const SIZE both = Extent(canvas.dc(), u"Velmora 游戏大厅");
  EXPECT_EQ(both.cx, latin.cx + chinese.cx) << "no kerning: widths add";
  EXPECT_EQ(both.cy, m.tmHeight);
  // At a character height of 12, four characters come to 48 pixels.
  EXPECT_EQ(chinese.cx, 4 * 12) << "Chinese characters are an em wide";
  EXPECT_EQ(Extent(canvas.dc(), u"").cx, 0);
  // Empty text has no width but still a full line height, so an empty line takes up the same space
  // as any other.
  EXPECT_EQ(Extent(canvas.dc(), u"").cy, m.tmHeight);

  SIZE size{};
  // Three of the seven characters are counted, so the width must be that of Vel, whatever follows
  // in the buffer.
  EXPECT_TRUE(GetTextExtentPoint32W(canvas.dc(), u"Velmora", 3, &size)) << "only the count given";
  EXPECT_EQ(size.cx, Extent(canvas.dc(), u"Vel").cx);
  // A negative count, no result, no text and no device context are each refused with FALSE.
  EXPECT_FALSE(GetTextExtentPoint32W(canvas.dc(), u"x", -1, &size));
  EXPECT_FALSE(GetTextExtentPoint32W(canvas.dc(), u"x", 1, nullptr));
  EXPECT_FALSE(GetTextExtentPoint32W(canvas.dc(), nullptr, 1, &size));
  EXPECT_FALSE(GetTextExtentPoint32W(nullptr, u"x", 1, &size));
}

// The sample has five characters, and the blank counts as one, hence the 5 pixels added to the
// regular width.
TEST_F(ExtentTest, BoldAddsAPixelPerCharacter) {
  Canvas canvas(4, 4);
  LONG regular = 0;
  {
    // The inner scope ends the regular font's selection before the bold one is selected on the
    // same canvas.
    SelectedFont font(canvas.dc(), {u"微软雅黑", -12});
    regular = Extent(canvas.dc(), u"欢迎 to").cx;
  }
  SelectedFont font(canvas.dc(), {u"微软雅黑", -12, FW_BOLD});
  EXPECT_EQ(Extent(canvas.dc(), u"欢迎 to").cx, regular + 5);
}

// A positive height covers the whole cell, so tmHeight may miss it by a pixel of rounding, while
// the character height without internal leading has to come out smaller.
TEST_F(ExtentTest, PositiveHeightsAreCellHeights) {
  Canvas canvas(4, 4);
  for (int height : {12, 16, 21}) {
    SelectedFont font(canvas.dc(), {u"微软雅黑", height});
    const TEXTMETRICW m = font.Metrics();
    EXPECT_NEAR(m.tmHeight, height, 1) << height;
    EXPECT_LT(m.tmHeight - m.tmInternalLeading, height) << "the character is smaller than its cell";
  }
}

// The accented capital reaches for the top of the cell and the g for the bottom, so both vertical
// limits are put to the test.
TEST_F(ExtentTest, TheInkOfDrawnTextLiesInTheMeasuredCell) {
  const std::u16string text = u"Velmora 欢迎光临 Ág";
  for (const FontChoice& choice :
       {FontChoice{u"微软雅黑", -14}, FontChoice{u"宋体", -12}, FontChoice{u"微软雅黑", -13, FW_BOLD}}) {
    Canvas canvas(300, 40);
    SelectedFont font(canvas.dc(), choice);
    // With an opaque background the filled cells could be taken for ink.
    SetBkMode(canvas.dc(), TRANSPARENT);
    const SIZE size = Extent(canvas.dc(), text);
    ASSERT_TRUE(TextOutW(canvas.dc(), 10, 5, text.c_str(), static_cast<int>(text.size())));
    const RECT ink = InkBounds(canvas);
    SCOPED_TRACE(test_support::ToString(ink));
    EXPECT_GE(ink.left, 10);
    // One pixel of overhang is allowed on the right; the next check keeps the ink from ending more
    // than 4 pixels short.
    EXPECT_LE(ink.right, 10 + size.cx + 1);
    EXPECT_GE(ink.right, 10 + size.cx - 4) << "the last glyph's ink reaches near the end";
    EXPECT_GE(ink.top, 5);
    EXPECT_LE(ink.bottom, 5 + size.cy);
    EXPECT_GE(ink.bottom, 5 + font.Metrics().tmAscent) << "the descender of g goes below the baseline";
  }
}

TEST_F(ExtentTest, AbcWidthsSplitTheAdvance) {
  Canvas canvas(4, 4);
  SelectedFont font(canvas.dc(), {u"微软雅黑", -14});
  ABC abc[3] = {};
  // The range includes both ends, so l to n fills three entries.
  ASSERT_TRUE(GetCharABCWidthsW(canvas.dc(), u'l', u'n', abc));
  for (int i = 0; i < 3; ++i) {
    const char16_t c = static_cast<char16_t>(u'l' + i);
    // abcB is unsigned; without the cast a negative A or C would be converted to unsigned in the
    // sum.
    EXPECT_EQ(abc[i].abcA + static_cast<int>(abc[i].abcB) + abc[i].abcC, Extent(canvas.dc(), std::u16string(1, c)).cx);
    EXPECT_GT(abc[i].abcB, 0u);
  }
  ABC space{};
  ASSERT_TRUE(GetCharABCWidthsW(canvas.dc(), u' ', u' ', &space));
  EXPECT_EQ(space.abcA, 0);
  EXPECT_EQ(space.abcB, 0u);
  EXPECT_EQ(space.abcC, Extent(canvas.dc(), u" ").cx) << "a blank is all C";
  // A range that runs backwards fails, as does a missing result array.
  EXPECT_FALSE(GetCharABCWidthsW(canvas.dc(), u'b', u'a', abc));
  EXPECT_FALSE(GetCharABCWidthsW(canvas.dc(), u'a', u'b', nullptr));
}

// Slanting widens the ink (B) and takes the difference from the space after it (C), compared for
// the same letter and size. The upright width is read in an inner scope so only one font is
// selected at a time.
TEST_F(ExtentTest, ItalicInkReachesPastTheAdvance) {
  Canvas canvas(4, 4);
  ABC upright{};
  {
    SelectedFont font(canvas.dc(), {u"微软雅黑", -20});
    GetCharABCWidthsW(canvas.dc(), u'l', u'l', &upright);
  }
  SelectedFont font(canvas.dc(), {u"微软雅黑", -20, FW_NORMAL, true});
  ABC leaning{};
  ASSERT_TRUE(GetCharABCWidthsW(canvas.dc(), u'l', u'l', &leaning));
  EXPECT_GT(leaning.abcB, upright.abcB);
  EXPECT_LT(leaning.abcC, upright.abcC);
  ABC space{};
  ASSERT_TRUE(GetCharABCWidthsW(canvas.dc(), u' ', u' ', &space));
  // A blank has no ink to lean, so its C stays positive even in italic.
  EXPECT_GT(space.abcC, 0) << "half of it moves the pen after italic formatted text";
}

}  // namespace
