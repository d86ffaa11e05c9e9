// The window and message-range filter of GetMessageW and PeekMessageW.
#pragma once

#include "win32/user.h"

namespace plat {

struct MessageFilter {
  HWND hwnd = nullptr;  // null: any window and thread messages; -1: thread messages only
  UINT min = 0;
  UINT max = 0;

  bool Accepts(HWND target, UINT message) const {
    if (hwnd == reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1))) {
      if (target) return false;
    } else if (hwnd && target != hwnd) {
      return false;
    }
    if (min == 0 && max == 0) return true;
    return message >= min && message <= max;
  }
};

}  // namespace plat
