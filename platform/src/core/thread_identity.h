// Which thread is running.
#pragma once

#include "win32/types.h"

namespace plat {

// The platform's id of the calling thread, as GetCurrentThreadId answers it,
// so that hooks and thread messages addressed with it find their thread.
DWORD CurrentThreadId();

}  // namespace plat
