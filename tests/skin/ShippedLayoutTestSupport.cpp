#include "tests/skin/ShippedLayoutTestSupport.h"

#include <memory>

#include "tests/support/framework/FrameworkText.h"
#include "tests/support/framework/PackedSkin.h"
#include "ui/control/WindowManager.h"
#include "ui/skin/builder/SkinBuilder.h"

namespace skin_test {

using SkinUI::CControlUI;

void ShippedLayoutTest::SetUp() {
  ASSERT_TRUE(test_support::UsePackedSkinArchive()) << "the program carries no skin archive";
  // Shown but small: the layout's "size" brings it to its own size.
  CreateManagedWindow(RECT{0, 0, 50, 50});
}

CControlUI* ShippedLayoutTest::BuildAndLayOut(LPCWSTR name, const SIZE* size) {
  SkinUI::CSkinBuilder builder;
  std::unique_ptr<CControlUI> root = builder.Create(name, nullptr, nullptr, &manager());
  EXPECT_NE(root, nullptr) << "nothing was built from " << test_support::Utf8(SkinUI::CUIString(name));
  if (root == nullptr) return nullptr;
  if (size != nullptr) {
    // A pop-up window without a frame: its client is all of it.
    SetWindowPos(window(), nullptr, 0, 0, size->cx, size->cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  CControlUI* attached = Attach(std::move(root));
  manager().LayOutIfNeeded();
  return attached;
}

CControlUI* ShippedLayoutTest::Named(LPCWSTR name) {
  CControlUI* control = manager().FindControlByName(name);
  EXPECT_NE(control, nullptr) << "no control named " << test_support::Utf8(SkinUI::CUIString(name));
  return control;
}

}  // namespace skin_test
