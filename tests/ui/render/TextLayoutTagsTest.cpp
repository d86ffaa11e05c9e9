// TextLayout: what each tag does to the fonts, colours, selection and pen,
// read from where the layout places each piece.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/render/TextTestSupport.h"

namespace text_test {
namespace {

using SkinUI::TextItem;
using SkinUI::TextItemKind;
using SkinUI::TextLayout;

// As large as the fixture's 240 x 120 canvas, so the short texts below fit without wrapping.
constexpr RECT kWide{0, 0, 240, 120};

class TextLayoutTagsTest : public TextTest {
 protected:
  // The one line of `text` laid out without wrapping.
  const SkinUI::TextLine& OneLine(const std::u16string& text) {
    // The returned line belongs to a layout the fixture keeps until TearDown, so it stays valid
    // when a test lays out more text.
    const TextLayout& layout = Lay(text, kWide, DT_SINGLELINE);
    EXPECT_EQ(layout.Lines().size(), 1u);
    return layout.Lines().front();
  }
};

// The layout has to come first: Variant just looks fonts up, and the bold and italic ones exist
// because laying out the tags registered them. That is why both are asserted to be non-null before
// they measure anything.
TEST_F(TextLayoutTagsTest, StyleTagsUseVariantsOfTheDefaultFontInBothBracketStyles) {
  const std::u16string text = u"<b>bold</b> and {i}italic{/i}";
  const SkinUI::TextLine& line = OneLine(text);
  HFONT bold = Variant(true, false, false);
  HFONT italic = Variant(false, false, true);
  HFONT plain = DefaultFont().font;
  ASSERT_NE(bold, nullptr);
  ASSERT_NE(italic, nullptr);
  // The blank after a tag stands by itself.
  const int bold_width = Width(bold, u"bold");
  // Measured in the plain font, since the bold has been closed by then. The pen goes from 0 over
  // "bold" to bold_width, over the blank to bold_width + blank, and over "and " to the start of
  // "italic".
  const int blank = Width(plain, u" ");
  EXPECT_EQ(Items(line, text), (std::vector<Placed>{{"bold", 0, 0},
                                                    {" ", bold_width, 0},
                                                    {"and ", bold_width + blank, 0},
                                                    {"italic", bold_width + blank + Width(plain, u"and "), 0}}));
  ASSERT_EQ(line.items.size(), 4u);
  EXPECT_EQ(line.items[0].font->font, bold);
  EXPECT_EQ(line.items[2].font->font, plain);
  EXPECT_EQ(line.items[3].font->font, italic);
}

TEST_F(TextLayoutTagsTest, LeavingItalicMovesThePenByHalfTheSpacesTrailingWidth) {
  const std::u16string text = u"<i>it</i>x";
  const SkinUI::TextLine& line = OneLine(text);
  HFONT italic = Variant(false, false, true);
  ASSERT_NE(italic, nullptr);
  // The width is read from the font selected in the context, so the italic font goes in for the
  // call and the previous one comes back afterwards.
  HGDIOBJ previous = SelectObject(canvas_.dc(), italic);
  ABC space{};
  ASSERT_TRUE(GetCharABCWidthsW(canvas_.dc(), u' ', u' ', &space));
  SelectObject(canvas_.dc(), previous);
  // Half of 1 is 0 in integer division, so with a smaller width the test could not tell a moved
  // pen from one left alone. With 5, "x" would start 2 pixels after "it".
  ASSERT_GT(space.abcC, 1);
  EXPECT_EQ(Items(line, text), (std::vector<Placed>{{"it", 0, 0}, {"x", Width(italic, u"it") + space.abcC / 2, 0}}));
}

TEST_F(TextLayoutTagsTest, EscapesAndUnknownBracketsDrawAsText) {
  // In order: "a", an escaped "{", "b", an escaped "<", "c", an escaped "}", an escaped ">", and
  // "<B>", which stays text because its letter is upper case.
  const std::u16string text = u"a<{>b{<}c<}>{>}<B>";
  const SkinUI::TextLine& line = OneLine(text);
  std::string shown;
  SkinUI::TextCoord x = 0;
  // How the text is split into items is left open. The loop joins the items and checks that each
  // starts where the one before it ended, so a gap or an overlap fails as surely as a wrong
  // character.
  for (const Placed& placed : Items(line, text)) {
    shown += placed.text;
    EXPECT_EQ(placed.x, x) << placed.text;
    // Copying char by char into UTF-16 is enough here because the text is pure ASCII.
    x += Width(DefaultFont().font, std::u16string(placed.text.begin(), placed.text.end()));
  }
  EXPECT_EQ(shown, "a{b<c}><B>");
}

TEST_F(TextLayoutTagsTest, ColourTagsStackOverTheColourArgument) {
  // "b" is red, "c" is green, and the first closing tag brings back red for "d", the second the
  // argument for "e". The six digits of 00ff00 leave the alpha byte at zero, while the eight of
  // #FFFF0000 set it.
  const std::u16string text = u"a<c #FFFF0000>b<c 00ff00>c</c>d</c>e</c>f";
  const SkinUI::TextLine& line = OneLine(text);
  std::vector<DWORD> colors;
  for (const TextItem& item : line.items) colors.push_back(item.color);
  // The argument is 0xFF102030; an unmatched closing tag changes nothing.
  EXPECT_EQ(colors, (std::vector<DWORD>{0xFF102030, 0xFFFF0000, 0x0000FF00, 0xFFFF0000, 0xFF102030, 0xFF102030}));
}

TEST_F(TextLayoutTagsTest, FontTagsTakeAnIndexOrAFaceWithSizeAndStyles) {
  // The two registrations take the indexes 0 and 1 that the tags below name. They differ in size
  // and weight, so a mixed-up index shows up as a different handle.
  HFONT first = manager_->RegisterFont(u"Tahoma", 9, false, false, false);
  HFONT second = manager_->RegisterFont(u"Tahoma", 10, true, false, false);
  ASSERT_NE(second, nullptr);
  const std::u16string text = u"<f 1>a</f><f 0>b</f><f 7>c</f><f 宋体 14 BOLD underline>d</f><f Tahoma>e</f>";
  // Counted after the two registrations above, so the difference covers just what the layout adds:
  // the font of size 14 and the plain Tahoma of size 10. The index tags add nothing, not even the
  // one out of range.
  const int fonts_before = manager_->FontCount();
  const SkinUI::TextLine& line = OneLine(text);
  ASSERT_EQ(line.items.size(), 5u);
  EXPECT_EQ(line.items[0].font->font, second);
  EXPECT_EQ(line.items[1].font->font, first);
  EXPECT_EQ(line.items[2].font->font, DefaultFont().font);  // out of range
  // The style words are accepted in either case, "BOLD" as well as "underline", and a style that
  // is not named stays off.
  const SkinUI::TextFont& named = *line.items[3].font;
  EXPECT_EQ(named.size, 14);
  EXPECT_TRUE(named.bold);
  EXPECT_TRUE(named.underline);
  EXPECT_FALSE(named.italic);
  // Above size 10 the manager stores its system face in place of the one
  // asked for; the size defaults to 10.
  EXPECT_EQ(Utf8(named.face.Data()), Utf8(manager_->SystemFaceName().Data()));
  EXPECT_EQ(line.items[4].font->size, 10);
  EXPECT_EQ(Utf8(line.items[4].font->face.Data()), "Tahoma");
  // The font registered above as Tahoma 10 is bold, so it does not match this plain request and
  // the tag needs a font of its own.
  EXPECT_EQ(line.items[4].font->font, manager_->LookupFont(u"Tahoma", 10, false, false, false));
  EXPECT_EQ(manager_->FontCount(), fonts_before + 2);

  // Later paints find the fonts they registered.
  OneLine(text);
  EXPECT_EQ(manager_->FontCount(), fonts_before + 2);
}

TEST_F(TextLayoutTagsTest, AStyleTheFontHasAlreadyStillNestsAndCloses) {
  // The items are "a" to "g". The inner closing tag after "b" ends just the inner bold, so "c" is
  // still bold and "d" is not. The link underlines "e", and closing it leaves the underline of the
  // surrounding tag on "f"; "g" has neither.
  const std::u16string text = u"<b>a<b>b</b>c</b>d<u><a>e</a>f</u>g";
  const SkinUI::TextLine& line = OneLine(text);
  std::vector<bool> bold;
  std::vector<bool> underline;
  for (const TextItem& item : line.items) {
    bold.push_back(item.font->bold);
    underline.push_back(item.font->underline);
  }
  EXPECT_EQ(bold, (std::vector<bool>{true, true, true, false, false, false, false}));
  EXPECT_EQ(underline, (std::vector<bool>{false, false, false, false, true, true, false}));
}

TEST_F(TextLayoutTagsTest, ClosingTagsWithoutOpeningOnesLeaveTheDefaults) {
  const std::u16string text = u"</b></i></u></f></c></a></p></s>x";
  // Closing tags with nothing to close must neither fail nor produce items, so "x" is the sole
  // item, at the pen's starting position.
  const SkinUI::TextLine& line = OneLine(text);
  ASSERT_EQ(line.items.size(), 1u);
  EXPECT_EQ(line.items[0].font->font, DefaultFont().font);
  EXPECT_EQ(line.items[0].color, 0xFF102030u);
  EXPECT_EQ(line.items[0].x, 0);
}

TEST_F(TextLayoutTagsTest, UnknownTagsAreSkippedWithTheirArguments) {
  // "y" starts right after "x": neither the skipped tags nor the words inside them take up any
  // width.
  const std::u16string text = u"<z what ever>x{/z}<q>y";
  EXPECT_EQ(Items(OneLine(text), text), (std::vector<Placed>{{"x", 0, 0}, {"y", Width(DefaultFont().font, u"x"), 0}}));
}

TEST_F(TextLayoutTagsTest, RawTextDrawsTagsLiterally) {
  // Between the raw tags "<b>{/b}" is one run of text in the default font. After the closing tag
  // brackets count again, so "x" is bold.
  const std::u16string text = u"<r><b>{/b}</r><b>x</b>";
  const SkinUI::TextLine& line = OneLine(text);
  EXPECT_EQ(Items(line, text)[0].text, "<b>{/b}");
  EXPECT_EQ(line.items[0].font->font, DefaultFont().font);
  EXPECT_TRUE(line.items[1].font->bold);
}

TEST_F(TextLayoutTagsTest, SelectionToggles) {
  // A second opening tag ends the selection just as a closing one does: "d" is selected, and "{s}"
  // turns it off again for "e".
  const std::u16string text = u"a<s>b</s>c<s>d{s}e";
  std::vector<bool> selected;
  for (const TextItem& item : OneLine(text).items) selected.push_back(item.selected);
  EXPECT_EQ(selected, (std::vector<bool>{false, true, false, true, false}));
}

TEST_F(TextLayoutTagsTest, PenAndLineHeightTags) {
  const int height = LineHeight(DefaultFont().font);
  // The pen starts at 20 for "a", stands at 20 + a after it, and goes back 5 to 15 + a for "b".
  // The height tag comes after both texts and still moves them, because their vertical place
  // depends on the finished line.
  const std::u16string text = u"<x 20>a<x -5>b<y 30>";
  const SkinUI::TextLine& line = OneLine(text);
  const int a = Width(DefaultFont().font, u"a");
  // Text shares the line's bottom, which "y" moved.
  EXPECT_EQ(Items(line, text), (std::vector<Placed>{{"a", 20, 30 - height}, {"b", 15 + a, 30 - height}}));
  // The tag sets the height of the whole line to 30; it is not added to the height of the text.
  EXPECT_EQ(line.height, 30);
  // A negative height is no height.
  EXPECT_EQ(OneLine(u"<y -9>").height, 0);
}

TEST_F(TextLayoutTagsTest, ParagraphsEndLinesAndAddTheirExtraHeight) {
  const int height = LineHeight(DefaultFont().font);
  const std::u16string text = u"<p 6>one</p>two<p>three";
  // Laid out without DT_SINGLELINE, because here the paragraph tags have to start new lines.
  const TextLayout& layout = Lay(text, kWide, 0);
  ASSERT_EQ(layout.Lines().size(), 3u);
  // At the line's start the paragraph raises the line it is on.
  EXPECT_EQ(layout.Lines()[0].height, 6 + height);
  EXPECT_EQ(Items(layout.Lines()[0], text), (std::vector<Placed>{{"one", 0, 6}}));
  EXPECT_EQ(Items(layout.Lines()[1], text), (std::vector<Placed>{{"two", 0, 6 + height}}));
  // The second paragraph tag has no number and adds no height. The first line takes 6 + height and
  // the second takes height, which puts the third at 6 + 2 * height.
  EXPECT_EQ(Items(layout.Lines()[2], text), (std::vector<Placed>{{"three", 0, 6 + 2 * height}}));
}

TEST_F(TextLayoutTagsTest, TallerFontsRaiseTheLineAndShareItsBottom) {
  const std::u16string text = u"a<f Tahoma 30>B</f>c";
  const SkinUI::TextLine& line = OneLine(text);
  // The font is stored under the face the manager chose for this size, so the lookup asks for that
  // face and not for the "Tahoma" written in the tag.
  HFONT big = manager_->LookupFont(manager_->RegisteredFaceFor(u"Tahoma", 30).Data(), 30, false, false, false);
  ASSERT_NE(big, nullptr);
  const int big_height = LineHeight(big);
  const int small_height = LineHeight(DefaultFont().font);
  // Were both fonts equally tall, the offsets below would be 0 and would prove nothing.
  ASSERT_GT(big_height, small_height);
  EXPECT_EQ(line.height, big_height);
  const std::vector<Placed> items = Items(line, text);
  ASSERT_EQ(items.size(), 3u);
  // Texts before and after the tall one go down by the difference in height. With line heights of
  // 36 and 14, "a" and "c" would sit at y 22 and "B" at 0.
  EXPECT_EQ(items[0].y, big_height - small_height);
  EXPECT_EQ(items[1].y, 0);
  EXPECT_EQ(items[2].y, big_height - small_height);
}

}  // namespace
}  // namespace text_test
