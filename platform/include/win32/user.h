// The window system: window classes and windows, messages and the message
// loop, painting, input, focus and activation, capture and hover tracking,
// timers, thread hooks, cursors, monitors and rectangle helpers.
//
// Windows belong to the one UI thread (the first thread that uses a window
// function). Other threads may only use IsWindow, GetWindowThreadProcessId,
// PostMessageW and SendMessageW (which waits for the UI thread to handle the
// message).
#pragma once

#include "win32/types.h"

// ---- Callbacks -------------------------------------------------------------
using WNDPROC = LRESULT(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void(CALLBACK*)(HWND, UINT, UINT_PTR, DWORD);
using HOOKPROC = LRESULT(CALLBACK*)(int, WPARAM, LPARAM);

// ---- Messages --------------------------------------------------------------
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETREDRAW 0x000B
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUERYENDSESSION 0x0011
#define WM_QUIT 0x0012
#define WM_ERASEBKGND 0x0014
#define WM_SHOWWINDOW 0x0018
#define WM_ACTIVATEAPP 0x001C
#define WM_SETCURSOR 0x0020
#define WM_MOUSEACTIVATE 0x0021
#define WM_GETMINMAXINFO 0x0024
#define WM_WINDOWPOSCHANGING 0x0046
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_NOTIFY 0x004E
#define WM_HELP 0x0053
#define WM_CONTEXTMENU 0x007B
#define WM_STYLECHANGING 0x007C
#define WM_STYLECHANGED 0x007D
#define WM_GETICON 0x007F
#define WM_SETICON 0x0080
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_NCCALCSIZE 0x0083
#define WM_NCHITTEST 0x0084
#define WM_NCPAINT 0x0085
#define WM_NCACTIVATE 0x0086
// The non-client mouse messages sit 0x160 below their client-area twins: WM_NCLBUTTONDOWN 0x00A1
// pairs with WM_LBUTTONDOWN 0x0201. In these messages wParam holds a hit-test code (HTCAPTION and
// so on), not MK_ bits, and lParam holds screen coordinates.
#define WM_NCMOUSEMOVE 0x00A0
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP 0x00A2
#define WM_NCLBUTTONDBLCLK 0x00A3
#define WM_NCRBUTTONDOWN 0x00A4
#define WM_NCRBUTTONUP 0x00A5
#define WM_NCRBUTTONDBLCLK 0x00A6
#define WM_NCMBUTTONDOWN 0x00A7
#define WM_NCMBUTTONUP 0x00A8
#define WM_NCMBUTTONDBLCLK 0x00A9
// Lower bound of the keyboard range for the filters of GetMessageW and PeekMessageW. It has the
// same value as WM_KEYDOWN, so the two cannot both be case labels in one switch.
#define WM_KEYFIRST 0x0100
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_DEADCHAR 0x0103
// The four "SYS" key messages are the plain ones plus 4, in the same order: WM_KEYDOWN 0x0100
// becomes WM_SYSKEYDOWN 0x0104, and WM_CHAR 0x0102 becomes WM_SYSCHAR 0x0106. They report keys
// pressed while Alt is held.
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_SYSDEADCHAR 0x0107
#define WM_KEYLAST 0x0108
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_INITMENU 0x0116
#define WM_INITMENUPOPUP 0x0117
#define WM_MENUSELECT 0x011F
#define WM_ENTERIDLE 0x0121
#define WM_CTLCOLOREDIT 0x0133
#define WM_CTLCOLORSTATIC 0x0138
// Start of the client mouse range, which runs to WM_MOUSELAST 0x020E and so takes in the wheel and
// X-button messages. A range test that stops at WM_MBUTTONDBLCLK would miss those.
#define WM_MOUSEFIRST 0x0200
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
#define WM_MOUSEWHEEL 0x020A
#define WM_XBUTTONDOWN 0x020B
#define WM_XBUTTONUP 0x020C
#define WM_XBUTTONDBLCLK 0x020D
#define WM_MOUSEHWHEEL 0x020E
#define WM_MOUSELAST 0x020E
#define WM_PARENTNOTIFY 0x0210
#define WM_ENTERMENULOOP 0x0211
#define WM_EXITMENULOOP 0x0212
#define WM_SIZING 0x0214
#define WM_CAPTURECHANGED 0x0215
#define WM_MOVING 0x0216
#define WM_ENTERSIZEMOVE 0x0231
#define WM_EXITSIZEMOVE 0x0232
// Hover and leave do not follow the 0x160 offset of the button messages: here the client-area form
// is the non-client value plus 1. TrackMouseEvent asks for them, with TME_NONCLIENT choosing the
// non-client pair.
#define WM_NCMOUSEHOVER 0x02A0
#define WM_MOUSEHOVER 0x02A1
#define WM_NCMOUSELEAVE 0x02A2
#define WM_MOUSELEAVE 0x02A3
#define WM_PRINT 0x0317
#define WM_PRINTCLIENT 0x0318
// From here up to 0x7FFF the numbers are private to a window class, so the same number can mean
// different things to two classes. Messages shared across an application's classes start at WM_APP
// instead.
#define WM_USER 0x0400
#define WM_APP 0x8000

// WM_ACTIVATE
#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2

// WM_MOUSEACTIVATE results
#define MA_ACTIVATE 1
#define MA_ACTIVATEANDEAT 2
#define MA_NOACTIVATE 3
#define MA_NOACTIVATEANDEAT 4

// WM_SIZE
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2
#define SIZE_MAXSHOW 3
#define SIZE_MAXHIDE 4

// WM_SHOWWINDOW lParam
#define SW_PARENTCLOSING 1
#define SW_OTHERZOOM 2
#define SW_PARENTOPENING 3
#define SW_OTHERUNZOOM 4

// WM_SIZING wParam
#define WMSZ_LEFT 1
// These are codes, not bits: WMSZ_TOP (3) equals WMSZ_LEFT | WMSZ_RIGHT, so compare them with ==.
// A corner is the sum of its two edges, for example top 3 + left 1 = 4, WMSZ_TOPLEFT, and bottom 6
// + right 2 = 8, WMSZ_BOTTOMRIGHT.
#define WMSZ_RIGHT 2
#define WMSZ_TOP 3
#define WMSZ_TOPLEFT 4
#define WMSZ_TOPRIGHT 5
#define WMSZ_BOTTOM 6
#define WMSZ_BOTTOMLEFT 7
#define WMSZ_BOTTOMRIGHT 8

// WM_NCCALCSIZE results
#define WVR_ALIGNTOP 0x0010
#define WVR_ALIGNLEFT 0x0020
#define WVR_ALIGNBOTTOM 0x0040
#define WVR_ALIGNRIGHT 0x0080
#define WVR_HREDRAW 0x0100
#define WVR_VREDRAW 0x0200
#define WVR_REDRAW (WVR_HREDRAW | WVR_VREDRAW)
// Tells the caller of WM_NCCALCSIZE that rgrc[1] and rgrc[2] now hold the destination and source
// rectangles for preserving old pixels. Without this bit those two entries are not read as an
// answer.
#define WVR_VALIDRECTS 0x0400

// ---- Window styles ---------------------------------------------------------
#define WS_OVERLAPPED 0x00000000L
// This is the top bit of the 32-bit style, so a style read into a LONG is negative for a pop-up
// window. Test it with a mask and not by the sign or by an ordered comparison.
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_MINIMIZE 0x20000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_MAXIMIZE 0x01000000L
// Two bits: WS_BORDER (0x00800000) plus WS_DLGFRAME (0x00400000). A non-zero `style & WS_CAPTION`
// is therefore also true for a window that merely has a border; to find a caption, compare the
// masked value with WS_CAPTION itself.
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
// Shares its bit with WS_GROUP, as WS_MAXIMIZEBOX does with WS_TABSTOP. The group and tab-stop
// readings belong to controls in a dialog and the box readings to windows with a caption, so look
// at the kind of window before reading these bits.
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
// Zero, as WS_OVERLAPPED is: a mask test with it cannot succeed. An overlapped window is
// recognised by having neither WS_POPUP nor WS_CHILD.
#define WS_TILED WS_OVERLAPPED
#define WS_ICONIC WS_MINIMIZE
#define WS_SIZEBOX WS_THICKFRAME
#define WS_OVERLAPPEDWINDOW (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
// Holds WS_BORDER but not WS_DLGFRAME, so it gives no full WS_CAPTION. A pop-up needs WS_CAPTION
// added before its system menu has a title bar to appear in.
#define WS_POPUPWINDOW (WS_POPUP | WS_BORDER | WS_SYSMENU)
#define WS_CHILDWINDOW WS_CHILD
#define WS_TILEDWINDOW WS_OVERLAPPEDWINDOW

#define WS_EX_DLGMODALFRAME 0x00000001L
#define WS_EX_NOPARENTNOTIFY 0x00000004L
#define WS_EX_TOPMOST 0x00000008L
#define WS_EX_ACCEPTFILES 0x00000010L
#define WS_EX_TRANSPARENT 0x00000020L
#define WS_EX_MDICHILD 0x00000040L
#define WS_EX_TOOLWINDOW 0x00000080L
#define WS_EX_WINDOWEDGE 0x00000100L
#define WS_EX_CLIENTEDGE 0x00000200L
#define WS_EX_CONTEXTHELP 0x00000400L
#define WS_EX_RIGHT 0x00001000L
#define WS_EX_LEFT 0x00000000L
#define WS_EX_RTLREADING 0x00002000L
#define WS_EX_LEFTSCROLLBAR 0x00004000L
#define WS_EX_CONTROLPARENT 0x00010000L
#define WS_EX_STATICEDGE 0x00020000L
#define WS_EX_APPWINDOW 0x00040000L
#define WS_EX_LAYERED 0x00080000L
#define WS_EX_NOINHERITLAYOUT 0x00100000L
#define WS_EX_LAYOUTRTL 0x00400000L
#define WS_EX_COMPOSITED 0x02000000L
#define WS_EX_NOACTIVATE 0x08000000L
#define WS_EX_OVERLAPPEDWINDOW (WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE)

// ---- Class styles ----------------------------------------------------------
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
#define CS_NOCLOSE 0x0200
#define CS_SAVEBITS 0x0800
#define CS_BYTEALIGNCLIENT 0x1000
#define CS_BYTEALIGNWINDOW 0x2000
#define CS_GLOBALCLASS 0x4000
#define CS_DROPSHADOW 0x00020000

// ---- Creation --------------------------------------------------------------
#define CW_USEDEFAULT (static_cast<int>(0x80000000))

// Same value as HWND_TOP, namely null; the parameter decides the meaning. As a window of
// MapWindowPoints it stands for the screen, while as `insert_after` of SetWindowPos it means the
// top of the Z order.
#define HWND_DESKTOP (static_cast<HWND>(nullptr))
#define HWND_TOP (reinterpret_cast<HWND>(static_cast<LONG_PTR>(0)))
#define HWND_BOTTOM (reinterpret_cast<HWND>(static_cast<LONG_PTR>(1)))
// Going through LONG_PTR extends the sign to the full pointer width, so -1 becomes a pointer with
// each bit set. These sentinels are not windows; comparing them with a handle built from a 32-bit
// value that was not sign-extended would fail.
#define HWND_TOPMOST (reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1)))
#define HWND_NOTOPMOST (reinterpret_cast<HWND>(static_cast<LONG_PTR>(-2)))
#define HWND_MESSAGE (reinterpret_cast<HWND>(static_cast<LONG_PTR>(-3)))
#define HWND_BROADCAST (reinterpret_cast<HWND>(static_cast<LONG_PTR>(0xffff)))

// ---- ShowWindow ------------------------------------------------------------
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
// SW_ values are commands, not bits, and cannot be combined. Use this one, SW_SHOWMINNOACTIVE or
// SW_SHOWNA to show a window without taking activation from the current one.
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9
#define SW_SHOWDEFAULT 10
#define SW_FORCEMINIMIZE 11

// ---- SetWindowPos ----------------------------------------------------------
#define SWP_NOSIZE 0x0001
// Most of these bits switch a part of the call off, so flags of 0 move, size, reorder and activate
// at once. To make a window recompute its frame and nothing else, combine SWP_FRAMECHANGED with
// the four exclusions: 0x20 | 0x01 | 0x02 | 0x04 | 0x10 = 0x37.
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_FRAMECHANGED 0x0020
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOCOPYBITS 0x0100
#define SWP_NOOWNERZORDER 0x0200
#define SWP_NOSENDCHANGING 0x0400
#define SWP_NOCLIENTSIZE 0x0800
#define SWP_NOCLIENTMOVE 0x1000
#define SWP_DEFERERASE 0x2000
#define SWP_ASYNCWINDOWPOS 0x4000
#define SWP_DRAWFRAME SWP_FRAMECHANGED
#define SWP_NOREPOSITION SWP_NOOWNERZORDER

// ---- Hit-test codes --------------------------------------------------------
#define HTERROR (-2)
// Makes the hit test go on to windows below that belong to the same thread. It is negative, so
// keep hit-test results in a signed type: -1 read as an unsigned 16-bit word would be 65535 and
// match none of these codes.
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2
#define HTSYSMENU 3
#define HTGROWBOX 4
#define HTSIZE HTGROWBOX
#define HTMENU 5
#define HTHSCROLL 6
#define HTVSCROLL 7
#define HTMINBUTTON 8
#define HTREDUCE HTMINBUTTON
#define HTMAXBUTTON 9
#define HTZOOM HTMAXBUTTON
// The eight sizing codes follow the WMSZ_ order at a distance of 9, so an edge hit converts by
// subtraction: HTTOPLEFT 13 - 9 = 4, WMSZ_TOPLEFT. Reordering either list would break that
// relation.
#define HTLEFT 10
#define HTRIGHT 11
#define HTTOP 12
#define HTTOPLEFT 13
#define HTTOPRIGHT 14
#define HTBOTTOM 15
#define HTBOTTOMLEFT 16
#define HTBOTTOMRIGHT 17
#define HTBORDER 18
#define HTOBJECT 19
#define HTCLOSE 20
#define HTHELP 21

// ---- System commands (compare wParam & 0xFFF0) -----------------------------
#define SC_SIZE 0xF000
// The low four bits are zero in each SC_ value because the system uses those bits of wParam for
// itself. A move begun with the mouse on the caption can arrive as 0xF012; masked with 0xFFF0 it
// gives 0xF010, SC_MOVE, while a direct comparison would miss it.
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_NEXTWINDOW 0xF040
#define SC_PREVWINDOW 0xF050
#define SC_CLOSE 0xF060
#define SC_VSCROLL 0xF070
#define SC_HSCROLL 0xF080
#define SC_MOUSEMENU 0xF090
#define SC_KEYMENU 0xF100
#define SC_ARRANGE 0xF110
#define SC_RESTORE 0xF120
#define SC_TASKLIST 0xF130
#define SC_SCREENSAVE 0xF140
#define SC_HOTKEY 0xF150
#define SC_DEFAULT 0xF160
#define SC_MONITORPOWER 0xF170
#define SC_CONTEXTHELP 0xF180
#define SC_ICON SC_MINIMIZE
#define SC_ZOOM SC_MAXIMIZE

// ---- Virtual keys ----------------------------------------------------------
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
// The mouse buttons are not consecutive, since VK_CANCEL takes 0x03. A loop from VK_LBUTTON to
// VK_XBUTTON2 must skip that value.
#define VK_MBUTTON 0x04
#define VK_XBUTTON1 0x05
#define VK_XBUTTON2 0x06
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
// The Alt key. Mouse messages have no MK_ bit for it, so a mouse handler asks
// GetKeyState(VK_MENU).
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_SELECT 0x29
#define VK_PRINT 0x2A
#define VK_EXECUTE 0x2B
#define VK_SNAPSHOT 0x2C
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
// '0'..'9' and 'A'..'Z' are their ASCII codes.
#define VK_LWIN 0x5B
#define VK_RWIN 0x5C
#define VK_APPS 0x5D
#define VK_SLEEP 0x5F
// The digit keys of the number pad are consecutive, so the digit is the code minus VK_NUMPAD0:
// 0x67 - 0x60 = 7. They differ from the main row's digits, whose codes are the ASCII ones.
#define VK_NUMPAD0 0x60
#define VK_NUMPAD1 0x61
#define VK_NUMPAD2 0x62
#define VK_NUMPAD3 0x63
#define VK_NUMPAD4 0x64
#define VK_NUMPAD5 0x65
#define VK_NUMPAD6 0x66
#define VK_NUMPAD7 0x67
#define VK_NUMPAD8 0x68
#define VK_NUMPAD9 0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
// F1 to F12 are consecutive: key number n is VK_F1 + n - 1, for example F10 = 0x70 + 9 = 0x79.
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91
// The sided modifier codes come in left and right pairs in the order of VK_SHIFT, VK_CONTROL,
// VK_MENU. The left code is VK_LSHIFT plus twice the distance from VK_SHIFT: for VK_MENU 0xA0 + 2
// * 2 = 0xA4, and the right one is 1 more. Keyboard messages carry the unsided codes in wParam.
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3
#define VK_LMENU 0xA4
#define VK_RMENU 0xA5
// The numbered OEM keys produce characters that depend on the keyboard layout, so take typed text
// from WM_CHAR and not from these codes. The plus, comma, minus and period codes name the same
// character in different layouts.
#define VK_OEM_1 0xBA
#define VK_OEM_PLUS 0xBB
#define VK_OEM_COMMA 0xBC
#define VK_OEM_MINUS 0xBD
#define VK_OEM_PERIOD 0xBE
#define VK_OEM_2 0xBF
#define VK_OEM_3 0xC0
#define VK_OEM_4 0xDB
#define VK_OEM_5 0xDC
#define VK_OEM_6 0xDD
#define VK_OEM_7 0xDE
#define VK_PROCESSKEY 0xE5
// Stands for a character that has no key, as sent with KEYEVENTF_UNICODE. The key message itself
// says nothing useful about the character; it arrives through TranslateMessage as WM_CHAR.
#define VK_PACKET 0xE7

// Key-state bits of mouse messages' wParam.
#define MK_LBUTTON 0x0001
// Bits, unlike the VK_ codes, and the numbers are unrelated: MK_MBUTTON equals VK_SHIFT (0x10).
// Wheel and X-button messages also use the high word of wParam, so mask out the low word before
// testing.
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010
#define MK_XBUTTON1 0x0020
#define MK_XBUTTON2 0x0040

// The amount for one wheel notch. Finer devices send smaller steps, so a handler that acts by the
// notch should add them up and keep the remainder: three steps of 40 make one notch, whereas 40 /
// 120 taken alone rounds to 0. The amount is signed.
#define WHEEL_DELTA 120

// ---- Window longs and relations ----------------------------------
#define GWL_WNDPROC (-4)
#define GWL_HINSTANCE (-6)
#define GWL_HWNDPARENT (-8)
#define GWL_ID (-12)
// Negative indexes name the window's built-in fields; zero and above are byte offsets into the
// cbWndExtra bytes of its class. The style and extended style are 32-bit values, which is why they
// have no GWLP_ twin below.
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWL_USERDATA (-21)
// Same numbers as the GWL_ names, but meant for GetWindowLongPtrW and SetWindowLongPtrW. A 64-bit
// procedure, handle or user pointer read through GetWindowLongW would lose its upper half.
#define GWLP_WNDPROC (-4)
#define GWLP_HINSTANCE (-6)
#define GWLP_HWNDPARENT (-8)
#define GWLP_ID (-12)
#define GWLP_USERDATA (-21)


#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
// "Next" means lower in the Z order and "previous" means higher. A walk that starts at GW_CHILD
// and follows this relation visits siblings from top to bottom; destroying or reordering windows
// during the walk can end it early or repeat it.
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5
#define GW_ENABLEDPOPUP 6

// Follows the parent and not the owner, whereas GetParent answers the owner for an owned pop-up.
// GA_ROOT climbs parents to the top-level window, and GA_ROOTOWNER climbs through owners as well.
#define GA_PARENT 1
#define GA_ROOT 2
#define GA_ROOTOWNER 3

// ---- Message retrieval and painting ----------------------------------------
#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001
#define PM_NOYIELD 0x0002

// The bits come in opposing pairs, such as invalidate and validate, or erase and no-erase.
// RDW_ERASE has effect together with RDW_INVALIDATE; RDW_UPDATENOW paints before RedrawWindow
// returns instead of waiting for the message loop.
#define RDW_INVALIDATE 0x0001
#define RDW_INTERNALPAINT 0x0002
#define RDW_ERASE 0x0004
#define RDW_VALIDATE 0x0008
#define RDW_NOINTERNALPAINT 0x0010
#define RDW_NOERASE 0x0020
#define RDW_NOCHILDREN 0x0040
#define RDW_ALLCHILDREN 0x0080
#define RDW_UPDATENOW 0x0100
#define RDW_ERASENOW 0x0200
#define RDW_FRAME 0x0400
#define RDW_NOFRAME 0x0800

// ---- Timers ----------------------------------------------------------------
#define USER_TIMER_MINIMUM 0x0000000A
#define USER_TIMER_MAXIMUM 0x7FFFFFFF

// ---- Hooks -----------------------------------------------------------------
#define WH_KEYBOARD 2
#define WH_GETMESSAGE 3
#define WH_CALLWNDPROC 4
#define WH_CBT 5
#define WH_MOUSE 7
#define WH_KEYBOARD_LL 13
#define WH_MOUSE_LL 14
#define HC_ACTION 0
// The code a hook gets when a message was looked at with PM_NOREMOVE. The same message will come
// again, so a hook that acts on both this and HC_ACTION would handle one key press twice.
#define HC_NOREMOVE 3

// ---- Mouse tracking --------------------------------------------------------
#define TME_HOVER 0x00000001
#define TME_LEAVE 0x00000002
#define TME_NONCLIENT 0x00000010
#define TME_QUERY 0x40000000
// Combined with the kind of tracking to stop: TME_CANCEL | TME_LEAVE ends leave tracking. It is
// the top bit, so dwFlags has to stay unsigned.
#define TME_CANCEL 0x80000000
#define HOVER_DEFAULT 0xFFFFFFFF

// ---- Monitors and metrics --------------------------------------------------
#define MONITOR_DEFAULTTONULL 0x00000000
#define MONITOR_DEFAULTTOPRIMARY 0x00000001
#define MONITOR_DEFAULTTONEAREST 0x00000002
// A bit in the dwFlags that GetMonitorInfoW fills in. It has the same value as
// MONITOR_DEFAULTTOPRIMARY, which is a choice passed to MonitorFromWindow and MonitorFromPoint;
// the two are not interchangeable in meaning.
#define MONITORINFOF_PRIMARY 0x00000001
#define CCHDEVICENAME 32

#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CXCURSOR 13
#define SM_CYCURSOR 14
#define SM_CXMIN 28
#define SM_CYMIN 29
#define SM_CXSIZE 30
#define SM_CYSIZE 31
#define SM_CXFRAME 32
#define SM_CYFRAME 33
#define SM_CXMINTRACK 34
#define SM_CYMINTRACK 35
#define SM_CXDOUBLECLK 36
#define SM_CYDOUBLECLK 37
#define SM_CXFIXEDFRAME SM_CXDLGFRAME
#define SM_CYFIXEDFRAME SM_CYDLGFRAME
#define SM_CXSIZEFRAME SM_CXFRAME
#define SM_CYSIZEFRAME SM_CYFRAME
#define SM_CXDRAG 68
#define SM_CYDRAG 69
#define SM_CXSMICON 49
#define SM_CYSMICON 50
#define SM_CYSMCAPTION 51
#define SM_CXMINIMIZED 57
#define SM_CYMINIMIZED 58
#define SM_CXMAXTRACK 59
#define SM_CYMAXTRACK 60
#define SM_CXMAXIMIZED 61
#define SM_CYMAXIMIZED 62
#define SM_MOUSEPRESENT 19
#define SM_CMOUSEBUTTONS 43
// The size of the rectangle around all monitors, not its position. A monitor left of or above the
// primary one has negative coordinates, so 0 up to this width does not have to cover the desktop;
// use rcMonitor for positions.
#define SM_CXVIRTUALSCREEN 78
#define SM_CYVIRTUALSCREEN 79
#define SM_CMONITORS 80

// ---- Cursors ---------------------------------------------------------------
#define IDC_ARROW MAKEINTRESOURCEW(32512)
// The IDC_ values are numbers carried in a pointer, not texts: they must not be read as strings.
// They go to LoadCursorW with a null instance, which selects the system's cursors.
#define IDC_IBEAM MAKEINTRESOURCEW(32513)
#define IDC_WAIT MAKEINTRESOURCEW(32514)
#define IDC_CROSS MAKEINTRESOURCEW(32515)
#define IDC_UPARROW MAKEINTRESOURCEW(32516)
#define IDC_SIZENWSE MAKEINTRESOURCEW(32642)
#define IDC_SIZENESW MAKEINTRESOURCEW(32643)
#define IDC_SIZEWE MAKEINTRESOURCEW(32644)
#define IDC_SIZENS MAKEINTRESOURCEW(32645)
#define IDC_SIZEALL MAKEINTRESOURCEW(32646)
#define IDC_NO MAKEINTRESOURCEW(32648)
#define IDC_HAND MAKEINTRESOURCEW(32649)
#define IDC_APPSTARTING MAKEINTRESOURCEW(32650)

// ---- Layered windows -------------------------------------------------------
#define LWA_COLORKEY 0x00000001
#define LWA_ALPHA 0x00000002

#define ULW_COLORKEY 0x00000001
#define ULW_ALPHA 0x00000002
#define ULW_OPAQUE 0x00000004

// The declaration alone is enough here because the type is used through pointers. Code that fills
// in a blend has to include the header that defines it.
struct BLENDFUNCTION;  // win32/gdi.h

// The arguments of UpdateLayeredWindow, and the part of the picture that
// changed (prcDirty, in the source's device units; null: all of it).
struct UPDATELAYEREDWINDOWINFO {
  DWORD cbSize;  // sizeof(UPDATELAYEREDWINDOWINFO)
  // The fields down to dwFlags are the arguments of UpdateLayeredWindow in the same order, this
  // one being `screen_dc`.
  HDC hdcDst;
  const POINT* pptDst;
  const SIZE* psize;
  HDC hdcSrc;
  const POINT* pptSrc;
  COLORREF crKey;
  const BLENDFUNCTION* pblend;
  DWORD dwFlags;
  const RECT* prcDirty;
};

// ---- Synthesised input -----------------------------------------------------
#define INPUT_MOUSE 0
#define INPUT_KEYBOARD 1
#define INPUT_HARDWARE 2

#define MOUSEEVENTF_MOVE 0x0001
// Press and release are separate events, so a click needs two INPUT records, this one and
// MOUSEEVENTF_LEFTUP. A press without its release leaves the button down for the whole system.
#define MOUSEEVENTF_LEFTDOWN 0x0002
#define MOUSEEVENTF_LEFTUP 0x0004
#define MOUSEEVENTF_RIGHTDOWN 0x0008
#define MOUSEEVENTF_RIGHTUP 0x0010
#define MOUSEEVENTF_MIDDLEDOWN 0x0020
#define MOUSEEVENTF_MIDDLEUP 0x0040
#define MOUSEEVENTF_XDOWN 0x0080
#define MOUSEEVENTF_XUP 0x0100
#define MOUSEEVENTF_WHEEL 0x0800
#define MOUSEEVENTF_HWHEEL 0x1000
#define MOUSEEVENTF_MOVE_NOCOALESCE 0x2000
#define MOUSEEVENTF_VIRTUALDESK 0x4000
// Makes dx and dy positions instead of distances, scaled so that 0 to 65535 spans the primary
// monitor, or all monitors with MOUSEEVENTF_VIRTUALDESK. The middle of a 1920-pixel width, 960, is
// 960 * 65536 / 1920 = 32768.
#define MOUSEEVENTF_ABSOLUTE 0x8000

#define KEYEVENTF_EXTENDEDKEY 0x0001
#define KEYEVENTF_KEYUP 0x0002
// wScan then holds a UTF-16 unit and wVk must be 0. A character above U+FFFF takes two units, each
// sent with its own press and release.
#define KEYEVENTF_UNICODE 0x0004
#define KEYEVENTF_SCANCODE 0x0008

// ---- Records (the platform's field order) ----------------------------------
struct WNDCLASSEXW {
  // The caller sets this to sizeof(WNDCLASSEXW) before RegisterClassExW; it tells the size of the
  // record being passed.
  UINT cbSize;
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  // Either a brush or a system colour index plus 1 cast to a handle; the 1 keeps colour index 0
  // apart from null. Null leaves erasing to the window, through WM_ERASEBKGND or its painting.
  HBRUSH hbrBackground;
  LPCWSTR lpszMenuName;
  LPCWSTR lpszClassName;
  HICON hIconSm;
};
using PWNDCLASSEXW = WNDCLASSEXW*;
using LPWNDCLASSEXW = WNDCLASSEXW*;

// The fields are the arguments of CreateWindowExW in reverse, from the last (`param`) to the first
// (`ex_style`). So cy comes before cx and y before x, and filling the record by position in the
// usual order would swap them.
struct CREATESTRUCTW {
  // The `param` of CreateWindowExW, unchanged. A window procedure usually takes its object pointer
  // from here in WM_NCCREATE and stores it under GWLP_USERDATA, so that later messages can find
  // it; a few messages can arrive before that and must cope with a null pointer.
  LPVOID lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy;
  int cx;
  int y;
  int x;
  LONG style;
  LPCWSTR lpszName;
  LPCWSTR lpszClass;
  DWORD dwExStyle;
};
using LPCREATESTRUCTW = CREATESTRUCTW*;

// Arrives already filled with the defaults in WM_GETMINMAXINFO, so a handler changes just the
// limits it cares about. Sizes are those of the whole window, frame included.
struct MINMAXINFO {
  POINT ptReserved;
  POINT ptMaxSize;
  POINT ptMaxPosition;
  POINT ptMinTrackSize;
  POINT ptMaxTrackSize;
};
using PMINMAXINFO = MINMAXINFO*;
using LPMINMAXINFO = MINMAXINFO*;

// In WM_WINDOWPOSCHANGING the handler may edit the record and so change what happens; in
// WM_WINDOWPOSCHANGED it reports what was done. Check `flags` first: with SWP_NOMOVE the x and y
// mean nothing, and with SWP_NOSIZE the same holds for cx and cy.
struct WINDOWPOS {
  HWND hwnd;
  HWND hwndInsertAfter;
  int x;
  int y;
  int cx;
  int cy;
  UINT flags;
};
using PWINDOWPOS = WINDOWPOS*;
using LPWINDOWPOS = WINDOWPOS*;

struct NCCALCSIZE_PARAMS {
  // When wParam is TRUE these arrive as the new window rectangle, the old window rectangle and the
  // old client rectangle; the handler turns rgrc[0] into the new client rectangle. When wParam is
  // FALSE, lParam points to a single RECT, so reading past the first entry would run beyond it.
  RECT rgrc[3];
  PWINDOWPOS lppos;
};
using LPNCCALCSIZE_PARAMS = NCCALCSIZE_PARAMS*;

struct STYLESTRUCT {
  DWORD styleOld;
  DWORD styleNew;
};
using LPSTYLESTRUCT = STYLESTRUCT*;

// BeginPaint fills it and the same record goes to EndPaint, so keep it unchanged and alive between
// the two calls. A non-zero fErase says that the background still has to be drawn by the painter.
struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
};
using LPPAINTSTRUCT = PAINTSTRUCT*;

struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  // A millisecond count that wraps after about 49.7 days. Compare two times by unsigned
  // subtraction: 0x00000010 - 0xFFFFFFF0 = 0x20, or 32 ms, although the later number is the
  // smaller one.
  DWORD time;
  POINT pt;
};
using LPMSG = MSG*;
using PMSG = MSG*;

struct TRACKMOUSEEVENT {
  DWORD cbSize;
  DWORD dwFlags;
  HWND hwndTrack;
  DWORD dwHoverTime;
};
using LPTRACKMOUSEEVENT = TRACKMOUSEEVENT*;

struct MOUSEINPUT {
  LONG dx;
  LONG dy;
  // Holds the signed wheel amount for wheel events, or the number of the X button for
  // MOUSEEVENTF_XDOWN and XUP. One notch towards the user is -120, stored in this DWORD as
  // 0xFFFFFF88.
  DWORD mouseData;
  DWORD dwFlags;
  DWORD time;
  ULONG_PTR dwExtraInfo;
};

struct KEYBDINPUT {
  WORD wVk;
  WORD wScan;
  DWORD dwFlags;
  DWORD time;
  ULONG_PTR dwExtraInfo;
};

struct HARDWAREINPUT {
  DWORD uMsg;
  WORD wParamL;
  WORD wParamH;
};

