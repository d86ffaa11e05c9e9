#include "core/window_dc_provider.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/window_dc.h"
#include "gdi/drawing_objects.h"
#include "gdi/gdi_access.h"
#include "gdi/handle_table.h"
#include "gdi/pixel_region.h"
#include "gdi/window_surface.h"
#include "win32/gdi.h"

namespace plat {

namespace {

class GdiWindowDcProviderImpl : public WindowDcProvider {
 public:
  // WindowDcProvider:
  HDC CreateWindowDc(const WindowDcTarget& target) override {
    const std::int64_t needed = std::int64_t{target.surface_width} * target.surface_height;
    if (!target.pixels || target.surface_width <= 0 || target.surface_height <= 0 ||
        static_cast<std::int64_t>(target.pixels->size()) < needed) {
      return nullptr;
    }
    // The context keeps the pixels alive, so drawing after a resize goes
    // into the old buffer instead of freed memory.
    auto held = std::make_unique<HeldSurface>();
    held->pixels = target.pixels;
    held->surface = {held->pixels->data(), target.surface_width, target.surface_height, target.surface_width, false};
    WindowDCParams params;
    params.surface = &held->surface;
    params.origin = target.origin;
    params.window = target.window;
    for (const RECT& rect : target.clip) {
      const Box in_surface{rect.left, rect.top, rect.right, rect.bottom};
      params.visible.push_back(in_surface.Offset(-target.origin.x, -target.origin.y));
    }
    HDC dc = CreateWindowDC(params);
    if (dc != nullptr) held_[dc] = std::move(held);
    return dc;
  }

  void ReleaseWindowDc(HDC dc) override {
    ReleaseWindowDC(dc);
    held_.erase(dc);
  }

  bool FillRectWithBrush(HDC dc, const RECT& rect, HBRUSH brush) override { return FillRect(dc, &rect, brush) != 0; }

  bool RegionRects(HRGN region, std::vector<RECT>* rects) override {
    const PixelRegion* found = RegionOfHandle(region);
    if (found == nullptr || rects == nullptr) return false;
    for (const pixman_box32_t& box : found->Boxes()) rects->push_back({box.x1, box.y1, box.x2, box.y2});
    return true;
  }

  bool SetRegionRects(HRGN region, const std::vector<RECT>& rects) override {
    RegionObject* found = FindGdi<RegionObject>(region);
    if (found == nullptr) return false;
    std::vector<Box> boxes;
    boxes.reserve(rects.size());
    for (const RECT& rect : rects) boxes.push_back(MakeBox(rect.left, rect.top, rect.right, rect.bottom));
    found->region() = PixelRegion::FromBoxes(boxes);
    return true;
  }

 private:
  struct HeldSurface {
    std::shared_ptr<std::vector<std::uint32_t>> pixels;
    Surface surface;
  };
  std::map<HDC, std::unique_ptr<HeldSurface>> held_;
};

}  // namespace

WindowDcProvider* GdiWindowDcProvider() {
  // Never destroyed: the window system may ask for contexts until the end.
  static GdiWindowDcProviderImpl* const provider = new GdiWindowDcProviderImpl();
  return provider;
}

void InstallGdiWindowDcProvider() { SetWindowDcProvider(GdiWindowDcProvider()); }

}  // namespace plat
