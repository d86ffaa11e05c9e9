// The core's side of the display seam: where every display (and SendInput)
// delivers input and window events.
#pragma once

#include "display/display.h"

namespace plat {

DisplayDelegate& CoreDisplayDelegate();

}  // namespace plat
