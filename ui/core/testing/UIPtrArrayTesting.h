// Test access to CUIPtrArray: make growing fail.
#pragma once

#include <cstddef>

#include "ui/core/UIPtrArray.h"

namespace SkinUI {

struct CUIPtrArrayTesting {
  using ReallocFunction = void* (*)(void* block, std::size_t bytes);
  // Replaces the allocator's realloc for every array; null restores the
  // default. Returns the previous function.
  static ReallocFunction SetReallocForTest(ReallocFunction realloc_function) {
    return CUIPtrArray::ReplaceRealloc(realloc_function);
  }
};

}  // namespace SkinUI
