// CControlUI: the skin's attribute vocabulary of every control, and
// attribute lists.
#include "ui/control/Control.h"

#include <cstdint>

#include "ui/control/ControlAttributes.h"
#include "ui/control/EdgeArithmetic.h"
#include "ui/control/WindowManager.h"

namespace SkinUI {

namespace {

// How deep "default" lists may name further lists.
constexpr int kMaxDefaultListNesting = 8;

bool HasComma(LPCWSTR text) {
  for (; *text != u'\0'; ++text) {
    if (*text == u',') return true;
  }
  return false;
}

}  // namespace

// Names match exactly, case included, and a name outside this chain is silently ignored. A null
// value is read as empty text, so numbers become 0 and booleans false. Attributes take effect one
// by one, so when two of them set the same property the later one wins.
void CControlUI::ApplyAttribute(LPCWSTR name, LPCWSTR value) {
  if (name == nullptr) return;
  if (value == nullptr) value = u"";
  auto is = [name](LPCWSTR expected) { return AttributeNameIs(name, expected); };

  if (is(u"pos")) {
    int v[4];
    ParseAttributeIntegers(value, v, 4);
    // A negative left or top means the control hangs from the parent's right or bottom edge, so
    // the offset is taken from the third or fourth number instead. For "-110,10,-10,40" the offset
    // is (-10, 10) and the size 100 by 30; FloatingPlacementIn reads the sign again to pick the
    // edge.
    SetFloatOffset(v[0] >= 0 ? v[0] : v[2], v[1] >= 0 ? v[1] : v[3]);
    // In 64 bits: a skin's edges may be anything.
    SetDeclaredWidth(ClampEdge(std::int64_t{v[2]} - v[0]));
    // Edges in reverse order give a negative size, which the setters ignore, so the size declared
    // earlier stays.
    SetDeclaredHeight(ClampEdge(std::int64_t{v[3]} - v[1]));
  } else if (is(u"relativepos")) {
    int v[4];
    ParseAttributeIntegers(value, v, 4);
    SetRelativeLayout(v[0], v[1], v[2], v[3]);
  } else if (is(u"padding")) {
    SetPaddingRect(ParseAttributeRect(value));
  } else if (is(u"bkcolor") || is(u"bkcolor1")) {
    SetBackgroundColor(ParseAttributeColor(value, true));
  } else if (is(u"bkcolor2")) {
    SetBackgroundColor2(ParseAttributeColor(value, true));
  } else if (is(u"bkcolor3")) {
    SetBackgroundColor3(ParseAttributeColor(value, true));
  } else if (is(u"bordercolor")) {
    SetBorderLineColor(ParseAttributeColor(value));
  } else if (is(u"focusbordercolor")) {
    SetFocusBorderLineColor(ParseAttributeColor(value));
  } else if (is(u"colorhsl")) {
    SetColorAdjust(ParseAttributeBoolean(value));
  } else if (is(u"bordersize")) {
    if (HasComma(value)) {
      int v[4];
      // The four-number form sets only the sides and leaves the single border width as it was. The
      // one-number form below sets that width and zeroes the sides, so side values from an earlier
      // attribute do not survive it.
      ParseAttributeIntegers(value, v, 4);
      SetBorderSides(v[0], v[1], v[2], v[3]);
    } else {
      SetBorderWidth(ParseAttributeInteger(value));
      SetBorderSides(0, 0, 0, 0);
    }
  } else if (is(u"leftbordersize")) {
    // Written straight to the field so that the other three sides keep their values; the repaint
    // therefore has to be requested here.
    border_sides_.left = ParseAttributeInteger(value);
    RequestRepaint();
  } else if (is(u"topbordersize")) {
    border_sides_.top = ParseAttributeInteger(value);
    RequestRepaint();
  } else if (is(u"rightbordersize")) {
    border_sides_.right = ParseAttributeInteger(value);
    RequestRepaint();
  } else if (is(u"bottombordersize")) {
    border_sides_.bottom = ParseAttributeInteger(value);
    RequestRepaint();
  } else if (is(u"borderstyle")) {
    SetBorderStyle(ParseAttributeInteger(value));
  } else if (is(u"borderround")) {
    int v[2];
    ParseAttributeIntegers(value, v, 2);
    SetCornerSize(v[0], v[1]);
  } else if (is(u"bkimage")) {
    SetBackgroundImage(value);
  } else if (is(u"width")) {
    SetDeclaredWidth(ParseAttributeInteger(value));
  } else if (is(u"height")) {
    SetDeclaredHeight(ParseAttributeInteger(value));
  } else if (is(u"minwidth")) {
    SetMinimumWidth(ParseAttributeInteger(value));
  } else if (is(u"minheight")) {
    SetMinimumHeight(ParseAttributeInteger(value));
  } else if (is(u"maxwidth")) {
    SetMaximumWidth(ParseAttributeInteger(value));
  } else if (is(u"maxheight")) {
    SetMaximumHeight(ParseAttributeInteger(value));
  } else if (is(u"name")) {
    SetControlName(value);
  } else if (is(u"text")) {
    SetText(value);
  } else if (is(u"tooltip")) {
    SetTooltipText(value);
  } else if (is(u"userdata")) {
    SetUserText(value);
  } else if (is(u"enabled")) {
    SetControlEnabled(ParseAttributeBoolean(value));
  } else if (is(u"mouse")) {
    SetAcceptsMouse(ParseAttributeBoolean(value));
  } else if (is(u"keyboard")) {
    SetAcceptsKeyboard(ParseAttributeBoolean(value));
  } else if (is(u"visible")) {
    SetShown(ParseAttributeBoolean(value));
  } else if (is(u"float")) {
    SetFloating(ParseAttributeBoolean(value));
  } else if (is(u"shortcut")) {
    // Only the first character counts. An empty value passes the terminating zero.
    SetAccessKey(value[0]);
  } else if (is(u"menu")) {
    SetUsesContextMenu(ParseAttributeBoolean(value));
  } else if (is(u"virtualwnd")) {
    SetVirtualWindowName(value);
  } else if (is(u"random")) {
    SetShapeHitTest(ParseAttributeBoolean(value));
  } else if (is(u"default")) {
    // The named lists live in the manager, so this attribute has no effect on a control that has
    // not been given one yet.
    if (manager_ == nullptr) return;
    LPCWSTR list = manager_->DefaultAttributesFor(value);
    if (list == nullptr) return;
    // A list that names itself, directly or through others, would never end.
    static int nesting = 0;
    // The counter is shared by all controls and measures depth, not the number of lists applied,
    // so lists named one after another do not use it up. A list that names itself once is applied
    // eight times, and the ninth request returns here.
    if (nesting >= kMaxDefaultListNesting) return;
    ++nesting;
    ApplyAttributeString(list);
    --nesting;
  }
}

// Reads pairs of the form name="value" separated by exactly one space and hands each to
// ApplyAttribute at once. Reading stops at the first malformed pair, but the pairs before it stay
// applied. The control itself is returned in every case, so the caller gets no sign of an early
// stop.
CControlUI* CControlUI::ApplyAttributeString(LPCWSTR attributes) {
  if (attributes == nullptr) return this;
  CUIString name;
  CUIString value;
  LPCWSTR p = attributes;
  while (*p != u'\0') {
    LPCWSTR name_start = p;
    while (*p != u'\0' && *p != u'=') ++p;
    if (*p != u'=') break;
    name.Assign(name_start, static_cast<int>(p - name_start));
    ++p;
    if (*p != u'"') break;
    LPCWSTR value_start = ++p;
    while (*p != u'\0' && *p != u'"') ++p;
    // A value runs to the next quote with no escape for a quote inside it; without a closing quote
    // the pair is dropped.
    if (*p != u'"') break;
    value.Assign(value_start, static_cast<int>(p - value_start));
    ++p;
    ApplyAttribute(name.Data(), value.Data());
    // Only one space is skipped. A second one would become part of the next name, which then
    // matches no attribute.
    if (*p != u' ' || p[1] == u'\0') break;
    ++p;
  }
  return this;
}

}  // namespace SkinUI
