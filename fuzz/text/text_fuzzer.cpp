// Fuzz target for formatted text: PaintFormattedText over tag soup into a
// small surface, with a window manager of its own for every input (so the
// fonts that tags register go when it goes) and two images in a skin folder.
//
// Input: byte 0 picks the format flags, byte 1 the rectangle, byte 2 the
// link capacity; the rest is the text, one code unit per byte except that
// 0xFE and 0xFF take the next two bytes as one code unit (for surrogates
// and Chinese text). Checked: nothing is drawn outside the rectangle, the
// context's font, modes, colours and clip come back, links stay within
// their capacity and are not empty, the measured extent stays within the
// rectangle's width, and every GDI object made is freed with the manager.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/testing/test_hooks.h"
#include "tests/support/DibSection.h"
#include "ui/core/UIRect.h"
#include "ui/core/UIString.h"
#include "ui/control/WindowManager.h"
#include "ui/render/SkinRenderer.h"
#include "win32/gdi.h"
#include "win32/kernel.h"

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 40;
constexpr std::uint32_t kPaper = 0xFF123456;
constexpr int kMaxLinks = 8;

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "text_fuzzer: broken invariant: %s\n", what);
  std::abort();
}

// A 24-bit bottom-up BMP of one colour.
std::string SolidBmp(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  const int row = (width * 3 + 3) & ~3;
  const std::uint32_t pixels = static_cast<std::uint32_t>(row * height);
  std::string file(54 + pixels, '\0');
  auto put32 = [&](std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<char>(value >> (8 * i));
  };
  file[0] = 'B';
  file[1] = 'M';
  put32(2, 54 + pixels);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  file[26] = 1;
  file[28] = 24;
  put32(34, pixels);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t at = 54 + static_cast<std::size_t>(y * row + x * 3);
      file[at] = static_cast<char>(blue);
      file[at + 1] = static_cast<char>(green);
      file[at + 2] = static_cast<char>(red);
    }
  }
  return file;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

std::string g_skin_folder;

void RemoveSkinFolder() {
  std::remove((g_skin_folder + "/a.bmp").c_str());
  std::remove((g_skin_folder + "/strip.bmp").c_str());
  rmdir(g_skin_folder.c_str());
}

// The skin folder with "a.bmp" (12 x 10) and "strip.bmp" (three 8 x 6
// frames side by side); the tags name them. It goes when the run ends.
std::u16string MakeSkinFolder() {
  char folder[] = "/tmp/text_fuzzer.XXXXXX";
  Check(mkdtemp(folder) != nullptr, "no skin folder");
  g_skin_folder = folder;
  std::atexit(RemoveSkinFolder);
  Check(WriteFile(g_skin_folder + "/a.bmp", SolidBmp(12, 10, 200, 30, 30)), "no a.bmp");
  Check(WriteFile(g_skin_folder + "/strip.bmp", SolidBmp(24, 6, 30, 200, 30)), "no strip.bmp");
  return std::u16string(g_skin_folder.begin(), g_skin_folder.end()) + u"/";
}

// The test support's DIB section, selected into a context of its own.
struct Surface {
  Surface() : dc(CreateCompatibleDC(nullptr)) {
    Check(section.bitmap() != nullptr && dc != nullptr, "no surface");
    SelectObject(dc, section.bitmap());
  }
  const test_support::DibSection section{kWidth, kHeight};
  std::uint32_t* const bits = section.bits();
  HDC dc = nullptr;
};

Surface& TheSurface() {
  static Surface* surface = [] {
    // The first manager of the process makes objects that live for the
    // whole run; they are made here, before any input is counted.
    { SkinUI::CWindowManagerUI first; }
    return new Surface;
  }();
  return *surface;
}

UINT FormatFrom(std::uint8_t byte) {
  static constexpr UINT kFlags[] = {DT_CENTER,    DT_RIGHT,      DT_VCENTER,  DT_BOTTOM,
                                    DT_WORDBREAK, DT_SINGLELINE, DT_CALCRECT, DT_END_ELLIPSIS};
  UINT format = 0;
  for (int bit = 0; bit < 8; ++bit) {
    if ((byte >> bit) & 1) format |= kFlags[bit];
  }
  return format;
}

