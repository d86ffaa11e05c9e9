/*
 * Parses menu text line by line into a tree of Menu objects. ParseMenuTemplate keeps a stack of
 * open menus whose top receives each new item: a "popup" line pushes its menu and an "end" line
 * pops it. The first error returns null, and the partly built tree is freed through the bar that
 * owns it.
 */
#include "resource/menu_template.h"

#include <charconv>
#include <vector>

#include "win32/kernel.h"

namespace plat {
namespace {

// Nested pop-ups beyond this depth are refused, so a hostile template cannot
// exhaust the stack of code that walks menus recursively.
constexpr std::size_t kMaxPopupDepth = 16;

// Dropping '\r' lets templates with CRLF line ends parse the same way.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r')) {
    text.remove_prefix(1);
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

// Splits off the first word; `rest` gets what follows it, trimmed.
std::string_view FirstWord(std::string_view line, std::string_view* rest) {
  const std::size_t blank = line.find_first_of(" \t");
  if (blank == std::string_view::npos) {
    *rest = {};
    return line;
  }
  *rest = Trim(line.substr(blank));
  return line.substr(0, blank);
}

bool Utf8ToUtf16(std::string_view text, std::u16string* out) {
  out->clear();
  // Handled apart, because a converted length of 0 counts as failure below.
  if (text.empty()) return true;
  const int length = static_cast<int>(text.size());
  // The first call only measures; the second fills the buffer of exactly that size.
  const int needed = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0);
  if (needed <= 0) return false;
  out->resize(static_cast<std::size_t>(needed));
  return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, out->data(), needed) == needed;
}

bool ParseCommandId(std::string_view text, UINT* id) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole word must be the number, so "12a" is refused. Ids run from 1 to 65535, as 0 stands
  // for an item without a command.
  if (error != std::errc() || end != text.data() + text.size() || value == 0 || value > 0xFFFF) return false;
  *id = value;
  return true;
}

}  // namespace

std::unique_ptr<Menu> ParseMenuTemplate(std::string_view text) {
  auto bar = std::make_unique<Menu>();
  std::vector<Menu*> open{bar.get()};
  while (!text.empty()) {
    const std::size_t newline = text.find('\n');
    const std::string_view line = Trim(text.substr(0, newline));
    // The last line may lack a newline; remove_prefix, unlike substr, does not accept npos.
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    if (line.empty() || line.front() == '#') continue;

    std::string_view rest;
    const std::string_view word = FirstWord(line, &rest);
    MenuItem item;
    if (word == "end") {
      // With only the bar open there is no pop-up to end.
      if (open.size() == 1 || !rest.empty()) return nullptr;
      open.pop_back();
      continue;
    }
    if (word == "separator") {
      if (!rest.empty()) return nullptr;
      item.separator = true;
    } else if (word == "item") {
      std::string_view label;
      // The order matters: FirstWord fills label before the conversion reads it.
      if (!ParseCommandId(FirstWord(rest, &label), &item.id) || !Utf8ToUtf16(label, &item.text)) return nullptr;
    } else if (word == "popup") {
      // The stack includes the bar, so with 15 pop-ups open its size is 16 and one more is
      // allowed; at 17 the next is refused.
      if (open.size() > kMaxPopupDepth || !Utf8ToUtf16(rest, &item.text)) return nullptr;
      item.popup = std::make_unique<Menu>();
      item.popup->set_parent(open.back());
    } else {
      return nullptr;
    }
    // Taken before the move empties item.popup. It stays valid when the item vector grows, because
    // the Menu has its own allocation.
    Menu* popup = item.popup.get();
    open.back()->items().push_back(std::move(item));
    if (popup != nullptr) open.push_back(popup);
  }
  if (open.size() != 1) return nullptr;
  return bar;
}

}  // namespace plat
