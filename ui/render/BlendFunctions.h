// The platform's blending functions as drawing finds them: the first drawing
// of the process loads "msimg32.dll" itself, keeps it loaded and looks both
// functions up there, so no order of construction changes what drawing
// uses. A missing library or function is replaced by the software version.
// The look-up itself is thread-safe; drawing, like every GDI call, belongs
// to the UI thread.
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

// Looks both up in `library`; what it does not export is missing, and a
// null library exports nothing.
BlendFunctions LookUpBlendFunctions(HMODULE library);

// What drawing calls: the platform's AlphaBlend, or SoftwareAlphaBlend when
// it is missing. Never null.
AlphaBlendFunction AlphaBlendForDrawing();
// The platform's GradientFill; null when it is missing and the gradient is
// drawn in bands.
GradientFillFunction GradientFillForDrawing();

// The test hook that replaces the functions is declared in
// ui/render/testing/BlendFunctionsTesting.h.

}  // namespace SkinUI
