/*
 * Copies a program's TTTOOLINFOW into a zeroed local record, checks it there and only then fills
 * the Tool, so a refused record leaves the caller's Tool untouched.
 */
#include "comctl/tool_record.h"

#include <algorithm>
#include <cstring>

namespace plat {

bool ReadToolRecord(LPARAM record, ToolRecordUse use, Tool* tool) {
  const auto* given = reinterpret_cast<const TTTOOLINFOW*>(record);
  if (given == nullptr || given->cbSize < TTTOOLINFOW_V1_SIZE) return false;
  // A longer record than ours is a later version: its first part is ours.
  TTTOOLINFOW info{};
  std::memcpy(&info, given, std::min<std::size_t>(given->cbSize, sizeof(info)));
  // IS_INTRESOURCE also catches a null text, so the text is copied only from a pointer that passed
  // both tests.
  if (use == ToolRecordUse::kWhole && (info.lpszText == LPSTR_TEXTCALLBACKW || IS_INTRESOURCE(info.lpszText))) {
    return false;
  }
  tool->identity = ToolIdentity{info.hwnd, info.uId};
  tool->flags = info.uFlags;
  tool->rect = info.rect;
  tool->instance = info.hinst;
  tool->lparam = info.lParam;
  tool->text.clear();
  if (use == ToolRecordUse::kWhole) tool->text = info.lpszText;
  return true;
}

}  // namespace plat
