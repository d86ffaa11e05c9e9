// Reads the text form of a menu resource (described in win32/resource.h).
#pragma once

#include <memory>
#include <string_view>

#include "resource/menu_object.h"

namespace plat {

// The menu bar that holds the template's top-level items, or null when the
// template is not well formed (unknown statement, bad id, text that is not
// UTF-8, an unclosed pop-up or an "end" too many).
std::unique_ptr<Menu> ParseMenuTemplate(std::string_view text);

}  // namespace plat
