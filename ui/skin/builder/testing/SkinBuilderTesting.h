// Test access to the skin builder's process-wide state.
#pragma once

#include "ui/skin/builder/SkinBuilder.h"

namespace SkinUI {

struct SkinBuilderTesting {
  // As at the start of the process: the next Language element loads its
  // file.
  static void ResetLanguageLoadedForTest() { CSkinBuilder::LanguageLoaded() = false; }
};

}  // namespace SkinUI
