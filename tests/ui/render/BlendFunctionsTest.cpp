// How drawing finds the platform's blending functions.
#include "ui/render/BlendFunctions.h"

#include <gtest/gtest.h>

#include "ui/render/SoftwareBlend.h"
#include "ui/render/testing/BlendFunctionsTesting.h"
#include "win32/gdi.h"
#include "win32/kernel.h"

namespace render_test {
namespace {

TEST(BlendFunctionLookUp, FindsThePlatformsFunctionsOnlyWhileTheLibraryIsLoaded) {
  // The test environment holds the library loaded, as the first window
  // manager does.
  const SkinUI::BlendFunctions loaded = SkinUI::LookUpBlendFunctions();
  EXPECT_EQ(loaded.alpha_blend, &AlphaBlend);
  EXPECT_EQ(loaded.gradient_fill, &GradientFill);

  HMODULE library = GetModuleHandleW(u"msimg32.dll");
  ASSERT_NE(library, nullptr);
  ASSERT_TRUE(FreeLibrary(library));
  const SkinUI::BlendFunctions unloaded = SkinUI::LookUpBlendFunctions();
  ASSERT_NE(LoadLibraryW(u"msimg32.dll"), nullptr);
  EXPECT_EQ(unloaded.alpha_blend, nullptr) << "looked up without loading the library";
  EXPECT_EQ(unloaded.gradient_fill, nullptr);
}

TEST(BlendFunctionLookUp, DrawingKeepsWhatItFoundFirst) {
  SkinUI::SetBlendFunctionsForTest(nullptr);
  EXPECT_EQ(SkinUI::AlphaBlendForDrawing(), &AlphaBlend);
  HMODULE library = GetModuleHandleW(u"msimg32.dll");
  ASSERT_NE(library, nullptr);
  ASSERT_TRUE(FreeLibrary(library));
  const SkinUI::AlphaBlendFunction after_unload = SkinUI::AlphaBlendForDrawing();
  const SkinUI::GradientFillFunction gradient_after_unload = SkinUI::GradientFillForDrawing();
  ASSERT_NE(LoadLibraryW(u"msimg32.dll"), nullptr);
  EXPECT_EQ(after_unload, &AlphaBlend) << "looked up once per process";
  EXPECT_EQ(gradient_after_unload, &GradientFill);

  const SkinUI::BlendFunctions missing{};
  SkinUI::SetBlendFunctionsForTest(&missing);
  EXPECT_EQ(SkinUI::AlphaBlendForDrawing(), &SkinUI::SoftwareAlphaBlend);
  EXPECT_EQ(SkinUI::GradientFillForDrawing(), nullptr);
  SkinUI::SetBlendFunctionsForTest(nullptr);
}

}  // namespace
}  // namespace render_test
