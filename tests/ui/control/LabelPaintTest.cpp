// What the label draws, on a canvas with the fonts of a managed window's
// manager: alignment, colour and font, end ellipsis and wrapping in the
// order of their attributes, formatted text (one line in a label, not in a
// button), disabled colours, language texts, the effect text with its
// outline and shadow, its size, and bad values from a skin.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/PixelCanvas.h"
#include "tests/ui/control/ControlTestSupport.h"
#include "tests/ui/control/WindowManagerProbe.h"
#include "ui/control/Button.h"
#include "ui/control/Label.h"
#include "ui/control/testing/WindowManagerTesting.h"

namespace SkinUI::manager_test {
namespace {

using test_support::Canvas;
using test_support::InkBounds;
using test_support::kPaper;
using test_support::ToString;

// Most tests give the label the whole canvas, so ink outside it would not show there. The
// bad-value test adds 40 to both sizes for a 20-pixel margin.
constexpr int kWidth = 200;
constexpr int kHeight = 60;

using PixelTest = std::function<bool(std::uint32_t)>;

// The tests use thresholds instead of exact colours because smoothed glyph edges blend with the
// background. 0xFF0000 passes here, while a half-covered 0xFF8080 does not.
bool Reddish(std::uint32_t p) { return ((p >> 16) & 0xFF) > 0x80 && ((p >> 8) & 0xFF) < 0x40 && (p & 0xFF) < 0x40; }
bool Greenish(std::uint32_t p) { return ((p >> 8) & 0xFF) > 0x80 && ((p >> 16) & 0xFF) < 0x40 && (p & 0xFF) < 0x40; }
// Green may go up to 0x5F here, so 0x0050FF still counts as blue. No pixel can pass two of the
// three tests.
bool Bluish(std::uint32_t p) { return (p & 0xFF) > 0x80 && ((p >> 16) & 0xFF) < 0x40 && ((p >> 8) & 0xFF) < 0x60; }

// The bounds of the canvas pixels that pass `test`; all zero for none.
RECT BoundsOf(const Canvas& canvas, const PixelTest& test) {
  // Callers read `right > 0` as "found". That works because a matching pixel makes `right` at
  // least 1, even in column 0.
  RECT bounds{};
  bool any = false;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      if (!test(test_support::Rgb(canvas.At(x, y)))) continue;
      // The first match seeds the rectangle; otherwise left and top would stay at 0. Right and
      // bottom are exclusive, so a single pixel at (3, 4) gives (3, 4)-(4, 5).
      if (!any) bounds = RECT{x, y, x + 1, y + 1};
      bounds.left = std::min<LONG>(bounds.left, x);
      bounds.top = std::min<LONG>(bounds.top, y);
      bounds.right = std::max<LONG>(bounds.right, x + 1);
      bounds.bottom = std::max<LONG>(bounds.bottom, y + 1);
      any = true;
    }
  }
  return bounds;
}

// Only the pixel data is compared, not the sizes, so both canvases must have the same dimensions.
bool SameImage(const Canvas& a, const Canvas& b) { return a.Image().pixels == b.Image().pixels; }

