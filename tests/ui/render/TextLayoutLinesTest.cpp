// TextLayout: where lines end (line feeds, breaks, wrapping, the right and
// bottom edges), word break, end ellipsis, single-line text, the measured
// extent and the alignment of each line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/render/TextTestSupport.h"

namespace text_test {
namespace {

using SkinUI::TextLayout;

class TextLayoutLinesTest : public TextTest {
 protected:
  int W(const std::u16string& text) { return Width(DefaultFont().font, text); }
  int H() { return LineHeight(DefaultFont().font); }

  // The text of each line, pieces joined by "|".
  static std::vector<std::string> LineTexts(const TextLayout& layout, const std::u16string& text) {
    std::vector<std::string> lines;
    for (const SkinUI::TextLine& line : layout.Lines()) {
      std::string joined;
      for (const Placed& placed : Items(line, text)) joined += (joined.empty() ? "" : "|") + placed.text;
      lines.push_back(joined);
    }
    return lines;
  }
};

TEST_F(TextLayoutLinesTest, LineFeedsAndBreakTagsEndLines) {
  const std::u16string text = u"a\nb<n>c{n}\nd";
  const TextLayout& layout = Lay(text, {5, 3, 200, 100}, 0);
  EXPECT_EQ(LineTexts(layout, text), (std::vector<std::string>{"a", "b", "c", "", "d"}));
  for (std::size_t i = 0; i < layout.Lines().size(); ++i) EXPECT_EQ(layout.Lines()[i].top, 3 + H() * int(i));
  EXPECT_EQ(Items(layout.Lines()[4], text), (std::vector<Placed>{{"d", 5, 3 + 4 * H()}}));
}

TEST_F(TextLayoutLinesTest, SingleLineTextIgnoresBreaksAndEndsWithItsLine) {
  const std::u16string text = u"a<n>b\nc<p 4>d</p>e";
  const TextLayout& layout = Lay(text, {0, 0, 200, 100}, DT_SINGLELINE);
  EXPECT_EQ(LineTexts(layout, text), (std::vector<std::string>{"a|b|c|d|e"}));

  // What does not fit is not drawn on lines below.
  const std::u16string wide = u"abcdefgh";
  const TextLayout& cut = Lay(wide, {0, 0, W(u"abcd") + 1, 100}, DT_SINGLELINE | DT_WORDBREAK);
  EXPECT_EQ(LineTexts(cut, wide), (std::vector<std::string>{"abcd"}));
}

struct WrapCase {
  const char* name;
  std::u16string text;
  std::u16string fits;  // the width of this text, plus one pixel, is the line's
  UINT format;
  std::vector<std::string> lines;
};

class TextWrapTest : public TextLayoutLinesTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(TextWrapTest, CutsLinesWhereTheyOverflow) {
  const WrapCase& c = GetParam();
  const TextLayout& layout = Lay(c.text, {0, 0, W(c.fits) + 1, 200}, c.format);
  EXPECT_EQ(LineTexts(layout, c.text), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrapTest,
    ::testing::Values(
        // Without word break the character that overflows begins the next line.
        WrapCase{"CharactersWithoutWordBreak", u"hello world", u"hello wor", 0, {"hello wor", "ld"}},
        WrapCase{"AfterTheLastBlank", u"hello world", u"hello wor", DT_WORDBREAK, {"hello ", "world"}},
        WrapCase{"LongWordCharacterByCharacter", u"aaaaaaaaaa", u"aaaa", DT_WORDBREAK, {"aaaa", "aaaa", "aa"}},
        WrapCase{"AfterPunctuation", u"ab-cd", u"ab-c", DT_WORDBREAK, {"ab-", "cd"}},
        WrapCase{"AfterDigits", u"abc1def", u"abc1de", DT_WORDBREAK, {"abc1", "def"}},
        WrapCase{"ChineseBreaksAnywhere", u"中文中文", u"中文中", DT_WORDBREAK, {"中文中", "文"}},
        // A word after a blank that stood by itself moves whole.
        WrapCase{"WordAfterATagMovesWhole", u"<b>b</b> hello", u"b hel", DT_WORDBREAK, {"b| ", "hello"}},
        WrapCase{"WordRightAfterATagIsCut", u"<b>b</b>hello", u"bhel", DT_WORDBREAK, {"b|hel", "lo"}},
        // The one or two characters before "..." give way to it.
        WrapCase{"EllipsisTakesTwoCharacters", u"abcdefghij", u"abcdef", DT_SINGLELINE | DT_END_ELLIPSIS, {"abcd|..."}},
        WrapCase{"EllipsisTakesTheOnlyCharacter", u"abcdefghij", u"a", DT_SINGLELINE | DT_END_ELLIPSIS, {"..."}},
        WrapCase{"EllipsisAfterAWordBreak",
                 u"hello world",
                 u"hello wor",
                 DT_SINGLELINE | DT_WORDBREAK | DT_END_ELLIPSIS,
                 {"hell|..."}},
        // On wrapped lines the characters given up begin the next line.
        WrapCase{"EllipsisOnWrappedLinesLosesNothing",
                 u"aaaaaaaa",
                 u"aaaa",
                 DT_WORDBREAK | DT_END_ELLIPSIS,
                 {"aa|...", "aa|...", "aaaa"}}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST_F(TextLayoutLinesTest, TheEllipsisFollowsTheRunAndFillsTheLine) {
  const std::u16string text = u"abcdefghij";
  const int right = W(u"abcdef") + 1;
  const TextLayout& layout = Lay(text, {0, 0, right, 100}, DT_SINGLELINE | DT_END_ELLIPSIS);
  ASSERT_EQ(layout.Lines().size(), 1u);
  EXPECT_EQ(Items(layout.Lines()[0], text), (std::vector<Placed>{{"abcd", 0, 0}, {"...", W(u"abcd"), 0}}));
  EXPECT_EQ(layout.Lines()[0].right, right);

  // It shares the run's bottom, also on a line raised by a paragraph.
  const std::u16string raised = u"<p 6>abcdefghij";
  const TextLayout& paragraph = Lay(raised, {0, 0, right, 100}, DT_SINGLELINE | DT_END_ELLIPSIS);
  EXPECT_EQ(Items(paragraph.Lines()[0], raised), (std::vector<Placed>{{"abcd", 0, 6}, {"...", W(u"abcd"), 6}}));
}

TEST_F(TextLayoutLinesTest, ALineTooNarrowForOneCharacterStillTakesOne) {
  const std::u16string text = u"abc";
  EXPECT_EQ(LineTexts(Lay(text, {0, 0, 1, 100}, DT_WORDBREAK), text), (std::vector<std::string>{"a", "b", "c"}));
  // With an ellipsis nothing would be taken at all: the text ends there.
  EXPECT_EQ(LineTexts(Lay(text, {0, 0, 1, 100}, DT_WORDBREAK | DT_END_ELLIPSIS), text),
            (std::vector<std::string>{"..."}));
}

TEST_F(TextLayoutLinesTest, LinesStopAtTheBottomEdge) {
  const std::u16string text = u"a\nb\nc\nd";
  EXPECT_EQ(Lay(text, {0, 10, 100, 10 + 2 * H()}, 0).Lines().size(), 2u);
  EXPECT_EQ(Lay(text, {0, 10, 100, 11 + 2 * H()}, 0).Lines().size(), 3u);
  // The first line is always laid out.
  EXPECT_EQ(Lay(text, {0, 10, 100, 11}, 0).Lines().size(), 1u);
}

TEST_F(TextLayoutLinesTest, ExtentIsTheWidestLineAndTheLastLinesBottom) {
  const std::u16string text = u"hi\nhello\n<f Tahoma 30>x</f>";
  const TextLayout& layout = Lay(text, {4, 6, 200, 300}, DT_CALCRECT);
  HFONT big = manager_->LookupFont(manager_->RegisteredFaceFor(u"Tahoma", 30).Data(), 30, false, false, false);
  ASSERT_NE(big, nullptr);
  EXPECT_TRUE(SameRect(layout.Extent(), {4, 6, 4 + W(u"hello"), 6 + 2 * H() + LineHeight(big)}));

  // Cut back to the rectangle's right edge; no text, no extent.
  EXPECT_TRUE(SameRect(Lay(u"a<x 50>", {4, 6, 20, 300}, DT_CALCRECT).Extent(), {4, 6, 20, 6 + H()}));
  EXPECT_TRUE(SameRect(Lay(u"", {4, 6, 20, 300}, DT_CALCRECT).Extent(), {4, 6, 4, 6}));
  EXPECT_TRUE(SameRect(Lay(u"a\n", {4, 6, 20, 300}, DT_CALCRECT).Extent(), {4, 6, 4 + W(u"a"), 6 + H()}));
}

TEST_F(TextLayoutLinesTest, CentredAndRightAlignedLinesMoveAsAWhole) {
  const std::u16string text = u"ab<b>cd</b>\nxyz";
  HFONT plain = DefaultFont().font;
  struct {
    UINT format;
    bool right;
  } cases[] = {{DT_CENTER, false}, {DT_RIGHT, true}};
  for (const auto& c : cases) {
    const TextLayout& layout = Lay(text, {10, 0, 210, 100}, c.format, 0, nullptr, true);
    ASSERT_EQ(layout.Lines().size(), 2u);
    HFONT bold = Variant(true, false, false);
    const int first = W(u"ab") + Width(bold, u"cd");
    const int spare_first = 200 - first;
    const int spare_second = 200 - W(u"xyz");
    const int x1 = 10 + (c.right ? spare_first : spare_first / 2);
    const int x2 = 10 + (c.right ? spare_second : spare_second / 2);
    EXPECT_EQ(Items(layout.Lines()[0], text),
              (std::vector<Placed>{{"ab", x1, 0}, {"cd", x1 + Width(plain, u"ab"), 0}}));
    EXPECT_EQ(Items(layout.Lines()[1], text), (std::vector<Placed>{{"xyz", x2, H()}}));
  }
}

}  // namespace
}  // namespace text_test
