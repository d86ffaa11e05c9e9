// TextTagReader: which brackets begin tags, closing tags and escapes, where
// arguments and runs of text end, and raw text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/render/TextTagReader.h"

namespace SkinUI {
namespace {

// Pieces as "kind:content": text "t:run", line feed "lf", escape "e:{",
// tag "<b:args", closing tag "/b".
std::vector<std::string> Pieces(const std::u16string& text, bool raw = false) {
  // The reader gets the length as well as the pointer, and positions in the pieces are indexes
  // into this text.
  const TextTagReader reader(text.c_str(), static_cast<int>(text.size()));
  std::vector<std::string> pieces;
  // Narrowing to char loses nothing for the ASCII texts of the cases.
  auto slice = [&](int start, int end) {
    std::string out;
    for (int i = start; i < end; ++i) out += static_cast<char>(text[static_cast<std::size_t>(i)]);
    return out;
  };
  // Whether text is raw is the caller's state, not the reader's: each Read is told, and this loop
  // switches it as the drawing code would have to. Reading goes on from the end of the previous
  // piece.
  for (int position = 0; position < reader.Length();) {
    const TextPiece piece = reader.Read(position, raw);
    switch (piece.kind) {
      case TextPieceKind::kEnd:
        return pieces;
      case TextPieceKind::kText:
        pieces.push_back("t:" + slice(piece.start, piece.end));
        break;
      case TextPieceKind::kLineFeed:
        pieces.push_back("lf");
        break;
      case TextPieceKind::kEscape:
        pieces.push_back("e:" + slice(piece.start, piece.end));
        break;
      case TextPieceKind::kTag:
        pieces.push_back(std::string("<") + static_cast<char>(piece.letter) + ":" + slice(piece.start, piece.end));
        break;
      case TextPieceKind::kClosingTag:
        pieces.push_back(std::string("/") + static_cast<char>(piece.letter));
        // The end tag of raw text is itself reported as a closing tag, so ordinary reading resumes
        // with the piece after it.
        if (piece.letter == u'r') raw = false;
        break;
    }
    if (piece.kind == TextPieceKind::kTag && piece.letter == u'r') raw = true;
    // A piece that did not move the position forward would be read again and again.
    EXPECT_GT(piece.next, position) << "no progress at " << position;
    position = piece.next;
  }
  return pieces;
}

// The name becomes part of the test's name, so it has to be unique among the cases and made of
// letters and digits.
struct ReaderCase {
  const char* name;
  std::u16string text;
  std::vector<std::string> pieces;
};

class TextTagReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(TextTagReaderTest, ReadsThePieces) { EXPECT_EQ(Pieces(GetParam().text), GetParam().pieces); }

// Two cases traced: in "<a  go there>" the first blank separates the letter from its arguments and
// the second belongs to them, giving " go there". In "<r><b>{{/r}<b>" raw text starts after the
// first tag, so "<b>{" is one run. "{/r}" ends it although the other bracket opened it, and the
// last "<b>" is a tag again.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextTagReaderTest,
    ::testing::Values(ReaderCase{"BothBracketStyles", u"<b>x</b>{b}y{/b}", {"<b:", "t:x", "/b", "<b:", "t:y", "/b"}},
                      ReaderCase{"MixedBracketsCloseEachOther", u"<c #FF}z{/c>", {"<c:#FF", "t:z", "/c"}},
                      ReaderCase{"ArgumentsAfterOneBlank", u"<a  go there>", {"<a: go there"}},
                      ReaderCase{"ClosingTagSkipsItsTail", u"</bold face>x", {"/b", "t:x"}},
                      ReaderCase{"Escapes", u"<{><}>{<}{>}", {"e:{", "e:}", "e:<", "e:>"}},
                      ReaderCase{"UpperCaseLetterIsText", u"<B>x</B>", {"t:<B>x</B>"}},
                      ReaderCase{"LetterMustBeFollowedByBlankOrBracket", u"<bx> <1> < b> <>", {"t:<bx> <1> < b> <>"}},
                      ReaderCase{"ClosingWithoutLetterIsText", u"</> </1>", {"t:</> </1>"}},
                      ReaderCase{"WrongEscapePairsAreText", u"<<> {}} <{}", {"t:<<> {}} <{}"}},
                      ReaderCase{"TextStopsAtTheNextTag", u"ab <c>", {"t:ab ", "<c:"}},
                      ReaderCase{"LoneBracketStartsText", u"<", {"t:<"}},
                      ReaderCase{"ArgumentsRunToTheEndWhenUnclosed", u"<a never closed", {"<a:never closed"}},
                      ReaderCase{"ClosingTagRunsToTheEndWhenUnclosed", u"</b never", {"/b"}},
                      ReaderCase{"LineFeedsStandAlone", u"a\n\nb", {"t:a", "lf", "lf", "t:b"}},
                      ReaderCase{"RawTextKeepsTags", u"<r><b>{{/r}<b>", {"<r:", "t:<b>{", "/r", "<b:"}},
                      ReaderCase{"RawTextEndsOnlyAtItsOwnEndTag", u"<r></b></r}</r>", {"<r:", "t:</b></r}", "/r"}},
                      ReaderCase{"RawTextStopsAtLineFeeds", u"<r>a\nb</r>", {"<r:", "t:a", "lf", "t:b", "/r"}}),
    [](const ::testing::TestParamInfo<ReaderCase>& info) { return std::string(info.param.name); });

TEST(TextTagReaderArgumentsTest, NumbersSaturateAndFallBack) {
  // The whole word is used up even if just its start is a number: "+5x y" gives 5 and leaves " y",
  // 2 characters. "x 5" has no number in its first word, so it gives the fallback 3 and leaves "
  // 5". Values beyond the range of int stop at its limits. The lowest int is written as a
  // subtraction because 2147483648 itself does not fit an int.
  struct {
    const char16_t* text;
    int fallback;
    int value;
    int rest;  // characters left after the word
  } cases[] = {{u"12 7", 0, 12, 2},
               {u"  -8", 0, -8, 0},
               {u"+5x y", 0, 5, 2},
               {u"x 5", 3, 3, 2},
               {u"99999999999", 0, 2147483647, 0},
               {u"-99999999999", 0, -2147483647 - 1, 0},
               {u"", 10, 10, 0}};
  for (const auto& c : cases) {
    // The call moves this pointer past the word it read, so what remains can be measured from it.
    LPCWSTR p = c.text;
    EXPECT_EQ(ReadTagNumber(&p, c.fallback), c.value);
    EXPECT_EQ(static_cast<int>(std::char_traits<char16_t>::length(p)), c.rest);
  }
}

}  // namespace
}  // namespace SkinUI
