// Common controls: the tooltip window class.
//
// The class is there from the start, as when the platform's common controls
// library is loaded with the program: CreateWindowExW and GetClassInfoExW
// find TOOLTIPS_CLASSW without any registration by the program.
//
// A tooltip is a WS_POPUP window, normally owned by the window its tools
// belong to. It never takes activation or the focus, and pointer input over
// it goes to the window beneath (WM_NCHITTEST answers HTTRANSPARENT). Its
// text is drawn in DEFAULT_GUI_FONT on the info-tip colours with a 1-pixel
// border. Tips are shown by tracking (TTM_TRACKACTIVATE): the program
// decides when a tip opens and closes.
#pragma once

#include <cstddef>

#include "win32/types.h"
#include "win32/user.h"

#define TOOLTIPS_CLASSW u"tooltips_class32"

// Tooltip styles.
#define TTS_ALWAYSTIP 0x01  // tips also for inactive windows (tracking tips always show)
#define TTS_NOPREFIX 0x02   // without it a "&" is dropped from the text and "&&" shows one "&"

// TOOLINFOW.uFlags
#define TTF_IDISHWND 0x0001  // uId is a window handle
#define TTF_TRACK 0x0020
#define TTF_ABSOLUTE 0x0080

// TTM_GETDELAYTIME / TTM_SETDELAYTIME
#define TTDT_AUTOMATIC 0
#define TTDT_RESHOW 1
#define TTDT_AUTOPOP 2
#define TTDT_INITIAL 3

// Messages. Records are TOOLINFOW; a tool is named by its hwnd and uId.
#define TTM_SETDELAYTIME (WM_USER + 3)     // wParam TTDT_*, lParam milliseconds (-1: the default)
#define TTM_GETTOOLCOUNT (WM_USER + 13)
#define TTM_TRACKACTIVATE (WM_USER + 17)   // wParam TRUE/FALSE, lParam the tool
#define TTM_TRACKPOSITION (WM_USER + 18)   // lParam MAKELPARAM(x, y), screen coordinates
#define TTM_GETDELAYTIME (WM_USER + 21)    // wParam TTDT_*
#define TTM_SETMAXTIPWIDTH (WM_USER + 24)  // lParam pixels (-1: no wrapping); answers the previous width
#define TTM_GETMAXTIPWIDTH (WM_USER + 25)
#define TTM_ADDTOOLW (WM_USER + 50)        // answers TRUE when the tool was added
#define TTM_DELTOOLW (WM_USER + 51)
#define TTM_SETTOOLINFOW (WM_USER + 54)
#define TTM_GETTEXTW (WM_USER + 56)        // wParam the buffer's size in characters, lpszText the buffer

// Texts given by a callback or as a string resource are not supported: a
// record with such a text is refused.
#define LPSTR_TEXTCALLBACKW (reinterpret_cast<LPWSTR>(static_cast<LONG_PTR>(-1)))

struct TTTOOLINFOW {
  UINT cbSize;
  UINT uFlags;
  HWND hwnd;      // the window the tool belongs to
  UINT_PTR uId;   // the tool's identifier (with TTF_IDISHWND a window handle)
  RECT rect;      // the tool's area, client coordinates of hwnd
  HINSTANCE hinst;
  LPWSTR lpszText;
  LPARAM lParam;
  void* lpReserved;
};
using TOOLINFOW = TTTOOLINFOW;
using LPTOOLINFOW = TTTOOLINFOW*;
using LPTTTOOLINFOW = TTTOOLINFOW*;

// The record's earlier sizes, which are still accepted: up to lpszText, and
// up to lParam. A record shorter than the first is refused.
#define TTTOOLINFOW_V1_SIZE (offsetof(TTTOOLINFOW, lpszText) + sizeof(LPWSTR))
#define TTTOOLINFOW_V2_SIZE (offsetof(TTTOOLINFOW, lParam) + sizeof(LPARAM))
#define TTTOOLINFOW_V3_SIZE (sizeof(TTTOOLINFOW))
