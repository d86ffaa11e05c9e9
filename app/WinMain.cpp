// The launcher's entry point, called by the platform's process entry.
#include "win32/win32.h"

int wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) { return 0; }
