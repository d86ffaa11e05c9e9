/*
 * Drains the thread's queue as a message loop would, with a cap on the count, and can first move
 * the headless clock so that timers have come due.
 */
#include "tests/support/MessagePump.h"

#include <gtest/gtest.h>

#include "tests/support/TestHooks.h"

namespace test_support {

void Pump(PreTranslator pre_translator) {
  constexpr int kLimit = 100000;
  MSG message{};
  for (int pumped = 0; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++pumped) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    // Messages the pre-translator consumed count too; the one that meets the limit is already off
    // the queue and is dropped undispatched.
    if (pumped == kLimit) {
      ADD_FAILURE() << "the queue never ran dry: " << kLimit << " messages, the last " << message.message;
      return;
    }
    if (pre_translator != nullptr && pre_translator(&message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void AdvanceClockAndPump(std::uint64_t ms, PreTranslator pre_translator) {
  plat::AdvanceClockForTest(ms);
  Pump(pre_translator);
}

}  // namespace test_support
