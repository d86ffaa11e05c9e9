// The umbrella header of the platform layer: everything a program sees of
// the Win32-shaped API.
#pragma once

#include "win32/types.h"
#include "win32/kernel.h"
#include "win32/user.h"
#include "win32/gdi.h"
#include "win32/resource.h"
#include "win32/commctrl.h"
