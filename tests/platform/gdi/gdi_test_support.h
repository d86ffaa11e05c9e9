// What the text tests still take from here under these names; the GDI tests
// use the test support (tests/support/) itself.
#pragma once

#include <cstdint>

#include "tests/support/GdiLeakCheck.h"
#include "tests/support/PixelCanvas.h"
#include "win32/gdi.h"

namespace gdi_test {

using test_support::Canvas;
using test_support::kPaper;
class GdiTest : public test_support::GdiLeakCheckedTest {};

constexpr std::uint32_t NoAlpha(COLORREF color) { return test_support::PixelOf(color); }

}  // namespace gdi_test
