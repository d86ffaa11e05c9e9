// Process entry: chooses the display and hands over to the program's wWinMain.
#include "win32/win32.h"

int wWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR command_line, int show);

int main() { return wWinMain(nullptr, nullptr, nullptr, 1); }