struct INPUT {
  DWORD type;
  // `type` tells which member counts. The record has the size of the largest member whichever one
  // is used, so the `size` given to SendInput is sizeof(INPUT) and not the size of the member.
  union {
    MOUSEINPUT mi;
    KEYBDINPUT ki;
    HARDWAREINPUT hi;
  };
};
using LPINPUT = INPUT*;
using PINPUT = INPUT*;

struct MONITORINFO {
  DWORD cbSize;
  RECT rcMonitor;
  RECT rcWork;
  DWORD dwFlags;
};
using LPMONITORINFO = MONITORINFO*;

// Derives from MONITORINFO so that its address can be passed as LPMONITORINFO. cbSize must then be
// sizeof(MONITORINFOEXW): with the smaller size GetMonitorInfoW has no sign that szDevice exists.
struct MONITORINFOEXW : MONITORINFO {
  WCHAR szDevice[CCHDEVICENAME];
};
using LPMONITORINFOEXW = MONITORINFOEXW*;

// ---- Window classes --------------------------------------------------------
ATOM RegisterClassExW(const WNDCLASSEXW* wcx);
// Fills every field of *wcx, cbSize included; answers the class atom.
BOOL GetClassInfoExW(HINSTANCE instance, LPCWSTR class_name, LPWNDCLASSEXW wcx);

