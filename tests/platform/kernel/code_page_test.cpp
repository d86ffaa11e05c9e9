/*
 * Checks the conversions between UTF-8 and UTF-16 in both directions: round trips, malformed
 * input, buffer sizes, bad arguments and the report of replaced characters. ToWide and ToNarrow
 * measure first, then convert into a buffer of exactly that size, and most tests on whole strings
 * go through them. Malformed input is tried twice, once with the strict flag, where it must fail
 * with an error code, and once without, where U+FFFD takes its place.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "win32/kernel.h"

namespace {

// Converts `bytes` whole (no terminator), measuring first as callers do.
bool ToWide(const std::string& bytes, DWORD flags, std::u16string* out) {
  // A null output with size 0 asks only for the length. A result of 0 means failure, so an empty
  // string gives false as well.
  const int n = MultiByteToWideChar(CP_UTF8, flags, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  if (n == 0) return false;
  out->assign(static_cast<std::size_t>(n), u'?');
  return MultiByteToWideChar(CP_UTF8, flags, bytes.data(), static_cast<int>(bytes.size()), out->data(), n) == n;
}

// The counterpart of ToWide. It succeeds only if the second call writes exactly the number of
// bytes the first one measured.
bool ToNarrow(const std::u16string& text, DWORD flags, std::string* out) {
  const int n = WideCharToMultiByte(CP_UTF8, flags, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  if (n == 0) return false;
  out->assign(static_cast<std::size_t>(n), '?');
  return WideCharToMultiByte(CP_UTF8, flags, text.data(), static_cast<int>(text.size()), out->data(), n, nullptr,
                             nullptr) == n;
}

TEST(KernelCodePage, ActiveCodePageIsUtf8) { EXPECT_EQ(GetACP(), 65001u); }

TEST(KernelCodePage, ValidTextRoundTrips) {
  // The last two samples sit on the limits of the encoding: U+10FFFF is the highest code point,
  // U+07FF the last with two bytes and U+0800 the first with three.
  const std::u16string samples[] = {u"plain", u"微软雅黑", u"Ärger", u"emoji \U0001F600 end", u"\U0010FFFF", u"\u07FF\u0800\uFFFD"};
  for (const std::u16string& text : samples) {
    std::string narrow;
    ASSERT_TRUE(ToNarrow(text, WC_ERR_INVALID_CHARS, &narrow));
    std::u16string back;
    ASSERT_TRUE(ToWide(narrow, MB_ERR_INVALID_CHARS, &back));
    EXPECT_EQ(back, text);
  }
  std::string narrow;
  // Two UTF-16 units become one sequence of four bytes, not three bytes for each surrogate.
  ToNarrow(u"\U0001F600", 0, &narrow);
  EXPECT_EQ(narrow, "\xF0\x9F\x98\x80");
}

// A cut-off but so far valid sequence becomes one U+FFFD, so E2 82 gives one. Bytes that cannot
// begin or continue a valid sequence are replaced one by one: A0 may not follow ED, so ED A0 80
// gives three.
TEST(KernelCodePage, InvalidUtf8IsRefusedOrReplaced) {
  struct Case {
    const char* what;
    std::string bytes;
    std::u16string lenient;
  } cases[] = {
      {"stray continuation", "a\x80z", u"a\uFFFDz"},
      {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"overlong three bytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
      {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"truncated at end", "ok\xE2\x82", u"ok\uFFFD"},
      {"truncated before ASCII", "\xE2\x82x", u"\uFFFDx"},
      {"invalid lead", "\xF5\xFF", u"\uFFFD\uFFFD"},
  };
  for (const Case& c : cases) {
    std::u16string out;
    // Clears the code left by the previous case, so that the check sees an error set by this call.
    SetLastError(0);
    EXPECT_FALSE(ToWide(c.bytes, MB_ERR_INVALID_CHARS, &out)) << c.what;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION)) << c.what;
    ASSERT_TRUE(ToWide(c.bytes, 0, &out)) << c.what;
    EXPECT_EQ(out, c.lenient) << c.what;
  }
}

TEST(KernelCodePage, LoneSurrogatesAreRefusedOrReplaced) {
  // A high surrogate alone, a low one after a letter, and a high one followed by a letter instead
  // of its other half. They are built from single units because no valid character stands for
  // them.
  const std::u16string samples[] = {std::u16string(1, u'\xD800'), u"a" + std::u16string(1, u'\xDC00'),
                                    std::u16string(1, u'\xD83D') + u"x"};
  for (const std::u16string& text : samples) {
    std::string out;
    SetLastError(0);
    EXPECT_FALSE(ToNarrow(text, WC_ERR_INVALID_CHARS, &out));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
    ASSERT_TRUE(ToNarrow(text, 0, &out));
    // These three bytes are U+FFFD in UTF-8.
    EXPECT_NE(out.find("\xEF\xBF\xBD"), std::string::npos);
  }
}

TEST(KernelCodePage, SizesAndBuffers) {
  // -1 counts and converts the terminator.
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "h\xC3\xA9", -1, nullptr, 0), 3);
  // The source is three bytes and a null, but two characters and a null once converted, so three
  // units are just enough.
  WCHAR wide[3] = {u'#', u'#', u'#'};
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "h\xC3\xA9", -1, wide, 3), 3);
  EXPECT_EQ(std::u16string(wide), u"hé");

  // Too small: fails, reports it, writes nothing.
  WCHAR small[2] = {u'#', u'#'};
  SetLastError(0);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", 3, small, 2), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(small[0], u'#');

  // The surrogate pair takes four bytes and the terminator a fifth, so the buffer of four below is
  // one too small.
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"\U0001F600", -1, nullptr, 0, nullptr, nullptr), 5);
  char narrow[4];
  SetLastError(0);
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"\U0001F600", -1, narrow, 4, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}

TEST(KernelCodePage, BadArguments) {
  WCHAR wide[8];
  char narrow[8];
  struct Case {
    const char* what;
    // Holds the call back until the loop has cleared the last error. The lambdas capture the
    // buffers by reference.
    std::function<int()> call;
    DWORD error;
  } cases[] = {
      {"unknown code page", [&] { return MultiByteToWideChar(936, 0, "a", 1, wide, 8); }, ERROR_INVALID_PARAMETER},
      {"empty source", [&] { return MultiByteToWideChar(CP_UTF8, 0, "a", 0, wide, 8); }, ERROR_INVALID_PARAMETER},
      {"null source", [&] { return MultiByteToWideChar(CP_UTF8, 0, nullptr, 1, wide, 8); }, ERROR_INVALID_PARAMETER},
      {"null output with size", [&] { return MultiByteToWideChar(CP_UTF8, 0, "a", 1, nullptr, 8); },
       ERROR_INVALID_PARAMETER},
      {"unknown flag", [&] { return MultiByteToWideChar(CP_UTF8, 0x100, "a", 1, wide, 8); }, ERROR_INVALID_FLAGS},
      {"UTF-8 with default char",
       [&] { return WideCharToMultiByte(CP_UTF8, 0, u"a", 1, narrow, 8, "?", nullptr); }, ERROR_INVALID_PARAMETER},
      {"negative output size",
       [&] { return WideCharToMultiByte(CP_UTF8, 0, u"a", 1, narrow, -1, nullptr, nullptr); },
       ERROR_INVALID_PARAMETER},
  };
  // Zero is the failure result for every case, so the error code is what tells a bad flag from a
  // bad parameter.
  for (const Case& c : cases) {
    SetLastError(0);
    EXPECT_EQ(c.call(), 0) << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
  }
}

TEST(KernelCodePage, ActiveCodePageReportsReplacement) {
  char narrow[8];
  BOOL used_default = FALSE;
  // A low surrogate on its own, which has no UTF-8 form and forces a replacement.
  const std::u16string lone(1, u'\xDC01');
  EXPECT_GT(WideCharToMultiByte(CP_ACP, 0, lone.c_str(), 1, narrow, 8, nullptr, &used_default), 0);
  EXPECT_TRUE(used_default);
  // The flag is still TRUE from the call before, so this shows that a clean conversion writes
  // FALSE and does not just leave it alone.
  EXPECT_GT(WideCharToMultiByte(CP_ACP, 0, u"ok", 2, narrow, 8, nullptr, &used_default), 0);
  EXPECT_FALSE(used_default);
}

}  // namespace
