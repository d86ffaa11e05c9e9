// Text that is broken, odd or huge gives sane results and never a crash.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/GdiLeakCheck.h"
#include "tests/support/PixelCanvas.h"
#include "text/font_key.h"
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

// A small canvas with a 12-pixel font selected. Chinese characters advance 12 pixels each in it,
// which the widths below are counted in. canvas_ must be declared before font_, because members
// are built in that order and font_ needs the canvas's device context.
class BadInputTest : public GdiTest {
 protected:
  // With a transparent background only the strokes of the characters change pixels, so empty ink
  // bounds mean that nothing visible was drawn.
  BadInputTest() : canvas_(200, 60), font_(canvas_.dc(), {u"微软雅黑", -12}) { SetBkMode(canvas_.dc(), TRANSPARENT); }
  Canvas canvas_;
  SelectedFont font_;
};

TEST_F(BadInputTest, LoneSurrogatesDrawAsTheReplacementCharacter) {
  const std::u16string broken = {u'a', 0xD800, u'b', 0xDC00};  // a lone high and a lone low surrogate
  const std::u16string replaced = u"a\uFFFDb\uFFFD";
  // Equal widths show that each lone half is measured as one U+FFFD, and the next line rules out
  // that both are simply zero.
  EXPECT_EQ(Extent(canvas_.dc(), broken).cx, Extent(canvas_.dc(), replaced).cx);
  EXPECT_GT(Extent(canvas_.dc(), u"\uFFFD").cx, 0);
  const std::u16string cut = {u'a', 0xD83D};  // a pair cut in half at the end
  // The count ends right after the high half, so the code must not look for the low half beyond
  // it.
  EXPECT_TRUE(TextOutW(canvas_.dc(), 0, 0, cut.c_str(), 2));
  RECT rect{0, 0, 100, 40};
  EXPECT_GT(DrawTextW(canvas_.dc(), broken.c_str(), 4, &rect, DT_WORDBREAK), 0);
}

TEST_F(BadInputTest, ControlCharactersTakeNoRoomAndDrawNothing) {
  // The last unit is a zero, so the length has to be passed along; a count of -1 would end the
  // text there.
  const std::u16string controls = {0x0001, 0x0008, 0x001B, 0x007F, 0x0085, 0x0000};
  EXPECT_EQ(Extent(canvas_.dc(), controls).cx, 0);
  EXPECT_EQ(Extent(canvas_.dc(), u"a\tb").cx, Extent(canvas_.dc(), u"ab").cx);
  ASSERT_TRUE(TextOutW(canvas_.dc(), 0, 0, controls.c_str(), static_cast<int>(controls.size())));
  EXPECT_EQ(ToString(InkBounds(canvas_)), ToString({0, 0, 0, 0}));
  // A single line keeps its line breaks as characters that draw nothing.
  RECT rect{0, 0, 200, 60};
  EXPECT_EQ(DrawTextW(canvas_.dc(), u"a\r\nb", -1, &rect, DT_SINGLELINE | DT_CALCRECT), font_.Metrics().tmHeight);
  // The line breaks take no width in a single line, so the result is as wide as "ab".
  EXPECT_EQ(rect.right, Extent(canvas_.dc(), u"ab").cx);
}

TEST_F(BadInputTest, EmptyTextsDrawNothing) {
  RECT rect{5, 5, 50, 50};
  EXPECT_EQ(DrawTextW(canvas_.dc(), u"", -1, &rect, DT_WORDBREAK), 0);
  EXPECT_EQ(DrawTextW(canvas_.dc(), nullptr, 0, &rect, 0), 0);
  EXPECT_EQ(DrawTextW(canvas_.dc(), u"", 0, &rect, DT_CALCRECT), 0);
  // DT_CALCRECT pulls the right and bottom edges back to the left and top ones, so the rectangle
  // becomes empty but keeps its corner.
  EXPECT_EQ(ToString(rect), ToString({5, 5, 5, 5})) << "an empty text measures nothing";
  EXPECT_TRUE(TextOutW(canvas_.dc(), 0, 0, u"", 0));
  EXPECT_TRUE(ExtTextOutW(canvas_.dc(), 0, 0, 0, nullptr, nullptr, 0, nullptr));
  EXPECT_EQ(ToString(InkBounds(canvas_)), ToString({0, 0, 0, 0}));
}

