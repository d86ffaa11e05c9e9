// Renders the skins' fonts and sizes with Chinese and Latin text into a
// bitmap and leaves it as a PNG with the test's artefacts, to be looked at;
// the checks here only make sure every sample drew something where it should.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tests/support/GdiLeakCheck.h"
#include "tests/support/PixelCanvas.h"
#include "tests/support/PngComparison.h"
#include "text_test_support.h"
#include "win32/gdi.h"
#include "win32/gdiplus.h"

namespace {

using test_support::Canvas;
using test_support::PixelImage;
using test_support::TestArtefactFolder;
using test_support::WritePng;
using text_test::FontChoice;
using text_test::SelectedFont;

// Everything is stacked downwards from a running y, so an added or taller row pushes down all that
// follows and shrinks the last band, which ends at kHeight.
constexpr int kWidth = 720;
constexpr int kHeight = 560;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
const std::u16string kSample = u"欢迎来到 Velmora 游戏大厅：登录 Login，注册账号 Register 0123456789";

// True when some pixel inside `area` differs from `paper`.
bool DrewInside(const Canvas& canvas, const RECT& area, std::uint32_t paper) {
  // The area is clipped to the canvas; one lying wholly outside counts as not drawn. Whole 32-bit
  // pixels are compared, so the paper must match in alpha as well as colour.
  for (int y = std::max<LONG>(0, area.top); y < std::min<LONG>(canvas.height(), area.bottom); ++y) {
    for (int x = std::max<LONG>(0, area.left); x < std::min<LONG>(canvas.width(), area.right); ++x) {
      if (canvas.At(x, y) != paper) return true;
    }
  }
  return false;
}

// The label's effect text: a gradient through the letters, a one-pixel
// outline and a drop shadow, drawn the way the label draws it.
struct Effect {
  RECT rect;
  const char16_t* text;
  FontChoice font;
  // The gradient runs from this colour to text_to down the height of the rectangle; equal colours
  // give plain text.
  Gdiplus::ARGB text_from;
  Gdiplus::ARGB text_to;
  Gdiplus::ARGB stroke;  // 0: none
  Gdiplus::ARGB shadow;  // 0: none
  int shadow_dx;
  int shadow_dy;
  Gdiplus::StringAlignment align;
};

// The font goes from wide record to GDI font, to narrow record, to GDI+ font. The text is then
// drawn in layers, each over the last: outline, shadow, and the letters on top.
void DrawEffectText(HDC dc, const Effect& effect) {
  using namespace Gdiplus;
  const LOGFONTW wide = text_test::MakeLogFont(effect.font);
  HFONT gdi_font = CreateFontIndirectW(&wide);
  LOGFONTA narrow{};
  GetObjectA(gdi_font, sizeof narrow, &narrow);
  GpFont* font = nullptr;
  GpGraphics* graphics = nullptr;
  GpStringFormat* format = nullptr;
  ASSERT_EQ(GdipCreateFontFromLogfontA(dc, &narrow, &font), Ok);
  ASSERT_EQ(GdipCreateFromHDC(dc, &graphics), Ok);
  GdipSetTextRenderingHint(graphics, TextRenderingHintAntiAlias);
  ASSERT_EQ(GdipCreateStringFormat(0, 0, &format), Ok);
  GdipSetStringFormatAlign(format, effect.align);
  // The vertical placement is centred for every effect; only the horizontal one comes from the
  // effect.
  GdipSetStringFormatLineAlign(format, StringAlignmentCenter);
  const RECT& r = effect.rect;
  const GpRectF layout{static_cast<REAL>(r.left), static_cast<REAL>(r.top), static_cast<REAL>(r.right - r.left),
                       static_cast<REAL>(r.bottom - r.top)};
  const int height = r.bottom - r.top;
  // Both ends of each gradient have the same x, so the colour changes only from top to bottom.
  const GpPoint from{0, 0};
  const GpPoint to{0, height};
  const GpPoint stroke_to{0, height + 2};
  GpLineGradient* text_brush = nullptr;
  GpLineGradient* stroke_brush = nullptr;
  GpLineGradient* shadow_brush = nullptr;
  // All three brushes are made even when the outline or shadow is off, so the deletions below need
  // no conditions.
  GdipCreateLineBrushI(&from, &to, effect.text_from, effect.text_to, WrapModeTile, &text_brush);
  GdipCreateLineBrushI(&from, &stroke_to, effect.stroke, effect.stroke, WrapModeTile, &stroke_brush);
  GdipCreateLineBrushI(&from, &to, effect.shadow, effect.shadow, WrapModeTile, &shadow_brush);
  if (effect.stroke != 0) {
    // The outline is the whole text drawn four times, moved one pixel left, right, up and down;
    // the letters drawn last cover the middle and leave the rim.
    for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
      const GpRectF moved{layout.X + dx, layout.Y + dy, layout.Width, layout.Height};
      EXPECT_EQ(GdipDrawString(graphics, effect.text, -1, font, &moved, format, stroke_brush), Ok);
    }
  }
  if (effect.shadow != 0) {
    // The offset moves the layout box without resizing it, so alignment and line breaks stay those
    // of the letters.
    const GpRectF moved{layout.X + effect.shadow_dx, layout.Y + effect.shadow_dy, layout.Width, layout.Height};
    EXPECT_EQ(GdipDrawString(graphics, effect.text, -1, font, &moved, format, shadow_brush), Ok);
  }
  EXPECT_EQ(GdipDrawString(graphics, effect.text, -1, font, &layout, format, text_brush), Ok);
  GdipDeleteBrush(text_brush);
  GdipDeleteBrush(stroke_brush);
  GdipDeleteBrush(shadow_brush);
  GdipDeleteStringFormat(format);
  GdipDeleteGraphics(graphics);
  GdipDeleteFont(font);
  DeleteObject(gdi_font);
}

