// Small surfaces to draw on and read back, bitmaps to draw from, and the
// blending functions of a test, recorded or replaced.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "ui/core/UIRect.h"
#include "ui/render/BlendFunctions.h"
#include "tests/support/PixelCanvas.h"
#include "win32/gdi.h"

namespace render_test {

using test_support::Canvas;
using test_support::kPaper;

// A top-down 32-bit DIB section that is selected nowhere, as images are.
class SourceImage {
 public:
  SourceImage(int width, int height, std::uint32_t fill = 0);
  ~SourceImage();
  SourceImage(const SourceImage&) = delete;
  SourceImage& operator=(const SourceImage&) = delete;

  HBITMAP bitmap() const { return bitmap_; }
  std::uint32_t& At(int x, int y) const { return bits_[static_cast<std::size_t>(y) * width_ + x]; }
  void FillRect(const RECT& rect, std::uint32_t pixel) const;

 private:
  int width_;
  HBITMAP bitmap_ = nullptr;
  std::uint32_t* bits_ = nullptr;
};

// Channels differ by at most `tolerance`.
inline ::testing::AssertionResult NearPixel(std::uint32_t actual, std::uint32_t expected, int tolerance = 1) {
  return test_support::NearPixel(actual, expected, tolerance);
}

// One call of the blending function, as drawing made it.
struct BlendCall {
  SkinUI::CUIRect dest;
  SkinUI::CUIRect source;
  BLENDFUNCTION blend;
};

// The platform's AlphaBlend and GradientFill.
SkinUI::BlendFunctions PlatformBlendFunctions();
// The replacements drawing falls back on: the software AlphaBlend and no
// GradientFill (so gradients come in bands).
SkinUI::BlendFunctions SoftwareBlendFunctions();
// Makes drawing use `functions` from now on.
void InstallBlendFunctions(const SkinUI::BlendFunctions& functions);

// While alive, every AlphaBlend that drawing makes is recorded and then run
// by the AlphaBlend installed before (the software one when that is none).
class BlendRecorder {
 public:
  BlendRecorder();
  ~BlendRecorder();
  BlendRecorder(const BlendRecorder&) = delete;
  BlendRecorder& operator=(const BlendRecorder&) = delete;

  const std::vector<BlendCall>& calls() const { return calls_; }

 private:
  static BOOL Record(HDC dest, int x, int y, int width, int height, HDC source, int source_x, int source_y,
                     int source_width, int source_height, BLENDFUNCTION blend);

  static BlendRecorder* active_;
  SkinUI::BlendFunctions before_;
  std::vector<BlendCall> calls_;
};

// The blending variants a drawing test runs under.
struct BlendVariant {
  const char* name;
  SkinUI::BlendFunctions (*functions)();
};
const std::vector<BlendVariant>& BlendVariants();
void PrintTo(const BlendVariant& variant, std::ostream* os);
std::string BlendVariantName(const ::testing::TestParamInfo<BlendVariant>& info);

// Fails a test that leaves GDI objects behind.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  std::size_t live_before_ = 0;
};

// A RenderTest run once per BlendVariant, with its functions installed.
class BlendVariantTest : public RenderTest, public ::testing::WithParamInterface<BlendVariant> {
 protected:
  void SetUp() override;
};

}  // namespace render_test
