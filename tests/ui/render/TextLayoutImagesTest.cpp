// TextLayout's inline images: how the tag names the image and its frame,
// where the frame goes on the line, and what happens when it does not fit
// or does not exist.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/render/TextTestSupport.h"
#include "ui/render/SkinImage.h"

namespace text_test {
namespace {

using SkinUI::TextItem;
using SkinUI::TextItemKind;
using SkinUI::TextLayout;

// Lays out short texts with image tags and inspects the resulting items without painting them. An
// image becomes an item on the line like a run of text, with a position and a frame cut from the
// image file, and the tests follow it from the tag's arguments to the line it ends up on. Text
// around the image shows how much room it took. Expected positions are built from the default
// font's widths and line height, together with the fixed sizes of the test images.
class TextLayoutImagesTest : public TextTest {
 protected:
  int W(const std::u16string& text) { return Width(DefaultFont().font, text); }
  int H() { return LineHeight(DefaultFont().font); }
};

// The expected frame of one tag: its left edge within the image and its size, all in pixels.
struct FrameCase {
  const char* name;
  std::u16string tag;
  int left;
  int width;
  int height;
};

class TextImageFrameTest : public TextLayoutImagesTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(TextImageFrameTest, TakesTheFrameTheTagNames) {
  const FrameCase& c = GetParam();
  const TextLayout& layout = Lay(c.tag, {0, 0, 200, 100}, 0);
  // These sizes are asserted, not just expected, because the lines below index into both lists.
  ASSERT_EQ(layout.Lines().size(), 1u);
  ASSERT_EQ(layout.Lines()[0].items.size(), 1u);
  const TextItem& item = layout.Lines()[0].items[0];
  ASSERT_EQ(item.kind, TextItemKind::kImage);
  ASSERT_NE(item.image, nullptr);
  EXPECT_EQ(item.frame_left, c.left);
  EXPECT_EQ(item.frame_width, c.width);
  EXPECT_EQ(item.frame_height, c.height);
}

// The arguments after the name are the number of frames side by side and the index of one, counted
// from 0. The strip is 24 pixels wide: three frames are 24 / 3 = 8 wide, so index 2 starts at 16,
// and with two frames index 1 starts at 12. Index 3 of three is out of range and falls back to 0.
INSTANTIATE_TEST_SUITE_P(Cases, TextImageFrameTest,
                         ::testing::Values(FrameCase{"WholeImage", u"<i red.png>", 0, 12, 10},
                                           FrameCase{"ThirdOfThree", u"<i strip.png 3 2>", 16, 8, 6},
                                           FrameCase{"IndexOutOfRangeIsTheFirst", u"<i strip.png 3 3>", 0, 8, 6},
                                           FrameCase{"NegativeIndexIsTheFirst", u"{i strip.png 3 -1}", 0, 8, 6},
                                           FrameCase{"CountBelowOneIsOne", u"<i strip.png 0 0>", 0, 24, 6},
                                           FrameCase{"ImageStringPairs", u"<i file='strip.png' 3 1>", 8, 8, 6},
                                           FrameCase{"PairsAnywhereInTheArguments", u"<i x 2 1 file='strip.png'>", 12,
                                                     12, 6}),
                         [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

TEST_F(TextLayoutImagesTest, AFrameSitsOnTheLineCentredWhenLowerThanIt) {
  const std::u16string text = u"a<i red.png>b";
  const TextLayout& layout = Lay(text, {4, 2, 200, 100}, 0);
  ASSERT_EQ(layout.Lines().size(), 1u);
  // The centring only applies to a frame lower than the line. With a line height of 10 or less the
  // expected position below would mean nothing.
  ASSERT_GT(H(), 10);
  // The spare height is halved downwards and that half stays below the frame, so an odd pixel goes
  // above it. For a line height of 15 the result is 2 + 15 - 10 - 2 = 5: three pixels above, two
  // below.
  const int image_y = 2 + H() - 10 - (H() - 10) / 2;
  EXPECT_EQ(Items(layout.Lines()[0], text),
            (std::vector<Placed>{{"a", 4, 2}, {"[image]", 4 + W(u"a"), image_y}, {"b", 4 + W(u"a") + 12, 2}}));
  EXPECT_EQ(layout.Lines()[0].height, H());
}

TEST_F(TextLayoutImagesTest, ATallerFrameRaisesTheLine) {
  const std::u16string text = u"a<i tall.png>";
  const TextLayout& layout = Lay(text, {0, 0, 200, 100}, DT_CALCRECT);
  // The frame is 40 high and sets the line's height. The text keeps its place at the bottom of the
  // line, so its top moves down to 40 - H(), while the image begins at 0.
  EXPECT_EQ(layout.Lines()[0].height, 40);
  EXPECT_EQ(Items(layout.Lines()[0], text), (std::vector<Placed>{{"a", 0, 40 - H()}, {"[image]", W(u"a"), 0}}));
  EXPECT_TRUE(SameRect(layout.Extent(), {0, 0, W(u"a") + 6, 40}));
}

TEST_F(TextLayoutImagesTest, AFrameThatDoesNotFitBeginsTheNextLine) {
  const std::u16string text = u"aaaa<i red.png>b";
  // Five pixels remain after the text, too few for the 12-pixel frame.
  const RECT narrow{0, 0, W(u"aaaa") + 5, 100};
  const TextLayout& wrapped = Lay(text, narrow, 0);
  ASSERT_EQ(wrapped.Lines().size(), 2u);
  EXPECT_EQ(Items(wrapped.Lines()[1], text)[0].text, "[image]");
  EXPECT_EQ(Items(wrapped.Lines()[1], text)[0].x, 0);

  // Single-line text takes it where it is; so does a line's left edge.
  const TextLayout& single = Lay(text, narrow, DT_SINGLELINE);
  ASSERT_EQ(single.Lines().size(), 1u);
  EXPECT_EQ(Items(single.Lines()[0], text)[1].text, "[image]");
  // The frame is wider than the whole line, but it already stands at the left edge. The next line
  // would be just as narrow, so moving it on would never place it.
  const TextLayout& at_edge = Lay(u"<i red.png>", {0, 0, 5, 100}, 0);
  EXPECT_EQ(at_edge.Lines()[0].items.size(), 1u);
}

TEST_F(TextLayoutImagesTest, AMissingImageTakesNoRoom) {
  // All three ways of naming an image are tried: the bare name, the file pair and the resource
  // pair. Each must leave neither an item nor a gap, so the letters follow one another as in plain
  // text.
  const std::u16string text = u"<i missing.png>a<i file='missing.png'>b<i res='129' restype='PNG'>c";
  const TextLayout& layout = Lay(text, {0, 0, 200, 100}, 0);
  EXPECT_EQ(Items(layout.Lines()[0], text), (std::vector<Placed>{{"a", 0, 0}, {"b", W(u"a"), 0}, {"c", W(u"ab"), 0}}));
}

TEST_F(TextLayoutImagesTest, TheItalicTagWithoutArgumentsIsNoImage) {
  // A blank after the tag's name is not yet an argument, so both spellings switch to italic. Two
  // items also show that neither tag left an image behind.
  const TextLayout& layout = Lay(u"<i >x</i>{i}y{/i}", {0, 0, 200, 100}, 0);
  ASSERT_EQ(layout.Lines()[0].items.size(), 2u);
  EXPECT_TRUE(layout.Lines()[0].items[0].font->italic);
  EXPECT_TRUE(layout.Lines()[0].items[1].font->italic);
}

}  // namespace
}  // namespace text_test
