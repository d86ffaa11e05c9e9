// The tick counters read the display's clock, so tests with the headless
// display control time.
#include "display/display.h"
#include "win32/kernel.h"

DWORD GetTickCount() { return static_cast<DWORD>(plat::DisplayClockMs()); }

ULONGLONG GetTickCount64() { return plat::DisplayClockMs(); }
