// The two forms of a logical font record: LOGFONTW, which fonts keep, and
// LOGFONTA, whose face name is in the active code page (UTF-8 here).
#pragma once

#include "win32/gdi.h"

namespace plat {

// Every field as it is; the face name converted and terminated, cut at a
// character boundary where it does not fit.
LOGFONTA NarrowLogFont(const LOGFONTW& wide);
LOGFONTW WideLogFont(const LOGFONTA& narrow);

}  // namespace plat
