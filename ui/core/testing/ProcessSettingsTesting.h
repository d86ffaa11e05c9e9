// Test access to the process settings store.
#pragma once

#include "ui/core/ProcessSettings.h"

namespace SkinUI {

struct ProcessSettingsTesting {
  // Every setting back to its initial value.
  static void ResetForTest() { ProcessSettings::Reset(); }
};

}  // namespace SkinUI
