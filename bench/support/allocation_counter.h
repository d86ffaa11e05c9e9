// Heap allocations counted in the benchmark program that links this: malloc,
// calloc and realloc are replaced (or, under AddressSanitizer, observed
// through its allocation hook), which covers operator new too. Reading the
// count is what links the counting in.
#pragma once

#include <cstddef>

namespace bench_support {

// Allocations made by the process so far.
std::size_t AllocationCount();

}  // namespace bench_support
