// The window classes of the platform's common controls. Once registered as
// a provider of the window system's class registry (core/provided_classes.h),
// they exist from their first use, as when the platform loads its common
// controls library at start.
#pragma once

#include "win32/user.h"

namespace plat {

// Makes the registry ask DescribeCommonControlClass for names it does not
// know. The process entry calls it before wWinMain; calling again changes
// nothing.
void RegisterCommonControlClasses();

// Fills `description` (cbSize included) for a common control class name
// (compared without ASCII case); false for any other name.
bool DescribeCommonControlClass(LPCWSTR name, WNDCLASSEXW* description);

}  // namespace plat
