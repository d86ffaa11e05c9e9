#include "core/thread_identity.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace plat {

DWORD CurrentThreadId() {
  thread_local const DWORD id = static_cast<DWORD>(syscall(SYS_gettid));
  return id;
}

}  // namespace plat