// ---- Windows ---------------------------------------------------------------
HWND CreateWindowExW(DWORD ex_style, LPCWSTR class_name, LPCWSTR window_name, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
BOOL DestroyWindow(HWND hwnd);
// From another thread the answer can be out of date at once, because the UI thread may destroy the
// window right after it. A TRUE here is no guarantee for the next call.
BOOL IsWindow(HWND hwnd);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsWindowEnabled(HWND hwnd);
// Answers whether the window was disabled before, not whether the call succeeded. ShowWindow
// likewise answers the earlier visibility.
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsZoomed(HWND hwnd);
BOOL IsIconic(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);
HWND GetParent(HWND hwnd);
HWND SetParent(HWND child, HWND new_parent);
HWND GetWindow(HWND hwnd, UINT relation);
HWND GetAncestor(HWND hwnd, UINT flags);
HWND GetDesktopWindow();
DWORD GetWindowThreadProcessId(HWND hwnd, LPDWORD process_id);

LONG GetWindowLongW(HWND hwnd, int index);
LONG SetWindowLongW(HWND hwnd, int index, LONG value);
LONG_PTR GetWindowLongPtrW(HWND hwnd, int index);
// Answers the earlier value, which is what a subclass must keep to pass messages on with
// CallWindowProcW. An earlier value of 0 looks the same as failure, so clear the last error before
// the call to tell them apart.
LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value);

