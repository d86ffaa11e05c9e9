/*
 * Keeps one byte per virtual key, with 0x80 for down and 0x01 for toggled, and derives from it the
 * forms that messages and GetKeyState need. Set is the one place here that changes those bits; the
 * text lookup only reads a table passed to it. The free functions map keys without any state of
 * their own: to the generic modifier, to the text of a US layout and to a scan code. Letters are
 * expected as their uppercase codes, as virtual keys have them.
 */
#include "core/key_state.h"

namespace plat {

void KeyStateTable::Set(unsigned vk, bool down) {
  BYTE& entry = state_[vk & 0xFF];
  if (down) {
    // Only a change from up to down flips the toggle, so auto-repeat leaves it alone. Two presses
    // and releases take a key through 0x81, 0x01, 0x80 and 0x00.
    if (!(entry & 0x80)) entry ^= 0x01;
    entry |= 0x80;
  } else {
    entry &= static_cast<BYTE>(~0x80);
  }
}

SHORT KeyStateTable::AsShort(unsigned vk) const {
  const BYTE entry = state_[vk & 0xFF];
  unsigned value = 0;
  if (entry & 0x80) value |= 0x8000u;
  if (entry & 0x01) value |= 0x0001u;
  // Bit 15 becomes the sign, so callers may test for a negative value. A key that is down and
  // toggled gives 0x8001, or -32767.
  return static_cast<SHORT>(static_cast<USHORT>(value));
}

WPARAM KeyStateTable::MouseKeyBits() const {
  WPARAM bits = 0;
  if (IsDown(VK_LBUTTON)) bits |= MK_LBUTTON;
  if (IsDown(VK_RBUTTON)) bits |= MK_RBUTTON;
  if (IsDown(VK_SHIFT)) bits |= MK_SHIFT;
  if (IsDown(VK_CONTROL)) bits |= MK_CONTROL;
  if (IsDown(VK_MBUTTON)) bits |= MK_MBUTTON;
  if (IsDown(VK_XBUTTON1)) bits |= MK_XBUTTON1;
  if (IsDown(VK_XBUTTON2)) bits |= MK_XBUTTON2;
  return bits;
}

unsigned GenericVirtualKey(unsigned vk) {
  switch (vk) {
    case VK_LSHIFT:
    case VK_RSHIFT:
      return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL:
      return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU:
      return VK_MENU;
    default:
      return vk;
  }
}

bool IsModifierKey(unsigned vk) {
  const unsigned generic = GenericVirtualKey(vk);
  return generic == VK_SHIFT || generic == VK_CONTROL || generic == VK_MENU;
}

std::u16string TextForKey(unsigned vk, const KeyStateTable& keys) {
  const bool shift = keys.IsDown(VK_SHIFT);
  const bool control = keys.IsDown(VK_CONTROL);
  if (vk >= 'A' && vk <= 'Z') {
    // Ctrl with a letter types a control character, so Ctrl+C gives 3. With Alt held too, the
    // letter itself is typed.
    if (control && !keys.IsDown(VK_MENU)) return std::u16string(1, static_cast<char16_t>(vk - 'A' + 1));
    // Shift and caps lock cancel each other: both together give lowercase.
    const bool upper = shift != keys.IsToggled(VK_CAPITAL);
    return std::u16string(1, static_cast<char16_t>(upper ? vk : vk - 'A' + 'a'));
  }
  // Past the letters, Ctrl suppresses the text, whether or not Alt is down.
  if (control) return {};
  if (vk >= '0' && vk <= '9') {
    // Indexed by digit, so the entry for 0 comes first: Shift+2 picks index 2, the @ sign.
    static constexpr char16_t kShifted[] = u")!@#$%^&*(";
    return std::u16string(1, shift ? kShifted[vk - '0'] : static_cast<char16_t>(vk));
  }
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return std::u16string(1, static_cast<char16_t>(u'0' + (vk - VK_NUMPAD0)));
  struct Punctuation {
    unsigned vk;
    char16_t plain;
    char16_t shifted;
  };
  static constexpr Punctuation kPunctuation[] = {
      {VK_SPACE, u' ', u' '},     {VK_RETURN, u'\r', u'\r'},   {VK_BACK, u'\b', u'\b'},
      {VK_TAB, u'\t', u'\t'},     {VK_ESCAPE, 0x1B, 0x1B},     {VK_OEM_1, u';', u':'},
      {VK_OEM_PLUS, u'=', u'+'},  {VK_OEM_COMMA, u',', u'<'},  {VK_OEM_MINUS, u'-', u'_'},
      {VK_OEM_PERIOD, u'.', u'>'}, {VK_OEM_2, u'/', u'?'},     {VK_OEM_3, u'`', u'~'},
      {VK_OEM_4, u'[', u'{'},     {VK_OEM_5, u'\\', u'|'},     {VK_OEM_6, u']', u'}'},
      {VK_OEM_7, u'\'', u'"'},    {VK_MULTIPLY, u'*', u'*'},   {VK_ADD, u'+', u'+'},
      {VK_SUBTRACT, u'-', u'-'},  {VK_DECIMAL, u'.', u'.'},    {VK_DIVIDE, u'/', u'/'},
  };
  for (const Punctuation& entry : kPunctuation) {
    if (entry.vk == vk) return std::u16string(1, shift ? entry.shifted : entry.plain);
  }
  return {};
}

unsigned ScanCodeForKey(unsigned vk) {
  struct Entry {
    unsigned vk;
    unsigned scan;
  };
  static constexpr Entry kScanCodes[] = {
      {VK_ESCAPE, 0x01}, {VK_BACK, 0x0E},  {VK_TAB, 0x0F},    {VK_RETURN, 0x1C}, {VK_CONTROL, 0x1D},
      {VK_SHIFT, 0x2A},  {VK_MENU, 0x38},  {VK_SPACE, 0x39},  {VK_CAPITAL, 0x3A}, {VK_F1, 0x3B},
      {VK_F2, 0x3C},     {VK_F3, 0x3D},    {VK_F4, 0x3E},     {VK_F5, 0x3F},     {VK_F6, 0x40},
      {VK_F7, 0x41},     {VK_F8, 0x42},    {VK_F9, 0x43},     {VK_F10, 0x44},    {VK_F11, 0x57},
      {VK_F12, 0x58},    {VK_HOME, 0x47},  {VK_UP, 0x48},     {VK_PRIOR, 0x49},  {VK_LEFT, 0x4B},
      {VK_RIGHT, 0x4D},  {VK_END, 0x4F},   {VK_DOWN, 0x50},   {VK_NEXT, 0x51},   {VK_INSERT, 0x52},
      {VK_DELETE, 0x53},
  };
  for (const Entry& entry : kScanCodes) {
    if (entry.vk == vk) return entry.scan;
  }
  static constexpr char kLetters[] = "QWERTYUIOPASDFGHJKLZXCVBNM";
  // Runs parallel to kLetters, which follows the keyboard rows. The codes jump between rows, from
  // P at 0x19 to A at 0x1E, so no formula replaces the table.
  static constexpr unsigned kLetterScans[] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18,
                                              0x19, 0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25,
                                              0x26, 0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32};
  for (unsigned i = 0; i < 26; ++i) {
    if (static_cast<unsigned>(kLetters[i]) == vk) return kLetterScans[i];
  }
  // The digit row starts at 1, so 5 gives 0x06, and 0 comes after 9 at 0x0B.
  if (vk >= '1' && vk <= '9') return 0x02 + (vk - '1');
  if (vk == '0') return 0x0B;
  return 0;
}

}  // namespace plat
