// Where the tick counters read the time. The kernel has no clock of its own
// for them: the display installs its clock when it becomes the process's
// display, so tests with the headless display control time. Until then the
// ticks read 0, as a fresh headless clock would.
#pragma once

#include <cstdint>

namespace plat {

// Milliseconds since an arbitrary start. Called on any thread.
using TickSource = std::uint64_t (*)();

// Thread-safe; null goes back to the ticks reading 0.
void SetTickSource(TickSource source);

}  // namespace plat
