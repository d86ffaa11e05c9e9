/*
 * Supplies the tree searches with finders: returning a control ends the search with it, returning
 * null lets it go on, so TakeFirst stops at the first match while RecordVisit is offered them all.
 */
#include "tests/ui/control/ControlTestSupport.h"

namespace control_test {

SkinUI::CControlUI* TakeFirst(SkinUI::CControlUI* control, LPVOID /*data*/) { return control; }

SkinUI::CControlUI* RecordVisit(SkinUI::CControlUI* control, LPVOID data) {
  static_cast<std::vector<SkinUI::CControlUI*>*>(data)->push_back(control);
  return nullptr;
}

SkinUI::CControlUI* HitTest(SkinUI::CControlUI& root, POINT point) {
  // The point travels through the search's data argument, which TakeFirst ignores; the hit-test
  // flag makes the search use it.
  return root.FindControlBy(TakeFirst, &point, SkinUI::kFindVisible | SkinUI::kFindHitTest | SkinUI::kFindTopFirst);
}

SkinUI::CControlUI* NamedControl(LPCWSTR name) {
  auto* control = new SkinUI::CControlUI();
  control->SetControlName(name);
  return control;
}

}  // namespace control_test
