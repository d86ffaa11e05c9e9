// The display as the core uses it. The display cannot name the core, so the
// core registers its input entry (core_display_delegate.h) as the delegate of
// every display the first time it reaches for one, before any display can
// deliver input to it.
#pragma once

#include "display/display.h"

namespace plat {

// The current display, with the core as its delegate.
Display& CoreDisplay();

}  // namespace plat
