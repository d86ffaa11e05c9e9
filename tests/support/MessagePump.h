// Running the queue the way a program's message loop does, without waiting:
// each message is retrieved, offered to a pre-translator when one is given,
// translated (keys to characters) and dispatched, until nothing waits.
// Timers and hovers come due only when the headless clock is advanced.
// The framework's managers' pump is framework/ManagerPump.h.
#pragma once

#include <cstdint>

#include "win32/win32.h"

namespace test_support {

// True when it consumed the message (the framework's message loop offers
// each message to one of these first).
using PreTranslator = bool (*)(const MSG* message);

// A WM_QUIT ends the pumping and is posted again, so that the test (or a
// later loop) still sees it. Gives up after 100,000 messages, so that a
// window that posts itself forever fails the test instead of hanging it.
void Pump(PreTranslator pre_translator = nullptr);

// Moves the headless clock on by `ms`, then pumps.
void AdvanceClockAndPump(std::uint64_t ms, PreTranslator pre_translator = nullptr);

}  // namespace test_support
