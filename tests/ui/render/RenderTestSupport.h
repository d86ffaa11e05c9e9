// The blending functions of a drawing test, recorded or replaced, and the
// test support's canvases and images under this folder's names.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/DibSection.h"
#include "tests/support/GdiLeakCheck.h"
#include "tests/support/PixelCanvas.h"
#include "ui/core/UIRect.h"
#include "ui/render/BlendFunctions.h"
#include "win32/gdi.h"

namespace render_test {

using test_support::Canvas;
using test_support::DibSection;
using test_support::kPaper;
using test_support::NearPixel;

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

// Draws with the platform's blending functions, and fails a test that
// leaves GDI objects behind.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  test_support::GdiLeakCheck gdi_leak_check_;
};

// A RenderTest run once per BlendVariant, with its functions installed.
class BlendVariantTest : public RenderTest, public ::testing::WithParamInterface<BlendVariant> {
 protected:
  void SetUp() override;
};

}  // namespace render_test
