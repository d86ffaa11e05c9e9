// GdiplusStartup and GdiplusShutdown: tokens of the start-ups in force.
#include "gdiplus/startup.h"

#include <mutex>
#include <unordered_set>

#include "win32/gdiplus.h"

namespace plat {

namespace {

struct Startups {
  std::mutex lock;
  std::unordered_set<ULONG_PTR> tokens;
  ULONG_PTR next_token = 1;
};

Startups& TheStartups() {
  static Startups startups;
  return startups;
}

}  // namespace

bool GdiplusRunning() {
  Startups& startups = TheStartups();
  std::lock_guard<std::mutex> hold(startups.lock);
  return !startups.tokens.empty();
}

}  // namespace plat

namespace Gdiplus {

Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output) {
  if (token == nullptr || input == nullptr) return InvalidParameter;
  if (input->GdiplusVersion != 1) return UnsupportedGdiplusVersion;
  // There is no background thread to hand over, so the hooks are empty.
  if (output != nullptr) *output = GdiplusStartupOutput{};
  plat::Startups& startups = plat::TheStartups();
  std::lock_guard<std::mutex> hold(startups.lock);
  *token = startups.next_token++;
  startups.tokens.insert(*token);
  return Ok;
}

void GdiplusShutdown(ULONG_PTR token) {
  plat::Startups& startups = plat::TheStartups();
  std::lock_guard<std::mutex> hold(startups.lock);
  startups.tokens.erase(token);
}

}  // namespace Gdiplus
