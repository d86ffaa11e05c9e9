// CSkinRenderer: the stateless drawing operations every control paints
// with. They draw into a GDI device context, during painting the window
// manager's 32-bit back buffer. Colours are 0xAARRGGBB; rectangles are in
// the context's logical coordinates, right and bottom exclusive. A
// rectangle with a negative width or height draws nothing. UI thread only.
#pragma once

#include <memory>

#include "win32/gdi.h"
#include "win32/types.h"

namespace SkinUI {

class CGifHandler;
class ClipGuard;
class CUIRect;
class CUIString;
class IRenderResources;  // ui/render/RenderResources.h, which the window manager implements
struct SkinImage;

class CSkinRenderer {
 public:
  CSkinRenderer() = delete;

  // ---- Image and colour drawing --------------------------------------------
  // Blending goes through the platform's AlphaBlend and GradientFill, looked
  // up once per process in "msimg32.dll", which drawing loads itself; when
  // they are missing, software replacements draw instead.

  // Draws `source` of `bitmap` (premultiplied 32 bits) into `dest` as a
  // nine-part image. `corners` holds the widths of the left, top, right and
  // bottom borders in bitmap pixels: corners are drawn unscaled, the edges
  // stretched along their length, the middle stretched, or tiled along x
  // and/or y. Blended with per-pixel alpha when `has_alpha` is set or
  // `fade` (constant opacity) is below 255, else copied. `hole` leaves the
  // middle out. `paint` only decides which pieces are drawn at all; each
  // piece is drawn whole and the context's clip bounds it.
  static void PaintBitmapPart(HDC dc, HBITMAP bitmap, const RECT& dest, const RECT& paint, const RECT& source,
                              const RECT& corners, bool has_alpha, BYTE fade, bool hole, bool tile_x, bool tile_y);

  // Alpha 0: nothing; 0xFF: an opaque fill; otherwise a blend of the colour
  // with its channels taken as premultiplied values.
  static void FillColor(HDC dc, const RECT& rect, DWORD color);
  // From `first` to `second`, top to bottom when `vertical`, else left to
  // right, at the mean of their alphas. `steps` chooses the number of bands
  // (2 to 64) when the platform has no GradientFill.
  static void FillGradient(HDC dc, const RECT& rect, DWORD first, DWORD second, bool vertical, int steps);

  // The strokes ignore the alpha byte and draw black as RGB(0, 0, 1), so
  // that the layered window's alpha repair makes it opaque.
  // A line from (left, top) to (right, bottom), the end point left out.
  static void StrokeLine(HDC dc, const RECT& rect, int width, DWORD color, int pen_style = PS_SOLID);
  // The outline of `rect`, drawn inside it.
  static void StrokeRect(HDC dc, const RECT& rect, int width, DWORD color);
  static void StrokeRoundRect(HDC dc, const RECT& rect, int width, int ellipse_width, int ellipse_height,
                              DWORD color);

  // ---- Clipping ---------------------------------------------------------------
  // The guard gives the previous clip back when it ends.
  static void ClipToRect(HDC dc, const RECT& rect, ClipGuard& guard);
  // The paint rectangle intersected with a rounded rectangle over `item`
  // (the item's own pixels, corners cut by an ellipse of the given size).
  static void ClipToRoundRect(HDC dc, const RECT& paint, const RECT& item, int ellipse_width, int ellipse_height,
                              ClipGuard& guard);
  // Around drawing that must reach outside the guard's clip, within the one
  // enclosing it.
  static void SuspendClip(HDC dc, ClipGuard& guard);
  static void ResumeClip(HDC dc, ClipGuard& guard);

  // ---- Colour adjustment ------------------------------------------------------
  // Moves the hue by `hue` - 180 degrees and scales saturation and lightness
  // by `saturation` and `lightness` percent; 180, 100, 100 changes nothing.
  // The alpha byte is kept.
  static DWORD ShiftColorHsl(DWORD color, int hue, int saturation, int lightness);

