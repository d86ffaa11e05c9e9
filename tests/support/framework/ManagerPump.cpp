#include "tests/support/framework/ManagerPump.h"

#include "tests/support/MessagePump.h"
#include "ui/control/WindowManager.h"

namespace test_support {

void PumpManaged() { Pump(&SkinUI::CWindowManagerUI::TranslateMessage); }

void AdvanceClockAndPumpManaged(std::uint64_t ms) {
  AdvanceClockAndPump(ms, &SkinUI::CWindowManagerUI::TranslateMessage);
}

}  // namespace test_support
