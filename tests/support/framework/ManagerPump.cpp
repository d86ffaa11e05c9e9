#include "tests/support/framework/ManagerPump.h"

#include "tests/support/MessagePump.h"
#include "ui/core/MessageLoop.h"

namespace test_support {

void PumpManaged() { Pump(SkinUI::InstalledMessagePreTranslator()); }

void AdvanceClockAndPumpManaged(std::uint64_t ms) {
  AdvanceClockAndPump(ms, SkinUI::InstalledMessagePreTranslator());
}

}  // namespace test_support
