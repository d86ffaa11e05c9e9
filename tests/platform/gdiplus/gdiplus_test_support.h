// A GDI+ start-up for each test, and the objects a string drawing needs.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/GdiLeakCheck.h"
#include "tests/support/PixelCanvas.h"
#include "win32/gdiplus.h"

namespace gdiplus_test {

class GdiplusTest : public test_support::GdiLeakCheckedTest {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  ULONG_PTR token_ = 0;
};

// A font, a graphics on `dc` and a format, freed at the end of the scope.
class StringKit {
 public:
  StringKit(HDC dc, const char16_t* face, LONG height);
  ~StringKit();
  StringKit(const StringKit&) = delete;
  StringKit& operator=(const StringKit&) = delete;

  Gdiplus::GpGraphics* graphics = nullptr;
  Gdiplus::GpFont* font = nullptr;
  Gdiplus::GpStringFormat* format = nullptr;

  Gdiplus::Status Draw(const char16_t* text, const Gdiplus::GpRectF& layout, const Gdiplus::GpBrush* brush) const;
};

// A solid brush freed at the end of the scope.
class SolidBrush {
 public:
  explicit SolidBrush(Gdiplus::ARGB colour) { Gdiplus::GdipCreateSolidFill(colour, &brush_); }
  ~SolidBrush() { Gdiplus::GdipDeleteBrush(brush_); }
  SolidBrush(const SolidBrush&) = delete;
  SolidBrush& operator=(const SolidBrush&) = delete;
  const Gdiplus::GpBrush* get() const { return brush_; }

 private:
  Gdiplus::GpSolidFill* brush_ = nullptr;
};

}  // namespace gdiplus_test
