// Graphics: device contexts, bitmaps, brushes, pens, regions and clipping,
// block copies, alpha blending, gradients, fonts and text.
//
// Every surface is 32 bits per pixel, B G R A in memory order. The alpha
// byte follows one set of rules (docs/gdi.md has the full table):
//  - calls that know nothing about alpha (FillRect, pens, Rectangle,
//    RoundRect, text and its opaque background) write their colour with
//    alpha 0;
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
// ETO_OPAQUE fills the rectangle with the background colour; then the text
// is drawn as TextOutW draws it (fonts and text, below), cut to the
// rectangle with ETO_CLIPPED. `dx`, when given, holds the pen's advance
// after each code unit of the text in place of the glyphs' own.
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
// The region's rectangles (RDH_RECTANGLES, top to bottom, left to right).
// With null `data` answers the bytes needed; otherwise `size` when it is
// enough, else 0.
DWORD GetRegionData(HRGN region, DWORD size, RGNDATA* data);
BOOL PtInRegion(HRGN region, int x, int y);
int OffsetRgn(HRGN region, int x, int y);

// The clip is a copy of the region given; null removes the clip.
int SelectClipRgn(HDC hdc, HRGN region);
int ExtSelectClipRgn(HDC hdc, HRGN region, int mode);
int GetClipBox(HDC hdc, LPRECT box);  // logical coordinates
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);

// ---- Fonts and text ----------------------------------------------------------------
// Fonts come from fontconfig and FreeType at 96 pixels per inch; the
// program's own font rules (docs/fonts.md) send the Chinese face names of
// the skins to the faces installed here. A character the chosen face lacks
// is taken from the next face fontconfig offers that has it. Bold and
// italic are made up where the face has none; underline and strike-out are
// drawn. Text is grey-scale antialiased and written with alpha 0, blended
// into the pixels by the glyphs' coverage; the glyphs of a font are kept,
// so drawing the same text again does not rasterise it again.
//
// Texts are UTF-16. A lone surrogate counts as U+FFFD; control characters
// take no room and draw nothing; a character no face has draws the chosen
// face's missing-glyph box. Text drawing has no kerning: a text is as wide
// as the sum of its characters' advances.
#define LF_FACESIZE 32

struct LOGFONTW {
  // < 0: the character (em) height in pixels; > 0: the cell height
  // (ascent + descent); 0: a character height of 12.
  LONG lfHeight;
  LONG lfWidth;        // not used: characters keep their own widths
  LONG lfEscapement;   // not used: text is horizontal
  LONG lfOrientation;  // not used
  LONG lfWeight;       // 0 means 400; 600 and above is bold; above 1000 counts as 1000
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;  // the Chinese, Japanese and Korean sets prefer faces of that language
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  WCHAR lfFaceName[LF_FACESIZE];  // need not be terminated when all 32 are used
};
static_assert(sizeof(LOGFONTW) == 92, "the record is 92 bytes on the platform");
using LPLOGFONTW = LOGFONTW*;

// The same with the face name in the active code page (UTF-8 here).
struct LOGFONTA {
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  CHAR lfFaceName[LF_FACESIZE];
};
static_assert(sizeof(LOGFONTA) == 60, "the record is 60 bytes on the platform");

// Pixels. tmHeight = tmAscent + tmDescent is the line height DrawTextW
// uses; tmInternalLeading = tmHeight - the character height. No character
// advances further than tmMaxCharWidth.
struct TEXTMETRICW {
  LONG tmHeight;
  LONG tmAscent;
  LONG tmDescent;
  LONG tmInternalLeading;
  LONG tmExternalLeading;
  LONG tmAveCharWidth;
  LONG tmMaxCharWidth;
  LONG tmWeight;
  LONG tmOverhang;
  LONG tmDigitizedAspectX;
  LONG tmDigitizedAspectY;
  WCHAR tmFirstChar;
  WCHAR tmLastChar;
  WCHAR tmDefaultChar;
  WCHAR tmBreakChar;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
};
using LPTEXTMETRICW = TEXTMETRICW*;

