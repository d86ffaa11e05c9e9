// Thread hooks. The newest hook is called first; CallNextHookEx goes on to
// the next older one. A hook removed while the chain runs is skipped.
#pragma once

#include <cstdint>
#include <vector>

#include "win32/user.h"

namespace plat {

class HookChain {
 public:
  // thread_id 0 hooks every thread of the process.
  HHOOK Add(int type, HOOKPROC proc, DWORD thread_id);
  bool Remove(HHOOK hook);
  // Runs the chain of `type` for `thread_id`; answers the first hook's result
  // (0 when there is no hook).
  LRESULT CallChain(int type, DWORD thread_id, int code, WPARAM wparam, LPARAM lparam);
  // Calls the hook after `current`, for the calling thread.
  LRESULT CallNext(HHOOK current, DWORD thread_id, int code, WPARAM wparam, LPARAM lparam);
  bool Has(int type, DWORD thread_id) const;
  void Clear();

 private:
  struct Hook {
    std::uint32_t sequence = 0;  // higher is newer
    int type = 0;
    HOOKPROC proc = nullptr;
    DWORD thread_id = 0;
  };
  // The newest hook older than `sequence`; copied out so that the chain may
  // change while the hook runs.
  bool NextOlder(std::uint32_t sequence, int type, DWORD thread_id, Hook* out) const;

  std::vector<Hook> hooks_;
  std::uint32_t next_sequence_ = 1;
};

}  // namespace plat