// The managed window is there to give the labels a manager with fonts. The labels painted through
// the helpers are not added to its root; they draw straight onto a canvas.
class LabelPaintTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    CreateManagedWindow();
    Attach(std::make_unique<ProbeRoot>());
    PumpManaged();
  }

  // A label of this manager at (0, 0, kWidth, kHeight) with `attributes`,
  // painted on `canvas`.
  void PaintLabel(CLabelUI& label, const WCHAR* attributes, Canvas& canvas) {
    // The manager comes first because a `font` attribute is an index into its font list. The
    // attributes are then applied in the order they are written, which several tests depend on.
    label.AttachManager(&manager(), nullptr, false);
    label.SetPosition(CUIRect(0, 0, kWidth, kHeight));
    label.ApplyAttributeString(attributes);
    label.Paint(canvas.dc(), CUIRect(0, 0, kWidth, kHeight));
  }
  // The same for a label that lives only for the paint.
  void Paint(const WCHAR* attributes, Canvas& canvas) {
    // Only the canvas outlives this call. Tests that look at the label's state after the paint
    // keep their own label and call PaintLabel.
    CLabelUI label;
    PaintLabel(label, attributes, canvas);
  }
  // Registers a font; its index.
  int Font(int size, bool bold = false) {
    // ASSERT_NE cannot be used in a function that returns a value. After a failed registration the
    // index returned is that of the last earlier font, or -1 if there is none.
    EXPECT_NE(manager().RegisterFont(u"Arial", size, bold, false, false), nullptr);
    return manager().FontCount() - 1;
  }
};

TEST_F(LabelPaintTest, TheTitleIsOneLeftAlignedCentredLineInItsColourAndFont) {
  // The order of registration fixes the indexes used below: size 10 is font 0, size 12 is font 1
  // and bold 24 is font 2.
  Font(10);
  Font(12);
  Font(24, true);
  Canvas big(kWidth, kHeight);
  Paint(u"text=\"Hello\" align=\"left+vcenter\" textcolor=\"#FFFFFF00\" font=\"2\"", big);
  Canvas small(kWidth, kHeight);
  Paint(u"text=\"Hello\" align=\"left+vcenter\" textcolor=\"#FFFFFF00\" font=\"0\"", small);

  const RECT ink = InkBounds(big);
  EXPECT_LE(ink.left, 3) << ToString(ink);
  // The middle of the ink may be up to 4 pixels from 30, because "Hello" has no descenders and its
  // ink is not centred within the line.
  EXPECT_NEAR((ink.top + ink.bottom) / 2.0, kHeight / 2.0, 4) << ToString(ink);
  EXPECT_GT(ink.bottom - ink.top, InkBounds(small).bottom - InkBounds(small).top) << "font 2 is the larger";
  // The attribute is alpha, red, green, blue, so #FFFFFF00 is opaque yellow. The exact match needs
  // at least one fully covered pixel.
  EXPECT_EQ(BoundsOf(big, [](std::uint32_t p) { return p == 0xFFFF00; }).right > 0, true) << "opaque yellow";
}

TEST_F(LabelPaintTest, EndEllipsisLastsOnlyWhenWrittenAfterAlign) {
  // 52 letters are meant to overrun the 200 pixels. If they fitted, there would be nothing to
  // shorten and the first comparison below would fail.
  constexpr const WCHAR* kText = u"text=\"abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz\" ";
  Canvas plain(kWidth, kHeight);
  Paint((std::u16string(kText) + u"align=\"left+vcenter\"").c_str(), plain);
  Canvas after(kWidth, kHeight);
  Paint((std::u16string(kText) + u"align=\"left+vcenter\" endellipsis=\"true\"").c_str(), after);
  Canvas before(kWidth, kHeight);
  Paint((std::u16string(kText) + u"endellipsis=\"true\" align=\"left+vcenter\"").c_str(), before);
  EXPECT_FALSE(SameImage(plain, after)) << "the line ends with \"...\"";
  // An `align` written later drops the ellipsis set before it, so this image equals the one that
  // never asked for it.
  EXPECT_TRUE(SameImage(plain, before));
}

