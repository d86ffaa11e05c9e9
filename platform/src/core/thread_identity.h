// Which thread is running, and which one is the UI thread.
#pragma once

#include "win32/types.h"

namespace plat {

// The kernel's id of the calling thread (gettid). GetCurrentThreadId answers
// the same number, so hooks and thread messages can be addressed with it.
DWORD CurrentThreadId();

}  // namespace plat
