// The element names the skin builder turns into controls by itself, before
// it asks the control factories and the callback.
#pragma once

#include <memory>

#include "win32/types.h"

namespace SkinUI {

class CControlUI;

// A new control of the class the name stands for; null for a name the table
// does not hold. Names compare exactly.
std::unique_ptr<CControlUI> MakeTableControl(LPCWSTR element_name);

}  // namespace SkinUI
