// How drawing finds the platform's blending functions.
#include "ui/render/BlendFunctions.h"

#include <gtest/gtest.h>

#include "ui/render/SoftwareBlend.h"
#include "ui/render/testing/BlendFunctionsTesting.h"
#include "win32/gdi.h"
#include "win32/kernel.h"

namespace render_test {
namespace {

TEST(BlendFunctionLookUp, DrawingLoadsTheLibraryItselfAndKeepsIt) {
  // Nothing in this program loads the library for drawing, as no window
  // manager need exist before something draws.
  SkinUI::SetBlendFunctionsForTest(nullptr);
  EXPECT_EQ(SkinUI::AlphaBlendForDrawing(), &AlphaBlend);
  EXPECT_EQ(SkinUI::GradientFillForDrawing(), &GradientFill);

  // Someone else's load and free leave drawing's own reference.
  HMODULE other = LoadLibraryW(u"msimg32.dll");
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(FreeLibrary(other));
  EXPECT_NE(GetModuleHandleW(u"msimg32.dll"), nullptr);
  EXPECT_EQ(SkinUI::AlphaBlendForDrawing(), &AlphaBlend) << "looked up once per process";
}

TEST(BlendFunctionLookUp, WhatALibraryLacksIsMissing) {
  HMODULE image_library = LoadLibraryW(u"msimg32.dll");
  ASSERT_NE(image_library, nullptr);
  struct Case {
    const char* library;
    HMODULE handle;
    bool exports_them;
  };
  for (const Case& c : {Case{"msimg32", image_library, true}, Case{"User32", GetModuleHandleW(u"User32.dll"), false},
                        Case{"none", nullptr, false}}) {
    const SkinUI::BlendFunctions found = SkinUI::LookUpBlendFunctions(c.handle);
    EXPECT_EQ(found.alpha_blend, c.exports_them ? &AlphaBlend : nullptr) << c.library;
    EXPECT_EQ(found.gradient_fill, c.exports_them ? &GradientFill : nullptr) << c.library;
  }
  FreeLibrary(image_library);
}

TEST(BlendFunctionLookUp, MissingFunctionsFallBackToSoftware) {
  const SkinUI::BlendFunctions missing{};
  SkinUI::SetBlendFunctionsForTest(&missing);
  EXPECT_EQ(SkinUI::AlphaBlendForDrawing(), &SkinUI::SoftwareAlphaBlend);
  EXPECT_EQ(SkinUI::GradientFillForDrawing(), nullptr);
  SkinUI::SetBlendFunctionsForTest(nullptr);
}

}  // namespace
}  // namespace render_test
