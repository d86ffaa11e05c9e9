// Graphics: device contexts, bitmaps, brushes, pens, regions and clipping,
// block copies, alpha blending and gradients.
//
// Every surface is 32 bits per pixel, B G R A in memory order. The alpha
// byte follows one set of rules (docs/gdi.md has the full table):
//  - calls that know nothing about alpha (FillRect, pens, Rectangle,
//    RoundRect, the opaque background of ExtTextOutW, later text) write their
//    colour with alpha 0;
//  - AlphaBlend and GradientFill compute and write alpha;
//  - BitBlt and StretchBlt copy all four bytes.
// Coordinates are logical units (MM_TEXT: pixels shifted by the window and
// viewport origins); clip regions are in device units. Right and bottom
// edges of rectangles are exclusive. Every drawing call honours the clip.
// Rectangles with negative width or height draw nothing.
// GDI calls belong to the UI thread.
#pragma once

#include "win32/types.h"

// ---- Records -----------------------------------------------------------------
struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  LPVOID bmBits;
};
using LPBITMAP = BITMAP*;

struct BITMAPINFOHEADER {
  DWORD biSize;
  LONG biWidth;
  LONG biHeight;  // positive: bottom-up rows; negative: top-down
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  DWORD biSizeImage;
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  DWORD biClrUsed;
  DWORD biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40, "the header is 40 bytes on the platform");

struct RGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
};

struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};

#define BI_RGB 0L
#define DIB_RGB_COLORS 0

struct BLENDFUNCTION {
  BYTE BlendOp;
  BYTE BlendFlags;
  BYTE SourceConstantAlpha;
  BYTE AlphaFormat;
};
#define AC_SRC_OVER 0x00
#define AC_SRC_ALPHA 0x01

using COLOR16 = USHORT;
struct TRIVERTEX {
  LONG x;
  LONG y;
  COLOR16 Red;
  COLOR16 Green;
  COLOR16 Blue;
  COLOR16 Alpha;
};
struct GRADIENT_RECT {
  ULONG UpperLeft;
  ULONG LowerRight;
};
#define GRADIENT_FILL_RECT_H 0x00000000
#define GRADIENT_FILL_RECT_V 0x00000001
#define GRADIENT_FILL_TRIANGLE 0x00000002  // not supported: GradientFill fails

struct RGNDATAHEADER {
  DWORD dwSize;  // sizeof(RGNDATAHEADER)
  DWORD iType;   // RDH_RECTANGLES
  DWORD nCount;  // number of rectangles in Buffer
  DWORD nRgnSize;
  RECT rcBound;
};
struct RGNDATA {
  RGNDATAHEADER rdh;
  char Buffer[1];  // nCount RECTs
};
#define RDH_RECTANGLES 1

struct XFORM {
  float eM11;
  float eM12;
  float eM21;
  float eM22;
  float eDx;
  float eDy;
};

// ---- Constants -----------------------------------------------------------------
#define CLR_INVALID 0xFFFFFFFF

#define SRCCOPY 0x00CC0020UL  // the only raster operation supported

// Stretch modes. BLACKONWHITE and WHITEONBLACK act as COLORONCOLOR on
// 32-bit surfaces.
#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define HALFTONE 4

#define TRANSPARENT 1
#define OPAQUE 2

#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004

#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define BITSPIXEL 12
#define PLANES 14

#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8

#ifndef COLOR_WINDOW
#define COLOR_WINDOW 5
#endif
#ifndef COLOR_WINDOWTEXT
#define COLOR_WINDOWTEXT 8
#endif
#ifndef COLOR_BTNFACE
#define COLOR_BTNFACE 15
#endif

// Pen styles. Dashed and dotted styles are for 1-pixel pens; wider pens of
// those styles draw solid.
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6
#define PS_STYLE_MASK 0x0000000F

// Region types, the result of the region and clipping calls.
#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#define RGN_ERROR ERROR

#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
#define RGN_DIFF 4
#define RGN_COPY 5

