// Turns GDK input events into the backend's queued events: screen
// coordinates, the platform's buttons, wheel units and virtual keys.
#pragma once

#include <gdk/gdk.h>

#include <optional>

#include "display/gtk/event_queue.h"

namespace plat {

unsigned ModifiersFromState(guint state);

QueuedEvent PointerMoveFromMotion(const GdkEventMotion& motion);

// Nothing for double and triple clicks (the core makes those from timing)
// and for buttons the platform has no message for.
std::optional<QueuedEvent> ButtonFromGdk(const GdkEventButton& button);

// Smooth scrolling gives fractions of a notch; `remainder` carries what has
// not yet made a whole unit across events. Nothing for horizontal scrolling,
// for discrete events that only repeat a smooth one, and for scrolls too
// small to make a unit.
std::optional<QueuedEvent> WheelFromScroll(const GdkEventScroll& scroll, double& remainder);

// `keymap` finds the unshifted key of shifted punctuation.
QueuedEvent KeyFromGdk(const GdkEventKey& key, GdkKeymap* keymap);

}  // namespace plat
