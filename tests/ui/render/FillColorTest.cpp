// FillColor's three alpha cases.
#include <gtest/gtest.h>

#include <cstdint>

#include "RenderTestSupport.h"
#include "ui/render/SkinRenderer.h"

namespace render_test {
namespace {

using SkinUI::CSkinRenderer;

class FillColorTest : public BlendVariantTest {};

// Colours are 0xAARRGGBB. `blended` says whether one recorded blend call is expected or none.
struct FillCase {
  const char* name;
  std::uint32_t color;
  std::uint32_t ground;
  std::uint32_t expected;  // inside the rectangle
  bool blended;
};

TEST_P(FillColorTest, AlphaDecidesBetweenNothingAFillAndABlend) {
  // A blend gives source + ground * (255 - alpha) / 255 for each channel, capped at 255. For alpha
  // 80 over white the ground adds 127 (7F): green and blue become 7F and red stays at FF. For AA
  // over white it adds 85, hence 55.
  const FillCase cases[] = {
      {"alpha 0 draws nothing", 0x00FF0000, 0xFFFFFFFF, 0xFFFFFFFF, false},
      // Opaque fills know nothing of alpha and leave 0 there.
      {"alpha FF fills", 0xFFFF0000, 0xFFFFFFFF, 0x00FF0000, false},
      // The channels count as premultiplied: half of white shows through
      // green and blue while red saturates.
      {"alpha 80 over white", 0x80FF0000, 0xFFFFFFFF, 0xFFFF7F7F, true},
      {"alpha 80 over black", 0x80FF0000, 0xFF000000, 0xFFFF0000, true},
      {"alpha 80 over transparent", 0x80FF0000, 0x00000000, 0x80FF0000, true},
      {"translucent black", 0xAA000000, 0xFFFFFFFF, 0xFF555555, true},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(12, 10, c.ground);
    // An unusual colour, so that a fill which sets the background colour and doesn't restore it is
    // caught below.
    SetBkColor(canvas.dc(), RGB(1, 2, 3));
    BlendRecorder recorder;
    const RECT rect{2, 3, 9, 8};
    CSkinRenderer::FillColor(canvas.dc(), rect, c.color);
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 12; ++x) {
        // Right and bottom are exclusive, which gives the 7 x 5 size checked below.
        const bool inside = x >= 2 && x < 9 && y >= 3 && y < 8;
        ASSERT_TRUE(NearPixel(canvas.At(x, y), inside ? c.expected : c.ground, 1)) << "at " << x << "," << y;
      }
    }
    if (c.blended) {
      ASSERT_EQ(recorder.calls().size(), 1u);
      const BlendCall& call = recorder.calls()[0];
      EXPECT_EQ(call.source.left, 0);
      // A single source pixel is stretched over the whole rectangle.
      EXPECT_EQ(call.source.Width(), 1);
      EXPECT_EQ(call.source.Height(), 1);
      EXPECT_EQ(call.dest.left, 2);
      EXPECT_EQ(call.dest.Width(), 7);
      EXPECT_EQ(call.dest.Height(), 5);
      // 255 leaves the pixel's own alpha as the only weight.
      EXPECT_EQ(call.blend.SourceConstantAlpha, 255);
      EXPECT_EQ(call.blend.AlphaFormat, AC_SRC_ALPHA);
    } else {
      EXPECT_TRUE(recorder.calls().empty());
    }
    EXPECT_EQ(GetBkColor(canvas.dc()), RGB(1, 2, 3)) << "the context's background colour is given back";
  }
}

TEST_P(FillColorTest, OpaqueFillIsBoundedByTheClipOnly) {
  Canvas canvas(10, 10);
  HRGN clip = CreateRectRgn(0, 0, 5, 10);
  SelectClipRgn(canvas.dc(), clip);
  // SelectClipRgn works on a copy, so the region can be deleted while the clip stays in force.
  DeleteObject(clip);
  CSkinRenderer::FillColor(canvas.dc(), {0, 0, 10, 10}, 0xFF00FF00);
  EXPECT_EQ(canvas.Mismatches({0, 0, 5, 10}, 0x0000FF00), "");
  EXPECT_EQ(canvas.Mismatches({5, 0, 10, 10}, kPaper), "");
}

INSTANTIATE_TEST_SUITE_P(Blend, FillColorTest, ::testing::ValuesIn(BlendVariants()), BlendVariantName);

}  // namespace
}  // namespace render_test
