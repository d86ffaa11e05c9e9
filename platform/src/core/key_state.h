// The state of keys and mouse buttons, and the text a key types.
#pragma once

#include <array>
#include <string>

#include "win32/user.h"

namespace plat {

class KeyStateTable {
 public:
  bool IsDown(unsigned vk) const { return (state_[vk & 0xFF] & 0x80) != 0; }
  bool IsToggled(unsigned vk) const { return (state_[vk & 0xFF] & 0x01) != 0; }
  // A press flips the toggle bit, as caps lock does.
  void Set(unsigned vk, bool down);
  // The platform's answer of GetKeyState: high bit down, low bit toggled.
  SHORT AsShort(unsigned vk) const;
  // MK_ bits for mouse messages.
  WPARAM MouseKeyBits() const;
  void Clear() { state_.fill(0); }

 private:
  std::array<BYTE, 256> state_{};
};

// Side-specific modifier keys stand for the generic one in messages.
unsigned GenericVirtualKey(unsigned vk);
bool IsModifierKey(unsigned vk);

// What a key types on a US layout with the given state; empty for keys that
// type nothing. Used for keys from SendInput (a display reports the text).
std::u16string TextForKey(unsigned vk, const KeyStateTable& keys);

// A plausible set-1 scan code for lParam bits 16-23 (0 when unknown).
unsigned ScanCodeForKey(unsigned vk);

}  // namespace plat
