// Test access to the skin archive selection: fake archives. A fresh start
// is SkinArchiveSelection::Close.
#pragma once

#include "ui/skin/SkinArchiveSelection.h"

namespace SkinUI {

struct SkinArchiveSelectionTesting {
  // How archives are opened and closed; the defaults are those of
  // ui/skin/SkinArchive.h.
  using Functions = SkinArchiveSelection::Functions;
  // Returns the functions in use before.
  static Functions ReplaceFunctionsForTest(const Functions& functions) {
    return SkinArchiveSelection::ReplaceFunctions(functions);
  }
};

}  // namespace SkinUI
