// CSkinBuilder: the root Window element's attributes, applied to the manager
// in written order; names it does not know are ignored.
#include <algorithm>

#include "ui/control/ControlAttributes.h"
#include "ui/control/WindowManager.h"
#include "ui/core/UIRect.h"
#include "ui/skin/builder/SkinBuilder.h"
#include "win32/user.h"

namespace SkinUI {

namespace {

// A size of the window ("size", "mininfo", "maxinfo"), held within what the
// platform lets a window be dragged to: the initial size resizes the window
// at once, and a sizable window is raised at every resize to its smallest
// track size, so a skin could otherwise ask for a surface of many
// gigabytes. A negative size is none.
SIZE DraggableSizeOf(LPCWSTR value) {
  int v[2];
  ParseAttributeIntegers(value, v, 2);
  return SIZE{std::clamp(v[0], 0, GetSystemMetrics(SM_CXMAXTRACK)),
              std::clamp(v[1], 0, GetSystemMetrics(SM_CYMAXTRACK))};
}

void ApplyWindowAttribute(CWindowManagerUI& manager, LPCWSTR name, LPCWSTR value) {
  auto is = [name](LPCWSTR expected) { return AttributeNameIs(name, expected); };
  int v[4];
  if (is(u"size")) {
    const SIZE size = DraggableSizeOf(value);
    manager.SetInitialSize(size.cx, size.cy);
  } else if (is(u"sizebox")) {
    manager.SetSizingBorder(ParseAttributeRect(value));
  } else if (is(u"caption")) {
    manager.SetCaptionArea(ParseAttributeRect(value));
  } else if (is(u"roundcorner")) {
    ParseAttributeIntegers(value, v, 4);
    manager.SetCornerRounding(v[0], v[1], v[2], v[3]);
  } else if (is(u"mininfo")) {
    const SIZE size = DraggableSizeOf(value);
    manager.SetMinimumTrackSize(size.cx, size.cy);
  } else if (is(u"maxinfo")) {
    const SIZE size = DraggableSizeOf(value);
    manager.SetMaximumTrackSize(size.cx, size.cy);
  } else if (is(u"showdirty")) {
    manager.SetShowDirty(ParseAttributeBoolean(value));
  } else if (is(u"alpha")) {
    manager.SetOpacity(ParseAttributeInteger(value));
  } else if (is(u"bktrans")) {
    manager.SetLayered(ParseAttributeBoolean(value));
  } else if (is(u"disabledfontcolor")) {
    manager.SetDisabledTextColor(ParseAttributeColor(value));
  } else if (is(u"defaultfontcolor")) {
    manager.SetDefaultTextColor(ParseAttributeColor(value));
  } else if (is(u"linkfontcolor")) {
    manager.SetLinkTextColor(ParseAttributeColor(value));
  } else if (is(u"linkhoverfontcolor")) {
    manager.SetLinkHoverTextColor(ParseAttributeColor(value));
  } else if (is(u"selectedcolor")) {
    manager.SetSelectedBackColor(ParseAttributeColor(value));
  } else if (is(u"escclosewnd")) {
    manager.SetCloseOnEscape(ParseAttributeBoolean(value));
  } else if (is(u"aero")) {
    manager.SetGlassFrame(ParseAttributeBoolean(value));
  } else if (is(u"margins")) {
    manager.SetFrameMargins(ParseAttributeRect(value));
  } else if (is(u"shadow")) {
    manager.SetShadow(ParseAttributeBoolean(value));
  } else if (is(u"shadowborder")) {
    manager.SetShadowBorder(ParseAttributeRect(value));
  } else if (is(u"shadowimage")) {
    manager.SetShadowImage(value);
  }
}

}  // namespace

void CSkinBuilder::ApplyWindowAttributes(CXmlNode root, CWindowManagerUI& manager) {
  const int count = root.AttributeCount();
  for (int i = 0; i < count; ++i) ApplyWindowAttribute(manager, root.AttributeNameAt(i), root.AttributeValueAt(i));
}

}  // namespace SkinUI
