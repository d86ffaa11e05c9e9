// Laying text out in lines: where lines break, with every character ten
// pixels wide so the cases read as columns.
#include "text/line_breaking.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Feeds short texts to plat::LayOutLines and compares the lines it returns with the expected ones.
// Each BreakCase goes through Lay, which gives every character an advance of 10, sets the rules
// from the case and cuts the text at the returned begin and end offsets. The tests after the table
// call the layout directly for single-line text, and plat::CharsBeforeEllipsis for the room left
// before the dots.
struct BreakCase {
  const char* name;
  std::u32string text;
  int width;  // pixels; characters are 10 wide
  bool wrap;
  std::vector<std::u32string> lines;
};

// gtest finds this overload by argument type and prints the case's name in failure messages
// instead of its raw bytes.
void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::u32string> Lay(const BreakCase& c) {
  const std::vector<int> advances(c.text.size(), 10);
  plat::LineRules rules;
  rules.multi_line = true;
  rules.wrap = c.wrap;
  rules.max_width = c.width;
  std::vector<std::u32string> lines;
  for (const plat::LaidLine& line : plat::LayOutLines(c.text, advances, rules)) {
    EXPECT_EQ(line.width, static_cast<int>(10 * (line.end - line.begin)));
    lines.push_back(c.text.substr(line.begin, line.end - line.begin));
  }
  return lines;
}

class LineBreakingTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreakingTest, BreaksWhereTheRulesSay) { EXPECT_EQ(Lay(GetParam()), GetParam().lines); }

// The names become part of the test names, so they must be unique and free of blanks. Where
// punctuation forbids a break, the line ends earlier: at 30, three characters of 欢迎来。到 fit, but 。
// may not start a line, so 来 moves down with it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreakingTest,
    ::testing::Values(BreakCase{"FitsOnOneLine", U"ab cd", 50, true, {U"ab cd"}},
                      BreakCase{"BreaksAfterTheBlank", U"ab cd", 40, true, {U"ab", U"cd"}},
                      BreakCase{"DropsTheBlanksAtABreak", U"ab   cd", 30, true, {U"ab", U"cd"}},
                      BreakCase{"BlanksMayHangPastTheEdge", U"ab  ", 20, true, {U"ab  "}},
                      BreakCase{"LongWordsBreakBetweenCharacters", U"abcdefg", 30, true, {U"abc", U"def", U"g"}},
                      BreakCase{"AtLeastOneCharacterPerLine", U"abc", 0, true, {U"a", U"b", U"c"}},
                      BreakCase{"ChineseBreaksBetweenCharacters", U"欢迎来到游戏", 40, true, {U"欢迎来到", U"游戏"}},
                      BreakCase{"NoBreakBeforeClosingPunctuation", U"欢迎来。到", 30, true, {U"欢迎", U"来。到"}},
                      BreakCase{"NoBreakAfterOpeningPunctuation", U"欢迎《来", 30, true, {U"欢迎", U"《来"}},
                      BreakCase{"LatinWordNextToChinese", U"登录Login", 50, true, {U"登录", U"Login"}},
                      BreakCase{"LineBreaksStartLines", U"ab\ncd\r\nef\rg", 100, false, {U"ab", U"cd", U"ef", U"g"}},
                      BreakCase{"EmptyLinesCount", U"a\n\nb", 100, false, {U"a", U"", U"b"}},
                      BreakCase{"ABreakAtTheEndAddsNoLine", U"ab\n", 100, false, {U"ab"}},
                      BreakCase{"OnlyABreak", U"\n", 100, false, {U""}},
                      BreakCase{"WrapAndBreaksTogether", U"ab cd\nef", 30, true, {U"ab", U"cd", U"ef"}},
                      BreakCase{"EmptyTextHasNoLine", U"", 100, true, {}}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return info.param.name; });

TEST(LineBreakingSingleLineTest, LineBreaksDoNotBreakASingleLine) {
  const std::u32string text = U"ab\ncd";
  // The line break has no advance, so the one line spans all five characters but is only 40 wide.
  const std::vector<int> advances = {10, 10, 0, 10, 10};
  plat::LineRules rules;  // not multi-line
  const std::vector<plat::LaidLine> lines = plat::LayOutLines(text, advances, rules);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].end, text.size());
  EXPECT_EQ(lines[0].width, 40);
}

TEST(LineBreakingEllipsisTest, KeepsWhatFitsBeforeTheDots) {
  const std::vector<int> advances(10, 10);
  const plat::LaidLine line{0, 10, 100};
  // The dots take 15 of the 60, and the 45 left hold four characters of 10.
  EXPECT_EQ(plat::CharsBeforeEllipsis(advances, line, 60, 15), 4u);
  EXPECT_EQ(plat::CharsBeforeEllipsis(advances, line, 14, 15), 0u) << "not even the dots fit";
  // The result counts from the line's begin and isn't an index into the text: 85 pixels would hold
  // eight characters, but the line from 3 to 5 has two.
  EXPECT_EQ(plat::CharsBeforeEllipsis(advances, {3, 5, 20}, 100, 15), 2u) << "never past the line's end";
}

}  // namespace
