/*
 * Gives the control tests a bitmap to paint on and read back, and finder callbacks for
 * FindControlBy. A Canvas keeps its bitmap selected in a memory context for its whole life, so
 * what is painted through dc() can be read at once through At() or Mismatches(). TakeFirst ends a
 * search at the first control offered, while RecordVisit keeps it running.
 */
#include "tests/ui/control/ControlTestSupport.h"

#include <cstdio>
#include <cstdlib>

namespace control_test {

Canvas::Canvas(int width, int height, std::uint32_t fill) : width_(width), height_(height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  // A negative height makes the rows top-down, so y * width + x finds a pixel; 32-bit rows need no
  // padding.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bits_ = static_cast<std::uint32_t*>(bits);
  dc_ = CreateCompatibleDC(nullptr);
  previous_ = SelectObject(dc_, bitmap_);
  for (int i = 0; i < width * height; ++i) bits_[i] = fill;
}

Canvas::~Canvas() {
  // A bitmap cannot be deleted while selected into a context, so the old one goes back first.
  SelectObject(dc_, previous_);
  DeleteDC(dc_);
  DeleteObject(bitmap_);
}

std::string Canvas::Mismatches(const RECT& rect, std::uint32_t pixel, int limit) const {
  std::string out;
  int found = 0;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      if (At(x, y) == pixel) continue;
      // Counting goes on past the limit: ten mismatches with limit 6 give six entries and "... 10
      // in all".
      if (found++ < limit) {
        char line[48];
        std::snprintf(line, sizeof line, "(%d,%d)=%08X ", x, y, static_cast<unsigned>(At(x, y)));
        out += line;
      }
    }
  }
  if (found > limit) out += "... " + std::to_string(found) + " in all";
  return out;
}

::testing::AssertionResult NearPixel(std::uint32_t actual, std::uint32_t expected, int tolerance) {
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = static_cast<int>((actual >> shift) & 0xFF);
    const int e = static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(a - e) > tolerance) {
      char text[64];
      std::snprintf(text, sizeof text, "%08X is not near %08X", static_cast<unsigned>(actual),
                    static_cast<unsigned>(expected));
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

SkinUI::CControlUI* TakeFirst(SkinUI::CControlUI* control, LPVOID /*data*/) { return control; }

SkinUI::CControlUI* RecordVisit(SkinUI::CControlUI* control, LPVOID data) {
  static_cast<std::vector<SkinUI::CControlUI*>*>(data)->push_back(control);
  return nullptr;
}

SkinUI::CControlUI* HitTest(SkinUI::CControlUI& root, POINT point) {
  return root.FindControlBy(TakeFirst, &point, SkinUI::kFindVisible | SkinUI::kFindHitTest | SkinUI::kFindTopFirst);
}

SkinUI::CControlUI* NamedControl(LPCWSTR name) {
  auto* control = new SkinUI::CControlUI();
  control->SetControlName(name);
  return control;
}

}  // namespace control_test