TEST_F(LabelPaintTest, MultilineWrapsOnlyWhenWrittenBeforeAlign) {
  constexpr const WCHAR* kText = u"text=\"one two three four five six seven eight nine ten eleven twelve\" ";
  Canvas wrapped(kWidth, kHeight);
  // Wrapping takes effect only when `multiline` is already set as `align` is handled. The second
  // canvas has the same attributes the other way round and stays on one line.
  Paint((std::u16string(kText) + u"multiline=\"true\" align=\"left+top\"").c_str(), wrapped);
  Canvas one_line(kWidth, kHeight);
  Paint((std::u16string(kText) + u"align=\"left+top\" multiline=\"true\"").c_str(), one_line);
  const RECT wrapped_ink = InkBounds(wrapped);
  const RECT line_ink = InkBounds(one_line);
  // The wrapped ink must be over one and a half times as high as the single line. With a line of
  // 14 the limit is 21, which a second line passes and a slightly taller single line does not.
  EXPECT_GT(wrapped_ink.bottom - wrapped_ink.top, 3 * (line_ink.bottom - line_ink.top) / 2)
      << ToString(wrapped_ink) << " " << ToString(line_ink);
  EXPECT_LT(wrapped_ink.right, line_ink.right) << "the single line runs to the edge";
}

TEST_F(LabelPaintTest, FormattedTextDrawsItsTagsAndPlainTextShowsThem) {
  Canvas untagged(kWidth, kHeight);
  // The baseline is drawn as formatted text too, so the only difference from the next canvas is
  // the bold tag.
  Paint(u"text=\"Bold\" showhtml=\"true\"", untagged);
  Canvas bold(kWidth, kHeight);
  Paint(u"text=\"<b>Bold</b>\" showhtml=\"true\"", bold);
  Canvas shown(kWidth, kHeight);
  Paint(u"text=\"<b>Bold</b>\"", shown);
  const auto width = [](const Canvas& canvas) {
    const RECT ink = InkBounds(canvas);
    return ink.right - ink.left;
  };
  // With no ink the width is 0 and the comparisons below would prove little, so the test stops
  // here.
  ASSERT_GT(width(untagged), 0);
  EXPECT_GT(width(bold), width(untagged)) << "bold is wider";
  // Seven more characters are drawn, three for the opening tag and four for the closing one. The
  // margin of 10 pixels keeps a small difference in glyph widths from passing as that.
  EXPECT_GT(width(shown), width(bold) + 10) << "the tags drawn as characters";
}

TEST_F(LabelPaintTest, FormattedTextKeepsToOneLineInALabelAndWrapsInAButton) {
  // `multiline` stands before `align`, the order that makes plain text wrap, so a single line in
  // the label comes from the formatted text and not from the attribute order.
  constexpr const WCHAR* kWrapping =
      u"text=\"one two three four five six seven eight nine ten eleven twelve\" showhtml=\"true\" "
      u"multiline=\"true\" align=\"left+top\"";
  Canvas in_label(kWidth, kHeight);
  Paint(kWrapping, in_label);
  Canvas in_button(kWidth, kHeight);
  CButtonUI button;
  PaintLabel(button, kWrapping, in_button);
  const RECT line = InkBounds(in_label);
  const RECT lines = InkBounds(in_button);
  // An empty result in the label would make the limit below 0, and any ink in the button would
  // then pass.
  ASSERT_GT(line.bottom, line.top);
  EXPECT_GT(lines.bottom - lines.top, 3 * (line.bottom - line.top) / 2) << ToString(lines) << " " << ToString(line);
}

TEST_F(LabelPaintTest, AnEmptyTextDrawsNothing) {
  Canvas canvas(kWidth, kHeight);
  Paint(u"textcolor=\"#FFFF0000\"", canvas);
  // An empty string means that no pixel of the area differs from the paper.
  EXPECT_EQ(canvas.Mismatches(CUIRect(0, 0, kWidth, kHeight), kPaper), "");
}