BOOL SetPropW(HWND hwnd, LPCWSTR name, HANDLE data);
HANDLE GetPropW(HWND hwnd, LPCWSTR name);
HANDLE RemovePropW(HWND hwnd, LPCWSTR name);

BOOL SetWindowTextW(HWND hwnd, LPCWSTR text);
// `max_count` includes the terminator, so a buffer for a whole title needs GetWindowTextLengthW +
// 1 characters.
int GetWindowTextW(HWND hwnd, LPWSTR buffer, int max_count);
int GetWindowTextLengthW(HWND hwnd);

BOOL ShowWindow(HWND hwnd, int command);
BOOL SetWindowPos(HWND hwnd, HWND insert_after, int x, int y, int cx, int cy, UINT flags);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
// Layered windows (WS_EX_LAYERED, top-level only) show nothing until one of
// the next two calls decides how they show. Constant alpha: the window
// paints as usual and shows at `alpha` (LWA_ALPHA); a colour key is kept
// but not shown. Once it was called, UpdateLayeredWindow fails until the
// style is cleared and set again.
BOOL SetLayeredWindowAttributes(HWND hwnd, COLORREF key, BYTE alpha, DWORD flags);
// Only for a window that got SetLayeredWindowAttributes.
BOOL GetLayeredWindowAttributes(HWND hwnd, COLORREF* key, BYTE* alpha, DWORD* flags);
// Per-pixel alpha: the window shows the source's pixels (premultiplied
// B G R A with ULW_ALPHA and AC_SRC_ALPHA; opaque otherwise), scaled by the
// blend's SourceConstantAlpha, from `source_point` (device units of
// `source`; null: 0, 0) at the window's size. `destination` (screen) and
// `size` move and size the window first (null: unchanged); a null `source`
// keeps the picture. `screen_dc` is not used. What the window's procedure
// draws no longer shows, though WM_PAINT still comes when it is invalidated;
// fully transparent pixels are not part of the window.
BOOL UpdateLayeredWindow(HWND hwnd, HDC screen_dc, const POINT* destination, const SIZE* size, HDC source,
                         const POINT* source_point, COLORREF key, const BLENDFUNCTION* blend, DWORD flags);
