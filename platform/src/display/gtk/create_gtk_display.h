// The GTK display's factory: the one name of the backend that the process
// entry and the display tests use, without GTK's headers.
#pragma once

#include <memory>

#include "display/display.h"

namespace plat {

// Call after GTK is initialised; null when no X11 display can be opened.
std::unique_ptr<Display> CreateGtkDisplay();

}  // namespace plat
