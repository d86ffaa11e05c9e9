// What the control tests share: small surfaces to paint on and read back,
// a manager to attach controls to, and a control that records what reaches
// it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "ui/control/Control.h"
#include "ui/core/UIRect.h"
#include "win32/gdi.h"

namespace SkinUI {

// Rectangles compare by their four edges in the tests.
inline bool operator==(const CUIRect& a, const CUIRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline void PrintTo(const CUIRect& r, std::ostream* os) {
  *os << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}

}  // namespace SkinUI

namespace control_test {

// A colour no control below paints.
constexpr std::uint32_t kPaper = 0xFF102030;

// A memory context with a top-down 32-bit DIB section selected.
class Canvas {
 public:
  Canvas(int width, int height, std::uint32_t fill = kPaper);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC dc() const { return dc_; }
  std::uint32_t At(int x, int y) const { return bits_[static_cast<std::size_t>(y) * width_ + x]; }
  // The pixels inside `rect` that are not `pixel`, as "(x,y)=AARRGGBB",
  // at most `limit` of them; empty when all match.
  std::string Mismatches(const RECT& rect, std::uint32_t pixel, int limit = 6) const;

 private:
  int width_;
  int height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  std::uint32_t* bits_ = nullptr;
};

// Channels differ by at most `tolerance`.
::testing::AssertionResult NearPixel(std::uint32_t actual, std::uint32_t expected, int tolerance = 2);

// The finder that takes the first control it is offered.
SkinUI::CControlUI* TakeFirst(SkinUI::CControlUI* control, LPVOID data);

// The finder that takes nothing and writes down every control it was
// offered (data: std::vector<CControlUI*>*).
SkinUI::CControlUI* RecordVisit(SkinUI::CControlUI* control, LPVOID data);

// The control found at `point` the way the manager hit-tests: visible,
// hit-test and top-first.
SkinUI::CControlUI* HitTest(SkinUI::CControlUI& root, POINT point);

// A control with a name, to tell controls apart in failures.
SkinUI::CControlUI* NamedControl(LPCWSTR name);

}  // namespace control_test