TEST_F(LabelPaintTest, ADisabledLabelTakesTheManagersDisabledColourForGood) {
  Font(24, true);
  manager().SetDisabledTextColor(0xFF00FF00);
  CLabelUI label;
  // The label is disabled before it has a manager, so the manager's colour can reach it only when
  // PaintLabel attaches and paints it.
  label.SetControlEnabled(false);
  Canvas canvas(kWidth, kHeight);
  PaintLabel(label, u"text=\"HH\" font=\"0\" textcolor=\"#FFFF0000\"", canvas);
  // Bold at size 24 gives strokes thick enough for fully covered pixels, which this exact match
  // needs.
  EXPECT_GT(BoundsOf(canvas, [](std::uint32_t p) { return p == 0x00FF00; }).right, 0);
  EXPECT_EQ(BoundsOf(canvas, Reddish).right, 0);
  // The label has kept the colour it took, so a later change in the manager does not reach it. Its
  // own text colour is still the red from the attribute.
  manager().SetDisabledTextColor(0xFF0000FF);
  EXPECT_EQ(label.GetDisabledTextColor(), 0xFF00FF00u);
  EXPECT_EQ(label.GetTextColor(), 0xFFFF0000u);
}

TEST_F(LabelPaintTest, TheEffectsDrawTheLanguageTextOfTheLabelsText) {
  CWindowManagerUI::RegisterLanguageText(u"IDS_TITLE", u"Velmora");
  CWindowManagerUI::RegisterLanguageText(u"IDS_EMPTY", u"");
  struct Case {
    const WCHAR* text;
    const char* shown;
  };
  // The three cases are a key with a text, a key whose text is empty and a text that is no key.
  // The last two show the label's own text.
  for (const Case& c : {Case{u"IDS_TITLE", "Velmora"}, Case{u"IDS_EMPTY", "IDS_EMPTY"}, Case{u"plain", "plain"}}) {
    CLabelUI label;
    label.SetText(c.text);
    Canvas canvas(kWidth, kHeight);
    PaintLabel(label, u"enabledeffect=\"true\"", canvas);
    EXPECT_EQ(Utf8(label.GetDisplayText()), c.shown);
  }
}

// Blue text with a red one-pixel outline and a green shadow 4 pixels to the
// right (angle -90 from a label at 0, 0), inside a text rectangle of
// (10, 5)-(190, 55).
constexpr const WCHAR* kEffects =
    u"text=\"HIH\" font=\"0\" textpadding=\"10,5,10,5\" enabledeffect=\"true\" textcolor=\"#FF0000FF\" "
    u"textcolor1=\"#FFFFFFFF\" transtext=\"255\" transtext1=\"255\" enabledstroke=\"true\" "
    u"strokecolor=\"#FFFF0000\" enabledshadow=\"true\" textshadowcolora=\"#FF00FF00\" textshadowcolorb=\"#FFFFFFFF\" "
    u"transshadow=\"255\" transshadow1=\"255\" shadowoffset=\"4,-90\"";

TEST_F(LabelPaintTest, TheEffectsDrawTheTextWithAnOutlineAroundItAndItsShadow) {
  // This must be the first font registered, because kEffects names font 0.
  Font(24, true);
  Canvas canvas(kWidth, kHeight);
  Paint(kEffects, canvas);
  // The three parts are told apart by colour alone, which is why text, outline and shadow are pure
  // blue, red and green.
  const RECT text = BoundsOf(canvas, Bluish);
  const RECT outline = BoundsOf(canvas, Reddish);
  const RECT shadow = BoundsOf(canvas, Greenish);
  ASSERT_GT(text.right, 0) << "no text";
  ASSERT_GT(outline.right, 0) << "no outline";
  ASSERT_GT(shadow.right, 0) << "no shadow";
  EXPECT_GE(text.left, 10);
  EXPECT_GE(text.top, 5);
  EXPECT_LE(text.bottom, 55);
  // The outline is the text moved a pixel each way.
  EXPECT_EQ(outline.left, text.left - 1) << ToString(outline) << " " << ToString(text);
  EXPECT_EQ(outline.top, text.top - 1) << ToString(outline) << " " << ToString(text);
  EXPECT_EQ(outline.bottom, text.bottom + 1) << ToString(outline) << " " << ToString(text);
  // The shadow reaches past the outline, so its right edge stays visible: for text ending at 80
  // the outline ends at 81 and the shadow at 84. Its left edge can be covered by the text and is
  // not checked.
  EXPECT_EQ(shadow.right, text.right + 4) << ToString(shadow) << " " << ToString(text);
  EXPECT_EQ(shadow.top, text.top) << ToString(shadow) << " " << ToString(text);
  // Near alignment starts at the left of the text rectangle.
  EXPECT_LE(text.left, 20);
}

