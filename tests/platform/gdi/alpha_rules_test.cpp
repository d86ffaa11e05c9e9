// The alpha byte: which calls write it and which leave 0, and the repair a
// per-pixel-alpha window makes of that afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>

#include "tests/support/GdiLeakCheck.h"
#include "tests/support/PixelCanvas.h"
#include "win32/gdi.h"

namespace {

using test_support::Canvas;
using GdiTest = test_support::GdiLeakCheckedTest;

// Pins down what GDI calls do to the top byte of a 32-bit pixel. AlphaByteTest runs one drawing
// call per case on a prepared canvas and reads the alpha of the centre pixel. The repair test then
// mixes calls with and without alpha on one canvas and applies the fix-up by hand, to show which
// pixels it can rescue.
class AlphaRulesTest : public GdiTest {};

struct AlphaCase {
  const char* name;
  std::function<void(HDC dc, HDC source)> draw;
  std::uint32_t alpha;  // of pixel (1, 1) afterwards; the canvas starts at 0x77
};

// Gives GoogleTest a readable name, as the std::function in the case has no useful printed form.
void PrintTo(const AlphaCase& c, std::ostream* os) { *os << c.name; }

class AlphaByteTest : public AlphaRulesTest, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(AlphaByteTest, WrittenOnlyByCallsThatKnowAlpha) {
  Canvas canvas(3, 3, true);
  // 0x77 is not the expected alpha of any case, so a call that leaves the centre pixel untouched
  // fails instead of passing by luck.
  canvas.Fill(0x77808080);
  Canvas source(3, 3);
  source.Fill(0x40202020);
  GetParam().draw(canvas.dc(), source.dc());
  EXPECT_EQ(canvas.At(1, 1) >> 24, GetParam().alpha);
}

// Runs draw with a temporary pen selected. The old pen goes back in before the delete, because a
// pen must not be deleted while a DC still has it selected.
void WithPen(HDC dc, int style, int width, const std::function<void()>& draw) {
  HPEN pen = CreatePen(style, width, RGB(10, 20, 30));
  HGDIOBJ old = SelectObject(dc, pen);
  draw();
  SelectObject(dc, old);
  DeleteObject(pen);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, AlphaByteTest,
    ::testing::Values(
        AlphaCase{"FillRect",
                  [](HDC dc, HDC) {
                    RECT r{0, 0, 3, 3};
                    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
                  },
                  0},
        AlphaCase{"OpaqueText",
                  [](HDC dc, HDC) {
                    RECT r{0, 0, 3, 3};
                    // With no text, ETO_OPAQUE only fills the rectangle in the background colour.
                    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
                  },
                  0},
        AlphaCase{"Line",
                  [](HDC dc, HDC) {
                    WithPen(dc, PS_SOLID, 1, [dc] {
                      MoveToEx(dc, 0, 1, nullptr);
                      // LineTo leaves out its end point, so the line covers x 0 to 2 and with it
                      // the centre pixel.
                      LineTo(dc, 3, 1);
                    });
                  },
                  0},
        AlphaCase{"DashGap",
                  [](HDC dc, HDC) {
                    WithPen(dc, PS_DOT, 1, [dc] {
                      // An expected 0 rather than 0x77 means that the gap is painted too, as the
                      // opaque background mode does, and that this painting also clears alpha.
                      MoveToEx(dc, -2, 1, nullptr);  // pixel 1 falls in the first gap
                      LineTo(dc, 3, 1);
                    });
                  },
                  0},
        AlphaCase{"Rectangle", [](HDC dc, HDC) { WithPen(dc, PS_INSIDEFRAME, 2, [dc] { Rectangle(dc, 0, 0, 3, 3); }); },
                  0},
        AlphaCase{"RoundRectInside", [](HDC dc, HDC) { RoundRect(dc, 0, 0, 3, 3, 2, 2); }, 0},
        AlphaCase{"GradientFill",
                  [](HDC dc, HDC) {
                    // Vertex channels have 16 bits and the pixel takes the high byte, so 0x3300
                    // becomes 0x33. Both ends are equal, which makes the value the same across the
                    // gradient.
                    TRIVERTEX v[] = {{0, 0, 0, 0, 0, 0x3300}, {3, 3, 0, 0, 0, 0x3300}};
                    GRADIENT_RECT r{0, 1};
                    GradientFill(dc, v, 2, &r, 1, GRADIENT_FILL_RECT_H);
                  },
                  0x33},
        // 0x40 + 0x77 * (255 - 0x40) / 255, rounded.
        AlphaCase{"AlphaBlend",
                  [](HDC dc, HDC source) {
                    // In numbers: 64 + 119 * 191 / 255 = 64 + 89 = 153, which is 0x99.
                    AlphaBlend(dc, 0, 0, 3, 3, source, 0, 0, 3, 3, BLENDFUNCTION{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
                  },
                  0x99},
        AlphaCase{"BitBlt", [](HDC dc, HDC source) { BitBlt(dc, 0, 0, 3, 3, source, 0, 0, SRCCOPY); }, 0x40},
        AlphaCase{"StretchBltHalftone",
                  [](HDC dc, HDC source) {
                    // The source is one flat colour, so averaging its pixels has to give 0x40
                    // again.
                    SetStretchBltMode(dc, HALFTONE);
                    StretchBlt(dc, 0, 0, 3, 3, source, 0, 0, 2, 2, SRCCOPY);
                  },
                  0x40}),
    [](const ::testing::TestParamInfo<AlphaCase>& info) { return info.param.name; });

// What a per-pixel-alpha window does after painting: every pixel whose alpha
// is 0 but whose colour is not black becomes opaque. Black drawn by a call
// without alpha therefore stays fully transparent.
TEST_F(AlphaRulesTest, RepairMakesAlphaFreeDrawingOpaqueExceptBlack) {
  Canvas canvas(4, 1, true);
  // Starting from 0 lets pixel 3 stand for one that was never drawn, and lets the blend onto pixel
  // 2 store its source unchanged.
  canvas.Fill(0);
  RECT black{0, 0, 1, 1};
  RECT red{1, 0, 2, 1};
  FillRect(canvas.dc(), &black, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
  FillRect(canvas.dc(), &red, brush);
  DeleteObject(brush);
  Canvas half(1, 1);
  half.At(0, 0) = 0x80008000;  // premultiplied green at half alpha
  AlphaBlend(canvas.dc(), 2, 0, 1, 1, half.dc(), 0, 0, 1, 1, BLENDFUNCTION{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});

  for (int x = 0; x < 4; ++x) {
    // A reference into the canvas, so the repair changes the pixel in place.
    std::uint32_t& pixel = canvas.At(x, 0);
    // Red arrives as 0x00FF0000 and becomes 0xFFFF0000. The half-green pixel already has alpha
    // 0x80 and is left alone.
    if ((pixel >> 24) == 0 && (pixel & 0x00FFFFFF) != 0) pixel |= 0xFF000000;
  }
  // Black drawn by FillRect ends up identical to the untouched pixel 3, so the repair cannot tell
  // the two apart.
  EXPECT_EQ(canvas.At(0, 0), 0x00000000u);
  EXPECT_EQ(canvas.At(1, 0), 0xFFFF0000u);
  EXPECT_EQ(canvas.At(2, 0), 0x80008000u);
  EXPECT_EQ(canvas.At(3, 0), 0x00000000u);
}

}  // namespace