// ---- Device contexts -------------------------------------------------------------
// A memory context starts with a 1 x 1 placeholder bitmap selected, the white
// brush, the black pen, a white opaque background, black text and no clip.
HDC CreateCompatibleDC(HDC hdc);
BOOL DeleteDC(HDC hdc);  // memory contexts only; window contexts are released
// Bitmaps, brushes and pens: returns the previous object of that kind.
// A bitmap can be selected into one context at a time, and only into a
// memory context. Regions: selects a copy as the clip and returns its type.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
// Fails for an object that is selected into a context (or saved in one's
// state stack); stock objects are never deleted.
BOOL DeleteObject(HGDIOBJ object);
int GetObjectW(HGDIOBJ object, int size, LPVOID buffer);
HGDIOBJ GetStockObject(int index);
HBRUSH GetSysColorBrush(int index);
HBRUSH CreateSolidBrush(COLORREF color);
HPEN CreatePen(int style, int width, COLORREF color);

// The state stack keeps the selected objects, colours, modes, origins, the
// current position and the clip. SaveDC returns the new depth; RestoreDC
// takes a depth (> 0) or a count back from the top (< 0).
int SaveDC(HDC hdc);
BOOL RestoreDC(HDC hdc, int saved);

BOOL SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT previous);
BOOL GetWindowOrgEx(HDC hdc, LPPOINT origin);
BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT previous);
BOOL GetViewportOrgEx(HDC hdc, LPPOINT origin);

int SetStretchBltMode(HDC hdc, int mode);  // previous mode, 0 on failure
int GetStretchBltMode(HDC hdc);
int SetBkMode(HDC hdc, int mode);  // previous mode, 0 on failure
int GetBkMode(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF color);  // previous colour, CLR_INVALID on failure
COLORREF GetBkColor(HDC hdc);
COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF GetTextColor(HDC hdc);
int GetDeviceCaps(HDC hdc, int index);

// ---- Bitmaps -----------------------------------------------------------------------
// 32 bits per pixel, cleared to 0. A width or height of 0 gives the 1 x 1
// placeholder bitmap.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
// 32-bit BI_RGB sections only. Rows are width * 4 bytes apart; a positive
// biHeight stores the bottom row first, a negative one the top row first.
// The memory is cleared to 0 and lives until DeleteObject.
HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset);

// ---- Drawing -----------------------------------------------------------------------
// SRCCOPY only. The parts of the source rectangle outside the source bitmap
// leave the destination as it was.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int source_x, int source_y, DWORD rop);
// COLORONCOLOR samples the nearest source pixel; HALFTONE averages the
// source area under each destination pixel. The source rectangle must lie
// inside the source bitmap; equal sizes copy as BitBlt does. Mirroring
// (negative extents) is not supported.
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int source_x, int source_y,
                int source_width, int source_height, DWORD rop);
// AC_SRC_OVER with a constant alpha and, with AC_SRC_ALPHA, premultiplied
// per-pixel source alpha. Stretching samples the nearest pixel. The source
// rectangle must lie inside the source bitmap.
BOOL AlphaBlend(HDC dest, int x, int y, int width, int height, HDC source, int source_x, int source_y,
                int source_width, int source_height, BLENDFUNCTION blend);
// GRADIENT_FILL_RECT_H and _V. Writes the interpolated colour and alpha
// without blending; the first column (row) has the first colour exactly.
BOOL GradientFill(HDC hdc, TRIVERTEX* vertices, ULONG vertex_count, PVOID meshes, ULONG mesh_count, ULONG mode);
// The brush may be a system colour index + 1 in place of a handle.
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
// ETO_OPAQUE fills the rectangle with the background colour.
BOOL ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                 const INT* dx);
BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT previous);
// Draws from the current position up to but not including (x, y) with a
// 1-pixel pen; wider pens draw the whole segment with round ends.
BOOL LineTo(HDC hdc, int x, int y);
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int ellipse_width, int ellipse_height);

// ---- Regions and clipping ----------------------------------------------------------
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
// Rounded corners of an ellipse_width x ellipse_height ellipse; like the
// platform's, the region leaves out the right column and bottom row of the
// rectangle given.
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipse_width, int ellipse_height);
// Rectangles only (RDH_RECTANGLES); the transform must be null.
HRGN ExtCreateRegion(const XFORM* transform, DWORD size, const RGNDATA* data);
int CombineRgn(HRGN dest, HRGN source1, HRGN source2, int mode);
int GetRgnBox(HRGN region, LPRECT box);
BOOL PtInRegion(HRGN region, int x, int y);
int OffsetRgn(HRGN region, int x, int y);

// The clip is a copy of the region given; null removes the clip.
int SelectClipRgn(HDC hdc, HRGN region);
int ExtSelectClipRgn(HDC hdc, HRGN region, int mode);
int GetClipBox(HDC hdc, LPRECT box);  // logical coordinates
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
