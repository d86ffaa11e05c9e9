// The window procedure of the tooltip class.
#pragma once

#include "win32/user.h"

namespace plat {

LRESULT CALLBACK TooltipWindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace plat
