// What the control tests share besides the test support: rectangles that
// compare, and the finders the tree's searches take.
#pragma once

#include <gtest/gtest.h>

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

// Makes `control` floating at `place` of its parent (parent coordinates),
// where a plain container puts it; returns it.
template <class Control>
Control* PlacedAt(Control* control, const RECT& place) {
  control->SetFloating(true);
  control->SetFloatOffset(place.left, place.top);
  control->SetDeclaredWidth(place.right - place.left);
  control->SetDeclaredHeight(place.bottom - place.top);
  return control;
}

}  // namespace control_test
