// The two kinds of message hooks a window manager consults.
//
// IMessageFilterUI serves both as message filter (offered every message the
// manager handles, before it turns it into control events) and as
// pre-translate filter (offered the queued messages of the message loop
// before they are translated and dispatched). A filter that sets `handled`
// ends the processing; as message filter, its answer becomes the message's
// result.
//
// ITranslateAccelerator is offered queued messages before the pre-translate
// filters; S_OK means it consumed the message.
#pragma once

#include "win32/types.h"
#include "win32/user.h"

namespace SkinUI {

class IMessageFilterUI {
 public:
  virtual LRESULT FilterMessage(UINT message, WPARAM wparam, LPARAM lparam, bool& handled) = 0;

 protected:
  ~IMessageFilterUI() = default;
};

class ITranslateAccelerator {
 public:
  virtual HRESULT TranslateKeyMessage(const MSG* message) = 0;

 protected:
  ~ITranslateAccelerator() = default;
};

}  // namespace SkinUI
