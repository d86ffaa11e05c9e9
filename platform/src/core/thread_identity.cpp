/*
 * Gives core code its thread id by forwarding to the platform call.
 */
#include "core/thread_identity.h"

#include "win32/kernel.h"

namespace plat {

DWORD CurrentThreadId() { return GetCurrentThreadId(); }

}  // namespace plat
