// CSkinRenderer::PaintFormattedText on a canvas: that text is drawn at all,
// in its colour and only inside the rectangle; measuring; what it gives back
// of the context and the links; the alignment of the whole text; the hovered
// link; and the inputs that draw nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/HeadlessSession.h"
#include "tests/ui/render/TextTestSupport.h"
#include "ui/render/SkinRenderer.h"
#include "win32/kernel.h"
#include "win32/user.h"

namespace text_test {
namespace {

using test_support::kPaper;
using SkinUI::CSkinRenderer;
using SkinUI::CUIRect;
using SkinUI::CUIString;
using SkinUI::CWindowManagerUI;

// Paints marked-up text through CSkinRenderer::PaintFormattedText and judges the result in two
// ways: by counting canvas pixels, and by comparing the rectangles, texts and count that the call
// writes back. Expected positions are not fixed numbers but are computed from font measurements,
// so SetUp first makes the links' font available. The link arrays carry data in both directions: a
// paint reads the rectangles and texts of the previous one to find the hovered link, then
// overwrites them. The tests that repeat a paint therefore refill the canvas, and either set up
// the arrays or keep them on purpose.
class TextFormattedPaintTest : public TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    Lay(u"<u>x</u>", {0, 0, 100, 100}, 0);  // the links' font, to measure with
  }

  // Pixels inside `rect` whose red, green and blue are each within 0x40 of
  // those of `rgb`: text is antialiased, so few of its pixels are exact.
  int CountColor(const RECT& rect, std::uint32_t rgb) const {
    // The comparison is strict and works per channel, and the top byte is ignored. Against 0xFF a
    // channel of 0xC0 counts (difference -0x3F), while 0xBF does not (-0x40).
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) {
        const std::uint32_t pixel = canvas_.At(x, y);
        bool near = true;
        for (int shift : {0, 8, 16}) {
          const int difference = static_cast<int>((pixel >> shift) & 0xFF) - static_cast<int>((rgb >> shift) & 0xFF);
          near = near && difference < 0x40 && difference > -0x40;
        }
        count += near;
      }
    }
    return count;
  }
  // Pixels that are not paper outside `rect`.
  int CountOutside(const RECT& rect) const {
    // Here the match with the paper colour is exact, so even a faint antialiased pixel counts. An
    // empty rectangle such as {0, 0, 0, 0} has no inside, which makes this a check of the whole
    // canvas.
    int count = 0;
    for (int y = 0; y < canvas_.height(); ++y) {
      for (int x = 0; x < canvas_.width(); ++x) {
        const bool inside = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
        if (!inside && canvas_.At(x, y) != kPaper) ++count;
      }
    }
    return count;
  }

  // Links are drawn underlined, so their widths have to be measured with this variant and not with
  // the default font. The lookup relies on the layout done in SetUp.
  int Underlined(const std::u16string& text) { return Width(Variant(false, true, false), text); }
  int H() { return LineHeight(DefaultFont().font); }

  // Paints `text` with room for two links; returns the first one's rectangle.
  CUIRect PaintWithLink(const std::u16string& text, RECT rect, UINT format) {
    // There is one slot more than the single link expected. A link split over two lines would fill
    // both and fail the count check instead of being cut off by the capacity.
    CUIRect links[2];
    CUIString texts[2];
    int count = 2;
    CSkinRenderer::PaintFormattedText(canvas_.dc(), manager_.get(), rect, text.c_str(), 0xFF000000, links, texts,
                                      &count, format);
    EXPECT_EQ(count, 1);
    return links[0];
  }
};

TEST_F(TextFormattedPaintTest, DrawsTextInItsColourOnlyInsideTheRectangle) {
  // At 50 by 20 pixels this is too small for the text, so the check outside the rectangle really
  // tests clipping. The colour passed has 0x80 in its top byte, yet pixels near full red are
  // expected. Without DT_CALCRECT the rectangle must come back unchanged.
  RECT rect{10, 10, 60, 30};
  CSkinRenderer::PaintFormattedText(canvas_.dc(), manager_.get(), rect, u"Hello <c #FF00FF00>green</c> and more",
                                    0x80FF0000, nullptr, nullptr, nullptr, DT_WORDBREAK);
  EXPECT_GT(CountColor(rect, 0xFF0000), 0) << "no red text";
  EXPECT_GT(CountColor(rect, 0x00FF00), 0) << "no green text";
  EXPECT_EQ(CountOutside(rect), 0);
  EXPECT_TRUE(SameRect(rect, {10, 10, 60, 30}));
}

