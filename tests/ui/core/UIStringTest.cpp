/*
 * Checks CUIString, a null-terminated UTF-16 string that keeps short text inside the object and
 * longer text in a heap block. The storage tests move text across the 62-character limit by
 * assigning, appending and replacing, and ask CUIStringTesting where it ended up. Several pass a
 * string a pointer into its own buffer, which must still be readable while that buffer is reused
 * or replaced. The remaining tests use tables for comparing, slicing, searching, replacing and
 * formatting, with null, empty and out-of-range arguments among the rows.
 */
#include "ui/core/UIString.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/core/testing/UIStringTesting.h"

namespace SkinUI {
namespace {

std::u16string Repeat(char16_t ch, int n) { return std::u16string(static_cast<std::size_t>(n), ch); }

// Reads up to the terminator, so a comparison covers the text a caller would see and also fails if
// the terminator is misplaced.
std::u16string Text(const CUIString& s) { return std::u16string(s.Data()); }

TEST(UIStringStorage, AssignedLengthChoosesInlineOrHeap) {
  // 62 characters are the most kept inline; 63 already need the heap.
  struct Case {
    int length;
    bool inline_expected;
  } cases[] = {{0, true}, {1, true}, {62, true}, {63, false}, {64, false}, {500, false}};
  for (const Case& c : cases) {
    const std::u16string text = Repeat(u'x', c.length);
    CUIString s;
    s = text.c_str();
    EXPECT_EQ(CUIStringTesting::IsInlineForTest(s), c.inline_expected) << "length " << c.length;
    EXPECT_EQ(s.Length(), c.length);
    EXPECT_EQ(Text(s), text);
  }
}

TEST(UIStringStorage, ShortAssignmentAfterLongReturnsInline) {
  CUIString s(Repeat(u'a', 63).c_str());
  ASSERT_FALSE(CUIStringTesting::IsInlineForTest(s));
  s = u"0123456789";
  EXPECT_TRUE(CUIStringTesting::IsInlineForTest(s));
  EXPECT_EQ(Text(s), u"0123456789");
}

TEST(UIStringStorage, HeapBlockIsReusedWhileLargeEnough) {
  CUIString s(Repeat(u'a', 100).c_str());
  // Compared by address: 70 characters are too long for inline storage but fit the block made for
  // 100, so no new one is expected. The 150 below do not fit.
  const WCHAR* block = s.Data();
  s = Repeat(u'b', 70).c_str();
  EXPECT_EQ(s.Data(), block);
  EXPECT_EQ(Text(s), Repeat(u'b', 70));
  s = Repeat(u'c', 150).c_str();
  EXPECT_EQ(Text(s), Repeat(u'c', 150));
}

TEST(UIStringStorage, LengthArgumentStopsAtTerminatorAndCountsOnlyCopiedText) {
  // The length is an upper bound: 3 cuts the text, -1 takes all of it, and 0 gives an empty
  // string.
  EXPECT_EQ(Text(CUIString(u"abcdef", 3)), u"abc");
  EXPECT_EQ(Text(CUIString(u"abcdef", -1)), u"abcdef");
  EXPECT_EQ(Text(CUIString(u"abcdef", 0)), u"");
  // A length beyond the text copies the text only and keeps it inline.
  CUIString s(u"ab", 100);
  EXPECT_EQ(Text(s), u"ab");
  EXPECT_TRUE(CUIStringTesting::IsInlineForTest(s));
  EXPECT_TRUE(CUIString(nullptr, 5).IsEmpty());
}

TEST(UIStringStorage, CharacterConstructor) {
  EXPECT_EQ(Text(CUIString(u'Z')), u"Z");
  EXPECT_TRUE(CUIString(u'\0').IsEmpty());
}

TEST(UIStringStorage, AppendCrossingTheInlineLimitMovesWholeTextToHeap) {
  const std::u16string sixty = Repeat(u'q', 60);
  CUIString s(sixty.c_str());
  ASSERT_TRUE(CUIStringTesting::IsInlineForTest(s));
  // 60 + 3 = 63 characters, one past the inline limit, so the first 60 must be carried over to the
  // heap too.
  s += u"xyz";
  EXPECT_FALSE(CUIStringTesting::IsInlineForTest(s));
  EXPECT_EQ(Text(s), sixty + u"xyz");
  s += u'!';
  s.Append(CUIString(u"++"));
  EXPECT_EQ(Text(s), sixty + u"xyz!++");
  // Appending null changes nothing, so the length stays 60 + 3 + 1 + 2 = 66.
  s.Append(static_cast<LPCWSTR>(nullptr));
  EXPECT_EQ(s.Length(), 66);
}

TEST(UIStringStorage, AppendOfItsOwnTextSurvivesReallocation) {
  // The lengths cover staying inline (5 becomes 10, then 19), leaving inline storage (40 becomes
  // 80), and growing a heap block (63 and 300).
  for (int length : {5, 40, 63, 300}) {
    const std::u16string text = Repeat(u'm', length - 1) + u"!";
    CUIString s(text.c_str());
    s.Append(s.Data());
    EXPECT_EQ(Text(s), text + text) << length;
    // The source starts inside the string, so its position has to survive a change of buffer. It
    // is everything but the first character.
    s.Append(s.Data() + 1);
    EXPECT_EQ(Text(s), text + text + (text + text).substr(1)) << length;
  }
}

TEST(UIStringStorage, AssignFromInsideItself) {
  const std::u16string long_text = Repeat(u'k', 70) + u"tail";
  CUIString heap(long_text.c_str());
  heap.Assign(heap.Data() + 70);  // heap to inline, source in the freed block
  EXPECT_EQ(Text(heap), u"tail");
  // 103 characters. Dropping the first three leaves 97 of "r" and "end", still too long for inline
  // storage, so source and target overlap in one block.
  CUIString reused((Repeat(u'r', 100) + u"end").c_str());
  reused.Assign(reused.Data() + 3);  // overlapping copy inside the reused block
  EXPECT_EQ(Text(reused), Repeat(u'r', 97) + u"end");
  CUIString self(u"same");
  self = self;
  EXPECT_EQ(Text(self), u"same");
}

TEST(UIStringStorage, TextShortenedInPlaceReturnsInlineOnAppend) {
  CUIString s(Repeat(u'h', 100).c_str());
  // Writes a terminator straight into the buffer, without telling the string. Length must follow
  // the text, and the append must start at character 5, not 100.
  s.Data()[5] = u'\0';
  EXPECT_EQ(s.Length(), 5);
  s += u"xy";
  EXPECT_TRUE(CUIStringTesting::IsInlineForTest(s));
  EXPECT_EQ(Text(s), u"hhhhhxy");
}

TEST(UIStringStorage, CopiesAreIndependent) {
  CUIString original(Repeat(u'o', 80).c_str());
  CUIString copy(original);
  // Changing the copy through its buffer would show in the original if the two shared a block.
  copy.Data()[0] = u'X';
  EXPECT_EQ(original.CharAt(0), u'o');
  EXPECT_NE(copy.Data(), original.Data());
  CUIString assigned(u"short");
  assigned = original;
  EXPECT_TRUE(assigned == original);
  original.Clear();
  EXPECT_TRUE(original.IsEmpty());
  EXPECT_TRUE(CUIStringTesting::IsInlineForTest(original));
  EXPECT_EQ(assigned.Length(), 80);
}

TEST(UIStringCompare, EqualityIsExactAndNullIsEmpty) {
  CUIString s(u"Name");
  EXPECT_TRUE(s == u"Name");
  EXPECT_TRUE(s != u"name");
  EXPECT_TRUE(s != u"Nam");
  EXPECT_TRUE(s != u"Names");
  EXPECT_TRUE(CUIString() == nullptr);
  EXPECT_TRUE(s != nullptr);
}

TEST(UIStringCompare, IgnoringCaseCoversLettersBeyondAscii) {
  EXPECT_EQ(CUIString(u"Ärger ΣΟΦΙΑ Жук").CompareIgnoringCase(u"ärger σοφια жук"), 0);
  // Case is folded before ordering: by raw character codes "a" comes after "B", which would give
  // the opposite sign.
  EXPECT_LT(CUIString(u"apple").CompareIgnoringCase(u"BANANA"), 0);
  EXPECT_GT(CUIString(u"b").CompareIgnoringCase(u"A"), 0);
  // Null compares as an empty string, so text with any characters is greater.
  EXPECT_GT(CUIString(u"a").CompareIgnoringCase(nullptr), 0);
  CUIString lowered(u"ÀÉÎ ДОМ ΑΒΓ Straße");
  lowered.ToLowerInPlace();
  EXPECT_EQ(Text(lowered), u"àéî дом αβγ straße");
}

TEST(UIStringSlicing, HeadSliceTail) {
  const CUIString s(u"abc");
  // Out-of-range arguments are cut to the text rather than refused: a count past the end takes
  // what is there, a negative Head or Tail count gives nothing, and a negative Slice start counts
  // as 0 with the count unchanged, so Slice(-1, 2) is "ab".
  struct Case {
    const char* what;
    CUIString result;
    const char16_t* expected;
  } cases[] = {
      {"Head 2", s.Head(2), u"ab"},
      {"Head 10", s.Head(10), u"abc"},
      {"Head -2", s.Head(-2), u""},
      {"Slice 1", s.Slice(1), u"bc"},
      {"Slice 1,1", s.Slice(1, 1), u"b"},
      {"Slice 1,10", s.Slice(1, 10), u"bc"},
      {"Slice 3", s.Slice(3), u""},
      {"Slice 5", s.Slice(5), u""},
      {"Slice 0,0", s.Slice(0, 0), u""},
      {"Slice -1,2", s.Slice(-1, 2), u"ab"},
      {"Tail 2", s.Tail(2), u"bc"},
      {"Tail 10", s.Tail(10), u"abc"},
      {"Tail 0", s.Tail(0), u""},
      {"Tail -1", s.Tail(-1), u""},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(c.result), c.expected) << c.what;
}

TEST(UIStringSlicing, SliceOfLongTextIsCopied) {
  const std::u16string text = Repeat(u'a', 70) + Repeat(u'b', 70);
  const CUIString s(text.c_str());
  EXPECT_EQ(Text(s.Slice(70)), Repeat(u'b', 70));
  // The three results lie around the inline limit: 70 and 63 characters need the heap, 62 stay
  // inline.
  EXPECT_EQ(Text(s.Tail(63)), Repeat(u'b', 63));
  EXPECT_EQ(Text(s.Head(62)), Repeat(u'a', 62));
}

TEST(UIStringFind, CharacterSearch) {
  const CUIString s(u"abcabc");
  // Find returns an index from the beginning of the string, not from the start position: "a" from
  // 1 is found at 3. A start at the length or below zero finds nothing, and the terminator is not
  // a findable character.
  struct Case {
    WCHAR ch;
    int start;
    int expected;
  } cases[] = {{u'a', 0, 0}, {u'a', 1, 3}, {u'c', 5, 5}, {u'a', 4, -1}, {u'a', 6, -1},
               {u'a', -1, -1}, {u'z', 0, -1}, {u'\0', 0, -1}};
  for (const Case& c : cases) EXPECT_EQ(s.Find(c.ch, c.start), c.expected) << c.start;
  EXPECT_EQ(CUIString().Find(u'a', 0), -1);
  EXPECT_EQ(s.FindLast(u'b'), 4);
  EXPECT_EQ(s.FindLast(u'z'), -1);
  EXPECT_EQ(CUIString().FindLast(u'a'), -1);
}

TEST(UIStringFind, TextSearch) {
  const CUIString s(u"abc");
  // Empty or null text matches at the start position itself, up to and including the end: 3 is
  // accepted for "abc", 4 is not. A negative start fails even where the text occurs.
  struct Case {
    const char16_t* text;
    int start;
    int expected;
  } cases[] = {{u"bc", 0, 1}, {u"bc", 2, -1}, {u"abcd", 0, -1}, {u"", 3, 3}, {u"", 4, -1},
               {u"", 0, 0},   {nullptr, 1, 1}, {u"c", -1, -1}, {u"c", 3, -1}};
  for (const Case& c : cases) EXPECT_EQ(s.Find(c.text, c.start), c.expected) << c.start;
}

TEST(UIStringReplace, ReplaceAllTable) {
  // Matches are taken from left to right without overlapping, so "aa" occurs twice in "aaaa". A
  // null replacement deletes the matches, as an empty one does.
  struct Case {
    const char16_t* text;
    const char16_t* old_text;
    const char16_t* new_text;
    int count;
    const char16_t* result;
  } cases[] = {
      {u"aaa", u"a", u"aa", 3, u"aaaaaa"},        // inserted text is not searched again
      {u"abcabc", u"bc", u"", 2, u"aa"},
      {u"abcabc", u"bc", nullptr, 2, u"aa"},
      {u"aaaa", u"aa", u"a", 2, u"aa"},
      {u"xyz", u"q", u"r", 0, u"xyz"},
      {u"abc", u"", u"x", 0, u"abc"},             // an empty pattern replaces nothing
      {u"abc", nullptr, u"x", 0, u"abc"},
      {u"title\\bk.png", u"\\", u"/", 1, u"title/bk.png"},
      {u"end", u"end", u"finish", 1, u"finish"},
  };
  int row = 0;
  for (const Case& c : cases) {
    CUIString s(c.text);
    EXPECT_EQ(s.ReplaceAll(c.old_text, c.new_text), c.count) << "row " << row;
    EXPECT_EQ(Text(s), c.result) << "row " << row;
    ++row;
  }
}

TEST(UIStringReplace, GrowsAcrossTheInlineLimitAndAcceptsItsOwnText) {
  CUIString s(Repeat(u'-', 40).c_str());
  // Each of the 40 characters becomes two, so the result of 80 no longer fits inline.
  EXPECT_EQ(s.ReplaceAll(u"-", u"<>"), 40);
  EXPECT_FALSE(CUIStringTesting::IsInlineForTest(s));
  EXPECT_EQ(s.Length(), 80);
  CUIString self(u"abab");
  // Both arguments point into the string being changed: the pattern is "ab" and the replacement
  // "abab". They must keep their original text until both matches are replaced, giving 2 * 4 = 8
  // characters.
  EXPECT_EQ(self.ReplaceAll(self.Data() + 2, self.Data()), 2);
  EXPECT_EQ(Text(self), u"abababab");
}

TEST(UIStringFormat, FormatsAndCutsAtTheLimits) {
  CUIString s;
  // %s takes wide text and %S narrow text, so "px" is passed as a plain char string. The result is
  // the number of characters stored.
  EXPECT_EQ(s.Format(u"%s=%d (%S)", u"width", -42, "px"), 14);
  EXPECT_EQ(Text(s), u"width=-42 (px)");

  const std::u16string big = Repeat(u'w', 2000);
  // Text that is too long is cut, not rejected, and the result is the length kept rather than the
  // 2000 asked for.
  EXPECT_EQ(s.Format(u"%s", big.c_str()), CUIString::kMaxFormatLength);
  EXPECT_EQ(Text(s), Repeat(u'w', 1024));

  EXPECT_EQ(s.FormatShort(u"%s", big.c_str()), CUIString::kMaxShortFormatLength);
  EXPECT_EQ(Text(s), Repeat(u'w', 63));
  // A short result after a cut one replaces the whole text and brings the string back inline.
  EXPECT_EQ(s.FormatShort(u"%d,%d", 10, 20), 5);
  EXPECT_EQ(Text(s), u"10,20");
  EXPECT_TRUE(CUIStringTesting::IsInlineForTest(s));
}

}  // namespace
}  // namespace SkinUI