// UpdateLayeredWindow that reads and presents only the dirty part of the
// source; pixels outside it keep what the window showed. A picture that
// starts per-pixel alpha or changes size is taken whole. Refused
// (ERROR_INVALID_PARAMETER) for a null `info`, a wrong cbSize, or what
// UpdateLayeredWindow refuses.
BOOL UpdateLayeredWindowIndirect(HWND hwnd, const UPDATELAYEREDWINDOWINFO* info);

BOOL GetWindowRect(HWND hwnd, LPRECT rect);
BOOL GetClientRect(HWND hwnd, LPRECT rect);
BOOL ClientToScreen(HWND hwnd, LPPOINT point);
BOOL ScreenToClient(HWND hwnd, LPPOINT point);
// A RECT converts as two points, with `count` 2. The result packs the offsets added to x and y, so
// 0 can mean that the two windows share an origin as well as failure.
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);
HWND WindowFromPoint(POINT point);

// ---- Messages --------------------------------------------------------------
LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
// Returns before the message is handled, so lParam must not point to a local variable of the
// sender. SendMessageW waits, and a pointer to a local stays good for the length of that call.
BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
void PostQuitMessage(int exit_code);
// Answers 0 for WM_QUIT, -1 on error, otherwise non-zero.
BOOL GetMessageW(LPMSG msg, HWND hwnd, UINT filter_min, UINT filter_max);
// Does not wait: FALSE means that no message was there. Unlike GetMessageW it answers non-zero for
// WM_QUIT, so a loop built on it has to test msg->message or it will not end.
BOOL PeekMessageW(LPMSG msg, HWND hwnd, UINT filter_min, UINT filter_max, UINT remove);
// Leaves the key message as it is and adds the character message to the queue, so a loop calls it
// before DispatchMessageW. Without it no WM_CHAR follows from key presses.
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessageW(const MSG* msg);

