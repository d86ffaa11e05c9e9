#include "tests/ui/render/RenderTestSupport.h"

#include "ui/render/SoftwareBlend.h"
#include "ui/render/testing/BlendFunctionsTesting.h"

namespace render_test {

namespace {

// The set now in force. It is handed over by address, so it is static and outlives each test; a
// recorder also reads it to learn what it stands in front of.
SkinUI::BlendFunctions g_installed;

}  // namespace

SkinUI::BlendFunctions PlatformBlendFunctions() { return {&AlphaBlend, &GradientFill}; }

SkinUI::BlendFunctions SoftwareBlendFunctions() { return {&SkinUI::SoftwareAlphaBlend, nullptr}; }

void InstallBlendFunctions(const SkinUI::BlendFunctions& functions) {
  g_installed = functions;
  SkinUI::SetBlendFunctionsForTest(&g_installed);
}

// Record has the signature of AlphaBlend, which leaves no room for an object, so it finds its
// recorder here. Only one recorder may be alive at a time, because the destructor sets this to
// null.
BlendRecorder* BlendRecorder::active_ = nullptr;

// Copies the functions in force before replacing them; they are needed both for forwarding and for
// putting back.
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
  // Turns position and size into edges: x = 90 with width 10 is stored as left 90, right 100.
  active_->calls_.push_back({{x, y, x + width, y + height},
                             {source_x, source_y, source_x + source_width, source_y + source_height},
                             blend});
  const SkinUI::AlphaBlendFunction forward =
      active_->before_.alpha_blend != nullptr ? active_->before_.alpha_blend : &SkinUI::SoftwareAlphaBlend;
  return forward(dest, x, y, width, height, source, source_x, source_y, source_width, source_height, blend);
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
const std::vector<BlendVariant>& BlendVariants() {
  static const std::vector<BlendVariant> variants = {
      {"Platform", &PlatformBlendFunctions},
      {"Software", &SoftwareBlendFunctions},
  };
  return variants;
}

// googletest finds this by overload and prints the variant's name instead of its raw bytes.
void PrintTo(const BlendVariant& variant, std::ostream* os) { *os << variant.name; }

std::string BlendVariantName(const ::testing::TestParamInfo<BlendVariant>& info) { return info.param.name; }

void RenderTest::SetUp() { InstallBlendFunctions(PlatformBlendFunctions()); }

void RenderTest::TearDown() { SkinUI::SetBlendFunctionsForTest(nullptr); }

void BlendVariantTest::SetUp() {
  // Must come first: the base installs the platform's functions and would otherwise overwrite the
  // variant's.
  RenderTest::SetUp();
  InstallBlendFunctions(GetParam().functions());
}

}  // namespace render_test
