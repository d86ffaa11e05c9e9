// CSkinRenderer::PaintPlainText: DrawTextW with DT_NOPREFIX in the manager's
// font and the colour's red, green and blue, language texts for "ID" keys,
// measuring, and the context given back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/ui/render/TextTestSupport.h"
#include "ui/render/SkinRenderer.h"

namespace text_test {
namespace {

using test_support::Canvas;
using test_support::kPaper;
using SkinUI::CSkinRenderer;
using SkinUI::CWindowManagerUI;

// Pixels that differ between two canvases of the same size.
int Differences(const Canvas& a, const Canvas& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    // The bounds come from `a`, so `b` must be at least as large. Each comparison adds 0 or 1.
    for (int x = 0; x < a.width(); ++x) count += a.At(x, y) != b.At(x, y);
  }
  return count;
}

class TextPlainPaintTest : public TextTest {
 protected:
  // The width PaintPlainText measures for `text` on one line.
  LONG MeasuredWidth(LPCWSTR text, int font = -1) {
    // DT_CALCRECT rewrites the rectangle instead of drawing. The left edge of 10 drops out in the
    // subtraction, so the result compares directly with Width().
    RECT rect{10, 10, 400, 100};
    CSkinRenderer::PaintPlainText(canvas_.dc(), manager_.get(), rect, text, 0xFF000000, font,
                                  DT_SINGLELINE | DT_CALCRECT);
    return rect.right - rect.left;
  }
};

TEST_F(TextPlainPaintTest, AnAmpersandIsDrawnAndUnderlinesNothing) {
  // A prefix "&" would take no width of its own, so equal widths show that it was measured as a
  // character.
  EXPECT_EQ(MeasuredWidth(u"&Help"), Width(DefaultFont().font, u"&Help"));

  // The same pixels as the platform draws with DT_NOPREFIX, which differ from
  // what it draws when "&" marks a prefix.
  RECT rect{10, 10, 200, 40};
  CSkinRenderer::PaintPlainText(canvas_.dc(), manager_.get(), rect, u"&Help", 0xFFFF0000, -1, DT_SINGLELINE);
  Canvas literal(240, 120);
  Canvas prefixed(240, 120);
  // Both canvases have the size of canvas_ and differ only in DT_NOPREFIX, so the second
  // comparison below also shows that Differences() can see an underline.
  for (Canvas* other : {&literal, &prefixed}) {
    SelectObject(other->dc(), DefaultFont().font);
    SetBkMode(other->dc(), TRANSPARENT);
    SetTextColor(other->dc(), RGB(255, 0, 0));
    RECT again{10, 10, 200, 40};
    DrawTextW(other->dc(), u"&Help", -1, &again, DT_SINGLELINE | (other == &literal ? DT_NOPREFIX : 0));
    // Puts a stock font back so that the manager's font is not left selected in a canvas that is
    // about to go.
    SelectObject(other->dc(), GetStockObject(SYSTEM_FONT));
  }
  EXPECT_EQ(Differences(canvas_, literal), 0);
  EXPECT_GT(Differences(canvas_, prefixed), 0);
}

TEST_F(TextPlainPaintTest, TextsWithIdAreLookedUpAmongTheLanguageTexts) {
  CWindowManagerUI::RegisterLanguageText(u"IDS_TITLE", u"Hi");
  CWindowManagerUI::RegisterLanguageText(u"TITLE", u"Hi");
  CWindowManagerUI::RegisterLanguageText(u"IDS_EMPTY", u"");
  // "TITLE" is registered too, yet stays as it is: only keys beginning with "ID" are looked up,
  // and "ids_title" shows that case counts. An unknown key or an empty language text leaves the
  // key itself on show.
  struct {
    const char16_t* text;
    const char16_t* shown;
  } cases[] = {{u"IDS_TITLE", u"Hi"},
               {u"TITLE", u"TITLE"},
               {u"IDS_MISSING", u"IDS_MISSING"},
               {u"IDS_EMPTY", u"IDS_EMPTY"},
               {u"ids_title", u"ids_title"}};
  for (const auto& c : cases) {
    EXPECT_EQ(MeasuredWidth(c.text), Width(DefaultFont().font, c.shown)) << Utf8(c.text);
  }
}

TEST_F(TextPlainPaintTest, DrawsInTheFontOfTheIndexOrTheDefaultFont) {
  // The only font registered here answers to index 0. Index 1 is past the end and -1 names none,
  // so both measure in the default font.
  HFONT big = manager_->RegisterFont(u"Tahoma", 30, false, false, false);
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(MeasuredWidth(u"wide", 0), Width(big, u"wide"));
  EXPECT_EQ(MeasuredWidth(u"wide", 1), Width(DefaultFont().font, u"wide"));
  EXPECT_EQ(MeasuredWidth(u"wide", -1), Width(DefaultFont().font, u"wide"));
  // Without a context a context of the screen measures.
  RECT rect{0, 0, 400, 100};
  // The rectangle starts at 0,0, so its right and bottom become the text's width and height
  // directly. The height is tmHeight alone, without the external leading that LineHeight() adds.
  CSkinRenderer::PaintPlainText(nullptr, manager_.get(), rect, u"wide", 0, 0, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_TRUE(SameRect(rect, {0, 0, Width(big, u"wide"), Metrics(big).tmHeight}));
}

TEST_F(TextPlainPaintTest, BlackIsDrawnAsNearlyBlackAndAlphaIsIgnored) {
  struct {
    // The input has red in the high bytes and COLORREF has it in the lowest: 0x00FF0000 must come
    // out as RGB(255, 0, 0), which is 0x000000FF. Both blacks, with alpha 255 and alpha 0, come
    // out with blue 1.
    DWORD color;
    COLORREF drawn;
  } cases[] = {{0xFF000000, RGB(0, 0, 1)}, {0x00000000, RGB(0, 0, 1)}, {0x00FF0000, RGB(255, 0, 0)}};
  for (const auto& c : cases) {
    // What DrawTextW itself draws in the colour expected.
    Canvas expected(240, 120);
    SelectObject(expected.dc(), DefaultFont().font);
    SetBkMode(expected.dc(), TRANSPARENT);
    SetTextColor(expected.dc(), c.drawn);
    RECT rect{10, 10, 200, 40};
    DrawTextW(expected.dc(), u"Text", -1, &rect, DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(expected.dc(), GetStockObject(SYSTEM_FONT));

    // canvas_ is shared by the cases, so the previous case's text has to be wiped, while
    // `expected` is new each time.
    canvas_.Fill(kPaper);
    rect = {10, 10, 200, 40};
    CSkinRenderer::PaintPlainText(canvas_.dc(), manager_.get(), rect, u"Text", c.color, -1, DT_SINGLELINE);
    EXPECT_EQ(Differences(canvas_, expected), 0) << std::hex << c.color;
  }
}

TEST_F(TextPlainPaintTest, GivesTheContextBackAndDrawsNothingWithoutManagerOrText) {
  HDC dc = canvas_.dc();
  // Sets a font, mode and colour unlike those the painting uses, so that anything not restored
  // shows up below.
  HGDIOBJ original = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  SetBkMode(dc, OPAQUE);
  SetTextColor(dc, RGB(1, 2, 3));
  RECT rect{10, 10, 200, 40};
  CSkinRenderer::PaintPlainText(dc, manager_.get(), rect, u"x", 0xFFFF0000, -1, DT_SINGLELINE);
  // SelectObject returns the font it replaces, so this one call checks what painting left selected
  // and puts the original back.
  EXPECT_EQ(SelectObject(dc, original), GetStockObject(SYSTEM_FONT));
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));

  // Wipes the "x" drawn above; after the two calls that must draw nothing, the whole canvas has to
  // be bare paper.
  canvas_.Fill(kPaper);
  CSkinRenderer::PaintPlainText(dc, nullptr, rect, u"x", 0xFFFF0000, -1, DT_SINGLELINE);
  CSkinRenderer::PaintPlainText(dc, manager_.get(), rect, nullptr, 0xFFFF0000, -1, DT_SINGLELINE);
  EXPECT_EQ(canvas_.Mismatches({0, 0, 240, 120}, kPaper), "");
}

}  // namespace
}  // namespace text_test
