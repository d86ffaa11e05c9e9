/*
 * Starts GDI+ before each test and shuts it down afterwards, inside the leak check, and bundles
 * the objects a string drawing needs. A kit must be created after SetUp and destroyed before
 * TearDown, since its objects can be made only while a start-up is in force.
 */
#include "gdiplus_test_support.h"

#include <algorithm>
#include <string>

namespace gdiplus_test {

void GdiplusTest::SetUp() {
  GdiLeakCheckedTest::SetUp();
  Gdiplus::GdiplusStartupInput input;
  ASSERT_EQ(Gdiplus::GdiplusStartup(&token_, &input, nullptr), Gdiplus::Ok);
}

void GdiplusTest::TearDown() {
  Gdiplus::GdiplusShutdown(token_);
  GdiLeakCheckedTest::TearDown();
}

StringKit::StringKit(HDC dc, const char16_t* face, LONG height) {
  LOGFONTW logical{};
  logical.lfHeight = height;
  logical.lfWeight = FW_NORMAL;
  const std::u16string name(face);
  std::copy(name.begin(), name.end(), logical.lfFaceName);
  // EXPECT rather than ASSERT, because the ASSERT macros return from the function and cannot be
  // used in a constructor.
  EXPECT_EQ(Gdiplus::GdipCreateFontFromLogfontW(dc, &logical, &font), Gdiplus::Ok);
  EXPECT_EQ(Gdiplus::GdipCreateFromHDC(dc, &graphics), Gdiplus::Ok);
  EXPECT_EQ(Gdiplus::GdipCreateStringFormat(0, 0, &format), Gdiplus::Ok);
}

StringKit::~StringKit() {
  Gdiplus::GdipDeleteStringFormat(format);
  Gdiplus::GdipDeleteGraphics(graphics);
  Gdiplus::GdipDeleteFont(font);
}

Gdiplus::Status StringKit::Draw(const char16_t* text, const Gdiplus::GpRectF& layout,
                                const Gdiplus::GpBrush* brush) const {
  // The -1 makes GDI+ read up to the terminating null.
  return Gdiplus::GdipDrawString(graphics, text, -1, font, &layout, format, brush);
}

}  // namespace gdiplus_test
