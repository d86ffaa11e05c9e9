// Start-up tokens and what works without a start-up in force.
#include <gtest/gtest.h>

#include "tests/support/GdiLeakCheck.h"
#include "tests/support/PixelCanvas.h"
#include "win32/gdiplus.h"

namespace {

using namespace Gdiplus;

class StartupTest : public test_support::GdiLeakCheckedTest {};

TEST_F(StartupTest, ObjectsNeedAStartupInForce) {
  test_support::Canvas canvas(4, 4);
  GpGraphics* graphics = nullptr;
  GpSolidFill* brush = nullptr;
  // No start-up has run yet: the fixture only checks for leaks, unlike GdiplusTest.
  EXPECT_EQ(GdipCreateFromHDC(canvas.dc(), &graphics), GdiplusNotInitialized);
  EXPECT_EQ(GdipCreateSolidFill(0xFF000000, &brush), GdiplusNotInitialized);

  GdiplusStartupInput input;
  ULONG_PTR first = 0;
  ULONG_PTR second = 0;
  GdiplusStartupOutput output;
  ASSERT_EQ(GdiplusStartup(&first, &input, &output), Ok);
  // The output record is optional, and each start-up gets its own token.
  ASSERT_EQ(GdiplusStartup(&second, &input, nullptr), Ok);
  EXPECT_NE(first, second);
  GdiplusShutdown(first);
  EXPECT_EQ(GdipCreateFromHDC(canvas.dc(), &graphics), Ok) << "the second start-up is still in force";
  ASSERT_EQ(GdipCreateSolidFill(0xFF000000, &brush), Ok);
  GdipDeleteBrush(brush);
  // If shut-downs were merely counted, this one would cancel the second start-up. The brush
  // created next shows that a spent token is ignored.
  GdiplusShutdown(first);  // twice: nothing more happens
  EXPECT_EQ(GdipCreateSolidFill(0xFF000000, &brush), Ok);
  GdipDeleteBrush(brush);
  GdiplusShutdown(second);
  // The graphics was created while the second start-up was in force and outlives it. It has to be
  // deletable now, or the leak check would find it.
  EXPECT_EQ(GdipDeleteGraphics(graphics), Ok) << "deleting works after the shut-down";
  EXPECT_EQ(GdipCreateSolidFill(0xFF000000, &brush), GdiplusNotInitialized);
}

TEST_F(StartupTest, RefusesOtherVersionsAndMissingArguments) {
  GdiplusStartupInput input;
  ULONG_PTR token = 0;
  // The input's constructor fills in version 1, so only this field is wrong.
  input.GdiplusVersion = 2;
  EXPECT_EQ(GdiplusStartup(&token, &input, nullptr), UnsupportedGdiplusVersion);
  // Back to the supported version, so that the null pointers alone cause the refusals below.
  input.GdiplusVersion = 1;
  EXPECT_EQ(GdiplusStartup(nullptr, &input, nullptr), InvalidParameter);
  EXPECT_EQ(GdiplusStartup(&token, nullptr, nullptr), InvalidParameter);
}

}  // namespace
