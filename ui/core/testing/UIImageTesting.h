// Test access to CUIImage: the process-wide cache of memory contexts.
#pragma once

#include "ui/core/UIImage.h"

namespace SkinUI {

struct CUIImageTesting {
  // The number of contexts waiting in the cache (0 to 4).
  static int CachedDCCountForTest() { return CUIImage::CachedDCCount(); }
  // Deletes the contexts waiting in the cache.
  static void EmptyDCCacheForTest() { CUIImage::EmptyDCCache(); }
};

}  // namespace SkinUI
