/*
 * Checks the wide-character text calls: length, comparison, case mapping, classification and
 * bounded copy. Small wrappers turn the in-place and pointer-form case calls into functions that
 * return values, and most tests compare those or run a table of cases. The expected results go
 * well beyond ASCII and must hold whatever the C locale is, which one test sets to "C" and then
 * restores.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "win32/kernel.h"

namespace {

std::u16string Lower(std::u16string text) {
  // The conversion happens in place, so the parameter is taken by value and the caller's text
  // stays as it was.
  CharLowerW(text.data());
  return text;
}

std::u16string Upper(std::u16string text) {
  CharUpperW(text.data());
  return text;
}

WCHAR LowerChar(WCHAR ch) {
  // CharLowerW takes either a string or one character. A pointer whose bits above the low 16 are
  // zero is the character itself, and the result comes back in the same form, hence the casts both
  // ways.
  return static_cast<WCHAR>(reinterpret_cast<ULONG_PTR>(CharLowerW(reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(ch)))));
}

WCHAR UpperChar(WCHAR ch) {
  return static_cast<WCHAR>(reinterpret_cast<ULONG_PTR>(CharUpperW(reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(ch)))));
}

TEST(KernelText, LengthAndOrdinalComparison) {
  EXPECT_EQ(lstrlenW(u"héllo"), 5);
  EXPECT_EQ(lstrlenW(nullptr), 0);
  // The signs follow code unit values: 'a' (0x61) is above 'A' (0x41), so "abc" against "ABC"
  // gives 1, while 'Ж' (0x416) is below 'ж' (0x436) and gives -1. A null string sorts before an
  // empty one.
  struct Case {
    const char16_t* a;
    const char16_t* b;
    int exact;
    int ignoring_case;
  } cases[] = {
      {u"abc", u"abc", 0, 0},       {u"abc", u"ABC", 1, 0},       {u"abc", u"abd", -1, -1},
      {u"ab", u"abc", -1, -1},      {u"abc", u"ab", 1, 1},        {u"ЖУК", u"жук", -1, 0},
      {u"Σοφία", u"ΣΟΦΊΑ", 1, 0},   {u"Ünïcode", u"üNÏCODE", -1, 0},
      {nullptr, u"", -1, -1},       {u"", nullptr, 1, 1},         {nullptr, nullptr, 0, 0},
      {u"\uFFFF", u"a", 1, 1},  // code units compare unsigned
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lstrcmpW(c.a, c.b), c.exact);
    EXPECT_EQ(lstrcmpiW(c.a, c.b), c.ignoring_case);
  }
}

TEST(KernelText, CaseMappingBeyondAscii) {
  EXPECT_EQ(Lower(u"HELLO Wörld ÀÉÎÕÜ ÆØÞ ΑΒΓΔ ΆΈΉ АБВГД ЁЇЎ ŁŚŹ"), u"hello wörld àéîõü æøþ αβγδ άέή абвгд ёїў łśź");
  EXPECT_EQ(Upper(u"hello wörld àéîõü ÿ αβγδ ς абвгд ёїў łśź"), u"HELLO WÖRLD ÀÉÎÕÜ Ÿ ΑΒΓΔ Σ АБВГД ЁЇЎ ŁŚŹ");
  // No single-unit mapping: left alone.
  EXPECT_EQ(Upper(u"ß 中文 123 !?"), u"ß 中文 123 !?");
  // Surrogate pairs pass through untouched.
  EXPECT_EQ(Lower(u"\U0001F600A"), u"\U0001F600a");
}

TEST(KernelText, SingleCharacterInPointerForm) {
  EXPECT_EQ(LowerChar(u'A'), u'a');
  EXPECT_EQ(LowerChar(u'Ж'), u'ж');
  EXPECT_EQ(UpperChar(u'ω'), u'Ω');
  EXPECT_EQ(UpperChar(u'7'), u'7');
}

TEST(KernelText, BufferFormsStopAtTheGivenLength) {
  std::u16string text = u"ABCDEF";
  EXPECT_EQ(CharLowerBuffW(text.data(), 3), 3u);
  EXPECT_EQ(text, u"abcDEF");
  // This call works on the result of the first one: "abcDEF" becomes "ABcDEF", and the 'c' at
  // index 2 stays lower case.
  EXPECT_EQ(CharUpperBuffW(text.data(), 2), 2u);
  EXPECT_EQ(text, u"ABcDEF");
}

TEST(KernelText, Classification) {
  // Digits of other scripts count as alphanumeric but not as letters. The last entry is half of a
  // surrogate pair and so neither.
  struct Case {
    WCHAR ch;
    bool alpha;
    bool alnum;
  } cases[] = {
      {u'a', true, true},    {u'Z', true, true},      {u'5', false, true},    {u'_', false, false},
      {u' ', false, false},  {u'é', true, true},      {u'ß', true, true},     {u'Ω', true, true},
      {u'я', true, true},    {u'中', true, true},     {u'٣', false, true},    {u'×', false, false},
      {static_cast<WCHAR>(0xD83D), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsCharAlphaW(c.ch) != FALSE, c.alpha) << static_cast<int>(c.ch);
    EXPECT_EQ(IsCharAlphaNumericW(c.ch) != FALSE, c.alnum) << static_cast<int>(c.ch);
  }
  EXPECT_TRUE(IsCharUpperW(u'Д'));
  EXPECT_FALSE(IsCharUpperW(u'д'));
  EXPECT_TRUE(IsCharLowerW(u'д'));
}

TEST(KernelText, ResultsDoNotDependOnTheProcessLocale) {
  // A later setlocale call may overwrite the returned text, so it is copied before the locale
  // changes.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(Lower(u"ÀΣЖ"), u"àσж");
  EXPECT_EQ(lstrcmpiW(u"ÄRGER", u"ärger"), 0);
  EXPECT_TRUE(IsCharAlphaW(u'Ж'));
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(KernelText, BoundedCopyAlwaysTerminates) {
  WCHAR buffer[4] = {u'x', u'x', u'x', u'x'};
  // A size of 4 leaves room for three characters and the terminator.
  lstrcpynW(buffer, u"abcdef", 4);
  EXPECT_EQ(std::u16string(buffer), u"abc");
  // A null source is expected to leave an empty string, not the "abc" from the copy before.
  lstrcpynW(buffer, nullptr, 4);
  EXPECT_EQ(buffer[0], u'\0');
}

}  // namespace
