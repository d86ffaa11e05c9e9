// Which thread is running, and which one is the UI thread.
#pragma once

#include "win32/types.h"

namespace plat {

// The platform's id of the calling thread, as GetCurrentThreadId answers it,
// so that hooks and thread messages addressed with it find their thread.
DWORD CurrentThreadId();

// Makes the calling thread the UI thread: the program's entry does this for
// its main thread before anything else runs, the test reset for the thread
// that calls it. Nothing else ever makes a thread the UI thread.
void BindUiThread();
// The UI thread's id; 0 while none is bound.
DWORD UiThreadId();
// True on the UI thread; false on every other thread, and on every thread
// while none is bound.
bool OnUiThread();
// OnUiThread, with ERROR_ACCESS_DENIED as the last error when false: the
// refusal of a call that only the UI thread may make.
bool UiThreadOrAccessDenied();

}  // namespace plat