TEST_F(BadInputTest, DrawTextRefusesBrokenArguments) {
  RECT rect{0, 0, 50, 50};
  // Among negative counts, -1 means "up to the terminator"; -2 has no meaning and is refused.
  EXPECT_EQ(DrawTextW(canvas_.dc(), u"x", -2, &rect, 0), 0);
  EXPECT_EQ(DrawTextW(canvas_.dc(), u"x", 1, nullptr, 0), 0);
  // A null text is refused because the count is 3. With a count of 0, as in the test above, there
  // is nothing to read.
  EXPECT_EQ(DrawTextW(canvas_.dc(), nullptr, 3, &rect, 0), 0);
  EXPECT_EQ(DrawTextW(nullptr, u"x", 1, &rect, 0), 0);
}

TEST_F(BadInputTest, HugeTextsStayWithinTheCoordinateLimits) {
  const std::u16string huge(500'000, u'欢');  // 6 million pixels wide
  SIZE size{};
  ASSERT_TRUE(GetTextExtentPoint32W(canvas_.dc(), huge.c_str(), static_cast<int>(huge.size()), &size));
  // 500,000 characters of 12 pixels each.
  EXPECT_EQ(size.cx, 6'000'000);
  // The last character starts at 5,999,988 within the text, so it lands at -2 and ends at 10. An
  // error in the sum of the widths would move it.
  ASSERT_TRUE(TextOutW(canvas_.dc(), -5'999'990, 0, huge.c_str(), static_cast<int>(huge.size())));
  EXPECT_LE(InkBounds(canvas_).right, 10) << "only the last character shows";

  RECT line{0, 0, 100, 20};
  EXPECT_GT(DrawTextW(canvas_.dc(), huge.c_str(), static_cast<int>(huge.size()), &line,
                      DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT),
            0);
  EXPECT_LE(line.right, 100);

  // Wrapped into 8 characters a line, it is 62500 lines tall.
  RECT wrapped{0, 0, 96, 10};
  // 96 / 12 = 8 characters fit on a line, and 500,000 / 8 = 62,500 lines. The given height of 10
  // does not limit the measuring.
  const int height = DrawTextW(canvas_.dc(), huge.c_str(), -1, &wrapped, DT_WORDBREAK | DT_CALCRECT);
  EXPECT_EQ(height, 62'500 * font_.Metrics().tmHeight);
  EXPECT_EQ(wrapped.right, 96);
}

TEST_F(BadInputTest, ZeroSizeAndInvertedRectanglesGiveSaneResults) {
  const std::u16string text = u"欢迎 Login";
  RECT empty{10, 10, 10, 10};
  // The result is still the height of the text, although the empty rectangle clips all of it away.
  EXPECT_GT(DrawTextW(canvas_.dc(), text.c_str(), -1, &empty, DT_SINGLELINE), 0);
  EXPECT_EQ(ToString(InkBounds(canvas_)), ToString({0, 0, 0, 0})) << "cut to nothing";

  RECT inverted{50, 50, 10, 10};
  EXPECT_GT(DrawTextW(canvas_.dc(), text.c_str(), -1, &inverted, DT_WORDBREAK | DT_CENTER | DT_END_ELLIPSIS), 0);
  EXPECT_EQ(ToString(InkBounds(canvas_)), ToString({0, 0, 0, 0}));

  // Wrapped into no width at all, every character has a line of its own.
  RECT measured{0, 0, 0, 0};
  // Each line takes at least one character even if it does not fit, otherwise the wrapping would
  // never get to the end.
  EXPECT_EQ(DrawTextW(canvas_.dc(), u"欢迎ab", -1, &measured, DT_WORDBREAK | DT_CALCRECT),
            4 * font_.Metrics().tmHeight);
  EXPECT_EQ(measured.right, 12) << "the widest character";

  RECT edit{0, 0, 0, 0};
  // DT_EDITCONTROL leaves out lines that would show only in part, so with no height there is none
  // left and the result is 0.
  EXPECT_EQ(DrawTextW(canvas_.dc(), text.c_str(), -1, &edit, DT_WORDBREAK | DT_EDITCONTROL | DT_END_ELLIPSIS), 0)
      << "no whole line fits";
}

TEST_F(BadInputTest, ExtremeFontRecordsAreTamed) {
  // The smallest value is written as a subtraction because its positive counterpart does not fit
  // in 32 bits. For the same reason, simply negating such a height would overflow.
  for (const LONG height : {0L, 1L, -1L, 100000L, -2147483647L - 1, 2147483647L}) {
    LOGFONTW logical = text_test::MakeLogFont({u"微软雅黑"});
    logical.lfHeight = height;
    logical.lfWeight = height;  // weights far out of range too
    HFONT font = CreateFontIndirectW(&logical);
    ASSERT_NE(font, nullptr);
    HGDIOBJ previous = SelectObject(canvas_.dc(), font);
    TEXTMETRICW m{};
    ASSERT_TRUE(GetTextMetricsW(canvas_.dc(), &m));
    EXPECT_GT(m.tmHeight, 0) << height;
    EXPECT_LE(m.tmHeight, 2000) << height;
    EXPECT_GE(m.tmWeight, 1);
    EXPECT_LE(m.tmWeight, 1000);
    EXPECT_TRUE(TextOutW(canvas_.dc(), 0, 0, u"欢A", 2));
    // The old font goes back first, since a font must not be deleted while it is selected into a
    // device context.
    SelectObject(canvas_.dc(), previous);
    DeleteObject(font);
  }
  LOGFONTW unterminated = text_test::MakeLogFont({});
  // Fills the face name to its last unit and leaves no terminator, so reading it has to stop at
  // the end of the array.
  for (WCHAR& unit : unterminated.lfFaceName) unit = u'x';
  HFONT font = CreateFontIndirectW(&unterminated);
  HGDIOBJ previous = SelectObject(canvas_.dc(), font);
  // An unknown face name must still lead to a usable font.
  EXPECT_GT(Extent(canvas_.dc(), u"ok").cx, 0);
  SelectObject(canvas_.dc(), previous);
  DeleteObject(font);
}

struct HeightCase {
  LONG asked;
  LONG made;  // the height the font is made with
};

class FontHeightLimitTest : public GdiTest, public ::testing::WithParamInterface<HeightCase> {};

// Fonts are made no taller than a screen shows: one line of the tallest
// (an em of kMaxFontPixels) is already taller than a full-HD screen.
TEST_P(FontHeightLimitTest, HeightsPastTheLimitAreHeldAtIt) {
  Canvas canvas(4, 4);
  auto measure = [&canvas](LONG height) {
    SelectedFont font(canvas.dc(), {u"微软雅黑", static_cast<int>(height)});
    const TEXTMETRICW m = font.Metrics();
    return std::to_string(m.tmHeight) + " " + std::to_string(m.tmAscent) + " " + std::to_string(m.tmMaxCharWidth) +
           " " + std::to_string(Extent(canvas.dc(), u"欢A").cx);
  };
  EXPECT_EQ(measure(GetParam().asked), measure(GetParam().made));
}

INSTANTIATE_TEST_SUITE_P(Heights, FontHeightLimitTest,
                         ::testing::Values(HeightCase{-plat::kMaxFontPixels - 1, -plat::kMaxFontPixels},
                                           HeightCase{-99999999, -plat::kMaxFontPixels},
                                           HeightCase{-2147483647L - 1, -plat::kMaxFontPixels},
                                           HeightCase{plat::kMaxFontPixels + 1, plat::kMaxFontPixels},
                                           HeightCase{2147483647L, plat::kMaxFontPixels}));

TEST_F(BadInputTest, TheLimitItselfIsMadeAsAsked) {
  auto em_of = [this](LONG height) {
    SelectedFont font(canvas_.dc(), {u"微软雅黑", static_cast<int>(height)});
    const TEXTMETRICW m = font.Metrics();
    return m.tmHeight - m.tmInternalLeading;
  };
  EXPECT_EQ(em_of(-plat::kMaxFontPixels), plat::kMaxFontPixels);
  EXPECT_EQ(em_of(-plat::kMaxFontPixels + 1), plat::kMaxFontPixels - 1);
}

}  // namespace
