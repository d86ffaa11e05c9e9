// The platform's blending functions as drawing finds them: looked up once
// per process in the already loaded "msimg32.dll" (the first window manager
// loads it), never by loading it here. Missing ones are replaced by the
// software versions.
#pragma once

#include "win32/gdi.h"

namespace SkinUI {

using AlphaBlendFunction = BOOL (*)(HDC dest, int x, int y, int width, int height, HDC source, int source_x,
                                    int source_y, int source_width, int source_height, BLENDFUNCTION blend);
using GradientFillFunction = BOOL (*)(HDC dc, TRIVERTEX* vertices, ULONG vertex_count, PVOID meshes,
                                      ULONG mesh_count, ULONG mode);

struct BlendFunctions {
  AlphaBlendFunction alpha_blend = nullptr;  // null: missing
  GradientFillFunction gradient_fill = nullptr;
};

// Looks both up now, in "msimg32.dll" when it is loaded.
BlendFunctions LookUpBlendFunctions();

// What drawing calls: the platform's AlphaBlend, or SoftwareAlphaBlend when
// the look-up at first use found none. Never null.
AlphaBlendFunction AlphaBlendForDrawing();
// The platform's GradientFill; null when it is missing and the gradient is
// drawn in bands.
GradientFillFunction GradientFillForDrawing();

// The test hook that replaces the functions is declared in
// ui/render/testing/BlendFunctionsTesting.h.

}  // namespace SkinUI
