// The skin's layouts as the program carries them: built from the packed
// archive for the manager of a headless window, attached and laid out at
// the size the layout asks for, as a skinned window comes up.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/framework/ManagedWindow.h"
#include "ui/control/Control.h"
#include "win32/win32.h"

namespace skin_test {

class ShippedLayoutTest : public test_support::ManagedWindowTest {
 protected:
  void SetUp() override;

  // Builds the layout file `name` of the archive; the attached root, or
  // null (the test has failed) when nothing was built. With `size` the
  // window is brought to that client size before the first layout, else it
  // keeps the size the layout asked for.
  SkinUI::CControlUI* BuildAndLayOut(LPCWSTR name, const SIZE* size = nullptr);
  // The named control; the test fails when there is none.
  SkinUI::CControlUI* Named(LPCWSTR name);
};

}  // namespace skin_test
