// CLabelUI: the label's attribute vocabulary and the shadow displacement.
#include "ui/control/ControlAttributes.h"
#include "ui/control/Label.h"

namespace SkinUI {

namespace {

// How an "align" value sets the text style. `from_base` styles start from
// the line style base that "multiline" chose.
struct AlignmentValue {
  LPCWSTR value;
  bool from_base;
  UINT style;
};

constexpr AlignmentValue kAlignmentValues[] = {
    {u"left+top", true, 0},
    {u"left+vcenter", false, DT_SINGLELINE | DT_VCENTER},
    {u"left+bottom", true, DT_BOTTOM},
    {u"right+top", true, DT_RIGHT},
    {u"right+vcenter", false, DT_SINGLELINE | DT_VCENTER | DT_RIGHT},
    {u"right+bottom", true, DT_RIGHT | DT_BOTTOM},
    {u"center+top", false, DT_SINGLELINE | DT_CENTER},
    {u"center+vcenter", false, DT_SINGLELINE | DT_VCENTER | DT_CENTER},
    {u"center+bottom", false, DT_SINGLELINE | DT_BOTTOM | DT_CENTER},
};

// The alignment of the first of `near`, "center" and `far` that `value`
// contains, in that order. False when it contains none.
bool FindEffectAlignment(const CUIString& value, LPCWSTR near, LPCWSTR far, Gdiplus::StringAlignment* align) {
  if (value.Find(near) >= 0) {
    *align = Gdiplus::StringAlignmentNear;
  } else if (value.Find(u"center") >= 0) {
    *align = Gdiplus::StringAlignmentCenter;
  } else if (value.Find(far) >= 0) {
    *align = Gdiplus::StringAlignmentFar;
  } else {
    return false;
  }
  return true;
}

}  // namespace

void CLabelUI::ApplyAttribute(LPCWSTR name, LPCWSTR value) {
  if (name == nullptr) return;
  if (value == nullptr) value = u"";
  auto is = [name](LPCWSTR expected) { return AttributeNameIs(name, expected); };

  if (is(u"multiline")) {
    SetMultiline(ParseAttributeBoolean(value));
  } else if (is(u"align")) {
    // Every value found applies, each replacing the whole style.
    const CUIString text(value);
    for (const AlignmentValue& alignment : kAlignmentValues) {
      if (text.Find(alignment.value) < 0) continue;
      SetTextStyle(alignment.from_base ? line_style_base_ | alignment.style : alignment.style);
    }
  } else if (is(u"endellipsis")) {
    if (ParseAttributeBoolean(value)) {
      text_style_ |= DT_END_ELLIPSIS;
    } else {
      text_style_ &= ~static_cast<UINT>(DT_END_ELLIPSIS);
    }
  } else if (is(u"font")) {
    SetFont(ParseAttributeInteger(value));
  } else if (is(u"textcolor")) {
    SetTextColor(ParseAttributeColor(value));
  } else if (is(u"disabledtextcolor")) {
    SetDisabledTextColor(ParseAttributeColor(value));
  } else if (is(u"textpadding")) {
    SetTextPadding(ParseAttributeRect(value));
  } else if (is(u"showhtml")) {
    SetShowFormattedText(ParseAttributeBoolean(value));
  } else if (is(u"enabledeffect")) {
    SetEffects(ParseAttributeBoolean(value));
  } else if (is(u"rhaa")) {
    SetTextRenderingHint(ParseAttributeInteger(value));
  } else if (is(u"transshadow")) {
    SetShadowAlpha(ParseAttributeInteger(value));
  } else if (is(u"transtext")) {
    SetTextAlpha(ParseAttributeInteger(value));
  } else if (is(u"transshadow1")) {
    SetShadowEndAlpha(ParseAttributeInteger(value));
  } else if (is(u"transtext1")) {
    SetTextEndAlpha(ParseAttributeInteger(value));
  } else if (is(u"gradientangle")) {
    SetGradientStartX(ParseAttributeInteger(value));
  } else if (is(u"enabledstroke")) {
    SetStroke(ParseAttributeBoolean(value));
  } else if (is(u"enabledshadow")) {
    SetShadow(ParseAttributeBoolean(value));
  } else if (is(u"transstroke")) {
    SetStrokeAlpha(ParseAttributeInteger(value));
  } else if (is(u"gradientlength")) {
    SetGradientLength(ParseAttributeInteger(value));
  } else if (is(u"shadowoffset")) {
    int v[2];
    ParseAttributeIntegers(value, v, 2);
    SetShadowOffset(v[0], v[1]);
  } else if (is(u"textcolor1")) {
    SetTextEndColor(ParseAttributeColor(value));
  } else if (is(u"textshadowcolora")) {
    SetShadowColor(ParseAttributeColor(value));
  } else if (is(u"textshadowcolorb")) {
    SetShadowEndColor(ParseAttributeColor(value));
  } else if (is(u"strokecolor")) {
    SetStrokeColor(ParseAttributeColor(value));
  } else if (is(u"effectalign")) {
    Gdiplus::StringAlignment align{};
    if (FindEffectAlignment(CUIString(value), u"left", u"right", &align)) SetEffectAlignment(align);
  } else if (is(u"effectvalign")) {
    Gdiplus::StringAlignment align{};
    if (FindEffectAlignment(CUIString(value), u"top", u"bottom", &align)) SetEffectLineAlignment(align);
  } else {
    CControlUI::ApplyAttribute(name, value);
  }
}

void CLabelUI::SetShadowOffset(int distance, int angle) {
  if (angle < -180 || angle > 180) return;
  shadow_distance_ = distance;
  shadow_angle_ = angle;
  // The displacement starts from where the control is now: before the first
  // layout, as the skin builder applies attributes, that is 0, 0.
  const double d = distance;
  const double top = position_.top;
  const double left = position_.left;
  double x = top;
  if (angle >= 0) {
    x = top - d;
  } else if (angle > -180) {
    x = top + d;
  }
  double y = left;
  if (angle > -90 && angle <= 90) {
    y = left - d;
  } else if (angle != -90) {
    y = left + d;
  }
  shadow_x_ = static_cast<Gdiplus::REAL>(x);
  shadow_y_ = static_cast<Gdiplus::REAL>(y);
}

}  // namespace SkinUI
