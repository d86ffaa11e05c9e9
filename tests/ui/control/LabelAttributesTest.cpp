// The label's attributes and identity, and those the button and the text
// control inherit: alignment and its ordering with "multiline" and
// "endellipsis", the effect settings and the shadow displacement.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestText.h"
#include "tests/support/framework/FrameworkText.h"
#include "ui/control/Button.h"
#include "ui/control/Label.h"
#include "ui/control/Text.h"

namespace SkinUI {
namespace {

// Button and text both answer to "Label" because they derive from it, but not to each other's
// name, and a plain label answers to neither. The lookup takes exact names only, and a null name
// finds nothing.
TEST(LabelIdentityTest, ClassNamesAndInterfacesFollowTheClassChain) {
  CLabelUI label;
  CButtonUI button;
  CTextUI text;
  EXPECT_EQ(CUIString(label.GetClassName()), u"LabelUI");
  EXPECT_EQ(CUIString(button.GetClassName()), u"ButtonUI");
  EXPECT_EQ(CUIString(text.GetClassName()), u"TextUI");
  // The casts give the three addresses one common type, which the braced list needs before the
  // loop can run over it.
  for (CControlUI* control : {static_cast<CControlUI*>(&label), static_cast<CControlUI*>(&button),
                              static_cast<CControlUI*>(&text)}) {
    EXPECT_EQ(control->FindInterface(u"Control"), control);
    EXPECT_EQ(control->FindInterface(u"Label"), control);
    EXPECT_EQ(control->FindInterface(u"label"), nullptr) << "names are case-sensitive";
    EXPECT_EQ(control->FindInterface(nullptr), nullptr);
  }
  EXPECT_EQ(label.FindInterface(u"Button"), nullptr);
  EXPECT_EQ(button.FindInterface(u"Button"), &button);
  EXPECT_EQ(text.FindInterface(u"Button"), nullptr);
  EXPECT_EQ(label.FindInterface(u"Text"), nullptr);
  EXPECT_EQ(text.FindInterface(u"Text"), &text);
}

TEST(LabelIdentityTest, BehaviourFlags) {
  CLabelUI label;
  EXPECT_EQ(label.GetBehaviorFlags(), kBehaviorTabStop);
  CTextUI text;
  EXPECT_EQ(text.GetBehaviorFlags(), 0u) << "no links, never a Tab stop";
  CButtonUI button;
  EXPECT_EQ(button.GetBehaviorFlags(), kBehaviorTabStop | kBehaviorSetCursor);
  button.SetAcceptsKeyboard(false);
  EXPECT_EQ(button.GetBehaviorFlags(), kBehaviorSetCursor);
  // The keyboard is switched on again before the button is disabled, so the last check shows the
  // effect of disabling alone: the cursor flag goes and the Tab stop stays.
  button.SetAcceptsKeyboard(true);
  button.SetControlEnabled(false);
  EXPECT_EQ(button.GetBehaviorFlags(), kBehaviorTabStop);
}

// No attribute is applied here, so these are the values the constructors leave. The label's style
// is also the starting point for the cases further down in which no alignment takes effect.
TEST(LabelIdentityTest, EachControlStartsWithItsOwnTextStyleAndPadding) {
  EXPECT_EQ(CLabelUI().GetTextStyle(), UINT{DT_SINGLELINE | DT_VCENTER});
  EXPECT_EQ(CButtonUI().GetTextStyle(), UINT{DT_SINGLELINE | DT_VCENTER | DT_CENTER});
  CTextUI text;
  EXPECT_EQ(text.GetTextStyle(), UINT{DT_WORDBREAK});
  EXPECT_EQ(text.GetTextPadding().left, 2);
  EXPECT_EQ(text.GetTextPadding().right, 2);
  EXPECT_EQ(text.GetTextPadding().top, 0);
}

// One attribute string and the complete style it must leave. The comparison is exact, so a flag
// too many fails as well as a missing one. DT_LEFT and DT_TOP are zero, so "left+top" shows up as
// the absence of other alignment flags.
struct StyleCase {
  const char* what;
  const WCHAR* attributes;
  UINT style;
};

class LabelTextStyleTest : public ::testing::TestWithParam<StyleCase> {};

// The label starts as single-line and vertically centred, and the attributes apply in the order
// written, so each expected style is the starting one after those steps.
TEST_P(LabelTextStyleTest, AttributesSetTheTextStyle) {
  const StyleCase& c = GetParam();
  CLabelUI label;
  label.ApplyAttributeString(c.attributes);
  EXPECT_EQ(label.GetTextStyle(), c.style) << c.what << ": 0x" << std::hex << label.GetTextStyle();
}

// An alignment that is recognised replaces the whole style, while "endellipsis" only adds or
// removes its own flag. That is why an ellipsis set before "align" is lost and one set after it
// stays. "multiline" does not touch the style itself: it is looked at by a later "align", and of
// the values here "left+top" then gives word breaking while "center+top" stays single-line. A
// value that is not recognised, such as "middle", leaves the style as the earlier attributes made
// it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelTextStyleTest,
    ::testing::Values(
        StyleCase{"the window title", u"align=\"left+vcenter\"", DT_SINGLELINE | DT_VCENTER},
        StyleCase{"the tip text", u"align=\"center+vcenter\"", DT_SINGLELINE | DT_VCENTER | DT_CENTER},
        StyleCase{"left+top", u"align=\"left+top\"", DT_SINGLELINE},
        StyleCase{"left+bottom", u"align=\"left+bottom\"", DT_SINGLELINE | DT_BOTTOM},
        StyleCase{"right+top", u"align=\"right+top\"", DT_SINGLELINE | DT_RIGHT},
        StyleCase{"right+vcenter", u"align=\"right+vcenter\"", DT_SINGLELINE | DT_VCENTER | DT_RIGHT},
        StyleCase{"right+bottom", u"align=\"right+bottom\"", DT_SINGLELINE | DT_RIGHT | DT_BOTTOM},
        StyleCase{"center+top", u"align=\"center+top\"", DT_SINGLELINE | DT_CENTER},
        StyleCase{"center+bottom", u"align=\"center+bottom\"", DT_SINGLELINE | DT_BOTTOM | DT_CENTER},
        StyleCase{"multiline before align", u"multiline=\"true\" align=\"left+top\"", DT_WORDBREAK | DT_EDITCONTROL},
        StyleCase{"multiline before an align that ignores it", u"multiline=\"true\" align=\"center+top\"",
                  DT_SINGLELINE | DT_CENTER},
        StyleCase{"multiline after align", u"align=\"left+top\" multiline=\"true\"", DT_SINGLELINE},
        StyleCase{"multiline switched off again", u"multiline=\"true\" multiline=\"false\" align=\"right+bottom\"",
                  DT_SINGLELINE | DT_RIGHT | DT_BOTTOM},
        StyleCase{"endellipsis after align", u"align=\"left+vcenter\" endellipsis=\"true\"",
                  DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS},
        StyleCase{"endellipsis before align is lost", u"endellipsis=\"true\" align=\"left+vcenter\"",
                  DT_SINGLELINE | DT_VCENTER},
        StyleCase{"endellipsis false removes it", u"endellipsis=\"true\" endellipsis=\"false\"",
                  DT_SINGLELINE | DT_VCENTER},
        // Every value found applies in the table's order, whatever the
        // order in the text.
        StyleCase{"two values", u"align=\"center+bottom left+top\"", DT_SINGLELINE | DT_BOTTOM | DT_CENTER},
        StyleCase{"none of the values", u"align=\"right+vcenter\" align=\"middle\"",
                  DT_SINGLELINE | DT_VCENTER | DT_RIGHT},
        StyleCase{"names are case-sensitive", u"align=\"LEFT+TOP\" Align=\"left+top\"", DT_SINGLELINE | DT_VCENTER}),
    [](const ::testing::TestParamInfo<StyleCase>& info) { return "Case" + std::to_string(info.index); });

// An attribute value as text, and the hint the label must hold after it.
struct HintCase {
  const WCHAR* value;
  Gdiplus::TextRenderingHint hint;
};

// 4 and 5 are valid GDI+ hints and are taken over as they are. 7 lies above the range, -1 below it
// and "x" is no number, and all three end as the system default, the same as an explicit 0.
TEST(LabelEffectAttributesTest, RenderingHintsOutsideTheKnownOnesBecomeTheDefault) {
  for (const HintCase& c : {HintCase{u"0", Gdiplus::TextRenderingHintSystemDefault},
                            HintCase{u"4", Gdiplus::TextRenderingHintAntiAlias},
                            HintCase{u"5", Gdiplus::TextRenderingHintClearTypeGridFit},
                            HintCase{u"7", Gdiplus::TextRenderingHintSystemDefault},
                            HintCase{u"-1", Gdiplus::TextRenderingHintSystemDefault},
                            HintCase{u"x", Gdiplus::TextRenderingHintSystemDefault}}) {
    CLabelUI label;
    // The starting hint is one that no case expects, so a value that was simply ignored would
    // fail, even where the default is the right answer.
    label.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
    label.ApplyAttribute(u"rhaa", c.value);
    EXPECT_EQ(label.GetTextRenderingHint(), c.hint) << test_support::Utf8(c.value);
  }
}

// The attribute to apply, its value, and the alignment that must result on the axis the attribute
// controls.
struct EffectAlignCase {
  const WCHAR* name;
  const WCHAR* value;
  Gdiplus::StringAlignment align;
};

// The words are looked for in a fixed order, not in the order of the text: "bottom+top" gives top,
// and "right center" gives center. A value with no known word for its axis, such as "left" for the
// vertical one, keeps the old alignment.
TEST(LabelEffectAttributesTest, EffectAlignmentsTakeTheFirstWordFound) {
  using Gdiplus::StringAlignmentCenter;
  using Gdiplus::StringAlignmentFar;
  using Gdiplus::StringAlignmentNear;
  for (const EffectAlignCase& c : {
           EffectAlignCase{u"effectvalign", u"top", StringAlignmentNear},
           EffectAlignCase{u"effectvalign", u"vcenter", StringAlignmentCenter},
           EffectAlignCase{u"effectvalign", u"bottom", StringAlignmentFar},
           EffectAlignCase{u"effectvalign", u"bottom+top", StringAlignmentNear},
           EffectAlignCase{u"effectvalign", u"left", StringAlignmentFar},  // unchanged
           EffectAlignCase{u"effectalign", u"left", StringAlignmentNear},
           EffectAlignCase{u"effectalign", u"center", StringAlignmentCenter},
           EffectAlignCase{u"effectalign", u"right", StringAlignmentFar},
           EffectAlignCase{u"effectalign", u"right center", StringAlignmentCenter},
           EffectAlignCase{u"effectalign", u"", StringAlignmentFar},  // unchanged
       }) {
    CLabelUI label;
    // Both axes start at the far side, so the cases marked as unchanged can expect that value, and
    // a near or center result shows that the attribute was applied.
    label.SetEffectAlignment(Gdiplus::StringAlignmentFar);
    label.SetEffectLineAlignment(Gdiplus::StringAlignmentFar);
    label.ApplyAttribute(c.name, c.value);
    // The vertical attribute is read back through the line alignment, the horizontal one through
    // the plain alignment.
    const bool vertical = CUIString(c.name) == u"effectvalign";
    EXPECT_EQ(vertical ? label.GetEffectLineAlignment() : label.GetEffectAlignment(), c.align)
        << test_support::Utf8(c.name) << "=" << test_support::Utf8(c.value);
  }
}

TEST(LabelEffectAttributesTest, StartsWithTheDefaultAlphasAndHoldsThemToAByte) {
  CLabelUI label;
  EXPECT_EQ(label.GetShadowAlpha(), 60);
  EXPECT_EQ(label.GetShadowEndAlpha(), 60);
  EXPECT_EQ(label.GetTextAlpha(), 168);
  EXPECT_EQ(label.GetTextEndAlpha(), 168);
  EXPECT_EQ(label.GetStrokeAlpha(), 255);
  EXPECT_EQ(label.GetEffectLineAlignment(), Gdiplus::StringAlignmentCenter);
  // Alphas are held to 0 to 255: 300 becomes 255, -5 becomes 0, and 99999999999, too large for a
  // 32-bit integer, still ends at 255. The gradient start is not held that way and keeps its -3. A
  // colour may come without the "#"; six digits leave the alpha at 0, so "445566" reads as
  // 0x00445566, and "#zz" reads as 0.
  label.ApplyAttributeString(
      u"transshadow=\"300\" transshadow1=\"-5\" transtext=\"99999999999\" transtext1=\"7\" transstroke=\"-1\" "
      u"enabledeffect=\"true\" enabledstroke=\"true\" enabledshadow=\"true\" gradientlength=\"12\" "
      u"gradientangle=\"-3\" textcolor1=\"#FF112233\" textshadowcolora=\"445566\" textshadowcolorb=\"#zz\" "
      u"strokecolor=\"#FFFFFFFF\"");
  EXPECT_EQ(label.GetShadowAlpha(), 255);
  EXPECT_EQ(label.GetShadowEndAlpha(), 0);
  EXPECT_EQ(label.GetTextAlpha(), 255);
  EXPECT_EQ(label.GetTextEndAlpha(), 7);
  EXPECT_EQ(label.GetStrokeAlpha(), 0);
  EXPECT_TRUE(label.HasEffects());
  EXPECT_TRUE(label.HasStroke());
  EXPECT_TRUE(label.HasShadow());
  EXPECT_EQ(label.GetGradientLength(), 12);
  EXPECT_EQ(label.GetGradientStartX(), -3);
  EXPECT_EQ(label.GetTextEndColor(), 0xFF112233u);
  EXPECT_EQ(label.GetShadowColor(), 0x00445566u);
  EXPECT_EQ(label.GetShadowEndColor(), 0u);
  EXPECT_EQ(label.GetStrokeColor(), 0xFFFFFFFFu);
}

// An angle in degrees and the displacement expected for it. The displacements include the label's
// own position, so they only hold for the rectangle and distance used in the test below.
struct ShadowCase {
  int angle;
  float x;  // to the right
  float y;  // downwards
};

// The angle picks only the signs; the distance is never split between the axes. Here x starts from
// 10 and y from 20. From -179 to -91 both gain 3, giving 13 and 23; from -89 to -1 y loses it
// instead, giving 13 and 17; from 0 to 90 both lose it, giving 7 and 17; from 91 to 180 only x
// does, giving 7 and 23. Exactly -180 leaves x at 10, and exactly -90 leaves y at 20.
TEST(LabelEffectAttributesTest, TheShadowOffsetStartsFromThePositionAtThatMoment) {
  // Left 20, top 10, distance 3.
  for (const ShadowCase& c : {ShadowCase{-180, 10, 23}, ShadowCase{-179, 13, 23}, ShadowCase{-91, 13, 23},
                              ShadowCase{-90, 13, 20}, ShadowCase{-89, 13, 17}, ShadowCase{-1, 13, 17},
                              ShadowCase{0, 7, 17}, ShadowCase{90, 7, 17}, ShadowCase{91, 7, 23},
                              ShadowCase{180, 7, 23}}) {
    CLabelUI label;
    // The position must be set before the attribute, because the displacement is worked out from
    // it when the attribute is applied.
    label.SetPosition(CUIRect(20, 10, 120, 40));
    const std::u16string value = test_support::Utf16("3," + std::to_string(c.angle));
    label.ApplyAttribute(u"shadowoffset", value.c_str());
    EXPECT_EQ(label.GetShadowDisplacementX(), c.x) << c.angle;
    EXPECT_EQ(label.GetShadowDisplacementY(), c.y) << c.angle;
    EXPECT_EQ(label.GetShadowDistance(), 3);
    EXPECT_EQ(label.GetShadowAngle(), c.angle);
  }
}

// A rejected value is dropped as a whole: the distance 5 is fine by itself, yet it is not taken
// when the angle is out of range. The label has no position here, so the accepted "2,-90" gives 2
// and 0.
TEST(LabelEffectAttributesTest, AShadowAngleOutsideTheHalfTurnsChangesNothing) {
  CLabelUI label;
  label.ApplyAttribute(u"shadowoffset", u"2,-90");
  ASSERT_EQ(label.GetShadowDisplacementX(), 2.0f);
  // One label goes through all the values, so each pass also shows that the earlier ones left
  // nothing behind.
  for (const WCHAR* value : {u"5,181", u"5,-181", u"5,99999999999"}) {
    label.ApplyAttribute(u"shadowoffset", value);
    EXPECT_EQ(label.GetShadowDisplacementX(), 2.0f) << test_support::Utf8(value);
    EXPECT_EQ(label.GetShadowDisplacementY(), 0.0f) << test_support::Utf8(value);
    EXPECT_EQ(label.GetShadowDistance(), 2);
    EXPECT_EQ(label.GetShadowAngle(), -90);
  }
  // The largest distances stay finite.
  label.ApplyAttribute(u"shadowoffset", u"-99999999999,180");
  // At 180 the distance is taken from x and added to y, so a negative distance turns the signs
  // round: x becomes large and positive, y large and negative. The bound of 2e9 leaves room for a
  // distance held at the 32-bit limit, about 2.147e9.
  EXPECT_GT(label.GetShadowDisplacementX(), 2e9f);
  EXPECT_LT(label.GetShadowDisplacementY(), -2e9f);
}

}  // namespace
}  // namespace SkinUI
