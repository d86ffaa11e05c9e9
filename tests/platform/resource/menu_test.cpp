// Menus: the program's menus 130 and 131, the text form of menu resources,
// and what the menu functions do with handles that are not (or no longer)
// live menus.
#include <gtest/gtest.h>

#include <string>

#include "resource/menu_object.h"
#include "resource/menu_template.h"
#include "win32/kernel.h"
#include "win32/resource.h"

namespace {

// The command id and text that a menu item should have.
struct ExpectedItem {
  UINT id;
  const char16_t* text;
};

// Builds the string from the returned length, so an item that is not found, with length 0, gives
// an empty string. Texts longer than 63 units would be cut.
std::u16string MenuString(HMENU menu, UINT item, UINT flags) {
  WCHAR text[64] = {};
  const int length = GetMenuStringW(menu, item, text, 64, flags);
  return std::u16string(text, static_cast<std::size_t>(length));
}

TEST(ProgramMenus, ItemsOfTheFirstPopup) {
  struct MenuCase {
    WORD id;
    std::vector<ExpectedItem> items;
  };
  const MenuCase cases[] = {
      {130, {{32771, u"刷新"}, {32772, u"清理缓存"}}},
      {131, {{32775, u"退出"}}},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.id);
    HMENU bar = LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(c.id));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(GetMenuItemCount(bar), 1);
    EXPECT_EQ(GetMenuItemID(bar, 0), 0xFFFFFFFFu);  // a pop-up item
    // The pop-up belongs to the bar and goes away with it, which is why only the bar is destroyed
    // below.
    HMENU popup = GetSubMenu(bar, 0);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(GetMenuItemCount(popup), static_cast<int>(c.items.size()));
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      const int position = static_cast<int>(i);
      EXPECT_EQ(GetMenuItemID(popup, position), c.items[i].id);
      EXPECT_EQ(MenuString(popup, static_cast<UINT>(position), MF_BYPOSITION), c.items[i].text);
      // By command, also from the bar: the search goes through pop-ups.
      EXPECT_EQ(MenuString(bar, c.items[i].id, MF_BYCOMMAND), c.items[i].text);
    }
    EXPECT_EQ(GetSubMenu(popup, 0), nullptr);
    EXPECT_EQ(GetSubMenu(bar, 1), nullptr);
    // Positions one past the end and below zero give the same value as a pop-up item, so a caller
    // cannot tell these cases apart by the id.
    EXPECT_EQ(GetMenuItemID(popup, static_cast<int>(c.items.size())), 0xFFFFFFFFu);
    EXPECT_EQ(GetMenuItemID(popup, -1), 0xFFFFFFFFu);
    EXPECT_TRUE(DestroyMenu(bar));
  }
}

TEST(ProgramMenus, MissingMenuGivesNull) {
  SetLastError(0);
  EXPECT_EQ(LoadMenuW(nullptr, MAKEINTRESOURCEW(132)), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
  // The skin archive is no menu, whatever its number.
  EXPECT_EQ(LoadMenuW(nullptr, MAKEINTRESOURCEW(129)), nullptr);
}

TEST(MenuStrings, CutToTheBufferAndMeasured) {
  HMENU bar = LoadMenuW(nullptr, MAKEINTRESOURCEW(130));
  ASSERT_NE(bar, nullptr);
  WCHAR text[3] = {u'x', u'x', u'x'};
  // Three units hold two characters and the terminator, so the four-character text is cut and the
  // returned length is that of the cut text.
  EXPECT_EQ(GetMenuStringW(bar, 32772, text, 3, MF_BYCOMMAND), 2);
  EXPECT_EQ(std::u16string(text), u"清理");
  // A null buffer asks for the full length, whereas a real buffer of size 0 yields 0.
  EXPECT_EQ(GetMenuStringW(bar, 32772, nullptr, 0, MF_BYCOMMAND), 4);
  EXPECT_EQ(GetMenuStringW(bar, 32772, text, 0, MF_BYCOMMAND), 0);
  // No item has the id 1, and position 5 is past the end. Both give 0, the same as an empty text
  // would.
  EXPECT_EQ(GetMenuStringW(bar, 1, text, 3, MF_BYCOMMAND), 0);
  EXPECT_EQ(GetMenuStringW(bar, 5, text, 3, MF_BYPOSITION), 0);
  EXPECT_TRUE(DestroyMenu(bar));
}

TEST(MenuHandles, DestroyedMenusAndTheirPopupsAreNoLongerMenus) {
  HMENU bar = LoadMenuW(nullptr, MAKEINTRESOURCEW(130));
  ASSERT_NE(bar, nullptr);
  // The pop-up's handle is fetched while the bar is alive, to show that destroying the bar ends
  // the pop-up too.
  HMENU popup = GetSubMenu(bar, 0);
  ASSERT_TRUE(DestroyMenu(bar));
  SetLastError(0);
  EXPECT_EQ(GetMenuItemCount(popup), -1);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE));
  EXPECT_EQ(GetMenuItemCount(bar), -1);
  EXPECT_FALSE(DestroyMenu(bar));
  EXPECT_FALSE(DestroyMenu(popup));
  EXPECT_FALSE(DestroyMenu(nullptr));
  // The address of an int is no menu, so the functions must look a handle up before they read
  // anything through it.
  int not_a_menu = 0;
  EXPECT_EQ(GetSubMenu(reinterpret_cast<HMENU>(&not_a_menu), 0), nullptr);
  EXPECT_EQ(GetMenuItemID(reinterpret_cast<HMENU>(&not_a_menu), 0), 0xFFFFFFFFu);
}

