/*
 * Runs a fresh builder over UTF-8 layout text, converted to UTF-16 first, and turns control trees
 * back into text for comparison. Both ways of building go through one helper and differ in the
 * callback and manager they hand it. The tree is written by recursion, parent before children. The
 * callback logs a name before deciding whether to make a control, so the log also holds the names
 * it turned down.
 */
#include "tests/ui/skin/builder/SkinBuilderTestSupport.h"

#include "tests/support/TestText.h"
#include "tests/support/framework/FrameworkText.h"
#include "ui/control/Container.h"
#include "ui/control/WindowManager.h"
#include "ui/skin/builder/SkinBuilder.h"

namespace builder_test {

using SkinUI::CControlUI;

void SkinBuilderTest::SetUp() {
  CreateManagedWindow();
  // The folder is a static setting rather than one manager's, so every test points it at its own
  // folder again.
  SkinUI::CWindowManagerUI::SetSkinFolder(skin_.WidePath().c_str());
}

namespace {

std::unique_ptr<CControlUI> BuildFor(std::string_view layout, SkinUI::IDialogBuilderCallback* callback,
                                     SkinUI::CWindowManagerUI* manager) {
  const std::u16string text = test_support::Utf16(layout);
  SkinUI::CSkinBuilder builder;
  return builder.Create(text.c_str(), nullptr, callback, manager);
}

}  // namespace

std::unique_ptr<CControlUI> SkinBuilderTest::Build(std::string_view layout, SkinUI::IDialogBuilderCallback* callback) {
  return BuildFor(layout, callback, &manager());
}

std::unique_ptr<CControlUI> SkinBuilderTest::BuildAlone(std::string_view layout) {
  return BuildFor(layout, nullptr, nullptr);
}

std::string TreeOf(CControlUI* control) {
  if (control == nullptr) return "-";
  const SkinUI::CUIString name = control->GetControlName();
  std::string text = name.IsEmpty() ? test_support::Utf8(control->GetClassName()) : test_support::Utf8(name);
  auto* container = static_cast<SkinUI::CContainerUI*>(control->FindInterface(u"Container"));
  // A container without children is written like a plain control: "b", not "b()".
  if (container == nullptr || container->GetChildCount() == 0) return text;
  text += "(";
  for (int i = 0; i < container->GetChildCount(); ++i) {
    if (i > 0) text += ",";
    text += TreeOf(container->GetChildAt(i));
  }
  return text + ")";
}

CControlUI* RecordingCallback::CreateCustomControl(LPCWSTR element_name) {
  if (!asked_.empty()) asked_ += ",";
  asked_ += test_support::Utf8(element_name);
  if (std::u16string_view(element_name) != makes_) return nullptr;
  auto* control = new CControlUI;
  // Named after its element, so the control shows up in TreeOf without a name attribute in the
  // layout.
  control->SetControlName(element_name);
  return control;
}

}  // namespace builder_test
