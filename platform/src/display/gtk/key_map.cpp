/*
 * Translates key values without keeping any state. Ranges that run in parallel on both sides are
 * computed by offset, and the other keys are searched for in a table. Text is worked out
 * separately from the virtual key, through GDK's Unicode conversion, with Control handled before
 * the result is encoded as UTF-16. A key may therefore have a virtual key but no text, or text but
 * no virtual key.
 */
#include "display/gtk/key_map.h"

#include <gdk/gdk.h>

#include "win32/user.h"

namespace plat {
namespace {

// One row of the table. Several key values may share a virtual key, as left and right Shift do,
// but a key value listed twice would only ever use its first row.
struct KeyPair {
  unsigned keyval;
  unsigned virtual_key;
};

// Keys outside the letter, digit and function-key ranges.
constexpr KeyPair kNamedKeys[] = {
    {GDK_KEY_BackSpace, VK_BACK},       {GDK_KEY_Tab, VK_TAB},
    {GDK_KEY_ISO_Left_Tab, VK_TAB},     {GDK_KEY_Clear, VK_CLEAR},
    {GDK_KEY_Return, VK_RETURN},        {GDK_KEY_KP_Enter, VK_RETURN},
    {GDK_KEY_Shift_L, VK_SHIFT},        {GDK_KEY_Shift_R, VK_SHIFT},
    {GDK_KEY_Control_L, VK_CONTROL},    {GDK_KEY_Control_R, VK_CONTROL},
    {GDK_KEY_Alt_L, VK_MENU},           {GDK_KEY_Alt_R, VK_MENU},
    {GDK_KEY_Meta_L, VK_MENU},          {GDK_KEY_Meta_R, VK_MENU},
    {GDK_KEY_ISO_Level3_Shift, VK_MENU},
    {GDK_KEY_Pause, VK_PAUSE},          {GDK_KEY_Caps_Lock, VK_CAPITAL},
    {GDK_KEY_Escape, VK_ESCAPE},        {GDK_KEY_space, VK_SPACE},
    {GDK_KEY_KP_Space, VK_SPACE},
    {GDK_KEY_Page_Up, VK_PRIOR},        {GDK_KEY_KP_Page_Up, VK_PRIOR},
    {GDK_KEY_Page_Down, VK_NEXT},       {GDK_KEY_KP_Page_Down, VK_NEXT},
    {GDK_KEY_End, VK_END},              {GDK_KEY_KP_End, VK_END},
    {GDK_KEY_Home, VK_HOME},            {GDK_KEY_KP_Home, VK_HOME},
    {GDK_KEY_Left, VK_LEFT},            {GDK_KEY_KP_Left, VK_LEFT},
    {GDK_KEY_Up, VK_UP},                {GDK_KEY_KP_Up, VK_UP},
    {GDK_KEY_Right, VK_RIGHT},          {GDK_KEY_KP_Right, VK_RIGHT},
    {GDK_KEY_Down, VK_DOWN},            {GDK_KEY_KP_Down, VK_DOWN},
    {GDK_KEY_KP_Begin, VK_CLEAR},
    {GDK_KEY_Select, VK_SELECT},        {GDK_KEY_Print, VK_SNAPSHOT},
    {GDK_KEY_Execute, VK_EXECUTE},      {GDK_KEY_Help, VK_HELP},
    {GDK_KEY_Insert, VK_INSERT},        {GDK_KEY_KP_Insert, VK_INSERT},
    {GDK_KEY_Delete, VK_DELETE},        {GDK_KEY_KP_Delete, VK_DELETE},
    {GDK_KEY_Super_L, VK_LWIN},         {GDK_KEY_Super_R, VK_RWIN},
    {GDK_KEY_Menu, VK_APPS},
    {GDK_KEY_KP_Multiply, VK_MULTIPLY}, {GDK_KEY_KP_Add, VK_ADD},
    {GDK_KEY_KP_Separator, VK_SEPARATOR}, {GDK_KEY_KP_Subtract, VK_SUBTRACT},
    {GDK_KEY_KP_Decimal, VK_DECIMAL},   {GDK_KEY_KP_Divide, VK_DIVIDE},
    {GDK_KEY_Num_Lock, VK_NUMLOCK},     {GDK_KEY_Scroll_Lock, VK_SCROLL},
    // Punctuation of an unshifted US keyboard.
    {GDK_KEY_semicolon, VK_OEM_1},      {GDK_KEY_equal, VK_OEM_PLUS},
    {GDK_KEY_comma, VK_OEM_COMMA},      {GDK_KEY_minus, VK_OEM_MINUS},
    {GDK_KEY_period, VK_OEM_PERIOD},    {GDK_KEY_slash, VK_OEM_2},
    {GDK_KEY_grave, VK_OEM_3},          {GDK_KEY_bracketleft, VK_OEM_4},
    {GDK_KEY_backslash, VK_OEM_5},      {GDK_KEY_bracketright, VK_OEM_6},
    {GDK_KEY_apostrophe, VK_OEM_7},
};

}  // namespace

unsigned VirtualKeyFromKeyval(unsigned keyval) {
  // Both letter cases give the code of the capital, so Shift and Caps Lock do not change the
  // virtual key.
  if (keyval >= GDK_KEY_a && keyval <= GDK_KEY_z) return 'A' + (keyval - GDK_KEY_a);
  if (keyval >= GDK_KEY_A && keyval <= GDK_KEY_Z) return 'A' + (keyval - GDK_KEY_A);
  if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9) return '0' + (keyval - GDK_KEY_0);
  // With Num Lock off the keypad sends other values, such as KP_Home, which the table turns into
  // navigation keys.
  if (keyval >= GDK_KEY_KP_0 && keyval <= GDK_KEY_KP_9) return VK_NUMPAD0 + (keyval - GDK_KEY_KP_0);
  // F5 is four past F1 on both sides, so it gives VK_F1 + 4.
  if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F24) return VK_F1 + (keyval - GDK_KEY_F1);
  for (const KeyPair& pair : kNamedKeys) {
    if (pair.keyval == keyval) return pair.virtual_key;
  }
  return 0;
}

std::u16string TextFromKeyval(unsigned keyval, bool control_held) {
  // Shift+Tab still types a tab.
  const char32_t ch = keyval == GDK_KEY_ISO_Left_Tab ? U'\t' : gdk_keyval_to_unicode(keyval);
  if (ch == 0 || ch == 0x7F) return {};  // Delete types nothing on the platform
  if (control_held) {
    if ((ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z')) {
      // The low five bits of a letter are its control character in either case: c (0x63) and C
      // (0x43) both give 0x03.
      return std::u16string(1, static_cast<char16_t>(ch & 0x1F));
    }
    // Control silences printable characters, while those below 0x20, such as the tab from
    // Shift+Tab, go on to the return below.
    if (ch >= 0x20) return {};
  }
  if (ch < 0x10000) return std::u16string(1, static_cast<char16_t>(ch));
  // Characters past 0xFFFF need a surrogate pair: 0x1F600 leaves 0xF600, whose upper bits give
  // 0xD83D and whose lower ten bits give 0xDE00.
  const char32_t rest = ch - 0x10000;
  return {static_cast<char16_t>(0xD800 + (rest >> 10)), static_cast<char16_t>(0xDC00 + (rest & 0x3FF))};
}

}  // namespace plat
