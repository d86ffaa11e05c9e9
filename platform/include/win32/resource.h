// Program resources: the table that the build compiles into the program
// (cmake/Resources.cmake), found by type and name, and the menus and icons
// made from it.
//
// Modules: resources are looked up in the program's instance
// (GetModuleHandleW(nullptr)) or, as a shorthand, in a null module; any
// other module has none. Types and names are numbers (MAKEINTRESOURCEW) or
// texts compared ignoring ASCII letter case; the text "#129" means 129.
#pragma once

#include "win32/types.h"

#define RT_ICON MAKEINTRESOURCEW(3)
#define RT_MENU MAKEINTRESOURCEW(4)
#define RT_RCDATA MAKEINTRESOURCEW(10)
#define RT_GROUP_ICON MAKEINTRESOURCEW(14)

#define ERROR_INVALID_DATA 13L
#define ERROR_INVALID_MENU_HANDLE 1401L
#define ERROR_INVALID_ICON_HANDLE 1402L
#define ERROR_RESOURCE_DATA_NOT_FOUND 1812L
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813L
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814L

// ---- Raw resources -----------------------------------------------------------
// Null when not found, with ERROR_RESOURCE_DATA_NOT_FOUND (the module has no
// resources), ERROR_RESOURCE_TYPE_NOT_FOUND or ERROR_RESOURCE_NAME_NOT_FOUND.
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
// The resource's bytes stay valid and unchanged while the process runs;
// they are read-only. A handle that FindResourceW did not give fails with
// ERROR_INVALID_HANDLE.
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL loaded);
// 0 for a handle that FindResourceW did not give.
DWORD SizeofResource(HMODULE module, HRSRC resource);
// Nothing to free: returns FALSE, which the platform's callers read as
// success.
BOOL FreeResource(HGLOBAL loaded);

// ---- Menus -------------------------------------------------------------------
// A menu resource (RT_MENU) is UTF-8 text, one statement a line, blank lines
// and lines starting with '#' ignored:
//   popup <text>         opens a pop-up item; its items follow up to "end"
//   item <id> <text>     a command item, id 1..65535
//   separator
//   end
// LoadMenuW gives the menu bar that holds the top-level items; a template
// that is not well formed gives null with ERROR_INVALID_DATA.
#define MF_BYCOMMAND 0x00000000u
#define MF_BYPOSITION 0x00000400u
#define MF_STRING 0x00000000u
#define MF_POPUP 0x00000010u
#define MF_SEPARATOR 0x00000800u

HMENU LoadMenuW(HINSTANCE instance, LPCWSTR name);
// The pop-up of the item at `position`, owned by `menu`; null when that item
// opens no pop-up.
HMENU GetSubMenu(HMENU menu, int position);
// Destroys the menu and its pop-ups. A pop-up destroyed by itself is taken
// out of the item that opened it.
BOOL DestroyMenu(HMENU menu);
// -1 for a handle that is not a live menu (ERROR_INVALID_MENU_HANDLE).
int GetMenuItemCount(HMENU menu);
// The command id of the item at `position`; 0xFFFFFFFF for a pop-up item or
// a position out of range.
UINT GetMenuItemID(HMENU menu, int position);
// Copies the item's text (MF_BYCOMMAND: searched through the pop-ups too;
// MF_BYPOSITION) cut to `max_count` - 1 characters and terminated; returns
// the characters copied. With a null `text` returns the text's length. 0 when
// there is no such item.
int GetMenuStringW(HMENU menu, UINT item, LPWSTR text, int max_count, UINT flags);

// ---- Icons -------------------------------------------------------------------
// An icon resource (RT_GROUP_ICON) holds a whole .ico file; LoadIconW takes
// the image closest to 32 x 32 pixels among those it can decode
// (uncompressed 24- and 32-bit images). Null with ERROR_INVALID_DATA when
// none can be decoded.
HICON LoadIconW(HINSTANCE instance, LPCWSTR name);
BOOL DestroyIcon(HICON icon);