// ---- Painting --------------------------------------------------------------
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase);
// Sets `region` to the update region (client coordinates) and answers its
// complexity (NULLREGION, SIMPLEREGION, COMPLEXREGION), or ERROR for a bad
// window or region. `erase` erases a pending background as GetUpdateRect does.
int GetUpdateRgn(HWND hwnd, HRGN region, BOOL erase);
// Clears the update region as well as giving a device context. A WM_PAINT handler that draws
// without it, or without ValidateRect, keeps getting WM_PAINT. Pair it with EndPaint.
HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
BOOL UpdateWindow(HWND hwnd);
BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags);
// The window region, in window coordinates (null: none): only its pixels
// show and only its points are part of the window. On success the window
// owns `region` (it is deleted); the caller must not use it again.
int SetWindowRgn(HWND hwnd, HRGN region, BOOL redraw);
HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);

// ---- Timers ----------------------------------------------------------------
// With a window, answers the identifier (1 for identifier 0, so that success
// is never 0); without one, a new identifier.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse_ms, TIMERPROC proc);
// A WM_TIMER that is already queued can still arrive afterwards, so a handler should not assume
// that its timer's data still exists. For a timer without a window, pass the identifier that
// SetTimer answered.
BOOL KillTimer(HWND hwnd, UINT_PTR id);

