// Draws what a TextLayout placed: runs of text in their font and colour
// (selected ones over the context's background colour), ellipses and image
// frames. The context's clip keeps everything inside the area painted.
#pragma once

#include "win32/gdi.h"
#include "win32/types.h"

namespace SkinUI {

class TextFontSet;
class TextLayout;

// `text` is the text the layout was made from; `fonts` the set it used,
// which selects fonts into `dc`. `paint` decides which images are drawn.
void PaintTextLayout(HDC dc, const TextLayout& layout, LPCWSTR text, TextFontSet* fonts, const RECT& paint);

}  // namespace SkinUI
