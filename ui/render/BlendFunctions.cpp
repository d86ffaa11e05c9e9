/*
 * Finds the two blending functions once, on the first drawing that asks, and answers later
 * requests from that stored pair. A replacement pair, while set, is consulted first on every
 * request. A missing AlphaBlend becomes SoftwareAlphaBlend here, while a missing GradientFill goes
 * to the caller as null.
 */
#include "ui/render/BlendFunctions.h"

#include <atomic>

#include "ui/render/SoftwareBlend.h"
#include "win32/kernel.h"

namespace SkinUI {

namespace {

// Only the address is kept, so the pair must outlive its use; storing null returns to the
// platform's functions.
std::atomic<const BlendFunctions*> g_test_functions{nullptr};

const BlendFunctions& InUse() {
  if (const BlendFunctions* test = g_test_functions.load(std::memory_order_acquire)) return *test;
  // Once per process, thread-safe as any static. The library stays loaded:
  // drawing may go on until the process ends.
  static const BlendFunctions found = LookUpBlendFunctions(LoadLibraryW(u"msimg32.dll"));
  return found;
}

}  // namespace

BlendFunctions LookUpBlendFunctions(HMODULE library) {
  BlendFunctions functions;
  if (library == nullptr) return functions;
  functions.alpha_blend = reinterpret_cast<AlphaBlendFunction>(GetProcAddress(library, "AlphaBlend"));
  functions.gradient_fill = reinterpret_cast<GradientFillFunction>(GetProcAddress(library, "GradientFill"));
  return functions;
}

AlphaBlendFunction AlphaBlendForDrawing() {
  const AlphaBlendFunction found = InUse().alpha_blend;
  return found != nullptr ? found : &SoftwareAlphaBlend;
}

GradientFillFunction GradientFillForDrawing() { return InUse().gradient_fill; }

void SetBlendFunctionsForTest(const BlendFunctions* functions) {
  g_test_functions.store(functions, std::memory_order_release);
}

}  // namespace SkinUI
