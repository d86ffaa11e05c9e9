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
#include "tests/support/PixelCanvas.h"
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

// The shared canvas, filled with this folder's paper colour by default.
class Canvas : public test_support::Canvas {
 public:
  Canvas(int width, int height, std::uint32_t fill = kPaper) : test_support::Canvas(width, height, fill) {}
};

// Channels differ by at most `tolerance`.
inline ::testing::AssertionResult NearPixel(std::uint32_t actual, std::uint32_t expected, int tolerance = 2) {
  return test_support::NearPixel(actual, expected, tolerance);
}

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
