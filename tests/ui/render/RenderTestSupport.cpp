#include "RenderTestSupport.h"

#include <cstdio>
#include <cstdlib>

#include "platform/testing/test_hooks.h"
#include "ui/render/SoftwareBlend.h"
#include "ui/render/testing/BlendFunctionsTesting.h"

namespace render_test {

namespace {

HBITMAP MakeSection(int width, int height, std::uint32_t** bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* memory = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
  *bits = static_cast<std::uint32_t*>(memory);
  return bitmap;
}

SkinUI::BlendFunctions g_installed;

}  // namespace

SourceImage::SourceImage(int width, int height, std::uint32_t fill) : width_(width) {
  bitmap_ = MakeSection(width, height, &bits_);
  FillRect({0, 0, width, height}, fill);
}

SourceImage::~SourceImage() { DeleteObject(bitmap_); }

void SourceImage::FillRect(const RECT& rect, std::uint32_t pixel) const {
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) At(x, y) = pixel;
  }
}


SkinUI::BlendFunctions PlatformBlendFunctions() { return {&AlphaBlend, &GradientFill}; }

SkinUI::BlendFunctions SoftwareBlendFunctions() { return {&SkinUI::SoftwareAlphaBlend, nullptr}; }

void InstallBlendFunctions(const SkinUI::BlendFunctions& functions) {
  g_installed = functions;
  SkinUI::SetBlendFunctionsForTest(&g_installed);
}

BlendRecorder* BlendRecorder::active_ = nullptr;

BlendRecorder::BlendRecorder() : before_(g_installed) {
  active_ = this;
  InstallBlendFunctions({&BlendRecorder::Record, before_.gradient_fill});
}

BlendRecorder::~BlendRecorder() {
  InstallBlendFunctions(before_);
  active_ = nullptr;
}

BOOL BlendRecorder::Record(HDC dest, int x, int y, int width, int height, HDC source, int source_x, int source_y,
                           int source_width, int source_height, BLENDFUNCTION blend) {
  active_->calls_.push_back({{x, y, x + width, y + height},
                             {source_x, source_y, source_x + source_width, source_y + source_height},
                             blend});
  const SkinUI::AlphaBlendFunction forward =
      active_->before_.alpha_blend != nullptr ? active_->before_.alpha_blend : &SkinUI::SoftwareAlphaBlend;
  return forward(dest, x, y, width, height, source, source_x, source_y, source_width, source_height, blend);
}

const std::vector<BlendVariant>& BlendVariants() {
  static const std::vector<BlendVariant> variants = {
      {"Platform", &PlatformBlendFunctions},
      {"Software", &SoftwareBlendFunctions},
  };
  return variants;
}

void PrintTo(const BlendVariant& variant, std::ostream* os) { *os << variant.name; }

std::string BlendVariantName(const ::testing::TestParamInfo<BlendVariant>& info) { return info.param.name; }

void RenderTest::SetUp() {
  InstallBlendFunctions(PlatformBlendFunctions());
  live_before_ = plat::LiveGdiObjectCountForTest();
}

void RenderTest::TearDown() {
  EXPECT_EQ(plat::LiveGdiObjectCountForTest(), live_before_) << "the test leaked GDI objects";
  SkinUI::SetBlendFunctionsForTest(nullptr);
}

void BlendVariantTest::SetUp() {
  RenderTest::SetUp();
  InstallBlendFunctions(GetParam().functions());
}

}  // namespace render_test
