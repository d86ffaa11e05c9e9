// Pumping as the framework's message loop runs: every message is offered to
// the pre-translator the loop has installed (ui/core/MessageLoop.h; the
// managers install their translation, CWindowManagerUI::TranslateMessage:
// message filters, accelerators, Tab, shortcuts, when one first attaches to
// a window) before it is translated and dispatched. See MessagePump.h for
// the rest.
#pragma once

#include <cstdint>

namespace test_support {

void PumpManaged();
void AdvanceClockAndPumpManaged(std::uint64_t ms);

}  // namespace test_support
