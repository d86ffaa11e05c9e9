// The software AlphaBlend must give what the platform's gives.
#include "ui/render/SoftwareBlend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "RenderTestSupport.h"

namespace render_test {
namespace {

// The tests call SoftwareAlphaBlend directly, so the installed functions play no part; the fixture
// is there for its leak check.
class SoftwareBlendTest : public RenderTest {};

// The source size against 8 x 6 decides between plain, stretched and shrunk drawing. The two bytes
// go into the blend's constant alpha and alpha format.
struct BlendCase {
  const char* name;
  int source_width, source_height;  // drawn into 8 x 6
  BYTE constant;
  BYTE format;
};

// A premultiplied source with opaque, transparent and translucent pixels,
// and one whose channels exceed its alpha.
std::uint32_t SourcePixel(int x, int y) {
  // Red and green are fractions of alpha, at most all of it. Pixel (1, 0) has alpha 73, red 73 * 7
  // / 10 = 51, green 0 and blue 36. Where x + y divides by 4 blue is 0xFF, as at (0, 0), whose
  // alpha is 0.
  const std::uint32_t alpha = (x * 73 + y * 41) % 256;
  const std::uint32_t red = alpha * ((x * 7) % 11) / 10;
  const std::uint32_t green = alpha * ((y * 3) % 5) / 4;
  const std::uint32_t blue = (x + y) % 4 == 0 ? 0xFF : alpha / 2;
  return (alpha << 24) | (red << 16) | (green << 8) | blue;
}

// The destination isn't opaque, so the comparison also covers what blending does to its alpha.
std::uint32_t DestPixel(int x, int y) { return 0xC0000000u | (std::uint32_t(x * 30) << 16) | (y * 40) << 8 | 0x30; }

TEST_F(SoftwareBlendTest, MatchesThePlatformsAlphaBlend) {
  const BlendCase cases[] = {
      {"unscaled, per-pixel alpha", 8, 6, 255, AC_SRC_ALPHA},
      {"unscaled, faded", 8, 6, 100, AC_SRC_ALPHA},
      {"stretched twice", 4, 3, 200, AC_SRC_ALPHA},
      {"shrunk", 16, 12, 255, AC_SRC_ALPHA},
      {"opaque source, faded", 8, 6, 77, 0},
  };
  for (const BlendCase& c : cases) {
    SCOPED_TRACE(c.name);
    DibSection image(c.source_width, c.source_height);
    for (int y = 0; y < c.source_height; ++y) {
      for (int x = 0; x < c.source_width; ++x) image.At(x, y) = SourcePixel(x, y);
    }
    Canvas source(1, 1);
    HGDIOBJ previous = SelectObject(source.dc(), image.bitmap());
    Canvas by_platform(10, 8);
    Canvas by_software(10, 8);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 10; ++x) by_platform.At(x, y) = by_software.At(x, y) = DestPixel(x, y);
    }
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, c.constant, c.format};
    ASSERT_TRUE(AlphaBlend(by_platform.dc(), 1, 1, 8, 6, source.dc(), 0, 0, c.source_width, c.source_height, blend));
    ASSERT_TRUE(SkinUI::SoftwareAlphaBlend(by_software.dc(), 1, 1, 8, 6, source.dc(), 0, 0, c.source_width,
                                           c.source_height, blend));
    SelectObject(source.dc(), previous);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 10; ++x) {
        ASSERT_TRUE(NearPixel(by_software.At(x, y), by_platform.At(x, y), 1)) << "at " << x << "," << y;
      }
    }
  }
}

TEST_F(SoftwareBlendTest, HonoursTheDestinationClip) {
  DibSection image(4, 4, 0xFF00FF00);
  Canvas source(1, 1);
  HGDIOBJ previous = SelectObject(source.dc(), image.bitmap());
  Canvas canvas(4, 4);
  IntersectClipRect(canvas.dc(), 0, 0, 2, 4);
  ASSERT_TRUE(SkinUI::SoftwareAlphaBlend(canvas.dc(), 0, 0, 4, 4, source.dc(), 0, 0, 4, 4,
                                         {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA}));
  SelectObject(source.dc(), previous);
  EXPECT_EQ(canvas.Mismatches({0, 0, 2, 4}, 0xFF00FF00), "");
  EXPECT_EQ(canvas.Mismatches({2, 0, 4, 4}, kPaper), "");
}

TEST_F(SoftwareBlendTest, RefusesAnUnknownOperationAndSkipsWhatIsEmpty) {
  DibSection image(4, 4, 0xFF00FF00);
  Canvas source(1, 1);
  HGDIOBJ previous = SelectObject(source.dc(), image.bitmap());
  Canvas canvas(4, 4);
  const BLENDFUNCTION over{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  EXPECT_FALSE(SkinUI::SoftwareAlphaBlend(canvas.dc(), 0, 0, 4, 4, source.dc(), 0, 0, 4, 4, {1, 0, 255, 0}));
  EXPECT_TRUE(SkinUI::SoftwareAlphaBlend(canvas.dc(), 4, 4, -4, -4, source.dc(), 0, 0, 4, 4, over));
  EXPECT_TRUE(SkinUI::SoftwareAlphaBlend(canvas.dc(), 0, 0, 4, 4, source.dc(), 0, 0, 4, 4, {AC_SRC_OVER, 0, 0, 1}));
  SelectObject(source.dc(), previous);
  EXPECT_EQ(canvas.Mismatches({0, 0, 4, 4}, kPaper), "");
}

}  // namespace
}  // namespace render_test
