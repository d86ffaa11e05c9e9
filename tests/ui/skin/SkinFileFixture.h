// A skin folder of its own for each test, with the process-wide skin
// selection reset before and after.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/framework/FrameworkSession.h"
#include "tests/ui/skin/ArchiveTestSupport.h"
#include "ui/control/WindowManager.h"
#include "ui/skin/SkinFile.h"

namespace archivetest {

class SkinFileFixture : public ::testing::Test {
 protected:
  void SetUp() override { SkinUI::CWindowManagerUI::SetSkinFolder(skin_.WidePath().c_str()); }

  // The file's text, or "<error N>" for a failure, so one comparison checks both.
  static std::string Read(const std::u16string& name, SIZE_T limit = SkinUI::kNoSkinFileSizeLimit) {
    const SkinUI::SkinFileBytes file = SkinUI::ReadSkinFile(name.c_str(), limit);
    return Describe(file);
  }
  static std::string Describe(const SkinUI::SkinFileBytes& file) {
    if (!file.ok()) {
      EXPECT_EQ(file.bytes, nullptr);
      return std::string("<") + SkinUI::SkinFileErrorMessage(file.error) + ">";
    }
    return std::string(reinterpret_cast<const char*>(file.bytes.get()), file.size);
  }

  test_support::FreshProcessSettings settings_;
  TempFolder skin_;
};

// Open file descriptors of the process, to see archives opened and closed.
int OpenFileCount();

}  // namespace archivetest
