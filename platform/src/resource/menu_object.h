// Menu objects behind HMENU. A menu owns its pop-ups; handles are checked
// against the live menus, so a stale or made-up handle is refused rather
// than followed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "win32/types.h"

namespace plat {

class Menu;

struct MenuItem {
  UINT id = 0;  // command id; 0 for separators and pop-up items
  std::u16string text;
  bool separator = false;
  std::unique_ptr<Menu> popup;
};

class Menu {
 public:
  Menu() = default;
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  std::vector<MenuItem>& items() { return items_; }
  const std::vector<MenuItem>& items() const { return items_; }
  Menu* parent() const { return parent_; }
  void set_parent(Menu* parent) { parent_ = parent; }

 private:
  std::vector<MenuItem> items_;
  Menu* parent_ = nullptr;  // the menu whose item opens this one
};

// Takes ownership of a finished menu tree and makes it and its pop-ups live.
HMENU PublishMenu(std::unique_ptr<Menu> menu);
// The live menu behind a handle, or null.
Menu* MenuFromHandle(HMENU menu);
HMENU HandleOfMenu(const Menu* menu);
// Frees the menu with its pop-ups (and detaches it from its parent); false
// when the handle is not a live menu.
bool DestroyLiveMenu(HMENU menu);

}  // namespace plat
