// Reading image strings: where the pair syntax cuts, and the values of the
// keys that take numbers and colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/render/ImageString.h"

namespace SkinUI {
namespace {

// The pairs a string reads as, "key=value" joined by "|".
std::u16string PairsOf(LPCWSTR text) {
  ImageStringReader reader(text);
  CUIString key;
  CUIString value;
  std::u16string pairs;
  // Next returns false both at the end of the text and where the syntax breaks, so the pairs read
  // before a break are kept.
  while (reader.Next(&key, &value)) {
    // Even a pair with an empty key adds at least "=", so the string is empty only before the
    // first pair.
    if (!pairs.empty()) pairs += u"|";
    pairs += std::u16string(key.Data()) + u"=" + value.Data();
  }
  return pairs;
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores. The pointers refer to string literals, which outlive the tests.
struct ReadCase {
  const char* name;
  const char16_t* text;
  const char16_t* pairs;
};

class ImageStringReaderTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ImageStringReaderTest, ReadsThePairsUpToWhereTheSyntaxStops) {
  EXPECT_EQ(PairsOf(GetParam().text), GetParam().pairs);
}

// Dropping a value need not end the reading: after file='' the dest pair is still read, while an
// unterminated value leaves nothing to go on with. In the literals, \x takes in every hexadecimal
// digit that follows, so the character after \x01 must not be one; the blank and the "l" used here
// end it.
INSTANTIATE_TEST_SUITE_P(
    Strings, ImageStringReaderTest,
    ::testing::Values(
        ReadCase{"plain_name", u"title\\bk.jpg", u""},
        ReadCase{"plain_name_with_blanks", u"my skin image.png", u""},
        ReadCase{"two_pairs", u"file='title\\btn_cz_nor.png' dest='0,0,28,28'",
                 u"file=title\\btn_cz_nor.png|dest=0,0,28,28"},
        ReadCase{"two_blanks_between", u"file='a.png'  dest='0,0,28,28'", u"file=a.png|dest=0,0,28,28"},
        ReadCase{"comma_stops", u"file='a.png',dest='0,0,28,28'", u"file=a.png"},
        ReadCase{"tab_after_quote_stops", u"file='a.png'\tdest='1'", u"file=a.png"},
        ReadCase{"control_characters_before_key", u"\t\r\n\x01 file='a.png'", u"file=a.png"},
        ReadCase{"blanks_around_equals", u"file \t= 'a.png' fade= '9'", u"file=a.png|fade=9"},
        ReadCase{"no_quote_ends_reading", u"fade='9' file=a.png dest='1'", u"fade=9"},
        ReadCase{"unterminated_value_is_dropped", u"file='a.png' dest='0,0", u"file=a.png"},
        ReadCase{"empty_value_is_dropped", u"file='' dest='1,2,3,4'", u"dest=1,2,3,4"},
        ReadCase{"value_keeps_blanks_and_equals", u"file='a b=c.png'", u"file=a b=c.png"},
        ReadCase{"key_ends_at_a_control_character", u"fi\x01le='a'", u""},
        ReadCase{"empty_key", u"='x' file='a'", u"=x|file=a"},
        ReadCase{"keys_keep_their_case", u"File='a'", u"File=a"},
        ReadCase{"empty_string", u"", u""}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// A plain TEST can use this suite name because the parameterised suite is registered as
// Strings/ImageStringReaderTest. Null stands apart from the table, whose texts are all real
// strings.
TEST(ImageStringReaderTest, ANullStringHasNoPairs) { EXPECT_EQ(PairsOf(nullptr), u""); }

struct RectCase {
  const char16_t* text;
  CUIRect rect;
};

TEST(ImageStringValuesTest, RectanglesReadEachNumberFromTheCharacterAfterThePrevious) {
  // In "1,,3,4" the second number starts on a comma and reads as 0 without moving; one character
  // is then skipped, and 3 and 4 follow in their places. Numbers missing at the end are 0, blanks
  // before a number are passed over, and values too large for 32 bits stop at the limits. The
  // lowest one is written as a subtraction because 2147483648 does not fit an int.
  const RectCase cases[] = {
      {u"0,0,28,28", {0, 0, 28, 28}},
      {u"1,2", {1, 2, 0, 0}},
      {u"", {0, 0, 0, 0}},
      {u"10 20 30 40", {10, 20, 30, 40}},
      {u"-5, 7,3,9", {-5, 7, 3, 9}},
      {u"1,2,3,4,5", {1, 2, 3, 4}},
      // A letter reads as 0 and the next number starts one further on.
      {u"1,x,3,4", {1, 0, 0, 3}},
      {u"1,,3,4", {1, 0, 3, 4}},
      {u"99999999999,-99999999999", {2147483647, -2147483647 - 1, 0, 0}},
  };
  for (const RectCase& c : cases) {
    const CUIRect rect = ReadImageStringRect(c.text);
    // Comparing vectors lets GoogleTest print all four edges when a case fails. The message
    // narrows the text character by character, which suits the ASCII used in these cases.
    EXPECT_EQ((std::vector<LONG>{rect.left, rect.top, rect.right, rect.bottom}),
              (std::vector<LONG>{c.rect.left, c.rect.top, c.rect.right, c.rect.bottom}))
        << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
  }
}

TEST(ImageStringValuesTest, ColoursAreHexadecimalWithAnOptionalHash) {
  // Fewer than eight digits are not filled up: "#123" is 0x123, with an alpha of 0. Text without a
  // leading hexadecimal digit gives 0. Nine digits exceed 32 bits, and 0xFFFFFFFF results whether
  // the value is clamped or cut to its low 32 bits.
  EXPECT_EQ(ReadImageStringColor(u"#FF00FF00"), 0xFF00FF00u);
  EXPECT_EQ(ReadImageStringColor(u"ff123456"), 0xFF123456u);
  EXPECT_EQ(ReadImageStringColor(u"#123"), 0x123u);
  EXPECT_EQ(ReadImageStringColor(u"#1FFFFFFFF"), 0xFFFFFFFFu);
  EXPECT_EQ(ReadImageStringColor(u""), 0u);
  EXPECT_EQ(ReadImageStringColor(u"#zz"), 0u);
}

TEST(ImageStringValuesTest, FieldsFollowTheirKeys) {
  const CUIRect item(100, 50, 160, 78);
  // One spec takes every call below, so each field keeps its value until its own key is applied
  // again.
  ImageDrawSpec spec;
  // The item's corner (100, 50) is added to all four numbers: 5,6 gives 105,56, and 200,20 gives
  // 300,70, of which 300 is cut to the item's right edge at 160.
  EXPECT_TRUE(ApplyImageStringField(spec, CUIString(u"dest"), u"5,6,200,20", item));
  // Left and top move with the item; right and bottom are cut to it.
  EXPECT_EQ((std::vector<LONG>{spec.dest.left, spec.dest.top, spec.dest.right, spec.dest.bottom}),
            (std::vector<LONG>{105, 56, 160, 70}));
  EXPECT_TRUE(ApplyImageStringField(spec, CUIString(u"fade"), u"300", item));
  EXPECT_EQ(spec.fade, 44);  // kept modulo 256
  EXPECT_TRUE(ApplyImageStringField(spec, CUIString(u"hole"), u"true", item));
  // The result tells whether the key is known, not whether the value was understood: "TRUE" is
  // accepted but leaves tile_x false, as only the lower-case word switches a flag on.
  EXPECT_TRUE(ApplyImageStringField(spec, CUIString(u"xtiled"), u"TRUE", item));
  EXPECT_TRUE(spec.hole);
  EXPECT_FALSE(spec.tile_x);
  EXPECT_TRUE(ApplyImageStringField(spec, CUIString(u"mask"), u"#FFFF00FF", item));
  EXPECT_EQ(spec.mask, 0xFFFF00FFu);
  // A file key is not a drawing field, so it is left to the caller. Keys are matched by case, so
  // "Dest" is unknown too.
  EXPECT_FALSE(ApplyImageStringField(spec, CUIString(u"file"), u"a.png", item));
  EXPECT_FALSE(ApplyImageStringField(spec, CUIString(u"Dest"), u"1,1,1,1", item));
  // Numbers far outside the item saturate instead of wrapping.
  EXPECT_TRUE(ApplyImageStringField(spec, CUIString(u"dest"), u"2147483647,0,2147483647,10", item));
  // Adding 100 would overflow, so the left edge stays at the largest value. The right edge is
  // still cut to 160, which leaves left beyond right: a rectangle with nothing in it.
  EXPECT_EQ(spec.dest.left, 2147483647);
  EXPECT_EQ(spec.dest.right, 160);
}

}  // namespace
}  // namespace SkinUI