TEST(MenuHandles, DestroyingAPopupTakesItOutOfItsParent) {
  HMENU bar = LoadMenuW(nullptr, MAKEINTRESOURCEW(131));
  ASSERT_NE(bar, nullptr);
  HMENU popup = GetSubMenu(bar, 0);
  ASSERT_TRUE(DestroyMenu(popup));
  // The item stays in the bar but no longer has a pop-up, so the count is still 1 while the search
  // by command finds nothing beneath it.
  EXPECT_EQ(GetMenuItemCount(bar), 1);
  EXPECT_EQ(GetSubMenu(bar, 0), nullptr);
  EXPECT_EQ(MenuString(bar, 32775, MF_BYCOMMAND), u"");
  EXPECT_TRUE(DestroyMenu(bar));
}

// The shape of a parsed template, one line per item: "popup <text> {...}",
// "<id> <text>", "-".
std::string Shape(const plat::Menu& menu) {
  std::string out;
  for (const plat::MenuItem& item : menu.items()) {
    // Separates items with a space, and adds none before the first one.
    if (!out.empty()) out += ' ';
    std::string text;
    for (char16_t c : item.text) text += c < 0x80 ? static_cast<char>(c) : '?';
    if (item.separator) {
      out += '-';
    } else if (item.popup) {
      out += "popup " + text + " {" + Shape(*item.popup) + "}";
      // Checked at every level of the recursion: a pop-up must point back to the menu that holds
      // it.
      EXPECT_EQ(item.popup->parent(), &menu);
    } else {
      out += std::to_string(item.id) + " " + text;
    }
  }
  return out;
}

TEST(MenuTemplate, WellFormedTemplates) {
  struct TemplateCase {
    const char* text;
    const char* shape;
  };
  // Text after the id is kept as written, including the double space in "Open  file". "item 5" has
  // an empty text, so its shape ends in the space that Shape puts after the id. An empty template
  // is valid and gives a menu without items, not null.
  const TemplateCase cases[] = {
      {"", ""},
      {"# only a comment\n\n", ""},
      {"item 1 One", "1 One"},
      {"popup File\n  item 7 Open  file \n  separator\n  item 8 Quit\nend\n", "popup File {7 Open  file - 8 Quit}"},
      {"popup A\r\n\tpopup B\r\n\t\titem 65535 Deep\r\n\tend\r\nend\r\n", "popup A {popup B {65535 Deep}}"},
      {"item 5", "5 "},
      {"popup 设置\nitem 1 刷新\nend", "popup ?? {1 ??}"},
  };
  for (const TemplateCase& c : cases) {
    SCOPED_TRACE(c.text);
    std::unique_ptr<plat::Menu> menu = plat::ParseMenuTemplate(c.text);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Shape(*menu), c.shape);
  }
}

TEST(MenuTemplate, MalformedTemplatesAreRefused) {
  // The 17 pop-ups are all closed again, so nesting depth is the one reason to refuse this
  // template. The loop for 16 levels below marks the other side of the limit.
  std::string too_deep;
  for (int i = 0; i < 17; ++i) too_deep += "popup p\n";
  for (int i = 0; i < 17; ++i) too_deep += "end\n";
  const std::string cases[] = {
      "menuitem 1 One",
      "item 0 Zero",
      "item 65536 Big",
      "item -1 Negative",
      "item 12x Junk",
      "item",
      "popup File\nitem 1 One",
      "end",
      "popup File\nend\nend",
      "popup File\nend junk",
      "separator junk",
      "item 1 \xff\xfe",
      "popup \xc3",
      too_deep,
  };
  // Ids run from 1 to 65535, so 0 and 65536 lie just outside. The byte strings are not valid
  // UTF-8: 0xFF never occurs in it, and 0xC3 needs a byte after it. Refusal is reported as null.
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(plat::ParseMenuTemplate(text), nullptr);
  }
  // Sixteen levels are still fine.
  std::string deep;
  for (int i = 0; i < 16; ++i) deep += "popup p\n";
  for (int i = 0; i < 16; ++i) deep += "end\n";
  EXPECT_NE(plat::ParseMenuTemplate(deep), nullptr);
}

}  // namespace
