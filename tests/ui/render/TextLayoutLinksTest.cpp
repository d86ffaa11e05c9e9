// TextLayout's links: their colours and fonts, the rectangles recorded for
// them (one per line they cover), the capacity, and the hovered link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/render/TextTestSupport.h"

namespace text_test {
namespace {

using SkinUI::CUIString;
using SkinUI::TextLayout;

class TextLayoutLinksTest : public TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    // Registers the underlined variant that links use, to measure with.
    Lay(u"<u>x</u>", {0, 0, 100, 100}, 0);
  }
  int Underlined(const std::u16string& text) {
    HFONT underlined = Variant(false, true, false);
    EXPECT_NE(underlined, nullptr);
    return Width(underlined, text);
  }
  int H() { return LineHeight(DefaultFont().font); }

  static std::vector<std::string> Texts(const TextLayout& layout) {
    std::vector<std::string> texts;
    for (const SkinUI::TextLink& link : layout.Links()) texts.push_back(Utf8(link.text.Data()));
    return texts;
  }
};

TEST_F(TextLayoutLinksTest, ALinkIsDrawnUnderlinedInTheLinkColourEvenWithoutRoom) {
  const TextLayout& layout = Lay(u"<a>text</a>x", {0, 0, 200, 100}, 0, 0);
  EXPECT_TRUE(layout.Links().empty());
  const auto& items = layout.Lines()[0].items;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].color, manager_->LinkTextColor());
  EXPECT_TRUE(items[0].font->underline);
  // After the link its colour and font are gone again.
  EXPECT_EQ(items[1].color, 0xFF102030u);
  EXPECT_FALSE(items[1].font->underline);
}

TEST_F(TextLayoutLinksTest, ALinkRecordsTheRectangleOfItsText) {
  const TextLayout& layout = Lay(u"ab<a>text</a>cd", {3, 5, 200, 100}, 0, 1);
  ASSERT_EQ(layout.Links().size(), 1u);
  const int left = 3 + Width(DefaultFont().font, u"ab");
  EXPECT_TRUE(SameRect(layout.Links()[0].rect, {left, 5, left + Underlined(u"text"), 5 + H()}));
  EXPECT_EQ(Texts(layout), (std::vector<std::string>{""}));
  EXPECT_EQ(Texts(Lay(u"<a  go there >x</a>", {0, 0, 200, 100}, 0, 1)), (std::vector<std::string>{"go there "}));
}

TEST_F(TextLayoutLinksTest, ALinkThatWrapsTakesASlotPerLineWithTheSameText) {
  const std::u16string text = u"<a w>aaaa bbbb</a> c";
  const int right = Underlined(u"aaaa bb");
  const TextLayout& layout = Lay(text, {0, 0, right, 100}, DT_WORDBREAK, 8);
  ASSERT_EQ(layout.Lines().size(), 2u);
  ASSERT_EQ(layout.Links().size(), 2u);
  // The first part reaches to the pen at the line's end, the second starts
  // at the left edge.
  EXPECT_TRUE(SameRect(layout.Links()[0].rect, {0, 0, Underlined(u"aaaa "), H()}));
  EXPECT_TRUE(SameRect(layout.Links()[1].rect, {0, H(), Underlined(u"bbbb"), 2 * H()}));
  EXPECT_EQ(Texts(layout), (std::vector<std::string>{"w", "w"}));
}

TEST_F(TextLayoutLinksTest, ALineWithNoPartOfALinkRecordsNothingForIt) {
  // The link opens at the end of the first line; its word moves to the next.
  const std::u16string text = u"aaaa <a k>bbbb</a>";
  const int right = Width(DefaultFont().font, u"aaaa ") + 2;
  const TextLayout& layout = Lay(text, {0, 0, right, 100}, DT_WORDBREAK, 8);
  ASSERT_EQ(layout.Links().size(), 1u);
  EXPECT_TRUE(SameRect(layout.Links()[0].rect, {0, H(), Underlined(u"bbbb"), 2 * H()}));
}

TEST_F(TextLayoutLinksTest, LinksBeyondTheCapacityAreDrawnButNotRecorded) {
  const TextLayout& layout = Lay(u"<a 1>a</a><a 2>b</a><a 3>c</a>", {0, 0, 200, 100}, 0, 2);
  EXPECT_EQ(Texts(layout), (std::vector<std::string>{"1", "2"}));
  const auto& items = layout.Lines()[0].items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[2].color, manager_->LinkTextColor());
}

TEST_F(TextLayoutLinksTest, LinksWithTheHoveredTextShowTheHoverColour) {
  const CUIString hovered(u"2");
  const TextLayout& layout = Lay(u"<a 1>a</a><a 2>b</a><a 2>c</a><a>d</a>", {0, 0, 200, 100}, 0, 0, &hovered);
  std::vector<DWORD> colors;
  for (const auto& item : layout.Lines()[0].items) colors.push_back(item.color);
  const DWORD link = manager_->LinkTextColor();
  const DWORD hover = manager_->LinkHoverTextColor();
  EXPECT_EQ(colors, (std::vector<DWORD>{link, hover, hover, link}));

  // With nothing hovered, a link without text is not taken for the hovered one.
  const TextLayout& none = Lay(u"<a>d</a>", {0, 0, 200, 100}, 0, 0, nullptr);
  EXPECT_EQ(none.Lines()[0].items[0].color, link);
}

TEST_F(TextLayoutLinksTest, ALinkRectangleCoversItsWholeLine) {
  // A taller font later on the line lowers the line's bottom.
  const TextLayout& layout = Lay(u"<a>x</a><f Tahoma 30>Y</f>", {0, 0, 200, 100}, 0, 1);
  ASSERT_EQ(layout.Links().size(), 1u);
  EXPECT_EQ(layout.Links()[0].rect.bottom, layout.Lines()[0].height);
  EXPECT_GT(layout.Lines()[0].height, H());
}

TEST_F(TextLayoutLinksTest, ALinkOpenedInsideAnotherEndsTheOthersRectangle) {
  const TextLayout& layout = Lay(u"<a 1>ab<a 2>cd</a></a>e", {0, 0, 200, 100}, 0, 4);
  EXPECT_EQ(Texts(layout), (std::vector<std::string>{"1", "2"}));
  ASSERT_EQ(layout.Links().size(), 2u);
  EXPECT_EQ(layout.Links()[0].rect.right, layout.Links()[1].rect.left);
  // Both closing tags pop what their opening tags pushed.
  EXPECT_EQ(layout.Lines()[0].items.back().color, 0xFF102030u);
  EXPECT_FALSE(layout.Lines()[0].items.back().font->underline);
}

TEST_F(TextLayoutLinksTest, RectanglesFollowTheLinesAlignment) {
  const TextLayout& layout = Lay(u"<a>ab</a>", {0, 0, 200, 100}, DT_CENTER, 1, nullptr, true);
  ASSERT_EQ(layout.Links().size(), 1u);
  const int left = (200 - Underlined(u"ab")) / 2;
  EXPECT_TRUE(SameRect(layout.Links()[0].rect, {left, 0, left + Underlined(u"ab"), H()}));
  EXPECT_EQ(layout.Lines()[0].items[0].x, left);
}

}  // namespace
}  // namespace text_test