// ---- Hooks -----------------------------------------------------------------
// WH_KEYBOARD for one thread of this process (thread_id 0: every thread).
HHOOK SetWindowsHookExW(int id_hook, HOOKPROC proc, HINSTANCE module, DWORD thread_id);
BOOL UnhookWindowsHookEx(HHOOK hook);
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wparam, LPARAM lparam);

// ---- Focus, activation, capture, tracking ----------------------------------
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
BOOL SetForegroundWindow(HWND hwnd);
HWND GetForegroundWindow();
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();
BOOL TrackMouseEvent(LPTRACKMOUSEEVENT track);
UINT GetDoubleClickTime();

// ---- Input and cursors -----------------------------------------------------
UINT SendInput(UINT count, LPINPUT inputs, int size);
// The sign bit means that the key is down, so test for a value below 0; the lowest bit is the
// toggle state, as for Caps Lock. The state follows the messages the thread has taken from its
// queue and can lag behind the hardware.
SHORT GetKeyState(int virtual_key);
BOOL GetCursorPos(LPPOINT point);
HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name);
HCURSOR SetCursor(HCURSOR cursor);

// ---- Monitors and metrics --------------------------------------------------
HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags);
HMONITOR MonitorFromPoint(POINT point, DWORD flags);
// Accepts MONITORINFO and MONITORINFOEXW (by cbSize).
BOOL GetMonitorInfoW(HMONITOR monitor, LPMONITORINFO info);
int GetSystemMetrics(int index);

// ---- Rectangles ------------------------------------------------------------
BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom);
// Moves both opposite edges, so the width grows by twice dx: {10, 10, 20, 20} with dx 2 and dy 3
// becomes {8, 7, 22, 23}. Negative amounts shrink the rectangle.
BOOL InflateRect(LPRECT rect, int dx, int dy);
BOOL OffsetRect(LPRECT rect, int dx, int dy);
BOOL IntersectRect(LPRECT dst, const RECT* a, const RECT* b);
BOOL UnionRect(LPRECT dst, const RECT* a, const RECT* b);
// The right and bottom edges are outside: in {0, 0, 10, 10} the point (9, 9) is inside and (10, 9)
// is not. Rectangles that share an edge therefore do not both claim a point.
BOOL PtInRect(const RECT* rect, POINT point);
BOOL IsRectEmpty(const RECT* rect);
BOOL EqualRect(const RECT* a, const RECT* b);

// ---- Errors of the window system (the kernel header holds the general ones)
#ifndef ERROR_INVALID_FLAGS
#define ERROR_INVALID_FLAGS 1004L
#endif
#ifndef ERROR_INVALID_HOOK_HANDLE
#define ERROR_INVALID_HOOK_HANDLE 1404L
#endif
#ifndef ERROR_TLW_WITH_WSCHILD
#define ERROR_TLW_WITH_WSCHILD 1406L
#endif
#ifndef ERROR_WINDOW_OF_OTHER_THREAD
#define ERROR_WINDOW_OF_OTHER_THREAD 1408L
#endif
#ifndef ERROR_CLASS_HAS_WINDOWS
#define ERROR_CLASS_HAS_WINDOWS 1412L
#endif
#ifndef ERROR_INVALID_INDEX
#define ERROR_INVALID_INDEX 1413L
#endif
#ifndef ERROR_INVALID_HOOK_FILTER
#define ERROR_INVALID_HOOK_FILTER 1426L
#endif
#ifndef ERROR_INVALID_THREAD_ID
#define ERROR_INVALID_THREAD_ID 1444L
#endif
#ifndef ERROR_INVALID_MONITOR_HANDLE
#define ERROR_INVALID_MONITOR_HANDLE 1461L
#endif
#ifndef ERROR_RESOURCE_NAME_NOT_FOUND
// win32/resource.h defines this name without a guard. Included after this header it defines the
// name again, which the preprocessor accepts only because both say 1814L; keep the two spellings
// identical.
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814L
#endif
