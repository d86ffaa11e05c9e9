// The window classes of the platform's common controls. The class registry
// of the window system asks here for a class name it does not know, and
// registers what it is given: the classes exist from the program's first
// use, as when the platform loads its common controls library at start.
#pragma once

#include "win32/user.h"

namespace plat {

// Fills `description` (cbSize included) for a common control class name
// (compared without ASCII case); false for any other name.
bool DescribeCommonControlClass(LPCWSTR name, WNDCLASSEXW* description);

}  // namespace plat
