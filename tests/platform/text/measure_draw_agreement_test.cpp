// Measuring and drawing agree to the pixel in the skins' faces and sizes:
// what DT_CALCRECT and GetTextExtentPoint32W say, without rasterising, is
// where drawing puts the text's cells, and the advance and ink box measured
// for each character are those of its rasterised glyph.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/GdiLeakCheck.h"
#include "tests/support/PixelCanvas.h"
#include "tests/support/TestHooks.h"
#include "text_test_support.h"
#include "win32/gdi.h"

namespace {

using test_support::Canvas;
using GdiTest = test_support::GdiLeakCheckedTest;
using text_test::Extent;
using text_test::FontChoice;
using text_test::SelectedFont;
using test_support::ToString;

// The name becomes part of a generated gtest name, so it keeps to ASCII letters; the text itself
// may hold anything.
struct TextCase {
  const char* name;
  std::u16string text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// The Latin text holds an ampersand, which is why the DrawText calls below pass DT_NOPREFIX. The
// Chinese one has no blanks, so wrapping it depends on breaks between characters.
const TextCase kTexts[] = {
    {"Latin", u"Velmora: log in, register, or read the (release) notes; jump & quit!"},
    {"Chinese", u"欢迎来到游戏大厅，请登录或注册账号。《公告》：更新“完成”！"},
};

// The skins' faces and sizes, regular and bold.
std::vector<FontChoice> SkinFonts() {
  // Two faces, four sizes and two weights make 16 fonts; the sizes are negated to ask for
  // character heights, not cell heights.
  std::vector<FontChoice> fonts;
  for (const char16_t* face : {u"微软雅黑", u"宋体"}) {
    for (const int size : {9, 12, 14, 16}) {
      for (const int weight : {FW_NORMAL, FW_BOLD}) fonts.push_back({face, -size, weight});
    }
  }
  return fonts;
}

// Any face other than 宋体 is called Hei, so DejaVu Sans at -13 in bold gives Hei13Bold. gtest needs
// names unique within a suite: two such faces with the same size and style would clash.
std::string FontName(const FontChoice& font) {
  return std::string(font.face == std::u16string(u"宋体") ? "Song" : "Hei") + std::to_string(-font.height) +
         (font.weight >= FW_BOLD ? "Bold" : "");
}

using AgreementCase = std::tuple<FontChoice, TextCase, bool>;  // the font, the text, DT_WORDBREAK

// The origin is off zero on both axes, so a result that forgets to add it cannot match.
constexpr int kLeft = 10;
constexpr int kTop = 6;
constexpr int kWrapWidth = 120;

// Where `draw` puts the text's cells: it draws on two canvases, once
// filling the cells with the background colour and once not. The pixels
// that differ are the cells' (ink never covers a cell edge to edge, since
// the cell is taller than any glyph); ink outside the cells is the same on
// both.
template <class Draw>
RECT DrawnCells(const FontChoice& choice, Draw&& draw) {
  // Wide and high enough for the largest box used below, {10, 6, 710, 236}; cells past the edge
  // would go uncounted.
  Canvas filled(720, 240);
  Canvas plain(720, 240);
  for (const Canvas* canvas : {&filled, &plain}) {
    SetBkMode(canvas->dc(), canvas == &filled ? OPAQUE : TRANSPARENT);
    // The comparison only finds cells if this colour differs from the pixels the canvas starts
    // with.
    SetBkColor(canvas->dc(), RGB(250, 250, 250));
    SetTextColor(canvas->dc(), RGB(0, 0, 0));
    SelectedFont font(canvas->dc(), choice);
    draw(canvas->dc());
  }
  // Starts inverted, so the first differing pixel sets all four sides: a pixel at (10, 6) gives
  // {10, 6, 11, 7}. Right and bottom are exclusive, as in the rectangles it is compared with.
  RECT cells{filled.width(), filled.height(), 0, 0};
  for (int y = 0; y < filled.height(); ++y) {
    for (int x = 0; x < filled.width(); ++x) {
      if (filled.At(x, y) == plain.At(x, y)) continue;
      cells = {std::min<LONG>(cells.left, x), std::min<LONG>(cells.top, y), std::max<LONG>(cells.right, x + 1),
               std::max<LONG>(cells.bottom, y + 1)};
    }
  }
  // When nothing differs the result is a plain zero rectangle, which no measured extent starting
  // at (10, 6) can equal.
  return test_support::IsEmpty(cells) ? RECT{0, 0, 0, 0} : cells;
}

// WithParamInterface rather than TestWithParam, since GdiTest already brings in the testing::Test
// base.
class MeasureDrawAgreementTest : public GdiTest, public ::testing::WithParamInterface<AgreementCase> {};

TEST_P(MeasureDrawAgreementTest, CalcRectIsWhereDrawTextPutsTheCells) {
  const auto& [choice, text, wrap] = GetParam();
  const UINT format = (wrap ? DT_WORDBREAK : DT_SINGLELINE) | DT_NOPREFIX;
  // Unwrapped, the box is 700 pixels wide so that the line fits; wrapped, it is {10, 6, 130, 236},
  // narrow enough to force several lines.
  const RECT box{kLeft, kTop, kLeft + (wrap ? kWrapWidth : 700), kTop + 230};
  // Measuring needs a device context with the font selected, not room for the text, so a tiny
  // canvas will do.
  Canvas canvas(8, 8);
  SelectedFont font(canvas.dc(), choice);
  RECT measured = box;
  // Counted before measuring and compared straight after; the drawing further down may rasterise
  // and must stay outside this span.
  const std::size_t rasterised = plat::GlyphRasterisationsForTest();
  const int height = DrawTextW(canvas.dc(), text.text.c_str(), -1, &measured, format | DT_CALCRECT);
  EXPECT_EQ(plat::GlyphRasterisationsForTest(), rasterised) << "measuring rasterised";
  if (wrap) {
    // More than two line heights means at least three lines, so the wrapped case really tests line
    // breaking.
    ASSERT_GT(height, 2 * font.Metrics().tmHeight) << "the text wraps";
  }

  // DrawnCells runs this twice, so each run takes a fresh copy of the box. Both runs must also
  // return the height that DT_CALCRECT gave.
  const RECT cells = DrawnCells(choice, [&](HDC dc) {
    RECT drawn = box;
    EXPECT_EQ(DrawTextW(dc, text.text.c_str(), -1, &drawn, format), height);
  });
  EXPECT_EQ(ToString(cells), ToString(measured));
}

// 16 fonts by 2 texts by 2 modes are 64 cases, named like Hei9LatinWrapped.
INSTANTIATE_TEST_SUITE_P(SkinFonts, MeasureDrawAgreementTest,
                         ::testing::Combine(::testing::ValuesIn(SkinFonts()), ::testing::ValuesIn(kTexts),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<AgreementCase>& info) {
                           return FontName(std::get<0>(info.param)) + std::get<1>(info.param).name +
                                  (std::get<2>(info.param) ? "Wrapped" : "");
                         });

using ExtentCase = std::tuple<FontChoice, TextCase>;

class ExtentAgreementTest : public GdiTest, public ::testing::WithParamInterface<ExtentCase> {};

TEST_P(ExtentAgreementTest, ExtentIsTheAdvanceTextOutDraws) {
  const auto& [choice, text] = GetParam();
  Canvas canvas(8, 8);
  SelectedFont font(canvas.dc(), choice);
  const std::size_t rasterised = plat::GlyphRasterisationsForTest();
  const SIZE size = Extent(canvas.dc(), text.text);
  EXPECT_EQ(plat::GlyphRasterisationsForTest(), rasterised) << "measuring rasterised";
  // TextOutW takes a reference point, not a box; with the cell's top left corner there, the cells
  // must span exactly the measured size from (10, 6).
  const RECT cells = DrawnCells(choice, [&](HDC dc) {
    EXPECT_TRUE(TextOutW(dc, kLeft, kTop, text.text.c_str(), static_cast<int>(text.text.size())));
  });
  EXPECT_EQ(ToString(cells), ToString({kLeft, kTop, kLeft + size.cx, kTop + size.cy}));
}

INSTANTIATE_TEST_SUITE_P(SkinFonts, ExtentAgreementTest,
                         ::testing::Combine(::testing::ValuesIn(SkinFonts()), ::testing::ValuesIn(kTexts)),
                         [](const ::testing::TestParamInfo<ExtentCase>& info) {
                           return FontName(std::get<0>(info.param)) + std::get<1>(info.param).name;
                         });

class GlyphMeasureTest : public GdiTest, public ::testing::WithParamInterface<FontChoice> {};

// For each character the measured summary is taken first, with the count checked before the drawn
// one is asked for, since that second call is the one allowed to rasterise.
TEST_P(GlyphMeasureTest, MeasuredGlyphsAreTheRasterisedOnes) {
  const LOGFONTW logical = text_test::MakeLogFont(GetParam());
  HFONT font = CreateFontIndirectW(&logical);
  for (const TextCase& text : kTexts) {
    // Steps by UTF-16 unit, which is a whole character here because the texts hold no surrogate
    // pairs; one added to kTexts would be split in two.
    for (const char16_t c : text.text) {
      const std::size_t rasterised = plat::GlyphRasterisationsForTest();
      const plat::GlyphSummary measured = plat::MeasuredGlyphForTest(font, c);
      ASSERT_EQ(plat::GlyphRasterisationsForTest(), rasterised) << "measuring rasterised";
      const plat::GlyphSummary drawn = plat::GlyphSummaryForTest(font, c);
      SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<int>(c));
      EXPECT_EQ(measured.advance, drawn.advance);
      EXPECT_EQ(measured.left, drawn.left);
      EXPECT_EQ(measured.top, drawn.top);
      EXPECT_EQ(measured.width, drawn.width);
      EXPECT_EQ(measured.height, drawn.height);
    }
  }
  // This font is created directly, not through SelectedFont, so it is deleted by hand.
  DeleteObject(font);
}

INSTANTIATE_TEST_SUITE_P(SkinFontsAndItalic, GlyphMeasureTest,
                         ::testing::Values(FontChoice{u"微软雅黑", -9}, FontChoice{u"微软雅黑", -12, FW_BOLD},
                                           FontChoice{u"微软雅黑", -16, FW_NORMAL, true},
                                           FontChoice{u"宋体", -12}, FontChoice{u"宋体", -14, FW_BOLD},
                                           FontChoice{u"宋体", -16, FW_NORMAL, true},
                                           FontChoice{u"DejaVu Sans", -13, FW_BOLD, true},
                                           FontChoice{u"微软雅黑", -300}),
                         [](const ::testing::TestParamInfo<FontChoice>& info) {
                           return FontName(info.param) + (info.param.italic ? "Italic" : "");
                         });

}  // namespace