TEST_F(LabelPaintTest, EffectLineAlignmentPlacesTheText) {
  Font(24, true);
  const std::u16string effects(kEffects);
  Canvas top(kWidth, kHeight);
  // The alignment is appended to the same attributes, so the two canvases differ in nothing else.
  Paint((effects + u" effectvalign=\"top\"").c_str(), top);
  Canvas bottom(kWidth, kHeight);
  Paint((effects + u" effectvalign=\"bottom\"").c_str(), bottom);
  const RECT at_top = BoundsOf(top, Bluish);
  const RECT at_bottom = BoundsOf(bottom, Bluish);
  // The text rectangle runs from 5 to 55. The ink must start within 10 pixels of its top here, and
  // end within 10 pixels of its bottom below.
  EXPECT_LT(at_top.top, 15) << ToString(at_top);
  EXPECT_GT(at_bottom.bottom, 45) << ToString(at_bottom);
  EXPECT_LE(at_bottom.bottom, 55) << ToString(at_bottom);
}

TEST_F(LabelPaintTest, FocusEventsSetTheFlagWithoutARepaint) {
  auto* label = control_test::PlacedAt(new CLabelUI(), RECT{10, 10, 110, 40});
  ASSERT_TRUE(static_cast<CContainerUI*>(manager().Root())->AddChild(label));
  PumpManaged();
  // This clears whatever update region is left after the pump, so a non-empty one later can only
  // come from the focus change.
  ValidateRect(window(), nullptr);
  manager().SetFocus(label);
  EXPECT_TRUE(label->HasFocus());
  EXPECT_FALSE(GetUpdateRect(window(), nullptr, FALSE));
  manager().SetFocus(nullptr);
  EXPECT_FALSE(label->HasFocus());
  EXPECT_FALSE(GetUpdateRect(window(), nullptr, FALSE));
}

// The font index whose line is `height` pixels high (tmHeight), registered
// on the manager; -1 when no size gives one.
int FontOfLineHeight(CWindowManagerUI& manager, int height) {
  // `height` is a sufficient upper limit because tmHeight includes the internal leading on top of
  // the character height. Sizes that do not match stay registered, so the index found need not be
  // 0.
  for (int size = 8; size <= height; ++size) {
    // After a failure the last index would belong to another font, so the size is skipped.
    if (manager.RegisterFont(u"Arial", size, false, false, false) == nullptr) continue;
    const int index = manager.FontCount() - 1;
    if (manager.FontInfoAt(index).metrics.tmHeight == height) return index;
  }
  return -1;
}

