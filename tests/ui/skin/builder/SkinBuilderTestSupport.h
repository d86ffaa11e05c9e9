// What the skin builder's tests share: a managed window on the headless
// display with a skin folder of its own, building layouts for its manager,
// and the built tree written out as text so that a table of cases can say
// what it expects.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "tests/support/TempFolder.h"
#include "tests/support/framework/ManagedWindow.h"
#include "ui/control/Control.h"
#include "ui/skin/builder/DialogBuilderCallback.h"

namespace builder_test {

class SkinBuilderTest : public test_support::ManagedWindowTest {
 protected:
  // The window (300 x 200, as the managed window comes) and the skin
  // folder.
  void SetUp() override;

  // Builds `layout` (UTF-8 markup, or the name of a skin file) for the
  // window's manager.
  std::unique_ptr<SkinUI::CControlUI> Build(std::string_view layout, SkinUI::IDialogBuilderCallback* callback = nullptr);
  // Without a manager.
  static std::unique_ptr<SkinUI::CControlUI> BuildAlone(std::string_view layout);
  // A layout file in the skin folder.
  void WriteLayout(const std::string& name, std::string_view text) const { skin_.WriteText(name, text); }

  test_support::TempFolder skin_;
};

// The tree as text: each control by its name (its class name when it has
// none), a container's children in parentheses: "root(a,b(c))". "-" for
// none.
std::string TreeOf(SkinUI::CControlUI* control);

// A callback that writes down every name it is asked for and makes a
// CControlUI for the names it is told to.
class RecordingCallback : public SkinUI::IDialogBuilderCallback {
 public:
  explicit RecordingCallback(std::u16string makes = u"") : makes_(std::move(makes)) {}
  SkinUI::CControlUI* CreateCustomControl(LPCWSTR element_name) override;
  // The names asked for, separated by commas.
  const std::string& asked() const { return asked_; }

 private:
  std::u16string makes_;
  std::string asked_;
};

}  // namespace builder_test
