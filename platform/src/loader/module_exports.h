// The platform's own libraries ("msimg32.dll", "User32.dll") as programs
// see them: found by name (GetModuleHandleW), loaded and freed with a count,
// and looked into with GetProcAddress for the functions they export. The
// loader sits above every area whose functions it exports.
#pragma once

#include "win32/types.h"

namespace plat {

// The library `name` names when it is loaded now, as GetModuleHandleW finds
// it; null otherwise. Names compare without regard to ASCII case, a path
// before the file name is ignored and a name without an extension gets
// ".dll". User32 is always loaded; msimg32 only between LoadLibraryW and
// the matching FreeLibrary.
HMODULE FindLoadedPlatformModule(LPCWSTR name);

}  // namespace plat
