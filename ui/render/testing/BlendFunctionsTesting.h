// Test access to the blending functions drawing uses.
#pragma once

#include "ui/render/BlendFunctions.h"

namespace SkinUI {

// Makes AlphaBlendForDrawing and GradientFillForDrawing answer `functions`
// (a null member: missing) until called with null; the pointer must stay
// valid meanwhile. Defined with the look-up (ui/render/BlendFunctions.cpp).
void SetBlendFunctionsForTest(const BlendFunctions* functions);

}  // namespace SkinUI