// GDI+ starts after the base set-up and shuts down before the base tear-down, so its lifetime lies
// inside that of the base fixture.
class SampleSheetTest : public test_support::GdiLeakCheckedTest {
 protected:
  void SetUp() override {
    GdiLeakCheckedTest::SetUp();
    Gdiplus::GdiplusStartupInput input;
    ASSERT_EQ(Gdiplus::GdiplusStartup(&token_, &input, nullptr), Gdiplus::Ok);
  }
  void TearDown() override {
    Gdiplus::GdiplusShutdown(token_);
    GdiLeakCheckedTest::TearDown();
  }

 private:
  // Filled by GdiplusStartup and handed back to GdiplusShutdown.
  ULONG_PTR token_ = 0;
};

// Each sample is drawn and noted with its area and background; the picture is written out before
// the notes are checked, so a sample that drew nothing can still be looked at.
TEST_F(SampleSheetTest, DrawsTheSkinsFontsAndSavesThePicture) {
  Canvas canvas(kWidth, kHeight);
  canvas.Fill(kWhite);
  HDC dc = canvas.dc();
  SetBkMode(dc, TRANSPARENT);
  struct Sample {
    // Where the sample should have left marks, and the pixel value that lay there before it was
    // drawn.
    RECT area;
    std::uint32_t paper;
  };
  std::vector<Sample> drawn;

  const FontChoice fonts[] = {
      {u"微软雅黑", -12, FW_NORMAL}, {u"微软雅黑", -12, FW_BOLD},   {u"微软雅黑", -13, FW_NORMAL},
      {u"微软雅黑", -13, FW_BOLD},   {u"微软雅黑", -14, FW_NORMAL}, {u"微软雅黑", -14, FW_BOLD},
      {u"宋体", -12, FW_NORMAL},     {u"宋体", -12, FW_BOLD},
  };
  int y = 8;
  SetTextColor(dc, RGB(0, 0, 1));
  for (const FontChoice& choice : fonts) {
    SelectedFont font(dc, choice);
    const TEXTMETRICW metrics = font.Metrics();
    // Spells the size as two digits. Heights are negative and division truncates towards zero, so
    // -13 gives '0' + 1 and '0' + 3; a size of 100 or more would not come out as digits.
    const std::u16string text = std::u16string(choice.face) + u" " + std::u16string(1, u'0' - choice.height / 10) +
                                std::u16string(1, u'0' - choice.height % 10) +
                                (choice.weight >= FW_BOLD ? u" 粗体 " : u" 常规 ") + kSample;
    EXPECT_TRUE(TextOutW(dc, 8, y, text.c_str(), static_cast<int>(text.size())));
    drawn.push_back({{8, y, kWidth, y + metrics.tmHeight}, kWhite});
    // The step follows each font's own line height plus a gap of 6, so rows of different sizes do
    // not overlap.
    y += metrics.tmHeight + 6;
  }

  // A title bar: light text on a dark band, as the game window shows it.
  RECT band{0, y, kWidth, y + 34};
  HBRUSH dark = CreateSolidBrush(RGB(38, 41, 52));
  FillRect(dc, &band, dark);
  DeleteObject(dark);
  {
    SelectedFont font(dc, {u"微软雅黑", -14, FW_BOLD});
    SetTextColor(dc, RGB(255, 214, 90));
    RECT title{12, y, 400, y + 34};
    DrawTextW(dc, u"Velmora 官方网站 - 游戏窗口", -1, &title, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    // The paper is the band's colour: with white here, the bare band would already count as drawn.
    drawn.push_back({title, test_support::PixelOf(RGB(38, 41, 52))});
  }
  {
    SelectedFont font(dc, {u"微软雅黑", -12, FW_NORMAL});
    SetTextColor(dc, RGB(235, 235, 235));
    // Starts where the title's box ends, so neither text can make the other's check pass.
    RECT links{400, y, kWidth - 12, y + 34};
    DrawTextW(dc, u"充值  官网  论坛  客服", -1, &links, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
    drawn.push_back({links, test_support::PixelOf(RGB(38, 41, 52))});
  }
  y = band.bottom + 10;

  // Formats: boxes framed in grey, text laid out inside them.
  HPEN grey = CreatePen(PS_SOLID, 1, RGB(200, 200, 200));
  HGDIOBJ old_pen = SelectObject(dc, grey);
  // With the null brush Rectangle draws only the frame and leaves the inside as it was, which the
  // later check for drawn pixels relies on.
  HGDIOBJ old_brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  struct Box {
    RECT rect;
    const char16_t* text;
    UINT format;
    FontChoice font;
  };
  // The boxes stand in three rows at y, y + 50 and about y + 160. The Help box leaves out
  // DT_NOPREFIX on purpose: a single ampersand underlines the next character and a double one
  // draws one ampersand.
  const Box boxes[] = {
      {{8, y, 230, y + 40}, u"居中 center+vcenter", DT_SINGLELINE | DT_VCENTER | DT_CENTER, {}},
      {{240, y, 470, y + 40}, u"靠右 right+bottom", DT_SINGLELINE | DT_BOTTOM | DT_RIGHT, {}},
      {{480, y, 712, y + 40},
       u"过长的标题文字会以省略号结束 An overlong title ends in dots",
       DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS,
       {}},
      {{8, y + 50, 350, y + 150},
       u"清理缓存完成。浏览器的临时文件已经删除，下次登录时会重新下载游戏资源。Cache cleanup finished; the game "
       u"reloads its files.",
       DT_WORDBREAK,
       {u"微软雅黑", -12}},
      {{360, y + 50, 560, y + 95},
       u"多行文本在最后一行以省略号结束，不显示被截断的一行。Multi-line text ends in an ellipsis on its last whole "
       u"line.",
       DT_WORDBREAK | DT_EDITCONTROL | DT_END_ELLIPSIS,
       {u"宋体", -12}},
      {{360, y + 118, 712, y + 150}, u"&Help 帮助(&H)   A && B", DT_SINGLELINE | DT_VCENTER, {u"微软雅黑", -13}},
      {{8, y + 160, 350, y + 190},
       u"Underlined 下划线 and struck",
       DT_SINGLELINE | DT_VCENTER,
       {u"微软雅黑", -13, FW_NORMAL, false, true, true}},
      {{360, y + 160, 712, y + 190},
       u"Italic 斜体 text, bold italic",
       DT_SINGLELINE | DT_VCENTER,
       {u"微软雅黑", -14, FW_BOLD, true}},
  };
  SetTextColor(dc, RGB(30, 30, 30));
  for (const Box& box : boxes) {
    // Rectangle leaves out its right and bottom edge, so for a box from 8 to 230 the frame lies in
    // columns 7 and 230, just outside the area checked. The frame alone cannot pass for text.
    Rectangle(dc, box.rect.left - 1, box.rect.top - 1, box.rect.right + 1, box.rect.bottom + 1);
    SelectedFont font(dc, box.font);
    // DrawTextW gets a copy, since the untouched box is what is recorded for the check.
    RECT rect = box.rect;
    EXPECT_GT(DrawTextW(dc, box.text, -1, &rect, box.format), 0) << std::string(box.text, box.text + 4);
    drawn.push_back({box.rect, kWhite});
  }
  // The old brush and pen go back first: a pen must not be deleted while it is selected into a
  // device context.
  SelectObject(dc, old_brush);
  SelectObject(dc, old_pen);
  DeleteObject(grey);

  // Label effects on the artwork's dark blue, as the login window has them.
  y += 200;
  RECT art{0, y, kWidth, kHeight};
  HBRUSH blue = CreateSolidBrush(RGB(24, 44, 86));
  FillRect(dc, &art, blue);
  DeleteObject(blue);
  using Gdiplus::MakeARGB;
  // The first effect has outline and shadow, the second only a shadow under translucent letters,
  // the third only an outline, so each optional layer is also left out once.
  const Effect effects[] = {
      {{12, y + 8, 350, y + 48},
       u"Velmora 欢迎回来",
       {u"微软雅黑", -14, FW_BOLD},
       MakeARGB(255, 255, 255, 255),
       MakeARGB(255, 255, 200, 60),
       MakeARGB(255, 60, 30, 0),
       MakeARGB(60, 0, 0, 0),
       2,
       2,
       Gdiplus::StringAlignmentNear},
      {{360, y + 8, 708, y + 48},
       u"清理缓存完成 Cache cleared",
       {u"微软雅黑", -13},
       MakeARGB(168, 255, 255, 255),
       MakeARGB(168, 255, 255, 255),
       0,
       MakeARGB(60, 0, 0, 0),
       1,
       1,
       Gdiplus::StringAlignmentCenter},
      {{12, y + 56, 708, y + 90},
       u"正在进入游戏，请稍候…  Entering the game, please wait",
       {u"宋体", -12},
       MakeARGB(255, 200, 230, 255),
       MakeARGB(255, 120, 170, 255),
       MakeARGB(255, 10, 20, 40),
       0,
       0,
       0,
       Gdiplus::StringAlignmentFar},
  };
  for (const Effect& effect : effects) {
    DrawEffectText(dc, effect);
    drawn.push_back({effect.rect, test_support::PixelOf(RGB(24, 44, 86))});
  }

  // Alpha is forced to opaque in this image only; the checks at the end read the canvas, where the
  // recorded papers still match.
  PixelImage sheet = canvas.Image();
  // The GDI writes alpha 0: show the colours as they are.
  for (std::uint32_t& pixel : sheet.pixels) pixel |= 0xFF000000u;
  const std::filesystem::path path = TestArtefactFolder() / "text_sample_sheet.png";
  ASSERT_TRUE(WritePng(path, sheet)) << path;
  std::cout << "sample sheet: " << path.string() << "\n";

  // The index in a failure follows the order of drawing: 0 to 7 are the font rows, 8 the title, 9
  // the links, 10 to 17 the boxes and 18 to 20 the effects.
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_TRUE(DrewInside(canvas, drawn[i].area, drawn[i].paper)) << "sample " << i;
  }
}

}  // namespace
