// Interlocked operations with full barriers, as on the platform.
#include "win32/kernel.h"

// Returns the new value, after the addition.
LONG InterlockedIncrement(LONG volatile* target) { return __atomic_add_fetch(target, 1, __ATOMIC_SEQ_CST); }

LONG InterlockedDecrement(LONG volatile* target) { return __atomic_sub_fetch(target, 1, __ATOMIC_SEQ_CST); }

// Returns the value held before the exchange.
LONG InterlockedExchange(LONG volatile* target, LONG value) {
  return __atomic_exchange_n(target, value, __ATOMIC_SEQ_CST);
}

// Returns the previous value either way: on a mismatch the builtin stores the current value in
// observed, and on success observed still equals comparand. Callers detect success by comparing
// the result with comparand.
LONG InterlockedCompareExchange(LONG volatile* target, LONG exchange, LONG comparand) {
  LONG observed = comparand;
  __atomic_compare_exchange_n(target, &observed, exchange, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
  return observed;
}
