// The small GDI+-shaped API that brush-filled text needs (the label's text
// effects: gradient-filled, outlined and shadowed text): start-up and
// shut-down, a graphics object on a device context, a font from a logical
// font, a string format with near, centre and far alignment in both
// directions, the text rendering hint, solid and linear gradient brushes,
// and drawing a string into a layout rectangle with a brush. Everything
// else of GDI+ is absent. Calls belong to the UI thread.
//
// Text is laid out as the platform lays it out: lines break at "\n" and
// "\r\n" and wrap to the layout width as DrawTextW's DT_WORDBREAK wraps
// them, inside a margin of a sixth of the em on the left and the right;
// lines are the font's tmHeight + tmExternalLeading apart. The layout
// rectangle cuts the drawing unless StringFormatFlagsNoClip is set (a
// width or height of 0 never cuts and leaves that direction unbounded).
//
// Brush colours are blended over the pixels (source over, premultiplied
// result) by the glyphs' coverage times the colour's alpha. A pixel with
// alpha 0 and a colour other than black is one a GDI call painted: it
// counts as opaque, and keeps alpha 0 so that the layered window path
// still takes it for opaque.
#pragma once

#include "win32/gdi.h"

namespace Gdiplus {

enum Status {
  Ok = 0,
  GenericError = 1,
  InvalidParameter = 2,
  OutOfMemory = 3,
  ObjectBusy = 4,
  InsufficientBuffer = 5,
  NotImplemented = 6,
  Win32Error = 7,
  WrongState = 8,
  Aborted = 9,
  FileNotFound = 10,
  ValueOverflow = 11,
  AccessDenied = 12,
  UnknownImageFormat = 13,
  FontFamilyNotFound = 14,
  FontStyleNotFound = 15,
  NotTrueTypeFont = 16,
  UnsupportedGdiplusVersion = 17,
  GdiplusNotInitialized = 18,
};
using GpStatus = Status;

using ARGB = DWORD;  // 0xAARRGGBB, not premultiplied
using REAL = float;

// Alpha, red, green and blue into one ARGB.
constexpr ARGB MakeARGB(BYTE a, BYTE r, BYTE g, BYTE b) {
  return (ARGB{a} << 24) | (ARGB{r} << 16) | (ARGB{g} << 8) | ARGB{b};
}

struct GdiplusStartupInput {
  UINT GdiplusVersion = 1;  // only 1
  void* DebugEventCallback = nullptr;
  BOOL SuppressBackgroundThread = FALSE;
  BOOL SuppressExternalCodecs = FALSE;
};
struct GdiplusStartupOutput {
  void* NotificationHook = nullptr;
  void* NotificationUnhook = nullptr;
};

struct GpPoint {
  INT X;
  INT Y;
};
struct GpRectF {
  REAL X;
  REAL Y;
  REAL Width;
  REAL Height;
};

enum StringAlignment {
  StringAlignmentNear = 0,
  StringAlignmentCenter = 1,
  StringAlignmentFar = 2,
};

enum StringFormatFlags {
  StringFormatFlagsNoWrap = 0x00001000,
  StringFormatFlagsNoClip = 0x00004000,
};

// Both single-bit hints draw every glyph pixel fully or not at all; the
// others draw grey-scale antialiased text.
enum TextRenderingHint {
  TextRenderingHintSystemDefault = 0,
  TextRenderingHintSingleBitPerPixelGridFit = 1,
  TextRenderingHintSingleBitPerPixel = 2,
  TextRenderingHintAntiAliasGridFit = 3,
  TextRenderingHintAntiAlias = 4,
  TextRenderingHintClearTypeGridFit = 5,
};

// How a gradient repeats beyond its two points. Line gradients take every
// mode but WrapModeClamp; the flipping modes run every other repetition
// backwards.
enum WrapMode {
  WrapModeTile = 0,
  WrapModeTileFlipX = 1,
  WrapModeTileFlipY = 2,
  WrapModeTileFlipXY = 3,
  WrapModeClamp = 4,
};

// Made by the Gdip functions below and freed by their Delete functions.
class GpGraphics;
class GpFont;
class GpStringFormat;
class GpBrush {
 public:
  virtual ~GpBrush() = default;
  GpBrush(const GpBrush&) = delete;
  GpBrush& operator=(const GpBrush&) = delete;

 protected:
  GpBrush() = default;
};
class GpSolidFill : public GpBrush {
 protected:
  GpSolidFill() = default;
};
class GpLineGradient : public GpBrush {
 protected:
  GpLineGradient() = default;
};

// Each successful start-up needs its shut-down with the token it gave.
// Objects can be made only while some start-up is in force (otherwise
// GdiplusNotInitialized); deleting always works.
Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output);
void GdiplusShutdown(ULONG_PTR token);

// The graphics draws into the context in its logical coordinates, within
// its clip; the context must outlive it.
Status GdipCreateFromHDC(HDC hdc, GpGraphics** graphics);
Status GdipDeleteGraphics(GpGraphics* graphics);
Status GdipSetTextRenderingHint(GpGraphics* graphics, TextRenderingHint hint);
Status GdipGetTextRenderingHint(GpGraphics* graphics, TextRenderingHint* hint);

// The font of a logical font record, as CreateFontIndirectW would make it
// (`hdc` may be null: every context has 96 pixels per inch); from a
// context: the font selected into it.
Status GdipCreateFontFromLogfontW(HDC hdc, const LOGFONTW* logfont, GpFont** font);
Status GdipCreateFontFromLogfontA(HDC hdc, const LOGFONTA* logfont, GpFont** font);
Status GdipCreateFontFromDC(HDC hdc, GpFont** font);
Status GdipDeleteFont(GpFont* font);

// `flags` are StringFormatFlags; the language is not used.
Status GdipCreateStringFormat(INT flags, WORD language, GpStringFormat** format);
Status GdipDeleteStringFormat(GpStringFormat* format);
Status GdipSetStringFormatFlags(GpStringFormat* format, INT flags);
Status GdipSetStringFormatAlign(GpStringFormat* format, StringAlignment align);
Status GdipSetStringFormatLineAlign(GpStringFormat* format, StringAlignment align);

Status GdipCreateSolidFill(ARGB color, GpSolidFill** brush);
// Colour `color1` at `point1` changing evenly to `color2` at `point2`
// (points in the graphics' coordinates); lines across the direction from
// point1 to point2 have one colour. Equal points are refused.
Status GdipCreateLineBrushI(const GpPoint* point1, const GpPoint* point2, ARGB color1, ARGB color2, WrapMode wrap,
                            GpLineGradient** brush);
Status GdipDeleteBrush(GpBrush* brush);

// Draws `length` code units of `string` (-1: up to the terminator) in the
// layout rectangle; a null format means near alignment in both directions
// with wrapping and clipping.
Status GdipDrawString(GpGraphics* graphics, const WCHAR* string, INT length, const GpFont* font, const GpRectF* layout,
                      const GpStringFormat* format, const GpBrush* brush);

}  // namespace Gdiplus
