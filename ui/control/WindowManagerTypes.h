// The small records and names that go with CWindowManagerUI
// (ui/control/WindowManager.h) and that its callers use by themselves.
#pragma once

#include "win32/types.h"

namespace SkinUI {

class CControlUI;

// A control factory of the skin builder: a new control for an element name,
// or null for names it does not know.
using ControlFactoryFunction = CControlUI* (*)(LPCWSTR element_name);

// Colour adjustment shared by every control.
struct TColorAdjustment {
  WORD hue;
  WORD saturation;
  WORD lightness;
};

// The skin's "roundcorner" integers, called c1 to c4 in written order, in
// the order the window base reads them.
struct TCornerRounding {
  LONG c3;
  LONG c1;
  LONG c2;
  LONG c4;
};

}  // namespace SkinUI
