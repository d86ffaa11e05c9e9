// CWindowManagerUI: the paint message on its two paths, the size message,
// printing into a caller's context, and the back buffers.
//
// Both paths paint only the rectangles of the update region, as the
// platform reports them, and hand on only those. Ordinary windows are
// painted into the back buffer, copied to the off-screen image and from
// there to the window. Windows with per-pixel alpha ("bktrans") are painted
// into a 32-bit bottom-up section that the platform composes onto the
// desktop (UpdateLayeredWindowIndirect with the dirty rectangle); only the
// update of that section is cleared, repainted and repaired. A buffer made
// anew holds nothing yet, so the paint after it covers the whole client.
#include <cstdint>
#include <cstring>
#include <vector>

#include "ui/control/Control.h"
#include "ui/control/WindowManager.h"

namespace SkinUI {

namespace {

// WM_PRINT and WM_PRINTCLIENT flags.
constexpr LPARAM kPrintNonClient = 0x02;
constexpr LPARAM kPrintChildren = 0x10;

constexpr std::uint32_t kAlphaMask = 0xFF000000u;

// An update of more rectangles is painted as their bounds: each rectangle
// walks the tree once.
constexpr DWORD kMostPaintRects = 8;

int WidthOf(const RECT& rect) { return rect.right - rect.left; }
int HeightOf(const RECT& rect) { return rect.bottom - rect.top; }

// Client row y lives in row height - 1 - y of a bottom-up section.
std::uint32_t* SectionRow(DWORD* pixels, int width, int height, int y) {
  return reinterpret_cast<std::uint32_t*>(pixels) + static_cast<std::size_t>(height - 1 - y) * width;
}

void ClearSection(DWORD* pixels, int width, int height, const RECT& area) {
  for (int y = area.top; y < area.bottom; ++y) {
    std::uint32_t* row = SectionRow(pixels, width, height, y);
    for (int x = area.left; x < area.right; ++x) row[x] = 0;
  }
}

// Drawing calls that know nothing of alpha leave it 0: what they drew in a
// colour other than black becomes opaque; untouched pixels stay transparent.
void RepairAlpha(DWORD* pixels, int width, int height, const RECT& area) {
  for (int y = area.top; y < area.bottom; ++y) {
    std::uint32_t* row = SectionRow(pixels, width, height, y);
    for (int x = area.left; x < area.right; ++x) {
      if ((row[x] & kAlphaMask) == 0 && row[x] != 0) row[x] |= kAlphaMask;
    }
  }
}

// The rectangles of the window's update region, client coordinates; none
// when nothing waits.
std::vector<RECT> UpdateRects(HWND window) {
  std::vector<RECT> rects;
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  if (region == nullptr) return rects;
  if (GetUpdateRgn(window, region, FALSE) > NULLREGION) {
    const DWORD size = GetRegionData(region, 0, nullptr);
    std::vector<DWORD> storage((size + sizeof(DWORD) - 1) / sizeof(DWORD));
    auto* data = reinterpret_cast<RGNDATA*>(storage.data());
    if (size >= sizeof(RGNDATAHEADER) && GetRegionData(region, size, data) == size) {
      if (data->rdh.nCount > kMostPaintRects) {
        rects.push_back(data->rdh.rcBound);
      } else {
        rects.resize(data->rdh.nCount);
        std::memcpy(rects.data(), data->Buffer, rects.size() * sizeof(RECT));
      }
    }
  }
  DeleteObject(region);
  return rects;
}

}  // namespace

HDC CWindowManagerUI::AcquireOffscreenDC() {
  return offscreen_image_ != nullptr && offscreen_image_->HasBitmap() ? offscreen_image_->AcquireDC() : nullptr;
}

void CWindowManagerUI::ReleaseOffscreenDC() {
  if (offscreen_image_ != nullptr && offscreen_image_->HasBitmap()) offscreen_image_->ReleaseDC();
}

void CWindowManagerUI::FitOffscreenImageToClient() {
  if (offscreen_image_ == nullptr) return;
  RECT client{};
  GetClientRect(window_, &client);
  const int width = WidthOf(client);
  const int height = HeightOf(client);
  if (offscreen_image_->HasBitmap() && offscreen_image_->Width() == width && offscreen_image_->Height() == height) {
    return;
  }
  offscreen_image_->Destroy();
  offscreen_image_complete_ = false;
  if (width > 0 && height > 0) offscreen_image_->Create(width, height, 32);
}

void CWindowManagerUI::DropBackBuffers() {
  if (back_dc_ != nullptr) DeleteDC(back_dc_);
  if (back_bitmap_ != nullptr) DeleteObject(back_bitmap_);
  back_dc_ = nullptr;
  back_bitmap_ = nullptr;
}

void CWindowManagerUI::DropLayeredBuffers() {
  if (layered_dc_ != nullptr) DeleteDC(layered_dc_);
  if (layered_bitmap_ != nullptr) DeleteObject(layered_bitmap_);
  layered_dc_ = nullptr;
  layered_bitmap_ = nullptr;
  layered_pixels_ = nullptr;
}

bool CWindowManagerUI::OnPaint(LRESULT& result) {
  if (IsIconic(window_)) return false;
  result = 0;
  if (!GetUpdateRect(window_, nullptr, FALSE)) return true;
  if (root_ == nullptr) {
    // Validated only, so that the platform stops asking.
    PAINTSTRUCT paint{};
    BeginPaint(window_, &paint);
    EndPaint(window_, &paint);
    return true;
  }
  // The image normally follows the size message; a paint that comes first
  // must not copy an image of another size to the window.
  FitOffscreenImageToClient();
  HDC image_dc = offscreen_image_ != nullptr ? offscreen_image_->AcquireDC() : nullptr;
  const std::weak_ptr<int> life = life_token_;
  if (layered_) {
    PaintLayered(image_dc);
  } else {
    PaintOrdinary(image_dc);
  }
  if (IsAlive(life) && image_dc != nullptr) offscreen_image_->ReleaseDC();
  return true;
}

void CWindowManagerUI::PaintArea(HDC dc, const RECT& area, bool overlays) {
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
  root_->Paint(dc, area);
  if (overlays) {
    for (int i = 0; i < overlay_painters_.Count(); ++i) {
      static_cast<CControlUI*>(overlay_painters_[i])->PaintOverlay(dc, area);
    }
  }
  RestoreDC(dc, saved);
}

void CWindowManagerUI::PaintOrdinary(HDC image_dc) {
  const std::weak_ptr<int> life = life_token_;
  LayoutPass(false);
  if (!IsAlive(life)) return;
  RECT client{};
  GetClientRect(window_, &client);
  const bool whole = back_bitmap_ == nullptr || (image_dc != nullptr && !offscreen_image_complete_);
  if (whole) InvalidateRect(window_, nullptr, FALSE);
  const std::vector<RECT> areas = UpdateRects(window_);
  // Taken after the layout, so that it covers the window as it is now; what
  // is invalidated from here on waits for the next paint.
  PAINTSTRUCT window_paint{};
  HDC window_dc = BeginPaint(window_, &window_paint);
  // Without a memory context the back buffer goes straight to the window.
  HDC target = image_dc != nullptr ? image_dc : window_dc;
  if (back_bitmap_ == nullptr) {
    if (back_dc_ == nullptr) back_dc_ = CreateCompatibleDC(target);
    back_bitmap_ = CreateCompatibleBitmap(target, WidthOf(client), HeightOf(client));
  }
  if (root_ != nullptr && back_dc_ != nullptr && back_bitmap_ != nullptr) {
    HGDIOBJ previous = SelectObject(back_dc_, back_bitmap_);
    for (const RECT& area : areas) {
      PaintArea(back_dc_, area, true);
      BitBlt(target, area.left, area.top, WidthOf(area), HeightOf(area), back_dc_, area.left, area.top, SRCCOPY);
    }
    SelectObject(back_dc_, previous);
    if (whole && image_dc != nullptr) offscreen_image_complete_ = true;
  }
  if (show_repaints_) {
    HGDIOBJ previous_pen = SelectObject(target, RepaintOutlinePen());
    HGDIOBJ previous_brush = SelectObject(target, GetStockObject(NULL_BRUSH));
    for (const RECT& area : areas) Rectangle(target, area.left, area.top, area.right, area.bottom);
    SelectObject(target, previous_brush);
    SelectObject(target, previous_pen);
  }
  if (image_dc != nullptr) {
    for (const RECT& area : areas) {
      BitBlt(window_dc, area.left, area.top, WidthOf(area), HeightOf(area), image_dc, area.left, area.top, SRCCOPY);
    }
  }
  EndPaint(window_, &window_paint);
  // A control asked for layout while the tree was positioned or painted.
  if (layout_needed_) InvalidateRect(window_, nullptr, FALSE);
}

void CWindowManagerUI::PaintLayered(HDC image_dc) {
  const LONG ex_style = GetWindowLongW(window_, GWL_EXSTYLE);
  if ((ex_style & WS_EX_LAYERED) == 0) SetWindowLongW(window_, GWL_EXSTYLE, ex_style | WS_EX_LAYERED);

  const std::weak_ptr<int> life = life_token_;
  LayoutPass(true);
  if (!IsAlive(life)) return;
  if (focus_needed_) {
    MoveFocusToNextTabStop(true);
    if (!IsAlive(life)) return;
  }

  RECT client{};
  GetClientRect(window_, &client);
  if (layered_bitmap_ == nullptr) InvalidateRect(window_, nullptr, FALSE);
  const std::vector<RECT> updates = UpdateRects(window_);
  PAINTSTRUCT window_paint{};
  HDC window_dc = BeginPaint(window_, &window_paint);
  HDC target = image_dc != nullptr ? image_dc : window_dc;

  const int width = WidthOf(client);
  const int height = HeightOf(client);
  if (layered_bitmap_ == nullptr && width > 0 && height > 0) {
    if (layered_dc_ == nullptr) layered_dc_ = CreateCompatibleDC(target);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;  // bottom-up rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    info.bmiHeader.biSizeImage = static_cast<DWORD>(width) * static_cast<DWORD>(height) * 4;
    void* bits = nullptr;
    layered_bitmap_ = CreateDIBSection(layered_dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    layered_pixels_ = layered_bitmap_ != nullptr ? static_cast<DWORD*>(bits) : nullptr;
  }

  if (root_ != nullptr && layered_dc_ != nullptr && layered_pixels_ != nullptr) {
    // The section keeps the size it was made at until a root layout finds
    // the client of another size; nothing outside it is touched.
    BITMAP section{};
    GetObjectW(layered_bitmap_, sizeof section, &section);
    const RECT bounds{0, 0, section.bmWidth, section.bmHeight};
    HGDIOBJ previous = SelectObject(layered_dc_, layered_bitmap_);
    std::vector<RECT> painted;
    for (const RECT& update : updates) {
      RECT area{};
      if (!IntersectRect(&area, &update, &bounds)) continue;
      ClearSection(layered_pixels_, section.bmWidth, section.bmHeight, area);
      PaintArea(layered_dc_, area, false);
      RepairAlpha(layered_pixels_, section.bmWidth, section.bmHeight, area);
      painted.push_back(area);
    }

    RECT window_rect{};
    GetWindowRect(window_, &window_rect);
    POINT destination{window_rect.left, window_rect.top};
    SIZE size{width, height};
    POINT source{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    for (const RECT& area : painted) {
      const UPDATELAYEREDWINDOWINFO info{sizeof(UPDATELAYEREDWINDOWINFO), paint_dc_, &destination, &size, layered_dc_,
                                         &source, 0, &blend, ULW_ALPHA, &area};
      UpdateLayeredWindowIndirect(window_, &info);
    }
    SelectObject(layered_dc_, previous);
  }
  EndPaint(window_, &window_paint);
}

void CWindowManagerUI::OnSize() {
  FitOffscreenImageToClient();
  const std::weak_ptr<int> life = life_token_;
  if (focus_ != nullptr) {
    TUIEvent size = MakeEvent(EventWindowSize, focus_);
    if (!SendEvent(focus_, size)) return;
  }
  if (root_ != nullptr) {
    root_->RequestLayout();
    if (!IsAlive(life) || root_ == nullptr) return;
    SendNotify(root_.get(), u"onsize", 0, 0, false);
  }
}

void CWindowManagerUI::OnPrintClient(HDC dc, LPARAM flags) {
  if (root_ == nullptr || dc == nullptr) return;
  RECT client{};
  GetClientRect(window_, &client);
  const int saved = SaveDC(dc);
  root_->Paint(dc, client);
  if ((flags & kPrintChildren) != 0) {
    for (HWND child = GetWindow(window_, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
      RECT placed{};
      GetWindowRect(child, &placed);
      MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&placed), 2);
      SetWindowOrgEx(dc, -placed.left, -placed.top, nullptr);
      SendMessageW(child, WM_PRINT, reinterpret_cast<WPARAM>(dc), flags | kPrintNonClient);
    }
  }
  RestoreDC(dc, saved);
}

}  // namespace SkinUI
