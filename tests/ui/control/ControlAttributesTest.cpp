// The attribute value syntax: integers, integer lists, colours, booleans.
#include "ui/control/ControlAttributes.h"

#include <gtest/gtest.h>

#include <climits>

namespace SkinUI {
namespace {

struct IntegerCase {
  const WCHAR* text;
  int value;
  // Counted from the start of the text, with leading blanks and the sign included.
  int stop;  // index where reading stopped
};

class AttributeIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

// Checks the value and the end pointer together, since a caller reading several numbers goes on
// from where the last one stopped.
TEST_P(AttributeIntegerTest, ReadsDecimalAndStopsAtTheFirstOtherCharacter) {
  const IntegerCase& c = GetParam();
  LPCWSTR end = nullptr;
  EXPECT_EQ(ParseAttributeInteger(c.text, &end), c.value);
  EXPECT_EQ(end - c.text, c.stop);
}

// In "  -7px" two blanks, the sign and one digit are read, so reading stops at 4. Where no digit
// follows, as in "  " or "-", the stop goes back to 0. Too many digits are all consumed, but the
// value stays at the limit of int.
INSTANTIATE_TEST_SUITE_P(Cases, AttributeIntegerTest,
                         ::testing::Values(IntegerCase{u"42", 42, 2}, IntegerCase{u"  -7px", -7, 4},
                                           IntegerCase{u"+5", 5, 2}, IntegerCase{u"", 0, 0},
                                           IntegerCase{u"abc", 0, 0}, IntegerCase{u"  ", 0, 0},
                                           IntegerCase{u"-", 0, 0}, IntegerCase{u"12,34", 12, 2},
                                           IntegerCase{u"99999999999", INT_MAX, 11},
                                           IntegerCase{u"-99999999999", INT_MIN, 12}));

TEST(AttributeIntegerTest, NullTextIsZero) { EXPECT_EQ(ParseAttributeInteger(nullptr), 0); }

struct ListCase {
  const WCHAR* text;
  int values[4];
};

class IntegerListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(IntegerListTest, ReadsEachNumberAfterTheOneSeparatorCharacter) {
  const ListCase& c = GetParam();
  // Filled with -1, so that a number absent from the text is seen to be written as 0 and not just
  // left alone.
  int values[4] = {-1, -1, -1, -1};
  ParseAttributeIntegers(c.text, values, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(values[i], c.values[i]) << "number " << i;
}

// Any single character separates two numbers: "-5;6 7x8" gives -5, 6, 7 and 8. In "1, 2" the comma
// is the separator and the blank is skipped as leading space of the next number. A fifth number is
// not read.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerListTest,
    ::testing::Values(ListCase{u"1,2,3,4", {1, 2, 3, 4}}, ListCase{u"1, 2, 3, 4", {1, 2, 3, 4}},
                      ListCase{u"10,20", {10, 20, 0, 0}}, ListCase{u"", {0, 0, 0, 0}},
                      // The second comma is read as a number that is not
                      // one: it gives 0 and the reading goes on after it.
                      ListCase{u"1,,2,3", {1, 0, 2, 3}}, ListCase{u"-5;6 7x8", {-5, 6, 7, 8}},
                      ListCase{u"5", {5, 0, 0, 0}}, ListCase{u"1,2,3,4,5", {1, 2, 3, 4}}));

struct ColorCase {
  const WCHAR* text;
  // Whether blanks and control characters before the colour are skipped. Without it a leading
  // blank ends the reading and the colour is 0.
  bool skip_controls;
  DWORD color;
};

class AttributeColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(AttributeColorTest, ReadsHexadecimalAlphaFirst) {
  EXPECT_EQ(ParseAttributeColor(GetParam().text, GetParam().skip_controls), GetParam().color);
}

// Short values fill from the low end, so "#80FF" is 0x000080FF with alpha 0. A character that is
// not a hexadecimal digit ends the number, which leaves 0x12 of "#12G4". Nine digits do not fit in
// 32 bits and give the largest value, not the last eight digits.
INSTANTIATE_TEST_SUITE_P(Cases, AttributeColorTest,
                         ::testing::Values(ColorCase{u"#FFFFFFFF", false, 0xFFFFFFFF},
                                           ColorCase{u"#FF1A87C0", false, 0xFF1A87C0},
                                           ColorCase{u"ff1a87c0", false, 0xFF1A87C0},
                                           ColorCase{u"#80FF", false, 0x80FF}, ColorCase{u"", false, 0},
                                           ColorCase{u"#", false, 0}, ColorCase{u"#12G4", false, 0x12},
                                           ColorCase{u"  #FF000001", false, 0},
                                           ColorCase{u" \t#FF000001", true, 0xFF000001},
                                           ColorCase{u"#123456789", false, 0xFFFFFFFF}));

TEST(AttributeBooleanTest, OnlyTheExactWordTrueIsTrue) {
  EXPECT_TRUE(ParseAttributeBoolean(u"true"));
  // Blanks are not trimmed on either side, and neither another case nor a number counts as true.
  for (LPCWSTR text : {u"True", u"TRUE", u"1", u"yes", u"true ", u" true", u""}) {
    EXPECT_FALSE(ParseAttributeBoolean(text)) << "for a value starting with " << static_cast<int>(text[0]);
  }
  // A null text is accepted and reads as false.
  EXPECT_FALSE(ParseAttributeBoolean(nullptr));
}

}  // namespace
}  // namespace SkinUI