TEST_F(TextFormattedPaintTest, SelectedTextIsDrawnOverTheSelectedBackground) {
  manager_->SetSelectedBackColor(0xFF00FFFF);
  RECT rect{10, 10, 200, 60};
  CSkinRenderer::PaintFormattedText(canvas_.dc(), manager_.get(), rect, u"<s>ab</s>cd", 0xFFFF0000, nullptr, nullptr,
                                    nullptr, 0);
  // The selection is expected to end exactly where the measured width of its text ends. Inside the
  // cell more background pixels are required than one row holds, but not a full cell, because the
  // glyphs cover some of them. To the right of it, under the unselected text, there must be none.
  const int selected_right = 10 + Width(DefaultFont().font, u"ab");
  const RECT cell{10, 10, selected_right, 10 + Metrics(DefaultFont().font).tmHeight};
  EXPECT_GT(CountColor(cell, 0x00FFFF), cell.right - cell.left) << "no selection background";
  EXPECT_EQ(CountColor({selected_right, 10, 200, 60}, 0x00FFFF), 0);
  EXPECT_EQ(CountOutside(rect), 0);
}

TEST_F(TextFormattedPaintTest, InlineImagesAreDrawn) {
  // The line begins at y = 10, so the frame's top is 10 + (20 - 10) / 2 = 15 and its bottom 25. It
  // spans x = 10 to 22, and nothing else may be painted.
  RECT rect{10, 10, 200, 60};
  CSkinRenderer::PaintFormattedText(canvas_.dc(), manager_.get(), rect, u"<y 20><i red.png>", 0xFF000000, nullptr,
                                    nullptr, nullptr, 0);
  // A 12 x 10 frame centred on a 20-pixel line.
  EXPECT_EQ(canvas_.Mismatches({10, 15, 22, 25}, 0xFFFF0000), "");
  EXPECT_EQ(CountOutside({10, 15, 22, 25}), 0);
}

TEST_F(TextFormattedPaintTest, MeasuringDrawsNothingAndReportsTheExtent) {
  // Measuring keeps the left and top and replaces the right and bottom. The second line, with its
  // 12-pixel image, is expected to be no wider than the first, which is why the first line's width
  // alone gives the right edge. The image is 10 high and leaves the line height as it is.
  RECT rect{10, 20, 200, 300};
  CSkinRenderer::PaintFormattedText(canvas_.dc(), manager_.get(), rect, u"hello<n>hi<i red.png>", 0xFF000000, nullptr,
                                    nullptr, nullptr, DT_CALCRECT);
  EXPECT_TRUE(SameRect(rect, {10, 20, 10 + Width(DefaultFont().font, u"hello"), 20 + 2 * H()}));
  EXPECT_EQ(CountOutside({0, 0, 0, 0}), 0);

  // Without a context a context of the screen measures.
  RECT again{10, 20, 200, 300};
  CSkinRenderer::PaintFormattedText(nullptr, manager_.get(), again, u"hello<n>hi", 0xFF000000, nullptr, nullptr,
                                    nullptr, DT_CALCRECT);
  EXPECT_TRUE(SameRect(again, rect));
}

TEST_F(TextFormattedPaintTest, GivesTheContextBackAsItWas) {
  HDC dc = canvas_.dc();
  LOGFONTW logical{};
  logical.lfHeight = -20;
  HFONT own_font = CreateFontIndirectW(&logical);
  HGDIOBJ original = SelectObject(dc, own_font);
  SetBkMode(dc, OPAQUE);
  SetTextColor(dc, RGB(1, 2, 3));
  SetBkColor(dc, RGB(4, 5, 6));
  // This clip is larger than the rectangle painted into. If the painter left its own narrower clip
  // behind, the clip box read afterwards would be smaller than the one set here.
  IntersectClipRect(dc, 5, 5, 150, 100);
  RECT rect{10, 10, 100, 60};
  // None of the tags is closed, so the text ends with bold, selection, colour and font still in
  // force. Restoring the context must not depend on closing tags.
  CSkinRenderer::PaintFormattedText(dc, manager_.get(), rect, u"<b><s><c #FF00FF00><f Tahoma 20>unclosed", 0xFF000000,
                                    nullptr, nullptr, nullptr, DT_WORDBREAK);
  // SelectObject returns the font that was selected until now, which shows that the painter put it
  // back. The same call takes own_font out of the context, as it must be before DeleteObject.
  EXPECT_EQ(SelectObject(dc, original), own_font);
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
  EXPECT_EQ(GetBkColor(dc), RGB(4, 5, 6));
  RECT clip{};
  GetClipBox(dc, &clip);
  EXPECT_TRUE(SameRect(clip, {5, 5, 150, 100}));
  DeleteObject(own_font);
}

