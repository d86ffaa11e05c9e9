// Bookkeeping of which device-context states hold which objects, so that an
// object in use is neither deleted nor selected into a second context.
#pragma once

#include "gdi/dc_state.h"
#include "win32/types.h"

namespace plat {

void HoldStateObjects(const DcState& state, HDC dc);
void ReleaseStateObjects(const DcState& state);
void HoldObject(const void* object, HDC dc);
void ReleaseObject(const void* object);

}  // namespace plat