TEST_F(LabelPaintTest, ALabelIsItsLinePlusFourHighAndAButtonItsLinePlusEight) {
  // The classic system face has a size whose line is 16 pixels high.
  WindowManagerTesting::SetPlatformMajorVersionForTest(5);
  test_support::ManagedWindow classic;
  WindowManagerTesting::SetPlatformMajorVersionForTest(0);
  ASSERT_NE(classic.Create(RECT{500, 50, 600, 150}), nullptr);
  const int font = FontOfLineHeight(classic.manager(), 16);
  ASSERT_GE(font, 0) << "no font with a 16-pixel line";
  CLabelUI label;
  CButtonUI button;
  for (CLabelUI* control : {&label, static_cast<CLabelUI*>(&button)}) {
    control->AttachManager(&classic.manager(), nullptr, false);
    control->SetFont(font);
    control->SetDeclaredWidth(70);
  }
  EXPECT_EQ(label.MeasureSize(SIZE{300, 300}).cx, 70);
  // No height is declared yet, so the line decides: 16 + 4 = 20 for the label, and 16 + 8 = 24 for
  // the button.
  EXPECT_EQ(label.MeasureSize(SIZE{300, 300}).cy, 20);
  EXPECT_EQ(button.MeasureSize(SIZE{300, 300}).cx, 70);
  EXPECT_EQ(button.MeasureSize(SIZE{300, 300}).cy, 24);
  // A declared height replaces the computed one and gets no extra 4 or 8, so both controls answer
  // 33.
  label.SetDeclaredHeight(33);
  button.SetDeclaredHeight(33);
  EXPECT_EQ(label.MeasureSize(SIZE{300, 300}).cy, 33);
  EXPECT_EQ(button.MeasureSize(SIZE{300, 300}).cy, 33);
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class LabelBadValueTest : public LabelPaintTest, public ::testing::WithParamInterface<const WCHAR*> {};

TEST_P(LabelBadValueTest, PaintsNothingOutsideTheLabel) {
  Font(16);
  // The label sits inside a larger canvas, so that drawing outside it shows.
  Canvas canvas(kWidth + 40, kHeight + 40);
  // Both passes draw on the same canvas, so the single check after the loop covers the plain text
  // and the effects together.
  for (const WCHAR* effects : {u"", u" enabledeffect=\"true\" enabledstroke=\"true\" strokecolor=\"#FFFF0000\" "
                                    u"enabledshadow=\"true\" textshadowcolora=\"#FF00FF00\""}) {
    CLabelUI label;
    label.AttachManager(&manager(), nullptr, false);
    label.SetPosition(CUIRect(20, 20, 20 + kWidth, 20 + kHeight));
    label.ApplyAttributeString((std::u16string(u"text=\"Hello world\" ") + GetParam() + effects).c_str());
    // The paint rectangle is the whole canvas, so it does not itself confine the drawing to the
    // label.
    label.Paint(canvas.dc(), CUIRect(0, 0, kWidth + 40, kHeight + 40));
    // The result is not checked; the call only has to cope with a negative available size.
    label.MeasureSize(SIZE{-5, -5});
  }
  const RECT ink = InkBounds(canvas);
  // Some values leave no room for text, such as a padding of 300 on each side of a 200 by 60
  // label. No ink is a valid result.
  if (!test_support::IsEmpty(ink)) {
    // One pixel of slack on each side allows for the outline, so the ink may cover (19, 19)-(221,
    // 81).
    EXPECT_GE(ink.left, 20 - 1) << ToString(ink);
    EXPECT_GE(ink.top, 20 - 1) << ToString(ink);
    EXPECT_LE(ink.right, 20 + kWidth + 1) << ToString(ink);
    EXPECT_LE(ink.bottom, 20 + kHeight + 1) << ToString(ink);
  }
}

// 99999999999 does not fit in 32 bits. The cases are named by index, Case0 to Case9, because test
// names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelBadValueTest,
    ::testing::Values(u"font=\"99999999999\"", u"font=\"-7\"", u"textpadding=\"300,300,300,300\"",
                      u"textpadding=\"-99999999999,-99999999999,99999999999,99999999999\"",
                      u"textpadding=\"99999999999,99999999999,-99999999999,-99999999999\"",
                      u"textcolor=\"#nothex\" disabledtextcolor=\"banana\" textcolor1=\"#\"",
                      u"gradientlength=\"-99999999999\" gradientangle=\"99999999999\"",
                      u"shadowoffset=\"99999999999,-180\" rhaa=\"99999999999\"", u"align=\"\" effectalign=\"\"",
                      u"multiline=\"true\" align=\"left+top\" textpadding=\"0,99999999999,0,0\""),
    [](const ::testing::TestParamInfo<const WCHAR*>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace SkinUI::manager_test
