// SkinFont: a font the window manager made, as the skin refers to it. The
// manager owns the records of its font list and their font handles.
#pragma once

#include "ui/core/UIString.h"
#include "win32/gdi.h"
#include "win32/types.h"

namespace SkinUI {

struct SkinFont {
  HFONT font = nullptr;
  CUIString face;  // the face actually used
  int size = 0;    // character height in pixels
  bool bold = false;
  bool underline = false;
  bool italic = false;
  // All zero until measured on first use.
  TEXTMETRICW metrics{};

  bool IsMeasured() const { return metrics.tmHeight != 0; }
};

}  // namespace SkinUI
