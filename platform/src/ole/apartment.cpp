// OLE apartment bookkeeping per thread: the first OleInitialize on a thread
// enters the apartment (S_OK), later ones only count (S_FALSE); the
// apartment is left when every call has been balanced by OleUninitialize.
#include "win32/ole.h"

namespace {
thread_local int t_ole_init_count = 0;
}  // namespace

HRESULT OleInitialize(LPVOID reserved) {
  if (reserved != nullptr) return E_INVALIDARG;
  return t_ole_init_count++ == 0 ? S_OK : S_FALSE;
}

void OleUninitialize() {
  // An unbalanced call has nothing to leave.
  if (t_ole_init_count > 0) --t_ole_init_count;
}