TEST_F(TextFormattedPaintTest, DrawsNothingWithoutManagerTextOrRoom) {
  // The arrays and the count start out filled, so a count of 0 afterwards shows that the early
  // exit clears it and does not leave the caller with links of an earlier paint.
  CUIRect links[1] = {CUIRect(1, 2, 3, 4)};
  CUIString texts[1];
  struct {
    const char* name;
    bool manager;
    const char16_t* text;
    RECT rect;
  } cases[] = {{"no manager", false, u"x", {10, 10, 100, 60}},
               {"no text", true, nullptr, {10, 10, 100, 60}},
               {"no width", true, u"<a>x</a>", {10, 10, 10, 60}},
               {"no height", true, u"<a>x</a>", {10, 60, 100, 10}}};
  // The third rectangle has a width of 0, and the fourth runs from 60 back to 10, a negative
  // height. Each case goes through measuring and then drawing, and the rectangle has to survive
  // both, even with DT_CALCRECT.
  for (const auto& c : cases) {
    RECT rect = c.rect;
    int count = 1;
    CSkinRenderer::PaintFormattedText(canvas_.dc(), c.manager ? manager_.get() : nullptr, rect, c.text, 0xFF000000,
                                      links, texts, &count, DT_CALCRECT);
    CSkinRenderer::PaintFormattedText(canvas_.dc(), c.manager ? manager_.get() : nullptr, rect, c.text, 0xFF000000,
                                      links, texts, &count, 0);
    EXPECT_EQ(count, 0) << c.name;
    EXPECT_TRUE(SameRect(rect, c.rect)) << c.name;
  }
  EXPECT_EQ(CountOutside({0, 0, 0, 0}), 0);
}

TEST_F(TextFormattedPaintTest, HandsBackTheLinksItDrew) {
  CUIRect links[2];
  CUIString texts[2];
  // On entry the count is the capacity, on return the number of links recorded. The text has three
  // links, so the third finds no slot and the count stays at 2.
  int count = 2;
  RECT rect{10, 10, 200, 60};
  CSkinRenderer::PaintFormattedText(canvas_.dc(), manager_.get(), rect, u"ab<a go>link</a><a 2>x</a><a 3>y</a>",
                                    0xFF000000, links, texts, &count, 0);
  ASSERT_EQ(count, 2);
  const int left = 10 + Width(DefaultFont().font, u"ab");
  EXPECT_TRUE(SameRect(links[0], {left, 10, left + Underlined(u"link"), 10 + H()}));
  EXPECT_EQ(Utf8(texts[0].Data()), "go");
  EXPECT_EQ(Utf8(texts[1].Data()), "2");
}

TEST_F(TextFormattedPaintTest, TheLinkUnderTheLastMousePointShowsTheHoverColour) {
  manager_->SetLinkTextColor(0xFF0000FF);
  manager_->SetLinkHoverTextColor(0xFF00FF00);
  // Before any mouse message the last mouse point is (-1, -1).
  const RECT under{-10, -10, 10, 10};
  const RECT elsewhere{50, 50, 60, 60};
  struct {
    RECT previous;
    std::uint32_t expected;
    std::uint32_t absent;
  } cases[] = {{under, 0x00FF00, 0x0000FF}, {elsewhere, 0x0000FF, 0x00FF00}};
  for (const auto& c : cases) {
    // Without a fresh canvas the hover colour drawn in the first case would still be there in the
    // second, where it must be absent.
    canvas_.Fill(kPaper);
    // These stand for the result of an earlier paint. The link counts as hovered when the old
    // rectangle contains the mouse point, and the text stored with it, "t", is what ties it to the
    // link now being drawn.
    CUIRect links[1] = {CUIRect(c.previous)};
    CUIString texts[1] = {CUIString(u"t")};
    int count = 1;
    RECT rect{10, 10, 200, 60};
    CSkinRenderer::PaintFormattedText(canvas_.dc(), manager_.get(), rect, u"<a t>WWW</a>", 0xFF000000, links, texts,
                                      &count, 0);
    EXPECT_EQ(count, 1);
    EXPECT_GT(CountColor(rect, c.expected), 0);
    EXPECT_EQ(CountColor(rect, c.absent), 0);
  }
}

// The two centred values differ only in rounding: kCentre subtracts half the text's width from the
// middle of the area, kCentredLine halves the spare room.
enum class Across { kLeft, kCentre, kCentredLine, kRight };
enum class Down { kTop, kCentre, kBottom };

