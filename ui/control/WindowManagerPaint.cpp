// CWindowManagerUI: the paint message on its two paths, the size message,
// printing into a caller's context, and the back buffers.
//
// Ordinary windows are painted into the back buffer, copied to the
// off-screen image and from there to the window. Windows with per-pixel
// alpha ("bktrans") are painted into a 32-bit bottom-up section that the
// platform composes onto the desktop (UpdateLayeredWindow); only the update
// rectangle of that section is cleared, repainted and repaired.
#include <cstdint>

#include "ui/control/Control.h"
#include "ui/control/WindowManager.h"

namespace SkinUI {

namespace {

// WM_PRINT and WM_PRINTCLIENT flags.
constexpr LPARAM kPrintNonClient = 0x02;
constexpr LPARAM kPrintChildren = 0x10;

constexpr std::uint32_t kAlphaMask = 0xFF000000u;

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
  RECT update{};
  if (!GetUpdateRect(window_, &update, FALSE)) return true;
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
    PaintLayered(image_dc, update);
  } else {
    PaintOrdinary(image_dc);
  }
  if (IsAlive(life) && image_dc != nullptr) offscreen_image_->ReleaseDC();
  return true;
}

void CWindowManagerUI::PaintOrdinary(HDC image_dc) {
  const std::weak_ptr<int> life = life_token_;
  LayoutPass(false);
  if (!IsAlive(life)) return;
  RECT client{};
  GetClientRect(window_, &client);
  PAINTSTRUCT window_paint{};
  HDC target = image_dc;
  RECT paint = client;
  if (target == nullptr) {
    // No memory context to be had: straight to the window, and only what
    // the platform asks for.
    target = BeginPaint(window_, &window_paint);
    paint = window_paint.rcPaint;
  }
  if (back_bitmap_ == nullptr) {
    if (back_dc_ == nullptr) back_dc_ = CreateCompatibleDC(target);
    back_bitmap_ = CreateCompatibleBitmap(target, WidthOf(client), HeightOf(client));
  }
  if (root_ != nullptr && back_dc_ != nullptr && back_bitmap_ != nullptr) {
    HGDIOBJ previous = SelectObject(back_dc_, back_bitmap_);
    const int saved = SaveDC(back_dc_);
    root_->Paint(back_dc_, paint);
    for (int i = 0; i < overlay_painters_.Count(); ++i) {
      static_cast<CControlUI*>(overlay_painters_[i])->PaintOverlay(back_dc_, paint);
    }
    RestoreDC(back_dc_, saved);
    BitBlt(target, paint.left, paint.top, WidthOf(paint), HeightOf(paint), back_dc_, paint.left, paint.top, SRCCOPY);
    SelectObject(back_dc_, previous);
  }
  if (show_repaints_) {
    HGDIOBJ previous_pen = SelectObject(target, RepaintOutlinePen());
    HGDIOBJ previous_brush = SelectObject(target, GetStockObject(NULL_BRUSH));
    Rectangle(target, paint.left, paint.top, paint.right, paint.bottom);
    SelectObject(target, previous_brush);
    SelectObject(target, previous_pen);
  }
  if (image_dc != nullptr) {
    // The window's own context from BeginPaint: it covers the window as it
    // is now, even after a resize.
    HDC window_dc = BeginPaint(window_, &window_paint);
    BitBlt(window_dc, 0, 0, WidthOf(client), HeightOf(client), image_dc, 0, 0, SRCCOPY);
    EndPaint(window_, &window_paint);
  } else {
    EndPaint(window_, &window_paint);
  }
  // A control asked for layout while the tree was positioned or painted.
  if (layout_needed_) InvalidateRect(window_, nullptr, FALSE);
}

void CWindowManagerUI::PaintLayered(HDC image_dc, const RECT& update) {
  const LONG ex_style = GetWindowLongW(window_, GWL_EXSTYLE);
  if ((ex_style & WS_EX_LAYERED) == 0) SetWindowLongW(window_, GWL_EXSTYLE, ex_style | WS_EX_LAYERED);
  RECT client{};
  GetClientRect(window_, &client);
  PAINTSTRUCT window_paint{};
  HDC target = image_dc;
  const bool painting_window = target == nullptr;
  if (painting_window) target = BeginPaint(window_, &window_paint);

  const std::weak_ptr<int> life = life_token_;
  LayoutPass(true);
  if (!IsAlive(life)) return;
  if (focus_needed_) {
    MoveFocusToNextTabStop(true);
    if (!IsAlive(life)) return;
  }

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
    // The section keeps the size it was made at until the root's next
    // layout; nothing outside it is touched.
    BITMAP section{};
    GetObjectW(layered_bitmap_, sizeof section, &section);
    const RECT bounds{0, 0, section.bmWidth, section.bmHeight};
    RECT paint{};
    IntersectRect(&paint, &update, &bounds);
    ClearSection(layered_pixels_, section.bmWidth, section.bmHeight, paint);
    HGDIOBJ previous = SelectObject(layered_dc_, layered_bitmap_);
    root_->Paint(layered_dc_, paint);
    RepairAlpha(layered_pixels_, section.bmWidth, section.bmHeight, paint);

    RECT window_rect{};
    GetWindowRect(window_, &window_rect);
    POINT destination{window_rect.left, window_rect.top};
    SIZE size{width, height};
    POINT source{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    if (use_offscreen_image_ || painting_window) {
      UpdateLayeredWindow(window_, paint_dc_, &destination, &size, layered_dc_, &source, 0, &blend, ULW_ALPHA);
      if (!painting_window) {
        PAINTSTRUCT validate{};
        BeginPaint(window_, &validate);
        EndPaint(window_, &validate);
      }
    } else {
      PAINTSTRUCT around{};
      BeginPaint(window_, &around);
      UpdateLayeredWindow(window_, paint_dc_, &destination, &size, layered_dc_, &source, 0, &blend, ULW_ALPHA);
      EndPaint(window_, &around);
    }
    SelectObject(layered_dc_, previous);
  } else if (!painting_window) {
    PAINTSTRUCT validate{};
    BeginPaint(window_, &validate);
    EndPaint(window_, &validate);
  }
  if (painting_window) EndPaint(window_, &window_paint);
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
