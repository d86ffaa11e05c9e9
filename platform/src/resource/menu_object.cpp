/*
 * Tracks live menus in a set guarded by one mutex; a handle is the menu's address. Publishing and
 * destroying walk the whole tree, so pop-up handles come alive and expire with the menu above
 * them.
 */
#include "resource/menu_object.h"

#include <mutex>
#include <unordered_set>

namespace plat {
namespace {

std::mutex g_menus_lock;
std::unordered_set<const Menu*>& LiveMenus() {
  static auto* menus = new std::unordered_set<const Menu*>();
  return *menus;
}

// The visitors passed here change the live set without locking, so the caller must hold
// g_menus_lock.
void ForEachInTree(const Menu* menu, void (*visit)(const Menu*)) {
  visit(menu);
  for (const MenuItem& item : menu->items()) {
    if (item.popup) ForEachInTree(item.popup.get(), visit);
  }
}

}  // namespace

HMENU PublishMenu(std::unique_ptr<Menu> menu) {
  std::lock_guard<std::mutex> lock(g_menus_lock);
  ForEachInTree(menu.get(), [](const Menu* m) { LiveMenus().insert(m); });
  return HandleOfMenu(menu.release());
}

Menu* MenuFromHandle(HMENU menu) {
  std::lock_guard<std::mutex> lock(g_menus_lock);
  auto* object = reinterpret_cast<Menu*>(menu);
  return LiveMenus().count(object) != 0 ? object : nullptr;
}

HMENU HandleOfMenu(const Menu* menu) { return reinterpret_cast<HMENU>(const_cast<Menu*>(menu)); }

bool DestroyLiveMenu(HMENU handle) {
  std::unique_ptr<Menu> doomed;
  {
    std::lock_guard<std::mutex> lock(g_menus_lock);
    auto* menu = reinterpret_cast<Menu*>(handle);
    if (LiveMenus().count(menu) == 0) return false;
    // Must come before the tree is freed, while its pop-ups can still be reached.
    ForEachInTree(menu, [](const Menu* m) { LiveMenus().erase(m); });
    if (Menu* parent = menu->parent()) {
      for (MenuItem& item : parent->items()) {
        // A pop-up is owned by its parent's item, so ownership is taken from there; otherwise it
        // would be freed twice. The item itself stays, without a pop-up.
        if (item.popup.get() == menu) doomed = std::move(item.popup);
      }
    } else {
      doomed.reset(menu);
    }
  }
  return true;
}

}  // namespace plat