// A character's advance split in three: A from the pen to the ink, B the
// ink's width, C from the ink to the next pen position (negative when the
// ink reaches past it, as italic letters do). A character without ink has
// A = 0, B = 0 and C = its advance.
struct ABC {
  int abcA;
  UINT abcB;
  int abcC;
};
using LPABC = ABC*;

#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_HEAVY 900

#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define SHIFTJIS_CHARSET 128
#define HANGUL_CHARSET 129
#define GB2312_CHARSET 134
#define CHINESEBIG5_CHARSET 136

#define OUT_DEFAULT_PRECIS 0
#define CLIP_DEFAULT_PRECIS 0
#define DEFAULT_QUALITY 0
#define DEFAULT_PITCH 0

// Stock fonts. A new context has SYSTEM_FONT selected.
#define SYSTEM_FONT 13
#define DEFAULT_GUI_FONT 17

// DrawTextW formats. Left and top are the defaults (0).
#define DT_TOP 0x00000000
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
#define DT_VCENTER 0x00000004     // single line only
#define DT_BOTTOM 0x00000008      // single line only
#define DT_WORDBREAK 0x00000010   // wraps lines at the rectangle's width
#define DT_SINGLELINE 0x00000020  // line breaks do not break the line
#define DT_NOCLIP 0x00000100      // otherwise the text is cut to the rectangle
#define DT_CALCRECT 0x00000400    // measures only: see DrawTextW
#define DT_NOPREFIX 0x00000800    // otherwise "&x" underlines x and "&&" draws "&"
// With DT_WORDBREAK: a line that would show only in part is not drawn, and
// with DT_END_ELLIPSIS the last line drawn ends in "..." when text remains.
#define DT_EDITCONTROL 0x00002000
// A line wider than the rectangle is cut so that it ends in "...".
#define DT_END_ELLIPSIS 0x00008000

// The record is copied. A weight above 1000 is taken as 1000 and a
// character height above 1024 pixels as 1024. Always succeeds for a record:
// a face fontconfig does not know falls back to its default face.
HFONT CreateFontIndirectW(const LOGFONTW* font);
// GetObjectW of a font fills a LOGFONTW, GetObjectA a LOGFONTA; both copy at
// most `size` bytes and return the bytes copied (the record's size when
// `buffer` is null). GetObjectA of other objects is GetObjectW.
int GetObjectA(HGDIOBJ object, int size, LPVOID buffer);

// The metrics of the selected font.
BOOL GetTextMetricsW(HDC hdc, LPTEXTMETRICW metrics);
// cx: the sum of the advances of `count` code units of `text`; cy: the
// font's tmHeight. Fails for a negative count or a missing text or size.
BOOL GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int count, LPSIZE size);
// One record for each character from `first` to `last`, both included.
BOOL GetCharABCWidthsW(HDC hdc, UINT first, UINT last, LPABC widths);

// Draws `count` code units of `text` with the top of the text's cell at
// (x, y) (the baseline is tmAscent lower) in the text colour; in OPAQUE
// background mode the cell (the text's advance wide, tmHeight high) is
// first filled with the background colour.
BOOL TextOutW(HDC hdc, int x, int y, LPCWSTR text, int count);

// Draws `count` code units of `text` (-1: up to the terminator) formatted
// in `rect`. Without DT_SINGLELINE, "\r\n", "\r" and "\n" start a new line,
// and with DT_WORDBREAK lines also break after blanks and around Chinese,
// Japanese and Korean characters; a word longer than the line breaks
// between characters, so every line holds at least one character. Lines
// are tmHeight apart. Returns the height of the text, or with DT_VCENTER or
// DT_BOTTOM the distance from rect->top to the text's bottom; 0 on failure.
// With DT_CALCRECT nothing is drawn and rect->right and rect->bottom are
// moved to bound the text that would be drawn (the widest line and all
// lines).
int DrawTextW(HDC hdc, LPCWSTR text, int count, LPRECT rect, UINT format);