// Inside the surface or reaching past its edges, one as far as 32 bits
// go; never empty.
RECT RectFrom(std::uint8_t byte) {
  static constexpr RECT kRects[] = {
      {4, 4, 60, 36},     {0, 0, 64, 40},  {10, 8, 30, 20},
      {-20, -10, 40, 30}, {20, 2, 90, 60}, {30, 10, 31, 11},
      {2, 2, 62, 14},     {5, 5, 6, 39},   {-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647}};
  return kRects[byte % 9];
}

std::u16string TextFrom(const std::uint8_t* data, std::size_t size) {
  std::u16string text;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] >= 0xFE && i + 2 < size) {
      text += static_cast<char16_t>(data[i + 1] << 8 | data[i + 2]);
      i += 2;
    } else {
      text += static_cast<char16_t>(data[i]);
    }
  }
  return text;
}

// The paper outside `rect` is untouched.
void CheckOutside(const Surface& surface, const RECT& rect) {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom) continue;
      Check(surface.bits[y * kWidth + x] == kPaper, "drawn outside the rectangle");
    }
  }
}

}  // namespace

// fontconfig keeps its configuration until the process ends, by design.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  static const std::u16string skin_folder = MakeSkinFolder();
  Surface& surface = TheSurface();
  for (int i = 0; i < kWidth * kHeight; ++i) surface.bits[i] = kPaper;

  const UINT format = FormatFrom(data[0]);
  const RECT area = RectFrom(data[1]);
  const int capacity = data[2] % (kMaxLinks + 1);
  const std::u16string text = TextFrom(data + 3, size - 3);

  const std::size_t objects_before = plat::LiveGdiObjectCountForTest();
  {
    SkinUI::CWindowManagerUI::SetSkinFolder(skin_folder.c_str());
    SkinUI::CWindowManagerUI manager;
    HGDIOBJ font_before = SelectObject(surface.dc, GetStockObject(SYSTEM_FONT));
    SelectObject(surface.dc, font_before);
    const int mode_before = GetBkMode(surface.dc);
    const COLORREF text_color_before = GetTextColor(surface.dc);
    const COLORREF back_color_before = GetBkColor(surface.dc);
    RECT clip_before{};
    GetClipBox(surface.dc, &clip_before);

    SkinUI::CUIRect links[kMaxLinks];
    SkinUI::CUIString link_texts[kMaxLinks];
    // Two paints, the second with the links of the first, as a text control
    // paints again when the mouse moves.
    for (int paint = 0; paint < 2; ++paint) {
      RECT rect = area;
      int count = capacity;
      SkinUI::CSkinRenderer::PaintFormattedText(surface.dc, &manager, rect, text.c_str(), 0xFF202020, links, link_texts,
                                                &count, format);
      Check(count >= 0 && count <= capacity, "more links than room for them");
      for (int i = 0; i < count; ++i) {
        Check(links[i].left < links[i].right && links[i].top <= links[i].bottom, "an empty link rectangle");
      }
      if ((format & DT_CALCRECT) != 0) {
        Check(rect.left == area.left && rect.top == area.top, "measuring moved the rectangle");
        Check(rect.right >= rect.left && rect.right <= area.right, "measured wider than the rectangle");
        Check(rect.bottom >= rect.top, "measured a negative height");
        CheckOutside(surface, RECT{0, 0, 0, 0});
      } else {
        Check(rect.left == area.left && rect.right == area.right && rect.top == area.top && rect.bottom == area.bottom,
              "drawing changed the rectangle");
        CheckOutside(surface, area);
      }
    }

    HGDIOBJ font_after = SelectObject(surface.dc, GetStockObject(SYSTEM_FONT));
    SelectObject(surface.dc, font_after);
    Check(font_after == font_before, "the context's font was not given back");
    Check(GetBkMode(surface.dc) == mode_before, "the background mode was not given back");
    Check(GetTextColor(surface.dc) == text_color_before, "the text colour was not given back");
    Check(GetBkColor(surface.dc) == back_color_before, "the background colour was not given back");
    RECT clip_after{};
    GetClipBox(surface.dc, &clip_after);
    Check(clip_after.left == clip_before.left && clip_after.top == clip_before.top &&
              clip_after.right == clip_before.right && clip_after.bottom == clip_before.bottom,
          "the clip was not given back");
  }
  Check(plat::LiveGdiObjectCountForTest() == objects_before, "GDI objects outlived the manager");
  return 0;
}
