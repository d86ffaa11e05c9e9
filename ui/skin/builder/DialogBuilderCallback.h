// IDialogBuilderCallback: what the skin builder asks for an element name it
// does not know itself, after the control factories.
#pragma once

#include "win32/types.h"

namespace SkinUI {

class CControlUI;

class IDialogBuilderCallback {
 public:
  // A new control for `element_name`, owned by the caller, or null when the
  // name means nothing to the callback.
  virtual CControlUI* CreateCustomControl(LPCWSTR element_name) = 0;

 protected:
  ~IDialogBuilderCallback() = default;
};

}  // namespace SkinUI
