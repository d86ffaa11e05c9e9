/*
 * Keeps one list of provider callbacks in the order they were added, without nulls or repeats, and
 * answers a class lookup by asking them in that order until one succeeds.
 */
#include "core/provided_classes.h"

#include <algorithm>
#include <vector>

namespace plat {

namespace {

std::vector<WindowClassProvider>& Providers() {
  // Built on the first call, so it exists however early a provider is added.
  static std::vector<WindowClassProvider> providers;
  return providers;
}

}  // namespace

void AddWindowClassProvider(WindowClassProvider provider) {
  std::vector<WindowClassProvider>& providers = Providers();
  if (provider != nullptr && std::find(providers.begin(), providers.end(), provider) == providers.end()) {
    providers.push_back(provider);
  }
}

bool DescribeProvidedClass(LPCWSTR name, WNDCLASSEXW* description) {
  for (WindowClassProvider provider : Providers()) {
    if (provider(name, description)) return true;
  }
  return false;
}

}  // namespace plat
