/*
 * Checks that ShiftColorHsl leaves a colour alone at 180, 100, 100 and otherwise moves hue by the
 * distance from 180 and scales saturation and lightness as percentages. It works on plain colour
 * values, so no canvas or fixture is needed.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "RenderTestSupport.h"
#include "ui/render/SkinRenderer.h"

namespace render_test {
namespace {

using SkinUI::CSkinRenderer;

TEST(ShiftColorHsl, NeutralAdjustmentReturnsTheColourUnchanged) {
  for (const DWORD color : {0x00000000u, 0x12345678u, 0xFFFFFFFFu, 0x80FF0000u, 0x01020304u}) {
    // Must be exact for any alpha, also where a trip through HSL could round.
    EXPECT_EQ(CSkinRenderer::ShiftColorHsl(color, 180, 100, 100), color);
  }
}

TEST(ShiftColorHsl, MovesHueAndScalesSaturationAndLightness) {
  const struct {
    const char* name;
    DWORD color;
    int hue, saturation, lightness;
    DWORD expected;
  } cases[] = {
      {"red +120 is green", 0xFFFF0000, 300, 100, 100, 0xFF00FF00},
      {"red -120 is blue", 0xFFFF0000, 60, 100, 100, 0xFF0000FF},
      {"red -180 is cyan", 0xFFFF0000, 0, 100, 100, 0xFF00FFFF},
      {"magenta +120 wraps to yellow", 0xFFFF00FF, 300, 100, 100, 0xFFFFFF00},
      {"cyan +180 lands on exactly 360", 0xFF00FFFF, 360, 100, 100, 0xFFFF0000},
      {"no saturation is grey", 0xFFFF0000, 180, 0, 100, 0xFF808080},
      {"half the lightness of white", 0xFFFFFFFF, 180, 100, 50, 0xFF808080},
      {"lightness saturates at white", 0xFF808080, 180, 100, 300, 0xFFFFFFFF},
      {"alpha is kept", 0x7FFF0000, 300, 100, 100, 0x7F00FF00},
  };
  // Hue has to wrap: cyan at 180 degrees plus 180 gives 360, which must be red like 0. Tolerance 0
  // asks for exact channels.
  for (const auto& c : cases) {
    EXPECT_TRUE(NearPixel(CSkinRenderer::ShiftColorHsl(c.color, c.hue, c.saturation, c.lightness), c.expected, 0))
        << c.name;
  }
}

}  // namespace
}  // namespace render_test
