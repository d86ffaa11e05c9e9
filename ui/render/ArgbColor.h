// The framework's 0xAARRGGBB colours, taken apart and turned into the
// platform's COLORREF (0x00BBGGRR).
#pragma once

#include "win32/types.h"

namespace SkinUI {

constexpr BYTE AlphaOf(DWORD argb) { return static_cast<BYTE>(argb >> 24); }
constexpr BYTE RedOf(DWORD argb) { return static_cast<BYTE>(argb >> 16); }
constexpr BYTE GreenOf(DWORD argb) { return static_cast<BYTE>(argb >> 8); }
constexpr BYTE BlueOf(DWORD argb) { return static_cast<BYTE>(argb); }

// Red, green and blue of `argb`; the alpha byte is dropped.
constexpr COLORREF ColorRefOf(DWORD argb) { return RGB(RedOf(argb), GreenOf(argb), BlueOf(argb)); }

}  // namespace SkinUI
