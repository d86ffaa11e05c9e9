// TextOutW and ExtTextOutW: where the text goes, its colour and alpha, the
// background, the clip, explicit advances, underline, and the glyph cache.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/GdiLeakCheck.h"
#include "tests/support/PixelCanvas.h"
#include "tests/support/TestHooks.h"
#include "text_test_support.h"
#include "win32/gdi.h"

namespace {

using test_support::Canvas;
using GdiTest = test_support::GdiLeakCheckedTest;
using test_support::kPaper;
using test_support::PixelOf;
using text_test::Extent;
using test_support::InkBounds;
using text_test::SelectedFont;

// Mixes Latin letters, a space and Chinese characters, ten UTF-16 units in all, so one default
// draw covers both scripts.
const std::u16string kText = u"Velmora 欢迎";

class TextOutTest : public GdiTest {
 protected:
  // Passes an explicit count in UTF-16 units, not characters, and returns TextOutW's result so
  // that callers can assert on it.
  static BOOL Draw(HDC dc, int x, int y, const std::u16string& text = kText) {
    return TextOutW(dc, x, y, text.c_str(), static_cast<int>(text.size()));
  }
};

TEST_F(TextOutTest, DrawsInTheTextColourWithAlphaZero) {
  // Runs once for each row order of the bitmap. The same coordinates and expectations must hold in
  // both, so a renderer that ignores the row direction fails here.
  for (const bool bottom_up : {false, true}) {
    Canvas canvas(160, 30, bottom_up);
    // Declared after the canvas and so destroyed before it, which lets the destructor put the
    // previous font back while the canvas still exists. The other tests keep this order too.
    SelectedFont font(canvas.dc(), {u"微软雅黑", -14, FW_BOLD});
    SetBkMode(canvas.dc(), TRANSPARENT);
    SetTextColor(canvas.dc(), RGB(200, 20, 40));
    ASSERT_TRUE(Draw(canvas.dc(), 4, 6));
    int full = 0;
    for (int y = 0; y < canvas.height(); ++y) {
      for (int x = 0; x < canvas.width(); ++x) {
        const std::uint32_t pixel = canvas.At(x, y);
        if (pixel == kPaper) continue;
        ASSERT_EQ(pixel >> 24, 0u) << "drawn pixels have alpha 0 at " << x << "," << y;
        // Counts only pixels of exactly the text colour. Antialiased edges are blends and don't
        // match, so the total shows that strokes reach full coverage.
        if (pixel == PixelOf(RGB(200, 20, 40))) ++full;
      }
    }
    EXPECT_GT(full, 20) << "stems are fully covered";
    const RECT ink = InkBounds(canvas);
    EXPECT_GE(ink.left, 4);
    EXPECT_GE(ink.top, 6);
    // The right bound is exclusive. The text's advance ends at 4 + cx, and one more column is
    // allowed for an edge that spills over it.
    EXPECT_LE(ink.right, 4 + Extent(canvas.dc(), kText).cx + 1);
  }
}

TEST_F(TextOutTest, EdgesBlendTheTextColourIntoThePixels) {
  Canvas canvas(120, 30);
  canvas.Fill(0x00FFFFFF);  // white, as a GDI fill leaves it
  SelectedFont font(canvas.dc(), {u"微软雅黑", -12});
  SetBkMode(canvas.dc(), TRANSPARENT);
  SetTextColor(canvas.dc(), RGB(0, 0, 255));
  ASSERT_TRUE(Draw(canvas.dc(), 2, 2));
  bool partial = false;
  // White is (255, 255, 255) and the text (0, 0, 255), so blending lowers red and green by the
  // same amount and leaves blue alone: half coverage gives about (128, 128, 255). Pixels without
  // text pass too, as plain white.
  for (int i = 0; i < canvas.width() * canvas.height(); ++i) {
    const std::uint32_t pixel = canvas.bits()[i];
    const std::uint32_t red = (pixel >> 16) & 0xFF;
    const std::uint32_t blue = pixel & 0xFF;
    EXPECT_EQ(blue, 255u) << "blue text on white keeps blue";
    EXPECT_EQ((pixel >> 8) & 0xFF, red) << "red and green fade together";
    // Red at 0 means full coverage and red at 255 means none, so only a value in between proves a
    // soft edge.
    if (red > 0 && red < 255) partial = true;
  }
  EXPECT_TRUE(partial) << "antialiased";
}

TEST_F(TextOutTest, OpaqueModeFillsTheCell) {
  Canvas canvas(200, 40);
  SelectedFont font(canvas.dc(), {u"微软雅黑", -12});
  SetBkMode(canvas.dc(), OPAQUE);
  SetBkColor(canvas.dc(), RGB(1, 2, 3));
  ASSERT_TRUE(Draw(canvas.dc(), 10, 8));
  const SIZE size = Extent(canvas.dc(), kText);
  // The background differs from the paper, so the ink bounds are those of the filled cell,
  // whatever the glyph shapes. They must match the measured extent exactly, which ties drawing to
  // measuring.
  EXPECT_EQ(test_support::ToString(InkBounds(canvas)), test_support::ToString({10, 8, 10 + size.cx, 8 + size.cy}));
  EXPECT_EQ(canvas.At(10, 8), PixelOf(RGB(1, 2, 3)));
  EXPECT_EQ(canvas.At(10 + size.cx - 1, 8 + size.cy - 1), PixelOf(RGB(1, 2, 3)));
}

TEST_F(TextOutTest, TheClipBoundsTheText) {
  Canvas canvas(200, 40);
  SelectedFont font(canvas.dc(), {u"微软雅黑", -14});
  SetBkMode(canvas.dc(), OPAQUE);
  // The opaque cell starts at (10, 5) and covers this whole clip, so the ink must equal the clip
  // on all four sides. With a transparent background the glyph shapes would decide the bounds.
  IntersectClipRect(canvas.dc(), 30, 12, 60, 16);
  ASSERT_TRUE(Draw(canvas.dc(), 10, 5));
  const RECT ink = InkBounds(canvas);
  EXPECT_EQ(test_support::ToString(ink), test_support::ToString({30, 12, 60, 16}));
}

TEST_F(TextOutTest, ExtTextOutCutsToItsRectangleAndFillsIt) {
  Canvas canvas(200, 40);
  SelectedFont font(canvas.dc(), {u"微软雅黑", -14});
  SetBkMode(canvas.dc(), TRANSPARENT);
  SetBkColor(canvas.dc(), RGB(9, 9, 9));
  // The text starts at x = 10, left of the rectangle, so clipping has to cut it at the left edge
  // as well as at the right.
  const RECT rect{20, 4, 50, 30};
  ASSERT_TRUE(
      ExtTextOutW(canvas.dc(), 10, 5, ETO_CLIPPED, &rect, kText.c_str(), static_cast<UINT>(kText.size()), nullptr));
  const RECT ink = InkBounds(canvas);
  EXPECT_GE(ink.left, 20);
  EXPECT_LE(ink.right, 50);
  EXPECT_FALSE(test_support::IsEmpty(ink));

  // Restores the paper so that the bounds below come from the second call alone.
  canvas.Fill(kPaper);
  ASSERT_TRUE(
      ExtTextOutW(canvas.dc(), 10, 5, ETO_OPAQUE, &rect, kText.c_str(), static_cast<UINT>(kText.size()), nullptr));
  // ETO_OPAQUE fills the rectangle even though the background mode is TRANSPARENT. Right and
  // bottom are exclusive, so (49, 29) is its last pixel.
  EXPECT_EQ(canvas.At(20, 4), PixelOf(RGB(9, 9, 9)));
  EXPECT_EQ(canvas.At(49, 29), PixelOf(RGB(9, 9, 9)));
  EXPECT_GT(InkBounds(canvas).right, 50) << "without ETO_CLIPPED the text goes on past the rectangle";
}

TEST_F(TextOutTest, ExplicitAdvancesPlaceEachCharacter) {
  Canvas canvas(200, 30);
  SelectedFont font(canvas.dc(), {u"微软雅黑", -12});
  SetBkMode(canvas.dc(), TRANSPARENT);
  // "l" then a surrogate pair (two units, one character) then "l".
  const std::u16string text = u"l\U0001F600l";
  // One entry for each UTF-16 unit, so the surrogate pair uses two and moves the pen by 30 + 30 =
  // 60. The final 5 follows the last character and places nothing.
  const INT dx[] = {40, 30, 30, 5};
  ASSERT_TRUE(ExtTextOutW(canvas.dc(), 0, 0, 0, nullptr, text.c_str(), static_cast<UINT>(text.size()), dx));
  ABC l{};
  GetCharABCWidthsW(canvas.dc(), u'l', u'l', &l);
  // The last "l" starts after 40 + 30 + 30.
  bool ink_at_last = false;
  // abcA is the space before the glyph's ink, so 100 + abcA is the first column the last "l"
  // should touch. One marked pixel anywhere in that column is enough.
  for (int y = 0; y < canvas.height(); ++y) ink_at_last = ink_at_last || canvas.At(100 + l.abcA, y) != kPaper;
  EXPECT_TRUE(ink_at_last);
  for (int y = 0; y < canvas.height(); ++y) {
    // abcB is the ink's width, so everything from here to the right edge must still be paper. The
    // cast keeps the sum signed, as abcB is unsigned.
    for (int x = 100 + l.abcA + static_cast<int>(l.abcB); x < canvas.width(); ++x) ASSERT_EQ(canvas.At(x, y), kPaper);
  }
}

TEST_F(TextOutTest, TheWindowOriginMovesTheText) {
  Canvas plain(200, 40);
  Canvas moved(200, 40);
  for (Canvas* canvas : {&plain, &moved}) SetBkMode(canvas->dc(), TRANSPARENT);
  SelectedFont a(plain.dc(), {u"微软雅黑", -12});
  SelectedFont b(moved.dc(), {u"微软雅黑", -12});
  // A window origin of (-7, -3) adds 7 and 3 to logical coordinates, so the draw at (10, 10) lands
  // on (17, 13), where the plain canvas draws directly.
  SetWindowOrgEx(moved.dc(), -7, -3, nullptr);
  Draw(plain.dc(), 17, 13);
  Draw(moved.dc(), 10, 10);
  EXPECT_EQ(test_support::ToString(InkBounds(plain)), test_support::ToString(InkBounds(moved)));
}

TEST_F(TextOutTest, UnderlineAndStrikeOutRunAcrossTheText) {
  Canvas canvas(200, 40);
  SelectedFont font(canvas.dc(), {u"微软雅黑", -14, FW_NORMAL, false, true, true});
  SetBkMode(canvas.dc(), TRANSPARENT);
  SetTextColor(canvas.dc(), RGB(0, 0, 1));
  const std::u16string text = u"a  b";
  ASSERT_TRUE(Draw(canvas.dc(), 5, 5, text));
  const SIZE size = Extent(canvas.dc(), text);
  const TEXTMETRICW m = font.Metrics();
  // Between "a" and "b" only the two bars are drawn: one below the
  // baseline, one above it.
  const int gap = 5 + Extent(canvas.dc(), u"a ").cx;
  // The gap column is where the second space begins, a whole space away from the cells of both
  // letters. Rows are gathered from top to bottom, so the front belongs to the strike-out and the
  // back to the underline.
  std::vector<int> rows;
  for (int y = 0; y < canvas.height(); ++y) {
    if (canvas.At(gap, y) != kPaper) rows.push_back(y);
  }
  ASSERT_FALSE(rows.empty());
  // The text's top is at y = 5, which puts the baseline at 5 + tmAscent and the end of the cell at
  // 5 + tmHeight.
  EXPECT_LT(rows.front(), 5 + m.tmAscent) << "strike-out";
  EXPECT_GE(rows.back(), 5 + m.tmAscent) << "underline";
  EXPECT_LT(rows.back(), 5 + m.tmHeight);
  EXPECT_NE(canvas.At(5, rows.back()), kPaper) << "from the start";
  EXPECT_NE(canvas.At(5 + size.cx - 1, rows.back()), kPaper) << "to the end";
  EXPECT_EQ(canvas.At(5 + size.cx, rows.back()), kPaper);
}

TEST_F(TextOutTest, DrawingAgainDoesNotRasteriseAgain) {
  Canvas canvas(300, 30);
  SelectedFont font(canvas.dc(), {u"微软雅黑", -13});
  const std::u16string text = u"缓存 glyph cache 测试";
  ASSERT_TRUE(Draw(canvas.dc(), 0, 0, text));
  // Only the change from this value matters, so glyphs rasterised before this point don't affect
  // the result.
  const std::size_t after_first = plat::GlyphRasterisationsForTest();
  ASSERT_TRUE(Draw(canvas.dc(), 0, 0, text));
  EXPECT_EQ(plat::GlyphRasterisationsForTest(), after_first);

  // Another font of the same description shares the glyphs.
  SelectedFont same(canvas.dc(), {u"微软雅黑", -13});
  ASSERT_TRUE(Draw(canvas.dc(), 0, 0, text));
  EXPECT_EQ(plat::GlyphRasterisationsForTest(), after_first);
}

TEST_F(TextOutTest, MeasuringNeverRasterises) {
  Canvas canvas(300, 60);
  // No other test here uses this size and weight. Glyphs already cached would keep the counter
  // still and hide a measuring call that rasterises.
  SelectedFont font(canvas.dc(), {u"微软雅黑", -17, FW_BOLD});
  const std::u16string text = u"量度不画 measured, never drawn";
  const std::size_t before = plat::GlyphRasterisationsForTest();
  EXPECT_GT(Extent(canvas.dc(), text).cx, 0);
  // DT_CALCRECT measures without drawing, so a bottom of 0 is fine: the width of 120 sets the
  // wrapping and the height is worked out.
  RECT rect{0, 0, 120, 0};
  EXPECT_GT(DrawTextW(canvas.dc(), text.c_str(), -1, &rect, DT_WORDBREAK | DT_CALCRECT), 0);
  // The range from "m" to "p" includes both ends, so it fills four entries.
  ABC abc[4] = {};
  EXPECT_TRUE(GetCharABCWidthsW(canvas.dc(), u'm', u'p', abc));
  EXPECT_GT(abc[0].abcB, 0u);
  EXPECT_EQ(plat::GlyphRasterisationsForTest(), before);

  // Text drawn where the clip does not reach needs no glyph either.
  ASSERT_TRUE(Draw(canvas.dc(), 0, -40, text));
  ASSERT_TRUE(Draw(canvas.dc(), 300, 10, text));
  // The clip only ever narrows, so this comes after the draws above and left of it in order. Rows
  // 50 to 59 stay open, while the text at y = 5 ends well above them; the call must still succeed.
  IntersectClipRect(canvas.dc(), 0, 50, 300, 60);
  ASSERT_TRUE(Draw(canvas.dc(), 0, 5, text));
  EXPECT_EQ(plat::GlyphRasterisationsForTest(), before);
  EXPECT_EQ(test_support::ToString(InkBounds(canvas)), test_support::ToString({0, 0, 0, 0}));
}

TEST_F(TextOutTest, RecentlyDrawnGlyphsOutlastManyOthers) {
  Canvas canvas(220, 200);
  SelectedFont font(canvas.dc(), {u"微软雅黑", -10});
  SetBkMode(canvas.dc(), TRANSPARENT);
  const std::u16string kept = u"常";
  ASSERT_TRUE(Draw(canvas.dc(), 0, 0, kept));
  // More distinct characters than a font keeps glyphs, 200 at a time, with
  // the one character drawn again after each batch.
  for (char16_t first = 0x5000; first < 0x5000 + 5000; first += 200) {
    std::u16string batch;
    for (char16_t c = first; c < first + 200; ++c) batch += c;
    RECT rect{0, 0, 220, 200};
    ASSERT_GT(DrawTextW(canvas.dc(), batch.c_str(), -1, &rect, DT_WORDBREAK), 0);
    // Read after the batch, so its own rasterisations are left out and only a lost glyph for the
    // kept character can raise the count.
    const std::size_t before = plat::GlyphRasterisationsForTest();
    ASSERT_TRUE(Draw(canvas.dc(), 0, 0, kept));
    ASSERT_EQ(plat::GlyphRasterisationsForTest(), before) << "after U+" << std::hex << static_cast<int>(first);
  }
}

TEST_F(TextOutTest, RefusesWhatItCannotDraw) {
  Canvas canvas(10, 10);
  EXPECT_FALSE(TextOutW(canvas.dc(), 0, 0, u"x", -1));
  EXPECT_FALSE(TextOutW(canvas.dc(), 0, 0, nullptr, 1));
  EXPECT_FALSE(TextOutW(nullptr, 0, 0, u"x", 1));
  EXPECT_FALSE(ExtTextOutW(canvas.dc(), 0, 0, 0, nullptr, u"x", 0x80000000u, nullptr)) << "a count past INT_MAX";
  // With a count of 0 nothing is read, so a null string is accepted here, although it is refused
  // above with a count of 1.
  EXPECT_TRUE(TextOutW(canvas.dc(), 0, 0, nullptr, 0));
  // Covers all 10 x 10 pixels: neither the refused calls nor the empty one may leave a mark.
  for (int i = 0; i < 100; ++i) ASSERT_EQ(canvas.bits()[i], kPaper);
}

}  // namespace
