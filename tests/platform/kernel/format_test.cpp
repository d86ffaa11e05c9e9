/*
 * Checks the wide output of the wsprintf family: flags, widths, precisions, length prefixes, null
 * strings and cutting at the end of the buffer. Format passes its variable arguments through
 * wvsprintfW and returns the text, while the limit test calls wsprintfW and wnsprintfW directly.
 * Lengths returned do not count the terminator, so output cut to a buffer of 6 reports 5.
 */
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdint>
#include <string>

#include "win32/kernel.h"

namespace {

std::u16string Format(LPCWSTR format, ...) {
  WCHAR buffer[WSPRINTF_MAX_OUTPUT];
  va_list args;
  va_start(args, format);
  const int length = wvsprintfW(buffer, format, args);
  va_end(args);
  EXPECT_EQ(length, lstrlenW(buffer));
  return std::u16string(buffer);
}

TEST(KernelFormat, Conversions) {
  const WCHAR* no_text = nullptr;
  // Some rows worth tracing: %hd keeps 16 bits, so 70000 - 65536 gives 4464. In %08.3d the
  // precision makes 007 and, since a precision is given, the width is filled with spaces instead
  // of zeros. An unknown %q prints just q, and a lone % at the end prints nothing.
  struct Case {
    std::u16string actual;
    const char16_t* expected;
  } cases[] = {
      {Format(u"%d|%i|%u", -12, 34, 4000000000u), u"-12|34|4000000000"},
      {Format(u"%x|%X|%#x|%#X|%#x", 255u, 255u, 255u, 255u, 0u), u"ff|FF|0xff|0XFF|0"},
      {Format(u"[%5d][%-5d][%05d][%-05d]", 42, 42, 42, 42), u"[   42][42   ][00042][42   ]"},
      {Format(u"[%05d][%5d][%.3d][%08.3d]", -42, -42, -7, 7), u"[-0042][  -42][-007][     007]"},
      {Format(u"[%#010x]", 0xBEEFu), u"[0x0000beef]"},
      {Format(u"%ld|%lu|%lx", static_cast<LONG>(-5), static_cast<ULONG>(7), static_cast<ULONG>(0xABCu)), u"-5|7|abc"},
      {Format(u"%I64d|%lld|%I64x", INT64_C(-9000000000), INT64_C(9000000000), UINT64_C(0x1FFFFFFFF)),
       u"-9000000000|9000000000|1ffffffff"},
      {Format(u"%d|%d", INT32_MIN, INT32_MAX), u"-2147483648|2147483647"},
      {Format(u"%hd|%hu", 70000, 70000), u"4464|4464"},
      {Format(u"<%s><%8s><%-8s><%.2s>", u"wide", u"wide", u"wide", u"wide"), u"<wide><    wide><wide    ><wi>"},
      {Format(u"<%S><%hs><%ls>", "nar\xC3\xB6w", "h", u"l"), u"<naröw><h><l>"},
      {Format(u"<%s><%S>", no_text, static_cast<const char*>(nullptr)), u"<(null)><(null)>"},
      {Format(u"%c%c%3c|%C", u'Ж', u'x', u'y', 'n'), u"Жx  y|n"},
      {Format(u"100%% %q %"), u"100% q "},
      {Format(u"%s\\%s", u"C:\\folder", u"file.txt"), u"C:\\folder\\file.txt"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(KernelFormat, OutputIsCutAtTheLimit) {
  const std::u16string big(3000, u'z');
  WCHAR buffer[WSPRINTF_MAX_OUTPUT + 8];
  std::fill(std::begin(buffer), std::end(buffer), u'#');
  EXPECT_EQ(wsprintfW(buffer, u"%s", big.c_str()), WSPRINTF_MAX_OUTPUT - 1);
  EXPECT_EQ(buffer[WSPRINTF_MAX_OUTPUT - 1], u'\0');
  EXPECT_EQ(buffer[WSPRINTF_MAX_OUTPUT], u'#');  // nothing written past the limit

  WCHAR small[6];
  EXPECT_EQ(wnsprintfW(small, 6, u"%d-%s", 12345, u"tail"), 5);
  EXPECT_EQ(std::u16string(small), u"12345");
  // The limit of 6 includes the terminator, so the cut falls inside the padding: the bracket and
  // four of the seven spaces remain.
  EXPECT_EQ(wnsprintfW(small, 6, u"[%8d]", 1), 5);
  EXPECT_EQ(std::u16string(small), u"[    ");
  EXPECT_EQ(wnsprintfW(small, 0, u"x"), -1);
  EXPECT_EQ(wnsprintfW(small, 6, nullptr), 0);
  EXPECT_EQ(small[0], u'\0');
}

}  // namespace
