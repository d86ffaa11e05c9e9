// The platform's test-only hooks (the headless display, the window system's
// reset, the live GDI object count; the fonts' caches and glyph counts),
// included from here alone so that moving them is a change of these lines.
#pragma once

#include "platform/testing/test_hooks.h"
#include "platform/testing/text_test_hooks.h"
