// OLE: apartment initialisation. Object creation and the hosting
// interfaces arrive with the COM layer.
#pragma once

#include "win32/types.h"

// Counted per thread: S_OK for the first call on a thread, S_FALSE for each
// later one; `reserved` must be null (E_INVALIDARG otherwise).
HRESULT OleInitialize(LPVOID reserved);
// Balances one successful OleInitialize of the calling thread.
void OleUninitialize();
