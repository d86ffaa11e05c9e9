// The program's module: one fixed, opaque instance handle.
#pragma once

#include "win32/types.h"

namespace plat {

// What GetModuleHandleW(nullptr) returns and the process entry passes to
// wWinMain. Never null.
HINSTANCE ProgramInstance();

}  // namespace plat
