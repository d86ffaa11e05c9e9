// Input as a user makes it: every event goes through SendInput, so it takes
// the platform's input path (hit testing, capture, focus, hooks) when the
// queue is pumped. Positions are screen pixels.
#pragma once

#include "win32/win32.h"

namespace test_support {

// SendInput's normalised absolute coordinates (0..65535 across the primary
// screen) for a pixel of it.
LONG NormalisedX(int x);
LONG NormalisedY(int y);

void MoveMouse(int x, int y);
// MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_RIGHTUP, ... where the pointer is.
void Button(DWORD flags);
// Moves there, then the left button down and up.
void Click(int x, int y);
// `delta` in wheel units: 120 is one notch away from the user.
void Wheel(int delta);
void Key(WORD vk, bool down);
// The key down and up.
void Tap(WORD vk);

}  // namespace test_support