TEST_F(TextFormattedPaintTest, TheHoverFollowsTheMouseMovesTheManagerSaw) {
  test_support::HeadlessSession session;
  HWND window = session.CreatePlainWindow(RECT{0, 0, 240, 120});
  ASSERT_NE(window, nullptr);
  {
    CWindowManagerUI manager;
    manager.AttachWindow(window);
    manager.SetLinkTextColor(0xFF0000FF);
    manager.SetLinkHoverTextColor(0xFF00FF00);
    CUIRect links[2];
    CUIString texts[2];
    const std::u16string text = u"<a one>WWW</a> <a two>WWW</a>";
    auto paint = [&] {
      canvas_.Fill(kPaper);
      int count = 2;
      RECT rect{10, 10, 200, 60};
      CSkinRenderer::PaintFormattedText(canvas_.dc(), &manager, rect, text.c_str(), 0xFF000000, links, texts, &count,
                                        0);
      EXPECT_EQ(count, 2);
    };
    paint();
    EXPECT_EQ(CountColor({0, 0, 240, 120}, 0x00FF00), 0);
    // Over the second link: the next paint shows it, and only it, hovered.
    LRESULT result = 0;
    manager.HandleMessage(WM_MOUSEMOVE, 0, MAKELPARAM(links[1].left + 1, links[1].top + 1), result);
    paint();
    EXPECT_EQ(CountColor(links[0], 0x00FF00), 0);
    EXPECT_GT(CountColor(links[1], 0x00FF00), 0);
    EXPECT_EQ(CountColor(links[1], 0x0000FF), 0);
  }
  DestroyWindow(window);
}

struct AlignCase {
  const char* name;
  UINT format;
  Across across;
  Down down;
};

constexpr RECT kArea{20, 10, 220, 90};  // 200 x 80

// Each AlignCase runs as a test of its own, with the painting and measuring helpers of the base
// fixture.
class TextWholeAlignmentTest : public TextFormattedPaintTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextWholeAlignmentTest, MovesTheWholeText) {
  const AlignCase& c = GetParam();
  // The link encloses the whole text, so its rectangle is that of the text and shows where the
  // alignment put it.
  const CUIRect link = PaintWithLink(u"<a>ab</a>", kArea, c.format);
  const LONG w = Underlined(u"ab");
  const LONG h = H();
  LONG left = kArea.left;
  // For an odd width the two ways of centring are a pixel apart. With w = 15 this gives 20 + 100 -
  // 7 = 113, while the centred line below gives 20 + 185 / 2 = 112.
  if (c.across == Across::kCentre) left = kArea.left + 200 / 2 - w / 2;
  if (c.across == Across::kCentredLine) left = kArea.left + (200 - w) / 2;
  if (c.across == Across::kRight) left = kArea.right - w;
  LONG top = kArea.top;
  if (c.down == Down::kCentre) top = kArea.top + 80 / 2 - h / 2;
  if (c.down == Down::kBottom) top = kArea.bottom - h;
  EXPECT_TRUE(SameRect(link, {left, top, left + w, top + h}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextWholeAlignmentTest,
    ::testing::Values(AlignCase{"LeftTop", DT_SINGLELINE, Across::kLeft, Down::kTop},
                      AlignCase{"CentreSingleLine", DT_SINGLELINE | DT_CENTER, Across::kCentre, Down::kTop},
                      AlignCase{"RightSingleLine", DT_SINGLELINE | DT_RIGHT, Across::kRight, Down::kTop},
                      AlignCase{"VerticalCentre", DT_SINGLELINE | DT_VCENTER, Across::kLeft, Down::kCentre},
                      AlignCase{"Bottom", DT_SINGLELINE | DT_BOTTOM, Across::kLeft, Down::kBottom},
                      // Lines of multi-line text are placed one by one.
                      AlignCase{"CentredLines", DT_CENTER, Across::kCentredLine, Down::kTop},
                      AlignCase{"RightLinesAtTheBottom", DT_RIGHT | DT_BOTTOM, Across::kRight, Down::kBottom}),
    [](const ::testing::TestParamInfo<AlignCase>& info) { return std::string(info.param.name); });

TEST_F(TextFormattedPaintTest, SingleLineTextWiderThanTheRectangleStartsAtItsLeft) {
  // The ellipsis fills the line up to the right edge, so the text is as wide as the 40-pixel
  // rectangle and centring has nothing to shift. Centring by the uncut width would put the start
  // left of 20.
  const CUIRect link = PaintWithLink(u"<a>aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa</a>", {20, 10, 60, 40},
                                     DT_SINGLELINE | DT_CENTER | DT_END_ELLIPSIS);
  EXPECT_EQ(link.left, 20);
  EXPECT_EQ(link.right, 60);
}

TEST_F(TextFormattedPaintTest, BottomAlignedTextIsMeasuredAsItWraps) {
  // Two lines at this width: the second ends at the bottom edge.
  const int right = 20 + Width(DefaultFont().font, u"aaaa ") + 2;
  const CUIRect link = PaintWithLink(u"aaaa <a>bbbb</a>", {20, 10, right, 90}, DT_WORDBREAK | DT_BOTTOM);
  EXPECT_EQ(link.bottom, 90);
  EXPECT_EQ(link.top, 90 - H());
}

}  // namespace
}  // namespace text_test
