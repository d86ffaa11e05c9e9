// Window classes the platform provides without the program registering them
// (the common controls). The class registry asks the providers for a name it
// does not know and registers what one describes, so the class exists from
// its first use. The areas that provide classes sit above the core, which
// cannot name them: they add their provider at start-up (the process entry
// does, and so does the tests' window-system reset).
#pragma once

#include "win32/user.h"

namespace plat {

// Fills `description` (cbSize included) for a class name it provides; false
// for any other name.
using WindowClassProvider = bool (*)(LPCWSTR name, WNDCLASSEXW* description);

// A provider added twice is asked once. Call on the UI thread.
void AddWindowClassProvider(WindowClassProvider provider);

// What the first provider that knows `name` describes; false when none does.
bool DescribeProvidedClass(LPCWSTR name, WNDCLASSEXW* description);

}  // namespace plat
