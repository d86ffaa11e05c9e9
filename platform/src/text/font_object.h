// Fonts in the GDI handle table: a logical font record and, from its first
// use, the realised font it draws with.
#pragma once

#include <memory>

#include "gdi/device_context.h"
#include "gdi/gdi_object.h"
#include "text/realized_font.h"
#include "win32/gdi.h"

namespace plat {

class Font : public GdiObject {
 public:
  static constexpr GdiKind kKind = GdiKind::kFont;
  explicit Font(const LOGFONTW& logical) : GdiObject(kKind), logical_(logical) {}

  const LOGFONTW& logical() const { return logical_; }
  bool underline() const { return logical_.lfUnderline != 0; }
  bool strikeout() const { return logical_.lfStrikeOut != 0; }
  RealizedFont& realized();
  // The realised font's metrics with the logical font's weight, styles and
  // character set.
  TEXTMETRICW Metrics();

 private:
  LOGFONTW logical_;
  std::shared_ptr<RealizedFont> realized_;
};

// The font selected into `dc`.
Font& SelectedFont(DeviceContext& dc);

// The stock font of a GetStockObject index, or null for other indexes.
std::unique_ptr<GdiObject> MakeStockFont(int index);

// GetObjectW (`wide`) and GetObjectA of a font.
int DescribeFont(const Font& font, bool wide, int size, void* buffer);

}  // namespace plat
