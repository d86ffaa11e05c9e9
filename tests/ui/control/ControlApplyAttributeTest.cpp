// The control's attribute vocabulary and attribute lists.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/framework/FrameworkSession.h"
#include "tests/ui/control/ControlTestSupport.h"
#include "ui/control/Control.h"
#include "ui/control/WindowManager.h"

namespace SkinUI {
namespace {

// Copies the characters up to the terminating zero, so that EXPECT_EQ compares contents with a
// literal instead of comparing two pointers.
std::u16string Text(const CUIString& text) { return std::u16string(text.Data()); }

TEST(ControlAttributeTest, FloatingPosWithDeclaredSizeKeepsOnlyTheOffsetFromPos) {
  CControlUI control;
  // The pairs are applied from left to right. The right edge 0 in pos lies left of the offset 40,
  // so pos gives no usable width here; the 200 and 34 come from the two pairs after it.
  control.ApplyAttributeString(u"float=\"true\" pos=\"40,0,0,0\" width=\"200\" height=\"34\"");
  EXPECT_TRUE(control.IsFloating());
  EXPECT_EQ(control.GetFloatOffset().cx, 40);
  EXPECT_EQ(control.GetFloatOffset().cy, 0);
  EXPECT_EQ(control.GetDeclaredWidth(), 200);
  EXPECT_EQ(control.GetDeclaredHeight(), 34);
}

TEST(ControlAttributeTest, PosGivesOffsetAndSizeAndTakesNegativeEdgesFromTheFarSide) {
  CControlUI control;
  // The four numbers are edges, not a size: the width is 43 - 14 = 29 and the height 31 - 3 = 28.
  control.ApplyAttribute(u"pos", u"14,3,43,31");
  EXPECT_EQ(control.GetFloatOffset().cx, 14);
  EXPECT_EQ(control.GetFloatOffset().cy, 3);
  EXPECT_EQ(control.GetDeclaredWidth(), 29);
  EXPECT_EQ(control.GetDeclaredHeight(), 28);

  // With negative edges the offset is taken from the right and bottom numbers, -30 and -10. The
  // size is still the difference of the edges: -30 - -50 = 20 wide and -10 - -40 = 30 high.
  control.ApplyAttribute(u"pos", u"-50,-40,-30,-10");
  EXPECT_EQ(control.GetFloatOffset().cx, -30);
  EXPECT_EQ(control.GetFloatOffset().cy, -10);
  EXPECT_EQ(control.GetDeclaredWidth(), 20);
  EXPECT_EQ(control.GetDeclaredHeight(), 30);
}

TEST(ControlAttributeTest, BooleansAreTrueOnlyForTheExactWord) {
  CControlUI control;
  // A value other than the exact word counts as false instead of being skipped, so "True" hides
  // the control.
  control.ApplyAttribute(u"visible", u"True");
  EXPECT_FALSE(control.IsShown());
  control.ApplyAttribute(u"visible", u"true");
  EXPECT_TRUE(control.IsShown());
  control.ApplyAttribute(u"enabled", u"false");
  EXPECT_FALSE(control.IsControlEnabled());
  // The words "no" and "0" have no meaning of their own. They switch the flag off in the same way
  // as any other text that is not "true".
  control.ApplyAttribute(u"mouse", u"no");
  EXPECT_FALSE(control.AcceptsMouse());
  control.ApplyAttribute(u"keyboard", u"0");
  EXPECT_FALSE(control.AcceptsKeyboard());
  control.ApplyAttribute(u"menu", u"true");
  EXPECT_TRUE(control.UsesContextMenu());
  control.ApplyAttribute(u"random", u"true");
  EXPECT_TRUE(control.HasShapeHitTest());
  control.ApplyAttribute(u"colorhsl", u"true");
  EXPECT_TRUE(control.HasColorAdjust());
}

TEST(ControlAttributeTest, BorderSizeWithOneNumberIsTheOutlineAndWithCommasTheSides) {
  CControlUI control;
  control.ApplyAttribute(u"bordersize", u"0,1,0,1");
  // A single number sets the outline width and also clears the sides set just before, which is why
  // the sides are expected to be all zero and not 0,1,0,1.
  control.ApplyAttribute(u"bordersize", u"2");
  EXPECT_EQ(control.GetBorderWidth(), 2);
  EXPECT_EQ(control.GetBorderSides(), CUIRect(0, 0, 0, 0));

  // The reverse does not hold: a list with commas replaces the four sides but leaves the outline
  // width at 2.
  control.ApplyAttribute(u"bordersize", u"0,1,0,1");
  EXPECT_EQ(control.GetBorderWidth(), 2);
  EXPECT_EQ(control.GetBorderSides(), CUIRect(0, 1, 0, 1));

  // The names for one side change that edge alone. From (0, 1, 0, 1) the left becomes 3 and the
  // bottom 4, while top and right keep their values.
  control.ApplyAttribute(u"leftbordersize", u"3");
  control.ApplyAttribute(u"bottombordersize", u"4");
  EXPECT_EQ(control.GetBorderSides(), CUIRect(3, 1, 0, 4));
}

TEST(ControlAttributeTest, TooltipLineBreaksBecomeCarriageReturnAndLineFeed) {
  CControlUI control;
  // Each mark is replaced, including one at the very end of the text, and one mark becomes two
  // characters.
  control.ApplyAttribute(u"tooltip", u"first<n>second<n>");
  EXPECT_EQ(Text(control.GetTooltipText()), u"first\r\nsecond\r\n");
}

TEST(ControlAttributeTest, BackgroundColoursSkipLeadingControlCharactersOthersDoNot) {
  CControlUI control;
  // Both the tab and the blank in front of the colour are skipped here.
  control.ApplyAttribute(u"bkcolor", u"\t #FF1A87C0");
  control.ApplyAttribute(u"bkcolor2", u" #FF000002");
  control.ApplyAttribute(u"bkcolor3", u"#FF000003");
  // This attribute does not skip the blank, so no digits are read and the colour comes out as 0,
  // not as the number that follows.
  control.ApplyAttribute(u"bordercolor", u" #FF000004");
  // The number sign is optional: the digits alone give the same kind of result.
  control.ApplyAttribute(u"focusbordercolor", u"FF000005");
  EXPECT_EQ(control.GetBackgroundColor(), 0xFF1A87C0u);
  EXPECT_EQ(control.GetBackgroundColor2(), 0xFF000002u);
  EXPECT_EQ(control.GetBackgroundColor3(), 0xFF000003u);
  EXPECT_EQ(control.GetBorderLineColor(), 0u);
  EXPECT_EQ(control.GetFocusBorderLineColor(), 0xFF000005u);
  // bkcolor1 is a second name for bkcolor. It overwrites the first background colour and leaves
  // the other two alone.
  control.ApplyAttribute(u"bkcolor1", u"#11223344");
  EXPECT_EQ(control.GetBackgroundColor(), 0x11223344u);
}

TEST(ControlAttributeTest, SizesAndLimitsIgnoreNegativeValues) {
  CControlUI control;
  control.ApplyAttributeString(u"width=\"30\" height=\"40\" minwidth=\"5\" maxheight=\"300\"");
  // Each of these values is dropped and the one set by the line before stays. Storing them would
  // give later layouts a negative size or limit.
  control.ApplyAttributeString(u"width=\"-1\" height=\"-2\" minwidth=\"-3\" maxheight=\"-4\"");
  EXPECT_EQ(control.GetDeclaredWidth(), 30);
  EXPECT_EQ(control.GetDeclaredHeight(), 40);
  EXPECT_EQ(control.GetMinimumWidth(), 5);
  EXPECT_EQ(control.GetMaximumHeight(), 300);
  // No pair above names maxwidth, so this is the limit a new control starts with.
  EXPECT_EQ(control.GetMaximumWidth(), 9999);
  // Zero is the lowest accepted value and replaces the 30, so the check has to be for less than
  // zero, not for less than one.
  control.ApplyAttribute(u"width", u"0");
  EXPECT_EQ(control.GetDeclaredWidth(), 0);
}

TEST(ControlAttributeTest, ListsAndTextsReachTheirFields) {
  CControlUI control;
  // One list covers several value forms: plain text, a single number, a size of two numbers and
  // rectangles of four. A mix-up between two attributes would show as a wrong value in one of the
  // getters below.
  control.ApplyAttributeString(
      u"name=\"btn_ok\" text=\"OK\" userdata=\"u1\" shortcut=\"Kx\" padding=\"1,2,3,4\" "
      u"borderround=\"6,8\" borderstyle=\"2\" relativepos=\"10,20,30,40\"");
  EXPECT_EQ(Text(control.GetControlName()), u"btn_ok");
  EXPECT_EQ(Text(control.GetText()), u"OK");
  EXPECT_EQ(Text(control.GetUserText()), u"u1");
  // The first character of "Kx" becomes the access key and the rest is ignored.
  EXPECT_EQ(control.GetAccessKey(), u'K');
  EXPECT_EQ(control.GetPaddingRect(), CUIRect(1, 2, 3, 4));
  EXPECT_EQ(control.GetCornerSize().cx, 6);
  EXPECT_EQ(control.GetCornerSize().cy, 8);
  EXPECT_EQ(control.GetBorderStyle(), 2);
  const RelativeLayout relative = control.GetRelativeLayout();
  EXPECT_TRUE(relative.on);
  EXPECT_EQ(relative.move_x, 10);
  EXPECT_EQ(relative.move_y, 20);
  EXPECT_EQ(relative.zoom_x, 30);
  EXPECT_EQ(relative.zoom_y, 40);
  // The base size is not part of the attribute. It stays 0 until a layout records the size of the
  // parent.
  EXPECT_EQ(relative.base_width, 0);
}

TEST(ControlAttributeTest, NamesAreCaseSensitiveAndUnknownOnesAreIgnored) {
  CControlUI control;
  // "Text" and "WIDTH" differ from known names in case alone. The empty name must be harmless as
  // well, because nothing rejects it before the lookup.
  control.ApplyAttribute(u"Text", u"no");
  control.ApplyAttribute(u"WIDTH", u"10");
  control.ApplyAttribute(u"colour", u"#FFFFFFFF");
  control.ApplyAttribute(u"", u"x");
  EXPECT_TRUE(control.GetText().IsEmpty());
  EXPECT_EQ(control.GetDeclaredWidth(), 0);
}

// Records the pairs an attribute list hands on.
class RecordingControl : public CControlUI {
 public:
  // ApplyAttributeString hands over its pairs through this virtual method, so the override sees
  // them in order, before they take effect. Both pointers are copied into strings, so the record
  // does not depend on how long the caller keeps its buffers.
  void ApplyAttribute(LPCWSTR name, LPCWSTR value) override {
    pairs.emplace_back(name, value);
    CControlUI::ApplyAttribute(name, value);
  }
  std::vector<std::pair<std::u16string, std::u16string>> pairs;
};

// One input list with the pairs that must be applied, in order. The text in what is shown when the
// comparison fails.
struct ListCase {
  const char* what;
  const WCHAR* list;
  std::vector<std::pair<std::u16string, std::u16string>> applied;
};

class AttributeListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(AttributeListTest, AppliesThePairsUpToTheFirstMalformedOne) {
  RecordingControl control;
  // The call answers the control itself in every case, also for an empty or malformed list, so a
  // caller cannot tell from the result whether the whole list was used.
  EXPECT_EQ(control.ApplyAttributeString(GetParam().list), &control);
  EXPECT_EQ(control.pairs, GetParam().applied) << GetParam().what;
}

// Exactly one blank is taken after a closing quote. With two, the second becomes part of the name
// " b"; with none, reading stops after the first pair. Pairs applied before the malformed place
// stay applied. The tests are named by index because googletest does not accept blanks or
// punctuation in test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttributeListTest,
    ::testing::Values(
        ListCase{"one blank between pairs", u"a=\"1\" b=\"2\"", {{u"a", u"1"}, {u"b", u"2"}}},
        ListCase{"no blank between pairs", u"a=\"1\"b=\"2\"", {{u"a", u"1"}}},
        ListCase{"two blanks: the next name starts with one", u"a=\"1\"  b=\"2\"", {{u"a", u"1"}, {u" b", u"2"}}},
        ListCase{"a trailing blank ends the list", u"a=\"1\" ", {{u"a", u"1"}}},
        ListCase{"empty value", u"a=\"\" b=\"2\"", {{u"a", u""}, {u"b", u"2"}}},
        ListCase{"no quote after the equals sign", u"a=1 b=\"2\"", {}},
        ListCase{"blank before the quote", u"a= \"1\"", {}},
        ListCase{"no equals sign", u"abc", {}},
        ListCase{"unterminated value", u"a=\"1\" b=\"2", {{u"a", u"1"}}},
        ListCase{"empty list", u"", {}}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return "Case" + std::to_string(info.index); });

class DefaultListTest : public ::testing::Test {
 protected:
  // As a fixture member it is built before the test body and destroyed after it, so it outlives
  // the manager and the control that are local to each test.
  test_support::FreshProcessSettings settings_;
};

TEST_F(DefaultListTest, DefaultAppliesTheNamedListOfTheManager) {
  CWindowManagerUI manager;
  manager.RegisterDefaultAttributes(u"wide", u"width=\"120\" text=\"from list\"");
  CControlUI control;
  control.AttachManager(&manager, nullptr, false);
  control.ApplyAttribute(u"default", u"wide");
  // A name without a registered list changes nothing: the width and text from the first list must
  // still be there afterwards.
  control.ApplyAttribute(u"default", u"unknown");
  EXPECT_EQ(control.GetDeclaredWidth(), 120);
  EXPECT_EQ(Text(control.GetText()), u"from list");
  // Detached while both objects still exist, so neither is destroyed with the other attached to
  // it.
  control.AttachManager(nullptr, nullptr, false);
}

TEST_F(DefaultListTest, ListsThatNameThemselvesEnd) {
  CWindowManagerUI manager;
  // The list sets the width and then names itself. The width must arrive and the second visit must
  // end, or the recursion would run until the stack is used up.
  manager.RegisterDefaultAttributes(u"loop", u"width=\"7\" default=\"loop\"");
  // A cycle over two lists: ping leads to pong, which sets the height to 9 and names ping again. A
  // check against the list just being applied would not catch this; the lists visited earlier
  // count too.
  manager.RegisterDefaultAttributes(u"ping", u"default=\"pong\"");
  manager.RegisterDefaultAttributes(u"pong", u"height=\"9\" default=\"ping\"");
  CControlUI control;
  control.AttachManager(&manager, nullptr, false);
  control.ApplyAttribute(u"default", u"loop");
  control.ApplyAttribute(u"default", u"ping");
  EXPECT_EQ(control.GetDeclaredWidth(), 7);
  EXPECT_EQ(control.GetDeclaredHeight(), 9);
  control.AttachManager(nullptr, nullptr, false);
}

TEST(ControlAttributeTest, DefaultWithoutAManagerAppliesNothing) {
  CControlUI control;
  // The lists belong to the manager, so without one there is nothing to look up, and the call must
  // not follow the null manager.
  control.ApplyAttribute(u"default", u"anything");
  EXPECT_EQ(control.GetDeclaredWidth(), 0);
}

}  // namespace
}  // namespace SkinUI
