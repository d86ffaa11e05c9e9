// Menus from the program's resources.
#include <algorithm>
#include <string_view>

#include "win32/kernel.h"
#include "win32/resource.h"

#include "resource/menu_object.h"
#include "resource/menu_template.h"
#include "resource/program_module.h"

namespace {

// Sets the last error itself, so callers only return their own failure value.
plat::Menu* LiveMenuOrError(HMENU menu) {
  plat::Menu* object = plat::MenuFromHandle(menu);
  if (object == nullptr) SetLastError(ERROR_INVALID_MENU_HANDLE);
  return object;
}

// The pointer goes stale when the menu's item list changes or the menu is destroyed.
const plat::MenuItem* ItemAt(const plat::Menu& menu, int position) {
  if (position < 0 || static_cast<std::size_t>(position) >= menu.items().size()) return nullptr;
  return &menu.items()[static_cast<std::size_t>(position)];
}

// Searches depth first in item order, so a match inside a pop-up wins over a later sibling. Pop-up
// items and separators are ruled out by kind, so their id 0 is not taken for a command.
const plat::MenuItem* ItemByCommand(const plat::Menu& menu, UINT id) {
  for (const plat::MenuItem& item : menu.items()) {
    if (item.popup) {
      if (const plat::MenuItem* found = ItemByCommand(*item.popup, id)) return found;
    } else if (!item.separator && item.id == id) {
      return &item;
    }
  }
  return nullptr;
}

}  // namespace

HMENU LoadMenuW(HINSTANCE instance, LPCWSTR name) {
  const BYTE* bytes = nullptr;
  DWORD size = 0;
  if (!plat::FindProgramResource(instance, name, RT_MENU, &bytes, &size)) return nullptr;
  std::unique_ptr<plat::Menu> menu =
      plat::ParseMenuTemplate(std::string_view(reinterpret_cast<const char*>(bytes), size));
  if (!menu) {
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  return plat::PublishMenu(std::move(menu));
}

HMENU GetSubMenu(HMENU menu, int position) {
  const plat::Menu* object = LiveMenuOrError(menu);
  if (object == nullptr) return nullptr;
  const plat::MenuItem* item = ItemAt(*object, position);
  // Pop-ups went live together with their parent, so the address already works as a handle. An
  // item without a pop-up gives null and leaves the last error alone.
  return item != nullptr && item->popup ? plat::HandleOfMenu(item->popup.get()) : nullptr;
}

BOOL DestroyMenu(HMENU menu) {
  if (!plat::DestroyLiveMenu(menu)) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return FALSE;
  }
  return TRUE;
}

int GetMenuItemCount(HMENU menu) {
  const plat::Menu* object = LiveMenuOrError(menu);
  // -1 tells a bad handle from an empty menu, which gives 0.
  return object != nullptr ? static_cast<int>(object->items().size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
  const plat::Menu* object = LiveMenuOrError(menu);
  const plat::MenuItem* item = object != nullptr ? ItemAt(*object, position) : nullptr;
  // A separator passes this test and reports its id, 0.
  if (item == nullptr || item->popup) return 0xFFFFFFFFu;
  return item->id;
}

int GetMenuStringW(HMENU menu, UINT item, LPWSTR text, int max_count, UINT flags) {
  const plat::Menu* object = LiveMenuOrError(menu);
  if (object == nullptr) return 0;
  // By position only this menu is searched; by command its pop-ups are too. A position too large
  // for int turns negative and ItemAt refuses it.
  const plat::MenuItem* found = (flags & MF_BYPOSITION) != 0 ? ItemAt(*object, static_cast<int>(item))
                                                            : ItemByCommand(*object, item);
  if (found == nullptr) return 0;
  const int length = static_cast<int>(found->text.size());
  // A null buffer asks for the length, terminator not counted.
  if (text == nullptr) return length;
  // Without this, max_count 0 would make copied -1 and put the terminator before the buffer.
  if (max_count <= 0) return 0;
  // One unit is kept for the terminator: 7 units of text with max_count 5 copy 4 and return 4.
  const int copied = std::min(length, max_count - 1);
  std::copy_n(found->text.data(), copied, text);
  text[copied] = u'\0';
  return copied;
}
