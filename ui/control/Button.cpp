// CButtonUI: identity, activation, enabling, size, attributes and the
// image setters.
#include "ui/control/Button.h"

#include "ui/control/ControlAttributes.h"
#include "ui/control/WindowManager.h"

namespace SkinUI {

namespace {

// Space a button keeps above and below its line of text.
constexpr int kButtonLineExtra = 8;

}  // namespace

// Gives a clickable label its identity, activation and skin attributes. Strings reach
// ApplyAttribute, which parses them and hands them to the setters; the painting code reads the
// stored images and colours later. Mouse and keyboard activation both end in PerformAction.
CButtonUI::CButtonUI() { text_style_ = kDefaultButtonTextStyle; }

LPCWSTR CButtonUI::GetClassName() const { return u"ButtonUI"; }

LPVOID CButtonUI::FindInterface(LPCWSTR name) {
  if (AttributeNameIs(name, u"Button")) return this;
  return CLabelUI::FindInterface(name);
}

UINT CButtonUI::GetBehaviorFlags() const {
  return (AcceptsKeyboard() ? kBehaviorTabStop : 0) | (IsControlEnabled() ? kBehaviorSetCursor : 0);
}

// When the label refuses the action, no click goes out. A listener may delete the button, so no
// member may be touched after the notification.
bool CButtonUI::PerformAction() {
  if (!CLabelUI::PerformAction()) return false;
  if (manager_ != nullptr) manager_->SendNotify(this, u"click", 0, 0, false);
  return true;
}

// Zero drops the captured bit too, so a button disabled in mid-press ignores the button-up and
// sends no click.
void CButtonUI::SetControlEnabled(bool enabled) {
  CLabelUI::SetControlEnabled(enabled);
  if (!IsControlEnabled()) state_ = 0;
}

// A declared height, or no manager, selects the plain control's measure, passing over the label's.
// Otherwise a font line of 16 gives a height of 16 + 8 = 24.
CUISize CButtonUI::MeasureSize(SIZE available) {
  if (GetDeclaredHeight() > 0 || manager_ == nullptr) return CControlUI::MeasureSize(available);
  return CUISize(GetDeclaredWidth(), FontLineHeight() + kButtonLineExtra);
}

void CButtonUI::ApplyAttribute(LPCWSTR name, LPCWSTR value) {
  if (name == nullptr) return;
  // A missing value counts as an empty one, so the setters and parsers below get no null.
  if (value == nullptr) value = u"";
  auto is = [name](LPCWSTR expected) { return AttributeNameIs(name, expected); };

  if (is(u"normalimage")) {
    SetNormalImage(value);
  } else if (is(u"hotimage")) {
    SetHotImage(value);
  } else if (is(u"pushedimage")) {
    SetPushedImage(value);
  } else if (is(u"focusedimage")) {
    SetFocusedImage(value);
  } else if (is(u"disabledimage")) {
    SetDisabledImage(value);
  } else if (is(u"hotforeimage")) {
    SetHotForeImage(value);
  } else if (is(u"foreimage")) {
    SetForeImage(value);
  } else if (is(u"hotbkcolor")) {
    SetHotBackgroundColor(ParseAttributeColor(value));
  } else if (is(u"hottextcolor")) {
    SetHotTextColor(ParseAttributeColor(value));
  } else if (is(u"pushedtextcolor")) {
    SetPushedTextColor(ParseAttributeColor(value));
  } else if (is(u"focusedtextcolor")) {
    SetFocusedTextColor(ParseAttributeColor(value));
  } else {
    CLabelUI::ApplyAttribute(name, value);
  }
}

// Setting an image again gives a string that a failed paint has cleared another try.
void CButtonUI::StoreImage(CUIString& field, LPCWSTR image) {
  field = image;
  RequestRepaint();
}

void CButtonUI::SetNormalImage(LPCWSTR image) { StoreImage(normal_image_, image); }
void CButtonUI::SetHotImage(LPCWSTR image) { StoreImage(hot_image_, image); }
void CButtonUI::SetHotForeImage(LPCWSTR image) { StoreImage(hot_fore_image_, image); }
void CButtonUI::SetPushedImage(LPCWSTR image) { StoreImage(pushed_image_, image); }
void CButtonUI::SetPushedForeImage(LPCWSTR image) { StoreImage(pushed_fore_image_, image); }
void CButtonUI::SetFocusedImage(LPCWSTR image) { StoreImage(focused_image_, image); }
void CButtonUI::SetDisabledImage(LPCWSTR image) { StoreImage(disabled_image_, image); }

}  // namespace SkinUI
