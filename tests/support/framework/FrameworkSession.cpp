#include "tests/support/framework/FrameworkSession.h"

#include "ui/control/testing/WindowManagerTesting.h"
#include "ui/core/MessageLoop.h"
#include "ui/core/ProcessSettings.h"
#include "ui/skin/builder/testing/SkinBuilderTesting.h"

namespace test_support {

FreshProcessSettings::FreshProcessSettings() {
  SkinUI::WindowManagerTesting::ResetProcessSettingsForTest();
  SkinUI::SkinBuilderTesting::ResetLanguageLoadedForTest();
  SkinUI::SetMessagePreTranslator(nullptr);
  SkinUI::ProcessSettings::SetModuleInstance(GetModuleHandleW(nullptr));
}

FreshProcessSettings::~FreshProcessSettings() {
  SkinUI::WindowManagerTesting::SetPlatformMajorVersionForTest(0);
  SkinUI::WindowManagerTesting::ResetProcessSettingsForTest();
  SkinUI::SkinBuilderTesting::ResetLanguageLoadedForTest();
  SkinUI::SetMessagePreTranslator(nullptr);
}

}  // namespace test_support
