// How big a tip is and where it goes on the screen.
#pragma once

#include <string>

#include "win32/gdi.h"
#include "win32/user.h"

namespace plat {

// The tip's looks: a 1-pixel border in the text colour around the padded
// text. The colours are the platform's info-tip colours (COLOR_INFOTEXT,
// COLOR_INFOBK).
inline constexpr int kTipBorder = 1;
inline constexpr int kTipPaddingX = 4;
inline constexpr int kTipPaddingY = 2;
inline constexpr COLORREF kTipTextColor = RGB(0, 0, 0);
inline constexpr COLORREF kTipBackColor = RGB(255, 255, 225);
// A tip at the pointer opens this far below the pointer's hot spot, clear
// of the arrow's image.
inline constexpr int kTipBelowPointer = 20;

// DrawTextW's format for a tip's text: with a maximum width (>= 0) the text
// wraps there and "\r\n" starts a line; without one it is one line.
UINT TipTextFormat(int max_width);

// The size of the text in DEFAULT_GUI_FONT with that format.
SIZE MeasureTipText(const std::u16string& text, int max_width);

// The window size of a tip whose text has `text_size`.
SIZE TipWindowSize(SIZE text_size);

// Places a tip of `size` with its top-left corner at `corner`, moved as
// little as needed to lie inside `work`. When it would run off the bottom
// and `flip_bottom` is given, it goes above that line instead (a tip under
// the pointer moves above the pointer).
RECT PlaceTip(SIZE size, POINT corner, const RECT& work, const int* flip_bottom);

}  // namespace plat
