// Keyboard translation from GDK key values to what the core expects: the
// platform's virtual-key codes and the text a key types.
#pragma once

#include <string>

namespace plat {

// The virtual-key code of a GDK key value, or 0 when the key has none
// (shifted punctuation, for example: the caller then tries the key's
// unshifted value).
unsigned VirtualKeyFromKeyval(unsigned keyval);

// The text that pressing the key types: its character, the control
// character for Control with a letter, nothing for keys that type nothing.
std::u16string TextFromKeyval(unsigned keyval, bool control_held);

}  // namespace plat
