// A tooltip's tools as the tooltip keeps them, and the checked reading of
// the program's TOOLINFOW records.
#pragma once

#include <string>

#include "win32/commctrl.h"

namespace plat {

// A tool is named by the window it belongs to and its identifier.
struct ToolIdentity {
  HWND window = nullptr;
  UINT_PTR id = 0;
  bool operator==(const ToolIdentity&) const = default;
};

struct Tool {
  ToolIdentity identity;
  UINT flags = 0;
  RECT rect{};
  HINSTANCE instance = nullptr;
  std::u16string text;  // a copy: the program's buffer may go away
  LPARAM lparam = 0;
};

// What a message needs of the record.
enum class ToolRecordUse {
  kIdentity,  // only the tool's name (TTM_TRACKACTIVATE, TTM_DELTOOLW, TTM_GETTEXTW)
  kWhole,     // everything, with a text (TTM_ADDTOOLW, TTM_SETTOOLINFOW)
};

// Reads the TOOLINFOW at `record`. Refuses a null record, a cbSize below
// TTTOOLINFOW_V1_SIZE and, for kWhole, a null text, LPSTR_TEXTCALLBACKW or
// a string resource number. Only cbSize bytes of the record are read: a
// record of the first size has no lParam.
bool ReadToolRecord(LPARAM record, ToolRecordUse use, Tool* tool);

}  // namespace plat