  // ---- Image loading and image strings (ImageLoaderSkin.cpp,
  // ImageStringPainter.cpp) ---------------------------------------------------
  // Skin images are decoded once per window by the resources' registry
  // (IRenderResources::ImageFor); these are the loaders behind it. Bytes come
  // from the program resource `name` of `resource_type` (MAKEINTRESOURCEW of
  // its number, or a text) when a type is given; otherwise from the skin
  // (folder or archive) and, when that has no such file, from `name` as a
  // path by itself. Anything that cannot be read or decoded, or whose pixels
  // would exceed kMaxDecodedImageBytes (ui/render/ImageLoader.h), gives null.

  // A premultiplied 32-bit top-down DIB section of the image; pixels equal to
  // `mask` (premultiplied 0xAARRGGBB) become transparent.
  static std::unique_ptr<SkinImage> LoadSkinImage(LPCWSTR name, LPCWSTR resource_type, DWORD mask);
  // Every frame of an animated GIF, in file order. Null only when no bytes
  // can be read; bytes that decode to no frame give an empty handler.
  static std::unique_ptr<CGifHandler> LoadAnimatedImage(LPCWSTR name, LPCWSTR resource_type, DWORD mask);

  // Draws the images an image string describes (ui/render/ImageString.h),
  // then those of `modifier` (may be null), which reads on with the same
  // state and so overrides keys of the first. Images come from `resources`'
  // registry; "dest" is relative to `item`, and only what meets both `item`
  // and `paint` is drawn. False without a context or resources, or when an
  // image the strings name cannot be found or loaded.
  static bool PaintImageString(HDC dc, IRenderResources* resources, const RECT& item, const RECT& paint,
                               LPCWSTR image_string, LPCWSTR modifier);

  // ---- Text (TextPlainPainter.cpp, TextFormattedPainter.cpp) ----------------
  // Both draw nothing without resources or a text. With DT_CALCRECT they
  // draw nothing and move `rect`'s right and bottom to bound the text; a
  // null `dc` then measures on a context of the screen. Fonts, background
  // mode and colours of `dc` are given back as they were.

  // DrawTextW of `text` in `rect` with `format` plus DT_NOPREFIX ("&" is
  // drawn as it is), in the resources' font `font` (FontAt: out of range is
  // the default font) and the red, green and blue of `color` (black is
  // drawn as RGB(0, 0, 1)). A text containing "ID" that is a key of the
  // language texts is replaced by its language text.
  static void PaintPlainText(HDC dc, IRenderResources* resources, RECT& rect, LPCWSTR text, DWORD color, int font,
                             UINT format);

  // Formatted text: tags for bold "b", italic "i", underline "u", colour
  // "c #AARRGGBB", font "f index" or "f face [size] [bold underline
  // italic]", link "a [text]", image "i name-or-image-string [frames
  // [frame]]", line break "n", paragraph "p [extra height]", raw text "r",
  // selection "s", pen moves "x pixels" and line height "y pixels"
  // (ui/render/TextTagReader.h has the syntax). Drawn within `rect` in
  // the resources' default font and `color` (red, green and blue), clipped
  // to `rect`; wrapped by DT_WORDBREAK, cut with "..." by DT_END_ELLIPSIS,
  // kept to one line by DT_SINGLELINE and placed by DT_CENTER, DT_RIGHT,
  // DT_VCENTER and DT_BOTTOM. Nothing is drawn for an empty `rect`.
  //
  // Links: `*link_count` is the capacity of `link_rects` and `link_texts`
  // on entry, and they hold the links of the previous paint: a link whose
  // text equals that of the one containing the resources' last mouse point
  // is drawn in the link hover colour, the others in the link colour. On
  // return they hold the rectangles and texts of the links drawn, a link
  // that wraps taking one slot per line, and `*link_count` their number;
  // links beyond the capacity are drawn but not recorded. All three may be
  // null: no links are recorded.
  static void PaintFormattedText(HDC dc, IRenderResources* resources, RECT& rect, LPCWSTR text, DWORD color,
                                 CUIRect* link_rects, CUIString* link_texts, int* link_count, UINT format);
};

}  // namespace SkinUI
