/*
 * A function-local static registers the core's delegate exactly once, before the first display is
 * returned.
 */
#include "core/core_display.h"

#include "core/core_display_delegate.h"

namespace plat {

Display& CoreDisplay() {
  static const bool registered = [] {
    SetDisplayDelegate(&CoreDisplayDelegate());
    return true;
  }();
  static_cast<void>(registered);
  return CurrentDisplay();
}

}  // namespace plat
