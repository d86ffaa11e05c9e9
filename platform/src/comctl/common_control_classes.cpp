/*
 * Offers the tooltip class to the class registry on demand. The registered provider gets a class
 * name, compares it without ASCII case and, on a match, fills in a description whose procedure is
 * TooltipWindowProc.
 */
#include "comctl/common_control_classes.h"

#include <string_view>

#include "comctl/tooltip_window_proc.h"
#include "core/provided_classes.h"
#include "win32/commctrl.h"

namespace plat {

namespace {

bool SameClassName(LPCWSTR given, std::u16string_view wanted) {
  std::size_t i = 0;
  for (; given[i] != u'\0'; ++i) {
    // Tested before wanted[i] is read; the last line then refuses a given name that is only a
    // prefix.
    if (i == wanted.size()) return false;
    char16_t a = given[i];
    char16_t b = wanted[i];
    if (a >= u'A' && a <= u'Z') a = static_cast<char16_t>(a - u'A' + u'a');
    if (b >= u'A' && b <= u'Z') b = static_cast<char16_t>(b - u'A' + u'a');
    if (a != b) return false;
  }
  return i == wanted.size();
}

}  // namespace

bool DescribeCommonControlClass(LPCWSTR name, WNDCLASSEXW* description) {
  // An integer resource value is no string, so it must be refused before SameClassName reads
  // through it.
  if (name == nullptr || IS_INTRESOURCE(name) || description == nullptr) return false;
  if (!SameClassName(name, TOOLTIPS_CLASSW)) return false;
  *description = WNDCLASSEXW{};
  description->cbSize = sizeof(WNDCLASSEXW);
  description->style = CS_DBLCLKS | CS_SAVEBITS;
  description->lpfnWndProc = TooltipWindowProc;
  description->hCursor = LoadCursorW(nullptr, IDC_ARROW);
  description->lpszClassName = TOOLTIPS_CLASSW;
  return true;
}

void RegisterCommonControlClasses() { AddWindowClassProvider(&DescribeCommonControlClass); }

}  // namespace plat
